// Packing single rows into coupons from the paper-coupon window: the merged
// store it fills, and the same result as the passes done one entry at a time.

#include "output/CouponMerge.h"

#include "ModelTest.h"

#include <algorithm>
#include <random>
#include <vector>

namespace {

using Row = std::array<int, 8>;  // [leg 1..7]
using Coupon = std::array<int32_t, 8>;

// Entry 0 of each Row is never read. Row i goes to 1-based position i+1 of the row table, so the
// second row fills RowTable.at(0..7, 2). Position 0 of each column is set to 1, the same value
// literalMerge gives each live coupon in its column 0.
void singleRows(Model& m, const std::vector<Row>& rows) {
    m.RowTableHolds = Model::RowTableContent::SingleRows;
    m.shown.SingleRowsPresent = 1;
    m.shown.RowCount = static_cast<int>(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        m.RowTable.at(0, static_cast<int>(i) + 1) = 1;
        for (int leg = 1; leg <= 7; ++leg) m.RowTable.at(leg, static_cast<int>(i) + 1) = rows[i][leg];
    }
}

// Reads back only entries 1..MergedCouponCount, with columns 0..7 of each. Whatever the coupon
// table holds past that count is never compared, and a count of 0 gives an empty vector.
std::vector<Coupon> merged(const Model& m) {
    std::vector<Coupon> out;
    for (int i = 1; i <= m.shown.MergedCouponCount; ++i) {
        Coupon c{};
        for (int col = 0; col <= 7; ++col) c[col] = m.CouponTable.at(col, i);
        out.push_back(c);
    }
    return out;
}

// The panel's passes as written: entries dropped in place and closed up
// after each pass, masks joined with OR.
std::vector<Coupon> literalMerge(const std::vector<Row>& rows) {
    std::vector<Coupon> t;
    for (const Row& r : rows) {
        // The braces set column 0 to 1 and every leg to 0. closeUp keeps an entry only while
        // column 0 is non-zero.
        Coupon c{1};
        // Horse h becomes bit h-1. Horse 1 gives 1, horse 4 gives 8 and horse 15 gives 0x4000, so
        // fifteen different horses joined with OR give 0x7FFF.
        for (int leg = 1; leg <= 7; ++leg) c[leg] = 1 << (r[leg] - 1);
        t.push_back(c);
    }
    // Removes the entries whose column 0 was zeroed and keeps the order of the rest. The passes
    // only zero entries in place, so their indices stay valid until this runs.
    auto closeUp = [&t] { t.erase(std::remove_if(t.begin(), t.end(), [](const Coupon& c) { return c[0] == 0; }), t.end()); };
    // Compares legs 1..7 but skips l1 and l2. Passing the same leg twice skips just that leg.
    auto equalExcept = [](const Coupon& a, const Coupon& b, int l1, int l2) {
        for (int leg = 1; leg <= 7; ++leg)
            if (leg != l1 && leg != l2 && a[leg] != b[leg]) return false;
        return true;
    };
    // With zero entries or one entry, nothing can be joined, so the bit masks are returned as they
    // stand.
    if (t.size() < 2) return t;
    // Leg 7: runs of neighbours equal in legs 1..6.
    size_t head = 0;
    // head marks the first entry of the current run, and each entry is compared only with that
    // head. Rows A, B, A' where A' equals A therefore leave A' heading a run of its own.
    for (size_t j = 1; j < t.size(); ++j) {
        if (equalExcept(t[j], t[head], 7, 7)) {
            // OR-ing a duplicate row's bit into an equal mask leaves the mask unchanged, so a
            // repeated row adds nothing.
            t[head][7] |= t[j][7];
            t[j][0] = 0;
        } else {
            head = j;
        }
    }
    closeUp();
    // Leg 6: within the run equal in legs 1..5, those also equal in leg 7.
    for (size_t i = 0; i + 1 < t.size(); ++i) {
        if (t[i][0] == 0) continue;
        for (size_t j = i + 1; j < t.size(); ++j) {
            if (t[j][0] == 0) continue;
            // The scan stops at the first live entry that differs in legs 1..5. An entry that
            // matches there but differs in leg 7 is skipped and does not stop the scan.
            if (!equalExcept(t[i], t[j], 6, 7)) break;
            if (t[i][7] == t[j][7]) {
                t[i][6] |= t[j][6];
                t[j][0] = 0;
            }
        }
    }
    closeUp();
    // For legs 5 down to 1, any later live entry equal in all the other legs is joined, not just
    // neighbours. Closing up after each leg lets the next leg compare the joined masks.
    for (int leg = 5; leg >= 1; --leg) {
        for (size_t i = 0; i + 1 < t.size(); ++i) {
            if (t[i][0] == 0) continue;
            for (size_t j = i + 1; j < t.size(); ++j)
                if (t[j][0] != 0 && equalExcept(t[i], t[j], leg, leg)) {
                    t[i][leg] |= t[j][leg];
                    t[j][0] = 0;
                }
        }
        closeUp();
    }
    return t;
}

}  // namespace

using CouponMergeTest = ModelTest<>;

// The two rows differ only in leg 7, horses 1 and 2, so column 7 becomes 1|2 = 3. LegText writes
// each horse followed by a space.
TEST_F(CouponMergeTest, TwoRowsDifferingInLegSevenBecomeOneCoupon) {
    singleRows(m, {{0, 1, 1, 1, 1, 1, 1, 1}, {0, 1, 1, 1, 1, 1, 1, 2}});
    const std::optional<couponmerge::Result> r = couponmerge::MergeSingleRows(m);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->count, 1);
    EXPECT_EQ(r->leg1Mask, 1);
    EXPECT_EQ(r->leg2Mask, 1);
    EXPECT_EQ(m.shown.MergedCouponCount, 1);
    EXPECT_EQ(merged(m), (std::vector<Coupon>{{1, 1, 1, 1, 1, 1, 1, 3}}));
    EXPECT_EQ((*m.MergedCouponList)[1], 1);
    EXPECT_EQ((*m.MergedCouponRows)[1], 2);
    EXPECT_EQ(couponmerge::LegText(m, 1, 7), QStringLiteral("1 2 "));
    EXPECT_EQ(couponmerge::LegText(m, 1, 1), QStringLiteral("1 "));
}

// The rows differ in both leg 1 and leg 7, and every pass allows only one differing leg. Entry 3
// of MergedCouponList is expected to be 0, past the count of 2.
TEST_F(CouponMergeTest, RowsDifferingInTwoLegsStayApart) {
    singleRows(m, {{0, 1, 1, 1, 1, 1, 1, 1}, {0, 2, 1, 1, 1, 1, 1, 2}});
    EXPECT_EQ(couponmerge::MergeSingleRows(m)->count, 2);
    EXPECT_EQ(merged(m), (std::vector<Coupon>{{1, 1, 1, 1, 1, 1, 1, 1}, {1, 2, 1, 1, 1, 1, 1, 2}}));
    EXPECT_EQ((*m.MergedCouponList)[2], 2);
    EXPECT_EQ((*m.MergedCouponList)[3], 0);
}

// Horses 1..15 in leg 7 OR to 0x7FFF. The sixteenth row repeats horse 15, and the row count of the
// coupon is still expected as 15.
TEST_F(CouponMergeTest, AFullLegOfFifteenRowsOrsEveryMask) {
    std::vector<Row> rows;
    for (int h = 1; h <= 15; ++h) rows.push_back({0, 3, 3, 3, 3, 3, 3, h});
    // The same rows again: a repeated row adds nothing.
    rows.push_back({0, 3, 3, 3, 3, 3, 3, 15});
    singleRows(m, rows);
    EXPECT_EQ(couponmerge::MergeSingleRows(m)->count, 1);
    EXPECT_EQ(m.CouponTable.at(7, 1), 0x7FFF);
    EXPECT_EQ((*m.MergedCouponRows)[1], 15);
}

TEST_F(CouponMergeTest, FewerThanTwoRows) {
    singleRows(m, {{0, 4, 5, 6, 7, 8, 9, 10}});
    EXPECT_EQ(couponmerge::MergeSingleRows(m)->count, 1);
    // The one row is the one coupon, not what the table held before.
    EXPECT_EQ(merged(m), (std::vector<Coupon>{{1, 8, 16, 32, 64, 128, 256, 512}}));
    singleRows(m, {});
    EXPECT_EQ(couponmerge::MergeSingleRows(m)->count, 0);
    EXPECT_EQ(m.shown.MergedCouponCount, 0);
    EXPECT_EQ(couponmerge::LegText(m, 1, 1), QString());
}

// Once the row table is marked as holding coupon masks, the merge finds no rows and resets the
// earlier count of 5 to 0.
TEST_F(CouponMergeTest, CouponMasksInTheRowTableAreNoRows) {
    singleRows(m, {{0, 1, 1, 1, 1, 1, 1, 1}, {0, 1, 1, 1, 1, 1, 1, 2}});
    m.RowTableHolds = Model::RowTableContent::CouponMasks;
    m.shown.MergedCouponCount = 5;
    EXPECT_EQ(couponmerge::MergeSingleRows(m)->count, 0);
    EXPECT_EQ(m.shown.MergedCouponCount, 0);
}

TEST_F(CouponMergeTest, TheResultIsThatOfThePassesDoneOneEntryAtATime) {
    // The fixed seed makes all 40 rounds repeat. span cycles through 1, 2, 3 to vary the size, and
    // each candidate row is kept with a chance of 3 in 4.
    std::mt19937 random(75);
    for (int round = 0; round < 40; ++round) {
        // Rows of a small full system with some left out, sorted leg by leg
        // as the constructions leave them; every few rounds unsorted.
        std::vector<Row> rows;
        const int span = 1 + round % 3;
        for (int a = 1; a <= span + 1; ++a)
            for (int b = 1; b <= span; ++b)
                for (int c = 1; c <= 2; ++c)
                    for (int d = 1; d <= span; ++d)
                        for (int g = 1; g <= 3; ++g)
                            if (random() % 4 != 0) rows.push_back({0, a, b, c, d, 1 + g % 2, g, 1 + (a + g) % 3});
        // Rounds 4, 9, 14 and so on shuffle the rows. The leg 7 pass then meets equal rows apart
        // from each other, and the result must still equal the literal passes.
        if (round % 5 == 4) std::shuffle(rows.begin(), rows.end(), random);
        singleRows(m, rows);
        couponmerge::MergeSingleRows(m);
        EXPECT_EQ(merged(m), literalMerge(rows)) << "round " << round;
    }
}

TEST(CouponMergeStep, StepsStayWithinTheMergedCoupons) {
    const struct {
        int shown, delta, count, expected;
    } cases[] = {
        {30, 1, 30, 30}, {29, 1, 30, 30}, {30, -100, 30, 1}, {5, 10, 12, 12}, {5, 100, 500, 105},
        {11, -10, 30, 1}, {1, -1, 30, 1}, {3, 1, 0, 3},
    };
    // The cases expect shown+delta clamped to 1..count: 30-100 gives 1 and 5+100 gives 105 when
    // the count is 500. With a count of 0, the shown 3 is kept.
    for (const auto& c : cases)
        EXPECT_EQ(couponmerge::Step(c.shown, c.delta, c.count), c.expected) << c.shown << " " << c.delta << " " << c.count;
}
