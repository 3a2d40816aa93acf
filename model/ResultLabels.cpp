#include "model/ResultLabels.h"

#include "model/Model.h"

void ClearCouponSummary(Model& m) {
    m.results.Label21 = QStringLiteral("   ");
    m.MergedCouponCount = 0;
    m.PackedCouponFeesV75 = 0;
    m.PackedCouponFeesRA75 = 0;
    for (int i = 1; i <= 15; ++i) {
        m.results.payoutBarWidths[i] = 0;
        m.results.LSP[i].clear();
        m.results.Lrader[i].clear();
    }
    m.notify(Model::Results);
}

void ClearMultiCouponShareLabels(Model& m) {
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h) m.results.multiShareLabels[leg][h] = QStringLiteral("   0");
    m.notify(Model::Results);
}

void ClearSingleRowShareLabels(Model& m) {
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h) m.results.singleShareLabels[leg][h] = QStringLiteral("0");
    m.notify(Model::Results);
}

void ClearChanceResults(Model& m) {
    ChanceWindowState& c = m.chance;
    for (int k = 7; k >= 5; --k) c.Lch[k].clear();
    for (int k = 7; k >= 5; --k) c.Lverde[k].clear();
    c.Lsumverde.clear();
    m.GroupBoundsOfChance.reset();
    m.notify(Model::Chance);
}

void ClearWinDisplay(Model& m) {
    m.GradingDone = 0;
    GradingDisplay& d = m.gradingDisplay;
    for (int k = 5; k <= 7; ++k) d.Vinst[k].clear();
    d.VinstSumma.clear();
    d.ReservinVisible = false;
    m.notify(Model::Grading);
}
