// The print settings file "ninst.pap" and the own-text files "inst1.mmo" and
// "inst2.mmo": bytes, round trips, damaged files; the condition comments that
// the own-text window appends.

#include "output/OwnTextFiles.h"
#include "output/PrintSettingsFile.h"

#include "ModelTest.h"
#include "TestEnv.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using S = SystemPrintSettings;

namespace {
// Turns each line into Latin-1 bytes followed by CR LF, the last line included, the form the saved
// files are compared against.
QByteArray crlf(const QStringList& lines) {
    QByteArray out;
    for (const QString& l : lines) out += l.toLatin1() + "\r\n";
    return out;
}
}  // namespace

// Each test gets a fresh temporary folder as the model's data folder, so no settings file exists
// until one is written. The path ends in a slash, so file() can append a bare name, and putFixture
// copies the stored fixture of that name into it.
struct PrintFilesTest : ModelTest<> {
    QTemporaryDir dir;
    PrintFilesTest() { m.DataFolder = dir.path() + QLatin1Char('/'); }
    QString file(const QString& name) const { return m.DataFolder + name; }
    void putFixture(const QString& name) { writeBytes(file(name), readBytes(fixturePath(QStringLiteral("output/") + name))); }
};

TEST_F(PrintFilesTest, DefaultsWriteEighteenLinesAndReadBackUnchanged) {
    // The eighteen lines are six section words, four margins, the spacing word, the font name and
    // size, the orientation and four style words, a style that is off carrying the ej prefix.
    ASSERT_TRUE(printsettings::Write(m, false));
    EXPECT_EQ(readBytes(file(printsettings::kFile)),
              crlf({"Rank", "Chanser", "Vinnare", "Villkor", "Avskrifter", "EgenText", "0", "0", "0", "0", "normalt",
                    "MS Sans Serif", "8", "Portrait", "ejFet", "ejKursiv", "ejUnderstruken", "ejGenomstruken"}));
    // Starting from fresh settings with every box off shows which boxes Read turns on from the
    // file.
    m.systemPrint = S{};
    m.systemPrint.sections.fill(false);
    ASSERT_TRUE(printsettings::Read(m));
    // The four boxes the file does not keep stay as they were.
    const std::array<bool, S::SectionCount> expected{true, true, true, false, false, false, true, false, true, true};
    EXPECT_EQ(m.systemPrint.sections, expected);
}

TEST_F(PrintFilesTest, HandWrittenFileReadsAndWritesBackByteForByte) {
    putFixture(printsettings::kFile);
    // Kept to compare with what Write later produces from the values read.
    const QByteArray original = readBytes(file(printsettings::kFile));
    ASSERT_TRUE(printsettings::Read(m));
    const S& s = m.systemPrint;
    EXPECT_FALSE(s.sections[S::Ranking]);
    EXPECT_FALSE(s.sections[S::Chances]);
    EXPECT_TRUE(s.sections[S::Winners]);
    EXPECT_FALSE(s.sections[S::OwnText]);
    EXPECT_EQ(s.topMm, 15);
    EXPECT_EQ(s.bottomMm, 20);
    EXPECT_EQ(s.leftMm, 25);
    EXPECT_EQ(s.rightMm, 10);
    EXPECT_EQ(s.spacing, S::Spacing::Small);
    EXPECT_EQ(s.font.family(), QStringLiteral("Arial"));
    EXPECT_EQ(s.font.pointSize(), 10);
    // Written with landscape orientation and italic, non-bold text: italic, not bold.
    EXPECT_TRUE(s.font.italic());
    EXPECT_FALSE(s.font.bold());
    // Removing the file first means the comparison sees only what Write produces, not the copied
    // fixture.
    QFile::remove(file(printsettings::kFile));
    ASSERT_TRUE(printsettings::Write(m, true));
    EXPECT_EQ(readBytes(file(printsettings::kFile)), original);
}

TEST_F(PrintFilesTest, ReadingStopsAtAMissingLineOrABadSize) {
    struct Case {
        const char* what;
        QStringList lines;
        QString family;
        int points;
        bool bold, small;
    };
    // Every case starts from default settings with a bold font, so an expected bold of true marks
    // a case whose reading stopped before the style lines.
    S start;
    start.font.setBold(true);
    const QStringList head = {"Rank", "Chanser", "Vinnare", "Villkor", "Avskrifter", "EgenText", "1", "2", "3", "4"};
    const Case cases[] = {
        // An empty size line keeps the name from line 12 and the styles of the font in hand.
        {"empty size", head + QStringList{"litet", "Verdana", "", "Portrait", "ejFet"}, "Verdana", 8, true, true},
        {"size not a number", head + QStringList{"litet", "Verdana", "tolv", "Portrait", "ejFet"}, "Verdana", 8, true, true},
        {"size zero", head + QStringList{"litet", "Verdana", "0", "Portrait", "ejFet"}, "Verdana", 8, true, true},
        // A size no font dialog gives would take the page geometry past its pixel numbers.
        {"size 201", head + QStringList{"litet", "Verdana", "201", "Portrait", "ejFet"}, "Verdana", 8, true, true},
        {"size 2000000000", head + QStringList{"litet", "Verdana", "2000000000", "Portrait", "ejFet"}, "Verdana", 8, true, true},
        {"size 200", head + QStringList{"litet", "Verdana", "200", "Portrait", "ejFet"}, "Verdana", 200, false, true},
        {"ends before the font", head + QStringList{"litet"}, "MS Sans Serif", 8, true, true},
        {"ends after the size", head + QStringList{"okänt", "Verdana", "12"}, "Verdana", 12, true, false},
        {"style lines", head + QStringList{"litet", "Verdana", "12", "Portrait", "ejFet"}, "Verdana", 12, false, true},
    };
    for (const Case& c : cases) {
        S s = start;
        printsettings::Apply(c.lines, s);
        EXPECT_EQ(s.font.family(), c.family) << c.what;
        EXPECT_EQ(s.font.pointSize(), c.points) << c.what;
        EXPECT_EQ(s.font.bold(), c.bold) << c.what;
        EXPECT_EQ(s.spacing == S::Spacing::Small, c.small) << c.what;
        // The right margin is the tenth line, read before any line that can stop the reading, so
        // every case keeps 4.
        EXPECT_EQ(s.rightMm, 4) << c.what;
    }
}

TEST_F(PrintFilesTest, MarginsThatAreNoNumberBecomeZeroAndReadingGoesOn) {
    S s;
    // The margins read as follows: a word and -5 give 0, 5000 is cut to 999, and the blanks around
    // 7 are ignored; ejRank turns that section off.
    printsettings::Apply({"ejRank", "Chanser", "vinnare", "Villkor", "Avskrifter", "EgenText", "tio", "-5", "5000", " 7 ", "extrastort"}, s);
    EXPECT_FALSE(s.sections[S::Ranking]);
    EXPECT_FALSE(s.sections[S::Winners]);  // the token is case-sensitive
    EXPECT_EQ(s.topMm, 0);
    EXPECT_EQ(s.bottomMm, 0);
    EXPECT_EQ(s.leftMm, 999);
    EXPECT_EQ(s.rightMm, 7);
    EXPECT_EQ(s.spacing, S::Spacing::ExtraLarge);
}

TEST_F(PrintFilesTest, NoFileLeavesTheDefaults) {
    // With no file Read returns false and leaves margins at 0, spacing normal and every box on.
    EXPECT_FALSE(printsettings::Read(m));
    EXPECT_EQ(m.systemPrint.topMm, 0);
    EXPECT_EQ(m.systemPrint.spacing, S::Spacing::Normal);
    for (bool on : m.systemPrint.sections) EXPECT_TRUE(on);
}

TEST_F(PrintFilesTest, OwnTextSavesSevenSettingLinesAndTheTextWithoutAFinalLineEnd) {
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(12);
    f.setBold(true);
    f.setUnderline(true);
    m.ownText.font = f;
    m.ownText.memoWidth = 297;
    m.ownText.text = QStringLiteral("Första raden\nÅtta hästar\n");
    ASSERT_TRUE(owntext::Save(m.ownText, m.DataFolder));
    // Seven setting lines: name, size, the four style words with ej marking one that is off, and
    // the memo width. In the text file each newline becomes CR LF; the text's own final newline is
    // written once and no further line end is added.
    EXPECT_EQ(readBytes(file(owntext::kSettingsFile)), crlf({"Arial", "12", "Fet", "ejKursiv", "Understruken", "ejGenomstruken", "297"}));
    EXPECT_EQ(readBytes(file(owntext::kTextFile)), QByteArray("F\xF6rsta raden\r\n\xC5tta h\xE4star\r\n"));
}

TEST_F(PrintFilesTest, OwnTextFilesRoundTripByteForByte) {
    putFixture(owntext::kSettingsFile);
    putFixture(owntext::kTextFile);
    const QByteArray settings = readBytes(file(owntext::kSettingsFile));
    const QByteArray text = readBytes(file(owntext::kTextFile));
    ASSERT_EQ(owntext::Read(m.ownText, m.DataFolder), owntext::ReadResult::Read);
    EXPECT_EQ(m.ownText.font.family(), QStringLiteral("Times New Roman"));
    EXPECT_EQ(m.ownText.font.pointSize(), 11);
    EXPECT_TRUE(m.ownText.font.italic());
    EXPECT_TRUE(m.ownText.font.strikeOut());
    EXPECT_FALSE(m.ownText.font.bold());
    EXPECT_EQ(m.ownText.memoWidth, 303);
    EXPECT_EQ(m.ownText.text, QStringLiteral("Spelet gäller lördagens omgång.\n\nReserver: se kupongerna – €5 per rad"));
    // Emptying the folder makes Save write both files fresh, so equality with the fixtures proves
    // a byte-for-byte round trip.
    QDir(dir.path()).removeRecursively();
    QDir().mkpath(dir.path());
    ASSERT_TRUE(owntext::Save(m.ownText, m.DataFolder));
    EXPECT_EQ(readBytes(file(owntext::kSettingsFile)), settings);
    EXPECT_EQ(readBytes(file(owntext::kTextFile)), text);
}

TEST_F(PrintFilesTest, OwnTextReadsACrOfItsOwnAsALineBreakThatSavesAsCrLf) {
    putFixture(owntext::kSettingsFile);
    // A lone CR is one line break and CR CR LF is two: the first CR alone, then the CR LF pair.
    writeBytes(file(owntext::kTextFile), QByteArray("a\rb\r\r\nc"));
    ASSERT_EQ(owntext::Read(m.ownText, m.DataFolder), owntext::ReadResult::Read);
    EXPECT_EQ(m.ownText.text, QStringLiteral("a\nb\n\nc"));
    ASSERT_TRUE(owntext::Save(m.ownText, m.DataFolder));
    EXPECT_EQ(readBytes(file(owntext::kTextFile)), QByteArray("a\r\nb\r\n\r\nc"));
    OwnText again;
    // Reading the saved file again gives the same text, so the conversion holds steady over a
    // second round.
    ASSERT_EQ(owntext::Read(again, m.DataFolder), owntext::ReadResult::Read);
    EXPECT_EQ(again.text, m.ownText.text);
}

TEST_F(PrintFilesTest, DamagedOwnTextSettingsKeepWhatWasReadAndTheTextAndSetTenPoints) {
    struct Case {
        const char* what;
        QStringList lines;
        bool withText;
        bool bold;
        int width;
    };
    const Case cases[] = {
        // Six lines: name, size and style are applied, the width and the text are not.
        {"six lines", {"Arial", "14", "Fet", "ejKursiv", "ejUnderstruken", "ejGenomstruken"}, true, true, 285},
        {"lower-case fet", {"Arial", "14", "fet", "ejKursiv", "ejUnderstruken", "ejGenomstruken", "200"}, false, false, 200},
        {"width not a number", {"Arial", "14", "Fet", "ejKursiv", "ejUnderstruken", "ejGenomstruken", "bred"}, true, true, 285},
        {"size not a number", {"Arial", "stor", "Fet"}, true, false, 285},
        {"size beyond 200 points", {"Arial", "201", "Fet", "ejKursiv", "ejUnderstruken", "ejGenomstruken", "200"}, true, false, 285},
    };
    for (const Case& c : cases) {
        // Each case starts from a known text, so an unchanged text shows the text file was not
        // taken, even where one exists.
        OwnText t;
        t.text = QStringLiteral("Min text");
        writeBytes(file(owntext::kSettingsFile), crlf(c.lines));
        // The text file is removed and written again only for the cases that want one.
        QFile::remove(file(owntext::kTextFile));
        if (c.withText) writeBytes(file(owntext::kTextFile), "Ny text");
        const owntext::ReadResult r = owntext::Read(t, m.DataFolder);
        EXPECT_EQ(r, owntext::ReadResult::Damaged) << c.what;  // the lower-case case lacks its text file
        // Whatever was read, the name stays and the size becomes 10. The width changes only when
        // reading reached a seventh line that is a number, as in the lower-case case.
        EXPECT_EQ(t.font.family(), QStringLiteral("Arial")) << c.what;
        EXPECT_EQ(t.font.pointSize(), 10) << c.what;
        EXPECT_EQ(t.font.bold(), c.bold) << c.what;
        EXPECT_EQ(t.memoWidth, c.width) << c.what;
        EXPECT_EQ(t.text, QStringLiteral("Min text")) << c.what;
    }
}

// Without the settings file Read reports NoFile and leaves text and font alone, though a text file
// exists; the font keeps its default 8 points.
TEST_F(PrintFilesTest, ReadingWithoutTheSettingsFileChangesNothing) {
    writeBytes(file(owntext::kTextFile), "Ny text");
    OwnText t;
    t.text = QStringLiteral("Min text");
    EXPECT_EQ(owntext::Read(t, m.DataFolder), owntext::ReadResult::NoFile);
    EXPECT_EQ(t.text, QStringLiteral("Min text"));
    EXPECT_EQ(t.font.pointSize(), 8);
}

// Save creates no folders: into a missing folder it fails and leaves no text file, and Write of
// the print settings fails the same way.
TEST_F(PrintFilesTest, SaveIntoAFolderThatCannotBeWrittenFailsAndWritesNothing) {
    const QString missing = dir.path() + QStringLiteral("/finns/inte/");
    EXPECT_FALSE(owntext::Save(m.ownText, missing));
    EXPECT_FALSE(QFile::exists(missing + owntext::kTextFile));
    m.DataFolder = missing;
    EXPECT_FALSE(printsettings::Write(m, false));
}

// Empty while no comment is set. Each entry is its number right-aligned in two places, a colon,
// the comment and three blanks. A heading is written only before a list with an entry, start
// numbers ahead of points.
TEST_F(PrintFilesTest, ConditionCommentsFollowTheirHeadingsAndSkipEmptyLists) {
    EXPECT_EQ(owntext::ConditionComments(m), QString());
    m.StartNumberConditionComment[3] = QStringLiteral("Favoriter");
    m.StartNumberConditionComment[12] = QStringLiteral("Skrällar");
    EXPECT_EQ(owntext::ConditionComments(m), QStringLiteral("Villkor på startnr.  3:Favoriter   12:Skrällar   "));
    m.PointConditionComment[7] = QStringLiteral("Poäng");
    EXPECT_EQ(owntext::ConditionComments(m),
              QStringLiteral("Villkor på startnr.  3:Favoriter   12:Skrällar   Villkor på chans/poäng.  7:Poäng   "));
}
