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
// nothing. Per row it packs the fifteen counts occ(n) into the nibbles of one
// 64-bit word (seven shifts and additions) and then costs a shift and a mask
// per start number with a ban, a masked nibble sum per taking-part group, a
// word compare per repeat ban and one population count for the pairs.

#include <array>
#include <bit>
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
        // occ(n) in nibble n of one word (7 at most, so the top bit of every
        // nibble stays clear); nibble 0 stays 0.
        uint64_t occ = 0;
        unsigned odd = 0;
        for (int leg = 1; leg <= 7; ++leg) {
            const unsigned h = static_cast<unsigned>(horse[leg]) & 15u;
            occ += uint64_t{1} << (4 * h);
            odd += h & 1u;
        }
        if ((oddReject_ >> odd) & 1u) return false;
        for (int i = 0; i < occurrenceCount_; ++i) {
            const OccurrenceBan& b = occurrence_[i];
            if ((b.rejectMask >> ((occ >> (4 * b.number)) & 15u)) & 1u) return false;
        }
        for (int i = 0; i < groupCount_; ++i) {
            const Group& g = groups_[i];
            if ((g.rejectMask >> nibbleSum(occ & g.nibbles)) & 1u) return false;
        }
        if (repeatOrPairs_) {
            // Some start number occurs exactly k times: a nibble equal to k.
            for (int i = 0; i < repeatBanCount_; ++i)
                if (hasZeroNibble(occ ^ (kOnes * repeatBans_[i]))) return false;
            // Numbers occurring twice or more: nibbles with bit 1 or 2 set.
            const unsigned pairs = static_cast<unsigned>(std::popcount(((occ >> 1) | (occ >> 2)) & kOnes));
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
        uint64_t nibbles = 0;     // nibble n all ones: start number n belongs to the group
        uint16_t rejectMask = 0;  // bit x: x legs in the group rejects
    };
    static constexpr uint64_t kOnes = 0x1111111111111111ull;
    static bool hasZeroNibble(uint64_t v) { return ((v - kOnes) & ~v & (kOnes << 3)) != 0; }
    // Sum of the sixteen nibbles (each below 8, so the sum fits a byte).
    static unsigned nibbleSum(uint64_t v) {
        v = (v & 0x0F0F0F0F0F0F0F0Full) + ((v >> 4) & 0x0F0F0F0F0F0F0F0Full);
        return static_cast<unsigned>((v * 0x0101010101010101ull) >> 56);
    }

    bool rejectsAnything_ = false;
    bool repeatOrPairs_ = false;
    bool allDifferentRejected_ = false;
    unsigned oddReject_ = 0;     // bit u: u odd legs rejects
    unsigned repeatReject_ = 0;  // bit k (2..7): a number occurring k times rejects
    int repeatBanCount_ = 0;
    std::array<uint64_t, 6> repeatBans_{};  // the k of repeatReject_, listed
    unsigned pairReject_ = 0;    // bit p (0..7): p numbers occurring twice or more rejects
    int occurrenceCount_ = 0;
    int groupCount_ = 0;
    std::array<OccurrenceBan, 15> occurrence_{};
    std::array<Group, 20> groups_{};
};

// The same rule written out plainly from the tables, for tests to compare the
// prepared rule with. Slow; never use it in a build.
bool OtherRuleLiteral(const Model& m, const int horse[8], bool drawnRows = false);
