/*
 * Drives the other-conditions window through its named child widgets and checks what each edit
 * writes to the Model, how cells are coloured and labelled, and when a built system is cleared.
 * click, get, fakeBuild, the clears counter, m, w and dialogs come from the ConditionWindowTest
 * base. Calling w->open() stands for a new activation, which re-reads values set straight into the
 * Model.
 */
#include "conditions/ui/OtherConditionsWindow.h"
#include "conditions/OtherConditions.h"
#include "model/Colours.h"
#include "model/Model.h"
#include "ConditionWindowTest.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const WindowSpec kSpec{"Tovrigavillkor", "Ovrigavillkor", "Par, triss . . . ", Opening::Modeless};

// SetUp opens a fresh window before every test; background reads the Window role of a label's
// palette, which is where the tests check cell colours.
struct OtherWindow : ConditionWindowTest<OtherConditionsWindow> {
    void SetUp() override { openAlone(kSpec); }
    QColor background(const QString& name) const { return get<QLabel>(name)->palette().color(QPalette::Window); }
};

const QColor kRed(255, 0, 0), kLime(0, 255, 0), kYellow(255, 255, 0), kSilver(192, 192, 192);

}  // namespace

// The second click on ovrn52 undoes the first, and with no build in between, clears stays at 1. A
// fresh fakeBuild is cleared by the next edit, and after reopening an edit counts a clear even
// without a new build.
TEST_F(OtherWindow, TwoClicksClearTheSystemOnceAndAnEditAfterABuildClearsIt) {
    fakeBuild();
    EXPECT_EQ(background("ovrn52"), kLime);
    click("ovrn52");
    EXPECT_EQ(background("ovrn52"), kRed);
    EXPECT_EQ(m.NumberOccurrenceForbidden[5][2], 1);
    EXPECT_EQ(clears, 1);
    EXPECT_TRUE(m.display.LabelRadantal.isEmpty());
    click("ovrn52");
    EXPECT_EQ(background("ovrn52"), kLime);
    EXPECT_EQ(m.NumberOccurrenceForbidden[5][2], 0);
    EXPECT_EQ(clears, 1);

    // A build in the same activation is discarded by the next edit.
    fakeBuild();
    click("LU3");
    EXPECT_EQ(clears, 2);
    EXPECT_EQ(background("LU3"), kRed);
    EXPECT_TRUE(m.display.LabelRadantal.isEmpty());

    // Activation releases the guard as well.
    w->open();
    EXPECT_EQ(m.SystemClearedByConditionEdit, 0);
    click("LU3");
    EXPECT_EQ(clears, 3);
}

// Moving group 1 from Ta bort to Krav unticks ovrtb1 and keeps Label160 at one group. Neither
// these mode clicks nor the leg spin boxes below clear the built system, so clears stays 0.
TEST_F(OtherWindow, KravUnticksTaBortAndModesLeaveTheSystem) {
    fakeBuild();
    click("ovrtb1");
    EXPECT_TRUE(get<QCheckBox>("ovrtb1")->isChecked());
    EXPECT_EQ(get<QLabel>("Label160")->text(), "Villkor på nr, 1 st");
    click("ovrk1");
    EXPECT_TRUE(get<QCheckBox>("ovrk1")->isChecked());
    EXPECT_FALSE(get<QCheckBox>("ovrtb1")->isChecked());
    EXPECT_EQ(m.NumberGroupRequire[1], 1);
    EXPECT_EQ(m.NumberGroupRemove[1], 0);
    EXPECT_EQ(get<QLabel>("Label160")->text(), "Villkor på nr, 1 st");

    get<QSpinBox>("ovrh1")->stepDown();
    get<QSpinBox>("ovrl1")->stepUp();
    EXPECT_EQ(m.NumberGroupMaxLegs[1], 6);
    EXPECT_EQ(m.NumberGroupMinLegs[1], 1);
    auto* high = get<QSpinBox>("ovrh1");
    high->setFocus();
    high->selectAll();
    // Backspace over the selected text empties the box, which the model stores as 0.
    QTest::keyClick(high, Qt::Key_Backspace);
    EXPECT_EQ(m.NumberGroupMaxLegs[1], 0);
    QTest::keyClicks(high, "3");
    EXPECT_EQ(m.NumberGroupMaxLegs[1], 3);
    high->selectAll();
    QTest::keyClicks(high, "9");  // above "Högst"'s maximum
    // The typed 9 is stored as 7, the box's maximum.
    EXPECT_EQ(m.NumberGroupMaxLegs[1], 7);
    EXPECT_EQ(m.display.LabelRadantal, "1200");
    EXPECT_EQ(clears, 0);
}

// The three columns show groups value+1 to value+3 of Rullist and are refilled from the model on
// each move. At value 2, column 2 shows group 4; at value 1, column 3 shows group 4.
TEST_F(OtherWindow, GroupColumnsFollowTheScrollBarWithoutChangingGroups) {
    click("ovrk1");
    click("ovrk3");
    EXPECT_EQ(get<QLabel>("Label160")->text(), "Villkor på nr, 2 st");
    click("ovrvlk72");  // start number 7 into group 2
    EXPECT_EQ(m.NumberGroupMember[7][2], 1);
    EXPECT_EQ(background("ovrvlk72"), kYellow);
    EXPECT_EQ(get<QLabel>("ovrvlk72")->palette().color(QPalette::WindowText), QColor(Qt::black));

    auto* scroll = get<QScrollBar>("Rullist");
    scroll->setValue(2);  // columns show groups 3, 4, 5
    EXPECT_TRUE(get<QCheckBox>("ovrk1")->isChecked());
    EXPECT_FALSE(get<QCheckBox>("ovrk3")->isChecked());
    EXPECT_EQ(background("ovrvlk72"), QColor(Qt::white));
    EXPECT_EQ(get<QLabel>("ovrvlk72")->palette().color(QPalette::WindowText), kSilver);
    click("ovrtb2");  // group 4 into "Ta bort"
    EXPECT_EQ(m.NumberGroupRemove[4], 1);

    scroll->setValue(1);  // groups 2, 3, 4: column 3 passes from group 5 to group 4
    EXPECT_TRUE(get<QCheckBox>("ovrtb3")->isChecked());
    EXPECT_TRUE(get<QCheckBox>("ovrk2")->isChecked());
    scroll->setValue(0);
    EXPECT_TRUE(get<QCheckBox>("ovrk1")->isChecked());
    EXPECT_TRUE(get<QCheckBox>("ovrk3")->isChecked());
    // The sum is 3 only if scrolling changed none of groups 1, 3 and 4.
    EXPECT_EQ(m.NumberGroupRequire[1] + m.NumberGroupRequire[3] + m.NumberGroupRemove[4], 3);
    EXPECT_EQ(m.ActiveNumberGroupCount, 3);
}

// LabelPar shows only while LL1 is set. Its text follows the run of set cells counted from LL1, so
// LL1..LL3 give "Minst 4 lika nr", one more than the length of the run.
TEST_F(OtherWindow, RepeatLabelTexts) {
    QLabel* par = get<QLabel>("LabelPar");
    EXPECT_TRUE(par->isHidden());
    click("LL1");
    EXPECT_FALSE(par->isHidden());
    EXPECT_EQ(par->text(), "Minst 2 lika nr");
    click("LL2");
    click("LL3");
    EXPECT_EQ(par->text(), "Minst 4 lika nr");
    for (const char* cell : {"LL4", "LL5", "LL6"}) click(cell);
    EXPECT_EQ(par->text(), "Alla nr lika");
    click("LL7");
    EXPECT_EQ(par->text(), "Inga rader");
    EXPECT_EQ(background("LL7"), kRed);
    click("LL1");
    EXPECT_TRUE(par->isHidden());

    // A loaded system shows at the next activation.
    for (int k = 1; k <= 7; ++k) m.RepeatCountBans[k] = k <= 2;
    w->open();
    EXPECT_FALSE(par->isHidden());
    EXPECT_EQ(par->text(), "Minst 3 lika nr");
    EXPECT_EQ(background("LL3"), kLime);
}

// Ticking par2tb stores 2 and unticks par2k, and unticking it stores 0. On open, a stored 2 ticks
// only par3tb.
TEST_F(OtherWindow, PairBoxesSetOneLevelValue) {
    fakeBuild();
    click("par2k");
    EXPECT_EQ(m.PairConditions[2], 1);
    EXPECT_EQ(clears, 1);
    click("par2tb");
    EXPECT_EQ(m.PairConditions[2], 2);
    EXPECT_FALSE(get<QCheckBox>("par2k")->isChecked());
    click("par2tb");
    EXPECT_EQ(m.PairConditions[2], 0);
    m.PairConditions[3] = 2;
    w->open();
    EXPECT_TRUE(get<QCheckBox>("par3tb")->isChecked());
    EXPECT_FALSE(get<QCheckBox>("par3k")->isChecked());
}

// Button16 calls conditionColourChooser, which is replaced here by lambdas. Returning nullopt
// leaves OtherConditionFormColor unchanged; a returned colour is stored through colours::toBgr and
// painted on the client area.
TEST_F(OtherWindow, CountButtonAndColours) {
    click("Button3");
    EXPECT_EQ(dialogs.texts(RecordingDialogs::Kind::Notice),
              QStringList{"Markera först minst en häst i varje avdelning."});

    m.OtherConditionFormColor = 0x123456;
    conditionColourChooser() = [](QWidget*, const QColor&) -> std::optional<QColor> { return std::nullopt; };
    click("Button16");
    EXPECT_EQ(m.OtherConditionFormColor, 0x123456u);
    conditionColourChooser() = [](QWidget*, const QColor&) -> std::optional<QColor> { return QColor(1, 2, 3); };
    click("Button16");
    EXPECT_EQ(m.OtherConditionFormColor, colours::toBgr(QColor(1, 2, 3)));
    EXPECT_EQ(w->client()->palette().color(QPalette::Window), QColor(1, 2, 3));
    click("Button4");
    EXPECT_EQ(m.OtherConditionFormColor, 11184640u);
    w->open();
    EXPECT_EQ(w->client()->palette().color(QPalette::Window), colours::fromBgr(11184640));
}
