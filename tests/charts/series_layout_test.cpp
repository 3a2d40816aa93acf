// The series layout: which series show, their slots, heights and tops.

#include "charts/ChartLayout.h"
#include "model/Model.h"

#include <gtest/gtest.h>

namespace {

// The height is checked on every bar of the series. The tops are checked at two corners: leg 1
// number 1 and leg 7 number 15.
struct Expect {
    bool visible;
    int height, top11, top715;  // leg 1 start number 1, leg 7 start number 15
};

}  // namespace

// Shown series split the row band. One series is 12 high at 37. Two are 5 high at 37 and 44. Three
// are 3 high at 37, 41 and 45. Every top at leg 7 number 15 is 483 below its top at leg 1 number
// 1. The count is the number of switches set.
TEST(ChartSeriesLayout, EverySwitchCombinationStacksTheShownSeriesInTheRowBand) {
    // Unshown series keep the design: height 3, the system bars 6 and 9 below the band.
    const Expect P0{false, 3, 37, 520}, F0{false, 3, 43, 526}, R0{false, 3, 46, 529};
    struct Case {
        int p, f, r, count;
        Expect P, F, R;
    } cases[] = {
        {0, 0, 0, 0, P0, F0, R0},
        {1, 0, 0, 1, {true, 12, 37, 520}, F0, R0},
        {0, 1, 0, 1, P0, {true, 12, 37, 520}, R0},
        {0, 0, 1, 1, P0, F0, {true, 12, 37, 520}},
        {1, 1, 0, 2, {true, 5, 37, 520}, {true, 5, 44, 527}, R0},
        {1, 0, 1, 2, {true, 5, 37, 520}, F0, {true, 5, 44, 527}},
        {0, 1, 1, 2, P0, {true, 5, 37, 520}, {true, 5, 44, 527}},
        {1, 1, 1, 3, {true, 3, 37, 520}, {true, 3, 41, 524}, {true, 3, 45, 528}},
    };
    for (const Case& c : cases) {
        Model m;
        m.ShowPublicShareSeries = static_cast<uint8_t>(c.p);
        m.ShowMultiCouponSeries = static_cast<uint8_t>(c.f);
        m.ShowReducedSeries = static_cast<uint8_t>(c.r);
        ApplyChartSeriesVisibility(m);
        // Failure messages carry the switches as text, such as "101".
        const std::string at = std::to_string(c.p) + std::to_string(c.f) + std::to_string(c.r);
        EXPECT_EQ(m.ChartSeriesCount, c.count) << at;
        const Expect* expected[3] = {&c.P, &c.F, &c.R};
        // The series indices 0 to 2 run public, multi-coupon, reduced, matching P, F and R.
        for (int s = 0; s < 3; ++s) {
            const Expect& e = *expected[s];
            EXPECT_EQ(m.chart.seriesVisible[s], e.visible) << at << " series " << s;
            for (int leg = 1; leg <= 7; ++leg)
                for (int h = 1; h <= 15; ++h) EXPECT_EQ(m.chart.bars[s][leg][h].height, e.height) << at << " series " << s;
            EXPECT_EQ(m.chart.bars[s][1][1].top, e.top11) << at << " series " << s;
            EXPECT_EQ(m.chart.bars[s][7][15].top, e.top715) << at << " series " << s;
        }
    }
}

// Each SetChartSeriesSwitch call stores the switch and lays the chart out again.
TEST(ChartSeriesLayout, SwitchingOffAnotherSeriesMovesTheRestUpAndKeepsTheHiddenOnesShape) {
    Model m;
    for (int s = 0; s < 3; ++s) SetChartSeriesSwitch(m, s, true);
    SetChartSeriesSwitch(m, chart::PublicShare, false);
    EXPECT_EQ(m.ShowPublicShareSeries, 0);
    EXPECT_EQ(m.ChartSeriesCount, 2);
    EXPECT_FALSE(m.chart.seriesVisible[chart::PublicShare]);
    EXPECT_EQ(m.chart.bars[chart::PublicShare][2][4].height, 3);
    // Leg 2 number 4 has a row top of 15*4+22 = 82. With two series shown, multi-coupon takes the
    // first place and reduced the second, 7 lower.
    EXPECT_EQ(m.chart.bars[chart::MultiCoupon][2][4].top, 15 * 4 + 22);
    EXPECT_EQ(m.chart.bars[chart::Reduced][2][4].top, 15 * 4 + 22 + 7);
    // Leg 5 starts a new column, where number 1's row top is 310.
    EXPECT_EQ(m.chart.bars[chart::Reduced][5][1].top, 310 + 7);
    EXPECT_EQ(m.chart.bars[chart::Reduced][5][1].height, 5);
    EXPECT_EQ(m.chart.MultiCouponSeriesSlot, 1);
    EXPECT_EQ(m.chart.ReducedSeriesSlot, 2);
    // Only slots 1 and 2 are marked taken, one for each shown series.
    EXPECT_EQ(m.chart.ChartSlotTaken, (std::array<int32_t, 4>{0, 1, 1, 0}));

    // None shown: the shapes stay as the last layout left them.
    SetChartSeriesSwitch(m, chart::MultiCoupon, false);
    // With multi-coupon off, reduced stands alone: 12 high at the row top of 310. Turning it off
    // too keeps that shape, because a layout with nothing shown changes no bar.
    SetChartSeriesSwitch(m, chart::Reduced, false);
    EXPECT_EQ(m.ChartSeriesCount, 0);
    EXPECT_EQ(m.chart.bars[chart::Reduced][5][1].height, 12);
    EXPECT_EQ(m.chart.bars[chart::Reduced][5][1].top, 310);
}
