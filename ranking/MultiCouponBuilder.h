#pragma once
// The multi-coupon system: the ABCD combinations that pass every filter,
// joined into coupons that give each leg a set of rank letters.

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class Model;

// Builds the coupons, their rows, the per-horse shares, the stake and fees.
void BuildSystemFromAbcdTable(Model& m);

namespace multicoupon {

// A coupon during the merge: per position 1..7 a letter mask (bit 0 = A .. bit
// 3 = D); index 0 unused.
using Coupon = std::array<uint8_t, 8>;

// The merge passes on coupons in their initial order: passes along positions
// 7, 6, .., 1, then along any position until a pass merges nothing. Returns the
// surviving coupons in slot order, exactly as the pairwise scan leaves them.
// passStart, when given, hears the coupon count at the start of every pass.
std::vector<Coupon> mergeCoupons(std::vector<Coupon> coupons, const std::function<void(int)>& passStart = {});

}  // namespace multicoupon
