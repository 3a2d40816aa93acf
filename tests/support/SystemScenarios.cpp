/*
 * Puts a model into known states by calling the same routines the windows call, not by writing
 * results directly, so that a saved system matches what a user would build. start() sets the ABCD
 * list and the game type, and rank() turns rank letters into clicks of the rank setter. Most
 * scenarios begin with start() and rankSmallField() and then layer conditions, a build, single
 * rows, an imported start list or a grading on top.
 */
#include "SystemScenarios.h"

#include "TestEnv.h"

#include "conditions/GroupConditions.h"
#include "conditions/OtherConditions.h"
#include "conditions/PointConditions.h"
#include "conditions/StartNumberConditions.h"
#include "model/SystemOnShow.h"
#include "ranking/AbcdConditions.h"
#include "ranking/AbcdList.h"
#include "ranking/RankRecount.h"
#include "ranking/RankSetter.h"
#include "reduction/CouponPacking.h"
#include "reduction/SmartReduction.h"
#include "shell/MainCommands.h"
#include "system/SystemBuild.h"
#include "startlist/PastedPageImport.h"

#include <random>

namespace scenario {

void start(Model& m) {
    InitAbcdList(m);
    m.GameType = QStringLiteral("ra75");
}

// Each letter A..D becomes the click code rank * 100 + start number; for example, 'C' for horse 4
// gives 304. SetRankLeg applies the code as a click would.
void rank(Model& m, const char* const legs[7]) {
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; legs[leg - 1][h - 1] != '\0'; ++h) {
            const char c = legs[leg - 1][h - 1];
            // Letters outside A..D, such as '.', are skipped, and so is a horse that already holds
            // that rank; it gets no click.
            if (c < 'A' || c > 'D' || m.HorseRanks[leg].b[0][h] == c - 'A' + 1) continue;
            m.RankClickCode = (c - 'A' + 1) * 100 + h;
            SetRankLeg(m, leg);
        }
}

void rankSmallField(Model& m) {
    // For example, leg 4 "A.B" gives horse 1 rank A, horse 2 no rank and horse 3 rank B.
    const char* const legs[7] = {"AAB", "AB", "ABC", "A.B", "AB", "AC", "AAD"};
    rank(m, legs);
}

void rankSmallFieldDrawnAlike(Model& m) {
    rankSmallField(m);
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h) m.SingleRowPoints[leg][h] = m.HorseRanks[leg].b[0][h] != 0 ? 10 : 0;
}

void abcdSystemWithPartialSelection(Model& m) {
    start(m);
    rankSmallField(m);
    // Strike out the class in list row 2, disallow two C winners, and an
    // ABCD condition: at most one hit of A in legs 1 and 2.
    m.AbcListClickCol = 0;
    m.AbcListClickRow = 2;
    ToggleAbcdListRow(m);
    ToggleWinnerCount(m, 3, 0);
    for (int leg : {1, 2}) {
        // The click code is 11 for leg 1 and 12 for leg 2, set before each toggle of count 1.
        m.AbcdConditionClick = 10 + leg;
        ToggleAbcdConditionCell(m, 1);
    }
    m.AbcdConditionClick = 2;
    ToggleAbcdConditionCount(m, 1);
    m.SystemName = QStringLiteral("Lördag – å ä ö");
    m.SystemDate = QStringLiteral("2024-03-02");
    BuildMultiCouponSystemCommand(m);
    // The coupon list without coupons 2 and 4, as the coupon viewer keeps it.
    m.CouponIncluded[2] = 0;
    m.CouponIncluded[4] = 0;
    // CouponList is rebuilt from CouponIncluded in coupon order. With six stored coupons it would
    // list 1, 3, 5 and 6, and `listed` would be 4. The rest of the list, up to 5500, is zeroed so
    // that no old number is left past the count.
    int listed = 0;
    for (int c = 1; c <= m.shown.StoredCouponCount; ++c)
        if (m.CouponIncluded[c] == 1) m.CouponList[++listed] = c;
    for (int k = listed + 1; k <= 5500; ++k) m.CouponList[k] = 0;
    m.CouponListCount = listed;
    // Reserves and comments that ride along.
    m.ReserveMode = 3;
    m.FixedReserves[2][1] = 7;
    m.FixedReserves[2][2] = 0;
    m.ReserveOrder[3][1] = 2;
    m.ReserveOrder[3][2] = 1;
    m.ReserveRegroupPending[5] = 0;
    m.StartNumberConditionComment[3] = QStringLiteral("Favoriter");
    m.PointConditionComment[99] = QStringLiteral("0");
}

void conditionedSystem(Model& m) {
    start(m);
    const char* const legs[7] = {"AABC", "ABB", "ABC", "AB", "ABCD", "AC", "AAD"};
    rank(m, legs);
    // Start-number condition 1: at most one of the horses 1 in legs 1..3.
    for (int code : {1101, 1201, 1301}) PressStartNumberCell(m, code);
    // Pressing counts 2 and 3 leaves only 0 and 1 hits allowed, which gives "at most one".
    for (int k = 2; k <= 3; ++k) PressConditionCount(m, 1, k);
    EditConditionComment(m, 1, QStringLiteral("Högst en etta"));
    // A group over conditions 1 and 2 (condition 2 marks leg 5's B).
    PressStartNumberCell(m, 2502);
    SetGroupConditionMember(m, 1, 1, true);
    SetGroupConditionMember(m, 1, 2, true);
    SetGroupConditionSwitch(m, 1, true);
    PutGroupBoundInForce(m, 1, false, 1);
    // Point condition 2: points and a sum bound.
    SelectPointCondition(m, 2);
    for (int leg = 1; leg <= 7; ++leg) SetPointCell(m, leg, 1, 10 * leg);
    SetPointSumMin(m, 20);
    SetPointSumActive(m, true);
    SetPointComment(m, QStringLiteral("Poäng på ettorna"));
    SelectPointCondition(m, 1);
    // Other conditions: start number 1 not in exactly three legs, no row of
    // seven equal numbers.
    ToggleNumberOccurrence(m, 1, 3);
    ToggleRepeatCountBan(m, 7);
    // The three condition families are switched on so that the build applies them.
    commands::SetConditionSwitch(m, commands::ConditionSwitch::StartNumbers, true);
    commands::SetConditionSwitch(m, commands::ConditionSwitch::Points, true);
    commands::SetConditionSwitch(m, commands::ConditionSwitch::Other, true);
    m.PayoutLowerLimit = 250;
    BuildMultiCouponSystemCommand(m);
}

void singleRows(Model& m, int rows, unsigned seed) {
    start(m);
    rankSmallField(m);
    // A fixed seed gives the same rows on every run for a given seed.
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> horse(1, 15);
    for (int r = 1; r <= rows; ++r) {
        m.RowTable.at(0, r) = 1;
        // Horses are drawn from 1..15 whatever their rank, so rows can name horses that have no
        // rank.
        for (int leg = 1; leg <= 7; ++leg) m.RowTable.at(leg, r) = horse(rng);
    }
    m.RowTableHolds = Model::RowTableContent::SingleRows;
    m.TargetRowCount = rows;
    m.GradingCode = 1234;
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 3; ++h) {
            m.SingleRowPoints[leg][h] = static_cast<uint8_t>(10 * h);
            m.SingleRowPointPercent[leg][h] = static_cast<uint8_t>(h == 3 ? 50 : 25);
        }
    // As the smart reduction puts rows on show.
    ShownSystem s;
    if (rows > 0) {
        s.SingleRowsPresent = 1;
        s.RowCount = rows;
        ComputeSingleRowShares(m, s);
        PackRowsIntoCoupons(m, s);
    }
    PutSystemOnShow(m, std::move(s));
}

bool fourSmartRows(Model& m, bool underStartNumbers) {
    rankSmallField(m);
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 3; ++h)
            if (m.HorseRanks[leg].b[0][h] != 0) m.SingleRowPoints[leg][h] = 10;
    m.TargetRowCount = 4;
    SmartSettings open;
    // With winners, the ABCD list and ABCD conditions off, only the start-number switch, when
    // asked for, limits the draw.
    open.winners = open.abcdList = open.abcdConditions = false;
    open.startNumbers = underStartNumbers;
    // The result is true only when the reduction reached its target and left single rows on show.
    return ConstructSmartSystem(m, open) == SmartOutcome::Reached && m.shown.SingleRowsPresent == 1;
}

void startListWithPoints(Model& m) {
    start(m);
    ImportPastedGamePage(m, startListFixture(QStringLiteral("chrome_detailed.txt")));
    m.FetchedAtText = QStringLiteral("2024-03-02 10:15");
    m.GameDateText = QStringLiteral("2024-03-02");
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h) m.HorsePoints[leg][h] = (leg * 7 + h * 3) % 40;
    m.PointsPresent = 1;
    m.SpareHorseValues[2][3] = 9;
    rankSmallField(m);
}

void gradingResult(Model& m) {
    start(m);
    rankSmallField(m);
    BuildMultiCouponSystemCommand(m);
    m.shown.RoundSaved = 1;
    // Index 0 is unused, so winners[leg] lines up with legs 1..7.
    const int winners[8] = {0, 1, 2, 3, 1, 2, 1, 3};
    for (int leg = 1; leg <= 7; ++leg) m.CorrectRow[leg] = static_cast<uint8_t>(winners[leg]);
    // PayoutPerRow is indexed by the number of correct legs: 5, 6 and 7.
    m.PayoutPerRow[5] = 120;
    m.PayoutPerRow[6] = 4500;
    m.PayoutPerRow[7] = 100000000;
}

}  // namespace scenario
