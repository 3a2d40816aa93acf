// Rank clicks with their full recount, the start-list rectangle marking, and
// the multi-coupon builder in its worst and a typical case.

#include "model/Model.h"
#include "ranking/AbcdList.h"
#include "ranking/MultiCouponBuilder.h"
#include "ranking/RankRecount.h"
#include "ranking/RankSetter.h"
#include "startlist/StartListDragDrop.h"

#include <benchmark/benchmark.h>

namespace {

std::unique_ptr<Model> makeModel() {
    auto m = std::make_unique<Model>();
    InitAbcdList(*m);
    for (int leg = 1; leg <= 7; ++leg)
        for (int p = 1; p <= 15; ++p) m->DisplayOrder[leg][p] = p;
    return m;
}

void rank(Model& m, int leg, int g, int h) {
    m.RankClickCode = g * 100 + h;
    SetRankLeg(m, leg);
}

// Every horse of every leg ranked, A..D in turn: all 16384 combinations have rows.
std::unique_ptr<Model> fullyRanked() {
    auto m = makeModel();
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h) rank(*m, leg, 1 + (h - 1) % 4, h);
    return m;
}

void BM_RankClickFullRecount(benchmark::State& state) {
    auto m = fullyRanked();
    int i = 0;
    for (auto _ : state) {
        rank(*m, 4, 1 + i % 4, 15);  // moves horse 15 of leg 4 around the ranks
        ++i;
    }
    benchmark::DoNotOptimize(m->RemainingRows);
}
BENCHMARK(BM_RankClickFullRecount)->Unit(benchmark::kMicrosecond);

void BM_RectangleMarking105Horses(benchmark::State& state) {
    auto m = makeModel();
    for (auto _ : state) {
        PressRankBox(*m, 1, 1, 1);
        DropOnHorse(*m, 715, false);  // toggles all 105 horses
    }
    benchmark::DoNotOptimize(m->FullSystemRows);
}
BENCHMARK(BM_RectangleMarking105Horses)->Unit(benchmark::kMillisecond);

void BM_BuildWorstCase(benchmark::State& state) {
    auto m = fullyRanked();
    for (auto _ : state) BuildSystemFromAbcdTable(*m);
    benchmark::DoNotOptimize(m->shown.AbcdCouponCount);
}
BENCHMARK(BM_BuildWorstCase)->Unit(benchmark::kMillisecond);

// Two or three ranks per leg, with winner counts that cut the patterns apart.
void BM_BuildTypical(benchmark::State& state) {
    auto m = makeModel();
    const int ranksPerLeg[8] = {0, 3, 2, 3, 2, 3, 3, 2};
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 2 * ranksPerLeg[leg]; ++h) rank(*m, leg, 1 + (h - 1) % ranksPerLeg[leg], h);
    ToggleWinnerCount(*m, 1, 0);
    ToggleWinnerCount(*m, 1, 7);
    ToggleWinnerCount(*m, 2, 0);
    ToggleWinnerCount(*m, 3, 4);
    for (auto _ : state) BuildSystemFromAbcdTable(*m);
    state.counters["coupons"] = m->shown.AbcdCouponCount;
}
BENCHMARK(BM_BuildTypical)->Unit(benchmark::kMillisecond);

// Parity filters on A and B: no two patterns of one coupon can differ in
// a single leg's letter unless both letters keep the parities, so thousands of
// coupons of unequal rows remain to be ordered.
void BM_BuildManyCoupons(benchmark::State& state) {
    auto m = makeModel();
    for (int leg = 1; leg <= 7; ++leg) {
        int h = 1;
        for (int g = 1; g <= 4; ++g)
            for (int n = 0; n < g && h <= 15; ++n) rank(*m, leg, g, h++);
    }
    for (int g = 1; g <= 2; ++g)
        for (int k = 1; k <= 7; k += 2) ToggleWinnerCount(*m, g, k);
    for (auto _ : state) BuildSystemFromAbcdTable(*m);
    state.counters["coupons"] = m->shown.AbcdCouponCount;
}
BENCHMARK(BM_BuildManyCoupons)->Unit(benchmark::kMillisecond);

// An odd number of A legs and even numbers of B, C and D legs: patterns that
// differ in one leg never both pass, so nothing merges and some two thousand
// coupons of unequal rows go through the ordering.
void BM_BuildNothingMerges(benchmark::State& state) {
    auto m = makeModel();
    for (int leg = 1; leg <= 7; ++leg) {
        int h = 1;
        for (int g = 1; g <= 4; ++g)
            for (int n = 0; n < 1 + (leg + g) % 3 && h <= 15; ++n) rank(*m, leg, g, h++);
    }
    for (int k = 0; k <= 7; k += 2) ToggleWinnerCount(*m, 1, k);
    for (int g = 2; g <= 4; ++g)
        for (int k = 1; k <= 7; k += 2) ToggleWinnerCount(*m, g, k);
    for (auto _ : state) BuildSystemFromAbcdTable(*m);
    state.counters["coupons"] = m->shown.AbcdCouponCount;
}
BENCHMARK(BM_BuildNothingMerges)->Unit(benchmark::kMillisecond);

}  // namespace
