// The group conditions: bound edits, boxes and switches.

#include "conditions/GroupConditions.h"
#include "conditions/StartNumberConditions.h"
#include "model/Model.h"
#include "tests/support/ModelTest.h"
#include "tests/support/RecordingDialogs.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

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
    m.shown.CouponSystemBuilt = 1;
    m.shown.GroupBoundsOfSystem = m.GroupConditionBounds;
    // "150" stored 100; leaving says "Antal villkor?", shows 100 and recounts nothing.
    GroupBoundTextChanged(m, 1, true, QStringLiteral("150"));
    auto back = GroupBoundEditLeft(m, 1, true, QStringLiteral("150"));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, "100");
    EXPECT_EQ(dialogs.texts(RecordingDialogs::Kind::Notice), QStringList{"Antal villkor?"});
    EXPECT_EQ(m.shown.CouponSystemBuilt, 1);

    (*m.shown.GroupBoundsOfSystem)[3].low = 7;  // the system was built with 7
    GroupBoundTextChanged(m, 3, false, QStringLiteral("07"));
    back = GroupBoundEditLeft(m, 3, false, QStringLiteral("07"));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, "7");
    EXPECT_EQ(m.GroupConditionBounds[3].low, 7);

    back = GroupBoundEditLeft(m, 3, false, QString());  // emptied: the old value comes back
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, "7");
    EXPECT_EQ(m.shown.CouponSystemBuilt, 1);
}

// A bound is typed a digit at a time: typing discards nothing, and leaving
// the edit discards the system on show only when a bound then differs from
// those it was built with. Coupon systems and single rows alike.
TEST_F(Groups, LeavingDiscardsTheSystemOnlyWhenABoundDiffersFromItsOwn) {
    struct Case {
        const char* name;
        bool high;                  // the high bound of group 3 (100), else its low (7)
        std::vector<const char*> typed;
        bool discards;
        bool notice;                // "Antal villkor?" on leaving
    };
    const Case cases[] = {
        {"150 over 100", true, {"1", "15", "150"}, false, true},
        {"100 over 100", true, {"1", "10", "100"}, false, false},
        {"7 over 7", false, {"7"}, false, false},
        {"07 over 7", false, {"0", "07"}, false, true},
        {"emptied", false, {""}, false, true},
        {"a letter", false, {"x"}, false, false},
        {"70 then back to 7", false, {"7", "70", "7"}, false, false},
        {"8", false, {"8"}, true, false},
        {"0", false, {"0"}, true, false},
        {"50 over 100", true, {"5", "50"}, true, false},
    };
    for (const bool singleRows : {false, true}) {
        for (const Case& c : cases) {
            const std::string name = std::string(c.name) + (singleRows ? " (single rows)" : " (coupons)");
            m.GroupConditionBounds[3] = {7, 100};
            m.shown.GroupBoundsOfSystem = m.GroupConditionBounds;
            m.shown.CouponSystemBuilt = singleRows ? 0 : 1;
            m.shown.SingleRowsPresent = singleRows ? 1 : 0;
            dialogs.clear();
            QString shown;
            for (const char* text : c.typed) {
                shown = QString::fromUtf8(text);
                if (const auto back = GroupBoundTextChanged(m, 3, c.high, shown)) shown = *back;
                EXPECT_EQ(m.shown.SingleRowsPresent + m.shown.CouponSystemBuilt, 1) << name << " while typing " << text;
            }
            GroupBoundEditLeft(m, 3, c.high, shown);
            EXPECT_EQ(m.shown.SingleRowsPresent + m.shown.CouponSystemBuilt == 0, c.discards) << name;
            EXPECT_EQ(!dialogs.texts(RecordingDialogs::Kind::Notice).isEmpty(), c.notice) << name;
            EXPECT_EQ(dialogs.texts(RecordingDialogs::Kind::Question), QStringList{}) << name;
        }
    }
}

// Every way of leaving settles the bounds: what was computed with other
// bounds than those stored goes (a system or an engine count through the
// recount, a win chance by its stamp), and what was computed with these
// stays: a win chance does not read the system, and stays beside it.
TEST_F(Groups, SettlingTakesAwayWhatWasComputedWithOtherBounds) {
    using Bounds = Arr<Model::GroupBounds, 4>;
    Bounds other;
    other[2].high = 40;
    const Bounds stored;  // 0 and 100 throughout
    const std::optional<Bounds> none;
    const struct {
        const char* name;
        bool systemOnShow;
        std::optional<Bounds> systemBounds, chanceBounds;
        bool systemGoes, chanceGoes;
    } cases[] = {
        {"nothing on show", false, none, none, false, false},
        {"a system of other bounds", true, other, none, true, false},
        {"a system of these bounds", true, stored, none, false, false},
        {"a system whose bounds are not known", true, none, none, true, false},
        {"an engine count of other bounds, no system", false, other, none, true, false},
        {"a win chance of other bounds", false, none, other, false, true},
        {"a win chance of these bounds", false, none, stored, false, false},
        {"a win chance of other bounds beside a system of these", true, stored, other, false, true},
        {"a win chance and a system of other bounds", true, other, other, true, true},
    };
    // The win chance tests group 2, whose bounds differ.
    m.chance.CBStartnr = true;
    m.chance.cba[2] = true;
    for (const auto& c : cases) {
        m.GroupConditionBounds = stored;
        m.shown.CouponSystemBuilt = c.systemOnShow ? 1 : 0;
        m.display.LabelRadantal = QStringLiteral("9 rader");
        m.shown.GroupBoundsOfSystem = c.systemBounds;
        m.chance.Lch[7] = QStringLiteral("1");
        m.chance.stamp = {};
        if (c.chanceBounds) {
            m.GroupConditionBounds = *c.chanceBounds;
            m.chance.stamp = StampOf(m, {ResultInput::GroupBounds});
            m.GroupConditionBounds = stored;
        }
        EXPECT_EQ(SettleGroupBounds(m), c.systemGoes || c.chanceGoes) << c.name;
        EXPECT_EQ(m.shown.CouponSystemBuilt == 0, c.systemGoes || !c.systemOnShow) << c.name;
        EXPECT_EQ(m.display.LabelRadantal.isEmpty(), c.systemGoes) << c.name;
        EXPECT_EQ(m.shown.GroupBoundsOfSystem.has_value(), c.systemBounds && !c.systemGoes) << c.name;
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

// Dropping an edit typed and not left (quitting, "Hämta system") puts back the
// bounds in force before the typing and keeps what is on show; a bound that
// was left, or that something was built with meanwhile, stands.
TEST_F(Groups, DroppingAnEditPutsBackTheBoundsInForceBeforeTheTyping) {
    using Bounds = Arr<Model::GroupBounds, 4>;
    Bounds built;  // 0 and 100 throughout
    Bounds typed = built;
    typed[1].low = 35;
    const struct {
        const char* name;
        std::function<void(Model&)> between;  // after typing 3 and 5 into the low bound of group 1
        Bounds after;
        bool dropped;
        bool systemStays;
    } cases[] = {
        {"typed and not left", [](Model&) {}, built, true, true},
        {"typed and left", [](Model& f) { SettleGroupBounds(f); }, typed, false, false},
        {"typed, then a system built with the bound typed", [typed](Model& f) { f.shown.GroupBoundsOfSystem = typed; },
         typed, false, true},
        {"typed back before the drop", [](Model& f) { GroupBoundTextChanged(f, 1, false, QStringLiteral("0")); }, built,
         false, true},
    };
    for (const auto& c : cases) {
        Model fresh;
        fresh.shown.CouponSystemBuilt = 1;
        fresh.shown.GroupBoundsOfSystem = built;
        for (const char* text : {"3", "35"}) GroupBoundTextChanged(fresh, 1, false, QString::fromLatin1(text));
        ASSERT_EQ(fresh.GroupConditionBounds, typed) << c.name;
        c.between(fresh);
        const uint32_t drops = fresh.GroupBoundEditsDropped;
        EXPECT_EQ(DropTypedGroupBounds(fresh), c.dropped) << c.name;
        EXPECT_EQ(fresh.GroupConditionBounds, c.after) << c.name;
        EXPECT_EQ(fresh.shown.CouponSystemBuilt == 1, c.systemStays) << c.name;
        EXPECT_FALSE(fresh.GroupBoundsBeforeTyping) << c.name;
        EXPECT_EQ(fresh.GroupBoundEditsDropped, drops + 1) << c.name;
        EXPECT_FALSE(DropTypedGroupBounds(fresh)) << c.name << ": dropped once";
    }
}
