#pragma once
// The walk the conditional build makes over the rows, for the benchmarks of
// one row rule: an odometer in which leg 7 turns fastest, one row a
// benchmark iteration. Header only: every bench/*.cpp is a program of its own.

#include <benchmark/benchmark.h>

template <typename Rule> void walkRows(benchmark::State& state, const Rule& rule) {
    int row[8] = {0, 1, 1, 1, 1, 1, 1, 1};
    int kept = 0;
    for (auto _ : state) {
        for (int leg = 7; leg >= 1; --leg) {
            if (++row[leg] <= 15) break;
            row[leg] = 1;
        }
        kept += rule.passes(row) ? 1 : 0;
    }
    benchmark::DoNotOptimize(kept);
    state.SetItemsProcessed(state.iterations());
}
