#include "system/SystemBuild.h"

#include "conditions/GroupConditions.h"
#include "model/ClearComputedSystem.h"
#include "model/Model.h"
#include "model/SystemOnShow.h"
#include "ranking/MultiCouponBuilder.h"
#include "reduction/ConditionalBuilder.h"
#include "reduction/SmartReduction.h"
#include "systemfile/SystemFile.h"

void BuildSystem(Model& m) {
    Model::Batch batch(m);
    if (m.VlkstartnrJA || m.VlkvinstchJA || m.Vlkovrigt || m.CBUtdelning) {
        m.PlainCountUsed = 0;
        m.runBusy([&m] { BuildSystemWithRowConditions(m); });
    } else {
        m.PlainCountUsed = 1;
        BuildSystemFromAbcdTable(m);
    }
    // The builder put its system on show whole, texts and shares included,
    // or its count without a system, or let it go on a cancel.
    if (SystemOnShow(m)) return;
    // With no system stored the build shows the rows stored, none, at their
    // price, whatever the engine counted before a limit stopped it.
    ShownSystem none = m.shown;  // its bounds, rows before reduction and "0 kup." stay
    const CountShown count = none.CountWithoutSystem.value_or(CountShown{});
    none.CountWithoutSystem = CountShown{.rows = 0, .noCoupons = count.noCoupons, .priced = true};
    PutSystemOnShow(m, std::move(none));
}

namespace {

// A build replaces the system on show: single rows go only once the user
// agreed, since rows drawn without a seed code cannot be drawn again. The
// rows go with their round, and only then: "Nej" keeps both.
bool ConfirmReplacingSingleRows(Model& m) {
    if (m.shown.SingleRowsPresent == 1) {
        if (!m.dialogs().question(QStringLiteral("Enkelraderna raderas. Är det OK?    "))) return false;
        // Agreed: they go for good, and "Utöka till" starts from none.
        LetHeldSingleRowsGo(m);
    }
    SystemGoes(m);
    return true;
}

}  // namespace

bool ConfirmAndBuildSystem(Model& m) {
    if (!ConfirmReplacingSingleRows(m)) return false;
    Model::Batch batch(m);
    // The build reads what is typed and not yet left, once the bettor agreed.
    TakeTypedGroupBounds(m);
    m.StoreRowsOnCount = 1;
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
    if (m.shown.CouponSystemBuilt == 1 && m.shown.SystemSaved == 0 &&
        !m.dialogs().question(QStringLiteral("Kupongerna raderas. Är det OK?    ")))
        return false;
    Model::Batch batch(m);
    // Single rows stay until new ones are drawn, and their round with them.
    if (m.shown.CouponSystemBuilt == 1) {
        m.KeepMultiCouponResults = 1;
        const int built = m.shown.BuiltRowCount;
        ClearComputedSystem(m);
        // The coupon system's rows stay on show as the rows before reduction.
        if (built > 0) {
            ShownSystem kept = m.shown;
            kept.RowsBeforeReduction = QString::number(built);
            PutSystemOnShow(m, std::move(kept));
        }
    }
    m.KeepMultiCouponResults = 0;
    if (m.FullSystemRows > 0) return true;
    m.dialogs().notice(kMsgMarkEveryLeg);
    return false;
}

void SaveSystemCommand(Model& m) { SaveSystemFile(m); }

bool OfferToSaveBeforeLoad(Model& m) {
    // A bound of "Gruppvillkor" being typed stays in its edit, untaken: the
    // question is about the system on show as it stands.
    if (SystemOnShow(m) && m.shown.SystemSaved == 0 &&
        m.dialogs().question(QStringLiteral("Ska systemet sparas innan nytt system hämtas in?")))
        return SaveSystemFile(m);
    return true;
}
