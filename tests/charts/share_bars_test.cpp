// The chart's per-horse part from the start list and the share bars.

#include "charts/ChartForm.h"
#include "charts/ChartLabels.h"
#include "charts/ShareGrid.h"
#include "model/ClearComputedSystem.h"
#include "model/Model.h"
#include "system/ClearAllRankMarks.h"

#include "ModelTest.h"

#include <gtest/gtest.h>

using ChartRefresh = ModelTest<>;

// With a start list, names and visibility follow HorsePresent. Public bars follow the shares for
// every start number. Only the value 1 in ScratchedHorses strikes a horse out.
TEST_F(ChartRefresh, ShowsRunningHorsesAndStrikesOutTheScratched) {
    m.StartListsAvailable = 1;
    m.LegInfoTexts[2][1] = "2140 A Voltstart";
    for (int h = 1; h <= 12; ++h) {
        m.HorsePresent[2][h] = 1;
        m.HorseNames[2][h] = QStringLiteral("%1 Häst").arg(h);
        m.PublicSharePercent[2][h] = h;
    }
    m.HorseNames[2][14] = "14 Gammal";      // from an earlier list: not shown, it does not run now
    m.PublicSharePercent[2][14] = 9;        // its bar stays
    m.ScratchedHorses[2][3] = 1;
    m.ScratchedHorses[2][4] = 2;            // only 1 means scratched
    RefreshChartForm(m);

    const ChartDisplay& c = m.chart;
    EXPECT_EQ(c.legTexts[2], "2140 A Voltstart");
    EXPECT_EQ(c.horseNames[2][5], "5 Häst");
    EXPECT_TRUE(c.horseShown[2][5]);
    EXPECT_EQ(c.horseNames[2][14], "");
    EXPECT_FALSE(c.horseShown[2][14]);
    EXPECT_EQ(c.bars[chart::PublicShare][2][14].width, 9);
    EXPECT_EQ(c.bars[chart::PublicShare][2][12].width, 12);
    EXPECT_TRUE(c.horseScratched[2][3]);
    EXPECT_FALSE(c.horseScratched[2][4]);
    EXPECT_TRUE(c.seriesVisible[chart::PublicShare]);  // the layout ran
    // The public series is shown alone by default, so its labels are written.
    EXPECT_EQ(m.results.chartPercentLabels[2][12], "12 %");

    // A later list that no longer scratches the horse shows it plainly.
    m.ScratchedHorses[2][3] = 0;
    // The scratch mark is taken again from the table on each refresh; it does not stay once set.
    RefreshChartForm(m);
    EXPECT_FALSE(c.horseScratched[2][3]);
}

// Without StartListsAvailable, each box shows its start number. HorsePresent and the stored names
// are ignored.
TEST_F(ChartRefresh, WithoutAStartListEveryStartNumberShowsWithItsBoxes) {
    m.HorsePresent[3][2] = 1;
    m.HorseNames[3][2] = "2 Kvar";
    RefreshChartForm(m);
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h) {
            EXPECT_EQ(m.chart.horseNames[leg][h], QString::number(h));
            EXPECT_TRUE(m.chart.horseShown[leg][h]);
        }
}

// The bars are read from the shown tables. The grid shows multi-coupon shares as plain numbers,
// and "0" where no share is set.
TEST_F(ChartRefresh, SystemBarsAndTheShareGridFollowTheirTables) {
    m.shown.SystemSharePercent[1][1] = 7;
    m.shown.SystemSharePercent[7][15] = 100;
    m.shown.SingleRowSharePercent[4][2] = 250;
    SetMultiCouponShareBars(m);
    SetSingleRowShareBars(m);
    EXPECT_EQ(m.chart.bars[chart::MultiCoupon][1][1].width, 7);
    EXPECT_EQ(m.chart.bars[chart::MultiCoupon][7][15].width, 100);
    EXPECT_EQ(m.chart.bars[chart::Reduced][4][2].width, 110);  // read unsigned, ends at the column's divider
    EXPECT_EQ(m.chart.gridMultiShares[1][1], "7");
    EXPECT_EQ(m.chart.gridMultiShares[7][15], "100");
    EXPECT_EQ(m.chart.gridMultiShares[2][2], "0");

    // Clearing the built system empties both series and writes 0 into the grid.
    ClearComputedSystem(m);
    EXPECT_EQ(m.chart.bars[chart::MultiCoupon][7][15].width, 0);
    EXPECT_EQ(m.chart.bars[chart::Reduced][4][2].width, 0);
    EXPECT_EQ(m.chart.gridMultiShares[7][15], "0");

    // Removing every rank mark leaves "   0" in the grid.
    dialogs.answers.push_back(true);
    ASSERT_TRUE(commands::ClearAllRankMarks(m));
    EXPECT_EQ(m.chart.gridMultiShares[7][15], "   0");
}

// Reduced is the only series shown, so the labels follow it. KeepMultiCouponResults set to 1 does
// not keep them from being blanked.
TEST_F(ChartRefresh, ClearComputedSystemBlanksTheLabelsOfTheOneSystemSeriesShown) {
    m.ShowPublicShareSeries = 0;
    m.ShowReducedSeries = 1;
    m.shown.SingleRowSharePercent[1][1] = 30;
    SetSingleRowShareBars(m);
    RefreshChartForm(m);
    ASSERT_EQ(m.results.chartPercentLabels[1][1], "30 %");
    m.KeepMultiCouponResults = 1;
    ClearComputedSystem(m);
    EXPECT_EQ(m.results.chartPercentLabels[1][1], "");
}

// Creation zeroes every bar of all three series and empties the leg texts. It then lays out the
// stored switches: with two shown, reduced takes the second place at 37+7 = 44, and no labels are
// written.
TEST_F(ChartRefresh, CreationZeroesEveryBarAndLaysOutTheSwitchesItFinds) {
    m.ShowPublicShareSeries = 1;
    m.ShowReducedSeries = 1;
    for (auto& series : m.chart.bars) series[6][6].width = 40;
    ChartFormCreate(m);
    for (const auto& series : m.chart.bars) EXPECT_EQ(series[6][6].width, 0);
    for (int leg = 1; leg <= 7; ++leg) EXPECT_EQ(m.chart.legTexts[leg], "");
    EXPECT_EQ(m.ChartSeriesCount, 2);
    EXPECT_FALSE(m.chart.seriesVisible[chart::MultiCoupon]);  // hidden although designed visible
    EXPECT_EQ(m.chart.bars[chart::Reduced][1][1].top, 44);
    EXPECT_EQ(m.results.chartPercentLabels[1][1], "");  // two series: no labels
}

// Until PublicSharesComplete is set, the cells show "  0". After that, the texts are written with
// one-digit values padded by two spaces and "12" left as it is.
TEST_F(ChartRefresh, ShareGridPublicSharesFromTheStartList) {
    m.PublicShareTexts[1][1] = "7";
    m.PublicShareTexts[1][2] = "12";
    m.PublicShareTexts[1][3] = "0";
    WriteShareGridPublicShares(m);  // shares not complete yet
    EXPECT_EQ(m.chart.gridPublicShares[1][2], "  0");
    m.PublicSharesComplete = 1;
    WriteShareGridPublicShares(m);
    EXPECT_EQ(m.chart.gridPublicShares[1][1], "  7");
    EXPECT_EQ(m.chart.gridPublicShares[1][2], "12");
    EXPECT_EQ(m.chart.gridPublicShares[1][3], "  0");
}
