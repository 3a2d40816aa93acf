#pragma once
// The row rule of the other conditions, prepared once per run and then tested
// on each row.
//
// A row is seven start numbers, horse[1]..horse[7] for legs 1..7 (horse[0] is
// not read), each 1..15. occ(n) is the number of legs whose horse is n. The
// row is rejected when any of these holds:
//  1. NumberOccurrenceForbidden[n][occ(n)] = 1 for some n (k = 0 included);
//  2. a number group g that takes part has x = the legs whose horse is a
//     member of g, inside = NumberGroupMinLegs[g] <= x <= NumberGroupMaxLegs[g],
//     and is "Krav" (NumberGroupRequire) with x outside or "Ta bort"
//     (NumberGroupRemove) with x inside. For the conditional build (forEngine)
//     a group takes part when it is in a mode, its bounds are narrower than
//     0..7 and it has a member; for drawn rows (forDrawnRows) every group in a
//     mode takes part;
//  3. RepeatCountBans[k] = 1 and occ(n) = k for some n, k 2..7; or
//     RepeatCountBans[1] = 1 and all seven start numbers differ;
//  4. OddCountBans[u] = 1, u = the legs whose start number is odd;
//  5. with p = the start numbers with occ >= 2 (0..3): PairConditions[i] = 1
//     ("Krav") and p < i, or PairConditions[i] = 2 ("Ta bort") and p >= i.
// The main window's switch Vlkovrigt is the caller's business: the prepared
// rule tests the tables whatever the switch says.
//
// passes() reads nothing but the prepared rule, allocates nothing and calls
// nothing. Per row it counts the seven start numbers once and then does one
// look-up per start number with a ban, one per taking-part group and three
// mask tests for the repeat, odd and pair bans.

#include <array>
#include <cstdint>

class Model;

class PreparedOtherRule {
public:
    static PreparedOtherRule forEngine(const Model& m);
    static PreparedOtherRule forDrawnRows(const Model& m);
    static PreparedOtherRule from(const Model& m) { return forEngine(m); }

    // True when the row passes; horse[1..7] are the start numbers of legs 1..7.
    bool passes(const int horse[8]) const {
        if (!rejectsAnything_) return true;
        uint8_t occ[16] = {};
        unsigned odd = 0;
        for (int leg = 1; leg <= 7; ++leg) {
            const int h = horse[leg] & 15;
            ++occ[h];
            odd += static_cast<unsigned>(h) & 1u;
        }
        if ((oddReject_ >> odd) & 1u) return false;
        for (int i = 0; i < occurrenceCount_; ++i) {
            const OccurrenceBan& b = occurrence_[i];
            if ((b.rejectMask >> occ[b.number]) & 1u) return false;
        }
        for (int i = 0; i < groupCount_; ++i) {
            const Group& g = groups_[i];
            unsigned x = 0;
            for (int leg = 1; leg <= 7; ++leg) x += (g.members >> (horse[leg] & 15)) & 1u;
            if ((g.rejectMask >> x) & 1u) return false;
        }
        if (repeatOrPairs_) {
            unsigned seen = 0;  // bit k: some start number occurs exactly k times
            unsigned pairs = 0;
            for (int n = 1; n <= 15; ++n) {
                seen |= 1u << occ[n];
                pairs += occ[n] >= 2 ? 1u : 0u;
            }
            if (seen & repeatReject_) return false;
            if (allDifferentRejected_ && pairs == 0) return false;
            if ((pairReject_ >> pairs) & 1u) return false;
        }
        return true;
    }

    // False when no row can be rejected; a caller may then skip the test.
    bool rejectsAnything() const { return rejectsAnything_; }
    // Number of the groups that take part (for tests).
    int groupsTakingPart() const { return groupCount_; }

private:
    static PreparedOtherRule prepare(const Model& m, bool drawnRows);

    struct OccurrenceBan {
        uint8_t number = 0;
        uint8_t rejectMask = 0;  // bit k: occ(number) = k rejects
    };
    struct Group {
        uint16_t members = 0;     // bit n: start number n belongs to the group
        uint16_t rejectMask = 0;  // bit x: x legs in the group rejects
    };

    bool rejectsAnything_ = false;
    bool repeatOrPairs_ = false;
    bool allDifferentRejected_ = false;
    unsigned oddReject_ = 0;     // bit u: u odd legs rejects
    unsigned repeatReject_ = 0;  // bit k (2..7): a number occurring k times rejects
    unsigned pairReject_ = 0;    // bit p (0..7): p numbers occurring twice or more rejects
    int occurrenceCount_ = 0;
    int groupCount_ = 0;
    std::array<OccurrenceBan, 15> occurrence_{};
    std::array<Group, 20> groups_{};
};

// The same rule written out plainly from the tables, for tests to compare the
// prepared rule with. Slow; never use it in a build.
bool OtherRuleLiteral(const Model& m, const int horse[8], bool drawnRows = false);
