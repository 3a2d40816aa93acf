#pragma once
// A row of seven start numbers 1..15 in one integer, leg 1 in the highest
// nibble, so that the integers sort as the rows do (leg 1 first).

#include <array>
#include <cstdint>

inline uint32_t PackRow(const std::array<uint8_t, 8>& row) {
    uint32_t packed = 0;
    for (int leg = 1; leg <= 7; ++leg) packed = (packed << 4) | row[leg];
    return packed;
}
inline int LegOfPackedRow(uint32_t packed, int leg) { return static_cast<int>((packed >> (4 * (7 - leg))) & 15u); }
