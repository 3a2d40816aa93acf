#include "model/SystemOnShow.h"

#include "model/Model.h"
#include "model/PackedRow.h"
#include "model/Stake.h"

#include <algorithm>
#include <array>

namespace {

// Rows are what a result of the system reads: a new generation only when
// rows or coupons go on show or go. Nothing on show before and after (a
// going of none, a count that stored none) keeps it, and so does the same
// rows at another price.
enum class Rows { New, Same };

void holdSingleRows(Model& m, int count) {
    const int n = std::clamp(count, 0, RowColumns::kRows);
    m.HeldSingleRows.resize(static_cast<size_t>(n));
    for (int r = 1; r <= n; ++r) {
        std::array<uint8_t, 8> row{};
        for (int leg = 1; leg <= 7; ++leg) row[leg] = static_cast<uint8_t>(m.RowTable.at(leg, r) & 15);
        m.HeldSingleRows[static_cast<size_t>(r - 1)] = PackRow(row);
    }
    std::sort(m.HeldSingleRows.begin(), m.HeldSingleRows.end());
}

void putOnShow(Model& m, ShownSystem s, Rows rows) {
    Model::Batch batch(m);
    PriceShownSystem(s, m.GameType);
    if (rows == Rows::New && (SystemOnShow(m.shown) || SystemOnShow(s))) ++m.SystemGeneration;
    // Single rows on show are the rows "Utöka till" extends; a coupon system
    // replaces them for good. A going keeps them.
    if (s.SingleRowsPresent == 1) holdSingleRows(m, m.singleRowCount(s));
    else if (s.CouponSystemBuilt == 1) LetHeldSingleRowsGo(m);
    m.shown = std::move(s);
    if (m.systemRoutines.showSystemOnShow) m.systemRoutines.showSystemOnShow(m);
    m.notify(Model::Results | Model::Charts);
}

}  // namespace

void LetHeldSingleRowsGo(Model& m) { m.HeldSingleRows.clear(); }

void PutSystemOnShow(Model& m, ShownSystem s) { putOnShow(m, std::move(s), Rows::New); }

void SystemGoes(Model& m, KeepShares keep) {
    ShownSystem none;
    if (keep == KeepShares::MultiCoupon) {
        none.SystemSharePercent = m.shown.SystemSharePercent;
        none.SystemShareValid = m.shown.SystemShareValid;
    }
    PutSystemOnShow(m, std::move(none));
}

bool SystemOnShow(const ShownSystem& s) { return s.SingleRowsPresent == 1 || s.CouponSystemBuilt == 1; }
bool SystemOnShow(const Model& m) { return SystemOnShow(m.shown); }

int64_t RowsOnShow(const Model& m) {
    if (m.shown.SingleRowsPresent == 1) return m.singleRowCount();
    if (m.shown.CouponSystemBuilt == 1) return m.shown.SystemRowCount;
    return 0;
}

void RepriceSystemOnShow(Model& m) {
    if (!SystemOnShow(m)) return;
    // The same rows at a new price: its texts are drawn anew, and only what
    // read the price (stamped with it) goes; the same price changes nothing.
    ShownSystem repriced = m.shown;
    PriceShownSystem(repriced, m.GameType);
    if (repriced.StakeKronor != m.shown.StakeKronor || repriced.StakeHalfKrona != m.shown.StakeHalfKrona)
        putOnShow(m, std::move(repriced), Rows::Same);
}

SystemTexts SystemTextsOf(const Model& m) {
    const ShownSystem& s = m.shown;
    SystemTexts t;
    t.rowsBeforeReduction = s.RowsBeforeReduction;
    if (s.SingleRowsPresent == 1) {
        const int rows = m.singleRowCount();
        // Rows read from a file that kept no packing show as they were read.
        if (s.MergedCouponCount > 0) {
            t.rows = QStringLiteral("%1 rader").arg(rows);
            t.coupons = QStringLiteral("%1 kup.").arg(s.MergedCouponCount);
            t.couponSummary = CouponSummaryText(m.GameType, s.MergedCouponCount, rows);
        } else {
            t.rows = QString::number(rows);
            t.coupons = QStringLiteral("enkelrader");
        }
        t.price = StakeText(m.GameType, s.StakeKronor, s.StakeHalfKrona == 1, PriceTextForm::SingleRows);
        t.rowsDone = QString::number(rows);
    } else if (s.CouponSystemBuilt == 1) {
        t.rows = QStringLiteral("%1 rader").arg(s.SystemRowCount);
        t.coupons = QStringLiteral("%1 kup.").arg(s.StoredCouponCount);
        t.price = StakeText(m.GameType, s.StakeKronor, s.StakeHalfKrona == 1, PriceTextForm::CouponSystem);
    } else if (s.CountWithoutSystem) {
        // The stake of no rows stored, priced as every build prices its rows.
        const CountShown& c = *s.CountWithoutSystem;
        t.rows = QStringLiteral("%1 rader").arg(c.rows);
        if (c.noCoupons) t.coupons = QStringLiteral("0 kup.");
        if (c.priced) t.price = StakeText(m.GameType, s.StakeKronor, s.StakeHalfKrona == 1, PriceTextForm::CouponSystem);
    }
    return t;
}
