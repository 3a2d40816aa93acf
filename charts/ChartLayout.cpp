/*
 * Decides which series the chart shows and where their bars sit. ApplyChartSeriesVisibility copies
 * each switch into seriesVisible. AssignChartSeriesSlots then gives the shown series slots 1, 2
 * and 3 in series order. LayoutChartBars sizes and places the bars from kLayouts, and
 * WriteChartPercentLabels runs last. seriesSwitch maps a series index to its switch byte in the
 * model, and SetChartSeriesSwitch writes that byte and restarts the chain.
 */
#include "charts/ChartLayout.h"

#include "charts/ChartLabels.h"
#include "model/Model.h"

namespace {

// Any index other than PublicShare and MultiCoupon maps to the reduced switch.
uint8_t& seriesSwitch(Model& m, int series) {
    switch (series) {
    case chart::PublicShare: return m.ShowPublicShareSeries;
    case chart::MultiCoupon: return m.ShowMultiCouponSeries;
    default: break;
    }
    return m.ShowReducedSeries;
}

// Bar height and the offset of slots 1..3 below the row top, by the number shown.
struct SlotLayout {
    int height;
    int offset[4];
};
// Rows are indexed by how many series are shown, and offsets by slot. With two shown, bars are 5
// high and slot 2 sits 7 below slot 1; with three shown, the offsets are 0, 4 and 8. Row 0 is
// never used.
constexpr SlotLayout kLayouts[4] = {{0, {0, 0, 0, 0}}, {12, {0, 0, 0, 0}}, {5, {0, 0, 7, 0}}, {3, {0, 0, 4, 8}}};

}  // namespace

void ApplyChartSeriesVisibility(Model& m) {
    Model::Batch batch(m);
    for (int s = 0; s < chart::kSeriesCount; ++s) m.chart.seriesVisible[s] = seriesSwitch(m, s) == 1;
    m.notify(Model::Charts);
    AssignChartSeriesSlots(m);
}

void AssignChartSeriesSlots(Model& m) {
    Model::Batch batch(m);
    ChartDisplay& c = m.chart;
    // All slots are cleared first, so a series that was hidden gives up its slot.
    c.ChartSlotTaken.fill(0);
    c.MultiCouponSeriesSlot = 0;
    c.ReducedSeriesSlot = 0;
    int next = 1;
    for (int s = 0; s < chart::kSeriesCount; ++s) {
        if (seriesSwitch(m, s) != 1) continue;
        // Slots are handed out in series order. With public share hidden, multi-coupon takes slot
        // 1 and reduced takes slot 2.
        c.ChartSlotTaken[next] = 1;
        if (s == chart::MultiCoupon) c.MultiCouponSeriesSlot = next;
        if (s == chart::Reduced) c.ReducedSeriesSlot = next;
        ++next;
    }
    LayoutChartBars(m);
    WriteChartPercentLabels(m);
}

void LayoutChartBars(Model& m) {
    ChartDisplay& c = m.chart;
    // The count comes from the highest slot taken. This equals the number of shown series because
    // slots are filled from 1 without gaps.
    const int n = c.ChartSlotTaken[3] == 1 ? 3 : c.ChartSlotTaken[2] == 1 ? 2 : c.ChartSlotTaken[1] == 1 ? 1 : 0;
    m.ChartSeriesCount = n;
    if (n > 0) {
        const SlotLayout& layout = kLayouts[n];
        // The public-share series is always given slot 1 here.
        const int slotOf[chart::kSeriesCount] = {1, c.MultiCouponSeriesSlot, c.ReducedSeriesSlot};
        for (int s = 0; s < chart::kSeriesCount; ++s) {
            if (seriesSwitch(m, s) != 1) continue;
            for (int leg = 1; leg <= 7; ++leg)
                for (int h = 1; h <= 15; ++h) {
                    ChartBar& bar = c.bars[s][leg][h];
                    bar.height = layout.height;
                    // The public-share bars never move: they stand at the row tops by design.
                    if (s != chart::PublicShare) bar.top = m.ChartRowTops[leg <= 4 ? 1 : 2][h] + layout.offset[slotOf[s]];
                }
        }
    }
    m.notify(Model::Charts);
}

void SetChartSeriesSwitch(Model& m, int series, bool ticked) {
    if (series < 0 || series >= chart::kSeriesCount) return;
    // Any tick stores 1 and anything else stores 0, after which the whole chain reruns.
    seriesSwitch(m, series) = ticked ? 1 : 0;
    ApplyChartSeriesVisibility(m);
}
