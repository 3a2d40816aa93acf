#include "grading/ResultPrint.h"

#include "grading/Grading.h"
#include "model/Model.h"

#include <QFontMetrics>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace grading {

namespace {

// To the nearest integer, halves to the even neighbour.
int roundEven(double x) { return static_cast<int>(std::nearbyint(x)); }

class Page {
public:
    Page(QPagedPaintDevice& device, const QFont& font) : device_(device), font_(font) {}
    bool begin() {
        if (!painter_.begin(&device_)) return false;
        painter_.setFont(font_);
        return true;
    }
    void setFont(const QFont& f) { painter_.setFont(f); }
    // Text placed by the top of its line.
    void text(int x, int y, const QString& s) { painter_.drawText(x, y + painter_.fontMetrics().ascent(), s); }
    int width(const QString& s) { return painter_.fontMetrics().horizontalAdvance(s); }
    void newPage() { device_.newPage(); }
    void end() { painter_.end(); }

private:
    QPagedPaintDevice& device_;
    QFont font_;
    QPainter painter_;
};

}  // namespace

bool PrintResult(Model& m, QPagedPaintDevice& device, const QFont& font) {
    if (m.GradingDone != 1) {
        m.dialogs().notice(QStringLiteral("Rätta innan resultatet kan skrivas ut."));
        return false;
    }
    const int pageH = device.height(), pageW = device.width();
    const double v = device.heightMM() > 0 ? static_cast<double>(pageH) / device.heightMM() : 0.0;
    const double u = device.widthMM() > 0 ? static_cast<double>(pageW) / device.widthMM() : 0.0;
    const double pointSize = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 72.0 / 96.0;
    const double e = pointSize * v / 2.54;
    const int h = roundEven(e + e / 6);
    const int top = roundEven(20 * v), left = roundEven(20 * u);
    // A tiny font gives no line height: too small a page, never a division by zero.
    const int lines = h > 0 ? roundEven(static_cast<double>(pageH - 2 * top) / h) : 0;
    const QString widest = QStringLiteral("Kup 23:  1 sjua + 15 sexor + 427 femmmor");
    const QFontMetrics probe(font, &device);
    if (lines < 14 || probe.horizontalAdvance(widest) > pageW - 2 * left) {
        m.dialogs().notice(QStringLiteral("För liten skrivyta. Välj mindre tecken."));
        return false;
    }

    Page page(device, font);
    if (!page.begin()) return false;
    QFont title = font;
    title.setBold(true);
    title.setPixelSize(std::max(1, roundEven(1.3 * e)));
    page.setFont(title);
    page.text(left, top, ResultTitle(m));
    page.setFont(font);
    page.text(left, roundEven(top + 1.5 * h), ResultSizeText(m));
    page.text(left, roundEven(top + 2.5 * h), CorrectRowText(m));

    const GradingResult& g = m.grading;
    if (g.CorrectTally[7] == 0 && g.CorrectTally[6] == 0 && g.CorrectTally[5] == 0) {
        page.text(left, roundEven(top + 3.7 * h), QStringLiteral("Ingen vinst."));
        page.end();
        return true;
    }
    const bool payouts = PayoutsGiven(m);
    const int x0 = left + page.width(QStringLiteral("Re"));
    int a = 0, b = 0, p = 0;
    for (int k = 5; k <= 7; ++k) {
        a = std::max(a, page.width(QStringLiteral("%1 rätt:  ").arg(k)));
        b = std::max(b, page.width(QString::number(g.CorrectTally[k])));
        p = std::max(p, page.width(QString::number(m.PayoutPerRow[k])));
    }
    const int c1 = x0 + a + b;
    const int c2 = c1 + page.width(QStringLiteral(" st  á  ")) + p;
    for (int k = 7; k >= 5; --k) {
        const int y = roundEven(top + (3.7 + (7 - k)) * h);
        page.text(x0, y, QStringLiteral("%1 rätt:  ").arg(k));
        const QString tally = QString::number(g.CorrectTally[k]);
        page.text(c1 - page.width(tally), y, tally + (payouts ? QStringLiteral(" st  á") : QStringLiteral(" st")));
        if (payouts) {
            const QString payout = QString::number(m.PayoutPerRow[k]);
            page.text(c2 - page.width(payout), y, payout + QStringLiteral(" kr"));
        }
    }
    page.text(x0, roundEven(top + 7.0 * h),
              payouts ? QStringLiteral("Vinst: ") + m.gradingDisplay.VinstSumma + QStringLiteral(" kr.")
                      : QStringLiteral("Vinst:  ? kr"));

    int counter = 7;
    auto next = [&] {
        if (++counter > lines) {
            page.newPage();
            counter = 1;
        }
    };
    if (g.gradedCoupons) {
        for (size_t j = 1; j < g.CouponResults.size(); ++j) {
            if (g.CouponResults[j].winning != 1) continue;
            next();
            page.text(left, roundEven(top + (counter + 0.3) * h),
                      QStringLiteral("Kup %1:  ").arg(j) + (j < 10 ? QStringLiteral(" ") : QString()) +
                          CouponParts(g.CouponResults[j]));
        }
    } else {
        for (size_t r = 1; r < g.RowCorrectCount.size(); ++r) {
            if (g.RowCorrectCount[r] < 5) continue;
            next();
            page.text(left, top + counter * h, QStringLiteral("Rad %1: ").arg(r) + RowLevelText(g.RowCorrectCount[r]));
        }
    }
    page.end();
    return true;
}

}  // namespace grading
