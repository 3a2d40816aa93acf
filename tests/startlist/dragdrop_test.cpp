// Rank boxes with their rectangle marking, and the own-order move.

#include "startlist/StartListDragDrop.h"
#include "startlist/StartListOrders.h"

#include "model/Model.h"

#include "Printers.h"
#include "ModelTest.h"
#include "RankMarks.h"
#include "RecordingDialogs.h"

#include <gtest/gtest.h>

namespace {
// Counts the horses holding any rank, over legs 1..7 and start numbers 1..15.
int rankedCount(const Model& m) {
    int n = 0;
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h) n += rankOf(m, leg, h) != 0;
    return n;
}
// A full gesture: press on a box, release over another horse.
void rankDrag(Model& m, int leg, int rank, int h, int targetLeg, int targetH) {
    // The drop target code is 100 * leg + start number, so leg 4, horse 6 gives 406.
    PressRankBox(m, leg, rank, h);
    DropOnHorse(m, 100 * targetLeg + targetH, false);
}
}  // namespace

class RankRectangle : public ModelTest<> {
protected:
    void SetUp() override {
        StartListFormCreate(m);
        // Shares that put start number 16 - h in row h... of every leg but with a twist per leg.
        for (int leg = 1; leg <= 7; ++leg)
            for (int h = 1; h <= 15; ++h) m.PublicSharePercent[leg][h] = (h * (leg + 2)) % 17;
        // Because 17 is prime and leg + 2 lies between 3 and 9, the fifteen shares within a leg
        // all differ, so the sort by share is unambiguous. For example, leg 1, horse 6 gets 18 %
        // 17 = 1.
        SortStartListByShare(m);
    }
    // The start number shown in a given row of a leg.
    int at(int leg, int row) const { return m.DisplayOrder[leg][row]; }
};

TEST_F(RankRectangle, ClickTogglesOneHorse) {
    PressRankBox(m, 3, 1, 7);
    EXPECT_EQ(rankOf(m, 3, 7), 1);
    // The press records its source as 100 * leg + horse, here 307, along with the leg and the box
    // pressed.
    EXPECT_EQ(m.DragSourceCode, 307);
    EXPECT_EQ(m.DragSourceLeg, 3);
    EXPECT_EQ(m.DragFromRankBox, 1);
    // A second press on the same box takes the rank away again.
    PressRankBox(m, 3, 1, 7);
    EXPECT_EQ(rankOf(m, 3, 7), 0);
}

TEST_F(RankRectangle, MarksTheScreenRectangleInEitherDirection) {
    for (bool reverse : {false, true}) {
        // A fresh model for each direction, so the marks from the first pass do not carry over
        // into the second.
        Model fresh;
        StartListFormCreate(fresh);
        fresh.PublicSharePercent = m.PublicSharePercent;
        SortStartListByShare(fresh);
        if (!reverse) rankDrag(fresh, 2, 2, fresh.DisplayOrder[2][3], 4, fresh.DisplayOrder[4][6]);
        else rankDrag(fresh, 4, 2, fresh.DisplayOrder[4][6], 2, fresh.DisplayOrder[2][3]);
        for (int leg = 1; leg <= 7; ++leg)
            for (int row = 1; row <= 15; ++row) {
                // The rectangle spans legs 2..4 and rows 3..6, which makes 3 * 4 = 12 horses, each
                // given rank 2.
                const bool inside = leg >= 2 && leg <= 4 && row >= 3 && row <= 6;
                EXPECT_EQ(rankOf(fresh, leg, fresh.DisplayOrder[leg][row]), inside ? 2 : 0) << leg << "/" << row << " " << reverse;
            }
        EXPECT_EQ(rankedCount(fresh), 12);
        // The last call named the horse in the last row of the last leg.
        EXPECT_EQ(fresh.RankClickCode, 200 + fresh.DisplayOrder[4][6]);
    }
}

TEST_F(RankRectangle, TogglesEachHorseWithTheRankOfThePressedBox) {
    // Row 1 of leg 1 has A, row 2 has C, row 3 nothing: drag with A over rows 1..3.
    PressRankBox(m, 1, 1, at(1, 1));
    PressRankBox(m, 1, 3, at(1, 2));
    rankDrag(m, 1, 1, at(1, 1), 1, at(1, 3));
    EXPECT_EQ(rankOf(m, 1, at(1, 1)), 0);  // had A: loses it
    EXPECT_EQ(rankOf(m, 1, at(1, 2)), 1);  // had C: moves to A
    EXPECT_EQ(rankOf(m, 1, at(1, 3)), 1);  // none: gets A
}

TEST_F(RankRectangle, DropOnTheSourceItselfActsLikeAClick) {
    // Dropping on the pressed horse itself, code 509, ranks only that horse, exactly as one press
    // would.
    rankDrag(m, 5, 4, 9, 5, 9);
    EXPECT_EQ(rankOf(m, 5, 9), 4);
    EXPECT_EQ(rankedCount(m), 1);
}

TEST_F(RankRectangle, WholeRectangleRepaintsOnce) {
    PressRankBox(m, 1, 1, at(1, 1));
    int emitted = 0;
    // Connected after the press, so only the signals from the drop are counted.
    QObject::connect(&m, &Model::changed, [&](unsigned c) {
        ++emitted;
        EXPECT_TRUE(c & Model::Ranks);
    });
    // Dropping on leg 7, row 15 makes the rectangle cover the whole list, 7 * 15 = 105 horses,
    // with a single changed signal.
    DropOnHorse(m, 700 + at(7, 15), true);
    EXPECT_EQ(emitted, 1);
    EXPECT_EQ(rankedCount(m), 105);
}

TEST_F(RankRectangle, TopThreeSharesOfEveryLeg) {
    // From leg 1, row 1 to leg 7, row 3, which marks the first three rows of every leg.
    rankDrag(m, 1, 1, at(1, 1), 7, at(7, 3));
    for (int leg = 1; leg <= 7; ++leg)
        for (int row = 1; row <= 15; ++row) EXPECT_EQ(rankOf(m, leg, at(leg, row)), row <= 3 ? 1 : 0);
}

TEST_F(RankRectangle, RankDragNeverMovesAHorse) {
    // Even with own-order mode on, a drag that starts on a rank box only ranks. It never reorders
    // and never creates an own order.
    m.OwnOrderMode = 1;
    const auto before = m.DisplayOrder;
    rankDrag(m, 2, 1, at(2, 1), 2, at(2, 5));
    EXPECT_EQ(m.DisplayOrder, before);
    EXPECT_EQ(m.OwnOrderPresent, 0);
    EXPECT_TRUE(dialogs.log.empty());
}

// ---- The own-order move, with rows 1..15 holding start numbers 1..15.

class OwnOrderMove : public ModelTest<> {
protected:
    void SetUp() override {
        StartListFormCreate(m);
        m.OwnOrderMode = 1;
    }
    // Presses the panel of start number s in the given leg and drops on start number t in
    // targetLeg. It returns rows 1..15 of the source leg, skipping the unused index 0.
    std::vector<int> move(int s, int t, bool before, int leg = 2, int targetLeg = 2) {
        PressHorsePanel(m, leg, s);
        DropOnHorse(m, 100 * targetLeg + t, before);
        return std::vector<int>(m.DisplayOrder[leg].begin() + 1, m.DisplayOrder[leg].end());
    }
};

TEST_F(OwnOrderMove, BeforeAndAfterTable) {
    struct Case {
        int s, t;
        bool before;
        std::vector<int> head;  // rows 1..5 (15 for the long moves)
    };
    // With rows holding 1..15 in order, moving 4 before 2 gives 1,4,2,3,5 and moving it after 2
    // gives 1,2,4,3,5. A drop beside the neighbour on the side the horse already touches, or on
    // the horse itself, leaves the order as it was.
    const Case cases[] = {
        {4, 2, true, {1, 4, 2, 3, 5}},  {4, 2, false, {1, 2, 4, 3, 5}}, {2, 4, true, {1, 3, 2, 4, 5}},
        {2, 4, false, {1, 3, 4, 2, 5}}, {3, 2, false, {1, 2, 3, 4, 5}}, {2, 3, true, {1, 2, 3, 4, 5}},
        {3, 3, true, {1, 2, 3, 4, 5}},  {3, 3, false, {1, 2, 3, 4, 5}},
        {15, 1, true, {15, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
        {1, 15, false, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 1}},
    };
    for (const Case& c : cases) {
        // Resets the list for each case, so that every move starts from rows 1..15 in order.
        StartListFormCreate(m);
        m.OwnOrderPresent = 0;
        const std::vector<int> rows = move(c.s, c.t, c.before);
        EXPECT_EQ(std::vector<int>(rows.begin(), rows.begin() + static_cast<long>(c.head.size())), c.head)
            << c.s << "->" << c.t << (c.before ? " before" : " after");
        // A move copies the whole display order into OwnOrder and marks the own order present.
        EXPECT_EQ(m.OwnOrder, m.DisplayOrder);
        EXPECT_EQ(m.OwnOrderPresent, 1);
        EXPECT_TRUE(startlist::IsLegPermutation(m.DisplayOrder[2].data()));
    }
    EXPECT_TRUE(dialogs.log.empty());
}

TEST_F(OwnOrderMove, TargetInAnotherLegMovesWithinTheSourceLeg) {
    // Horse 4 of leg 3 is dropped on a horse in leg 6. It moves within leg 3, before its own start
    // number 2, and leg 6 stays untouched.
    const std::vector<int> rows = move(4, 2, true, 3, 6);
    EXPECT_EQ(std::vector<int>(rows.begin(), rows.begin() + 4), (std::vector<int>{1, 4, 2, 3}));
    for (int p = 1; p <= 15; ++p) EXPECT_EQ(m.DisplayOrder[6][p], p);
}

TEST_F(OwnOrderMove, ModeOffShowsTheNoticeAndChangesNothing) {
    m.OwnOrderMode = 0;
    const auto before = m.DisplayOrder;
    // Own-order mode is off, so the move only shows its notice. The display order, the present
    // flag and the stored own order all stay as they were.
    move(4, 2, true);
    EXPECT_EQ(dialogs.texts(RecordingDialogs::Kind::Notice), QStringList{QStringLiteral("Klicka först på Egen ordning.")});
    EXPECT_EQ(m.DisplayOrder, before);
    EXPECT_EQ(m.OwnOrderPresent, 0);
    for (int leg = 1; leg <= 7; ++leg) EXPECT_EQ(m.OwnOrder[leg][1], 0);
}
