#include "model/Stake.h"

#include "model/Model.h"

std::optional<int> RowPriceOre(const QString& gameType) {
    if (gameType == QLatin1String("v75") || gameType.isEmpty()) return kV75RowPriceOre;
    if (gameType == QLatin1String("ra75")) return kRA75RowPriceOre;
    return std::nullopt;
}

QString RowsPriceText(const QString& gameType, int64_t rows, PriceTextForm form) {
    const std::optional<int> ore = RowPriceOre(gameType);
    if (!ore) return {};
    const int64_t total = rows * *ore;
    const QString kronor = QString::number(total / 100);
    // A game of whole-krona rows shows whole kronor only.
    if (*ore % 100 == 0) return form == PriceTextForm::SingleRows ? kronor : kronor + QStringLiteral(" kr");
    if (total % 100 != 0) return kronor + QStringLiteral(",50 kr");
    switch (form) {
    case PriceTextForm::CouponSystem: return kronor + QStringLiteral(",00 kr");
    case PriceTextForm::SingleRows: break;
    }
    return kronor + QStringLiteral(" kr");
}

void PriceRows(Model& m, int64_t rows, PriceTextForm form) {
    const std::optional<int> ore = RowPriceOre(m.GameType);
    if (!ore) return;
    const int64_t total = rows * *ore;
    m.StakeKronor = static_cast<int32_t>(total / 100);
    m.StakeHalfKrona = total % 100 != 0 ? 1 : 0;
    m.display.Prisrader = RowsPriceText(m.GameType, rows, form);
    m.notify(Model::Results);
}

void ClearStake(Model& m) {
    m.StakeKronor = 0;
    m.StakeHalfKrona = 0;
    m.display.Prisrader.clear();
    m.notify(Model::Results);
}

bool SystemOnShow(const Model& m) { return m.SingleRowsPresent == 1 || m.CouponSystemBuilt == 1; }

int64_t RowsOnShow(const Model& m) {
    if (m.SingleRowsPresent == 1) return m.singleRowCount();
    if (m.CouponSystemBuilt == 1) return m.SystemRowCount;
    return 0;
}

void RepriceSystemOnShow(Model& m) {
    if (!SystemOnShow(m)) return;
    Model::Batch batch(m);
    PriceRows(m, RowsOnShow(m), m.SingleRowsPresent == 1 ? PriceTextForm::SingleRows : PriceTextForm::CouponSystem);
    if (m.MergedCouponCount > 0) m.results.Label21 = CouponSummaryText(m.GameType, m.MergedCouponCount, m.singleRowCount());
}

QString CouponSummaryText(const QString& gameType, int64_t coupons, int64_t rows) {
    const int64_t perCoupon = coupons > 0 ? rows * RowPriceOre(gameType).value_or(kV75RowPriceOre) / coupons : 0;
    return QStringLiteral("%1 kuponger, %2 rader.  Medelvärde %3,%4 kr / kupong")
        .arg(coupons)
        .arg(rows)
        .arg(perCoupon / 100)
        .arg(perCoupon % 100, 2, 10, QLatin1Char('0'));
}
