#include "widgets/InputSwallower.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QWidget>

#include <utility>

namespace {

bool isUserInput(QEvent::Type type) {
    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::NonClientAreaMouseButtonRelease:
        case QEvent::NonClientAreaMouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::InputMethod:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            return true;
        default:
            return false;
    }
}

bool isLeftPress(const QEvent* event) {
    const QEvent::Type type = event->type();
    return (type == QEvent::MouseButtonPress || type == QEvent::NonClientAreaMouseButtonPress ||
            type == QEvent::MouseButtonDblClick) &&
           static_cast<const QMouseEvent*>(event)->button() == Qt::LeftButton;
}

}  // namespace

InputSwallower::InputSwallower(std::function<void()> leftPress)
    : modalAtStart_(QApplication::activeModalWidget()), leftPress_(std::move(leftPress)) {
    qApp->installEventFilter(this);
}

InputSwallower::~InputSwallower() {
    // What the user gave during the work is still on its way: in the window
    // system until the program reads it (a round trip makes sure it has all
    // been sent), then in the queue. It is taken here, and swallowed.
    QGuiApplication::sync();
    QCoreApplication::processEvents();
    qApp->removeEventFilter(this);
}

bool InputSwallower::reachesOwnDialog(QObject* receiver) const {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || modal == modalAtStart_) return false;
    // A shortcut or an action is judged by the widget it belongs to.
    QObject* owner = receiver;
    while (owner != nullptr && !owner->isWidgetType()) owner = owner->parent();
    // A window of the window system hands its input on to its widgets, which
    // are judged then; while a dialog is up, the toolkit lets only that
    // dialog's windows have it.
    if (owner == nullptr) return true;
    // The dialog, its controls, and the popups and dialogs opened over it. A
    // line edit's completion list is a popup of no parent: with the dialog up,
    // a popup can only be the dialog's (the file name's list as it is typed).
    for (QWidget* w = static_cast<QWidget*>(owner); w != nullptr; w = w->parentWidget()) {
        if (w == modal) return true;
        if (w->isWindow() && w->windowType() == Qt::Popup) return true;
    }
    return false;
}

bool InputSwallower::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    const bool input = isUserInput(type);
    // The user's close box on a window; the program's own closes go on.
    const bool closeBox = type == QEvent::Close && event->spontaneous() && watched->isWidgetType() &&
                          static_cast<QWidget*>(watched)->isWindow();
    if ((!input && !closeBox) || reachesOwnDialog(watched)) return QObject::eventFilter(watched, event);
    if (leftPress_ && isLeftPress(event)) leftPress_();
    if (closeBox) event->ignore();
    return true;
}
