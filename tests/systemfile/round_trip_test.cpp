// Saving, loading and saving again gives the same bytes, for every kind of
// system; the minimal system's layout line by line.

#include "FileLayout.h"
#include "ModelTest.h"
#include "SystemScenarios.h"
#include "TestEnv.h"

#include "model/Model.h"
#include "systemfile/SystemFile.h"
#include "systemfile/SystemFileFormat.h"
#include "systemfile/SystemFileWriter.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

using Kind = RecordingDialogs::Kind;

namespace {

// name becomes the test's name suffix; build sets up a model to save; check may be empty.
struct RoundTripCase {
    const char* name;
    std::function<void(Model&)> build;
    // What the loaded system must show, beside giving the same bytes.
    std::function<void(const Model& saved, const Model& loaded)> check;
};

class RoundTrip : public ::testing::TestWithParam<RoundTripCase> {
protected:
    // The queued path answers the save's file question. EXPECT rather than ASSERT lets a failed
    // save return whatever bytes are there, so the caller's own checks report it.
    QByteArray save(Model& m, RecordingDialogs& d, const QString& name) {
        const QString path = dir.filePath(name);
        d.files.push_back(path);
        EXPECT_TRUE(SaveSystemFile(m));
        return readBytes(path);
    }
    QTemporaryDir dir;
};

}  // namespace

TEST_P(RoundTrip, SaveLoadSaveGivesTheSameBytes) {
    RecordingDialogs d1;
    Model first;
    first.setDialogs(&d1);
    GetParam().build(first);
    const QByteArray bytes = save(first, d1, QStringLiteral("first.V75"));
    // A written file has no byte-order mark, ends in CR LF, and has no bare LF: the two counts
    // agree only when every LF follows a CR.
    ASSERT_FALSE(bytes.isEmpty());
    EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF"));
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    EXPECT_EQ(bytes.count("\r\n"), bytes.count('\n'));

    // A fresh program loads it: the file alone must carry the system.
    RecordingDialogs d2;
    // The second model starts from scenario::start, not from build, so what the check finds can
    // have come only from the file.
    Model second;
    second.setDialogs(&d2);
    scenario::start(second);
    ASSERT_TRUE(LoadSystemFileFrom(second, dir.filePath(QStringLiteral("first.V75"))));
    EXPECT_EQ(d2.allTexts(), QStringList()) << "no notice on a sound file";
    // The loaded system counts as saved exactly when the saved one had a built coupon system or
    // single rows; for "Minimal" that is 0.
    EXPECT_EQ(second.shown.SystemSaved, (first.shown.CouponSystemBuilt == 1 || first.shown.SingleRowsPresent == 1) ? 1 : 0);
    if (GetParam().check) GetParam().check(first, second);
    // Line by line first, so a difference names its first line (1-based) rather than printing two
    // files of thousands of lines.
    const QByteArray again = save(second, d2, QStringLiteral("second.V75"));
    ASSERT_EQ(layout::lines(again).size(), layout::lines(bytes).size());
    const auto a = layout::lines(bytes), b = layout::lines(again);
    for (int i = 0; i < a.size(); ++i) ASSERT_EQ(a[i], b[i]) << "line " << i + 1;
    // Then the bytes as a whole, which also compares the line ends that lines() strips.
    EXPECT_EQ(again, bytes);

    // The program that saved it loads it back as well.
    ASSERT_TRUE(LoadSystemFileFrom(first, dir.filePath(QStringLiteral("first.V75"))));
    // Loaded over the system it already holds, the first model must still save the same bytes.
    EXPECT_EQ(save(first, d1, QStringLiteral("third.V75")), bytes);
}

// One test per case, its name taken from the case's name field.
INSTANTIATE_TEST_SUITE_P(
    Systems, RoundTrip,
    ::testing::Values(
        RoundTripCase{"Minimal", [](Model& m) { scenario::start(m); }, {}},
        RoundTripCase{"AbcdPartialSelection", scenario::abcdSystemWithPartialSelection,
                      [](const Model& saved, const Model& m) {
                          EXPECT_EQ(m.shown.CouponSystemBuilt, 1);
                          EXPECT_EQ(m.PlainCountUsed, 1);
                          EXPECT_GE(m.shown.StoredCouponCount, 4);
                          EXPECT_EQ(m.shown.StoredCouponCount, saved.shown.StoredCouponCount);
                          // Coupons 2 and 4 are left out of the selection, so the list holds two
                          // fewer than the stored count, and CouponList[2] being 3 follows from
                          // coupon 2 being left out.
                          EXPECT_EQ(m.CouponIncluded[2], 0);
                          EXPECT_EQ(m.CouponIncluded[4], 0);
                          EXPECT_EQ(m.CouponListCount, m.shown.StoredCouponCount - 2);
                          EXPECT_EQ(m.CouponList[2], 3);
                          EXPECT_EQ(m.ExcludedClassCount, 1);
                          EXPECT_EQ(m.AbcdConditionsInUse, 1);
                          EXPECT_EQ(m.RemainingRows, saved.RemainingRows);
                          EXPECT_EQ(m.display.Prisrader, saved.display.Prisrader);
                          EXPECT_EQ(m.SystemName, QStringLiteral("Lördag – å ä ö"));
                          EXPECT_EQ(m.ReserveMode, 3);
                          EXPECT_EQ(m.display.LabelRes, QStringLiteral("F"));
                          EXPECT_EQ(m.ReserveLayoutLoaded, 1);
                          EXPECT_EQ(m.KeepLoadedCouponSelection, 0);
                      }},
        RoundTripCase{"Conditioned", scenario::conditionedSystem,
                      [](const Model& saved, const Model& m) {
                          EXPECT_EQ(saved.shown.CouponSystemBuilt, 1);
                          EXPECT_EQ(m.shown.CouponSystemBuilt, 1);
                          EXPECT_EQ(m.PlainCountUsed, 0);
                          EXPECT_GT(m.ConditionedRowCount, 0);
                          // Conditions remove some rows but not all: a count strictly between 0
                          // and the remaining rows.
                          EXPECT_LT(m.ConditionedRowCount, m.RemainingRows);
                          EXPECT_EQ(m.shown.SystemRowCount, saved.shown.SystemRowCount);
                          EXPECT_TRUE(m.VlkstartnrJA && m.VlkvinstchJA && m.Vlkovrigt && !m.CBUtdelning);
                          EXPECT_EQ(m.DefinedStartNumberConditionCount, 2);
                          EXPECT_EQ(m.GroupConditionActive[1], 1);
                          EXPECT_EQ(m.GroupConditionBounds[1].low, 1);
                          EXPECT_EQ(m.ActivePointConditionCount, 1);
                          EXPECT_EQ(m.PointSumMin[2], 20);
                          EXPECT_EQ(m.startNumberView.Vlkrubrik, QStringLiteral("Villkor på startnr, 2 st"));
                          EXPECT_EQ(m.RowTableHolds, Model::RowTableContent::CouponMasks);
                      }},
        RoundTripCase{"SingleRows", [](Model& m) { scenario::singleRows(m, 2500); },
                      [](const Model& saved, const Model& m) {
                          EXPECT_EQ(m.shown.SingleRowsPresent, 1);
                          EXPECT_EQ(m.singleRowCount(), 2500);
                          EXPECT_GT(m.shown.MergedCouponCount, 0);
                          EXPECT_EQ(m.shown.MergedCouponCount, saved.shown.MergedCouponCount);
                          EXPECT_EQ(m.GradingCode, 1234);
                          EXPECT_EQ(m.display.LabelRadantal, QStringLiteral("2500 rader"));
                          EXPECT_EQ(m.display.Prisrader, QStringLiteral("2500"));  // "ra75": a krona a row, the bare number
                          EXPECT_EQ(m.shown.StakeKronor, 2500);  // the printout's stake
                          int sum = 0;
                          for (int h = 1; h <= 15; ++h) sum += m.shown.SingleRowSharePercent[1][h];
                          // The per-horse shares of leg 1 are whole percents, so their sum may
                          // stray from 100 by rounding.
                          EXPECT_NEAR(sum, 100, 8);
                      }},
        RoundTripCase{"StartListWithPoints", scenario::startListWithPoints,
                      [](const Model& saved, const Model& m) {
                          EXPECT_EQ(m.StartListLoaded, 1);
                          EXPECT_EQ(m.PointsPresent, 1);
                          EXPECT_EQ(m.HorseNames, saved.HorseNames);
                          EXPECT_EQ(m.DriverNames, saved.DriverNames);
                          EXPECT_EQ(m.HorsePoints, saved.HorsePoints);
                          EXPECT_EQ(m.DisplayOrder, saved.DisplayOrder);
                          EXPECT_EQ(m.StartListImported, 0);
                          EXPECT_EQ(m.OwnOrderPresent, 1);
                          EXPECT_EQ(m.PublicSharesComplete, 1);
                          EXPECT_EQ(m.NoStartListInFile, 0);
                      }},
        RoundTripCase{"GradingResult", scenario::gradingResult,
                      [](const Model& saved, const Model& m) {
                          EXPECT_EQ(m.shown.RoundSaved, 1);
                          // A loaded round goes to the saved arrays, compared with what the saving
                          // model held in its live ones.
                          for (int leg = 1; leg <= 7; ++leg) EXPECT_EQ(m.SavedCorrectRow[leg], saved.CorrectRow[leg]);
                          for (int k = 5; k <= 7; ++k) EXPECT_EQ(m.SavedPayouts[k], saved.PayoutPerRow[k]);
                          EXPECT_EQ(m.SuppressSavedRowPrefill, 0);
                      }}),
    [](const ::testing::TestParamInfo<RoundTripCase>& i) { return std::string(i.param.name); });

// A fresh start-up system: every block at its shortest length.
struct MinimalSystem : ModelTest<> {
    MinimalSystem() { scenario::start(m); }
};

// 9697 is blockStarts' sum with every count at zero: 5+210+105+4+11+560+64+600 = 1559 lines up to
// block 9, then 4 for it, 4040+1616+337, 3 for block 15, 1 for block 16, 201, 501+900+18, 2 for
// block 21, then 315+200.
TEST_F(MinimalSystem, Has9697LinesWithTheWritersFixedWords) {
    const QList<QByteArray> ls = layout::lines(systemfile::WriteSystemFile(m));
    ASSERT_EQ(ls.size(), 9697);
    EXPECT_EQ(ls[0], "V75 v11 ur");
    EXPECT_EQ(ls[1], "0");  // no merged coupons
    // Block 5 starts at line 325: the empty name and date, no system, no coupons.
    EXPECT_EQ(ls[324], "NN");
    EXPECT_EQ(ls[325], "DD");
    EXPECT_EQ(ls[326], "Systemfinnsej");
    EXPECT_EQ(ls[328], "0");
    // Block 9: the heading row only, n = 0.
    EXPECT_EQ(ls[1559], "0");
    EXPECT_EQ(ls[1560], "A  B  C  D");
    const auto d = systemfile::ParseSystemFile(layout::join(ls));
    ASSERT_TRUE(d);
    const auto starts = layout::blockStarts(*d);
    EXPECT_EQ(starts[26], 9697);
    EXPECT_EQ(ls[starts[15]], "NEJ");
    EXPECT_EQ(ls[starts[16]], "0");  // block 16 is the one count line
    EXPECT_EQ(ls[starts[17]], "0");
    EXPECT_EQ(ls[starts[21]], "EjSparaomg");
    EXPECT_EQ(ls[starts[21] + 1], "EjSparaomgdata");
    EXPECT_EQ(ls[starts[24]], "b11");
    EXPECT_EQ(ls[starts[24] + 299], "b3100");
    EXPECT_EQ(ls[starts[24] + 306], "0");
    EXPECT_EQ(ls[starts[24] + 307], "100");
    EXPECT_EQ(ls[starts[24] + 308], "1 ej aktiv");
    EXPECT_EQ(ls[starts[25]], "0");
    EXPECT_EQ(ls[9696], "0");
    // The locked-flag line of every condition-0 pair of block 12 is "0".
    for (int k = 0; k <= 7; ++k) EXPECT_EQ(ls[starts[12] + 2 * 101 * k + 1], "0");
}

TEST_F(MinimalSystem, TextsAreWindows1252WithoutLineBreaks) {
    m.SystemName = QStringLiteral("Å\r\nł€");  // ł is not in the code page
    m.StartNumberConditionComment[1] = QStringLiteral("0");
    m.PointConditionComment[1] = QString();
    const QByteArray bytes = systemfile::WriteSystemFile(m);
    const QList<QByteArray> ls = layout::lines(bytes);
    ASSERT_EQ(ls.size(), 9697);
    // Windows-1252: Å is 0xC5, the CR LF is dropped, ł becomes '?', € is 0x80.
    EXPECT_EQ(ls[324], QByteArray("\xC5?\x80"));
    // Block 25 starts at 9497 (9697 − 200).
    EXPECT_EQ(ls[9497], "0");
    EXPECT_EQ(ls[9498], "0");
}

TEST_F(MinimalSystem, WriterDerivesWhatThePartSays) {
    // A stale coupon count without a built system, a point condition with
    // bounds only, and a start-number condition without marks: none is written.
    m.shown.StoredCouponCount = 12;
    m.PointSumMax[4] = 300;
    m.StartNumberConditionForbiddenCounts[2][5] = 1;
    // A checked box of the group window that is disabled is written "b".
    m.GroupConditionMember[2][3] = 1;
    m.GroupConditionMember[2][4] = 1;
    m.startNumberView.groupBoxEnabled[4] = false;
    const QList<QByteArray> ls = layout::lines(systemfile::WriteSystemFile(m));
    ASSERT_EQ(ls.size(), 9697);
    // Without a built coupon system the captured count is 0 whatever the stale value.
    EXPECT_EQ(systemfile::CaptureSystemFile(m).storedCouponCount, 0);
    const auto starts = layout::blockStarts(*systemfile::ParseSystemFile(layout::join(ls)));
    // Offsets 3 × 2 + 1 = 7 and 3 × 3 + 1 = 10 in block 24; the disabled box 4 gives the "b" line.
    EXPECT_EQ(ls[starts[24] + 3 * 2 + 1], "a23");
    EXPECT_EQ(ls[starts[24] + 3 * 3 + 1], "b24");
}

TEST_F(MinimalSystem, StartListSlotsCarryTheGameDateAndCode) {
    scenario::startListWithPoints(m);
    m.GameCode = QStringLiteral("V75");
    m.LegInfoTexts[5][5] = QStringLiteral("gammalt");
    const QList<QByteArray> ls = layout::lines(systemfile::WriteSystemFile(m));
    const auto d = systemfile::ParseSystemFile(layout::join(ls));
    ASSERT_TRUE(d);
    EXPECT_EQ(m.LegInfoTexts[4][4], m.GameDateText);
    EXPECT_EQ(d->legInfo[4][4], QStringLiteral("2024-03-02"));
    // The game code fills slot [5][5], replacing the "gammalt" set above.
    EXPECT_EQ(d->legInfo[5][5], QStringLiteral("V75"));
    EXPECT_EQ(ls[4], "2024-03-02");  // and in the header
    // The block table agrees with the written file, which now holds a start list with points.
    EXPECT_EQ(layout::blockStarts(*d)[26], ls.size());
}
