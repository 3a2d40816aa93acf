/*
 * Packs the model's other start-number conditions (occurrences, number groups, repeats, odd
 * counts, pairs) into a PreparedOtherRule of bit masks and short lists. forEngine and forDrawnRows
 * share prepare, differing only in whether groups with no members or an unbounded 0..7 range are
 * skipped. OtherRuleLiteral tests one row of seven start numbers directly against the model
 * tables, in the same five steps and with the same skipping.
 */
#include "conditions/OtherConditionRule.h"

#include "model/Model.h"

PreparedOtherRule PreparedOtherRule::forEngine(const Model& m) { return prepare(m, false); }
PreparedOtherRule PreparedOtherRule::forDrawnRows(const Model& m) { return prepare(m, true); }

PreparedOtherRule PreparedOtherRule::prepare(const Model& m, bool drawnRows) {
    PreparedOtherRule r;

    for (int n = 1; n <= 15; ++n) {
        uint8_t mask = 0;
        for (int k = 0; k <= 7; ++k)
            if (m.NumberOccurrenceForbidden[n][k] == 1) mask |= static_cast<uint8_t>(1u << k);
        // Only start numbers with some forbidden count are listed.
        if (mask != 0) r.occurrence_[r.occurrenceCount_++] = {static_cast<uint8_t>(n), mask};
    }

    for (int g = 1; g <= 20; ++g) {
        const bool require = m.NumberGroupRequire[g] == 1;
        const bool remove = m.NumberGroupRemove[g] == 1;
        if (!require && !remove) continue;
        uint64_t members = 0;
        for (int n = 1; n <= 15; ++n)
            if (m.NumberGroupMember[n][g] == 1) members |= uint64_t{15} << (4 * n);
        const int low = m.NumberGroupMinLegs[g], high = m.NumberGroupMaxLegs[g];
        // In engine mode such a group is skipped whether it requires or removes, and step 2 of
        // OtherRuleLiteral does the same.
        if (!drawnRows && (members == 0 || (high >= 7 && low <= 0))) continue;
        uint16_t reject = 0;
        for (int x = 0; x <= 7; ++x) {
            const bool inside = low <= x && x <= high;
            // Both modes are tested when both flags are set (the editor never sets both).
            if ((require && !inside) || (remove && inside)) reject |= static_cast<uint16_t>(1u << x);
        }
        // A group that rejects no count is not listed.
        if (reject != 0) r.groups_[r.groupCount_++] = {members, reject};
    }

    for (int k = 2; k <= 7; ++k)
        if (m.RepeatCountBans[k] == 1) {
            r.repeatReject_ |= 1u << k;
            // The banned counts are kept both as a mask and as a list.
            r.repeatBans_[r.repeatBanCount_++] = static_cast<uint64_t>(k);
        }
    // Ban 1 rejects rows in which no start number repeats, as in step 3 of OtherRuleLiteral.
    r.allDifferentRejected_ = m.RepeatCountBans[1] == 1;
    for (int u = 0; u <= 7; ++u)
        if (m.OddCountBans[u] == 1) r.oddReject_ |= 1u << u;
    for (int p = 0; p <= 7; ++p)
        for (int i = 1; i <= 3; ++i)
            if ((m.PairConditions[i] == 1 && p < i) || (m.PairConditions[i] == 2 && p >= i)) r.pairReject_ |= 1u << p;

    r.repeatOrPairs_ = r.repeatReject_ != 0 || r.allDifferentRejected_ || r.pairReject_ != 0;
    // False when no condition rejects any row.
    r.rejectsAnything_ = r.repeatOrPairs_ || r.oddReject_ != 0 || r.occurrenceCount_ > 0 || r.groupCount_ > 0;
    return r;
}

bool OtherRuleLiteral(const Model& m, const int horse[8], bool drawnRows) {
    int occ[16] = {};
    // horse[1..7] must lie within 0..15, as they index occ directly.
    for (int leg = 1; leg <= 7; ++leg) ++occ[horse[leg]];

    // 1. Occurrences.
    for (int n = 1; n <= 15; ++n)
        if (m.NumberOccurrenceForbidden[n][occ[n]] == 1) return false;

    // 2. Number groups.
    for (int g = 1; g <= 20; ++g) {
        const bool inMode = m.NumberGroupRequire[g] == 1 || m.NumberGroupRemove[g] == 1;
        const bool narrower = m.NumberGroupMaxLegs[g] < 7 || m.NumberGroupMinLegs[g] > 0;
        bool hasMember = false;
        for (int n = 1; n <= 15; ++n) hasMember = hasMember || m.NumberGroupMember[n][g] == 1;
        if (!inMode) continue;
        // narrower and hasMember decide only in engine mode; drawn rows test every group in a
        // mode.
        if (!drawnRows && (!narrower || !hasMember)) continue;
        int x = 0;
        for (int n = 1; n <= 15; ++n)
            if (m.NumberGroupMember[n][g] == 1) x += occ[n];
        const bool inside = m.NumberGroupMinLegs[g] <= x && x <= m.NumberGroupMaxLegs[g];
        if (m.NumberGroupRequire[g] == 1 && !inside) return false;
        if (m.NumberGroupRemove[g] == 1 && inside) return false;
    }

    // 3. Repeated numbers.
    for (int k = 7; k >= 2; --k)
        if (m.RepeatCountBans[k] == 1)
            for (int n = 1; n <= 15; ++n)
                if (occ[n] == k) return false;
    if (m.RepeatCountBans[1] == 1) {
        bool someRepeat = false;
        for (int n = 1; n <= 15; ++n) someRepeat = someRepeat || occ[n] > 1;
        if (!someRepeat) return false;
    }

    // 4. Odd numbers.
    int u = 0;
    // Odd start numbers 1, 3, … 15; u stays within 0..7.
    for (int n = 1; n <= 15; n += 2) u += occ[n];
    if (m.OddCountBans[u] == 1) return false;

    // 5. Pairs.
    int p = 0;
    // p counts the start numbers on two or more legs; with seven legs it is at most 3.
    for (int n = 1; n <= 15; ++n)
        if (occ[n] >= 2) ++p;
    for (int i = 1; i <= 3; ++i) {
        if (m.PairConditions[i] == 1 && p < i) return false;
        if (m.PairConditions[i] == 2 && p >= i) return false;
    }
    return true;
}
