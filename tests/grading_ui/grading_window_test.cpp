// The grading window driven as the user drives it: winners and scratched
// horses clicked, payouts typed, "Rätta" pressed, the labels read.

#include "grading/ui/GradingWindow.h"
#include "grading/Grading.h"
#include "model/Model.h"

#include "RankMarks.h"
#include "TwoCoupons.h"
#include "WindowTest.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct GradingWindowTest : WindowTest<> {
    GradingWindowTest() { createWindows(); }
    ToolWindow* grading() const { return windows->get(QStringLiteral("Retta2")); }
    QString text(const QString& label) const {
        QLabel* l = find<QLabel>(grading(), label);
        return l ? l->text() : QStringLiteral("<none>");
    }
    void press(const QString& name) { click<QLabel>(grading(), name); }
    // selectAll makes the typed value replace what the field held, and Return commits it; the
    // field then shows the value right-aligned in eight places, as "     250".
    void typePayout(int level, const QString& value) {
        auto* e = find<QLineEdit>(grading(), QStringLiteral("Utd%1Edit").arg(level));
        ASSERT_NE(e, nullptr);
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, value);
        QTest::keyClick(e, Qt::Key_Return);
    }
    void buildTwoCoupons() { ::buildTwoCoupons(m); }
};

// With no system built, "Button5" leaves the grading window hidden, and the message is the only
// dialog text recorded.
TEST_F(GradingWindowTest, NoSystemNoWindow) {
    click<QPushButton>(windows->mainWindow(), QStringLiteral("Button5"));
    EXPECT_FALSE(grading()->isVisible());
    EXPECT_EQ(dialogs.allTexts(), QStringList{"Det finns inget system att rätta."});
}

TEST_F(GradingWindowTest, GradeACouponSystem) {
    buildTwoCoupons();
    click<QPushButton>(windows->mainWindow(), QStringLiteral("Button5"));
    ASSERT_TRUE(grading()->isVisible());
    EXPECT_EQ(grading()->windowTitle(), "Rätta");
    // arg(1, 2, 10, '0') pads the horse number to two digits, so leg 3 gives the label "rr301".
    for (int leg = 1; leg <= 7; ++leg) press(QStringLiteral("rr%1%2").arg(leg).arg(1, 2, 10, QLatin1Char('0')));
    EXPECT_EQ(text("rr101"), "1");
    // A winner click also sets the leg's entry in ChanceCorrectRow, here horse 1 for leg 3.
    EXPECT_EQ(m.ChanceCorrectRow[3], 1);
    typePayout(7, "1000");
    typePayout(6, "250");
    EXPECT_EQ(find<QLineEdit>(grading(), "Utd6Edit")->text(), "     250");
    // A payout that is no number is shown as 0.
    typePayout(5, "x");
    EXPECT_EQ(find<QLineEdit>(grading(), "Utd5Edit")->text(), "       0");
    click<QPushButton>(grading(), QStringLiteral("Button1"));
    EXPECT_EQ(text("N7rett"), "1 st");
    EXPECT_EQ(text("N6rett"), "4 st");
    EXPECT_EQ(text("N5rett"), "5 st");
    EXPECT_EQ(text("N4rett"), "2");
    EXPECT_EQ(text("N0rett"), "1");
    EXPECT_EQ(text("Vinst7Edit"), "    1000");
    // Four rows with 6 correct at 250 make 1000, and one row with 7 correct at 1000 makes 1000; 5
    // correct pays 0 because of the "x", so the sum is 2000.
    EXPECT_EQ(text("Vinst6Edit"), "    1000");
    EXPECT_EQ(text("VinstSummaEdit"), "    2000");
    EXPECT_EQ(text("Visaantal"), "1 kupong");
    auto* list = find<QTableWidget>(grading(), "Rettlista");
    ASSERT_EQ(list->rowCount(), 2);
    // Row 0 of the list is the heading; the coupon's line is row 1.
    EXPECT_EQ(list->item(0, 0)->text(), "  Kup");
    EXPECT_EQ(list->item(1, 2)->text(), "     4");
    EXPECT_FALSE(find<QPushButton>(grading(), "Knappnesta")->isEnabled());

    // A click on a winner cell clears the result; the winner moves.
    press("rr702");
    EXPECT_EQ(text("rr701"), "");
    EXPECT_EQ(text("rr702"), "2");
    EXPECT_EQ(text("N7rett"), "");
    // Besides the counts, the coupon's line in the list is emptied and the model no longer counts
    // as graded.
    EXPECT_EQ(list->item(1, 0)->text(), "");
    EXPECT_FALSE(grading::GradingDone(m));
}

TEST_F(GradingWindowTest, ScratchedHorseAndPriorityBoxes) {
    buildTwoCoupons();
    click<QPushButton>(windows->mainWindow(), QStringLiteral("Button5"));
    press("st702");
    EXPECT_EQ(text("st702"), "2");
    // The scratch is kept in the model as GradingScratched[leg][horse].
    EXPECT_EQ(m.GradingScratched[7][2], 1);
    // After the press, the first priority box of leg 1 shows 2 and the second shows 1.
    press("Turo11");
    EXPECT_EQ(text("Turo11"), "2");
    EXPECT_EQ(text("Turo12"), "1");
    for (int leg = 1; leg <= 7; ++leg) press(QStringLiteral("rr%1%2").arg(leg).arg(1, 2, 10, QLatin1Char('0')));
    click<QPushButton>(grading(), QStringLiteral("Button1"));
    // "Reservin" shows when a scratched horse took part in the grading.
    EXPECT_TRUE(find<QLabel>(grading(), "Reservin")->isVisible());
    // Coupon 2's leg 7 horse 2 is scratched: mode "-", the priority order
    // gives 1, the winner, so its one row has a correct leg.
    EXPECT_EQ(text("N7rett"), "1 st");
    // The single row of coupon 2 is graded with the replaced horse, giving one row with 1 correct
    // and none with 0.
    EXPECT_EQ(text("N1rett"), "1");
    EXPECT_EQ(text("N0rett"), "0");
}

TEST_F(GradingWindowTest, SingleRowsShowTheWinningRows) {
    // Row r has horse 1 in legs 1..r and horse 2 after them; the rows are put straight into the
    // model, with RowCount and SingleRowsPresent set by hand instead of a build.
    for (int r = 1; r <= 6; ++r)
        for (int leg = 1; leg <= 7; ++leg) m.RowTable.at(leg, r) = leg <= r ? 1 : 2;
    m.shown.RowCount = 6;
    m.shown.SingleRowsPresent = 1;
    click<QPushButton>(windows->mainWindow(), QStringLiteral("Button5"));
    // Winners in legs 1-3 only: no row reaches a paying level, and the next-leg button is enabled
    // because later legs lack a winner.
    for (int leg = 1; leg <= 3; ++leg) press(QStringLiteral("rr%1%2").arg(leg).arg(1, 2, 10, QLatin1Char('0')));
    click<QPushButton>(grading(), QStringLiteral("Button1"));
    EXPECT_EQ(text("Visaantal"), "Ingen vinstrad");
    EXPECT_TRUE(find<QPushButton>(grading(), "Knappnesta")->isEnabled());
    for (int leg = 4; leg <= 7; ++leg) press(QStringLiteral("rr%1%2").arg(leg).arg(1, 2, 10, QLatin1Char('0')));
    click<QPushButton>(grading(), QStringLiteral("Button1"));
    // With horse 1 winning every leg, row 5 has 5 correct and row 6 has 6, so two rows win; the
    // list goes in row order, and the level text carries leading spaces that depend on the level,
    // "     5" and "  6".
    EXPECT_EQ(text("Visaantal"), "2 vinstrader");
    EXPECT_EQ(text("Vinstgrp1"), "     5");
    EXPECT_EQ(text("Vinstnr1"), "5");
    EXPECT_EQ(text("Vinstrad1"), "1,1,1,1,1,2,2");
    EXPECT_EQ(text("Vinstgrp2"), "  6");
}

// Every level of the winning-rows list reads whole: its label, in the
// window's font as the row numbers beside it, holds the level's text and ends
// before the row number begins.
TEST_F(GradingWindowTest, EveryLevelOfTheWinningRowsReadsWhole) {
    // Row r is right in legs 1..r+4: 7, 6 and 5 correct, best first.
    for (int r = 1; r <= 3; ++r)
        for (int leg = 1; leg <= 7; ++leg) m.RowTable.at(leg, r) = leg <= 8 - r ? 1 : 2;
    // Row 1 is right in all 7 legs, row 2 in 6 and row 3 in 5, so the lines show levels 7, 6 and
    // 5.
    m.shown.RowCount = 3;
    m.shown.SingleRowsPresent = 1;
    click<QPushButton>(windows->mainWindow(), QStringLiteral("Button5"));
    for (int leg = 1; leg <= 7; ++leg) press(QStringLiteral("rr%1%2").arg(leg).arg(1, 2, 10, QLatin1Char('0')));
    click<QPushButton>(grading(), QStringLiteral("Button1"));
    ASSERT_EQ(text("Visaantal"), "3 vinstrader");
    const char* levels[] = {"7", "  6", "     5"};
    for (int line = 1; line <= 3; ++line) {
        SCOPED_TRACE(levels[line - 1]);
        auto* level = find<QLabel>(grading(), QStringLiteral("Vinstgrp%1").arg(line));
        auto* number = find<QLabel>(grading(), QStringLiteral("Vinstnr%1").arg(line));
        ASSERT_EQ(level->text(), levels[line - 1]);
        EXPECT_EQ(level->font(), number->font());
        // The label is at least as wide as its text in its own font, so nothing of the level is
        // cut off.
        EXPECT_GE(level->contentsRect().width(), QFontMetrics(level->font()).horizontalAdvance(level->text()));
        // The level label ends at or before the left edge of the row number beside it.
        EXPECT_LE(level->geometry().right(), number->geometry().left());
    }
}

TEST_F(GradingWindowTest, SavedResultComesBackOnce) {
    buildTwoCoupons();
    m.shown.RoundSaved = 1;
    // Index 1 is leg 1, so its saved winner is horse 3; index 7 of the payouts is the 7-correct
    // payout.
    m.SavedCorrectRow = {0, 3, 0, 0, 0, 0, 0, 0};
    m.SavedPayouts = {0, 0, 0, 0, 0, 5, 6, 7};
    click<QPushButton>(windows->mainWindow(), QStringLiteral("Button5"));
    EXPECT_EQ(text("rr103"), "3");
    EXPECT_EQ(find<QLineEdit>(grading(), "Utd7Edit")->text(), "       7");
    // The restore fills the window but leaves the win-chance row of leg 1 at 0.
    EXPECT_EQ(m.ChanceCorrectRow[1], 0);
    // Pressing the shown winner again removes it; reopening the window does not restore the saved
    // result a second time.
    press("rr103");
    grading()->hide();
    click<QPushButton>(windows->mainWindow(), QStringLiteral("Button5"));
    EXPECT_EQ(text("rr103"), "");
}

}  // namespace

namespace {

TEST_F(GradingWindowTest, SaveRoundWritesTheResultBlock) {
    buildTwoCoupons();
    click<QPushButton>(windows->mainWindow(), QStringLiteral("Button5"));
    // The winner of each leg is the horse with the leg's number, so leg 4 gets "rr404".
    for (int leg = 1; leg <= 7; ++leg) press(QStringLiteral("rr%1%2").arg(leg).arg(leg, 2, 10, QLatin1Char('0')));
    typePayout(7, "123456");
    typePayout(6, "789");
    typePayout(5, "12");
    const QString path = data.base() + QStringLiteral("/omg.V75");
    dialogs.files.push_back(path);
    click<QPushButton>(grading(), QStringLiteral("Button9"));
    EXPECT_EQ(m.shown.RoundSaved, 1);
    const QByteArray bytes = readBytes(path);
    // The saved-result word, the start-list word, then the correct row and the payouts for 5, 6 and 7.
    const QByteArray values = "\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n12\r\n789\r\n123456\r\n";
    // Either start-list word is accepted, followed by the winners 1..7 and the payouts for 5, 6
    // and 7 correct.
    EXPECT_TRUE(bytes.contains("\r\nSparaomg\r\nSparaomgdata" + values) ||
                bytes.contains("\r\nSparaomg\r\nEjSparaomgdata" + values));
}

}  // namespace
