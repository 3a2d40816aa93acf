/*
 * Shows the ledger as a five-column table with label headings above it, and buttons to fetch,
 * save, print and choose the print font. Grid contents pass to and from the ledger routines as
 * ledger::Cells, indexed from 1 for rows and columns. cells() reads that value from the grid and
 * setCells() writes it back. The print font is kept in the window and changed only through the
 * font dialog.
 */
#include "grading/ui/LedgerWindow.h"

#include "model/Model.h"
#include "model/UserDialogs.h"
#include "widgets/CurrentPrinter.h"
#include "widgets/WidgetLook.h"

#include <QHeaderView>
#include <QPagedPaintDevice>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>

namespace {

constexpr int kGridLeft = 8, kGridTop = 28;
// The widths add up to 495. The grid's width adds the scroll bar and 2 pixels of frame.
constexpr int kWidths[ledger::kColumns] = {71, 60, 60, 60, 244};
constexpr int kRowHeight = 20;

}  // namespace

LedgerWindow::LedgerWindow(AppContext& ctx, const WindowSpec& spec) : ToolWindow(ctx, spec, QSize(536, 440)) {
    centreWhenFirstShown();
    QWidget* c = client();
    c->setFont(look::pixelFont(QStringLiteral("Tahoma"), 11));
    printFont_ = QFont(QStringLiteral("MS Sans Serif"));
    printFont_.setPointSize(8);

    // The column headings over the grid, separated by thin black lines.
    const char* headings[ledger::kColumns] = {"Datum", "Insats", "Vinst", "Saldo", "Anteckningar"};
    // x runs along the column edges. Each heading starts 3 pixels in, and a 1-pixel black line
    // marks each column's right edge; the first line is at 9+71−1 = 79.
    int x = kGridLeft + 1;
    for (int col = 0; col < ledger::kColumns; ++col) {
        look::addLabel(c, QString(), QString::fromLatin1(headings[col]), x + 3, kGridTop - 20);
        x += kWidths[col];
        auto* line = new QWidget(c);
        line->setGeometry(x - 1, kGridTop - 22, 1, 20);
        look::fillBackground(line, Qt::black);
    }

    grid_ = new QTableWidget(ledger::kRows, ledger::kColumns, c);
    grid_->setObjectName(QStringLiteral("StringGrid1"));
    grid_->horizontalHeader()->hide();
    grid_->verticalHeader()->hide();
    // Rows are fixed at 20 pixels, and the grid's height shows 18 of them.
    grid_->verticalHeader()->setDefaultSectionSize(kRowHeight);
    grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    int width = 0;
    for (int col = 0; col < ledger::kColumns; ++col) {
        grid_->setColumnWidth(col, kWidths[col]);
        width += kWidths[col];
    }
    grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Any way of starting an edit (typing, double click, key) edits a cell directly.
    grid_->setEditTriggers(QAbstractItemView::AllEditTriggers);
    grid_->setTabKeyNavigation(true);
    grid_->setGeometry(kGridLeft, kGridTop, width + grid_->verticalScrollBar()->sizeHint().width() + 2,
                       18 * kRowHeight + 2);

    const struct {
        const char* name;
        const char* text;
    } buttons[] = {
        {"Button2", "Hämta"}, {"Button3", "Spara"}, {"Button4", "Skriv"}, {"Button5", "Teckensnitt"}, {"Button1", "Tillbaka"},
    };
    QPushButton* made[5] = {};
    // The buttons sit 14 pixels under the grid at y 402, each 96 wide on a 104-pixel step.
    const int top = kGridTop + 18 * kRowHeight + 14;
    for (int i = 0; i < 5; ++i)
        made[i] = look::addButton(c, QString::fromLatin1(buttons[i].name), QString::fromUtf8(buttons[i].text),
                                  kGridLeft + 104 * i, top, 96, 25);
    connect(made[0], &QPushButton::clicked, this, [this] { fetch(); });
    connect(made[1], &QPushButton::clicked, this, [this] { save(); });
    connect(made[2], &QPushButton::clicked, this, [this] { print(); });
    connect(made[3], &QPushButton::clicked, this, [this] { chooseFont(); });
    connect(made[4], &QPushButton::clicked, this, &QWidget::close);
}

ledger::Cells LedgerWindow::cells() const {
    ledger::Cells out;
    // Grid row r−1, column col−1 goes to out[r][col]. A cell without an item keeps whatever value
    // ledger::Cells starts with.
    for (int r = 1; r <= ledger::kRows; ++r)
        for (int col = 1; col <= ledger::kColumns; ++col)
            if (const QTableWidgetItem* item = grid_->item(r - 1, col - 1)) out[r][col] = item->text();
    return out;
}

void LedgerWindow::setCells(const ledger::Cells& cells) {
    for (int r = 1; r <= ledger::kRows; ++r)
        for (int col = 1; col <= ledger::kColumns; ++col) {
            // Existing items are overwritten even with empty text, which clears old entries. New
            // items are made only for non-empty text.
            if (QTableWidgetItem* item = grid_->item(r - 1, col - 1)) item->setText(cells[r][col]);
            else if (!cells[r][col].isEmpty()) grid_->setItem(r - 1, col - 1, new QTableWidgetItem(cells[r][col]));
        }
}

void LedgerWindow::fetch() {
    ledger::Cells read = cells();
    // The fetch starts from the current cells, and the grid is written back only when FetchLedger
    // returns true.
    if (ledger::FetchLedger(model(), read, openPath_)) setCells(read);
}

void LedgerWindow::save() { ledger::SaveLedger(model(), cells(), savePath_); }

void LedgerWindow::print() {
    PrintJob job(currentPrinter(), model().dialogs(), this, {windowTitle()});
    // The ledger prints only when the job gives a device; finish runs either way.
    if (QPagedPaintDevice* device = job.device()) ledger::PrintLedger(model(), cells(), *device, printFont_);
    job.finish();
}

void LedgerWindow::chooseFont() {
    // A cancelled dialog keeps the font it showed, which is the print font already.
    if (const std::optional<QFont> f = model().dialogs().chooseFont(printFont_)) printFont_ = *f;
}
