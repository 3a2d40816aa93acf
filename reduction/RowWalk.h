#pragma once
// The conditional engine's enumeration of candidate rows. Rows are held in
// leg order (position 1 = the leg with the fewest ranked horses, position 7
// the one with the most) and visited in ascending row code, so the accepted
// codes come out already sorted. The tests of RowPassesConditions are
// rearranged into per-position tables: positions 1..5 carry running totals,
// and for each such prefix one pass over vectors with a lane per position-6
// horse gives, for every position-6 horse at once, the 15-bit set of
// position-7 horses whose rows pass every test.

#include "model/AbcdTables.h"
#include "reduction/RowConditions.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

struct LegRankBlock;

// Start numbers in a set of them (bits 0..15), without a library call where
// the processor's own count is not compiled in.
inline int HorseCount(uint32_t set) {
    uint32_t x = set & 0xFFFFu;
    x = x - ((x >> 1) & 0x5555u);
    x = (x & 0x3333u) + ((x >> 2) & 0x3333u);
    x = (x + (x >> 4)) & 0x0F0Fu;
    return static_cast<int>((x + (x >> 8)) & 0x1Fu);
}

// Receives, for each prefix of positions 1..6 with at least one accepted row,
// the prefix's row code (positions 1..6 as hexadecimal digits, position 1
// highest) and the set of accepted position-7 start numbers (bit h for start
// number h). The row code of an accepted row is prefixCode * 16 + h.
class AcceptedRowSink {
public:
    virtual ~AcceptedRowSink() = default;
    // Returns false to stop the walk.
    virtual bool accept(uint32_t prefixCode, uint32_t horses) = 0;
    // Asked before each prefix of positions 1..5 is walked on, accepted rows
    // or not, so that a sink can stop a walk that accepts little; false stops it.
    virtual bool keepWalking() { return true; }
};

// Position p (1..7) -> leg, sorted by the number of ranked horses, fewest
// first, ties in leg order.
std::array<int, 8> LegOrderByRankedHorses(const std::array<LegRankBlock, 8>& ranks);

class RowWalker {
public:
    // Walks the rows of the combinations whose plane 0 entry is 1, or, with
    // `passing`, those whose entry 1..16384 there is not 0.
    RowWalker(const RowConditionSet& set, const std::array<LegRankBlock, 8>& ranks,
              const AbcdCombinationTable& combinations, const std::array<int, 8>& legOrder,
              const uint8_t* passing = nullptr);
    ~RowWalker();
    RowWalker(const RowWalker&) = delete;
    RowWalker& operator=(const RowWalker&) = delete;

    // Visits every candidate row in ascending code order; false when the sink
    // stopped it.
    bool walk(AcceptedRowSink& sink);

    // The same walk in parts that may be walked at the same time, each by a
    // sink of its own: the prefixes of the first positions, in walk order, so
    // that part i's rows all come before part i + 1's. walkPart adds the
    // part's candidate rows to `candidates`; false when the sink stopped it.
    size_t partCount() const;
    bool walkPart(size_t i, AcceptedRowSink& sink, uint64_t& candidates) const;

    // Candidate rows (rows of the walked combinations) seen by the last walk.
    uint64_t candidateRows() const { return candidates_; }

    struct Tables;

private:
    std::unique_ptr<Tables> t_;
    uint64_t candidates_ = 0;
};

// Row code of a row (start numbers by leg) in a leg order, and back.
uint32_t RowCodeOf(const Row& row, const std::array<int, 8>& legOrder);
Row RowOfCode(uint32_t code, const std::array<int, 8>& legOrder);
