#pragma once
// The page geometry of the system printout, in device pixels of the chosen
// printer: line height, gap and pitch from the print font and the spacing,
// the margins, the lines of a page and the pen.

#include "model/PagedPrint.h"
#include "model/SystemPrintSettings.h"

class QFont;

namespace systemprint {

struct PrintGeometry {
    double FontSize = 0;
    double PageHeightPx = 0, PageWidthPx = 0;
    double PageHeightMm = 0, PageWidthMm = 0;
    double PxPerMmV = 0, PxPerMmH = 0;
    double LineHeight = 0, LineGap = 0;
    int LinePitch = 0;
    int LinesPerPage = 0;
    int TopMm = 0, BottomMm = 0, LeftMm = 0, RightMm = 0;
    int TopPx = 0, BottomPx = 0, LeftPx = 0, RightPx = 0;
    int PenWidth = 1;
    int RuleOffset = 0;  // a row's rule lies this far above the row's top
};

// The point size of a font; a font given in pixels counts at 96 pixels an inch.
double FontPoints(const QFont& font);

// True when the font is bold and has no other style.
bool BoldOnly(const QFont& font);

PrintGeometry ComputePrintGeometry(const pagedprint::DeviceScale& page, const SystemPrintSettings& s);

}  // namespace systemprint
