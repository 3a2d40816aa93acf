#include "reduction/ConditionalBuilder.h"

#include "conditions/GroupConditions.h"
#include "model/ClearComputedSystem.h"
#include "model/CouponFees.h"
#include "model/Model.h"
#include "model/Rounding.h"
#include "model/SystemOnShow.h"
#include "reduction/BusyPoll.h"
#include "reduction/RowConditions.h"
#include "reduction/RowWalk.h"
#include "reduction/WalkWorkers.h"

#include <algorithm>
#include <atomic>
#include <bit>

namespace {

// The engine's coupons overwrite the single rows: from here on RowTable holds
// masks and there are no single rows left to read (singleRowCount is 0).
void HoldCouponMasks(Model& m) {
    m.RowTableHolds = Model::RowTableContent::CouponMasks;
    m.TargetRowCount = 0;
}

// A build that stored no system shows the rows it counted, with the bounds
// it counted them with, and no coupons, no price and no shares.
void ShowCountWithoutSystem(Model& m, int n, const GroupBoundsRead& bounds) {
    ShownSystem s;
    s.CountWithoutSystem = CountShown{.rows = n};
    s.RowsBeforeReduction = QString::number(n);
    s.GroupBoundsOfSystem = bounds;
    PutSystemOnShow(m, std::move(s));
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
        const int n = HorseCount(horses);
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

namespace {

// One merge pass along position p over coupons in ascending order of their
// anchors, a coupon's anchor being its lowest row code. Every pass keeps that
// order (a keeper comes before what it absorbs), and before the pass for p
// positions 1..p itself are single start numbers, the anchor's digits. So the
// coupons that can merge (equal in positions 1..p-1 and in the masks of
// p+1..7) lie in one block of equal leading digits, one in each run of equal
// digit p; each run is in ascending order of the anchor's digits p+1..7, the
// lowest start numbers of those masks, which equal masks share. Merging the
// runs on those digits brings the candidates together: one pass in order
// over the table, with a few coupons compared at a time.
void mergeSortedAlong(std::vector<CouponMasks>& coupons, std::vector<uint32_t>& anchors, int p) {
    const size_t n = coupons.size();
    const int blockShift = 4 * (8 - p);
    const uint32_t lowMask = (1u << (4 * (7 - p))) - 1u;
    std::vector<uint8_t> dropped(n, 0);
    bool any = false;

    auto sameSuffix = [&](const CouponMasks& a, const CouponMasks& b) {
        for (int q = p + 1; q <= 7; ++q)
            if (a[q] != b[q]) return false;
        return true;
    };

    // A heap of the runs' next coupons by (low digits, run), at most 15 runs.
    struct Head {
        uint32_t low;
        uint32_t run;
    };
    auto before = [](const Head& a, const Head& b) { return a.low != b.low ? a.low > b.low : a.run > b.run; };
    std::array<size_t, 16> at{}, end{};
    std::array<Head, 16> heap{};
    std::array<size_t, 16> group{};

    for (size_t bs = 0; bs < n;) {
        const uint32_t block = anchors[bs] >> blockShift;
        size_t be = bs;
        int runs = 0;
        while (be < n && (anchors[be] >> blockShift) == block) {
            if (be == bs || ((anchors[be] ^ anchors[be - 1]) >> (blockShift - 4)) != 0) {
                if (runs > 0) end[runs - 1] = be;
                at[runs++] = be;
            }
            ++be;
        }
        end[runs - 1] = be;
        if (runs > 1) {
            int size = 0;
            for (int r = 0; r < runs; ++r) {
                heap[size++] = Head{anchors[at[r]] & lowMask, static_cast<uint32_t>(r)};
                std::push_heap(heap.begin(), heap.begin() + size, before);
            }
            while (size > 0) {
                const uint32_t low = heap[0].low;
                int g = 0;
                while (size > 0 && heap[0].low == low) {
                    std::pop_heap(heap.begin(), heap.begin() + size, before);
                    const uint32_t r = heap[--size].run;
                    group[g++] = at[r]++;
                    if (at[r] < end[r]) {
                        heap[size++] = Head{anchors[at[r]] & lowMask, r};
                        std::push_heap(heap.begin(), heap.begin() + size, before);
                    }
                }
                // The group is in table order (runs ascending).
                for (int u = 0; u + 1 < g; ++u) {
                    if (dropped[group[u]]) continue;
                    CouponMasks& keeper = coupons[group[u]];
                    for (int v = u + 1; v < g; ++v) {
                        if (dropped[group[v]] || !sameSuffix(keeper, coupons[group[v]])) continue;
                        keeper[p] = static_cast<uint16_t>(keeper[p] | coupons[group[v]][p]);
                        dropped[group[v]] = 1;
                        any = true;
                    }
                }
            }
        }
        bs = be;
    }
    if (!any) return;
    size_t out = 0;
    for (size_t i = 0; i < n; ++i)
        if (!dropped[i]) {
            coupons[out] = coupons[i];
            anchors[out++] = anchors[i];
        }
    coupons.resize(out);
    anchors.resize(out);
}

}  // namespace

std::vector<CouponMasks> MergeRowCodesIntoCoupons(const std::vector<uint32_t>& sortedCodes) {
    std::vector<CouponMasks> coupons(sortedCodes.size());
    for (size_t i = 0; i < sortedCodes.size(); ++i)
        for (int p = 1; p <= 7; ++p) {
            const unsigned digit = (sortedCodes[i] >> (4 * (7 - p))) & 15u;
            coupons[i][p] = static_cast<uint16_t>(1u << digit);
        }
    if (coupons.size() >= 2) {
        std::vector<uint32_t> anchors = sortedCodes;
        for (int p = 7; p >= 1; --p) mergeSortedAlong(coupons, anchors, p);
    }
    return coupons;
}

void BuildSystemWithRowConditions(Model& m, const BuildProgress& given) {
    const BuildProgress& progress = given || installedProgress == nullptr ? given : *installedProgress;
    BusySigns busy(m);
    ForgetLoadedSelection forget(m);

    // 1-3: conditions, leg order and the combinations to walk.
    const RowConditionSet set = PrepareRowConditions(m);
    const GroupBoundsRead groupBounds = GroupBoundsReadBy(m, set.startNumbers);  // those the row rule took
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
        BufferPool<uint32_t> buffers;
        run.run = [&](size_t i) {
            parts[i].codes = buffers.get();
            PartCollector sink(shared, parts[i]);
            uint64_t candidates = 0;
            walker.walkPart(i, sink, candidates);
        };
        run.take = [&](size_t i) {
            const bool cancel = !collector.take(parts[i]);
            buffers.put(parts[i].codes);
            return cancel;
        };
        // A press seen while no part is done cancels at once.
        run.idle = [&collector] { return collector.cancelled = PollBusyRun(); };
        RunPartsInOrder(run, shared.stop);
    }
    if (collector.cancelled) {
        ClearComputedSystem(m);
        return;
    }

    // 5: the count. It is on show from here on, with or without a system.
    const int n = collector.count;
    m.ConditionedRowCount = n;
    // The walk's last count, final now, stands while the coupons are made;
    // the system put on show then writes the label from itself.
    m.display.LabelRadantal = QStringLiteral("%1 rader").arg(n);
    m.notify(Model::Results);
    if (n == 0) m.StoreRowsOnCount = 0;
    if (m.StoreRowsOnCount == 0 || n > kMaxStoredRows) ShowCountWithoutSystem(m, n, groupBounds);
    if (m.StoreRowsOnCount == 0) return;

    if (n > kMaxStoredRows) {
        m.dialogs().error(QStringLiteral("Över 1 000 000 rader.  AVBRYT!"));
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
        ShowCountWithoutSystem(m, n, groupBounds);
        m.dialogs().error(QStringLiteral("Över 5 500 kuponger.  AVBRYT!"));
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
    ShownSystem s;
    s.AbcdCouponCount = couponCount;
    s.StoredCouponCount = couponCount;
    s.CouponSystemBuilt = 1;
    s.SystemRowCount = n;
    s.BuiltRowCount = n;
    s.RowsBeforeReduction = QString::number(n);
    s.GroupBoundsOfSystem = groupBounds;
    m.PlainCountUsed = 0;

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
            s.SystemSharePercent[leg][h] =
                total == 0 ? 0
                           : static_cast<int32_t>(rounding::divHalfEven(
                                 static_cast<int64_t>(m.SystemRowsPerHorseCopy[leg][h]) * 100, total));
    }
    s.SystemShareValid = 1;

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
    s.CouponFeesV75 = static_cast<int32_t>(feesV75);
    s.CouponFeesRA75 = static_cast<int32_t>(feesRA75);
    PutSystemOnShow(m, std::move(s));
}
