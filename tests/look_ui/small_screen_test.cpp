// Windows larger than the screen: the frame fits the screen and the scroll
// bars reach every control; the main window stands whole on the screen, its
// scroll bars with it. The windows that are too big for the plain run's
// screen show this; run on a 640 x 480 screen (the test entry
// test_look_ui_small_screen), the main window does too.

#include "WindowTest.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace {

struct SmallScreen : WindowTest<> {
    SmallScreen() { createWindows(); }

    static QRect area() { return QGuiApplication::primaryScreen()->availableGeometry(); }

    // The frame around a shown window's client area.
    static QMargins frameOf(const QWidget* w) {
        const QRect f = w->frameGeometry(), g = w->geometry();
        return {g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom()};
    }

    static bool onScreen(const QWidget* w) {
        return area().contains(QRect(w->mapToGlobal(QPoint(0, 0)), w->size()));
    }

    // A control that its own box shows, wholly or in part: not one that a
    // panel of the window hides or scrolls away by itself.
    static bool shownOnItsBox(const QWidget* c, const QWidget* client) {
        for (; c != client; c = c->parentWidget())
            if (!c->isVisible() || !c->parentWidget()->rect().intersects(c->geometry())) return false;
        return true;
    }

    // Checks that the frame of the shown window `w` fits the screen and that
    // every control of `w` can be scrolled wholly into view; with `onIt`,
    // also that the frame and the scroll bars stand on the screen.
    static void expectReachable(ToolWindow* w, bool onIt) {
        SCOPED_TRACE(w->objectName().toStdString());
        const QRect frame = w->frameGeometry();
        EXPECT_LE(frame.width(), area().width());
        EXPECT_LE(frame.height(), area().height());
        if (onIt)
            EXPECT_TRUE(area().contains(frame))
                << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
        auto* scroll = w->findChild<QScrollArea*>();
        ASSERT_NE(scroll, nullptr);
        for (QScrollBar* bar : {scroll->horizontalScrollBar(), scroll->verticalScrollBar()}) {
            if (bar->maximum() == 0) continue;
            EXPECT_TRUE(bar->isVisible());
            if (onIt) EXPECT_TRUE(onScreen(bar));
        }
        QWidget* view = scroll->viewport();
        QWidget* client = w->client();
        for (QWidget* c : client->findChildren<QWidget*>()) {
            if (!qobject_cast<QAbstractButton*>(c) && !qobject_cast<QLineEdit*>(c) &&
                !qobject_cast<QAbstractSpinBox*>(c))
                continue;
            if (!shownOnItsBox(c, client)) continue;
            const QRect r(c->mapTo(client, QPoint(0, 0)), c->size());
            scroll->ensureVisible(r.center().x(), r.center().y(), r.width() / 2 + 1, r.height() / 2 + 1);
            const QRect at(c->mapTo(view, QPoint(0, 0)), c->size());
            EXPECT_TRUE(view->rect().contains(at)) << c->objectName().toStdString();
        }
    }
};

TEST_F(SmallScreen, EveryWindowTooBigForTheScreenFitsItFrameIncludedAndScrollsToEveryControl) {
    int tooBig = 0;
    for (ToolWindow* w : windows->inOrder()) {
        if (!w->fixedBorder() || !w->spec().caption) continue;
        // The frame is known once the window has been shown.
        w->show();
        QApplication::processEvents();
        const QSize framed = w->client()->size().grownBy(frameOf(w));
        if (framed.width() > area().width() || framed.height() > area().height()) {
            ++tooBig;
            // Some place themselves beside the main window, as designed.
            expectReachable(w, false);
        }
        w->hide();
    }
    EXPECT_GT(tooBig, 0);
}

TEST_F(SmallScreen, TheMainWindowStandsOnTheScreenWithItsCommandButtonsInReach) {
    ToolWindow* main = windows->mainWindow();
    main->show();
    QApplication::processEvents();
    const QSize framed = main->client()->size().grownBy(frameOf(main));
    if (area().contains(QRect(area().topLeft(), framed))) GTEST_SKIP() << "the screen holds the whole main window";
    expectReachable(main, true);
    // Among them the column at the window's right edge, which the screen
    // cuts off.
    QStringList shown;
    for (const QPushButton* b : main->client()->findChildren<QPushButton*>())
        if (b->isVisibleTo(main->client())) shown << b->text();
    for (const char* caption : {"Se kup.", "Text", "Rätta", "Chans", "%", "Reserver"})
        EXPECT_TRUE(shown.contains(QString::fromUtf8(caption))) << caption;
}

}  // namespace
