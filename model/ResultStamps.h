#pragma once
// What a result read. Each result (the win chance, the payout estimate's two
// sides, the grading) keeps a stamp of exactly the inputs it was computed
// from; one routine (wholesystem::EmptyStaleResults, reached from every
// change the model announces) empties a result at once when one of those
// inputs no longer holds what it read, and only then. The system on show is
// stamped with its generation, every other input with a fingerprint of its
// content: a value changed and changed back keeps what was computed from it.
// A fingerprint reads only small tables (conditions, marks, points, shares),
// never the rows or coupons.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>

class Model;

enum class ResultInput : uint8_t {
    SystemOnShow,        // the system on show, by its generation
    PublicShares,        // the start-list page's public shares
    RowPrice,            // the game's row price
    MarksAndConditions,  // the rank marks and the conditions the win chance's boxes put in force
    GroupBounds,         // the bounds of the groups the win chance tests, in force once their edit is left
    Points,              // the smart reduction's points per horse
    ChanceFields,        // the win-chance window's correct row, payouts, "Systemets radantal:" and boxes
};
inline constexpr int kResultInputCount = 7;

// Which inputs a check compares. Every change the model announces compares
// all but the bounds of "Gruppvillkor": a bound is stored a digit at a time as
// it is typed and is in force only once its edit is left. The other two come
// at once, perhaps halfway through a load or a build (by the events a long
// run lets in), when the other inputs are not whole yet: another system on
// show compares the system alone, leaving a bound edit the bounds alone.
enum class StaleCheck { AnnouncedChange, SystemChanged, BoundsLeft };

struct ResultStamp {
    // The value each input had when the result was computed; none for an
    // input the result did not read. All none: no result on show.
    std::array<std::optional<uint64_t>, kResultInputCount> read{};

    bool onShow() const;
    bool reads(ResultInput input) const { return read[static_cast<size_t>(input)].has_value(); }
};

// The value of one input now.
uint64_t InputFingerprint(const Model& m, ResultInput input);
// A stamp of these inputs as they stand now.
ResultStamp StampOf(const Model& m, std::initializer_list<ResultInput> inputs);
// One more input of a stamp, as it stands now.
void AddToStamp(ResultStamp& stamp, const Model& m, ResultInput input);
// True when the stamp read `input` and it still holds what it read.
bool StampReadsAsNow(const Model& m, const ResultStamp& stamp, ResultInput input);
// True while every input of the check that the stamp lists holds what it
// read. A stamp of no result holds.
bool StampHolds(const Model& m, const ResultStamp& stamp, StaleCheck check);
