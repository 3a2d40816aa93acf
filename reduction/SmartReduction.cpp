#include "reduction/SmartReduction.h"

#include "conditions/GroupConditions.h"
#include "model/Model.h"
#include "model/Rounding.h"
#include "model/SystemOnShow.h"
#include "reduction/CouponPacking.h"
#include "reduction/RowConditions.h"
#include "reduction/SmartPoints.h"

#include <algorithm>
#include <bit>

namespace {

// Nibble i (0..6) set for every leg in which the two rows differ.
uint32_t differingLegs(uint32_t a, uint32_t b) {
    const uint32_t x = a ^ b;
    return (x | (x >> 1) | (x >> 2) | (x >> 3)) & 0x1111111u;
}

// Marks the running construction and clears the mark on every way out.
class RunningMark {
public:
    explicit RunningMark(Model& m) : m_(m) { m_.ConstructionRunning = 1; }
    ~RunningMark() { m_.ConstructionRunning = 0; }
    // After a drawing, inside the batch that puts its rows on show: the smart
    // window's rows done, which showed the run's own count while it drew,
    // show the system's figure again.
    void endDrawing() {
        m_.ConstructionRunning = 0;
        m_.notify(Model::Results);
    }
    RunningMark(const RunningMark&) = delete;
    RunningMark& operator=(const RunningMark&) = delete;

private:
    Model& m_;
};

// For each leg, the horse that each draw 0..99 chooses: the first horse, in
// ascending start number, whose running sum of percents exceeds the draw.
using DrawTables = std::array<std::array<uint8_t, 100>, 8>;

DrawTables drawTables(const Model& m) {
    DrawTables t{};
    for (int leg = 1; leg <= 7; ++leg) {
        int z = 0;
        for (int h = 1; h <= 15; ++h)
            for (int p = 0; p < m.SingleRowPointPercent[leg][h] && z < 100; ++p) t[leg][z++] = static_cast<uint8_t>(h);
    }
    return t;
}

void writeRow(Model& m, int r, uint32_t packed) {
    m.RowTable.at(0, r) = 1;
    for (int leg = 1; leg <= 7; ++leg) m.RowTable.at(leg, r) = LegOfPackedRow(packed, leg);
}

// What every construction ends with, also after a notice. A refused one
// leaves the system on show as it is.
void finish(Model& m) { m.KeepMultiCouponResults = 0; }

}  // namespace

bool RowsTooAlike(uint32_t a, uint32_t b, int difference) {
    return std::popcount(differingLegs(a, b)) < difference;
}

RowDifferenceIndex::RowDifferenceIndex(int difference) : legs_(8 - std::clamp(difference, 1, 5)) {
    for (uint32_t subset = 1; subset < 128; ++subset) {
        if (std::popcount(subset) != legs_) continue;
        std::array<uint8_t, 7> part{};
        int n = 0;
        for (int i = 0; i < 7; ++i)
            if (subset & (1u << i)) part[n++] = static_cast<uint8_t>(4 * i);
        shifts_.push_back(part);
    }
    slots_.assign(1024, 0);
}

uint32_t RowDifferenceIndex::key(size_t part, uint32_t packed) const {
    if (legs_ == 7) return packed + 1;  // the whole row, 28 bits
    // Up to six nibbles in the low 24 bits, the part's number above them.
    uint32_t v = 0;
    for (int i = 0; i < legs_; ++i) v = (v << 4) | ((packed >> shifts_[part][i]) & 15u);
    return (static_cast<uint32_t>(part + 1) << 24) | v;
}

namespace {
size_t slotOf(uint32_t key, size_t mask) { return static_cast<size_t>((key * 0x9E3779B1u) ^ (key >> 15)) & mask; }
}  // namespace

bool RowDifferenceIndex::contains(uint32_t key) const {
    const size_t mask = slots_.size() - 1;
    for (size_t s = slotOf(key, mask);; s = (s + 1) & mask) {
        if (slots_[s] == key) return true;
        if (slots_[s] == 0) return false;
    }
}

void RowDifferenceIndex::insert(uint32_t key) {
    if (2 * (used_ + 1) > slots_.size()) {
        std::vector<uint32_t> old(2 * slots_.size(), 0);
        old.swap(slots_);
        used_ = 0;
        for (uint32_t k : old)
            if (k != 0) insert(k);
    }
    const size_t mask = slots_.size() - 1;
    for (size_t s = slotOf(key, mask);; s = (s + 1) & mask) {
        if (slots_[s] == key) return;
        if (slots_[s] == 0) {
            slots_[s] = key;
            ++used_;
            return;
        }
    }
}

bool RowDifferenceIndex::conflicts(uint32_t packed) const {
    for (size_t i = 0; i < shifts_.size(); ++i)
        if (contains(key(i, packed))) return true;
    return false;
}

void RowDifferenceIndex::add(uint32_t packed) {
    for (size_t i = 0; i < shifts_.size(); ++i) insert(key(i, packed));
}

SmartOutcome ConstructSmartSystem(Model& m, const SmartSettings& settings, const SmartPoll& poll) {
    // A press let in while a run polls would start a second run inside the
    // first, from the same rows held and seed.
    if (m.ConstructionRunning == 1) return SmartOutcome::Busy;
    RunningMark running(m);

    if (m.SeedWithGradingCode) m.RandomSeed = static_cast<uint32_t>(m.GradingCode);
    m.ConstructionCancelRequested = 0;
    NormalizeSingleRowPoints(m);

    DrawnRowSwitches switches;
    switches.winnerCounts = settings.winners;
    switches.abcdClasses = settings.abcdList;
    switches.abcdConditions = settings.abcdConditions;
    switches.startNumbers = settings.startNumbers;
    for (int g = 1; g <= 3; ++g) switches.groupTicked[g] = m.GroupConditionActive[g] == 1;
    switches.points = settings.points;
    switches.payout = m.CBUtdelning;
    switches.other = settings.other;

    int emptyLeg = 0;
    for (int leg = 1; leg <= 7; ++leg) {
        bool any = false;
        for (int h = 1; h <= 15; ++h) any = any || m.SingleRowPointPercent[leg][h] > 0;
        if (!any) emptyLeg = leg;
    }
    if (emptyLeg != 0) {
        m.dialogs().notice(QStringLiteral("Det är bara nollprocentare i avd. ") + QString::number(emptyLeg) +
                           QStringLiteral(". Ändra!"));
        finish(m);
        return SmartOutcome::Refused;
    }

    const int difference = std::clamp(settings.rowDifference, 1, 5);
    const DrawTables table = drawTables(m);
    // The rows held stay and are extended, also after their system went.
    const int held = static_cast<int>(m.HeldSingleRows.size());
    int k = settings.extend ? held : 0;
    if (settings.extend && m.TargetRowCount <= held) {
        m.dialogs().notice(QString::number(held) + QStringLiteral(" rader kan inte utökas till ") +
                           QString::number(m.TargetRowCount) + QStringLiteral("."));
        finish(m);
        return SmartOutcome::Refused;
    }
    if (m.TargetRowCount == 0) {
        m.dialogs().notice(kMsgRowCount);
        finish(m);
        return SmartOutcome::Refused;
    }

    // Past its refusals the draw reads what is typed and not yet left; a
    // bound changed so discards a system on show that read it, as leaving
    // its edit does, and the rows held stay.
    TakeTypedGroupBounds(m);
    const DrawnRowConditionSet tests = PrepareDrawnRowConditions(m, switches);
    const GroupBoundsRead groupBounds = GroupBoundsReadBy(m, settings.startNumbers);  // those the tests took
    RowDifferenceIndex index(difference);
    std::vector<uint32_t> rows;
    if (settings.extend) rows = m.HeldSingleRows;
    rows.reserve(static_cast<size_t>(std::min(m.TargetRowCount, RowColumns::kRows)));
    for (uint32_t packed : rows) index.add(packed);

    uint32_t seed = m.RandomSeed;
    Row row{};
    bool reached = false;
    for (;;) {
        for (int leg = 1; leg <= 7; ++leg) row[leg] = table[leg][RandomBelow(seed, 100)];
        if (DrawnRowPassesConditions(tests, row)) {
            const uint32_t packed = PackRow(row);
            if (!index.conflicts(packed)) {
                // Into the table only at the end: until then it holds the system on show.
                ++k;
                rows.push_back(packed);
                index.add(packed);
            }
        }
        // The wanted count is read as the run goes; a count lowered below
        // the rows made ends the run too, and the table is never overrun.
        reached = k >= std::min(m.TargetRowCount, RowColumns::kRows);
        if (poll && poll(k)) m.ConstructionCancelRequested = 1;
        if (reached || m.ConstructionCancelRequested == 1) break;
    }
    m.RandomSeed = seed;

    {
        Model::Batch batch(m);
        // "Antal rader:" shows the rows reached.
        if (m.TargetRowCount != k) {
            m.TargetRowCount = k;
            m.notify(Model::Results);
        }
        // New rows make a new system, and "Nytt" empties the rows held even
        // when none came: the rows on show go, with their round. Rows held
        // and extended by none stay on show with theirs, or, when their
        // system went, come on show again as the system.
        const bool newRows = k > held || !settings.extend;
        const bool heldOnShow = m.shown.SingleRowsPresent == 1;
        // The rows the coupon system had before it was reduced stay on show
        // beside the rows drawn, or beside none.
        const QString beforeReduction =
            m.shown.BuiltRowCount > 0 ? QString::number(m.shown.BuiltRowCount) : m.shown.RowsBeforeReduction;
        if (k >= 1 && (newRows || !heldOnShow)) {
            std::sort(rows.begin(), rows.end());
            m.RowTableHolds = Model::RowTableContent::SingleRows;
            for (int r = 1; r <= k; ++r) writeRow(m, r, rows[static_cast<size_t>(r - 1)]);
            ShownSystem drawn;
            drawn.SingleRowsPresent = 1;
            drawn.RowCount = k;
            drawn.GroupBoundsOfSystem = groupBounds;
            // The coupon system's shares stay beside the rows for comparison.
            drawn.SystemSharePercent = m.shown.SystemSharePercent;
            drawn.SystemShareValid = m.shown.SystemShareValid;
            ComputeSingleRowShares(m, drawn);
            PackRowsIntoCoupons(m, drawn);
            drawn.RowsBeforeReduction = beforeReduction;
            PutSystemOnShow(m, std::move(drawn));
        } else if (newRows && m.shown.CouponSystemBuilt == 0) {
            // "Nytt" that drew none shows its none: "0 rader", "0 kup.". A
            // coupon system built while the window was open stays.
            ShownSystem none;
            none.CountWithoutSystem = CountShown{.rows = 0, .noCoupons = true};
            none.GroupBoundsOfSystem = groupBounds;
            none.SystemSharePercent = m.shown.SystemSharePercent;
            none.SystemShareValid = m.shown.SystemShareValid;
            none.RowsBeforeReduction = beforeReduction;
            PutSystemOnShow(m, std::move(none));
        }
        if (newRows && k == 0) LetHeldSingleRowsGo(m);
        finish(m);
        running.endDrawing();
    }
    emit m.chanceRowCountSet(k);
    return reached ? SmartOutcome::Reached : SmartOutcome::Cancelled;
}

void ComputeSingleRowShares(const Model& m, ShownSystem& s) {
    const int n = std::clamp(m.singleRowCount(s), 0, RowColumns::kRows);
    if (n <= 0) return;
    PerHorse<int> count{};
    for (int leg = 1; leg <= 7; ++leg) {
        const int32_t* column = m.RowTable.column(leg);
        for (int r = 1; r <= n; ++r) {
            const int h = column[r];
            if (h >= 1 && h <= 15) ++count[leg][h];
        }
    }
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h)
            s.SingleRowSharePercent[leg][h] = static_cast<uint8_t>(rounding::divHalfEven(100LL * count[leg][h], n));
}
