// The start-number condition window and the group-condition window, driven
// through their real controls.

#include "conditions/ui/GroupConditionsWindow.h"
#include "conditions/ui/StartNumberConditionWindow.h"
#include "model/Colours.h"
#include "model/Model.h"
#include "model/SystemOnShow.h"
#include "ranking/RankRecount.h"
#include "shell/ui/MainWindow.h"
#include "systemfile/SystemFileData.h"
#include "systemfile/SystemFileFormat.h"

#include "Printers.h"
#include "RankMarks.h"
#include "SystemScenarios.h"
#include "WindowTest.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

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
    click("Button5");  // "Klistra in" in panel 1
    EXPECT_EQ(m.StartNumberConditionMarks[2][2][1], 1);
    EXPECT_EQ(m.StartNumberConditionMarks[5][3][1], 1);
    EXPECT_EQ(m.StartNumberConditionForbiddenCounts[1][1], 1);
    EXPECT_EQ(m.StartNumberConditionComment[1], "två hästar");
    EXPECT_EQ(control<QLineEdit>("Edit1")->text(), "två hästar");
    EXPECT_EQ(m.StartNumberConditionActive[1], 0);  // not copied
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
    // Typing puts nothing in force.
    EXPECT_EQ(m.GroupConditionBounds[3].low, 0);

    // Closing the start-number window closes the group window with it, which
    // leaves the edit: the bound typed is in force.
    win->close();
    EXPECT_FALSE(group->isVisible());
    EXPECT_EQ(m.GroupWindowOpen, 0);
    EXPECT_EQ(m.GroupConditionBounds[3].low, 7);
    EXPECT_TRUE(dialogs.texts(Kind::Notice) == QStringList{"Antal villkor?"});
}

// The main window on show beside the condition window, which its "Startnr,
// kusk" opens with the switch of the start-number conditions ticked.
struct MainShownTest : StartNumberWindowTest {
    MainWindow* main = nullptr;

    MainShownTest() {
        RecountRankState(m);
        main = windows->as<MainWindow>(QStringLiteral("D75a"));
        main->show();
    }
    void openFromMain() { WindowTest::click<QPushButton>(main, QStringLiteral("Button16")); }  // "Startnr, kusk"
    QString mainLabel(const char* name) const { return find<QLabel>(main, QString::fromLatin1(name))->text(); }
    bool onShow() const { return SystemOnShow(m); }
};

// "Klistra in" discards the system on show when it changes the condition's
// marks or count flags, and keeps it when the condition gives the same rows.
TEST_F(MainShownTest, APasteThatChangesTheConditionDiscardsTheSystem) {
    openFromMain();
    ASSERT_TRUE(win->isVisible());
    ASSERT_TRUE(m.VlkstartnrJA);
    // Start numbers 1..4 ranked in every leg: 4^7 rows, a quarter of them
    // with start number 1 in a given leg.
    const struct {
        const char* name;
        QStringList one, two;  // cells pressed and count labels clicked in each panel
        const char* comment;   // typed into panel 2's comment
        int before;            // rows with both conditions
        bool kept;
        int after;  // rows of "Beräkna radantal" after the paste
    } cases[] = {
        {"an empty condition over a marked one", {"v1a11", "v11"}, {}, "", 12288, false, 16384},
        {"other marks, the same count flags", {"v1a11", "v11"}, {"v2a21", "v21"}, "", 9216, false, 12288},
        {"the same marks, no count forbidden", {"v1a11", "v11"}, {"v2a11"}, "", 12288, false, 16384},
        {"the same marks and count flags", {"v1a11", "v11"}, {"v2a11", "v21"}, "", 12288, true, 12288},
        {"only another comment", {"v1a11", "v11"}, {"v2a11", "v21"}, "annan", 12288, true, 12288},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        click("Button8");  // "Radera" in both panels
        click("Button9");
        for (const QString& name : c.one + c.two) {
            if (name.startsWith(QLatin1String("v1a")) || name.startsWith(QLatin1String("v2a"))) press(name);
            else click(name);
        }
        type(control<QLineEdit>("Edit2"), QString::fromLatin1(c.comment));
        click("Button3");  // "Beräkna radantal"
        ASSERT_TRUE(onShow());
        ASSERT_EQ(mainLabel("LabelRadantal"), QStringLiteral("%1 rader").arg(c.before));

        click("Button6");  // "Kopiera" of panel 2
        click("Button5");  // "Klistra in" in panel 1
        EXPECT_EQ(m.StartNumberConditionComment[1], QString::fromLatin1(c.comment));
        EXPECT_EQ(onShow(), c.kept);
        EXPECT_EQ(mainLabel("LabelRadantal"), c.kept ? QStringLiteral("%1 rader").arg(c.before) : QString());
        // The paste itself leaves the copy to paste again.
        EXPECT_EQ(m.StartNumberConditionClipFilled, 1);

        click("Button3");
        EXPECT_EQ(mainLabel("LabelRadantal"), QStringLiteral("%1 rader").arg(c.after));
    }
    EXPECT_TRUE(dialogs.texts(Kind::Notice).isEmpty());
}

// Showing a condition changes nothing: scrolling to conditions whose aktiv
// flags differ keeps the system on show and the copy buffer, and the
// window's activation keeps the system (it empties the buffer, as every
// activation does). A change the bettor makes still discards the system: a
// click on an aktiv box, a cell or a count.
TEST_F(MainShownTest, ShowingAConditionKeepsTheSystemAChangeDiscardsIt) {
    openFromMain();
    press("v1a11");  // condition 1 active, condition 2 not
    const struct {
        const char* name;
        std::function<void()> act;
        bool kept;
        bool clip;  // the copy buffer stays filled
    } roads[] = {
        {"scrolling to conditions of other flags and back", [&] {
             auto* scroll = control<QScrollBar>("ScrollBar1");
             for (const int p : {2, 3, 1}) scroll->setValue(p);
         }, true, true},
        {"the window activated again", [&] {
             win->hide();
             openFromMain();
         }, true, false},
        {"a click on an aktiv box", [&] { click("aktiv2"); }, false, false},
        {"a click on a cell", [&] { press("v2a12"); }, false, false},
        {"a click on a count", [&] { click("v20"); }, false, false},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.name);
        control<QScrollBar>("ScrollBar1")->setValue(1);
        click("Button3");  // "Beräkna radantal"
        ASSERT_TRUE(onShow());
        const QString rows = mainLabel("LabelRadantal");
        click("Button4");  // "Kopiera" condition 1
        road.act();
        EXPECT_EQ(onShow(), road.kept);
        EXPECT_EQ(mainLabel("LabelRadantal"), road.kept ? rows : QString());
        EXPECT_EQ(m.StartNumberConditionClipFilled, road.clip ? 1 : 0);
    }
    EXPECT_EQ(m.StartNumberConditionActive[1], 1);
    EXPECT_EQ(m.StartNumberConditionActive[2], 1);
}

// One copy goes into several conditions: the discard of the first paste does
// not empty the buffer, a later change does.
TEST_F(MainShownTest, ACopyPastesIntoSeveralConditionsThroughADiscard) {
    openFromMain();
    press("v2a23");  // condition 2: start number 3 of leg 2
    click("v20");
    control<QScrollBar>("ScrollBar1")->setValue(10);
    press("v2a11");  // condition 11 active, as condition 2
    control<QScrollBar>("ScrollBar1")->setValue(1);
    click("Button3");
    ASSERT_TRUE(onShow());
    click("Button6");  // "Kopiera" condition 2
    click("Button5");  // into condition 1
    EXPECT_FALSE(onShow());
    control<QScrollBar>("ScrollBar1")->setValue(10);  // both boxes as they were: the buffer stays
    click("Button5");  // into condition 10
    EXPECT_EQ(m.StartNumberConditionMarks[2][3][1], 1);
    EXPECT_EQ(m.StartNumberConditionMarks[2][3][10], 1);
    EXPECT_EQ(m.StartNumberConditionForbiddenCounts[0][10], 1);
    EXPECT_EQ(background("v1a23"), colours::fromBgr(colours::clAqua));

    press("v1a44");  // a change of its own empties the buffer
    EXPECT_EQ(m.StartNumberConditionClipFilled, 0);
}

// The system on show always belongs to the bounds of "Gruppvillkor" in
// force: typing puts nothing in force and discards nothing, and leaving an
// edit, whichever way, or a press that reads the bounds, discards the system
// only when a bound then differs from those it was built with.
struct GroupBoundWindowTest : MainShownTest {
    ToolWindow* group = nullptr;
    std::vector<int> builtWith;

    GroupBoundWindowTest() { group = windows->get(QStringLiteral("Gruppvillkor")); }
    void openGroup() {
        if (!win->isVisible()) openFromMain();
        click("Button10");  // "Gruppvillkor"
        QApplication::setActiveWindow(group);
        ASSERT_TRUE(group->isVisible());
    }
    QLineEdit* edit(int g, char side) const {
        return control<QLineEdit>(QStringLiteral("E%1%2").arg(g).arg(QLatin1Char(side)), group);
    }
    std::vector<int> bounds() const {
        std::vector<int> b;
        for (int g = 1; g <= 3; ++g) b.insert(b.end(), {m.GroupConditionBounds[g].low, m.GroupConditionBounds[g].high});
        return b;
    }
    // A click into the edit.
    void enter(QLineEdit* e) {
        QTest::mouseClick(e, Qt::LeftButton);
        ASSERT_EQ(QApplication::focusWidget(), e);
    }
    static void tab() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }
    // Types over the whole text, key by key; nothing goes while typing.
    void retype(QLineEdit* e, const QString& typed) {
        const bool shown = onShow();
        e->selectAll();
        if (typed.isEmpty()) QTest::keyClick(e, Qt::Key_Backspace);
        for (const QChar ch : typed) {
            QTest::keyClicks(e, QString(ch));
            EXPECT_EQ(onShow(), shown) << "while typing " << typed.toStdString();
        }
    }
    void build() {
        WindowTest::click<QPushButton>(main, QStringLiteral("Berekna"));  // "Flerkupongsystem"
        builtWith = bounds();
    }
};

TEST_F(GroupBoundWindowTest, TheCouponSystemOnShowBelongsToTheGroupBoundsStored) {
    openGroup();
    // All three groups on, without members: the builds read every bound,
    // and a low bound of 0 lets every row through whatever the high one.
    for (int g = 1; g <= 3; ++g) QTest::mouseClick(control<QCheckBox>(QStringLiteral("CBA%1").arg(g), group), Qt::LeftButton);
    // Typed, then the window closed without leaving the edit; opened again,
    // the edit shows the bound stored, and a Tab through it keeps what is on show.
    auto typeThenClose = [&](const QString& typed, const std::function<void()>& close) {
        enter(edit(1, 'H'));
        retype(edit(1, 'H'), typed);
        close();
        ASSERT_FALSE(group->isVisible());
        openGroup();
        EXPECT_EQ(edit(1, 'H')->text(), QString::number(m.GroupConditionBounds[1].high));
        enter(edit(1, 'H'));
        tab();
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QStringList none;
    const QStringList antalVillkor{QStringLiteral("Antal villkor?")};

    const struct {
        const char* name;
        std::function<void()> act;
        bool kept;
        QStringList notices;
        QStringList questions;
    } steps[] = {
        {"a Tab through all six bounds", [&] {
             for (int g = 1; g <= 3; ++g) {
                 enter(edit(g, 'L'));
                 tab();
                 ASSERT_EQ(QApplication::focusWidget(), edit(g, 'H'));
                 tab();
                 ASSERT_EQ(QApplication::focusWidget(), control<QCheckBox>(QStringLiteral("CBA%1").arg(g), group));
             }
         }, true, none, none},
        {"150 typed over 100", [&] {
             enter(edit(1, 'H'));
             retype(edit(1, 'H'), QStringLiteral("150"));
             EXPECT_EQ(m.GroupConditionBounds[1].high, 100);
             tab();
             EXPECT_EQ(edit(1, 'H')->text(), QStringLiteral("100"));
         }, true, antalVillkor, none},
        {"100 typed over 100", [&] {
             enter(edit(2, 'H'));
             retype(edit(2, 'H'), QStringLiteral("100"));
             tab();
         }, true, none, none},
        {"0 typed over 0", [&] {
             enter(edit(2, 'L'));
             retype(edit(2, 'L'), QStringLiteral("0"));
             tab();
         }, true, none, none},
        {"00 typed over 0", [&] {
             enter(edit(2, 'L'));
             retype(edit(2, 'L'), QStringLiteral("00"));
             tab();
         }, true, antalVillkor, none},
        {"a changed bound, left by Tab", [&] {
             enter(edit(3, 'H'));
             retype(edit(3, 'H'), QStringLiteral("20"));
             tab();
         }, false, none, none},
        {"a changed bound, left by Enter", [&] {
             enter(edit(3, 'H'));
             retype(edit(3, 'H'), QStringLiteral("30"));
             QTest::keyClick(edit(3, 'H'), Qt::Key_Return);
             EXPECT_EQ(QApplication::focusWidget(), edit(3, 'H'));
         }, false, none, none},
        {"a changed bound, then a click and a key in the main window, which take nothing", [&] {
             enter(edit(3, 'H'));
             retype(edit(3, 'H'), QStringLiteral("40"));
             QApplication::setActiveWindow(main);
             QTest::mouseClick(find<QLabel>(main, QStringLiteral("LabelRadantal")), Qt::LeftButton);
             QTest::keyClick(main, Qt::Key_Shift);
             EXPECT_EQ(edit(3, 'H')->text(), QStringLiteral("40"));
             EXPECT_EQ(m.GroupConditionBounds[3].high, 30);
         }, true, none, none},
        {"a changed bound, back in the window and left", [&] {
             enter(edit(3, 'H'));
             EXPECT_EQ(edit(3, 'H')->text(), QStringLiteral("40"));
             retype(edit(3, 'H'), QStringLiteral("20"));
             tab();
         }, false, none, none},
        {"a changed bound, the window closed by \"Tillbaka\" of \"Startnr, kusk\"", [&] {
             typeThenClose(QStringLiteral("10"), [&] { click("Button2"); });
         }, false, none, none},
        {"a changed bound, the window closed by its close box", [&] {
             typeThenClose(QStringLiteral("20"), [&] { group->close(); });
         }, false, none, none},
        {"an empty bound, the window closed", [&] {
             typeThenClose(QString(), [&] { group->close(); });
             EXPECT_EQ(edit(1, 'H')->text(), QStringLiteral("20"));
         }, true, none, none},
        {"a changed bound typed back before leaving", [&] {
             enter(edit(2, 'H'));
             retype(edit(2, 'H'), QStringLiteral("5"));
             retype(edit(2, 'H'), QStringLiteral("100"));
             tab();
         }, true, none, none},
        {"a refused text of a changed bound", [&] {
             enter(edit(1, 'H'));
             retype(edit(1, 'H'), QStringLiteral("050"));
             tab();
             EXPECT_EQ(edit(1, 'H')->text(), QStringLiteral("50"));
         }, false, antalVillkor, none},
        {"a Tab through the bound refused before", [&] {
             enter(edit(1, 'H'));
             tab();
         }, true, none, none},
        {"a build while typing, then Tab", [&] {
             enter(edit(2, 'H'));
             retype(edit(2, 'H'), QStringLiteral("5"));
             build();
             ASSERT_EQ(m.shown.CouponSystemBuilt, 1);
             EXPECT_EQ(m.GroupConditionBounds[2].high, 5);
             openGroup();
             enter(edit(2, 'H'));
             tab();
         }, true, none, none},
        {"a keystroke that leaves no number", [&] {
             enter(edit(3, 'H'));
             edit(3, 'H')->selectAll();
             QTest::keyClick(edit(3, 'H'), Qt::Key_Minus);
             EXPECT_EQ(edit(3, 'H')->text(), QStringLiteral("20"));
             EXPECT_EQ(edit(3, 'H')->selectedText(), QStringLiteral("20"));
             EXPECT_EQ(m.GroupConditionBounds[3].high, 20);
             QTest::keyClick(edit(3, 'H'), Qt::Key_1);  // over the selection still there
             EXPECT_EQ(edit(3, 'H')->text(), QStringLiteral("1"));
             EXPECT_EQ(m.shown.CouponSystemBuilt, 1);
             tab();
         }, false, none, none},
        {"a load while typing", [&] {
             const std::vector<int> saved = bounds();
             dialogs.files.push_back(dir.filePath(QStringLiteral("grupper")));
             WindowTest::click<QPushButton>(main, QStringLiteral("Button9"));  // "Spara system"
             openGroup();
             enter(edit(1, 'H'));
             retype(edit(1, 'H'), QStringLiteral("7"));
             dialogs.files.push_back(dir.filePath(QStringLiteral("grupper.V75")));
             WindowTest::click<QPushButton>(main, QStringLiteral("Button8"));  // "Hämta system"
             ASSERT_EQ(m.shown.CouponSystemBuilt, 1);
             EXPECT_EQ(bounds(), saved);
             builtWith = saved;
             EXPECT_FALSE(group->isVisible());
             openGroup();
             EXPECT_EQ(edit(1, 'H')->text(), QStringLiteral("50"));
             enter(edit(1, 'H'));
             tab();
         }, true, none, none},
        {"a changed bound kept as typed by quitting (\"Nej\" to closing)", [&] {
             enter(edit(3, 'H'));
             retype(edit(3, 'H'), QStringLiteral("9"));
             dialogs.answers = {false};
             main->close();
             ASSERT_TRUE(main->isVisible());
             EXPECT_EQ(edit(3, 'H')->text(), QStringLiteral("9"));
         }, true, none, {QStringLiteral("Ska programmet stängas?")}},
    };
    for (const auto& step : steps) {
        if (m.shown.CouponSystemBuilt == 0) build();
        ASSERT_EQ(m.shown.CouponSystemBuilt, 1) << step.name;
        if (!group->isVisible()) openGroup();
        QApplication::setActiveWindow(group);
        dialogs.clear();
        step.act();
        EXPECT_EQ(dialogs.texts(Kind::Notice), step.notices) << step.name;
        EXPECT_EQ(dialogs.texts(Kind::Question), step.questions) << step.name;
        EXPECT_EQ(m.shown.CouponSystemBuilt == 1, step.kept) << step.name;
        EXPECT_EQ(mainLabel("LabelRadantal").isEmpty(), !step.kept) << step.name;
        if (m.shown.CouponSystemBuilt == 1) EXPECT_EQ(bounds(), builtWith) << step.name;
    }
    EXPECT_EQ(bounds(), (std::vector<int>{0, 50, 0, 5, 0, 1}));
}

// A bound typed and not left is taken by nothing but leaving its edit or a
// press that reads the bounds: not a bare modifier or a key the main window
// ignores, not a click there, not quitting, logging out or a quit from outside
// (the main window asks before any other window closes) answered "Nej", a
// save asked for and cancelled, nor "Hämta system" cancelled; with a system
// on show or none, however the main window was reached. The system stays,
// the text stays in its edit, and a Tab through it then puts it in force.
TEST_F(GroupBoundWindowTest, NothingButLeavingOrAReadingPressTakesABoundTyped) {
    const QString quitSave = QStringLiteral("Ska systemet sparas innan programmet stängs?");
    const QString quit = QStringLiteral("Ska programmet stängas?");
    const QString loadSave = QStringLiteral("Ska systemet sparas innan nytt system hämtas in?");
    // A key pressed and released in the main window, with no text.
    auto key = [&](Qt::Key k) {
        return [this, k] {
            for (const auto action : {QTest::Press, QTest::Release})
                QTest::sendKeyEvent(action, main, k, QString(), Qt::NoModifier);
        };
    };
    const struct {
        const char* name;
        std::function<void()> act;
        std::deque<bool> answers;
        QStringList questions;         // with a system on show
        QStringList questionsWithout;  // with none
        bool needsSystem = false;
    } roads[] = {
        {"Alt", key(Qt::Key_Alt), {}, {}, {}},
        {"Shift", key(Qt::Key_Shift), {}, {}, {}},
        {"Ctrl", key(Qt::Key_Control), {}, {}, {}},
        {"Meta", key(Qt::Key_Meta), {}, {}, {}},
        {"AltGr", key(Qt::Key_AltGr), {}, {}, {}},
        {"a key the main window ignores", key(Qt::Key_F12), {}, {}, {}},
        {"a click on a label of the main window",
         [&] { QTest::mouseClick(find<QLabel>(main, QStringLiteral("LabelRadantal")), Qt::LeftButton); }, {}, {}, {}},
        {"quitting, \"Nej\" to saving and to closing", [&] { main->close(); }, {false, false}, {quitSave, quit}, {quit}},
        {"quitting, \"Ja\" to saving and no file chosen", [&] { main->close(); }, {true}, {quitSave}, {}, true},
        {"logging out, \"Nej\" to saving and to closing", [&] { EXPECT_FALSE(main->sessionMayEnd()); }, {false, false},
         {quitSave, quit}, {quit}},
        {"a quit from outside (the session's end), \"Nej\" to saving and to closing",
         [] {
             QEvent outside(QEvent::Quit);
             QCoreApplication::sendEvent(qApp, &outside);
         },
         {false, false}, {quitSave, quit}, {quit}},
        {"\"Hämta system\", \"Nej\" to saving and no file chosen",
         [&] { WindowTest::click<QPushButton>(main, QStringLiteral("Button8")); }, {false}, {loadSave}, {}},
    };
    // Group 1 on: a build reads its bounds, so the bound left then discards it.
    openGroup();
    QTest::mouseClick(control<QCheckBox>(QStringLiteral("CBA1"), group), Qt::LeftButton);
    for (const auto& road : roads)
        for (const bool system : {true, false})
            for (const bool activated : {false, true}) {
                if (road.needsSystem && !system) continue;
                SCOPED_TRACE(std::string(road.name) + (system ? ", a system on show" : ", no system") +
                             (activated ? ", the main window activated first" : ""));
                openGroup();
                enter(edit(1, 'L'));
                retype(edit(1, 'L'), QStringLiteral("0"));
                tab();
                if (system) build();
                else RecountRankState(m);
                ASSERT_EQ(onShow(), system);
                const QString rows = mainLabel("LabelRadantal");
                enter(edit(1, 'L'));
                retype(edit(1, 'L'), QStringLiteral("3"));
                if (activated) QApplication::setActiveWindow(main);
                dialogs.clear();
                dialogs.answers = road.answers;
                road.act();
                ASSERT_TRUE(main->isVisible());
                EXPECT_EQ(dialogs.texts(Kind::Question), system ? road.questions : road.questionsWithout);
                EXPECT_TRUE(dialogs.texts(Kind::Notice).isEmpty());
                EXPECT_EQ(onShow(), system);
                EXPECT_EQ(mainLabel("LabelRadantal"), rows);
                EXPECT_EQ(m.GroupConditionBounds[1].low, 0);
                ASSERT_TRUE(group->isVisible());
                EXPECT_EQ(edit(1, 'L')->text(), QStringLiteral("3"));
                // Back in the window, the text is left and taken.
                QApplication::setActiveWindow(group);
                enter(edit(1, 'L'));
                tab();
                EXPECT_EQ(m.GroupConditionBounds[1].low, 3);
                EXPECT_FALSE(onShow());
            }
}

// The save question of quitting or of "Hämta system" writes the system on
// show with the bounds it was built with, those in force; the bound typed
// stays in its edit.
TEST_F(GroupBoundWindowTest, TheSaveQuestionWritesTheBoundsInForce) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const struct {
        const char* name;
        std::function<void()> act;
    } roads[] = {
        {"quitting", [&] { main->close(); }},
        {"\"Hämta system\", no file chosen to load", [&] { WindowTest::click<QPushButton>(main, QStringLiteral("Button8")); }},
    };
    // Group 2 on: the system reads its bounds, so taking the one typed would cost it.
    openGroup();
    QTest::mouseClick(control<QCheckBox>(QStringLiteral("CBA2"), group), Qt::LeftButton);
    int n = 0;
    for (const auto& road : roads) {
        SCOPED_TRACE(road.name);
        openGroup();
        enter(edit(2, 'H'));
        retype(edit(2, 'H'), QStringLiteral("40"));
        tab();
        build();
        ASSERT_TRUE(onShow());
        enter(edit(2, 'H'));
        retype(edit(2, 'H'), QStringLiteral("7"));
        const QString path = dir.filePath(QStringLiteral("svar%1.V75").arg(++n));
        dialogs.clear();
        dialogs.answers = {true};
        dialogs.files = {path};
        road.act();
        ASSERT_TRUE(main->isVisible());
        EXPECT_EQ(m.shown.SystemSaved, 1);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const std::optional<SystemFileData> d = systemfile::ParseSystemFile(file.readAll());
        ASSERT_TRUE(d.has_value());
        EXPECT_EQ(d->groupBounds[4], 40);
        EXPECT_EQ(d->groupBoundTexts[4], QStringLiteral("40"));
        EXPECT_EQ(edit(2, 'H')->text(), QStringLiteral("7"));
        EXPECT_EQ(m.GroupConditionBounds[2].high, 40);
        EXPECT_TRUE(onShow());
    }
}

// A press that reads the bounds takes the text typed and not left, as it
// stands and without a notice: the build and the count of "Flerkupongsystem"
// and "Beräkna radantal", and the smart construction. The text stays as
// typed until the edit is left, and the system is built with its bound.
TEST_F(GroupBoundWindowTest, APressThatReadsTheBoundsTakesTheTextTyped) {
    const struct {
        const char* name;
        std::function<void()> press;
    } presses[] = {
        {"\"Flerkupongsystem\"", [&] { build(); }},
        {"\"Beräkna radantal\"", [&] { click("Button3"); }},
        {"the smart construction", [&] { ASSERT_TRUE(scenario::fourSmartRows(m, true)); }},
    };
    // Group 1 on, without members: every row has none of them fulfilled.
    openGroup();
    QTest::mouseClick(control<QCheckBox>(QStringLiteral("CBA1"), group), Qt::LeftButton);
    for (const auto& p : presses) {
        SCOPED_TRACE(p.name);
        openGroup();
        enter(edit(1, 'H'));
        retype(edit(1, 'H'), QStringLiteral("100"));
        tab();
        build();
        dialogs.clear();
        dialogs.answers = {true, true};  // "Kupongerna raderas" and any other question of the press
        enter(edit(1, 'H'));
        retype(edit(1, 'H'), QStringLiteral("07"));
        p.press();
        EXPECT_EQ(m.GroupConditionBounds[1].high, 7);
        ASSERT_TRUE(onShow());
        ASSERT_TRUE(m.shown.GroupBoundsOfSystem[1].has_value());
        EXPECT_EQ(m.shown.GroupBoundsOfSystem[1]->high, 7);
        EXPECT_TRUE(dialogs.texts(Kind::Notice).isEmpty());
        EXPECT_EQ(edit(1, 'H')->text(), QStringLiteral("07"));
        const QString rows = mainLabel("LabelRadantal");
        openGroup();
        enter(edit(1, 'H'));
        tab();
        EXPECT_EQ(dialogs.texts(Kind::Notice), QStringList{QStringLiteral("Antal villkor?")});
        EXPECT_EQ(edit(1, 'H')->text(), QStringLiteral("7"));
        EXPECT_EQ(mainLabel("LabelRadantal"), rows);
    }
}

// Smart single rows cannot be drawn again without their seed code: a bound
// typed over its own value keeps them, nothing asked; a changed one left
// discards them.
TEST_F(GroupBoundWindowTest, SmartSingleRowsStayUnlessABoundIsChanged) {
    const struct {
        char side;
        int group;
        const char* typed;
        bool kept;
        QStringList notices;
    } cases[] = {
        {'H', 1, "150", true, {QStringLiteral("Antal villkor?")}},
        {'H', 2, "100", true, {}},
        {'L', 3, "0", true, {}},
        {'L', 3, "1", false, {}},
    };
    // Group 3 on: the rows are drawn under its bounds.
    openGroup();
    QTest::mouseClick(control<QCheckBox>(QStringLiteral("CBA3"), group), Qt::LeftButton);
    for (const auto& c : cases) {
        const std::string name = std::string(1, c.side) + std::to_string(c.group) + " " + c.typed;
        openGroup();  // first: "Startnr, kusk" ticks its switch, which discards
        ASSERT_TRUE(scenario::fourSmartRows(m, true)) << name;
        const QString rows = mainLabel("LabelRadantal");
        ASSERT_FALSE(rows.isEmpty()) << name;
        dialogs.clear();
        enter(edit(c.group, c.side));
        retype(edit(c.group, c.side), QString::fromLatin1(c.typed));
        tab();
        EXPECT_EQ(dialogs.texts(Kind::Notice), c.notices) << name;
        EXPECT_EQ(dialogs.texts(Kind::Question), QStringList{}) << name;
        EXPECT_EQ(m.shown.SingleRowsPresent == 1, c.kept) << name;
        EXPECT_EQ(mainLabel("LabelRadantal"), c.kept ? rows : QString()) << name;
    }
}

// Each builder records the bounds it built with, so that a system built
// after a bound was changed and left stays through a Tab over that bound:
// the smart draw, the plain multi-coupon count and the load of single rows
// saved with a bound other than the last one built.
TEST_F(GroupBoundWindowTest, ASystemBuiltAfterABoundChangedStaysOnATabThroughIt) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Group 1 on, without members: every build reads its bounds, and its high
    // bound can fall without emptying the system.
    openGroup();
    QTest::mouseClick(control<QCheckBox>(QStringLiteral("CBA1"), group), Qt::LeftButton);
    // Types the bound and leaves it: whatever was on show read another.
    auto changeHigh = [&](int value) {
        openGroup();
        enter(edit(1, 'H'));
        retype(edit(1, 'H'), QString::number(value));
        tab();
        ASSERT_FALSE(onShow());
    };
    const struct {
        const char* name;
        std::function<void()> build;
    } roads[] = {
        {"smart rows", [&] { ASSERT_TRUE(scenario::fourSmartRows(m, true)); }},
        {"a file of single rows saved with a bound other than the last one built", [&] {
             ASSERT_TRUE(scenario::fourSmartRows(m, true));
             const QString path = dir.filePath(QStringLiteral("andra"));
             dialogs.files.push_back(path);
             WindowTest::click<QPushButton>(main, QStringLiteral("Button9"));  // "Spara system"
             changeHigh(m.GroupConditionBounds[1].high - 1);
             ASSERT_TRUE(scenario::fourSmartRows(m, true));
             dialogs.files.push_back(path + QStringLiteral(".V75"));
             WindowTest::click<QPushButton>(main, QStringLiteral("Button8"));  // "Hämta system"
             ASSERT_EQ(m.shown.SingleRowsPresent, 1);
         }},
        {"a plain count", [&] {
             QTest::mouseClick(find<QCheckBox>(main, QStringLiteral("VlkstartnrJA")), Qt::LeftButton);
             ASSERT_FALSE(m.VlkstartnrJA);
             WindowTest::click<QPushButton>(main, QStringLiteral("Berekna"));  // "Flerkupongsystem"
             ASSERT_EQ(m.PlainCountUsed, 1);
         }},
    };
    int high = 100;
    for (const auto& road : roads) {
        SCOPED_TRACE(road.name);
        changeHigh(--high);
        road.build();
        ASSERT_TRUE(onShow());
        const QString rows = mainLabel("LabelRadantal");
        openGroup();
        enter(edit(1, 'H'));
        tab();
        EXPECT_TRUE(onShow());
        EXPECT_EQ(mainLabel("LabelRadantal"), rows);
        high = m.GroupConditionBounds[1].high;
    }
}

namespace {

// Horses 1 and 2 of every leg ranked A with 50 points each; start-number
// condition 1 on start number 1 of every leg with its count 0 red, in
// group 1 switched on.
struct GroupBoundChanceTest : GroupBoundWindowTest {
    ToolWindow* chance = nullptr;

    GroupBoundChanceTest() {
        for (int leg = 1; leg <= 7; ++leg) {
            for (int h = 1; h <= 4; ++h) setHorseRank(m, leg, h, h <= 2 ? 1 : 0);
            m.SingleRowPoints[leg][1] = m.SingleRowPoints[leg][2] = 50;
        }
        RecountRankState(m);
        chance = windows->get(QStringLiteral("Chans"));
        openGroup();
        for (int leg = 1; leg <= 7; ++leg) press(QStringLiteral("v1a%1%2").arg(leg).arg(1));
        click("v10");
        QTest::mouseClick(control<QCheckBox>(QStringLiteral("CB11"), group), Qt::LeftButton);
        QTest::mouseClick(control<QCheckBox>(QStringLiteral("CBA1"), group), Qt::LeftButton);
    }
    QString chanceText(const QString& name) const { return find<QLabel>(chance, name)->text(); }
    // The seven figures that a change empties.
    QStringList figures() const {
        QStringList f;
        for (const char* name : {"Lch7", "Lch6", "Lch5", "Lverde7", "Lverde6", "Lverde5", "Lsumverde"})
            f << chanceText(QString::fromLatin1(name));
        return f;
    }
    // "Chans", no. 1 of every leg as the correct row, "Beräkna".
    void computeChance() {
        WindowTest::click<QPushButton>(main, QStringLiteral("Button27"));
        ASSERT_TRUE(chance->isVisible());
        QApplication::setActiveWindow(chance);
        for (int leg = 1; leg <= 7; ++leg)
            if (m.ChanceCorrectRow[leg] != 1)
                QTest::mouseClick(find<QLabel>(chance, QStringLiteral("rr%1%2").arg(leg).arg(1, 2, 10, QLatin1Char('0'))),
                                  Qt::LeftButton);
        WindowTest::click<QPushButton>(chance, QStringLiteral("Button2"));  // "Beräkna"
    }
    void setLow(const QString& typed) {
        openGroup();
        enter(edit(1, 'L'));
        retype(edit(1, 'L'), typed);
        tab();
    }
};

}  // namespace

// Once a bound edit is left, no win chance computed with other bounds stays
// on show, with a system on show or none; a bound left as it was keeps the
// figures, and the system built with it.
TEST_F(GroupBoundChanceTest, AWinChanceOfOtherBoundsGoesWhenTheBoundIsLeft) {
    const QStringList empty(7, QString());
    const QStringList withLow0{"1", "5", "16", "0", "0", "0", "0"};
    const QStringList withLow1{"1", "6", "17", "0", "0", "0", "0"};
    for (const bool system : {false, true}) {
        SCOPED_TRACE(system ? "a system on show" : "no system on show");
        setLow(QStringLiteral("0"));
        if (system) build();
        ASSERT_EQ(onShow(), system);
        computeChance();
        ASSERT_EQ(figures(), withLow0);

        // Another number typed: the figures read the bound shown, and go;
        // typed back and left, nothing was put in force. A Tab through it
        // then keeps the figures computed again.
        openGroup();
        enter(edit(1, 'L'));
        retype(edit(1, 'L'), QStringLiteral("1"));
        EXPECT_EQ(figures(), empty);
        EXPECT_EQ(onShow(), system);
        retype(edit(1, 'L'), QStringLiteral("0"));
        tab();
        EXPECT_EQ(onShow(), system);
        computeChance();
        EXPECT_EQ(figures(), withLow0);
        openGroup();
        enter(edit(1, 'L'));
        tab();
        EXPECT_EQ(figures(), withLow0);
        EXPECT_EQ(onShow(), system);

        setLow(QStringLiteral("1"));
        EXPECT_EQ(figures(), empty);
        EXPECT_FALSE(onShow());
        EXPECT_TRUE(mainLabel("LabelRadantal").isEmpty());
        computeChance();
        EXPECT_EQ(figures(), withLow1);
        EXPECT_TRUE(dialogs.texts(Kind::Notice).isEmpty());
    }
}

// "Beräkna" of "Chans" reads a bound typed and not left and changes nothing
// else: the figures are those of the bound typed, nothing is put in force,
// the text stays as typed and the system built with the bound in force stays.
// Leaving the edit then puts the bound in force, which takes that system
// away and keeps the figures, which read it.
TEST_F(GroupBoundChanceTest, BeraknaReadsABoundTypedAndNotLeft) {
    const QStringList withLow1{"1", "6", "17", "0", "0", "0", "0"};
    for (const bool system : {false, true}) {
        SCOPED_TRACE(system ? "a system on show" : "no system on show");
        setLow(QStringLiteral("0"));
        if (system) build();
        ASSERT_EQ(onShow(), system);
        openGroup();
        enter(edit(1, 'L'));
        retype(edit(1, 'L'), QStringLiteral("1"));
        computeChance();
        EXPECT_EQ(figures(), withLow1);
        EXPECT_EQ(m.GroupConditionBounds[1].low, 0);
        EXPECT_EQ(edit(1, 'L')->text(), QStringLiteral("1"));
        EXPECT_EQ(onShow(), system);
        openGroup();
        enter(edit(1, 'L'));
        EXPECT_EQ(edit(1, 'L')->text(), QStringLiteral("1"));
        tab();
        EXPECT_EQ(m.GroupConditionBounds[1].low, 1);
        EXPECT_EQ(figures(), withLow1);
        EXPECT_FALSE(onShow());
        EXPECT_TRUE(dialogs.texts(Kind::Notice).isEmpty());
    }
}

// All nine results of "Chans" (the chances, the values and their sum, the
// value over the stake and the count of rows computed) belong to the correct
// row, payouts and bounds they were computed with: another correct row and
// payouts graded in "Rätta", a bound changed and left, or a load that sets the
// points to 0 empties every one of them; a bound typed and changed back before
// it is left, a Tab through it, or a build keeps them, since the calculator
// does not read the system on show.
TEST_F(GroupBoundChanceTest, EveryResultGoesWithTheRowPayoutsOrBoundsItWasComputedWith) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("chans"));
    auto results = [&] {
        QStringList r = figures();
        r << chanceText(QStringLiteral("Lprocentavinsats")) << chanceText(QStringLiteral("Label9"));
        return r;
    };
    ToolWindow* grading = windows->get(QStringLiteral("Retta2"));
    const struct {
        const char* name;
        std::function<void()> act;
        bool kept;
    } roads[] = {
        {"another bound typed, even typed back before it is left", [&] {
             openGroup();
             enter(edit(1, 'L'));
             retype(edit(1, 'L'), QStringLiteral("1"));
             retype(edit(1, 'L'), QStringLiteral("0"));
             tab();
         }, false},
        {"a Tab through the bound", [&] {
             openGroup();
             enter(edit(1, 'L'));
             tab();
         }, true},
        {"a bound changed and left by Tab", [&] { setLow(QStringLiteral("1")); }, false},
        {"another correct row and payouts graded in \"Rätta\"", [&] {
             WindowTest::click<QPushButton>(main, QStringLiteral("Button5"));  // "Rätta"
             ASSERT_TRUE(grading->isVisible());
             QApplication::setActiveWindow(grading);
             for (int leg = 1; leg <= 7; ++leg) {
                 QLabel* cell = find<QLabel>(grading, QStringLiteral("rr%1").arg(leg) + QLatin1String(leg == 7 ? "02" : "01"));
                 if (cell->text().isEmpty()) QTest::mouseClick(cell, Qt::LeftButton);
             }
             typeThenEnter(find<QLineEdit>(grading, QStringLiteral("Utd7Edit")), QStringLiteral("5000"));
             WindowTest::click<QPushButton>(grading, QStringLiteral("Button1"));  // "Rätta"
             EXPECT_FALSE(find<QLabel>(grading, QStringLiteral("N7rett"))->text().isEmpty());
             EXPECT_EQ(m.ChanceCorrectRow[7], 2);
             EXPECT_EQ(m.PayoutPerRow[7], 5000);
             grading->hide();
         }, false},
        {"\"Flerkupongsystem\"", [&] { build(); }, true},
        // A file without single rows keeps no points: the load sets them to 0.
        {"\"Hämta system\" of a coupon system", [&] {
             dialogs.files.push_back(file + QStringLiteral(".V75"));
             WindowTest::click<QPushButton>(main, QStringLiteral("Button8"));
             EXPECT_TRUE(onShow());
             EXPECT_EQ(m.SingleRowPoints[1][1], 0);
         }, false},
    };
    setLow(QStringLiteral("0"));
    build();
    dialogs.files.push_back(file);
    WindowTest::click<QPushButton>(main, QStringLiteral("Button9"));  // "Spara system"
    ASSERT_EQ(m.shown.SystemSaved, 1);
    for (const auto& road : roads) {
        SCOPED_TRACE(road.name);
        setLow(QStringLiteral("0"));
        if (!onShow()) build();
        ASSERT_TRUE(onShow());
        computeChance();
        const QStringList before = results();
        for (const QString& r : before) ASSERT_FALSE(r.isEmpty()) << before.join(QLatin1Char('|')).toStdString();
        road.act();
        EXPECT_EQ(results(), road.kept ? before : QStringList(9, QString()));
    }
}

// A load leaves the bound edits: figures computed with other bounds go even
// when the file brings the same marks, points and row count (single rows
// keep their points in the file).
TEST_F(GroupBoundChanceTest, ALoadOfOtherBoundsTakesAwayFiguresComputedWithThese) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("annan"));
    ToolWindow* smart = windows->get(QStringLiteral("ReduceraF"));
    setLow(QStringLiteral("1"));
    dialogs.answers = {true};
    WindowTest::click<QPushButton>(main, QStringLiteral("Bereknaerader"));  // "Smart reducering"
    ASSERT_TRUE(smart->isVisible());
    WindowTest::click<QRadioButton>(smart, QStringLiteral("RBNyttNy"));
    typeThenLeave(find<QLineEdit>(smart, QStringLiteral("Editradantal")), QStringLiteral("20"));
    WindowTest::click<QPushButton>(smart, QStringLiteral("Konstrueraknapp"));
    ASSERT_EQ(mainLabel("LabelRadantal"), QStringLiteral("20 rader"));
    smart->hide();
    dialogs.files.push_back(file);
    WindowTest::click<QPushButton>(main, QStringLiteral("Button9"));  // "Spara system"
    ASSERT_EQ(m.shown.SystemSaved, 1);

    setLow(QStringLiteral("0"));
    computeChance();
    const QStringList before = figures();
    for (const QString& f : before) ASSERT_FALSE(f.isEmpty()) << before.join(QLatin1Char('|')).toStdString();
    dialogs.answers = {false};  // "Nej" to saving the system on show first, if asked
    dialogs.files.push_back(file + QStringLiteral(".V75"));
    WindowTest::click<QPushButton>(main, QStringLiteral("Button8"));  // "Hämta system"
    ASSERT_EQ(mainLabel("LabelRadantal"), QStringLiteral("20 rader"));
    ASSERT_EQ(m.GroupConditionBounds[1].low, 1);
    ASSERT_EQ(m.chance.EditNRader, QStringLiteral("20"));
    EXPECT_EQ(figures(), QStringList(7, QString()));
}

// A count that stored no system ("0 rader", a condition switch on) was
// counted with the bounds of "Gruppvillkor" stored then: a bound changed and
// left takes it away, a Tab through the bound or a bound typed back to its
// value keeps it.
TEST_F(GroupBoundWindowTest, ACountOfNoRowsGoesWhenABoundIsChangedAndLeft) {
    openGroup();
    QTest::mouseClick(control<QCheckBox>(QStringLiteral("CBA1"), group), Qt::LeftButton);  // the count reads group 1
    // Condition 1 on start number 1 of leg 1, both its counts red: no row passes.
    press(QStringLiteral("v1a11"));
    click(QStringLiteral("v10"));
    click(QStringLiteral("v11"));
    const struct {
        const char* name;
        std::function<void()> act;
        bool kept;
    } steps[] = {
        {"a Tab through the bound", [&] {
             enter(edit(1, 'L'));
             tab();
         }, true},
        {"a bound typed and typed back before it is left", [&] {
             enter(edit(1, 'L'));
             retype(edit(1, 'L'), QStringLiteral("3"));
             retype(edit(1, 'L'), QStringLiteral("0"));
             tab();
         }, true},
        {"a changed bound, left by Tab", [&] {
             enter(edit(1, 'L'));
             retype(edit(1, 'L'), QStringLiteral("3"));
             tab();
         }, false},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        click(QStringLiteral("Button3"));  // "Beräkna radantal"
        ASSERT_EQ(mainLabel("LabelRadantal"), QStringLiteral("0 rader"));
        ASSERT_FALSE(onShow());
        openGroup();
        step.act();
        EXPECT_EQ(mainLabel("LabelRadantal"), step.kept ? QStringLiteral("0 rader") : QString());
    }
    EXPECT_TRUE(dialogs.texts(Kind::Notice).isEmpty());
}
