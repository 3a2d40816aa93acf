/*
 * Copies start-list data into the chart's display state and resets bar widths. RefreshChartForm
 * fills leg texts, names, shown and scratched flags and the public-share bar widths.
 * ChartFormCreate empties the leg texts and zeroes every bar. Both end with
 * ApplyChartSeriesVisibility, so the layout and the percent labels are rebuilt from the new state.
 */
#include "charts/ChartForm.h"

#include "charts/ChartLabels.h"
#include "charts/ChartLayout.h"
#include "model/BarWidth.h"
#include "model/Model.h"

void RefreshChartForm(Model& m) {
    Model::Batch batch(m);
    ChartDisplay& c = m.chart;
    // The leg text is column 1 of LegInfoTexts.
    for (int leg = 1; leg <= 7; ++leg) c.legTexts[leg] = m.LegInfoTexts[leg][1];
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h) {
            const bool runs = m.HorsePresent[leg][h] != 0;
            c.horseShown[leg][h] = runs;
            c.horseNames[leg][h] = runs ? m.HorseNames[leg][h] : QString();
            // A horse counts as scratched only when its entry is exactly 1.
            c.horseScratched[leg][h] = m.ScratchedHorses[leg][h] == 1;
            // Absent start numbers keep their bar.
            c.bars[chart::PublicShare][leg][h].width = BarWidth(m.PublicSharePercent[leg][h], chart::barRoom(leg));
        }
    // With no start list, every slot is shown and its name becomes its start number (horse 7 reads
    // "7"), overriding the first loop.
    if (m.StartListsAvailable == 0) {
        for (int leg = 1; leg <= 7; ++leg)
            for (int h = 1; h <= 15; ++h) {
                c.horseNames[leg][h] = QString::number(h);
                c.horseShown[leg][h] = true;
            }
    }
    m.notify(Model::Charts);
    // This runs last, because the percent labels it rewrites are placed from the bar widths just
    // set.
    ApplyChartSeriesVisibility(m);
}

void ClearPublicShareBars(Model& m) {
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h) m.chart.bars[chart::PublicShare][leg][h].width = 0;
    m.notify(Model::Charts);
}

void ClearSystemShareBars(Model& m) {
    for (int s : {chart::MultiCoupon, chart::Reduced})
        for (int leg = 1; leg <= 7; ++leg)
            for (int h = 1; h <= 15; ++h) m.chart.bars[s][leg][h].width = 0;
    m.notify(Model::Charts);
}

void ChartFormCreate(Model& m) {
    Model::Batch batch(m);
    for (int leg = 1; leg <= 7; ++leg) m.chart.legTexts[leg].clear();
    // The bars are zeroed before the layout runs, so the labels are positioned against zero-width
    // bars.
    ClearSystemShareBars(m);
    ClearPublicShareBars(m);
    // The layout ends by writing the percent labels.
    ApplyChartSeriesVisibility(m);
}
