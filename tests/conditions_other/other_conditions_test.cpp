/*
 * Tests the condition-editing functions on a bare Model, with no windows open. They check which
 * edits clear a built system and how the edit guard limits that to one clear, how number-group
 * bounds and modes count toward the active groups, the text of the pair label, and the build's
 * refusal when no horse is ranked. A clear is recognised by a changed signal that carries the
 * Results bit.
 */
#include "conditions/OtherConditions.h"
#include "model/Model.h"
#include "RecordingDialogs.h"

#include <gtest/gtest.h>

namespace {

// Sets the display and shown fields so that BuiltSystemPresent reports a built system without
// running a build.
void fakeBuiltSystem(Model& m) {
    m.display.LabelRadantal = "300";
    m.display.LabelKup = "12";
    m.shown.SystemRowCount = 300;
    m.shown.CouponSystemBuilt = 1;
}

}  // namespace

TEST(OtherConditions, TwoEditsClearTheSystemOnceAndABuildReleasesTheGuard) {
    Model m;
    fakeBuiltSystem(m);
    int clears = 0;
    // Counts only changed signals whose flags include Model::Results; signals about anything else
    // leave the count unchanged.
    QObject::connect(&m, &Model::changed, [&](unsigned c) { clears += (c & Model::Results) ? 1 : 0; });

    // The first toggle clears the system and sets SystemClearedByConditionEdit. The second toggle
    // sets [3][2] back to 0 but raises no clear, because that flag is still set.
    ToggleNumberOccurrence(m, 3, 2);
    EXPECT_EQ(clears, 1);
    EXPECT_FALSE(BuiltSystemPresent(m));
    EXPECT_EQ(m.SystemClearedByConditionEdit, 1);
    ToggleNumberOccurrence(m, 3, 2);
    EXPECT_EQ(clears, 1);
    EXPECT_EQ(m.NumberOccurrenceForbidden[3][2], 0);

    // A system built after the first clear goes with the next edit, whether or
    // not the build released the guard.
    fakeBuiltSystem(m);
    ToggleOddCountBan(m, 4);
    EXPECT_EQ(clears, 2);
    EXPECT_FALSE(BuiltSystemPresent(m));

    // Releasing the guard lets the next edit clear again, even with no system built since the last
    // clear, so the count reaches 3.
    ResetConditionEditGuard(m);
    ToggleRepeatCountBan(m, 2);
    EXPECT_EQ(clears, 3);
}

// Group bounds and modes alone leave the built system in place. Group 4 (require) and group 9
// (remove) give the two active groups.
TEST(OtherConditions, GroupBoundsAndModesLeaveTheSystemStanding) {
    Model m;
    fakeBuiltSystem(m);
    SetNumberGroupMaxLegs(m, 4, 3);
    SetNumberGroupMinLegs(m, 4, 1);
    SetNumberGroupModes(m, 4, true, false);
    SetNumberGroupModes(m, 9, false, true);
    EXPECT_TRUE(BuiltSystemPresent(m));
    EXPECT_EQ(m.ActiveNumberGroupCount, 2);
    EXPECT_EQ(NumberGroupCountText(m), "Villkor på nr, 2 st");
    // With both modes requested, require wins and remove stays 0.
    SetNumberGroupModes(m, 4, true, true);  // never both
    EXPECT_EQ(m.NumberGroupRequire[4], 1);
    EXPECT_EQ(m.NumberGroupRemove[4], 0);
    // A group with neither mode stops counting as active.
    SetNumberGroupModes(m, 9, false, false);
    EXPECT_EQ(m.ActiveNumberGroupCount, 1);
    // Unlike the bounds, a change to a group's membership clears the system.
    ToggleNumberGroupMember(m, 5, 4);
    EXPECT_EQ(m.NumberGroupMember[5][4], 1);
    EXPECT_FALSE(BuiltSystemPresent(m));
}

// Every case also bans repeat count 1. The text follows the unbroken run of bans from 2 upward:
// {2, 3} gives "Minst 4", but {3} alone gives "Minst 2", because 2 is not banned. Banning 2 to 6
// gives "Alla nr lika", and banning 2 to 7 as well gives "Inga rader".
TEST(OtherConditions, PairLabelText) {
    struct Case {
        std::vector<int> bans;
        const char* text;
    } cases[] = {
        {{}, "Minst 2 lika nr"},
        {{2}, "Minst 3 lika nr"},
        {{2, 3}, "Minst 4 lika nr"},
        {{3}, "Minst 2 lika nr"},
        {{2, 3, 4, 5}, "Minst 6 lika nr"},
        {{2, 3, 4, 5, 6}, "Alla nr lika"},
        {{2, 3, 4, 5, 6, 7}, "Inga rader"},
    };
    for (const auto& c : cases) {
        Model m;
        m.RepeatCountBans[1] = 1;
        for (int k : c.bans) m.RepeatCountBans[k] = 1;
        EXPECT_EQ(PairLabelText(m), QString::fromUtf8(c.text));
    }
}

TEST(OtherConditions, CountButtonRefusesWithoutRankedLegs) {
    Model m;
    RecordingDialogs dialogs;
    m.setDialogs(&dialogs);
    // A fresh Model has no ranked horse, so the build stops with exactly one notice and nothing
    // else.
    BuildFromConditionWindow(m);
    EXPECT_EQ(dialogs.texts(RecordingDialogs::Kind::Notice),
              QStringList{QStringLiteral("Markera först minst en häst i varje avdelning.")});
}
