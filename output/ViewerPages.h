#pragma once
// What the coupon viewers and the single-row viewer show, worked out from the
// model; the windows copy these texts into their labels.

#include "output/CouponContents.h"

#include <QString>

#include <array>
#include <optional>

class Model;

namespace viewers {

inline const QString kRowsMismatch = QStringLiteral("Något blev FEL!   AVBRYT!");
inline const QString kNoCoupons = QStringLiteral("Det finns inga kuponger att visa.");
inline const QString kNotBuilt = QStringLiteral("Systemet är inte konstruerat.");
inline const QString kSeeCoupons = QStringLiteral("Klicka på knappen \"Se kup.\".");

// The three coupon viewers: the ABCD store (with the legs' ranks), the
// conditioned store and the merged store.
enum class CouponViewerKind { Abcd, Conditioned, Merged };
coupons::Store StoreOf(CouponViewerKind kind);

// The labels of one coupon page, index = leg 1..7.
struct CouponPage {
    QString number;                   // Kupongnummer
    std::array<QString, 8> horses{};   // Startnr1..Startnr7
    std::array<QString, 8> reserves{}; // Reservnr1..Reservnr7
    std::array<QString, 8> ranks{};    // ABC1..ABC7, the ABCD viewer only
    QString rows;                     // antalraderikup
};

// A letter-set code's ranks, each letter in its own column ("A C", " BCD").
QString RankLettersText(int code);

// Fills `page` with coupon ShownCouponNumber at CouponListPos of a list of
// `count` coupons. When the recomputed rows differ from the stored rows the
// error box follows (unless `reportMismatch` is false): the ABCD viewer keeps
// everything it filled, the other two keep their previous number and
// reserves. Returns false on such a difference.
bool FillCouponPage(Model& m, CouponViewerKind kind, int count, CouponPage& page, bool reportMismatch = true);

// The page of no coupon: the two message lines and nothing else.
void NoCouponPage(CouponPage& page);
// The page of a viewer whose store does not hold the system on show: one
// line that points to "Se kup.", which shows that system.
void OtherStorePage(CouponPage& page);

// The list position after a press of the spin button that moves by `step`
// (1, 10, 100 or 1000); nothing when a one-step press cannot move.
std::optional<int> SpinTarget(int position, int count, int step, bool up);

// ---- Single-row viewer

// The scroll bar's maximum, so that the last page ends at the last row.
int SingleRowScrollMaximum(int rowCount);
// The move of a click beside the thumb, by the number of rows.
int SingleRowPageStep(int rowCount);
// The "Ord" and "Res" texts of leg 1..7 of row `row`; "0" past the last row.
QString SingleRowStartText(const Model& m, int row, int leg);
QString SingleRowReserveText(const Model& m, int row, int leg);
// Per leg and start number the share in percent of the rows holding it,
// rounded half to even; all 0 without rows.
std::array<std::array<int, 16>, 8> SingleRowShares(const Model& m);

}  // namespace viewers
