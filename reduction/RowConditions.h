#pragma once
// The one definition of how a row of seven start numbers is tested against the
// enabled reduction conditions. A run prepares a RowConditionSet once (every
// table and switch read, only the conditions that can take part kept) and
// tests each row against it. The conditional engine enumerates rows with its
// own fast form of these rules (reduction/RowWalk.h), kept equal to this one.

#include <array>
#include <cstdint>
#include <vector>

class Model;

// A row: the start number 1..15 of legs 1..7; entry 0 is unused.
using Row = std::array<uint8_t, 8>;

struct RowConditionSet {
    // Switch states.
    bool startNumbers = false;              // VlkstartnrJA: tests 1 and 2
    std::array<bool, 4> groupActive{};      // [1..3] group g active
    bool anyGroupActive = false;
    bool points = false;                    // VlkvinstchJA: tests 3 and 4
    bool other = false;                     // Vlkovrigt: tests 6..10

    // Participating start-number conditions, ascending.
    struct StartNumberCondition {
        int number = 0;
        std::array<std::array<uint8_t, 16>, 8> marks{};  // [leg][start number]
        std::array<uint8_t, 8> forbidden{};               // [hit count 0..7]
        std::array<bool, 4> picked{};                     // [group 1..3], only for active groups
        bool standalone = true;                           // picked in no active group
    };
    std::vector<StartNumberCondition> startNumberConditions;
    std::array<int, 4> groupLow{}, groupHigh{};  // [1..3]

    struct SumCondition {
        int number = 0;
        std::array<std::array<int, 16>, 8> points{};
        int min = 0, max = 0, mode = 0;
    };
    std::vector<SumCondition> sumConditions;

    struct ProductCondition {
        int number = 0;
        std::array<std::array<int, 16>, 8> points{};  // 0 replaced by 1
        double min = 0, max = 0;
        int mode = 0;
    };
    std::vector<ProductCondition> productConditions;

    // Payout interval.
    std::array<std::array<int, 16>, 8> share{};  // public share, 0 replaced by 1
    bool lowerOn = false, upperOn = false;
    double thresholdLow = 0, thresholdUp = 0;  // TLow, TUp

    // Other conditions.
    std::array<std::array<uint8_t, 8>, 16> occurrenceForbidden{};  // [start number][count]
    struct NumberGroup {
        int number = 0;
        std::array<bool, 16> member{};
        int low = 0, high = 0;
        bool require = false, remove = false;
    };
    std::vector<NumberGroup> numberGroups;
    std::array<bool, 8> repeatBans{};  // [1..7]
    std::array<bool, 8> oddBans{};     // [0..7]
    std::array<int, 4> pairModes{};    // [1..3]: 0 off, 1 "Krav", 2 "Ta bort"
    bool anyPairMode = false;
};

// Reads the switches, the group-condition settings and every condition table;
// rewrites PointProductMin and PointProductMax of the model.
RowConditionSet PrepareRowConditions(Model& m);

// True when the row passes every enabled test of the set.
bool RowPassesConditions(const RowConditionSet& set, const Row& row);

// Test 5 alone: the row's estimated payout lies inside the enabled limits.
bool RowPassesPayoutInterval(const RowConditionSet& set, const Row& row);

// A product bound: mantissa x 10^zeros for zeros 0, 3, 6, 9 or 12; false for
// any other number of zeros.
bool ProductBound(int32_t mantissa, int32_t zeros, double& bound);

// ---- The drawn-row variant: rows of the marked horses that are not confined
// to the surviving letter combinations (smart reduction, win-chance
// calculator). Each group of tests runs only when the caller's switch is on.
struct DrawnRowSwitches {
    bool winnerCounts = false;         // test L1
    bool abcdClasses = false;          // test L2
    bool abcdConditions = false;       // test L3
    bool startNumbers = false;         // tests 1 and 2
    std::array<bool, 4> groupTicked{}; // [1..3] the caller's ticked groups
    bool boundsShown = false;          // the groups' bounds as their edits show them, typed or not; else those in force
    bool points = false;               // tests 3 and 4
    bool payout = false;               // test 5 may run (the caller's payout switch)
    bool other = false;                // tests 6..10
};

struct DrawnRowConditionSet {
    DrawnRowSwitches switches;
    std::array<std::array<uint8_t, 16>, 8> letter{};  // rank 0..4 of each start number

    std::array<std::array<uint8_t, 5>, 8> allowedWinnerCounts{};  // [count][rank 1..4]
    std::array<bool, 4096> classExcluded{};  // [nA*512 + nB*64 + nC*8 + nD]: the class text is excluded
    struct AbcdCondition {
        std::array<std::array<uint8_t, 5>, 8> letters{};  // [leg][letter]
        std::array<uint8_t, 8> forbidden{}, locked{};     // [hits]
    };
    std::vector<AbcdCondition> abcdConditions;

    struct StartNumberCondition {
        std::array<std::array<uint8_t, 16>, 8> marks{};
        std::array<uint8_t, 8> forbidden{}, locked{};
        std::array<bool, 4> picked{};
        bool plain = true;
    };
    std::vector<StartNumberCondition> startNumberConditions;  // the active ones
    bool anyGroupTicked = false;
    std::array<int, 4> groupLow{}, groupHigh{};

    std::vector<RowConditionSet::SumCondition> sumConditions;
    std::vector<RowConditionSet::ProductCondition> productConditions;

    std::array<std::array<int, 16>, 8> share{};
    bool lowerOn = false, upperOn = false;
    double thresholdLow = 0, thresholdUp = 0;

    std::array<std::array<uint8_t, 8>, 16> occurrenceForbidden{};
    std::vector<RowConditionSet::NumberGroup> numberGroups;  // every group in a mode
    std::array<bool, 8> repeatBans{};
    std::array<bool, 8> oddBans{};
    std::array<int, 4> pairModes{};
    bool anyPairMode = false;
};

// Prepares the drawn-row variant. Changes nothing in the model; a product
// bound with an unknown number of zeros counts as 0.
DrawnRowConditionSet PrepareDrawnRowConditions(const Model& m, const DrawnRowSwitches& switches);
bool DrawnRowPassesConditions(const DrawnRowConditionSet& set, const Row& row);

// For walking every row of the ranked horses under the drawn-row rules (as the
// win-chance calculator does) with the engine's fast walk: the letter tests
// L1..L3 depend only on a row's letter combination, the rest can be written
// as an engine condition set. A row of ranked horses passes
// DrawnRowPassesConditions exactly when its combination passes
// DrawnRowLetterTests and the row passes RowPassesConditions of
// EngineFormOfDrawnRows.
RowConditionSet EngineFormOfDrawnRows(const DrawnRowConditionSet& set);
// letters[leg] = rank 1..4 of the row's horse in each leg 1..7.
bool DrawnRowLetterTests(const DrawnRowConditionSet& set, const std::array<int, 8>& letters);
