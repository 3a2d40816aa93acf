#include "model/ResultStamps.h"

#include "model/Model.h"
#include "model/Stake.h"

#include <QString>

#include <algorithm>
#include <array>
#include <cstring>
#include <type_traits>

namespace {

// A 64-bit hash of a few tables, a word at a time.
class Fingerprint {
public:
    void bytes(const void* data, size_t n) {
        const auto* b = static_cast<const unsigned char*>(data);
        size_t i = 0;
        for (; i + 8 <= n; i += 8) {
            uint64_t w;
            std::memcpy(&w, b + i, 8);
            mix(w);
        }
        uint64_t tail = 0;
        std::memcpy(&tail, b + i, n - i);
        mix(tail ^ (static_cast<uint64_t>(n) << 56));
    }
    template <typename T> void add(const T& v) {
        static_assert(std::is_trivially_copyable_v<T>);
        bytes(&v, sizeof v);
    }
    void add(const QString& s) {
        add(s.size());
        bytes(s.constData(), static_cast<size_t>(s.size()) * sizeof(QChar));
    }
    uint64_t value() const { return h_; }

private:
    void mix(uint64_t w) {
        h_ = (h_ ^ w) * 0x9E3779B97F4A7C15ull;
        h_ ^= h_ >> 31;
    }
    uint64_t h_ = 0xCBF29CE484222325ull;
};

// The payout test of the win chance runs only with the shares complete and
// both its switches on.
bool chancePayoutTestOn(const Model& m) {
    return m.PublicSharesComplete == 1 && m.CBUtdelning && m.chance.CBUtdelning;
}

// One table, as a whole.
template <typename T> uint64_t fingerprintOf(const T& table) {
    Fingerprint f;
    f.add(table);
    return f.value();
}

// The rank of each horse; the rest of a leg's rank block is counted from it
// (and a load may leave other bytes there).
void addRanks(Fingerprint& f, const Model& m) {
    for (int leg = 1; leg <= 7; ++leg) f.add(m.HorseRanks[leg].b[0]);
}

// Which start numbers a row of the ranked horses can hold, per leg.
using RankedHorses = std::array<std::array<bool, 16>, 8>;

RankedHorses rankedHorses(const Model& m) {
    RankedHorses ranked{};
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h) ranked[leg][h] = m.HorseRanks[leg].b[0][h] != 0;
    return ranked;
}

// The counts from `least` to `most` that a row of the ranked horses can
// reach, where a leg counts when its horse is in `in`: legs with every
// ranked horse in it always count, legs with none never.
struct Reach {
    int least = 0, most = 0;
};
template <typename In> Reach reachOf(const RankedHorses& ranked, In in) {
    Reach r;
    for (int leg = 1; leg <= 7; ++leg) {
        bool any = false, all = true;
        for (int h = 1; h <= 15; ++h) {
            if (!ranked[leg][h]) continue;
            const bool counts = in(leg, h);
            any = any || counts;
            all = all && counts;
        }
        r.most += any ? 1 : 0;
        r.least += any && all ? 1 : 0;
    }
    return r;
}

// A count condition n in force (an ABCD or a start-number condition): its
// marks on the ranked horses and its flags of the counts a row reaches.
template <typename Marked, typename Flags>
void addCountCondition(Fingerprint& f, const RankedHorses& ranked, int n, Marked marked, const Flags& forbidden,
                       const Flags& locked) {
    f.add(n);
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h)
            if (ranked[leg][h]) f.add(marked(leg, h));
    const Reach reach = reachOf(ranked, marked);
    for (int k = reach.least; k <= reach.most; ++k) {
        f.add(forbidden[k][n]);
        f.add(locked[k][n]);
    }
}

// The conditions the win chance's boxes put in force, as far as a row of the
// ranked horses can meet them: the calculator walks no other row. A table
// whose box is off, a condition that is not in force (inactive, undefined,
// without a mode, outside the ticked groups), a mark or points of a horse
// without a rank, a count no row reaches: none of them is read.
uint64_t marksAndConditions(const Model& m) {
    const ChanceWindowState& c = m.chance;
    const RankedHorses ranked = rankedHorses(m);
    Fingerprint f;
    // The horses walked, and their letters for the letter tests.
    f.add(ranked);
    if (c.CBVinnare || c.CBABCD || c.CBVillkor) addRanks(f, m);
    if (c.CBVinnare)
        for (int r = 1; r <= 4; ++r) {
            const Reach reach = reachOf(ranked, [&](int leg, int h) { return m.HorseRanks[leg].b[0][h] == r; });
            for (int k = reach.least; k <= reach.most; ++k) f.add(m.AllowedWinnerCounts[k][r]);
        }
    if (c.CBABCD) {
        f.add(m.AbcdClassExcluded);
        for (const QString& label : m.AbcdClassLabels) f.add(label);
    }
    if (c.CBVillkor) {
        // A row's letter in a leg is the rank of its horse there.
        for (int n = 1; n <= 100; ++n) {
            if (m.AbcdConditionLetters[0][0][n] == 0) continue;
            auto marked = [&](int leg, int h) { return m.AbcdConditionLetters[leg][m.HorseRanks[leg].b[0][h]][n] == 1; };
            addCountCondition(f, ranked, n, marked, m.AbcdConditionForbiddenCounts, m.AbcdConditionLockedCounts);
        }
    }
    if (c.CBStartnr) {
        for (int n = 1; n <= 100; ++n) {
            if (m.StartNumberConditionActive[n] != 1) continue;
            auto marked = [&](int leg, int h) { return m.StartNumberConditionMarks[leg][h][n] == 1; };
            addCountCondition(f, ranked, n, marked, m.StartNumberConditionForbiddenCounts,
                              m.StartNumberConditionLockedCounts);
            for (int g = 1; g <= 3; ++g)
                if (c.cba[g]) f.add(m.GroupConditionMember[g][n]);
        }
    }
    if (c.CBChans) {
        for (int n = 1; n <= 100; ++n) {
            if (m.PointConditionActive[n] != 1) continue;
            const bool sum = m.PointSumActive[n] == 1, product = m.PointProductActive[n] == 1;
            // Which tests it makes shows in what is read of it.
            f.add(n);
            if (!sum && !product) continue;
            for (int leg = 1; leg <= 7; ++leg)
                for (int h = 1; h <= 15; ++h)
                    if (ranked[leg][h]) f.add(m.PointConditionPoints[n][leg][h]);
            if (sum) {
                f.add(m.PointSumMin[n]);
                f.add(m.PointSumMax[n]);
                f.add(m.PointSumMode[n]);
            }
            if (product) {
                f.add(m.PointProductMinMantissa[n]);
                f.add(m.PointProductMinZeros[n]);
                f.add(m.PointProductMaxMantissa[n]);
                f.add(m.PointProductMaxZeros[n]);
                f.add(m.PointProductMode[n]);
            }
        }
    }
    // Each limit of the payout test, when it is on.
    const bool payout = chancePayoutTestOn(m);
    const bool lowerOn = payout && m.PayoutLowerLimit >= 1 && m.PayoutLowerLimit <= 100000000;
    const bool upperOn = payout && m.PayoutUpperLimit >= 1 && m.PayoutUpperLimit <= 99999999;
    f.add(lowerOn ? m.PayoutLowerLimit : 0);
    f.add(upperOn ? m.PayoutUpperLimit : 0);
    // The shares the test weighs a row with, while a limit is in force.
    if (lowerOn || upperOn)
        for (int leg = 1; leg <= 7; ++leg)
            for (int h = 1; h <= 15; ++h)
                if (ranked[leg][h]) f.add(m.PublicSharePercent[leg][h]);
    if (c.CBOvrigt) {
        std::array<bool, 16> rankedSomewhere{};
        for (int leg = 1; leg <= 7; ++leg)
            for (int h = 1; h <= 15; ++h) rankedSomewhere[h] = rankedSomewhere[h] || ranked[leg][h];
        for (int h = 1; h <= 15; ++h) {
            const Reach reach = reachOf(ranked, [h](int, int horse) { return horse == h; });
            for (int k = reach.least; k <= reach.most; ++k) f.add(m.NumberOccurrenceForbidden[h][k]);
        }
        for (int g = 1; g <= 20; ++g) {
            if (m.NumberGroupRequire[g] != 1 && m.NumberGroupRemove[g] != 1) continue;
            // In one mode of the two: "Krav", or else "Ta bort".
            f.add(g);
            f.add(m.NumberGroupRequire[g]);
            f.add(m.NumberGroupMinLegs[g]);
            f.add(m.NumberGroupMaxLegs[g]);
            for (int h = 1; h <= 15; ++h)
                if (rankedSomewhere[h]) f.add(m.NumberGroupMember[h][g]);
        }
        for (int k = 1; k <= 7; ++k) f.add(m.RepeatCountBans[k]);
        for (int k = 0; k <= 7; ++k) f.add(m.OddCountBans[k]);
        for (int k = 1; k <= 3; ++k) f.add(m.PairConditions[k]);
    }
    return f.value();
}

// The bounds of the groups the win chance tests (those ticked in its window,
// under its start-number box) as their edits show them, typed or not.
uint64_t groupBoundsTheChanceReads(const Model& m) {
    const ChanceWindowState& c = m.chance;
    uint64_t v = 0;
    for (int g = 1; g <= 3; ++g) {
        const bool read = c.CBStartnr && c.cba[g];
        const GroupBounds b = read ? m.groupBoundsShown(g) : GroupBounds{};
        v = (v << 17) | (uint64_t{read} << 16) | (static_cast<uint64_t>(b.low) << 8) | b.high;
    }
    return v;
}

uint64_t chanceFields(const Model& m) {
    const ChanceWindowState& c = m.chance;
    Fingerprint f;
    f.add(m.ChanceCorrectRow);
    for (int k = 5; k <= 7; ++k) f.add(m.PayoutPerRow[k]);
    // The row count the calculator takes: the edit's number, else the last one accepted.
    bool ok = false;
    const int typed = c.EditNRader.toInt(&ok);
    f.add(ok ? typed : c.ChanceSystemRowCount);
    // The payout box counts with the payout test (marks and conditions).
    const bool boxes[] = {c.CBVinnare, c.CBVillkor, c.CBABCD, c.CBStartnr, c.CBChans, c.CBOvrigt,
                          c.cba[1],    c.cba[2],    c.cba[3]};
    f.add(boxes);
    return f.value();
}

// The mode, and of the legs in scope only the table the mode takes the
// reserves from.
uint64_t reserves(const Model& m, const ReserveScope& scope) {
    Fingerprint f;
    f.add(m.ReserveMode);
    for (int leg = 1; leg <= 7; ++leg) {
        if (!scope.has(leg)) continue;
        if (m.ReserveMode == 2 || m.ReserveMode == 4)
            for (int slot = 1; slot <= 15; ++slot) f.add(m.ReserveOrder[leg][slot]);
        if (m.ReserveMode == 3) {
            f.add(m.FixedReserves[leg][1]);
            f.add(m.FixedReserves[leg][2]);
        }
    }
    return f.value();
}

uint64_t priorityOrder(const Model& m, const ReserveScope& scope) {
    Fingerprint f;
    for (int leg = 1; leg <= 7; ++leg)
        if (scope.has(leg))
            for (int p = 1; p <= std::min(scope.positions, 15); ++p) f.add(m.ReserveFallbackOrder[leg][p]);
    return f.value();
}

uint64_t reportHeader(const Model& m) {
    Fingerprint f;
    f.add(m.SystemName);
    f.add(m.SystemDate);
    f.add(m.FullSystemRows);
    return f.value();
}

uint64_t systemDescription(const Model& m) {
    Fingerprint f;
    f.add(m.HorseRanks);
    f.add(m.AllowedWinnerCounts);
    f.add(m.LockedWinnerCounts);
    f.add(m.AbcdConditionsInUse);
    f.add(m.AbcdConditionLetters);
    f.add(m.AbcdConditionForbiddenCounts);
    f.add(m.AbcdConditionLockedCounts);
    f.add(m.DefinedStartNumberConditionCount);
    f.add(m.StartNumberConditionDefined);
    // A comment is written only for a condition that is listed.
    for (int n = 1; n <= 100; ++n)
        if (m.StartNumberConditionDefined[n] == 1) f.add(m.StartNumberConditionComment[n]);
    f.add(m.StartNumberConditionMarks);
    f.add(m.StartNumberConditionForbiddenCounts);
    f.add(m.ActivePointConditionCount);
    f.add(m.PointConditionActive);
    for (int n = 1; n <= 100; ++n)
        if (m.PointConditionActive[n] == 1) f.add(m.PointConditionComment[n]);
    f.add(m.PointConditionPoints);
    f.add(m.PointSumActive);
    f.add(m.PointSumMode);
    f.add(m.PointSumMin);
    f.add(m.PointSumMax);
    f.add(m.PointProductActive);
    f.add(m.PointProductMode);
    f.add(m.PointProductMinMantissa);
    f.add(m.PointProductMinZeros);
    f.add(m.PointProductMaxMantissa);
    f.add(m.PointProductMaxZeros);
    f.add(m.NumberOccurrenceForbidden);
    // A number group is described only in a mode and with a member: its
    // members, "Krav" or else "Tar bort", and its legs.
    for (int g = 1; g <= 20; ++g) {
        bool member = false;
        for (int h = 1; h <= 15; ++h) member = member || m.NumberGroupMember[h][g] == 1;
        if (!member || (m.NumberGroupRequire[g] != 1 && m.NumberGroupRemove[g] != 1)) continue;
        for (int h = 1; h <= 15; ++h) f.add(m.NumberGroupMember[h][g] == 1);
        f.add(m.NumberGroupRequire[g] == 1);
        f.add(m.NumberGroupMinLegs[g]);
        f.add(m.NumberGroupMaxLegs[g]);
    }
    f.add(m.RepeatCountBans);
    f.add(m.OddCountBans);
    f.add(m.PairConditions);
    // The class lines: a class and its rows left.
    for (const auto& row : m.AbcListCells) {
        f.add(row[0]);
        f.add(row[2]);
    }
    // The single rows' point distribution is described for single rows only.
    if (m.shown.SingleRowsPresent == 1) f.add(m.SingleRowPointPercent);
    return f.value();
}

}  // namespace

bool ResultStamp::onShow() const {
    for (const auto& r : read)
        if (r) return true;
    return false;
}

uint64_t InputFingerprint(const Model& m, ResultInput input, const ReserveScope& scope) {
    switch (input) {
    case ResultInput::SystemOnShow:
        return m.SystemGeneration;
    case ResultInput::PublicShares: {
        Fingerprint f;
        f.add(m.PublicSharesComplete);
        f.add(m.PublicSharePercent);
        return f.value();
    }
    case ResultInput::RowPrice:
        return static_cast<uint64_t>(RowPriceOre(m.GameType).value_or(kV75RowPriceOre));
    case ResultInput::MarksAndConditions:
        return marksAndConditions(m);
    case ResultInput::GroupBounds:
        return groupBoundsTheChanceReads(m);
    case ResultInput::Points: {
        // The weights of the ranked horses, and whether a leg has a horse
        // with points at all: a load may leave other points to the others.
        Fingerprint f;
        for (int leg = 1; leg <= 7; ++leg) {
            bool any = false;
            for (int h = 1; h <= 15; ++h) {
                any = any || m.SingleRowPoints[leg][h] != 0;
                f.add(m.HorseRanks[leg].b[0][h] != 0 ? m.SingleRowPoints[leg][h] : uint8_t{0});
            }
            f.add(any);
        }
        return f.value();
    }
    case ResultInput::ChanceFields:
        return chanceFields(m);
    case ResultInput::Reserves:
        return reserves(m, scope);
    case ResultInput::ReportHeader:
        return reportHeader(m);
    case ResultInput::SystemDescription:
        return systemDescription(m);
    case ResultInput::Winners:
        return fingerprintOf(m.CorrectRow);
    case ResultInput::Scratched:
        return fingerprintOf(m.GradingScratched);
    case ResultInput::Payouts: {
        Fingerprint f;
        for (int k = 5; k <= 7; ++k) f.add(m.PayoutPerRow[k]);
        return f.value();
    }
    case ResultInput::PriorityOrder:
        return priorityOrder(m, scope);
    case ResultInput::Ranks: {
        Fingerprint f;
        addRanks(f, m);
        return f.value();
    }
    }
    return 0;
}

ResultStamp StampOf(const Model& m, std::initializer_list<ResultInput> inputs) {
    ResultStamp s;
    for (const ResultInput input : inputs) AddToStamp(s, m, input);
    return s;
}

void AddToStamp(ResultStamp& stamp, const Model& m, ResultInput input) {
    stamp.read[static_cast<size_t>(input)] = InputFingerprint(m, input, stamp.reserveScope);
}

bool StampReadsAsNow(const Model& m, const ResultStamp& stamp, ResultInput input) {
    return stamp.reads(input) && *stamp.read[static_cast<size_t>(input)] == InputFingerprint(m, input, stamp.reserveScope);
}

bool StampHolds(const Model& m, const ResultStamp& stamp, StaleCheck check) {
    for (int i = 0; i < kResultInputCount; ++i) {
        const auto input = static_cast<ResultInput>(i);
        const bool compared = check == StaleCheck::AnnouncedChange || input == ResultInput::SystemOnShow;
        if (compared && stamp.reads(input) && !StampReadsAsNow(m, stamp, input)) return false;
    }
    return true;
}

bool ResultOnShowHolds(const Model& m, const ResultStamp& stamp) {
    return stamp.onShow() && StampHolds(m, stamp, StaleCheck::AnnouncedChange);
}
