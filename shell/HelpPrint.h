#pragma once
// Printing the getting-started text: 20 mm margins, a line pitch taken from
// the font's point size, as many lines per page as fit.

#include <QFont>
#include <QStringList>

class QPagedPaintDevice;

namespace helpprint {

inline const QString kSampleLine = QStringLiteral("För att kunna använda programmet behöver du manualen. Här  ");

struct PageLayout {
    int top = 0, left = 0, printableWidth = 0, pitch = 1, linesPerPage = 1;
};

// Layout for a page of the given size in pixels and millimetres and a font of
// `points`. Never gives a pitch or a line count below 1.
PageLayout layoutFor(int widthPx, int heightPx, double widthMm, double heightMm, double points);

enum class Result { Printed, TooNarrow, NoPage };
// Prints `lines` page by page; `pagesOut` receives the lines printed on each page.
Result print(QPagedPaintDevice& device, const QStringList& lines, const QFont& font, QList<int>* pagesOut = nullptr);

}  // namespace helpprint
