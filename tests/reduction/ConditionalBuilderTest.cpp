/*
 * Tests the conditional system build, which walks the rows allowed by the conditions, counts them,
 * merges them into coupons and publishes counts, labels, prices and shares into the model. The
 * randomized tests give two or more models identical setups by copying one generator, build one
 * with BuildSystemWithRowConditions and the other with the literal build, then compare progress
 * polls, dialog texts and every published field. Brute force and coupon expansion check the
 * accepted row set. The fixed cases pin down the polls every 400 accepted rows, cancellation, the
 * 5500-coupon and one-million-row limits, prices, coupon order and a kept coupon selection.
 */
#include "EngineSetup.h"
#include "model/Model.h"
#include "reduction/ConditionalBuilder.h"
#include "reduction/BusyPoll.h"
#include "reduction/RowWalk.h"
#include "reduction/WalkWorkers.h"
#include "HeldWalk.h"
#include "ModelTest.h"
#include "RecordingDialogs.h"
#include "WalkSize.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <functional>
#include <iostream>
#include <memory>
#include <set>

using namespace enginetest;

namespace {

// Everything a conditional build publishes, compared field by field.
void expectSameSystem(const Model& a, const Model& b) {
    EXPECT_EQ(a.ConditionedRowCount, b.ConditionedRowCount);
    EXPECT_EQ(a.StoreRowsOnCount, b.StoreRowsOnCount);
    EXPECT_EQ(a.display.LabelRadantal, b.display.LabelRadantal);
    EXPECT_EQ(a.display.LRaderoreduc, b.display.LRaderoreduc);
    EXPECT_EQ(a.display.LabelKup, b.display.LabelKup);
    EXPECT_EQ(a.display.Prisrader, b.display.Prisrader);
    EXPECT_EQ(a.shown.AbcdCouponCount, b.shown.AbcdCouponCount);
    EXPECT_EQ(a.shown.StoredCouponCount, b.shown.StoredCouponCount);
    EXPECT_EQ(a.CouponListCount, b.CouponListCount);
    EXPECT_EQ(a.shown.SystemRowCount, b.shown.SystemRowCount);
    EXPECT_EQ(a.shown.BuiltRowCount, b.shown.BuiltRowCount);
    EXPECT_EQ(a.shown.CouponSystemBuilt, b.shown.CouponSystemBuilt);
    EXPECT_EQ(a.shown.StakeKronor, b.shown.StakeKronor);
    EXPECT_EQ(a.shown.StakeHalfKrona, b.shown.StakeHalfKrona);
    EXPECT_EQ(a.shown.CouponFeesV75, b.shown.CouponFeesV75);
    EXPECT_EQ(a.shown.CouponFeesRA75, b.shown.CouponFeesRA75);
    EXPECT_EQ(a.CouponFeeInUse, b.CouponFeeInUse);
    EXPECT_EQ(a.shown.SystemShareValid, b.shown.SystemShareValid);
    EXPECT_EQ(a.SystemRowsPerHorse, b.SystemRowsPerHorse);
    EXPECT_EQ(a.SystemRowsPerHorseCopy, b.SystemRowsPerHorseCopy);
    EXPECT_EQ(a.shown.SystemSharePercent, b.shown.SystemSharePercent);
    EXPECT_EQ(a.CouponIncluded, b.CouponIncluded);
    EXPECT_EQ(a.CouponList, b.CouponList);
    EXPECT_EQ(a.AbcdCouponRows, b.AbcdCouponRows);
    EXPECT_EQ(a.KeepLoadedCouponSelection, b.KeepLoadedCouponSelection);
    EXPECT_EQ(a.PointProductMin, b.PointProductMin);
    EXPECT_EQ(a.PointProductMax, b.PointProductMax);
    // Row table columns are compared only for coupons a built system publishes, so a cancelled or
    // counting-only build does not compare unused rows.
    const int coupons = a.shown.CouponSystemBuilt ? a.shown.AbcdCouponCount : 0;
    for (int i = 1; i <= coupons; ++i)
        for (int col = 0; col <= 7; ++col)
            ASSERT_EQ(a.RowTable.at(col, i), b.RowTable.at(col, i)) << "coupon " << i << " column " << col;
    for (int plane = 0; plane <= 12; ++plane)
        for (int c = 1; c <= AbcdPlanes::kCombinations; ++c)
            ASSERT_EQ(a.Combinations.at(plane, c), b.Combinations.at(plane, c));
}

// The rows that the published coupons play, by leg.
std::set<Row> rowsOfCoupons(const Model& m) {
    // Expands each coupon, whose leg masks hold bit h-1 for start number h, into the cartesian
    // product of its legs.
    std::set<Row> rows;
    for (int i = 1; i <= m.shown.AbcdCouponCount; ++i) {
        // Starts from one empty row, and each leg multiplies the partial rows by the horses marked
        // in that leg's mask.
        std::vector<Row> partial{Row{}};
        for (int leg = 1; leg <= 7; ++leg) {
            std::vector<Row> next;
            for (const Row& r : partial)
                for (int h = 1; h <= 15; ++h)
                    if (m.RowTable.at(leg, i) & (1 << (h - 1))) {
                        Row x = r;
                        x[leg] = static_cast<uint8_t>(h);
                        next.push_back(x);
                    }
            partial = next;
        }
        // A row produced twice means two coupons overlap, which the merge must not allow; the
        // insert result catches it.
        for (const Row& r : partial) EXPECT_TRUE(rows.insert(r).second) << "a row on two coupons";
    }
    return rows;
}

// The rows of the whole marking: the product of the ranked horses per leg.
int64_t fullRowCount(const Model& m) {
    // A leg with no ranked horse makes the product zero.
    int64_t full = 1;
    for (int leg = 1; leg <= 7; ++leg) {
        int ranked = 0;
        // Index 0 of each group's rank list holds that group's horse count, so the sum over groups
        // 1..4 is the leg's ranked horses.
        for (int g = 1; g <= 4; ++g) ranked += m.HorseRanks[leg].b[g][0];
        full *= ranked;
    }
    return full;
}

// Counts the rows a walk accepts; each accept call carries a horse bitmask for one prefix, so the
// rows it adds are its set bits.
struct CountingSink : AcceptedRowSink {
    uint64_t accepted = 0;
    bool accept(uint32_t, uint32_t horses) override {
        accepted += static_cast<uint64_t>(std::popcount(horses));
        // Returning true lets the walk go on.
        return true;
    }
};

// Fixture around the model from ModelTest, with a game type and row storage switched on so that
// builds publish coupons.
class Engine : public ModelTest<> {
protected:
    void SetUp() override {
        m.GameType = QStringLiteral("v75");
        m.StoreRowsOnCount = 1;
    }
    // Each build records its progress polls in progress.
    void build() { BuildSystemWithRowConditions(m, progress.callback()); }

    ProgressLog progress;
};

// One start-number condition that removes exactly the row with start number
// a in leg1 and b in leg2 (both marked: hit count 2 forbidden).
void removePair(Model& m, int n, int leg1, int a, int leg2, int b) {
    // Marks number a in leg1 and b in leg2 for condition n; a row holding both scores hit count 2,
    // which the forbidden count rejects, while rows holding one or neither pass.
    m.StartNumberConditionMarks[leg1][a][n] = 1;
    m.StartNumberConditionMarks[leg2][b][n] = 1;
    m.StartNumberConditionDefined[n] = 1;
    m.StartNumberConditionActive[n] = 1;
    m.StartNumberConditionForbiddenCounts[2][n] = 1;
    m.VlkstartnrJA = true;
}

// Checks MergeRowCodesIntoCoupons against repeated pairwise merging over the whole table;
// digits[p] caps the start numbers drawn in position p, and digits[0] is unused.
void expectMergeEqualsLiteral(std::mt19937& rng, int rounds, int maxCount, const std::array<uint32_t, 8>& digits) {
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE(round);
        // Random row codes over start numbers 1..digits[p] in position p.
        std::set<uint32_t> codes;
        // Duplicate codes collapse in the set, so a round may hold fewer than count rows.
        const int count = std::uniform_int_distribution<int>(1, maxCount)(rng);
        for (int i = 0; i < count; ++i) {
            uint32_t code = 0;
            // Packs one hex digit per position, position 1 highest; digits 1, 2 and 3 in positions
            // 1..3 followed by 1s give 0x1231111.
            for (int p = 1; p <= 7; ++p) code = code * 16 + std::uniform_int_distribution<uint32_t>(1, digits[p])(rng);
            codes.insert(code);
        }
        // The set's ascending order is the sorted input the merge receives.
        const std::vector<uint32_t> sorted(codes.begin(), codes.end());
        const std::vector<CouponMasks> fast = MergeRowCodesIntoCoupons(sorted);

        // Literal passes over the table.
        std::vector<std::array<uint16_t, 8>> t;
        std::vector<bool> live;
        for (uint32_t c : sorted) {
            std::array<uint16_t, 8> r{};
            // Turns each digit back into a one-bit mask for its position, so later ORs collect
            // start numbers.
            for (int p = 1; p <= 7; ++p) r[p] = static_cast<uint16_t>(1u << ((c >> (4 * (7 - p))) & 15u));
            t.push_back(r);
        }
        // With fewer than two rows nothing can merge and the table is already the expected result.
        if (t.size() >= 2)
            for (int p = 7; p >= 1; --p) {
                std::vector<bool> dropped(t.size(), false);
                for (size_t u = 0; u < t.size(); ++u) {
                    if (dropped[u]) continue;
                    for (size_t v = u + 1; v < t.size(); ++v) {
                        if (dropped[v]) continue;
                        bool same = true;
                        for (int q = 1; q <= 7; ++q) same = same && (q == p || t[u][q] == t[v][q]);
                        if (same) {
                            t[u][p] |= t[v][p];
                            dropped[v] = true;
                        }
                    }
                }
                // Dropped rows are removed only after the pass, so indices stay valid while the
                // pass scans.
                std::vector<std::array<uint16_t, 8>> kept;
                for (size_t i = 0; i < t.size(); ++i)
                    if (!dropped[i]) kept.push_back(t[i]);
                t = kept;
            }
        // Same number of coupons in the same order, compared mask by mask.
        ASSERT_EQ(fast.size(), t.size());
        for (size_t i = 0; i < t.size(); ++i) EXPECT_EQ(fast[i], t[i]) << "coupon " << i;
    }
}


}  // namespace

// Random cases built by the fast engine and by the literal build must match in every published
// field, and any built system must play exactly the brute-force accepted rows.
TEST(EngineEquality, FastEngineEqualsLiteralBuildAndBruteForceOnRandomCases) {
    std::mt19937 rng(20261214);
    int withCoupons = 0, cancelled = 0, reduced = 0;
    const int rounds = comparisonWalk(300, 120);
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE(round);
        Model fast, literal;
        RecordingDialogs d1, d2;
        fast.setDialogs(&d1);
        literal.setDialogs(&d2);
        // Copies of one generator give both models the same random setup; discarding from the
        // original moves the next round to other numbers.
        std::mt19937 a = rng, b = rng;
        randomSetup(fast, a, 4);
        randomSetup(literal, b, 4);
        rng.discard(1000);

        ProgressLog p1, p2;
        // Every tenth round, from round 7, cancels at the second poll, so cancellation is compared
        // too.
        if (round % 10 == 7) p1.cancelAtCall = p2.cancelAtCall = 1;
        BuildSystemWithRowConditions(fast, p1.callback());
        LiteralBuildSystemWithRowConditions(literal, p2.callback());
        EXPECT_EQ(p1.calls, p2.calls);
        EXPECT_EQ(d1.allTexts(), d2.allTexts());
        expectSameSystem(fast, literal);
        if (fast.shown.CouponSystemBuilt) ++withCoupons;
        // A cancelled build leaves the row count label empty.
        if (fast.display.LabelRadantal.isEmpty()) ++cancelled;

        if (fast.shown.CouponSystemBuilt) {
            // Counted as reduced only when conditions removed rows and the result spans more than
            // one coupon, so merging is exercised.
            if (fast.ConditionedRowCount < fullRowCount(fast) && fast.shown.AbcdCouponCount > 1) ++reduced;
            const std::vector<Row> brute = BruteForceAcceptedRows(fast);
            EXPECT_EQ(static_cast<int>(brute.size()), fast.ConditionedRowCount);
            const std::set<Row> played = rowsOfCoupons(fast);
            EXPECT_EQ(played, std::set<Row>(brute.begin(), brute.end()));
        }
    }
    // The random cases reach every outcome often enough to mean something.
    EXPECT_GT(withCoupons, rounds / 3);
    EXPECT_GT(cancelled, rounds / 60);
    EXPECT_GT(reduced, rounds / 5);
    std::cout << withCoupons << " built, " << reduced << " reduced, " << cancelled << " cancelled\n";
}

// The threaded build with one, two and eight workers must match the literal build, including the
// polls and dialogs under cancellation.
TEST(EngineThreads, OneTwoAndEightWorkersEqualTheLiteralBuild) {
    std::mt19937 rng(24);
    int withCoupons = 0, cancelled = 0;
    const int rounds = comparisonWalk(300, 60);
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE(round);
        std::mt19937 setup = rng;
        rng.discard(1000);
        Model literal;
        RecordingDialogs literalDialogs;
        literal.setDialogs(&literalDialogs);
        std::mt19937 a = setup;
        randomSetup(literal, a, 5);
        ProgressLog literalProgress;
        // Rounds ending in 3 cancel at the first poll, rounds ending in 7 at the third, the rest
        // run to the end.
        const int cancelAt = round % 10 == 3 ? 0 : round % 10 == 7 ? 2 : -1;
        literalProgress.cancelAtCall = cancelAt;
        LiteralBuildSystemWithRowConditions(literal, literalProgress.callback());
        if (literal.shown.CouponSystemBuilt) ++withCoupons;
        if (literal.display.LabelRadantal.isEmpty()) ++cancelled;

        for (int workers : {1, 2, 8}) {
            SCOPED_TRACE(workers);
            // Sets the walk's worker count for this scope only.
            const ScopedWalkWorkers scoped(workers);
            Model threaded;
            RecordingDialogs dialogs;
            threaded.setDialogs(&dialogs);
            std::mt19937 b = setup;
            randomSetup(threaded, b, 5);
            ProgressLog progress;
            progress.cancelAtCall = cancelAt;
            BuildSystemWithRowConditions(threaded, progress.callback());
            EXPECT_EQ(progress.calls, literalProgress.calls);
            EXPECT_EQ(dialogs.allTexts(), literalDialogs.allTexts());
            expectSameSystem(threaded, literal);
            // No worker may still be running once the build returns, whether it finished or was
            // cancelled.
            EXPECT_EQ(RunningWalkWorkers(), 0);
        }
    }
    EXPECT_GT(withCoupons, rounds / 3);
    EXPECT_GT(cancelled, rounds / 30);
}

// Groups of many start-number conditions, whose counts the walk keeps up step
// by step rather than summing them at the last position.
TEST(EngineEquality, LargeGroupsEqualTheLiteralBuild) {
    std::mt19937 rng(2400);
    auto chance = [&rng](double p) { return std::uniform_real_distribution<double>(0, 1)(rng) < p; };
    auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    int reduced = 0;
    const int rounds = comparisonWalk(60, 20);
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE(round);
        std::mt19937 setup = rng;
        rng.discard(1000);
        Model fast, literal;
        // Both models get the random setup; the group conditions below are then written
        // identically into each.
        for (Model* m : {&fast, &literal}) {
            std::mt19937 a = setup;
            randomSetup(*m, a, 4);
        }
        const int conditions = pick(30, 100);
        std::array<int, 4> low{}, high{};
        for (int g = 1; g <= 3; ++g) {
            // Each group holds about half the conditions, about 70 % of them
            // fulfilled; some groups let every count through.
            if (chance(0.3)) {
                high[g] = conditions;
                continue;
            }
            // For example with 50 conditions low falls in 10..20 and high in low..low+10.
            low[g] = pick(conditions / 5, conditions * 2 / 5);
            high[g] = low[g] + pick(0, conditions / 5);
        }
        // Vectors are indexed 1..conditions; entry 0 stays unused.
        std::vector<std::array<int, 4>> member(conditions + 1);
        std::vector<std::array<std::array<uint8_t, 16>, 8>> marks(conditions + 1);
        std::vector<std::array<uint8_t, 8>> forbidden(conditions + 1);
        for (int n = 1; n <= conditions; ++n) {
            for (int leg = 1; leg <= 7; ++leg)
                for (int h = 1; h <= 15; ++h) marks[n][leg][h] = chance(0.3) ? 1 : 0;
            for (int k = 0; k <= 7; ++k) forbidden[n][k] = chance(0.3) ? 1 : 0;
            for (int g = 1; g <= 3; ++g) member[n][g] = chance(0.5) ? 1 : 0;
            // A condition in no group is put into one at random, so each condition counts
            // somewhere.
            if (member[n][1] + member[n][2] + member[n][3] == 0) member[n][pick(1, 3)] = 1;
        }
        for (Model* m : {&fast, &literal}) {
            m->VlkstartnrJA = true;
            for (int n = 1; n <= conditions; ++n) {
                for (int leg = 1; leg <= 7; ++leg)
                    for (int h = 1; h <= 15; ++h) m->StartNumberConditionMarks[leg][h][n] = marks[n][leg][h];
                m->StartNumberConditionDefined[n] = 1;
                m->StartNumberConditionActive[n] = 1;
                for (int k = 0; k <= 7; ++k) {
                    m->StartNumberConditionForbiddenCounts[k][n] = forbidden[n][k];
                    // Locked counts are cleared so only forbidden counts and group bounds decide.
                    m->StartNumberConditionLockedCounts[k][n] = 0;
                }
                for (int g = 1; g <= 3; ++g) m->GroupConditionMember[g][n] = static_cast<uint8_t>(member[n][g]);
            }
            for (int g = 1; g <= 3; ++g) {
                m->GroupConditionActive[g] = 1;
                // Bounds are stored as bytes, which holds since at most 100 conditions are drawn.
                m->GroupConditionBounds[g] = {static_cast<uint8_t>(low[g]), static_cast<uint8_t>(high[g])};
            }
        }
        ProgressLog p1, p2;
        BuildSystemWithRowConditions(fast, p1.callback());
        LiteralBuildSystemWithRowConditions(literal, p2.callback());
        EXPECT_EQ(p1.calls, p2.calls);
        expectSameSystem(fast, literal);
        if (fast.shown.CouponSystemBuilt && fast.ConditionedRowCount < fullRowCount(fast)) ++reduced;
    }
    EXPECT_GT(reduced, rounds / 6);
}

// Two wide legs (up to all fifteen horses, large point values), which the
// walk puts last and tests together for every prefix of the other five: every
// condition kind touching them, with one worker and with eight.
TEST(EngineEquality, WideLastLegsEqualTheLiteralBuild) {
    std::mt19937 rng(2915);
    auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    int reduced = 0;
    const int rounds = comparisonWalk(80, 20);
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE(round);
        std::mt19937 setup = rng;
        rng.discard(1000);
        // wide2 = 1 + (wide1 + k) % 7 with k in 0..5 never equals wide1, since that would need k =
        // 6; wide1 = 7 and k = 0 give wide2 = 1.
        const int wide1 = pick(1, 7), wide2 = 1 + (wide1 + pick(0, 5)) % 7;
        // The first wide leg ranks 8..15 horses, the second 12..15.
        const std::array<int, 2> width = {pick(8, 15), pick(12, 15)};
        const bool bigPoints = round % 2 == 0;
        // Point values for conditions 1..100 in the two wide legs, drawn once per round so every
        // model gets the same; entry 0 is unused.
        std::array<std::array<std::array<uint8_t, 16>, 2>, 101> points{};
        for (auto& c : points)
            for (auto& leg : c)
                for (auto& v : leg) v = static_cast<uint8_t>(pick(0, 255));
        std::array<std::array<uint8_t, 16>, 8> tight{};  // the product condition cut through the rows
        for (auto& leg : tight)
            for (auto& v : leg) v = static_cast<uint8_t>(pick(0, 255));
        // The product condition's mode and the seeds of its two bound rows are also fixed before
        // any model is prepared.
        const int tightMode = pick(0, 1);
        const std::array<unsigned, 2> tightRows = {static_cast<unsigned>(rng()), static_cast<unsigned>(rng())};
        auto prepare = [&](Model& m) {
            std::mt19937 a = setup;
            randomSetup(m, a, 2);
            for (int i = 0; i < 2; ++i) {
                const int leg = i == 0 ? wide1 : wide2;
                // Horses up to the width get a group from 1 to 4 that shifts with the round; the
                // rest are unranked.
                for (int h = 1; h <= 15; ++h) setHorseRank(m, leg, h, h <= width[i] ? 1 + (h * 7 + round) % 4 : 0);
                if (bigPoints)
                    for (int c = 1; c <= 100; ++c)
                        for (int h = 1; h <= 15; ++h) m.PointConditionPoints[c][leg][h] = points[c][i][h];
            }
            // Planes are recounted after the ranks change, before the build reads them.
            recountPlanes(m);
            if (!bigPoints) return;
            // Bounds at the products of two rows, so that they fall among the
            // products of one prefix's last two legs.
            const int c = 50;
            m.VlkvinstchJA = true;
            m.PointConditionActive[c] = m.PointProductActive[c] = 1;
            m.PointProductMode[c] = tightMode;
            std::array<int64_t, 2> bound{};
            for (int i = 0; i < 2; ++i) {
                // Each bound is the point product of one random ranked row, so the bounds sit
                // among real row products.
                std::mt19937 r(tightRows[i]);
                bound[i] = 1;
                for (int leg = 1; leg <= 7; ++leg) {
                    std::vector<int> ranked;
                    for (int h = 1; h <= 15; ++h) {
                        if (leg != wide1 && leg != wide2) m.PointConditionPoints[c][leg][h] = tight[leg][h];
                        if (m.HorseRanks[leg].b[0][h] != 0) ranked.push_back(h);
                    }
                    // ranked must be non-empty here, since it is indexed modulo its size.
                    const int h = ranked[r() % ranked.size()];
                    // A zero point value counts as 1 in the bound product.
                    bound[i] *= std::max(1, static_cast<int>(m.PointConditionPoints[c][leg][h]));
                }
            }
            // Sorting puts the smaller product in the minimum.
            std::sort(bound.begin(), bound.end());
            // Stores the value as mantissa times 10^zeros: 255^7 = 70110209207109375 is divided by
            // 1000 three times to 70110209 with 9 zeros. Dividing truncates, so the stored bound
            // can be slightly below the product.
            auto setBound = [](int64_t value, int32_t& mantissa, int32_t& zeros) {
                zeros = 0;
                while (value >= 2000000000) {
                    value /= 1000;
                    zeros += 3;
                }
                mantissa = static_cast<int32_t>(value);
            };
            setBound(bound[0], m.PointProductMinMantissa[c], m.PointProductMinZeros[c]);
            setBound(bound[1], m.PointProductMaxMantissa[c], m.PointProductMaxZeros[c]);
        };
        Model literal;
        RecordingDialogs literalDialogs;
        literal.setDialogs(&literalDialogs);
        prepare(literal);
        ProgressLog literalProgress;
        LiteralBuildSystemWithRowConditions(literal, literalProgress.callback());
        if (literal.shown.CouponSystemBuilt && literal.ConditionedRowCount < fullRowCount(literal)) ++reduced;
        // The literal build runs once and serves as the reference for both worker counts.
        for (int workers : {1, 8}) {
            SCOPED_TRACE(workers);
            const ScopedWalkWorkers scoped(workers);
            Model fast;
            RecordingDialogs dialogs;
            fast.setDialogs(&dialogs);
            prepare(fast);
            ProgressLog progress;
            BuildSystemWithRowConditions(fast, progress.callback());
            EXPECT_EQ(progress.calls, literalProgress.calls);
            EXPECT_EQ(dialogs.allTexts(), literalDialogs.allTexts());
            expectSameSystem(fast, literal);
        }
    }
    EXPECT_GT(reduced, rounds / 4);
}

// Walks too large for the literal build: the workers must agree with each
// other, and the count and the progress with one walk from start to end.
TEST(EngineThreads, LargeWalksEqualTheWalkFromStartToEnd) {
    std::mt19937 rng(2424);
    for (int round = 0; round < comparisonWalk(24, 8); ++round) {
        SCOPED_TRACE(round);
        std::mt19937 setup = rng;
        rng.discard(1000);

        // One walk on this thread, counting as the engine polls.
        Model serial;
        std::mt19937 s = setup;
        randomSetup(serial, s, 10);
        // The walker is driven directly with the prepared conditions and the leg order the engine
        // uses.
        const RowConditionSet set = PrepareRowConditions(serial);
        // Plane 0, which the walker reads, is set to pass only combinations that pass planes 9
        // through 12.
        for (int c = 1; c <= AbcdPlanes::kCombinations; ++c) {
            bool pass = true;
            for (int plane = 9; plane <= 12; ++plane) pass = pass && serial.Combinations.at(plane, c) == 1;
            serial.Combinations.at(0, c) = pass ? 1 : 0;
        }
        RowWalker walker(set, serial.HorseRanks, serial.Combinations, LegOrderByRankedHorses(serial.HorseRanks));
        CountingSink counting;
        walker.walk(counting);
        std::vector<int> polls;
        // Expected polls: one at 0 and each 400 accepted rows below the total.
        for (int64_t n = 0; n < static_cast<int64_t>(counting.accepted); n += 400) polls.push_back(static_cast<int>(n));
        const int n = static_cast<int>(counting.accepted);
        // The final count poll comes only when rows are stored and the count fits the stored-row
        // limit.
        if (serial.StoreRowsOnCount == 1 && n > 0 && n <= kMaxStoredRows) polls.push_back(n);
        // In rounds ending in 1 with over three polls, the build cancels at the middle poll; with
        // polls 0, 400, 800 and 1000 that is index 2.
        const int cancelAt = round % 4 == 1 && polls.size() > 3 ? static_cast<int>(polls.size()) / 2 : -1;
        // Polls end with the one that cancels.
        if (cancelAt >= 0) polls.resize(static_cast<size_t>(cancelAt) + 1);

        std::vector<std::unique_ptr<Model>> built;
        for (int workers : {1, 2, 8}) {
            SCOPED_TRACE(workers);
            const ScopedWalkWorkers scoped(workers);
            auto m = std::make_unique<Model>();
            RecordingDialogs dialogs;
            m->setDialogs(&dialogs);
            std::mt19937 b = setup;
            randomSetup(*m, b, 10);
            ProgressLog progress;
            progress.cancelAtCall = cancelAt;
            BuildSystemWithRowConditions(*m, progress.callback());
            EXPECT_EQ(progress.calls, polls);
            // A cancelled build is checked only through its empty row count label.
            if (cancelAt < 0) EXPECT_EQ(m->ConditionedRowCount, n);
            else EXPECT_TRUE(m->display.LabelRadantal.isEmpty());
            if (!built.empty()) expectSameSystem(*m, *built.front());
            // The dialogs object dies at the end of this iteration while the model lives on in
            // built, so the model drops its pointer first.
            m->setDialogs(nullptr);
            // Models are kept so each later worker count is compared with the first.
            built.push_back(std::move(m));
        }
    }
}

TEST_F(Engine, CancelDuringAThreadedRunEndsEveryWorkerAndClearsTheSystem) {
    const ScopedWalkWorkers scoped(8);
    // Index 0 is unused; legs 1..7 each hold 15 horses.
    markLegs(m, {0, 15, 15, 15, 15, 15, 15, 15});
    m.Vlkovrigt = true;
    m.shown.CouponSystemBuilt = 1;
    m.display.LabelKup = QStringLiteral("3 kup.");
    // The first part (one start number in each of the first two positions)
    // holds 15^5 rows, all four polls; the workers wait before every later
    // part until the cancel, so that they are still there on any machine.
    HeldWalk held(1);
    std::vector<int> running;
    int calls = 0;
    // Waiting for a held part before the cancel means the first part held
    // too few rows: fail rather than hang.
    const ScopedBusyPoll stuck([&] {
        if (calls == 0) return false;
        ADD_FAILURE() << "the first part ended before the fourth poll";
        held.release();
        return true;
    });
    // Records the running workers at each poll and cancels at the fourth, releasing the held parts
    // so waiting workers can see the cancel.
    BuildSystemWithRowConditions(m, [&](int) {
        running.push_back(RunningWalkWorkers());
        if (++calls < 4) return false;
        held.release();
        return true;
    });
    EXPECT_EQ(calls, 4);
    // A positive count at the last poll shows the cancel reached workers still walking.
    EXPECT_GT(running.back(), 0) << "the workers were still walking at the cancel";
    EXPECT_EQ(RunningWalkWorkers(), 0);
    EXPECT_TRUE(m.display.LabelRadantal.isEmpty());
    EXPECT_TRUE(m.display.LabelKup.isEmpty());
    EXPECT_EQ(m.shown.CouponSystemBuilt, 0);
    EXPECT_FALSE(m.display.busy);
}

// A press while the workers find no row to accept (no progress poll comes)
// still cancels on time.
TEST_F(Engine, APressWhileNoRowIsAcceptedCancelsTheThreadedRun) {
    const ScopedWalkWorkers scoped(2);
    markLegs(m, {0, 15, 15, 15, 15, 15, 15, 15});
    m.Vlkovrigt = true;
    // Marks every start number 1..15 as forbidden at occurrence 0, so no row is accepted and no
    // progress poll fires.
    for (int n = 1; n <= 15; ++n) m.NumberOccurrenceForbidden[n][0] = 1;  // every row lacks some number
    // The workers wait before every part but the first until the press, so
    // that the walk is still going at the second look on any machine.
    HeldWalk held(1);
    int looks = 0;
    // With no poll, cancellation must come through the busy poll; the second look releases the
    // held parts and asks to cancel.
    const ScopedBusyPoll press([&] {
        if (++looks < 2) return false;
        held.release();
        return true;
    });
    m.shown.CouponSystemBuilt = 1;
    build();
    EXPECT_EQ(looks, 2);
    // Not even the poll at 0 comes, as it waits on the first accepted row.
    EXPECT_TRUE(progress.calls.empty());
    EXPECT_EQ(RunningWalkWorkers(), 0);
    EXPECT_TRUE(m.display.LabelRadantal.isEmpty());
    EXPECT_EQ(m.shown.CouponSystemBuilt, 0);
}

TEST(EngineEquality, MergeEqualsMergeOverTheWholeTable) {
    std::mt19937 rng(7);
    // Few start numbers per position, so many codes share all positions but one and merge.
    expectMergeEqualsLiteral(rng, 200, 600, {0, 2, 2, 2, 4, 4, 4, 4});
}

// Many start numbers in some positions: large blocks and many runs, few merges.
TEST(EngineEquality, SparseRowsMergeAsOverTheWholeTable) {
    std::mt19937 rng(8);
    // Each array gives the highest start number per position; index 0 is unused.
    for (const std::array<uint32_t, 8>& digits : {std::array<uint32_t, 8>{0, 15, 15, 3, 3, 15, 2, 15},
                                                   std::array<uint32_t, 8>{0, 2, 15, 15, 15, 2, 2, 2},
                                                   std::array<uint32_t, 8>{0, 1, 5, 5, 5, 5, 5, 5}})
        expectMergeEqualsLiteral(rng, 5, 1200, digits);
}

TEST(EngineLegOrder, FewestRankedHorsesFirstTiesInLegOrder) {
    Model m;
    markLegs(m, {0, 3, 1, 3, 2, 1, 5, 2});
    // Leg sizes 3,1,3,2,1,5,2 sort to size 1: legs 2,5; size 2: 4,7; size 3: 1,3; size 5: 6.
    EXPECT_EQ(LegOrderByRankedHorses(m.HorseRanks), (std::array<int, 8>{0, 2, 5, 4, 7, 1, 3, 6}));
    Model same;
    markLegs(same, {0, 2, 2, 2, 2, 2, 2, 2});
    // All legs equal keeps the leg order.
    EXPECT_EQ(LegOrderByRankedHorses(same.HorseRanks), (std::array<int, 8>{0, 1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(Engine, FilteredCombinationsContributeNoRow) {
    // Leg 1 holds an A and a B horse, every other leg one A horse: two combinations.
    markLegs(m, {0, 2, 1, 1, 1, 1, 1, 1});
    m.Vlkovrigt = true;
    const int withB = 1 + (1 << 12);  // leg 1 B, the rest A
    // Each plane from HasRows to ConditionsOk is tested alone: the planes are recounted, then just
    // that plane is zeroed for the B combination.
    for (int plane = AbcdCombinationTable::HasRows; plane <= AbcdCombinationTable::ConditionsOk; ++plane) {
        recountPlanes(m);
        // Set again each pass, since a build can clear it, as NoRowAcceptedOnlyCounts shows.
        m.StoreRowsOnCount = 1;
        m.Combinations.at(plane, withB) = 0;
        build();
        EXPECT_EQ(m.ConditionedRowCount, 1) << "plane " << plane;
        EXPECT_EQ(m.RowTable.at(1, 1), 1) << "only start number 1 in leg 1";
        // Plane 0 records which combinations the build used.
        EXPECT_EQ(m.Combinations.at(0, withB), 0);
        EXPECT_EQ(m.Combinations.at(0, 1), 1);
    }
}

TEST_F(Engine, ProgressAt0And400And800ThenTheFinalCount) {
    // 10 x 10 x 10 rows, all accepted.
    markLegs(m, {0, 1, 1, 1, 1, 10, 10, 10});
    m.Vlkovrigt = true;
    // What the label held at each poll: the count of the poll before.
    std::vector<int> calls;
    std::vector<QString> shown;
    BuildSystemWithRowConditions(m, [&](int n) {
        calls.push_back(n);
        shown.push_back(m.display.LabelRadantal);
        return false;
    });
    EXPECT_EQ(calls, (std::vector<int>{0, 400, 800, 1000}));
    // The first poll sees no label, and the last already sees the final text.
    EXPECT_EQ(shown, (std::vector<QString>{QString(), "0", "400", "1000 rader"}));
    EXPECT_EQ(m.display.LabelRadantal, QStringLiteral("1000 rader"));
    EXPECT_EQ(m.display.LRaderoreduc, QStringLiteral("1000"));
    EXPECT_EQ(m.shown.AbcdCouponCount, 1);
    EXPECT_FALSE(m.display.busy);
}

TEST_F(Engine, PriceTextsByGameAndRowCount) {
    struct Case { const char* game; int rows; int kronor; int half; const char* price; };
    // Plain and v75 rows cost half a krona each, ra75 rows one krona: seven v75 rows give 3 kr and
    // one half krona, "3,50 kr".
    const Case cases[] = {
        {"v75", 1, 0, 1, "0,50 kr"}, {"", 1, 0, 1, "0,50 kr"}, {"ra75", 1, 1, 0, "1 kr"},
        {"v75", 8, 4, 0, "4,00 kr"}, {"v75", 7, 3, 1, "3,50 kr"}, {"ra75", 7, 7, 0, "7 kr"},
    };
    for (const Case& c : cases) {
        Model fresh;
        fresh.GameType = QString::fromLatin1(c.game);
        fresh.StoreRowsOnCount = 1;
        markLegs(fresh, {0, 1, 1, 1, 1, 1, 1, c.rows});
        fresh.Vlkovrigt = true;
        BuildSystemWithRowConditions(fresh);
        SCOPED_TRACE(std::string(c.game) + " " + std::to_string(c.rows));
        EXPECT_EQ(fresh.shown.SystemRowCount, c.rows);
        EXPECT_EQ(fresh.shown.StakeKronor, c.kronor);
        EXPECT_EQ(fresh.shown.StakeHalfKrona, c.half);
        EXPECT_EQ(fresh.display.Prisrader, QString::fromUtf8(c.price));
        EXPECT_EQ(fresh.display.LabelKup, QStringLiteral("1 kup."));
    }
}

TEST_F(Engine, OneCouponOfOneRow) {
    // The third argument puts start number 3 in each leg, which the masks check as bit 2.
    markLegs(m, {0, 1, 1, 1, 1, 1, 1, 1}, 3);
    m.CBUtdelning = true;
    build();
    EXPECT_EQ(m.shown.AbcdCouponCount, 1);
    EXPECT_EQ(m.AbcdCouponRows[1], 1);
    for (int leg = 1; leg <= 7; ++leg) EXPECT_EQ(m.RowTable.at(leg, 1), 1 << 2);
    EXPECT_EQ(m.RowTable.at(0, 1), 1);
    // Indexed by leg and start number: start number 3 in leg 4 is on the single row.
    EXPECT_EQ(m.shown.SystemSharePercent[4][3], 100);
    EXPECT_EQ(m.shown.CouponFeesV75, 2);
    EXPECT_EQ(m.shown.CouponFeesRA75, 2);
    EXPECT_EQ(m.shown.CouponSystemBuilt, 1);
    EXPECT_EQ(m.PlainCountUsed, 0);
}

TEST_F(Engine, RowsDifferingInOneLegShareACouponInTwoLegsDoNot) {
    // Legs 6 and 7 hold start numbers 1 and 2; remove rows to leave two.
    markLegs(m, {0, 1, 1, 1, 1, 1, 2, 2});
    // Two conditions remove (1,2) and (2,2) in legs 6 and 7.
    removePair(m, 1, 6, 1, 7, 2);
    removePair(m, 2, 6, 2, 7, 2);  // left: (1,1) and (2,1): differ in leg 6 only
    build();
    EXPECT_EQ(m.ConditionedRowCount, 2);
    ASSERT_EQ(m.shown.AbcdCouponCount, 1);
    // Leg 6 collects start numbers 1 and 2; leg 7 keeps only 1.
    EXPECT_EQ(m.RowTable.at(6, 1), 0b11);
    EXPECT_EQ(m.RowTable.at(7, 1), 0b01);

    Model two;
    two.StoreRowsOnCount = 1;
    markLegs(two, {0, 1, 1, 1, 1, 1, 2, 2});
    removePair(two, 1, 6, 1, 7, 2);
    // Rows differing in both legs cannot share one coupon.
    removePair(two, 2, 6, 2, 7, 1);  // left: (1,1) and (2,2)
    BuildSystemWithRowConditions(two);
    EXPECT_EQ(two.ConditionedRowCount, 2);
    EXPECT_EQ(two.shown.AbcdCouponCount, 2);
}

TEST_F(Engine, AllRowsOfSeveralCombinationsMergeIntoOneCoupon) {
    // Each leg holds an A and a B horse: 128 combinations, all rows accepted.
    for (int leg = 1; leg <= 7; ++leg) {
        setHorseRank(m, leg, 2, 1);
        setHorseRank(m, leg, 5, 2);
    }
    recountPlanes(m);
    m.VlkvinstchJA = true;
    build();
    EXPECT_EQ(m.ConditionedRowCount, 128);
    ASSERT_EQ(m.shown.AbcdCouponCount, 1);
    for (int leg = 1; leg <= 7; ++leg) EXPECT_EQ(m.RowTable.at(leg, 1), (1 << 1) | (1 << 4));
    EXPECT_EQ(m.AbcdCouponRows[1], 128);
    // Each start number is on 64 of the 128 rows.
    EXPECT_EQ(m.shown.SystemSharePercent[1][2], 50);
    EXPECT_EQ(m.shown.SystemSharePercent[1][5], 50);
}

TEST_F(Engine, EqualCouponsEndInTheExchangeSortOrder) {
    // Legs 6 and 7 hold start numbers 1..4; eight rows stay:
    // (1,1); (2,1),(2,2); (3,3),(3,4); (4,1),(4,2),(4,3): coupons of 1, 2, 2 and 3 rows.
    markLegs(m, {0, 1, 1, 1, 1, 1, 4, 4});
    // The eight pairs not kept are removed by conditions 1..8.
    const std::set<std::pair<int, int>> keep = {{1, 1}, {2, 1}, {2, 2}, {3, 3}, {3, 4}, {4, 1}, {4, 2}, {4, 3}};
    int n = 1;
    for (int a = 1; a <= 4; ++a)
        for (int b = 1; b <= 4; ++b)
            if (!keep.count({a, b})) removePair(m, n++, 6, a, 7, b);
    build();
    ASSERT_EQ(m.shown.AbcdCouponCount, 4);
    // The exchanges leave 3, then the second 2-row coupon before the first, then 1.
    const int leg6[] = {0, 0b1000, 0b0100, 0b0010, 0b0001};
    const int leg7[] = {0, 0b0111, 0b1100, 0b0011, 0b0001};
    const int rows[] = {0, 3, 2, 2, 1};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(m.RowTable.at(6, i), leg6[i]) << i;
        EXPECT_EQ(m.RowTable.at(7, i), leg7[i]) << i;
        EXPECT_EQ(m.AbcdCouponRows[i], rows[i]) << i;
    }
}

namespace {
// Legs with the given numbers of horses (points h - 1) and a sum condition
// that keeps exactly the rows with point sum `sum`: no two of them differ in
// one leg only, so every row is a coupon of its own.
void exactSum(Model& m, const std::array<int, 8>& perLeg, int sum) {
    // Points h-1 are distinct within a leg, so rows differing in one leg have different sums and
    // only one can equal sum.
    markLegs(m, perLeg);
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h) m.PointConditionPoints[1][leg][h] = static_cast<uint8_t>(h - 1);
    m.PointSumActive[1] = 1;
    m.PointConditionActive[1] = 1;
    m.PointSumMode[1] = 1;
    m.PointSumMin[1] = sum;
    m.PointSumMax[1] = sum;
    m.VlkvinstchJA = true;
}
}  // namespace

TEST_F(Engine, Exactly5500CouponsArePublished) {
    // Legs of 4,10,14,14,14,1,1 horses with point sum 25 give exactly 5500 rows, the largest
    // publishable coupon count.
    exactSum(m, {0, 4, 10, 14, 14, 14, 1, 1}, 25);
    build();
    EXPECT_EQ(m.ConditionedRowCount, 5500);
    EXPECT_EQ(m.shown.AbcdCouponCount, 5500);
    EXPECT_EQ(m.shown.CouponSystemBuilt, 1);
    // The last coupon is listed and selected.
    EXPECT_EQ(m.CouponList[5500], 5500);
    EXPECT_EQ(m.CouponIncluded[5500], 1);
    EXPECT_TRUE(dialogs.log.empty());
}

TEST_F(Engine, Coupon5501StopsTheRun) {
    // Legs of 6,11,11,11,13,1,1 horses with sum 21 give 5501 rows and so 5501 coupons, one over
    // the limit.
    exactSum(m, {0, 6, 11, 11, 11, 13, 1, 1}, 21);
    // Set beforehand so the test sees the build clear it.
    m.shown.SystemShareValid = 1;
    m.CouponListCount = 17;
    build();
    EXPECT_EQ(dialogs.texts(RecordingDialogs::Kind::Error), QStringList{QStringLiteral("Över 5 500 kuponger.  AVBRYT!")});
    // The count and its label are still published though no coupon is.
    EXPECT_EQ(m.ConditionedRowCount, 5501);
    EXPECT_EQ(m.display.LabelRadantal, QStringLiteral("5501 rader"));
    EXPECT_EQ(m.shown.SystemShareValid, 0);
    EXPECT_EQ(m.shown.CouponSystemBuilt, 0);
    EXPECT_EQ(m.shown.AbcdCouponCount, 0);
    EXPECT_EQ(m.CouponListCount, 17) << "left as the caller had it";
    EXPECT_FALSE(m.display.busy);
}

TEST_F(Engine, KeepLoadedCouponSelectionKeepsTheFlagsOfTheCoupons) {
    markLegs(m, {0, 1, 1, 1, 1, 1, 2, 2});
    // (2,1) and (2,2) merge in leg 7 to coupon 1; (1,1) stays alone as coupon 2.
    removePair(m, 1, 6, 1, 7, 2);  // left: (1,1), (2,1), (2,2): coupons (2, 1|2) and (1, 1)
    m.CouponIncluded.fill(1);
    // Coupon 1 is deselected; the flag asks the build to keep these selections.
    m.CouponIncluded[1] = 0;
    m.KeepLoadedCouponSelection = 1;
    build();
    ASSERT_EQ(m.shown.AbcdCouponCount, 2);
    EXPECT_EQ(m.CouponIncluded[1], 0);
    EXPECT_EQ(m.CouponIncluded[2], 1);
    EXPECT_EQ(m.CouponIncluded[3], 0);
    // Entries past the published coupons are cleared.
    EXPECT_EQ(m.CouponIncluded[5500], 0);
    // The flag lasts one build.
    EXPECT_EQ(m.KeepLoadedCouponSelection, 0);

    build();  // the next build selects every coupon again
    EXPECT_EQ(m.CouponIncluded[1], 1);
}

// Each way a build can end without coupons must clear the keep flag too.
TEST_F(Engine, AKeptSelectionDoesNotOutliveARunThatPublishesNothing) {
    struct Case {
        const char* name;
        std::function<void(Model&, ProgressLog&)> setup;
    };
    const Case cases[] = {
        {"cancelled during the walk",
         [](Model& m, ProgressLog& p) {
             markLegs(m, {0, 1, 1, 1, 1, 10, 10, 10});
             m.Vlkovrigt = true;
             p.cancelAtCall = 1;
         }},
        {"cancelled where the sort stands",
         [](Model& m, ProgressLog& p) {
             markLegs(m, {0, 1, 1, 1, 1, 10, 10, 10});
             m.Vlkovrigt = true;
             // The fourth poll, at 1000, is the one before the coupons are built.
             p.cancelAtCall = 3;
         }},
        {"no row accepted",
         [](Model& m, ProgressLog&) {
             markLegs(m, {0, 1, 1, 1, 1, 1, 1, 2});
             // Legs of 1,1,1,1,1,1,2 horses give two rows, both rejected by the odd-count bans.
             m.OddCountBans.fill(1);
             m.Vlkovrigt = true;
         }},
        {"more than 5500 coupons", [](Model& m, ProgressLog&) { exactSum(m, {0, 6, 11, 11, 11, 13, 1, 1}, 21); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Model fresh;
        RecordingDialogs d;
        fresh.setDialogs(&d);
        fresh.StoreRowsOnCount = 1;
        ProgressLog p;
        c.setup(fresh, p);
        fresh.KeepLoadedCouponSelection = 1;
        BuildSystemWithRowConditions(fresh, p.callback());
        EXPECT_EQ(fresh.shown.CouponSystemBuilt, 0);
        EXPECT_EQ(fresh.KeepLoadedCouponSelection, 0);
    }
}

TEST_F(Engine, NoRowAcceptedOnlyCounts) {
    markLegs(m, {0, 1, 1, 1, 1, 1, 1, 2});
    m.OddCountBans.fill(1);
    m.Vlkovrigt = true;
    m.display.LabelKup = QStringLiteral("kept");
    build();
    EXPECT_EQ(m.ConditionedRowCount, 0);
    EXPECT_EQ(m.display.LabelRadantal, QStringLiteral("0 rader"));
    EXPECT_EQ(m.display.LRaderoreduc, QStringLiteral("0"));
    // With no row accepted, row storage is switched off.
    EXPECT_EQ(m.StoreRowsOnCount, 0);
    EXPECT_EQ(m.display.LabelKup, QString());  // the count is shown, and no coupons of any system
    EXPECT_EQ(m.shown.CouponSystemBuilt, 0);
}

TEST_F(Engine, CountingOnlyBuildsNoCoupon) {
    markLegs(m, {0, 1, 1, 1, 1, 1, 3, 3});
    m.Vlkovrigt = true;
    // Counting only: rows are counted but not stored.
    m.StoreRowsOnCount = 0;
    build();
    EXPECT_EQ(m.ConditionedRowCount, 9);
    EXPECT_EQ(m.display.LabelRadantal, QStringLiteral("9 rader"));
    EXPECT_EQ(m.shown.CouponSystemBuilt, 0);
    EXPECT_EQ(m.shown.AbcdCouponCount, 0);
    // Without storage no final count poll follows the one at 0.
    EXPECT_EQ(progress.calls, std::vector<int>{0});
}

TEST_F(Engine, CancelDuringTheWalkClearsTheSystem) {
    markLegs(m, {0, 1, 1, 1, 1, 10, 10, 10});
    m.Vlkovrigt = true;
    // A preset count shows a cancelled walk does not publish its partial count.
    m.ConditionedRowCount = 77;
    m.display.LabelKup = QStringLiteral("3 kup.");
    m.shown.CouponSystemBuilt = 1;
    // Index 1 is the second poll.
    progress.cancelAtCall = 1;  // at 400 rows
    build();
    EXPECT_EQ(progress.calls, (std::vector<int>{0, 400}));
    EXPECT_EQ(m.ConditionedRowCount, 77);
    EXPECT_TRUE(m.display.LabelRadantal.isEmpty());
    EXPECT_TRUE(m.display.LabelKup.isEmpty());
    EXPECT_EQ(m.shown.CouponSystemBuilt, 0);
    EXPECT_FALSE(m.display.busy);
}

TEST_F(Engine, CancelWhereTheSortStandsKeepsTheCount) {
    markLegs(m, {0, 1, 1, 1, 1, 10, 10, 10});
    m.Vlkovrigt = true;
    progress.cancelAtCall = 3;  // after 0, 400, 800: the poll before the coupons
    build();
    // The walk ended, so its full count stays even though no coupon is built.
    EXPECT_EQ(m.ConditionedRowCount, 1000);
    EXPECT_TRUE(m.display.LabelRadantal.isEmpty());
    EXPECT_EQ(m.shown.CouponSystemBuilt, 0);
    EXPECT_EQ(m.shown.SystemRowCount, 0);
}

TEST_F(Engine, MoreThanAMillionRowsAreCountedButNotStored) {
    // Legs of 1,2,15,15,15,15,15 horses: 2 x 15^5 = 1518750 rows, over the million that can be
    // stored.
    markLegs(m, {0, 1, 2, 15, 15, 15, 15, 15});
    m.Vlkovrigt = true;
    build();
    EXPECT_EQ(m.ConditionedRowCount, 2 * 759375);
    EXPECT_EQ(m.display.LabelRadantal, QStringLiteral("1518750 rader"));
    EXPECT_EQ(dialogs.texts(RecordingDialogs::Kind::Error), QStringList{QStringLiteral("Över 1 000 000 rader.  AVBRYT!")});
    EXPECT_EQ(m.shown.CouponSystemBuilt, 0);
    EXPECT_EQ(m.shown.SystemShareValid, 0);
}

TEST_F(Engine, WalkerVisitsRowsInAscendingCodeOrder) {
    std::mt19937 rng(99);
    randomSetup(m, rng, 6);
    // Copying plane 9 into plane 0 makes plane 9 the walker's only combination filter.
    for (int c = 1; c <= AbcdPlanes::kCombinations; ++c) m.Combinations.at(0, c) = m.Combinations.at(9, c);
    const std::array<int, 8> order = LegOrderByRankedHorses(m.HorseRanks);
    // An empty condition set lets each candidate row through.
    RowConditionSet none;
    RowWalker walker(none, m.HorseRanks, m.Combinations, order);
    struct Sink : AcceptedRowSink {
        std::vector<uint32_t> codes;
        // The walker's horse mask holds bit h for start number h, and the prefix codes the earlier
        // legs in walk order, so prefix * 16 + h is the full code.
        bool accept(uint32_t prefix, uint32_t horses) override {
            for (int h = 1; h <= 15; ++h)
                if (horses & (1u << h)) codes.push_back(prefix * 16 + static_cast<uint32_t>(h));
            return true;
        }
    } sink;
    EXPECT_TRUE(walker.walk(sink));
    // Prefixes come in ascending order, and horses ascend within a prefix.
    EXPECT_TRUE(std::is_sorted(sink.codes.begin(), sink.codes.end()));
    EXPECT_EQ(walker.candidateRows(), sink.codes.size());
    EXPECT_EQ(static_cast<int64_t>(sink.codes.size()), fullRowCount(m));
    // Converting each code to a row and back under the same leg order must give the code again.
    for (uint32_t code : sink.codes) ASSERT_EQ(RowCodeOf(RowOfCode(code, order), order), code);
}
