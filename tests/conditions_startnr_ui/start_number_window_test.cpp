// The start-number condition window and the group-condition window, driven
// through their real controls.

#include "conditions/ui/GroupConditionsWindow.h"
#include "conditions/ui/StartNumberConditionWindow.h"
#include "model/Colours.h"
#include "model/Model.h"
#include "ranking/RankRecount.h"
#include "shell/ui/MainWindow.h"

#include "RankMarks.h"
#include "WindowTest.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

using Kind = RecordingDialogs::Kind;

namespace {

struct StartNumberWindowTest : WindowTest<> {
    ToolWindow* win = nullptr;

    StartNumberWindowTest() {
        // Start numbers 1..4 ranked A..D in every leg.
        for (int leg = 1; leg <= 7; ++leg)
            for (int h = 1; h <= 4; ++h) setHorseRank(m, leg, h, h);
        createWindows();
        win = windows->get(QStringLiteral("Radvillkor"));
    }
    void open() {
        windows->open(QStringLiteral("Radvillkor"));
        QApplication::processEvents();
    }
    template <typename T = QWidget> T* control(const QString& name, ToolWindow* in = nullptr) const {
        return find<T>(in ? in : win, name);
    }
    QLabel* label(const QString& name) const { return control<QLabel>(name); }
    void press(const QString& cell) { QTest::mousePress(label(cell), Qt::LeftButton); }
    void click(const QString& name) { WindowTest::click(win, name); }
    // Types text key by key, letters outside ASCII included.
    static void type(QWidget* w, const QString& text) {
        for (const QChar ch : text) QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
    QColor background(const QString& name) const { return label(name)->palette().color(QPalette::Window); }
};

const QColor kLime = colours::fromBgr(colours::clLime);
const QColor kRed = colours::fromBgr(colours::clRed);
const QColor kWhite = colours::fromBgr(colours::clWhite);

}  // namespace

TEST_F(StartNumberWindowTest, CellsCountsAndActiveBoxesInBothPanels) {
    open();
    EXPECT_EQ(label("Vlkrubrik")->text(), "Villkor på startnr, 0 st");
    EXPECT_EQ(label("Laktiva")->text(), "aktiva: 0 st");
    EXPECT_FALSE(label("v10")->isEnabled());
    EXPECT_EQ(label("v1a15")->palette().color(QPalette::WindowText), kWhite);  // unranked: hidden

    press("v1a32");  // leg 3, start number 2 (B) in condition 1
    EXPECT_EQ(background("v1a32"), colours::fromBgr(colours::clYellow));
    EXPECT_TRUE(control<QCheckBox>("aktiv1")->isChecked());
    EXPECT_EQ(label("Vlkrubrik")->text(), "Villkor på startnr, 1 st");
    EXPECT_EQ(label("Laktiva")->text(), "aktiva: 1 st");
    EXPECT_TRUE(label("v11")->isEnabled());
    EXPECT_FALSE(label("v12")->isEnabled());
    EXPECT_EQ(background("v11"), kLime);

    click("v11");
    EXPECT_EQ(background("v11"), kRed);
    EXPECT_EQ(m.StartNumberConditionForbiddenCounts[1][1], 1);
    click("v11");
    EXPECT_EQ(background("v11"), kLime);
    EXPECT_EQ(m.StartNumberConditionForbiddenCounts[1][1], 0);

    // Right button on a cell of panel 2 marks condition 2; its count labels follow.
    QTest::mousePress(label("v2a71"), Qt::RightButton);
    QTest::mousePress(label("v2a14"), Qt::MiddleButton);
    EXPECT_EQ(m.StartNumberConditionMarks[7][1][2], 1);
    EXPECT_EQ(m.StartNumberConditionMarks[1][4][2], 1);
    EXPECT_EQ(m.StartNumberConditionMarks[7][1][1], 0);
    EXPECT_TRUE(label("v22")->isEnabled());
    EXPECT_FALSE(label("v23")->isEnabled());
    EXPECT_EQ(label("Laktiva")->text(), "aktiva: 2 st");

    // The aktiv box: unticking makes the condition inactive; its marks stay.
    click("aktiv2");
    EXPECT_FALSE(control<QCheckBox>("aktiv2")->isChecked());
    EXPECT_EQ(m.StartNumberConditionActive[2], 0);
    EXPECT_EQ(label("Laktiva")->text(), "aktiva: 1 st");
    EXPECT_EQ(m.display.Lsnvlk, "1");

    // Scrolling to the last pair.
    control<QScrollBar>("ScrollBar1")->setValue(99);
    EXPECT_EQ(label("Vnr1")->text(), "99");
    EXPECT_EQ(label("Vnr2")->text(), "100");
    EXPECT_EQ(background("v1a32"), kWhite);
    EXPECT_FALSE(control<QCheckBox>("aktiv1")->isChecked());
}

TEST_F(StartNumberWindowTest, CopyInPanelTwoPasteInPanelOne) {
    open();
    press("v2a22");
    press("v2a53");
    click("v21");  // count 1 of condition 2 forbidden
    type(control<QLineEdit>("Edit2"), QStringLiteral("två hästar"));
    click("Button6");  // "Kopiera" of panel 2
    m.CouponSystemBuilt = 1;
    click("Button5");  // "Klistra in" in panel 1
    EXPECT_EQ(m.StartNumberConditionMarks[2][2][1], 1);
    EXPECT_EQ(m.StartNumberConditionMarks[5][3][1], 1);
    EXPECT_EQ(m.StartNumberConditionForbiddenCounts[1][1], 1);
    EXPECT_EQ(m.StartNumberConditionComment[1], "två hästar");
    EXPECT_EQ(control<QLineEdit>("Edit1")->text(), "två hästar");
    EXPECT_EQ(m.StartNumberConditionActive[1], 0);  // not copied
    EXPECT_EQ(m.CouponSystemBuilt, 1);               // the paste keeps the built system
    EXPECT_EQ(background("v1a53"), colours::fromBgr(colours::clAqua));
    EXPECT_EQ(background("v11"), kRed);

    // A press on a ranked cell empties the buffer: the next paste does nothing.
    click("Button6");
    EXPECT_EQ(m.StartNumberConditionClipFilled, 1);
    press("v1a11");
    EXPECT_EQ(m.StartNumberConditionClipFilled, 0);
    click("Button8");  // "Radera" panel 1
    click("Button5");
    EXPECT_EQ(m.StartNumberConditionMarks[2][2][1], 0);
}

TEST_F(StartNumberWindowTest, ClearAllKeepsTheActiveFlags) {
    open();
    press("v1a11");
    press("v2a12");
    click("v10");
    dialogs.answers = {true};
    click("Nollaradvlk");
    EXPECT_EQ(dialogs.texts(Kind::Question), QStringList{"Ska vi ta bort alla villkor?"});
    EXPECT_EQ(m.StartNumberConditionMarks[1][1][1], 0);
    EXPECT_EQ(m.StartNumberConditionForbiddenCounts[0][1], 0);
    EXPECT_EQ(m.StartNumberConditionActive[1], 1);
    EXPECT_EQ(m.StartNumberConditionActive[2], 1);
    EXPECT_TRUE(control<QCheckBox>("aktiv1")->isChecked());
    EXPECT_EQ(label("Laktiva")->text(), "aktiva: 2 st");
    EXPECT_EQ(m.display.Lsnvlk, "2");
    EXPECT_EQ(label("Vlkrubrik")->text(), "Villkor på startnr, 0 st");
    for (const char* name : {"v1a11", "v2a12", "v10", "v11", "v20"}) EXPECT_EQ(background(name), kWhite) << name;
}

TEST_F(StartNumberWindowTest, CommentOf45CharactersStores40) {
    open();
    auto* edit = control<QLineEdit>("Edit1");
    const QString typed = QStringLiteral("abcdefghijklmnopqrstuvwxyzåäöABCDEFGHIJKLMNOP");
    ASSERT_EQ(typed.size(), 45);
    type(edit, typed);
    EXPECT_EQ(m.StartNumberConditionComment[1], typed.left(40));
    EXPECT_EQ(edit->text(), typed);  // shown as typed until the panel is painted again
    control<QScrollBar>("ScrollBar1")->setValue(2);
    control<QScrollBar>("ScrollBar1")->setValue(1);
    EXPECT_EQ(edit->text(), typed.left(40));
}

TEST_F(StartNumberWindowTest, DriverGridOneRowPerDriverSortedByCodeUnits) {
    open();
    EXPECT_EQ(win->client()->width(), 449);  // no start list: no driver table

    m.StartListImported = 1;
    m.DriverNames[2][4] = m.DriverNames[5][9] = m.DriverNames[7][1] = QStringLiteral("Öberg");
    m.DriverNames[1][1] = QStringLiteral("Zorn");
    m.DriverNames[1][2] = QStringLiteral("åsa");
    m.DriverNames[1][3] = QStringLiteral("Ärna");
    m.DriverNames[1][4] = QStringLiteral("Åke");
    m.DriverNames[3][4] = QStringLiteral("adam");
    win->hide();
    open();
    EXPECT_EQ(win->client()->width(), 722);
    auto* grid = control<QTableWidget>("StringGrid1");
    ASSERT_EQ(grid->rowCount(), 7);
    EXPECT_EQ(grid->item(0, 0)->text(), "Kusk");
    const QString order[] = {"Zorn", "adam", "Ärna", "Åke", "Öberg", "åsa"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(grid->item(i + 1, 0)->text(), order[i]);
    EXPECT_EQ(grid->item(5, 2)->text(), "4");
    EXPECT_EQ(grid->item(5, 5)->text(), "9");
    EXPECT_EQ(grid->item(5, 7)->text(), "1");
    EXPECT_TRUE(grid->item(5, 1)->text().isEmpty());
    EXPECT_EQ(label("Label23")->text(), "8");
    EXPECT_EQ(label("Label21")->text(), "Exempel: Zorn kör nr 1 i avd 1");

    // Pressing Öberg's row marks the ranked horse (leg 7, start number 1) in condition 1.
    const QRect r = grid->visualItemRect(grid->item(5, 3));
    QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_EQ(m.StartNumberConditionMarks[7][1][1], 1);
    EXPECT_EQ(m.StartNumberConditionMarks[2][4][1], 1);
    EXPECT_EQ(m.StartNumberConditionMarks[5][9][1], 0);  // not ranked
    EXPECT_TRUE(control<QCheckBox>("aktiv1")->isChecked());
    EXPECT_EQ(background("v1a71"), colours::fromBgr(colours::clFuchsia));
}

TEST_F(StartNumberWindowTest, ColoursAndTheBuildButton) {
    m.StartNumberConditionFormColor = colours::DefaultStartNumberConditionFormColor;
    open();
    QColor offered;
    QWidget* owner = nullptr;
    conditionColourChooser() = [&](QWidget* over, const QColor& initial) -> std::optional<QColor> {
        owner = over;
        offered = initial;
        return QColor(10, 20, 30);
    };
    click("Button16");
    EXPECT_EQ(owner, win);  // the dialog belongs to the condition window, not to a hidden one
    EXPECT_EQ(offered, QColor(Qt::black));
    EXPECT_EQ(m.StartNumberConditionFormColor, colours::toBgr(QColor(10, 20, 30)));
    EXPECT_EQ(win->client()->palette().color(QPalette::Window), QColor(10, 20, 30));
    EXPECT_EQ(control<QWidget>("Shape5")->palette().color(QPalette::Window), QColor(10, 20, 30));
    conditionColourChooser() = [&](QWidget*, const QColor& initial) -> std::optional<QColor> {
        offered = initial;
        return std::nullopt;
    };
    click("Button16");
    EXPECT_EQ(offered, QColor(10, 20, 30));  // the dialog opens on the colour last chosen
    EXPECT_EQ(m.StartNumberConditionFormColor, colours::toBgr(QColor(10, 20, 30)));
    click("Button1");
    EXPECT_EQ(m.StartNumberConditionFormColor, 14221311u);
    EXPECT_EQ(win->client()->palette().color(QPalette::Window), QColor(255, 255, 216));

    m.FullSystemRows = 0;
    click("Button3");
    EXPECT_EQ(dialogs.texts(Kind::Notice), QStringList{"Markera först minst en häst i varje avdelning."});
}

TEST_F(StartNumberWindowTest, GroupWindowBoxesSwitchesAndBounds) {
    open();
    press("v1a11");  // condition 1 active
    click("Button10");
    ToolWindow* group = windows->get(QStringLiteral("Gruppvillkor"));
    ASSERT_TRUE(group->isVisible());
    auto box = [&](const QString& name) { return control<QCheckBox>(name, group); };
    EXPECT_TRUE(box("CB11")->isEnabled());
    EXPECT_TRUE(box("CB31")->isEnabled());
    EXPECT_FALSE(box("CB12")->isEnabled());
    EXPECT_FALSE(box("CB3100")->isEnabled());

    QTest::mouseClick(box("CB21"), Qt::LeftButton);
    EXPECT_EQ(m.GroupConditionMember[2][1], 1);
    QTest::mouseClick(box("CBA2"), Qt::LeftButton);
    EXPECT_EQ(m.GroupConditionActive[2], 1);

    // Making condition 2 active enables its three boxes at once.
    click("aktiv2");
    EXPECT_TRUE(box("CB12")->isEnabled());
    EXPECT_TRUE(box("CB22")->isEnabled());
    EXPECT_FALSE(box("CB13")->isEnabled());

    // Condition 1 inactive: its boxes grey out and keep their tick.
    click("aktiv1");
    EXPECT_FALSE(box("CB21")->isEnabled());
    EXPECT_TRUE(box("CB21")->isChecked());

    unsigned long recounts = 0;
    QObject::connect(&m, &Model::changed, group, [&](unsigned c) { recounts += (c & Model::Ranks) ? 1 : 0; });
    auto* high = control<QLineEdit>("E1H", group);
    high->selectAll();
    QTest::keyClicks(high, QStringLiteral("150"));
    EXPECT_EQ(m.GroupConditionBounds[1].high, 100);
    EXPECT_EQ(high->text(), "150");
    // Going over to another window does not leave the edit: no notice, no recount.
    const unsigned long recountsBefore = recounts;
    QFocusEvent away(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(high, &away);
    EXPECT_TRUE(dialogs.texts(Kind::Notice).isEmpty());
    EXPECT_EQ(high->text(), "150");
    EXPECT_EQ(recounts, recountsBefore);
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(high, &out);
    EXPECT_EQ(dialogs.texts(Kind::Notice), QStringList{"Antal villkor?"});
    EXPECT_EQ(high->text(), "100");
    EXPECT_EQ(recounts, recountsBefore);
    // "150" stored 100, the bound it had: leaving it again with its plain
    // stored value recounts nothing either.
    QApplication::sendEvent(high, &out);
    EXPECT_EQ(recounts, recountsBefore);
    EXPECT_EQ(dialogs.texts(Kind::Notice).size(), 1);

    auto* low = control<QLineEdit>("E3L", group);
    low->selectAll();
    QTest::keyClicks(low, QStringLiteral("7x"));
    EXPECT_EQ(low->text(), "7");
    EXPECT_EQ(m.GroupConditionBounds[3].low, 7);

    // Closing the start-number window closes the group window with it.
    win->close();
    EXPECT_FALSE(group->isVisible());
    EXPECT_EQ(m.GroupWindowOpen, 0);
}

// Leaving a bound of "Gruppvillkor" discards the main window's built system
// only when the bound changed since the edit was last left.
TEST_F(StartNumberWindowTest, LeavingAnUnchangedBoundKeepsTheBuiltSystem) {
    RecountRankState(m);
    auto* main = windows->as<MainWindow>(QStringLiteral("D75a"));
    ASSERT_NE(main, nullptr);
    WindowTest::click<QPushButton>(main, QStringLiteral("Button16"));  // "Startnr, kusk"
    click("Button10");  // "Gruppvillkor"
    ToolWindow* group = windows->get(QStringLiteral("Gruppvillkor"));
    ASSERT_TRUE(group->isVisible());
    auto edit = [&](int g, char side) { return control<QLineEdit>(QStringLiteral("E%1%2").arg(g).arg(QLatin1Char(side)), group); };
    auto mainLabel = [&](const char* name) { return find<QLabel>(main, QString::fromLatin1(name))->text(); };
    // A click into the edit, and Tab.
    auto enter = [&](QLineEdit* e) {
        QTest::mouseClick(e, Qt::LeftButton);
        ASSERT_EQ(QApplication::focusWidget(), e);
    };
    auto tab = [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); };
    auto retype = [](QLineEdit* e, const QString& typed) {
        e->selectAll();
        QTest::keyClicks(e, typed);
    };

    const struct {
        const char* name;
        std::function<void()> leave;
        bool kept;
        QStringList notices;
    } steps[] = {
        {"a Tab through all six bounds", [&] {
             for (int g = 1; g <= 3; ++g) {
                 enter(edit(g, 'L'));
                 tab();
                 ASSERT_EQ(QApplication::focusWidget(), edit(g, 'H'));
                 tab();
                 ASSERT_EQ(QApplication::focusWidget(), control<QCheckBox>(QStringLiteral("CBA%1").arg(g), group));
             }
         }, true, {}},
        {"5 typed and the bound typed back", [&] {
             enter(edit(2, 'H'));
             retype(edit(2, 'H'), QStringLiteral("5"));
             retype(edit(2, 'H'), QStringLiteral("100"));
             tab();
         }, true, {}},
        {"a refused text of the same bound", [&] {
             enter(edit(2, 'L'));
             retype(edit(2, 'L'), QStringLiteral("00"));
             tab();
         }, true, {QStringLiteral("Antal villkor?")}},
        {"a changed bound", [&] {
             enter(edit(3, 'L'));
             retype(edit(3, 'L'), QStringLiteral("2"));
             tab();
         }, false, {}},
        {"a refused text of a changed bound", [&] {
             enter(edit(1, 'H'));
             retype(edit(1, 'H'), QStringLiteral("050"));
             tab();
             EXPECT_EQ(edit(1, 'H')->text(), QStringLiteral("50"));
         }, true, {QStringLiteral("Antal villkor?")}},
        {"then the bound it was refused with, unchanged", [&] {
             enter(edit(1, 'H'));
             tab();
         }, false, {}},
    };
    for (const auto& step : steps) {
        if (m.CouponSystemBuilt == 0) WindowTest::click<QPushButton>(main, QStringLiteral("Berekna"));  // "Flerkupongsystem"
        ASSERT_EQ(m.CouponSystemBuilt, 1) << step.name;
        const QString rows = mainLabel("LabelRadantal"), coupons = mainLabel("LabelKup");
        ASSERT_FALSE(rows.isEmpty()) << step.name;
        QApplication::setActiveWindow(group);
        dialogs.clear();
        step.leave();
        EXPECT_EQ(dialogs.texts(Kind::Notice), step.notices) << step.name;
        EXPECT_EQ(m.CouponSystemBuilt == 1, step.kept) << step.name;
        EXPECT_EQ(mainLabel("LabelRadantal"), step.kept ? rows : QString()) << step.name;
        EXPECT_EQ(mainLabel("LabelKup"), step.kept ? coupons : QString()) << step.name;
    }
    EXPECT_EQ(m.GroupConditionBounds[3].low, 2);
    EXPECT_EQ(m.GroupConditionBounds[1].high, 50);
}
