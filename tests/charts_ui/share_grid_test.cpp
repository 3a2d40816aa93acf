// The share grid window: its cells' captions and rank colours.

#include "charts/ChartLabels.h"
#include "charts/ui/ShareGridWindow.h"
#include "model/Model.h"
#include "ranking/RankSetter.h"

#include "WindowTest.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct ShareGridTest : WindowTest<> {
    ShareGridWindow* w = nullptr;
    ShareGridTest() {
        createWindows();
        w = windows->as<ShareGridWindow>("Procent");
    }
    QColor background(const QLabel* l) const { return l->palette().color(QPalette::Window); }
};

}  // namespace

TEST_F(ShareGridTest, ActivationWritesThePublicSharesAndTheBuildTheSystemShares) {
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Streckfördelning"));
    EXPECT_EQ(w->client()->size(), QSize(565, 372));
    EXPECT_EQ(w->publicShare(1, 1)->text(), QStringLiteral("0"));
    w->open();
    EXPECT_EQ(w->publicShare(1, 1)->text(), QStringLiteral("  0"));  // no shares yet

    m.PublicSharesComplete = 1;
    m.PublicShareTexts[3][4] = QStringLiteral("8");
    m.PublicShareTexts[3][5] = QStringLiteral("21");
    w->hide();
    w->open();
    EXPECT_EQ(w->publicShare(3, 4)->text(), QStringLiteral("  8"));
    EXPECT_EQ(w->publicShare(3, 5)->text(), QStringLiteral("21"));

    m.shown.SystemSharePercent[7][15] = 100;
    SetMultiCouponShareBars(m);
    EXPECT_EQ(w->multiShare(7, 15)->text(), QStringLiteral("100"));
    EXPECT_EQ(w->multiShare(7, 14)->text(), QStringLiteral("0"));

    // Designed places of a few cells.
    EXPECT_EQ(w->publicShare(1, 1)->geometry(), QRect(40, 83, 19, 14));
    EXPECT_EQ(w->multiShare(7, 15)->geometry(), QRect(477, 295, 45, 14));
    EXPECT_EQ(w->publicShare(4, 6)->geometry(), QRect(100, 159, 19, 14));
}

TEST_F(ShareGridTest, CellsShowTheRankColourAndGoWhiteWhenTheMarksAreRemoved) {
    m.RankClickCode = 307;
    SetRankLeg(m, 2);
    EXPECT_EQ(background(w->publicShare(2, 7)), QColor(0, 255, 255));
    EXPECT_EQ(background(w->multiShare(2, 7)), QColor(0, 255, 255));
    EXPECT_EQ(background(w->publicShare(2, 8)), QColor(Qt::white));

    dialogs.answers.push_back(true);
    QTest::mouseClick(find<QPushButton>(windows->mainWindow(), QStringLiteral("Button10")), Qt::LeftButton);
    EXPECT_EQ(background(w->publicShare(2, 7)), QColor(Qt::white));
    EXPECT_EQ(background(w->multiShare(2, 7)), QColor(Qt::white));
    EXPECT_EQ(w->multiShare(2, 7)->text(), QStringLiteral("   0"));
}

// A share of two digits and a per cent sign is wider than the 19-pixel cell at
// the design font: the cell narrows its font until the whole text shows.
TEST_F(ShareGridTest, WideSharesFitTheirCells) {
    m.PublicSharesComplete = 1;
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h) m.PublicShareTexts[leg][h] = QStringLiteral("5");
    m.PublicShareTexts[1][1] = QStringLiteral("33%");
    m.PublicShareTexts[2][2] = QStringLiteral("100%");
    m.PublicShareTexts[3][3] = QStringLiteral("8%");
    w->open();
    for (auto [leg, h] : {std::pair{1, 1}, {2, 2}, {3, 3}, {4, 4}}) {
        const QLabel* l = w->publicShare(leg, h);
        EXPECT_EQ(l->width(), 19);
        EXPECT_LE(QFontMetrics(l->font()).horizontalAdvance(l->text()), l->width() - 2) << l->text().toStdString();
        EXPECT_GE(l->font().pixelSize(), 8);
    }
    // A text that fits keeps the design font.
    EXPECT_EQ(w->publicShare(4, 4)->text(), QStringLiteral("  5"));
    EXPECT_EQ(w->publicShare(4, 4)->font().pixelSize(), 11);
    EXPECT_EQ(w->publicShare(4, 4)->font().stretch(), 100);
}
