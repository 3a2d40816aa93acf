/*
 * Turns a game type into a row price in öre and prices from it: the stake stored in a ShownSystem,
 * the price label in the form of its road, and a packed coupon's average. Amounts stay in whole
 * öre, split into kronor plus a half-krona flag or two öre digits.
 */
#include "model/Stake.h"

#include "model/ShownSystem.h"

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

void PriceShownSystem(ShownSystem& s, const QString& gameType) {
    const std::optional<int> ore = RowPriceOre(gameType);
    if (!ore) return;
    // Single rows win over a coupon system; for example 7 V75 rows cost 350 öre, stored as 3
    // kronor with the half-krona flag set.
    const int64_t rows = s.SingleRowsPresent == 1 ? s.RowCount : s.CouponSystemBuilt == 1 ? s.SystemRowCount : 0;
    const int64_t total = rows * *ore;
    s.StakeKronor = static_cast<int32_t>(total / 100);
    s.StakeHalfKrona = total % 100 != 0 ? 1 : 0;
}

QString CouponSummaryText(const QString& gameType, int64_t coupons, int64_t rows) {
    // Integer division truncates: 10 V75 rows on 3 coupons give 500 / 3 = 166 öre, shown as
    // "1,66".
    const int64_t perCoupon = coupons > 0 ? rows * RowPriceOre(gameType).value_or(kV75RowPriceOre) / coupons : 0;
    return QStringLiteral("%1 kuponger, %2 rader.  Medelvärde %3,%4 kr / kupong")
        .arg(coupons)
        .arg(rows)
        .arg(perCoupon / 100)
        .arg(perCoupon % 100, 2, 10, QLatin1Char('0'));
}
