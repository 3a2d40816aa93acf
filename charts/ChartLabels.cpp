#include "charts/ChartLabels.h"

#include "model/Model.h"

#include <algorithm>
#include <limits>

namespace {

// A share read from a damaged file may be negative: it draws nothing.
int32_t barWidth(int64_t share) { return static_cast<int32_t>(std::max<int64_t>(share, 0)); }

int64_t seriesValue(const Model& m, chart::Series s, int leg, int h) {
    switch (s) {
    case chart::PublicShare: return m.PublicSharePercent[leg][h];
    case chart::MultiCoupon: return m.SystemSharePercent[leg][h];
    case chart::Reduced: break;
    }
    return m.SingleRowSharePercent[leg][h];
}

}  // namespace

void SetMultiCouponShareBars(Model& m) {
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h) m.chart.bars[chart::MultiCoupon][leg][h].width = barWidth(m.SystemSharePercent[leg][h]);
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h) m.chart.gridMultiShares[leg][h] = QString::number(m.SystemSharePercent[leg][h]);
    m.notify(Model::Charts);
}

void SetSingleRowShareBars(Model& m) {
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h) m.chart.bars[chart::Reduced][leg][h].width = m.SingleRowSharePercent[leg][h];
    m.notify(Model::Charts);
}

void WriteChartPercentLabels(Model& m) {
    const bool shown[chart::kSeriesCount] = {m.ShowPublicShareSeries == 1, m.ShowMultiCouponSeries == 1,
                                             m.ShowReducedSeries == 1};
    if (std::count(shown, shown + chart::kSeriesCount, true) != 1) {
        ClearChartPercentLabels(m);
        return;
    }
    const chart::Series s = shown[0] ? chart::PublicShare : shown[1] ? chart::MultiCoupon : chart::Reduced;
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h) {
            const int64_t v = seriesValue(m, s, leg, h);
            m.results.chartPercentLabels[leg][h] =
                s != chart::PublicShare && v == 0 ? QString() : QString::number(v) + QStringLiteral(" %");
            // A huge share from a damaged file puts the label far off the window, never past int.
            const int64_t left = chart::barLeft(leg) + int64_t{m.chart.bars[s][leg][h].width} + (v > 80 ? -33 : 3);
            m.chart.percentLabelLeft[leg][h] = static_cast<int32_t>(std::min<int64_t>(left, std::numeric_limits<int32_t>::max()));
        }
    m.notify(Model::Charts);
}

void ClearChartPercentLabels(Model& m) {
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h) m.results.chartPercentLabels[leg][h].clear();
    m.notify(Model::Charts);
}
