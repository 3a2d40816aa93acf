#pragma once
// Where the system printout draws: texts placed by the top of their line and
// straight ruled lines, page after page. One canvas paints with a QPainter on
// a paged device (printer or PDF file); another only records, for tests.
// Text widths are always measured on the device that is printed on.

#include "output/PrintGeometry.h"

#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QPaintDevice;
class QPagedPaintDevice;

namespace systemprint {

// The fonts of the printout: the print font, it in bold, the title (1.3 line
// heights tall, bold), the small font of the reserves (0.9 line heights) and
// the own text's font.
enum class PrintFont : uint8_t { Normal, Bold, Title, Small, Own, Count };

class PrintFonts {
public:
    PrintFonts(const QFont& print, const QFont& own, const PrintGeometry& g, const QPaintDevice& device);
    const QFont& font(PrintFont f) const { return fonts_[index(f)]; }
    const QFontMetricsF& metrics(PrintFont f) const { return *metricsF_[index(f)]; }
    // Width in whole device pixels; each text is measured once.
    int width(PrintFont f, const QString& text);

private:
    static size_t index(PrintFont f) { return static_cast<size_t>(f); }
    static constexpr size_t kCount = static_cast<size_t>(PrintFont::Count);
    std::array<QFont, kCount> fonts_;
    std::array<std::unique_ptr<QFontMetrics>, kCount> metrics_;
    std::array<std::unique_ptr<QFontMetricsF>, kCount> metricsF_;
    std::array<QHash<QString, int>, kCount> widths_;
};

class PrintCanvas {
public:
    virtual ~PrintCanvas() = default;
    virtual void newPage() = 0;
    // `y` is the top of the text's line.
    virtual void text(double x, double y, const QString& text, PrintFont font) = 0;
    virtual void line(double x1, double y1, double x2, double y2, int penWidth) = 0;
    // Pages begun so far, the first one counted.
    int pages() const { return pages_; }

protected:
    int pages_ = 1;
};

// Paints on a paged device; one canvas is one print job.
class PainterCanvas : public PrintCanvas {
public:
    PainterCanvas(QPagedPaintDevice& device, PrintFonts& fonts);
    ~PainterCanvas() override;
    bool started() const { return started_; }
    void newPage() override;
    void text(double x, double y, const QString& text, PrintFont font) override;
    void line(double x1, double y1, double x2, double y2, int penWidth) override;

private:
    QPagedPaintDevice& device_;
    PrintFonts& fonts_;
    QPainter painter_;
    bool started_ = false;
    int font_ = -1, pen_ = -1;
};

// Keeps what would be drawn.
class RecordingCanvas : public PrintCanvas {
public:
    struct Text {
        int page;
        double x, y;
        QString text;
        PrintFont font;
    };
    struct Line {
        int page;
        double x1, y1, x2, y2;
        int pen;
    };
    void newPage() override { ++pages_; }
    void text(double x, double y, const QString& t, PrintFont font) override { texts.push_back({pages_ - 1, x, y, t, font}); }
    void line(double x1, double y1, double x2, double y2, int pen) override { lines.push_back({pages_ - 1, x1, y1, x2, y2, pen}); }

    std::vector<Text> texts;
    std::vector<Line> lines;
};

// Where the copies of a printout go.
class PrintTarget {
public:
    virtual ~PrintTarget() = default;
    // The device whose page and fonts lay out the printout.
    virtual QPaintDevice* layoutDevice() = 0;
    // A canvas for one copy (one print job); nullptr when the job cannot start.
    virtual PrintCanvas* beginCopy(int copy, PrintFonts& fonts) = 0;
    // Ends the copy's job and sends it.
    virtual void endCopy(int copy) = 0;
    // The copies printed of `wanted`.
    virtual int copies(int wanted) const { return wanted; }
};

// Every copy painted on one paged device (the printer or a PDF writer), each
// copy a job of its own, begun and ended on it.
class DeviceTarget : public PrintTarget {
public:
    // `device` is asked whenever the printout needs the device, first when
    // it lays out (which may start a print job and ask the user). It gives
    // the same device for the whole printout, or null when there is none (a
    // job that did not start, or one that has ended), which ends the
    // printout. The target keeps no device of its own: the job that owns the
    // device frees it when it ends. `copies`, when given, says how many of
    // those wanted are printed once the device is there (a PDF file holds one).
    explicit DeviceTarget(std::function<QPagedPaintDevice*()> device, std::function<int(int wanted)> copies = {})
        : device_(std::move(device)), copies_(std::move(copies)) {}
    QPaintDevice* layoutDevice() override;
    PrintCanvas* beginCopy(int copy, PrintFonts& fonts) override;
    void endCopy(int copy) override;
    int copies(int wanted) const override { return copies_ ? copies_(wanted) : wanted; }

private:
    std::function<QPagedPaintDevice*()> device_;
    std::function<int(int)> copies_;
    // The copy being painted; it paints on the device until endCopy().
    std::unique_ptr<PainterCanvas> canvas_;
};

// Records every copy, laid out on a given device.
class RecordingTarget : public PrintTarget {
public:
    explicit RecordingTarget(QPaintDevice& device) : device_(device) {}
    QPaintDevice* layoutDevice() override { return &device_; }
    PrintCanvas* beginCopy(int, PrintFonts&) override {
        copies.push_back(std::make_unique<RecordingCanvas>());
        return copies.back().get();
    }
    void endCopy(int) override {}
    std::vector<std::unique_ptr<RecordingCanvas>> copies;

private:
    QPaintDevice& device_;
};

}  // namespace systemprint
