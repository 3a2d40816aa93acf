#include "reduction/ConditionalBuilder.h"

#include "model/ClearComputedSystem.h"
#include "model/Model.h"
#include "model/Rounding.h"
#include "reduction/BusyPoll.h"
#include "reduction/CouponFees.h"
#include "reduction/RowConditions.h"
#include "reduction/RowWalk.h"
#include "reduction/WalkWorkers.h"

#include <algorithm>
#include <atomic>
#include <bit>

namespace {

// The engine's coupons overwrite the single rows: from here on RowTable holds
// masks and there are no single rows left to read.
void HoldCouponMasks(Model& m) {
    m.RowTableHolds = Model::RowTableContent::CouponMasks;
    m.RowCount = 0;
    m.TargetRowCount = 0;
}

// What one part of the walk accepted: the codes of its rows, while they can
// still be stored, and their number.
struct PartRows {
    std::vector<uint32_t> codes;
    int64_t count = 0;
};

// Shared by the parts of one walk.
struct WalkShared {
    std::atomic<bool> stop{false};
    // Rows accepted by all parts so far, in any order: once past the table,
    // the run cannot store its rows, so no part need keep its codes.
    std::atomic<int64_t> accepted{0};
    bool store = true;
};

// Collects the accepted rows of one part on a worker.
class PartCollector : public AcceptedRowSink {
public:
    PartCollector(WalkShared& shared, PartRows& out) : shared_(shared), out_(out), storing_(shared.store) {}
    ~PartCollector() override { flush(); }

    bool accept(uint32_t prefixCode, uint32_t horses) override {
        const int n = std::popcount(horses);
        if (storing_ && shared_.accepted.load(std::memory_order_relaxed) + pending_ + n > kMaxStoredRows) {
            storing_ = false;
            std::vector<uint32_t>().swap(out_.codes);
        }
        if (storing_) {
            const uint32_t base = prefixCode << 4;
            for (uint32_t m = horses; m != 0; m &= m - 1) out_.codes.push_back(base | static_cast<uint32_t>(std::countr_zero(m)));
        }
        out_.count += n;
        pending_ += n;
        if (pending_ >= 4096) flush();
        return true;
    }
    bool keepWalking() override { return !shared_.stop.load(std::memory_order_relaxed); }

private:
    void flush() {
        if (pending_ != 0) shared_.accepted.fetch_add(pending_, std::memory_order_relaxed);
        pending_ = 0;
    }
    WalkShared& shared_;
    PartRows& out_;
    bool storing_;
    int64_t pending_ = 0;
};

// Takes the parts' rows in walk order on the calling thread, polling for a
// cancel before every 400th row as a walk from start to end would.
class Collector {
public:
    Collector(Model& m, const BuildProgress& progress) : m_(m), progress_(progress) {}

    // False (and cancelled) when the user asked to stop.
    bool take(PartRows& part) {
        const int64_t end = static_cast<int64_t>(count) + part.count;
        int64_t shown = -1;
        for (int64_t n = (count + 399) / 400 * 400; n < end; n += 400) {
            if (!poll(static_cast<int>(n))) {
                showCount(shown);
                return false;
            }
            shown = n;
        }
        showCount(shown);
        for (uint32_t code : part.codes) {
            if (codes.size() >= static_cast<size_t>(kMaxStoredRows)) break;
            codes.push_back(code);
        }
        count = static_cast<int>(end);
        std::vector<uint32_t>().swap(part.codes);
        return true;
    }

    // A poll between rows: false (and cancelled) when the user asked to stop.
    bool poll(int n) {
        if (progress_ && progress_(n)) {
            cancelled = true;
            return false;
        }
        return true;
    }

    int count = 0;
    bool cancelled = false;
    std::vector<uint32_t> codes;

private:
    // The window side repaints the count itself (BusyRun); the model holds
    // the last count polled, written once per part rather than every 400
    // rows, and no change notice goes out for it.
    void showCount(int64_t n) {
        if (n >= 0) m_.display.LabelRadantal = QString::number(n);
    }
    Model& m_;
    const BuildProgress& progress_;
};

// Hides the busy signs on every way out of a run.
class BusySigns {
public:
    explicit BusySigns(Model& m) : m_(m) {}
    void show() {
        if (m_.display.busy) return;  // already shown by whoever started the run
        m_.display.busy = true;
        shown_ = true;
        m_.notify(Model::Results);
    }
    ~BusySigns() {
        if (!shown_) return;
        m_.display.busy = false;
        m_.notify(Model::Results);
    }

private:
    Model& m_;
    bool shown_ = false;
};

// A coupon selection read from a file belongs to the one run that the loader
// starts: a cancelled or stopped run must not hand it on to the next build.
class ForgetLoadedSelection {
public:
    explicit ForgetLoadedSelection(Model& m) : m_(m) {}
    ~ForgetLoadedSelection() { m_.KeepLoadedCouponSelection = 0; }

private:
    Model& m_;
};

const BuildProgress* installedProgress = nullptr;

}  // namespace

ScopedBuildProgress::ScopedBuildProgress(BuildProgress progress)
    : progress_(std::move(progress)), previous_(installedProgress) {
    installedProgress = &progress_;
}

ScopedBuildProgress::~ScopedBuildProgress() { installedProgress = previous_; }

std::vector<CouponMasks> MergeRowCodesIntoCoupons(const std::vector<uint32_t>& sortedCodes) {
    std::vector<CouponMasks> coupons(sortedCodes.size());
    for (size_t i = 0; i < sortedCodes.size(); ++i)
        for (int p = 1; p <= 7; ++p) {
            const unsigned digit = (sortedCodes[i] >> (4 * (7 - p))) & 15u;
            coupons[i][p] = static_cast<uint16_t>(1u << digit);
        }
    if (coupons.size() >= 2)
        for (int p = 7; p >= 1; --p) MergeCouponsAlong(coupons, p);
    return coupons;
}

void BuildSystemWithRowConditions(Model& m, const BuildProgress& given) {
    const BuildProgress& progress = given || installedProgress == nullptr ? given : *installedProgress;
    BusySigns busy(m);
    ForgetLoadedSelection forget(m);

    // 1-3: conditions, leg order and the combinations to walk.
    const RowConditionSet set = PrepareRowConditions(m);
    const std::array<int, 8> legOrder = LegOrderByRankedHorses(m.HorseRanks);
    bool anyCombination = false;
    for (int c = 1; c <= AbcdPlanes::kCombinations; ++c) {
        const bool pass = m.Combinations.at(AbcdCombinationTable::HasRows, c) == 1 &&
                          m.Combinations.at(AbcdCombinationTable::WinnerCountsOk, c) == 1 &&
                          m.Combinations.at(AbcdCombinationTable::ClassNotExcluded, c) == 1 &&
                          m.Combinations.at(AbcdCombinationTable::ConditionsOk, c) == 1;
        m.Combinations.at(AbcdCombinationTable::Pass, c) = pass ? 1 : 0;
        anyCombination = anyCombination || pass;
    }

    // 4: the walk.
    // The parts of the walk go to the workers; their rows come back here in
    // walk order.
    Collector collector(m, progress);
    if (anyCombination) {
        busy.show();
        const RowWalker walker(set, m.HorseRanks, m.Combinations, legOrder);
        std::vector<PartRows> parts(walker.partCount());
        WalkShared shared;
        shared.store = m.StoreRowsOnCount != 0;
        PartRun run;
        run.parts = parts.size();
        run.workers = WalkWorkerCount();
        run.run = [&](size_t i) {
            PartCollector sink(shared, parts[i]);
            uint64_t candidates = 0;
            walker.walkPart(i, sink, candidates);
        };
        run.take = [&](size_t i) { return !collector.take(parts[i]); };
        // A press seen while no part is done cancels at once.
        run.idle = [&collector] { return collector.cancelled = PollBusyRun(); };
        RunPartsInOrder(run, shared.stop);
    }
    if (collector.cancelled) {
        ClearComputedSystem(m);
        return;
    }

    // 5: the count.
    const int n = collector.count;
    m.ConditionedRowCount = n;
    m.display.LabelRadantal = QStringLiteral("%1 rader").arg(n);
    m.display.LRaderoreduc = QString::number(n);
    m.notify(Model::Results);
    if (n == 0) m.StoreRowsOnCount = 0;
    if (m.StoreRowsOnCount == 0) return;

    if (n > kMaxStoredRows) {
        m.dialogs().error(QStringLiteral("Över 1 000 000 rader.  AVBRYT!"));
        m.SystemShareValid = 0;
        m.notify(Model::Results);
        return;
    }

    // 6: the codes come from the walk in ascending order; a last poll stands
    // where the sort would be.
    if (progress && progress(n)) {
        ClearComputedSystem(m);
        return;
    }
    std::vector<uint32_t>& codes = collector.codes;
    if (!std::is_sorted(codes.begin(), codes.end())) std::sort(codes.begin(), codes.end());

    // 7-8: coupons of one row, merged.
    std::vector<CouponMasks> coupons = MergeRowCodesIntoCoupons(codes);
    const int couponCount = static_cast<int>(coupons.size());

    // 9: the coupon limit.
    if (couponCount > kMaxCoupons) {
        HoldCouponMasks(m);
        for (int i = 0; i < couponCount; ++i) {
            m.RowTable.at(0, i + 1) = 1;
            for (int p = 1; p <= 7; ++p) m.RowTable.at(p, i + 1) = coupons[i][p] >> 1;
        }
        m.dialogs().error(QStringLiteral("Över 5 500 kuponger.  AVBRYT!"));
        m.SystemShareValid = 0;
        m.notify(Model::Results);
        return;
    }

    // 10: legs back. legMasks[i][leg], bit h - 1 for start number h.
    std::vector<std::array<int32_t, 8>> legMasks(couponCount);
    std::vector<int64_t> rows(couponCount);
    for (int i = 0; i < couponCount; ++i) {
        for (int p = 1; p <= 7; ++p) legMasks[i][legOrder[p]] = coupons[i][p] >> 1;
        rows[i] = CouponRowCount(coupons[i]);
    }

    // 11: publish.
    Model::Batch batch(m);
    m.AbcdCouponCount = couponCount;
    m.StoredCouponCount = couponCount;
    m.display.LabelKup = QStringLiteral("%1 kup.").arg(couponCount);
    m.CouponSystemBuilt = 1;
    m.SystemRowCount = n;
    m.BuiltRowCount = n;
    m.display.LRaderoreduc = QString::number(n);
    m.PlainCountUsed = 0;

    if (m.GameType == QLatin1String("v75") || m.GameType.isEmpty()) {
        m.StakeKronor = n / 2;
        m.StakeHalfKrona = n % 2;
        m.display.Prisrader = m.StakeHalfKrona == 1 ? QStringLiteral("%1,50 kr").arg(m.StakeKronor)
                                                    : QStringLiteral("%1 ,00 kr").arg(m.StakeKronor);
    } else if (m.GameType == QLatin1String("ra75")) {
        m.StakeKronor = n;
        m.display.Prisrader = QStringLiteral("%1 kr").arg(n);
    }

    for (auto& leg : m.SystemRowsPerHorse) leg.fill(0);
    for (int i = 0; i < couponCount; ++i)
        for (int leg = 1; leg <= 7; ++leg) {
            const int32_t mask = legMasks[i][leg];
            const int64_t share = rows[i] / std::popcount(static_cast<uint32_t>(mask));
            for (int h = 1; h <= 15; ++h)
                if (mask & (1 << (h - 1))) m.SystemRowsPerHorse[leg][h] += static_cast<int32_t>(share);
        }
    m.SystemRowsPerHorseCopy = m.SystemRowsPerHorse;
    for (int leg = 1; leg <= 7; ++leg) {
        int64_t total = 0;
        for (int h = 1; h <= 15; ++h) total += m.SystemRowsPerHorseCopy[leg][h];
        for (int h = 1; h <= 15; ++h)
            m.SystemSharePercent[leg][h] =
                total == 0 ? 0
                           : static_cast<int32_t>(rounding::divHalfEven(
                                 static_cast<int64_t>(m.SystemRowsPerHorseCopy[leg][h]) * 100, total));
    }
    m.SystemShareValid = 1;

    // The order of the coupons: the exchange sort fixes the order of equal ones.
    const std::vector<int> order = ExchangeSortOrder(rows);

    HoldCouponMasks(m);
    for (int i = 0; i < couponCount; ++i) {
        const int c = order[i];
        m.RowTable.at(0, i + 1) = 1;
        for (int leg = 1; leg <= 7; ++leg) m.RowTable.at(leg, i + 1) = legMasks[c][leg];
        m.AbcdCouponRows[i + 1] = static_cast<int32_t>(rows[c]);
    }

    if (m.KeepLoadedCouponSelection == 0)
        for (int i = 1; i <= couponCount; ++i) m.CouponIncluded[i] = 1;
    m.KeepLoadedCouponSelection = 0;
    for (int i = couponCount + 1; i <= kMaxCoupons; ++i) m.CouponIncluded[i] = 0;
    m.CouponListCount = couponCount;
    for (int i = 1; i <= kMaxCoupons; ++i) m.CouponList[i] = i <= couponCount ? i : 0;

    m.CouponFeeInUse = 0;
    int64_t feesV75 = 0, feesRA75 = 0;
    for (int i = 0; i < couponCount; ++i) {
        feesV75 += CouponFeeForStake(V75CouponStake(rows[i]));
        feesRA75 += CouponFeeForStake(RA75CouponStake(rows[i]));
    }
    m.CouponFeesV75 = static_cast<int32_t>(feesV75);
    m.CouponFeesRA75 = static_cast<int32_t>(feesRA75);
    m.notify(Model::Results | Model::Charts);
}
