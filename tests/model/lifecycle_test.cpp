/*
 * Tests the main form's start, close query and close. MainFormCreate finds or makes the data
 * folder and reads three files: the guide file Startruta.txt, the colour file ferginst.txt and the
 * chart file grafinstV75.frg. It reports damaged files through the model's dialogs and keeps
 * defaults for what it cannot read. MainFormClose writes all three files back, and
 * MainFormCloseQuery asks about saving and closing according to the system's state. Each test runs
 * in a scoped data folder, and recording dialogs capture every message and question and supply
 * scripted answers.
 */
#include "model/Model.h"
#include "shell/MainLifecycle.h"
#include "model/SettingsFiles.h"
#include "startlist/GuideSetting.h"

#include "ModelTest.h"
#include "RecordingDialogs.h"
#include "TestEnv.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <functional>

using Kind = RecordingDialogs::Kind;

// Adds a scoped data folder to the model test base, which supplies the model m and the recording
// dialogs it reports to.
struct LifecycleTest : ModelTest<> {
    ScopedDataFolder data;
};

TEST_F(LifecycleTest, FirstRunCreatesFolderAndGuideFileAndUsesDefaultColours) {
    ASSERT_FALSE(QFileInfo::exists(data.folder()));
    // With no folder yet, create must make it and write the guide file, without raising any
    // dialog.
    MainFormCreate(m);

    EXPECT_EQ(m.GameType, "ra75");
    EXPECT_EQ(m.DataFolder, data.folder());
    EXPECT_TRUE(QFileInfo(data.folder()).isDir());
    EXPECT_EQ(readBytes(data.file("Startruta.txt")), QByteArray("Visa ruta.\r\n"));
    EXPECT_EQ(m.ShowGuideAtStart, 1);
    EXPECT_EQ(m.PointConditionFormColor, 11184640u);
    EXPECT_EQ(m.OtherConditionFormColor, 11184640u);
    EXPECT_EQ(m.StartNumberConditionFormColor, 14221311u);
    EXPECT_TRUE(dialogs.log.empty());

    MainFormClose(m);
    // Close writes the three colours as decimal numbers, in point, other and start-number order,
    // each line ending CR LF.
    EXPECT_EQ(readBytes(data.file("ferginst.txt")), QByteArray("11184640\r\n11184640\r\n14221311\r\n"));
    // The chart file holds three yes/no lines, for the public, multi-coupon and reduced series,
    // followed by their three colour names.
    EXPECT_EQ(readBytes(data.file("grafinstV75.frg")),
              QByteArray("streckJA\r\nflerkupongNEJ\r\nreducNEJ\r\nblue\r\nred\r\nlime\r\n"));
    // The guide box was never ticked: the file keeps "Visa ruta.".
    EXPECT_EQ(readBytes(data.file("Startruta.txt")), QByteArray("Visa ruta.\r\n"));
}

TEST_F(LifecycleTest, GuideLineDecidesWhetherTheGuideShows) {
    struct Case { QByteArray bytes; int show; };
    const Case cases[] = {
        {"Visa ej ruta.\r\n", 0},
        {"Visa ruta.\r\n", 1},
        {"visa ej ruta.\r\n", 1},  // other case counts as showing
        {"Visa ej ruta\r\n", 1},   // no full stop counts as showing
        {"Visa ej ruta.", 0},      // no line ending is still line 1
    };
    for (const Case& c : cases) {
        // A fresh model for each case, because create sets these fields from whatever files it
        // finds.
        Model fresh;
        fresh.setDialogs(&dialogs);
        writeBytes(data.file("Startruta.txt"), c.bytes);
        MainFormCreate(fresh);
        EXPECT_EQ(fresh.ShowGuideAtStart, c.show) << c.bytes.constData();
    }
    EXPECT_TRUE(dialogs.log.empty());
}

TEST_F(LifecycleTest, DamagedSettingsAreReportedAndKeepTheirDefaults) {
    writeBytes(data.file("Startruta.txt"), QByteArray());  // no line 1
    writeBytes(data.file("ferginst.txt"), QByteArray("255\r\nabc\r\n"));
    MainFormCreate(m);

    ASSERT_EQ(dialogs.texts(Kind::Error).size(), 2) << dialogs.allTexts().join(" | ").toStdString();
    EXPECT_TRUE(dialogs.texts(Kind::Error)[0].contains("Startruta.txt"));
    EXPECT_TRUE(dialogs.texts(Kind::Error)[1].contains("abc"));
    EXPECT_EQ(m.ShowGuideAtStart, 1);
    EXPECT_EQ(m.PointConditionFormColor, 255u);  // the good line is taken
    EXPECT_EQ(m.OtherConditionFormColor, 11184640u);
    EXPECT_EQ(m.StartNumberConditionFormColor, 14221311u);

    MainFormClose(m);  // never writes black back
    // The rejected line's default takes its place in the file, so the damaged text is not kept.
    EXPECT_EQ(readBytes(data.file("ferginst.txt")), QByteArray("255\r\n11184640\r\n14221311\r\n"));
}

// A guide file that cannot be read says why; one that was read but has no
// line 1 says that. Either way the guide keeps showing. (A pipe and a file
// past the bound are among the file faults.)
TEST_F(LifecycleTest, UnreadableGuideFileSaysWhy) {
    // Each case lays something at the guide file's path: a folder where a file should be, or a
    // file with no lines.
    struct Case { const char* what; std::function<void(const QString&)> lay; QString message; };
    const Case cases[] = {
        {"a folder", [](const QString& p) { QDir().mkpath(p); }, "Startruta.txt kunde inte läsas: ingen vanlig fil"},
        {"an empty file", [](const QString& p) { writeBytes(p, QByteArray()); }, "Startruta.txt: rad 1 saknas."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The data folder is rebuilt for each case, so the previous case's folder or file cannot
        // remain at the path.
        QDir(data.folder()).removeRecursively();
        QDir().mkpath(data.folder());
        c.lay(data.file("Startruta.txt"));
        Model fresh;
        fresh.setDialogs(&dialogs);
        dialogs.clear();
        MainFormCreate(fresh);
        // Exactly one error, and its text names the fault.
        EXPECT_EQ(dialogs.texts(Kind::Error), QStringList{c.message});
        EXPECT_EQ(fresh.ShowGuideAtStart, 1);
    }
}

TEST_F(LifecycleTest, StoredColoursAreRead) {
    writeBytes(data.file("Startruta.txt"), "Visa ruta.\r\n");
    // Three numbers, one a line, go to the point, other and start-number colours in that order.
    writeBytes(data.file("ferginst.txt"), "1\r\n2\r\n3\r\n");
    MainFormCreate(m);
    EXPECT_EQ(m.PointConditionFormColor, 1u);
    EXPECT_EQ(m.OtherConditionFormColor, 2u);
    EXPECT_EQ(m.StartNumberConditionFormColor, 3u);
}

TEST_F(LifecycleTest, ClosingWithTickedGuideBoxSwitchesTheGuideOff) {
    MainFormCreate(m);
    // Ticking the box writes nothing yet; the file still says to show the guide until close.
    SetStartListGuideBox(m, true);
    EXPECT_EQ(readBytes(data.file("Startruta.txt")), QByteArray("Visa ruta.\r\n"));
    m.ShowMultiCouponSeries = 1;
    m.ReducedSeriesColour = "fuchsia";
    MainFormClose(m);
    EXPECT_EQ(m.ShowGuideAtStart, 0);
    EXPECT_FALSE(m.StartListGuideBoxTicked);
    // Close turns a ticked box into "Visa ej ruta." in the file, unticks the box and clears
    // ShowGuideAtStart.
    EXPECT_EQ(readBytes(data.file("Startruta.txt")), QByteArray("Visa ej ruta.\r\n"));
    EXPECT_EQ(readBytes(data.file("grafinstV75.frg")),
              QByteArray("streckJA\r\nflerkupongJA\r\nreducNEJ\r\nblue\r\nred\r\nfuchsia\r\n"));
}

TEST_F(LifecycleTest, CloseQuestions) {
    struct Case {
        const char* what;
        uint8_t built, singles, saved;
        std::deque<bool> answers;
        bool mayClose;
        QStringList asked;
    };
    const QString save = "Ska systemet sparas innan programmet stängs?";
    const QString close = "Ska programmet stängas?";
    // The save question is asked only when a built system or single rows are unsaved. Yes to it
    // saves and keeps the program open; No leads on to the close question, whose answer decides.
    const Case cases[] = {
        {"nothing built", 0, 0, 0, {true}, true, {close}},
        {"nothing built, No", 0, 0, 0, {false}, false, {close}},
        {"saved system", 1, 0, 1, {true}, true, {close}},
        {"unsaved, Yes saves and stays open", 1, 0, 0, {true}, false, {save}},
        {"unsaved single rows, No then Yes", 0, 1, 0, {false, true}, true, {save, close}},
        {"unsaved, No then No", 1, 0, 0, {false, false}, false, {save, close}},
    };
    for (const Case& c : cases) {
        Model fresh;
        RecordingDialogs d;
        fresh.setDialogs(&d);
        fresh.shown.CouponSystemBuilt = c.built;
        fresh.shown.SingleRowsPresent = c.singles;
        fresh.shown.GroupBoundsOfSystem = readingEveryGroup(fresh.GroupConditionBounds);  // built with the bounds stored
        fresh.shown.SystemSaved = c.saved;
        d.answers = c.answers;
        // The query returns whether the program may close, and the questions asked must be exactly
        // those listed, in order.
        EXPECT_EQ(MainFormCloseQuery(fresh), c.mayClose) << c.what;
        EXPECT_EQ(d.texts(Kind::Question), c.asked) << c.what;
    }
}

TEST_F(LifecycleTest, DataFolderFallsBackToTheUserDataLocation) {
    // The user's data location, kept inside the test's folder.
    const QByteArray previousXdg = qgetenv("XDG_DATA_HOME");
    const QString xdg = data.base() + "/xdg";
    qputenv("XDG_DATA_HOME", xdg.toLocal8Bit());
    // Both an unset and an empty LOCALAPPDATA must fall back to the user data location.
    for (const QByteArray& empty : {QByteArray(), QByteArray("")}) {
        if (empty.isNull()) qunsetenv("LOCALAPPDATA");
        else qputenv("LOCALAPPDATA", empty);
        MainFormCreate(m);
        // The fallback folder ends in Quorel/RA75 with a trailing slash, and create writes the
        // guide file there.
        EXPECT_EQ(m.DataFolder, xdg + "/Quorel/RA75/");
        EXPECT_TRUE(QFileInfo::exists(xdg + "/Quorel/RA75/Startruta.txt"));
    }
    if (previousXdg.isNull()) qunsetenv("XDG_DATA_HOME");
    else qputenv("XDG_DATA_HOME", previousXdg);
    qputenv("LOCALAPPDATA", (data.base() + "/").toLocal8Bit());  // a trailing slash is not doubled
    MainFormCreate(m);
    EXPECT_EQ(m.DataFolder, data.folder());
}

TEST_F(LifecycleTest, HandWrittenSettingsFilesRoundTripByteForByte) {
    // Files written by hand serve as fixtures; reading them must raise no dialog, and closing must
    // reproduce them exactly.
    const QByteArray colours = readBytes(fixturePath("shell/ferginst.txt"));
    const QByteArray guide = readBytes(fixturePath("shell/Startruta.txt"));
    ASSERT_FALSE(colours.isEmpty());
    writeBytes(data.file("ferginst.txt"), colours);
    writeBytes(data.file("Startruta.txt"), guide);
    MainFormCreate(m);
    EXPECT_TRUE(dialogs.log.empty());
    // The fixture guide file hides the guide.
    EXPECT_EQ(m.ShowGuideAtStart, 0);
    EXPECT_EQ(m.PointConditionFormColor, 8421504u);
    EXPECT_EQ(m.OtherConditionFormColor, 65535u);
    EXPECT_EQ(m.StartNumberConditionFormColor, 16777215u);

    // No chart file is in the folder, so create takes the defaults; these flags turn them into the
    // fixture's settings, which close must write byte for byte.
    m.ShowPublicShareSeries = 0;
    m.ShowMultiCouponSeries = 1;
    m.ShowReducedSeries = 1;
    MainFormClose(m);
    EXPECT_EQ(readBytes(data.file("ferginst.txt")), colours);
    EXPECT_EQ(readBytes(data.file("Startruta.txt")), guide);
    EXPECT_EQ(readBytes(data.file("grafinstV75.frg")), readBytes(fixturePath("shell/grafinstV75.frg")));
}

TEST_F(LifecycleTest, AFolderThatCannotBeMadeIsReportedAndTheColoursKeepTheirDefaults) {
    // A plain file stands where the data folder's parent should be, so the folder cannot be made.
    writeBytes(data.base() + "/blocker", "not a folder");
    qputenv("LOCALAPPDATA", (data.base() + "/blocker").toLocal8Bit());
    MainFormCreate(m);
    // One error is shown, yet the game type and the default colours are still set.
    EXPECT_EQ(dialogs.texts(Kind::Error).size(), 1);
    EXPECT_EQ(m.GameType, "ra75");
    EXPECT_EQ(m.PointConditionFormColor, 11184640u);
    EXPECT_EQ(m.OtherConditionFormColor, 11184640u);
    EXPECT_EQ(m.StartNumberConditionFormColor, 14221311u);
}

namespace settings {
// Lets gtest print ChartSettings in failure messages: the three flags as digits, then the colour
// names joined by '|'.
void PrintTo(const ChartSettings& s, std::ostream* os) {
    *os << int(s.showPublicShare) << int(s.showMultiCoupon) << int(s.showReduced) << ' '
        << QStringList{s.publicShareColour, s.multiCouponColour, s.reducedColour}.join('|').toStdString();
}
}  // namespace settings

// "grafinstV75.frg" is read at start-up, so that the end of the run writes back
// what was read (and the defaults where the file was absent or invalid).
TEST_F(LifecycleTest, ChartSettingsAreReadAtStartAndWrittenBackAtTheEnd) {
    using settings::ChartSettings;
    const QByteArray defaults("streckJA\r\nflerkupongNEJ\r\nreducNEJ\r\nblue\r\nred\r\nlime\r\n");
    const QByteArray valid("streckNEJ\r\nflerkupongJA\r\nreducNEJ\r\nnavy\r\nmaroon\r\nteal\r\n");
    const ChartSettings validSettings{0, 1, 0, "navy", "maroon", "teal"};
    struct Case {
        const char* what;
        std::optional<QByteArray> file;  // nullopt: no file
        ChartSettings read;
        QByteArray written;
    };
    // A first line other than "streckJA" only turns the public series off. A third line that is
    // not exactly "reducJA" or "reducNEJ", or a file with fewer than six lines, falls back to all
    // defaults. Colour lines are taken as they stand, and lines after the sixth are dropped.
    const Case cases[] = {
        {"no file", std::nullopt, {}, defaults},
        {"the default file", defaults, {}, defaults},
        {"a valid file", valid, validSettings, valid},
        {"the hand-written file", readBytes(fixturePath("shell/grafinstV75.frg")), {0, 1, 1, "blue", "red", "lime"},
         readBytes(fixturePath("shell/grafinstV75.frg"))},
        {"bare LF line ends", QByteArray(valid).replace("\r\n", "\n"), validSettings, valid},
        {"no ending after the last line", valid.chopped(2), validSettings, valid},
        {"third line in other case", "streckNEJ\r\nflerkupongJA\r\nreducja\r\nnavy\r\nmaroon\r\nteal\r\n", {}, defaults},
        {"third line with a trailing blank", "streckNEJ\r\nflerkupongJA\r\nreducNEJ \r\nnavy\r\nmaroon\r\nteal\r\n", {}, defaults},
        {"first line with a trailing blank", "streckJA \r\nflerkupongNEJ\r\nreducJA\r\nblue\r\nred\r\nlime\r\n",
         {0, 0, 1, "blue", "red", "lime"}, "streckNEJ\r\nflerkupongNEJ\r\nreducJA\r\nblue\r\nred\r\nlime\r\n"},
        {"colour names taken as they stand", "streckJA\r\nflerkupongJA\r\nreducJA\r\n Bl\xE5 \r\n\r\nx\r\nextra\r\n",
         {1, 1, 1, " Blå ", "", "x"}, "streckJA\r\nflerkupongJA\r\nreducJA\r\n Bl\xE5 \r\n\r\nx\r\n"},
        {"two lines", "streckNEJ\r\nflerkupongJA\r\n", {}, defaults},
        {"four lines", "streckNEJ\r\nflerkupongJA\r\nreducJA\r\nnavy\r\n", {}, defaults},
        {"empty file", QByteArray(), {}, defaults},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(data.file("grafinstV75.frg"));
        QDir().mkpath(data.folder());
        if (c.file) writeBytes(data.file("grafinstV75.frg"), *c.file);
        Model fresh;
        RecordingDialogs d;
        fresh.setDialogs(&d);
        // Values unlike every default, so that "the defaults" is seen to be set.
        settings::applyChartSettings(fresh, {0, 1, 1, "a", "b", "c"});
        MainFormCreate(fresh);
        EXPECT_EQ(settings::chartSettingsOf(fresh), c.read);
        // No case raises a dialog, not even a file that was rejected.
        EXPECT_TRUE(d.log.empty());
        MainFormClose(fresh);
        // Close writes the six lines from the settings as read, with CR LF endings, whatever line
        // endings the file had.
        EXPECT_EQ(readBytes(data.file("grafinstV75.frg")), c.written);
    }
}
