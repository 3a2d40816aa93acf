// Cost per row of the other-conditions rule and the point-condition rule, as
// the conditional build calls them on an odometer walk over the rows.

#include "conditions/OtherConditionRule.h"
#include "conditions/PointConditionRule.h"
#include "model/Model.h"
#include "RuleWalk.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

// Every kind of other condition in use: bans on three numbers, two groups,
// repeat, odd and pair bans.
void BM_OtherRule(benchmark::State& state) {
    Model m;
    m.NumberOccurrenceForbidden[1][0] = 1;
    m.NumberOccurrenceForbidden[7][3] = 1;
    m.NumberOccurrenceForbidden[12][2] = 1;
    for (int n : {1, 2, 3, 4}) m.NumberGroupMember[n][1] = 1;
    m.NumberGroupMinLegs[1] = 1, m.NumberGroupMaxLegs[1] = 5, m.NumberGroupRequire[1] = 1;
    for (int n : {10, 11, 12, 13, 14, 15}) m.NumberGroupMember[n][2] = 1;
    m.NumberGroupMinLegs[2] = 4, m.NumberGroupMaxLegs[2] = 7, m.NumberGroupRemove[2] = 1;
    m.RepeatCountBans[4] = 1;
    m.OddCountBans[0] = m.OddCountBans[7] = 1;
    m.PairConditions[3] = 2;
    walkRows(state, PreparedOtherRule::forEngine(m));
}

// `conditions` point conditions, each with its sum and product test active.
void BM_PointRule(benchmark::State& state) {
    Model m;
    std::mt19937 rng(11);
    for (int n = 1; n <= state.range(0); ++n) {
        for (int leg = 1; leg <= 7; ++leg)
            for (int h = 1; h <= 15; ++h) m.PointConditionPoints[n][leg][h] = static_cast<uint8_t>(rng() % 41);
        m.PointSumActive[n] = m.PointProductActive[n] = 1;
        m.PointSumMin[n] = 20;
        m.PointSumMax[n] = 260;
        m.PointProductMinMantissa[n] = 5, m.PointProductMinZeros[n] = 3;
    }
    walkRows(state, PreparedPointRule::forEngine(m));
}

}  // namespace

BENCHMARK(BM_OtherRule);
BENCHMARK(BM_PointRule)->Arg(1)->Arg(10)->Arg(100);
