#pragma once
// The next-leg analysis ("Nästa avdelning"): after the legs before NextLeg
// have their winners, how many rows of the system would have
// BestCorrectCount + 1 correct legs if a given horse won NextLeg. Scratched
// horses are replaced by the coupon's reserves and positions 1..8 of the
// operator's priority order; legs after NextLeg have no winner yet and are
// wrong for every row. Single rows are counted when there are any, else the
// coupon list; merged coupons are never read.

#include <QString>

#include <array>
#include <cstdint>

class Model;

namespace grading {

// "Antal rader med K+1 rätt efter M avd." from the last grading.
QString NextLegHeading(const Model& m);

// [h] for start numbers 1..15 of the next leg: the rows with
// BestCorrectCount + 1 correct legs if h wins it; -1 for a horse without a
// rank there (its label stays empty). All -1 when the last grading left no
// next leg. Every count comes from one pass over the system.
std::array<int64_t, 16> CountNextLegRows(const Model& m);

}  // namespace grading
