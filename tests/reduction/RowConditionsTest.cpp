/*
 * Tests the prepared row conditions against simpler references. A table of rules, each set up on a
 * fresh model, is checked with RowPassesConditions on one row, with the engine's RowWalker over
 * every row of the marks, and with BruteForceAcceptedRows from EngineSetup. Random models compare
 * the single-row test and its drawn-row variant with the literal condition rules, and random
 * start-number groups test the walk past sixteen conditions. The drawn variant is also checked by
 * a table of cases where it and the engine differ, and by a walk with a letter filter array
 * compared with a recursive enumeration of every marked row. Small helpers write the condition
 * arrays straight into Model and switch their kind on.
 */
#include "EngineSetup.h"
#include "conditions/OtherConditionRule.h"
#include "conditions/PointConditionRule.h"
#include "conditions/StartNumberRowRule.h"
#include "model/Model.h"
#include "reduction/RowConditions.h"
#include "reduction/RowWalk.h"
#include "WalkSize.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

using namespace enginetest;

namespace {

// Fills legs 1, 2, … in the order given; index 0 stays 0, so callers pass seven horses.
Row rowOf(std::initializer_list<int> horses) {
    Row r{};
    int leg = 1;
    for (int h : horses) r[leg++] = static_cast<uint8_t>(h);
    return r;
}

// A named setup run on a fresh model after rankAround, the row it is tried on, and whether that
// row should pass.
struct RuleCase {
    const char* name;
    std::function<void(Model&)> setup;
    Row row;
    bool passes;
};

// Defines start-number condition n from (leg, horse) marks and forbidden hit counts, and switches
// start-number conditions on. It counts as defined only when it has marks.
void snCondition(Model& m, int n, std::initializer_list<std::pair<int, int>> marks, std::initializer_list<int> forbidden) {
    for (auto [leg, h] : marks) m.StartNumberConditionMarks[leg][h][n] = 1;
    m.StartNumberConditionDefined[n] = marks.size() > 0 ? 1 : 0;
    m.StartNumberConditionActive[n] = 1;
    for (int k : forbidden) m.StartNumberConditionForbiddenCounts[k][n] = 1;
    std::set<int> legs;
    for (auto [leg, h] : marks) legs.insert(leg);
    const int r = static_cast<int>(legs.size());
    // Locks every count above the number r of distinct marked legs, and every count when r is 0.
    // For example, marks in leg 3 only give r = 1, so counts 2..7 are locked and 0 and 1 stay
    // open.
    for (int k = 0; k <= 7; ++k) m.StartNumberConditionLockedCounts[k][n] = (k > r || r == 0) ? 1 : 0;
    m.VlkstartnrJA = true;
}

// With every horse at the same value, a row's sum is 7 x value until single entries are changed.
// With 50, a row is 350, and setting leg 1's horse 1 to 0 makes kPlain's sum 300.
void allPoints(Model& m, int c, int value) {
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h) m.PointConditionPoints[c][leg][h] = static_cast<uint8_t>(value);
}

// The table cases show mode 1 (Krav) keeping rows whose sum lies in min..max and mode 0 (Ta bort)
// removing them. Both bounds are inclusive, and mode 2 does nothing.
void sumTest(Model& m, int c, int min, int max, int mode) {
    m.PointSumActive[c] = 1;
    m.PointConditionActive[c] = 1;
    m.PointSumMin[c] = min;
    m.PointSumMax[c] = max;
    m.PointSumMode[c] = mode;
    m.VlkvinstchJA = true;
}

// Bounds are given as a mantissa and a number of zeros, so 5 and 3 stand for 5 000.
// PrepareRowConditions turns them into PointProductMin and PointProductMax.
void productTest(Model& m, int c, int minMantissa, int minZeros, int maxMantissa, int maxZeros, int mode) {
    m.PointProductActive[c] = 1;
    m.PointConditionActive[c] = 1;
    m.PointProductMinMantissa[c] = minMantissa;
    m.PointProductMinZeros[c] = minZeros;
    m.PointProductMaxMantissa[c] = maxMantissa;
    m.PointProductMaxZeros[c] = maxZeros;
    m.PointProductMode[c] = mode;
    m.VlkvinstchJA = true;
}

// PublicSharesComplete is set too, because without it the payout test takes no part, as the case
// with shares missing in a leg shows.
void shares(Model& m, int value) {
    m.PublicSharesComplete = 1;
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h) m.PublicSharePercent[leg][h] = value;
    m.CBUtdelning = true;
}

// Exactly one of NumberGroupRequire and NumberGroupRemove is set, so require chooses Krav and
// otherwise the group is Ta bort.
void numberGroup(Model& m, int g, std::initializer_list<int> members, int low, int high, bool require) {
    for (int n : members) m.NumberGroupMember[n][g] = 1;
    m.NumberGroupMinLegs[g] = static_cast<uint8_t>(low);
    m.NumberGroupMaxLegs[g] = static_cast<uint8_t>(high);
    m.NumberGroupRequire[g] = require ? 1 : 0;
    m.NumberGroupRemove[g] = require ? 0 : 1;
    m.Vlkovrigt = true;
}

// Horse h in leg h: seven different numbers, four of them odd (1, 3, 5, 7), so OddCountBans[4] and
// RepeatCountBans[1] both reject it.
const Row kPlain = rowOf({1, 2, 3, 4, 5, 6, 7});

// Built once as a static. Each case's setup only writes into the fresh model RulesByTable makes
// for it, so no case sees another's settings.
const std::vector<RuleCase>& ruleCases() {
    static const std::vector<RuleCase> cases = {
        {"nothing switched on", [](Model& m) { m.OddCountBans.fill(1); }, kPlain, true},
        // Start-number and group conditions.
        {"condition without marks takes no part", [](Model& m) { snCondition(m, 4, {}, {0}); }, kPlain, true},
        {"marked horse in leg 3, count 1 forbidden", [](Model& m) { snCondition(m, 4, {{3, 3}}, {1}); }, kPlain, false},
        {"unmarked horse in leg 3, count 1 forbidden", [](Model& m) { snCondition(m, 4, {{3, 9}}, {1}); }, kPlain, true},
        {"unmarked horse in leg 3, count 0 forbidden", [](Model& m) { snCondition(m, 4, {{3, 9}}, {0}); }, kPlain, false},
        {"inactive condition", [](Model& m) { snCondition(m, 4, {{3, 3}}, {1}); m.StartNumberConditionActive[4] = 0; }, kPlain, true},
        {"switch off", [](Model& m) { snCondition(m, 4, {{3, 3}}, {1}); m.VlkstartnrJA = false; }, kPlain, true},
        {"forbidden count above the marked legs takes no part", [](Model& m) { snCondition(m, 4, {{1, 1}}, {2}); }, kPlain, true},
        {"such a condition never counts in a group",
         [](Model& m) {
             // Forbidden count 2 with one marked leg takes no part on its own. As the group's only
             // member, it still fails the group's lower bound of 1.
             snCondition(m, 4, {{1, 1}}, {2});
             m.GroupConditionMember[1][4] = 1;
             m.GroupConditionActive[1] = 1;
             m.GroupConditionBounds[1] = {1, 100};
         },
         kPlain, false},
        {"picked in an inactive group: tested on its own",
         [](Model& m) { snCondition(m, 4, {{3, 3}}, {1}); m.GroupConditionMember[2][4] = 1; }, kPlain, false},
        {"picked in an active group 0..100: only counted",
         [](Model& m) {
             // The member fails alone, since leg 3 holds its marked horse and one hit is
             // forbidden. In an active group with the bounds left as they are, it is only counted,
             // so the row passes.
             snCondition(m, 4, {{3, 3}}, {1});
             m.GroupConditionMember[2][4] = 1;
             m.GroupConditionActive[2] = 1;
         },
         kPlain, true},
        {"group needs 2 of 2, one fails",
         [](Model& m) {
             // Condition 4 fails on kPlain, and condition 9 holds: its one hit in leg 5 is not
             // forbidden, only 0 is. So a group needing 2 of 2 fails, while the next case, needing
             // 1 of 1, passes.
             snCondition(m, 4, {{3, 3}}, {1});
             snCondition(m, 9, {{5, 5}}, {0});
             m.GroupConditionMember[3][4] = m.GroupConditionMember[3][9] = 1;
             m.GroupConditionActive[3] = 1;
             m.GroupConditionBounds[3] = {2, 2};
         },
         kPlain, false},
        {"group needs 1 of 2",
         [](Model& m) {
             snCondition(m, 4, {{3, 3}}, {1});
             snCondition(m, 9, {{5, 5}}, {0});
             m.GroupConditionMember[3][4] = m.GroupConditionMember[3][9] = 1;
             m.GroupConditionActive[3] = 1;
             m.GroupConditionBounds[3] = {1, 1};
         },
         kPlain, true},
        {"group bound above its members",
         [](Model& m) {
             // The group has one member, so a lower bound of 2 can never be met and every row is
             // removed.
             snCondition(m, 9, {{5, 5}}, {0});
             m.GroupConditionMember[1][9] = 1;
             m.GroupConditionActive[1] = 1;
             m.GroupConditionBounds[1] = {2, 100};
         },
         kPlain, false},
        {"group low above high", [](Model& m) { m.VlkstartnrJA = true; m.GroupConditionActive[1] = 1; m.GroupConditionBounds[1] = {3, 1}; },
         kPlain, false},
        // Point sums and products.
        {"sum Krav 300..400, sum 300", [](Model& m) { allPoints(m, 5, 50); m.PointConditionPoints[5][1][1] = 0; sumTest(m, 5, 300, 400, 1); }, kPlain, true},
        {"sum Krav 300..400, sum 299", [](Model& m) { allPoints(m, 5, 50); m.PointConditionPoints[5][1][1] = 0; m.PointConditionPoints[5][2][2] = 49; sumTest(m, 5, 300, 400, 1); }, kPlain, false},
        {"sum Krav 300..400, sum 400", [](Model& m) { allPoints(m, 5, 50); m.PointConditionPoints[5][1][1] = 100; sumTest(m, 5, 300, 400, 1); }, kPlain, true},
        {"sum Ta bort 300..400, sum 300", [](Model& m) { allPoints(m, 5, 50); m.PointConditionPoints[5][1][1] = 0; sumTest(m, 5, 300, 400, 0); }, kPlain, false},
        {"sum Ta bort 300..400, sum 401", [](Model& m) { allPoints(m, 5, 50); m.PointConditionPoints[5][1][1] = 101; sumTest(m, 5, 300, 400, 0); }, kPlain, true},
        {"sum crossed bounds Krav", [](Model& m) { allPoints(m, 5, 50); sumTest(m, 5, 500, 200, 1); }, kPlain, false},
        {"sum crossed bounds Ta bort", [](Model& m) { allPoints(m, 5, 50); sumTest(m, 5, 500, 200, 0); }, kPlain, true},
        {"sum mode 2 does nothing", [](Model& m) { allPoints(m, 5, 50); sumTest(m, 5, 500, 200, 2); }, kPlain, true},
        {"sum test with its switch off", [](Model& m) { allPoints(m, 5, 50); sumTest(m, 5, 500, 200, 1); m.VlkvinstchJA = false; }, kPlain, true},
        {"zero points make product 1", [](Model& m) { productTest(m, 6, 1, 0, 1, 0, 1); }, kPlain, true},
        {"zero points make product 1, not 0", [](Model& m) { productTest(m, 6, 2, 0, 100, 12, 1); }, kPlain, false},
        {"product exactly 5 000 within 5e3..2e6",
         [](Model& m) {
             // Only the row's horses in legs 1..3 carry points; the others have 0, which counts as
             // 1 in a product. That gives 5 x 10 x 100 = 5 000, exactly the lower bound 5 x 10^3.
             m.PointConditionPoints[6][1][1] = 5;
             m.PointConditionPoints[6][2][2] = 10;
             m.PointConditionPoints[6][3][3] = 100;
             productTest(m, 6, 5, 3, 2, 6, 1);
         },
         kPlain, true},
        {"product 4 000 below 5e3",
         [](Model& m) {
             // 4 x 10 x 100 = 4 000 lies below 5 000, so Krav removes the row.
             m.PointConditionPoints[6][1][1] = 4;
             m.PointConditionPoints[6][2][2] = 10;
             m.PointConditionPoints[6][3][3] = 100;
             productTest(m, 6, 5, 3, 2, 6, 1);
         },
         kPlain, false},
        {"product exactly 2e6 Ta bort",
         [](Model& m) {
             // 20 x 100 x 100 x 10 = 2 000 000 equals the upper bound 2 x 10^6, so the bound is
             // inclusive and Ta bort removes the row.
             m.PointConditionPoints[6][1][1] = 20;
             m.PointConditionPoints[6][2][2] = 100;
             m.PointConditionPoints[6][3][3] = 100;
             m.PointConditionPoints[6][4][4] = 10;
             productTest(m, 6, 5, 3, 2, 6, 0);
         },
         kPlain, false},
        // Payout interval: shares 10 everywhere give 1.3e13 / 1e7 = 1 300 000 kronor.
        {"payout equal to the upper limit", [](Model& m) { shares(m, 10); m.PayoutUpperLimit = 1300000; }, kPlain, true},
        {"payout above the upper limit", [](Model& m) { shares(m, 10); m.PayoutUpperLimit = 1299999; }, kPlain, false},
        {"payout equal to the lower limit", [](Model& m) { shares(m, 10); m.PayoutLowerLimit = 1300000; }, kPlain, true},
        {"payout below the lower limit", [](Model& m) { shares(m, 10); m.PayoutLowerLimit = 1300001; }, kPlain, false},
        {"upper limit 100000000 is no bound", [](Model& m) { shares(m, 1); }, kPlain, true},
        {"upper limit 99999999 is a bound", [](Model& m) { shares(m, 1); m.PayoutUpperLimit = 99999999; }, kPlain, false},
        {"lower limit 100000000 still counts", [](Model& m) { shares(m, 10); m.PayoutLowerLimit = 100000000; }, kPlain, false},
        {"a share of 0 counts as 1",
         [](Model& m) {
             shares(m, 10);
             // kPlain holds horse 1 in leg 1, so this share is the one that enters the row's
             // product.
             m.PublicSharePercent[1][1] = 0;
             m.PayoutUpperLimit = 13000000;  // 1.3e13 / 1e6
         },
         kPlain, true},
        {"a share above 100 counts as 100",
         [](Model& m) {
             shares(m, 10);
             // Again leg 1's horse 1, the row's own horse, so the clamped share replaces a 10 in
             // the product.
             m.PublicSharePercent[1][1] = 1000000;
             m.PayoutUpperLimit = 130000;  // 1.3e13 / 1e8
         },
         kPlain, true},
        {"payout switch off", [](Model& m) { shares(m, 10); m.PayoutUpperLimit = 1; m.CBUtdelning = false; }, kPlain, true},
        {"shares missing in a leg", [](Model& m) { shares(m, 10); m.PayoutUpperLimit = 1; m.PublicSharesComplete = 0; }, kPlain, true},
        // Other conditions.
        {"count 0 of 5 forbidden, row without 5", [](Model& m) { m.NumberOccurrenceForbidden[5][0] = 1; m.Vlkovrigt = true; }, rowOf({1, 2, 3, 4, 6, 7, 8}), false},
        {"count 0 of 5 forbidden, row with 5", [](Model& m) { m.NumberOccurrenceForbidden[5][0] = 1; m.Vlkovrigt = true; }, kPlain, true},
        {"other conditions switched off", [](Model& m) { m.NumberOccurrenceForbidden[5][0] = 1; }, rowOf({1, 2, 3, 4, 6, 7, 8}), true},
        {"all different banned, seven different", [](Model& m) { m.RepeatCountBans[1] = 1; m.Vlkovrigt = true; }, kPlain, false},
        {"all different banned, a pair", [](Model& m) { m.RepeatCountBans[1] = 1; m.Vlkovrigt = true; }, rowOf({1, 1, 3, 4, 5, 6, 7}), true},
        {"a number three times allowed by ban 1", [](Model& m) { m.RepeatCountBans[1] = 1; m.Vlkovrigt = true; }, rowOf({2, 2, 2, 4, 5, 6, 7}), true},
        {"a number three times banned", [](Model& m) { m.RepeatCountBans[3] = 1; m.Vlkovrigt = true; }, rowOf({2, 2, 2, 4, 5, 6, 7}), false},
        {"a number six times banned", [](Model& m) { m.RepeatCountBans[6] = 1; m.Vlkovrigt = true; }, rowOf({2, 2, 2, 2, 2, 2, 7}), false},
        {"six times is not five times", [](Model& m) { m.RepeatCountBans[5] = 1; m.Vlkovrigt = true; }, rowOf({2, 2, 2, 2, 2, 2, 7}), true},
        {"a number in every leg banned", [](Model& m) { m.RepeatCountBans[7] = 1; m.Vlkovrigt = true; }, rowOf({3, 3, 3, 3, 3, 3, 3}), false},
        {"a number five times with a pair banned", [](Model& m) { m.RepeatCountBans[2] = 1; m.Vlkovrigt = true; }, rowOf({2, 2, 2, 2, 2, 7, 7}), false},
        {"four odd legs banned", [](Model& m) { m.OddCountBans[4] = 1; m.Vlkovrigt = true; }, kPlain, false},
        {"three pairs pass every Krav",
         [](Model& m) { m.PairConditions = {0, 1, 1, 1}; m.Vlkovrigt = true; }, rowOf({4, 4, 7, 7, 9, 9, 1}), true},
        {"three pairs removed by Ta bort 3",
         [](Model& m) { m.PairConditions = {0, 0, 0, 2}; m.Vlkovrigt = true; }, rowOf({4, 4, 7, 7, 9, 9, 1}), false},
        {"one pair fails Krav 2", [](Model& m) { m.PairConditions = {0, 0, 1, 0}; m.Vlkovrigt = true; }, rowOf({4, 4, 7, 8, 9, 10, 1}), false},
        {"number group Krav 2..3, two legs", [](Model& m) { numberGroup(m, 3, {1, 2}, 2, 3, true); }, kPlain, true},
        {"number group Krav 3..5, two legs", [](Model& m) { numberGroup(m, 3, {1, 2}, 3, 5, true); }, kPlain, false},
        {"number group Ta bort 2..3, two legs", [](Model& m) { numberGroup(m, 3, {1, 2}, 2, 3, false); }, kPlain, false},
        {"number group counts a repeated number twice", [](Model& m) { numberGroup(m, 3, {1}, 2, 7, true); }, rowOf({1, 1, 3, 4, 5, 6, 7}), true},
        {"number group 0..7 takes no part", [](Model& m) { numberGroup(m, 3, {1, 2}, 0, 7, false); }, kPlain, true},
        {"number group without members takes no part", [](Model& m) { numberGroup(m, 3, {}, 0, 5, false); }, kPlain, true},
        {"number group Krav with Lägst above 7", [](Model& m) { numberGroup(m, 3, {1, 2}, 8, 7, true); }, kPlain, false},
    };
    return cases;
}

// Horses 1..3 and the row's own horse ranked A in every leg.
void rankAround(Model& m, const Row& row) {
    for (int leg = 1; leg <= 7; ++leg) {
        for (int h = 1; h <= 3; ++h) setHorseRank(m, leg, h, 1);
        // The row's own horse is ranked only while its entry is still 0, so a horse 1..3 keeps the
        // A already set.
        if (m.HorseRanks[leg].b[0][row[leg]] == 0) setHorseRank(m, leg, row[leg], 1);
    }
    recountPlanes(m);
    // Plane 0 is the combination filter that both the walk and BruteForceAcceptedRows read.
    // Copying plane 9 into it lets every combination with a marked horse of its letter in each leg
    // through, so only the row conditions decide.
    for (int c = 1; c <= AbcdPlanes::kCombinations; ++c) m.Combinations.at(0, c) = m.Combinations.at(9, c);
}

// The rows the engine's walk accepts, by leg.
std::set<Row> walkedRows(Model& m, const RowConditionSet& set) {
    // The walk visits the legs in this order and reports each accepted prefix with a mask of
    // horses for the last leg. Each set bit h becomes the code prefix x 16 + h, which RowOfCode
    // turns back into a row by leg using the same order.
    const auto order = LegOrderByRankedHorses(m.HorseRanks);
    RowWalker walker(set, m.HorseRanks, m.Combinations, order);
    struct Sink : AcceptedRowSink {
        std::array<int, 8> order{};
        std::set<Row> rows;
        bool accept(uint32_t prefix, uint32_t horses) override {
            for (int h = 1; h <= 15; ++h)
                if (horses & (1u << h)) rows.insert(RowOfCode(prefix * 16 + static_cast<uint32_t>(h), order));
            return true;
        }
    } sink;
    sink.order = order;
    walker.walk(sink);
    return sink.rows;
}

}  // namespace

// Beyond the case row, the walk's whole set must equal BruteForceAcceptedRows. That checks every
// row of the marks, including horses 1..3 that rankAround added.
TEST(RowConditions, RulesByTable) {
    for (const RuleCase& c : ruleCases()) {
        SCOPED_TRACE(c.name);
        Model m;
        rankAround(m, c.row);
        c.setup(m);
        const RowConditionSet set = PrepareRowConditions(m);
        EXPECT_EQ(RowPassesConditions(set, c.row), c.passes);

        // The walk agrees on this row and on every other row of the marks.
        const std::set<Row> walked = walkedRows(m, set);
        EXPECT_EQ(walked.count(c.row) == 1, c.passes);
        const std::vector<Row> literal = BruteForceAcceptedRows(m);
        EXPECT_EQ(walked, std::set<Row>(literal.begin(), literal.end()));
    }
}

// Past sixteen start-number conditions the walk keeps its hit counts in more
// than one vector; groups then count members from several of them.
TEST(RowConditions, WalkWithManyStartNumberConditionsEqualsTheRowTest) {
    std::mt19937 rng(1716);
    auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    int kept = 0, removed = 0;
    // Each round: 1..4 random horses per leg with random ranks A..D, 17..100 start-number
    // conditions with random marks, most of them active, and three groups with random bounds.
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        Model m;
        for (int leg = 1; leg <= 7; ++leg) {
            const int horses = pick(1, 4);
            for (int i = 0; i < horses; ++i) setHorseRank(m, leg, pick(1, 15), pick(1, 4));
        }
        recountPlanes(m);
        for (int c = 1; c <= AbcdPlanes::kCombinations; ++c) m.Combinations.at(0, c) = m.Combinations.at(9, c);
        m.VlkstartnrJA = true;
        const int conditions = pick(17, 100);
        for (int n = 1; n <= conditions; ++n) {
            for (int leg = 1; leg <= 7; ++leg)
                for (int h = 1; h <= 15; ++h) m.StartNumberConditionMarks[leg][h][n] = pick(0, 3) == 0 ? 1 : 0;
            m.StartNumberConditionDefined[n] = 1;
            m.StartNumberConditionActive[n] = pick(0, 9) > 0 ? 1 : 0;
            // Rarely forbidden in a standalone condition, so that some rows stay.
            const bool grouped = pick(0, 5) > 0;
            // A grouped condition gets each forbidden count with chance 1 in 3, a standalone one
            // with chance 1 in 41.
            for (int k = 0; k <= 7; ++k) m.StartNumberConditionForbiddenCounts[k][n] = pick(0, grouped ? 2 : 40) == 0 ? 1 : 0;
            // A condition is put in one of groups 1..3 chosen at random.
            if (grouped) m.GroupConditionMember[pick(1, 3)][n] = 1;
        }
        for (int g = 1; g <= 3; ++g) {
            m.GroupConditionActive[g] = pick(0, 3) > 0 ? 1 : 0;
            // The lower bound runs up to conditions / 8 and the upper up to that plus conditions /
            // 4, at most 100. With 40 conditions, for example, low is 0..5 and high at most low +
            // 10.
            const int low = pick(0, conditions / 8);
            m.GroupConditionBounds[g] = {static_cast<uint8_t>(low), static_cast<uint8_t>(std::min(100, low + pick(0, conditions / 4)))};
        }
        const RowConditionSet set = PrepareRowConditions(m);
        const std::set<Row> walked = walkedRows(m, set);
        const std::vector<Row> literal = BruteForceAcceptedRows(m);
        ASSERT_EQ(walked, std::set<Row>(literal.begin(), literal.end()));
        kept += static_cast<int>(literal.size());
        int all = 1;
        // The rows counted as removed are this product over the legs minus the rows the brute
        // force accepts.
        for (int leg = 1; leg <= 7; ++leg) all *= m.HorseRanks[leg].b[1][0] + m.HorseRanks[leg].b[2][0] + m.HorseRanks[leg].b[3][0] + m.HorseRanks[leg].b[4][0];
        removed += all - static_cast<int>(literal.size());
    }
    // Both outcomes occur often enough for the comparison to mean something.
    EXPECT_GT(kept, 1000);
    // Summed over the 40 rounds, both kept and removed rows must pass 1000.
    EXPECT_GT(removed, 1000);
}

// Each bound is mantissa x 10^zeros in doubles: 5 x 10^3 = 5000.0 and 2 x 10^6 = 2000000.0.
// 2147483647 x 10^3 is kept whole beyond 32 bits.
TEST(RowConditions, PreparationRewritesTheProductBounds) {
    Model m;
    m.PointProductMinMantissa[7] = 5;
    m.PointProductMinZeros[7] = 3;
    m.PointProductMaxMantissa[7] = 2;
    m.PointProductMaxZeros[7] = 6;
    m.PointProductMaxMantissa[8] = 99999;
    m.PointProductMaxZeros[8] = 12;
    m.PointProductMaxMantissa[10] = 2147483647;  // times 1000 is past 32 bits
    m.PointProductMaxZeros[10] = 3;
    m.PointProductMinZeros[9] = 4;  // not a number of zeros: left as it was
    m.PointProductMin[9] = 17.0;
    // The result is not used: the rewritten bounds are read back from the model.
    PrepareRowConditions(m);
    EXPECT_EQ(m.PointProductMin[7], 5000.0);
    EXPECT_EQ(m.PointProductMax[7], 2000000.0);
    EXPECT_EQ(m.PointProductMax[8], 99999e12);
    EXPECT_EQ(m.PointProductMax[10], 2147483647000.0);
    EXPECT_EQ(m.PointProductMin[9], 17.0);
    // Condition 1, never touched here, comes out with the upper bound 100e12.
    EXPECT_EQ(m.PointProductMax[1], 100e12);
}

// Each round draws a random model, then 200 rows with any horse 1..15 in each leg, marked or not.
// The engine set must equal the literal rules joined by "and", each skipped while its switch is
// off, plus the payout test. The drawn set must equal the drawn literal rules under the same
// switches and random group ticks.
TEST(RowConditions, AgreeWithTheConditionRulesOnRandomRows) {
    std::mt19937 rng(4101);
    int rejected = 0;
    const int rounds = comparisonWalk(300, 60);
    for (int round = 0; round < rounds; ++round) {
        Model m;
        randomSetup(m, rng, 6);
        const RowConditionSet set = PrepareRowConditions(m);
        DrawnRowSwitches sw;
        sw.startNumbers = m.VlkstartnrJA;
        sw.points = m.VlkvinstchJA;
        sw.other = m.Vlkovrigt;
        sw.payout = m.CBUtdelning;
        // The ticks feed only the drawn variant. PrepareRowConditions takes only the model, so the
        // engine set reads the groups from it.
        for (int g = 1; g <= 3; ++g) sw.groupTicked[g] = std::uniform_int_distribution<int>(0, 1)(rng) == 1;
        const DrawnRowConditionSet drawn = PrepareDrawnRowConditions(m, sw);
        const std::array<bool, 3> ticked = {sw.groupTicked[1], sw.groupTicked[2], sw.groupTicked[3]};
        for (int i = 0; i < 200; ++i) {
            Row row{};
            int horse[8] = {};
            for (int leg = 1; leg <= 7; ++leg) {
                horse[leg] = std::uniform_int_distribution<int>(1, 15)(rng);
                row[leg] = static_cast<uint8_t>(horse[leg]);
            }
            // The payout test is not guarded by CBUtdelning here, so both expectations rely on
            // RowPassesPayoutInterval passing every row while that switch is off.
            const bool engine = (!m.VlkstartnrJA || StartNumberRuleLiteralEngine(m, horse)) &&
                                (!m.VlkvinstchJA || PointRuleLiteral(m, horse, false)) &&
                                RowPassesPayoutInterval(set, row) && (!m.Vlkovrigt || OtherRuleLiteral(m, horse, false));
            ASSERT_EQ(RowPassesConditions(set, row), engine) << "round " << round;
            const bool drawnExpected = (!sw.startNumbers || StartNumberRuleLiteralDrawn(m, ticked, horse)) &&
                                       (!sw.points || PointRuleLiteral(m, horse, true)) &&
                                       RowPassesPayoutInterval(set, row) && (!sw.other || OtherRuleLiteral(m, horse, true));
            ASSERT_EQ(DrawnRowPassesConditions(drawn, row), drawnExpected) << "round " << round;
            if (!engine) ++rejected;
        }
    }
    // More than a sixth of all rows tried must fail the engine test, so failing rows are compared
    // as well.
    EXPECT_GT(rejected, rounds * 200 / 6);
}

namespace {
// Both expected answers on one row, so each case pins down where the drawn variant and the engine
// part ways.
struct DrawnCase {
    const char* name;
    std::function<void(Model&, DrawnRowSwitches&)> setup;
    Row row;
    bool drawnPasses;
    bool enginePasses;
};
}  // namespace

// The model's switches are copied from the drawn switches, so both sets see the same kinds of
// test. In every case below, the two give opposite answers.
TEST(RowConditions, DrawnRowVariantByTable) {
    const std::vector<DrawnCase> cases = {
        {"Ta bort group 0..7 removes every drawn row",
         [](Model& m, DrawnRowSwitches& s) { numberGroup(m, 2, {1}, 0, 7, false); s.other = true; }, kPlain, false, true},
        {"a member without forbidden counts is fulfilled in the drawn variant",
         [](Model& m, DrawnRowSwitches& s) {
             // No forbidden counts: the drawn variant counts the member as fulfilled, so the
             // group's 1..100 is met, while the engine rejects the row.
             snCondition(m, 4, {{3, 3}}, {});
             m.GroupConditionMember[1][4] = 1;
             m.GroupConditionActive[1] = 1;
             m.GroupConditionBounds[1] = {1, 100};
             s.startNumbers = true;
             s.groupTicked[1] = true;
         },
         kPlain, true, false},
        {"a locked count never rejects a drawn row",
         [](Model& m, DrawnRowSwitches& s) {
             // Count 1 is both forbidden and locked. The engine rejects kPlain, which holds the
             // marked horse 3 in leg 3, while the drawn variant ignores the lock.
             snCondition(m, 4, {{3, 3}}, {1});
             m.StartNumberConditionLockedCounts[1][4] = 1;
             s.startNumbers = true;
         },
         kPlain, true, false},
        {"excluded class 3 2 1 1",
         [](Model& m, DrawnRowSwitches& s) {
             // Ranks horse h in leg h: A in legs 1..3, B in 4..5, C in 6 and D in 7. That gives
             // the letter counts 3 2 1 1 that class 40 is labelled with and excluded.
             const int ranks[] = {0, 1, 1, 1, 2, 2, 3, 4};
             for (int leg = 1; leg <= 7; ++leg) setHorseRank(m, leg, leg, ranks[leg]);
             m.AbcdClassLabels[40] = QStringLiteral("3  2  1  1");
             m.AbcdClassExcluded[40] = 1;
             s.abcdClasses = true;
         },
         kPlain, false, true},
        {"winner count of B not allowed",
         [](Model& m, DrawnRowSwitches& s) {
             // Ranks horse 2 of leg 2 B. Only the entry for one B is then disallowed, with every
             // other count of every letter allowed.
             setHorseRank(m, 2, 2, 2);
             m.AllowedWinnerCounts.fill({1, 1, 1, 1, 1});
             m.AllowedWinnerCounts[1][2] = 0;
             s.winnerCounts = true;
         },
         kPlain, false, true},
        {"ABCD condition with forbidden hits",
         [](Model& m, DrawnRowSwitches& s) {
             // Condition 5 marks A in leg 1, and [0][0] holds its number of legs with a letter,
             // here 1. kPlain's leg-1 horse is A, so it scores one hit, which is forbidden and not
             // locked.
             m.AbcdConditionLetters[1][1][5] = 1;
             m.AbcdConditionLetters[0][0][5] = 1;
             m.AbcdConditionForbiddenCounts[1][5] = 1;
             m.AbcdConditionLockedCounts[1][5] = 0;
             s.abcdConditions = true;
         },
         kPlain, false, true},
        {"a product bound with unknown zeros is 0 in the drawn variant",
         [](Model& m, DrawnRowSwitches& s) {
             // Seven zeros are not read as a number of zeros, so the engine keeps the 1e14 set
             // here and the row's product of 1 passes. The drawn variant takes the bound as 0 and
             // rejects it.
             productTest(m, 6, 1, 0, 5, 7, 1);
             m.PointProductMax[6] = 1e14;
             s.points = true;
         },
         kPlain, false, true},
    };
    for (const DrawnCase& c : cases) {
        SCOPED_TRACE(c.name);
        Model m;
        // Each row's horse is ranked A first, so the setups only add to these marks.
        for (int leg = 1; leg <= 7; ++leg) setHorseRank(m, leg, c.row[leg], 1);
        DrawnRowSwitches sw;
        c.setup(m, sw);
        m.VlkstartnrJA = sw.startNumbers;
        m.Vlkovrigt = sw.other;
        m.VlkvinstchJA = sw.points;
        EXPECT_EQ(DrawnRowPassesConditions(PrepareDrawnRowConditions(m, sw), c.row), c.drawnPasses);
        EXPECT_EQ(RowPassesConditions(PrepareRowConditions(m), c.row), c.enginePasses);
    }
}

TEST(RowConditions, DrawnRowsWalkedFastEqualTheDrawnRowTest) {
    std::mt19937 rng(5109);
    auto chance = [&rng](double p) { return std::uniform_real_distribution<double>(0, 1)(rng) < p; };
    auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    int letterRejects = 0;
    const int rounds = comparisonWalk(150, 50);
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE(round);
        Model m;
        randomSetup(m, rng, 4);
        // Lock flags out of step with the marks, as a loaded file may leave them.
        for (int n = 1; n <= 100; ++n)
            if (m.StartNumberConditionActive[n] && chance(0.4))
                for (int k = 0; k <= 7; ++k) m.StartNumberConditionLockedCounts[k][n] = chance(0.3) ? 1 : 0;
        // The letter filters of the drawn rows.
        for (int k = 0; k <= 7; ++k)
            for (int r = 1; r <= 4; ++r) m.AllowedWinnerCounts[k][r] = chance(0.05) ? 0 : 1;
        // Numbers every split a + b + c + d = 7 of the legs among the letters A..D, with the most
        // A first, labelled "a  b  c  d". That is 120 classes, each excluded with chance 0.15.
        int cls = 0;
        for (int a = 7; a >= 0; --a)
            for (int b = 7 - a; b >= 0; --b)
                for (int c = 7 - a - b; c >= 0; --c) {
                    ++cls;
                    m.AbcdClassLabels[cls] = QStringLiteral("%1  %2  %3  %4").arg(a).arg(b).arg(c).arg(7 - a - b - c);
                    m.AbcdClassExcluded[cls] = chance(0.15) ? 1 : 0;
                }
        // Zero to three ABCD conditions at random numbers; a number drawn twice is simply written
        // again.
        for (int i = 0, count = pick(0, 3); i < count; ++i) {
            const int n = pick(1, 100);
            int legs = 0;
            for (int leg = 1; leg <= 7; ++leg) {
                bool any = false;
                for (int l = 1; l <= 4; ++l) {
                    m.AbcdConditionLetters[leg][l][n] = chance(0.3) ? 1 : 0;
                    any = any || m.AbcdConditionLetters[leg][l][n];
                }
                if (any) ++legs;
            }
            // Stores the count of legs with a marked letter at [0][0], and locks counts above it,
            // as snCondition does for start numbers.
            m.AbcdConditionLetters[0][0][n] = static_cast<uint8_t>(legs);
            for (int k = 0; k <= 7; ++k) {
                m.AbcdConditionForbiddenCounts[k][n] = chance(0.3) ? 1 : 0;
                m.AbcdConditionLockedCounts[k][n] = k > legs ? 1 : 0;
            }
        }
        DrawnRowSwitches sw;
        // A few kinds of test at a time, so that rows are left to compare.
        sw.winnerCounts = chance(0.3);
        sw.abcdClasses = chance(0.3);
        sw.abcdConditions = chance(0.3);
        sw.startNumbers = chance(0.6);
        for (int g = 1; g <= 3; ++g) sw.groupTicked[g] = chance(0.4);
        sw.points = chance(0.3);
        sw.payout = chance(0.3);
        sw.other = chance(0.3);
        const DrawnRowConditionSet drawn = PrepareDrawnRowConditions(m, sw);

        // Holds the drawn letter tests' verdict for every combination, with index 0 unused. The
        // walker takes it beside the engine form of the drawn set, so together they must reject
        // exactly what DrawnRowPassesConditions rejects.
        std::vector<uint8_t> passing(AbcdPlanes::kCombinations + 1, 0);
        for (int c = 1; c <= AbcdPlanes::kCombinations; ++c) {
            std::array<int, 8> letters{};
            for (int leg = 1; leg <= 7; ++leg) letters[leg] = m.Combinations.at(leg, c);
            passing[c] = DrawnRowLetterTests(drawn, letters) ? 1 : 0;
            if (!passing[c]) ++letterRejects;
        }
        const auto order = LegOrderByRankedHorses(m.HorseRanks);
        RowWalker walker(EngineFormOfDrawnRows(drawn), m.HorseRanks, m.Combinations, order, passing.data());
        struct Sink : AcceptedRowSink {
            std::array<int, 8> order{};
            std::set<Row> rows;
            // Decodes each accepted prefix and last-leg mask into rows by leg, as in walkedRows.
            bool accept(uint32_t prefix, uint32_t horses) override {
                for (int h = 1; h <= 15; ++h)
                    if (horses & (1u << h)) rows.insert(RowOfCode(prefix * 16 + static_cast<uint32_t>(h), order));
                return true;
            }
        } sink;
        sink.order = order;
        walker.walk(sink);

        std::set<Row> expected;
        Row row{};
        // Passes itself in so it can recurse, and builds every row whose horse in each leg has a
        // nonzero entry here. Each row is tested whole with DrawnRowPassesConditions, letter tests
        // included.
        auto visit = [&](auto&& self, int leg) -> void {
            if (leg == 8) {
                if (DrawnRowPassesConditions(drawn, row)) expected.insert(row);
                return;
            }
            for (int h = 1; h <= 15; ++h)
                if (m.HorseRanks[leg].b[0][h] != 0) {
                    row[leg] = static_cast<uint8_t>(h);
                    self(self, leg + 1);
                }
        };
        visit(visit, 1);
        ASSERT_EQ(sink.rows, expected);
    }
    // Combinations failing the letter tests must average more than 666 per round, so the filter
    // array rejects often.
    EXPECT_GT(letterRejects, rounds * 2000 / 3);
}
