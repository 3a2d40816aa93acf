// The chart follows the commands of the other windows: a pasted start list,
// the main window's "Flerkupongsystem" and the removal of every rank mark.

#include "charts/ui/ChartCanvas.h"
#include "charts/ui/ChartWindow.h"
#include "charts/ui/ShareGridWindow.h"
#include "model/Model.h"

#include "TestEnv.h"
#include "WindowTest.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct ChartCommandsTest : WindowTest<> {
    ChartWindow* w = nullptr;
    ChartCanvas* canvas = nullptr;
    ChartCommandsTest() {
        createWindows();
        w = windows->as<ChartWindow>("Grafik");
        canvas = w->canvas();
    }
    const ChartShape& shape(const QString& name) const { return *canvas->shape(name); }
    void pressBox(int leg, int rank, int h) {
        const QString name = QStringLiteral("R%1%2%3").arg(leg).arg(rank).arg(h, 2, 10, QLatin1Char('0'));
        QTest::mousePress(canvas, Qt::LeftButton, {}, shape(name).rect.center());
    }
};

}  // namespace

TEST_F(ChartCommandsTest, APastedStartListFillsTheChart) {
    QGuiApplication::clipboard()->setText(startListFixture(QStringLiteral("chrome_popular.txt")));
    QTest::mouseClick(find<QPushButton>(windows->get(QStringLiteral("Data")), QStringLiteral("Button6")), Qt::LeftButton);
    ASSERT_EQ(m.StartListsAvailable, 1);

    EXPECT_EQ(shape(QStringLiteral("Label1")).text, m.GameCode + QLatin1Char(' ') + m.TrackName);
    EXPECT_TRUE(shape(QStringLiteral("Label3")).visible);
    for (int leg = 1; leg <= 7; ++leg) {
        EXPECT_EQ(shape(QStringLiteral("LProp%1").arg(leg)).text, m.LegInfoTexts[leg][1]);
        for (int h = 1; h <= 15; ++h) {
            const bool runs = m.HorsePresent[leg][h] != 0;
            const QString at = QString::number(leg) + QString::number(h);
            EXPECT_EQ(shape(QStringLiteral("h") + at).text, runs ? m.HorseNames[leg][h] : QString()) << leg << " " << h;
            EXPECT_EQ(shape(QStringLiteral("R%1%2%3").arg(leg).arg(1).arg(h, 2, 10, QLatin1Char('0'))).visible, runs);
            EXPECT_EQ(shape((leg == 3 && h == 1 ? QStringLiteral("SP") : QStringLiteral("sp")) + at).rect.width(),
                      std::max(m.PublicSharePercent[leg][h], 0));
            if (runs) EXPECT_EQ(shape(QStringLiteral("lp") + at).text, QString::number(m.PublicSharePercent[leg][h]) + " %");
        }
    }
}

TEST_F(ChartCommandsTest, FlerkupongsystemDrawsTheSystemsSharesAndRemovingTheMarksClearsThem) {
    // Horse 1 in every leg as A, horse 2 of leg 1 as B: leg 1 splits its rows in halves.
    for (int leg = 1; leg <= 7; ++leg) pressBox(leg, 1, 1);
    pressBox(1, 2, 2);
    QTest::mouseClick(find<QCheckBox>(w, QStringLiteral("cbstreck")), Qt::LeftButton);
    QTest::mouseClick(find<QCheckBox>(w, QStringLiteral("cbflerkupong")), Qt::LeftButton);
    ASSERT_EQ(m.ShowMultiCouponSeries, 1);
    ASSERT_EQ(m.ShowPublicShareSeries, 0);

    QTest::mouseClick(find<QPushButton>(windows->mainWindow(), QStringLiteral("Berekna")), Qt::LeftButton);
    ASSERT_EQ(m.shown.SystemRowCount, 2);
    EXPECT_EQ(shape(QStringLiteral("sf11")).rect.width(), 50);
    EXPECT_EQ(shape(QStringLiteral("sf12")).rect.width(), 50);
    EXPECT_EQ(shape(QStringLiteral("sf71")).rect.width(), 100);
    EXPECT_EQ(shape(QStringLiteral("sf71")).rect.height(), 12);
    EXPECT_EQ(shape(QStringLiteral("lp71")).text, QStringLiteral("100 %"));
    EXPECT_EQ(shape(QStringLiteral("lp71")).rect.left(), 548 + 100 - 33);
    EXPECT_EQ(shape(QStringLiteral("lp72")).text, QString());
    auto* grid = windows->as<ShareGridWindow>("Procent");
    EXPECT_EQ(grid->multiShare(1, 2)->text(), QStringLiteral("50"));

    dialogs.answers.push_back(true);
    QTest::mouseClick(find<QPushButton>(windows->mainWindow(), QStringLiteral("Button10")), Qt::LeftButton);
    EXPECT_EQ(shape(QStringLiteral("sf71")).rect.width(), 0);
    EXPECT_EQ(shape(QStringLiteral("lp71")).text, QString());
    EXPECT_EQ(shape(QStringLiteral("R7101")).colour, QColor(Qt::white));
    EXPECT_EQ(grid->multiShare(1, 2)->text(), QStringLiteral("   0"));
}
