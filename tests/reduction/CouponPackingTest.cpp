/*
 * Checks the coupon packing of stored rows against a literal model of the packing rules written
 * out here. storeRows fills the row table and pack hands those rows to PackRowsIntoCoupons and
 * then PutSystemOnShow, the same path the smart reduction takes. literalPack repeats the rules
 * over a plain vector of live-flagged masks. The random test compares merged coupons, their row
 * counts, the coupon list and both fee totals. The fixed cases pin single behaviours: no rows, one
 * row, neighbour merging in leg 7, merging across other rows and the summary average text.
 */
#include "model/Model.h"
#include "model/SystemOnShow.h"
#include "model/CouponFees.h"
#include "reduction/CouponPacking.h"
#include "WalkSize.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

namespace {

using Rows = std::vector<std::array<int, 8>>;  // start numbers by leg

// Row r goes to column r + 1, so the table is one-based. Column 0 of each row gets the live flag 1
// instead of rows[r][0], matching c[0] in the literal model.
void storeRows(Model& m, const Rows& rows) {
    for (size_t r = 0; r < rows.size(); ++r) {
        m.RowTable.at(0, static_cast<int>(r) + 1) = 1;
        for (int leg = 1; leg <= 7; ++leg) m.RowTable.at(leg, static_cast<int>(r) + 1) = rows[r][leg];
    }
    m.shown.RowCount = static_cast<int>(rows.size());
}

// Packs the rows stored as the smart reduction does: into the system it then
// puts on show.
void pack(Model& m) {
    ShownSystem s;
    s.RowCount = m.shown.RowCount;
    // SingleRowsPresent is 1 exactly when rows exist, so the NoRows case reaches PutSystemOnShow
    // with both fields at 0.
    s.SingleRowsPresent = s.RowCount > 0 ? 1 : 0;
    PackRowsIntoCoupons(m, s);
    PutSystemOnShow(m, std::move(s));
}

// The packing written out as the rules say, over a table with live flags.
struct LiteralPacking {
    std::vector<std::array<int32_t, 8>> coupons;  // [0] live, [1..7] masks (bit h-1)
    std::vector<int> rows;
    int fees = 0, feesRA75 = 0;  // V75 stakes, RA75 stakes
};

// Each row starts as a coupon with one bit set per leg. Each of the three passes ends with
// squeeze, so later passes index only live coupons.
LiteralPacking literalPack(const Rows& input) {
    LiteralPacking out;
    auto& t = out.coupons;
    for (const auto& r : input) {
        std::array<int32_t, 8> c{};
        c[0] = 1;
        for (int leg = 1; leg <= 7; ++leg) c[leg] = 1 << (r[leg] - 1);
        t.push_back(c);
    }
    auto squeeze = [&t] {
        std::vector<std::array<int32_t, 8>> live;
        for (const auto& c : t)
            if (c[0] == 1) live.push_back(c);
        t = live;
    };
    auto equalIn = [](const std::array<int32_t, 8>& a, const std::array<int32_t, 8>& b, int from, int to, int skip) {
        for (int leg = from; leg <= to; ++leg)
            if (leg != skip && a[leg] != b[leg]) return false;
        return true;
    };
    // With fewer than two coupons nothing can merge, and the one-bit masks stand as they are.
    if (t.size() >= 2) {
        size_t first = 0;
        for (size_t i = 1; i < t.size(); ++i) {
            // Pass one merges only runs of consecutive coupons equal in legs 1..6, comparing each
            // with the first of its run. A coupon that differs breaks the run and becomes the new
            // first, so a row standing between two rows that differ only in leg 7 keeps them
            // apart.
            if (equalIn(t[first], t[i], 1, 6, 0)) {
                t[first][7] |= t[i][7];
                t[i][0] = 0;
            } else {
                first = i;
            }
        }
        squeeze();
        for (size_t u = 0; u < t.size(); ++u) {
            if (t[u][0] != 1) continue;
            for (size_t v = u + 1; v < t.size(); ++v) {
                if (t[v][0] != 1) continue;
                // Pass two searches only the contiguous block after u that agrees in legs 1..5,
                // stopping at the first live coupon that differs. Within that block, leg 6 merges
                // only where the leg 7 masks are identical.
                if (!equalIn(t[u], t[v], 1, 5, 0)) break;
                if (t[u][7] == t[v][7]) {
                    t[u][6] |= t[v][6];
                    t[v][0] = 0;
                }
            }
        }
        squeeze();
        // Pass three runs legs 5 down to 1 and searches the whole table, not just neighbours. Two
        // coupons equal in every other leg merge in that leg wherever they stand. Legs 6 and 7
        // never merge here.
        for (int leg = 5; leg >= 1; --leg) {
            for (size_t u = 0; u < t.size(); ++u) {
                if (t[u][0] != 1) continue;
                for (size_t v = u + 1; v < t.size(); ++v)
                    if (t[v][0] == 1 && equalIn(t[u], t[v], 1, 7, leg)) {
                        t[u][leg] |= t[v][leg];
                        t[v][0] = 0;
                    }
            }
            squeeze();
        }
    }
    // Rows on a coupon are the product of the horses set per leg. For example, masks with 2 and 3
    // bits and one bit in every other leg give 6 rows.
    for (const auto& c : t) {
        int r = 1;
        for (int leg = 1; leg <= 7; ++leg) r *= __builtin_popcount(static_cast<unsigned>(c[leg]));
        out.rows.push_back(r);
    }
    // Exchange sort, largest first: any later coupon with more rows swaps in. This fixes the order
    // of equal counts as these exchanges leave it, which ExchangeSortOrder is tested to reproduce.
    for (size_t i = 0; i + 1 < t.size(); ++i)
        for (size_t j = i + 1; j < t.size(); ++j)
            if (out.rows[j] > out.rows[i]) {
                std::swap(out.rows[i], out.rows[j]);
                std::swap(t[i], t[j]);
            }
    // At half a krona a row, the V75 stake rounds up to whole kronor, so 3 rows give (3 + 1) / 2 =
    // 2. RA75 pays one krona per row.
    for (int r : out.rows) out.fees += CouponFeeForStake((r + 1) / 2);
    for (int r : out.rows) out.feesRA75 += CouponFeeForStake(r);
    return out;
}

// Rows over few start numbers per leg, in a random order, so that many merge.
Rows randomRows(std::mt19937& rng, int count) {
    // seen rejects repeated rows, so each row is stored once.
    std::set<std::array<int, 8>> seen;
    Rows rows;
    // Legs 1..3 draw from 1..2 and legs 4..7 from 1..spread. With so few values, many rows share
    // all but one leg and merge.
    const int spread = std::uniform_int_distribution<int>(2, 4)(rng);
    while (static_cast<int>(rows.size()) < count) {
        std::array<int, 8> r{};
        for (int leg = 1; leg <= 7; ++leg) r[leg] = std::uniform_int_distribution<int>(1, leg <= 3 ? 2 : spread)(rng);
        if (seen.insert(r).second) rows.push_back(r);
        // Once all 2 × 2 × 2 × spread⁴ possible rows have been drawn no new row can come, so the
        // loop stops short of count. With spread 2 that is 128 rows.
        if (seen.size() >= 2u * 2 * 2 * spread * spread * spread * spread) break;
    }
    std::shuffle(rows.begin(), rows.end(), rng);
    // Sorting some sets first gives long runs for the neighbour passes.
    if (std::uniform_int_distribution<int>(0, 1)(rng) == 1) std::sort(rows.begin(), rows.end());
    return rows;
}

}  // namespace

TEST(CouponPacking, EqualsTheLiteralPackingOnRandomRowSets) {
    std::mt19937 rng(5103);
    for (int round = 0; round < comparisonWalk(150, 50); ++round) {
        SCOPED_TRACE(round);
        // Between 1 and 700 rows are asked for, fewer if the cap above is reached.
        const Rows rows = randomRows(rng, std::uniform_int_distribution<int>(1, 700)(rng));
        Model m;
        storeRows(m, rows);
        pack(m);
        const LiteralPacking lit = literalPack(rows);
        // The count is asserted first so that indexing lit.coupons below stays in range.
        ASSERT_EQ(m.shown.MergedCouponCount, static_cast<int>(lit.coupons.size()));
        for (int i = 0; i < m.shown.MergedCouponCount; ++i) {
            EXPECT_EQ(m.CouponTable.at(0, i + 1), 1);
            for (int leg = 1; leg <= 7; ++leg) ASSERT_EQ(m.CouponTable.at(leg, i + 1), lit.coupons[i][leg]) << i;
            EXPECT_EQ((*m.MergedCouponRows)[i + 1], lit.rows[i]);
            // The merged coupon list maps each position to itself.
            EXPECT_EQ((*m.MergedCouponList)[i + 1], i + 1);
        }
        EXPECT_EQ(m.CouponFeeInUse, lit.fees);
        EXPECT_EQ(m.shown.PackedCouponFeesV75, lit.fees);
        EXPECT_EQ(m.shown.PackedCouponFeesRA75, lit.feesRA75);
        // Packing must leave the input rows in the row table, checked here through leg 1.
        for (size_t r = 0; r < rows.size(); ++r) ASSERT_EQ(m.RowTable.at(1, static_cast<int>(r) + 1), rows[r][1]) << "rows unchanged";
    }
}

TEST(CouponPacking, ExchangeSortOrderEqualsTheExchanges) {
    std::mt19937 rng(11);
    for (int round = 0; round < 300; ++round) {
        // The last ten rounds draw up to 4000 rows. Only 1..12 distinct values means many ties,
        // where the order of equal values is exactly what the exchanges decide.
        const int n = std::uniform_int_distribution<int>(0, round < 290 ? 200 : 4000)(rng);
        const int distinct = std::uniform_int_distribution<int>(1, 12)(rng);
        std::vector<int64_t> rows(n);
        for (auto& r : rows) r = std::uniform_int_distribution<int>(1, distinct)(rng);
        std::vector<int> literal(n);
        for (int i = 0; i < n; ++i) literal[i] = i;
        std::vector<int64_t> v = rows;
        // Same exchange loop as in literalPack, carrying the original indices instead of coupons.
        for (int i = 0; i + 1 < n; ++i)
            for (int j = i + 1; j < n; ++j)
                if (v[j] > v[i]) {
                    std::swap(v[i], v[j]);
                    std::swap(literal[i], literal[j]);
                }
        ASSERT_EQ(ExchangeSortOrder(rows), literal) << "round " << round;
    }
}

TEST(CouponPacking, NoRows) {
    Model m;
    // Earlier values are planted so the test shows pack overwrites or clears them.
    m.results.Label21 = QStringLiteral("earlier");
    m.shown.MergedCouponCount = 3;
    pack(m);
    EXPECT_EQ(m.shown.MergedCouponCount, 0);
    // No rows are no system: nothing of one is shown.
    EXPECT_EQ(m.results.Label21, QStringLiteral("   "));
    EXPECT_EQ(m.display.LabelRadantal, QString());
    EXPECT_EQ(m.display.LabelKup, QString());
}

TEST(CouponPacking, OneRow) {
    Model m;
    // Start number 15 in leg 7 sets the highest mask bit, 1 << 14.
    storeRows(m, {{0, 1, 2, 3, 4, 5, 6, 15}});
    pack(m);
    EXPECT_EQ(m.shown.MergedCouponCount, 1);
    EXPECT_EQ((*m.MergedCouponRows)[1], 1);
    EXPECT_EQ(m.CouponTable.at(7, 1), 1 << 14);
    // One row at half a krona over one coupon gives 0,50.
    EXPECT_EQ(m.results.Label21, QStringLiteral("1 kuponger, 1 rader.  Medelvärde 0,50 kr / kupong"));
    // This is the fee for a stake of (1 + 1) / 2 = 1 krona.
    EXPECT_EQ(m.CouponFeeInUse, 2);
    EXPECT_EQ(m.display.LabelRadantal, QStringLiteral("1 rader"));
    EXPECT_EQ(m.display.LabelKup, QStringLiteral("1 kup."));
    // List slots after the single coupon stay 0.
    for (int i = 2; i <= 11; ++i) EXPECT_EQ((*m.MergedCouponList)[i], 0);
}

TEST(CouponPacking, NeighboursMergeInLeg7RowsBetweenKeepThemApart) {
    Model m;
    storeRows(m, {{0, 1, 1, 1, 1, 1, 1, 1}, {0, 1, 1, 1, 1, 1, 1, 2}});
    pack(m);
    EXPECT_EQ(m.shown.MergedCouponCount, 1);
    // 0b11 holds horses 1 and 2 in leg 7.
    EXPECT_EQ(m.CouponTable.at(7, 1), 0b11);

    Model apart;
    storeRows(apart, {{0, 1, 1, 1, 1, 1, 1, 1}, {0, 2, 1, 1, 1, 1, 1, 3}, {0, 1, 1, 1, 1, 1, 1, 2}});
    pack(apart);
    // The middle row differs in legs 1 and 7, so pass one finds no run. Rows one and three differ
    // only in leg 7, which pass three never merges, so all three stay.
    EXPECT_EQ(apart.shown.MergedCouponCount, 3);
}

TEST(CouponPacking, RowsDifferingInLeg3MergeAcrossOtherRows) {
    Model m;
    storeRows(m, {{0, 1, 1, 1, 1, 1, 1, 1}, {0, 2, 2, 1, 1, 1, 1, 1}, {0, 3, 3, 1, 1, 1, 1, 1}, {0, 1, 1, 5, 1, 1, 1, 1}});
    pack(m);
    ASSERT_EQ(m.shown.MergedCouponCount, 3);
    // Rows one and four differ only in leg 3, and pass three merges them across rows two and three
    // into 1 | 1 << 4. With 2 rows it sorts ahead of the one-row coupons.
    EXPECT_EQ(m.CouponTable.at(3, 1), 0b10001);  // the two-row coupon first
    EXPECT_EQ((*m.MergedCouponRows)[1], 2);
}

TEST(CouponPacking, SummaryAverages) {
    // Coupons whose legs 1..6 differ in at least two legs never merge; leg 7
    // holds the coupon's horses.
    auto rowsOf = [](const std::vector<int>& leg7Counts) {
        Rows rows;
        int k = 0;
        for (int count : leg7Counts) {
            // For k below 25, (a, b) differs for each k. Leg 3 = (a + b) % 15 + 1 changes whenever
            // only one of a and b changes, so any two coupons differ in at least two legs. For
            // example, k = 0 gives 1, 1, 3.
            const int a = 1 + k / 5, b = 1 + k % 5;
            for (int h = 1; h <= count; ++h) rows.push_back({0, a, b, (a + b) % 15 + 1, 1, 1, 1, h});
            ++k;
        }
        return rows;
    };
    // Eight coupons of 8 rows and four of 9 make 64 + 36 = 100 rows.
    std::vector<int> twelve(8, 8);
    twelve.insert(twelve.end(), 4, 9);
    // The average at the game's row price: half a krona a row for V75, a krona for RA75.
    const struct {
        const char* game;
        std::vector<int> counts;
        const char* summary;
    } cases[] = {
        {"v75", twelve, "12 kuponger, 100 rader.  Medelvärde 4,16 kr / kupong"},
        {"v75", std::vector<int>(25, 4), "25 kuponger, 100 rader.  Medelvärde 2,00 kr / kupong"},
        {"ra75", twelve, "12 kuponger, 100 rader.  Medelvärde 8,33 kr / kupong"},
        {"ra75", std::vector<int>(25, 4), "25 kuponger, 100 rader.  Medelvärde 4,00 kr / kupong"},
        {"ra75", {1}, "1 kuponger, 1 rader.  Medelvärde 1,00 kr / kupong"},
    };
    // For V75, 100 rows × 0,50 = 50 kr over 12 coupons is 4,1666…, expected as 4,16, so the text
    // cuts the cents rather than rounding. For RA75, 100 kr / 12 gives 8,33.
    for (const auto& c : cases) {
        Model m;
        m.GameType = QString::fromLatin1(c.game);
        storeRows(m, rowsOf(c.counts));
        pack(m);
        EXPECT_EQ(m.results.Label21, QString::fromUtf8(c.summary));
    }
}
