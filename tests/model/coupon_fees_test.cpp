/*
 * Checks CouponFeeForStake at both ends of every step of its scale, and the fees that follow from
 * the V75 and RA75 stakes of a coupon with a given number of rows.
 */
#include "model/CouponFees.h"

#include <gtest/gtest.h>

TEST(CouponFees, EveryStepAndItsBounds) {
    struct Case { int64_t stake; int fee; };
    // The fee rises every 50 kronor, alternately by 2 and by 1: 2 up to 50, 4 up to 100, 5 up to
    // 150, and so on to 25 above 750. Negative and huge stakes stay at the two ends.
    const Case cases[] = {
        {-5, 2},  {0, 2},    {1, 2},    {50, 2},   {51, 4},   {100, 4},  {101, 5},  {150, 5},
        {151, 7}, {200, 7},  {201, 8},  {250, 8},  {251, 10}, {300, 10}, {301, 11}, {350, 11},
        {351, 13}, {400, 13}, {401, 14}, {450, 14}, {451, 16}, {500, 16}, {501, 17}, {550, 17},
        {551, 19}, {600, 19}, {601, 20}, {650, 20}, {651, 22}, {700, 22}, {701, 23}, {750, 23},
        {751, 25}, {100000, 25}, {int64_t{1} << 40, 25},
    };
    for (const Case& c : cases) EXPECT_EQ(CouponFeeForStake(c.stake), c.fee) << "stake " << c.stake;
}

TEST(CouponFees, StakesOfACoupon) {
    // 101 rows as V75 cost 51 kronor (fee 4), 100 rows 50 kronor (fee 2); as RA75 101 kronor (fee 5).
    EXPECT_EQ(V75CouponStake(101), 51);
    EXPECT_EQ(CouponFeeForStake(V75CouponStake(101)), 4);
    EXPECT_EQ(V75CouponStake(100), 50);
    EXPECT_EQ(CouponFeeForStake(V75CouponStake(100)), 2);
    // A single V75 row still costs a whole krona, so odd row counts round up: 101 rows give 51.
    EXPECT_EQ(V75CouponStake(1), 1);
    EXPECT_EQ(CouponFeeForStake(RA75CouponStake(101)), 5);
}
