/*
 * Turns share percentages into chart bar widths and percent captions. Each bar's width comes from
 * BarWidth within the leg's barRoom. seriesValue picks the percentage array of a series: public
 * share from PublicSharePercent, multi-coupon from the shown system's SystemSharePercent, and
 * reduced from SingleRowSharePercent. WriteChartPercentLabels reads the bar widths already set, so
 * the bar setters must run before it.
 */
#include "charts/ChartLabels.h"

#include "model/BarWidth.h"
#include "model/Model.h"

#include <algorithm>

namespace {

// Reduced, and any value outside the enum, falls through to SingleRowSharePercent.
int64_t seriesValue(const Model& m, chart::Series s, int leg, int h) {
    switch (s) {
    case chart::PublicShare: return m.PublicSharePercent[leg][h];
    case chart::MultiCoupon: return m.shown.SystemSharePercent[leg][h];
    case chart::Reduced: break;
    }
    return m.shown.SingleRowSharePercent[leg][h];
}

}  // namespace

void SetMultiCouponShareBars(Model& m) {
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h)
            m.chart.bars[chart::MultiCoupon][leg][h].width = BarWidth(m.shown.SystemSharePercent[leg][h], chart::barRoom(leg));
    // The grid gets plain decimals, so 12 reads "12", unlike the padded "   0" that
    // ResetShareGridMultiShares writes.
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h) m.chart.gridMultiShares[leg][h] = QString::number(m.shown.SystemSharePercent[leg][h]);
    m.notify(Model::Charts);
}

void SetSingleRowShareBars(Model& m) {
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h)
            m.chart.bars[chart::Reduced][leg][h].width = BarWidth(m.shown.SingleRowSharePercent[leg][h], chart::barRoom(leg));
    m.notify(Model::Charts);
}

void WriteChartPercentLabels(Model& m) {
    const bool shown[chart::kSeriesCount] = {m.ShowPublicShareSeries == 1, m.ShowMultiCouponSeries == 1,
                                             m.ShowReducedSeries == 1};
    // Labels are filled only when exactly one switch is 1. With none shown, or with two or three,
    // every caption is blanked.
    if (std::count(shown, shown + chart::kSeriesCount, true) != 1) {
        ClearChartPercentLabels(m);
        return;
    }
    // The single shown series is found by checking the switches in series order.
    const chart::Series s = shown[0] ? chart::PublicShare : shown[1] ? chart::MultiCoupon : chart::Reduced;
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h) {
            const int64_t v = seriesValue(m, s, leg, h);
            // The public share shows "0 %" for zero, while the two system series leave zero blank.
            m.results.chartPercentLabels[leg][h] =
                s != chart::PublicShare && v == 0 ? QString() : QString::number(v) + QStringLiteral(" %");
            // The bar stays within its column, and so does the label beside or over its end.
            m.chart.percentLabelLeft[leg][h] = chart::barLeft(leg) + m.chart.bars[s][leg][h].width + (v > 80 ? -33 : 3);
        }
    m.notify(Model::Charts);
}

void ClearChartPercentLabels(Model& m) {
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h) m.results.chartPercentLabels[leg][h].clear();
    m.notify(Model::Charts);
}
