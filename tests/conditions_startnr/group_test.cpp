// The group conditions: bound edits, boxes and switches.

#include "conditions/GroupConditions.h"
#include "conditions/StartNumberConditions.h"
#include "model/Model.h"
#include "tests/support/ModelTest.h"
#include "tests/support/RecordingDialogs.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using Groups = ModelTest<>;

}  // namespace

TEST_F(Groups, ATextStandsForABoundWithin0To100) {
    const struct {
        const char* text;
        std::optional<int> bound;
    } cases[] = {
        {"7", 7}, {"150", 100}, {"07", 7}, {"-5", 0}, {"", std::nullopt}, {"7x", std::nullopt}, {"x", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(GroupBoundOfText(QString::fromUtf8(c.text)), c.bound) << c.text;
}

TEST_F(Groups, LeavingAnEditAcceptsOnlyThePlainNumberOfItsBound) {
    m.shown.CouponSystemBuilt = 1;
    m.shown.GroupBoundsOfSystem = readingEveryGroup(m.GroupConditionBounds);
    // "150" stands for 100; leaving says "Antal villkor?", shows 100 and recounts nothing.
    auto back = GroupBoundEditLeft(m, 1, true, QStringLiteral("150"));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, "100");
    EXPECT_EQ(dialogs.texts(RecordingDialogs::Kind::Notice), QStringList{"Antal villkor?"});
    EXPECT_EQ(m.shown.CouponSystemBuilt, 1);

    m.shown.GroupBoundsOfSystem[3]->low = 7;  // the system was built with 7
    back = GroupBoundEditLeft(m, 3, false, QStringLiteral("07"));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, "7");
    EXPECT_EQ(m.GroupConditionBounds[3].low, 7);

    back = GroupBoundEditLeft(m, 3, false, QString());  // emptied: the bound in force comes back
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, "7");
    EXPECT_EQ(m.shown.CouponSystemBuilt, 1);
}

// The edit keeps what is typed; leaving it puts the bound its text stands
// for in force and discards the system on show only when a bound then
// differs from those it was built with. Coupon systems and single rows alike.
TEST_F(Groups, LeavingDiscardsTheSystemOnlyWhenABoundDiffersFromItsOwn) {
    const struct {
        const char* name;
        bool high;  // the high bound of group 3 (100), else its low (7)
        const char* text;  // the edit's text when it is left
        bool discards;
        bool notice;  // "Antal villkor?" on leaving
    } cases[] = {
        {"150 over 100", true, "150", false, true},
        {"100 over 100", true, "100", false, false},
        {"7 over 7", false, "7", false, false},
        {"07 over 7", false, "07", false, true},
        {"emptied", false, "", false, true},
        {"8", false, "8", true, false},
        {"0", false, "0", true, false},
        {"50 over 100", true, "50", true, false},
    };
    for (const bool singleRows : {false, true}) {
        for (const auto& c : cases) {
            const std::string name = std::string(c.name) + (singleRows ? " (single rows)" : " (coupons)");
            m.GroupConditionBounds[3] = {7, 100};
            m.shown.GroupBoundsOfSystem = readingEveryGroup(m.GroupConditionBounds);
            m.shown.CouponSystemBuilt = singleRows ? 0 : 1;
            m.shown.SingleRowsPresent = singleRows ? 1 : 0;
            dialogs.clear();
            GroupBoundEditLeft(m, 3, c.high, QString::fromUtf8(c.text));
            EXPECT_EQ(m.shown.SingleRowsPresent + m.shown.CouponSystemBuilt == 0, c.discards) << name;
            EXPECT_EQ(!dialogs.texts(RecordingDialogs::Kind::Notice).isEmpty(), c.notice) << name;
            EXPECT_EQ(dialogs.texts(RecordingDialogs::Kind::Question), QStringList{}) << name;
        }
    }
}

// Bounds put in force take away what was computed with others: a system or
// an engine count through the recount of SettleGroupBounds, a win chance by
// its stamp at the change; what was computed with these stays. A win chance
// does not read the system, and stays beside it.
TEST_F(Groups, BoundsPutInForceTakeAwayWhatWasComputedWithOthers) {
    using Bounds = Arr<Model::GroupBounds, 4>;
    Bounds other;
    other[2].high = 40;
    Bounds typed;  // 0 and 100, then group 2's high bound typed as 60
    typed[2].high = 60;
    const std::optional<Bounds> none;
    const struct {
        const char* name;
        bool systemOnShow;
        std::optional<Bounds> systemBounds, chanceBounds;
        bool systemGoes, chanceGoes;
    } cases[] = {
        {"nothing on show", false, none, none, false, false},
        {"a system of other bounds", true, other, none, true, false},
        {"a system of the bounds put in force", true, typed, none, false, false},
        {"a system that read no group", true, none, none, false, false},
        {"an engine count of other bounds, no system", false, other, none, true, false},
        {"a win chance of other bounds", false, none, other, false, true},
        {"a win chance of the bounds put in force", false, none, typed, false, false},
        {"a win chance of other bounds beside a system of these", true, typed, other, false, true},
        {"a win chance and a system of other bounds", true, other, other, true, true},
    };
    // The win chance tests group 2, whose bounds differ.
    m.chance.CBStartnr = true;
    m.chance.cba[2] = true;
    for (const auto& c : cases) {
        m.GroupConditionBounds = other;
        m.shown.CouponSystemBuilt = c.systemOnShow ? 1 : 0;
        m.display.LabelRadantal = QStringLiteral("9 rader");
        m.shown.GroupBoundsOfSystem = {};
        if (c.systemBounds) m.shown.GroupBoundsOfSystem = readingEveryGroup(*c.systemBounds);
        m.chance.Lch[7] = QStringLiteral("1");
        m.chance.stamp = {};
        if (c.chanceBounds) {
            m.GroupConditionBounds = *c.chanceBounds;
            m.chance.stamp = StampOf(m, {ResultInput::GroupBounds});
            m.GroupConditionBounds = other;
        }
        PutGroupBoundInForce(m, 2, true, 60);
        ASSERT_EQ(m.GroupConditionBounds, typed) << c.name;
        EXPECT_EQ(SettleGroupBounds(m), c.systemGoes) << c.name;
        EXPECT_EQ(m.shown.CouponSystemBuilt == 0, c.systemGoes || !c.systemOnShow) << c.name;
        EXPECT_EQ(m.display.LabelRadantal.isEmpty(), c.systemGoes) << c.name;
        EXPECT_EQ(m.shown.GroupBoundsOfSystem[2].has_value(), c.systemBounds && !c.systemGoes) << c.name;
        EXPECT_EQ(m.chance.Lch[7].isEmpty(), c.chanceGoes) << c.name;
        EXPECT_EQ(m.chance.stamp.onShow(), c.chanceBounds && !c.chanceGoes) << c.name;
        EXPECT_FALSE(SettleGroupBounds(m)) << c.name << ": settled once";
    }
}

TEST_F(Groups, BoxesFollowActiveConditionsOnlyWhileTheWindowIsOpen) {
    m.StartNumberConditionActive[4] = 1;
    GroupWindowActivated(m);
    EXPECT_EQ(m.GroupWindowOpen, 1);
    for (int n = 1; n <= 100; ++n) EXPECT_EQ(m.startNumberView.groupBoxEnabled[n], n == 4) << n;

    // Open: a change of one condition's active flag changes exactly its boxes.
    m.startNumberView.position = 6;
    SetConditionActiveBox(m, 2, true);
    EXPECT_TRUE(m.startNumberView.groupBoxEnabled[7]);
    EXPECT_FALSE(m.startNumberView.groupBoxEnabled[6]);

    // Closed: the boxes lag until the next activation.
    GroupWindowClosed(m);
    SetConditionActiveBox(m, 2, false);
    EXPECT_TRUE(m.startNumberView.groupBoxEnabled[7]);
    GroupWindowActivated(m);
    EXPECT_FALSE(m.startNumberView.groupBoxEnabled[7]);
}

TEST_F(Groups, TicksRecountOnlyWhenTheyChange) {
    m.shown.CouponSystemBuilt = 1;
    SetGroupConditionMember(m, 2, 50, false);  // no change
    EXPECT_EQ(m.shown.CouponSystemBuilt, 1);
    SetGroupConditionMember(m, 2, 50, true);
    EXPECT_EQ(m.GroupConditionMember[2][50], 1);
    EXPECT_EQ(m.shown.CouponSystemBuilt, 0);

    m.shown.CouponSystemBuilt = 1;
    SetGroupConditionSwitch(m, 3, true);
    EXPECT_EQ(m.GroupConditionActive[3], 1);
    EXPECT_EQ(m.shown.CouponSystemBuilt, 0);
    // A disabled (inactive) condition keeps its tick.
    EXPECT_FALSE(m.StartNumberConditionActive[50]);
    EXPECT_EQ(m.GroupConditionMember[2][50], 1);
}
