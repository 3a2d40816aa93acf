/*
 * Converts the printer page and the print settings into device-pixel geometry. The font's point
 * size sets the line height, the spacing setting adds a gap, and their rounded sum is the pitch
 * every section steps by. Margins convert from millimetres with the vertical or horizontal scale,
 * and the lines per page, pen width and rule offset are derived from these.
 */
#include "output/PrintGeometry.h"

#include "model/Rounding.h"

#include <QFont>

#include <cmath>

namespace systemprint {

double FontPoints(const QFont& font) {
    if (font.pointSizeF() > 0) return font.pointSizeF();
    // Pixels count at 96 to an inch, so 16 px gives 12 points. A font with neither size counts as
    // 8 points.
    if (font.pixelSize() > 0) return font.pixelSize() * 0.75;
    return 8;
}

bool BoldOnly(const QFont& font) {
    return font.bold() && !font.italic() && !font.underline() && !font.strikeOut();
}

PrintGeometry ComputePrintGeometry(const pagedprint::DeviceScale& page, const SystemPrintSettings& s) {
    PrintGeometry g;
    g.FontSize = FontPoints(s.font);
    g.PageHeightPx = page.heightPx;
    g.PageWidthPx = page.widthPx;
    g.PageHeightMm = page.heightMm;
    g.PageWidthMm = page.widthMm;
    g.PxPerMmV = page.pxPerMmV;
    g.PxPerMmH = page.pxPerMmH;
    // For example, 10 points at 12 px per mm gives a line height of about 47.24 px. Normal spacing
    // adds a sixth of that, so the pitch rounds to 55.
    g.LineHeight = g.FontSize * g.PxPerMmV / 2.54;
    switch (s.spacing) {
    case SystemPrintSettings::Spacing::ExtraLarge: g.LineGap = g.LineHeight / 1.4; break;
    case SystemPrintSettings::Spacing::Large: g.LineGap = g.LineHeight / 2.5; break;
    case SystemPrintSettings::Spacing::Normal: g.LineGap = g.LineHeight / 6; break;
    case SystemPrintSettings::Spacing::Small: g.LineGap = 0; break;
    }
    g.LinePitch = static_cast<int>(rounding::halfEven(g.LineHeight + g.LineGap));
    g.TopMm = s.topMm;
    g.BottomMm = s.bottomMm;
    g.LeftMm = s.leftMm;
    g.RightMm = s.rightMm;
    g.TopPx = static_cast<int>(rounding::halfEven(g.TopMm * g.PxPerMmV));
    g.BottomPx = static_cast<int>(rounding::halfEven(g.BottomMm * g.PxPerMmV));
    g.LeftPx = static_cast<int>(rounding::halfEven(g.LeftMm * g.PxPerMmH));
    g.RightPx = static_cast<int>(rounding::halfEven(g.RightMm * g.PxPerMmH));
    // A page without a size, or a font too small to make a pixel, has no lines.
    const double step = g.LineHeight + g.LineGap;
    g.LinesPerPage = step > 0 ? static_cast<int>(std::trunc((g.PageHeightPx - g.TopPx - g.BottomPx) / step)) : 0;
    // A 47.24 px line gives a pen of 1 + 1 = 2, which is doubled for a bold-only font.
    g.PenWidth = static_cast<int>(rounding::halfEven(g.LineHeight / 50)) + 1;
    if (BoldOnly(s.font)) g.PenWidth *= 2;
    // With pitch 55 and line height 47.24 the offset is 55 − round(49.6) = 5 pixels.
    g.RuleOffset = g.LinePitch - static_cast<int>(rounding::halfEven(1.05 * g.LineHeight));
    return g;
}

}  // namespace systemprint
