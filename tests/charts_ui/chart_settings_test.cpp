// The chart settings read at start-up reach the chart window and its colour
// window before either is first shown, and closing writes them back.

#include "charts/ui/ChartCanvas.h"
#include "charts/ui/ChartWindow.h"
#include "model/Model.h"
#include "shell/MainLifecycle.h"

#include "TestEnv.h"
#include "WindowTest.h"

#include <QCheckBox>
#include <QDir>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

struct ChartSettingsTest : WindowTest<> {
    void start(const QByteArray& file) {
        QDir().mkpath(data.folder());
        writeBytes(data.file(QStringLiteral("grafinstV75.frg")), file);
        createWindows();
    }
    ChartWindow* chart() const { return windows->as<ChartWindow>("Grafik"); }
    bool ticked(const char* name) const { return find<QCheckBox>(chart(), QString::fromLatin1(name))->isChecked(); }
    bool selected(const char* name) const {
        return find<QRadioButton>(windows->get(QStringLiteral("Endraferger")), QString::fromLatin1(name))->isChecked();
    }
    const ChartShape& shape(const char* name) const { return *chart()->canvas()->shape(QString::fromLatin1(name)); }
};

}  // namespace

TEST_F(ChartSettingsTest, SwitchesAndColoursOfTheFileShowBeforeTheChartIsOpened) {
    start("streckNEJ\r\nflerkupongJA\r\nreducNEJ\r\nnavy\r\naqua\r\nteal\r\n");
    EXPECT_FALSE(ticked("cbstreck"));
    EXPECT_TRUE(ticked("cbflerkupong"));
    EXPECT_FALSE(ticked("cbreduc"));
    EXPECT_TRUE(selected("rbstrnavy"));
    EXPECT_FALSE(selected("rbstrblue"));
    EXPECT_TRUE(selected("rbfaqua"));
    EXPECT_FALSE(selected("rbfred"));
    EXPECT_TRUE(selected("rbvteal"));
    EXPECT_FALSE(chart()->isVisible());

    EXPECT_EQ(shape("streckflerkup").colour, QColor(0, 255, 255));
    EXPECT_EQ(shape("sf715").colour, QColor(0, 255, 255));
    EXPECT_EQ(shape("streckstrecken").colour, QColor(0, 0, 128));
    EXPECT_EQ(shape("sr11").colour, QColor(0, 128, 128));
    // Laid out at creation for the one series shown: 12 pixels at the row top.
    EXPECT_TRUE(shape("sf11").visible);
    EXPECT_FALSE(shape("sp11").visible);
    EXPECT_EQ(shape("sf11").rect, QRect(110, 37, 0, 12));
    EXPECT_EQ(m.ChartSeriesCount, 1);

    MainFormClose(m);
    EXPECT_EQ(readBytes(data.file(QStringLiteral("grafinstV75.frg"))),
              QByteArray("streckNEJ\r\nflerkupongJA\r\nreducNEJ\r\nnavy\r\naqua\r\nteal\r\n"));
}

TEST_F(ChartSettingsTest, AnUnknownColourNameKeepsTheFirstColourAndIsWrittenBack) {
    start("streckJA\r\nflerkupongNEJ\r\nreducJA\r\nBlue\r\nred\r\nlime\r\n");
    EXPECT_TRUE(ticked("cbstreck"));
    EXPECT_TRUE(ticked("cbreduc"));
    EXPECT_TRUE(selected("rbstrblue"));
    EXPECT_EQ(shape("sp11").colour, QColor(0, 0, 255));
    // Two series: both 5 pixels high, the reduced one 7 below the row top.
    EXPECT_EQ(shape("sr11").rect, QRect(110, 44, 0, 5));
    EXPECT_EQ(shape("lp11").text, QString());

    MainFormClose(m);
    EXPECT_EQ(readBytes(data.file(QStringLiteral("grafinstV75.frg"))),
              QByteArray("streckJA\r\nflerkupongNEJ\r\nreducJA\r\nBlue\r\nred\r\nlime\r\n"));
}
