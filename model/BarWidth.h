#pragma once
// A bar's width in pixels from a value that may run far past the window: an
// interval's percent when the legs' shares sum to thousands of percent, a
// share from a damaged file. The bar fills its room and no more, and a
// negative value draws nothing. The clamp is done in 64 bits, before the
// narrowing, so that no value wraps into a negative or a huge width.

#include <algorithm>
#include <cstdint>

constexpr int BarWidth(int64_t pixels, int room) { return static_cast<int>(std::clamp<int64_t>(pixels, 0, room)); }
