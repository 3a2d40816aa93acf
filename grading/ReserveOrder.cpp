/*
 * Holds the geometry and label logic behind the reserve-order window. ComputeSlotGeometry gives
 * slot positions, and ShiftReserveSlots turns a drop into new label slots, both without touching
 * the model. RegroupReserveLeg and ActivateReserveOrder reset the model's per-leg labels by rank.
 * CommitReserveOrder copies the label slots into ReserveOrder and stores the mode and fixed
 * reserves, notifying listeners.
 */
#include "grading/ReserveOrder.h"

#include "grading/ReserveSettings.h"
#include "model/Model.h"
#include "model/Rounding.h"

#include <algorithm>

namespace reserveorder {

SlotGeometry ComputeSlotGeometry(int zoneLeft, int zoneWidth, int labelWidth) {
    SlotGeometry g;
    g.dragOffset = zoneLeft - static_cast<int>(rounding::divHalfEven(labelWidth, 2));
    // (zoneWidth - 20.25 W) / 2 and 11 (i - 1) W / 8, in eighths to round exact halves evenly.
    g.slotLeft[1] = zoneLeft + static_cast<int>(rounding::divHalfEven(4LL * zoneWidth - 81LL * labelWidth, 8));
    for (int i = 2; i <= 16; ++i)
        g.slotLeft[i] = g.slotLeft[1] + static_cast<int>(rounding::divHalfEven(11LL * (i - 1) * labelWidth, 8));
    return g;
}

SlotShift ShiftReserveSlots(const std::array<uint8_t, 16>& labelSlots, const SlotGeometry& geometry, int dropLeft,
                            int source) {
    SlotShift out{source, labelSlots};
    if (source < 1 || source > 15) return out;
    // s is the first slot whose left edge is at or right of the drop point; 16 when the drop lies
    // past every slot.
    int s = 16;
    for (int i = 1; i <= 16; ++i)
        if (geometry.slotLeft[i] >= dropLeft) {
            s = i;
            break;
        }
    // Moving right frees the old slot, so the label lands one before s; e.g. source 3 dropped at s
    // = 7 gives target 6, while source 7 dropped at s = 3 gives target 3.
    const int target = source < s ? s - 1 : s;
    // The label standing in slot k: the first of the leg whose entry is k.
    auto labelIn = [&labelSlots](int k) {
        for (int j = 1; j <= 15; ++j)
            if (labelSlots[j] == k) return j;
        return 0;
    };
    const int dragged = labelIn(source);
    // Labels between the old and new place close up by one slot; the lookups read the original
    // slots, so the updates do not disturb one another.
    if (target < source)
        for (int k = source - 1; k >= target; --k) {
            if (const int j = labelIn(k)) out.labelSlots[j] = static_cast<uint8_t>(k + 1);
        }
    if (target > source)
        for (int k = source + 1; k <= target; ++k) {
            if (const int j = labelIn(k)) out.labelSlots[j] = static_cast<uint8_t>(k - 1);
        }
    if (dragged != 0) out.labelSlots[dragged] = static_cast<uint8_t>(target);
    out.target = target;
    return out;
}

void RegroupReserveLeg(Model& m, int leg) {
    if (leg < 1 || leg > 7) return;
    int j = 0;
    // Ranks 1..4 come first and unranked last, each in ascending start number, so every start
    // number 1..15 gets exactly one label.
    for (int rank : {1, 2, 3, 4, 0})
        for (int h = 1; h <= 15; ++h) {
            const int r = m.HorseRanks[leg].b[0][h];
            // A rank byte outside 1..4 counts as no rank.
            if ((r >= 1 && r <= 4 ? r : 0) != rank) continue;
            ++j;
            m.ReserveLabelHorses[leg][j] = static_cast<uint8_t>(h);
            m.ReserveLabelSlots[leg][j] = static_cast<uint8_t>(j);
        }
}

void ActivateReserveOrder(Model& m) {
    // Tables that a file brought are whole permutations before any slot is used.
    ValidateReserveSettings(m);
    for (int leg = 1; leg <= 7; ++leg) {
        if (m.ReserveRegroupPending[leg] == 1) RegroupReserveLeg(m, leg);
        m.ReserveRegroupPending[leg] = 0;
    }
    m.ReserveLayoutLoaded = 0;
    m.notify(Model::Grading);
}

void ChooseReserveMode(Model& m, int mode) {
    if (mode < 1 || mode > 4) return;
    m.ReserveMode = static_cast<uint8_t>(mode);
    m.notify(Model::Grading);
}

void CommitReserveOrder(Model& m, int mode, const std::array<std::array<int, 3>, 8>& fixed) {
    m.display.ResFVisible = false;
    // An empty letter leaves both the shown letter and the stored mode unchanged.
    if (const QString letter = ReserveModeLetter(mode); !letter.isEmpty()) {
        m.display.LabelRes = letter;
        m.ReserveMode = static_cast<uint8_t>(mode);
    }
    m.display.LabelResVisible = true;
    for (int leg = 1; leg <= 7; ++leg) {
        for (int j = 1; j <= 15; ++j) {
            // Label slots outside 1..15 are skipped.
            const int slot = m.ReserveLabelSlots[leg][j];
            if (slot >= 1 && slot <= 15) m.ReserveOrder[leg][slot] = m.ReserveLabelHorses[leg][j];
        }
        for (int i = 1; i <= 2; ++i) m.FixedReserves[leg][i] = static_cast<uint8_t>(std::clamp(fixed[leg][i], 0, 15));
    }
    m.notify(Model::Grading | Model::Results);
}

}  // namespace reserveorder
