// The row rule of the start-number and group conditions: the prepared rule
// against hand-worked cases and against the plain version on random tables.

#include "conditions/StartNumberRowRule.h"
#include "conditions/StartNumberConditions.h"
#include "model/Model.h"
#include "RankMarks.h"
#include "WalkSize.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Ranks start numbers 1..n in every leg.
void rankAll(Model& m, int n) {
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= n; ++h) setHorseRank(m, leg, h, 1 + (h - 1) % 4);
}

// Condition c marks start number h in each of the given legs; active, defined
// and with its locks set as the table's bookkeeping sets them.
void markCondition(Model& m, int c, std::initializer_list<std::pair<int, int>> legHorse) {
    for (auto [leg, h] : legHorse) m.StartNumberConditionMarks[leg][h][c] = 1;
    m.StartNumberConditionActive[c] = 1;
    RefreshStartNumberConditions(m);
}

struct Row {
    int h[8];
};
Row row(int a, int b, int c, int d, int e, int f, int g) { return Row{{0, a, b, c, d, e, f, g}}; }

bool engine(const Model& m, const Row& r) {
    const bool literal = StartNumberRuleLiteralEngine(m, r.h);
    const bool prepared = PreparedStartNumberRule::forEngine(m).passes(r.h);
    EXPECT_EQ(literal, prepared);
    return prepared;
}

class RowRule : public ::testing::Test {
protected:
    void SetUp() override {
        rankAll(m, 4);
        m.VlkstartnrJA = true;
    }
    Model m;
};

}  // namespace

// Condition 1 marks start number 1 in the first S legs; count S forbidden
// removes exactly the rows that hold start number 1 in all S legs.
TEST_F(RowRule, ForbiddenCountRemovesRowsWithThatManyMarkedLegs) {
    struct Case {
        int markedLegs;
        int forbidden;
        Row r;
        bool passes;
    };
    const Case cases[] = {
        {1, 1, row(1, 2, 2, 2, 2, 2, 2), false},
        {1, 1, row(2, 1, 1, 1, 1, 1, 1), true},   // marks only in leg 1
        {1, 0, row(2, 1, 1, 1, 1, 1, 1), false},  // count 0 forbidden: every row without the mark
        {1, 0, row(1, 2, 2, 2, 2, 2, 2), true},
        {3, 3, row(1, 1, 1, 2, 2, 2, 2), false},
        {3, 3, row(1, 1, 2, 1, 1, 1, 1), true},   // hits 2
        {3, 2, row(1, 1, 2, 1, 1, 1, 1), false},
        {7, 7, row(1, 1, 1, 1, 1, 1, 1), false},
        {7, 7, row(1, 1, 1, 1, 1, 1, 2), true},
        {7, 6, row(1, 1, 1, 1, 1, 1, 2), false},
        {7, 0, row(2, 2, 2, 2, 2, 2, 2), false},
    };
    for (const Case& c : cases) {
        Model fresh;
        rankAll(fresh, 4);
        fresh.VlkstartnrJA = true;
        for (int leg = 1; leg <= c.markedLegs; ++leg) fresh.StartNumberConditionMarks[leg][1][1] = 1;
        fresh.StartNumberConditionActive[1] = 1;
        RefreshStartNumberConditions(fresh);
        fresh.StartNumberConditionForbiddenCounts[c.forbidden][1] = 1;
        EXPECT_EQ(engine(fresh, c.r), c.passes) << "S legs " << c.markedLegs << " forbidden " << c.forbidden;
    }
}

TEST_F(RowRule, SwitchOffInactiveOrUnreachableConditionsRemoveNothing) {
    markCondition(m, 1, {{3, 2}});
    m.StartNumberConditionForbiddenCounts[1][1] = 1;
    const Row hit = row(1, 1, 2, 1, 1, 1, 1);
    EXPECT_FALSE(engine(m, hit));

    m.VlkstartnrJA = false;
    EXPECT_TRUE(engine(m, hit));
    EXPECT_FALSE(PreparedStartNumberRule::forEngine(m).rejectsAnything());
    m.VlkstartnrJA = true;

    m.StartNumberConditionActive[1] = 0;
    EXPECT_TRUE(engine(m, hit));
    m.StartNumberConditionActive[1] = 1;

    // Only a count beyond the one marked leg is forbidden: it takes no part.
    m.StartNumberConditionForbiddenCounts[1][1] = 0;
    m.StartNumberConditionForbiddenCounts[2][1] = 1;
    EXPECT_TRUE(PreparedStartNumberRule::forEngine(m).conditions().empty());

    // A condition without marks never takes part, even with count 0 forbidden.
    m.StartNumberConditionForbiddenCounts[0][2] = 1;
    m.StartNumberConditionActive[2] = 1;
    EXPECT_TRUE(engine(m, row(1, 1, 1, 1, 1, 1, 1)));
}

TEST_F(RowRule, GroupCountsFulfilledMembersBetweenItsBounds) {
    // Three conditions, each forbidding that leg L holds start number 1 (L = 1, 2, 3).
    for (int c = 1; c <= 3; ++c) {
        markCondition(m, c, {{c, 1}});
        m.StartNumberConditionForbiddenCounts[1][c] = 1;
        m.GroupConditionMember[1][c] = 1;
    }
    const Row none = row(2, 2, 2, 1, 1, 1, 1);  // fulfils all three
    const Row one = row(1, 2, 2, 1, 1, 1, 1);   // fulfils two
    const Row all = row(1, 1, 1, 1, 1, 1, 1);   // fulfils none

    // Group switched off: each member is tested on its own.
    EXPECT_TRUE(engine(m, none));
    EXPECT_FALSE(engine(m, one));

    m.GroupConditionActive[1] = 1;
    m.GroupConditionBounds[1] = {2, 2};
    EXPECT_FALSE(engine(m, none));
    EXPECT_TRUE(engine(m, one));
    EXPECT_FALSE(engine(m, all));

    m.GroupConditionBounds[1] = {0, 100};  // never rejects
    EXPECT_TRUE(engine(m, all));
    m.GroupConditionBounds[1] = {4, 100};  // more than its members: rejects every row
    EXPECT_FALSE(engine(m, none));
    m.GroupConditionBounds[1] = {3, 1};  // low above high: rejects every row
    EXPECT_FALSE(engine(m, none));

    // A member ticked in a switched-off group counts nowhere else; in two
    // switched-on groups it counts in both.
    m.GroupConditionBounds[1] = {2, 3};
    m.GroupConditionMember[2][1] = 1;
    m.GroupConditionBounds[2] = {1, 1};
    EXPECT_TRUE(engine(m, one));  // group 2 off
    m.GroupConditionActive[2] = 1;
    EXPECT_TRUE(engine(m, row(2, 1, 2, 1, 1, 1, 1)));  // condition 1 fulfilled: F(2) = 1
    EXPECT_FALSE(engine(m, one));                      // condition 1 not fulfilled: F(2) = 0
}

TEST_F(RowRule, MemberThatTakesNoPartIsNotCounted) {
    markCondition(m, 1, {{1, 1}});
    m.StartNumberConditionForbiddenCounts[1][1] = 1;
    markCondition(m, 2, {{2, 1}});  // forbids nothing: takes no part
    m.GroupConditionMember[1][1] = m.GroupConditionMember[1][2] = 1;
    m.GroupConditionActive[1] = 1;
    m.GroupConditionBounds[1] = {2, 100};
    EXPECT_FALSE(engine(m, row(2, 2, 2, 2, 2, 2, 2)));

    // The drawn rows count a condition without forbidden counts as fulfilled.
    const int r[8] = {0, 2, 2, 2, 2, 2, 2, 2};
    EXPECT_TRUE(PreparedStartNumberRule::forDrawnRows(m, {true, false, false}).passes(r));
    EXPECT_TRUE(StartNumberRuleLiteralDrawn(m, {true, false, false}, r));
}

TEST(RowRuleEquivalence, PreparedRuleAgreesWithThePlainRuleOnRandomTables) {
    std::mt19937 rng(20260214);
    auto chance = [&](int percent) { return static_cast<int>(rng() % 100) < percent; };
    int rejected = 0, tested = 0;
    for (int trial = 0; trial < comparisonWalk(300, 60); ++trial) {
        Model m;
        for (int leg = 1; leg <= 7; ++leg)
            for (int h = 1; h <= 15; ++h)
                if (chance(40)) setHorseRank(m, leg, h, 1 + static_cast<int>(rng() % 4));
        const int conditions = 1 + static_cast<int>(rng() % (trial % 3 == 0 ? 100 : 12));
        for (int c = 1; c <= conditions; ++c) {
            for (int leg = 1; leg <= 7; ++leg)
                for (int h = 1; h <= 15; ++h)
                    if (chance(12)) m.StartNumberConditionMarks[leg][h][c] = 1;
            for (int k = 0; k <= 7; ++k)
                if (chance(25)) m.StartNumberConditionForbiddenCounts[k][c] = chance(5) ? 2 : 1;  // 2: a damaged file
            m.StartNumberConditionActive[c] = chance(80) ? 1 : 0;
            for (int g = 1; g <= 3; ++g) m.GroupConditionMember[g][c] = chance(30) ? 1 : 0;
        }
        // The flags as a refresh leaves them, or as a file may leave them stale.
        if (chance(70)) RefreshStartNumberConditions(m);
        else
            for (int c = 1; c <= conditions; ++c) m.StartNumberConditionDefined[c] = chance(80) ? 1 : 0;
        m.VlkstartnrJA = chance(90);
        std::array<bool, 3> ticked{};
        for (int g = 1; g <= 3; ++g) {
            m.GroupConditionActive[g] = chance(40) ? 1 : 0;
            ticked[g - 1] = chance(40);
            const int a = static_cast<int>(rng() % 8), b = static_cast<int>(rng() % 8);
            m.GroupConditionBounds[g] = {static_cast<uint8_t>(std::min(a, b)), static_cast<uint8_t>(chance(20) ? 100 : std::max(a, b))};
        }
        const auto engineRule = PreparedStartNumberRule::forEngine(m);
        const auto drawnRule = PreparedStartNumberRule::forDrawnRows(m, ticked);
        for (int i = 0; i < 200; ++i) {
            int r[8] = {0};
            for (int leg = 1; leg <= 7; ++leg) r[leg] = 1 + static_cast<int>(rng() % 15);
            const bool e = engineRule.passes(r);
            ASSERT_EQ(e, StartNumberRuleLiteralEngine(m, r)) << "trial " << trial << " row " << i;
            ASSERT_EQ(drawnRule.passes(r), StartNumberRuleLiteralDrawn(m, ticked, r)) << "trial " << trial << " row " << i;
            rejected += e ? 0 : 1;
            ++tested;
        }
    }
    // The random tables must exercise both outcomes.
    EXPECT_GT(rejected, tested / 20);
    EXPECT_LT(rejected, tested - tested / 20);
}
