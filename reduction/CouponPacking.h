#pragma once
// Packing single rows into coupons of horse masks, and the merge and order
// rules that the coupon builders share.

#include <array>
#include <cstdint>
#include <vector>

class Model;
struct ShownSystem;

// A coupon's seven masks, columns 1..7 (entry 0 unused).
using CouponMasks = std::array<uint16_t, 8>;

// One merge pass along `column`: every coupon absorbs, into its mask of that
// column, each later coupon that equals it in the six other columns; the
// absorbed ones are dropped and the survivors keep their order.
void MergeCouponsAlong(std::vector<CouponMasks>& coupons, int column);

// The order that this exchange sort leaves: for i = 1..M-1, for j = i+1..M,
// exchange coupons i and j when j has strictly more rows. Entry k of the
// result is the index (into `rows`) of the coupon that ends at position k.
std::vector<int> ExchangeSortOrder(const std::vector<int64_t>& rows);

// Merges coupons made of single rows, in their order, into as few coupons as
// the passes find: leg 7 within runs of neighbours equal in legs 1..6, leg 6
// within runs equal in legs 1..5, then legs 5 to 1 over all coupons. The
// survivors keep their order.
void MergeSingleRowCoupons(std::vector<CouponMasks>& coupons);

// Rows of a coupon: the product of the numbers of horses in its masks.
int64_t CouponRowCount(const CouponMasks& masks);

// Turns the single rows 1..s.RowCount of RowTable into coupons in
// CouponTable, orders them by size and gives the system about to be put on
// show (s) their count and fees.
void PackRowsIntoCoupons(Model& m, ShownSystem& s);
