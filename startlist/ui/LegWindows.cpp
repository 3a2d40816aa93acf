/*
 * Builds three kinds of read-only per-leg views from the shared model: a start-list window placed
 * from the main window, a pop-up laid over the start-list window, and a name list placed from the
 * reduction window. Each window takes its leg once, from its class name, and rewrites its texts
 * and position from the model at every activation. The pop-up also reads the start-list window's
 * check boxes and panel positions, and clears its own open flag in the model when the user closes
 * it.
 */
#include "startlist/ui/LegWindows.h"

#include "model/Colours.h"
#include "model/Model.h"
#include "widgets/Stacking.h"
#include "widgets/WidgetLook.h"
#include "widgets/WindowLookup.h"
#include "startlist/StartListFiles.h"
#include "startlist/StartListOrders.h"
#include "startlist/ui/StartListWindow.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>

namespace {

// A width of zero or less only moves the label and sizes it to its text, ignoring the height; the
// alignment is always vertically centred.
QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, int x, int y, int w, int h, Qt::Alignment align,
                  const QFont& font) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setFont(font);
    l->setAlignment(align | Qt::AlignVCenter);
    if (w > 0) l->setGeometry(x, y, w, h);
    else {
        l->move(x, y);
        l->adjustSize();
    }
    return l;
}

// The odds column ends at x = 88. It reaches left into the gap after the share
// column (which ends at 51) so that odds of 100 and more ("209,13") show whole
// instead of losing their first digit.
constexpr int kOddsLeft = 51;
constexpr int kOddsRight = 88;

}  // namespace

// The first character from 1 to 7 is the leg, so "TF33" gives 3; 0, 8 and 9 are skipped, and a
// name with no such digit gives leg 1.
int legOfWindowClass(const char* className) {
    for (const char* c = className; *c; ++c)
        if (*c >= '1' && *c <= '7') return *c - '0';
    return 1;
}

// ---- Per-leg start-list windows "Avd 1".."Avd 7"

LegStartListWindow::LegStartListWindow(AppContext& ctx, const WindowSpec& spec)
    : ToolWindow(ctx, spec, QSize(254, 251)), leg_(legOfWindowClass(spec.className)) {
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    look::fillBackground(client(), Qt::white);
    const QFont font = look::arialPoints(9);
    makeLabel(client(), QStringLiteral("Label1"),
              QStringLiteral("  %      Odds    Häst                          Kusk"), 21, 5, -1, 15, Qt::AlignLeft, font);
    for (int h = 1; h <= 15; ++h) {
        // Rows are 15 pixels apart, row 1 at y 19 and row 15 at 229; the arrays use slots 1..15
        // and leave slot 0 null.
        const int top = 19 + 15 * (h - 1);
        makeLabel(client(), QStringLiteral("Label%1").arg(h + 1), QString::number(h), 2, top, 13, 17, Qt::AlignRight, font);
        s_[h] = makeLabel(client(), QStringLiteral("s%1").arg(h), QString(), 23, top, 28, 15, Qt::AlignRight, font);
        o_[h] = makeLabel(client(), QStringLiteral("o%1").arg(h), QString(), kOddsLeft, top, kOddsRight - kOddsLeft, 15,
                          Qt::AlignRight, font);
        h_[h] = makeLabel(client(), QStringLiteral("h%1").arg(h), QString(), 94, top, 99, 15, Qt::AlignLeft, font);
        k_[h] = makeLabel(client(), QStringLiteral("k%1").arg(h), QString(), 202, top, 53, 15, Qt::AlignLeft, font);
    }
}

void LegStartListWindow::formCreate() {
    // Only the leg-1 window reads the offsets into the model; every leg window uses those model
    // fields when it activates.
    if (leg_ == 1) ReadStartListWindowOffsets(model());
}

void LegStartListWindow::formActivate() {
    const Model& m = model();
    const int L = leg_;
    // Each leg sits 61 pixels further right: leg 3 lands 131 pixels plus StartListWindowLeftOffset
    // right of the main window. Without a main window, or when this window is it, the position
    // stays.
    if (ToolWindow* main = windows().mainWindow(); main && main != this)
        move(main->x() + m.StartListWindowLeftOffset + 9 + 61 * (L - 1), main->y() + m.StartListWindowTopOffset + 28);
    for (int h = 1; h <= 15; ++h) {
        // The scratch marking covers share, odds and name but not the driver, and is applied
        // whether or not a list is loaded.
        const bool scratched = m.ScratchedHorses[L][h] == 1;
        for (QLabel* l : {s_[h], o_[h], h_[h]}) look::showScratched(l, scratched);
    }
    if (m.StartListLoaded == 1) {
        for (int h = 1; h <= 15; ++h) {
            const bool present = m.HorsePresent[L][h] == 1;
            s_[h]->move(23, s_[h]->y());
            // An absent horse gets empty share and odds; a present one shows its share as "12 %".
            s_[h]->setText(present ? QString::number(m.PublicSharePercent[L][h]) + QStringLiteral(" %") : QString());
            s_[h]->show();
            o_[h]->move(kOddsLeft, o_[h]->y());
            // Any nonzero scratch value shows "Str", while the marking above reacts only to the
            // value 1.
            o_[h]->setText(!present ? QString() : m.ScratchedHorses[L][h] != 0 ? QStringLiteral("Str") : m.StartListWindowOdds[L][h]);
            o_[h]->show();
            h_[h]->move(94, h_[h]->y());
            h_[h]->setText(m.HorseNames[L][h]);
            h_[h]->show();
            k_[h]->move(202, k_[h]->y());
            k_[h]->setText(m.DriverNames[L][h]);
        }
    } else {
        h_[1]->setText(QStringLiteral("För att se startlistan måste"));
        h_[2]->setText(QStringLiteral("du för först hämta in den"));
        h_[3]->setText(QStringLiteral("till programmet."));
    }
    repaint();
}

// ---- Leg pop-ups over the start-list window

int LegPopupWindow::leftOffset(int leg) {
    // Indexed by leg, slot 0 unused: legs 1 to 4 step 127 pixels from 139, legs 5 to 7 step 127
    // from 199. The leg must lie in 0..7.
    static constexpr int kOffsets[8] = {0, 139, 266, 393, 520, 199, 326, 453};
    return kOffsets[leg];
}

LegPopupWindow::LegPopupWindow(AppContext& ctx, const WindowSpec& spec)
    : ToolWindow(ctx, spec, QSize(316, 459)), leg_(legOfWindowClass(spec.className)) {
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    stacking::keepOnTop(this);
    look::fillBackground(client(), colours::fromBgr(colours::StartListUnranked));
    const QFont font = look::arialPoints(8);
    client()->setFont(font);
    // Each watched label sends its mouse events to eventFilter, so a double-click on it closes the
    // pop-up.
    auto watch = [this](QLabel* l) {
        l->installEventFilter(this);
        return l;
    };
    watch(makeLabel(client(), QStringLiteral("Label17"), QStringLiteral("P"), 7, 0, -1, 0, Qt::AlignLeft, font));
    watch(makeLabel(client(), QStringLiteral("Label20"), QStringLiteral("Odds"), 27, 0, -1, 0, Qt::AlignLeft, font));
    watch(makeLabel(client(), QStringLiteral("Label18"), QStringLiteral("Streck"), 65, 0, -1, 0, Qt::AlignLeft, font));
    watch(makeLabel(client(), QStringLiteral("Label16"), QStringLiteral("Avd. %1").arg(leg_), 144, 0, -1, 0, Qt::AlignLeft,
                    look::arialPoints(8, true)));
    for (int h = 1; h <= 15; ++h) {
        // Rows are 29 pixels apart, the height of a horse panel on the start-list window, so row 1
        // is at y 28 and row 2 at 57.
        const int y = 29 * h - 1;
        LP_[h] = watch(makeLabel(client(), QStringLiteral("LP%1").arg(h), QString(), -1, y, 18, 13, Qt::AlignRight, font));
        LO_[h] = watch(makeLabel(client(), QStringLiteral("LO%1").arg(h), QString(), 32, y, 18, 13, Qt::AlignRight, font));
        LS_[h] = watch(makeLabel(client(), QStringLiteral("LS%1").arg(h), QString(), 64, y, 31, 13, Qt::AlignRight, font));
        Label_[h] = watch(makeLabel(client(), QStringLiteral("Label%1").arg(h), QString(), 118, y, -1, 0, Qt::AlignLeft, font));
    }
    shape_ = new QFrame(client());
    shape_->setObjectName(QStringLiteral("Shape1"));
    shape_->setGeometry(290, 5, 17, 17);
    shape_->setFrameStyle(QFrame::Box | QFrame::Plain);
    look::fillBackground(shape_, Qt::white);
    shape_->installEventFilter(this);
    close_ = makeLabel(client(), QStringLiteral("Label21"), QStringLiteral("X"), 295, 6, -1, 0, Qt::AlignLeft,
                       look::arialPoints(10));
    close_->installEventFilter(this);
    client()->installEventFilter(this);  // a double-click on the bare pop-up closes it too
}

void LegPopupWindow::closeFromPopup() {
    // Clearing the flag makes the start-list window's leg button open the pop-up again on its next
    // click; the window is only hidden.
    model().LegWindowOpen[leg_] = 0;
    hide();
}

bool LegPopupWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == close_ && event->type() == QEvent::MouseButtonRelease) {
        closeFromPopup();
        return true;
    }
    if (watched == shape_ && event->type() == QEvent::MouseButtonRelease) {
        closeFromPopup();
        return true;
    }
    // A double-click on any watched object but the "X", its square included, closes; one on the
    // "X" goes to the base filter.
    if (watched != close_ && event->type() == QEvent::MouseButtonDblClick) {
        closeFromPopup();
        return true;
    }
    return ToolWindow::eventFilter(watched, event);
}

void LegPopupWindow::mouseDoubleClickEvent(QMouseEvent*) { closeFromPopup(); }

void LegPopupWindow::formActivate() {
    const Model& m = model();
    const int L = leg_;
    // Without the window named "Data" the pop-up keeps its place and shows names only, with all
    // number columns empty.
    auto* data = windows().as<StartListWindow>(QStringLiteral("Data"));
    if (data) move(data->x() + leftOffset(L), data->y() + 32);
    const bool points = data && data->showPoints();
    const bool odds = data && data->showOdds();
    const bool shares = data && data->showShares();
    for (int h = 1; h <= 15; ++h) {
        Label_[h]->setText(m.HorseNames[L][h] + QStringLiteral("  "));
        Label_[h]->adjustSize();
        // Points show only with the points box ticked and a value above zero.
        LP_[h]->setText(points && m.HorsePoints[L][h] > 0 ? QString::number(m.HorsePoints[L][h]) : QString());
        LO_[h]->setText(odds ? m.OddsTexts[L][h] : QString());
        LS_[h]->setText(shares ? m.PublicShareTexts[L][h] : QString());
        // The number columns size themselves to their texts and keep their right edges.
        const std::tuple<QLabel*, int, int> columns[] = {{LP_[h], -1, 18}, {LO_[h], 32, 18}, {LS_[h], 64, 31}};
        for (const auto& [l, left, designed] : columns) {
            // Columns grow only leftward: odds, designed at x 32 and 18 wide, ends at 50; a text
            // needing 25 pixels gets left edge 25 and still ends at 50.
            const int width = std::max(designed, l->sizeHint().width());
            l->setGeometry(left + designed - width, l->y(), width, l->height());
        }
    }
    if (!data) return;
    // Each row lines up with its horse's panel on the start-list window.
    for (int p = 1; p <= 15; ++p)
        for (int h = 1; h <= 15; ++h) {
            // For each display position p the horse whose panel stands at that row's top moves its
            // four labels to y 29p - 1; a horse matching no row keeps its old place.
            QFrame* panel = data->panel(L, h);
            if (panel->y() != startlist::StartListRowTop(p)) continue;
            for (QLabel* l : {Label_[h], LP_[h], LO_[h], LS_[h]}) l->move(l->x(), 29 * p - 1);
            // Only the name follows a hidden panel; the number columns stay visible.
            Label_[h]->setVisible(!panel->isHidden());
        }
}

// ---- Leg lists beside the smart-reduction window

ReductionLegListWindow::ReductionLegListWindow(AppContext& ctx, const WindowSpec& spec)
    : ToolWindow(ctx, spec, legOfWindowClass(spec.className) == 6 ? QSize(131, 218) : QSize(141, 228)),
      leg_(legOfWindowClass(spec.className)) {
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    look::fillBackground(client(), Qt::white);
    if (leg_ == 6) allowResize();  // the one list whose border the user can drag
    for (int h = 1; h <= 15; ++h)
        labels_[h] = makeLabel(client(), QStringLiteral("Label%1").arg(h), QString(), -1, 3 + 15 * (h - 1), -1, 0,
                               Qt::AlignLeft, look::arialPoints(8));
}

void ReductionLegListWindow::formActivate() {
    const Model& m = model();
    // Each leg sits 27 pixels further right of the window named "ReduceraF": leg 6 lands 542 right
    // of its x and 77 below its y.
    if (ToolWindow* r = windows().get(QStringLiteral("ReduceraF"))) move(r->x() + 407 + 27 * (leg_ - 1), r->y() + 77);
    for (int h = 1; h <= 15; ++h) {
        labels_[h]->setText(m.HorseNames[leg_][h]);
        labels_[h]->adjustSize();
        // Only a scratch value of 1 turns the name red.
        look::setTextColour(labels_[h], m.ScratchedHorses[leg_][h] == 1 ? Qt::red : Qt::black);
    }
}
