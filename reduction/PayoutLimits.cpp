/*
 * Handles the two payout-limit edits, storing a parsed limit within 0..100000000 and clearing the
 * built system, and lets the payout-limit window open only when public shares are complete.
 */
#include "reduction/PayoutLimits.h"

#include "model/ClearComputedSystem.h"
#include "model/Model.h"
#include "model/StartListChecks.h"

#include <algorithm>

QString PayoutLimitTextChanged(Model& m, PayoutLimit which, const QString& text) {
    int32_t& limit = which == PayoutLimit::Lower ? m.PayoutLowerLimit : m.PayoutUpperLimit;
    bool ok = false;
    const int value = text.toInt(&ok);
    if (ok) limit = value;
    // The clamp runs even when parsing fails, so a stored limit already outside the range is
    // pulled back in.
    limit = std::clamp(limit, 0, 100000000);
    Model::Batch batch(m);
    ClearComputedSystem(m);
    m.notify(Model::Conditions);
    return QString::number(limit);
}

bool MayOpenPayoutLimits(Model& m) {
    if (RecomputePublicSharesComplete(m)) return true;
    m.dialogs().notice(QStringLiteral("Streckfördelningen saknas."));
    return false;
}
