// The next-leg analysis against a brute-force count that expands every
// coupon into its rows and replaces scratched horses as written out here.

#include "grading/NextLeg.h"
#include "output/CouponContents.h"

#include "LiteralGrading.h"

#include "ModelTest.h"
#include "Printers.h"
#include "SystemScenarios.h"

#include <QRandomGenerator>

#include <algorithm>
#include <vector>

namespace {

using literal::contains;
using literal::Coupon;

// The next-leg analysis tries the first eight horses of the priority order.
constexpr int kFallbackPositions = 8;

// Rows with exactly `wanted` correct legs if `assumed` wins leg `next`:
// every row of every coupon expanded.
int64_t bruteCoupons(const Model& m, const std::vector<Coupon>& coupons, int next, int assumed, int wanted) {
    // Each leg's choice is a pair, and an expanded row is right in a leg when either member equals
    // that leg's winner.
    int64_t total = 0;
    for (const Coupon& c : coupons) {
        std::array<std::vector<std::pair<int, int>>, 8> legs;
        // A leg with no choices leaves the coupon without any rows, so the coupon adds nothing to
        // the total.
        bool empty = false;
        for (int leg = 1; leg <= 7; ++leg) {
            legs[leg] = literal::choices(m, leg, c[leg], kFallbackPositions);
            empty = empty || legs[leg].empty();
        }
        if (empty) continue;
        // at works as an odometer over the legs, with leg 7 turning fastest, and each reading is
        // one expanded row. Choice counts 2, 1, 1, 1, 1, 1, 3 visit 6 rows.
        std::array<size_t, 8> at{};
        for (;;) {
            int correct = 0;
            for (int leg = 1; leg <= 7; ++leg) {
                // The winner is the known one before leg next, the assumed horse in leg next, and
                // 0 after it; a winner of 0 never counts as right.
                const int w = leg < next ? m.CorrectRow[leg] : leg == next ? assumed : 0;
                const auto [h, to] = legs[leg][at[leg]];
                if (w != 0 && (h == w || to == w)) ++correct;
            }
            if (correct == wanted) ++total;
            int leg = 7;
            while (leg >= 1 && ++at[leg] == legs[leg].size()) at[leg--] = 0;
            if (leg == 0) break;
        }
    }
    return total;
}

// Single rows are counted one by one. A scratched horse is replaced by the first nonzero candidate
// of the first eight priority positions; with none it becomes 0, and that leg cannot be right.
int64_t bruteRows(const Model& m, const std::vector<std::array<int, 8>>& rows, int next, int assumed, int wanted) {
    int64_t total = 0;
    for (const auto& row : rows) {
        int correct = 0;
        for (int leg = 1; leg <= 7; ++leg) {
            int x = row[leg];
            if (m.GradingScratched[leg][x] == 1) {
                int to = 0;
                for (int k : literal::candidates(m, leg, {x}, kFallbackPositions))
                    if (k != 0) {
                        to = k;
                        break;
                    }
                x = to;
            }
            const int w = leg < next ? m.CorrectRow[leg] : leg == next ? assumed : 0;
            if (w != 0 && x == w) ++correct;
        }
        if (correct == wanted) ++total;
    }
    return total;
}

// Writes systems straight into m in the two forms the analysis reads: coupon masks or single rows.
class NextLegTest : public ModelTest<> {
protected:
    // A conditioned store holding `coupons` as horse masks.
    void setCoupons(const std::vector<Coupon>& coupons) {
        // Marks the table as holding coupon masks with no single rows and no plain count, and
        // lists coupon c as entry c.
        m.PlainCountUsed = 0;
        m.shown.CouponSystemBuilt = 1;
        m.shown.SingleRowsPresent = 0;
        m.RowTableHolds = Model::RowTableContent::CouponMasks;
        m.CouponListCount = static_cast<int32_t>(coupons.size());
        for (size_t i = 0; i < coupons.size(); ++i) {
            const int c = static_cast<int>(i + 1);
            m.CouponList[c] = c;
            m.RowTable.at(0, c) = 1;
            for (int leg = 1; leg <= 7; ++leg) m.RowTable.at(leg, c) = maskOf(coupons[i][leg]);
        }
    }
    // Single rows go into RowTable as start numbers, row r in column r + 1.
    void setRows(const std::vector<std::array<int, 8>>& rows) {
        m.shown.SingleRowsPresent = 1;
        m.RowTableHolds = Model::RowTableContent::SingleRows;
        m.shown.RowCount = static_cast<int32_t>(rows.size());
        for (size_t r = 0; r < rows.size(); ++r)
            for (int leg = 1; leg <= 7; ++leg) m.RowTable.at(leg, static_cast<int>(r + 1)) = rows[r][leg];
    }
    // Rank 1 for every horse in the leg, so no horse shows -1; unranked horses are left out of the
    // counts.
    void rankAll(int leg) {
        for (int h = 1; h <= 15; ++h) m.HorseRanks[leg].b[0][h] = 1;
    }
    // The counts are of rows reaching BestCorrectCount + 1 right after leg next, which is why the
    // tests compare with best + 1.
    void setNext(int next, int best) {
        m.grading.NextLeg = static_cast<uint8_t>(next);
        m.grading.BestCorrectCount = static_cast<uint8_t>(best);
    }
    // One to three distinct horses from 1..6 per leg, so the coupons overlap often and each
    // expands to at most 3^7 rows.
    Coupon randomCoupon(QRandomGenerator& rng) {
        Coupon c;
        for (int leg = 1; leg <= 7; ++leg) {
            const int n = 1 + rng.bounded(3);
            while (static_cast<int>(c[leg].size()) < n) {
                const int h = 1 + rng.bounded(6);
                if (!contains(c[leg], h)) c[leg].push_back(h);
            }
        }
        return c;
    }
    // Each horse 1..8 is scratched with a chance of 1 in 5. ReserveOrder gets a Fisher-Yates
    // permutation of 1..15, fixed reserves fall in 0..6 and fallback entries in 0..8, which allows
    // zeros and repeats.
    void randomSettings(QRandomGenerator& rng) {
        m.ReserveMode = static_cast<uint8_t>(1 + rng.bounded(4));
        m.GradingScratched = {};
        for (int leg = 1; leg <= 7; ++leg) {
            for (int h = 1; h <= 8; ++h)
                if (rng.bounded(5) == 0) m.GradingScratched[leg][h] = 1;
            std::array<int, 15> order{};
            for (int i = 0; i < 15; ++i) order[i] = i + 1;
            for (int i = 14; i > 0; --i) std::swap(order[i], order[rng.bounded(i + 1)]);
            for (int s = 1; s <= 15; ++s) m.ReserveOrder[leg][s] = static_cast<uint8_t>(order[s - 1]);
            m.FixedReserves[leg] = {0, static_cast<uint8_t>(rng.bounded(7)), static_cast<uint8_t>(rng.bounded(7))};
            for (int p = 1; p <= 15; ++p) m.ReserveFallbackOrder[leg][p] = static_cast<uint8_t>(rng.bounded(9));
        }
    }
};

}  // namespace

// The count in the heading is best + 1 and the leg is next: next 4 with best 2 reads "3 rätt efter
// 4".
TEST_F(NextLegTest, HeadingNamesTheRowsAndTheLeg) {
    setNext(1, 0);
    EXPECT_EQ(grading::NextLegHeading(m), QStringLiteral("Antal rader med 1 rätt efter 1 avd."));
    setNext(7, 6);
    EXPECT_EQ(grading::NextLegHeading(m), QStringLiteral("Antal rader med 7 rätt efter 7 avd."));
    setNext(4, 2);
    EXPECT_EQ(grading::NextLegHeading(m), QStringLiteral("Antal rader med 3 rätt efter 4 avd."));
}

TEST_F(NextLegTest, RandomCouponSystemsAgreeWithTheirExpansion) {
    // A fixed seed makes failures repeat, and SCOPED_TRACE names the failing round.
    QRandomGenerator rng(121);
    int nonZero = 0;
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        randomSettings(rng);
        std::vector<Coupon> coupons;
        for (int i = 0; i < 4; ++i) coupons.push_back(randomCoupon(rng));
        setCoupons(coupons);
        const int next = 1 + rng.bounded(7);
        // next is at most 7, so this draws a value in 0 .. next - 1.
        const int best = rng.bounded(std::min(next, 7));  // 0 .. next - 1
        setNext(next, best);
        m.CorrectRow = {};
        for (int leg = 1; leg < next; ++leg) m.CorrectRow[leg] = static_cast<uint8_t>(1 + rng.bounded(6));
        m.HorseRanks = {};
        // Horses 1..9 get ranks 1 to 4 and must get a count, while 10..15 stay unranked and must
        // show -1.
        for (int h = 1; h <= 15; ++h) m.HorseRanks[next].b[0][h] = static_cast<uint8_t>(h <= 9 ? 1 + h % 4 : 0);
        const auto counts = grading::CountNextLegRows(m);
        for (int h = 1; h <= 15; ++h) {
            if (h > 9) {
                EXPECT_EQ(counts[h], -1) << h;
                continue;
            }
            EXPECT_EQ(counts[h], bruteCoupons(m, coupons, next, h, best + 1)) << "horse " << h;
            nonZero += counts[h] > 0;
        }
    }
    // Guards against the counts agreeing only because both sides are 0.
    EXPECT_GT(nonZero, 40);
}

TEST_F(NextLegTest, RandomSingleRowsAgreeWithTheirExpansion) {
    QRandomGenerator rng(8121);
    int nonZero = 0;
    for (int round = 0; round < 30; ++round) {
        SCOPED_TRACE(round);
        randomSettings(rng);
        std::vector<std::array<int, 8>> rows(40);
        for (auto& row : rows)
            for (int leg = 1; leg <= 7; ++leg) row[leg] = 1 + rng.bounded(6);
        setRows(rows);
        const int next = 1 + rng.bounded(7);
        setNext(next, rng.bounded(next));
        m.CorrectRow = {};
        for (int leg = 1; leg < next; ++leg) m.CorrectRow[leg] = static_cast<uint8_t>(1 + rng.bounded(6));
        m.HorseRanks = {};
        rankAll(next);
        const auto counts = grading::CountNextLegRows(m);
        for (int h = 1; h <= 15; ++h) {
            EXPECT_EQ(counts[h], bruteRows(m, rows, next, h, m.grading.BestCorrectCount + 1)) << "horse " << h;
            nonZero += counts[h] > 0;
        }
    }
    EXPECT_GT(nonZero, 30);
}

TEST_F(NextLegTest, AbcdSystemAgreesWithItsExpansion) {
    // The scenario's system is read back through the live store and expanded into plain horse
    // lists for the brute count.
    scenario::abcdSystemWithPartialSelection(m);
    ASSERT_GT(m.CouponListCount, 0);
    std::vector<Coupon> coupons;
    const coupons::Store store = coupons::LiveStore(m, coupons::StoreChoice::NeverMerged);
    ASSERT_EQ(store, coupons::Store::Abcd);
    for (int i = 1; i <= coupons::ListCount(m, store); ++i) {
        const auto masks = coupons::CouponMasks(m, store, coupons::CouponAt(m, store, i));
        Coupon c;
        for (int leg = 1; leg <= 7; ++leg) c[leg] = coupons::Horses(masks[leg]);
        coupons.push_back(c);
    }
    m.ReserveMode = 2;
    int next = 3;
    // Scanning down from 15 leaves each earlier leg's winner at its lowest-numbered ranked horse.
    for (int leg = 1; leg < next; ++leg)
        for (int h = 15; h >= 1; --h)
            if (m.HorseRanks[leg].b[0][h] != 0) m.CorrectRow[leg] = static_cast<uint8_t>(h);
    m.GradingScratched[1][m.CorrectRow[1]] = 1;  // the winner of leg 1 was scratched
    // best 2 means rows with 3 right after leg 3.
    setNext(next, 2);
    const auto counts = grading::CountNextLegRows(m);
    int shown = 0;
    for (int h = 1; h <= 15; ++h) {
        if (m.HorseRanks[next].b[0][h] == 0) {
            EXPECT_EQ(counts[h], -1);
            continue;
        }
        ++shown;
        EXPECT_EQ(counts[h], bruteCoupons(m, coupons, next, h, 3)) << h;
    }
    EXPECT_GT(shown, 0);
}

// Coupon 1 holds horse 1 in 1 × 3 rows and horse 2 in 3 rows; coupon 2 holds horse 2 in 1 × 1 × 2
// = 2 rows. Horse 3 is ranked but on no coupon, so it shows 0; horse 4 is unranked, so it shows
// -1.
TEST_F(NextLegTest, FirstLegCountsTheRowsHoldingEachHorse) {
    // Before any winner every figure is the rows with that horse in leg 1.
    setCoupons({{{{}, {1, 2}, {1, 2, 3}, {4}, {1}, {1}, {1}, {1}}}, {{{}, {2}, {5}, {4, 6}, {1}, {1}, {1}, {1}}}});
    setNext(1, 0);
    m.HorseRanks[1].b[0][1] = 1;
    m.HorseRanks[1].b[0][2] = 2;
    m.HorseRanks[1].b[0][3] = 3;
    const auto counts = grading::CountNextLegRows(m);
    EXPECT_EQ(counts[1], 3);
    EXPECT_EQ(counts[2], 3 + 2);
    EXPECT_EQ(counts[3], 0);
    EXPECT_EQ(counts[4], -1);
}

TEST_F(NextLegTest, PriorityOrderIsTriedOnlyUpToItsEighthPosition) {
    // Mode "-": leg 1 holds 1 (scratched) and 2. Positions 1..8 are all on
    // the coupon or scratched; 9 is free but never tried, so 1's row is lost.
    setCoupons({{{{}, {1, 2}, {1}, {1}, {1}, {1}, {1}, {1}}}});
    m.ReserveMode = 1;
    m.GradingScratched[1][1] = 1;
    for (int h = 3; h <= 8; ++h) m.GradingScratched[1][h] = 1;
    // Position k names horse k, so positions 1..8 cover horses 1..8 and horse 9 sits at position
    // 9.
    m.ReserveFallbackOrder[1] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    setNext(1, 0);
    rankAll(1);
    auto counts = grading::CountNextLegRows(m);
    EXPECT_EQ(counts[1], 1);  // the scratched horse keeps its own mark on a coupon
    EXPECT_EQ(counts[2], 1);
    EXPECT_EQ(counts[9], 0);
    // With position 8 free the row moves to it.
    m.GradingScratched[1][8] = 0;
    counts = grading::CountNextLegRows(m);
    EXPECT_EQ(counts[8], 1);
}

// Every horse of leg 2 is scratched, so the 3 in both rows has no replacement. With best 1 a row
// needs legs 1 and 2 right, which no row can have; with best 0 the first row, whose leg 1 holds
// winner 1, has its one right leg.
TEST_F(NextLegTest, ScratchedSingleRowWithoutCandidateIsWrongInThatLeg) {
    m.ReserveMode = 1;
    for (int h = 1; h <= 15; ++h) m.GradingScratched[2][h] = 1;
    setRows({{0, 1, 3, 1, 1, 1, 1, 1}, {0, 2, 3, 1, 1, 1, 1, 1}});
    m.CorrectRow[1] = 1;
    setNext(2, 1);
    rankAll(2);
    const auto counts = grading::CountNextLegRows(m);
    // Leg 2 has no replacement for the scratched 3: only leg 1 can be right.
    for (int h = 1; h <= 15; ++h) EXPECT_EQ(counts[h], 0) << h;
    setNext(2, 0);
    EXPECT_EQ(grading::CountNextLegRows(m)[3], 1);  // the row with leg 1 right
}

// The merged store holds one coupon with every horse marked, yet the counts come from the three
// single rows: horse 4 in two of them, 5 in one and 6 in none.
TEST_F(NextLegTest, SingleRowsAreCountedWhateverTheMergedStoreHolds) {
    setRows({{0, 4, 1, 1, 1, 1, 1, 1}, {0, 4, 2, 1, 1, 1, 1, 1}, {0, 5, 2, 1, 1, 1, 1, 1}});
    m.shown.MergedCouponCount = 1;
    (*m.MergedCouponList)[1] = 1;
    for (int leg = 1; leg <= 7; ++leg) m.CouponTable.at(leg, 1) = 0x7FFF;
    setNext(1, 0);
    rankAll(1);
    const auto counts = grading::CountNextLegRows(m);
    EXPECT_EQ(counts[4], 2);
    EXPECT_EQ(counts[5], 1);
    EXPECT_EQ(counts[6], 0);
}

// Without any system a ranked horse shows 0 and an unranked one -1; with next leg 0 every horse
// shows -1.
TEST_F(NextLegTest, NoSystemShowsZeroForRankedHorsesAndNoNextLegShowsNothing) {
    setNext(5, 3);
    m.HorseRanks[5].b[0][2] = 4;
    auto counts = grading::CountNextLegRows(m);
    EXPECT_EQ(counts[2], 0);
    EXPECT_EQ(counts[3], -1);
    setNext(0, 0);
    counts = grading::CountNextLegRows(m);
    for (int h = 1; h <= 15; ++h) EXPECT_EQ(counts[h], -1);
}
