#pragma once
// What the main window's command buttons decide and change; the window only
// opens what these say.

#include <QString>

#include "model/StartListChecks.h"  // MayShowLegWindow, RecomputePublicSharesComplete

class Model;

namespace commands {

// "Se kup.": which viewer shows the coupons, with the list position and the
// coupon to show set for it.
enum class CouponViewer { Merged, SingleRows, Abcd, Conditioned };
CouponViewer ChooseCouponViewer(Model& m);

// "Rätta": resets the grading result, then true when there is a system to grade.
bool PrepareGrading(Model& m);

// "Fylla i kuponger": true when the paper-coupon filler may open.
bool MayFillCoupons(Model& m);

// The four condition switches. Every change of state discards the built
// system but keeps the multi-coupon results.
enum class ConditionSwitch { StartNumbers, Points, Other, Payout };
bool ConditionSwitchState(const Model& m, ConditionSwitch s);
void SetConditionSwitch(Model& m, ConditionSwitch s, bool on);

// "Utdelning": true when the payout-interval window may open (and the switch is on).
bool PayoutIntervalCommand(Model& m);
// "Se utdelningsfördelning": true when the payout estimate may open.
bool PayoutEstimateCommand(Model& m);

// "Startlistor, ram och rank": ticks or unticks the guide box as the setting
// says; true when the guide is to be shown with the start-list window.
bool PrepareStartListWindows(Model& m);

// The operator's betting page: a setting with one built-in default; only web
// addresses are accepted.
QString OperatorPageAddress(const Model& m);
inline const QString kDefaultOperatorPage = QStringLiteral("https://www.atg.se/");

}  // namespace commands
