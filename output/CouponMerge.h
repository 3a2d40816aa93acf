#pragma once
// Packing the single rows into as few coupons as possible from the
// paper-coupon window, into the merged store that the viewers and printouts
// read, and stepping through the result.

#include <QString>

#include <cstdint>
#include <optional>

class Model;

namespace couponmerge {

struct Result {
    int count = 0;                       // merged coupons
    int32_t leg1Mask = 0, leg2Mask = 0;  // legs 1 and 2 of the first row as masks, before merging
};

// Merges the single rows 1..m.singleRowCount() in their order; the result,
// unsorted, fills CouponTable, MergedCouponCount, MergedCouponList (1..count)
// and MergedCouponRows. While the row table holds no single rows the merged
// store becomes empty. Nothing at all while the single rows are not the
// system in force (SingleRowsPresent 0): rows left behind by an earlier
// construction must not become coupons of the system on screen.
std::optional<Result> MergeSingleRows(Model& m);

// The horses of merged coupon `number` in `leg`, ascending, each followed by
// one blank; the empty text outside the merged store.
QString LegText(const Model& m, int number, int leg);

// The coupon shown after stepping by `delta` from `shown`: within 1..count,
// `shown` itself when the store is empty.
int Step(int shown, int delta, int count);

}  // namespace couponmerge
