#pragma once
// The printout of the last grading ("Skriv"): title, size, correct row, the
// counts of 7, 6 and 5 correct with payouts and winnings, and the winning
// coupons or rows, page after page. It goes the way of the system printout:
// laid out in the pixels of the target's device, drawn on its canvas.

#include "output/PrintCanvas.h"

class Model;
class QFont;

namespace grading {

inline const QString kMsgGradeBeforePrinting = QStringLiteral("Rätta innan resultatet kan skrivas ut.");
inline const QString kMsgPrintAreaTooSmall = QStringLiteral("För liten skrivyta. Välj mindre tecken.");

// Prints on `target` in `font`. Without a shown grading, or on a page too
// small for 14 lines or the widest coupon line, it says so and prints
// nothing; false then, and also when the target gives no device (the user
// cancelled) or refuses the job (with the system printout's message).
bool PrintResult(Model& m, systemprint::PrintTarget& target, const QFont& font);

}  // namespace grading
