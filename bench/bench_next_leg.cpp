// The next-leg analysis of one activation (all 15 horses of the next leg):
// single rows with scratched horses replaced, and 5500 conditioned coupons.

#include "grading/NextLeg.h"
#include "model/Model.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

void prepare(Model& m) {
    for (int leg = 1; leg <= 7; ++leg) {
        for (int h = 1; h <= 15; ++h) m.HorseRanks[leg].b[0][h] = static_cast<uint8_t>(1 + h % 4);
        m.GradingScratched[leg][3] = 1;  // a scratched horse in every leg
    }
    m.ReserveMode = 2;
    for (int leg = 1; leg <= 3; ++leg) m.CorrectRow[leg] = static_cast<uint8_t>(leg);
    m.grading.NextLeg = 4;
    m.grading.BestCorrectCount = 3;
}

void singleRows(benchmark::State& state) {
    Model m;
    prepare(m);
    std::mt19937 rng(5);
    std::uniform_int_distribution<int> horse(1, 15);
    const int rows = static_cast<int>(state.range(0));
    for (int r = 1; r <= rows; ++r) {
        m.RowTable.at(0, r) = 1;
        // Each leg draws a horse uniformly from 1..15, so about 38 % of rows include the scratched
        // horse 3 in at least one leg: 1 − (14/15)^7 ≈ 0.383.
        for (int leg = 1; leg <= 7; ++leg) m.RowTable.at(leg, r) = horse(rng);
    }
    m.RowTableHolds = Model::RowTableContent::SingleRows;
    m.shown.RowCount = rows;
    m.shown.SingleRowsPresent = 1;
    // Only CountNextLegRows is timed; the model and row table are filled once, before the loop.
    for (auto _ : state) benchmark::DoNotOptimize(grading::CountNextLegRows(m));
}

void coupons(benchmark::State& state) {
    Model m;
    prepare(m);
    std::mt19937 rng(7);
    // Each leg value is drawn from 1..0x7FFF, the range of non-zero 15-bit values, so no coupon
    // leg is ever zero.
    std::uniform_int_distribution<int> mask(1, 0x7FFF);
    const int count = 5500;
    for (int c = 1; c <= count; ++c) {
        // Each coupon-list entry points at the row-table column of the same index, 1..5500.
        m.CouponList[c] = c;
        m.RowTable.at(0, c) = 1;
        for (int leg = 1; leg <= 7; ++leg) m.RowTable.at(leg, c) = mask(rng);
    }
    m.RowTableHolds = Model::RowTableContent::CouponMasks;
    m.PlainCountUsed = 0;
    m.shown.CouponSystemBuilt = 1;
    m.CouponListCount = count;
    for (auto _ : state) benchmark::DoNotOptimize(grading::CountNextLegRows(m));
}

}  // namespace

// Each Arg becomes state.range(0) in singleRows, giving runs over 100 000 and 1 000 000 rows.
BENCHMARK(singleRows)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(coupons)->Unit(benchmark::kMillisecond);
