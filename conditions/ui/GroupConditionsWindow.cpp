#include "conditions/ui/GroupConditionsWindow.h"

#include "conditions/GroupConditions.h"
#include "model/Colours.h"
#include "model/Model.h"
#include "widgets/Stacking.h"
#include "widgets/WidgetLook.h"
#include "widgets/WindowLookup.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QValidator>

#include <utility>

namespace {

const int kColumnX[10] = {53, 67, 81, 95, 109, 125, 138, 152, 166, 180};
const int kRowY[10] = {20, 33, 46, 59, 72, 87, 100, 113, 126, 139};

QLabel* addLabel(QWidget* parent, const QString& text, int left, int top) {
    return look::addLabel(parent, QString(), text, left, top);
}

// A keystroke that would leave a text that is no number is refused: the text
// and its selection stay as they were. An empty text is allowed while typing.
class BoundValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override {
        return input.isEmpty() || GroupBoundOfText(input) ? Acceptable : Invalid;
    }
};

}  // namespace

// Sees every press and key of the program while the window is shown: the
// first one given to another window leaves a bound edit typed in, before it
// can act, so that no command sees a system built with other bounds. Going
// over to another window alone leaves nothing, so that quitting and
// "Hämta system", which drop the edit instead, find the system as it stands.
class GroupConditionsWindow::OutsidePresses : public QObject {
public:
    explicit OutsidePresses(GroupConditionsWindow* window) : QObject(window), window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if ((type == QEvent::MouseButtonPress || type == QEvent::KeyPress) && watched->isWidgetType()) {
            const QWidget* target = static_cast<QWidget*>(watched)->window();
            // The edit's own menu does not leave it.
            if (target != window_ && target->windowType() != Qt::Popup && !look::dropsUnfinishedEdits(watched))
                SettleTypedGroupBounds(window_->model());
        }
        return false;
    }

private:
    GroupConditionsWindow* window_;
};

GroupConditionsWindow::GroupConditionsWindow(AppContext& ctx, const WindowSpec& spec) : ToolWindow(ctx, spec, QSize(633, 184)) {
    setWindowFlags(kFixedBorder);
    stacking::keepOnTop(this);
    outsidePresses_ = new OutsidePresses(this);
    QWidget* c = client();
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(8);
    c->setFont(font);
    QPalette pal = c->palette();
    pal.setColor(QPalette::Window, QColor(0, 170, 170));
    c->setPalette(pal);
    move(16, 363);

    for (int g = 1; g <= 3; ++g) {
        auto* panel = new QFrame(c);
        panel->setObjectName(QStringLiteral("Panel%1").arg(g));
        panel->setFrameShape(QFrame::Panel);
        panel->setGeometry(2 + 211 * (g - 1), 2, 208, 181);
        if (g == 3) {
            QPalette silver = panel->palette();
            silver.setColor(QPalette::Window, colours::fromBgr(colours::clSilver));
            panel->setPalette(silver);
            panel->setAutoFillBackground(true);
        }
        addLabel(panel, QStringLiteral("Villkor nr"), 6, 4);
        for (int col = 0; col < 10; ++col) addLabel(panel, QString::number((col + 1) % 10), kColumnX[col] + 2, 6);
        for (int row = 0; row < 10; ++row)
            addLabel(panel, QStringLiteral("%1-%2").arg(10 * row + 1).arg(10 * row + 10), 6, kRowY[row]);
        for (int n = 1; n <= 100; ++n) {
            auto* box = new QCheckBox(panel);
            box->setObjectName(QStringLiteral("CB%1%2").arg(g).arg(n));
            box->setGeometry(kColumnX[(n - 1) % 10], kRowY[(n - 1) / 10], 12, 12);
            connect(box, &QCheckBox::toggled, this, [this, g, n](bool on) { SetGroupConditionMember(model(), g, n, on); });
            members_[g][n] = box;
        }
        addLabel(panel, QStringLiteral("Krav:"), 8, 158);
        for (int side = 0; side < 2; ++side) {
            auto* edit = new QLineEdit(side == 0 ? QStringLiteral("0") : QStringLiteral("100"), panel);
            edit->setObjectName(QStringLiteral("E%1%2").arg(g).arg(side == 0 ? QLatin1Char('L') : QLatin1Char('H')));
            edit->setMaxLength(3);
            edit->setGeometry(side == 0 ? 40 : 80, 156, 25, 18);
            const bool high = side == 1;
            edit->setValidator(new BoundValidator(edit));
            connect(edit, &QLineEdit::textChanged, this, [this, g, high, edit](const QString& t) {
                if (const auto back = GroupBoundTextChanged(model(), g, high, t)) {
                    const QSignalBlocker block(edit);
                    edit->setText(*back);
                }
            });
            connect(edit, &QLineEdit::returnPressed, this, [this, edit] { leaveBoundEdit(edit); });
            edit->installEventFilter(this);
            edit->setProperty("group", g);
            edit->setProperty("high", high);
            bounds_[g][side] = edit;
        }
        addLabel(panel, QStringLiteral("-"), 70, 158);
        auto* sw = new QCheckBox(panel);
        sw->setObjectName(QStringLiteral("CBA%1").arg(g));
        sw->setGeometry(116, 158, 14, 14);
        connect(sw, &QCheckBox::toggled, this, [this, g](bool on) { SetGroupConditionSwitch(model(), g, on); });
        switches_[g] = sw;
        addLabel(panel, QStringLiteral("aktiv"), 132, 158);
    }

    connect(&model(), &Model::changed, this, [this](unsigned changes) {
        if (changes & Model::Conditions) repaintFromModel();
    });
}

void GroupConditionsWindow::formCreate() {
    placeAtCreation();
    repaintFromModel();
}

void GroupConditionsWindow::formActivate() {
    if (ToolWindow* main = windows().mainWindow(); main && main != this) move(main->pos() + QPoint(68, 380));
    GroupWindowActivated(model());
    repaintFromModel();
}

void GroupConditionsWindow::closeEvent(QCloseEvent* event) {
    GroupWindowClosed(model());
    ToolWindow::closeEvent(event);
}

void GroupConditionsWindow::showEvent(QShowEvent* event) {
    // A click anywhere outside the window leaves a bound edit, before the
    // click can act: no command sees a system built with other bounds.
    qApp->installEventFilter(outsidePresses_);
    ToolWindow::showEvent(event);
}

void GroupConditionsWindow::hideEvent(QHideEvent* event) {
    qApp->removeEventFilter(outsidePresses_);
    // Closed, or closed by a load: closing leaves a bound typed (a load has
    // dropped it already), a text the edit was not left with goes, and the
    // window opens again on the bounds stored. (A window the system hides,
    // with the main window minimised, comes back as it was.)
    if (!event->spontaneous()) {
        SettleTypedGroupBounds(model());
        for (int g = 1; g <= 3; ++g)
            for (QLineEdit* edit : bounds_[g]) {
                const QSignalBlocker block(edit);
                edit->setText(QString::number(GroupBound(model(), g, edit == bounds_[g][1])));
            }
    }
    ToolWindow::hideEvent(event);
}

void GroupConditionsWindow::showBound(int group, bool high, bool dropped) {
    QLineEdit* edit = bounds_[group][high ? 1 : 0];
    const int stored = GroupBound(model(), group, high);
    // What the user is typing stays on screen as long as it stands for the
    // stored bound, and until the edit is dropped.
    if (!dropped && isVisible() && (edit->text().isEmpty() || GroupBoundOfText(edit->text()) == stored)) return;
    if (edit->text() == QString::number(stored)) return;
    const QSignalBlocker block(edit);
    edit->setText(QString::number(stored));
}

void GroupConditionsWindow::repaintFromModel() {
    const Model& m = model();
    // Loading a system closes the window while it sets the boxes.
    if (m.GroupWindowOpen == 0 && isVisible()) hide();
    const bool dropped = std::exchange(editsDropped_, m.GroupBoundEditsDropped) != m.GroupBoundEditsDropped;
    for (int g = 1; g <= 3; ++g) {
        for (int n = 1; n <= 100; ++n) {
            QCheckBox* box = members_[g][n];
            const bool ticked = m.GroupConditionMember[g][n] != 0;
            if (box->isChecked() != ticked) {
                const QSignalBlocker block(box);
                box->setChecked(ticked);
            }
            const bool enabled = m.startNumberView.groupBoxEnabled[n];
            if (box->isEnabled() != enabled) box->setEnabled(enabled);
        }
        const bool on = m.GroupConditionActive[g] != 0;
        if (switches_[g]->isChecked() != on) {
            const QSignalBlocker block(switches_[g]);
            switches_[g]->setChecked(on);
        }
        showBound(g, false, dropped);
        showBound(g, true, dropped);
    }
}

void GroupConditionsWindow::leaveBoundEdit(QLineEdit* edit) {
    const int g = edit->property("group").toInt();
    const bool high = edit->property("high").toBool();
    if (const auto back = GroupBoundEditLeft(model(), g, high, edit->text())) {
        const QSignalBlocker block(edit);
        edit->setText(*back);
    }
}

bool GroupConditionsWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::FocusOut) return ToolWindow::eventFilter(watched, event);
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (!edit || !edit->property("group").isValid()) return ToolWindow::eventFilter(watched, event);
    // Focus moving to another control of the window leaves the edit and
    // checks its text; going over to another window (or a box the program
    // shows) or a pop-up over the edit does neither: the next press or key
    // given elsewhere leaves it (OutsidePresses).
    switch (static_cast<QFocusEvent*>(event)->reason()) {
    case Qt::PopupFocusReason:
    case Qt::ActiveWindowFocusReason:
        break;
    default:
        leaveBoundEdit(edit);
    }
    return ToolWindow::eventFilter(watched, event);
}
