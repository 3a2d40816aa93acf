#include "widgets/ToolWindow.h"

#include "model/Model.h"
#include "model/UserDialogs.h"
#include "widgets/Placement.h"
#include "widgets/Stacking.h"
#include "widgets/WindowLookup.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <QWindow>

#include <utility>

ToolWindow::ToolWindow(AppContext& ctx, const WindowSpec& spec, QSize clientSize)
    : QWidget(nullptr), ctx_(ctx), spec_(spec) {
    stacking::install();
    setObjectName(QString::fromLatin1(spec.objectName));
    if (spec.caption) {
        setWindowFlags(kFixedBorder);
        setWindowTitle(QString::fromUtf8(spec.caption));
    } else {
        setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    }
    if (spec.opening == Opening::Modal) setWindowModality(Qt::ApplicationModal);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    scroll_ = new QScrollArea(this);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidgetResizable(false);
    client_ = new QWidget;
    client_->setObjectName(QStringLiteral("client"));
    client_->setAutoFillBackground(true);
    scroll_->setWidget(client_);
    layout->addWidget(scroll_);
    setClientSize(clientSize);
}

void ToolWindow::setClientSize(QSize size) {
    client_->setFixedSize(size);
    if (resizable_) {
        resize(size);
        return;
    }
    fitToScreen();
}

// Neither the user nor a maximise can change the size; a screen too small
// for the window, frame included, gets it at the size the screen holds,
// scrolling. Placed by the window manager, not by the program, it then
// stands with its frame at the screen's edges that it fills.
void ToolWindow::fitToScreen() {
    const QSize designed = client_->size();
    const std::optional<QMargins> known = knownFrame();
    const QMargins frame = known ? *known : estimatedFrame();
    fittedFrame_ = frame;
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(QPoint(), designed.grownBy(frame));
    const QSize shown = placement::fittedToScreen(designed, frame, area);
    setMinimumSize(shown);
    setMaximumSize(designed);
    resize(shown);
    if (!known || !isVisible() || testAttribute(Qt::WA_Moved)) return;
    const QPoint at = placement::atEdgesItFills(QRect(frameGeometry().topLeft(), shown.grownBy(frame)), area);
    if (at != frameGeometry().topLeft()) move(at);
}

std::optional<QMargins> ToolWindow::knownFrame() const {
    const QWindow* window = windowHandle();
    if (!window) return std::nullopt;
    const QMargins frame = window->frameMargins();
    if (frame.isNull()) return std::nullopt;
    return frame;
}

// Until the window system has framed the window, the main window's frame
// stands in for its own, and before that the style's caption bar and borders.
QMargins ToolWindow::estimatedFrame() const {
    if (windowFlags() & Qt::FramelessWindowHint) return {};
    if (const ToolWindow* main = windows().mainWindow(); main && main != this)
        if (const std::optional<QMargins> frame = main->knownFrame()) return *frame;
    const int border = style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, this);
    return {border, border + style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this), border, border};
}

void ToolWindow::allowResize() {
    resizable_ = true;
    setMinimumSize(40, 40);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void ToolWindow::open() {
    // Placed before it is shown: with the best guess at its frame by now.
    if (!resizable_ && !knownFrame()) fitToScreen();
    opening_ = true;
    try {
        formActivate();
    } catch (const std::exception& e) {
        model().dialogs().error(QString::fromUtf8(e.what()));
    }
    show();
    raise();
    activateWindow();
    opening_ = false;
}

void ToolWindow::placeAtCreation() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    move(placement::atCreation(pos(), screen->size().width()));
}

void ToolWindow::centreOverMainWindow() {
    ToolWindow* main = windows().mainWindow();
    if (!main || main == this) return;
    const QScreen* screen = main->screen() ? main->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(main->frameGeometry().topLeft(), size());
    move(placement::centredOver(main->frameGeometry(), frameGeometry().size(), area));
}

void ToolWindow::retire() {
    retired_ = true;
    QObjectList objects{this};
    objects += findChildren<QObject*>();
    for (QObject* o : objects) {
        o->blockSignals(true);
        QObject::disconnect(&model(), nullptr, o, nullptr);
        // The focus moves and windows come and go while the set is freed.
        QObject::disconnect(qApp, nullptr, o, nullptr);
        qApp->removeEventFilter(o);
        o->removeEventFilter(this);
    }
}

void ToolWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    refitToFrame();
    if (!centreWhenFirstShown_) return;
    centreWhenFirstShown_ = false;
    centreOverMainWindow();
}

void ToolWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    // A window manager frames the window after it is shown, moving it.
    refitToFrame();
}

void ToolWindow::refitToFrame() {
    if (resizable_) return;
    if (const std::optional<QMargins> known = knownFrame(); known && *known != fittedFrame_) fitToScreen();
}

void ToolWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // A fixed border offers no maximise box; a window manager that maximises
    // anyway (a double click on the caption) is undone.
    if (event->type() == QEvent::WindowStateChange && !resizable_ && (windowState() & Qt::WindowMaximized))
        setWindowState(windowState() & ~Qt::WindowMaximized);
    if (event->type() != QEvent::ActivationChange) return;
    if (keepBehindDialogs_) {
        if (!isActiveWindow()) {
            behindDialog_ = QApplication::activeModalWidget() != nullptr;
            return;
        }
        if (std::exchange(behindDialog_, false)) return;
    }
    if (isActiveWindow() && !opening_ && !retired_) formActivate();
}
