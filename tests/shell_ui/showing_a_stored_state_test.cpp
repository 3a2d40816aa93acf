// Looking at what is stored changes nothing: a window that shows a stored
// condition in its controls (scrolling to it, opening the window, a load)
// keeps the system on show, even smart rows that cannot be drawn again, and
// the quit question still offers it for saving.

#include "conditions/PointConditions.h"
#include "model/Model.h"
#include "shell/ui/MainWindow.h"

#include "SystemScenarios.h"
#include "WindowTest.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

using Kind = RecordingDialogs::Kind;

namespace {

struct ShowingAStoredState : WindowTest<> {
    MainWindow* main = nullptr;

    ShowingAStoredState() {
        createWindows();
        main = windows->as<MainWindow>(QStringLiteral("D75a"));
        main->show();
        scenario::rankSmallField(m);
        // Stored states that differ from one condition, or group, to the next.
        // Start-number condition 1 is active with a mark, condition 2 is not.
        m.StartNumberConditionMarks[1][1][1] = 1;
        m.StartNumberConditionActive[1] = 1;
        // Point condition 2: its sum test active, a point and a comment.
        m.PointSumActive[2] = 1;
        m.PointSumMin[2] = 30;
        m.PointConditionPoints[2][1][1] = 50;
        m.PointConditionComment[2] = QStringLiteral("två");
        RecountActivePointConditions(m);
        // Number group 5 of the other conditions, and group 2 of "Gruppvillkor".
        m.NumberGroupMember[3][5] = 1;
        m.NumberGroupMaxLegs[5] = 3;
        m.NumberGroupMinLegs[5] = 1;
        m.NumberGroupRequire[5] = 1;
        m.GroupConditionMember[2][1] = 1;
        m.GroupConditionActive[2] = 1;
        m.GroupConditionBounds[2] = {1, 3};
    }
    ToolWindow* open(const char* name) {
        ToolWindow* w = windows->get(QString::fromLatin1(name));
        windows->open(QString::fromLatin1(name));
        QApplication::setActiveWindow(w);
        QApplication::processEvents();
        return w;
    }
    // The scroll bar moved as the user moves it, to each position in turn.
    void scroll(const char* window, const char* bar, std::initializer_list<int> positions) {
        auto* s = find<QScrollBar>(open(window), QString::fromLatin1(bar));
        for (const int p : positions) {
            s->setValue(p);
            QApplication::processEvents();
        }
    }
    QString rowsLabel() const { return find<QLabel>(main, QStringLiteral("LabelRadantal"))->text(); }
};

}  // namespace

TEST_F(ShowingAStoredState, KeepsTheSystemOnShow) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("visat"));
    const struct {
        const char* name;
        std::function<void()> look;
        bool saved = false;  // the system on show afterwards was read from a file
    } roads[] = {
        {"scrolling in \"Villkor på startnummer\" to conditions of other aktiv flags and back",
         [&] {
             scroll("Radvillkor", "ScrollBar1", {2, 3, 1});
             EXPECT_FALSE(find<QCheckBox>(windows->get(QStringLiteral("Radvillkor")), QStringLiteral("aktiv2"))->isChecked());
         }},
        {"opening \"Villkor på startnummer\"",
         [&] {
             windows->get(QStringLiteral("Radvillkor"))->hide();
             ToolWindow* w = open("Radvillkor");
             EXPECT_TRUE(find<QCheckBox>(w, QStringLiteral("aktiv1"))->isChecked());
         }},
        {"scrolling in the point conditions to one of other boxes, points and comment and back",
         [&] {
             scroll("Chansvillkor", "ScrollBar1", {2});
             ToolWindow* w = windows->get(QStringLiteral("Chansvillkor"));
             EXPECT_TRUE(find<QCheckBox>(w, QStringLiteral("CBSummaaktiv"))->isChecked());
             EXPECT_EQ(find<QSpinBox>(w, QStringLiteral("vch11"))->value(), 50);
             EXPECT_EQ(find<QLineEdit>(w, QStringLiteral("Edit1"))->text(), QStringLiteral("två"));
             scroll("Chansvillkor", "ScrollBar1", {1});
         }},
        {"scrolling the number groups of the other conditions and back",
         [&] {
             scroll("Ovrigavillkor", "Rullist", {4});
             EXPECT_TRUE(find<QCheckBox>(windows->get(QStringLiteral("Ovrigavillkor")), QStringLiteral("ovrk1"))->isChecked());
             scroll("Ovrigavillkor", "Rullist", {0});
         }},
        {"opening \"Gruppvillkor\"",
         [&] {
             ToolWindow* w = open("Gruppvillkor");
             EXPECT_TRUE(find<QCheckBox>(w, QStringLiteral("CB21"))->isChecked());
             EXPECT_EQ(find<QLineEdit>(w, QStringLiteral("E2H"))->text(), QStringLiteral("3"));
             w->close();
         }},
        {"a load with \"Villkor på startnummer\" open on a pair whose flags the file changes",
         [&] {
             // Saved with condition 2 active; then rows drawn anew with it inactive.
             m.StartNumberConditionActive[2] = 1;
             dialogs.files.push_back(file);
             WindowTest::click<QPushButton>(main, QStringLiteral("Button9"));  // "Spara system"
             m.StartNumberConditionActive[2] = 0;
             ASSERT_TRUE(scenario::fourSmartRows(m));
             open("Radvillkor");
             ASSERT_FALSE(find<QCheckBox>(windows->get(QStringLiteral("Radvillkor")), QStringLiteral("aktiv2"))->isChecked());
             dialogs.files.push_back(file + QStringLiteral(".V75"));
             WindowTest::click<QPushButton>(main, QStringLiteral("Button8"));  // "Hämta system", "Nej" to saving
             EXPECT_TRUE(find<QCheckBox>(windows->get(QStringLiteral("Radvillkor")), QStringLiteral("aktiv2"))->isChecked());
         },
         true},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.name);
        ASSERT_TRUE(scenario::fourSmartRows(m));
        const QString rows = rowsLabel();
        ASSERT_FALSE(rows.isEmpty());
        road.look();
        EXPECT_EQ(m.shown.SingleRowsPresent, 1);
        EXPECT_EQ(rowsLabel(), rows);
        // The quit question offers the rows drawn; "Nej" to each keeps the program.
        EXPECT_EQ(m.shown.SystemSaved, road.saved ? 1 : 0);
        dialogs.clear();
        dialogs.answers = {false, false};
        main->close();
        QStringList asked{QStringLiteral("Ska programmet stängas?")};
        if (!road.saved) asked.prepend(QStringLiteral("Ska systemet sparas innan programmet stängs?"));
        EXPECT_EQ(dialogs.texts(Kind::Question), asked);
        for (const char* name : {"Radvillkor", "Chansvillkor", "Ovrigavillkor", "Gruppvillkor"})
            windows->get(QString::fromLatin1(name))->hide();
    }
}
