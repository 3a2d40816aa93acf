/*
 * Shows single rows ten at a time. Each column is one row: its number, plus its start text ("Ord")
 * and reserve text ("Res") for seven legs. Below them a 7 × 15 table holds the system's share
 * percentages. The scroll position is the first row on the page, SingleRowPageTop. Scrolling
 * repaints the numbers and the reserves, while formActivate also sets the scroll range from the
 * row count and fills the share table; all texts come from the viewers functions.
 */
#include "output/ui/SingleRowViewer.h"

#include "model/Colours.h"
#include "model/Model.h"
#include "output/ViewerPages.h"
#include "widgets/WidgetLook.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

namespace {

// Column col starts at 48 + 50 × (col - 1), so column 10 starts at 498 and ends at 548.
constexpr int kColumnLeft = 48;   // column 1 of the page
constexpr int kColumnWidth = 50;  // "Ord" 20 + "Res" 30
constexpr int kLineTop = 64;
constexpr int kLinePitch = 21;
// The share table below the page; the window is made tall enough to show it.
constexpr int kSharesTop = 268;

// A centred label 17 pixels high with a filled background, used for every page and share cell.
QLabel* cell(QWidget* parent, const QString& name, int left, int top, int width, const QColor& colour) {
    QLabel* l = look::addLabel(parent, name, QString(), left, top, width, 17);
    l->setAlignment(Qt::AlignCenter);
    look::fillBackground(l, colour);
    return l;
}

}  // namespace

SingleRowViewerWindow::SingleRowViewerWindow(AppContext& ctx, const WindowSpec& spec)
    : ToolWindow(ctx, spec, QSize(598, 440)) {
    // The fixed-border flags are kept except for the window type, which becomes Dialog.
    setWindowFlags((kFixedBorder & ~Qt::WindowType_Mask) | Qt::Dialog);
    centreWhenFirstShown();
    QWidget* c = client();
    const QColor cream = colours::fromBgr(colours::clCream);
    const QColor yellow = colours::fromBgr(colours::clYellow);
    const QColor silver = colours::fromBgr(colours::clSilver);
    look::fillBackground(c, cream);
    c->setFont(look::arialPoints(8));

    scroll_ = new QScrollBar(Qt::Horizontal, c);
    scroll_->setObjectName(QStringLiteral("ScrollBar1"));
    scroll_->setGeometry(8, 6, 582, 17);
    // The large maximum holds until formActivate sets the real one from the row count.
    scroll_->setRange(1, 99990);
    scroll_->setValue(1);
    scroll_->setSingleStep(1);
    connect(scroll_, &QScrollBar::valueChanged, this, &SingleRowViewerWindow::scrolled);

    look::addLabel(c, QStringLiteral("LabelRadnr"), QStringLiteral("Radnr"), 8, 29);
    for (int col = 1; col <= 10; ++col) {
        const int left = kColumnLeft + kColumnWidth * (col - 1);
        // Width 49 leaves a one-pixel gap between columns; the "Ord" and "Res" labels below split
        // the column 19 + 1 + 29.
        rowNumbers_[col] = look::addLabel(c, QStringLiteral("rn%1").arg(col), QString(), left, 29, kColumnWidth - 1, 15);
        rowNumbers_[col]->setAlignment(Qt::AlignCenter);
        QFont bold = rowNumbers_[col]->font();
        bold.setBold(true);
        rowNumbers_[col]->setFont(bold);
        look::addLabel(c, QStringLiteral("LabelOrd%1").arg(col), QStringLiteral("Ord"), left, 45, 19, 15)
            ->setAlignment(Qt::AlignCenter);
        look::addLabel(c, QStringLiteral("LabelRes%1").arg(col), QStringLiteral("Res"), left + 20, 45, 29, 15)
            ->setAlignment(Qt::AlignCenter);
    }
    for (int leg = 1; leg <= 7; ++leg) {
        // Legs are 21 pixels apart, so leg 7 starts at 64 + 126 = 190.
        const int top = kLineTop + kLinePitch * (leg - 1);
        look::addLabel(c, QStringLiteral("LabelAvdV%1").arg(leg), QStringLiteral("Avd %1").arg(leg), 8, top + 1);
        // The leg names are repeated right of the page, at 48 + 500 + 4 = 552.
        look::addLabel(c, QStringLiteral("LabelAvdH%1").arg(leg), QStringLiteral("Avd %1").arg(leg),
                       kColumnLeft + 10 * kColumnWidth + 4, top + 1);
        for (int col = 1; col <= 10; ++col) {
            const int left = kColumnLeft + kColumnWidth * (col - 1);
            starts_[leg][col] = cell(c, QStringLiteral("o%1%2").arg(leg).arg(col), left, top, 19, yellow);
            reserves_[leg][col] = cell(c, QStringLiteral("r%1%2").arg(leg).arg(col), left + 20, top, 29, cream);
        }
    }
    connect(look::addButton(c, QStringLiteral("Button1"), QStringLiteral("Tillbaka"), 500, 218, 80, 25),
            &QPushButton::clicked, this, &QWidget::close);

    QLabel* heading = look::addLabel(c, QStringLiteral("LabelStreck"), QStringLiteral("Systemets streckfördelning i procent"),
                                     48, kSharesTop);
    QFont headingFont = heading->font();
    headingFont.setBold(true);
    heading->setFont(headingFont);
    heading->adjustSize();
    // Horse numbers 1 to 15 head the share table, 33 pixels apart.
    for (int h = 1; h <= 15; ++h)
        look::addLabel(c, QStringLiteral("LabelNr%1").arg(h), QString::number(h), 48 + 33 * (h - 1), kSharesTop + 20, 30, 15)
            ->setAlignment(Qt::AlignCenter);
    for (int leg = 1; leg <= 7; ++leg) {
        // Share rows are 18 pixels apart, starting at 268 + 38 = 306.
        const int top = kSharesTop + 38 + 18 * (leg - 1);
        look::addLabel(c, QStringLiteral("LabelSAvd%1").arg(leg), QStringLiteral("Avd %1").arg(leg), 8, top);
        for (int h = 1; h <= 15; ++h)
            shares_[leg][h] = cell(c, QStringLiteral("s%1%2").arg(leg).arg(h), 48 + 33 * (h - 1), top, 30, silver);
    }
}

void SingleRowViewerWindow::formCreate() { placeAtCreation(); }

void SingleRowViewerWindow::formActivate() {
    const Model& m = model();
    const int rows = coupons::ListCount(m, coupons::Store::SingleRows);
    // With no rows, nothing is repainted and the page keeps its previous text.
    if (rows == 0) return;
    {
        // Setting the range lowers a position that no longer fits; the page
        // is painted once below.
        const QSignalBlocker block(scroll_);
        // With the scroll bar blocked, a lowered position does not call scrolled; the value is
        // read once the range is set.
        scroll_->setMaximum(viewers::SingleRowScrollMaximum(rows));
        scroll_->setPageStep(viewers::SingleRowPageStep(rows));
    }
    SingleRowPageTop = scroll_->value();
    // Columns past the last row show "0" from the painting itself: nothing
    // is written into the row table beyond its rows.
    PaintSingleRowNumbers();
    PaintSingleRowReserves();
    const auto shares = viewers::SingleRowShares(m);
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h) shares_[leg][h]->setText(QString::number(shares[leg][h]));
}

void SingleRowViewerWindow::scrolled(int position) {
    SingleRowPageTop = position;
    PaintSingleRowNumbers();
    PaintSingleRowReserves();
}

void SingleRowViewerWindow::PaintSingleRowNumbers() {
    const Model& m = model();
    for (int col = 1; col <= 10; ++col) {
        // Column col shows row top + col - 1: a top of 41 shows rows 41 to 50.
        const int row = SingleRowPageTop + col - 1;
        rowNumbers_[col]->setText(QString::number(row));
        for (int leg = 1; leg <= 7; ++leg) starts_[leg][col]->setText(viewers::SingleRowStartText(m, row, leg));
    }
}

void SingleRowViewerWindow::PaintSingleRowReserves() {
    const Model& m = model();
    for (int col = 1; col <= 10; ++col) {
        // The same row mapping as PaintSingleRowNumbers, so each reserve stays under its row
        // number.
        const int row = SingleRowPageTop + col - 1;
        for (int leg = 1; leg <= 7; ++leg) reserves_[leg][col]->setText(viewers::SingleRowReserveText(m, row, leg));
    }
}
