/*
 * Keeps the rules that belong to the model's reserve data itself. It maps a reserve mode to its
 * letter. It also brings values read from a file back into range, resets any per-leg table that is
 * not a permutation of 1..15 to 1..15, and marks that leg for regrouping.
 */
#include "grading/ReserveSettings.h"

#include "model/Model.h"

#include <algorithm>

namespace {

// Entries 1..15 hold each of 1..15 exactly once.
bool isPermutation(const std::array<uint8_t, 16>& entries) {
    // Bit v records that value v was met; entry 0 is not looked at. For 1,2,2,… the second 2 finds
    // bit 2 set and fails.
    unsigned seen = 0;
    for (int s = 1; s <= 15; ++s) {
        const int v = entries[s];
        if (v < 1 || v > 15 || (seen & (1u << v)) != 0) return false;
        seen |= 1u << v;
    }
    return true;
}

void resetToIdentity(std::array<uint8_t, 16>& entries) {
    for (int s = 1; s <= 15; ++s) entries[s] = static_cast<uint8_t>(s);
}

}  // namespace

QString ReserveModeLetter(int mode) {
    switch (mode) {
    case 1: return QStringLiteral("-");
    case 2: return QStringLiteral("V");
    case 3: return QStringLiteral("F");
    case 4: return QStringLiteral("L");
    default: return {};
    }
}

void ValidateReserveSettings(Model& m) {
    // Out-of-range modes go to the nearest end: 0 becomes 1 and 9 becomes 4.
    m.ReserveMode = std::clamp<uint8_t>(m.ReserveMode, 1, 4);
    for (int leg = 1; leg <= 7; ++leg) {
        for (int i = 1; i <= 2; ++i) m.FixedReserves[leg][i] = std::min<uint8_t>(m.FixedReserves[leg][i], 15);
        bool reset = false;
        // All three tables are checked, and the loop does not stop after the first reset.
        for (auto* table : {&m.ReserveOrder[leg], &m.ReserveLabelSlots[leg], &m.ReserveLabelHorses[leg]}) {
            if (isPermutation(*table)) continue;
            resetToIdentity(*table);
            reset = true;
        }
        // A reset sets the flag to 1. Otherwise any value above 1 drops to 1, while 0 and 1 stay
        // as they are.
        if (reset) m.ReserveRegroupPending[leg] = 1;
        else if (m.ReserveRegroupPending[leg] > 1) m.ReserveRegroupPending[leg] = 1;
    }
}
