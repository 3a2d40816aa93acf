// The per-leg start-list windows, the leg pop-ups over the start-list window
// and the leg lists beside the smart-reduction window.

#include "model/Model.h"
#include "startlist/ui/LegWindows.h"
#include "startlist/ui/StartListWindow.h"

#include "TestEnv.h"
#include "WindowTest.h"

#include <QClipboard>
#include <QDir>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

struct LegWindowsTest : WindowTest<> {
    // The start-list window registered as "Data"; the helpers below act on it and on windows
    // looked up by name.
    StartListWindow* startList = nullptr;

    // Not in the constructor: some tests write the settings files first.
    void create() {
        createWindows();
        startList = windows->as<StartListWindow>("Data");
    }
    ToolWindow* win(const QString& name) const { return windows->get(name); }
    QLabel* label(const QString& window, const QString& name) const { return find<QLabel>(win(window), name); }
    // Imports chrome_popular.txt through the start-list window's own Button6.
    void importPage() {
        startList->open();
        QGuiApplication::clipboard()->setText(startListFixture("chrome_popular.txt"));
        click<QPushButton>(startList, QStringLiteral("Button6"));
    }
    void clickLeg(int leg) {
        click<QPushButton>(startList, QStringLiteral("Kavd%1").arg(leg));
    }
    // Both %1 take the leg, so leg 3's pop-up is "F33".
    bool popupShown(int leg) const { return win(QStringLiteral("F%1%1").arg(leg))->isVisible(); }
};

TEST_F(LegWindowsTest, PlacedBesideTheMainWindowWithDefaultOffsets) {
    create();
    // With the main window at 200, 50, leg 1 opens 109 right and 128 down of it, and leg 7 at 475
    // right: 61 pixels more per leg.
    windows->mainWindow()->move(200, 50);
    win(QStringLiteral("Startlista1ny"))->open();
    EXPECT_EQ(win(QStringLiteral("Startlista1ny"))->pos(), QPoint(309, 178));
    win(QStringLiteral("Startlista7ny"))->open();
    EXPECT_EQ(win(QStringLiteral("Startlista7ny"))->pos(), QPoint(675, 178));
    // Dragged away, it jumps back at its next activation, following the main window.
    win(QStringLiteral("Startlista7ny"))->move(10, 10);
    // Moving the main window by 100, 10 and activating leg 7 again puts it 100, 10 further, at
    // 775, 188.
    windows->mainWindow()->move(300, 60);
    win(QStringLiteral("Startlista7ny"))->formActivate();
    EXPECT_EQ(win(QStringLiteral("Startlista7ny"))->pos(), QPoint(775, 188));
}

TEST_F(LegWindowsTest, OffsetsFromTheFileAtStartUp) {
    QDir().mkpath(data.folder());
    // The two CRLF lines of lsh.txt are read at creation, the first as the top offset and the
    // second as the left offset.
    writeBytes(data.file(QStringLiteral("lsh.txt")), "150\r\n40\r\n");
    create();
    EXPECT_EQ(m.StartListWindowTopOffset, 150);
    EXPECT_EQ(m.StartListWindowLeftOffset, 40);
    windows->mainWindow()->move(200, 50);
    win(QStringLiteral("Startlista2ny"))->open();
    // Leg 2 then opens 110 right and 178 down of the main window.
    EXPECT_EQ(win(QStringLiteral("Startlista2ny"))->pos(), QPoint(200 + 110, 50 + 178));
}

TEST_F(LegWindowsTest, ContentsAfterAnImport) {
    create();
    win(QStringLiteral("Startlista1ny"))->open();
    // Before an import, the leg window shows its placeholder lines.
    EXPECT_EQ(label(QStringLiteral("Startlista1ny"), QStringLiteral("h1"))->text(), QStringLiteral("För att se startlistan måste"));
    EXPECT_EQ(label(QStringLiteral("Startlista1ny"), QStringLiteral("h3"))->text(), QStringLiteral("till programmet."));
    importPage();
    const QString w = QStringLiteral("Startlista1ny");
    win(w)->open();
    // Horse 5 of leg 1 is scratched: share, "Str" and name red and struck out, the driver plain.
    EXPECT_EQ(label(w, QStringLiteral("s5"))->text(), QString::number(m.PublicSharePercent[1][5]) + QStringLiteral(" %"));
    // The share label appends " %" to the model's percentage; the odds column reads "Str".
    EXPECT_EQ(label(w, QStringLiteral("o5"))->text(), QStringLiteral("Str"));
    for (const char* n : {"s5", "o5", "h5"}) {
        EXPECT_TRUE(label(w, QString::fromLatin1(n))->font().strikeOut()) << n;
        EXPECT_EQ(label(w, QString::fromLatin1(n))->palette().color(QPalette::WindowText), QColor(Qt::red)) << n;
    }
    EXPECT_FALSE(label(w, QStringLiteral("k5"))->font().strikeOut());
    // A running horse shows the odds of the imported start list, in black.
    EXPECT_EQ(label(w, QStringLiteral("s1"))->text(), QStringLiteral("13 %"));
    EXPECT_EQ(label(w, QStringLiteral("o1"))->text(), m.OddsTexts[1][1]);
    EXPECT_EQ(label(w, QStringLiteral("o1"))->palette().color(QPalette::WindowText), QColor(Qt::black));
    // Start numbers 13..15 do not run in leg 1.
    EXPECT_EQ(label(w, QStringLiteral("s13"))->text(), QString());
    // Share and odds stay empty for absent start numbers, while name labels show the model's text
    // as it is.
    EXPECT_EQ(label(w, QStringLiteral("o13"))->text(), QString());
    EXPECT_EQ(label(w, QStringLiteral("h12"))->text(), m.HorseNames[1][12]);
}

TEST_F(LegWindowsTest, PopupButtonsOpenOneAtATime) {
    create();
    importPage();
    startList->move(100, 40);
    clickLeg(3);
    EXPECT_TRUE(popupShown(3));
    // The pop-up opens at the start-list window's position plus 393, 32.
    EXPECT_EQ(win(QStringLiteral("F33"))->pos(), QPoint(100 + 393, 40 + 32));
    // A second click on the same leg closes it.
    clickLeg(3);
    EXPECT_FALSE(popupShown(3));
    clickLeg(3);
    // Opening leg 5 closes leg 3: one pop-up at a time, and only leg 5's LegWindowOpen flag is
    // set.
    clickLeg(5);
    EXPECT_FALSE(popupShown(3));
    EXPECT_TRUE(popupShown(5));
    for (int leg = 1; leg <= 7; ++leg) EXPECT_EQ(m.LegWindowOpen[leg], leg == 5 ? 1 : 0);
    clickLeg(3);
    EXPECT_TRUE(popupShown(3));
    // A double-click on a label closes; so does a click on its "X".
    QTest::mouseDClick(label(QStringLiteral("F33"), QStringLiteral("LS4")), Qt::LeftButton);
    // A double-click on LS4 closes the pop-up and clears the flag.
    EXPECT_FALSE(popupShown(3));
    EXPECT_EQ(m.LegWindowOpen[3], 0);
    clickLeg(3);
    EXPECT_TRUE(popupShown(3));
    // Label21 is the "X".
    QTest::mouseClick(label(QStringLiteral("F33"), QStringLiteral("Label21")), Qt::LeftButton);
    EXPECT_FALSE(popupShown(3));
    clickLeg(3);
    // A double-click on the bare client area at 250, 440 closes it as well.
    QTest::mouseDClick(win(QStringLiteral("F33"))->client(), Qt::LeftButton, {}, QPoint(250, 440));
    EXPECT_FALSE(popupShown(3));
    EXPECT_EQ(m.LegWindowOpen[3], 0);
}

TEST_F(LegWindowsTest, ClosingTheStartListWindowHidesThePopupButKeepsTheFlag) {
    create();
    importPage();
    clickLeg(2);
    ASSERT_TRUE(popupShown(2));
    // Closing the start-list window hides the pop-up without clearing its flag.
    startList->close();
    EXPECT_FALSE(popupShown(2));
    EXPECT_EQ(m.LegWindowOpen[2], 1);
    startList->open();
    clickLeg(2);  // the flag said open: this click only clears it
    EXPECT_FALSE(popupShown(2));
    // Only the second click opens it again.
    clickLeg(2);
    EXPECT_TRUE(popupShown(2));
}

TEST_F(LegWindowsTest, PopupColumnsAndRowsFollowTheStartListWindow) {
    create();
    importPage();
    // Points set by hand: 45 for horse 1, 0 for horse 2.
    m.HorsePoints[4][1] = 45;
    m.HorsePoints[4][2] = 0;
    clickLeg(4);
    const QString w = QStringLiteral("F44");
    EXPECT_EQ(label(w, QStringLiteral("LP1"))->text(), QString());  // "Poäng" unticked
    EXPECT_EQ(label(w, QStringLiteral("LS1"))->text(), m.PublicShareTexts[4][1]);
    EXPECT_EQ(label(w, QStringLiteral("LO1"))->text(), m.OddsTexts[4][1]);
    // Names get two trailing spaces.
    EXPECT_EQ(label(w, QStringLiteral("Label1"))->text(), m.HorseNames[4][1] + QStringLiteral("  "));
    // Rows stand at 29 * p - 1 in display order, which is share order after the import.
    for (int p = 1; p <= 15; ++p) EXPECT_EQ(label(w, QStringLiteral("Label%1").arg(m.DisplayOrder[4][p]))->y(), 29 * p - 1);
    EXPECT_TRUE(label(w, QStringLiteral("Label15"))->isHidden());  // leg 4 runs 14 horses
    // The pop-up is closed, the columns and order are changed, and then it is reopened to show
    // them.
    clickLeg(4);
    click<QAbstractButton>(startList, QStringLiteral("CBPoeng"));
    click<QAbstractButton>(startList, QStringLiteral("CBStreck"));
    click<QAbstractButton>(startList, QStringLiteral("Button3"));
    clickLeg(4);
    // With points ticked, 45 shows while horse 2's 0 shows as empty; with shares unticked the
    // share is empty; number order puts Label h in row h.
    EXPECT_EQ(label(w, QStringLiteral("LP1"))->text(), QStringLiteral("45"));
    EXPECT_EQ(label(w, QStringLiteral("LP2"))->text(), QString());
    EXPECT_EQ(label(w, QStringLiteral("LS1"))->text(), QString());
    for (int h = 1; h <= 15; ++h) EXPECT_EQ(label(w, QStringLiteral("Label%1").arg(h))->y(), 29 * h - 1);
}

TEST_F(LegWindowsTest, ReductionLegListsNameTheHorsesBesideTheirButton) {
    create();
    importPage();
    win(QStringLiteral("ReduceraF"))->move(50, 20);
    win(QStringLiteral("A3"))->open();
    // A3 opens at ReduceraF's position plus 461, 77 and takes the title "V75-3".
    EXPECT_EQ(win(QStringLiteral("A3"))->pos(), QPoint(50 + 461, 20 + 77));
    EXPECT_EQ(win(QStringLiteral("A3"))->windowTitle(), QStringLiteral("V75-3"));
    for (int h = 1; h <= 15; ++h) {
        QLabel* l = label(QStringLiteral("A3"), QStringLiteral("Label%1").arg(h));
        EXPECT_EQ(l->text(), m.HorseNames[3][h]);
        // Leg 3 has nine horses, so the names past 9 are empty.
        EXPECT_EQ(l->text().isEmpty(), h > 9);
        // Only horse 2 is red.
        EXPECT_EQ(l->palette().color(QPalette::WindowText), h == 2 ? QColor(Qt::red) : QColor(Qt::black)) << h;
        // Labels are 15 pixels apart, starting at y = 3.
        EXPECT_EQ(l->y(), 3 + 15 * (h - 1));
    }
}
