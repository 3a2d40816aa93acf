#include "model/ResultLabels.h"

#include "model/Model.h"

void ClearSystemPayoutEstimate(Model& m) {
    m.results.payoutEstimateStamp = {};
    for (int i = 1; i <= 15; ++i) {
        m.results.payoutBarWidths[i] = 0;
        m.results.LSP[i].clear();
        m.results.Lrader[i].clear();
    }
    m.notify(Model::Results);
}

void ClearPublicPayoutEstimate(Model& m) {
    m.publicPayout.stamp = {};
    for (int i = 1; i <= 15; ++i) {
        m.publicPayout.barWidths[i] = 0;
        m.publicPayout.LFP[i].clear();
    }
    m.notify(Model::Results);
}

void ClearChanceResults(Model& m) {
    ChanceWindowState& c = m.chance;
    for (int k = 7; k >= 5; --k) c.Lch[k].clear();
    for (int k = 7; k >= 5; --k) c.Lverde[k].clear();
    c.Lsumverde.clear();
    // The caption of the value over the stake and the count of the rows the
    // figures came from go with them: they were computed together.
    c.Lprocentavinsats.clear();
    c.Label9.clear();
    c.stamp = {};
    m.notify(Model::Chance);
}
