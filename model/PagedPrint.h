#pragma once
// What every printout needs of a paged device: its size in pixels and
// millimetres, and drawing a text the way the printer canvas places it (by
// the top of its line). The printouts lay themselves out in device pixels
// from these, so that they paint onto any paged device: the printer, a PDF
// writer, or an image in tests.

#include <QString>

class QFontMetricsF;
class QPaintDevice;
class QPainter;

namespace pagedprint {

struct DeviceScale {
    double widthPx = 0, heightPx = 0;  // the page in device pixels
    double widthMm = 0, heightMm = 0;  // its physical size
    double pxPerMmH = 0, pxPerMmV = 0; // 0 when the device reports no size
};

DeviceScale scaleOf(const QPaintDevice& device);

// Draws `text` with the top of its line at y (the baseline lies the ascent lower).
void drawTextTop(QPainter& painter, const QFontMetricsF& metrics, double x, double y, const QString& text);

// Shown when the device refuses to begin a print job.
inline const QString kMsgPrintNotStarted = QStringLiteral("Utskriften kunde inte startas.");
// Shown when a printout's PDF file could not be written whole; the file that
// stood under that name is left as it was.
inline const QString kMsgPrintNotWritten = QStringLiteral("Utskriften kunde inte skrivas till filen.");

}  // namespace pagedprint
