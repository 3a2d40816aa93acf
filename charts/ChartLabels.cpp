#include "charts/ChartLabels.h"

#include "model/Model.h"

void SetMultiCouponShareBars(Model& m) { m.notify(Model::Charts); }

void SetSingleRowShareBars(Model& m) { m.notify(Model::Charts); }

void WriteChartPercentLabels(Model& m) {
    const int shown = m.ShowPublicShareSeries + m.ShowMultiCouponSeries + m.ShowReducedSeries;
    if (shown != 1) return;
    for (int leg = 1; leg <= 7; ++leg) {
        for (int h = 1; h <= 15; ++h) {
            QString value;
            if (m.ShowPublicShareSeries) value = m.PublicShareTexts[leg][h];
            else if (m.ShowMultiCouponSeries) value = QString::number(m.SystemSharePercent[leg][h]);
            else value = QString::number(m.SingleRowSharePercent[leg][h]);
            m.results.chartPercentLabels[leg][h] = value + QStringLiteral(" %");
        }
    }
    m.notify(Model::Charts);
}

void ClearChartPercentLabels(Model& m) {
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h) m.results.chartPercentLabels[leg][h].clear();
    m.notify(Model::Charts);
}
