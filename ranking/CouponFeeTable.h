#pragma once
// The per-coupon fee of the multi-coupon system: 2 kronor up to a stake of
// 50 kronor, rising in steps to 25 kronor above 750.
int MultiCouponFeeForStake(int stakeKronor);
