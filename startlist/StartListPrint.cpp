/*
 * Lays out and paints the start-list printout in two steps. LayOutStartListPrint turns the model
 * into PrintItem texts, each with its page, position, bold and strike-out, and PrintStartList
 * paints that list onto the device. Sizes come from the font's point size and the device's pixels
 * per millimetre, so the same layout serves any paged device. Each page starts with the track name
 * and the fetch time, and a leg is kept whole on one page. Items are appended in page order, which
 * the painter relies on to turn the pages.
 */
#include "startlist/StartListPrint.h"

#include "model/Model.h"
#include "model/PagedPrint.h"
#include "model/Rounding.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>

namespace startlist {

PrintLayout LayOutStartListPrint(const Model& m, const QPagedPaintDevice& device, const QFont& font, PrintSwitches sw) {
    PrintLayout L;
    const double s = font.pointSizeF();
    const pagedprint::DeviceScale scale = pagedprint::scaleOf(device);
    const double pxV = scale.pxPerMmV;
    const double pxH = scale.pxPerMmH;
    // Example: a 10-point font at 12 pixels per mm gives f ≈ 47.2 and a pitch of round(47.2 + 7.9)
    // = 55, and 10 mm margins become 120 pixels.
    const double f = s * pxV / 2.54;
    L.lineHeight = f;
    L.pitch = static_cast<int>(rounding::halfEven(f + f / 6));
    L.top = static_cast<int>(rounding::halfEven(10 * pxV));
    L.bottom = L.top;
    L.left = static_cast<int>(rounding::halfEven(10 * pxH));
    // A device that reports no physical size gives no lines at all.
    L.linesPerPage = f > 0 ? static_cast<int>((device.height() - L.top - L.bottom) / (f + f / 6)) : 0;
    // Too small a page returns before any item is made; PrintStartList checks the same limit of
    // 25.
    if (L.linesPerPage < 25) return L;

    QFont boldFont = font;
    boldFont.setBold(true);
    const QFontMetricsF fm(font, &device), bm(boldFont, &device);
    auto width = [&](const QString& t) { return fm.horizontalAdvance(t); };

    double M = 0;
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h) M = std::max(M, width(m.HorseNames[leg][h]));
    double numbers = 0;
    for (int h = 1; h <= 15; ++h) numbers = std::max(numbers, width(QString::number(h)));
    // Start numbers are right-aligned to the width of the widest one.
    const double R0 = L.left + numbers;
    const double x0 = L.left + width(QStringLiteral("15 "));
    const double xP = x0 + M + width(QStringLiteral("   "));
    // A column starts after the previous one only when that one is switched on, so a switched-off
    // column leaves no gap.
    const double xS = sw.points ? xP + width(QStringLiteral("Poäng  ")) : xP;
    const double xO = sw.shares ? xS + width(QStringLiteral("Streck  ")) : xS;

    int page = 0, line = 0;
    auto at = [&](double x, const QString& t, bool bold = false, bool strike = false) {
        L.items.push_back({page, x, static_cast<double>(L.top + line * L.pitch), t, bold, strike});
    };
    auto right = [&](double edge, const QString& t, bool strike) { at(edge - width(t), t, false, strike); };
    auto head = [&] {
        line = 0;
        at(L.left, m.TrackName);
        line = 1;
        at(L.left, m.FetchedAtText);
        line = 3;
    };
    head();
    for (int leg = 1; leg <= 7; ++leg) {
        int k = 0;
        for (int h = 1; h <= 15; ++h) k += m.HorsePresent[leg][h] == 1;
        // A leg never spans two pages.
        if (line + k + 2 > L.linesPerPage) {
            ++page;
            head();
        }
        const QString header = m.LegInfoTexts[leg][1];
        at(L.left, header.left(10), true);
        // Only the first ten characters are bold; the rest continues at the bold text's own width.
        if (header.size() > 10) at(L.left + bm.horizontalAdvance(header.left(10)), header.mid(10));
        if (sw.points) at(xP, QStringLiteral("Poäng"));
        if (sw.shares) at(xS, QStringLiteral("Streck"));
        if (sw.odds) at(xO, QStringLiteral("Odds"));
        ++line;
        for (int p = 1; p <= 15; ++p) {
            const int h = m.DisplayOrder[leg][p];
            if (h < 1 || h > 15 || m.HorsePresent[leg][h] != 1) continue;
            const bool strike = m.ScratchedHorses[leg][h] == 1;
            right(R0, QString::number(h), strike);
            at(x0, m.HorseNames[leg][h], false, strike);
            // Each value is right-aligned to the end of its column title.
            if (sw.points) right(xP + width(QStringLiteral("Poäng")), QString::number(m.HorsePoints[leg][h]), strike);
            if (sw.shares) right(xS + width(QStringLiteral("Streck")), QString::number(m.PublicSharePercent[leg][h]) + QStringLiteral(" %"), strike);
            if (sw.odds) right(xO + width(QStringLiteral("Odds")), QString::number(m.OddsValues[leg][h]), strike);
            ++line;
        }
        ++line;
    }
    L.pages = page + 1;
    return L;
}

}  // namespace startlist

PrintOutcome PrintStartList(Model& m, QPagedPaintDevice& device, const QFont& font, startlist::PrintSwitches sw) {
    if (m.StartListLoaded == 0) {
        m.dialogs().notice(startlist::kMsgNothingToPrint);
        return PrintOutcome::NothingToPrint;
    }
    const startlist::PrintLayout layout = startlist::LayOutStartListPrint(m, device, font, sw);
    if (layout.linesPerPage < 25) {
        m.dialogs().notice(startlist::kMsgDoesNotFit);
        return PrintOutcome::DoesNotFit;
    }
    QPainter painter;
    if (!painter.begin(&device)) {
        m.dialogs().notice(pagedprint::kMsgPrintNotStarted);
        return PrintOutcome::Failed;
    }
    QFont normal = font, bold = font;
    bold.setBold(true);
    int page = 0;
    for (const startlist::PrintItem& it : layout.items) {
        // Items come in page order, so pages are started until the item's page is reached.
        while (page < it.page) {
            device.newPage();
            ++page;
        }
        // The font is rebuilt for each item, since bold and strike-out vary from text to text.
        QFont f = it.bold ? bold : normal;
        f.setStrikeOut(it.strikeOut);
        painter.setFont(f);
        pagedprint::drawTextTop(painter, QFontMetricsF(f, &device), it.x, it.y, it.text);
    }
    painter.end();
    return PrintOutcome::Printed;
}
