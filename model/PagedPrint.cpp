/*
 * Reads a paged device's size in pixels and millimetres into a DeviceScale, and draws text placed
 * by the top of its line.
 */
#include "model/PagedPrint.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>

namespace pagedprint {

DeviceScale scaleOf(const QPaintDevice& device) {
    DeviceScale s;
    s.widthPx = device.width();
    s.heightPx = device.height();
    s.widthMm = device.widthMM();
    s.heightMm = device.heightMM();
    // A zero millimetre size leaves the scale at 0 instead of dividing by zero; 4960 px over 210
    // mm gives about 23.6 px per mm.
    if (s.widthMm > 0) s.pxPerMmH = s.widthPx / s.widthMm;
    if (s.heightMm > 0) s.pxPerMmV = s.heightPx / s.heightMm;
    return s;
}

void drawTextTop(QPainter& painter, const QFontMetricsF& metrics, double x, double y, const QString& text) {
    painter.drawText(QPointF(x, y + metrics.ascent()), text);
}

}  // namespace pagedprint
