#pragma once
// The smart (varied) reduction: draws single rows at random, each leg's horse
// with the chance its points give it, keeps the rows that pass the chosen
// restrictions and differ enough from every row kept, and makes them the
// program's system of single rows, packed into coupons.

#include "model/PackedRow.h"
#include "model/PublicShareText.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class Model;
struct ShownSystem;

// The generator the rows are drawn with: seed := seed x 134775813 + 1 modulo
// 2^32, and a draw below n is the high half of seed x n. The same seed and
// inputs give the same rows again.
inline int RandomBelow(uint32_t& seed, uint32_t n) {
    seed = seed * 134775813u + 1u;
    return static_cast<int>((static_cast<uint64_t>(seed) * n) >> 32);
}

// Whether two rows would break a "Radskillnad" of `difference` (1..5): they
// agree in more than 7 - difference legs.
bool RowsTooAlike(uint32_t a, uint32_t b, int difference);

// The accepted rows, indexed so that the test of a new row against all of
// them costs the same however many there are: two rows agree in more than D
// legs exactly when they agree on some D + 1 legs, so every row is filed
// under each of its (D + 1)-leg parts.
class RowDifferenceIndex {
public:
    // difference: "Radskillnad" 1..5.
    explicit RowDifferenceIndex(int difference);
    // True when some row added agrees with `packed` in more than D legs.
    bool conflicts(uint32_t packed) const;
    void add(uint32_t packed);

private:
    // The key of part i of a row: the part's number and its legs' nibbles,
    // never 0.
    uint32_t key(size_t part, uint32_t packed) const;
    bool contains(uint32_t key) const;
    void insert(uint32_t key);
    int legs_ = 7;                                   // D + 1
    std::vector<std::array<uint8_t, 7>> shifts_;     // per part: the bit positions of its legs
    std::vector<uint32_t> slots_;                    // open addressing; 0 is empty
    size_t used_ = 0;
};

// What the smart-reduction window's switches say for one construction.
struct SmartSettings {
    bool winners = true;         // CBVinnare "Vinnare": test L1
    bool abcdList = true;        // CBABCD "ABCD-listan": test L2
    bool abcdConditions = true;  // CBVillkor "Villkor": test L3
    bool startNumbers = false;   // CBStartnr "Startnummer": tests 1 and 2
    bool points = false;         // CBChans "Poängvillkor": tests 3 and 4
    bool other = false;          // CBovrigt "Övrigt": tests 6..10
    int rowDifference = 1;       // "Radskillnad" 1..5
    bool extend = false;         // "Utöka till" (else "Nytt")
};

enum class SmartOutcome {
    Refused,    // a notice, nothing drawn
    Reached,    // the wanted number of rows
    Cancelled,  // "Avbryt"; the rows accepted so far are the system
    Busy,       // a construction is already running
};

// Called after every attempt with the number of rows accepted so far; true
// cancels the construction (as "Avbryt" does).
using SmartPoll = std::function<bool(int acceptedRows)>;

// "Konstruera system": the whole construction, from the checks through the
// drawing to the sorted rows, their shares, the price and the coupons.
SmartOutcome ConstructSmartSystem(Model& m, const SmartSettings& settings, const SmartPoll& poll = {});

// The share of every horse among the single rows 1..s.RowCount of RowTable,
// into the SingleRowSharePercent of the system about to be put on show;
// nothing when it holds no rows.
void ComputeSingleRowShares(const Model& m, ShownSystem& s);

// The text of an s cell: PublicShareLabelText (model/PublicShareText.h).
