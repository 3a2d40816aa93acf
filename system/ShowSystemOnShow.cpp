/*
 * Fills the model's display texts, per-horse share labels and chart series from the system on
 * show, and empties results whose stamps no longer hold. Both routines run inside a Model::Batch,
 * so their notifications arrive together when the batch ends.
 */
#include "system/SystemRoutines.h"

#include "charts/ChartLabels.h"
#include "grading/Grading.h"
#include "model/Model.h"
#include "model/ResultLabels.h"
#include "model/SystemOnShow.h"
#include "reduction/SmartPoints.h"

bool wholesystem::EmptyStaleResults(Model& m, StaleCheck check) {
    Model::Batch batch(m);
    bool went = false;
    // A result is stale only when it is on show and its stamp no longer holds. The variable went
    // records whether any of the four went, and the function returns it.
    auto stale = [&](const ResultStamp& s) {
        const bool goes = s.onShow() && !StampHolds(m, s, check);
        went = went || goes;
        return goes;
    };
    if (stale(m.grading.stamp)) grading::ClearGradingDisplay(m);
    if (stale(m.chance.stamp)) ClearChanceResults(m);
    if (stale(m.results.payoutEstimateStamp)) ClearSystemPayoutEstimate(m);
    if (stale(m.publicPayout.stamp)) ClearPublicPayoutEstimate(m);
    return went;
}

void wholesystem::ShowSystemOnShow(Model& m) {
    Model::Batch batch(m);
    const SystemTexts t = SystemTextsOf(m);
    m.display.LabelRadantal = t.rows;
    m.display.LabelKup = t.coupons;
    m.display.Prisrader = t.price;
    m.display.LRaderoreduc = t.rowsBeforeReduction;
    m.results.Label21 = t.couponSummary;
    m.results.LRader = t.rowsDone;
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h) {
            // Each of legs 1..7 and horses 1..15 gets two texts: the padded system share and the
            // plain single-row share.
            m.results.multiShareLabels[leg][h] = PaddedNumberText(m.shown.SystemSharePercent[leg][h]);
            m.results.singleShareLabels[leg][h] = PlainNumberText(m.shown.SingleRowSharePercent[leg][h]);
        }
    // The chart's two system series, the share grid and the percent labels.
    SetMultiCouponShareBars(m);
    SetSingleRowShareBars(m);
    WriteChartPercentLabels(m);

    // What was computed from the system that went goes with it now, not
    // only when the change is announced.
    EmptyStaleResults(m, StaleCheck::SystemChanged);
    m.notify(Model::Results | Model::Charts);
}
