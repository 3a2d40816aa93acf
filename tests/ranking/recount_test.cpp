#include "RankingTestSupport.h"

#include "model/Rounding.h"
#include "ranking/AbcdConditions.h"
#include "ranking/RankRecount.h"

#include <gtest/gtest.h>

namespace {

int64_t sumCombinationRows(const Model& m) {
    int64_t s = 0;
    for (int i = 1; i <= 16384; ++i) s += m.CombinationRows[i];
    return s;
}

TEST(RankRecount, FullSystemAndCombinationRows) {
    struct Case { std::array<const char*, 8> legs; int full; };
    const Case cases[] = {
        {{"", "A", "A", "A", "A", "A", "A", "A"}, 1},
        {{"", "AB", "A", "A", "A", "A", "A", "AC"}, 4},
        {{"", "ABCD", "AAB", "D", "-C", "A", "BB", "A"}, 4 * 3 * 1 * 1 * 1 * 2 * 1},
        {{"", "A", "A", "A", "", "A", "A", "A"}, 0},  // a leg without a ranked horse
        {{"", "ABCDABCDABCDABC", "ABCDABCDABCDABC", "ABCDABCDABCDABC", "ABCDABCDABCDABC", "ABCDABCDABCDABC",
          "ABCDABCDABCDABC", "ABCDABCDABCDABC"},
         170859375},
    };
    for (const Case& c : cases) {
        auto m = makeModel();
        markLegs(*m, c.legs);
        EXPECT_EQ(m->FullSystemRows, c.full);
        EXPECT_EQ(m->display.Maxrader, QString::number(c.full));
        EXPECT_EQ(sumCombinationRows(*m), c.full);
        EXPECT_EQ(m->RemainingRows, c.full);
        EXPECT_EQ(m->display.Lantalraderutan, QString::number(c.full));
        int64_t classSum = 0;
        for (int k = 1; k <= 120; ++k) classSum += m->AbcdClassRows[k];
        EXPECT_EQ(classSum, c.full);
        for (int i = 1; i <= 16384; ++i)
            ASSERT_EQ(m->Combinations.at(AbcdCombinationTable::HasRows, i), m->CombinationRows[i] > 0 ? 1 : 0);
        // Every listed class shows its rows; the rest of the list is empty.
        int listed = 0;
        for (int k = 1; k <= 120; ++k) listed += m->AbcdClassRows[k] > 0;
        for (int r = 1; r <= 120; ++r) {
            if (r <= listed) {
                const int k = m->AbcListRowClass[r];
                EXPECT_EQ(m->AbcListCells[r][0], m->AbcdClassLabels[k]);
                EXPECT_EQ(m->AbcListCells[r][1], QStringLiteral("%1").arg(m->AbcdClassRows[k], 8));
                EXPECT_EQ(m->AbcListCells[r][2], "100 %");
            } else {
                EXPECT_TRUE(m->AbcListCells[r][0].isEmpty() && m->AbcListCells[r][1].isEmpty() && m->AbcListCells[r][2].isEmpty());
            }
        }
    }
}

TEST(RankRecount, ClassTextsAndShareTexts) {
    auto m = makeModel();
    EXPECT_EQ(m->AbcdClassLabels[1], "7  0  0  0");
    EXPECT_EQ(m->AbcdClassLabels[2], "6  1  0  0");
    EXPECT_EQ(m->AbcdClassLabels[5], "5  2  0  0");
    EXPECT_EQ(m->AbcdClassLabels[119], "0  0  1  6");
    EXPECT_EQ(m->AbcdClassLabels[120], "0  0  0  7");
    EXPECT_EQ(m->AbcListCells[0][0], "A  B  C  D");
    EXPECT_EQ(m->AbcListCells[0][1], "  Rader");
    EXPECT_EQ(m->AbcListCells[0][2], "Kvar");
    EXPECT_EQ(AbcdShareText(100), "100 %");
    EXPECT_EQ(AbcdShareText(12), " 12 %");
    EXPECT_EQ(AbcdShareText(5), "  5 %");
    EXPECT_EQ(AbcdShareText(0), "  0 %");
    // Row-count cells are right-aligned in eight characters.
    EXPECT_EQ(QStringLiteral("%1").arg(5, 8), "       5");
    EXPECT_EQ(QStringLiteral("%1").arg(1234, 8), "    1234");
}

TEST(WinnerCounts, LocksFollowTheLegsInUse) {
    auto m = makeModel();
    markLegs(*m, {"", "A", "AB", "AB", "AB", "A", "A", "A"});
    for (int k = 0; k <= 7; ++k) {
        EXPECT_EQ(m->LockedWinnerCounts[k][1], 0) << k;      // A in all seven legs
        EXPECT_EQ(m->LockedWinnerCounts[k][2], k > 3) << k;  // B in three legs
        EXPECT_EQ(m->LockedWinnerCounts[k][3], 1) << k;      // C nowhere: all locked
        EXPECT_EQ(m->LockedWinnerCounts[k][4], 1) << k;
    }
    // One horse ranked A in each leg: only A opens.
    auto one = makeModel();
    markLegs(*one, {"", "A", "A", "A", "A", "A", "A", "A"});
    EXPECT_EQ(one->FullSystemRows, 1);
    for (int k = 0; k <= 7; ++k) EXPECT_EQ(one->LockedWinnerCounts[k][2], 1);
}

TEST(WinnerCounts, ToggleFiltersAndLockedToggleChangesNothing) {
    auto m = makeModel();
    markLegs(*m, {"", "AB", "AB", "A", "A", "A", "A", "A"});  // 4 rows: AA, AB, BA, BB in legs 1-2
    ToggleWinnerCount(*m, 1, 7);  // forbid seven A legs: removes AAAAAAA (1 row)
    EXPECT_EQ(m->AllowedWinnerCounts[7][1], 0);
    EXPECT_EQ(m->RemainingRows, 3);
    EXPECT_EQ(m->display.Lantalraderutan, "3");
    EXPECT_EQ(m->Combinations.at(AbcdCombinationTable::WinnerCountsOk, 1), 0);
    // Class "7  0  0  0" is listed first and shows a share of 0.
    EXPECT_EQ(m->AbcListRowClass[1], 1);
    EXPECT_EQ(m->AbcListCells[1][2], "  0 %");

    const auto allowed = m->AllowedWinnerCounts;
    ToggleWinnerCount(*m, 2, 5);  // locked: B is used in two legs only
    ToggleWinnerCount(*m, 3, 0);  // locked: no C at all
    EXPECT_EQ(m->AllowedWinnerCounts, allowed);
    EXPECT_EQ(m->RemainingRows, 3);

    ToggleWinnerCount(*m, 1, 7);
    EXPECT_EQ(m->RemainingRows, 4);
}

TEST(WinnerCounts, CountZeroIsAllowedAgainWhenTheLetterDisappears) {
    auto m = makeModel();
    markLegs(*m, {"", "AB", "A", "A", "A", "A", "A", "A"});
    ToggleWinnerCount(*m, 2, 0);  // forbid "0" of B
    ToggleWinnerCount(*m, 1, 7);  // and "7" of A, to see that only B's flag moves
    ASSERT_EQ(m->AllowedWinnerCounts[0][2], 0);
    m->WinnerCountClick = 7;  // the last clicked selector must not matter
    rankClick(*m, 1, 2, 2);   // the last B horse goes
    EXPECT_EQ(m->AllowedWinnerCounts[0][2], 1);
    EXPECT_EQ(m->AllowedWinnerCounts[7][1], 0);
    for (int k = 0; k <= 7; ++k) EXPECT_EQ(m->LockedWinnerCounts[k][2], 1);
    EXPECT_EQ(m->RemainingRows, 0);  // the only row is AAAAAAA, still forbidden
}

TEST(WinnerCounts, ForbiddenCountReturnsRedAfterALock) {
    auto m = makeModel();
    markLegs(*m, {"", "AB", "AB", "A", "A", "A", "A", "A"});
    ToggleWinnerCount(*m, 2, 2);
    EXPECT_EQ(m->RemainingRows, 3);
    rankClick(*m, 2, 2, 2);  // B now in one leg: count 2 locked, still forbidden
    EXPECT_EQ(m->LockedWinnerCounts[2][2], 1);
    EXPECT_EQ(m->AllowedWinnerCounts[2][2], 0);
    rankClick(*m, 2, 2, 2);
    EXPECT_EQ(m->LockedWinnerCounts[2][2], 0);
    EXPECT_EQ(m->RemainingRows, 3);
}

TEST(RankRecount, ReserveLabelsFollowReserveModeTwo) {
    auto m = makeModel();
    m->ReserveMode = 2;
    markLegs(*m, {"", "A", "A", "A", "A", "A", "A", ""});
    EXPECT_FALSE(m->display.ResFVisible);
    rankClick(*m, 7, 1, 1);
    EXPECT_TRUE(m->display.ResFVisible);
    EXPECT_FALSE(m->display.LabelResVisible);
}

TEST(RankRecount, ClassTextsMatchTheCombinationClasses) {
    auto m = makeModel();
    for (int i = 1; i <= 16384; ++i) {
        int n[5] = {};
        for (int leg = 1; leg <= 7; ++leg) ++n[m->Combinations.at(leg, i)];
        const QString expected = QStringLiteral("%1  %2  %3  %4").arg(n[1]).arg(n[2]).arg(n[3]).arg(n[4]);
        ASSERT_EQ(m->AbcdClassLabels[m->Combinations.at(AbcdCombinationTable::Class, i)], expected) << i;
    }
}

}  // namespace

namespace {

// The share column of one class through the real list refresh: the seven
// combinations of "6  1  0  0" get the given rows, the first `removed` of them
// fail the winner counts.
TEST(RankRecount, ShareTextsRoundHalfToEven) {
    struct Case { std::array<int, 7> rows; int removed; QString text; };
    const Case cases[] = {
        {{2, 1, 1, 1, 1, 1, 1}, 0, "100 %"},
        {{1, 2, 1, 1, 1, 1, 1}, 1, " 88 %"},   // 7 of 8: 87.5 goes to the even 88
        {{1, 1, 1, 2, 1, 1, 1}, 3, " 62 %"},   // 5 of 8: 62.5 goes to the even 62
        {{1, 250, 1, 1, 1, 1, 1}, 1, "100 %"}, // 255 of 256
        {{14, 1, 1, 1, 1, 1, 1}, 6, "  5 %"},  // 1 of 20
        {{1, 1, 1, 1, 1, 1, 1}, 7, "  0 %"},
    };
    for (const Case& c : cases) {
        auto m = makeModel();
        AbcdCombinationTable& t = m->Combinations;
        int k = 0, total = 0;
        for (int i = 1; i <= 16384; ++i) {
            if (t.at(AbcdCombinationTable::Class, i) != 2) continue;
            t.at(AbcdCombinationTable::HasRows, i) = 1;
            m->CombinationRows[i] = c.rows[k];
            if (k < c.removed) t.at(AbcdCombinationTable::WinnerCountsOk, i) = 0;
            total += c.rows[k++];
        }
        ASSERT_EQ(k, 7);
        m->AbcdClassRows[2] = total;
        m->FullSystemRows = total;
        RecountRemainingRows(*m, true);
        EXPECT_EQ(m->AbcListRowClass[1], 2);
        EXPECT_EQ(m->AbcListCells[1][0], "6  1  0  0");
        EXPECT_EQ(m->AbcListCells[1][2], c.text) << c.text.toStdString();
        EXPECT_TRUE(m->AbcListCells[2][0].isEmpty());
    }
}

// Forbidding "0" of D removes every combination without a D leg.
TEST(WinnerCounts, ForbiddingNoDWinnerEmptiesTheClassesWithoutD) {
    auto m = makeModel();
    markLegs(*m, {"", "AD", "BD", "CD", "AD", "AB", "AD", "AD"});
    ToggleWinnerCount(*m, 4, 0);
    int listed = 0;
    for (int r = 1; r <= 120 && !m->AbcListCells[r][0].isEmpty(); ++r, ++listed) {
        const QString& label = m->AbcListCells[r][0];
        const bool noD = label.endsWith(QLatin1Char('0'));
        EXPECT_EQ(m->AbcListCells[r][2], noD ? QString("  0 %") : QString("100 %")) << label.toStdString();
    }
    EXPECT_GT(listed, 10);
    int64_t withD = 0;
    for (int i = 1; i <= 16384; ++i) {
        bool anyD = false;
        for (int leg = 1; leg <= 7; ++leg) anyD = anyD || m->Combinations.at(leg, i) == 4;
        if (anyD) withD += m->CombinationRows[i];
    }
    EXPECT_EQ(m->RemainingRows, withD);
}

}  // namespace
