/*
 * Drives the ABCD class list and the ABCD conditions through the same click entry points the
 * window uses, then checks the list texts, the "Nej" and row-count panels, and the per-pattern
 * flags in the combination table. Each test builds a fresh model with rankClick. It then writes a
 * click position or code onto the model and calls the toggle that reads it, so the field must be
 * set before its call. The loops over indices 1..16384 cover every pattern of four ranks over
 * seven legs.
 */
#include "RankingTestSupport.h"

#include "ranking/AbcdConditions.h"
#include "ranking/RankRecount.h"
#include "RecordingDialogs.h"

#include <gtest/gtest.h>

namespace {

// All legs one A horse; leg 1 with b1 B horses and leg 2 with b2 B horses.
// Class "6  1  0  0" then holds b1 + b2 rows.
std::unique_ptr<Model> classOfEight(int b1, int b2) {
    // Both cases use b1 + b2 = 8, so the class has eight rows, and after forbidBInLegTwo the share
    // left is b1/8.
    auto m = makeModel();
    for (int leg = 1; leg <= 7; ++leg) rankClick(*m, leg, 1, 1);
    for (int h = 0; h < b1; ++h) rankClick(*m, 1, 2, 2 + h);
    for (int h = 0; h < b2; ++h) rankClick(*m, 2, 2, 2 + h);
    return m;
}

// A condition that removes every combination with B in leg 2.
void forbidBInLegTwo(Model& m) {
    // The cell code is rank times ten plus leg, so 22 picks B in leg 2 of condition 1. Forbidding
    // count 1 then removes every pattern whose leg 2 is B.
    m.AbcdConditionClick = 2 * 10 + 2;
    ToggleAbcdConditionCell(m, 1);
    m.AbcdConditionClick = 1;
    ToggleAbcdConditionCount(m, 1);
}

int listRowOfClass(const Model& m, int k) {
    // Scans the 120 list rows for the first shown row of class k. It returns 0 when there is none,
    // which the tests catch with ASSERT_GT.
    for (int r = 1; r <= 120; ++r)
        if (m.AbcListRowClass[r] == k && !m.AbcListCells[r][0].isEmpty()) return r;
    return 0;
}

void clickList(Model& m, int col, int row) {
    m.AbcListClickCol = col;
    m.AbcListClickRow = row;
    ToggleAbcdListRow(m);
}

TEST(AbcdList, ShareTextsOfAPartlyRemovedClass) {
    struct Case { int b1, b2; QString text; };
    // With eight rows and b1 of them kept, 1/8 = 12.5 % shows as 12 and 3/8 = 37.5 % as 38, so a
    // half goes to the even neighbour.
    const Case cases[] = {{1, 7, " 12 %"}, {3, 5, " 38 %"}};
    for (const Case& c : cases) {
        auto m = classOfEight(c.b1, c.b2);
        forbidBInLegTwo(*m);
        const int row = listRowOfClass(*m, 2);  // "6  1  0  0"
        ASSERT_GT(row, 0);
        EXPECT_EQ(m->AbcdClassRows[2], 8);
        EXPECT_EQ(m->AbcListCells[row][2], c.text);
        EXPECT_EQ(m->AbcdClassRemainingTexts[2], c.text);

        // Strike it out and bring it back: the same texts and totals return.
        const int remaining = m->RemainingRows;
        clickList(*m, 1, row);
        EXPECT_EQ(m->AbcListCells[row][2], "  Nej ");
        EXPECT_EQ(m->display.NejPanel, "1 Nej");
        // Only the b1 rows with B in leg 1 were still counted, because the condition had already
        // removed the b2 rows with B in leg 2.
        EXPECT_EQ(m->RemainingRows, remaining - c.b1);
        EXPECT_EQ(m->Combinations.at(AbcdCombinationTable::ClassNotExcluded, 4097), 0);  // B in leg 1 only
        // A second click on the same row, here in column 2, toggles the class back in.
        clickList(*m, 2, row);
        EXPECT_EQ(m->AbcListCells[row][2], c.text);
        EXPECT_EQ(m->display.NejPanel, "0 Nej");
        EXPECT_EQ(m->ExcludedClassCount, 0);
        EXPECT_EQ(m->RemainingRows, remaining);
        EXPECT_EQ(m->display.Lantalraderutan, QString::number(remaining));
        // Index i runs over all 16384 patterns; after the restore, no pattern may stay marked as
        // belonging to an excluded class.
        for (int i = 1; i <= 16384; ++i) ASSERT_EQ(m->Combinations.at(AbcdCombinationTable::ClassNotExcluded, i), 1);
    }
}

TEST(AbcdList, RestoringAFullyRemovedClassShowsZero) {
    auto m = classOfEight(1, 7);
    forbidBInLegTwo(*m);
    const int row = listRowOfClass(*m, 5);  // "5  2  0  0": B in legs 1 and 2, all removed
    ASSERT_GT(row, 0);
    EXPECT_EQ(m->AbcListCells[row][2], "  0 %");
    // Two clicks in column 0 strike the class and restore it, and the restore writes the text in
    // its own spacing.
    clickList(*m, 0, row);
    clickList(*m, 0, row);
    EXPECT_EQ(m->AbcListCells[row][2], "   0 %");  // the toggle's own form for 0..9
}

TEST(AbcdList, EmptyCellsAndTheHeaderDoNothing) {
    auto m = classOfEight(1, 1);
    // Presets the built flag and the coupon label so the test can see that none of the three
    // clicks resets them.
    m->shown.CouponSystemBuilt = 1;
    m->display.LabelKup = "1 kup.";
    clickList(*m, 0, 0);    // header
    clickList(*m, 0, 100);  // below the list
    // Column 3 lies beyond the three list columns.
    clickList(*m, 3, 1);    // beside the last column
    EXPECT_EQ(m->shown.CouponSystemBuilt, 1);
    EXPECT_EQ(m->display.LabelKup, "1 kup.");
    EXPECT_EQ(m->ExcludedClassCount, 0);
}

TEST(AbcdList, NejOnAllAndTheZeroKeepTheConditions) {
    auto m = classOfEight(1, 7);
    forbidBInLegTwo(*m);
    // Row 1 is struck before the "all" command, so the later counts can show that exclusions
    // survive a No and the conditions' reset.
    clickList(*m, 0, 1);
    ASSERT_EQ(m->ExcludedClassCount, 1);
    int listed = 0;
    // listed counts the shown rows. After a Yes every one of them is struck, so ExcludedClassCount
    // must equal it.
    for (int r = 1; r <= 120; ++r) listed += !m->AbcListCells[r][0].isEmpty();

    RecordingDialogs dialogs;
    m->setDialogs(&dialogs);
    // The No records question 0 and the first Yes records question 1, so the clear command's
    // question is index 2.
    dialogs.answers = {false};
    ConfirmExcludeAllAbcdRows(*m);
    EXPECT_EQ(m->ExcludedClassCount, 1);
    EXPECT_EQ(dialogs.texts(RecordingDialogs::Kind::Question).value(0), "Ska vi sätta \"Nej\" på allt i listan?");

    dialogs.answers = {true};
    ConfirmExcludeAllAbcdRows(*m);
    EXPECT_EQ(m->ExcludedClassCount, listed);
    EXPECT_EQ(m->display.NejPanel, QString::number(listed) + " Nej");
    EXPECT_EQ(m->RemainingRows, 0);
    EXPECT_EQ(m->display.Lantalraderutan, "0");
    for (int r = 1; r <= listed; ++r) EXPECT_EQ(m->AbcListCells[r][2], "  Nej ");

    dialogs.answers = {true};
    ConfirmClearAbcdExclusions(*m);
    EXPECT_EQ(dialogs.texts(RecordingDialogs::Kind::Question).value(2), "Ska vi ta bort alla \"Nej\" i listan?");
    EXPECT_EQ(m->ExcludedClassCount, 0);
    EXPECT_EQ(m->display.NejPanel, "0 Nej");
    // In the full system, leg 1 has one A and one B horse and leg 2 has one A and seven B, giving
    // 2 × 8 = 16 rows. With B in leg 2 removed, 1 all-A row plus 1 row with B in leg 1 stay.
    EXPECT_EQ(m->RemainingRows, 1 + 1 * 1);  // the condition still removes B in leg 2
    EXPECT_EQ(m->AbcdConditionsInUse, 1);

    // The conditions' "0" keeps the exclusions.
    clickList(*m, 0, 1);
    dialogs.answers = {true};
    ConfirmClearAbcdConditions(*m);
    EXPECT_EQ(m->AbcdConditionsInUse, 0);
    EXPECT_EQ(m->display.Labelantalvlk, "Villkor, 0 st");
    EXPECT_EQ(m->ExcludedClassCount, 1);
    // Only the class of row 1 is off now, so its rows are the only ones missing from the full
    // system.
    EXPECT_EQ(m->RemainingRows, m->FullSystemRows - m->AbcdClassRows[m->AbcListRowClass[1]]);
    for (int i = 1; i <= 16384; ++i) ASSERT_EQ(m->Combinations.at(AbcdCombinationTable::ConditionsOk, i), 1);
    // Every count of every condition 1..100 reads as locked again after the reset.
    for (int n = 1; n <= 100; ++n)
        for (int k = 0; k <= 7; ++k) ASSERT_EQ(m->AbcdConditionLockedCounts[k][n], 1);
}

TEST(AbcdConditions, PickedLettersLocksAndRemovedRows) {
    auto m = makeModel();
    for (int leg = 1; leg <= 7; ++leg) {
        rankClick(*m, leg, 1, 1);
        rankClick(*m, leg, 2, 2);
    }
    // Two ranks in each of seven legs, one horse each, give 2^7 = 128 rows.
    ASSERT_EQ(m->FullSystemRows, 128);
    // A picked in legs 1 and 2 of condition 100, count 0 forbidden.
    m->AbcdConditionClick = 11;
    ToggleAbcdConditionCell(*m, 100);
    EXPECT_EQ(m->display.Labelantalvlk, "Villkor, 1 st");
    EXPECT_EQ(m->AbcdConditionLetters[0][0][100], 1);
    // With one leg picked, the hit count can only be 0 or 1, so counts 2..7 are locked.
    for (int k = 0; k <= 7; ++k) EXPECT_EQ(m->AbcdConditionLockedCounts[k][100], k > 1) << k;
    m->AbcdConditionClick = 12;
    ToggleAbcdConditionCell(*m, 100);
    EXPECT_EQ(m->display.Labelantalvlk, "Villkor, 1 st");
    m->AbcdConditionClick = 0;
    ToggleAbcdConditionCount(*m, 100);
    EXPECT_EQ(m->RemainingRows, 128 - 32);  // B in legs 1 and 2 removed
    for (int i = 1; i <= 16384; ++i) {
        // Rows 1 and 2 of the table hold the ranks of legs 1 and 2 in pattern i; count 0 fails
        // only when neither is A.
        const bool noA = m->Combinations.at(1, i) != 1 && m->Combinations.at(2, i) != 1;
        ASSERT_EQ(m->Combinations.at(AbcdCombinationTable::ConditionsOk, i), noA ? 0 : 1);
    }

    // Count 2 forbidden, then leg 2 unpicked: count 2 locks and removes nothing.
    m->AbcdConditionClick = 0;
    // The first toggle lifts the ban on count 0. Count 2, meaning A in both legs, then removes the
    // other 32 rows: 1 × 1 × 2^5.
    ToggleAbcdConditionCount(*m, 100);
    m->AbcdConditionClick = 2;
    ToggleAbcdConditionCount(*m, 100);
    EXPECT_EQ(m->RemainingRows, 128 - 32);  // both A removed
    m->AbcdConditionClick = 12;
    ToggleAbcdConditionCell(*m, 100);
    // Dropping leg 2 locks count 2 but keeps its forbidden mark. Since count 2 can no longer
    // occur, no row is removed.
    EXPECT_EQ(m->AbcdConditionLockedCounts[2][100], 1);
    EXPECT_EQ(m->AbcdConditionForbiddenCounts[2][100], 1);
    EXPECT_EQ(m->RemainingRows, 128);
    m->AbcdConditionClick = 11;
    ToggleAbcdConditionCell(*m, 100);  // no legs left
    EXPECT_EQ(m->display.Labelantalvlk, "Villkor, 0 st");
    for (int k = 0; k <= 7; ++k) EXPECT_EQ(m->AbcdConditionLockedCounts[k][100], 1);
}

TEST(AbcdConditions, ConditionOrderDoesNotMatter) {
    auto a = makeModel();
    auto b = makeModel();
    for (Model* m : {a.get(), b.get()})
        for (int leg = 1; leg <= 7; ++leg)
            for (int g = 1; g <= 3; ++g) rankClick(*m, leg, g, g);
    // Sets one cell and one forbidden count on condition n.
    auto set = [](Model& m, int n, int code, int k) {
        m.AbcdConditionClick = code;
        ToggleAbcdConditionCell(m, n);
        m.AbcdConditionClick = k;
        ToggleAbcdConditionCount(m, n);
    };
    set(*a, 1, 13, 1);
    set(*a, 2, 34, 0);
    set(*b, 1, 34, 0);
    set(*b, 2, 13, 1);
    // Model a holds A in leg 3 with count 1 as condition 1 and C in leg 4 with count 0 as
    // condition 2; b holds the same two in swapped slots. The results must match pattern by
    // pattern.
    for (int i = 1; i <= 16384; ++i)
        ASSERT_EQ(a->Combinations.at(AbcdCombinationTable::ConditionsOk, i), b->Combinations.at(AbcdCombinationTable::ConditionsOk, i));
    EXPECT_EQ(a->RemainingRows, b->RemainingRows);
}

TEST(AbcdList, DamagedClassTextIsReportedAndTheToggleGoesOn) {
    auto m = classOfEight(1, 1);
    RecordingDialogs dialogs;
    m->setDialogs(&dialogs);
    const int row = listRowOfClass(*m, 2);
    // Overwrites the label of the clicked row's class so it no longer names six A and one B.
    m->AbcdClassLabels[2] = "7  0  0  1";
    clickList(*m, 0, row);
    EXPECT_EQ(dialogs.texts(RecordingDialogs::Kind::Notice), QStringList{"Något är fel. Avsluta!"});
    // The notice does not stop the toggle: the class is still marked excluded.
    EXPECT_EQ(m->AbcdClassExcluded[2], 1);
}

}  // namespace
