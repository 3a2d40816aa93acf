#include "system/SystemRoutines.h"

#include "conditions/StartNumberConditions.h"
#include "model/Model.h"
#include "model/SystemOnShow.h"

void wholesystem::ClearComputedSystem(Model& m) {
    Model::Batch batch(m);
    // The fee a printout used goes with the system it priced.
    m.CouponFeeInUse = 0;
    // The system goes whole; a condition switch, the smart reduction and the
    // load keep the coupon system's shares for comparison.
    SystemGoes(m, m.KeepMultiCouponResults == 1 ? KeepShares::MultiCoupon : KeepShares::None);
    RefreshStartNumberConditions(m);
    m.notify(Model::Results | Model::Charts);
}
