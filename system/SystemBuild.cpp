#include "system/SystemBuild.h"

#include "charts/ChartLabels.h"
#include "model/ClearComputedSystem.h"
#include "model/Model.h"
#include "model/ResultLabels.h"
#include "model/Stake.h"
#include "ranking/MultiCouponBuilder.h"
#include "reduction/ConditionalBuilder.h"
#include "reduction/SmartReduction.h"
#include "systemfile/SystemFile.h"

namespace {

// Every build, whichever button started it, shows the shares of the system it
// leaves: in the share grid, on the chart (bars and percent labels) and in the
// smart-reduction window. A coupon system holds no single rows, so the shares
// of any it replaced go. After a cancel ClearComputedSystem has zeroed them
// all already.
void ShowBuiltSystemShares(Model& m) {
    for (auto& leg : m.SingleRowSharePercent) leg.fill(0);
    ClearSingleRowShareLabels(m);
    WriteMultiCouponShareLabels(m);
    SetMultiCouponShareBars(m);
    SetSingleRowShareBars(m);
    WriteChartPercentLabels(m);
}

}  // namespace

void BuildSystem(Model& m) {
    Model::Batch batch(m);
    if (m.VlkstartnrJA || m.VlkvinstchJA || m.Vlkovrigt || m.CBUtdelning) {
        m.PlainCountUsed = 0;
        m.runBusy([&m] { BuildSystemWithRowConditions(m); });
    } else {
        m.PlainCountUsed = 1;
        BuildSystemFromAbcdTable(m);
    }
    m.display.LabelRadantal = QString::number(m.SystemRowCount) + QStringLiteral(" rader");
    PriceRows(m, m.SystemRowCount, PriceTextForm::CouponSystem);
    ShowBuiltSystemShares(m);
    m.notify(Model::Results | Model::Charts);
}

namespace {

// A build replaces the system on show: single rows go only once the user
// agreed, since rows drawn without a seed code cannot be drawn again. The
// rows go with their round, and only then: "Nej" keeps both.
bool ConfirmReplacingSingleRows(Model& m) {
    if (m.SingleRowsPresent == 1 && !m.dialogs().question(QStringLiteral("Enkelraderna raderas. Är det OK?    ")))
        return false;
    m.systemRowsGo();
    return true;
}

}  // namespace

bool ConfirmAndBuildSystem(Model& m) {
    if (!ConfirmReplacingSingleRows(m)) return false;
    Model::Batch batch(m);
    m.SingleRowsPresent = 0;
    m.StoreRowsOnCount = 1;
    m.display.LabelRadantal.clear();
    m.display.LabelKup.clear();
    ClearCouponSummary(m);
    BuildSystem(m);
    return true;
}

void BuildMultiCouponSystemCommand(Model& m) {
    if (m.FullSystemRows <= 0) {
        m.dialogs().notice(kMsgMarkEveryLeg);
        return;
    }
    // Asked before the old system is discarded: after that no single rows
    // are left to ask about.
    if (!ConfirmReplacingSingleRows(m)) return;
    Model::Batch batch(m);
    ClearComputedSystem(m);
    // The build shows the system's shares. A build the user cancelled (or
    // one stopped at too many coupons) is not started again: one press on
    // "Avbryt" ends the command.
    ConfirmAndBuildSystem(m);
}

bool PrepareSmartReduction(Model& m) {
    if (m.CouponSystemBuilt == 1 && m.SystemSaved == 0 &&
        !m.dialogs().question(QStringLiteral("Kupongerna raderas. Är det OK?    ")))
        return false;
    Model::Batch batch(m);
    // Single rows stay until new ones are drawn, and their round with them.
    if (m.CouponSystemBuilt == 1) {
        m.KeepMultiCouponResults = 1;
        const int built = m.BuiltRowCount;
        ClearComputedSystem(m);
        if (built > 0) m.display.LRaderoreduc = QString::number(built);
        m.notify(Model::Results);
    }
    m.KeepMultiCouponResults = 0;
    if (m.FullSystemRows > 0) return true;
    m.dialogs().notice(kMsgMarkEveryLeg);
    return false;
}

void SaveSystemCommand(Model& m) { SaveSystemFile(m); }

bool OfferToSaveBeforeLoad(Model& m) {
    if (SystemOnShow(m) && m.SystemSaved == 0 &&
        m.dialogs().question(QStringLiteral("Ska systemet sparas innan nytt system hämtas in?")))
        return SaveSystemFile(m);
    return true;
}
