/*
 * Paints the system printout on a paged device with QPainter. PrintFonts builds five fonts from
 * the print font, binds their metrics to the printing device and caches text widths. PainterCanvas
 * draws with those fonts and sets the font or pen only when it changes. DeviceTarget asks its
 * device function for a device at each copy and holds one PainterCanvas from beginCopy to endCopy;
 * destroying the canvas ends the painter and with it the job.
 */
#include "output/PrintCanvas.h"

#include "model/PagedPrint.h"
#include "model/Rounding.h"

#include <QPagedPaintDevice>
#include <QPaintDevice>
#include <QPen>

#include <algorithm>

namespace systemprint {

namespace {

// The print font at a cell height of `px` device pixels (ascent plus descent),
// as the printer canvas sizes a font by its height.
QFont atCellHeight(const QFont& font, int px, const QPaintDevice& device) {
    QFont f = font;
    const QFontMetricsF fm(font, &device);
    // em is the font's size in device pixels and cell is the line height the metrics report.
    // Scaling px by em/cell gives the pixel size whose cell is px tall; with em 80, cell 100 and
    // px 60, the size is 48.
    const double em = FontPoints(font) * device.logicalDpiY() / 72.0;
    const double cell = fm.height();
    // A zero cell height falls back to px itself.
    const double size = cell > 0 ? px * em / cell : px;
    // Never below 1 pixel, whatever the rounding.
    f.setPixelSize(std::max(1, static_cast<int>(rounding::halfEven(size))));
    return f;
}

}  // namespace

PrintFonts::PrintFonts(const QFont& print, const QFont& own, const PrintGeometry& g, const QPaintDevice& device) {
    fonts_[index(PrintFont::Normal)] = print;
    QFont bold = print;
    bold.setBold(true);
    fonts_[index(PrintFont::Bold)] = bold;
    // The title is sized from 1.3 line heights, rounded half to even, and only then made bold.
    QFont title = atCellHeight(print, static_cast<int>(rounding::halfEven(1.3 * g.LineHeight)), device);
    title.setBold(true);
    fonts_[index(PrintFont::Title)] = title;
    fonts_[index(PrintFont::Small)] = atCellHeight(print, static_cast<int>(rounding::halfEven(0.9 * g.LineHeight)), device);
    fonts_[index(PrintFont::Own)] = own;
    // Every font's metrics are made against the printing device, so widths match what is printed.
    for (size_t i = 0; i < kCount; ++i) {
        metrics_[i] = std::make_unique<QFontMetrics>(fonts_[i], &device);
        metricsF_[i] = std::make_unique<QFontMetricsF>(fonts_[i], &device);
    }
}

// Each font has its own cache, so the same text is measured once per font.
int PrintFonts::width(PrintFont f, const QString& text) {
    QHash<QString, int>& cache = widths_[index(f)];
    const auto it = cache.constFind(text);
    if (it != cache.constEnd()) return it.value();
    const int w = metrics_[index(f)]->horizontalAdvance(text);
    cache.insert(text, w);
    return w;
}

PainterCanvas::PainterCanvas(QPagedPaintDevice& device, PrintFonts& fonts) : device_(device), fonts_(fonts) {
    // begin may fail; started() reports it, and beginCopy then drops the canvas.
    started_ = painter_.begin(&device);
}

PainterCanvas::~PainterCanvas() {
    if (painter_.isActive()) painter_.end();
}

void PainterCanvas::newPage() {
    device_.newPage();
    ++pages_;
}

void PainterCanvas::text(double x, double y, const QString& text, PrintFont font) {
    // font_ starts at -1, so the first text always sets the font.
    if (font_ != static_cast<int>(font)) {
        painter_.setFont(fonts_.font(font));
        font_ = static_cast<int>(font);
    }
    pagedprint::drawTextTop(painter_, fonts_.metrics(font), x, y, text);
}

void PainterCanvas::line(double x1, double y1, double x2, double y2, int penWidth) {
    if (pen_ != penWidth) {
        QPen pen(Qt::black);
        pen.setWidth(penWidth);
        // Square caps extend each line by half the pen width past its ends, so ruled lines meet at
        // the corners.
        pen.setCapStyle(Qt::SquareCap);
        painter_.setPen(pen);
        pen_ = penWidth;
    }
    painter_.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

QPaintDevice* DeviceTarget::layoutDevice() { return device_ ? device_() : nullptr; }

PrintCanvas* DeviceTarget::beginCopy(int, PrintFonts& fonts) {
    // The device is asked again for each copy; null means there is no device, and the copy does
    // not start.
    QPagedPaintDevice* paged = device_ ? device_() : nullptr;
    if (!paged) return nullptr;
    canvas_ = std::make_unique<PainterCanvas>(*paged, fonts);
    if (!canvas_->started()) {
        canvas_.reset();
        return nullptr;
    }
    return canvas_.get();
}

// Destroying the canvas runs its destructor, which ends the painter and so sends the job.
void DeviceTarget::endCopy(int) { canvas_.reset(); }

}  // namespace systemprint
