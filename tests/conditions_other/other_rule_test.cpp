/*
 * Checks the rule that passes or rejects a seven-leg row under the "other" conditions. The rule
 * comes in two forms, OtherRuleLiteral evaluated directly and PreparedOtherRule built once from a
 * Model, and each form has an engine variant and a drawn-rows variant. A table of hand-picked rows
 * and settings pins down each condition kind. A second table shows where the two variants part. A
 * seeded random walk then requires both forms to agree on many generated tables and rows. Each
 * case uses a fresh Model, so no setting carries over from one case to the next.
 */
#include "conditions/OtherConditionRule.h"
#include "model/Model.h"
#include "WalkSize.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>

namespace {

// Start numbers sit at h[1] to h[7]. h[0] stays 0 and is never read as a leg.
struct Row {
    int h[8];
};
// Fills the legs in order from h[1] and takes up to seven values. Legs not given stay 0.
Row row(std::initializer_list<int> legs) {
    Row r{};
    int i = 1;
    for (int v : legs) r.h[i++] = v;
    return r;
}

struct Case {
    std::string name;
    std::function<void(Model&)> setup;
    Row row;
    bool passes;
};

// Makes the given numbers members of group g and sets its lowest and highest leg counts. require
// and remove are the modes the case names call "Krav" and "Ta bort".
void group(Model& m, int g, std::initializer_list<int> members, int low, int high, bool require, bool remove) {
    for (int n : members) m.NumberGroupMember[n][g] = 1;
    m.NumberGroupMinLegs[g] = static_cast<uint8_t>(low);
    m.NumberGroupMaxLegs[g] = static_cast<uint8_t>(high);
    m.NumberGroupRequire[g] = require;
    m.NumberGroupRemove[g] = remove;
}

}  // namespace

TEST(OtherRule, TableOfRowsAndConditions) {
    const Row distinct = row({1, 2, 3, 4, 5, 6, 7});
    const Row threeOfAKind = row({4, 4, 4, 1, 2, 3, 5});
    const Row threePairs = row({4, 4, 4, 7, 7, 9, 9});
    const Row noFive = row({1, 2, 3, 4, 6, 7, 8});
    const Row oneFive = row({5, 2, 3, 4, 6, 7, 8});
    const Row twoFives = row({5, 5, 3, 4, 6, 7, 8});
    const auto none = [](Model&) {};
    // NumberOccurrenceForbidden[n][k] rejects rows in which number n appears exactly k times. For
    // example, [5][0] rejects noFive and keeps oneFive, and adding [5][1] then rejects oneFive but
    // keeps twoFives.
    const auto ban5at0 = [](Model& m) { m.NumberOccurrenceForbidden[5][0] = 1; };
    const auto ban5at0and1 = [](Model& m) { m.NumberOccurrenceForbidden[5][0] = m.NumberOccurrenceForbidden[5][1] = 1; };
    // The cases fit k being the largest number of legs that share one start number. distinct has
    // 1, so repeat 1 rejects it; threeOfAKind has 3, so repeat 3 rejects it; two pairs has 2, so
    // repeat 3 keeps it.
    const auto repeat1 = [](Model& m) { m.RepeatCountBans[1] = 1; };
    const auto repeat3 = [](Model& m) { m.RepeatCountBans[3] = 1; };
    const auto allRepeats = [](Model& m) { for (int k = 1; k <= 7; ++k) m.RepeatCountBans[k] = 1; };
    // OddCountBans[k] rejects rows with exactly k odd start numbers, so banning every k from 0 to
    // 7 rejects every row.
    const auto allOdd = [](Model& m) { for (int k = 0; k <= 7; ++k) m.OddCountBans[k] = 1; };
    // A pair condition of 1 is Krav and 2 is Ta bort, as the case names read.
    const auto pair3Krav = [](Model& m) { m.PairConditions[3] = 1; };
    const auto pair1TaBort = [](Model& m) { m.PairConditions[1] = 2; };
    // Legs in group {1, 2, 3}: distinct has 3, noFive has 3, twoFives 1.
    const auto kravCrossed = [](Model& m) { group(m, 4, {1, 2, 3}, 5, 2, true, false); };
    const auto taBortCrossed = [](Model& m) { group(m, 4, {1, 2, 3}, 5, 2, false, true); };
    // Lägst 8 exceeds the seven legs, so require can never be met.
    const auto kravAbove7 = [](Model& m) { group(m, 4, {1, 2, 3}, 8, 7, true, false); };
    const auto taBortFull = [](Model& m) { group(m, 4, {1, 2, 3}, 0, 7, false, true); };
    // With no members, every row counts 0 legs. In these cases, and for remove over the full range
    // 0..7, the engine form treats the group as having no effect.
    const auto taBortNoMember = [](Model& m) { group(m, 4, {}, 0, 3, false, true); };
    const auto kravNoMember = [](Model& m) { group(m, 4, {}, 2, 3, true, false); };
    // For group {1, 2, 3}, distinct has 3 legs in the group and twoFives has 1 (the 3 in leg 3).
    // Row 1,1,2,3,9,9,9 has 4, so require 2..3 keeps only the first of these three.
    const auto kravTwoToThree = [](Model& m) { group(m, 2, {1, 2, 3}, 2, 3, true, false); };
    const auto taBortTwoToThree = [](Model& m) { group(m, 2, {1, 2, 3}, 2, 3, false, true); };
    const auto odd3 = [](Model& m) { m.OddCountBans[3] = 1; };

    const std::vector<Case> cases = {
        {"defaults keep distinct", none, distinct, true},
        {"defaults keep three pairs", none, threePairs, true},
        {"defaults keep all sevens", none, row({7, 7, 7, 7, 7, 7, 7}), true},
        {"[5][0] removes a row without 5", ban5at0, noFive, false},
        {"[5][0] keeps a row with one 5", ban5at0, oneFive, true},
        {"[5][0]+[5][1] removes one 5", ban5at0and1, oneFive, false},
        {"[5][0]+[5][1] keeps two 5s", ban5at0and1, twoFives, true},
        {"repeat 1 keeps three of a kind", repeat1, threeOfAKind, true},
        {"repeat 1 removes all different", repeat1, distinct, false},
        {"repeat 3 removes three of a kind", repeat3, threeOfAKind, false},
        {"repeat 3 keeps two pairs", repeat3, row({1, 1, 2, 2, 3, 4, 5}), true},
        {"all repeat bans remove distinct", allRepeats, distinct, false},
        {"all repeat bans remove three pairs", allRepeats, threePairs, false},
        {"all repeat bans remove seven equal", allRepeats, row({9, 9, 9, 9, 9, 9, 9}), false},
        {"all odd bans remove", allOdd, threePairs, false},
        {"odd 3 removes 3 odd legs", odd3, row({1, 3, 5, 2, 4, 6, 8}), false},
        {"odd 3 keeps 4 odd legs", odd3, row({1, 3, 5, 7, 4, 6, 8}), true},
        {"pair 3 Krav keeps 4,4,4,7,7,9,9", pair3Krav, threePairs, true},
        {"pair 3 Krav removes two pairs", pair3Krav, row({1, 1, 2, 2, 3, 4, 5}), false},
        {"pair 1 Ta bort removes 4,4,4,7,7,9,9", pair1TaBort, threePairs, false},
        {"pair 1 Ta bort keeps distinct", pair1TaBort, distinct, true},
        {"Krav with Lägst above Högst removes", kravCrossed, distinct, false},
        {"Ta bort with Lägst above Högst keeps", taBortCrossed, distinct, true},
        {"Krav with Lägst 8 removes", kravAbove7, distinct, false},
        {"Ta bort 0..7 has no effect", taBortFull, distinct, true},
        {"Ta bort without member has no effect", taBortNoMember, distinct, true},
        {"Krav without member has no effect", kravNoMember, distinct, true},
        {"Krav 2..3 keeps x=3", kravTwoToThree, distinct, true},
        {"Krav 2..3 removes x=1", kravTwoToThree, twoFives, false},
        {"Krav 2..3 removes x=4", kravTwoToThree, row({1, 1, 2, 3, 9, 9, 9}), false},
        {"Ta bort 2..3 removes x=2", taBortTwoToThree, row({1, 2, 9, 9, 9, 9, 9}), false},
        {"Ta bort 2..3 keeps x=1", taBortTwoToThree, twoFives, true},
    };
    // The literal and the prepared form must give the case's answer on the same model.
    for (const Case& c : cases) {
        Model m;
        c.setup(m);
        EXPECT_EQ(OtherRuleLiteral(m, c.row.h), c.passes) << c.name << " (literal)";
        EXPECT_EQ(PreparedOtherRule::forEngine(m).passes(c.row.h), c.passes) << c.name << " (prepared)";
    }
}

// The drawn-rows form tests every group that has a mode, as it stands. A full-range remove group,
// or a group with no members, then rejects the row, and a memberless require group passes only
// with Lägst 0. The engine form passes all four cases.
TEST(OtherRule, DrawnRowsTestEveryGroupInAMode) {
    const Row r = row({1, 2, 3, 4, 5, 6, 7});
    struct DrawnCase {
        std::string name;
        std::function<void(Model&)> setup;
        bool engine, drawn;
    };
    const std::vector<DrawnCase> cases = {
        {"Ta bort 0..7", [](Model& m) { group(m, 1, {1}, 0, 7, false, true); }, true, false},
        {"Ta bort without member", [](Model& m) { group(m, 1, {}, 0, 3, false, true); }, true, false},
        {"Krav without member, Lägst 1", [](Model& m) { group(m, 1, {}, 1, 7, true, false); }, true, false},
        {"Krav without member, Lägst 0", [](Model& m) { group(m, 1, {}, 0, 7, true, false); }, true, true},
    };
    for (const auto& c : cases) {
        Model m;
        c.setup(m);
        EXPECT_EQ(PreparedOtherRule::forEngine(m).passes(r.h), c.engine) << c.name;
        EXPECT_EQ(PreparedOtherRule::forDrawnRows(m).passes(r.h), c.drawn) << c.name;
        // Passing false as the third argument gives the engine answer, and passing true gives the
        // drawn-rows answer.
        EXPECT_EQ(OtherRuleLiteral(m, r.h, false), c.engine) << c.name;
        EXPECT_EQ(OtherRuleLiteral(m, r.h, true), c.drawn) << c.name;
    }
}

// The prepared rule gives the literal rule's answer on random tables and rows.
TEST(OtherRule, PreparedEqualsLiteralOnRandomTables) {
    // A fixed seed draws the same tables and rows on every run, so a failure names a table and row
    // that can be drawn again.
    std::mt19937 rng(20261214);
    auto chance = [&](int percent) { return static_cast<int>(rng() % 100) < percent; };
    int rejected = 0, total = 0;
    for (int table = 0; table < comparisonWalk(300, 60); ++table) {
        Model m;
        for (int n = 1; n <= 15; ++n)
            for (int k = 0; k <= 7; ++k) m.NumberOccurrenceForbidden[n][k] = chance(3);
        const int groups = static_cast<int>(rng() % 4);
        for (int i = 0; i < groups; ++i) {
            // Group indexes 1 to 20 may repeat, so a later draw can overwrite an earlier group.
            // Lägst 0..8 against Högst 0..7 also produces crossed bounds and Lägst 8. Mode 0 is
            // none, 1 is require and 2 is remove.
            const int g = 1 + static_cast<int>(rng() % 20);
            for (int n = 1; n <= 15; ++n) m.NumberGroupMember[n][g] = chance(25);
            m.NumberGroupMinLegs[g] = static_cast<uint8_t>(rng() % 9);
            m.NumberGroupMaxLegs[g] = static_cast<uint8_t>(rng() % 8);
            const int mode = static_cast<int>(rng() % 3);
            m.NumberGroupRequire[g] = mode == 1;
            m.NumberGroupRemove[g] = mode == 2;
        }
        for (int k = 1; k <= 7; ++k) m.RepeatCountBans[k] = chance(12);
        for (int k = 0; k <= 7; ++k) m.OddCountBans[k] = chance(12);
        // Each pair condition is off with a 70 per cent chance, otherwise 1 or 2.
        for (int i = 1; i <= 3; ++i) m.PairConditions[i] = chance(30) ? 1 + static_cast<int>(rng() % 2) : 0;
        const PreparedOtherRule engine = PreparedOtherRule::forEngine(m);
        const PreparedOtherRule drawn = PreparedOtherRule::forDrawnRows(m);
        for (int i = 0; i < 400; ++i) {
            int h[8] = {0};
            // Few distinct numbers make repeats and pairs common.
            const int spread = 2 + static_cast<int>(rng() % 14);
            for (int leg = 1; leg <= 7; ++leg) h[leg] = 1 + static_cast<int>(rng() % spread);
            const bool expected = OtherRuleLiteral(m, h);
            ASSERT_EQ(engine.passes(h), expected) << "table " << table << " row " << i;
            ASSERT_EQ(drawn.passes(h), OtherRuleLiteral(m, h, true)) << "table " << table << " row " << i;
            rejected += expected ? 0 : 1;
            ++total;
        }
    }
    // Both outcomes occur often enough for the comparison to mean something.
    EXPECT_GT(rejected, total / 10);
    EXPECT_LT(rejected, total * 9 / 10);
}
