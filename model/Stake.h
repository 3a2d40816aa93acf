#pragma once
// The price of the system on show: its rows at the game's row price. One
// rule (PriceShownSystem) sets the stake when a system is put on show, and
// the price label is drawn from that system, so that what is shown, printed,
// saved and exported is the same figure.

#include <QString>

#include <cstdint>
#include <optional>

class Model;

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

// The price label of `rows` rows of the game; a null text for a game
// without a row price.
QString RowsPriceText(const QString& gameType, int64_t rows, PriceTextForm form);

struct ShownSystem;

// The one rule of the stake: the rows on show (single rows, else the coupon
// system's) at the game's row price; nothing on show costs nothing. A game
// without a row price leaves the stake as it is.
void PriceShownSystem(ShownSystem& s, const QString& gameType);

// A system is on show: single rows, or a built coupon system.
bool SystemOnShow(const Model& m);
bool SystemOnShow(const ShownSystem& s);

// The rows on show: the single rows while they are present, else the built
// coupon system's rows, else none (0).
int64_t RowsOnShow(const Model& m);

// Prices the system on show again, after the game changed under the rows
// (a pasted page): at a new price it is put on show anew. With no system on
// show, or the same price, nothing changes.
void RepriceSystemOnShow(Model& m);

// What the windows show of the system on show, drawn from it alone: the main
// window's row count, coupon count and price, and the smart-reduction
// window's coupon summary and rows done. The file writer takes the same.
struct SystemTexts {
    QString rows, coupons, price;
    QString couponSummary = QStringLiteral("   ");
    QString rowsDone = QStringLiteral("0");
};
SystemTexts SystemTextsOf(const Model& m);

// The smart-reduction window's summary of `rows` single rows packed into
// `coupons` coupons, with the average price a coupon at the game's row price
// (V75 for a game without one), in whole öre.
QString CouponSummaryText(const QString& gameType, int64_t coupons, int64_t rows);
