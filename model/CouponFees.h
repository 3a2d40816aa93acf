#pragma once
// The operator's per-coupon fee, by the coupon's stake.

#include <cstdint>

// Fee in whole kronor for a coupon whose stake is `stakeKronor` whole kronor:
// 16 steps of 50 kronor, from 2 kronor up to 50 to 25 kronor above 750.
int CouponFeeForStake(int64_t stakeKronor);

// A coupon's stake in whole kronor: as V75 (0.50 kronor a row, rounded up)
// and as RA75 (1 krona a row).
inline int64_t V75CouponStake(int64_t rows) { return (rows + 1) / 2; }
inline int64_t RA75CouponStake(int64_t rows) { return rows; }
