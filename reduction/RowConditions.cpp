/*
 * Builds row filters from the model once and then tests seven-leg rows against them, stopping at
 * the first test that rejects. PrepareRowConditions fills a RowConditionSet for the engine, and
 * RowPassesConditions applies start-number conditions with their group totals, point sums and
 * products, the payout interval and the occurrence tests, in that order. PrepareDrawnRowConditions
 * takes its switches from the caller and adds rank-letter tests and locked counts, and
 * EngineFormOfDrawnRows folds those locked counts into the engine's form. Each row[leg] indexes
 * the per-leg tables of 16 entries, so it must lie within 0..15.
 */
#include "reduction/RowConditions.h"

#include "model/AbcdTables.h"
#include "model/Model.h"

#include <QString>

#include <algorithm>

namespace {

// Thresholds are this number divided by a limit in kronor: a lower limit of 1000 gives
// thresholdLow 1.3e10, so a row whose share product exceeds 1.3e10 is rejected.
constexpr double kPayoutNumerator = 1.3e13;

// Share table and payout thresholds, with `payoutSwitch` in the place of the
// main window's payout box.
template <typename Set>
void preparePayout(const Model& m, bool payoutSwitch, Set& set) {
    // The table and both flags are reset first, so with incomplete public shares payoutRejects
    // returns false at once.
    for (auto& leg : set.share) leg.fill(0);
    set.lowerOn = set.upperOn = false;
    if (m.PublicSharesComplete != 1) return;
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h) {
            // Shares are whole percents; anything else is kept within them.
            const int s = std::clamp(m.PublicSharePercent[leg][h], 0, 100);
            // A horse without public share counts as 1, so it does not turn the row's whole
            // product into 0.
            set.share[leg][h] = s == 0 ? 1 : s;
        }
    if (!payoutSwitch) return;
    // A limit of 0 or out of range switches that side off; the upper side accepts at most 99999999
    // and the lower side at most 100000000.
    set.lowerOn = m.PayoutLowerLimit >= 1 && m.PayoutLowerLimit <= 100000000;
    set.upperOn = m.PayoutUpperLimit >= 1 && m.PayoutUpperLimit <= 99999999;
    if (set.lowerOn) set.thresholdLow = kPayoutNumerator / m.PayoutLowerLimit;
    if (set.upperOn) set.thresholdUp = kPayoutNumerator / m.PayoutUpperLimit;
}

template <typename Set>
void prepareOther(const Model& m, Set& set) {
    // Counts run 0..7 because a row has seven legs, so every occ[n] indexes within these tables.
    for (int n = 1; n <= 15; ++n)
        for (int k = 0; k <= 7; ++k) set.occurrenceForbidden[n][k] = m.NumberOccurrenceForbidden[n][k] == 1;
    for (int k = 1; k <= 7; ++k) set.repeatBans[k] = m.RepeatCountBans[k] == 1;
    for (int k = 0; k <= 7; ++k) set.oddBans[k] = m.OddCountBans[k] == 1;
    set.anyPairMode = false;
    // anyPairMode lets occurrenceTestsReject skip the pair loop when no pair mode is set.
    for (int k = 1; k <= 3; ++k) {
        set.pairModes[k] = m.PairConditions[k];
        if (set.pairModes[k] != 0) set.anyPairMode = true;
    }
}

RowConditionSet::NumberGroup numberGroup(const Model& m, int g) {
    RowConditionSet::NumberGroup group;
    group.number = g;
    for (int n = 1; n <= 15; ++n) group.member[n] = m.NumberGroupMember[n][g] == 1;
    group.low = m.NumberGroupMinLegs[g];
    group.high = m.NumberGroupMaxLegs[g];
    group.require = m.NumberGroupRequire[g] == 1;
    group.remove = m.NumberGroupRemove[g] == 1;
    return group;
}

RowConditionSet::SumCondition sumCondition(const Model& m, int c) {
    RowConditionSet::SumCondition s;
    s.number = c;
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h) s.points[leg][h] = m.PointConditionPoints[c][leg][h];
    s.min = m.PointSumMin[c];
    s.max = m.PointSumMax[c];
    s.mode = m.PointSumMode[c];
    return s;
}

// Unlike sumCondition, points of 0 become 1 here, so an unmarked horse leaves the product
// unchanged.
RowConditionSet::ProductCondition productCondition(const Model& m, int c, double min, double max) {
    RowConditionSet::ProductCondition p;
    p.number = c;
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h) {
            const int v = m.PointConditionPoints[c][leg][h];
            p.points[leg][h] = v == 0 ? 1 : v;
        }
    p.min = min;
    p.max = max;
    p.mode = m.PointProductMode[c];
    return p;
}

// occ(n) of a row.
std::array<int, 16> occurrences(const Row& row) {
    // occ[n] counts the legs whose start number is n; the entries of a row always add up to 7.
    std::array<int, 16> occ{};
    for (int leg = 1; leg <= 7; ++leg) ++occ[row[leg]];
    return occ;
}

// Mode 1 keeps only sums inside [min, max] and mode 0 removes them, so with min 10 and max 20 a
// sum of 25 is rejected by mode 1 and kept by mode 0. Any other mode rejects nothing.
bool sumRejects(const RowConditionSet::SumCondition& c, const Row& row) {
    int sum = 0;
    for (int leg = 1; leg <= 7; ++leg) sum += c.points[leg][row[leg]];
    if (c.mode == 1) return sum < c.min || sum > c.max;
    if (c.mode == 0) return c.min <= sum && sum <= c.max;
    return false;
}

// The same rule as sumRejects, applied to the product of points as a double.
bool productRejects(const RowConditionSet::ProductCondition& c, const Row& row) {
    double p = 1.0;
    for (int leg = 1; leg <= 7; ++leg) p *= c.points[leg][row[leg]];
    if (c.mode == 1) return p < c.min || p > c.max;
    if (c.mode == 0) return c.min <= p && p <= c.max;
    return false;
}

template <typename Set>
bool payoutRejects(const Set& set, const Row& row) {
    // The product is built only when one of the sides is on. An upper limit of 1000000 gives
    // thresholdUp 1.3e7, so q = 1e7 (a higher payout) is rejected; a lower limit rejects q above
    // thresholdLow (a lower payout).
    if (!set.lowerOn && !set.upperOn) return false;
    double q = 1.0;
    for (int leg = 1; leg <= 7; ++leg) {
        const int s = set.share[leg][row[leg]];
        q *= s == 0 ? 1 : s;
    }
    if (set.upperOn && q < set.thresholdUp) return true;
    if (set.lowerOn && q > set.thresholdLow) return true;
    return false;
}

bool numberGroupRejects(const RowConditionSet::NumberGroup& g, const std::array<int, 16>& occ) {
    int z = 0;
    for (int n = 1; n <= 15; ++n)
        if (g.member[n]) z += occ[n];
    const bool inside = g.low <= z && z <= g.high;
    return (inside && g.remove) || (!inside && g.require);
}

// Tests 6, 8, 9 and 10, which every variant shares.
template <typename Set>
bool occurrenceTestsReject(const Set& set, const std::array<int, 16>& occ) {
    // A number whose count of appearances is flagged for it rejects the row.
    for (int n = 1; n <= 15; ++n)
        if (set.occurrenceForbidden[n][occ[n]]) return true;
    // A ban on k from 2 to 7 rejects any row in which some number appears exactly k times.
    for (int k = 7; k >= 2; --k)
        if (set.repeatBans[k])
            for (int n = 1; n <= 15; ++n)
                if (occ[n] == k) return true;
    int repeated = 0;
    for (int n = 1; n <= 15; ++n)
        if (occ[n] >= 2) ++repeated;
    // A ban on 1 rejects rows in which no number appears more than once.
    if (set.repeatBans[1] && repeated == 0) return true;
    int odd = 0;
    // Sums the appearances of the odd start numbers 1, 3, ..., 15, which gives 0..7 and indexes
    // oddBans.
    for (int n = 1; n <= 15; n += 2) odd += occ[n];
    if (set.oddBans[odd]) return true;
    if (set.anyPairMode)
        for (int k = 1; k <= 3; ++k) {
            // For the row 1 1 2 2 3 4 5, repeated is 2: mode 1 at k = 3 rejects it because 2 < 3,
            // and mode 2 at k = 2 rejects it because 2 >= 2.
            if (set.pairModes[k] == 1 && repeated < k) return true;
            if (set.pairModes[k] == 2 && repeated >= k) return true;
        }
    return false;
}

template <typename Condition>
int hitCount(const Condition& c, const Row& row) {
    // Hits run 0..7 and index the forbidden-count tables directly.
    int hits = 0;
    for (int leg = 1; leg <= 7; ++leg) hits += c.marks[leg][row[leg]] ? 1 : 0;
    return hits;
}

}  // namespace

bool ProductBound(int32_t mantissa, int32_t zeros, double& bound) {
    // Only 0, 3, 6, 9 or 12 zeros are accepted; any other count returns false and leaves bound as
    // it was. For example, mantissa 25 with 6 zeros gives 2.5e7.
    switch (zeros) {
        case 0: bound = static_cast<double>(mantissa); return true;
        case 3: bound = static_cast<double>(static_cast<int64_t>(mantissa) * 1000); return true;
        case 6: bound = static_cast<double>(mantissa) * 1e6; return true;
        case 9: bound = static_cast<double>(mantissa) * 1e9; return true;
        case 12: bound = static_cast<double>(mantissa) * 1e12; return true;
        default: return false;
    }
}

RowConditionSet PrepareRowConditions(Model& m) {
    RowConditionSet set;
    preparePayout(m, m.CBUtdelning, set);
    prepareOther(m, set);

    set.startNumbers = m.VlkstartnrJA;
    for (int g = 1; g <= 3; ++g) {
        set.groupActive[g] = m.GroupConditionActive[g] == 1;
        if (set.groupActive[g]) set.anyGroupActive = true;
    }
    set.points = m.VlkvinstchJA;
    set.other = m.Vlkovrigt;

    // The bounds are written back into the model, and a failed parse keeps the stored value;
    // productCondition below reads these stored bounds.
    for (int c = 1; c <= 100; ++c) {
        ProductBound(m.PointProductMaxMantissa[c], m.PointProductMaxZeros[c], m.PointProductMax[c]);
        ProductBound(m.PointProductMinMantissa[c], m.PointProductMinZeros[c], m.PointProductMin[c]);
    }

    // A number group is kept only when it requires or removes, its leg bounds are narrower than
    // 0..7, and it has at least one member.
    for (int g = 1; g <= 20; ++g) {
        const bool mode = m.NumberGroupRequire[g] == 1 || m.NumberGroupRemove[g] == 1;
        const bool narrow = m.NumberGroupMaxLegs[g] < 7 || m.NumberGroupMinLegs[g] > 0;
        bool members = false;
        for (int n = 1; n <= 15; ++n) members = members || m.NumberGroupMember[n][g] == 1;
        if (mode && narrow && members) set.numberGroups.push_back(numberGroup(m, g));
    }

    for (int n = 1; n <= 100; ++n) {
        if (m.StartNumberConditionDefined[n] != 1 || m.StartNumberConditionActive[n] != 1) continue;
        // smax counts the legs in which a marked horse has a nonzero rank; the condition is kept
        // only if some count from 0 to smax is forbidden.
        int smax = 0;
        for (int leg = 1; leg <= 7; ++leg) {
            bool marked = false;
            for (int h = 1; h <= 15; ++h)
                marked = marked || (m.StartNumberConditionMarks[leg][h][n] == 1 && m.HorseRanks[leg].b[0][h] != 0);
            if (marked) ++smax;
        }
        bool forbids = false;
        for (int k = 0; k <= smax; ++k) forbids = forbids || m.StartNumberConditionForbiddenCounts[k][n] == 1;
        if (!forbids) continue;
        RowConditionSet::StartNumberCondition c;
        c.number = n;
        for (int leg = 1; leg <= 7; ++leg)
            for (int h = 1; h <= 15; ++h) c.marks[leg][h] = m.StartNumberConditionMarks[leg][h][n] == 1;
        for (int k = 0; k <= 7; ++k) c.forbidden[k] = m.StartNumberConditionForbiddenCounts[k][n] == 1;
        // A condition picked by an active group stops being standalone: instead of rejecting on
        // its own, it adds to that group's fulfilled total.
        for (int g = 1; g <= 3; ++g) {
            c.picked[g] = set.groupActive[g] && m.GroupConditionMember[g][n] == 1;
            if (c.picked[g]) c.standalone = false;
        }
        set.startNumberConditions.push_back(c);
    }

    for (int g = 1; g <= 3; ++g) {
        set.groupLow[g] = m.GroupConditionBounds[g].low;
        set.groupHigh[g] = m.GroupConditionBounds[g].high;
    }

    // Sum and product conditions are gathered only by their own active flags.
    for (int c = 1; c <= 100; ++c)
        if (m.PointSumActive[c] == 1) set.sumConditions.push_back(sumCondition(m, c));
    for (int c = 1; c <= 100; ++c)
        if (m.PointProductActive[c] == 1)
            set.productConditions.push_back(productCondition(m, c, m.PointProductMin[c], m.PointProductMax[c]));
    return set;
}

bool RowPassesPayoutInterval(const RowConditionSet& set, const Row& row) { return !payoutRejects(set, row); }

bool RowPassesConditions(const RowConditionSet& set, const Row& row) {
    if (set.startNumbers) {
        // fulfilled[g] counts the picked conditions whose hit count is not forbidden. For group
        // bounds 2..3 with four picked conditions of which only one passes, fulfilled is 1 and the
        // row is rejected.
        std::array<int, 4> fulfilled{};
        for (const auto& c : set.startNumberConditions) {
            const bool rejects = c.forbidden[hitCount(c, row)] != 0;
            if (c.standalone) {
                if (rejects) return false;
            } else if (!rejects) {
                for (int g = 1; g <= 3; ++g)
                    if (c.picked[g]) ++fulfilled[g];
            }
        }
        if (set.anyGroupActive)
            for (int g = 1; g <= 3; ++g)
                if (set.groupActive[g] && (fulfilled[g] < set.groupLow[g] || fulfilled[g] > set.groupHigh[g]))
                    return false;
    }
    if (set.points) {
        for (const auto& c : set.sumConditions)
            if (sumRejects(c, row)) return false;
        for (const auto& c : set.productConditions)
            if (productRejects(c, row)) return false;
    }
    // The payout test is not under a switch here; it runs whenever preparePayout turned a side on.
    if (payoutRejects(set, row)) return false;
    if (set.other) {
        // Occurrences are counted only when the other tests are switched on.
        const std::array<int, 16> occ = occurrences(row);
        for (const auto& g : set.numberGroups)
            if (numberGroupRejects(g, occ)) return false;
        if (occurrenceTestsReject(set, occ)) return false;
    }
    return true;
}

DrawnRowConditionSet PrepareDrawnRowConditions(const Model& m, const DrawnRowSwitches& switches) {
    DrawnRowConditionSet set;
    set.switches = switches;
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h) set.letter[leg][h] = m.HorseRanks[leg].b[0][h];

    set.allowedWinnerCounts = m.AllowedWinnerCounts;
    // Each letter count 0..7 is one base-8 digit, so a = 3, b = 2, c = 1, d = 1 gives 1536 + 128 +
    // 8 + 1 = 1673, and 8^4 entries cover every class. A class is excluded when its text equals
    // the label of some excluded class 1..120.
    for (int a = 0; a <= 7; ++a)
        for (int b = 0; b <= 7; ++b)
            for (int c = 0; c <= 7; ++c)
                for (int d = 0; d <= 7; ++d) {
                    const QString text = abcd::classText(a, b, c, d);
                    bool excluded = false;
                    for (int k = 1; k <= 120 && !excluded; ++k)
                        excluded = m.AbcdClassExcluded[k] == 1 && m.AbcdClassLabels[k] == text;
                    set.classExcluded[a * 512 + b * 64 + c * 8 + d] = excluded;
                }
    for (int n = 1; n <= 100; ++n) {
        // A nonzero entry at [0][0][n] marks condition n as in use.
        if (m.AbcdConditionLetters[0][0][n] == 0) continue;
        DrawnRowConditionSet::AbcdCondition c;
        for (int leg = 1; leg <= 7; ++leg)
            for (int l = 1; l <= 4; ++l) c.letters[leg][l] = m.AbcdConditionLetters[leg][l][n] == 1;
        for (int k = 0; k <= 7; ++k) {
            c.forbidden[k] = m.AbcdConditionForbiddenCounts[k][n] == 1;
            c.locked[k] = m.AbcdConditionLockedCounts[k][n] == 1;
        }
        set.abcdConditions.push_back(c);
    }

    for (int g = 1; g <= 3; ++g) set.anyGroupTicked = set.anyGroupTicked || switches.groupTicked[g];
    // Unlike the engine set, these conditions need only the Active flag and are kept whether or
    // not any count is forbidden.
    for (int n = 1; n <= 100; ++n) {
        if (m.StartNumberConditionActive[n] != 1) continue;
        DrawnRowConditionSet::StartNumberCondition c;
        for (int leg = 1; leg <= 7; ++leg)
            for (int h = 1; h <= 15; ++h) c.marks[leg][h] = m.StartNumberConditionMarks[leg][h][n] == 1;
        for (int k = 0; k <= 7; ++k) {
            c.forbidden[k] = m.StartNumberConditionForbiddenCounts[k][n] == 1;
            c.locked[k] = m.StartNumberConditionLockedCounts[k][n] == 1;
        }
        for (int g = 1; g <= 3; ++g) {
            c.picked[g] = switches.groupTicked[g] && m.GroupConditionMember[g][n] == 1;
            if (c.picked[g]) c.plain = false;
        }
        set.startNumberConditions.push_back(c);
    }
    for (int g = 1; g <= 3; ++g) {
        // The group bounds come either from what the window shows or from the stored bounds, as
        // the caller's switch selects.
        const GroupBounds bounds = switches.boundsShown ? m.groupBoundsShown(g) : m.GroupConditionBounds[g];
        set.groupLow[g] = bounds.low;
        set.groupHigh[g] = bounds.high;
    }

    // A point condition must itself be active before its sum or product flags count; a product
    // bound that cannot be parsed becomes 0.
    for (int c = 1; c <= 100; ++c) {
        if (m.PointConditionActive[c] != 1) continue;
        if (m.PointSumActive[c] == 1) set.sumConditions.push_back(sumCondition(m, c));
        if (m.PointProductActive[c] == 1) {
            double min = 0, max = 0;
            if (!ProductBound(m.PointProductMinMantissa[c], m.PointProductMinZeros[c], min)) min = 0;
            if (!ProductBound(m.PointProductMaxMantissa[c], m.PointProductMaxZeros[c], max)) max = 0;
            set.productConditions.push_back(productCondition(m, c, min, max));
        }
    }

    preparePayout(m, switches.payout, set);
    prepareOther(m, set);
    // Here a number group needs only a require or remove mode, with no check on its bounds or
    // members.
    for (int g = 1; g <= 20; ++g)
        if (m.NumberGroupRequire[g] == 1 || m.NumberGroupRemove[g] == 1) set.numberGroups.push_back(numberGroup(m, g));
    return set;
}

bool DrawnRowLetterTests(const DrawnRowConditionSet& set, const std::array<int, 8>& letters) {
    const DrawnRowSwitches& sw = set.switches;
    std::array<int, 5> letterCount{};
    // Ranks are clamped into 0..4, so letterCount[0] collects the horses without a letter.
    for (int leg = 1; leg <= 7; ++leg) ++letterCount[std::clamp(letters[leg], 0, 4)];
    if (sw.winnerCounts)
        for (int r = 1; r <= 4; ++r)
            if (set.allowedWinnerCounts[letterCount[r]][r] == 0) return false;
    if (sw.abcdClasses &&
        set.classExcluded[letterCount[1] * 512 + letterCount[2] * 64 + letterCount[3] * 8 + letterCount[4]])
        return false;
    if (sw.abcdConditions)
        for (const auto& c : set.abcdConditions) {
            int hits = 0;
            for (int leg = 1; leg <= 7; ++leg) hits += c.letters[leg][std::clamp(letters[leg], 0, 4)] ? 1 : 0;
            // A locked hit count overrides a forbidden one, so a row is rejected only at a count
            // that is forbidden and not locked.
            if (!c.locked[hits] && c.forbidden[hits]) return false;
        }
    return true;
}

RowConditionSet EngineFormOfDrawnRows(const DrawnRowConditionSet& d) {
    // The letter tests have no place in RowConditionSet and are not carried over; the other fields
    // are copied as they are.
    RowConditionSet s;
    const DrawnRowSwitches& sw = d.switches;
    s.startNumbers = sw.startNumbers;
    for (int g = 1; g <= 3; ++g) s.groupActive[g] = sw.groupTicked[g];
    s.anyGroupActive = d.anyGroupTicked;
    for (const auto& c : d.startNumberConditions) {
        RowConditionSet::StartNumberCondition e;
        e.marks = c.marks;
        e.picked = c.picked;
        e.standalone = c.plain;
        // A plain condition rejects at an open forbidden count; a member
        // counts at a count that is neither locked nor forbidden.
        for (int k = 0; k <= 7; ++k)
            e.forbidden[k] = c.plain ? (c.forbidden[k] && !c.locked[k]) : (c.forbidden[k] || c.locked[k]);
        s.startNumberConditions.push_back(e);
    }
    s.groupLow = d.groupLow;
    s.groupHigh = d.groupHigh;
    s.points = sw.points;
    s.sumConditions = d.sumConditions;
    s.productConditions = d.productConditions;
    s.share = d.share;
    s.lowerOn = d.lowerOn;
    s.upperOn = d.upperOn;
    s.thresholdLow = d.thresholdLow;
    s.thresholdUp = d.thresholdUp;
    s.other = sw.other;
    s.occurrenceForbidden = d.occurrenceForbidden;
    s.numberGroups = d.numberGroups;
    s.repeatBans = d.repeatBans;
    s.oddBans = d.oddBans;
    s.pairModes = d.pairModes;
    s.anyPairMode = d.anyPairMode;
    return s;
}

bool DrawnRowPassesConditions(const DrawnRowConditionSet& set, const Row& row) {
    const DrawnRowSwitches& sw = set.switches;
    std::array<int, 8> letters{};
    for (int leg = 1; leg <= 7; ++leg) letters[leg] = set.letter[leg][row[leg]];
    // Letter tests run first, then the same tests as RowPassesConditions, with locked counts
    // taking precedence over forbidden ones.
    if (!DrawnRowLetterTests(set, letters)) return false;
    if (sw.startNumbers) {
        std::array<int, 4> fulfilled{};
        for (const auto& c : set.startNumberConditions) {
            const int k = hitCount(c, row);
            if (c.plain) {
                // A plain condition rejects only at a count that is forbidden and not locked; a
                // group member adds to fulfilled only at a count that is neither locked nor
                // forbidden, which matches the mapping in EngineFormOfDrawnRows.
                if (!c.locked[k] && c.forbidden[k]) return false;
            } else if (!c.locked[k] && !c.forbidden[k]) {
                for (int g = 1; g <= 3; ++g)
                    if (c.picked[g]) ++fulfilled[g];
            }
        }
        if (set.anyGroupTicked)
            for (int g = 1; g <= 3; ++g)
                if (sw.groupTicked[g] && (fulfilled[g] < set.groupLow[g] || fulfilled[g] > set.groupHigh[g]))
                    return false;
    }
    if (sw.points) {
        for (const auto& c : set.sumConditions)
            if (sumRejects(c, row)) return false;
        for (const auto& c : set.productConditions)
            if (productRejects(c, row)) return false;
    }
    // As in the engine form, the payout test depends only on the flags that preparePayout set from
    // switches.payout.
    if (payoutRejects(set, row)) return false;
    if (sw.other) {
        const std::array<int, 16> occ = occurrences(row);
        for (const auto& g : set.numberGroups)
            if (numberGroupRejects(g, occ)) return false;
        if (occurrenceTestsReject(set, occ)) return false;
    }
    return true;
}
