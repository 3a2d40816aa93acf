/*
 * Fills the ABCD combination table and maps between letter counts and classes, and between
 * letter-set codes and rank masks.
 */
#include "model/AbcdTables.h"

namespace abcd {

// a and b index the table directly with no check; fill passes the counts of seven legs, so a + b +
// c ≤ 7. Examples: (7,0,0) gives 1, (6,1,0) gives 2, (0,0,0) gives 120.
int classOf(int a, int b, int c) {
    static constexpr int base[8][8] = {
        // row a = 0..7, column b = 0..7
        {120, 112, 105, 99, 94, 90, 87, 85},
        {84, 77, 71, 66, 62, 59, 57, 0},
        {56, 50, 45, 41, 38, 36, 0, 0},
        {35, 30, 26, 23, 21, 0, 0, 0},
        {20, 16, 13, 11, 0, 0, 0, 0},
        {10, 7, 5, 0, 0, 0, 0, 0},
        {4, 2, 0, 0, 0, 0, 0, 0},
        {1, 0, 0, 0, 0, 0, 0, 0},
    };
    return base[a][b] - c;
}

QString classText(int a, int b, int c, int d) {
    return QStringLiteral("%1  %2  %3  %4").arg(a).arg(b).arg(c).arg(d);
}

namespace {
constexpr int kCodeMasks[16] = {0, 0b0001, 0b0010, 0b0100, 0b1000, 0b0011, 0b0101, 0b1001,
                                0b0110, 0b1010, 0b1100, 0b0111, 0b1011, 0b1101, 0b1110, 0b1111};
}

int codeToMask(int code) { return (code >= 1 && code <= 15) ? kCodeMasks[code] : 0; }

// A linear search; mask 0, or any mask not in the table, gives 0.
int maskToCode(int mask) {
    for (int code = 1; code <= 15; ++code)
        if (kCodeMasks[code] == mask) return code;
    return 0;
}

}  // namespace abcd

void AbcdCombinationTable::fill() {
    bytes_.fill(0);
    // Slot n spells n - 1 in base 4, with leg 7 as the lowest digit. n = 1 is all A (class 1), n =
    // 2 has B in leg 7 (class 2), and n = 16384 is all D (class 120).
    for (int n = 1; n <= kCombinations; ++n) {
        int rest = n - 1;
        int counts[5] = {0, 0, 0, 0, 0};
        for (int leg = 7; leg >= 1; --leg) {
            const int letter = rest % 4 + 1;
            rest /= 4;
            at(leg, n) = static_cast<uint8_t>(letter);
            ++counts[letter];
        }
        // Pass and HasRows start at 0, the other filter planes at 1.
        at(Pass, n) = 0;
        at(HasRows, n) = 0;
        at(WinnerCountsOk, n) = 1;
        at(ClassNotExcluded, n) = 1;
        at(ConditionsOk, n) = 1;
        at(Class, n) = static_cast<uint8_t>(abcd::classOf(counts[1], counts[2], counts[3]));
    }
}
