/*
 * Saves, loads and prints the ledger grid. Saving and loading go through the model's dialogs and
 * the user-file helpers, and `lastPath` changes only after a successful write or read. Printing is
 * split in two: PlanLedgerPrint works out every text's page and position from the page size and a
 * width-measuring callback, without touching a device. PrintLedger then measures with the device's
 * font metrics, reports the plan's size problems, and replays the plan onto the device, starting a
 * new page whenever a text's page number moves on.
 */
#include "grading/Ledger.h"

#include "model/Model.h"
#include "model/Rounding.h"
#include "model/TextFile.h"
#include "model/UserDialogs.h"
#include "model/UserFiles.h"
#include "output/PrintGeometry.h"

#include <QFile>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>

#include <cmath>

namespace ledger {

namespace {

// Only used to set tooNarrow: a page narrower than this line is reported, but printing goes on.
const QString kSampleLine =
    QStringLiteral("123456789  12345678  12345678  12345678 123456789101234567891012345");

FileDialogRequest request(const QString& lastPath) {
    FileDialogRequest r;
    r.filter = kFilter;
    r.defaultSuffix = QStringLiteral("eko");
    r.fileName = lastPath;
    return r;
}

// True when all five cells of row r are empty; such rows are left out of the printout.
bool emptyRow(const Cells& cells, int r) {
    for (int c = 1; c <= kColumns; ++c)
        if (!cells[r][c].isEmpty()) return false;
    return true;
}

}  // namespace

QStringList LedgerLines(const Cells& cells) {
    QStringList lines;
    lines.reserve(kRows * kColumns);
    for (int r = 1; r <= kRows; ++r)
        for (int c = 1; c <= kColumns; ++c) {
            QString text = cells[r][c];
            // "\r\n" is replaced before the single characters so that a CRLF break becomes one
            // blank, not two.
            text.replace(QLatin1String("\r\n"), QLatin1String(" "));
            text.replace(QLatin1Char('\r'), QLatin1Char(' '));
            text.replace(QLatin1Char('\n'), QLatin1Char(' '));
            lines << text;
        }
    return lines;
}

bool SaveLedger(Model& m, const Cells& cells, QString& lastPath) {
    const QString chosen = m.dialogs().saveFileName(request(lastPath));
    if (chosen.isEmpty()) return false;
    const QString path = userfiles::withExtension(chosen, kExtension);
    // On a declined overwrite or a failed write `lastPath` keeps its old value.
    if (!userfiles::writeAskingOverwrite(m, path, LedgerLines(cells))) return false;
    lastPath = path;
    return true;
}

bool FetchLedger(Model& m, Cells& cells, QString& lastPath) {
    const QString chosen = m.dialogs().openFileName(request(lastPath));
    if (chosen.isEmpty()) return false;
    const QString path = userfiles::withExtension(chosen, kExtension);
    if (!QFile::exists(path)) {
        m.dialogs().information(userfiles::missingFileText(path));
        return false;
    }
    const std::optional<QStringList> lines = textfile::read(path);
    if (!lines) {
        m.dialogs().error(QStringLiteral("Filen ") + path + QStringLiteral(" kunde inte läsas."));
        return false;
    }
    lastPath = path;
    // The grid is cleared first, so cells beyond the end of a short file come out empty rather
    // than keeping old text.
    cells = Cells{};
    const int total = kRows * kColumns;
    const int n = static_cast<int>(std::min<qsizetype>(lines->size(), total));
    for (int i = 0; i < n; ++i) cells[i / kColumns + 1][i % kColumns + 1] = (*lines)[i];
    if (n < total)
        m.dialogs().error(QStringLiteral("Filen ") + path + QStringLiteral(" slutar efter ") + QString::number(n) +
                          QStringLiteral(" rader av 500."));
    return true;
}

PrintPlan PlanLedgerPrint(const Cells& cells, const pagedprint::DeviceScale& page, double points,
                          const std::function<int(const QString&)>& width) {
    PrintPlan plan;
    const double PH = page.heightPx, PW = page.widthPx;
    if (page.heightMm <= 0 || page.widthMm <= 0) {
        plan.noRoom = true;
        return plan;
    }
    // e and l are device pixels per millimetre, vertically and horizontally. R is the rounded row
    // pitch, which is the font height f plus a sixth; T and X are 10 mm top and left margins.
    const double e = PH / page.heightMm, l = PW / page.widthMm;
    const double f = points * e / 2.54;
    const double P = f + f / 6;
    const int R = static_cast<int>(rounding::halfEven(P));
    const int T = static_cast<int>(rounding::halfEven(10 * e));
    const int X = static_cast<int>(rounding::halfEven(10 * l));
    // A page that holds no row under its heading would never end the printout.
    const int N = P > 0 ? static_cast<int>(std::trunc((PH - 2 * T) / P)) : 0;
    if (R <= 0 || N < 3) {
        plan.noRoom = true;
        return plan;
    }
    plan.tooNarrow = PW < width(kSampleLine);

    // Column 1 starts at the left margin, column 2 after the width of a nine-digit field plus two
    // blanks, and each later column one eight-digit field plus two blanks further on.
    std::array<int, kColumns + 1> x{};
    x[1] = X;
    x[2] = x[1] + width(QStringLiteral("123456789  "));
    const int step = width(QStringLiteral("12345678  "));
    for (int c = 3; c <= kColumns; ++c) x[c] = x[c - 1] + step;

    int pageNo = 0;
    auto heading = [&] {
        const QString titles[kColumns + 1] = {QString(),          QStringLiteral("Datum"), QStringLiteral("Insats"),
                                              QStringLiteral("Vinst"), QStringLiteral("Saldo"),
                                              QStringLiteral("Anteckningar")};
        for (int c = 1; c <= kColumns; ++c) plan.texts.push_back({pageNo, x[c], T, titles[c]});
    };
    heading();
    int i = 1;
    for (int r = 1; r <= kRows; ++r) {
        if (emptyRow(cells, r)) continue;
        // Data row i on a page sits R*i below the heading line, so the first row is one pitch
        // under it.
        for (int c = 1; c <= kColumns; ++c) plan.texts.push_back({pageNo, x[c], T + R * i, cells[r][c]});
        ++i;
        // A page takes rows i = 1..N-2 before the next page and its heading start; e.g. N = 10
        // gives 8 rows per page. The heading is emitted even when no rows follow.
        if (i >= N - 1) {
            ++pageNo;
            heading();
            i = 1;
        }
    }
    plan.pages = pageNo + 1;
    return plan;
}

bool PrintLedger(Model& m, const Cells& cells, QPagedPaintDevice& device, const QFont& font) {
    const QFontMetricsF metrics(font, &device);
    const PrintPlan plan = PlanLedgerPrint(cells, pagedprint::scaleOf(device), systemprint::FontPoints(font),
                                           [&metrics](const QString& t) {
                                               return static_cast<int>(std::ceil(metrics.horizontalAdvance(t)));
                                           });
    if (plan.noRoom) {
        m.dialogs().information(kMsgTooNarrow);
        return false;
    }
    QPainter painter;
    if (!painter.begin(&device)) {
        m.dialogs().notice(pagedprint::kMsgPrintNotStarted);
        return false;
    }
    painter.setFont(font);
    // Too narrow is only reported; unlike noRoom, printing continues.
    if (plan.tooNarrow) m.dialogs().information(kMsgTooNarrow);
    // Texts are placed with the metrics of the font the painter actually holds, which may differ
    // from the requested font.
    const QFontMetricsF drawn(painter.font(), &device);
    int page = 0;
    for (const PrintedText& t : plan.texts) {
        while (page < t.page) {
            device.newPage();
            ++page;
        }
        // Empty cells are skipped but keep their page, so page breaks still happen.
        if (!t.text.isEmpty()) pagedprint::drawTextTop(painter, drawn, t.x, t.y, t.text);
    }
    // A last page with only its heading is still a page of the printout.
    while (page < plan.pages - 1) {
        device.newPage();
        ++page;
    }
    painter.end();
    return true;
}

}  // namespace ledger
