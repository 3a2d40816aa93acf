#include "system/SystemRoutines.h"

#include "charts/ChartLabels.h"
#include "grading/Grading.h"
#include "model/Model.h"
#include "model/ResultLabels.h"
#include "model/SystemOnShow.h"
#include "reduction/SmartPoints.h"

namespace {

// A result keeps the generation of the system it was computed from and is
// emptied as soon as another system (or none) is on show.
bool computedFromAnother(const std::optional<uint64_t>& generation, const Model& m) {
    return generation && *generation != m.SystemGeneration;
}

}  // namespace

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
            m.results.multiShareLabels[leg][h] = PaddedNumberText(m.shown.SystemSharePercent[leg][h]);
            m.results.singleShareLabels[leg][h] = PlainNumberText(m.shown.SingleRowSharePercent[leg][h]);
        }
    // The chart's two system series, the share grid and the percent labels.
    SetMultiCouponShareBars(m);
    SetSingleRowShareBars(m);
    WriteChartPercentLabels(m);

    if (computedFromAnother(m.grading.gradedSystem, m)) {
        m.grading.gradedSystem.reset();
        grading::ClearGradingDisplay(m);
    }
    if (computedFromAnother(m.chance.computedWithSystem, m)) ClearChanceResults(m);
    // The payout estimate's system side stands only beside the system it
    // was computed from.
    if (m.results.payoutEstimateOf != m.SystemGeneration) ClearSystemPayoutEstimate(m);
    m.notify(Model::Results | Model::Charts);
}
