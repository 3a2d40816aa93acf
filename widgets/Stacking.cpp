#include "widgets/Stacking.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <vector>

namespace {

// Changes the hint on a shown window without hiding it: QWidget::setWindowFlags
// would re-create the window, while the native window takes the hint as it is.
void setStaysOnTop(QWidget* w, bool on) {
    Qt::WindowFlags flags = w->windowFlags();
    if (flags.testFlag(Qt::WindowStaysOnTopHint) == on) return;
    flags.setFlag(Qt::WindowStaysOnTopHint, on);
    w->overrideWindowFlags(flags);
    if (QWindow* native = w->windowHandle()) native->setFlags(flags);
}

bool isModalWindow(const QObject* o) {
    const auto* w = qobject_cast<const QWidget*>(o);
    return w && w->isWindow() && w->isModal();
}

class ModalWatcher : public QObject {
public:
    std::vector<QPointer<QWidget>> keptOnTop;

    // Gives the kept windows their hint back unless a modal window other than
    // `leaving` is still shown.
    void restack(const QWidget* leaving) {
        const QWidgetList windows = QApplication::topLevelWidgets();
        const bool modalShown = std::any_of(windows.begin(), windows.end(), [leaving](const QWidget* w) {
            return w != leaving && w->isVisible() && w->isModal();
        });
        for (const QPointer<QWidget>& w : keptOnTop)
            if (w) setStaysOnTop(w, !modalShown);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        const QEvent::Type type = e->type();
        if ((type == QEvent::Show || type == QEvent::Hide) && isModalWindow(o)) {
            auto* w = static_cast<QWidget*>(o);
            // The show event comes before the native window is mapped, so a
            // dialog is above from its first appearance.
            if (type == QEvent::Show && qobject_cast<QDialog*>(w)) setStaysOnTop(w, true);
            restack(type == QEvent::Hide ? w : nullptr);
        }
        return false;
    }
};

ModalWatcher* watcher() {
    static QPointer<ModalWatcher> instance;
    if (!instance && qApp) {
        instance = new ModalWatcher;
        instance->setParent(qApp);
        qApp->installEventFilter(instance);
    }
    return instance;
}

}  // namespace

namespace stacking {

void install() { (void)watcher(); }

void keepOnTop(QWidget* window) {
    ModalWatcher* w = watcher();
    if (!w) return;
    std::erase_if(w->keptOnTop, [](const QPointer<QWidget>& kept) { return kept.isNull(); });
    w->keptOnTop.emplace_back(window);
    w->restack(nullptr);
}

}  // namespace stacking
