/*
 * Decides what the main window's command buttons do, working directly on the Model's fields and
 * reporting refusals through its dialogs. Each function either chooses what the window should
 * open, with the model fields set for it, or returns whether the window may open it at all. The
 * four condition switches share one mapping from enum to model field, so reading and setting a
 * switch always touch the same flag. A change of switch clears the computed system with the
 * multi-coupon results kept, then notifies listeners of the Conditions change.
 */
#include "shell/MainCommands.h"

#include "model/ClearComputedSystem.h"
#include "model/Model.h"
#include "model/SystemOnShow.h"
#include "model/TextFile.h"
#include "model/DataFolder.h"
#include "reduction/PayoutEstimate.h"
#include "reduction/PayoutLimits.h"
#include "startlist/GuideSetting.h"
#include "grading/Grading.h"

#include <QUrl>

namespace commands {

CouponViewer ChooseCouponViewer(Model& m) {
    // Merged coupons win over every other viewer; the lists are read from position 1, so the first
    // shown coupon is element 1.
    if (m.shown.MergedCouponCount > 0) {
        m.CouponListPos = 1;
        m.ShownCouponNumber = (*m.MergedCouponList)[1];
        return CouponViewer::Merged;
    }
    if (m.shown.SingleRowsPresent == 1) return CouponViewer::SingleRows;
    m.CouponListPos = 1;
    m.ShownCouponNumber = m.CouponList[1];
    // The first coupon number is read even when the list is empty, then replaced by 0 when there
    // are no coupons or no built system.
    if (m.CouponListCount == 0 || m.shown.CouponSystemBuilt == 0) m.ShownCouponNumber = 0;
    return m.PlainCountUsed == 1 ? CouponViewer::Abcd : CouponViewer::Conditioned;
}

bool PrepareGrading(Model& m) {
    // The grading display is cleared and prepared before the check, so it is reset even when there
    // is nothing to grade.
    grading::ClearGradingDisplay(m);
    grading::PrepareGradingDisplay(m);
    if (SystemOnShow(m)) return true;
    m.dialogs().notice(QStringLiteral("Det finns inget system att rätta."));
    return false;
}

bool MayFillCoupons(Model& m) {
    if (m.shown.SingleRowsPresent == 1) {
        m.dialogs().notice(QStringLiteral("Det är bara flerkupongsystem som kan skrivas ut på kuponger."));
        return false;
    }
    if (m.shown.CouponSystemBuilt == 0) {
        m.dialogs().notice(QStringLiteral("Det finns inget system."));
        return false;
    }
    return true;
}

namespace {
// Returns a reference so that the getter and the setter share one mapping; Payout leaves the
// switch and falls to the payout field.
bool& switchRef(Model& m, ConditionSwitch s) {
    switch (s) {
    case ConditionSwitch::StartNumbers: return m.VlkstartnrJA;
    case ConditionSwitch::Points: return m.VlkvinstchJA;
    case ConditionSwitch::Other: return m.Vlkovrigt;
    case ConditionSwitch::Payout: break;
    }
    return m.CBUtdelning;
}
}  // namespace

// The cast only lets the shared mapping be reused; the field is read, never written.
bool ConditionSwitchState(const Model& m, ConditionSwitch s) { return switchRef(const_cast<Model&>(m), s); }

void SetConditionSwitch(Model& m, ConditionSwitch s, bool on) {
    bool& state = switchRef(m, s);
    if (state == on) return;  // a switch's handler runs only on a change of state
    state = on;
    // The keep flag is raised only for this clear and lowered right after it, so other clears are
    // not affected.
    m.KeepMultiCouponResults = 1;
    ClearComputedSystem(m);
    m.KeepMultiCouponResults = 0;
    m.notify(Model::Conditions);
}

bool PayoutIntervalCommand(Model& m) {
    if (!MayOpenPayoutLimits(m)) return false;
    // When the payout switch is already on, this changes nothing and clears nothing.
    SetConditionSwitch(m, ConditionSwitch::Payout, true);
    return true;
}

bool PayoutEstimateCommand(Model& m) { return payout::MayOpenPayoutEstimate(m); }

bool PrepareStartListWindows(Model& m) {
    const bool guide = m.ShowGuideAtStart == 1;
    SetStartListGuideBox(m, guide);
    return guide;
}

QString OperatorPageAddress(const Model& m) {
    // Only the first line, trimmed, is used; an unreadable or empty file, or an address that is
    // not http or https with a host, gives the default.
    const auto lines = textfile::read(datafolder::file(m.DataFolder, QStringLiteral("spelsida.txt")));
    if (lines && !lines->isEmpty()) {
        const QUrl url(lines->first().trimmed());
        const QString scheme = url.scheme().toLower();
        if (url.isValid() && !url.host().isEmpty() && (scheme == QLatin1String("https") || scheme == QLatin1String("http")))
            return url.toString();
    }
    return kDefaultOperatorPage;
}

}  // namespace commands
