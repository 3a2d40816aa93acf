// The reserve-order rules apart from the window: the slot geometry, moving a
// dropped label, regrouping by rank, the activation and the commit.

#include "grading/ReserveOrder.h"

#include "ModelTest.h"
#include "Printers.h"

#include <vector>

namespace {

using Slots = std::array<uint8_t, 16>;

// Label j sits in slot j, the layout a regroup resets to; index 0 is unused.
Slots identity() {
    Slots s{};
    for (int j = 1; j <= 15; ++j) s[j] = static_cast<uint8_t>(j);
    return s;
}

// The labels in slot order 1..15.
std::vector<int> labelsBySlot(const Slots& table) {
    // Inverts a label-to-slot table: table[3] = 6 puts label 3 at position 6. Entries outside
    // 1..15 are skipped, which leaves 0 in the gap.
    std::vector<int> out(15, 0);
    for (int j = 1; j <= 15; ++j)
        if (table[j] >= 1 && table[j] <= 15) out[table[j] - 1] = j;
    return out;
}

// Geometry at the design sizes, shared by the tests: slot i starts at 89 + 22 (i - 1), and slot 16
// lies at 419.
const reserveorder::SlotGeometry kDesign = reserveorder::ComputeSlotGeometry(81, 340, 16);

}  // namespace

TEST(ReserveOrderTest, DesignSizesGiveSlotsTwentyTwoPixelsApart) {
    for (int i = 1; i <= 16; ++i) EXPECT_EQ(kDesign.slotLeft[i], 89 + 22 * (i - 1)) << i;
    EXPECT_EQ(kDesign.slotLeft[16], 419);
    EXPECT_EQ(kDesign.dragOffset, 73);
    // Halves go to the even neighbour: (341 - 324) / 2 = 8.5 gives 8, W = 15 gives a pitch of 20.625.
    EXPECT_EQ(reserveorder::ComputeSlotGeometry(81, 341, 16).slotLeft[1], 89);
    const auto odd = reserveorder::ComputeSlotGeometry(81, 340, 15);
    EXPECT_EQ(odd.dragOffset, 73);  // 7.5 -> 8
    EXPECT_EQ(odd.slotLeft[1], 81 + 18);       // (340 - 303.75) / 2 = 18.125
    EXPECT_EQ(odd.slotLeft[3], 99 + 41);       // 41.25
    EXPECT_EQ(odd.slotLeft[5], 99 + 82);       // 82.5 -> 82
}

// Slots start at 89, 111, 133, 155, 177, 199 and 221, and label 3 starts at 133. Moving right, the
// target is the last slot whose edge lies left of the drop: 200 and 221 give 6, 199 gives 5.
// Moving left, the target is the first slot whose edge is at or right of the drop: 111 gives 2,
// 112 gives 3. Targets stay in 1..15, and the labels between shift one slot toward the source.
TEST(ReserveOrderTest, ShiftReserveSlotsTable) {
    struct Case {
        const char* name;
        int source, dropLeft, target;
        std::vector<int> bySlot;  // labels in slot order afterwards
    };
    const std::vector<Case> cases = {
        {"3 just past slot 6's edge", 3, 200, 6, {1, 2, 4, 5, 6, 3, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
        {"3 on slot 7's edge", 3, 221, 6, {1, 2, 4, 5, 6, 3, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
        {"3 on slot 6's edge", 3, 199, 5, {1, 2, 4, 5, 3, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
        {"7 on slot 3's edge", 7, 133, 3, {1, 2, 7, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15}},
        {"1 past the end of the row", 1, 430, 15, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 1}},
        {"1 on the end of the row", 1, 419, 15, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 1}},
        {"15 past the end stays", 15, 500, 15, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
        {"5 left of the first slot", 5, 0, 1, {5, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
        {"3 pulled 22 right returns", 3, 155, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
        {"3 pulled 23 right moves", 3, 156, 4, {1, 2, 4, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
        {"3 pulled 21 left returns", 3, 112, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
        {"3 pulled 22 left moves", 3, 111, 2, {1, 3, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const reserveorder::SlotShift s = reserveorder::ShiftReserveSlots(identity(), kDesign, c.dropLeft, c.source);
        EXPECT_EQ(s.target, c.target);
        EXPECT_EQ(labelsBySlot(s.labelSlots), c.bySlot);
    }
}

// The source is a slot number, not a label: slot 2 holds label 14. A drop at 177 moving right
// stops at slot 4 and pulls labels 13 and 12 one slot left.
TEST(ReserveOrderTest, ShiftFindsTheLabelStandingInEachSlot) {
    // Labels in another order than their numbers: slot k holds label 16 - k.
    Slots reversed{};
    for (int j = 1; j <= 15; ++j) reversed[j] = static_cast<uint8_t>(16 - j);
    // The label in slot 2 (label 14) dropped onto slot 5's edge goes to slot 4.
    const auto s = reserveorder::ShiftReserveSlots(reversed, kDesign, kDesign.slotLeft[5], 2);
    EXPECT_EQ(s.target, 4);
    EXPECT_EQ(labelsBySlot(s.labelSlots), (std::vector<int>{15, 13, 12, 14, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
    // A source outside 1..15 changes nothing.
    for (int source : {0, 16, 200}) {
        const auto none = reserveorder::ShiftReserveSlots(reversed, kDesign, 150, source);
        EXPECT_EQ(none.labelSlots, reversed);
    }
}

class ReserveOrderModelTest : public ModelTest<> {};

// Ranked horses come first by rank, ties broken by start number, then the unranked ones in number
// order; the dragged label slots reset to identity.
TEST_F(ReserveOrderModelTest, RegroupingSortsByRankThenNumber) {
    // A = {3, 7}, B = {1}, no C, D = {12}.
    for (auto [h, r] : {std::pair{3, 1}, {7, 1}, {1, 2}, {12, 4}}) m.HorseRanks[4].b[0][h] = static_cast<uint8_t>(r);
    m.ReserveLabelSlots[4] = {0, 5, 4, 3, 2, 1, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    reserveorder::RegroupReserveLeg(m, 4);
    const std::vector<int> shown(m.ReserveLabelHorses[4].begin() + 1, m.ReserveLabelHorses[4].begin() + 16);
    EXPECT_EQ(shown, (std::vector<int>{3, 7, 1, 12, 2, 4, 5, 6, 8, 9, 10, 11, 13, 14, 15}));
    EXPECT_EQ(m.ReserveLabelSlots[4], identity());
}

// Only leg 2 is pending, so only it is regrouped; leg 5 keeps horse 1 in label 1 and its dragged
// slots. Afterwards no leg is pending and the loaded-layout flag is cleared.
TEST_F(ReserveOrderModelTest, ActivationRegroupsPendingLegsOnly) {
    for (int leg = 1; leg <= 7; ++leg) m.ReserveRegroupPending[leg] = 0;
    m.HorseRanks[2].b[0][9] = 1;
    m.HorseRanks[5].b[0][9] = 1;
    m.ReserveRegroupPending[2] = 1;
    m.ReserveLabelSlots[5][1] = 2;  // a layout the user dragged: labels 1 and 2 swapped
    m.ReserveLabelSlots[5][2] = 1;
    m.ReserveLayoutLoaded = 1;
    reserveorder::ActivateReserveOrder(m);
    EXPECT_EQ(m.ReserveLabelHorses[2][1], 9);
    EXPECT_EQ(m.ReserveLabelHorses[5][1], 1);  // not pending: ranks not read
    EXPECT_EQ(m.ReserveLabelSlots[5][1], 2);
    for (int leg = 1; leg <= 7; ++leg) EXPECT_EQ(m.ReserveRegroupPending[leg], 0);
    EXPECT_EQ(m.ReserveLayoutLoaded, 0);
}

// Leg 6 is not pending, yet a table holding 200, 0 and a repeated 3 is reset to identity. The leg
// is then regrouped, which puts its only ranked horse, 15, first.
TEST_F(ReserveOrderModelTest, ActivationRepairsLabelTablesThatAreNoPermutation) {
    // As a damaged file could leave them: table out of range and repeated.
    m.ReserveRegroupPending[6] = 0;
    m.ReserveLabelSlots[6] = {0, 200, 0, 3, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    m.HorseRanks[6].b[0][15] = 3;
    reserveorder::ActivateReserveOrder(m);
    EXPECT_EQ(m.ReserveLabelSlots[6], identity());
    EXPECT_EQ(m.ReserveLabelHorses[6][1], 15);  // regrouped by rank
}

// ReserveOrder is read slot by slot through both tables: slot 3 holds label 1, start number 4, so
// the order reads 1, 2, 4, 3. Fixed reserves are held to 0..15, so -3 becomes 0 and 20 becomes 15.
// Mode 2 shows the letter V and hides ResF.
TEST_F(ReserveOrderModelTest, CommitWritesModeOrderAndFixedReserves) {
    m.display.ResFVisible = true;
    m.display.LabelResVisible = false;
    // Leg 3: label 1 (start number 4) dragged to slot 3.
    m.ReserveLabelHorses[3] = {0, 4, 1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    m.ReserveLabelSlots[3] = {0, 3, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    std::array<std::array<int, 3>, 8> fixed{};
    for (int leg = 1; leg <= 7; ++leg) fixed[leg] = {0, leg, 0};
    fixed[2] = {0, -3, 20};
    reserveorder::CommitReserveOrder(m, 2, fixed);
    EXPECT_EQ(m.ReserveMode, 2);
    EXPECT_EQ(m.display.LabelRes, QStringLiteral("V"));
    EXPECT_TRUE(m.display.LabelResVisible);
    EXPECT_FALSE(m.display.ResFVisible);
    const std::vector<int> order(m.ReserveOrder[3].begin() + 1, m.ReserveOrder[3].begin() + 16);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 4, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
    EXPECT_EQ(m.FixedReserves[2][1], 0);
    EXPECT_EQ(m.FixedReserves[2][2], 15);
    EXPECT_EQ(m.FixedReserves[7][1], 7);
    EXPECT_EQ(m.FixedReserves[7][2], 0);
    // No mode chosen leaves mode and letter as they were.
    reserveorder::CommitReserveOrder(m, 0, fixed);
    EXPECT_EQ(m.ReserveMode, 2);
    EXPECT_EQ(m.display.LabelRes, QStringLiteral("V"));
}
