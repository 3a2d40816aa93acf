/*
 * Checks the multi-coupon builder, which turns the patterns left in the combination table into
 * coupons of letter sets per leg. It is compared against a step-by-step reference and against
 * fixed cases for rows, shares, stakes, fees and window texts. literalBuild orders the legs,
 * gathers the patterns that pass every filter as base-4 keys, merges them with literalMerge, and
 * works out rows and per-horse counts. expectSameAsLiteral then compares these with what
 * BuildSystemFromAbcdTable left on the model. Two random walks feed both sides: one with varied
 * markings and filters, one with raw sets of single patterns given straight to
 * multicoupon::mergeCoupons. The remaining tests cover the build commands' confirm dialogs and the
 * code a merge of two letter sets yields.
 */
#include "RankingTestSupport.h"

#include "model/CouponFees.h"
#include "model/Rounding.h"
#include "ranking/AbcdConditions.h"
#include "ranking/MultiCouponBuilder.h"
#include "ranking/RankRecount.h"
#include "system/SystemBuild.h"
#include "RecordingDialogs.h"
#include "WalkSize.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// ---- The builder step by step with the pairwise merge scan, as reference.
struct LiteralSystem {
    // Number of coupons after the merge.
    int n = 0;
    // Slot 0 is a placeholder so coupons and legs index from 1; each entry holds a letter-set code
    // per leg.
    std::vector<std::array<int, 8>> codes{{}};  // [1..n][leg 1..7]
    // Rows of each coupon, again from index 1 after a zero at slot 0.
    std::vector<int64_t> rows{0};
    // Rows per leg and start number, summed over every coupon whose set in that leg holds the
    // horse's rank.
    int64_t perHorse[8][16] = {};
    // perHorse as a whole-percent share of the leg's total.
    int share[8][16] = {};
    // False when some leg has no rows at all; shares are then not compared.
    bool shareValid = false;
};

// Joins two letter sets by OR of their masks; for example codes 1 and 2, A and B, give 5.
int unionCode(int a, int b) { return abcd::maskToCode(abcd::codeToMask(a) | abcd::codeToMask(b)); }

// The literal merge over coupon codes code[1..count] (letter-set codes per
// leg): pairwise passes joining coupons that differ in one leg only, first in
// leg position 7 down to 1 one position a pass, then in any position until a
// pass joins nothing; after each pass the coupons left move up to fill the
// gaps. Returns the coupon count; the coupons are code[1..count] after it.
int literalMerge(std::vector<std::array<int, 8>>& code, int count) {
    // A flag of 1 marks a live coupon slot, and 0 marks a slot emptied by a merge.
    std::vector<int> flag(count + 2, 0);
    for (int i = 1; i <= count; ++i) flag[i] = 1;
    // p counts down from 8, so the first pass works on position 7. Once p reaches 0 it stays
    // there, and passes may join in any position.
    int slotCount = count, couponCount = count, p = 8;
    for (;;) {
        if (p > 0) --p;
        // s1 may absorb several coupons in one pass. Each union changes code[s1], so later
        // comparisons in the same pass see the widened set.
        for (int s1 = 1; s1 <= slotCount - 1; ++s1) {
            for (int s2 = s1 + 1; s2 <= slotCount; ++s2) {
                if (flag[s1] != 1 || flag[s2] != 1) continue;
                int diff = 0, q = 0;
                for (int k = 1; k <= 7; ++k)
                    if (code[s1][k] != code[s2][k]) {
                        ++diff;
                        q = k;
                    }
                // Two coupons join only if they agree in six positions, so the union in the
                // seventh covers exactly the patterns of both.
                if (diff == 1 && (q == p || p == 0)) {
                    code[s1][q] = unionCode(code[s1][q], code[s2][q]);
                    flag[s2] = 0;
                    --couponCount;
                }
            }
        }
        // Compaction: each empty slot below couponCount takes the next live coupon from further
        // down, keeping their relative order.
        for (int i = 1; i <= couponCount; ++i) {
            if (flag[i] != 0) continue;
            for (int k = i + 1; k <= slotCount; ++k)
                if (flag[k] == 1) {
                    code[i] = code[k];
                    flag[i] = 1;
                    flag[k] = 0;
                    break;
                }
        }
        // Another pass runs while the last one joined something or the per-position passes are not
        // done. The loop ends after a pass at p == 0 that joins nothing.
        if (couponCount < slotCount || p > 0) {
            slotCount = couponCount;
            continue;
        }
        break;
    }
    return couponCount;
}

LiteralSystem literalBuild(const Model& m) {
    const AbcdCombinationTable& t = m.Combinations;
    int num[8] = {};
    for (int leg = 1; leg <= 7; ++leg)
        for (int g = 1; g <= 4; ++g) num[leg] += m.HorseRanks[leg].b[g][0] > 0;
    int order[8] = {};
    bool chosen[8] = {};
    // A selection by num with a strict < keeps the lower leg first on ties. Legs with fewer ranks
    // come first and become the most significant digits of the key.
    for (int pos = 1; pos <= 7; ++pos) {
        int best = 0;
        for (int leg = 1; leg <= 7; ++leg)
            if (!chosen[leg] && (best == 0 || num[leg] < num[best])) best = leg;
        order[pos] = best;
        chosen[best] = true;
    }
    std::vector<int> keyFlag(16385, 0);
    int count = 0;
    for (int i = 1; i <= 16384; ++i) {
        // Only patterns that pass all four filter rows, 9 to 12, take part.
        if (!(t.at(9, i) == 1 && t.at(10, i) == 1 && t.at(11, i) == 1 && t.at(12, i) == 1)) continue;
        int x[8];
        for (int k = 1; k <= 7; ++k) x[k] = t.at(order[k], i);
        // A base-4 key with the first ordered leg most significant, ranging 1..16384. For example,
        // all A gives 1, and B only in the last ordered leg gives 2.
        const int key = (x[1] - 1) * 4096 + (x[2] - 1) * 1024 + (x[3] - 1) * 256 + (x[4] - 1) * 64 + (x[5] - 1) * 16 +
                        (x[6] - 1) * 4 + x[7];
        keyFlag[key] = 1;
        ++count;
    }
    std::vector<std::array<int, 8>> code(count + 2);
    int j = 0;
    // Walking the keys upward emits the patterns in key order and decodes each key back to codes
    // 1..4 per ordered position, last position first.
    for (int key = 1; key <= 16384; ++key) {
        if (!keyFlag[key]) continue;
        ++j;
        int rest = key - 1;
        for (int k = 7; k >= 1; --k) {
            code[j][k] = rest % 4 + 1;
            rest /= 4;
        }
    }
    const int couponCount = literalMerge(code, count);
    LiteralSystem out;
    out.n = couponCount;
    for (int c = 1; c <= couponCount; ++c) {
        std::array<int, 8> legs{};
        // Maps positions back to legs through order.
        for (int k = 1; k <= 7; ++k) legs[order[k]] = code[c][k];
        out.codes.push_back(legs);
        int64_t r = 1, mm[8];
        for (int leg = 1; leg <= 7; ++leg) {
            mm[leg] = 0;
            for (int g = 1; g <= 4; ++g)
                if (abcd::codeToMask(legs[leg]) & (1 << (g - 1))) mm[leg] += m.HorseRanks[leg].b[g][0];
            r *= mm[leg];
        }
        out.rows.push_back(r);
        for (int leg = 1; leg <= 7; ++leg)
            for (int h = 1; h <= 15; ++h) {
                const int rank = m.HorseRanks[leg].b[0][h];
                // A horse in the set appears in r / mm[leg] of the coupon's rows, which is the
                // product of the other legs' counts.
                if (rank && (abcd::codeToMask(legs[leg]) & (1 << (rank - 1)))) out.perHorse[leg][h] += r / mm[leg];
            }
    }
    out.shareValid = true;
    for (int leg = 1; leg <= 7; ++leg) {
        int64_t total = 0;
        for (int h = 1; h <= 15; ++h) total += out.perHorse[leg][h];
        // Any leg with no rows makes every share invalid, and the loop stops.
        if (total == 0) {
            out.shareValid = false;
            break;
        }
        for (int h = 1; h <= 15; ++h)
            out.share[leg][h] = static_cast<int>(std::nearbyint(100.0 * static_cast<double>(out.perHorse[leg][h]) / static_cast<double>(total)));
    }
    // An exchange sort by rows, largest first, that swaps only on strictly more rows.
    for (int i = 1; i < out.n; ++i)
        for (int k = i + 1; k <= out.n; ++k)
            if (out.rows[k] > out.rows[i]) {
                std::swap(out.rows[i], out.rows[k]);
                std::swap(out.codes[i], out.codes[k]);
            }
    return out;
}

void expectSameAsLiteral(const Model& m, const LiteralSystem& lit, const std::string& what) {
    ASSERT_EQ(m.shown.AbcdCouponCount, lit.n) << what;
    for (int c = 1; c <= lit.n; ++c) {
        // Row 0 of the coupon table flags used coupon slots, and the slot after the last must be
        // 0.
        ASSERT_EQ(m.AbcdCouponTable.at(0, c), 1) << what;
        for (int leg = 1; leg <= 7; ++leg)
            ASSERT_EQ(m.AbcdCouponTable.at(leg, c), lit.codes[c][leg]) << what << " coupon " << c << " leg " << leg;
        ASSERT_EQ(m.AbcdCouponRows[c], lit.rows[c]) << what << " coupon " << c;
    }
    ASSERT_EQ(m.AbcdCouponTable.at(0, lit.n + 1), 0) << what;
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h) {
            ASSERT_EQ(m.SystemRowsPerHorse[leg][h], lit.perHorse[leg][h]) << what;
            if (lit.shareValid) ASSERT_EQ(m.shown.SystemSharePercent[leg][h], lit.share[leg][h]) << what;
        }
    // The builder's validity flag must agree with the reference's.
    ASSERT_EQ(m.shown.SystemShareValid == 1, lit.shareValid) << what;
}

TEST(MultiCoupon, OneCouponWithABInTheLastLeg) {
    auto m = makeModel();
    // Legs 1..6 have two A horses and leg 7 one A and two B. That gives one coupon with A
    // everywhere and AB (code 5) in leg 7: 2^6 × 3 = 192 rows.
    markLegs(*m, {"", "AA", "AA", "AA", "AA", "AA", "AA", "ABB"});
    BuildSystemFromAbcdTable(*m);
    ASSERT_EQ(m->shown.AbcdCouponCount, 1);
    for (int leg = 1; leg <= 6; ++leg) EXPECT_EQ(m->AbcdCouponTable.at(leg, 1), 1);
    EXPECT_EQ(m->AbcdCouponTable.at(7, 1), 5);
    EXPECT_EQ(m->AbcdCouponRows[1], 64 * 3);
    EXPECT_EQ(m->shown.SystemRowCount, 192);
    EXPECT_EQ(m->display.LabelKup, "1 kup.");
    EXPECT_EQ(m->display.LabelRadantal, "192 rader");
    EXPECT_EQ(m->display.LRaderoreduc, "192");
    EXPECT_EQ(m->shown.CouponSystemBuilt, 1);
    EXPECT_EQ(m->CouponListCount, 1);
    EXPECT_EQ(m->CouponList[1], 1);
    EXPECT_EQ(m->CouponList[2], 0);
    EXPECT_EQ(m->shown.SystemSharePercent[7][1], 33);  // 64 of 192
    // Each A horse of leg 1 is in 96 of the 192 rows.
    EXPECT_EQ(m->shown.SystemSharePercent[1][1], 50);
}

TEST(MultiCoupon, CrossedPatternsStayTwoCouponsInKeyOrder) {
    auto m = makeModel();
    markLegs(*m, {"", "AB", "AB", "A", "A", "A", "A", "A"});
    // As used here, ToggleWinnerCount(m, rank, count) removes the patterns with that many legs of
    // that rank. Forbidding 0 and 2 B legs leaves AB and BA in legs 1 and 2, one row each.
    ToggleWinnerCount(*m, 2, 0);
    ToggleWinnerCount(*m, 2, 2);
    ASSERT_EQ(m->RemainingRows, 2);
    BuildSystemFromAbcdTable(*m);
    ASSERT_EQ(m->shown.AbcdCouponCount, 2);
    // Legs 3..7 have one rank and sort first, so legs 1 and 2 are positions 6 and 7. A,B gives key
    // digits 0×4+2 = 2 and B,A gives 1×4+1 = 5, so the coupon with leg 1 = A comes first, and
    // equal rows cause no swap.
    EXPECT_EQ(m->AbcdCouponTable.at(1, 1), 1);
    EXPECT_EQ(m->AbcdCouponTable.at(2, 1), 2);
    EXPECT_EQ(m->AbcdCouponTable.at(1, 2), 2);
    EXPECT_EQ(m->AbcdCouponTable.at(2, 2), 1);
    EXPECT_EQ(m->AbcdCouponRows[1], 1);
    EXPECT_EQ(m->AbcdCouponRows[2], 1);
}

TEST(MultiCoupon, AllRanksEverywhereMergeIntoOneCoupon) {
    auto m = makeModel();
    const char* all = "ABCDABCDABCDABC";
    // Fifteen horses per leg cycle through A..D, so each leg's set is ABCD (code 15) and the one
    // coupon has 15^7 = 170859375 rows.
    markLegs(*m, {"", all, all, all, all, all, all, all});
    BuildSystemFromAbcdTable(*m);
    ASSERT_EQ(m->shown.AbcdCouponCount, 1);
    for (int leg = 1; leg <= 7; ++leg) EXPECT_EQ(m->AbcdCouponTable.at(leg, 1), 15);
    EXPECT_EQ(m->AbcdCouponRows[1], 170859375);
    EXPECT_EQ(m->shown.SystemRowCount, 170859375);
    EXPECT_EQ(m->shown.SystemSharePercent[1][1], 7);  // 1/15 = 6.67 %, formed in 64 bits
    // Each horse of a leg is in 1/15 of the rows.
    EXPECT_EQ(m->SystemRowsPerHorse[3][15], 170859375 / 15);
}

TEST(MultiCoupon, StakeAndPriceTexts) {
    struct Case { const char* game; std::array<const char*, 8> legs; int rows, kronor, half; QString price; };
    // Rows are products of horses per leg: 7 × 11 × 13 = 1001 and 10 × 10 × 10 = 1000. For v75 and
    // the unnamed game a row costs half a krona, so an odd row count sets the half-krona flag. For
    // ra75 a row costs a krona and the text shows no öre.
    const Case cases[] = {
        {"v75", {"", "AAAAAAA", "AAAAAAAAAAA", "AAAAAAAAAAAAA", "A", "A", "A", "A"}, 1001, 500, 1, "500,50 kr"},
        {"v75", {"", "AAAAAAAAAA", "AAAAAAAAAA", "AAAAAAAAAA", "A", "A", "A", "A"}, 1000, 500, 0, "500,00 kr"},
        {"", {"", "AAA", "A", "A", "A", "A", "A", "A"}, 3, 1, 1, "1,50 kr"},
        {"ra75", {"", "AAAAAAAAAA", "AAAAAAAAAA", "AAAAAAAAAA", "A", "A", "A", "A"}, 1000, 1000, 0, "1000 kr"},
        {"ra75", {"", "AAA", "A", "A", "A", "A", "A", "A"}, 3, 3, 0, "3 kr"},
    };
    for (const Case& c : cases) {
        auto m = makeModel();
        m->GameType = QString::fromLatin1(c.game);
        markLegs(*m, c.legs);
        // The confirm entry also prices the rows, which a bare BuildSystemFromAbcdTable leaves to
        // its caller.
        ASSERT_TRUE(ConfirmAndBuildSystem(*m));
        EXPECT_EQ(m->shown.SystemRowCount, c.rows);
        EXPECT_EQ(m->shown.StakeKronor, c.kronor);
        EXPECT_EQ(m->shown.StakeHalfKrona, c.half);
        EXPECT_EQ(m->display.Prisrader, c.price);
        EXPECT_EQ(m->display.LabelRadantal, QString::number(c.rows) + " rader");
        // PlainCountUsed is 1 for a build without the condition switch; the last command test sees
        // 0 once CBUtdelning is on.
        EXPECT_EQ(m->PlainCountUsed, 1);
    }
}

TEST(MultiCoupon, CouponFees) {
    // A coupon of 101 rows: 51 kronor as V75 (fee 4), 101 kronor as RA75 (fee 5).
    EXPECT_EQ(CouponFeeForStake(V75CouponStake(101)), 4);
    EXPECT_EQ(CouponFeeForStake(RA75CouponStake(101)), 5);

    auto m = makeModel();
    // Leg 1 has A and B, and legs 2 and 3 have ten A each: 2 × 10 × 10 = 200 rows in one coupon,
    // 100 kronor as V75 and 200 as RA75.
    markLegs(*m, {"", "AB", "AAAAAAAAAA", "AAAAAAAAAA", "A", "A", "A", "A"});  // one coupon of 200 rows
    BuildSystemFromAbcdTable(*m);
    ASSERT_EQ(m->shown.AbcdCouponCount, 1);
    EXPECT_EQ(m->shown.CouponFeesV75, 4);
    EXPECT_EQ(m->shown.CouponFeesRA75, 7);
}

// A build without coupons shows "0 kup." and its count of no rows, and
// nothing of the system before it; its caller prices the rows.
TEST(MultiCoupon, NoCouponShowsNoRowsAndEmptiesTheList) {
    auto m = makeModel();
    markLegs(*m, {"", "AB", "A", "A", "A", "A", "A", "A"});
    BuildSystemFromAbcdTable(*m);
    // The first build stores one coupon, so the second build can show that an empty build clears
    // it.
    ASSERT_EQ(m->shown.StoredCouponCount, 1);
    // Striking every class leaves no pattern for the builder.
    ExcludeAllAbcdRows(*m);
    BuildSystemFromAbcdTable(*m);
    EXPECT_EQ(m->shown.AbcdCouponCount, 0);
    EXPECT_EQ(m->display.LabelKup, "0 kup.");
    EXPECT_EQ(m->display.LabelRadantal, "0 rader");
    EXPECT_EQ(m->display.Prisrader, "");
    EXPECT_EQ(m->shown.StoredCouponCount, 0);
    EXPECT_EQ(m->CouponListCount, 0);
    EXPECT_EQ(m->CouponList[1], 0);
    EXPECT_EQ(m->CouponIncluded[1], 0);
    EXPECT_EQ(m->shown.CouponSystemBuilt, 0);
}

TEST(MultiCoupon, LoadedCouponSelectionIsKeptOnce) {
    auto m = makeModel();
    markLegs(*m, {"", "AB", "AB", "A", "A", "A", "A", "A"});
    ToggleWinnerCount(*m, 2, 1);  // leaves AA and BB: two coupons
    BuildSystemFromAbcdTable(*m);
    ASSERT_EQ(m->shown.AbcdCouponCount, 2);
    // Drops coupon 2 from the selection and asks the next build to keep the loaded selection.
    m->CouponIncluded[2] = 0;
    m->KeepLoadedCouponSelection = 1;
    BuildSystemFromAbcdTable(*m);
    EXPECT_EQ(m->CouponIncluded[1], 1);
    EXPECT_EQ(m->CouponIncluded[2], 0);
    // One build uses up the keep flag, so the build below includes coupon 2 again.
    EXPECT_EQ(m->KeepLoadedCouponSelection, 0);
    BuildSystemFromAbcdTable(*m);
    EXPECT_EQ(m->CouponIncluded[2], 1);
}

// Random rank markings and filters: the fast merge gives the reference's
// coupons, order, rows and shares.
TEST(MultiCoupon, FastMergeEqualsTheLiteralScan) {
    // A fixed seed keeps the walk repeatable.
    std::mt19937 rng(20261214);
    auto pick = [&rng](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    int compared = 0, withCoupons = 0;
    // comparisonWalk gives the number of rounds to compare. Rounds skipped for size do not count,
    // so the loop runs until that many are done.
    const int comparisons = comparisonWalk(400, 100);
    for (int round = 0; compared < comparisons; ++round) {
        auto m = makeModel();
        for (int leg = 1; leg <= 7; ++leg) {
            // 1..4 ranks in use, four only now and then to keep the reference quick.
            int used = 1 + pick(3);
            if (pick(6) == 0) used = 4;
            int ranks[4] = {1, 2, 3, 4};
            std::shuffle(ranks, ranks + 4, rng);
            int h = 1;
            // Each chosen rank gets one to three horses, with start numbers running upward and
            // capped at 15.
            for (int r = 0; r < used && h <= 15; ++r)
                for (int n = 1 + pick(3); n > 0 && h <= 15; --n) rankClick(*m, leg, ranks[r], h++);
        }
        // Adds up to three winner-count bans with rank 1..4 and count 0..7.
        for (int t = pick(4); t > 0; --t) ToggleWinnerCount(*m, 1 + pick(4), pick(8));
        for (int t = pick(3); t > 0; --t) {
            // Cell codes of letter 1..4 and leg 1..7 go to conditions 1..3, but a count of 0..2 is
            // forbidden only on condition 1 and only when that count is not locked.
            m->AbcdConditionClick = (1 + pick(4)) * 10 + 1 + pick(7);
            ToggleAbcdConditionCell(*m, 1 + pick(3));
            m->AbcdConditionClick = pick(3);
            if (m->AbcdConditionLockedCounts[m->AbcdConditionClick][1] == 0) ToggleAbcdConditionCount(*m, 1);
        }
        for (int t = pick(3); t > 0; --t) {
            m->AbcListClickCol = 0;
            // Strikes list rows 1..20; a click on a row without a class changes nothing, as the
            // list tests show.
            m->AbcListClickRow = 1 + pick(20);
            ToggleAbcdListRow(*m);
        }
        int selected = 0;
        for (int i = 1; i <= 16384; ++i)
            selected += m->Combinations.at(9, i) && m->Combinations.at(10, i) && m->Combinations.at(11, i) && m->Combinations.at(12, i);
        // Rounds with more than 3000 patterns are skipped so the pairwise reference stays quick.
        if (selected > 3000) continue;
        const LiteralSystem lit = literalBuild(*m);
        BuildSystemFromAbcdTable(*m);
        expectSameAsLiteral(*m, lit, "round " + std::to_string(round));
        if (lit.n > 0) {
            ++withCoupons;
            int64_t sum = 0;
            // The coupons' rows must add up to the system's count and to the rows the filters
            // leave. Each leg's per-horse rows must also sum to that total, since every row has
            // one horse per leg.
            for (int c = 1; c <= lit.n; ++c) sum += m->AbcdCouponRows[c];
            EXPECT_EQ(sum, m->shown.SystemRowCount);
            EXPECT_EQ(m->shown.SystemRowCount, m->RemainingRows);
            for (int leg = 1; leg <= 7; ++leg) {
                int64_t legSum = 0;
                for (int h = 1; h <= 15; ++h) legSum += m->SystemRowsPerHorse[leg][h];
                EXPECT_EQ(legSum, sum);
            }
        }
        ++compared;
    }
    // At least three in four compared rounds must yield coupons, so the walk cannot pass on empty
    // systems alone.
    EXPECT_GT(withCoupons, comparisons * 3 / 4);
}

TEST(MultiCoupon, MergeOfScatteredCouponsEqualsTheLiteralScan) {
    // Arbitrary disjoint sets of single patterns exercise the any-position passes.
    std::mt19937 rng(77);
    for (int round = 0; round < comparisonWalk(200, 48); ++round) {
        std::vector<int> keys;
        for (int key = 1; key <= 16384; ++key)
            if (rng() % 1000 < 5 + 10 * (round % 8)) keys.push_back(key);
        if (keys.size() > 1000) keys.resize(1000);
        std::vector<multicoupon::Coupon> in;
        std::vector<std::array<int, 8>> ref(1);
        for (int key : keys) {
            multicoupon::Coupon c{};
            std::array<int, 8> r{};
            int rest = key - 1;
            for (int k = 7; k >= 1; --k) {
                // Each single pattern is one letter per leg: the builder's coupon holds the mask 1
                // << (rank−1) and the reference holds the code rank. For example, key 2 gives A in
                // legs 1..6 and B in leg 7.
                c[k] = static_cast<uint8_t>(1u << (rest % 4));
                r[k] = rest % 4 + 1;
                rest /= 4;
            }
            in.push_back(c);
            ref.push_back(r);
        }
        // Reference: the pairwise passes on codes.
        const int couponCount = literalMerge(ref, static_cast<int>(keys.size()));
        const auto out = multicoupon::mergeCoupons(in);
        ASSERT_EQ(static_cast<int>(out.size()), couponCount) << round;
        for (int c = 1; c <= couponCount; ++c)
            for (int k = 1; k <= 7; ++k) ASSERT_EQ(abcd::maskToCode(out[c - 1][k]), ref[c][k]) << round << " coupon " << c;
    }
}

TEST(SystemBuild, CommandsAskAndRefuseAsTheyShould) {
    RecordingDialogs dialogs;
    auto m = makeModel();
    m->setDialogs(&dialogs);
    // With no horse marked, the command only shows a notice and the smart reduction refuses.
    BuildMultiCouponSystemCommand(*m);
    EXPECT_EQ(dialogs.texts(RecordingDialogs::Kind::Notice), QStringList{"Markera först minst en häst i varje avdelning."});
    EXPECT_FALSE(PrepareSmartReduction(*m));

    markLegs(*m, {"", "AB", "A", "A", "A", "A", "A", "A"});
    dialogs.clear();
    m->shown.SingleRowsPresent = 1;  // "Flerkupongsystem" asks before it replaces single rows
    dialogs.answers.push_back(true);
    // The queued Yes lets the build replace the single rows with one coupon, AB in leg 1, of two
    // rows.
    BuildMultiCouponSystemCommand(*m);
    EXPECT_EQ(dialogs.texts(RecordingDialogs::Kind::Question), QStringList{"Enkelraderna raderas. Är det OK?    "});
    EXPECT_EQ(m->display.LabelKup, "1 kup.");
    EXPECT_EQ(m->display.LabelRadantal, "2 rader");

    // A direct build asks before dropping single rows; No changes nothing.
    dialogs.clear();
    m->shown.SingleRowsPresent = 1;
    // With no Yes queued, the build returns false and the single rows stay marked.
    EXPECT_FALSE(ConfirmAndBuildSystem(*m));
    EXPECT_EQ(dialogs.texts(RecordingDialogs::Kind::Question), QStringList{"Enkelraderna raderas. Är det OK?    "});
    EXPECT_EQ(m->shown.SingleRowsPresent, 1);

    // The smart reduction on an unsaved coupon system asks; a saved one keeps its row count.
    dialogs.clear();
    m->shown.SingleRowsPresent = 0;
    // Rebuilds so that an unsaved coupon system exists.
    BuildMultiCouponSystemCommand(*m);
    EXPECT_FALSE(PrepareSmartReduction(*m));
    EXPECT_EQ(dialogs.texts(RecordingDialogs::Kind::Question), QStringList{"Kupongerna raderas. Är det OK?    "});
    EXPECT_EQ(m->shown.CouponSystemBuilt, 1);
    m->shown.SystemSaved = 1;
    // Once the system is saved, the reduction goes ahead, clears the built flag and keeps the two
    // rows as its input count.
    EXPECT_TRUE(PrepareSmartReduction(*m));
    EXPECT_EQ(m->shown.CouponSystemBuilt, 0);
    EXPECT_EQ(m->display.LRaderoreduc, "2");
    EXPECT_EQ(m->KeepMultiCouponResults, 0);

    // A condition switch sends the build to the conditional engine.
    m->CBUtdelning = true;
    ConfirmAndBuildSystem(*m);
    EXPECT_EQ(m->PlainCountUsed, 0);
}

}  // namespace

namespace {

// The letter-set codes a merge yields, both ways round.
TEST(MultiCoupon, MergedCodesFollowTheCodeTable) {
    // Codes 1..4 are the single letters A..D, 5..10 the pairs, 11..14 the triples and 15 all four;
    // for example A with BC (1 and 8) gives ABC, 11.
    struct Case { int a, b, merged; };
    const Case cases[] = {
        {1, 2, 5},   {1, 3, 6},   {1, 4, 7},   {2, 3, 8},   {2, 4, 9},   {3, 4, 10},  {5, 3, 11},  {5, 4, 12},
        {5, 10, 15}, {6, 2, 11},  {6, 4, 13},  {6, 9, 15},  {7, 2, 12},  {7, 3, 13},  {7, 8, 15},  {1, 8, 11},
        {1, 9, 12},  {1, 10, 13}, {1, 14, 15}, {2, 6, 11},  {2, 7, 12},  {2, 10, 14}, {2, 13, 15}, {3, 5, 11},
        {3, 7, 13},  {3, 9, 14},  {3, 12, 15}, {4, 5, 12},  {4, 6, 13},  {4, 8, 14},  {4, 11, 15}, {8, 4, 14},
        {8, 7, 15},  {9, 3, 14},  {9, 6, 15},  {10, 5, 15}, {11, 4, 15}, {12, 3, 15}, {13, 2, 15}, {14, 1, 15},
    };
    for (const Case& c : cases)
        for (const auto& [first, second] : {std::pair{c.a, c.b}, std::pair{c.b, c.a}}) {
            multicoupon::Coupon x{}, y{};
            // Six equal legs leave leg 7 as the only difference, so every pair must merge into one
            // coupon.
            for (int pos = 1; pos <= 6; ++pos) x[pos] = y[pos] = 1;  // A
            x[7] = static_cast<uint8_t>(abcd::codeToMask(first));
            y[7] = static_cast<uint8_t>(abcd::codeToMask(second));
            const auto out = multicoupon::mergeCoupons({x, y});
            ASSERT_EQ(out.size(), 1u) << first << " " << second;
            EXPECT_EQ(abcd::maskToCode(out[0][7]), c.merged) << first << " " << second;
        }
}

}  // namespace
