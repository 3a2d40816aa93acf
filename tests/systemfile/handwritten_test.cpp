// A level-9 file written by hand from the format's block table (see
// fixtures/systemfile/make_fixtures.py) loads with the drivers of the start
// list in use, and saves as the level-11 file the same table gives; that
// file with empty lines after its last block loads as the file itself.

#include "ModelTest.h"
#include "SystemScenarios.h"
#include "TestEnv.h"

#include "model/Model.h"
#include "systemfile/SystemFile.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using Kind = RecordingDialogs::Kind;

struct Handwritten : ModelTest<> {
    Handwritten() {
        scenario::start(m);
        for (int leg = 1; leg <= 7; ++leg)
            for (int h = 1; h <= 15; ++h) m.DriverNames[leg][h] = QStringLiteral("Kusk %1-%2").arg(leg).arg(h);
    }
    QTemporaryDir dir;
};

TEST_F(Handwritten, LevelNineFileLoadsWithTheDriversInUse) {
    ASSERT_TRUE(LoadSystemFileFrom(m, fixturePath(QStringLiteral("systemfile/v9_startlist.V75"))));
    EXPECT_TRUE(dialogs.log.empty()) << dialogs.allTexts().join(QLatin1Char('|')).toStdString();

    EXPECT_EQ(m.SystemFileLevel, 9);
    EXPECT_EQ(m.SystemName, QStringLiteral("Handskrivet"));
    EXPECT_TRUE(m.SystemDate.isEmpty());
    EXPECT_EQ(m.FullSystemRows, 128);
    EXPECT_EQ(m.RemainingRows, 128);
    EXPECT_EQ(m.display.Maxrader, QStringLiteral("128"));
    EXPECT_EQ(m.display.Antalkusar, QStringLiteral("14"));
    EXPECT_EQ(m.HorseRanks[3].b[0][2], 2);
    EXPECT_EQ(m.AbcListCells[1][0], QStringLiteral("7  0  0  0"));
    EXPECT_EQ(m.AbcListCells[8][1], QStringLiteral("       1"));
    EXPECT_TRUE(m.AbcListCells[9][0].isEmpty());

    EXPECT_EQ(m.StartListLoaded, 1);
    EXPECT_EQ(m.PointsPresent, 1);
    EXPECT_EQ(m.HorsePoints[2][3], 5);
    EXPECT_EQ(m.TrackName, QStringLiteral("Solvalla"));
    EXPECT_EQ(m.GameType, QStringLiteral("v75"));
    EXPECT_EQ(m.GameCode, QStringLiteral("V75"));
    EXPECT_EQ(m.GameDateText, QStringLiteral("lördag 2 mars"));
    EXPECT_EQ(m.HorseNames[7][15], QStringLiteral("15 Häst 7-15"));
    EXPECT_EQ(m.DriverNames[7][15], QStringLiteral("Kusk 7-15"));  // the file has none
    EXPECT_EQ(m.ScratchedHorses[6][9], 1);
    EXPECT_EQ(m.OddsTexts[1][4], QStringLiteral("5,4"));
    EXPECT_EQ(m.StartListWindowOdds[1][4], QStringLiteral("5,4"));
    EXPECT_EQ(m.PublicSharesComplete, 1);

    EXPECT_EQ(m.shown.RoundSaved, 1);
    EXPECT_EQ(m.SavedCorrectRow[2], 2);
    EXPECT_EQ(m.SavedPayouts[7], 98000);
    EXPECT_EQ(m.CorrectRow[2], 0);  // the grading window takes it over when it opens

    EXPECT_EQ(m.ReserveMode, 2);
    EXPECT_EQ(m.display.LabelRes, QStringLiteral("V"));
    EXPECT_EQ(m.ReserveOrder[3][1], 2);
    EXPECT_EQ(m.FixedReserves[1][1], 4);
    EXPECT_EQ(m.ReserveRegroupPending[3], 1);
    EXPECT_EQ(m.StartNumberConditionComment[2], QStringLiteral("Bra häst"));
    EXPECT_EQ(m.shown.SystemSaved, 0);  // nothing built, no single rows
}

TEST_F(Handwritten, LevelNineFileSavesAsTheLevelElevenFile) {
    ASSERT_TRUE(LoadSystemFileFrom(m, fixturePath(QStringLiteral("systemfile/v9_startlist.V75"))));
    dialogs.files.push_back(dir.filePath(QStringLiteral("out")));
    ASSERT_TRUE(SaveSystemFile(m));
    EXPECT_EQ(readBytes(dir.filePath(QStringLiteral("out.V75"))),
              readBytes(fixturePath(QStringLiteral("systemfile/v9_startlist_saved.V75"))));
}

TEST_F(Handwritten, EmptyLinesAfterTheLastBlockAreNoFault) {
    const QByteArray saved = readBytes(fixturePath(QStringLiteral("systemfile/v9_startlist_saved.V75")));
    const QString edited = fixturePath(QStringLiteral("systemfile/v11_empty_lines_after.V75"));
    ASSERT_EQ(readBytes(edited), saved + "\r\n\r\n");
    ASSERT_TRUE(LoadSystemFileFrom(m, edited));
    EXPECT_TRUE(dialogs.log.empty()) << dialogs.allTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(m.StartNumberConditionComment[2], QStringLiteral("Bra häst"));  // the last block read whole
    // Saved again, it is the file without the empty lines.
    dialogs.files.push_back(dir.filePath(QStringLiteral("out")));
    ASSERT_TRUE(SaveSystemFile(m));
    EXPECT_EQ(readBytes(dir.filePath(QStringLiteral("out.V75"))), saved);
}
