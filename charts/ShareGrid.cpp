/*
 * Writes the share grid's captions, either each horse's PublicShareLabelText or "   0" in every
 * multi-share cell, and notifies the Charts view after each pass.
 */
#include "charts/ShareGrid.h"

#include "model/Model.h"
#include "model/PublicShareText.h"

void WriteShareGridPublicShares(Model& m) {
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h) m.chart.gridPublicShares[leg][h] = PublicShareLabelText(m, leg, h);
    m.notify(Model::Charts);
}

void ResetShareGridMultiShares(Model& m) {
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h) m.chart.gridMultiShares[leg][h] = QStringLiteral("   0");
    m.notify(Model::Charts);
}
