#pragma once
// The two routines that write the system on show (Model::shown). A builder
// (the multi-coupon and conditional builders, the smart reduction, the load)
// puts a complete new system on show through PutSystemOnShow; every road that
// empties or replaces it lets it go through SystemGoes first or instead. Both
// price it and have the windows' texts drawn from it anew; when rows or
// coupons go on show or go they count a new generation, and whatever was
// computed from the rows before (the grading, the payout estimate's system
// side) is emptied at once.

#include "model/ShownSystem.h"

#include <QString>

#include <cstdint>

class Model;

void PutSystemOnShow(Model& m, ShownSystem s);

// What a going may keep: the coupon system's shares, which a condition
// switch and the smart reduction keep for comparison while no coupon system
// is on show.
enum class KeepShares { None, MultiCoupon };
void SystemGoes(Model& m, KeepShares keep = KeepShares::None);

// The single rows held for "Utöka till" (Model::HeldSingleRows) go for good,
// so that it starts from none: a coupon system comes on show, a load brings
// no single rows, "Nytt" draws none, "0" clears everything, or the bettor
// agreed to delete the single rows on show. Single rows put on show become
// the rows held; any other going of the system keeps them.
void LetHeldSingleRowsGo(Model& m);

// A system is on show: single rows, or a built coupon system.
bool SystemOnShow(const Model& m);
bool SystemOnShow(const ShownSystem& s);

// The rows on show: the single rows while they are present, else the built
// coupon system's rows, else none (0).
int64_t RowsOnShow(const Model& m);

// Prices the system on show again, after the game changed under the rows
// (a pasted page): at a new price its texts are drawn anew, in the same
// generation, so only a result that read the price goes. With no system on
// show, or the same price, nothing changes.
void RepriceSystemOnShow(Model& m);

// What the windows show of the system on show, drawn from it alone: the main
// window's row count, coupon count, price and rows before reduction, and the
// smart-reduction window's coupon summary and rows done. The file writer
// takes the same.
struct SystemTexts {
    QString rows, coupons, price, rowsBeforeReduction;
    QString couponSummary = QStringLiteral("   ");
    QString rowsDone = QStringLiteral("0");
};
SystemTexts SystemTextsOf(const Model& m);
