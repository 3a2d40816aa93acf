// Speed of the smart reduction: a whole construction of 10,000 rows with
// "Radskillnad" 3 on a marking of 15 ranked horses in every leg, from the
// checks through the drawing to the sorted rows, their shares and coupons.

#include "model/Model.h"
#include "reduction/SmartReduction.h"
#include "tests/support/RankMarks.h"

#include <benchmark/benchmark.h>


namespace {

// 4 A, 4 B, 4 C and 3 D horses a leg. Equal points, or a player's points
// that favour the A horses.
void marking(Model& m, bool favourites) {
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h) {
            const int rank = h <= 4 ? 1 : h <= 8 ? 2 : h <= 12 ? 3 : 4;
            setHorseRank(m, leg, h, rank);
            m.SingleRowPoints[leg][h] = static_cast<uint8_t>(favourites ? 40 / rank + h % 3 : 10);
        }
    m.GameType = QStringLiteral("v75");
    m.SeedWithGradingCode = true;
    m.GradingCode = 765;
}

void construct(benchmark::State& state, bool favourites) {
    Model m;
    marking(m, favourites);
    SmartSettings s;  // "Vinnare", "ABCD-listan" and "Villkor" ticked as at start
    s.rowDifference = 3;
    int rows = 0;
    for (auto _ : state) {
        m.TargetRowCount = 10000;
        ConstructSmartSystem(m, s);
        rows = m.shown.RowCount;
    }
    if (rows != 10000) state.SkipWithError("the target was not reached");
    state.counters["rows"] = rows;
}

void BM_Smart10000RowsDifference3EqualPoints(benchmark::State& state) { construct(state, false); }
void BM_Smart10000RowsDifference3Favourites(benchmark::State& state) { construct(state, true); }

}  // namespace

BENCHMARK(BM_Smart10000RowsDifference3EqualPoints)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Smart10000RowsDifference3Favourites)->Unit(benchmark::kMillisecond);
