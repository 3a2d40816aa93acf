#pragma once
// The ABCD combination table and the ABCD coupon table: 13 byte planes of
// 16386 slots each, plane-major, so that a filter plane can be rewritten
// without touching the letters. The system file relies on this layout.

#include <QString>

#include <array>
#include <cstdint>

class AbcdPlanes {
public:
    static constexpr int kPlanes = 13;
    static constexpr int kSlots = 16386;  // slots 1..16384 used
    static constexpr int kCombinations = 16384;

    uint8_t& at(int plane, int slot) { return bytes_[plane * kSlots + slot]; }
    uint8_t at(int plane, int slot) const { return bytes_[plane * kSlots + slot]; }
    uint8_t* plane(int p) { return bytes_.data() + p * kSlots; }
    const uint8_t* plane(int p) const { return bytes_.data() + p * kSlots; }
    const std::array<uint8_t, kPlanes * kSlots>& bytes() const { return bytes_; }

protected:
    std::array<uint8_t, kPlanes * kSlots> bytes_{};
};
static_assert(sizeof(AbcdPlanes) == 213018);

// Planes: 0 passes every filter, 1..7 letter of leg 1..7 (1 = A .. 4 = D),
// 8 class 1..120, 9 has rows, 10 winner counts allowed, 11 class not "Nej",
// 12 passes the ABCD conditions.
class AbcdCombinationTable : public AbcdPlanes {
public:
    enum Plane { Pass = 0, Class = 8, HasRows = 9, WinnerCountsOk = 10, ClassNotExcluded = 11, ConditionsOk = 12 };
    // Writes the letters in odometer order (leg 7 fastest), the classes and the
    // start values of the filter planes.
    void fill();
};

// Plane 0 flags a coupon, planes 1..7 hold the letter-set code 1..15 per leg.
class AbcdCouponTableT : public AbcdPlanes {};

namespace abcd {
// Class 1..120 of a letter count (a, b, c, d): position in descending
// lexicographic order of all quadruples summing to 7.
int classOf(int a, int b, int c);
// The text of a class in the ABCD list: the four counts, two blanks apart.
QString classText(int a, int b, int c, int d);
// Letter-set code 1..15 <-> 4-bit mask of ranks (bit 0 = A .. bit 3 = D).
int codeToMask(int code);
int maskToCode(int mask);
}  // namespace abcd
