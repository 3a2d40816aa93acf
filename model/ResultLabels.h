#pragma once
// Resets of what the smart-reduction, payout-estimate and win-chance windows
// show of a build or a calculation. They sit below the builders, the recount
// and the calculator that all clear them.
class Model;

void ClearCouponSummary(Model& m);
void ClearMultiCouponShareLabels(Model& m);
void ClearSingleRowShareLabels(Model& m);
// Empties the win chance's chance and value labels (not "Antal beräknade
// rader:" nor the value over the stake).
void ClearChanceResults(Model& m);
