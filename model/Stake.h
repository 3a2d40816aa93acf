#pragma once
// Prices: the game's row price, the stake of a system at that price (one
// rule, PriceShownSystem, applied whenever a system is put on show) and the
// texts of a stake and of a packed coupon's average price.

#include <QString>

#include <cstdint>
#include <optional>

// Öre a row: V75 costs 0.50 kronor a row, RA75 1 krona.
inline constexpr int kV75RowPriceOre = 50;
inline constexpr int kRA75RowPriceOre = 100;

// The row price of a game type: "v75" (and a game not yet set) or "ra75".
// Any other game type has none, and its stake is left as it is.
std::optional<int> RowPriceOre(const QString& gameType);

// The price label's forms, which the roads to a system have always shown
// (V75 odd, V75 even, RA75):
enum class PriceTextForm {
    CouponSystem,  // a built or loaded coupon system: "3,50 kr", "4,00 kr", "8 kr"
    SingleRows,    // single rows: "3,50 kr", "4 kr", the bare "8"
};

// The price label of a stake in the form of its road.
QString StakeText(const QString& gameType, int64_t kronor, bool halfKrona, PriceTextForm form);

struct ShownSystem;

// The one rule of the stake: the rows on show (single rows, else the coupon
// system's) at the game's row price; nothing on show costs nothing. A game
// without a row price leaves the stake as it is.
void PriceShownSystem(ShownSystem& s, const QString& gameType);

// The smart-reduction window's summary of `rows` single rows packed into
// `coupons` coupons, with the average price a coupon at the game's row price
// (V75 for a game without one), in whole öre.
QString CouponSummaryText(const QString& gameType, int64_t coupons, int64_t rows);
