#pragma once
// The start-list printout: every leg in the order the start-list window shows
// it, with the columns its check boxes switch on. Laid out in device pixels
// from the font and the page size, so it paints onto any paged device (a
// printer, or a PDF writer).

#include <QFont>
#include <QString>

#include <vector>

class Model;
class QPagedPaintDevice;

namespace startlist {

struct PrintSwitches {
    bool points = false, shares = true, odds = true;
};

// One text drawn on the page; y is the top of its line.
struct PrintItem {
    int page = 0;
    double x = 0, y = 0;
    QString text;
    bool bold = false, strikeOut = false;
};

struct PrintLayout {
    double lineHeight = 0;   // f: the font height in device pixels
    int pitch = 0;           // P: distance between lines
    int top = 0, bottom = 0, left = 0;
    int linesPerPage = 0;    // n
    std::vector<PrintItem> items;
    int pages = 0;
};

// Metrics and items of the printout on `device` with `font`.
PrintLayout LayOutStartListPrint(const Model& m, const QPagedPaintDevice& device, const QFont& font, PrintSwitches sw);

inline const QString kMsgNothingToPrint = QStringLiteral("Det finns inget att skriva ut.");
inline const QString kMsgDoesNotFit = QStringLiteral("Texten får inte plats");

}  // namespace startlist

enum class PrintOutcome { NothingToPrint, DoesNotFit, Printed, Failed };

// The whole printout with its messages; no page is begun unless the start
// list exists and at least 25 lines fit a page.
PrintOutcome PrintStartList(Model& m, QPagedPaintDevice& device, const QFont& font, startlist::PrintSwitches sw);
