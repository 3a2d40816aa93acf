#pragma once
// A small built system to print, and the PDF side of the printout tests: each
// copy printed to an A4 PDF at 300 dpi and read back with pdftotext.

#include "model/Model.h"
#include "output/SystemPrint.h"
#include "ranking/AbcdList.h"
#include "ranking/RankSetter.h"
#include "system/SystemBuild.h"

#include "ModelTest.h"

#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

inline QFont printFont(int points) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSize(points);
    return f;
}

// Ranks per leg as letters: "AAB" gives horses 1 and 2 rank A and horse 3
// rank B; "-" skips a horse. Given through the rank setter, so the counts,
// the locked winner counts and the class list follow.
inline void markRanks(Model& m, const std::array<const char*, 8>& legs) {
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; legs[leg][h - 1] != '\0'; ++h) {
            const char c = legs[leg][h - 1];
            if (c == '-') continue;
            m.RankClickCode = (c - 'A' + 1) * 100 + h;
            SetRankLeg(m, leg);
        }
}

// Every copy to a PDF file of its own, each a job of its own, as a printer
// takes them.
struct PdfCopies : systemprint::PrintTarget {
    QTemporaryDir dir;
    std::vector<std::unique_ptr<QPdfWriter>> writers;
    QPageSize pageSize = QPageSize(QPageSize::A4);
    QPageLayout::Orientation orientation = QPageLayout::Portrait;

    QString path(int copy) const { return dir.path() + QStringLiteral("/kopia%1.pdf").arg(copy + 1); }
    QPagedPaintDevice* device(int copy) {
        while (static_cast<int>(writers.size()) <= copy) {
            auto w = std::make_unique<QPdfWriter>(path(static_cast<int>(writers.size())));
            w->setPageSize(pageSize);
            w->setPageOrientation(orientation);
            w->setPageMargins(QMarginsF(0, 0, 0, 0));
            w->setResolution(300);
            writers.push_back(std::move(w));
        }
        return writers[copy].get();
    }
    QPaintDevice* layoutDevice() override { return device(0); }
    systemprint::PrintCanvas* beginCopy(int copy, systemprint::PrintFonts& fonts) override {
        canvas = std::make_unique<systemprint::PainterCanvas>(*device(copy), fonts);
        if (!canvas->started()) canvas.reset();
        return canvas.get();
    }
    void endCopy(int) override { canvas.reset(); }
    std::unique_ptr<systemprint::PainterCanvas> canvas;
    // The text of each page of a copy (pdftotext -layout), the file finished first.
    QStringList pages(int copy = 0) {
        if (copy < static_cast<int>(writers.size())) writers[copy].reset();
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path(copy), QStringLiteral("-")});
        if (!p.waitForFinished(60000)) return {};
        QStringList out = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'));
        if (!out.isEmpty() && out.last().trimmed().isEmpty()) out.removeLast();
        return out;
    }
};

struct PrintFixture : ModelTest<> {
    PdfCopies pdf;

    PrintFixture() {
        m.GameType = QStringLiteral("ra75");
        m.systemPrint.font = printFont(10);
        InitAbcdList(m);
    }

    // 2 x 2 x 1 x 3 x 1 x 2 x 2 = 48 rows, built as the multi-coupon system.
    void buildFortyEight() {
        markRanks(m, {"", "AA", "--A-B", "---A", "-A----A-B", "A", "-----A-B", "----A-----B"});
        m.SystemName = QStringLiteral("Lördag Solvalla");
        m.SystemDate = QStringLiteral("2024-05-11");
        ASSERT_TRUE(ConfirmAndBuildSystem(m));
        ASSERT_EQ(m.shown.SystemRowCount, 48);
    }

    systemprint::Outcome print() { return systemprint::PrintSystem(m, pdf); }
    QString printedText() {
        const systemprint::Outcome o = print();
        EXPECT_EQ(o, systemprint::Outcome::Printed);
        return pdf.pages().join(QLatin1Char('\f'));
    }

    // The texts a copy would draw, laid out on an A4 page at 300 dpi.
    std::unique_ptr<systemprint::RecordingCanvas> record() {
        QPdfWriter device(pdf.dir.path() + QStringLiteral("/layout.pdf"));
        device.setPageSize(QPageSize(QPageSize::A4));
        device.setPageMargins(QMarginsF(0, 0, 0, 0));
        device.setResolution(300);
        systemprint::RecordingTarget target(device);
        EXPECT_EQ(systemprint::PrintSystem(m, target), systemprint::Outcome::Printed);
        if (target.copies.empty()) return std::make_unique<systemprint::RecordingCanvas>();
        return std::move(target.copies.front());
    }
    static std::vector<const systemprint::RecordingCanvas::Text*> find(const systemprint::RecordingCanvas& c, const QString& text) {
        std::vector<const systemprint::RecordingCanvas::Text*> out;
        for (const auto& t : c.texts)
            if (t.text == text) out.push_back(&t);
        return out;
    }
    static const systemprint::RecordingCanvas::Text* first(const systemprint::RecordingCanvas& c, const QString& text) {
        for (const auto& t : c.texts)
            if (t.text == text) return &t;
        return nullptr;
    }
};
