/*
 * Builds the win-chance window at fixed pixel positions and keeps it a view of the model's
 * ChanceWindowState. The window holds the seven-by-fifteen correct-row grid, ten switch boxes,
 * three payout edits, the row-count edit and the result labels. User actions go straight to free
 * model functions (ToggleChanceWinner, SetChanceSwitch, the edit-left handlers, ComputeWinChance).
 * A Model::changed notice carrying the Chance flag repaints the window from the model. The shown*
 * fields hold the last text taken from the model, so a repaint rewrites an edit only when the
 * model's text has moved; arrays are indexed by leg 1..7, horse 1..15 and correct count 5..7,
 * leaving the lower slots unused.
 */
#include "reduction/ui/WinChanceWindow.h"

#include "model/Colours.h"
#include "model/Model.h"
#include "reduction/WinChance.h"
#include "widgets/WidgetLook.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>

namespace {

// Grid geometry in pixels: cells are 16 wide on an 18 step, which leaves a 2 px gap between
// neighbours. Horse h sits at x = 30 + 18·(h − 1), so horse 15 starts at 282 and ends at 298.
constexpr int kGridLeft = 30, kGridTop = 44, kCell = 16, kCellStep = 18;

// One switch box: its object name, its caption, the model switch it sets, and its place as column
// 0..2 and row. Row r lands at y = 40 + 24·r inside the group, so row 3 is at 112.
struct BoxSpec {
    const char* name;
    const char* caption;
    ChanceSwitch which;
    int column, row;
};
// " Räkna med ": the columns "villkor", "tilläggsvillkor" and "gruppvillkor".
const BoxSpec kBoxes[] = {
    {"CBVinnare", "Vinnare", ChanceSwitch::Vinnare, 0, 0},
    {"CBVillkor", "Villkor", ChanceSwitch::Villkor, 0, 1},
    {"CBABCD", "ABCD", ChanceSwitch::Abcd, 0, 2},
    {"CBStartnr", "Startnummer", ChanceSwitch::Startnr, 1, 0},
    {"CBChans", "Poängvillkor", ChanceSwitch::Chans, 1, 1},
    {"CBUtdelning", "Utdelningsintervall", ChanceSwitch::Utdelning, 1, 2},
    {"CBOvrigt", "Övrigt", ChanceSwitch::Ovrigt, 1, 3},
    {"cba1", "1", ChanceSwitch::Group1, 2, 0},
    {"cba2", "2", ChanceSwitch::Group2, 2, 1},
    {"cba3", "3", ChanceSwitch::Group3, 2, 2},
};
// Left edges of the three box columns inside the group box, indexed by BoxSpec::column and also
// used for the three column headings.
constexpr int kBoxColumnLeft[3] = {10, 92, 234};

// Forwards to look::addLabel without a height; a width of −1 is passed when the caller gives none.
QLabel* addLabel(QWidget* parent, const QString& name, const QString& text, int left, int top, int width = -1) {
    return look::addLabel(parent, name, text, left, top, width);
}

}  // namespace

// The client is a fixed 734×346 area, and every widget below is placed by absolute coordinates
// inside it, so moving one means checking its neighbours by hand.
WinChanceWindow::WinChanceWindow(AppContext& ctx, const WindowSpec& spec) : ToolWindow(ctx, spec, QSize(734, 346)) {
    centreWhenFirstShown();
    QWidget* c = client();
    c->setFont(look::arialPixels(13));
    look::fillBackground(c, QColor(0, 160, 0));

    // The correct-row grid under its yellow band.
    QLabel* band = addLabel(c, QString(), QStringLiteral("Rätt rad"), 8, 6, kGridLeft + 15 * kCellStep - 6);
    // The band starts at x = 8 and is 30 + 15·18 − 6 = 294 wide, so it ends at 302, just past the
    // last cell's right edge at 298 and over all fifteen columns.
    band->setAlignment(Qt::AlignCenter);
    band->setFont(look::arialPixels(13, true));
    look::fillBackground(band, Qt::yellow);
    for (int h = 1; h <= 15; ++h) {
        // Horses 13 to 15 get a leading space, and one-digit numbers are moved 4 px right, which
        // shifts these headings within their column.
        const QString caption = h <= 12 ? QString::number(h) : QStringLiteral(" ") + QString::number(h);
        addLabel(c, QString(), caption, kGridLeft + kCellStep * (h - 1) + (h < 10 ? 4 : 0), 26);
    }
    for (int leg = 1; leg <= 7; ++leg) {
        const int top = kGridTop + kCellStep * (leg - 1);
        addLabel(c, QString(), QString::number(leg), 14, top);
        for (int h = 1; h <= 15; ++h) {
            // Object names join the leg with a two-digit horse, so leg 3 horse 7 becomes rr307.
            // The leg and horse properties are what eventFilter reads back on a click, and the
            // filter installed here is what makes the label react to the mouse.
            QLabel* cell = look::addLabel(c, QStringLiteral("rr%1%2").arg(leg).arg(h, 2, 10, QLatin1Char('0')), QString(),
                                          kGridLeft + kCellStep * (h - 1), top, kCell, kCell);
            cell->setFont(look::arialPixels(11, true));
            cell->setAlignment(Qt::AlignCenter);
            cell->setProperty("leg", leg);
            cell->setProperty("horse", h);
            look::fillBackground(cell, Qt::white);
            cell->installEventFilter(this);
            cells_[leg][h] = cell;
        }
    }
    // Legend for the ranks A to D: one 16 px swatch per rank on a 22 px step at y = 44 + 7·18 + 4
    // = 174, just under leg 7's row, each filled with rankColour of its rank number 1..4.
    const char* letters[] = {"A", "B", "C", "D"};
    for (int r = 1; r <= 4; ++r) {
        QLabel* l = look::addLabel(c, QString(), QString::fromLatin1(letters[r - 1]),
                                   kGridLeft + (kCellStep + 4) * (r - 1), kGridTop + 7 * kCellStep + 4, kCell, kCell);
        l->setAlignment(Qt::AlignCenter);
        look::fillBackground(l, colours::fromBgr(colours::rankColour(r)));
    }

    // " Räkna med ".
    auto* group = new QGroupBox(QStringLiteral(" Räkna med "), c);
    group->setObjectName(QStringLiteral("GroupBox1"));
    // The group starts at y 196, below the legend, which ends at 174 + 16 = 190.
    group->setGeometry(6, 196, 310, 142);
    const char* headings[] = {"villkor", "tilläggsvillkor", "gruppvillkor"};
    for (int col = 0; col < 3; ++col) addLabel(group, QString(), QString::fromUtf8(headings[col]), kBoxColumnLeft[col], 20);
    // Box i is stored in boxes_[i], so kBoxes and boxes_ share one order, and repaintFromModel
    // walks both with the same index.
    for (size_t i = 0; i < std::size(kBoxes); ++i) {
        const BoxSpec& b = kBoxes[i];
        auto* box = new QCheckBox(QString::fromUtf8(b.caption), group);
        box->setObjectName(QString::fromLatin1(b.name));
        box->move(kBoxColumnLeft[b.column], 40 + 24 * b.row);
        box->adjustSize();
        const ChanceSwitch which = b.which;
        // A toggle writes the switch straight into the model. When the model is repainted, the box
        // is set under a signal blocker, so that write does not come back here.
        connect(box, &QCheckBox::toggled, this, [this, which](bool on) { SetChanceSwitch(model(), which, on); });
        boxes_[i] = box;
    }

    // The results panel.
    auto* panel = new QFrame(c);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameShape(QFrame::Panel);
    panel->setGeometry(322, 6, 404, 194);
    look::fillBackground(panel, Qt::yellow);
    QLabel* title = addLabel(panel, QString(), QStringLiteral("Vinstchans och värdet/rad oberoende av turen vid reduceringen"), 6, 6);
    title->setFont(look::arialPixels(12, true));
    title->adjustSize();
    addLabel(panel, QString(), QStringLiteral("Systemets radantal:"), 8, 34);
    // Shows 100 until the model's text arrives. shownRowCount_ records this text, so the repaint
    // at the end of the constructor replaces it only if the model's EditNRader differs.
    rowCount_ = new QLineEdit(QStringLiteral("100"), panel);
    rowCount_->setObjectName(QStringLiteral("EditNRader"));
    rowCount_->setGeometry(136, 31, 72, 21);
    // Watched through the event filter rather than editingFinished, so that eventFilter can tell a
    // focus loss caused by a window switch apart from one caused by moving to another control.
    rowCount_->installEventFilter(this);
    shownRowCount_ = rowCount_->text();
    const char* columns[] = {"Resultat", "Utdelning", "Chans / förväntat antal", "Värde [öre]"};
    const int columnLeft[] = {8, 70, 172, 320};
    for (int i = 0; i < 4; ++i) addLabel(panel, QString(), QString::fromUtf8(columns[i]), columnLeft[i], 64);
    // Rows for 7, 6 and 5 correct, top down: top = 88 + 24·(7 − k) gives 88, 112 and 136. Each k
    // indexes the payout edit, its shown text and its two result labels.
    for (int k = 7; k >= 5; --k) {
        const int top = 88 + 24 * (7 - k);
        addLabel(panel, QString(), QStringLiteral("%1 rätt").arg(k), 8, top);
        auto* edit = new QLineEdit(QStringLiteral("    0"), panel);
        edit->setObjectName(QStringLiteral("Utd%1Edit").arg(k));
        edit->setGeometry(70, top - 2, 84, 20);
        edit->setFont(look::pixelFont(QStringLiteral("Courier New"), 13));
        edit->setFrame(false);
        // Taken as the grading window takes its field: when left for any
        // control or window (or with Enter), so that a payout typed here is
        // the one graded and saved once the bettor turns to "Rätta".
        connect(edit, &QLineEdit::editingFinished, this, [this, k] { payoutLeft(k); });
        payoutEdits_[k] = edit;
        // Recorded before the first repaint, so the model's payout text replaces this placeholder
        // only when the two differ.
        shownPayoutTexts_[k] = edit->text();
        chance_[k] = addLabel(panel, QStringLiteral("Lch%1").arg(k), QString(), 160, top, 150);
        chance_[k]->setAlignment(Qt::AlignCenter);
        value_[k] = addLabel(panel, QStringLiteral("Lverde%1").arg(k), QString(), 300, top, 94);
        value_[k]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    addLabel(panel, QString(), QStringLiteral("Summa:"), 246, 164);
    sum_ = addLabel(panel, QStringLiteral("Lsumverde"), QString(), 300, 164, 94);
    sum_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // Below the panel.
    addLabel(c, QString(), QStringLiteral("Vinstchansvärdet / insatsen:"), 334, 214);
    overStake_ = look::addLabel(c, QStringLiteral("Lprocentavinsats"), QString(), 520, 210, 110, 22);
    overStake_->setFont(look::arialPixels(16));
    look::fillBackground(overStake_, Qt::yellow);
    addLabel(c, QString(), QStringLiteral("Antal beräknade rader:"), 334, 246);
    rows_ = addLabel(c, QStringLiteral("Label9"), QStringLiteral("0"), 520, 246, 110);
    cancel_ = look::addButton(c, QStringLiteral("KnAvbryt"), QStringLiteral("Avbryt"), 424, 306, 90, 25);
    QPushButton* compute = look::addButton(c, QStringLiteral("Button2"), QStringLiteral("Beräkna"), 524, 306, 90, 25);
    QPushButton* close = look::addButton(c, QStringLiteral("Button1"), QStringLiteral("Stäng"), 624, 306, 90, 25);
    // The calculation runs in the model; its results reach the labels when a Model::changed notice
    // with the Chance flag repaints the window.
    connect(compute, &QPushButton::clicked, this, [this] { ComputeWinChance(model()); });
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    // changes is a bit set. Only notices carrying Model::Chance repaint, and each repaint rewrites
    // every grid cell and result label.
    connect(&model(), &Model::changed, this, [this](unsigned changes) {
        if (changes & Model::Chance) repaintFromModel();
    });
    // A smart construction writes the number of rows it built into the row-count edit.
    connect(&model(), &Model::chanceRowCountSet, this,
            [this](int rows) { SetChanceRowCountText(model(), QString::number(rows)); });
    // Paints once, so the window shows the model's state before any change notice arrives.
    repaintFromModel();
}

void WinChanceWindow::showEvent(QShowEvent* event) {
    ToolWindow::showEvent(event);
    // Qt marks a show caused by the window system, such as restoring a minimised window, as
    // spontaneous. Only a show the program asked for tells the model that the window was opened.
    if (!event->spontaneous()) ChanceWindowShown(model());
}

// A text that was not taken shows the stored value again.
void WinChanceWindow::rowCountLeft() {
    ChanceRowCountEditLeft(model(), rowCount_->text());
    // The edit then shows what the model stored. Recording it in shownRowCount_ first keeps the
    // next repaint from writing the same text again.
    shownRowCount_ = model().chance.EditNRader;
    rowCount_->setText(shownRowCount_);
}

// Same pattern as the row count, for the payout of `correct` (5, 6 or 7): hand the text to the
// model, then show and remember the model's stored text, so a text the model did not take is
// replaced.
void WinChanceWindow::payoutLeft(int correct) {
    ChancePayoutEditLeft(model(), correct, payoutEdits_[correct]->text());
    shownPayoutTexts_[correct] = model().chance.UtdEdit[correct];
    payoutEdits_[correct]->setText(shownPayoutTexts_[correct]);
}

bool WinChanceWindow::eventFilter(QObject* watched, QEvent* event) {
    // A left-button release on a grid cell toggles that horse as its leg's winner, and the event
    // is consumed. Only grid cells carry the leg property; the row-count edit also passes through
    // this filter, but it is not a QLabel, so the cast gives null.
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (auto* cell = qobject_cast<QLabel*>(watched); cell && cell->property("leg").isValid()) {
            ToggleChanceWinner(model(), cell->property("leg").toInt(), cell->property("horse").toInt());
            return true;
        }
    }
    // Only focus moving to another control leaves the row count, not a
    // switch to another window: the calculator reads its text itself.
    if (watched == rowCount_ && event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // A popup taking the focus is ignored in the same way as a window switch.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) rowCountLeft();
    }
    // Every event, including a handled focus-out, still goes on to the base filter.
    return ToolWindow::eventFilter(watched, event);
}

void WinChanceWindow::repaintFromModel() {
    const Model& m = model();
    const ChanceWindowState& s = m.chance;
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h) {
            // A mark of 0 is an empty white cell. Any other mark m shows the horse number on
            // rankColour(m − 1), so mark 1 takes the colour of rank 0.
            const int mark = s.grid[leg][h];
            QLabel* cell = cells_[leg][h];
            cell->setText(mark == 0 ? QString() : QString::number(h));
            look::fillBackground(cell, mark == 0 ? QColor(Qt::white) : colours::fromBgr(colours::rankColour(mark - 1)));
        }
    for (size_t i = 0; i < std::size(kBoxes); ++i) {
        const bool on = ChanceSwitchState(m, kBoxes[i].which);
        // Boxes already in the right state are skipped. The rest are set with their signals
        // blocked, so setting them does not call SetChanceSwitch back into the model.
        if (boxes_[i]->isChecked() == on) continue;
        const QSignalBlocker block(boxes_[i]);
        boxes_[i]->setChecked(on);
    }
    // An edit takes a text from the model only when the model's text changed,
    // so that a notice from elsewhere does not wipe what is being typed.
    for (int k = 5; k <= 7; ++k)
        if (s.UtdEdit[k] != shownPayoutTexts_[k]) {
            shownPayoutTexts_[k] = s.UtdEdit[k];
            payoutEdits_[k]->setText(s.UtdEdit[k]);
        }
    if (s.EditNRader != shownRowCount_) {
        shownRowCount_ = s.EditNRader;
        rowCount_->setText(s.EditNRader);
    }
    // Result labels have no typing to protect, so they take the model's texts on every repaint.
    for (int k = 5; k <= 7; ++k) {
        chance_[k]->setText(s.Lch[k]);
        value_[k]->setText(s.Lverde[k]);
    }
    sum_->setText(s.Lsumverde);
    overStake_->setText(s.Lprocentavinsats);
    rows_->setText(s.Label9);
    // The cancel button is shown only while the model's flag says so.
    cancel_->setVisible(s.KnAvbrytVisible);
}
