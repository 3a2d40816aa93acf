#pragma once
// Holds a threaded walk's workers before its later parts until the test lets
// them go: a test that must cancel or press while the walk is still going
// arranges it so by construction, however fast the walk and however busy the
// machine, instead of hoping that the walk outlasts the test's first look.

#include "reduction/WalkWorkers.h"

#include <atomic>
#include <cstddef>

class HeldWalk {
public:
    // Every part from `firstHeld` on waits for release().
    explicit HeldWalk(size_t firstHeld)
        : gate_([this, firstHeld](size_t part) {
              if (part >= firstHeld) released_.wait(false);
          }) {}
    ~HeldWalk() { release(); }
    HeldWalk(const HeldWalk&) = delete;
    HeldWalk& operator=(const HeldWalk&) = delete;

    void release() {
        released_.store(true);
        released_.notify_all();
    }

private:
    std::atomic<bool> released_{false};
    ScopedPartGate gate_;
};
