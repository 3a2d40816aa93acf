/*
 * Lays out and prints plain text lines on a paged device. layoutFor turns the page's size in
 * pixels and millimetres and the font's point size into margins, a line pitch and a count of lines
 * per page. print then draws the lines top down and starts a new page each time one is full. print
 * refuses to start when the device has no size or when kSampleLine would not fit between the
 * margins.
 */
#include "shell/HelpPrint.h"

#include "model/PagedPrint.h"
#include "model/Rounding.h"

#include <QFontMetrics>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace helpprint {

PageLayout layoutFor(int widthPx, int heightPx, double widthMm, double heightMm, double points) {
    PageLayout l;
    // A size of zero or less gives the default layout: no margins, pitch 1 and one line per page.
    if (widthPx <= 0 || heightPx <= 0 || widthMm <= 0 || heightMm <= 0) return l;
    // v and h are pixels per millimetre; the 20 mm margins and the pitch follow from them, and the
    // pitch adds a sixth to the font height f. Example at 10 px/mm and 8 points: f = 8·10/2.54 ≈
    // 31.5, and f + f/6 ≈ 36.7 rounds to 37. Top and left are then 200, and a 2970 px page holds
    // (2970 − 400)/37 = 69 lines.
    const double v = heightPx / heightMm;
    const double h = widthPx / widthMm;
    const double f = points * v / 2.54;
    l.pitch = std::max<int64_t>(1, rounding::halfEven(f + f / 6));
    l.top = static_cast<int>(rounding::halfEven(20 * v));
    const int bottom = l.top;
    l.left = static_cast<int>(rounding::halfEven(20 * h));
    l.printableWidth = widthPx - 2 * l.left;
    // Rounded down, so that the last line of a page never runs into the bottom margin.
    l.linesPerPage = std::max(1, (heightPx - l.top - bottom) / l.pitch);
    return l;
}

Result print(QPagedPaintDevice& device, const QStringList& lines, const QFont& font, QList<int>* pagesOut) {
    const pagedprint::DeviceScale scale = pagedprint::scaleOf(device);
    const PageLayout l = layoutFor(static_cast<int>(scale.widthPx), static_cast<int>(scale.heightPx), scale.widthMm,
                                   scale.heightMm, font.pointSizeF() > 0 ? font.pointSizeF() : 8.0);
    if (device.width() <= 0 || device.height() <= 0) return Result::NoPage;
    const QFontMetrics metrics(font, &device);
    const QFontMetricsF metricsF(font, &device);
    // The sample line must fit the printable width, or nothing is printed.
    if (metrics.horizontalAdvance(kSampleLine) > l.printableWidth) return Result::TooNarrow;

    QPainter painter;
    if (!painter.begin(&device)) return Result::NoPage;
    painter.setFont(font);
    int onPage = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // The page break comes before the line that would overflow, so a full last page gets no
        // blank page after it. For example, 150 lines at 69 per page are reported as 69, 69 and
        // 12.
        if (onPage == l.linesPerPage) {
            if (pagesOut) pagesOut->append(onPage);
            device.newPage();
            onPage = 0;
        }
        const int y = l.top + onPage * l.pitch;
        pagedprint::drawTextTop(painter, metricsF, l.left, y, lines[i]);
        ++onPage;
    }
    // An empty list still begins and ends the painter, reports no pages and returns Printed.
    if (pagesOut && onPage > 0) pagesOut->append(onPage);
    painter.end();
    return Result::Printed;
}

}  // namespace helpprint
