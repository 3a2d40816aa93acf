/*
 * Tests ValidateReserveSettings and ReserveModeLetter. Well-formed reserve settings pass through
 * unchanged. A damaged order in one leg is reset to the identity, and only that leg is flagged for
 * regrouping. The mode and fixed reserves are clamped. Legs run 1..7 and start numbers 1..15, and
 * index 0 is not used.
 */
#include "grading/ReserveSettings.h"
#include "model/Model.h"

#include <gtest/gtest.h>

namespace {

// Entry 0 is skipped, so a table counts as identity when t[s] == s for s = 1..15.
bool isIdentity(const std::array<uint8_t, 16>& t) {
    for (int s = 1; s <= 15; ++s)
        if (t[s] != s) return false;
    return true;
}

}  // namespace

TEST(ReserveSettings, ModeLetters) {
    // Modes 0 and 5 both give an empty letter, and modes 1..4 give "-", "V", "F" and "L".
    const char* letters[] = {"", "-", "V", "F", "L", ""};
    for (int mode = 0; mode <= 5; ++mode) EXPECT_EQ(ReserveModeLetter(mode), QString::fromLatin1(letters[mode]));
}

TEST(ReserveSettings, ValidValuesFromAFileStayAsTheyAre) {
    Model m;
    m.ReserveMode = 4;
    for (int leg = 1; leg <= 7; ++leg) {
        for (int s = 1; s <= 15; ++s) {
            // The reversed order 15, 14, ..., 1 is a valid permutation but not the identity.
            m.ReserveOrder[leg][s] = static_cast<uint8_t>(16 - s);
            // (s + leg) % 15 + 1 is a permutation of 1..15, so no slot is held twice. For leg 1 it
            // gives s=1→3, s=14→1 and s=15→2.
            m.ReserveLabelSlots[leg][s] = static_cast<uint8_t>((s + leg) % 15 + 1);
        }
        m.ReserveRegroupPending[leg] = 0;
        m.FixedReserves[leg] = {0, 0, 15};
    }
    // The validator must keep this flag, which is set before it runs.
    m.ReserveRegroupPending[2] = 1;
    Model before;
    before.ReserveOrder = m.ReserveOrder;
    before.ReserveLabelSlots = m.ReserveLabelSlots;
    ValidateReserveSettings(m);
    EXPECT_EQ(m.ReserveMode, 4);
    EXPECT_EQ(m.ReserveOrder, before.ReserveOrder);
    EXPECT_EQ(m.ReserveLabelSlots, before.ReserveLabelSlots);
    EXPECT_EQ(m.ReserveRegroupPending[1], 0);
    EXPECT_EQ(m.ReserveRegroupPending[2], 1);
    EXPECT_EQ(m.FixedReserves[3][2], 15);
}

TEST(ReserveSettings, DamagedValuesAreBroughtIntoRange) {
    struct Case {
        const char* what;
        int leg;
        void (*damage)(Model&, int leg);
        bool orderReset, slotsReset, horsesReset;
    } cases[] = {
        {"a start number twice in the order", 3, [](Model& m, int L) { m.ReserveOrder[L][4] = 5; }, true, false, false},
        {"a 0 in the order", 7, [](Model& m, int L) { m.ReserveOrder[L][15] = 0; }, true, false, false},
        {"16 in the order", 1, [](Model& m, int L) { m.ReserveOrder[L][1] = 16; }, true, false, false},
        {"a slot held twice", 5, [](Model& m, int L) { m.ReserveLabelSlots[L][2] = 1; }, false, true, false},
        {"a label start number of 200", 2, [](Model& m, int L) { m.ReserveLabelHorses[L][9] = 200; }, false, false, true},
    };
    // Each case damages one leg. Only that leg gets its regroup flag, and its order is reset only
    // when orderReset is set.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Model m;
        for (int leg = 1; leg <= 7; ++leg) {
            m.ReserveRegroupPending[leg] = 0;
            // The orders start reversed, so a reset leg can be told apart from an untouched one.
            for (int s = 1; s <= 15; ++s) m.ReserveOrder[leg][s] = static_cast<uint8_t>(16 - s);
        }
        c.damage(m, c.leg);
        ValidateReserveSettings(m);
        for (int leg = 1; leg <= 7; ++leg) {
            const bool damaged = leg == c.leg;
            EXPECT_EQ(m.ReserveRegroupPending[leg], damaged ? 1 : 0) << leg;
            EXPECT_EQ(isIdentity(m.ReserveOrder[leg]), damaged && c.orderReset) << leg;
            EXPECT_TRUE(isIdentity(m.ReserveLabelSlots[leg]));
            EXPECT_TRUE(isIdentity(m.ReserveLabelHorses[leg]));
        }
    }
}

TEST(ReserveSettings, ModeAndFixedReservesAreClamped) {
    struct Case {
        uint8_t mode, expectedMode, fixed, expectedFixed;
    } cases[] = {{0, 1, 0, 0}, {1, 1, 15, 15}, {5, 4, 16, 15}, {255, 4, 255, 15}};
    for (const Case& c : cases) {
        Model m;
        m.ReserveMode = c.mode;
        m.FixedReserves[6][1] = c.fixed;
        m.FixedReserves[6][2] = c.fixed;
        ValidateReserveSettings(m);
        EXPECT_EQ(m.ReserveMode, c.expectedMode);
        EXPECT_EQ(m.FixedReserves[6][1], c.expectedFixed);
        EXPECT_EQ(m.FixedReserves[6][2], c.expectedFixed);
    }
}
