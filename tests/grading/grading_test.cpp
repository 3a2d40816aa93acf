// The grading against a brute-force grader that expands every coupon into
// its rows, and the priority order's stepping rule.

#include "grading/Grading.h"
#include "grading/PriorityOrder.h"
#include "output/CouponContents.h"
#include "reduction/WinChance.h"

#include "LiteralGrading.h"

#include "ModelTest.h"
#include "SystemScenarios.h"
#include "TestEnv.h"

#include <QDir>
#include <QRandomGenerator>

#include <functional>
#include <set>
#include <vector>

namespace {

using literal::Coupon;

// Coupons are graded with the whole priority order behind their reserves.
constexpr int kFallbackPositions = 15;

std::array<int64_t, 8> bruteForce(const Model& m, const std::vector<Coupon>& coupons) {
    std::array<int64_t, 8> tally{};
    for (const Coupon& c : coupons) {
        std::array<std::vector<std::pair<int, int>>, 8> legs;
        for (int leg = 1; leg <= 7; ++leg) legs[leg] = literal::choices(m, leg, c[leg], kFallbackPositions);
        std::array<size_t, 8> at{};
        for (;;) {
            int correct = 0;
            for (int leg = 1; leg <= 7; ++leg) {
                if (legs[leg].empty()) goto nextCoupon;
                const auto [h, r] = legs[leg][at[leg]];
                const int w = m.CorrectRow[leg];
                if (w != 0 && (h == w || r == w)) ++correct;
            }
            ++tally[correct];
            {
                int leg = 7;
                while (leg >= 1 && ++at[leg] == legs[leg].size()) at[leg--] = 0;
                if (leg == 0) break;
            }
        }
    nextCoupon:;
    }
    return tally;
}

class GradingTest : public ModelTest<> {
protected:
    void setMerged(const std::vector<Coupon>& coupons) {
        m.shown.MergedCouponCount = static_cast<int32_t>(coupons.size());
        for (size_t j = 0; j < coupons.size(); ++j) {
            (*m.MergedCouponList)[j + 1] = static_cast<int32_t>(j + 1);
            m.CouponTable.at(0, static_cast<int>(j + 1)) = 1;
            for (int leg = 1; leg <= 7; ++leg) m.CouponTable.at(leg, static_cast<int>(j + 1)) = maskOf(coupons[j][leg]);
        }
    }
    void setRows(const std::vector<std::array<int, 8>>& rows) {
        m.shown.SingleRowsPresent = 1;
        m.RowTableHolds = Model::RowTableContent::SingleRows;
        m.shown.RowCount = static_cast<int32_t>(rows.size());
        for (size_t r = 0; r < rows.size(); ++r)
            for (int leg = 1; leg <= 7; ++leg) m.RowTable.at(leg, static_cast<int>(r + 1)) = rows[r][leg];
    }
    void setWinners(std::array<int, 8> w) {
        for (int leg = 1; leg <= 7; ++leg) m.CorrectRow[leg] = static_cast<uint8_t>(w[leg]);
    }
};

// Every winner of 1..7 is start number 1.
const std::array<int, 8> kOnes{0, 1, 1, 1, 1, 1, 1, 1};

struct CouponCase {
    const char* name;
    int mode;
    Coupon coupon;
    std::vector<std::pair<int, int>> scratched;  // (leg, start number)
    std::array<int, 8> winners;                  // [leg 1..7]
    std::array<int64_t, 8> expected;             // rows with [0..7] correct
};

TEST_F(GradingTest, CouponCasesAgreeWithTheirExpansion) {
    // Own reserve order 1..15; fixed reserves of leg 1: 1 then 5.
    const std::vector<CouponCase> cases = {
        // 7: 1; 6: 2 + 1 + 1; 5: 2 + 2 + 1; 4: 2; 12 rows in all.
        {"3,2,2,1,1,1,1 holding every winner", 1, {{{}, {1, 2, 3}, {1, 2}, {1, 2}, {1}, {1}, {1}, {1}}}, {},
         kOnes, {0, 0, 0, 0, 2, 5, 4, 1}},
        // Horse 4 scratched takes the fixed reserve 1, the winner: W = 2.
        {"F: the reserve is the winner", 3, {{{}, {1, 4}, {1}, {1}, {1}, {1}, {1}, {1}}}, {{1, 4}}, kOnes,
         {0, 0, 0, 0, 0, 0, 0, 2}},
        // 2 takes the first horse of the own order not on the coupon, 1 (the
        // winner); 3 takes the second, 5.
        {"V: two scratched in one leg", 2, {{{}, {2, 3, 4}, {1}, {1}, {1}, {1}, {1}, {1}}}, {{1, 2}, {1, 3}}, kOnes,
         {0, 0, 0, 0, 0, 0, 2, 1}},
        // 1 and 2 take the reserves 4 and 5; 3 the first of the priority order
        // neither scratched nor on the coupon, 4 again: the winner twice.
        {"V: three scratched in one leg", 2, {{{}, {1, 2, 3}, {1}, {1}, {1}, {1}, {1}, {1}}},
         {{1, 1}, {1, 2}, {1, 3}}, {0, 4, 1, 1, 1, 1, 1, 1}, {0, 0, 0, 0, 0, 0, 1, 2}},
        // No reserves: in leg 1, 2 becomes 1 (the first of the priority order
        // not on the coupon); in leg 2, 3 becomes 2, as 1 is on the coupon.
        {"-: scratched horses take the priority order", 1, {{{}, {2, 5}, {1, 3}, {1}, {1}, {1}, {1}, {1}}},
         {{1, 2}, {2, 3}}, {0, 1, 2, 1, 1, 1, 1, 1}, {0, 0, 0, 0, 0, 1, 2, 1}},
        {"-: every candidate scratched or on the coupon", 1, {{{}, {1, 2}, {1}, {1}, {1}, {1}, {1}, {1}}},
         {{1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {1, 7}, {1, 8}, {1, 9}, {1, 10}, {1, 11}, {1, 12}, {1, 13},
          {1, 14}, {1, 15}},
         kOnes, {0, 0, 0, 0, 0, 0, 1, 1}},
        // The coupon's last slot is 15: the reserves are 14 and 15. 15 is
        // scratched; 14 stays a reserve though it is on the coupon, so 15
        // becomes 14 and leg 1 has two losing choices.
        {"L: scratched at the end of the order", 4, {{{}, {14, 15}, {1}, {2}, {1}, {1}, {1}, {1}}}, {{1, 15}},
         kOnes, {0, 0, 0, 0, 0, 2, 0, 0}},
        {"no winner given in two legs", 1, {{{}, {1, 2}, {1, 3}, {1}, {1}, {1}, {1}, {1}}}, {},
         {0, 1, 0, 1, 1, 1, 0, 1}, {0, 0, 0, 0, 2, 2, 0, 0}},
    };
    for (const CouponCase& c : cases) {
        SCOPED_TRACE(c.name);
        grading::ClearGradingDisplay(m);  // as every click on a cell does
        m.GradingScratched = {};
        m.ReserveMode = static_cast<uint8_t>(c.mode);
        m.FixedReserves[1] = {0, 1, 5};
        for (auto [leg, h] : c.scratched) m.GradingScratched[leg][h] = 1;
        setWinners(c.winners);
        setMerged({c.coupon});
        grading::GradeSystem(m);
        EXPECT_EQ(m.grading.CorrectTally, c.expected);
        EXPECT_EQ(m.grading.CorrectTally, bruteForce(m, {c.coupon}));
        int64_t total = 0;
        for (int64_t t : m.grading.CorrectTally) total += t;
        EXPECT_EQ(total, coupons::CouponRows(coupons::CouponMasks(m, coupons::Store::Merged, 1)));
        EXPECT_EQ(m.gradingDisplay.ReservinVisible, !c.scratched.empty());
        const CouponResult& r = m.grading.CouponResults[1];
        EXPECT_EQ((std::array<int64_t, 3>{r.sevens, r.sixes, r.fives}), (std::array<int64_t, 3>{c.expected[7], c.expected[6], c.expected[5]}));
    }
    // Two sevens on one coupon (a fixed reserve that won beside the winner)
    // are counted as two, like sixes and fives.
    EXPECT_EQ(grading::CouponParts({0, 0, 2, 1}), "2 sjuor");
}

TEST_F(GradingTest, ScratchedHorsesTakeTheReservesThenThePriorityOrder) {
    // Mode "V", own order 1..15: leg 1 holds 1, 2, 3, all scratched. The
    // reserves are 4 and 5; the third choice takes the first entry of the
    // priority order that is neither scratched nor on the coupon, which is 4.
    m.ReserveMode = 2;
    for (int h : {1, 2, 3}) m.GradingScratched[1][h] = 1;
    const grading::LegOutcome o = grading::GradeCouponLeg(m, 1, maskOf({1, 2, 3}));
    EXPECT_EQ(o.marks[4], 2);
    EXPECT_EQ(o.marks[5], 1);
    EXPECT_EQ(o.choices, 3);
    // With 4 scratched too, the reserves are still 4 and 5; 4 is dropped
    // wherever it stands, 5 comes again from the priority order, then 6.
    m.GradingScratched[1][4] = 1;
    const grading::LegOutcome p = grading::GradeCouponLeg(m, 1, maskOf({1, 2, 3}));
    EXPECT_EQ(p.marks[4], 0);
    EXPECT_EQ(p.marks[5], 2);
    EXPECT_EQ(p.marks[6], 1);
}

TEST_F(GradingTest, RandomCouponsAgreeWithTheirExpansion) {
    QRandomGenerator rng(20);
    for (int round = 0; round < 60; ++round) {
        m.GradingScratched = {};
        m.ReserveMode = static_cast<uint8_t>(1 + rng.bounded(4));
        std::vector<Coupon> list;
        for (int j = 0; j < 4; ++j) {
            Coupon c;
            for (int leg = 1; leg <= 7; ++leg) {
                std::set<int> horses;
                const int n = 1 + static_cast<int>(rng.bounded(leg <= 2 ? 5 : 2));
                while (static_cast<int>(horses.size()) < n) horses.insert(1 + static_cast<int>(rng.bounded(8)));
                c[leg].assign(horses.begin(), horses.end());
            }
            list.push_back(c);
        }
        for (int leg = 1; leg <= 7; ++leg) {
            m.CorrectRow[leg] = static_cast<uint8_t>(rng.bounded(9));  // 0: no winner given
            m.FixedReserves[leg] = {0, static_cast<uint8_t>(rng.bounded(9)), static_cast<uint8_t>(rng.bounded(9))};
            for (int s = 0; s < 3; ++s) m.GradingScratched[leg][1 + rng.bounded(8)] = 1;
            for (int p = 1; p <= 15; ++p) StepPriorityBox(m, leg, 1 + static_cast<int>(rng.bounded(15)));
        }
        setMerged(list);
        grading::GradeSystem(m);
        ASSERT_EQ(m.grading.CorrectTally, bruteForce(m, list)) << "round " << round;
    }
}

TEST_F(GradingTest, ConditionedListIsGradedInListOrder) {
    m.PlainCountUsed = 0;
    m.shown.CouponSystemBuilt = 1;
    m.RowTableHolds = Model::RowTableContent::CouponMasks;
    m.CouponListCount = 2;
    m.CouponList[1] = 7;
    m.CouponList[2] = 3;
    for (int leg = 1; leg <= 7; ++leg) {
        m.RowTable.at(leg, 7) = maskOf({1});
        m.RowTable.at(leg, 3) = maskOf({2, 3});
    }
    setWinners(kOnes);
    grading::GradeSystem(m);
    ASSERT_EQ(m.grading.CouponResults.size(), 3u);
    EXPECT_EQ(m.grading.CouponResults[1].sevens, 1);
    EXPECT_EQ(m.grading.CouponResults[2].winning, 0);
    EXPECT_EQ(m.grading.CorrectTally[0], 128);
    EXPECT_EQ(m.gradingDisplay.Visaantal, "1 kupong");
    ASSERT_EQ(m.gradingDisplay.Rettlista.size(), 1u);
    EXPECT_EQ(m.gradingDisplay.Rettlista[0], (std::array<QString, 4>{"      1", "   1", "     0", "      0"}));
}

TEST_F(GradingTest, SingleRowsUseTenCandidates) {
    // Mode "-", default order: horse 3 scratched becomes 1; with 1 and 2 also scratched, 4.
    setWinners({0, 1, 5, 5, 5, 5, 5, 5});
    setRows({{0, 3, 5, 5, 5, 5, 5, 5}});
    m.GradingScratched[1][3] = 1;
    grading::GradeSystem(m);
    EXPECT_EQ(m.grading.RowCorrectCount[1], 7);
    setWinners({0, 4, 5, 5, 5, 5, 5, 5});
    m.GradingScratched[1][1] = m.GradingScratched[1][2] = 1;
    grading::GradeSystem(m);
    EXPECT_EQ(m.grading.RowCorrectCount[1], 7);
    EXPECT_EQ(m.gradingDisplay.Visaantal, "1 vinstrad");
    EXPECT_EQ(m.gradingDisplay.Vinster[1][0], "7");
    EXPECT_EQ(m.gradingDisplay.Vinster[1][2], "4,5,5,5,5,5,5");
    // Positions 1..8 all scratched: the leg has no horse, so it loses even
    // against position 9 as the winner, and the list shows the horse the
    // grading used, none, rather than position 9.
    for (int h = 1; h <= 8; ++h) m.GradingScratched[1][h] = 1;
    setWinners({0, 9, 5, 5, 5, 5, 5, 5});
    grading::GradeSystem(m);
    EXPECT_EQ(m.grading.RowCorrectCount[1], 6);
    EXPECT_EQ(m.gradingDisplay.Vinster[1][0], "  6");
    EXPECT_EQ(m.gradingDisplay.Vinster[1][2], "0,5,5,5,5,5,5");
}

TEST_F(GradingTest, WinningRowsListTheHorsesTheyWereGradedWith) {
    // Random rows, most legs on the winner so that rows win, and most other
    // horses scratched so that a replacement often has to look far down the
    // priority order: every listed leg is correct exactly when the grading
    // counted it correct.
    QRandomGenerator rng(102);
    for (int round = 0; round < 40; ++round) {
        m.GradingScratched = {};
        m.ReserveMode = static_cast<uint8_t>(1 + rng.bounded(4));
        std::array<int, 8> w{};
        for (int leg = 1; leg <= 7; ++leg) {
            w[leg] = 1 + static_cast<int>(rng.bounded(15));
            m.FixedReserves[leg] = {0, static_cast<uint8_t>(rng.bounded(16)), static_cast<uint8_t>(rng.bounded(16))};
            for (int h = 1; h <= 15; ++h) m.GradingScratched[leg][h] = h != w[leg] && rng.bounded(10) < 8 ? 1 : 0;
            for (int p = 0; p < 10; ++p) StepPriorityBox(m, leg, 1 + static_cast<int>(rng.bounded(15)));
        }
        std::vector<std::array<int, 8>> rows(40);
        for (auto& row : rows)
            for (int leg = 1; leg <= 7; ++leg) row[leg] = rng.bounded(4) == 0 ? 1 + static_cast<int>(rng.bounded(15)) : w[leg];
        setRows(rows);
        setWinners(w);
        grading::GradeSystem(m);
        for (int first = 1; first <= std::max(1, m.grading.WinningRowCount); first += 4) {
            grading::ShowWinningRows(m, first);
            for (int line = 1; line <= 4; ++line) {
                const auto& l = m.gradingDisplay.Vinster[line];
                if (l[1].isEmpty()) continue;
                const QStringList horses = l[2].split(QLatin1Char(','));
                ASSERT_EQ(horses.size(), 7);
                int correct = 0;
                for (int leg = 1; leg <= 7; ++leg) correct += horses[leg - 1].toInt() == w[leg] ? 1 : 0;
                ASSERT_EQ(correct, m.grading.RowCorrectCount[l[1].toInt()]) << "round " << round << " row " << l[1].toStdString();
            }
        }
    }
}

TEST_F(GradingTest, NoWinningRowAndNextLeg) {
    setRows({{0, 2, 2, 2, 2, 2, 2, 2}});
    setWinners({0, 1, 1, 1, 0, 0, 0, 0});
    grading::GradeSystem(m);
    EXPECT_EQ(m.gradingDisplay.Visaantal, "Ingen vinstrad");
    EXPECT_EQ(m.gradingDisplay.ScrollMax, 3);
    EXPECT_TRUE(m.gradingDisplay.KnappnestaEnabled);
    EXPECT_EQ(m.grading.NextLeg, 4);
    EXPECT_EQ(m.gradingDisplay.Vinst[7], "       0");
    EXPECT_EQ(m.gradingDisplay.VinstSumma, "       0");
    for (auto w : {std::array<int, 8>{0, 1, 1, 1, 0, 1, 0, 0}, std::array<int, 8>{0, 1, 1, 1, 1, 1, 1, 1}}) {
        grading::ClearGradingDisplay(m);
        setWinners(w);
        grading::GradeSystem(m);
        EXPECT_FALSE(m.gradingDisplay.KnappnestaEnabled);
    }
}

TEST_F(GradingTest, WinningsPassThirtyTwoBits) {
    m.PayoutPerRow[5] = 100000000;
    std::vector<Coupon> list(1, Coupon{{{}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
                                        {1}, {1}, {1}, {1}, {1}}});
    setMerged(list);
    setWinners(kOnes);
    grading::GradeSystem(m);
    EXPECT_EQ(m.grading.CorrectTally[5], 81);
    EXPECT_EQ(m.WinningsPerLevel[5], 8100000000LL);
    EXPECT_EQ(m.gradingDisplay.VinstSumma, "8100000000");
}

TEST_F(GradingTest, ResultsAreSizedToTheGradedStore) {
    // More merged coupons than the 5500 of a coupon list, and more single
    // rows than 100,000: the last of each is graded and listed.
    std::vector<Coupon> list(6000, Coupon{{{}, {2}, {2}, {2}, {2}, {2}, {2}, {2}}});
    list.back() = Coupon{{{}, {1}, {1}, {1}, {1}, {1}, {1}, {1}}};
    setMerged(list);
    setWinners(kOnes);
    grading::GradeSystem(m);
    ASSERT_EQ(m.grading.CouponResults.size(), 6001u);
    EXPECT_EQ(m.grading.CouponResults[6000].sevens, 1);
    ASSERT_EQ(m.gradingDisplay.Rettlista.size(), 1u);
    EXPECT_EQ(m.gradingDisplay.Rettlista[0][0], "  6000");

    m.shown.MergedCouponCount = 0;
    std::vector<std::array<int, 8>> rows(100005, std::array<int, 8>{0, 2, 2, 2, 2, 2, 2, 2});
    rows.back() = {0, 1, 1, 1, 1, 1, 2, 2};
    setRows(rows);
    grading::GradeSystem(m);
    ASSERT_EQ(m.grading.RowCorrectCount.size(), 100006u);
    EXPECT_EQ(m.grading.RowCorrectCount[100005], 5);
    EXPECT_EQ(m.grading.CorrectTally[0], 100004);
    EXPECT_EQ(m.gradingDisplay.Vinster[1][1], "100005");
    EXPECT_EQ(m.gradingDisplay.Vinster[1][2], "1,1,1,1,1,2,2");
}

TEST_F(GradingTest, PayoutEditKeepsTheOldValueOnBadInput) {
    EXPECT_EQ(grading::LeavePayoutEdit(m, 6, "  250"), "     250");
    EXPECT_EQ(m.PayoutPerRow[6], 250);
    EXPECT_EQ(m.chance.UtdEdit[6], "     250");
    for (const char* bad : {"abc", "-5", "100000001", ""}) {
        EXPECT_EQ(grading::LeavePayoutEdit(m, 6, bad), "     250") << bad;
        EXPECT_EQ(m.PayoutPerRow[6], 250);
    }
    EXPECT_EQ(grading::LeavePayoutEdit(m, 7, "100000000"), "100000000");
    EXPECT_EQ(grading::LeavePayoutEdit(m, 5, "0"), "       0");
}

// Every writer of a payout, on either window or from a saved result, puts it
// into the one table and both windows' texts; a changed payout takes away
// the grading made with the old one, the same payout keeps it.
TEST_F(GradingTest, EveryPayoutWriterShowsInBothWindows) {
    const struct {
        const char* writer;
        std::function<void(Model&, int32_t)> write;
    } writers[] = {
        {"Rätta", [](Model& m, int32_t v) { grading::LeavePayoutEdit(m, 7, QString::number(v)); }},
        {"Chans", [](Model& m, int32_t v) { ChancePayoutEditLeft(m, 7, QString::number(v)); }},
        {"saved result",
         [](Model& m, int32_t v) {
             m.SavedPayouts = {0, 0, 0, 0, 0, m.PayoutPerRow[5], m.PayoutPerRow[6], v};
             for (int leg = 1; leg <= 7; ++leg) m.SavedCorrectRow[leg] = m.CorrectRow[leg];
             grading::RestoreSavedResult(m);
         }},
    };
    for (const auto& w : writers) {
        SCOPED_TRACE(w.writer);
        grading::LeavePayoutEdit(m, 7, "150000");
        grading::GradeSystem(m);
        ASSERT_FALSE(m.gradingDisplay.VinstSumma.isEmpty());
        w.write(m, 50000);
        EXPECT_EQ(m.PayoutPerRow[7], 50000);
        EXPECT_EQ(m.gradingDisplay.Utd[7], "   50000");
        EXPECT_EQ(m.chance.UtdEdit[7], "   50000");
        EXPECT_FALSE(grading::GradingDone(m));
        EXPECT_EQ(m.gradingDisplay.VinstSumma, "");

        grading::GradeSystem(m);
        w.write(m, 50000);
        EXPECT_TRUE(grading::GradingDone(m));
        EXPECT_FALSE(m.gradingDisplay.VinstSumma.isEmpty());
    }
}

// An ABCD coupon names its horses by their ranks, so a grading of the ABCD
// store goes when a rank changes under it; a grading of single rows read no
// rank and stays. (Every rank setter also discards the system; the grading
// does not lean on that.)
TEST_F(GradingTest, AGradingOfAbcdCouponsReadsTheRanks) {
    scenario::abcdSystemWithPartialSelection(m);
    ASSERT_EQ(m.PlainCountUsed, 1);
    setWinners(kOnes);
    for (const bool singleRows : {false, true}) {
        SCOPED_TRACE(singleRows ? "single rows" : "ABCD coupons");
        if (singleRows) setRows({{0, 1, 1, 1, 1, 1, 1, 1}});
        m.HorseRanks[1].b[0][2] = 1;
        grading::GradeSystem(m);
        ASSERT_TRUE(grading::GradingDone(m));
        ASSERT_FALSE(m.gradingDisplay.Nrett[0].isEmpty());
        m.HorseRanks[1].b[0][2] = 2;
        m.notify(Model::Ranks);
        EXPECT_EQ(grading::GradingDone(m), singleRows);
        EXPECT_EQ(m.gradingDisplay.Nrett[0].isEmpty(), !singleRows);
    }
}

TEST_F(GradingTest, CorrectRowCellsMoveTheWinnerAndMirrorTheChanceRow) {
    grading::ClickCorrectRowCell(m, 2, 5);
    EXPECT_EQ(m.CorrectRow[2], 5);
    EXPECT_EQ(m.ChanceCorrectRow[2], 5);
    grading::ClickCorrectRowCell(m, 2, 7);
    EXPECT_EQ(m.CorrectRow[2], 7);
    EXPECT_EQ(m.ChanceCorrectRow[2], 7);
    EXPECT_EQ(m.chance.grid[2][5], 0);
    EXPECT_NE(m.chance.grid[2][7], 0);
    grading::ClickCorrectRowCell(m, 2, 7);
    EXPECT_EQ(m.CorrectRow[2], 0);
    EXPECT_EQ(m.ChanceCorrectRow[2], 0);
    grading::ClickCorrectRowCell(m, 8, 1);
    grading::ClickCorrectRowCell(m, 1, 16);
    EXPECT_EQ(m.CorrectRow, (Arr<uint8_t, 8>{}));
}

TEST_F(GradingTest, SavedResultIsRestoredWithWinnersChecked) {
    m.SavedCorrectRow = {0, 3, 0, 15, 16, -1, 300, 1};
    m.SavedPayouts = {0, 0, 0, 0, 0, 12, 340, 5600};
    grading::RestoreSavedResult(m);
    EXPECT_EQ(m.CorrectRow, (Arr<uint8_t, 8>{0, 3, 0, 15, 0, 0, 0, 1}));
    EXPECT_EQ(m.PayoutPerRow[5], 12);
    EXPECT_EQ(m.gradingDisplay.Utd[7], "    5600");
    EXPECT_EQ(m.SuppressSavedRowPrefill, 1);
    EXPECT_EQ(m.ChanceCorrectRow, (Arr<uint8_t, 8>{}));
}

// ---- Result file

TEST_F(GradingTest, ResultFileOfSingleRowsByteForByte) {
    ScopedDataFolder data;
    std::vector<std::array<int, 8>> rows(12, std::array<int, 8>{0, 2, 2, 2, 2, 2, 2, 2});
    rows[4] = {0, 1, 1, 1, 1, 1, 1, 1};
    rows[11] = {0, 1, 1, 1, 1, 1, 2, 2};
    setRows(rows);
    setWinners(kOnes);
    m.SystemName = "NN";
    m.SystemDate = "DD";
    grading::GradeSystem(m);
    const QString path = data.base() + "/res";
    dialogs.files.push_back(path);
    grading::SaveResultFile(m);
    EXPECT_EQ(m.SystemDate, "");
    EXPECT_EQ(readBytes(path + ".txt"),
              QByteArray("Quorel V75\r\n\r\nStorlek: 12 rader\r\n\r\nR\xe4tt rad: 1, 1, 1, 1, 1, 1, 1\r\n\r\n"
                         "   7 r\xe4tt: 1 st\r\n   6 r\xe4tt: 0 st\r\n   5 r\xe4tt: 1 st\r\n\r\n   Vinst:  ? kr\r\n\r\n"
                         "Rad 5:  7 r\xe4tt\r\nRad 12:      5 r\xe4tt\r\n"));
}

TEST_F(GradingTest, ResultFileOfCouponsMatchesTheFixture) {
    ScopedDataFolder data;
    // Coupon 1 wins nothing; coupon 2: 1 six and 2 fives; coupon 3: 1 seven.
    std::vector<Coupon> list{
        Coupon{{{}, {2}, {2}, {2}, {2}, {2}, {2}, {2}}},
        Coupon{{{}, {1, 2}, {1, 2}, {1}, {1}, {1}, {1}, {2}}},
        Coupon{{{}, {1}, {1}, {1}, {1}, {1}, {1}, {1}}},
    };
    setMerged(list);
    setWinners(kOnes);
    m.SystemName = "Lördag";
    m.SystemDate = "2026-12-12";
    m.shown.SystemRowCount = 6;
    m.CouponListCount = 3;
    grading::LeavePayoutEdit(m, 7, "1000");
    grading::LeavePayoutEdit(m, 5, "25");
    grading::GradeSystem(m);
    const QString path = data.base() + "/res.txt";
    dialogs.files.push_back(path);
    grading::SaveResultFile(m);
    EXPECT_EQ(readBytes(path), readBytes(fixturePath("grading/coupon_result.txt")));
    // An existing file is overwritten only after the question; No keeps it and the path.
    writeBytes(path, "x");
    dialogs.files.push_back(path);
    dialogs.answers.push_back(false);
    grading::SaveResultFile(m);
    EXPECT_EQ(readBytes(path), "x");
    EXPECT_EQ(m.ResultFilePath, path);
}

TEST_F(GradingTest, ResultFileNeedsAGrading) {
    grading::SaveResultFile(m);
    EXPECT_EQ(dialogs.texts(RecordingDialogs::Kind::Notice), QStringList{"Rätta innan resultatet kan sparas."});
}

TEST(CouponPartsTest, Texts) {
    EXPECT_EQ(grading::CouponParts({14, 1, 0, 1}), "1 sexa + 14 femmor");
    EXPECT_EQ(grading::CouponParts({0, 2, 1, 1}), "1 sjua + 2 sexor");
    EXPECT_EQ(grading::CouponParts({1, 0, 2, 1}), "2 sjuor + 1 femma");
    EXPECT_EQ(grading::CouponParts({0, 0, 1, 1}), "1 sjua");
    EXPECT_EQ(grading::CouponParts({0, 0, 0, 0}), "");
}

// ---- Priority order

std::vector<int> legOrder(const Model& m, int leg) {
    return {m.ReserveFallbackOrder[leg].begin() + 1, m.ReserveFallbackOrder[leg].end()};
}

TEST(PriorityOrderTest, SteppingFromTheDefault) {
    Model m;
    StepPriorityBox(m, 1, 1);
    EXPECT_EQ(legOrder(m, 1), (std::vector<int>{2, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
    StepPriorityBox(m, 1, 1);
    EXPECT_EQ(legOrder(m, 1), (std::vector<int>{3, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
    StepPriorityBox(m, 2, 2);
    EXPECT_EQ(legOrder(m, 2), (std::vector<int>{1, 3, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
    const std::vector<std::vector<int>> afterClicksOnTen = {
        {11, 10, 12, 13, 14, 15}, {12, 10, 11, 13, 14, 15}, {13, 10, 11, 12, 14, 15},
        {14, 10, 11, 12, 13, 15}, {15, 10, 11, 12, 13, 14}, {0, 10, 11, 12, 13, 14},
        {10, 0, 11, 12, 13, 14},
    };
    for (const auto& expected : afterClicksOnTen) {
        StepPriorityBox(m, 3, 10);
        EXPECT_EQ(std::vector<int>(m.ReserveFallbackOrder[3].begin() + 10, m.ReserveFallbackOrder[3].end()), expected);
    }
    StepPriorityBox(m, 4, 15);
    EXPECT_EQ(m.ReserveFallbackOrder[4][15], 0);
    StepPriorityBox(m, 4, 15);
    EXPECT_EQ(m.ReserveFallbackOrder[4][15], 15);
    for (int leg : {5, 6, 7}) EXPECT_EQ(legOrder(m, leg), legOrder(Model(), leg));
}

TEST(PriorityOrderTest, RandomClicksKeepTheInvariants) {
    Model m;
    QRandomGenerator rng(8120);
    for (int click = 0; click < 20000; ++click) {
        const int leg = 1 + static_cast<int>(rng.bounded(7));
        const int pos = 1 + static_cast<int>(rng.bounded(15));
        const auto before = m.ReserveFallbackOrder;
        StepPriorityBox(m, leg, pos);
        for (int other = 1; other <= 7; ++other)
            if (other != leg) ASSERT_EQ(m.ReserveFallbackOrder[other], before[other]);
        std::set<int> seen;
        for (int p = 1; p <= 15; ++p) {
            const int v = m.ReserveFallbackOrder[leg][p];
            ASSERT_LE(v, 15);
            if (p <= 9) ASSERT_NE(v, 0) << "position " << p;
            if (v != 0) ASSERT_TRUE(seen.insert(v).second) << "repeated " << v;
        }
        // The clicked box takes a number no box to its left shows.
        for (int p = 1; p < pos; ++p)
            if (m.ReserveFallbackOrder[leg][pos] != 0) ASSERT_NE(m.ReserveFallbackOrder[leg][p], m.ReserveFallbackOrder[leg][pos]);
    }
}

}  // namespace
