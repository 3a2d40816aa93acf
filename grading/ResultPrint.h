#pragma once
// The printout of the last grading ("Skriv"): title, size, correct row, the
// counts of 7, 6 and 5 correct with payouts and winnings, and the winning
// coupons or rows, page after page, on any paged device (a printer or a PDF
// file).

class Model;
class QFont;
class QPagedPaintDevice;

namespace grading {

// Prints on `device` in `font`. Without a shown grading, or on a page too
// small for 14 lines or the widest coupon line, it says so and prints
// nothing; false then.
bool PrintResult(Model& m, QPagedPaintDevice& device, const QFont& font);

}  // namespace grading
