// Bookkeeping of the start-number condition table: refresh, counts, locks,
// marking, the copy buffer and the driver table.

#include "conditions/StartNumberConditions.h"
#include "model/ClearComputedSystem.h"
#include "model/Colours.h"
#include "model/Model.h"
#include "ranking/RankSetter.h"
#include "tests/support/ModelTest.h"
#include "tests/support/RankMarks.h"
#include "tests/support/RecordingDialogs.h"

#include <gtest/gtest.h>

namespace {

class Table : public ModelTest<> {
protected:
    // Ranks start number h with rank h (A..D) in every leg 1..7, so start numbers 5 and above stay
    // unranked in every test that uses m.
    void SetUp() override {
        for (int leg = 1; leg <= 7; ++leg)
            for (int h = 1; h <= 4; ++h) setHorseRank(m, leg, h, h);
    }
    // Gives the view state that the functions under test write, read back through
    // m.startNumberView.
    const StartNumberConditionView& view() const { return m.startNumberView; }
};

}  // namespace

TEST_F(Table, FirstRefreshShowsEverythingLockedAndCountsZero) {
    // A fresh Model rather than the fixture's m, so nothing is ranked and no condition holds a
    // mark.
    Model fresh;
    RefreshStartNumberConditions(fresh);
    const auto& v = fresh.startNumberView;
    EXPECT_EQ(v.Vlkrubrik, "Villkor på startnr, 0 st");
    EXPECT_EQ(v.Laktiva, "aktiva: 0 st");
    EXPECT_EQ(fresh.display.Lsnvlk, "0");
    for (int panel = 1; panel <= 2; ++panel)
        for (int k = 0; k <= 7; ++k) {
            EXPECT_FALSE(v.countEnabled[panel][k]);
            EXPECT_EQ(v.countColour[panel][k], colours::clWhite);
        }
    // Unranked start numbers show white on white.
    EXPECT_EQ(v.cellFontColour[1][1][1], colours::clWhite);
    // Indexes are [panel][leg][start number]: panel 2, leg 7, start number 15.
    EXPECT_EQ(v.cellColour[2][7][15], colours::clWhite);
}

TEST_F(Table, MarksInOneLegOpenCountsZeroAndOne) {
    // The cell code packs panel, leg and start number: 1302 is panel 1, leg 3, start number 02. At
    // scroll position 1, panel 1 shows condition 1, and marks are indexed [leg][start
    // number][condition].
    PressStartNumberCell(m, 1302);  // panel 1, leg 3, start number 2 (rank B)
    EXPECT_EQ(m.StartNumberConditionMarks[3][2][1], 1);
    EXPECT_EQ(m.StartNumberConditionActive[1], 1);
    EXPECT_TRUE(view().aktivTicked[1]);
    EXPECT_EQ(view().cellColour[1][3][2], colours::clYellow);
    // Locked counts are indexed [count][condition]. With marks in a single leg, only counts 0 and
    // 1 are reachable, so counts 2..7 are locked.
    for (int k = 0; k <= 7; ++k) EXPECT_EQ(m.StartNumberConditionLockedCounts[k][1], k <= 1 ? 0 : 1) << k;
    EXPECT_TRUE(view().countEnabled[1][1]);
    EXPECT_FALSE(view().countEnabled[1][2]);
    // Lime shows an allowed, open count; a press turns it red, meaning forbidden.
    EXPECT_EQ(view().countColour[1][0], colours::clLime);
    EXPECT_EQ(view().Vlkrubrik, "Villkor på startnr, 1 st");
    EXPECT_EQ(view().Laktiva, "aktiva: 1 st");

    PressConditionCount(m, 1, 1);
    EXPECT_EQ(m.StartNumberConditionForbiddenCounts[1][1], 1);
    EXPECT_EQ(view().countColour[1][1], colours::clRed);
    // Count 5 is locked, so the press leaves its forbidden flag at 0.
    PressConditionCount(m, 1, 5);  // locked: takes no press
    EXPECT_EQ(m.StartNumberConditionForbiddenCounts[5][1], 0);

    // Removing the last mark: undefined, all locked; active, forbidden flag and comment stay.
    EditConditionComment(m, 1, QStringLiteral("behåll"));
    // A second press on the same cell takes the mark away again.
    PressStartNumberCell(m, 1302);
    EXPECT_EQ(m.StartNumberConditionDefined[1], 0);
    EXPECT_EQ(m.DefinedStartNumberConditionCount, 0);
    // An undefined condition has every count locked, counts 0 and 1 included.
    for (int k = 0; k <= 7; ++k) EXPECT_EQ(m.StartNumberConditionLockedCounts[k][1], 1);
    EXPECT_EQ(m.StartNumberConditionActive[1], 1);
    EXPECT_EQ(m.ActiveStartNumberConditionCount, 1);
    EXPECT_EQ(m.StartNumberConditionForbiddenCounts[1][1], 1);
    EXPECT_EQ(m.StartNumberConditionComment[1], "behåll");
}

TEST_F(Table, PressOnUnrankedCellOnlyStoresTheCode) {
    // Start number 9 has no rank, so the press records the code but marks nothing and does not
    // activate condition 2.
    PressStartNumberCell(m, 2709);
    EXPECT_EQ(m.StartNumberCellClickCode, 2709);
    EXPECT_EQ(m.StartNumberConditionMarks[7][9][2], 0);
    EXPECT_EQ(m.StartNumberConditionActive[2], 0);
}

TEST_F(Table, LosingARankDropsTheMarksInEveryCondition) {
    m.StartNumberConditionMarks[2][3][5] = 1;
    m.StartNumberConditionMarks[2][3][9] = 1;
    m.StartNumberConditionMarks[4][1][9] = 1;
    // Marks are set directly, so the refresh must recount the defined conditions: 5 and 9 give 2.
    RefreshStartNumberConditions(m);
    EXPECT_EQ(view().Vlkrubrik, "Villkor på startnr, 2 st");

    // The code pairs rank 3 with start number 3, which SetUp already ranked C, so the press clears
    // that rank.
    m.RankClickCode = 300 + 3;  // rank C on start number 3: removes it
    SetRankLeg(m, 2);
    ASSERT_EQ(m.HorseRanks[2].b[0][3], 0);
    EXPECT_EQ(m.StartNumberConditionMarks[2][3][5], 0);
    EXPECT_EQ(m.StartNumberConditionMarks[2][3][9], 0);
    // Condition 9 keeps its leg 4 mark and stays defined. Condition 5 loses its only mark, so the
    // heading drops from 2 to 1.
    EXPECT_EQ(m.StartNumberConditionMarks[4][1][9], 1);
    EXPECT_EQ(m.StartNumberConditionDefined[5], 0);
    EXPECT_EQ(view().Vlkrubrik, "Villkor på startnr, 1 st");
}

TEST_F(Table, RankClickEmptiesTheCopyBuffer) {
    PressStartNumberCell(m, 1101);
    CopyStartNumberCondition(m, 1);
    EXPECT_EQ(m.StartNumberConditionClipFilled, 1);
    // Rank 1 on start number 5 in leg 1. Any rank press empties the copy buffer.
    m.RankClickCode = 105;
    SetRankLeg(m, 1);
    EXPECT_EQ(m.StartNumberConditionClipFilled, 0);
    // Position 5 shows conditions 5 and 6, and the paste into condition 5 finds the buffer empty.
    ScrollStartNumberConditions(m, 5);  // both boxes stay unticked
    PasteStartNumberCondition(m, 1);
    EXPECT_EQ(m.StartNumberConditionMarks[1][1][5], 0);
}

// Scrolling only shows conditions: whatever the aktiv boxes then show, the
// copy stays to be pasted.
TEST_F(Table, CopyThenScrollStillPastes) {
    // Code 2402 is panel 2, leg 4, start number 2; at position 1, panel 2 shows condition 2.
    PressStartNumberCell(m, 2402);  // condition 2 becomes active
    EditConditionComment(m, 2, QStringLiteral("fyrtiofem tecken lång kommentar som kapas..."));
    CopyStartNumberCondition(m, 2);
    ScrollStartNumberConditions(m, 2);  // box 1 shows condition 2, ticked
    ASSERT_TRUE(view().aktivTicked[1]);
    EXPECT_EQ(m.StartNumberConditionClipFilled, 1);
    // Position p shows conditions p and p+1: position 3 shows conditions 3 and 4.
    ScrollStartNumberConditions(m, 3);  // box 1 unticked again, box 2 shows inactive condition 4
    EXPECT_FALSE(view().aktivTicked[1]);
    EXPECT_EQ(m.StartNumberConditionClipFilled, 1);
    // Position 10 puts condition 10 in panel 1, where the paste lands.
    ScrollStartNumberConditions(m, 10);
    PasteStartNumberCondition(m, 1);
    EXPECT_EQ(m.StartNumberConditionMarks[4][2][10], 1);
    // The paste carries the marks and the comment, already cut to 40 characters, but not the
    // active flag.
    EXPECT_EQ(m.StartNumberConditionActive[10], 0);
    EXPECT_EQ(m.StartNumberConditionComment[10].size(), 40);
}

// A flag the boxes did not show yet (as a loaded file leaves it) is shown
// and counted; showing it changes nothing of the system on show.
TEST_F(Table, RefreshShowsAFlagChangedBehindItsBackAndKeepsTheSystem) {
    // The first refresh records the flags shown; the second must notice the flag changed in
    // between.
    RefreshStartNumberConditions(m);
    m.StartNumberConditionActive[1] = 1;
    m.shown.CouponSystemBuilt = 1;
    m.shown.SystemSaved = 1;
    RefreshStartNumberConditions(m);
    EXPECT_TRUE(view().aktivTicked[1]);
    EXPECT_EQ(m.StartNumberConditionActive[1], 1);
    EXPECT_EQ(m.ActiveStartNumberConditionCount, 1);
    EXPECT_EQ(m.shown.CouponSystemBuilt, 1);
    EXPECT_EQ(m.shown.SystemSaved, 1);
    EXPECT_EQ(view().Laktiva, "aktiva: 1 st");
}

TEST_F(Table, DefinedCountFollowsTheFlagsWhateverAFileSaid) {
    m.StartNumberConditionMarks[1][1][3] = 1;
    m.StartNumberConditionDefined[3] = 1;
    // 57 is overwritten because the count is recomputed from the Defined flags, both on refresh
    // and on scroll.
    m.DefinedStartNumberConditionCount = 57;
    RefreshStartNumberConditions(m);
    EXPECT_EQ(m.DefinedStartNumberConditionCount, 1);
    EXPECT_EQ(view().Vlkrubrik, "Villkor på startnr, 1 st");

    m.DefinedStartNumberConditionCount = 9;
    ScrollStartNumberConditions(m, 3);
    EXPECT_EQ(m.DefinedStartNumberConditionCount, 1);
}

TEST_F(Table, ForbiddenSevenSurvivesWhileALegLosesItsMarks) {
    // Start number 1 is marked in all seven legs, so count 7 is reachable.
    for (int leg = 1; leg <= 7; ++leg) m.StartNumberConditionMarks[leg][1][1] = 1;
    RefreshStartNumberConditions(m);
    PressConditionCount(m, 1, 7);
    ASSERT_EQ(m.StartNumberConditionForbiddenCounts[7][1], 1);
    // Unmarking leg 4 leaves at most 6, so count 7 becomes locked and shows white. Its forbidden
    // flag survives and shows red again once leg 4 is marked back.
    PressStartNumberCell(m, 1401);  // unmark leg 4
    EXPECT_FALSE(view().countEnabled[1][7]);
    EXPECT_EQ(view().countColour[1][7], colours::clWhite);
    EXPECT_EQ(m.StartNumberConditionForbiddenCounts[7][1], 1);
    PressStartNumberCell(m, 1401);
    EXPECT_EQ(view().countColour[1][7], colours::clRed);
}

TEST_F(Table, LastPairShowsConditionHundred) {
    // The position is clamped to 99, the last pair, which shows conditions 99 and 100.
    ScrollStartNumberConditions(m, 150);
    EXPECT_EQ(view().position, 99);
    EXPECT_EQ(view().Vnr2, "100");
    // Panel 2 at position 99 is condition 100.
    PressStartNumberCell(m, 2101);
    EXPECT_EQ(m.StartNumberConditionMarks[1][1][100], 1);
    RefreshStartNumberConditions(m);
    EXPECT_EQ(view().cellColour[2][1][1], colours::clFuchsia);
}

TEST_F(Table, CommentsAreCutTo40SingleByteCharacters) {
    // Each 'å' is one character; 45 of them are stored as the first 40.
    const QString typed = QString(45, QChar(u'å'));
    EditConditionComment(m, 1, typed);
    EXPECT_EQ(m.StartNumberConditionComment[1], QString(40, QChar(u'å')));
    EXPECT_EQ(view().editText[1], typed);  // the edit keeps what was typed
    EditConditionComment(m, 2, QStringLiteral("€ och Ω"));
    // Ω is stored as '?' while € is kept as typed.
    EXPECT_EQ(m.StartNumberConditionComment[2], QStringLiteral("€ och ?"));
}

TEST_F(Table, ClearAllKeepsActiveFlagsAndPaintsWhite) {
    PressStartNumberCell(m, 1101);
    PressStartNumberCell(m, 2202);
    PressConditionCount(m, 1, 0);
    // "Nej" to the question leaves every condition as it was.
    dialogs.answers = {false};
    ClearAllStartNumberConditions(m);
    EXPECT_EQ(m.StartNumberConditionMarks[1][1][1], 1);

    dialogs.answers = {true};
    ClearAllStartNumberConditions(m);
    EXPECT_EQ(dialogs.texts(RecordingDialogs::Kind::Question).last(), "Ska vi ta bort alla villkor?");
    EXPECT_EQ(m.StartNumberConditionMarks[1][1][1], 0);
    EXPECT_EQ(m.StartNumberConditionForbiddenCounts[0][1], 0);
    EXPECT_EQ(m.StartNumberConditionActive[1], 1);
    EXPECT_EQ(m.StartNumberConditionActive[2], 1);
    // Lsnvlk counts the active conditions, and the clear keeps both active flags.
    EXPECT_EQ(m.display.Lsnvlk, "2");
    EXPECT_EQ(view().Vlkrubrik, "Villkor på startnr, 0 st");
    EXPECT_EQ(view().cellColour[1][1][1], colours::clWhite);
    EXPECT_EQ(view().countColour[1][0], colours::clWhite);
    EXPECT_TRUE(view().countEnabled[1][0]);  // enabled until the next recount
    // After the clear, this press leaves count 0's forbidden flag at 0.
    PressConditionCount(m, 1, 0);             // a white label turns lime
    EXPECT_EQ(m.StartNumberConditionForbiddenCounts[0][1], 0);
}

TEST_F(Table, DriverTableMergesAndSortsByCodeUnits) {
    // Driver names are indexed [leg][start number]. Each distinct name gets one row, and column
    // leg holds that driver's start number in that leg.
    m.DriverNames[2][4] = QStringLiteral("Zeke");
    m.DriverNames[5][9] = QStringLiteral("Zeke");
    m.DriverNames[7][1] = QStringLiteral("Zeke");
    m.DriverNames[1][1] = QStringLiteral("Örjan");
    m.DriverNames[1][2] = QStringLiteral("Åke");
    m.DriverNames[1][3] = QStringLiteral("Ärling");
    m.DriverNames[3][3] = QStringLiteral("anna");
    // Leg 3 names anna twice, so the table keeps start number 5.
    m.DriverNames[3][5] = QStringLiteral("anna");  // same leg twice: the higher number stays
    FillDriverTable(m);
    const auto& g = view().driverGrid;
    ASSERT_EQ(g.size(), 6u);
    EXPECT_EQ(g[0][0], "Kusk");
    EXPECT_EQ(g[0][7], "7");
    // The order follows UTF-16 code units: 'Z' 0x5A, 'a' 0x61, 'Ä' 0xC4, 'Å' 0xC5, 'Ö' 0xD6.
    const QString order[] = {"Zeke", "anna", "Ärling", "Åke", "Örjan"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(g[i + 1][0], order[i]);
    EXPECT_EQ(g[1][2], "4");
    EXPECT_EQ(g[1][5], "9");
    EXPECT_EQ(g[1][7], "1");
    EXPECT_TRUE(g[1][1].isEmpty());
    EXPECT_EQ(g[2][3], "5");
    // Label23 counts the eight name entries set, including both anna entries of leg 3.
    EXPECT_EQ(view().Label23, "8");
    EXPECT_EQ(view().Label21, "Exempel: Zeke kör nr 1 i avd 7");

    // No drivers: heading only, and a press on any row changes nothing.
    Model none;
    // With no names, the grid holds only the heading row, so any row index finds no driver.
    FillDriverTable(none);
    EXPECT_EQ(none.startNumberView.driverGrid.size(), 1u);
    EXPECT_EQ(none.startNumberView.Label21, "Exempel:");
    EXPECT_EQ(none.startNumberView.Label23, "0");
    PressDriverTable(none, 1);
    EXPECT_EQ(none.StartNumberConditionActive[1], 0);
}

TEST_F(Table, DriverRowFlipsEachRankedHorseAndActivatesConditionOne) {
    // Kalle drives leg 4 start number 9, which is unranked, so his row cannot touch it.
    m.DriverNames[1][1] = m.DriverNames[2][2] = m.DriverNames[3][3] = m.DriverNames[4][9] = QStringLiteral("Kalle");
    FillDriverTable(m);
    PressStartNumberCell(m, 1101);
    PressStartNumberCell(m, 1202);
    // Condition 1 is deactivated by hand, so the driver press must activate it again.
    m.StartNumberConditionActive[1] = 0;
    RefreshStartNumberConditions(m);

    // Row 0 is the heading, row 2 lies past the single driver row, and -1 is no cell. None of
    // these changes anything.
    PressDriverTable(m, 0);   // heading
    PressDriverTable(m, 2);   // below the rows
    PressDriverTable(m, -1);  // no cell
    EXPECT_EQ(m.StartNumberConditionActive[1], 0);

    // Each ranked horse of Kalle flips in condition 1: legs 1 and 2 were marked and are cleared,
    // leg 3 was unmarked and is set.
    PressDriverTable(m, 1);
    EXPECT_EQ(m.StartNumberConditionMarks[1][1][1], 0);
    EXPECT_EQ(m.StartNumberConditionMarks[2][2][1], 0);
    EXPECT_EQ(m.StartNumberConditionMarks[3][3][1], 1);
    EXPECT_EQ(m.StartNumberConditionMarks[4][9][1], 0);  // unranked: untouched
    EXPECT_EQ(m.StartNumberConditionActive[1], 1);
    EXPECT_TRUE(view().aktivTicked[1]);
    EXPECT_EQ(m.StartNumberConditionMarks[3][3][2], 0);  // panel 2 untouched

    PressDriverTable(m, 1);
    EXPECT_EQ(m.StartNumberConditionMarks[1][1][1], 1);
    EXPECT_EQ(m.StartNumberConditionMarks[3][3][1], 0);
    EXPECT_EQ(m.StartNumberConditionActive[1], 1);
}

TEST_F(Table, DeleteKeepsActiveFlagAndRepaintsThePanel) {
    // Position 4 puts condition 4 in panel 1 and condition 5 in panel 2.
    ScrollStartNumberConditions(m, 4);
    PressStartNumberCell(m, 2303);
    PressConditionCount(m, 2, 1);
    EditConditionComment(m, 2, QStringLiteral("x"));
    PressStartNumberCell(m, 1101);
    // Clears condition 5, the one in panel 2, while condition 4's mark in panel 1 stays coloured.
    DeleteStartNumberCondition(m, 2);
    EXPECT_EQ(m.StartNumberConditionMarks[3][3][5], 0);
    EXPECT_EQ(m.StartNumberConditionForbiddenCounts[1][5], 0);
    EXPECT_TRUE(m.StartNumberConditionComment[5].isEmpty());
    EXPECT_EQ(m.StartNumberConditionActive[5], 1);
    for (int k = 0; k <= 7; ++k) EXPECT_EQ(m.StartNumberConditionLockedCounts[k][5], 1);
    EXPECT_EQ(view().cellColour[2][3][3], colours::clWhite);
    EXPECT_EQ(view().cellColour[1][1][1], colours::clFuchsia);
}
