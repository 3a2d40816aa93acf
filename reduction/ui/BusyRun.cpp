#include "reduction/ui/BusyRun.h"

#include "model/Model.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QWidget>

#include <functional>

namespace {

// Repaints at most this often while a run holds the thread.
constexpr int kRepaintMs = 30;

// The place of the busy signs beside the main window's result labels.
QWidget* client(QWidget* main) {
    QWidget* c = main ? main->findChild<QWidget*>(QStringLiteral("client")) : nullptr;
    if (c) return c;
    QLabel* rows = main ? main->findChild<QLabel*>(QStringLiteral("LabelRadantal")) : nullptr;
    return rows ? rows->parentWidget() : main;
}

template <typename T>
T* findOrMake(QWidget* parent, const QString& name, const std::function<T*()>& make) {
    if (T* w = parent->findChild<T*>(name)) return w;
    T* w = make();
    w->setObjectName(name);
    w->hide();
    return w;
}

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

BusyRun::BusyRun(QWidget* mainWindow, Model& m)
    : main_(mainWindow), m_(m), hook_([this](int n) { return poll(n); }), quietHook_([this] { return pollQuiet(); }) {
    if (QWidget* parent = client(main_)) {
        signs_ << findOrMake<QFrame>(parent, QStringLiteral("Venta1"), [parent] {
            auto* f = new QFrame(parent);
            f->setGeometry(620, 8, 110, 66);
            f->setFrameShape(QFrame::Box);
            f->setAutoFillBackground(true);
            QPalette pal = f->palette();
            pal.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0x80));
            f->setPalette(pal);
            return f;
        });
        signs_ << findOrMake<QLabel>(parent, QStringLiteral("Venta2"), [parent] {
            auto* l = new QLabel(QStringLiteral("Beräknar"), parent);
            l->move(630, 12);
            l->adjustSize();
            return l;
        });
        signs_ << findOrMake<QLabel>(parent, QStringLiteral("Venta3"), [parent] {
            auto* l = new QLabel(QStringLiteral("VÄNTA!"), parent);
            QFont font = l->font();
            font.setBold(true);
            l->setFont(font);
            l->move(630, 28);
            l->adjustSize();
            return l;
        });
        signs_ << findOrMake<QPushButton>(parent, QStringLiteral("Avbrytknapp"), [parent] {
            auto* b = new QPushButton(QStringLiteral("Avbryt"), parent);
            b->setGeometry(630, 46, 90, 22);
            return b;
        });
    }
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
    for (QWidget* w : signs_) {
        w->setVisible(visible);
        if (visible) w->raise();
    }
    m_.display.busy = visible;
}

bool BusyRun::poll(int acceptedRows) {
    // Once the walk is over the engine has written the final count with
    // " rader"; that text is shown at once and stays while the coupons are made.
    const QString finalText = QStringLiteral("%1 rader").arg(acceptedRows);
    const bool walkDone = m_.display.LabelRadantal == finalText;
    if (walkDone || !repainted_ || sinceRepaint_.elapsed() >= kRepaintMs) {
        if (main_)
            if (QLabel* rows = main_->findChild<QLabel*>(QStringLiteral("LabelRadantal")))
                rows->setText(walkDone ? finalText : QString::number(acceptedRows));
        // Input is swallowed by the filter, so only painting and the press
        // that cancels get through; network replies wait for the run's end,
        // so that none of their handlers opens a box in the middle of it.
        QApplication::processEvents(QEventLoop::ExcludeSocketNotifiers);
        sinceRepaint_.start();
        repainted_ = true;
    }
    return cancelled_;
}

bool BusyRun::pollQuiet() {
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
