/*
 * Looks up the coupon fee by stake step and chooses which stored system fee applies.
 */
#include "model/CouponFees.h"

#include "model/Model.h"

namespace {
// Fee of the steps 1..50, 51..100, ..., 701..750 kronor; above 750 the last fee.
constexpr int kFees[16] = {2, 4, 5, 7, 8, 10, 11, 13, 14, 16, 17, 19, 20, 22, 23, 25};
}  // namespace

// For example, 51 kronor gives (51 - 1) / 50 = 1, a fee of 4, and 750 gives index 14, a fee of 23;
// a stake of zero or less falls in the first step.
int CouponFeeForStake(int64_t stakeKronor) {
    if (stakeKronor <= 50) return kFees[0];
    if (stakeKronor >= 751) return kFees[15];
    return kFees[(stakeKronor - 1) / 50];
}

int32_t SystemCouponFee(const Model& m, bool v75) {
    if (m.shown.MergedCouponCount > 0) return v75 ? m.shown.PackedCouponFeesV75 : m.shown.PackedCouponFeesRA75;
    return v75 ? m.shown.CouponFeesV75 : m.shown.CouponFeesRA75;
}
