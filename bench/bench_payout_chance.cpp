// Speed of the two walks over the full 15^7 rows: the payout estimate (the
// public walk with its exact sums, beside the earlier walk that added doubles
// in walk order, and the rows of a coupon system) and the win-chance
// calculator with every test on, and with none (every row summed).

#include "model/Model.h"
#include "reduction/PayoutEstimate.h"
#include "reduction/WalkWorkers.h"
#include "reduction/WinChance.h"
#include "tests/support/RankMarks.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

// 15 horses in every leg, every share above 1 %.
void fullPublicField(Model& m) {
    const int shares[16] = {0, 19, 14, 12, 10, 8, 7, 6, 5, 4, 3, 3, 3, 2, 2, 2};
    m.PublicSharesComplete = 1;
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h) m.PublicSharePercent[leg][h] = shares[(h + leg) % 15 + 1];
}

void allRanked(Model& m) {
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h) setHorseRank(m, leg, h, h <= 4 ? 1 : h <= 8 ? 2 : h <= 12 ? 3 : 4);
}

void BM_PayoutPublicWalk(benchmark::State& state) {
    Model m;
    fullPublicField(m);
    const auto legs = payout::PublicLegs(m);
    for (auto _ : state) {
        const payout::PublicSums sums = payout::WalkPublicPayout(legs);
        benchmark::DoNotOptimize(sums.sum);
    }
    state.counters["rows/s"] = benchmark::Counter(170859375.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PayoutPublicWalk)->Unit(benchmark::kMillisecond);

// The public walk as it was before its sums were exact: every combination
// visited, p = t x W x 1e-14 added in doubles in walk order (leg 7 fastest),
// a run of terms for one interval held in a register.
class DoublePublicWalker {
public:
    explicit DoublePublicWalker(const std::array<payout::PublicLeg, 8>& legs)
        : legs_(legs), table_(payout::Intervals()) {
        const payout::PublicLeg& last = legs[7];
        n7_ = static_cast<int>(last.value.size());
        for (int i = 0; i < n7_; ++i) {
            v7_[i] = last.value[i];
            vw7_[i] = static_cast<double>(static_cast<int64_t>(last.value[i]) * last.weight[i]);
        }
    }

    void walk(int leg, int64_t t, int64_t w) {
        if (leg == 7) return inner(t, w);
        const payout::PublicLeg& l = legs_[leg];
        for (size_t i = 0; i < l.value.size(); ++i) walk(leg + 1, t * l.value[i], w * l.weight[i]);
    }

    const std::array<double, 16>& sums() {
        acc_[run_] = cur_;
        return acc_;
    }

private:
    void inner(int64_t t6, int64_t w6) {
        const double t = static_cast<double>(t6), tw = static_cast<double>(t6 * w6);
        int r = run_;
        double c = cur_;
        for (int i = 0; i < n7_; ++i) {
            const int ri = table_.ofPositive(t * v7_[i]);
            const double p = tw * vw7_[i] * 1e-14;
            if (ri != r) {
                acc_[r] = c;
                r = ri;
                c = acc_[r];
            }
            c += p;
        }
        run_ = r;
        cur_ = c;
    }

    const std::array<payout::PublicLeg, 8>& legs_;
    const payout::IntervalTable& table_;
    int n7_ = 0;
    double v7_[16] = {}, vw7_[16] = {};
    std::array<double, 16> acc_{};
    int run_ = 0;
    double cur_ = 0;
};

void BM_PayoutPublicWalkInDoubles(benchmark::State& state) {
    Model m;
    fullPublicField(m);
    const auto legs = payout::PublicLegs(m);
    for (auto _ : state) {
        DoublePublicWalker walker(legs);
        walker.walk(1, 1, 1);
        benchmark::DoNotOptimize(walker.sums());
    }
    state.counters["rows/s"] = benchmark::Counter(170859375.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PayoutPublicWalkInDoubles)->Unit(benchmark::kMillisecond);

// "Beräkna" whole: the public walk and a multi-coupon system of one coupon
// holding every row.
void BM_PayoutEstimateWithFullCoupon(benchmark::State& state) {
    Model m;
    fullPublicField(m);
    allRanked(m);
    for (int leg = 1; leg <= 7; ++leg) m.AbcdCouponTable.at(leg, 1) = 15;  // ABCD
    m.shown.AbcdCouponCount = 1;
    m.PlainCountUsed = 1;
    for (auto _ : state) {
        payout::ComputePayoutEstimate(m);
        benchmark::DoNotOptimize(m.results.Lrader[1]);
    }
    double rows = 0;
    for (int r = 1; r <= 15; ++r) rows += m.results.Lrader[r].toDouble();
    state.counters["system rows"] = rows;
}
BENCHMARK(BM_PayoutEstimateWithFullCoupon)->Unit(benchmark::kMillisecond);

// Every kind of test on, set as a player would: winner counts, excluded
// classes, ABCD conditions, start-number conditions in three groups, point
// sums and products, the payout interval and the other conditions.
void everyTestOn(Model& m) {
    std::mt19937 rng(5109);
    auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    allRanked(m);
    fullPublicField(m);
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h) m.SingleRowPoints[leg][h] = static_cast<uint8_t>(std::max(1, 70 - 4 * h + pick(0, 10)));
    for (int leg = 1; leg <= 7; ++leg) m.ChanceCorrectRow[leg] = static_cast<uint8_t>(1 + leg % 4);

    for (int k = 0; k <= 7; ++k)
        for (int l = 1; l <= 4; ++l) m.AllowedWinnerCounts[k][l] = 1;
    m.AllowedWinnerCounts[0][1] = 0;  // at least one A winner
    m.AllowedWinnerCounts[7][4] = 0;
    m.AbcdClassLabels[5] = QStringLiteral("0  0  0  7");
    m.AbcdClassExcluded[5] = 1;
    m.AbcdClassLabels[6] = QStringLiteral("0  0  1  6");
    m.AbcdClassExcluded[6] = 1;
    for (int n = 1; n <= 3; ++n) {
        int legs = 0;
        for (int leg = 1; leg <= 7; ++leg)
            if (pick(0, 1)) {
                m.AbcdConditionLetters[leg][pick(3, 4)][n] = 1;
                ++legs;
            }
        m.AbcdConditionLetters[0][0][n] = static_cast<uint8_t>(legs);
        for (int k = 0; k <= 7; ++k) m.AbcdConditionLockedCounts[k][n] = k > legs ? 1 : 0;
        for (int k = 4; k <= 7; ++k) m.AbcdConditionForbiddenCounts[k][n] = 1;
    }

    for (int n = 1; n <= 12; ++n) {
        for (int leg = 1; leg <= 7; ++leg)
            for (int i = 0; i < 4; ++i) m.StartNumberConditionMarks[leg][pick(1, 15)][n] = 1;
        m.StartNumberConditionDefined[n] = 1;
        m.StartNumberConditionActive[n] = 1;
        for (int k = 0; k <= 7; ++k) m.StartNumberConditionLockedCounts[k][n] = 0;
        for (int k = pick(3, 6) + 1; k <= 7; ++k) m.StartNumberConditionForbiddenCounts[k][n] = 1;
        m.StartNumberConditionForbiddenCounts[0][n] = 1;
        if (n > 3) m.GroupConditionMember[1 + n % 3][n] = 1;
    }
    for (int g = 1; g <= 3; ++g) m.GroupConditionBounds[g] = {1, 3};

    for (int c = 1; c <= 2; ++c) {
        for (int leg = 1; leg <= 7; ++leg)
            for (int h = 1; h <= 15; ++h) m.PointConditionPoints[c][leg][h] = static_cast<uint8_t>(std::max(0, 60 - 4 * h + pick(0, 10)));
        m.PointConditionActive[c] = 1;
    }
    m.PointSumActive[1] = 1;
    m.PointSumMode[1] = 1;
    m.PointSumMin[1] = 100;
    m.PointSumMax[1] = 350;
    m.PointProductActive[2] = 1;
    m.PointProductMode[2] = 1;
    m.PointProductMinMantissa[2] = 1;
    m.PointProductMinZeros[2] = 6;
    m.PointProductMaxMantissa[2] = 100;
    m.PointProductMaxZeros[2] = 9;

    m.CBUtdelning = true;
    m.PayoutLowerLimit = 2000;
    m.PayoutUpperLimit = 50000000;

    for (int n = 1; n <= 15; ++n) m.NumberOccurrenceForbidden[n][6] = m.NumberOccurrenceForbidden[n][7] = 1;
    for (int n = 1; n <= 4; ++n) m.NumberGroupMember[n][1] = 1;
    m.NumberGroupMinLegs[1] = 1;
    m.NumberGroupMaxLegs[1] = 6;
    m.NumberGroupRequire[1] = 1;
    m.RepeatCountBans[1] = 1;
    m.OddCountBans[0] = m.OddCountBans[7] = 1;
    m.PairConditions[3] = 2;

    ChanceWindowState& c = m.chance;
    c.CBVinnare = c.CBVillkor = c.CBABCD = c.CBStartnr = c.CBChans = c.CBUtdelning = c.CBOvrigt = true;
    c.cba = {false, true, true, true};
}

// The argument is the number of workers.
void BM_WinChanceEveryTestOn(benchmark::State& state) {
    const ScopedWalkWorkers workers(static_cast<int>(state.range(0)));
    Model m;
    everyTestOn(m);
    for (auto _ : state) {
        ComputeWinChance(m);
        benchmark::DoNotOptimize(m.chance.Lsumverde);
    }
    state.counters["accepted"] = m.chance.Label9.toDouble();
    state.counters["rows/s"] = benchmark::Counter(170859375.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WinChanceEveryTestOn)->Arg(1)->Arg(WalkWorkerCount())->Unit(benchmark::kMillisecond)->UseRealTime();

// No test: every one of the 15^7 rows is weighed and summed.
void BM_WinChanceEveryRowAccepted(benchmark::State& state) {
    const ScopedWalkWorkers workers(static_cast<int>(state.range(0)));
    Model m;
    everyTestOn(m);
    ChanceWindowState& c = m.chance;
    c.CBVinnare = c.CBVillkor = c.CBABCD = c.CBStartnr = c.CBChans = c.CBUtdelning = c.CBOvrigt = false;
    c.cba = {};
    for (auto _ : state) {
        ComputeWinChance(m);
        benchmark::DoNotOptimize(m.chance.Lsumverde);
    }
    state.counters["accepted"] = m.chance.Label9.toDouble();
}
BENCHMARK(BM_WinChanceEveryRowAccepted)->Arg(1)->Arg(WalkWorkerCount())->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
