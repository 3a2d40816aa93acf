#pragma once
// Captions of the share grid "Streckfördelning". Its o labels are written by
// SetMultiCouponShareBars; the background of every cell is the horse's rank
// colour, which the window takes from the rank table.
class Model;

// PublicShareLabelText of every horse into the s labels. Runs when the share
// grid or the smart-reduction window is activated.
void WriteShareGridPublicShares(Model& m);

// "   0" in every o label, as the command that removes all rank marks leaves them.
void ResetShareGridMultiShares(Model& m);
