/*
 * Prints the last grading through a PrintTarget in the target's device pixels. It first refuses
 * when no grading is done or the page is too small. Then it opens one copy and draws the title,
 * size and correct-row lines, the tally block for 7, 6 and 5 correct with the total, and one line
 * per winning coupon or per row with five or more correct. A line counter breaks the list onto new
 * pages. It returns true only when a copy was begun and ended.
 */
#include "grading/ResultPrint.h"

#include "grading/Grading.h"
#include "model/Model.h"
#include "model/PagedPrint.h"
#include "model/Rounding.h"
#include "output/PrintGeometry.h"

#include <algorithm>

namespace grading {

namespace {

using systemprint::PrintFont;

int nearest(double x) { return static_cast<int>(rounding::halfEven(x)); }

}  // namespace

bool PrintResult(Model& m, systemprint::PrintTarget& target, const QFont& font) {
    if (!GradingDone(m)) {
        m.dialogs().notice(kMsgGradeBeforePrinting);
        return false;
    }
    QPaintDevice* device = target.layoutDevice();
    if (!device) return false;
    // The system printout's geometry with 20 mm margins and the normal spacing
    // gives this printout's: line height e + e/6 and the title 1.3 e high.
    SystemPrintSettings s;
    s.font = font;
    s.spacing = SystemPrintSettings::Spacing::Normal;
    s.topMm = s.bottomMm = s.leftMm = s.rightMm = 20;
    const pagedprint::DeviceScale page = pagedprint::scaleOf(*device);
    const systemprint::PrintGeometry g = systemprint::ComputePrintGeometry(page, s);
    const int h = g.LinePitch, top = g.TopPx, left = g.LeftPx;
    // A tiny font gives no line height: too small a page, never a division by zero.
    const int lines = h > 0 ? nearest((page.heightPx - 2 * top) / h) : 0;
    systemprint::PrintFonts fonts(font, font, g, *device);
    auto width = [&fonts](const QString& t) { return fonts.width(PrintFont::Normal, t); };
    // The sample text stands for the widest coupon line. If it is wider than the space between the
    // side margins, nothing is printed.
    if (lines < 14 || width(QStringLiteral("Kup 23:  1 sjua + 15 sexor + 427 femmmor")) > page.widthPx - 2 * left) {
        m.dialogs().notice(kMsgPrintAreaTooSmall);
        return false;
    }

    systemprint::PrintCanvas* canvas = target.beginCopy(0, fonts);
    if (!canvas) {
        m.dialogs().notice(pagedprint::kMsgPrintNotStarted);
        return false;
    }
    auto text = [canvas](double x, double y, const QString& t) { canvas->text(x, y, t, PrintFont::Normal); };
    canvas->text(left, top, ResultTitle(m), PrintFont::Title);
    text(left, nearest(top + 1.5 * h), ResultSizeText(m));
    text(left, nearest(top + 2.5 * h), CorrectRowText(m));

    const GradingResult& r = m.grading;
    // With no 7, 6 or 5 correct, only "Ingen vinst." follows the heading lines, and the copy still
    // ends with true.
    if (r.CorrectTally[7] == 0 && r.CorrectTally[6] == 0 && r.CorrectTally[5] == 0) {
        text(left, nearest(top + 3.7 * h), QStringLiteral("Ingen vinst."));
        target.endCopy(0);
        return true;
    }
    const bool payouts = PayoutsGiven(m);
    // x0 indents the block by the width of "Re". a, b and p are the widest label, tally and
    // payout. c1 is the right edge of the tallies and c2 the right edge of the payouts, so each
    // number is right-aligned. For example, with tallies 3 and 140, "3" starts at c1 minus the
    // width of "3".
    const int x0 = left + width(QStringLiteral("Re"));
    int a = 0, b = 0, p = 0;
    for (int k = 5; k <= 7; ++k) {
        a = std::max(a, width(QStringLiteral("%1 rätt:  ").arg(k)));
        b = std::max(b, width(QString::number(r.CorrectTally[k])));
        p = std::max(p, width(QString::number(m.PayoutPerRow[k])));
    }
    const int c1 = x0 + a + b;
    const int c2 = c1 + width(QStringLiteral(" st  á  ")) + p;
    for (int k = 7; k >= 5; --k) {
        // Puts 7, 6 and 5 correct at 3.7, 4.7 and 5.7 line heights below the top; the total goes
        // at 7.0.
        const int y = nearest(top + (3.7 + (7 - k)) * h);
        text(x0, y, QStringLiteral("%1 rätt:  ").arg(k));
        const QString tally = QString::number(r.CorrectTally[k]);
        text(c1 - width(tally), y, tally + (payouts ? QStringLiteral(" st  á") : QStringLiteral(" st")));
        if (payouts) {
            const QString payout = QString::number(m.PayoutPerRow[k]);
            text(c2 - width(payout), y, payout + QStringLiteral(" kr"));
        }
    }
    text(x0, nearest(top + 7.0 * h),
         payouts ? QStringLiteral("Vinst: ") + m.gradingDisplay.VinstSumma + QStringLiteral(" kr.")
                 : QStringLiteral("Vinst:  ? kr"));

    // The heading block uses lines up to 7. next() counts before each list line, so the first list
    // line is 8. Past `lines`, it starts a new page with counter 1, which puts the line just under
    // the top margin.
    int counter = 7;
    auto next = [&] {
        if (++counter > lines) {
            canvas->newPage();
            counter = 1;
        }
    };
    if (r.gradedCoupons) {
        for (size_t j = 1; j < r.CouponResults.size(); ++j) {
            // Index 0 is skipped, and only coupons whose winning is 1 print. Numbers below 10 get
            // an extra blank so the text after them lines up.
            if (r.CouponResults[j].winning != 1) continue;
            next();
            text(left, nearest(top + (counter + 0.3) * h),
                 QStringLiteral("Kup %1:  ").arg(j) + (j < 10 ? QStringLiteral(" ") : QString()) +
                     CouponParts(r.CouponResults[j]));
        }
    } else {
        for (size_t row = 1; row < r.RowCorrectCount.size(); ++row) {
            if (r.RowCorrectCount[row] < 5) continue;
            next();
            // Row lines sit at whole line heights, without the 0.3 offset the coupon lines use.
            text(left, top + counter * h, QStringLiteral("Rad %1: ").arg(row) + RowLevelText(r.RowCorrectCount[row]));
        }
    }
    target.endCopy(0);
    return true;
}

}  // namespace grading
