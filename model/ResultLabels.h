#pragma once
// Resets of what the smart-reduction, payout-estimate, win-chance and grading
// windows show of a build, a calculation or a grading. They sit below the
// builders, the recount, the calculator, the grading and the payout table
// that all clear them.
class Model;

void ClearCouponSummary(Model& m);
void ClearMultiCouponShareLabels(Model& m);
void ClearSingleRowShareLabels(Model& m);
// Empties the win chance's chance and value labels (not "Antal beräknade
// rader:" nor the value over the stake).
void ClearChanceResults(Model& m);
// The grading's winnings go and GradingDone returns to 0: a changed input
// needs a new grading before the result is printed or written.
void ClearWinDisplay(Model& m);
