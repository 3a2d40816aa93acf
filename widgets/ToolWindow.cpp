#include "widgets/ToolWindow.h"

#include "model/Model.h"
#include "model/UserDialogs.h"
#include "widgets/Placement.h"
#include "widgets/WindowLookup.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

ToolWindow::ToolWindow(AppContext& ctx, const WindowSpec& spec, QSize clientSize)
    : QWidget(nullptr), ctx_(ctx), spec_(spec) {
    setObjectName(QString::fromLatin1(spec.objectName));
    if (spec.caption) setWindowTitle(QString::fromUtf8(spec.caption));
    else setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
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
    resize(size);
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

void ToolWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!centreWhenFirstShown_) return;
    centreWhenFirstShown_ = false;
    centreOverMainWindow();
}

void ToolWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !opening_) formActivate();
}
