/*
 * Reads a built system's coupons into one shape whatever store holds them. LiveStore picks the
 * store from the shown-system flags, ListCount and CouponAt walk its listing, and CouponMasks
 * turns one entry into seven horse masks, decoding letter-set codes through AbcdCodeMask and
 * single start numbers into one bit each. Row counts come either from the masks (CouponRows) or
 * from what the builder stored (StoredRows). LegReserves derives a leg's two reserves from the
 * reserve mode, the leg's order and its fixed reserves, ReplacementCandidates appends the fallback
 * order, and ReserveText writes a pair in a viewer's format. Every function here takes the model
 * as const.
 */
#include "output/CouponContents.h"

#include "model/AbcdTables.h"
#include "model/Model.h"

#include <QStringList>

#include <algorithm>
#include <bit>

namespace coupons {

namespace {

// Upper bound of the ABCD and conditioned coupon lists and of indexes into CouponList and
// AbcdCouponRows; larger counts are clamped to it.
constexpr int kMaxListedCoupons = 5500;
// Upper bound for merged coupon counts and for indexes into MergedCouponRows.
constexpr int kMaxMergedCoupons = 100000;
// Bits 0..14, one per start number 1..15; masking with it drops any higher bit a table cell
// carries.
constexpr uint16_t kAllHorses = 0x7FFF;

// The conditioned store is readable only while the row table holds coupon masks; any other content
// makes it read as empty.
bool holdsMasks(const Model& m) { return m.RowTableHolds == Model::RowTableContent::CouponMasks; }

// A start number of 0 or above 15 is never in a mask, so the reserve walks count such order
// entries as off the coupon.
bool inOrder(uint16_t mask, int startNumber) {
    return startNumber >= 1 && startNumber <= 15 && (mask & (1u << (startNumber - 1))) != 0;
}

}  // namespace

Store LiveStore(const Model& m, StoreChoice choice) {
    // PlainCountUsed 1 selects the ABCD letter-set list; any other value selects the conditioned
    // masks.
    const Store couponList = m.PlainCountUsed == 1 ? Store::Abcd : Store::Conditioned;
    const bool singles = m.shown.SingleRowsPresent == 1;
    // Example: MergedFirst with 3 merged coupons gives Merged even without single rows, while
    // CouponSystemFirst with no single rows gives the coupon list even when merged coupons exist.
    switch (choice) {
    case StoreChoice::MergedFirst:
        if (m.shown.MergedCouponCount > 0) return Store::Merged;
        return singles ? Store::SingleRows : couponList;
    case StoreChoice::CouponSystemFirst:
        if (!singles) return couponList;
        return m.shown.MergedCouponCount > 0 ? Store::Merged : Store::SingleRows;
    // NeverMerged falls through to the shared tail: single rows when present, else the coupon
    // list.
    case StoreChoice::NeverMerged:
        break;
    }
    return singles ? Store::SingleRows : couponList;
}

// The ABCD list counts only while the system is built, and the conditioned list also needs masks
// in the row table. Each count is clamped to its table's bounds so CouponAt never indexes past it;
// a negative count reads as 0.
int ListCount(const Model& m, Store store) {
    switch (store) {
    case Store::Abcd:
        return m.shown.CouponSystemBuilt == 1 ? std::clamp(m.CouponListCount, 0, kMaxListedCoupons) : 0;
    case Store::Conditioned:
        return m.shown.CouponSystemBuilt == 1 && holdsMasks(m) ? std::clamp(m.CouponListCount, 0, kMaxListedCoupons) : 0;
    case Store::Merged:
        return std::clamp(m.shown.MergedCouponCount, 0, kMaxMergedCoupons);
    case Store::SingleRows:
        break;
    }
    // Single rows are numbered directly, so their count is the row table's fill, capped at its row
    // count.
    return std::clamp(m.singleRowCount(), 0, RowColumns::kRows);
}

int CouponAt(const Model& m, Store store, int position) {
    // Position 0 or past the count gives 0, which every branch of CouponMasks rejects, so an
    // out-of-range position yields seven empty masks.
    if (position < 1 || position > ListCount(m, store)) return 0;
    switch (store) {
    case Store::Abcd:
    // Both coupon lists share CouponList; its entries are coupon numbers into the store's table.
    case Store::Conditioned: return m.CouponList[position];
    case Store::Merged: return (*m.MergedCouponList)[position];
    case Store::SingleRows: break;
    }
    // A single row's position is its row number.
    return position;
}

// codeToMask yields a rank set whose bits 0..3 stand for ranks 1..4; each set rank adds every
// horse whose HorseRanks entry is 1. Example: ranks 1 and 3, with horses 2 and 7 in rank 1 and
// horse 5 in rank 3, give bits 1, 4 and 6, mask 0x52.
uint16_t AbcdCodeMask(const Model& m, int leg, int code) {
    const int ranks = abcd::codeToMask(code);
    // An empty rank set or a leg outside 1..7 yields no horses before HorseRanks is indexed.
    if (ranks == 0 || leg < 1 || leg > 7) return 0;
    const LegRankBlock& block = m.HorseRanks[leg];
    uint16_t mask = 0;
    for (int rank = 1; rank <= 4; ++rank) {
        if ((ranks & (1 << (rank - 1))) == 0) continue;
        for (int h = 1; h <= 15; ++h)
            if (block.b[rank][h] == 1) mask |= static_cast<uint16_t>(1u << (h - 1));
    }
    return mask;
}

// Each branch checks the number against its table before reading; a failed check leaves all seven
// masks 0.
LegMasks CouponMasks(const Model& m, Store store, int number) {
    LegMasks masks{};
    switch (store) {
    case Store::Abcd:
        if (number < 1 || number > kMaxListedCoupons) break;
        for (int leg = 1; leg <= 7; ++leg) masks[leg] = AbcdCodeMask(m, leg, m.AbcdCouponTable.at(leg, number));
        break;
    case Store::Conditioned:
        // The mask check repeats here so a direct call also reads nothing while the row table
        // holds other content.
        if (number < 1 || number > RowColumns::kRows || !holdsMasks(m)) break;
        for (int leg = 1; leg <= 7; ++leg) masks[leg] = static_cast<uint16_t>(m.RowTable.at(leg, number) & kAllHorses);
        break;
    case Store::Merged:
        if (number < 1 || number > RowColumns::kRows) break;
        for (int leg = 1; leg <= 7; ++leg) masks[leg] = static_cast<uint16_t>(m.CouponTable.at(leg, number) & kAllHorses);
        break;
    case Store::SingleRows:
        // A row past the stored rows holds nothing, whatever the table keeps there.
        if (number < 1 || number > ListCount(m, Store::SingleRows)) break;
        for (int leg = 1; leg <= 7; ++leg) {
            // Each cell holds one start number; a value outside 1..15 leaves that leg empty, so
            // CouponRows of such a row is 0.
            const int h = m.RowTable.at(leg, number);
            if (h >= 1 && h <= 15) masks[leg] = static_cast<uint16_t>(1u << (h - 1));
        }
        break;
    }
    return masks;
}

// Bit 15 is masked off so only start numbers 1..15 count.
int HorseCount(uint16_t mask) { return std::popcount(static_cast<unsigned>(mask & kAllHorses)); }

std::vector<int> Horses(uint16_t mask) {
    std::vector<int> out;
    for (int h = 1; h <= 15; ++h)
        if (inOrder(mask, h)) out.push_back(h);
    return out;
}

// An empty mask gives the empty text; `first` keeps the separator off the front.
QString HorsesText(uint16_t mask, const QString& before, const QString& between) {
    QString text;
    bool first = true;
    for (int h : Horses(mask)) {
        if (!first) text += between;
        text += before + QString::number(h);
        first = false;
    }
    return text;
}

// Example: legs with 2, 1, 3, 1, 1, 1 and 4 horses give 2*1*3*1*1*1*4 = 24 rows; a single empty
// leg makes the product 0.
int64_t CouponRows(const LegMasks& masks) {
    int64_t rows = 1;
    for (int leg = 1; leg <= 7; ++leg) rows *= HorseCount(masks[leg]);
    return rows;
}

// Reads the row counts the builder saved rather than recounting the masks; numbers outside the
// arrays give 0.
int64_t StoredRows(const Model& m, Store store, int number) {
    switch (store) {
    case Store::Abcd:
    case Store::Conditioned: return number >= 1 && number <= kMaxListedCoupons ? m.AbcdCouponRows[number] : 0;
    case Store::Merged: return number >= 1 && number <= kMaxMergedCoupons ? (*m.MergedCouponRows)[number] : 0;
    case Store::SingleRows: break;
    }
    // A single row is one row.
    return 1;
}

ReservePair LegReserves(int mode, const std::array<uint8_t, 16>& order, const std::array<uint8_t, 3>& fixed,
                        uint16_t couponMask, ReserveRule rule) {
    ReservePair r;
    switch (mode) {
    case 2: {  // "V": the first two start numbers of the order that are off the coupon
        // Walks slots 1..15 of the leg's order, skipping start numbers on the coupon, and stops
        // after two. Example: slots 1..4 holding 4, 7, 2, 9 with horses 4 and 2 on the coupon give
        // reserves 7 and 9.
        int found = 0;
        for (int s = 1; s <= 15 && found < 2; ++s) {
            if (inOrder(couponMask, order[s])) continue;
            (found++ == 0 ? r.first : r.second) = order[s];
        }
        // Complete fills a short pair from the tail of the order: with none found, slots 14 and 15
        // even though they are on the coupon; with one found, that one and slot 15.
        if (rule.v == VPair::Complete) {
            if (found == 0) r = {order[14], order[15]};
            else if (found == 1) r.second = order[15];
        }
        break;
    }
    case 3:  // "F": the same pair on every coupon, on the coupon or not
        r = {fixed[1], fixed[2]};
        // With NoReserve a 0 first reserve moves the second forward: fixed (0, 6) gives (6, 0),
        // while (0, 0) stays (0, 0).
        if (rule.fixedZero == FixedZero::NoReserve && r.first == 0) r = {r.second, 0};
        break;
    case 4: {  // "L": the two slots after the highest slot that holds a horse of the coupon
        // b becomes the highest slot whose start number is on the coupon, and stays 0 when none
        // is.
        int b = 0;
        for (int s = 15; s >= 1; --s)
            if (inOrder(couponMask, order[s])) {
                b = s;
                break;
            }
        // Example: horses in slots 3 and 8 give b 8 and reserves from slots 9 and 10. b 14 gives
        // slot 15 then slot 14, b 15 gives 14 then 15, and b 0 gives slots 1 and 2.
        if (b <= 13) r = {order[b + 1], order[b + 2]};
        else if (b == 14) r = {order[15], order[14]};
        else r = {order[14], order[15]};
        break;
    }
    default: break;  // "-" and anything unknown: no reserves
    }
    return r;
}

ReservePair LegReserves(const Model& m, int leg, uint16_t couponMask, ReserveRule rule) {
    // A leg outside 1..7 gives no reserves before the per-leg arrays are indexed.
    if (leg < 1 || leg > 7) return {};
    return LegReserves(m.ReserveMode, m.ReserveOrder[leg], m.FixedReserves[leg], couponMask, rule);
}

std::vector<int> ReplacementCandidates(const Model& m, int leg, uint16_t couponMask, ReserveRule rule,
                                       int fallbackCount) {
    const ReservePair r = LegReserves(m, leg, couponMask, rule);
    // The pair comes first even when 0, so indexes 0 and 1 hold the reserves; a leg outside 1..7
    // returns just those two zeros.
    std::vector<int> out{r.first, r.second};
    if (leg < 1 || leg > 7) return out;
    // Clamping to 0..15 keeps the fallback order read only at positions 1..15.
    const int n = std::clamp(fallbackCount, 0, 15);
    for (int p = 1; p <= n; ++p) out.push_back(m.ReserveFallbackOrder[leg][p]);
    return out;
}

QString ReserveText(int mode, const ReservePair& r, const ReserveTextFormat& f) {
    // Joins only the nonzero reserves: (3, 5) with ", " gives "3, 5", (0, 6) gives "6" and (0, 0)
    // the empty text.
    auto joinPresent = [&r](const QString& separator) {
        QStringList parts;
        for (int v : {r.first, r.second})
            if (v != 0) parts << QString::number(v);
        return parts.join(separator);
    };
    // Modes 2 and 4 list present reserves, mode 3 follows the format's zero rule, and any other
    // mode, 1 included, gives noReserves.
    switch (mode) {
    case 2: return joinPresent(f.orderSeparator);
    case 4: return joinPresent(f.lowerSeparator);
    case 3:
        switch (f.fixedZeros) {
        case FixedZeroText::Shown: return QString::number(r.first) + f.fixedSeparator + QString::number(r.second);
        case FixedZeroText::Omitted: return joinPresent(f.fixedSeparator);
        case FixedZeroText::OmittedElseZero:
            // OmittedElseZero writes "0" only when neither reserve is set.
            return r.count() == 0 ? QStringLiteral("0") : joinPresent(f.fixedSeparator);
        }
        break;
    default: break;
    }
    return f.noReserves;
}

const ReserveTextFormat& AbcdViewerText() {
    // Built once on first call and shared. The fields run noReserves, fixedSeparator,
    // orderSeparator, lowerSeparator, so mode "V" here separates with a comma and two blanks.
    static const ReserveTextFormat f{QString(), QStringLiteral(", "), QStringLiteral(",  "), QStringLiteral(", "),
                                     FixedZeroText::Shown};
    return f;
}

const ReserveTextFormat& CouponViewerText() {
    static const ReserveTextFormat f{QString(), QStringLiteral(", "), QStringLiteral(", "), QStringLiteral(", "),
                                     FixedZeroText::Shown};
    return f;
}

const ReserveTextFormat& SingleRowViewerText() {
    static const ReserveTextFormat f{QStringLiteral("0"), QStringLiteral(","), QStringLiteral(","), QStringLiteral(","),
                                     FixedZeroText::OmittedElseZero};
    return f;
}

}  // namespace coupons
