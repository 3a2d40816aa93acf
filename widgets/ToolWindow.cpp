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
#include <QVBoxLayout>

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
    // Neither the user nor a maximise can change the size; a screen smaller
    // than the window gets it at the screen's size, scrolling.
    QSize shown = size;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) shown = size.boundedTo(screen->availableSize());
    setMinimumSize(shown);
    setMaximumSize(size);
    resize(shown);
}

void ToolWindow::allowResize() {
    resizable_ = true;
    setMinimumSize(40, 40);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void ToolWindow::open() {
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
    if (!centreWhenFirstShown_) return;
    centreWhenFirstShown_ = false;
    centreOverMainWindow();
}

void ToolWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // A fixed border offers no maximise box; a window manager that maximises
    // anyway (a double click on the caption) is undone.
    if (event->type() == QEvent::WindowStateChange && !resizable_ && (windowState() & Qt::WindowMaximized))
        setWindowState(windowState() & ~Qt::WindowMaximized);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !opening_ && !retired_)
        formActivate();
}
