#pragma once
// The betting ledger ("Ekonomi"): 100 rows of date, stake, winnings, balance
// and notes, all free text; nothing is computed. Its ".eko" file holds the
// 500 cells one a line, row after row, and its printout lists the rows that
// hold any text under a heading on every page.

#include "model/PagedPrint.h"

#include <QFont>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <vector>

class Model;
class QPagedPaintDevice;

namespace ledger {

constexpr int kRows = 100;
constexpr int kColumns = 5;
using Cells = std::array<std::array<QString, kColumns + 1>, kRows + 1>;  // [row 1..100][column 1..5]

inline const QString kFilter = QStringLiteral("Ekonomi (*.eko)");
inline const QString kExtension = QStringLiteral(".eko");
inline const QString kMsgTooNarrow = QStringLiteral("För liten skrivyta. Ändra tecken/pappersstorl");

// The file's 500 lines. A line break typed or pasted into a cell becomes a
// blank, so that every cell keeps its own line.
QStringList LedgerLines(const Cells& cells);

// "Spara": asks for the file (starting at `lastPath`), forces ".eko", asks
// before overwriting and writes the whole file at once; a failure says so.
// False when nothing was written; else `lastPath` holds the file written.
bool SaveLedger(Model& m, const Cells& cells, QString& lastPath);

// "Hämta": asks for the file (starting at `lastPath`) and forces ".eko". A
// missing file is reported and the cells stay as they are; so do they when
// the dialog is cancelled or the file cannot be opened. Otherwise the cells
// are emptied and filled from the file's lines in order; a file of fewer
// than 500 lines fills what it has and is reported as too short. True when
// the cells were replaced; `lastPath` then holds the file read.
bool FetchLedger(Model& m, Cells& cells, QString& lastPath);

// The printout's layout on a page of the given size, in device pixels, for a
// print font of `points`; `width` measures a text in that font on the page.
struct PrintedText {
    int page = 0;  // 0 for the first page
    int x = 0, y = 0;
    QString text;
};
struct PrintPlan {
    bool tooNarrow = false;  // the page is narrower than the sample line: said, printed anyway
    bool noRoom = false;     // no row fits under the heading: nothing is printed
    int pages = 0;
    std::vector<PrintedText> texts;
};
PrintPlan PlanLedgerPrint(const Cells& cells, const pagedprint::DeviceScale& page, double points,
                          const std::function<int(const QString&)>& width);

// Prints on `device` in `font` without a print dialog: says when the page is
// too narrow and prints anyway; on a page too short for one row it says so
// and prints nothing. False when nothing was printed.
bool PrintLedger(Model& m, const Cells& cells, QPagedPaintDevice& device, const QFont& font);

}  // namespace ledger
