#pragma once
// The user's input held off a piece of work on the user-interface thread:
// while it lives every click, key, wheel turn and shortcut is swallowed, and
// so is a window's close box, but paint, timer and other events go on. Only
// the boxes and dialogs that open during the work (modal, and their popups)
// take input. When it ends it takes and swallows what the user gave meanwhile
// and still waits in the window system or the event queue, so that nothing
// clicked or typed during the work acts after it.

#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

class InputSwallower : public QObject {
public:
    // `leftPress`, when given, is told of every left press swallowed.
    explicit InputSwallower(std::function<void()> leftPress = {});
    ~InputSwallower() override;
    InputSwallower(const InputSwallower&) = delete;
    InputSwallower& operator=(const InputSwallower&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool reachesOwnDialog(QObject* receiver) const;

    // A modal window the work was started from is not one of its dialogs.
    QPointer<QWidget> modalAtStart_;
    std::function<void()> leftPress_;
};
