/*
 * Exercises the point-condition functions that work straight on a Model: leg bounds, cell colours,
 * copy and paste between condition slots, the limited setters, the loading guard, clearing all
 * conditions, and the fill, scale and undo tools. Points are indexed [condition][leg][horse] from
 * 1, and the functions mostly act on CurrentPointCondition. RecordingDialogs records the texts
 * shown and hands out queued answers.
 */
#include "conditions/OtherConditions.h"
#include "conditions/PointConditions.h"
#include "conditions/PointFillTools.h"
#include "model/Colours.h"
#include "model/Model.h"
#include "RankMarks.h"
#include "RecordingDialogs.h"

#include <gtest/gtest.h>

namespace {

// Sets the two fields a build fills, so BuiltSystemPresent reports true and a later edit can be
// seen to clear them.
void fakeBuiltSystem(Model& m) {
    m.display.LabelRadantal = "300";
    m.shown.SystemRowCount = 300;
}

}  // namespace

// Per leg, only ranked horses with points count. Leg 1 gives a high of 50 and a low of 0 from
// horses 1 to 3, while unranked horse 4's 90 is ignored. Legs 2 and 4 add 7 and 3 to both bounds,
// giving 60 and 10.
TEST(PointConditions, LegBoundsFollowRankedHorsesOnly) {
    Model m;
    m.CurrentPointCondition = 6;
    auto& p = m.PointConditionPoints[6];
    setHorseRank(m, 1, 1, 1), setHorseRank(m, 1, 2, 2), setHorseRank(m, 1, 3, 4);
    p[1][1] = 0, p[1][2] = 20, p[1][3] = 50, p[1][4] = 90;  // 90 is unranked
    setHorseRank(m, 2, 5, 1);
    p[2][5] = 7;
    setHorseRank(m, 4, 2, 3);
    p[4][2] = 3;
    setHorseRank(m, 5, 1, 1);  // ranked without points: contributes 0, not listed
    p[6][1] = 80;      // no ranked horse in leg 6
    const PointLegBounds b = ComputePointLegBounds(m);
    EXPECT_EQ(b.highest, 50 + 7 + 3);
    EXPECT_EQ(b.lowest, 0 + 7 + 3);
    EXPECT_EQ(b.legs, (std::vector<int>{1, 2, 4}));

    // Condition 7 has no points at all, so no leg is listed.
    m.CurrentPointCondition = 7;
    EXPECT_TRUE(ComputePointLegBounds(m).legs.empty());
}

// Checks four cases of PointCellColour(m, leg, horse, value): horse 4 (rank 2) with 0 gives white
// and with 1 gives yellow, horse 5 (rank 4) with 60 gives silver, and unranked horse 6 takes
// PointConditionFormColor.
TEST(PointConditions, CellColoursByRankAndValue) {
    Model m;
    m.PointConditionFormColor = 0x123456;
    setHorseRank(m, 3, 4, 2);
    setHorseRank(m, 3, 5, 4);
    EXPECT_EQ(PointCellColour(m, 3, 4, 0), colours::clWhite);
    EXPECT_EQ(PointCellColour(m, 3, 4, 1), colours::clYellow);
    EXPECT_EQ(PointCellColour(m, 3, 5, 60), colours::clSilver);
    EXPECT_EQ(PointCellColour(m, 3, 6, 60), 0x123456u);
}

// Paste copies every field a build reads from slot 3 into the selected slot 7, including the
// comment and the product mantissas, zeros and bounds. With both slots active, the count and the
// Lvchvlk text become 2.
TEST(PointConditions, CopyThreePasteSevenCarriesEverythingBuildsRead) {
    Model m;
    m.CurrentPointCondition = 3;
    m.PointConditionPoints[3][2][4] = 44;
    m.PointSumMax[3] = 500, m.PointSumMin[3] = 100;
    m.PointProductMaxMantissa[3] = 25, m.PointProductMaxZeros[3] = 6;
    m.PointProductMinMantissa[3] = 5, m.PointProductMinZeros[3] = 3;
    m.PointProductMax[3] = 25e6, m.PointProductMin[3] = 5000;
    m.PointSumActive[3] = 1, m.PointProductActive[3] = 1;
    m.PointSumMode[3] = 0, m.PointProductMode[3] = 0;
    m.PointConditionComment[3] = "tre";
    RecountActivePointConditions(m);
    CopyPointCondition(m);

    SelectPointCondition(m, 7);
    PastePointCondition(m);
    EXPECT_EQ(m.PointConditionPoints[7][2][4], 44);
    EXPECT_EQ(m.PointSumMax[7], 500);
    EXPECT_EQ(m.PointSumMin[7], 100);
    EXPECT_EQ(m.PointProductMaxMantissa[7], 25);
    EXPECT_EQ(m.PointProductMaxZeros[7], 6);
    EXPECT_EQ(m.PointProductMinMantissa[7], 5);
    EXPECT_EQ(m.PointProductMinZeros[7], 3);
    EXPECT_EQ(m.PointProductMax[7], 25e6);
    EXPECT_EQ(m.PointSumActive[7], 1);
    EXPECT_EQ(m.PointProductActive[7], 1);
    EXPECT_EQ(m.PointSumMode[7], 0);
    EXPECT_EQ(m.PointProductMode[7], 0);
    EXPECT_EQ(m.PointConditionComment[7], "tre");
    EXPECT_EQ(m.ActivePointConditionCount, 2);
    EXPECT_EQ(m.display.Lvchvlk, "2");
}

// With nothing copied, paste leaves slot 1 at its default of 700 and keeps the built system.
TEST(PointConditions, PasteBeforeAnyCopyChangesNothing) {
    Model m;
    fakeBuiltSystem(m);
    PastePointCondition(m);
    EXPECT_EQ(m.PointSumMax[1], 700);
    EXPECT_TRUE(BuiltSystemPresent(m));
}

// Sum bounds are clamped to 0..700, so 800 becomes 700 and -5 becomes 0. Mantissa text that is
// empty or a bare minus is refused and leaves the default of 100, while "-9999" is accepted.
TEST(PointConditions, SumBoundsAreLimitedAndMantissaTextMustBeANumber) {
    Model m;
    SetPointSumMax(m, 800);
    EXPECT_EQ(m.PointSumMax[1], 700);
    SetPointSumMin(m, -5);
    EXPECT_EQ(m.PointSumMin[1], 0);
    EXPECT_FALSE(SetPointProductMantissa(m, true, ""));
    EXPECT_FALSE(SetPointProductMantissa(m, true, "-"));
    EXPECT_EQ(m.PointProductMaxMantissa[1], 100);
    EXPECT_TRUE(SetPointProductMantissa(m, true, "-9999"));
    EXPECT_EQ(m.PointProductMaxMantissa[1], -9999);
}

// A nonzero PointConditionLoading lets a cell change without clearing the built system or setting
// SystemClearedByConditionEdit. With the guard at 0, the same kind of edit clears the system.
TEST(PointConditions, LoadingGuardSilencesTheInvalidation) {
    Model m;
    fakeBuiltSystem(m);
    m.PointConditionLoading = 1;
    SetPointCell(m, 1, 1, 5);
    EXPECT_TRUE(BuiltSystemPresent(m));
    EXPECT_EQ(m.SystemClearedByConditionEdit, 0);
    m.PointConditionLoading = 0;
    SetPointCell(m, 1, 1, 6);
    EXPECT_FALSE(BuiltSystemPresent(m));
    EXPECT_EQ(m.SystemClearedByConditionEdit, 1);
}

TEST(PointConditions, ClearAllAsksAndKeepsMantissasAndBuffers) {
    Model m;
    RecordingDialogs d;
    m.setDialogs(&d);
    m.PointSumActive[40] = 1;
    m.PointConditionPoints[40][1][1] = 9;
    m.PointConditionComment[40] = "x";
    m.PointProductMaxMantissa[40] = 77;
    RecountActivePointConditions(m);
    fakeBuiltSystem(m);
    EXPECT_FALSE(ClearAllPointConditions(m));  // No
    EXPECT_EQ(m.PointSumActive[40], 1);
    // With no queued answer, the question above counted as No. The queued true answers Yes, which
    // empties points, flags and comments but keeps the product mantissa.
    d.answers.push_back(true);
    EXPECT_TRUE(ClearAllPointConditions(m));
    EXPECT_EQ(d.texts(RecordingDialogs::Kind::Question).last(), "Ska vi ta bort alla villkor på chans/poäng?");
    EXPECT_EQ(m.PointSumActive[40], 0);
    EXPECT_EQ(m.PointConditionPoints[40][1][1], 0);
    EXPECT_TRUE(m.PointConditionComment[40].isEmpty());
    EXPECT_EQ(m.PointProductMaxMantissa[40], 77);
    EXPECT_EQ(m.ActivePointConditionCount, 0);
    EXPECT_EQ(m.display.Lvchvlk, "0");
    // Condition 40 took part in the build although condition 1 is on show.
    EXPECT_FALSE(BuiltSystemPresent(m));
}

// Filling from shares is refused with a notice until PublicSharesComplete is set; after that, each
// percentage is copied as points. Start numbers give every horse its own number, so each leg sums
// 1+2+...+15 = 120, and the sum bound and flag stay as they were. Filling from display order gives
// each present horse its position, so leg 3's horse 5 gets 1. Absent horses 13 to 15 get 0, and
// the out-of-range 99 leaves leg 4's horse 2 at 0. Each fill writes its own comment.
TEST(PointFillTools, SharesStartNumbersAndDisplayOrder) {
    Model m;
    RecordingDialogs d;
    m.setDialogs(&d);
    m.CurrentPointCondition = 2;
    m.PointSumMax[2] = 333;
    m.PointSumActive[2] = 1;
    m.PublicSharePercent[1][1] = 40, m.PublicSharePercent[1][2] = 35, m.PublicSharePercent[1][3] = 25;
    EXPECT_FALSE(FillPointsFromShares(m));
    EXPECT_EQ(d.texts(RecordingDialogs::Kind::Notice), QStringList{"Läs först in strecken till programmet."});
    EXPECT_EQ(m.PointConditionPoints[2][1][1], 0);

    m.PublicSharesComplete = 1;
    EXPECT_TRUE(FillPointsFromShares(m));
    EXPECT_EQ(m.PointConditionPoints[2][1][1], 40);
    EXPECT_EQ(m.PointConditionPoints[2][1][3], 25);
    EXPECT_EQ(PointLegSum(m, 1), 100);
    EXPECT_EQ(m.PointConditionComment[2], "V75 - Procent");

    FillPointsWithStartNumbers(m);
    for (int leg = 1; leg <= 7; ++leg) EXPECT_EQ(PointLegSum(m, leg), 120);
    EXPECT_EQ(m.PointConditionComment[2], "Startnummer");
    EXPECT_EQ(m.PointSumMax[2], 333);
    EXPECT_EQ(m.PointSumActive[2], 1);

    // Leg 3 runs 12 horses, shown in the order 5, 3, 1, 2, 4, 6..12.
    const int order[] = {0, 5, 3, 1, 2, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    for (int leg = 1; leg <= 7; ++leg)
        for (int p = 1; p <= 15; ++p) {
            m.DisplayOrder[leg][p] = leg == 3 ? order[p] : p;
            m.HorsePresent[leg][p] = p <= 12 ? 1 : 0;
        }
    m.DisplayOrder[4][2] = 99;  // out of range: ignored
    FillPointsFromDisplayOrder(m);
    EXPECT_EQ(m.PointConditionPoints[2][3][5], 1);
    EXPECT_EQ(m.PointConditionPoints[2][3][3], 2);
    EXPECT_EQ(m.PointConditionPoints[2][3][1], 3);
    for (int h = 13; h <= 15; ++h) EXPECT_EQ(m.PointConditionPoints[2][3][h], 0);
    EXPECT_EQ(m.PointConditionPoints[2][4][2], 0);
    EXPECT_EQ(m.PointConditionComment[2], "Rank");
}

TEST(PointFillTools, ScaleTo100AndUndo) {
    Model m;
    m.CurrentPointCondition = 4;
    m.PointConditionComment[4] = "gammal";
    auto& p = m.PointConditionPoints[4];
    setHorseRank(m, 1, 1, 1), setHorseRank(m, 1, 2, 2), setHorseRank(m, 1, 3, 3);
    p[1][1] = 10, p[1][2] = 10, p[1][3] = 20, p[1][4] = 50;  // 4 unranked
    setHorseRank(m, 2, 1, 1), setHorseRank(m, 2, 2, 1), setHorseRank(m, 2, 3, 1);
    p[2][1] = p[2][2] = p[2][3] = 7;                          // 33 each
    setHorseRank(m, 3, 1, 1), setHorseRank(m, 3, 2, 1);
    p[3][1] = 1, p[3][2] = 7;                                 // 12.5 -> 12, 87.5 -> 88
    p[4][9] = 30;                                             // no ranked horse: 0
    setHorseRank(m, 5, 1, 1);                                         // ranked, no points: stays 0
    EXPECT_FALSE(PointUndoAvailable(m));

    ScalePointsTo100(m);
    EXPECT_EQ(p[1][1], 25);
    EXPECT_EQ(p[1][2], 25);
    EXPECT_EQ(p[1][3], 50);
    EXPECT_EQ(p[1][4], 0);
    EXPECT_EQ(PointLegSum(m, 2), 99);
    EXPECT_EQ(p[3][1], 12);
    EXPECT_EQ(p[3][2], 88);
    EXPECT_EQ(p[4][9], 0);
    EXPECT_EQ(PointLegSum(m, 5), 0);
    EXPECT_EQ(m.PointConditionComment[4], "Summa 100");
    EXPECT_TRUE(PointUndoAvailable(m));

    UndoScalePoints(m);
    EXPECT_EQ(p[1][1], 10);
    EXPECT_EQ(p[1][3], 20);
    EXPECT_EQ(p[1][4], 50);
    EXPECT_EQ(p[4][9], 30);
    EXPECT_EQ(m.PointConditionComment[4], "gammal");
    EXPECT_FALSE(PointUndoAvailable(m));

    ScalePointsTo100(m);
    SelectPointCondition(m, 5);
    SelectPointCondition(m, 4);
    EXPECT_FALSE(PointUndoAvailable(m));  // a change of condition turns it off
}
