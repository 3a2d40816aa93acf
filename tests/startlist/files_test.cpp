// The start-list window's files: own order, points, CSV export and the
// offsets of the per-leg windows, byte for byte where the program writes them.

#include "startlist/StartListFiles.h"
#include "startlist/StartListOrders.h"

#include "model/Model.h"
#include "model/TextFile.h"

#include "Printers.h"
#include "ModelTest.h"
#include "RecordingDialogs.h"
#include "TestEnv.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using Kind = RecordingDialogs::Kind;

// Every test works in a fresh temporary folder. copyFixture copies a fixture file into it, so that
// no test writes over a fixture.
class StartListFiles : public ModelTest<> {
protected:
    void SetUp() override {
        StartListFormCreate(m);
    }
    QString path(const QString& name) const { return dir.path() + QLatin1Char('/') + name; }
    QString copyFixture(const char* name) {
        const QString to = path(QString::fromLatin1(name));
        writeBytes(to, readBytes(fixturePath(QStringLiteral("startlist/") + QString::fromLatin1(name))));
        return to;
    }
    QTemporaryDir dir;
};

// withExtension replaces the file name's last suffix or appends one. Dots in folder names are
// never taken for a suffix, with either kind of separator.
TEST(FileNames, ExtensionIsForcedOrAppended) {
    EXPECT_EQ(startlist::withExtension(QStringLiteral("/a/b/ordning"), QStringLiteral(".odg")), QStringLiteral("/a/b/ordning.odg"));
    EXPECT_EQ(startlist::withExtension(QStringLiteral("/a/b/ordning.txt"), QStringLiteral(".odg")), QStringLiteral("/a/b/ordning.odg"));
    EXPECT_EQ(startlist::withExtension(QStringLiteral("/a.b/ordning"), QStringLiteral(".csv")), QStringLiteral("/a.b/ordning.csv"));
    EXPECT_EQ(startlist::withExtension(QStringLiteral("C:\\x.y\\lista"), QStringLiteral(".str")), QStringLiteral("C:\\x.y\\lista.str"));
}

TEST_F(StartListFiles, OwnOrderRoundTripAndFixture) {
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h) m.PublicSharePercent[leg][h] = (h * 5 + leg) % 13;
    SortStartListByShare(m);
    const auto saved = m.DisplayOrder;
    // The queued name has no extension; the save adds .odg.
    dialogs.files.push_back(path(QStringLiteral("mitt")));
    SaveOwnOrderFile(m);
    EXPECT_EQ(dialogs.fileRequests.back().filter, QStringLiteral("Egen ordning (*.odg)"));
    const QByteArray bytes = readBytes(path(QStringLiteral("mitt.odg")));
    // 105 CRLF-ended lines, one for each of 7 legs times 15 rows, with leg 1, row 1 first.
    EXPECT_EQ(bytes.count("\r\n"), 105);
    EXPECT_TRUE(bytes.startsWith(QByteArray::number(saved[1][1]) + "\r\n"));
    EXPECT_EQ(textfile::decode(bytes), startlist::OwnOrderLines(m));

    // Switches to start-number order, so that the load has something to restore.
    StartListOrderByNumberClick(m);
    dialogs.clear();
    dialogs.files.push_back(path(QStringLiteral("mitt.txt")));  // the extension is forced
    ASSERT_TRUE(LoadOwnOrderFile(m));
    EXPECT_EQ(m.DisplayOrder, saved);
    // A successful load also switches the order name to "egen".
    EXPECT_EQ(m.Lordning, QStringLiteral("egen"));
    // Own-order mode is off, as in the window as designed: the move routine answers with its notice.
    EXPECT_EQ(dialogs.texts(Kind::Notice), QStringList{QStringLiteral("Klicka först på Egen ordning.")});

    // The hand-written file.
    dialogs.files.push_back(copyFixture("order.odg"));
    ASSERT_TRUE(LoadOwnOrderFile(m));
    EXPECT_EQ(m.DisplayOrder[1][1], 15);
    EXPECT_EQ(m.DisplayOrder[3][1], 3);
    EXPECT_EQ(m.DisplayOrder[3][3], 2);
    EXPECT_EQ(m.DisplayOrder[7][8], 1);
    EXPECT_EQ(m.DisplayOrder[5][9], 9);
    // Saving it again gives the same bytes.
    dialogs.files.push_back(path(QStringLiteral("igen.odg")));
    SaveOwnOrderFile(m);
    // Saving the hand-written file again reproduces it byte for byte.
    EXPECT_EQ(readBytes(path(QStringLiteral("igen.odg"))), readBytes(fixturePath(QStringLiteral("startlist/order.odg"))));
}

TEST_F(StartListFiles, DamagedOwnOrderFilesChangeNothing) {
    QByteArray good = readBytes(fixturePath(QStringLiteral("startlist/order.odg")));
    // The search for the CRLF starts at size - 3, which skips the final CRLF, so the cut keeps
    // exactly 104 lines.
    QByteArray short104 = good.left(good.lastIndexOf("\r\n", good.size() - 3) + 2);
    ASSERT_EQ(short104.count("\r\n"), 104);
    QByteArray twice = good;
    // The fixture's first line is 15 (see the load test above), so overwriting its two bytes
    // leaves leg 1 with 14 twice.
    twice.replace(0, 2, "14");  // leg 1: 14 twice, no 15
    QByteArray letters = good;
    letters.replace(0, 2, "xx");
    QByteArray outOfRange = good;
    // 16 lies outside start numbers 1..15.
    outOfRange.replace(0, 2, "16");
    for (const QByteArray& bytes : {short104, twice, letters, outOfRange}) {
        writeBytes(path(QStringLiteral("trasig.odg")), bytes);
        const auto before = m.DisplayOrder;
        dialogs.clear();
        dialogs.files.push_back(path(QStringLiteral("trasig.odg")));
        // Each damaged file is refused without a word: the order is unchanged, Lordning stays
        // "streck", and no notice or information is shown.
        EXPECT_FALSE(LoadOwnOrderFile(m));
        EXPECT_EQ(m.DisplayOrder, before);
        EXPECT_EQ(m.Lordning, QStringLiteral("streck"));
        EXPECT_EQ(dialogs.texts(Kind::Notice), QStringList());
        EXPECT_EQ(dialogs.texts(Kind::Information), QStringList());
    }
    dialogs.files.push_back(path(QStringLiteral("finns_inte")));
    EXPECT_FALSE(LoadOwnOrderFile(m));
    // A missing file gets an information dialog naming the path with .odg added.
    EXPECT_EQ(dialogs.texts(Kind::Information), QStringList{QStringLiteral("Filen ") + path(QStringLiteral("finns_inte.odg")) + QStringLiteral(" finns ej.")});
}

TEST_F(StartListFiles, SaveAsksBeforeOverwritingAndReportsAFailedWrite) {
    writeBytes(path(QStringLiteral("gammal.odg")), "gammalt\r\n");
    dialogs.files.push_back(path(QStringLiteral("gammal.odg")));
    // "Nej" to overwriting leaves the old bytes in place.
    dialogs.answers.push_back(false);
    SaveOwnOrderFile(m);
    EXPECT_EQ(dialogs.texts(Kind::Question), QStringList{QStringLiteral("Ska filen gammal.odg skrivas över?")});
    EXPECT_EQ(readBytes(path(QStringLiteral("gammal.odg"))), QByteArray("gammalt\r\n"));
    dialogs.files.push_back(path(QStringLiteral("gammal.odg")));
    dialogs.answers.push_back(true);
    SaveOwnOrderFile(m);
    // "Ja" overwrites the file, and the fresh start list begins 1, 2.
    EXPECT_TRUE(readBytes(path(QStringLiteral("gammal.odg"))).startsWith("1\r\n2\r\n"));
    dialogs.files.push_back(path(QStringLiteral("saknad/mapp/x.odg")));
    // The folder does not exist, so the write fails and the user sees the admin-rights notice.
    SaveOwnOrderFile(m);
    EXPECT_EQ(dialogs.texts(Kind::Notice), QStringList{startlist::kMsgAdminRights});
}

TEST_F(StartListFiles, PointsAreReadWholeOrNotAtAll) {
    // Cancelled: nothing, and the points are not claimed present.
    EXPECT_EQ(ReadPointsFile(m), PointsReadResult::Cancelled);
    EXPECT_EQ(m.PointsPresent, 0);
    EXPECT_EQ(dialogs.fileRequests.back().filter, QStringLiteral("Poäng(*.str)"));

    dialogs.files.push_back(path(QStringLiteral("saknas")));
    EXPECT_EQ(ReadPointsFile(m), PointsReadResult::Missing);
    EXPECT_EQ(dialogs.texts(Kind::Information), QStringList{QStringLiteral("Filen ") + path(QStringLiteral("saknas.str")) + QStringLiteral(" finns ej.")});
    EXPECT_EQ(m.PointsPresent, 0);

    QString remembered;
    dialogs.files.push_back(copyFixture("points.str"));
    EXPECT_EQ(ReadPointsFile(m, &remembered), PointsReadResult::Read);
    // The optional out-parameter receives the path of the file that was read.
    EXPECT_EQ(remembered, path(QStringLiteral("points.str")));
    EXPECT_EQ(m.PointsPresent, 1);
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h) EXPECT_EQ(m.HorsePoints[leg][h], (leg * 10 + h * 3) % 101);

    // A bad line 60 changes no point.
    QStringList lines = textfile::decode(readBytes(fixturePath(QStringLiteral("startlist/points.str"))));
    lines[59] = QStringLiteral("femtio");
    // The value 77 shows afterwards that a refused file wrote no point at all.
    for (int leg = 1; leg <= 7; ++leg) m.HorsePoints[leg][1] = 77;
    textfile::write(path(QStringLiteral("trasig.str")), lines);
    dialogs.clear();
    dialogs.files.push_back(path(QStringLiteral("trasig.str")));
    EXPECT_EQ(ReadPointsFile(m), PointsReadResult::Bad);
    ASSERT_EQ(dialogs.texts(Kind::Error).size(), 1);
    EXPECT_TRUE(dialogs.texts(Kind::Error).first().contains(QStringLiteral("rad 60")));
    for (int leg = 1; leg <= 7; ++leg) EXPECT_EQ(m.HorsePoints[leg][1], 77);
    // 104 lines: refused as well.
    textfile::write(path(QStringLiteral("kort.str")), lines.mid(0, 59) + QStringList{QStringLiteral("1")} + lines.mid(60, 44));
    dialogs.files.push_back(path(QStringLiteral("kort.str")));
    EXPECT_EQ(ReadPointsFile(m), PointsReadResult::Bad);
    EXPECT_EQ(m.HorsePoints[4][1], 77);
}

TEST_F(StartListFiles, CsvBytesOfAHandWrittenStartList) {
    m.StartListLoaded = 0;
    // With no start list loaded, the export shows its notice and never opens a file dialog.
    ExportStartListCsv(m);
    EXPECT_EQ(dialogs.texts(Kind::Notice), QStringList{startlist::kMsgLoadStartListFirst});
    EXPECT_TRUE(dialogs.fileRequests.empty());

    dialogs.clear();
    m.StartListLoaded = 1;
    m.TrackName = QStringLiteral("Solvalla");
    m.FetchedAtText = QStringLiteral("lördag kl 10.15");
    m.LegInfoTexts[1][1] = QStringLiteral("Lopp 4 Bronsdivisionen  2140");  // cut to ten characters
    for (int leg = 2; leg <= 7; ++leg) m.LegInfoTexts[leg][1] = QStringLiteral("Avd %1").arg(leg);
    for (int h = 1; h <= 12; ++h) {
        m.HorsePresent[1][h] = 1;
        m.HorseNames[1][h] = QStringLiteral("%1 Häst nr %1").arg(h);
        m.DriverNames[1][h] = QStringLiteral("Kusk %1").arg(h);
        m.PublicShareTexts[1][h] = QStringLiteral("%1%").arg(20 - h);
        // Odds such as "2,01", with the decimal part padded to two digits.
        m.OddsTexts[1][h] = QStringLiteral("%1,%2").arg(h + 1).arg(h, 2, 10, QLatin1Char('0'));
        m.HorsePoints[1][h] = h * 2;
    }
    // Quotes and non-ASCII letters in a name test how the CSV quotes and encodes a field.
    m.HorseNames[1][3] = QStringLiteral("3 Den \"Snabba\" Åke");
    // A scratched horse with "EJ" as its odds.
    m.ScratchedHorses[1][5] = 1;
    m.OddsTexts[1][5] = QStringLiteral("EJ");
    m.HorseNames[1][13] = QStringLiteral("13 Gammal häst");  // not present: no line
    dialogs.files.push_back(path(QStringLiteral("lista")));
    ExportStartListCsv(m);
    // Compared byte for byte with the expected fixture.
    EXPECT_EQ(readBytes(path(QStringLiteral("lista.csv"))), readBytes(fixturePath(QStringLiteral("startlist/startlist_expected.csv"))));
    EXPECT_EQ(dialogs.fileRequests.back().filter, QStringLiteral("För kalkylprogram (*.csv)"));
}

TEST_F(StartListFiles, WindowOffsetsFile) {
    ScopedDataFolder data;
    QDir().mkpath(data.folder());
    struct Case {
        QByteArray bytes;
        int top, left;
    };
    // lsh.txt holds the top offset and then the left offset. Top values 0, 201 and -5 fall back to
    // 100 while 1 and 150 are kept, and an out-of-range top leaves a valid left unchanged. A
    // missing or non-numeric second line sets both to 100, and a third line is ignored.
    const Case cases[] = {
        {"150\r\n40\r\n", 150, 40},   {"0\r\n50\r\n", 100, 50},       {"201\r\n200\r\n", 100, 200},
        {"1\r\n200\r\n", 1, 200},     {"150\r\n", 100, 100},          {"150\r\nabc\r\n", 100, 100},
        {"150\r\n40\r\n7\r\n", 150, 40}, {"-5\r\n20\r\n", 100, 20},
    };
    for (const Case& c : cases) {
        Model fresh;
        fresh.DataFolder = data.folder();
        writeBytes(data.file(QStringLiteral("lsh.txt")), c.bytes);
        ReadStartListWindowOffsets(fresh);
        EXPECT_EQ(fresh.StartListWindowTopOffset, c.top) << c.bytes.toStdString();
        EXPECT_EQ(fresh.StartListWindowLeftOffset, c.left) << c.bytes.toStdString();
    }
    Model none;
    // This folder does not exist, so there is no file and the default of 100 applies.
    none.DataFolder = data.folder() + QStringLiteral("tom/");
    ReadStartListWindowOffsets(none);
    EXPECT_EQ(none.StartListWindowTopOffset, 100);
}
