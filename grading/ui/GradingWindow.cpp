/*
 * Builds the "Rätta" window from fixed-position widgets: three 7×15 label grids, the result
 * panels, a coupon table or a winning-rows list, and the buttons. The window's event filter
 * catches presses on grid cells and passes them to the grading routines. repaint draws everything
 * from the model (CorrectRow, GradingScratched, ReserveFallbackOrder, HorseRanks and
 * gradingDisplay) whenever Model::changed carries the Grading or Ranks bits. formActivate loads
 * the print font and orientation and prepares the display, and closeEvent stores the orientation
 * back. printFont_ and orientation_ are what print hands to PrintJob and PrintResult.
 */
#include "grading/ui/GradingWindow.h"

#include "grading/Grading.h"
#include "grading/PriorityOrder.h"
#include "grading/ResultPrint.h"
#include "model/Colours.h"
#include "model/Model.h"
#include "widgets/BusyCursor.h"
#include "widgets/CurrentPrinter.h"
#include "widgets/WidgetLook.h"
#include "widgets/WindowLookup.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableWidget>

#include <algorithm>

namespace {

// Cells are 19 pixels wide on a 21-pixel pitch, leaving 2-pixel gaps. Column h starts at kGridLeft
// + 21·(h−1), so column 15 starts at 322.
constexpr int kCell = 21;  // pitch of the three grids
constexpr int kGridLeft = 28;
// These are the tops of the first leg row in each grid. Seven legs take 147 pixels, so the
// correct-row grid ends at 187 and its legend sits at 189.
constexpr int kRrTop = 40, kStTop = 250, kTuroTop = 440;

QColor bgr(uint32_t c) { return colours::fromBgr(c); }

// Every grid cell is a centred, white-backed label, 19 by 17 unless given other sizes.
QLabel* cell(QWidget* parent, const QString& name, int left, int top, int width = 19, int height = 17) {
    QLabel* l = look::addLabel(parent, name, QString(), left, top, width, height);
    l->setAlignment(Qt::AlignCenter);
    look::fillBackground(l, bgr(colours::clWhite));
    return l;
}

QLabel* heading(QWidget* parent, const QString& text, int left, int top) {
    QLabel* l = look::addLabel(parent, QString(), text, left, top);
    look::setTextColour(l, Qt::white);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    l->adjustSize();
    return l;
}

// The leg numbers to the left and the start numbers above one grid.
void gridFrame(QWidget* parent, int top, bool positions) {
    // Start-number headings sit 16 pixels above the grid. With `positions` set they are hidden,
    // and the leg numbers get a yellow background instead of white text.
    for (int h = 1; h <= 15; ++h) {
        QLabel* l = look::addLabel(parent, QString(), QString::number(h), kGridLeft + kCell * (h - 1), top - 16, 19, 15);
        l->setAlignment(Qt::AlignCenter);
        look::setTextColour(l, Qt::white);
        if (positions) l->hide();
    }
    for (int leg = 1; leg <= 7; ++leg) {
        QLabel* l = look::addLabel(parent, QString(), QString::number(leg), 8, top + kCell * (leg - 1), 15, 17);
        l->setAlignment(Qt::AlignCenter);
        if (positions) look::fillBackground(l, bgr(colours::clYellow));
        else look::setTextColour(l, Qt::white);
    }
}

}  // namespace

GradingWindow::GradingWindow(AppContext& ctx, const WindowSpec& spec) : ToolWindow(ctx, spec, QSize(800, 600)) {
    centreWhenFirstShown();
    // "Teckensnitt" and then "Skriv" print the result.
    keepActivationBehindDialogs();
    QWidget* c = client();
    look::fillBackground(c, bgr(colours::clBlue));
    c->setFont(look::arialPoints(8));

    heading(c, QStringLiteral("Rätt rad"), kGridLeft, 4);
    heading(c, QStringLiteral("Strukna"), kGridLeft, kStTop - 38);
    heading(c, QStringLiteral("Turordning"), kGridLeft, kTuroTop - 38);
    QLabel* hint = look::addLabel(c, QStringLiteral("LabelTurordning"),
                                  QStringLiteral("Ändra från vänster till höger\nmed upprepade klick i rutorna."),
                                  kGridLeft + 120, kTuroTop - 40);
    look::setTextColour(hint, Qt::white);
    gridFrame(c, kRrTop, false);
    gridFrame(c, kStTop, false);
    gridFrame(c, kTuroTop, true);
    QFont bold = look::arialPoints(8, true);
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h) {
            const int left = kGridLeft + kCell * (h - 1);
            // Names take the leg and a two-digit start number, so leg 3, horse 7 is "rr307". The
            // Turo names are not padded ("Turo37").
            rr_[leg][h] = cell(c, QStringLiteral("rr%1%2").arg(leg).arg(h, 2, 10, QLatin1Char('0')), left,
                               kRrTop + kCell * (leg - 1));
            rr_[leg][h]->setFont(bold);
            st_[leg][h] = cell(c, QStringLiteral("st%1%2").arg(leg).arg(h, 2, 10, QLatin1Char('0')), left,
                               kStTop + kCell * (leg - 1));
            look::setTextColour(st_[leg][h], Qt::red);
            turo_[leg][h] = cell(c, QStringLiteral("Turo%1%2").arg(leg).arg(h), left, kTuroTop + kCell * (leg - 1));
            // Presses on every cell of the three grids are routed to eventFilter rather than
            // handled by the labels.
            for (QLabel* l : {rr_[leg][h], st_[leg][h], turo_[leg][h]}) l->installEventFilter(this);
        }
    // The rank legend under the correct-row grid.
    const char* letters[] = {"A", "B", "C", "D"};
    for (int rank = 1; rank <= 4; ++rank) {
        // Four cells under the correct-row grid show A to D, each in the colour of ranks 1 to 4.
        QLabel* l = cell(c, QString(), kGridLeft + kCell * (rank - 1), kRrTop + kCell * 7 + 2);
        l->setText(QString::fromLatin1(letters[rank - 1]));
        look::fillBackground(l, bgr(colours::rankColour(rank)));
    }

    // "Resultat": counts, payouts and winnings of 7, 6 and 5 correct.
    const int px = 360;
    QWidget* panel1 = new QWidget(c);
    panel1->setObjectName(QStringLiteral("Panel1"));
    panel1->setGeometry(px, 8, 420, 130);
    look::fillBackground(panel1, bgr(colours::clSilver));
    look::addLabel(panel1, QString(), QStringLiteral("Resultat"), 8, 4);
    look::addLabel(panel1, QString(), QStringLiteral("Utdelning"), 150, 4);
    look::addLabel(panel1, QString(), QStringLiteral("Vinst"), 280, 4);
    const QFont fixed = look::pixelFont(QStringLiteral("Courier New"), 13);
    for (int k = 7; k >= 5; --k) {
        // The 7, 6 and 5 rows sit at 26, 50 and 74 inside the panel.
        const int top = 26 + 24 * (7 - k);
        look::addLabel(panel1, QString(), QStringLiteral("%1 rätt:").arg(k), 8, top);
        nrett_[k] = look::addLabel(panel1, QStringLiteral("N%1rett").arg(k), QString(), 60, top, 80, 17);
        utd_[k] = new QLineEdit(panel1);
        utd_[k]->setObjectName(QStringLiteral("Utd%1Edit").arg(k));
        utd_[k]->setGeometry(150, top - 2, 90, 20);
        utd_[k]->setFont(fixed);
        utd_[k]->setFrame(false);
        // textEdited comes only from the user's typing, not from setText, so repaint's updates of
        // these edits do not call PayoutTextChanged.
        connect(utd_[k], &QLineEdit::textEdited, this, [this] { grading::PayoutTextChanged(model()); });
        // Taken when left for any control or window (or with Enter), as the
        // win-chance window takes its fields: whatever is pressed next, in
        // either window, works with the payout both show.
        connect(utd_[k], &QLineEdit::editingFinished, this,
                [this, k] { utd_[k]->setText(grading::LeavePayoutEdit(model(), k, utd_[k]->text())); });
        look::addLabel(panel1, QString(), QStringLiteral("kr"), 244, top);
        vinst_[k] = look::addLabel(panel1, QStringLiteral("Vinst%1Edit").arg(k), QString(), 270, top, 90, 17);
        look::addLabel(panel1, QString(), QStringLiteral("kr"), 364, top);
    }
    look::addLabel(panel1, QString(), QStringLiteral("Summa:"), 200, 100);
    vinstSumma_ = look::addLabel(panel1, QStringLiteral("VinstSummaEdit"), QString(), 270, 100, 90, 17);
    look::addLabel(panel1, QString(), QStringLiteral("kr"), 364, 100);
    for (QLabel* l : {vinst_[5], vinst_[6], vinst_[7], vinstSumma_}) {
        l->setFont(fixed);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }

    QWidget* panel2 = new QWidget(c);
    panel2->setObjectName(QStringLiteral("Panel2"));
    panel2->setGeometry(px, 144, 130, 110);
    look::fillBackground(panel2, bgr(colours::clSilver));
    // Counts for 4 down to 0 correct sit at tops 4 to 84. Together with the first panel, all eight
    // nrett_ entries exist before repaint sets them.
    for (int k = 4; k >= 0; --k) {
        const int top = 4 + 20 * (4 - k);
        look::addLabel(panel2, QString(), QStringLiteral("%1 rätt:").arg(k), 8, top);
        nrett_[k] = look::addLabel(panel2, QStringLiteral("N%1rett").arg(k), QString(), 60, top, 60, 17);
        nrett_[k]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }

    // Under the winning coupons, clear of the lists it would otherwise hide behind.
    reservin_ = look::addLabel(c, QStringLiteral("Reservin"), QStringLiteral("Ordinarie har ersatts med reserv"),
                               px + 140, 386);
    reservin_->setFont(look::arialPoints(8, true));
    look::setTextColour(reservin_, Qt::yellow);
    reservin_->adjustSize();
    reservin_->hide();
    // This label sits just above the table and list, which start at 176.
    visaantal_ = look::addLabel(c, QStringLiteral("Visaantal"), QString(), px + 140, 150, 140, 17);
    visaantal_->setAlignment(Qt::AlignCenter);
    look::fillBackground(visaantal_, bgr(colours::clWhite));
    visaantal_->hide();

    // The row count is provisional; repaint sets it. Row 0 is always the header row.
    rettlista_ = new QTableWidget(6, 4, c);
    rettlista_->setObjectName(QStringLiteral("Rettlista"));
    rettlista_->setGeometry(px + 140, 176, 210, 200);
    rettlista_->horizontalHeader()->hide();
    rettlista_->verticalHeader()->hide();
    rettlista_->setSelectionBehavior(QAbstractItemView::SelectRows);
    rettlista_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The blanks that right-align the numbers are sized for the window's
    // proportional font, where a blank is half a digit; nothing is elided.
    rettlista_->setTextElideMode(Qt::ElideNone);
    rettlista_->setWordWrap(false);
    const int widths[] = {50, 34, 45, 56};
    for (int col = 0; col < 4; ++col) rettlista_->setColumnWidth(col, widths[col]);
    rettlista_->verticalHeader()->setDefaultSectionSize(18);

    // The winning-rows list occupies the same place as the table, and repaint shows exactly one of
    // them.
    vinster_ = new QWidget(c);
    vinster_->setObjectName(QStringLiteral("Vinster"));
    vinster_->setGeometry(px + 140, 176, 250, 110);
    look::fillBackground(vinster_, bgr(colours::clSilver));
    look::addLabel(vinster_, QString(), QStringLiteral("Vinst"), 4, 4);
    look::addLabel(vinster_, QString(), QStringLiteral("Radnr"), 50, 4);
    look::addLabel(vinster_, QString(), QStringLiteral("Rad"), 100, 4);
    // The levels "7", "  6", "     5" step right by blanks sized for the
    // window's proportional font, where a blank is half a digit; in the
    // fixed-pitch font "     5" would outgrow its label.
    for (int i = 1; i <= 4; ++i) {
        const int top = 24 + 20 * (i - 1);
        vinsterLines_[i][0] = look::addLabel(vinster_, QStringLiteral("Vinstgrp%1").arg(i), QString(), 4, top, 44, 17);
        vinsterLines_[i][1] = look::addLabel(vinster_, QStringLiteral("Vinstnr%1").arg(i), QString(), 50, top, 48, 17);
        vinsterLines_[i][2] = look::addLabel(vinster_, QStringLiteral("Vinstrad%1").arg(i), QString(), 100, top, 120, 17);
    }
    scroll_ = new QScrollBar(Qt::Vertical, vinster_);
    scroll_->setObjectName(QStringLiteral("ScrollBar1"));
    scroll_->setGeometry(228, 24, 17, 80);
    // This range is provisional; repaint sets the real one from ScrollMax.
    scroll_->setRange(1, 3);
    connect(scroll_, &QScrollBar::valueChanged, this, [this](int p) { grading::ShowWinningRows(model(), p); });
    vinster_->hide();

    struct ButtonSpec {
        const char* name;
        const char* text;
        int left, top;
    };
    // The connects below address buttons by index in this table: 0 Rätta, 1 Nästa avd, 2 Skrivare,
    // 3 Teckensnitt, 4 Skriv, and so on. Reordering the rows reassigns the handlers.
    const ButtonSpec buttons[] = {
        {"Button1", "Rätta", px, 290},       {"Knappnesta", "Nästa avd", px, 322},
        {"Button5", "Skrivare", px, 386},    {"Button4", "Teckensnitt", px, 418},
        {"Button3", "Skriv", px, 450},       {"Button9", "Spara omgången", px, 482},
        {"Button7", "Textfil", px, 514},     {"Button8", "Ekonomi", px + 140, 482},
        {"Button6", "Info", px + 140, 514},  {"Button2", "Tillbaka", px + 140, 554},
    };
    std::array<QPushButton*, 10> made{};
    for (size_t i = 0; i < std::size(buttons); ++i)
        made[i] = look::addButton(c, QString::fromLatin1(buttons[i].name), QString::fromUtf8(buttons[i].text),
                                  buttons[i].left, buttons[i].top, 120, 25);
    knappnesta_ = made[1];
    // Stays disabled until repaint enables it from KnappnestaEnabled.
    knappnesta_->setEnabled(false);
    connect(made[0], &QPushButton::clicked, this, [this] { grade(); });
    connect(made[1], &QPushButton::clicked, this, [this] { windows().open(QStringLiteral("Nesta")); });
    connect(made[2], &QPushButton::clicked, this, [this] {
        currentPrinter().setUp(this, orientation_);
    });
    connect(made[3], &QPushButton::clicked, this, [this] {
        // The print font for the result printout; whatever the answer, the printout takes the dialog's font.
        if (auto f = model().dialogs().chooseFont(printFont_)) printFont_ = *f;
    });
    connect(made[4], &QPushButton::clicked, this, [this] { print(); });
    connect(made[5], &QPushButton::clicked, this, [this] { saveRound(); });
    connect(made[6], &QPushButton::clicked, this, [this] { grading::SaveResultFile(model()); });
    connect(made[7], &QPushButton::clicked, this, [this] { windows().open(QStringLiteral("Ekonomi")); });
    connect(made[8], &QPushButton::clicked, this, [this] { windows().open(QStringLiteral("Rettningsinfo")); });
    connect(made[9], &QPushButton::clicked, this, [this] {
        // Tillbaka also hides the "Nesta" window when one exists, then closes this one.
        if (ToolWindow* w = windows().get(QStringLiteral("Nesta"))) w->hide();
        close();
    });

    // Connected before the first repaint so that no change is missed; repaint(All) then draws the
    // starting state.
    connect(&model(), &Model::changed, this, [this](unsigned changes) { repaint(changes); });
    repaint(Model::All);
}

void GradingWindow::formCreate() {
    placeAtCreation();
    // Every new showing starts with no scratched marks.
    model().GradingScratched = {};
    repaint(Model::All);
}

GradingWindow::~GradingWindow() = default;

void GradingWindow::closeEvent(QCloseEvent* event) {
    // The orientation is kept for the next showing.
    model().GradingPrintPortrait = orientation_ == QPageLayout::Portrait ? 1 : 0;
    ToolWindow::closeEvent(event);
}

void GradingWindow::formActivate() {
    Model& m = model();
    printFont_ = m.systemPrint.font;
    orientation_ = m.GradingPrintPortrait == 1 ? QPageLayout::Portrait : QPageLayout::Landscape;
    // The display is cleared before showVinster is chosen and before a saved result is restored,
    // so the restore is not wiped.
    grading::ClearGradingDisplay(m);
    // The winning-rows list for single rows not packed into coupons, else the coupon grid.
    m.gradingDisplay.showVinster = m.shown.SingleRowsPresent == 1 && m.shown.MergedCouponCount == 0;
    // A saved result is restored only for a saved round and when prefill is not suppressed.
    if (m.shown.RoundSaved == 1 && m.SuppressSavedRowPrefill == 0) grading::RestoreSavedResult(m);
    repaint(Model::All);
}

bool GradingWindow::eventFilter(QObject* watched, QEvent* event) {
    // Qt delivers the second press of a double click as a double-click event, so handling both
    // lets every quick click step a cell. Other event types go to the base class.
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick)
        return ToolWindow::eventFilter(watched, event);
    Model& m = model();
    // Each watched object is compared against all 315 cells. A match consumes the event; anything
    // else goes to the base class.
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h) {
            // The grading goes by its stamp: a click always changes what it read.
            if (watched == rr_[leg][h]) {
                grading::ClickCorrectRowCell(m, leg, h);
                return true;
            }
            if (watched == st_[leg][h]) {
                grading::ToggleScratchedMark(m, leg, h);
                return true;
            }
            if (watched == turo_[leg][h]) {
                StepPriorityBox(m, leg, h);
                return true;
            }
        }
    return ToolWindow::eventFilter(watched, event);
}

void GradingWindow::grade() {
    grading::GradeSystem(model());
}

void GradingWindow::print() {
    // The target asks job.device() for its device only through the lambda, which holds a reference
    // to job. finish runs whether or not anything printed.
    PrintJob job(currentPrinter(), model().dialogs(), this, {windowTitle(), &orientation_});
    systemprint::DeviceTarget target([&job] { return job.device(); });
    grading::PrintResult(model(), target, printFont_);
    job.finish();
}

void GradingWindow::saveRound() {
    Model& m = model();
    // The busy cursor lasts until saveRound returns.
    const BusyCursor busy;
    // RoundSaved stays 1 also when the dialog is cancelled, so every later
    // save carries the then current correct row and payouts.
    if (m.systemRoutines.saveRoundWithSystem) m.systemRoutines.saveRoundWithSystem(m);
}

void GradingWindow::repaint(unsigned changes) {
    // Changes without the Grading or Ranks bits leave the window as it is.
    if ((changes & (Model::Grading | Model::Ranks)) == 0) return;
    const Model& m = model();
    const GradingDisplay& d = m.gradingDisplay;
    for (int leg = 1; leg <= 7; ++leg) {
        const int winner = m.CorrectRow[leg];
        for (int h = 1; h <= 15; ++h) {
            const bool won = winner == h;
            // Only the winning horse's cell shows its number, coloured by its rank in
            // HorseRanks[leg].b[0]; the other cells are blank and white.
            rr_[leg][h]->setText(won ? QString::number(h) : QString());
            look::fillBackground(rr_[leg][h],
                                 bgr(won ? colours::rankColour(m.HorseRanks[leg].b[0][h]) : colours::clWhite));
            st_[leg][h]->setText(m.GradingScratched[leg][h] == 1 ? QString::number(h) : QString());
            turo_[leg][h]->setText(QString::number(m.ReserveFallbackOrder[leg][h]));
        }
    }
    for (int k = 0; k <= 7; ++k) nrett_[k]->setText(d.Nrett[k]);
    // A payout edit takes its text from the model only when that text
    // changed, so that a notice while the user types leaves the typing alone;
    // a payout written on the win-chance window shows here at once.
    for (int k = 5; k <= 7; ++k)
        if (d.Utd[k] != shownPayoutTexts_[k]) {
            shownPayoutTexts_[k] = d.Utd[k];
            utd_[k]->setText(d.Utd[k]);
        }
    for (int k = 5; k <= 7; ++k) vinst_[k]->setText(d.Vinst[k]);
    vinstSumma_->setText(d.VinstSumma);
    reservin_->setVisible(d.ReservinVisible);
    visaantal_->setText(d.Visaantal);
    visaantal_->setVisible(d.VisaantalVisible);
    knappnesta_->setEnabled(d.KnappnestaEnabled);
    vinster_->setVisible(d.showVinster);
    rettlista_->setVisible(!d.showVinster);

    // There is at least one row, so header row 0 always exists; RettlistaRows includes it. Row r
    // shows Rettlista[r−1], and rows beyond the data are blank.
    const int rows = std::max(1, d.RettlistaRows);
    rettlista_->setRowCount(rows);
    const char* head[] = {"  Kup", "  7 r", "  6 r", "   5 r"};
    for (int col = 0; col < 4; ++col) {
        // The fixed header row.
        auto* item = new QTableWidgetItem(QString::fromLatin1(head[col]));
        item->setBackground(bgr(colours::clSilver));
        // The header cells are enabled but neither selectable nor editable.
        item->setFlags(Qt::ItemIsEnabled);
        rettlista_->setItem(0, col, item);
    }
    for (int r = 1; r < rows; ++r)
        for (int col = 0; col < 4; ++col)
            rettlista_->setItem(r, col,
                                new QTableWidgetItem(r - 1 < static_cast<int>(d.Rettlista.size())
                                                         ? d.Rettlista[static_cast<size_t>(r - 1)][col]
                                                         : QString()));
    for (int i = 1; i <= 4; ++i)
        for (int j = 0; j < 3; ++j) vinsterLines_[i][j]->setText(d.Vinster[i][j]);
    {
        // With signals blocked, setting the range and value does not call ShowWinningRows; only
        // the user's scrolling reaches it.
        const QSignalBlocker block(scroll_);
        scroll_->setRange(1, d.ScrollMax);
        scroll_->setValue(d.ScrollPos);
    }
}
