/*
 * Builds the start-number row rule from the model and keeps plain row-by-row versions of it.
 * forEngine and forDrawnRows pick the taking-part conditions and their reject and fulfil masks and
 * pass each one to add, which packs its marks into 4-bit counters. finish then sizes the counter
 * words and decides whether any row can be rejected. add must run before finish, and finish before
 * passes.
 */
#include "conditions/StartNumberRowRule.h"

#include "model/Model.h"

namespace {

// Number of legs in which condition n marks a horse that holds a rank.
int rankedMarkedLegs(const Model& m, int n) {
    // The break counts a leg once however many ranked horses it marks, so the result is 0..7.
    int legs = 0;
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h)
            if (m.StartNumberConditionMarks[leg][h][n] == 1 && m.HorseRanks[leg].b[0][h] != 0) {
                ++legs;
                break;
            }
    return legs;
}

// Bit k (0..7) set when the flag of count k of condition n is `set`.
template <class Table, class Pred>
uint16_t countMask(const Table& flags, int n, Pred set) {
    uint16_t mask = 0;
    for (int k = 0; k <= 7; ++k)
        if (set(flags[k][n])) mask |= static_cast<uint16_t>(1u << k);
    return mask;
}

uint16_t forbiddenMask(const Model& m, int n) {
    return countMask(m.StartNumberConditionForbiddenCounts, n, [](uint8_t f) { return f != 0; });
}

// The counts that condition n forbids by a flag of exactly 1: only these make
// it take part (a damaged file may hold other non-zero flags).
uint16_t forbiddenByOneMask(const Model& m, int n) {
    return countMask(m.StartNumberConditionForbiddenCounts, n, [](uint8_t f) { return f == 1; });
}

uint16_t lockedMask(const Model& m, int n) {
    return countMask(m.StartNumberConditionLockedCounts, n, [](uint8_t f) { return f != 0; });
}

int hitCount(const Model& m, int n, const int horse[8]) {
    // Each leg adds at most one, so the result stays within 0..7, the range of the count flags it
    // indexes.
    int s = 0;
    for (int leg = 1; leg <= 7; ++leg)
        if (m.StartNumberConditionMarks[leg][horse[leg]][n] == 1) ++s;
    return s;
}

}  // namespace

void PreparedStartNumberRule::add(const Model& m, int n, uint16_t rejectMask, uint16_t fulfilMask, const uint8_t picked[4]) {
    // Entries are numbered in the order they are added. Both builders walk n upward, so entries_
    // and conditions() are in ascending condition number.
    const int i = conditionCount_++;
    Entry& e = entries_[i];
    e.number = n;
    e.rejectMask = rejectMask;
    e.fulfilMask = fulfilMask;
    for (int g = 1; g <= 3; ++g) e.group[g] = picked[g];
    // Entry i owns nibble i & 15 of word i >> 4, so entry 17 adds 0x10 to word 1. Seven legs add
    // at most 7 to a nibble, so a count never carries into its neighbour.
    const uint64_t one = uint64_t{1} << ((i & 15) * 4);
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h)
            if (m.StartNumberConditionMarks[leg][h][n] == 1) hits_[leg][h][i >> 4] += one;
}

void PreparedStartNumberRule::finish() {
    // Rounded up: 16 conditions need one word and 17 need two. With none, words_ is 0 and passes
    // takes its one-word branch over zeroed tables.
    words_ = (conditionCount_ + 15) / 16;
    bool anyGroup = false;
    for (int g = 1; g <= 3; ++g) anyGroup = anyGroup || groupOn_[g];
    bool anyStandalone = false;
    for (int i = 0; i < conditionCount_; ++i) anyStandalone = anyStandalone || entries_[i].rejectMask != 0;
    // A switched-on group can reject through its bounds even when no member is counted. So any
    // such group, or any standalone reject mask, stops passes from returning early.
    rejectsAnything_ = anyGroup || anyStandalone;
}

PreparedStartNumberRule PreparedStartNumberRule::forEngine(const Model& m) {
    PreparedStartNumberRule r;
    // The rule comes back without finish. rejectsAnything_ stays false, so every row passes.
    if (!m.VlkstartnrJA) return r;
    for (int g = 1; g <= 3; ++g) {
        r.groupOn_[g] = m.GroupConditionActive[g] != 0;
        r.low_[g] = m.GroupConditionBounds[g].low;
        r.high_[g] = m.GroupConditionBounds[g].high;
    }
    for (int n = 1; n <= 100; ++n) {
        if (m.StartNumberConditionDefined[n] != 1 || m.StartNumberConditionActive[n] != 1) continue;
        const int smax = rankedMarkedLegs(m, n);
        const uint16_t forbidden = forbiddenMask(m, n);
        // Taking part needs a flag of exactly 1 among counts 0..smax. With smax 3 the mask is
        // 0b1111, so a condition flagged only on count 5 is skipped. The reject mask still uses
        // every non-zero flag.
        if ((forbiddenByOneMask(m, n) & ((1u << (smax + 1)) - 1u)) == 0) continue;  // forbids nothing it can reach
        uint8_t picked[4] = {0, 0, 0, 0};
        bool member = false;
        for (int g = 1; g <= 3; ++g) {
            // A membership counts only while its group is switched on. A condition picked only in
            // switched-off groups is treated as standalone.
            picked[g] = (r.groupOn_[g] && m.GroupConditionMember[g][n] != 0) ? 1 : 0;
            member = member || picked[g];
        }
        const uint16_t fulfil = static_cast<uint16_t>(~forbidden & 0xFFu);
        // Members reject nothing themselves and only add to their groups' counts. Standalone
        // conditions never add to a count.
        r.add(m, n, member ? 0 : forbidden, member ? fulfil : 0, picked);
    }
    r.finish();
    return r;
}

PreparedStartNumberRule PreparedStartNumberRule::forDrawnRows(const Model& m, const std::array<bool, 3>& groupTicked) {
    PreparedStartNumberRule r;
    for (int g = 1; g <= 3; ++g) {
        r.groupOn_[g] = groupTicked[g - 1];
        r.low_[g] = m.GroupConditionBounds[g].low;
        r.high_[g] = m.GroupConditionBounds[g].high;
    }
    for (int n = 1; n <= 100; ++n) {
        // Neither the defined flag, VlkstartnrJA nor reachability is checked here, so every active
        // condition is considered.
        if (m.StartNumberConditionActive[n] != 1) continue;
        uint8_t picked[4] = {0, 0, 0, 0};
        bool member = false;
        for (int g = 1; g <= 3; ++g) {
            picked[g] = (r.groupOn_[g] && m.GroupConditionMember[g][n] != 0) ? 1 : 0;
            member = member || picked[g];
        }
        const uint16_t forbidden = forbiddenMask(m, n);
        const uint16_t locked = lockedMask(m, n);
        // A locked count neither rejects nor fulfils. With count 2 both forbidden and locked, hit
        // count 2 neither rejects for a standalone condition nor adds to a member's groups.
        const uint16_t reject = static_cast<uint16_t>(forbidden & ~locked & 0xFFu);
        const uint16_t fulfil = static_cast<uint16_t>(~(forbidden | locked) & 0xFFu);
        // A member is kept even with an empty fulfil mask, because its group still tests its
        // bounds.
        if (!member && reject == 0) continue;  // can reject nothing and counts nowhere
        r.add(m, n, member ? 0 : reject, member ? fulfil : 0, picked);
    }
    r.finish();
    return r;
}

std::vector<int> PreparedStartNumberRule::conditions() const {
    std::vector<int> out;
    for (int i = 0; i < conditionCount_; ++i) out.push_back(entries_[i].number);
    return out;
}

bool StartNumberRuleLiteralEngine(const Model& m, const int horse[8]) {
    // Mirrors forEngine: the same switch, participation test and group counting, read from the
    // tables for this one row.
    if (!m.VlkstartnrJA) return true;
    int fulfilled[4] = {0, 0, 0, 0};
    bool keep = true;
    for (int n = 1; n <= 100; ++n) {
        // Does condition n take part?
        if (m.StartNumberConditionDefined[n] != 1) continue;
        if (m.StartNumberConditionActive[n] != 1) continue;
        const int smax = rankedMarkedLegs(m, n);
        bool forbidsReachable = false;
        for (int k = 0; k <= smax; ++k)
            if (m.StartNumberConditionForbiddenCounts[k][n] == 1) forbidsReachable = true;
        if (!forbidsReachable) continue;

        // Any non-zero flag on the row's hit count means the condition is not fulfilled, matching
        // the forbidden mask rather than the exactly-1 participation test.
        const bool fulfils = m.StartNumberConditionForbiddenCounts[hitCount(m, n, horse)][n] == 0;
        bool inSwitchedOnGroup = false;
        for (int g = 1; g <= 3; ++g) {
            if (m.GroupConditionMember[g][n] != 0 && m.GroupConditionActive[g] != 0) {
                inSwitchedOnGroup = true;
                if (fulfils) ++fulfilled[g];
            }
        }
        if (!inSwitchedOnGroup && !fulfils) keep = false;
    }
    for (int g = 1; g <= 3; ++g) {
        if (m.GroupConditionActive[g] == 0) continue;
        if (fulfilled[g] < m.GroupConditionBounds[g].low || fulfilled[g] > m.GroupConditionBounds[g].high) keep = false;
    }
    return keep;
}

bool StartNumberRuleLiteralDrawn(const Model& m, const std::array<bool, 3>& groupTicked, const int horse[8]) {
    int fulfilled[4] = {0, 0, 0, 0};
    bool keep = true;
    for (int n = 1; n <= 100; ++n) {
        if (m.StartNumberConditionActive[n] != 1) continue;
        const int k = hitCount(m, n, horse);
        // Here k is not limited to reachable counts, since the drawn-rows rule has no smax test.
        const bool locked = m.StartNumberConditionLockedCounts[k][n] != 0;
        const bool forbidden = m.StartNumberConditionForbiddenCounts[k][n] != 0;
        bool plain = true;
        for (int g = 1; g <= 3; ++g) {
            if (groupTicked[g - 1] && m.GroupConditionMember[g][n] != 0) {
                plain = false;
                if (!locked && !forbidden) ++fulfilled[g];
            }
        }
        if (plain && !locked && forbidden) keep = false;
    }
    for (int g = 1; g <= 3; ++g) {
        if (!groupTicked[g - 1]) continue;
        if (fulfilled[g] < m.GroupConditionBounds[g].low || fulfilled[g] > m.GroupConditionBounds[g].high) keep = false;
    }
    return keep;
}
