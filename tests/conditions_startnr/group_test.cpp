// The group conditions: bound edits, boxes and switches.

#include "conditions/GroupConditions.h"
#include "conditions/StartNumberConditions.h"
#include "model/Model.h"
#include "tests/support/ModelTest.h"
#include "tests/support/RecordingDialogs.h"

#include <gtest/gtest.h>

namespace {

using Groups = ModelTest<>;

}  // namespace

TEST_F(Groups, TypedBoundsAreStoredWithin0To100) {
    struct Case {
        const char* text;
        int stored;      // the bound afterwards (starting from 0)
        bool replaced;   // the text is put back at once
    };
    const Case cases[] = {
        {"7", 7, false}, {"150", 100, false}, {"07", 7, false}, {"-5", 0, false},
        {"", 0, false},  {"7x", 0, true},     {"x", 0, true},
    };
    for (const Case& c : cases) {
        Model fresh;
        const auto back = GroupBoundTextChanged(fresh, 2, false, QString::fromUtf8(c.text));
        EXPECT_EQ(fresh.GroupConditionBounds[2].low, c.stored) << c.text;
        EXPECT_EQ(back.has_value(), c.replaced) << c.text;
        if (back) EXPECT_EQ(*back, "0");
        EXPECT_EQ(fresh.GroupConditionBounds[2].high, 100);
    }
}

TEST_F(Groups, LeavingAnEditAcceptsOnlyThePlainStoredNumber) {
    m.CouponSystemBuilt = 1;
    // "150" stored 100; leaving says "Antal villkor?", shows 100 and recounts nothing.
    GroupBoundTextChanged(m, 1, true, QStringLiteral("150"));
    auto back = GroupBoundEditLeft(m, 1, true, QStringLiteral("150"));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, "100");
    EXPECT_EQ(dialogs.texts(RecordingDialogs::Kind::Notice), QStringList{"Antal villkor?"});
    EXPECT_EQ(m.CouponSystemBuilt, 1);

    GroupBoundTextChanged(m, 3, false, QStringLiteral("07"));
    back = GroupBoundEditLeft(m, 3, false, QStringLiteral("07"));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, "7");
    EXPECT_EQ(m.GroupConditionBounds[3].low, 7);

    back = GroupBoundEditLeft(m, 3, false, QString());  // emptied: the old value comes back
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, "7");
    EXPECT_EQ(m.CouponSystemBuilt, 1);
}

// A typed bound that changes the stored one discards the system built with
// the old one at once; typing that leaves the bound as it was, and leaving
// the edit, keep it.
TEST_F(Groups, TypingDiscardsTheSystemOnlyWhenTheBoundChanges) {
    struct Case {
        const char* text;
        bool discards;
    };
    const Case cases[] = {{"7", false}, {"07", false}, {"", false}, {"x", false}, {"8", true}, {"0", true}, {"150", true}};
    for (const Case& c : cases) {
        m.GroupConditionBounds[3].low = 7;
        m.CouponSystemBuilt = 1;
        GroupBoundTyped(m, 3, false, QString::fromUtf8(c.text));
        EXPECT_EQ(m.CouponSystemBuilt == 0, c.discards) << c.text;
        m.CouponSystemBuilt = 1;
        dialogs.clear();
        const QString shown = QString::number(m.GroupConditionBounds[3].low);
        EXPECT_FALSE(GroupBoundEditLeft(m, 3, false, shown).has_value()) << c.text;
        EXPECT_TRUE(dialogs.log.empty()) << c.text;
        EXPECT_EQ(m.CouponSystemBuilt, 1) << c.text;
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
    m.CouponSystemBuilt = 1;
    SetGroupConditionMember(m, 2, 50, false);  // no change
    EXPECT_EQ(m.CouponSystemBuilt, 1);
    SetGroupConditionMember(m, 2, 50, true);
    EXPECT_EQ(m.GroupConditionMember[2][50], 1);
    EXPECT_EQ(m.CouponSystemBuilt, 0);

    m.CouponSystemBuilt = 1;
    SetGroupConditionSwitch(m, 3, true);
    EXPECT_EQ(m.GroupConditionActive[3], 1);
    EXPECT_EQ(m.CouponSystemBuilt, 0);
    // A disabled (inactive) condition keeps its tick.
    EXPECT_FALSE(m.StartNumberConditionActive[50]);
    EXPECT_EQ(m.GroupConditionMember[2][50], 1);
}
