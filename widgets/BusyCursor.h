#pragma once
// The hourglass for the length of a piece of work on the user-interface
// thread, and the ordinary arrow over it while a box or dialog waits for the
// user in the middle of that work.

#include <QApplication>
#include <QCursor>

class BusyCursor {
public:
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

// Made around every box and dialog: the user is never asked under the hourglass.
class ArrowWhileAsking {
public:
    ArrowWhileAsking() : over_(QApplication::overrideCursor() != nullptr) {
        if (over_) QApplication::setOverrideCursor(Qt::ArrowCursor);
    }
    ~ArrowWhileAsking() {
        if (over_) QApplication::restoreOverrideCursor();
    }
    ArrowWhileAsking(const ArrowWhileAsking&) = delete;
    ArrowWhileAsking& operator=(const ArrowWhileAsking&) = delete;

private:
    bool over_;
};
