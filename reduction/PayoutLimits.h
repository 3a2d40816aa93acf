#pragma once
// The payout interval's two limits in kronor, set in the window
// "Utdelningsintervall" on every change of its edits' texts.

#include <QString>

class Model;

enum class PayoutLimit { Lower, Upper };

// The change handler of a limit edit: a whole number becomes the limit, kept
// within 0..100000000; any other text (empty, letters, a sign alone, a number
// past 32 bits) leaves the limit as it was. Clears the built system and
// returns the text the edit is to show: the limit in plain digits.
QString PayoutLimitTextChanged(Model& m, PayoutLimit which, const QString& text);

// "Utdelningsintervall" of the smart-reduction window (and the share check of
// the main window's "Utdelning"): true when the payout-limit window may open,
// otherwise the notice "Streckfördelningen saknas.".
bool MayOpenPayoutLimits(Model& m);
