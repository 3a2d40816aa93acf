#pragma once
// The operator's per-coupon fee, by the coupon's stake.

#include <cstdint>

#include "model/Stake.h"

class Model;

// Fee in whole kronor for a coupon whose stake is `stakeKronor` whole kronor:
// 16 steps of 50 kronor, from 2 kronor up to 50 to 25 kronor above 750.
int CouponFeeForStake(int64_t stakeKronor);

// A coupon's stake in whole kronor at the game's row price: as V75 (0.50
// kronor a row, rounded up to whole kronor) and as RA75 (1 krona a row).
inline int64_t V75CouponStake(int64_t rows) { return (rows * kV75RowPriceOre + 99) / 100; }
inline int64_t RA75CouponStake(int64_t rows) { return rows * kRA75RowPriceOre / 100; }

// The fee of the coupons the system printout prints, priced as V75 or as
// RA75: of the packed coupons while there are any (a smart reduction, a
// loaded file of single rows), else of the multi-coupon or conditional
// system. A discarded system has none.
int32_t SystemCouponFee(const Model& m, bool v75);
