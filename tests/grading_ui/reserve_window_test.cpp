// The reserve-order window driven as the user drives it: opened from the
// main window, labels dragged with press, move and release, modes and fixed
// reserves chosen, and closed; the model and the main window's labels read.

#include "grading/ui/ReserveOrderWindow.h"
#include "model/Colours.h"
#include "model/Model.h"

#include "Printers.h"
#include "WindowTest.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

struct ReserveWindowTest : WindowTest<> {
    ReserveWindowTest() { createWindows(); }
    ReserveOrderWindow* w() const { return windows->as<ReserveOrderWindow>(QStringLiteral("Reservernytt")); }
    QLabel* label(int leg, int j) const { return find<QLabel>(w(), QStringLiteral("R%1%2").arg(leg).arg(j)); }
    QLabel* mainLabel(const char* name) const {
        return windows->mainWindow()->client()->findChild<QLabel*>(QString::fromLatin1(name));
    }
    void open() { click<QPushButton>(windows->mainWindow(), QStringLiteral("Button13")); }
    // The captions of a row from left to right, as the user sees them.
    std::vector<int> row(int leg) const {
        std::vector<std::pair<int, int>> byX;
        for (int j = 1; j <= 15; ++j) byX.push_back({label(leg, j)->x(), label(leg, j)->text().toInt()});
        std::sort(byX.begin(), byX.end());
        std::vector<int> out;
        for (auto [x, h] : byX) out.push_back(h);
        return out;
    }
    int slotLeft(int slot) const { return 89 + 22 * (slot - 1); }
    // The label now standing in slot `slot` of the leg.
    QLabel* inSlot(int leg, int slot) const {
        for (int j = 1; j <= 15; ++j)
            if (label(leg, j)->x() == slotLeft(slot)) return label(leg, j);
        return nullptr;
    }
    // Pulls a label by `dx` pixels along its row, the pointer `dy` pixels off
    // its middle, in small steps as a hand does.
    void drag(QLabel* l, int dx, int dy = 0) {
        const QPoint start(8, 8);
        const QPoint origin = l->pos();
        QTest::mousePress(l, Qt::LeftButton, {}, start);
        constexpr int kSteps = 20;
        // Positions relative to the label where it now stands.
        for (int step = 1; step <= kSteps; ++step)
            QTest::mouseMove(l, start + QPoint(dx * step / kSteps, dy * step / kSteps) - (l->pos() - origin));
        QTest::mouseRelease(l, Qt::LeftButton, {}, start + QPoint(dx, dy) - (l->pos() - origin));
    }
    QColor fill(QWidget* x) const { return x->palette().color(QPalette::Window); }
};

const std::vector<int> kOneToFifteen{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};

}  // namespace

TEST_F(ReserveWindowTest, FirstShowingWithoutRanksShowsEveryRowInOrderInWhite) {
    open();
    ASSERT_TRUE(w()->isVisible());
    EXPECT_EQ(w()->windowTitle(), QStringLiteral("Reserver"));
    EXPECT_TRUE(find<QRadioButton>(w(), QStringLiteral("ResI"))->isChecked());
    for (int leg = 1; leg <= 7; ++leg) {
        EXPECT_EQ(row(leg), kOneToFifteen) << leg;
        for (int j = 1; j <= 15; ++j) {
            EXPECT_EQ(label(leg, j)->x(), slotLeft(j));
            EXPECT_EQ(fill(label(leg, j)), colours::fromBgr(colours::clWhite));
        }
    }
    EXPECT_EQ(find<QSpinBox>(w(), QStringLiteral("FR31"))->value(), 1);
    EXPECT_EQ(find<QSpinBox>(w(), QStringLiteral("FR32"))->value(), 2);
}

TEST_F(ReserveWindowTest, RankedLegIsRegroupedInRankColours) {
    for (auto [h, r] : {std::pair{3, 1}, {7, 1}, {1, 2}, {12, 4}}) m.HorseRanks[4].b[0][h] = static_cast<uint8_t>(r);
    open();
    EXPECT_EQ(row(4), (std::vector<int>{3, 7, 1, 12, 2, 4, 5, 6, 8, 9, 10, 11, 13, 14, 15}));
    EXPECT_EQ(fill(inSlot(4, 1)), colours::fromBgr(colours::clFuchsia));
    EXPECT_EQ(fill(inSlot(4, 3)), colours::fromBgr(colours::clYellow));
    EXPECT_EQ(fill(inSlot(4, 4)), colours::fromBgr(colours::clSilver));
    EXPECT_EQ(fill(inSlot(4, 5)), colours::fromBgr(colours::clWhite));
}

TEST_F(ReserveWindowTest, DraggingMovesALabelAndClosingCommitsTheOrder) {
    open();
    // Slot 3 of leg 2 pulled 70 pixels right: its left edge ends at 203, in slot 6.
    drag(inSlot(2, 3), 70);
    EXPECT_EQ(row(2), (std::vector<int>{1, 2, 4, 5, 6, 3, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
    EXPECT_EQ(label(2, 3)->x(), slotLeft(6));
    // Nothing is committed while the window is open.
    EXPECT_EQ(m.ReserveOrder[2][3], 3);
    click<QPushButton>(w(), QStringLiteral("Button5"));
    EXPECT_FALSE(w()->isVisible());
    const std::vector<int> order(m.ReserveOrder[2].begin() + 1, m.ReserveOrder[2].begin() + 16);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 4, 5, 6, 3, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
    EXPECT_EQ(m.ReserveOrder[5][3], 3);
    // The main window shows the mode's letter.
    EXPECT_TRUE(mainLabel("LabelRes")->isVisibleTo(windows->mainWindow()));
    EXPECT_EQ(mainLabel("LabelRes")->text(), QStringLiteral("-"));
}

TEST_F(ReserveWindowTest, ThresholdOfTwentyTwoPixels) {
    open();
    struct Case {
        int dx;
        std::vector<int> bySlot;
    };
    const std::vector<Case> cases = {
        {22, kOneToFifteen},
        {23, {1, 2, 4, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
        {-21, kOneToFifteen},
        {-22, {1, 3, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const int leg = static_cast<int>(i) + 1;
        drag(inSlot(leg, 3), cases[i].dx);
        EXPECT_EQ(row(leg), cases[i].bySlot) << cases[i].dx;
    }
    // Slot 1 pulled past the end of its row goes to slot 15.
    drag(inSlot(6, 1), 400);
    EXPECT_EQ(row(6), (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 1}));
}

TEST_F(ReserveWindowTest, LabelDraggedOverAnotherRowStaysInItsSlot) {
    open();
    // Down into leg 4's row first, then far to the right: the label does not follow.
    QLabel* l = inSlot(3, 2);
    QTest::mousePress(l, Qt::LeftButton, {}, QPoint(8, 8));
    QTest::mouseMove(l, QPoint(8, 38));
    QTest::mouseMove(l, QPoint(158, 38));
    EXPECT_EQ(l->x(), slotLeft(2));
    QTest::mouseRelease(l, Qt::LeftButton, {}, QPoint(158, 38));
    EXPECT_EQ(row(3), kOneToFifteen);
    // Along its own row first, then off it: the last position on the row counts.
    QTest::mousePress(l, Qt::LeftButton, {}, QPoint(8, 8));
    QTest::mouseMove(l, QPoint(8 + 66, 8));  // left edge at 177, on slot 5's edge
    EXPECT_EQ(l->x(), slotLeft(5));
    QTest::mouseMove(l, QPoint(108, 48));  // into leg 5's row
    EXPECT_EQ(l->x(), slotLeft(5));
    QTest::mouseRelease(l, Qt::LeftButton, {}, QPoint(108, 48));
    EXPECT_EQ(row(3), (std::vector<int>{1, 3, 4, 2, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
}

TEST_F(ReserveWindowTest, ModeAndFixedReservesAndTheInfoWindow) {
    m.ReserveMode = 2;
    m.display.ResFVisible = true;
    m.notify(Model::Ranks);
    EXPECT_TRUE(mainLabel("ResF")->isVisibleTo(windows->mainWindow()));
    open();
    EXPECT_TRUE(find<QRadioButton>(w(), QStringLiteral("ResV"))->isChecked());
    click<QRadioButton>(w(), QStringLiteral("ResF"));
    EXPECT_EQ(m.ReserveMode, 3);  // at once
    auto* fr11 = find<QSpinBox>(w(), QStringLiteral("FR11"));
    fr11->setFocus();
    fr11->selectAll();
    QTest::keyClicks(fr11, QStringLiteral("7"));
    // "Info" and back again: what was typed stays.
    click<QPushButton>(w(), QStringLiteral("Button1"));
    ToolWindow* info = windows->get(QStringLiteral("Reservinfo"));
    ASSERT_TRUE(info->isVisible());
    info->hide();
    w()->formActivate();
    EXPECT_EQ(fr11->value(), 7);
    EXPECT_TRUE(find<QRadioButton>(w(), QStringLiteral("ResF"))->isChecked());
    // The close box commits like "Tillbaka".
    w()->close();
    EXPECT_EQ(m.FixedReserves[1][1], 7);
    EXPECT_EQ(m.FixedReserves[1][2], 2);
    EXPECT_EQ(m.ReserveMode, 3);
    EXPECT_FALSE(mainLabel("ResF")->isVisibleTo(windows->mainWindow()));
    EXPECT_EQ(mainLabel("LabelRes")->text(), QStringLiteral("F"));
    // The next showing shows the fixed reserves again.
    m.FixedReserves[1][1] = 4;
    open();
    EXPECT_EQ(fr11->value(), 4);
}

TEST_F(ReserveWindowTest, LoadedLayoutIsShownInItsStoredSlots) {
    open();
    w()->close();
    // As a system file leaves it: leg 5 with labels 1 and 15 swapped, not pending.
    m.ReserveLabelSlots[5][1] = 15;
    m.ReserveLabelSlots[5][15] = 1;
    m.ReserveLayoutLoaded = 1;
    open();
    EXPECT_EQ(row(5), (std::vector<int>{15, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 1}));
    EXPECT_EQ(m.ReserveLayoutLoaded, 0);
}
