#pragma once
// What a built system holds as coupons, for every reader alike: which store is
// live, the horses of each coupon leg, the rows of a coupon and the two
// reserves of a leg by the reserve settings. The viewers, printouts, export
// files, grading and the next-leg analysis differ deliberately in a few
// points; those differences are arguments here, never private copies.
//
// A coupon is handled as seven horse masks whatever store it comes from:
// bit h-1 set means start number h is on the coupon in that leg.

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

class Model;

namespace coupons {

// ---- Stores and lists

enum class Store {
    Abcd,         // letter-set codes in AbcdCouponTable, listed by CouponList
    Conditioned,  // the engine's horse masks in RowTable, listed by CouponList
    Merged,       // packed single rows as horse masks in CouponTable, listed by MergedCouponList
    SingleRows,   // one start number per leg in RowTable rows 1..singleRowCount()
};

// Which store a reader takes when more than one holds something.
enum class StoreChoice {
    // Merged coupons, else single rows, else the coupon list (ABCD or
    // conditioned by PlainCountUsed): the viewers, the printout and grading.
    MergedFirst,
    // The coupon list unless single rows exist; with single rows the merged
    // coupons when there are any, else the rows: the ATG and Veikkaus files.
    CouponSystemFirst,
    // Single rows when they exist, else the coupon list; merged coupons are
    // never read: the next-leg analysis.
    NeverMerged,
};
Store LiveStore(const Model& m, StoreChoice choice = StoreChoice::MergedFirst);

// Entries of a store in listing order: the list length (0 when the store
// holds nothing readable, such as a coupon list of a cleared system or masks
// that the row table no longer holds) and the coupon or row number at a
// 1-based position (0 outside 1..count).
int ListCount(const Model& m, Store store);
int CouponAt(const Model& m, Store store, int position);

// ---- Horses and rows

using LegMasks = std::array<uint16_t, 8>;  // [leg 1..7]; entry 0 unused

// The start numbers of the ranks of letter-set code 1..15 in a leg, from the
// rank members of HorseRanks; code 0 or above 15 gives none.
uint16_t AbcdCodeMask(const Model& m, int leg, int code);
// The horses of coupon (or single row) `number` of a store. A coupon number
// outside the store's table, or a stored value outside its range, gives no
// horses in that leg rather than reading past the tables.
LegMasks CouponMasks(const Model& m, Store store, int number);

int HorseCount(uint16_t mask);
// Start numbers in ascending order.
std::vector<int> Horses(uint16_t mask);
// Each start number, in ascending order, as `before` + number, joined by
// `between`: (" ", "") gives " 1 3 7" and ("", ", ") gives "1, 3, 7".
QString HorsesText(uint16_t mask, const QString& before, const QString& between);
// The product of the seven leg counts; 0 when a leg has no horse.
int64_t CouponRows(const LegMasks& masks);
// The rows the builder stored for the coupon (1 for a single row).
int64_t StoredRows(const Model& m, Store store, int number);

// ---- Reserves

// The first and second reserve of a leg as start numbers, 0 for none.
struct ReservePair {
    int first = 0;
    int second = 0;
    int count() const { return (first != 0) + (second != 0); }
    friend bool operator==(const ReservePair&, const ReservePair&) = default;
};

// Mode "V" when fewer than two start numbers of the order are off the coupon.
enum class VPair {
    KeepFound,  // keep what the walk found: one reserve or none
    Complete,   // none free: slots 14 and 15; one free: it and slot 15
};
// Mode "F" with a fixed reserve of 0.
enum class FixedZero {
    Kept,       // the pair stays as set, 0 in its place
    NoReserve,  // 0 is no reserve; a lone second fixed reserve becomes the first
};
struct ReserveRule {
    VPair v = VPair::Complete;
    FixedZero fixedZero = FixedZero::Kept;
};
// The ABCD-store coupon viewer and the printout.
inline constexpr ReserveRule kKeepFoundRule{VPair::KeepFound, FixedZero::Kept};
// The conditioned and merged viewers, the single-row viewer, grading, the
// next-leg analysis and the paper coupons.
inline constexpr ReserveRule kCompleteRule{VPair::Complete, FixedZero::Kept};
// The ATG and Veikkaus files.
inline constexpr ReserveRule kFileRule{VPair::Complete, FixedZero::NoReserve};

// The reserves of a leg holding the start numbers of `couponMask`, by mode
// 1 "-", 2 "V", 3 "F", 4 "L" (any other mode: none). `order` is the leg's
// own order, slots 1..15 at indexes 1..15; `fixed` the leg's fixed reserves
// at indexes 1 and 2. A single row is a coupon with one horse in the leg.
ReservePair LegReserves(int mode, const std::array<uint8_t, 16>& order, const std::array<uint8_t, 3>& fixed,
                        uint16_t couponMask, ReserveRule rule);
// The same from the model's reserve settings for leg 1..7.
ReservePair LegReserves(const Model& m, int leg, uint16_t couponMask, ReserveRule rule);

// The replacement candidates of a leg in the order grading tries them: the
// two reserves, then positions 1..fallbackCount (at most 15) of the
// operator's priority order. Zeros stay in place; the caller skips them and
// removes scratched horses as its own rule says.
std::vector<int> ReplacementCandidates(const Model& m, int leg, uint16_t couponMask, ReserveRule rule,
                                       int fallbackCount);

// ---- Reserve texts

// How mode "F" writes a fixed reserve of 0.
enum class FixedZeroText {
    Shown,            // "0, 6", "0, 0"
    Omitted,          // "6"; the empty text when both are 0
    OmittedElseZero,  // "6"; "0" when both are 0
};
// Modes "V" and "L" leave out a missing reserve.
struct ReserveTextFormat {
    QString noReserves;      // mode "-" and any unknown mode
    QString fixedSeparator;  // between the two reserves in mode "F"
    QString orderSeparator;  // in mode "V"
    QString lowerSeparator;  // in mode "L"
    FixedZeroText fixedZeros = FixedZeroText::Shown;
};
QString ReserveText(int mode, const ReservePair& reserves, const ReserveTextFormat& format);

// The viewers' texts.
const ReserveTextFormat& AbcdViewerText();       // "3, 5"; mode "V" "3,  5", "3" or ""
const ReserveTextFormat& CouponViewerText();     // "3, 5"; zeros shown in mode "F"
const ReserveTextFormat& SingleRowViewerText();  // "3,5"; "-" and "F" with no reserve give "0"

}  // namespace coupons
