#pragma once
// The choices of the paper-coupon window that the coupon filling reads:
// margins, print area and calibration in tenths of a millimetre, the strokes,
// the coupon layout, numbering, stake filling, the range and the fonts.

#include <QFont>
#include <QString>

struct PaperCouponSettings {
    // The operator's three paper coupons.
    enum class Layout { New, OldLong, OldShort };

    static QFont defaultFont() {
        QFont f(QStringLiteral("Arial"));
        f.setPointSize(10);
        return f;
    }

    int topMargin = 100, leftMargin = 100;  // 0..2000
    int width = 1600, height = 620;          // 1500..1700, 560..680
    int shiftX = 0, shiftY = 0;              // centre shift, -50..50
    int rotation = 0;                        // rise at 160 mm, -20..20
    int thickness = 10;                      // pen width in printer pixels, -20..20; below 0 keeps the pen
    int strokeLength = 40;                   // 5..99
    Layout layout = Layout::New;
    bool fillStake = true;
    bool numbered = false;
    int from = 1, to = 1;  // list positions of the range to print
    // The font the coupons are written in (the font dialog's), and the
    // printer's own font, which the settings file stores.
    QFont font = defaultFont();
    QFont printerFont = defaultFont();
    // The pen width the last print left on the printer.
    int penWidth = 1;
};
