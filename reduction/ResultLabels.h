#pragma once
// Resets of what the smart-reduction and payout-estimate windows show of a build.
class Model;

void ClearCouponSummary(Model& m);
void ClearMultiCouponShareLabels(Model& m);
void ClearSingleRowShareLabels(Model& m);
