// The next-leg window opened from the grading window after a grading of the
// first legs: its heading and its count labels as the user reads them.

#include "grading/NextLeg.h"
#include "grading/ui/NextLegWindow.h"
#include "model/Model.h"

#include "Printers.h"
#include "RankMarks.h"
#include "TwoCoupons.h"
#include "WindowTest.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct NextLegWindowTest : WindowTest<> {
    NextLegWindowTest() { createWindows(); }
    ToolWindow* grading() const { return windows->get(QStringLiteral("Retta2")); }
    ToolWindow* nesta() const { return windows->get(QStringLiteral("Nesta")); }
    QString text(const QString& name) const {
        QLabel* l = find<QLabel>(nesta(), name);
        return l ? l->text() : QStringLiteral("<none>");
    }
    // The two coupons, with two more ranks in leg 4.
    void buildTwoCoupons() {
        ::buildTwoCoupons(m);
        setHorseRank(m, 4, 2, 2);
        setHorseRank(m, 4, 9, 4);
    }
};

}  // namespace

TEST_F(NextLegWindowTest, OpenedAfterGradingThreeLegs) {
    buildTwoCoupons();
    click<QPushButton>(windows->mainWindow(), QStringLiteral("Button5"));
    ASSERT_TRUE(grading()->isVisible());
    for (int leg = 1; leg <= 3; ++leg) click<QLabel>(grading(), QStringLiteral("rr%1%2").arg(leg).arg(QStringLiteral("01")));
    click<QPushButton>(grading(), QStringLiteral("Button1"));
    auto* next = find<QPushButton>(grading(), QStringLiteral("Knappnesta"));
    ASSERT_TRUE(next->isEnabled());
    click<QPushButton>(grading(), QStringLiteral("Knappnesta"));
    ASSERT_TRUE(nesta()->isVisible());
    EXPECT_EQ(nesta()->windowTitle(), QStringLiteral("Nästa avdelning"));
    // Coupon 1 has one row with legs 1..3 right; 1 winning leg 4 makes it four.
    EXPECT_EQ(text(QStringLiteral("Rubrik")), QStringLiteral("Antal rader med 4 rätt efter 4 avd."));
    EXPECT_EQ(text(QStringLiteral("r1")), QStringLiteral("1"));
    EXPECT_EQ(text(QStringLiteral("r2")), QStringLiteral("0"));
    EXPECT_EQ(text(QStringLiteral("r9")), QStringLiteral("0"));
    for (int h : {3, 4, 8, 15}) EXPECT_EQ(text(QStringLiteral("r%1").arg(h)), QString()) << h;

    // 1 scratched in leg 4: the grading goes with what it read, and graded
    // again with mode "-" and the priority order 1..15, its row moves to 2.
    click<QLabel>(grading(), QStringLiteral("st401"));
    EXPECT_EQ(text(QStringLiteral("r1")), QString());
    click<QPushButton>(grading(), QStringLiteral("Button1"));
    EXPECT_EQ(text(QStringLiteral("r1")), QStringLiteral("1"));  // the coupon keeps the scratched horse's mark
    EXPECT_EQ(text(QStringLiteral("r2")), QStringLiteral("1"));
    const auto counts = grading::CountNextLegRows(m);
    EXPECT_EQ(counts[2], 1);
}
