#pragma once
// What a result read. Each result (the win chance, the payout estimate's two
// sides, the grading) keeps a stamp of exactly the inputs it was computed
// from; one routine (wholesystem::EmptyStaleResults, reached from every
// change the model announces) empties a result at once when one of those
// inputs no longer holds what it read, and only then. The windows drawn from
// the system (the coupon viewers, the text report) keep such a stamp of what
// they drew and draw again by the same test. The system on show is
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
    MarksAndConditions,  // the rank marks and the conditions the win chance's boxes put in force, its payout limits with the shares of the ranked horses
    GroupBounds,         // the bounds the edits show of the groups the win chance tests
    Points,              // the smart reduction's points per horse
    ChanceFields,        // the win-chance window's correct row, payouts, "Systemets radantal:" and boxes
    Reserves,            // the reserve mode and what it takes the reserves from: the own order or the fixed pair, of the legs in scope
    ReportHeader,        // the text report's title (system name and date) and its rows within the frame
    SystemDescription,   // what the text report describes of the system: ranks, winner counts, conditions, classes
    Winners,             // the grading's correct row
    Scratched,           // the horses marked scratched on "Rätta"
    Payouts,             // the payouts per row for 7, 6 and 5 correct
    PriorityOrder,       // the operator's priority order, of the legs and positions in scope
    Ranks,               // the rank of each horse, by which an ABCD coupon names its horses
};
inline constexpr int kResultInputCount = 15;
static_assert(static_cast<int>(ResultInput::Ranks) + 1 == kResultInputCount, "every input has its place in a stamp");

// Which inputs a check compares. Every change the model announces compares
// them all. Another system on show compares the system alone: it comes at
// once, perhaps halfway through a load or a build (by the events a long run
// lets in), when the other inputs are not whole yet.
enum class StaleCheck { AnnouncedChange, SystemChanged };

// The legs of the reserve settings and the positions of the priority order
// a result read: the grading reads only the legs where it met a scratched
// horse, and a single row only the first 8 positions.
struct ReserveScope {
    uint8_t legs = 0xFE;  // bit L for leg L; all seven unless narrowed
    int positions = 15;   // of the priority order, from position 1
    bool has(int leg) const { return (legs >> leg & 1) != 0; }
};

struct ResultStamp {
    // The value each input had when the result was computed; none for an
    // input the result did not read. All none: no result on show.
    std::array<std::optional<uint64_t>, kResultInputCount> read{};
    // What Reserves and PriorityOrder cover; set before they are added.
    ReserveScope reserveScope{};

    bool onShow() const;
    bool reads(ResultInput input) const { return read[static_cast<size_t>(input)].has_value(); }
};

// The value of one input now; Reserves and PriorityOrder as far as `scope`
// reaches.
uint64_t InputFingerprint(const Model& m, ResultInput input, const ReserveScope& scope = {});
// A stamp of these inputs as they stand now.
ResultStamp StampOf(const Model& m, std::initializer_list<ResultInput> inputs);
// One more input of a stamp, as it stands now.
void AddToStamp(ResultStamp& stamp, const Model& m, ResultInput input);
// True when the stamp read `input` and it still holds what it read.
bool StampReadsAsNow(const Model& m, const ResultStamp& stamp, ResultInput input);
// True while every input of the check that the stamp lists holds what it
// read. A stamp of no result holds.
bool StampHolds(const Model& m, const ResultStamp& stamp, StaleCheck check);
// True while the stamp is of a result on show and every input it read holds.
bool ResultOnShowHolds(const Model& m, const ResultStamp& stamp);
