// The chart's percent labels: which series they follow, their captions and
// where they stand beside or over their bars.

#include "charts/ChartForm.h"
#include "charts/ChartLabels.h"
#include "model/Model.h"

#include <gtest/gtest.h>

namespace {

void setSwitches(Model& m, int p, int f, int r) {
    m.ShowPublicShareSeries = static_cast<uint8_t>(p);
    m.ShowMultiCouponSeries = static_cast<uint8_t>(f);
    m.ShowReducedSeries = static_cast<uint8_t>(r);
}

// Every value of every series present, and the bars as wide as their values.
void fillAllSeries(Model& m, int value) {
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h) {
            m.PublicSharePercent[leg][h] = value;
            m.shown.SystemSharePercent[leg][h] = value;
            m.shown.SingleRowSharePercent[leg][h] = static_cast<uint8_t>(value);
        }
    m.StartListsAvailable = 1;
    SetMultiCouponShareBars(m);
    SetSingleRowShareBars(m);
    RefreshChartForm(m);
}

void setBarsOfAllSeries(Model& m, int leg, int h, int value) {
    m.PublicSharePercent[leg][h] = value;
    m.shown.SystemSharePercent[leg][h] = value;
    m.shown.SingleRowSharePercent[leg][h] = static_cast<uint8_t>(value);
    for (auto& series : m.chart.bars) series[leg][h].width = value;
}

}  // namespace

TEST(ChartPercentLabels, NoneOrSeveralSeriesShownBlanksEveryLabelWithoutMovingIt) {
    const int combinations[][3] = {{0, 0, 0}, {1, 1, 0}, {1, 0, 1}, {0, 1, 1}, {1, 1, 1}, {2, 2, 2}};  // only 1 counts as shown
    for (const auto& c : combinations) {
        Model m;
        fillAllSeries(m, 40);
        m.results.chartPercentLabels[2][5] = "12 %";
        m.chart.percentLabelLeft[2][5] = 400;
        const auto lefts = m.chart.percentLabelLeft;
        setSwitches(m, c[0], c[1], c[2]);
        WriteChartPercentLabels(m);
        for (int leg = 1; leg <= 7; ++leg)
            for (int h = 1; h <= 15; ++h) EXPECT_TRUE(m.results.chartPercentLabels[leg][h].isEmpty());
        EXPECT_EQ(m.chart.percentLabelLeft, lefts) << c[0] << c[1] << c[2];
    }
}

TEST(ChartPercentLabels, OneSeriesWritesItsValuesBesideOrOverTheBarEnd) {
    struct Case {
        int p, f, r;   // switches
        int leg, value;
        QString caption;
        int left;
    };
    const Case cases[] = {
        // Public share: 0 is written like any value.
        {1, 0, 0, 1, 0, "0 %", 113},
        {1, 0, 0, 1, 12, "12 %", 125},
        {1, 0, 0, 1, 80, "80 %", 193},
        {1, 0, 0, 1, 81, "81 %", 158},
        {1, 0, 0, 1, 95, "95 %", 172},
        {1, 0, 0, 1, 100, "100 %", 177},
        {1, 0, 0, 4, 37, "37 %", 767 + 40},
        {1, 0, 0, 7, 37, "37 %", 548 + 40},
        // The system series leave 0 blank but still place the label.
        {0, 1, 0, 1, 0, "", 113},
        {0, 1, 0, 2, 7, "7 %", 329 + 10},
        {0, 0, 1, 1, 0, "", 113},
        {0, 0, 1, 3, 200, "200 %", 548 + 167},  // the reduced share is read unsigned
    };
    for (const Case& c : cases) {
        Model m;
        setSwitches(m, c.p, c.f, c.r);
        setBarsOfAllSeries(m, c.leg, 9, c.value);
        WriteChartPercentLabels(m);
        EXPECT_EQ(m.results.chartPercentLabels[c.leg][9], c.caption) << c.leg << " " << c.value;
        EXPECT_EQ(m.chart.percentLabelLeft[c.leg][9], c.left) << c.leg << " " << c.value;
    }
}

TEST(ChartPercentLabels, TheLabelFollowsTheBarAsDrawnNotTheValue) {
    Model m;
    setSwitches(m, 0, 1, 0);
    m.shown.SystemSharePercent[1][1] = 50;  // computed, but the bars not yet set
    WriteChartPercentLabels(m);
    EXPECT_EQ(m.results.chartPercentLabels[1][1], "50 %");
    EXPECT_EQ(m.chart.percentLabelLeft[1][1], 113);
    SetMultiCouponShareBars(m);
    WriteChartPercentLabels(m);
    EXPECT_EQ(m.chart.percentLabelLeft[1][1], 163);
}

// A share from a damaged file: a negative one draws no bar, a huge one a bar
// that ends at its column's divider (the last column: inside the window), and
// the label stands over that end with the value as it is.
TEST(ChartPercentLabels, DamagedSharesKeepTheirBarsAndLabelsInTheirColumns) {
    Model m;
    m.StartListsAvailable = 1;
    for (int leg : {1, 4}) {
        m.HorsePresent[leg][1] = m.HorsePresent[leg][2] = 1;
        m.PublicSharePercent[leg][1] = -5;
        m.PublicSharePercent[leg][2] = 2147483647;
    }
    m.PublicSharePercent[1][3] = 110;  // just fills the room
    RefreshChartForm(m);  // lays out and writes the labels
    EXPECT_EQ(m.chart.bars[chart::PublicShare][1][1].width, 0);
    EXPECT_EQ(m.results.chartPercentLabels[1][1], "-5 %");
    EXPECT_EQ(m.chart.percentLabelLeft[1][1], 113);
    EXPECT_EQ(m.chart.bars[chart::PublicShare][1][3].width, 110);
    for (int leg : {1, 4}) {
        const int width = m.chart.bars[chart::PublicShare][leg][2].width;
        EXPECT_EQ(width, 110) << leg;
        EXPECT_EQ(chart::barLeft(leg) + width, chart::dividerX(leg)) << leg;
        EXPECT_EQ(m.results.chartPercentLabels[leg][2], "2147483647 %") << leg;
        EXPECT_EQ(m.chart.percentLabelLeft[leg][2], chart::barLeft(leg) + 110 - 33) << leg;
    }
}

TEST(ChartPercentLabels, ClearBlanksCaptionsOnly) {
    Model m;
    fillAllSeries(m, 12);
    WriteChartPercentLabels(m);  // the public share alone by default
    ASSERT_EQ(m.results.chartPercentLabels[7][15], "12 %");
    ClearChartPercentLabels(m);
    EXPECT_TRUE(m.results.chartPercentLabels[7][15].isEmpty());
    EXPECT_EQ(m.chart.percentLabelLeft[7][15], 548 + 15);
}
