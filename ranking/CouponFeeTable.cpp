/*
 * Maps a stake in kronor to its per-coupon fee by scanning ascending upper bounds.
 */
#include "ranking/CouponFeeTable.h"

int MultiCouponFeeForStake(int stakeKronor) {
    // Upper stake of each step and its fee.
    static constexpr int kSteps[15][2] = {{50, 2},   {100, 4},  {150, 5},  {200, 7},  {250, 8},
                                          {300, 10}, {350, 11}, {400, 13}, {450, 14}, {500, 16},
                                          {550, 17}, {600, 19}, {650, 20}, {700, 22}, {750, 23}};
    // The first bound at or above the stake decides: 120 passes 50 and 100 and stops at 150 with
    // fee 5, while 0 or less gives 2.
    for (const auto& step : kSteps)
        if (stakeKronor <= step[0]) return step[1];
    return 25;
}
