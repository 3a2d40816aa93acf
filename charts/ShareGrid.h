#pragma once
// Captions of the share grid "Streckfördelning". Its o labels are written by
// SetMultiCouponShareBars; the background of every cell is the horse's rank
// colour, which the window takes from the rank table.
class Model;

// The public-share texts of the start list, or "  0" while the shares are
// incomplete; a text of one character gets two leading blanks. Runs when the
// window is activated.
void WriteShareGridPublicShares(Model& m);

// "   0" in every o label, as the command that removes all rank marks leaves them.
void ResetShareGridMultiShares(Model& m);
