#pragma once
// Rounding to a whole number: the nearest one, an exact half going to the even
// neighbour (12.5 -> 12, 13.5 -> 14). Integer inputs are rounded in integer
// arithmetic, where floating point would miss true ties such as 57.5.

#include <cmath>
#include <cstdint>

namespace rounding {

// round(num / den) half to even; den must not be 0.
constexpr int64_t divHalfEven(int64_t num, int64_t den) {
    if (den < 0) { num = -num; den = -den; }
    int64_t q = num / den;
    int64_t r = num % den;
    if (r < 0) { r += den; --q; }  // floor division: 0 <= r < den
    const int64_t twice = 2 * r;
    if (twice > den || (twice == den && (q & 1) != 0)) ++q;
    return q;
}

// The same for sums too wide for 64 bits; den must be above 0.
constexpr unsigned __int128 divHalfEvenWide(unsigned __int128 num, unsigned __int128 den) {
    unsigned __int128 q = num / den;
    const unsigned __int128 r = num % den;
    // r < den, so den - r never wraps: 2r > den without overflowing 2r.
    if (r > den - r || (r == den - r && (q & 1) != 0)) ++q;
    return q;
}

// Doubles round half to even under the default rounding mode.
inline int64_t halfEven(double v) { return static_cast<int64_t>(std::nearbyint(v)); }

}  // namespace rounding
