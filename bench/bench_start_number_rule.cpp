// Cost per row of the start-number and group row rule, as the conditional
// build calls it: a full 15^7 walk must stay far below a second per condition.

#include "conditions/StartNumberConditions.h"
#include "conditions/StartNumberRowRule.h"
#include "model/Model.h"
#include "tests/support/RankMarks.h"
#include "RuleWalk.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

// `conditions` active conditions with marks in every leg and two forbidden
// counts each; with groups, every third condition is a member of group 1.
void setUp(Model& m, int conditions, bool groups) {
    std::mt19937 rng(7);
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h) setHorseRank(m, leg, h, 1);
    for (int c = 1; c <= conditions; ++c) {
        for (int leg = 1; leg <= 7; ++leg)
            for (int h = 1; h <= 15; ++h)
                if (rng() % 4 == 0) m.StartNumberConditionMarks[leg][h][c] = 1;
        m.StartNumberConditionActive[c] = 1;
        m.StartNumberConditionForbiddenCounts[rng() % 8][c] = 1;
        m.StartNumberConditionForbiddenCounts[rng() % 8][c] = 1;
        if (groups && c % 3 == 0) m.GroupConditionMember[1][c] = 1;
    }
    RefreshStartNumberConditions(m);
    m.VlkstartnrJA = true;
    m.GroupConditionActive[1] = groups ? 1 : 0;
    m.GroupConditionBounds[1] = {1, 100};
}

void BM_StartNumberRule(benchmark::State& state) {
    Model m;
    setUp(m, static_cast<int>(state.range(0)), state.range(1) != 0);
    walkRows(state, PreparedStartNumberRule::forEngine(m));
}

}  // namespace

BENCHMARK(BM_StartNumberRule)->Args({1, 0})->Args({10, 0})->Args({10, 1})->Args({100, 0})->Args({100, 1});
