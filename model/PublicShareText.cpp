/*
 * Uses the imported text only while PublicSharesComplete is 1; one character pads to three.
 */
#include "model/PublicShareText.h"

#include "model/Model.h"

QString PublicShareLabelText(const Model& m, int leg, int h) {
    const QString t = m.PublicSharesComplete == 1 ? m.PublicShareTexts[leg][h] : QStringLiteral("  0");
    return t.size() == 1 ? QStringLiteral("  ") + t : t;
}
