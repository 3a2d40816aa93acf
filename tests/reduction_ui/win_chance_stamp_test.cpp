// The figures of "Chans" go when one input the calculator read changes, and
// only then: each condition it tests under the boxes ticked, the ranks, the
// points, the public shares of the ranked horses while a payout limit is in
// force, its own fields. A condition it does not test (inactive, undefined,
// without a mode, in a group it does not count, a count no row of the ranked
// horses reaches) keeps them. The conditions are changed by the routines
// their windows call; the figures are computed and read in "Chans" itself.

#include "conditions/GroupConditions.h"
#include "conditions/OtherConditions.h"
#include "conditions/PointConditions.h"
#include "conditions/StartNumberConditions.h"
#include "model/Model.h"
#include "ranking/AbcdConditions.h"
#include "ranking/AbcdList.h"
#include "ranking/RankRecount.h"
#include "reduction/PayoutLimits.h"
#include "reduction/SmartPoints.h"
#include "shell/ui/MainWindow.h"

#include "MainWindowTest.h"
#include "SystemScenarios.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace {

// The small field (two or three ranked horses a leg; horse 1 an A in every
// leg, horse 2 unranked in leg 4, horse 3 ranked in legs 1, 3, 4 and 7), all
// drawn alike, with one condition of every kind in force and the tests of
// "Chans" all switched on:
// - start-number condition 1 (start number 1 of legs 1..3), active, in group 1;
//   condition 2 (start number 1 of legs 1 and 2) inactive; group 1 switched
//   on, groups 2 and 3 off;
// - point condition 1, its sum and product tests on; condition 2 inactive;
// - ABCD condition 1 (A in legs 1..3, one hit removed); condition 2 undefined;
// - number group 1 (start number 1) required in 0..7 legs; group 2 without a mode;
// - the public shares complete (30 % for a ranked horse) and both payout limits in force.
struct WinChanceStampTest : MainWindowTest<> {
    WinChanceStampTest() {
        m.GameType = QStringLiteral("v75");
        scenario::rankSmallField(m);
        for (int leg = 1; leg <= 7; ++leg)
            for (int h = 1; h <= 15; ++h) {
                const bool ranked = m.HorseRanks[leg].b[0][h] != 0;
                m.SingleRowPoints[leg][h] = ranked ? 10 : 0;
                m.PublicSharePercent[leg][h] = ranked ? 30 : 0;
            }
        m.PublicSharesComplete = 1;
        m.CBUtdelning = true;
        m.PayoutLowerLimit = 10;
        m.PayoutUpperLimit = 50000000;
        m.VlkstartnrJA = true;
        m.VlkvinstchJA = true;
        m.Vlkovrigt = true;

        for (int leg = 1; leg <= 3; ++leg) PressStartNumberCell(m, 1000 + 100 * leg + 1);
        for (int leg = 1; leg <= 2; ++leg) PressStartNumberCell(m, 2000 + 100 * leg + 1);
        SetConditionActiveBox(m, 2, false);
        EXPECT_EQ(m.StartNumberConditionActive[1], 1);
        EXPECT_EQ(m.StartNumberConditionActive[2], 0);
        SetGroupConditionMember(m, 1, 1, true);
        SetGroupConditionSwitch(m, 1, true);

        SelectPointCondition(m, 1);
        SetPointCell(m, 1, 1, 5);
        SetPointSumMax(m, 700);
        SetPointSumActive(m, true);
        SetPointProductMantissa(m, true, QStringLiteral("1"));
        SetPointProductZeros(m, true, 12);
        SetPointProductActive(m, true);
        SelectPointCondition(m, 2);
        SetPointCell(m, 1, 1, 5);
        EXPECT_EQ(m.PointConditionActive[1], 1);
        EXPECT_EQ(m.PointConditionActive[2], 0);

        for (int leg = 1; leg <= 3; ++leg) {
            m.AbcdConditionClick = 10 + leg;
            ToggleAbcdConditionCell(m, 1);
        }
        m.AbcdConditionClick = 1;
        ToggleAbcdConditionCount(m, 1);

        SetNumberGroupModes(m, 1, true, false);
        ToggleNumberGroupMember(m, 1, 1);
    }

    void clickChanceBox(const char* name) { click<QCheckBox>(chance, QString::fromLatin1(name)); }
    // A public share, as a page read in sets it.
    void setShare(int leg, int h, int percent) {
        m.PublicSharePercent[leg][h] = percent;
        m.notify(Model::StartList);
    }
    // A rank label of the main window ("R", leg, rank, start number).
    void pressRank(const char* name) { QTest::mousePress(find<QLabel>(main, QString::fromLatin1(name)), Qt::LeftButton); }
    // A bound of "Gruppvillkor" typed and left.
    void leaveGroupBound(const char* name, const char* typed) {
        ToolWindow* group = windows->get(QStringLiteral("Gruppvillkor"));
        group->open();
        ASSERT_TRUE(group->isVisible());
        typeThenLeave(find<QLineEdit>(group, QString::fromLatin1(name)), QString::fromLatin1(typed));
        group->hide();
    }
};

}  // namespace

TEST_F(WinChanceStampTest, TheFiguresGoWithAnInputTheCalculatorReadAndOnlyWithThat) {
    const std::function<void()> untickAll = [&] {
        for (const char* box : {"CBVinnare", "CBVillkor", "CBABCD", "CBStartnr", "CBChans", "CBUtdelning", "CBOvrigt"})
            if (find<QCheckBox>(chance, QString::fromLatin1(box))->isChecked()) clickChanceBox(box);
    };
    const struct {
        const char* name;
        std::function<void()> before;  // in "Chans", before the figures are computed
        std::function<void()> change;
        bool kept;
    } changes[] = {
        // The points.
        {"a point of a ranked horse", [] {}, [&] { StorePointsCell(m, 101, QStringLiteral("20")); }, false},
        {"a point of a horse without a rank", [] {}, [&] { StorePointsCell(m, 405, QStringLiteral("20")); }, true},
        // "Vinnare".
        {"a winner count of A", [] {}, [&] { ToggleWinnerCount(m, 1, 3); }, false},
        // "ABCD" and "Villkor".
        {"a class struck out of the ABCD list", [] {}, [&] {
             m.AbcListClickCol = 0;
             m.AbcListClickRow = 2;
             ToggleAbcdListRow(m);
         }, false},
        {"a letter of ABCD condition 1, the counts a row reaches the same", [] {}, [&] {
             m.AbcdConditionClick = 23;
             ToggleAbcdConditionCell(m, 1);
         }, false},
        {"a count of ABCD condition 1", [] {}, [&] {
             m.AbcdConditionClick = 2;
             ToggleAbcdConditionCount(m, 1);
         }, false},
        {"a count of ABCD condition 1 above those a row reaches", [] {}, [&] {
             m.AbcdConditionClick = 5;
             ToggleAbcdConditionCount(m, 1);
             ASSERT_EQ(m.AbcdConditionForbiddenCounts[5][1], 1);
         }, true},
        {"a count of the undefined ABCD condition 2", [] {}, [&] {
             m.AbcdConditionClick = 0;
             ToggleAbcdConditionCount(m, 2);
         }, true},
        // "Startnummer" and its groups.
        // Leg 1 keeps a horse unmarked: the counts a row reaches stay.
        {"a start number marked in condition 1", [] {}, [&] { PressStartNumberCell(m, 1000 + 100 + 2); }, false},
        {"a count pressed in condition 1", [] {}, [&] { PressConditionCount(m, 1, 1); }, false},
        {"a count pressed in the inactive condition 2", [] {}, [&] { PressConditionCount(m, 2, 1); }, true},
        // Leg 2's ranked horses all marked: every row hits it.
        {"a count pressed in condition 1 below those a row reaches", [&] { PressStartNumberCell(m, 1000 + 200 + 2); },
         [&] {
             PressConditionCount(m, 1, 0);
             ASSERT_EQ(m.StartNumberConditionForbiddenCounts[0][1], 1);
         }, true},
        {"condition 2 made active", [] {}, [&] { SetConditionActiveBox(m, 2, true); }, false},
        {"condition 1 taken out of group 1", [] {}, [&] { SetGroupConditionMember(m, 1, 1, false); }, false},
        {"condition 1 put in group 2, which is off", [] {}, [&] { SetGroupConditionMember(m, 2, 1, true); }, true},
        {"a bound of group 1", [] {}, [&] { leaveGroupBound("E1H", "5"); }, false},
        {"a bound of group 2, which is off", [] {}, [&] { leaveGroupBound("E2H", "0"); }, true},
        {"a bound of group 1 with \"1\" unticked in \"Chans\"", [&] { clickChanceBox("cba1"); },
         [&] { leaveGroupBound("E1H", "6"); }, true},
        // "Poängvillkor".
        {"a point of condition 1", [] {}, [&] {
             SelectPointCondition(m, 1);
             SetPointCell(m, 2, 1, 7);
         }, false},
        {"a point of condition 1 on a horse without a rank", [] {}, [&] {
             SelectPointCondition(m, 1);
             SetPointCell(m, 4, 2, 7);
         }, true},
        {"the sum bound of condition 1", [] {}, [&] {
             SelectPointCondition(m, 1);
             SetPointSumMin(m, 1);
         }, false},
        {"the sum mode of condition 1", [] {}, [&] {
             SelectPointCondition(m, 1);
             TogglePointSumMode(m);
         }, false},
        {"the product bound of condition 1", [] {}, [&] {
             SelectPointCondition(m, 1);
             SetPointProductMantissa(m, true, QStringLiteral("2"));
         }, false},
        {"the power of ten of the upper product bound of condition 1", [] {}, [&] {
             SelectPointCondition(m, 1);
             SetPointProductZeros(m, true, 9);
         }, false},
        {"the power of ten of the lower product bound of condition 1", [&] {
             SelectPointCondition(m, 1);
             SetPointProductMantissa(m, false, QStringLiteral("1"));
         }, [&] {
             SelectPointCondition(m, 1);
             SetPointProductZeros(m, false, 3);
         }, false},
        {"the product mode of condition 1", [] {}, [&] {
             SelectPointCondition(m, 1);
             TogglePointProductMode(m);
         }, false},
        {"a point of the inactive condition 2", [] {}, [&] {
             SelectPointCondition(m, 2);
             SetPointCell(m, 2, 1, 7);
         }, true},
        {"condition 2 made active", [] {}, [&] {
             SelectPointCondition(m, 2);
             SetPointSumActive(m, true);
         }, false},
        // The payout interval.
        {"the lower payout limit", [] {}, [&] { PayoutLimitTextChanged(m, PayoutLimit::Lower, QStringLiteral("11")); }, false},
        {"the upper payout limit", [] {}, [&] { PayoutLimitTextChanged(m, PayoutLimit::Upper, QStringLiteral("4000")); }, false},
        {"a payout limit with \"Utdelningsintervall\" unticked in \"Chans\"", [&] { clickChanceBox("CBUtdelning"); },
         [&] { PayoutLimitTextChanged(m, PayoutLimit::Lower, QStringLiteral("12")); }, true},
        // The public shares, of the ranked horses while a limit is in force.
        {"a public share of a ranked horse", [] {}, [&] { setShare(1, 1, 40); }, false},
        {"a public share of a horse without a rank", [] {}, [&] { setShare(4, 2, 40); }, true},
        {"a public share with \"Utdelningsintervall\" unticked in \"Chans\"", [&] { clickChanceBox("CBUtdelning"); },
         [&] { setShare(1, 1, 45); }, true},
        {"a public share with no payout limit in force", [&] {
             PayoutLimitTextChanged(m, PayoutLimit::Lower, QStringLiteral("0"));
             PayoutLimitTextChanged(m, PayoutLimit::Upper, QStringLiteral("100000000"));
         }, [&] { setShare(1, 1, 50); }, true},
        // "Övrigt".
        {"a count of start number 1", [] {}, [&] { ToggleNumberOccurrence(m, 1, 3); }, false},
        {"a count of start number 3 that no row reaches", [] {}, [&] { ToggleNumberOccurrence(m, 3, 5); }, true},
        {"a member of number group 1", [] {}, [&] { ToggleNumberGroupMember(m, 3, 1); }, false},
        {"the most legs of number group 1", [] {}, [&] { SetNumberGroupMaxLegs(m, 1, 6); }, false},
        {"the least legs of number group 1", [] {}, [&] { SetNumberGroupMinLegs(m, 1, 1); }, false},
        {"the mode of number group 1", [] {}, [&] { SetNumberGroupModes(m, 1, false, true); }, false},
        {"a member of number group 2, which has no mode", [] {}, [&] { ToggleNumberGroupMember(m, 3, 2); }, true},
        {"a repeat ban", [] {}, [&] { ToggleRepeatCountBan(m, 7); }, false},
        {"an odd-number ban", [] {}, [&] { ToggleOddCountBan(m, 0); }, false},
        {"a pair condition", [] {}, [&] { SetPairCondition(m, 1, 1); }, false},
        {"a count of start number 1 with \"Övrigt\" unticked in \"Chans\"", [&] { clickChanceBox("CBOvrigt"); },
         [&] { ToggleNumberOccurrence(m, 1, 3); }, true},
        // The window's own fields.
        {"a payout for 5 correct", [] {}, [&] {
             typeThenLeave(find<QLineEdit>(chance, QStringLiteral("Utd5Edit")), QStringLiteral("10"));
         }, false},
        {"\"Villkor\" unticked", [] {}, [&] { clickChanceBox("CBVillkor"); }, false},
        // A box click empties the figures also over a table with nothing in force.
        {"\"Poängvillkor\" unticked with no point condition in force", [&] {
             for (int c = 1; c <= 2; ++c) {
                 SelectPointCondition(m, c);
                 SetPointSumActive(m, false);
                 SetPointProductActive(m, false);
             }
         }, [&] { clickChanceBox("CBChans"); }, false},
        // Last, as they change the field. The letters count only in the
        // letter tests; the horses ranked always, also one without points.
        {"a rank letter with no test ticked", untickAll, [&] { pressRank("R1301"); }, true},
        {"a rank letter with only \"ABCD\" ticked", [&] {
             untickAll();
             clickChanceBox("CBABCD");
         }, [&] { pressRank("R1201"); }, false},
        {"a horse without points ranked, no test ticked", untickAll, [&] { pressRank("R4102"); }, false},
        // Leg 2's horses both ranked A: every row has an A winner there.
        {"a winner count of A below those a row reaches", [&] {
             untickAll();
             clickChanceBox("CBVinnare");
             pressRank("R2102");
         }, [&] {
             ToggleWinnerCount(m, 1, 0);
             ASSERT_EQ(m.LockedWinnerCounts[0][1], 0);
         }, true},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.name);
        computeChance(c.before);
        const QStringList before = chanceFigures();
        for (const QString& f : before) ASSERT_FALSE(f.isEmpty()) << before.join(QLatin1Char('|')).toStdString();
        dialogs.clear();
        c.change();
        ASSERT_TRUE(chance->isVisible());
        EXPECT_EQ(chanceFigures(), c.kept ? before : QStringList(9, QString()));
        // Shown again for the next, "Chans" ticks the box unticked here.
        chance->hide();
    }
}
