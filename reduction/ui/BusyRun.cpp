#include "reduction/ui/BusyRun.h"

#include "model/Model.h"

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

namespace {

// Repaints at most this often while a run holds the thread.
constexpr int kRepaintMs = 30;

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

}  // namespace

BusyRun::BusyRun(Model& m) : m_(m), hook_([this](int n) { return poll(n); }), quietHook_([this] { return keepAlive(); }) {
    modalAtStart_ = QApplication::activeModalWidget();
    qApp->installEventFilter(this);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    showSigns(true);
    ++depth_;
}

BusyRun::~BusyRun() {
    --depth_;
    qApp->removeEventFilter(this);
    QApplication::restoreOverrideCursor();
    showSigns(false);
}

void BusyRun::showSigns(bool visible) {
    m_.display.busy = visible;
    m_.notify(Model::Busy);
}

bool BusyRun::poll(int acceptedRows) {
    // Once the walk is over the engine has written the final count with
    // " rader"; that text is shown at once and stays while the coupons are made.
    // Called for every 400 rows, hundreds of thousands of times in a long
    // walk: the text is only built when the label can be the final one.
    const QString& label = m_.display.LabelRadantal;
    const bool walkDone =
        label.endsWith(QLatin1String(" rader")) && label == QStringLiteral("%1 rader").arg(acceptedRows);
    if (walkDone || !repainted_ || sinceRepaint_.elapsed() >= kRepaintMs) {
        if (!walkDone) m_.display.LabelRadantal = QString::number(acceptedRows);
        m_.notify(Model::Busy);
        // Input is swallowed by the filter, so only painting and the press
        // that cancels get through; network replies wait for the run's end,
        // so that none of their handlers opens a box in the middle of it.
        QApplication::processEvents(QEventLoop::ExcludeSocketNotifiers);
        sinceRepaint_.start();
        repainted_ = true;
    }
    return cancelled_;
}

bool BusyRun::keepAlive() {
    if (!repainted_ || sinceRepaint_.elapsed() >= kRepaintMs) {
        QApplication::processEvents(QEventLoop::ExcludeSocketNotifiers);
        sinceRepaint_.start();
        repainted_ = true;
    }
    return cancelled_;
}

bool BusyRun::eventFilter(QObject* watched, QEvent* event) {
    // A message box shown by the run itself (more than 5500 coupons) must take
    // its OK; the box is modal, so nothing else is reachable meanwhile. A modal
    // window the run was started from is not such a box.
    QWidget* modal = QApplication::activeModalWidget();
    if (modal != nullptr && modal != modalAtStart_) return QObject::eventFilter(watched, event);
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::NonClientAreaMouseButtonPress ||
        type == QEvent::MouseButtonDblClick) {
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) cancelled_ = true;
        return true;
    }
    if (isUserInput(type)) return true;
    if (type == QEvent::Close && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) {
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}
