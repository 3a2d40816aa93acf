#include "model/SystemOnShow.h"

#include "model/Model.h"
#include "model/Stake.h"

void PutSystemOnShow(Model& m, ShownSystem s) {
    Model::Batch batch(m);
    PriceShownSystem(s, m.GameType);
    m.shown = std::move(s);
    ++m.SystemGeneration;
    if (m.systemRoutines.showSystemOnShow) m.systemRoutines.showSystemOnShow(m);
    m.notify(Model::Results | Model::Charts);
}

void SystemGoes(Model& m, KeepShares keep) {
    ShownSystem none;
    if (keep == KeepShares::MultiCoupon) {
        none.SystemSharePercent = m.shown.SystemSharePercent;
        none.SystemShareValid = m.shown.SystemShareValid;
    }
    PutSystemOnShow(m, std::move(none));
}
