#include "model/Stake.h"

#include "model/Model.h"
#include "model/SystemOnShow.h"

std::optional<int> RowPriceOre(const QString& gameType) {
    if (gameType == QLatin1String("v75") || gameType.isEmpty()) return kV75RowPriceOre;
    if (gameType == QLatin1String("ra75")) return kRA75RowPriceOre;
    return std::nullopt;
}

QString StakeText(const QString& gameType, int64_t kronor, bool halfKrona, PriceTextForm form) {
    const QString whole = QString::number(kronor);
    // A game of whole-krona rows shows whole kronor only.
    if (RowPriceOre(gameType).value_or(kV75RowPriceOre) % 100 == 0)
        return form == PriceTextForm::SingleRows ? whole : whole + QStringLiteral(" kr");
    if (halfKrona) return whole + QStringLiteral(",50 kr");
    switch (form) {
    case PriceTextForm::CouponSystem: return whole + QStringLiteral(",00 kr");
    case PriceTextForm::SingleRows: break;
    }
    return whole + QStringLiteral(" kr");
}

QString RowsPriceText(const QString& gameType, int64_t rows, PriceTextForm form) {
    const std::optional<int> ore = RowPriceOre(gameType);
    if (!ore) return {};
    const int64_t total = rows * *ore;
    return StakeText(gameType, total / 100, total % 100 != 0, form);
}

void PriceShownSystem(ShownSystem& s, const QString& gameType) {
    const std::optional<int> ore = RowPriceOre(gameType);
    if (!ore) return;
    const int64_t rows = s.SingleRowsPresent == 1 ? s.RowCount : s.CouponSystemBuilt == 1 ? s.SystemRowCount : 0;
    const int64_t total = rows * *ore;
    s.StakeKronor = static_cast<int32_t>(total / 100);
    s.StakeHalfKrona = total % 100 != 0 ? 1 : 0;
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
    // A price that changed makes what was computed with the old one go;
    // the same price leaves everything as it is.
    ShownSystem repriced = m.shown;
    PriceShownSystem(repriced, m.GameType);
    if (repriced.StakeKronor != m.shown.StakeKronor || repriced.StakeHalfKrona != m.shown.StakeHalfKrona)
        PutSystemOnShow(m, std::move(repriced));
}

SystemTexts SystemTextsOf(const Model& m) {
    const ShownSystem& s = m.shown;
    SystemTexts t;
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
        t.rows = QStringLiteral("%1 rader").arg(*s.CountWithoutSystem);
    }
    return t;
}

QString CouponSummaryText(const QString& gameType, int64_t coupons, int64_t rows) {
    const int64_t perCoupon = coupons > 0 ? rows * RowPriceOre(gameType).value_or(kV75RowPriceOre) / coupons : 0;
    return QStringLiteral("%1 kuponger, %2 rader.  Medelvärde %3,%4 kr / kupong")
        .arg(coupons)
        .arg(rows)
        .arg(perCoupon / 100)
        .arg(perCoupon % 100, 2, 10, QLatin1Char('0'));
}
