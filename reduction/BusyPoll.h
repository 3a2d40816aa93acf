#pragma once
// The hook through which long walks other than the conditional build (the
// payout estimate, the win chance) reach the busy run: it lets the windows
// repaint and says whether the user pressed to cancel. The window side
// installs it for the length of a run; without one a walk runs to its end.

#include <QElapsedTimer>

#include <functional>

// Returns true when the run is to stop.
using BusyPoll = std::function<bool()>;

class ScopedBusyPoll {
public:
    explicit ScopedBusyPoll(BusyPoll poll);
    ~ScopedBusyPoll();
    ScopedBusyPoll(const ScopedBusyPoll&) = delete;
    ScopedBusyPoll& operator=(const ScopedBusyPoll&) = delete;

private:
    BusyPoll poll_;
    const BusyPoll* previous_;
};

// Asks the installed hook; false when none is installed.
bool PollBusyRun();

// A walk's clock: due() is true at the first call and then once every
// `intervalMs`, so a walk polls on time however few rows it accepts. Checking
// the clock costs little, but a walk calls check() only every so many steps.
class PollClock {
public:
    explicit PollClock(int intervalMs = 30) : intervalMs_(intervalMs) {}
    bool due() {
        if (started_ && timer_.elapsed() < intervalMs_) return false;
        timer_.start();
        started_ = true;
        return true;
    }

private:
    QElapsedTimer timer_;
    int intervalMs_;
    bool started_ = false;
};
