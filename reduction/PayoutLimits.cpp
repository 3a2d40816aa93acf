#include "reduction/PayoutLimits.h"

#include "model/ClearComputedSystem.h"
#include "model/Model.h"

#include <algorithm>

QString PayoutLimitTextChanged(Model& m, PayoutLimit which, const QString& text) {
    int32_t& limit = which == PayoutLimit::Lower ? m.PayoutLowerLimit : m.PayoutUpperLimit;
    bool ok = false;
    const int value = text.toInt(&ok);
    if (ok) limit = value;
    limit = std::clamp(limit, 0, 100000000);
    Model::Batch batch(m);
    ClearComputedSystem(m);
    m.notify(Model::Conditions);
    return QString::number(limit);
}

bool RecomputePublicSharesComplete(Model& m) {
    m.PublicSharesComplete = 1;
    for (int leg = 1; leg <= 7; ++leg) {
        int sum = 0;
        for (int h = 1; h <= 15; ++h) sum += m.PublicSharePercent[leg][h];
        if (sum == 0) m.PublicSharesComplete = 0;
    }
    return m.PublicSharesComplete == 1;
}

bool MayOpenPayoutLimits(Model& m) {
    if (RecomputePublicSharesComplete(m)) return true;
    m.dialogs().notice(QStringLiteral("Streckfördelningen saknas."));
    return false;
}
