#include "system/SystemRoutines.h"

#include "charts/ChartLabels.h"
#include "conditions/StartNumberConditions.h"
#include "model/Model.h"
#include "model/ResultLabels.h"
#include "model/Stake.h"

void wholesystem::ClearComputedSystem(Model& m) {
    Model::Batch batch(m);
    m.display.LabelKup.clear();
    m.display.LabelRadantal.clear();
    m.display.LRaderoreduc.clear();

    m.AbcdCouponCount = 0;
    m.systemRowsGo();
    m.SystemRowCount = 0;
    m.BuiltRowCount = 0;
    m.SystemSaved = 0;

    ClearCouponSummary(m);

    ClearStake(m);
    // The coupon fees go with the stake: the printout shows no fee of a
    // system that is gone.
    m.CouponFeesV75 = 0;
    m.CouponFeesRA75 = 0;
    m.CouponFeeInUse = 0;

    if (m.KeepMultiCouponResults != 1) {
        for (auto& leg : m.SystemSharePercent) leg.fill(0);
        m.SystemShareValid = 0;
        ClearMultiCouponShareLabels(m);
        SetMultiCouponShareBars(m);
        WriteChartPercentLabels(m);
        if (m.ChartSeriesCount == 1 && m.ShowMultiCouponSeries == 1) ClearChartPercentLabels(m);
    }

    ClearSingleRowShareLabels(m);
    for (auto& leg : m.SingleRowSharePercent) leg.fill(0);
    SetSingleRowShareBars(m);
    if (m.ChartSeriesCount == 1 && m.ShowReducedSeries == 1) ClearChartPercentLabels(m);

    RefreshStartNumberConditions(m);

    // The payout-estimate bars and labels (also part of the coupon summary).
    for (int i = 1; i <= 15; ++i) {
        m.results.payoutBarWidths[i] = 0;
        m.results.LSP[i].clear();
        m.results.Lrader[i].clear();
    }
    m.notify(Model::Results | Model::Charts);
}
