/*
 * Turns the single rows of the row table into one-bit-per-leg masks, lets MergeSingleRowCoupons
 * pack them, and writes the packed coupons into CouponTable with their list and row counts. When
 * the packed count differs from the shown MergedCouponCount, the system is put on show again with
 * the new count. LegText and Step serve a viewer stepping through that merged store.
 */
#include "output/CouponMerge.h"

#include "model/Model.h"
#include "model/SystemOnShow.h"
#include "output/CouponContents.h"
#include "reduction/CouponPacking.h"

#include <algorithm>
#include <vector>

namespace couponmerge {

std::optional<Result> MergeSingleRows(Model& m) {
    if (m.shown.SingleRowsPresent != 1) return std::nullopt;
    Model::Batch batch(m);
    Result result;
    // Clamped so a row count past the table never reads beyond RowTable.
    const int n = std::clamp(m.singleRowCount(), 0, RowColumns::kRows);
    std::vector<CouponMasks> merged(n);
    for (int r = 0; r < n; ++r)
        for (int leg = 1; leg <= 7; ++leg) {
            const int h = m.RowTable.at(leg, r + 1);
            // A start number outside 1..15 gives an empty leg.
            merged[r][leg] = h >= 1 && h <= 15 ? static_cast<uint16_t>(1u << (h - 1)) : 0;
        }
    // Taken before merging, which may combine or reorder rows; with no rows both stay 0.
    if (n >= 1) {
        result.leg1Mask = merged[0][1];
        result.leg2Mask = merged[0][2];
    }
    MergeSingleRowCoupons(merged);

    const int count = static_cast<int>(merged.size());
    for (int c = 0; c <= 7; ++c) m.CouponTable.at(c, 0) = 0;
    // MergedCouponList is 1-based, so its usable length is its size minus 1. Coupons past that
    // length still go to CouponTable but get no list or row-count entry.
    const int listSize = static_cast<int>(m.MergedCouponList->size()) - 1;
    for (int i = 1; i <= count; ++i) {
        const CouponMasks& c = merged[static_cast<size_t>(i - 1)];
        m.CouponTable.at(0, i) = 1;
        for (int leg = 1; leg <= 7; ++leg) m.CouponTable.at(leg, i) = c[leg];
        if (i <= listSize) {
            (*m.MergedCouponList)[i] = i;
            (*m.MergedCouponRows)[i] = static_cast<int32_t>(CouponRowCount(c));
        }
    }
    if (count < listSize) (*m.MergedCouponList)[count + 1] = 0;
    // The rows merge as their packing did, into as many coupons; rows read
    // from a file that kept no packing are packed now, and the system on
    // show is put on show anew with its coupons.
    if (count != m.shown.MergedCouponCount) {
        ShownSystem shown = m.shown;
        shown.MergedCouponCount = count;
        PutSystemOnShow(m, std::move(shown));
    }
    result.count = count;
    m.notify(Model::Results);
    return result;
}

QString LegText(const Model& m, int number, int leg) {
    if (number < 1 || number > coupons::ListCount(m, coupons::Store::Merged) || leg < 1 || leg > 7) return {};
    // Only bits 0..14 are read, as in coupons::CouponMasks.
    const auto mask = static_cast<uint16_t>(m.CouponTable.at(leg, number) & 0x7FFF);
    QString out;
    for (int h : coupons::Horses(mask)) out += QString::number(h) + QLatin1Char(' ');
    return out;
}

// Example: shown 3, delta -5 and count 4 give 1, while delta +5 gives 4.
int Step(int shown, int delta, int count) {
    if (count < 1) return shown;
    return std::clamp(shown + delta, 1, count);
}

}  // namespace couponmerge
