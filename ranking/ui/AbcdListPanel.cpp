/*
 * Builds the ABCD list area: a heading, a 120 x 3 read-only table, three buttons and the Nej
 * panel. repaint copies AbcListCells row 0 into the header and rows 1..120 into the table. It runs
 * on each AbcdList or Ranks notice. Mouse presses on the table's viewport are caught by
 * eventFilter, which stores the clicked column and 1-based row in the model and calls
 * ToggleAbcdListRow, so the table never toggles rows through its own selection.
 */
#include "ranking/ui/AbcdListPanel.h"

#include "model/Model.h"
#include "ranking/AbcdList.h"
#include "widgets/ToolWindow.h"
#include "widgets/WidgetLook.h"
#include "widgets/WindowLookup.h"

#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>

AbcdListPanel::AbcdListPanel(ToolWindow& window) : QObject(&window), window_(window) {
    QWidget* client = window.client();

    auto* heading = new QLabel(QStringLiteral("Rader med ABCD-kombinationer"), client);
    heading->setObjectName(QStringLiteral("LabelABCDrader"));
    heading->move(517, 190);
    heading->adjustSize();
    heading->setAutoFillBackground(true);
    QPalette hp = heading->palette();
    hp.setColor(QPalette::Window, Qt::white);
    heading->setPalette(hp);

    // One table row per possible class, 120 in all.
    list_ = new QTableWidget(120, 3, client);
    list_->setObjectName(QStringLiteral("ABClista"));
    list_->setGeometry(505, 209, 219, 139);
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(12);
    list_->setFont(font);
    list_->verticalHeader()->hide();
    list_->verticalHeader()->setMinimumSectionSize(16);
    list_->verticalHeader()->setDefaultSectionSize(16);
    list_->horizontalHeader()->setFixedHeight(16);
    list_->horizontalHeader()->setSectionsClickable(false);
    list_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The heading is padded with blanks to stand over the columns of counts, so
    // it needs the cells' fixed-width font and their left text margin.
    // (A style sheet's sections are drawn in its own font, not the header's.)
    const int textMargin = list_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list_) + 1;
    list_->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section { background: black; color: white; border: 0; padding: 0 0 0 %1px;"
                       " font-family: \"%2\"; font-size: %3px; }")
            .arg(textMargin)
            .arg(font.family())
            .arg(font.pixelSize()));
    // The widths add up to 195 of the table's 219 pixels.
    const int widths[3] = {81, 67, 47};
    for (int c = 0; c < 3; ++c) {
        list_->setColumnWidth(c, widths[c]);
        // Every header and cell item exists from here on, so repaint reads and sets their texts
        // without checking for null.
        list_->setHorizontalHeaderItem(c, new QTableWidgetItem());
        for (int r = 0; r < 120; ++r) {
            auto* item = new QTableWidgetItem();
            // No edit flag, so the texts change only through repaint.
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            list_->setItem(r, c, item);
        }
    }
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list_->setFocusPolicy(Qt::ClickFocus);  // not reached with the Tab key
    list_->setWordWrap(false);
    // The columns are cut to fit their texts ("  Nej " in the 47-pixel column):
    // clip at the edge instead of eliding, which turned "Nej" into "Ne...".
    list_->setTextElideMode(Qt::ElideNone);
    // Cell presses arrive at the viewport, not the table, so the filter sits there.
    list_->viewport()->installEventFilter(this);

    Model& m = window.model();
    // Both list buttons go through the confirming calls, which act only on Yes.
    connect(look::addButton(client, QStringLiteral("Allanej"), QStringLiteral("Nej på alla"), 506, 351, 74, 23),
            &QPushButton::clicked, this, [&m] { ConfirmExcludeAllAbcdRows(m); });
    connect(look::addButton(client, QStringLiteral("Button7"), QStringLiteral("0"), 581, 351, 22, 23),
            &QPushButton::clicked, this, [&m] { ConfirmClearAbcdExclusions(m); });
    connect(look::addButton(client, QStringLiteral("Button19"), QStringLiteral("?"), 604, 351, 22, 23),
            &QPushButton::clicked, this, [this] { window_.windows().open(QStringLiteral("InfoABCD")); });

    nejPanel_ = new QLabel(client);
    nejPanel_->setObjectName(QStringLiteral("NejPanel"));
    nejPanel_->setGeometry(655, 352, 48, 23);
    nejPanel_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    nejPanel_->setAlignment(Qt::AlignCenter);

    connect(&m, &Model::changed, this, [this](unsigned changes) {
        if (changes & (Model::AbcdList | Model::Ranks)) repaint();
    });
    repaint();
}

void AbcdListPanel::repaint() {
    const Model& m = window_.model();
    for (int c = 0; c < 3; ++c) {
        QTableWidgetItem* head = list_->horizontalHeaderItem(c);
        // Row 0 of AbcListCells is the header; each text is set only when it differs.
        if (head->text() != m.AbcListCells[0][c]) head->setText(m.AbcListCells[0][c]);
        for (int r = 1; r <= 120; ++r) {
            QTableWidgetItem* item = list_->item(r - 1, c);
            // Model row r is table row r - 1.
            if (item->text() != m.AbcListCells[r][c]) item->setText(m.AbcListCells[r][c]);
        }
    }
    if (nejPanel_->text() != m.display.NejPanel) nejPanel_->setText(m.display.NejPanel);
}

bool AbcdListPanel::eventFilter(QObject* watched, QEvent* event) {
    // The type first: while the window is torn down the viewport still sends
    // events here after the table around it has been destroyed.
    if ((event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) &&
        watched == list_->viewport()) {
        const auto* me = static_cast<QMouseEvent*>(event);
        // indexAt gives an invalid index below the last row or outside the cells, and such presses
        // toggle nothing.
        const QModelIndex index = list_->indexAt(me->position().toPoint());
        if (index.isValid()) {
            list_->selectRow(index.row());
            Model& m = window_.model();
            m.AbcListClickCol = index.column();
            m.AbcListClickRow = index.row() + 1;  // row 0 is the heading
            ToggleAbcdListRow(m);
        }
        // Every press on the viewport is consumed, including one that hits no cell, so the table's
        // own mouse selection never runs and selectRow above is the only way a row gets selected.
        return true;
    }
    return QObject::eventFilter(watched, event);
}
