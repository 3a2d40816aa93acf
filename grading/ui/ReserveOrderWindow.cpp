/*
 * Builds the reserve window's controls and keeps them in step with the model. formActivate reads
 * the mode, the fixed reserves and each leg's label order from the model, and showLeg places each
 * numbered label at its slot. The event filter lets the user drag one label at a time along its
 * own row; endDrag passes the drop position to ShiftReserveSlots and writes the new slots back
 * into the model. The radio buttons act at once, while closeEvent gathers the checked mode and the
 * spin values and commits them with the orders.
 */
#include "grading/ui/ReserveOrderWindow.h"

#include "model/Colours.h"
#include "model/Model.h"
#include "widgets/WidgetLook.h"
#include "widgets/WindowLookup.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>

namespace {

constexpr uint32_t kBackground = 14221311;  // red 255, green 255, blue 216
constexpr int kRowTop = 150, kRowHeight = 26;
constexpr int kZoneLeft = 81, kZoneWidth = 340;
constexpr int kLabelSize = 16;
constexpr int kFixedLeft = 486;

// Rows step 26 pixels down from 150: leg 1 at 150, leg 7 at 306, and rowTop(8) = 332 is the line
// under the last row.
int rowTop(int leg) { return kRowTop + kRowHeight * (leg - 1); }

QLabel* yellowLabel(QWidget* parent, const QString& text, int left, int top) {
    QLabel* l = look::addLabel(parent, QString(), text, left, top);
    look::fillBackground(l, colours::fromBgr(colours::clYellow));
    return l;
}

void rule(QWidget* parent, int left, int top, int width) {
    auto* line = new QWidget(parent);
    line->setGeometry(left, top, width, 1);
    look::fillBackground(line, Qt::black);
}

}  // namespace

// Every leg's zone has the same left (81) and width (340), so only its top differs; a dragged
// label moves only while the pointer is inside its own leg's zone.
QRect ReserveOrderWindow::zoneRect(int leg) { return QRect(kZoneLeft, rowTop(leg), kZoneWidth, kRowHeight); }

ReserveOrderWindow::ReserveOrderWindow(AppContext& ctx, const WindowSpec& spec) : ToolWindow(ctx, spec, QSize(603, 391)) {
    centreWhenFirstShown();
    QWidget* c = client();
    look::fillBackground(c, colours::fromBgr(kBackground));
    c->setFont(look::pixelFont(QStringLiteral("Tahoma"), 11));
    Model& m = model();

    auto* box = new QGroupBox(QStringLiteral("  Alternativ  "), c);
    box->setObjectName(QStringLiteral("GroupBox1"));
    box->setGeometry(8, 8, 200, 112);
    const struct {
        const char* name;
        const char* text;
        const char* letter;
    } modes[] = {
        {"ResI", "Inga reserver ", "-"},
        {"ResV", "Vald ordning", "V"},
        {"ResF", "Fasta reserver", "F"},
        {"ResL", "Närmast lägre", "L"},
    };
    // Modes are numbered 1..4 in table order, so modes_[0] stays null; a click sets the mode in
    // the model at once, not at close.
    for (int i = 0; i < 4; ++i) {
        const int mode = i + 1;
        auto* r = new QRadioButton(QString::fromUtf8(modes[i].text), box);
        r->setObjectName(QString::fromLatin1(modes[i].name));
        r->setGeometry(12, 22 + 22 * i, 120, 20);
        connect(r, &QRadioButton::clicked, this, [this, mode] { reserveorder::ChooseReserveMode(model(), mode); });
        modes_[mode] = r;
        QLabel* letter = look::addLabel(box, QString(), QString::fromLatin1(modes[i].letter), 150, 24 + 22 * i, 20, 16);
        QFont bold = letter->font();
        bold.setBold(true);
        letter->setFont(bold);
        letter->setAlignment(Qt::AlignCenter);
    }
    // Mode 1 is checked only until formActivate reads the model's mode.
    modes_[1]->setChecked(true);

    QPushButton* info = look::addButton(c, QStringLiteral("Button1"), QStringLiteral("Info"), 224, 24, 75, 25);
    QPushButton* back = look::addButton(c, QStringLiteral("Button5"), QStringLiteral("Tillbaka"), 224, 64, 75, 25);
    connect(info, &QPushButton::clicked, this, [this] { windows().open(QStringLiteral("Reservinfo")); });
    connect(back, &QPushButton::clicked, this, &QWidget::close);

    yellowLabel(c, QStringLiteral("Välj reservordning. \"Drag och släpp\" ändrar ordningen."), 8, kRowTop - 20);
    yellowLabel(c, QStringLiteral("Reserverna räknas i ordning från vänster till höger."), 8, rowTop(8) + 8);

    // The fixed reserves: a yellow panel beside the rows, the note above it.
    look::addLabel(c, QString(), QStringLiteral("0 = ingen reserv"), kFixedLeft + 6, kRowTop - 62);
    auto* panel = new QWidget(c);
    // The panel runs from 44 pixels above the first row down to the bottom line: top 106, height
    // 332 - 150 + 44 = 226.
    panel->setGeometry(kFixedLeft, kRowTop - 44, 110, rowTop(8) - kRowTop + 44);
    look::fillBackground(panel, colours::fromBgr(colours::clYellow));
    look::addLabel(panel, QString(), QStringLiteral("Fasta res."), 30, 3);
    look::addLabel(panel, QString(), QStringLiteral("1:a"), 16, 24);
    look::addLabel(panel, QString(), QStringLiteral("2:a"), 68, 24);

    const QFont numberFont = look::arialPixels(13);
    for (int leg = 1; leg <= 7; ++leg) {
        const int top = rowTop(leg);
        rule(c, 8, top, kFixedLeft - 8);
        yellowLabel(c, leg == 1 ? QStringLiteral(" Avd 1 ") : QStringLiteral(" Avd %1").arg(leg), 12, top + 6);
        yellowLabel(c, QStringLiteral(" Avd %1").arg(leg), kZoneLeft + kZoneWidth + 8, top + 6);

        auto* zone = new QWidget(c);
        zone->setObjectName(QStringLiteral("A%1").arg(leg));
        zone->setGeometry(zoneRect(leg));
        zones_[leg] = zone;

        for (int j = 1; j <= 15; ++j) {
            auto* l = new QLabel(QString::number(j), c);
            l->setObjectName(QStringLiteral("R%1%2").arg(leg).arg(j));
            l->setFont(numberFont);
            l->setAlignment(Qt::AlignCenter);
            // All fifteen labels start at the zone's left edge, 5 pixels below the row top ((26 -
            // 16) / 2); showLeg moves each one to its slot.
            l->setGeometry(kZoneLeft, top + (kRowHeight - kLabelSize) / 2, kLabelSize, kLabelSize);
            l->setCursor(Qt::OpenHandCursor);
            look::fillBackground(l, colours::fromBgr(colours::clWhite));
            l->installEventFilter(this);
            labels_[leg][j] = l;
        }
        for (int i = 1; i <= 2; ++i) {
            auto* s = new QSpinBox(panel);
            s->setObjectName(QStringLiteral("FR%1%2").arg(leg).arg(i));
            s->setRange(0, 15);
            s->setValue(i);
            // The spin boxes are children of the panel, so their top is the row top less the panel
            // top (106), plus 2: leg 1 gets 46.
            s->setGeometry(6 + 52 * (i - 1), top - (kRowTop - 44) + 2, 46, 22);
            fixed_[leg][i] = s;
        }
    }
    rule(c, 8, rowTop(8), kFixedLeft - 8);
    (void)m;
}

void ReserveOrderWindow::formCreate() { placeAtCreation(); }

void ReserveOrderWindow::formActivate() {
    Model& m = model();
    if (m.ReserveMode >= 1 && m.ReserveMode <= 4) modes_[m.ReserveMode]->setChecked(true);
    // Every zone shares leg 1's left and width, so one geometry serves all seven rows; it is
    // recomputed from the current widget sizes on each activation.
    geometry_ = reserveorder::ComputeSlotGeometry(zones_[1]->x(), zones_[1]->width(), labels_[1][1]->width());
    // The spin edits show the fixed reserves when the window opens; coming
    // back from the help window keeps what the user typed meanwhile.
    if (!isVisible())
        for (int leg = 1; leg <= 7; ++leg)
            for (int i = 1; i <= 2; ++i) fixed_[leg][i]->setValue(m.FixedReserves[leg][i]);
    // showLeg reads the model's label horses and slots after this call.
    reserveorder::ActivateReserveOrder(m);
    for (int leg = 1; leg <= 7; ++leg) showLeg(leg);
}

void ReserveOrderWindow::showLeg(int leg) {
    const Model& m = model();
    for (int j = 1; j <= 15; ++j) {
        QLabel* l = labels_[leg][j];
        const int h = m.ReserveLabelHorses[leg][j];
        const int slot = m.ReserveLabelSlots[leg][j];
        l->setText(QString::number(h));
        // A start number outside 1..15 gets no rank and is painted white; a slot outside 1..15
        // leaves the label where it stands.
        const int rank = h >= 1 && h <= 15 ? m.HorseRanks[leg].b[0][h] : 0;
        look::fillBackground(l, colours::fromBgr(colours::rankColour(rank)));
        if (slot >= 1 && slot <= 15) l->move(geometry_.slotLeft[slot], l->y());
        l->raise();
    }
}

bool ReserveOrderWindow::eventFilter(QObject* watched, QEvent* event) {
    auto* label = qobject_cast<QLabel*>(watched);
    if (!label) return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        // A drag starts only on a left press while no other drag is in progress; the loop finds
        // which leg and label were pressed.
        if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton || dragLabel_ != 0) return false;
        for (int leg = 1; leg <= 7; ++leg)
            for (int j = 1; j <= 15; ++j)
                if (labels_[leg][j] == label) {
                    dragLeg_ = leg;
                    dragLabel_ = j;
                }
        // A label not in the grid starts nothing, and the event passes on.
        if (dragLabel_ == 0) return false;
        // The slot at press time is kept so that endDrag can tell ShiftReserveSlots where the
        // label came from.
        dragSource_ = model().ReserveLabelSlots[dragLeg_][dragLabel_];
        label->raise();
        // Pushed here and popped in endDrag, which also runs on close, so each drag leaves the
        // cursor stack as it found it.
        QApplication::setOverrideCursor(Qt::DragMoveCursor);
        return true;
    }
    case QEvent::MouseMove: {
        if (dragLabel_ == 0 || label != labels_[dragLeg_][dragLabel_]) return false;
        // The pointer is mapped into client coordinates to test it against the zone; the label
        // moves sideways only and keeps its row's y.
        const QPoint p = label->mapTo(client(), static_cast<QMouseEvent*>(event)->position().toPoint());
        // The label follows the pointer only over its own row's drop zone.
        const QRect zone = zoneRect(dragLeg_);
        if (zone.contains(p)) label->move(p.x() - zone.x() + geometry_.dragOffset, label->y());
        return true;
    }
    case QEvent::MouseButtonRelease: {
        if (dragLabel_ == 0 || label != labels_[dragLeg_][dragLabel_]) return false;
        // The release of another button is swallowed, and the drag goes on until the left button
        // is let go.
        if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) return true;
        endDrag();
        return true;
    }
    default:
        return false;
    }
}

void ReserveOrderWindow::endDrag() {
    QApplication::restoreOverrideCursor();
    Model& m = model();
    const int leg = dragLeg_;
    // The drop position is the label's x where the pointer left it.
    const int dropLeft = labels_[leg][dragLabel_]->x();
    const reserveorder::SlotShift shift =
        reserveorder::ShiftReserveSlots(m.ReserveLabelSlots[leg], geometry_, dropLeft, dragSource_);
    m.ReserveLabelSlots[leg] = shift.labelSlots;
    // The drag state is cleared before showLeg, which snaps every label of the leg, the dragged
    // one included, to its new slot.
    dragLeg_ = dragLabel_ = dragSource_ = 0;
    showLeg(leg);
}

void ReserveOrderWindow::closeEvent(QCloseEvent* event) {
    // A drag still open at close is finished first, so its drop counts and the cursor is restored.
    if (dragLabel_ != 0) endDrag();
    int mode = 0;
    // The first checked mode in 1..4 is taken; with none checked, the mode is 0.
    for (int i = 1; i <= 4 && mode == 0; ++i)
        if (modes_[i]->isChecked()) mode = i;
    // Index 0 in each dimension stays 0; only legs 1..7 and reserves 1..2 are filled from the spin
    // boxes.
    std::array<std::array<int, 3>, 8> fixed{};
    for (int leg = 1; leg <= 7; ++leg)
        for (int i = 1; i <= 2; ++i) fixed[leg][i] = fixed_[leg][i]->value();
    // Commits before the base close, so the model holds the choices however the window was closed.
    reserveorder::CommitReserveOrder(model(), mode, fixed);
    ToolWindow::closeEvent(event);
}
