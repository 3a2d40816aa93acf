#pragma once
// The payout estimate: how the rows the public has bet, and the rows of the
// system, spread over 15 intervals of the estimated payout for 7 correct. A
// row's chance of being bet is the product t of its seven public shares in
// whole percent; its payout key is t x 1e-5 (a double multiply) taken to the
// nearest integer, halves to even, and falls as the payout rises.

#include <QString>

#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <vector>

class Model;

namespace payout {

// Where the window lays its bars out: each starts at its column and may run
// up to the line before the count column ("Antal", at kCountColumnLeft),
// which neither a bar nor its percent crosses. A public bar of 100 % is 200
// pixels and reaches into the system column by design.
constexpr int kPublicBarLeft = 180, kSystemBarLeft = 325, kCountColumnLeft = 556;
constexpr int kPublicBarRoom = kCountColumnLeft - kPublicBarLeft;
constexpr int kSystemBarRoom = kCountColumnLeft - kSystemBarLeft;

// The payout key of a row whose shares multiply to t.
int64_t KeyOf(int64_t t);
// Interval row 1..15 of a key (row 1 the lowest payout).
int IntervalOfKey(int64_t key);
// Interval row of t, 0 for t = 0 (a horse without public share).
int IntervalOf(int64_t t);

// The same interval looked up in a table on t: a handful of instructions,
// for the walks over up to 15^7 rows. Equal to IntervalOf for 0 <= t < 2^53,
// which holds every product of seven shares of at most 100 %.
class IntervalTable {
public:
    IntervalTable();
    int of(int64_t t) const { return t <= 0 ? 0 : ofPositive(static_cast<double>(t)); }
    // t a whole number 1 <= t < 2^53, held exactly in a double.
    int ofPositive(double t) const {
        const Bucket& b = buckets_[(std::bit_cast<uint64_t>(t) >> 50) - kFirstBucket];
        return t >= b.threshold ? b.above : b.below;
    }
    // Smallest t of each interval row 1..14 (index r); every t below
    // lower(14), apart from 0, lies in row 15.
    int64_t lower(int row) const { return lower_[row]; }

private:
    // A bucket holds the t of one binary exponent whose two leading bits
    // after the first read the same: the top bits of the double.
    static constexpr uint64_t kFirstBucket = uint64_t{1023} << 2;
    static constexpr int kBuckets = 53 * 4;
    struct Bucket {
        double threshold;  // t at and above which the bucket's t lie in `above`
        uint8_t below, above;
    };
    std::array<Bucket, kBuckets> buckets_{};
    std::array<int64_t, 16> lower_{};
};
const IntervalTable& Intervals();

// The interval labels for a game type: lower[r] for rows 2..15, upper[r] for
// rows 1..14; nullopt for a game type that is neither "v75" (or empty) nor "ra75".
struct IntervalLabels {
    std::array<QString, 16> lower, upper;
};
std::optional<IntervalLabels> IntervalLabelsFor(const QString& gameType);

// One leg of the public walk: the horses above 1 % one by one in ascending
// start number, then the horses of exactly 1 % pooled into one entry of
// value 1 whose weight is their number.
struct PublicLeg {
    std::vector<int> value, weight;
    bool aboveOnePercent = false;
};
std::array<PublicLeg, 8> PublicLegs(const Model& m);

// Sum of t x W per interval over every combination of one entry per leg, in
// units of 1e-14 of all rows bet (p = t x W x 1e-14). Every term is a whole
// number and the total is the product of the legs' sums of value x weight,
// at most 1500^7: 128-bit sums are exact. All 0 when some leg has no horse
// above 1 %.
struct PublicSums {
    std::array<unsigned __int128, 16> sum{};
};
PublicSums WalkPublicPayout(const std::array<PublicLeg, 8>& legs);
// An interval's percent: 100 x sum x 1e-14 to the nearest integer, halves to even.
int64_t PublicPercent(unsigned __int128 sum);

// Rows per interval and the rows walked.
struct SystemCounts {
    std::array<int64_t, 16> count{};
    int64_t rows = 0;
    bool cancelled = false;
};
// The single rows 1..singleRowCount() of RowTable.
SystemCounts CountSingleRows(const Model& m);
// Every row of the coupons 1..shown.AbcdCouponCount, as the builder that made them
// keeps them; no rows when there is no coupon system.
SystemCounts CountCouponRows(const Model& m);
// The rows of one coupon: per leg 1..7 a mask of its horses, bit h for start
// number h, with the public shares per leg and start number.
void CountCouponRows(const std::array<uint32_t, 8>& horses, const std::array<std::array<int, 16>, 8>& shares,
                     SystemCounts& into);

// "Se utdelningsfördelning": true when every leg has public shares and the
// window may open; otherwise the notice.
bool MayOpenPayoutEstimate(Model& m);

// "Beräkna" of the payout-estimate window: both distributions, written into
// the window's bars and labels. A cancelled run changes nothing. A bar is
// twice its percent in pixels, within its room; the percent text is never cut.
void ComputePayoutEstimate(Model& m);

}  // namespace payout
