#include "grading/ReserveSettings.h"

#include "model/Model.h"

namespace {

bool isPermutation(const std::array<uint8_t, 16>& entries) {
    bool seen[16] = {};
    for (int j = 1; j <= 15; ++j) {
        const int v = entries[j];
        if (v < 1 || v > 15 || seen[v]) return false;
        seen[v] = true;
    }
    return true;
}

void identity(std::array<uint8_t, 16>& entries) {
    for (int j = 1; j <= 15; ++j) entries[j] = static_cast<uint8_t>(j);
}

}  // namespace

void ValidateReserveSettings(Model& m) {
    if (m.ReserveMode < 1 || m.ReserveMode > 4) m.ReserveMode = 1;
    for (int leg = 1; leg <= 7; ++leg) {
        if (!isPermutation(m.ReserveLabelSlots[leg]) || !isPermutation(m.ReserveLabelHorses[leg])) {
            identity(m.ReserveLabelSlots[leg]);
            identity(m.ReserveLabelHorses[leg]);
            m.ReserveRegroupPending[leg] = 1;
        }
        if (!isPermutation(m.ReserveOrder[leg])) identity(m.ReserveOrder[leg]);
        for (int i = 1; i <= 2; ++i)
            if (m.FixedReserves[leg][i] > 15) m.FixedReserves[leg][i] = 0;
    }
}
