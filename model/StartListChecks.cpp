/*
 * Checks on the loaded start list that read or set flags on the model before a window opens.
 */
#include "model/StartListChecks.h"

#include "model/Model.h"

bool MayShowLegWindow(Model& m) {
    if (m.StartListsAvailable == 1) return true;
    m.dialogs().notice(QStringLiteral("Det finns inga startlistor i programmet."));
    return false;
}

bool RecomputePublicSharesComplete(Model& m) {
    m.PublicSharesComplete = 1;
    for (int leg = 1; leg <= 7; ++leg) {
        int sum = 0;
        for (int h = 1; h <= 15; ++h) sum += m.PublicSharePercent[leg][h];
        // One leg whose fifteen shares sum to 0 clears the flag for good; later legs cannot set it
        // back.
        if (sum == 0) m.PublicSharesComplete = 0;
    }
    return m.PublicSharesComplete == 1;
}
