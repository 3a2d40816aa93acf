// Speed of the conditional reduction engine: candidate rows tested per second
// with every condition kind switched on, and the accepted-row path (merging
// into coupons and publishing) for a million rows.

#include "model/Model.h"
#include "model/ShownSystem.h"
#include "reduction/ConditionalBuilder.h"
#include "reduction/CouponPacking.h"
#include "reduction/RowConditions.h"
#include "reduction/RowWalk.h"
#include "reduction/WalkWorkers.h"
#include "tests/support/RankMarks.h"

#include <benchmark/benchmark.h>


#include <bit>
#include <random>
#include <set>

namespace {

void allPlanesOpen(Model& m) {
    for (int c = 1; c <= AbcdPlanes::kCombinations; ++c) {
        bool rows = true;
        for (int leg = 1; leg <= 7; ++leg) rows = rows && m.HorseRanks[leg].b[m.Combinations.at(leg, c)][0] > 0;
        m.Combinations.at(AbcdCombinationTable::HasRows, c) = rows ? 1 : 0;
        for (int plane = AbcdCombinationTable::WinnerCountsOk; plane <= AbcdCombinationTable::ConditionsOk; ++plane)
            m.Combinations.at(plane, c) = 1;
        m.Combinations.at(AbcdCombinationTable::Pass, c) = rows ? 1 : 0;
    }
}

// All 15 horses ranked in every leg (4 A, 4 B, 4 C, 3 D) and every kind of
// condition on, set as a player would.
void realisticSystem(Model& m) {
    std::mt19937 rng(75);
    auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h) setHorseRank(m, leg, h, h <= 4 ? 1 : h <= 8 ? 2 : h <= 12 ? 3 : 4);
    allPlanesOpen(m);
    m.VlkstartnrJA = m.VlkvinstchJA = m.Vlkovrigt = m.CBUtdelning = true;

    // Twelve start-number conditions: "at most k of these horses win" over a
    // few favourites per leg; six of them in two groups.
    for (int n = 1; n <= 12; ++n) {
        for (int leg = 1; leg <= 7; ++leg)
            for (int i = 0; i < 4; ++i) m.StartNumberConditionMarks[leg][pick(1, 15)][n] = 1;
        m.StartNumberConditionDefined[n] = 1;
        m.StartNumberConditionActive[n] = 1;
        const int atMost = pick(3, 6);
        for (int k = atMost + 1; k <= 7; ++k) m.StartNumberConditionForbiddenCounts[k][n] = 1;
        m.StartNumberConditionForbiddenCounts[0][n] = 1;
        if (n > 6) m.GroupConditionMember[n <= 9 ? 1 : 2][n] = 1;
    }
    m.GroupConditionActive[1] = m.GroupConditionActive[2] = 1;
    m.GroupConditionBounds[1] = {2, 3};
    m.GroupConditionBounds[2] = {1, 3};

    // Two point conditions: a sum interval and a product interval.
    for (int c = 1; c <= 2; ++c) {
        for (int leg = 1; leg <= 7; ++leg)
            for (int h = 1; h <= 15; ++h) m.PointConditionPoints[c][leg][h] = static_cast<uint8_t>(std::max(0, 60 - 4 * h + pick(0, 10)));
        m.PointConditionActive[c] = 1;
    }
    m.PointSumActive[1] = 1;
    m.PointSumMode[1] = 1;
    m.PointSumMin[1] = 120;
    m.PointSumMax[1] = 330;
    m.PointProductActive[2] = 1;
    m.PointProductMode[2] = 1;
    m.PointProductMinMantissa[2] = 5;
    m.PointProductMinZeros[2] = 6;
    m.PointProductMaxMantissa[2] = 50;
    m.PointProductMaxZeros[2] = 9;

    // Public shares falling with the start number; payouts 2 000 .. 5 000 000 kronor.
    m.PublicSharesComplete = 1;
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h) m.PublicSharePercent[leg][h] = std::max(1, 25 - 2 * h + pick(0, 4));
    m.PayoutLowerLimit = 2000;
    m.PayoutUpperLimit = 5000000;

    // Other conditions: no start number in more than four legs, a group of
    // low numbers in 2..5 legs, no all-different row, not all odd or all even,
    // at most two pairs.
    for (int n = 1; n <= 15; ++n) m.NumberOccurrenceForbidden[n][5] = m.NumberOccurrenceForbidden[n][6] = m.NumberOccurrenceForbidden[n][7] = 1;
    for (int n = 1; n <= 4; ++n) m.NumberGroupMember[n][1] = 1;
    m.NumberGroupMinLegs[1] = 2;
    m.NumberGroupMaxLegs[1] = 5;
    m.NumberGroupRequire[1] = 1;
    for (int n = 12; n <= 15; ++n) m.NumberGroupMember[n][2] = 1;
    m.NumberGroupMinLegs[2] = 3;
    m.NumberGroupMaxLegs[2] = 7;
    m.NumberGroupRemove[2] = 1;
    m.RepeatCountBans[1] = 1;
    m.OddCountBans[0] = m.OddCountBans[7] = 1;
    m.PairConditions[3] = 2;
}

class CountingSink : public AcceptedRowSink {
public:
    bool accept(uint32_t, uint32_t horses) override {
        accepted += static_cast<uint64_t>(std::popcount(horses));
        return true;
    }
    uint64_t accepted = 0;
};

// The row walk alone, every iteration over the same prepared conditions.
void walkConditions(benchmark::State& state, Model& m) {
    const RowConditionSet set = PrepareRowConditions(m);
    const auto order = LegOrderByRankedHorses(m.HorseRanks);
    uint64_t candidates = 0, accepted = 0;
    for (auto _ : state) {
        RowWalker walker(set, m.HorseRanks, m.Combinations, order);
        CountingSink sink;
        walker.walk(sink);
        candidates += walker.candidateRows();
        accepted += sink.accepted;
        benchmark::DoNotOptimize(sink.accepted);
    }
    state.counters["candidates/s"] = benchmark::Counter(static_cast<double>(candidates), benchmark::Counter::kIsRate);
    state.counters["accepted/run"] = static_cast<double>(accepted) / static_cast<double>(state.iterations());
}

void BM_WalkAllConditions(benchmark::State& state) {
    Model m;
    realisticSystem(m);
    walkConditions(state, m);
}
BENCHMARK(BM_WalkAllConditions)->Unit(benchmark::kMillisecond);

// The heaviest settings: all 100 start-number conditions, a third of them in
// each group, and ten sum and ten product conditions.
void heaviestSystem(Model& m) {
    realisticSystem(m);
    std::mt19937 rng(100);
    auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (int n = 1; n <= 100; ++n) {
        for (int leg = 1; leg <= 7; ++leg)
            for (int i = 0; i < 3; ++i) m.StartNumberConditionMarks[leg][pick(1, 15)][n] = 1;
        m.StartNumberConditionDefined[n] = 1;
        m.StartNumberConditionActive[n] = 1;
        m.StartNumberConditionForbiddenCounts[7][n] = 1;
        m.StartNumberConditionForbiddenCounts[6][n] = 1;
        m.GroupConditionMember[1 + n % 3][n] = 1;
    }
    for (int g = 1; g <= 3; ++g) {
        m.GroupConditionActive[g] = 1;
        m.GroupConditionBounds[g] = {25, 34};
    }
    for (int c = 3; c <= 12; ++c) {
        for (int leg = 1; leg <= 7; ++leg)
            for (int h = 1; h <= 15; ++h) m.PointConditionPoints[c][leg][h] = static_cast<uint8_t>(pick(0, 60));
        m.PointConditionActive[c] = m.PointSumActive[c] = m.PointProductActive[c] = 1;
        m.PointSumMin[c] = 40;
        m.PointSumMax[c] = 400;
        m.PointProductMinMantissa[c] = 1;
        m.PointProductMinZeros[c] = 0;
        m.PointProductMaxMantissa[c] = 1;
        m.PointProductMaxZeros[c] = 12;
    }
}

void BM_WalkHeavyConditions(benchmark::State& state) {
    Model m;
    heaviestSystem(m);
    walkConditions(state, m);
}
BENCHMARK(BM_WalkHeavyConditions)->Unit(benchmark::kMillisecond);

// The whole engine over all 15^7 rows, counting only (as "Beräkna radantal"
// with more rows than can be stored), with one worker and
// with one per core (the argument): the realistic and the heaviest settings.
void countWithWorkers(benchmark::State& state, Model& m) {
    const ScopedWalkWorkers workers(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        m.StoreRowsOnCount = 0;
        BuildSystemWithRowConditions(m);
        benchmark::DoNotOptimize(m.ConditionedRowCount);
    }
    state.counters["rows/s"] = benchmark::Counter(170859375.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["accepted"] = m.ConditionedRowCount;
}
void BM_EngineRealisticWorkers(benchmark::State& state) {
    Model m;
    realisticSystem(m);
    countWithWorkers(state, m);
}
void BM_EngineHeaviestWorkers(benchmark::State& state) {
    Model m;
    heaviestSystem(m);
    countWithWorkers(state, m);
}
BENCHMARK(BM_EngineRealisticWorkers)->Arg(1)->Arg(WalkWorkerCount())->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_EngineHeaviestWorkers)->Arg(1)->Arg(WalkWorkerCount())->Unit(benchmark::kMillisecond)->UseRealTime();

// A million accepted rows (ten horses in six legs, one in the seventh) merged
// and published.
void BM_MillionRowsBuilt(benchmark::State& state) {
    Model m;
    m.GameType = QStringLiteral("v75");
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= (leg == 1 ? 1 : 10); ++h) setHorseRank(m, leg, h, 1 + (h - 1) % 4);
    allPlanesOpen(m);
    m.Vlkovrigt = true;
    for (auto _ : state) {
        m.StoreRowsOnCount = 1;
        BuildSystemWithRowConditions(m);
        benchmark::DoNotOptimize(m.shown.AbcdCouponCount);
    }
    state.counters["rows"] = m.shown.SystemRowCount;
    state.counters["coupons"] = m.shown.AbcdCouponCount;
}
BENCHMARK(BM_MillionRowsBuilt)->Unit(benchmark::kMillisecond);

// Merges the row codes into coupons, every iteration from the same codes.
void mergeCodes(benchmark::State& state, const std::vector<uint32_t>& codes) {
    size_t coupons = 0;
    for (auto _ : state) {
        const auto merged = MergeRowCodesIntoCoupons(codes);
        coupons = merged.size();
        benchmark::DoNotOptimize(coupons);
    }
    state.counters["codes"] = static_cast<double>(codes.size());
    state.counters["coupons"] = static_cast<double>(coupons);
}

// Merging alone: a million codes that stay many coupons (every third row
// left out).
void BM_MergeMillionCodes(benchmark::State& state) {
    std::vector<uint32_t> codes;
    for (uint32_t a = 1; a <= 10 && codes.size() < 1000000; ++a)
        for (uint32_t b = 1; b <= 10; ++b)
            for (uint32_t c = 1; c <= 10; ++c)
                for (uint32_t d = 1; d <= 10; ++d)
                    for (uint32_t e = 1; e <= 10; ++e)
                        for (uint32_t f = 1; f <= 15; ++f)
                            if ((a + b + c + d + e + f) % 3 != 0) codes.push_back((((((1u * 16 + a) * 16 + b) * 16 + c) * 16 + d) * 16 + e) * 16 + f);
    codes.resize(std::min<size_t>(codes.size(), 1000000));
    mergeCodes(state, codes);
}
BENCHMARK(BM_MergeMillionCodes)->Unit(benchmark::kMillisecond);

// Merging at its worst: 759,375 rows of which no two differ in one leg only,
// so every pass finds nothing to merge.
void BM_MergeUnmergeableCodes(benchmark::State& state) {
    std::vector<uint32_t> codes;
    for (uint32_t a = 1; a <= 15; ++a)
        for (uint32_t b = 1; b <= 15; ++b)
            for (uint32_t c = 1; c <= 15; ++c)
                for (uint32_t d = 1; d <= 15; ++d)
                    for (uint32_t e = 1; e <= 15; ++e) {
                        const uint32_t f = (a + b + c + d + e) % 15 + 1;
                        codes.push_back(((((((1u * 16 + a) * 16 + b) * 16 + c) * 16 + d) * 16 + e) * 16) + f);
                    }
    mergeCodes(state, codes);
}
BENCHMARK(BM_MergeUnmergeableCodes)->Unit(benchmark::kMillisecond);

// Packing the largest smart reduction, 99,999 single rows drawn from ten
// horses a leg, into coupons.
void BM_PackSmartRows(benchmark::State& state) {
    Model m;
    std::mt19937 rng(99999);
    std::set<std::array<int, 8>> seen;
    while (seen.size() < 99999) {
        std::array<int, 8> row{};
        for (int leg = 1; leg <= 7; ++leg) row[leg] = std::uniform_int_distribution<int>(1, 10)(rng);
        if (!seen.insert(row).second) continue;
        const int r = static_cast<int>(seen.size());
        m.RowTable.at(0, r) = 1;
        for (int leg = 1; leg <= 7; ++leg) m.RowTable.at(leg, r) = row[leg];
    }
    ShownSystem s;
    s.SingleRowsPresent = 1;
    s.RowCount = 99999;
    for (auto _ : state) {
        PackRowsIntoCoupons(m, s);
        benchmark::DoNotOptimize(s.MergedCouponCount);
    }
    state.counters["coupons"] = s.MergedCouponCount;
}
BENCHMARK(BM_PackSmartRows)->Unit(benchmark::kMillisecond);

}  // namespace
