#pragma once
// The row rule of the start-number conditions and the three group conditions
// over them, prepared once per run and then tested on each row.
//
// A row is seven start numbers, horse[1]..horse[7] for legs 1..7 (horse[0] is
// not read), each 1..15. The hit count S(n) of start-number condition n is the
// number of legs whose row horse is marked in n; the row fulfils n when the
// forbidden flag of count S(n) is clear.
//
// The conditional build (forEngine):
//  - nothing is tested unless the main window's switch VlkstartnrJA is on;
//  - condition n takes part when it is defined, active and forbids at least
//    one count 0..Smax(n), Smax(n) being the number of legs in which it marks
//    a horse that holds a rank; the others count nowhere;
//  - a taking-part condition picked in no switched-on group (GroupConditionActive)
//    rejects every row that does not fulfil it;
//  - for every switched-on group g, F(g) = the number of its taking-part
//    members the row fulfils (a condition picked in two groups counts in both);
//    the row is rejected when F(g) < low or F(g) > high of GroupConditionBounds[g].
//
// The smart reduction and the win-chance calculator (forDrawnRows) apply their
// own start-number switch themselves and name their own ticked groups:
//  - every active condition takes part;
//  - a plain one (in no ticked group) rejects a row whose count k is open
//    (lock flag 0) and forbidden; a locked count never rejects;
//  - a member counts as fulfilled when count k is neither locked nor forbidden;
//    the bounds test is as above.
//
// passes() reads nothing but the prepared set, allocates nothing and is safe
// to call from any thread once prepared. The per-row work is a few additions
// of packed per-condition hit counters (4 bits per condition) and one look-up
// per taking-part condition.

#include <array>
#include <cstdint>
#include <vector>

class Model;

class PreparedStartNumberRule {
public:
    // The rule of the conditional build, read from the model as it is now.
    static PreparedStartNumberRule forEngine(const Model& m);
    // The rule of the drawn rows; groupTicked[g - 1] says whether group g
    // counts (the caller's copies of CBA1..CBA3).
    static PreparedStartNumberRule forDrawnRows(const Model& m, const std::array<bool, 3>& groupTicked);

    // True when the row passes; horse[1..7] are the start numbers of legs 1..7.
    bool passes(const int horse[8]) const {
        if (!rejectsAnything_) return true;
        uint64_t acc[kWords];
        if (words_ <= 1) {  // up to 16 conditions: one word of counters
            acc[0] = hits_[1][horse[1] & 15][0] + hits_[2][horse[2] & 15][0] + hits_[3][horse[3] & 15][0] +
                     hits_[4][horse[4] & 15][0] + hits_[5][horse[5] & 15][0] + hits_[6][horse[6] & 15][0] +
                     hits_[7][horse[7] & 15][0];
        } else {
            const uint64_t *t1 = hits_[1][horse[1] & 15].data(), *t2 = hits_[2][horse[2] & 15].data(),
                           *t3 = hits_[3][horse[3] & 15].data(), *t4 = hits_[4][horse[4] & 15].data(),
                           *t5 = hits_[5][horse[5] & 15].data(), *t6 = hits_[6][horse[6] & 15].data(),
                           *t7 = hits_[7][horse[7] & 15].data();
            for (int w = 0; w < words_; ++w) acc[w] = t1[w] + t2[w] + t3[w] + t4[w] + t5[w] + t6[w] + t7[w];
        }
        int count[4] = {0, 0, 0, 0};
        for (int i = 0; i < conditionCount_; ++i) {
            const Entry& e = entries_[i];
            const unsigned s = static_cast<unsigned>(acc[i >> 4] >> ((i & 15) * 4)) & 15u;
            if ((e.rejectMask >> s) & 1u) return false;
            if ((e.fulfilMask >> s) & 1u) {
                count[1] += e.group[1];
                count[2] += e.group[2];
                count[3] += e.group[3];
            }
        }
        for (int g = 1; g <= 3; ++g)
            if (groupOn_[g] && (count[g] < low_[g] || count[g] > high_[g])) return false;
        return true;
    }

    // False when no row can be rejected (switch off, nothing taking part and
    // no group switched on): a caller may then skip the test.
    bool rejectsAnything() const { return rejectsAnything_; }

    // The taking-part conditions in ascending number (for tests and printouts).
    std::vector<int> conditions() const;

private:
    static constexpr int kMaxConditions = 100;
    static constexpr int kWords = (kMaxConditions + 15) / 16;
    struct Entry {
        int number = 0;
        uint16_t rejectMask = 0;  // bit s: a standalone condition with hit count s rejects the row
        uint16_t fulfilMask = 0;  // bit s: a group member with hit count s counts as fulfilled
        uint8_t group[4] = {0, 0, 0, 0};
    };
    void add(const Model& m, int n, uint16_t rejectMask, uint16_t fulfilMask, const uint8_t picked[4]);
    void finish();

    bool rejectsAnything_ = false;
    int conditionCount_ = 0;
    int words_ = 0;
    std::array<Entry, kMaxConditions> entries_{};
    std::array<std::array<std::array<uint64_t, kWords>, 16>, 8> hits_{};  // [leg][start number][word]
    std::array<bool, 4> groupOn_{};
    std::array<int, 4> low_{}, high_{};
};

// The same rules written out plainly from the tables, row by row, for tests
// to compare the prepared rule with. Slow; never use it in a build.
bool StartNumberRuleLiteralEngine(const Model& m, const int horse[8]);
bool StartNumberRuleLiteralDrawn(const Model& m, const std::array<bool, 3>& groupTicked, const int horse[8]);
