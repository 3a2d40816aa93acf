#include "conditions/ui/GroupConditionsWindow.h"

#include "conditions/GroupConditions.h"
#include "model/Colours.h"
#include "model/Model.h"
#include "widgets/Stacking.h"
#include "widgets/WidgetLook.h"
#include "widgets/WindowLookup.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QValidator>

#include <optional>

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

GroupConditionsWindow::GroupConditionsWindow(AppContext& ctx, const WindowSpec& spec) : ToolWindow(ctx, spec, QSize(633, 184)) {
    setWindowFlags(kFixedBorder);
    stacking::keepOnTop(this);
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
            // What is typed is shown, not in force, until the edit is left.
            connect(edit, &QLineEdit::textEdited, this,
                    [this, g, high](const QString& text) { GroupBoundTyped(model(), g, high, text); });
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
    // Closing leaves a bound edit: the bound typed is taken, without a
    // notice, and the edit opens again on the bound in force.
    TakeTypedGroupBounds(model());
    GroupWindowClosed(model());
    ToolWindow::closeEvent(event);
}

void GroupConditionsWindow::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) showBoundsInForce();
    ToolWindow::showEvent(event);
}

void GroupConditionsWindow::hideEvent(QHideEvent* event) {
    // Closed, or closed by a load, which drops what was typed: the edits
    // show the bounds in force. (A window the system hides, with the main
    // window minimised, comes back as it was.)
    if (!event->spontaneous()) showBoundsInForce();
    ToolWindow::hideEvent(event);
}

void GroupConditionsWindow::showBound(int group, bool high, bool always) {
    QLineEdit* edit = bounds_[group][high ? 1 : 0];
    const int shown = GroupBoundShown(model(), group, high);
    // A text the bettor typed stays as he typed it while it stands for the
    // bound shown ("07" for 7, "150" for 100, an empty one for the bound in force).
    const int standsFor = GroupBoundOfText(edit->text()).value_or(GroupBound(model(), group, high));
    if (!always && standsFor == shown) return;
    if (edit->text() == QString::number(shown)) return;
    const QSignalBlocker block(edit);
    edit->setText(QString::number(shown));
}

void GroupConditionsWindow::showBoundsInForce() {
    ShowGroupBoundsInForce(model());
    for (int g = 1; g <= 3; ++g) {
        showBound(g, false, true);
        showBound(g, true, true);
    }
}

void GroupConditionsWindow::repaintFromModel() {
    const Model& m = model();
    // Loading a system closes the window while it sets the boxes.
    if (m.GroupWindowOpen == 0 && isVisible()) hide();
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
        showBound(g, false, false);
        showBound(g, true, false);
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
    // shows) or a pop-up over the edit does neither: the text stays the
    // user's until he comes back and leaves it, closes the window, or a
    // press that reads the bounds takes it.
    switch (static_cast<QFocusEvent*>(event)->reason()) {
    case Qt::PopupFocusReason:
    case Qt::ActiveWindowFocusReason:
        break;
    default:
        leaveBoundEdit(edit);
    }
    return ToolWindow::eventFilter(watched, event);
}
