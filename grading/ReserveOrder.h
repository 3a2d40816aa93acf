#pragma once
// The reserve-order window's rules, apart from the window: where the slots of
// a row stand, sorting a leg's labels by rank, moving a dropped label into
// its new slot, and committing the window's choices to the reserve settings.
// The window only shows label j of leg L at the slot ReserveLabelSlots[L][j]
// with the caption ReserveLabelHorses[L][j].

#include <array>
#include <cstdint>

class Model;

namespace reserveorder {

// Left edges of the slots 1..15 of a row (index 16: the end of the row) and
// the offset that turns the pointer's x inside a drop zone into the dragged
// label's x, so that the label's centre follows the pointer. Fifteen labels
// span 20.25 label widths, 11/8 of a label width apart, centred in the zone.
struct SlotGeometry {
    std::array<int, 17> slotLeft{};  // index 1..16
    int dragOffset = 0;
};
SlotGeometry ComputeSlotGeometry(int zoneLeft, int zoneWidth, int labelWidth);

// The result of a drop: the slot the dropped label takes and the leg's label
// slots afterwards, the dropped label in its new slot and the labels between
// its old and its new place closed up.
struct SlotShift {
    int target = 0;
    std::array<uint8_t, 16> labelSlots{};  // [label 1..15]
};
// `labelSlots` are the leg's label slots before the drop ([label 1..15], each of
// 1..15 once), `source` the dropped label's slot when the drag began and
// `dropLeft` its x when the drag ended. The label goes in front of the first
// slot whose left edge is at or right of dropLeft (to the end of the row when
// none is). A source outside 1..15 changes nothing.
SlotShift ShiftReserveSlots(const std::array<uint8_t, 16>& labelSlots, const SlotGeometry& geometry, int dropLeft,
                            int source);

// Sorts the start numbers 1..15 of the leg by rank (A, B, C, D, unranked,
// each ascending) into the labels 1..15 and puts label j in slot j.
void RegroupReserveLeg(Model& m, int leg);

// The window's activation: every pending leg is regrouped and no longer
// pending, and a layout just loaded counts as shown.
void ActivateReserveOrder(Model& m);

// A mode's radio button clicked: the mode 1..4 holds at once.
void ChooseReserveMode(Model& m, int mode);

// Closing the window: the mode (1..4) and the fixed reserves the user chose
// ([leg 1..7][1..2], each limited to 0..15), every leg's own order from its
// labels; the mode letter is shown on the main window and the "?" hidden.
void CommitReserveOrder(Model& m, int mode, const std::array<std::array<int, 3>, 8>& fixed);

}  // namespace reserveorder
