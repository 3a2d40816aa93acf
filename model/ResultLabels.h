#pragma once
// Resets of what the smart-reduction, payout-estimate, win-chance and grading
// windows show of a build, a calculation or a grading. They sit below the
// builders, the recount, the calculator, the grading and the payout table
// that all clear them.
class Model;

// The system side of the payout estimate (bars and labels 1..15).
void ClearSystemPayoutEstimate(Model& m);
// Its public side (bars and percent labels 1..15).
void ClearPublicPayoutEstimate(Model& m);
// Empties the win chance's results: the chance and value labels, "Summa",
// the value over the stake and "Antal beräknade rader:".
void ClearChanceResults(Model& m);
