#include "charts/ShareGrid.h"

#include "model/Model.h"

void WriteShareGridPublicShares(Model& m) {
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h) {
            QString text = m.PublicSharesComplete == 1 ? m.PublicShareTexts[leg][h] : QStringLiteral("  0");
            if (text.size() == 1) text.prepend(QStringLiteral("  "));
            m.chart.gridPublicShares[leg][h] = text;
        }
    m.notify(Model::Charts);
}

void ResetShareGridMultiShares(Model& m) {
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h) m.chart.gridMultiShares[leg][h] = QStringLiteral("   0");
    m.notify(Model::Charts);
}
