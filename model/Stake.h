#pragma once
// The price of the system on show: its rows at the game's row price. One
// routine sets the stake (`StakeKronor`, `StakeHalfKrona`) and the main
// window's price label together, so that what is shown, printed, saved and
// exported is the same figure. Every builder, the load and a change of the
// game go through it.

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

// The price label of `rows` rows of the game; a null text for a game
// without a row price.
QString RowsPriceText(const QString& gameType, int64_t rows, PriceTextForm form);

// Sets the stake and the price label to `rows` rows of the game. A game
// without a row price changes neither.
void PriceRows(Model& m, int64_t rows, PriceTextForm form);

// No system on show: no stake and an empty price label.
void ClearStake(Model& m);

// A system is on show: single rows, or a built coupon system.
bool SystemOnShow(const Model& m);

// The rows on show: the single rows while they are present, else the built
// coupon system's rows, else none (0).
int64_t RowsOnShow(const Model& m);

// Prices the system on show again through PriceRows, in the form its road
// shows, and the packed coupons' average on the smart-reduction window with
// it: after the game changed under the rows (a pasted page, a load). With no
// system on show nothing changes.
void RepriceSystemOnShow(Model& m);

// The smart-reduction window's summary of `rows` single rows packed into
// `coupons` coupons, with the average price a coupon at the game's row price
// (V75 for a game without one), in whole öre.
QString CouponSummaryText(const QString& gameType, int64_t coupons, int64_t rows);
