/*
 * Builds two side-by-side panels of 7×15 cell labels, count labels and a comment edit, plus a
 * scroll bar and a driver table, and passes nearly every click, scroll and edit to a model routine
 * without touching the controls itself. repaintFromModel then copies m.startNumberView back into
 * the controls. It runs on create, on activation and on each Model::changed that carries the
 * Conditions bit. Signal blockers keep that copy from firing the handlers again. Cells, count
 * labels and the table's viewport have no click signals of their own, so their mouse events arrive
 * through eventFilter, which tells them apart by properties set here.
 */
#include "conditions/ui/StartNumberConditionWindow.h"

#include "conditions/OtherConditions.h"
#include "conditions/StartNumberConditions.h"
#include "model/Colours.h"
#include "model/Model.h"
#include "model/UserDialogs.h"
#include "widgets/WidgetLook.h"
#include "widgets/WindowLookup.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableWidget>

namespace {

constexpr uint32_t kMaroon = colours::clMaroon;
// Goes through colours::fromBgr like every colour in this file, so it is a BGR integer, not RGB.
constexpr uint32_t kHeadingColour = 11184640;

void paintBackground(QWidget* w, uint32_t bgr) { look::fillBackground(w, colours::fromBgr(bgr)); }

void paintText(QWidget* w, uint32_t bgr) {
    QPalette pal = w->palette();
    const QColor c = colours::fromBgr(bgr);
    // Returns early when the colour is already set, because repaintFromModel calls this for all
    // 210 cells on every change of the conditions.
    if (pal.color(QPalette::WindowText) == c) return;
    pal.setColor(QPalette::WindowText, c);
    w->setPalette(pal);
}

// A plain coloured rectangle: the frames and the corner boxes of the panels are built from these.
QWidget* addBox(QWidget* parent, const QString& name, int left, int top, int width, int height, uint32_t colour) {
    auto* w = new QWidget(parent);
    w->setObjectName(name);
    w->setGeometry(left, top, width, height);
    paintBackground(w, colour);
    return w;
}

QFont arial(int pixels) { return look::pixelFont(QStringLiteral("Arial"), pixels); }

// The start-number headings beside the rows of each panel, start numbers 1..15.
const int kPanel1Headings[15] = {1, 15, 53, 54, 56, 57, 58, 59, 61, 62, 63, 64, 65, 66, 67};
const int kPanel2Headings[15] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 17};
// Tops of the count labels for counts 0..7: count 0 is lowest (327) and each higher count sits 15
// above, except count 7, which sits 17 above count 6.
const int kCountTops[8] = {327, 312, 297, 282, 267, 252, 237, 220};  // counts 0..7

}  // namespace

StartNumberConditionWindow::StartNumberConditionWindow(AppContext& ctx, const WindowSpec& spec)
    : ToolWindow(ctx, spec, QSize(722, 473)) {
    QWidget* c = client();
    c->setFont(look::pixelFont(QStringLiteral("Tahoma"), 11));

    addBox(c, QStringLiteral("Shapex"), 25, 100, 190, 245, kMaroon);
    addBox(c, QStringLiteral("Shape1"), 235, 100, 190, 245, kMaroon);
    // These four boxes take the form colour with the client area in applyFormColour; the maroon
    // boxes keep their colour.
    formColoured_[0] = addBox(c, QStringLiteral("Shape4"), 24, 97, 21, 20, 0);
    formColoured_[1] = addBox(c, QStringLiteral("Shape6"), 235, 97, 20, 20, 0);
    formColoured_[2] = addBox(c, QStringLiteral("Shape5"), 195, 97, 21, 121, 0);
    formColoured_[3] = addBox(c, QStringLiteral("Shape8"), 405, 97, 21, 121, 0);
    addBox(c, QStringLiteral("Shape3"), 25, 26, 1, 91, kMaroon);
    addBox(c, QStringLiteral("Shape11"), 25, 26, 400, 1, kMaroon);
    addBox(c, QStringLiteral("Shape2"), 424, 26, 1, 194, kMaroon);

    vlkrubrik_ = addLabel(QStringLiteral("Vlkrubrik"), QString(), 71, 35, 172, 17);
    vlkrubrik_->setAlignment(Qt::AlignCenter);
    vlkrubrik_->setFont(arial(13));
    paintBackground(vlkrubrik_, kHeadingColour);
    laktiva_ = addLabel(QStringLiteral("Laktiva"), QString(), 283, 35, 88, 16);
    laktiva_->setFont(arial(13));

    const QFont buttonFont = arial(12);
    auto addButton = [&](const QString& name, const QString& text, int left, int top, int width, int height,
                         auto handler) {
        QPushButton* b = look::addButton(c, name, text, left, top, width, height);
        b->setFont(buttonFont);
        connect(b, &QPushButton::clicked, this, handler);
        return b;
    };
    addButton(QStringLiteral("Nollaradvlk"), QStringLiteral("0"), 32, 31, 20, 20,
              [this] { ClearAllStartNumberConditions(model()); });

    scroll_ = new QScrollBar(Qt::Horizontal, c);
    scroll_->setObjectName(QStringLiteral("ScrollBar1"));
    scroll_->setGeometry(29, 57, 392, 16);
    scroll_->setRange(1, 99);
    scroll_->setSingleStep(1);
    scroll_->setPageStep(1);
    scroll_->setValue(1);
    // The position goes to the model; repaintFromModel sets the value back under a blocker, so
    // this handler does not run again.
    connect(scroll_, &QScrollBar::valueChanged, this, [this](int p) { ScrollStartNumberConditions(model(), p); });

    for (int panel = 1; panel <= 2; ++panel) {
        // Panel 2 repeats panel 1's layout 210 pixels to the right.
        const int dx = 210 * (panel - 1);
        vnr_[panel] = addLabel(panel == 1 ? QStringLiteral("Vnr1") : QStringLiteral("Vnr2"), QString(), panel == 1 ? 97 : 306,
                               79, 28, 16);
        vnr_[panel]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        vnr_[panel]->setFont(arial(13));

        auto* box = new QCheckBox(QStringLiteral("aktiv"), c);
        box->setObjectName(QStringLiteral("aktiv%1").arg(panel));
        box->setGeometry(panel == 1 ? 136 : 344, 80, panel == 1 ? 48 : 45, 15);
        box->setFont(buttonFont);
        // Only the bettor's click changes the flag; the box showing a stored flag changes nothing.
        connect(box, &QCheckBox::clicked, this, [this, panel](bool on) { SetConditionActiveBox(model(), panel, on); });
        aktiv_[panel] = box;

        for (int leg = 1; leg <= 7; ++leg) {
            // Leg headings are named Label286..292 in panel 1 and Label279..285 in panel 2, e.g.
            // panel 2, leg 1 gives Label279.
            const int name = (panel == 1 ? 285 : 278) + leg;
            QLabel* h = addLabel(QStringLiteral("Label%1").arg(name), QString::number(leg), 47 + dx + 21 * (leg - 1), 102, 20, 15);
            h->setAlignment(Qt::AlignCenter);
            paintText(h, colours::clWhite);
        }
        for (int h = 1; h <= 15; ++h) {
            // The tables give only the object names; the shown text is always the row number h.
            const int name = panel == 1 ? kPanel1Headings[h - 1] : kPanel2Headings[h - 1];
            QLabel* l = addLabel(QStringLiteral("Label%1").arg(name), QString::number(h), 27 + dx, 119 + 15 * (h - 1), 18, 14);
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            paintText(l, colours::clWhite);
        }
        for (int leg = 1; leg <= 7; ++leg)
            for (int h = 1; h <= 15; ++h) {
                QLabel* cell = addLabel(QStringLiteral("v%1a%2%3").arg(panel).arg(leg).arg(h), QString::number(h),
                                        47 + dx + 21 * (leg - 1), 119 + 15 * (h - 1), 20, 14);
                cell->setAlignment(Qt::AlignCenter);
                cell->setFont(arial(11));
                // Packs panel, leg and start number into one int for PressStartNumberCell, e.g.
                // panel 2, leg 3, number 12 gives 2312. Since h ≤ 15 < 100 and leg ≤ 7 < 10, no
                // two cells share a code.
                cell->setProperty("cellCode", 1000 * panel + 100 * leg + h);
                cell->installEventFilter(this);
                paintBackground(cell, colours::clWhite);
                cells_[panel][leg][h] = cell;
            }
        for (int k = 0; k <= 7; ++k) {
            QLabel* l = addLabel(QStringLiteral("v%1%2").arg(panel).arg(k), QString::number(k), 195 + dx, kCountTops[k], 18,
                                 (k == 0 || k == 7) ? 16 : 14);
            l->setAlignment(Qt::AlignCenter);
            l->setFont(arial(13));
            // eventFilter reads these two properties to tell a count label from a cell and to know
            // which count it is.
            l->setProperty("countPanel", panel);
            l->setProperty("count", k);
            l->installEventFilter(this);
            paintBackground(l, colours::clWhite);
            counts_[panel][k] = l;
        }

        QLabel* comment = addLabel(QStringLiteral("Label%1").arg(17 + panel), QStringLiteral("Kommentar"), panel == 1 ? 25 : 251,
                                   348, -1, -1);
        paintBackground(comment, kHeadingColour);
        auto* edit = new QLineEdit(c);
        edit->setObjectName(QStringLiteral("Edit%1").arg(panel));
        edit->setGeometry(panel == 1 ? 24 : 251, 368, 174, 21);
        // textChanged also fires when the program sets the text, which is why repaintFromModel
        // blocks the edit's signals when it does.
        connect(edit, &QLineEdit::textChanged, this, [this, panel](const QString& t) { EditConditionComment(model(), panel, t); });
        edit_[panel] = edit;

        const int x = panel == 1 ? 24 : 251;
        addButton(QStringLiteral("Button%1").arg(panel == 1 ? 8 : 9), QStringLiteral("Radera"), x, 395, 55, 25,
                  [this, panel] { DeleteStartNumberCondition(model(), panel); });
        addButton(QStringLiteral("Button%1").arg(panel == 1 ? 4 : 6), QStringLiteral("Kopiera"), x + 56, 395, 56, 25,
                  [this, panel] { CopyStartNumberCondition(model(), panel); });
        addButton(QStringLiteral("Button%1").arg(panel == 1 ? 5 : 7), QStringLiteral("Klistra in"), x + 113, 395, 62, 25,
                  [this, panel] { PasteStartNumberCondition(model(), panel); });
    }

    addButton(QStringLiteral("Button11"), QStringLiteral("?"), 25, 424, 20, 25, [this] { windows().open(QStringLiteral("Infostartnr")); });
    addButton(QStringLiteral("Button16"), QStringLiteral("Ändra färg"), 46, 424, 70, 25, [this] { changeColour(); });
    addButton(QStringLiteral("Button1"), QStringLiteral("Grundfärg"), 117, 424, 69, 25, [this] {
        // Writes the default colour straight into the model field and repaints the form here, not
        // through a model routine.
        model().StartNumberConditionFormColor = colours::DefaultStartNumberConditionFormColor;
        applyFormColour();
    });
    addButton(QStringLiteral("Button10"), QStringLiteral("Gruppvillkor"), 187, 424, 77, 25,
              [this] { windows().open(QStringLiteral("Gruppvillkor")); });
    addButton(QStringLiteral("Button3"), QStringLiteral("Beräkna radantal"), 265, 424, 107, 25,
              [this] { BuildFromConditionWindow(model()); });
    addButton(QStringLiteral("Button2"), QStringLiteral("Tillbaka"), 373, 424, 60, 25, [this] { close(); });

    // Starts with 1 row; repaintFromModel sets the row count to the size of the view's driverGrid.
    grid_ = new QTableWidget(1, 8, c);
    grid_->setObjectName(QStringLiteral("StringGrid1"));
    grid_->setGeometry(452, 26, 242, 383);
    grid_->setFont(buttonFont);
    grid_->horizontalHeader()->hide();
    grid_->verticalHeader()->hide();
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionMode(QAbstractItemView::NoSelection);
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Column 0 holds the driver's name (50 wide); columns 1..7, one per leg, are 23 wide each.
    grid_->setColumnWidth(0, 50);
    // Most drivers' names are wider than their column: show as much of the name
    // as fits on its one line rather than a first name and dots.
    grid_->setWordWrap(false);
    grid_->setTextElideMode(Qt::ElideNone);
    for (int col = 1; col <= 7; ++col) grid_->setColumnWidth(col, 23);
    grid_->verticalHeader()->setDefaultSectionSize(18);
    // Mouse presses on the table's cells go to its viewport, not the table itself, so the filter
    // sits there.
    grid_->viewport()->installEventFilter(this);
    addLabel(QStringLiteral("Label22"), QStringLiteral("Klicka i en rad för att växla markerat/avmarkerat."), 455, 8, -1, -1);
    addLabel(QStringLiteral("Label20"), QStringLiteral("Tabellen visar vilka startnr kuskarna kör i avd 1-7."), 454, 420, -1, -1);
    label21_ = addLabel(QStringLiteral("Label21"), QStringLiteral("Exempel:"), 454, 435, 260, -1);
    label23_ = addLabel(QStringLiteral("Label23"), QString(), 283, 453, 60, -1);

    // Tab order as designed.
    QWidget* previous = nullptr;
    for (const char* name : {"aktiv1", "aktiv2", "ScrollBar1", "Nollaradvlk", "Edit1", "Edit2", "Button2", "Button3",
                             "Button4", "Button5", "Button6", "Button7", "Button8", "Button9", "Button10", "StringGrid1",
                             "Button16", "Button1", "Button11"}) {
        QWidget* w = c->findChild<QWidget*>(QString::fromLatin1(name));
        // findChild returns null for a name it can't find; that link is skipped, and since
        // previous becomes null, the chain starts again at the next name found.
        if (previous && w) setTabOrder(previous, w);
        previous = w;
    }

    // Other kinds of model change leave this window as it is.
    connect(&model(), &Model::changed, this, [this](unsigned changes) {
        if (changes & Model::Conditions) repaintFromModel();
    });
}

QLabel* StartNumberConditionWindow::addLabel(const QString& name, const QString& text, int left, int top, int width, int height) {
    return look::addLabel(client(), name, text, left, top, width, height);
}

void StartNumberConditionWindow::formCreate() { repaintFromModel(); }

void StartNumberConditionWindow::formActivate() {
    Model& m = model();
    // Centres only the first time the window is shown; later activations keep the user's position.
    if (!shownOnce_) {
        shownOnce_ = true;
        centreOverMainWindow();
    }
    applyFormColour();
    const bool withDrivers = m.StartListImported == 1;
    // At 449 wide, the client ends before the table, which starts at x 452, so without an imported
    // start list the table is cut off.
    setClientSize(QSize(withDrivers ? 722 : 449, 473));
    // Tells the model the window is active before the repaint, so the repaint reads whatever this
    // routine leaves in the view.
    StartNumberWindowActivated(m);
    repaintFromModel();
}

void StartNumberConditionWindow::applyFormColour() {
    const uint32_t colour = model().StartNumberConditionFormColor;
    paintBackground(client(), colour);
    for (QWidget* w : formColoured_) paintBackground(w, colour);
}

void StartNumberConditionWindow::changeColour() {
    // chooseInto writes into the model's colour field; the form is repainted only when it reports
    // a choice.
    if (colourDialog_.chooseInto(model().StartNumberConditionFormColor)) applyFormColour();
}

void StartNumberConditionWindow::repaintFromModel() {
    const Model& m = model();
    const StartNumberConditionView& v = m.startNumberView;
    {
        const QSignalBlocker block(scroll_);
        // setValue is skipped when the value is unchanged; the blocker keeps the scroll handler
        // from echoing the position back to the model.
        if (scroll_->value() != v.position) scroll_->setValue(v.position);
    }
    for (int panel = 1; panel <= 2; ++panel) {
        {
            const QSignalBlocker block(aktiv_[panel]);
            aktiv_[panel]->setChecked(v.aktivTicked[panel]);
        }
        // The text is reloaded only when the view's editSerial has moved on since the last
        // repaint. Typing changes the model and triggers a repaint, but leaves the edit as typed
        // unless the serial changed. editSerial_ starts at ~0u, so the first repaint loads the
        // text unless the view's serial is also ~0u.
        if (editSerial_ != v.editSerial && edit_[panel]->text() != v.editText[panel]) {
            const QSignalBlocker block(edit_[panel]);
            edit_[panel]->setText(v.editText[panel]);
        }
        for (int leg = 1; leg <= 7; ++leg)
            for (int h = 1; h <= 15; ++h) {
                QLabel* cell = cells_[panel][leg][h];
                paintBackground(cell, v.cellColour[panel][leg][h]);
                paintText(cell, v.cellFontColour[panel][leg][h]);
            }
        for (int k = 0; k <= 7; ++k) {
            QLabel* l = counts_[panel][k];
            paintBackground(l, v.countColour[panel][k]);
            // Enabled state is changed only when it differs, as the colours are.
            if (l->isEnabled() != v.countEnabled[panel][k]) l->setEnabled(v.countEnabled[panel][k]);
        }
    }
    // Recorded after both panels, so both edits are compared against the same earlier serial.
    editSerial_ = v.editSerial;
    vnr_[1]->setText(v.Vnr1);
    vnr_[2]->setText(v.Vnr2);
    vlkrubrik_->setText(v.Vlkrubrik);
    laktiva_->setText(v.Laktiva);
    label21_->setText(v.Label21);
    label23_->setText(v.Label23);

    const int rows = static_cast<int>(v.driverGrid.size());
    // Rows are resized only when the count differs, items are created on first use, and text is
    // set only when it changes, so an unchanged table is not rewritten.
    if (grid_->rowCount() != rows) grid_->setRowCount(rows);
    for (int r = 0; r < rows; ++r)
        for (int col = 0; col < 8; ++col) {
            QTableWidgetItem* item = grid_->item(r, col);
            if (!item) {
                item = new QTableWidgetItem;
                grid_->setItem(r, col, item);
            }
            if (item->text() != v.driverGrid[static_cast<size_t>(r)][col]) item->setText(v.driverGrid[static_cast<size_t>(r)][col]);
        }
}

bool StartNumberConditionWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == grid_->viewport()) {
            const auto* me = static_cast<QMouseEvent*>(event);
            const QModelIndex index = grid_->indexAt(me->position().toPoint());
            // A press on the table sends the row under the mouse, or -1 when it lands below the
            // last row. The event is consumed either way.
            PressDriverTable(model(), index.isValid() ? index.row() : -1);
            return true;
        }
        const QVariant code = watched->property("cellCode");
        if (code.isValid()) {
            // Any widget carrying cellCode is one of the 210 cells; its packed code goes to the
            // model whole.
            PressStartNumberCell(model(), code.toInt());
            return true;
        }
    }
    // A count label acts on a click of the left button, like a button.
    if (event->type() == QEvent::MouseButtonRelease) {
        const QVariant panel = watched->property("countPanel");
        const auto* me = static_cast<QMouseEvent*>(event);
        // The event is read as a mouse event before its button is checked; it is dereferenced only
        // for count labels, which receive only mouse events here.
        if (panel.isValid() && me->button() == Qt::LeftButton) {
            auto* w = static_cast<QWidget*>(watched);
            // A left release outside the label, after the press was dragged off, does nothing but
            // is still consumed; releases of other buttons pass on.
            if (w->rect().contains(me->position().toPoint())) PressConditionCount(model(), panel.toInt(), watched->property("count").toInt());
            return true;
        }
    }
    // Everything the window does not handle itself goes to ToolWindow.
    return ToolWindow::eventFilter(watched, event);
}

void StartNumberConditionWindow::closeEvent(QCloseEvent* event) {
    // Closing this window also closes the Gruppvillkor window when it is visible, which the
    // Gruppvillkor button opens.
    if (ToolWindow* group = windows().get(QStringLiteral("Gruppvillkor")); group && group->isVisible()) group->close();
    ToolWindow::closeEvent(event);
}
