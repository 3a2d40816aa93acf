#pragma once
// The long walks split into parts that worker threads walk at the same time.
// The parts are handed out in ascending order and handed back to the calling
// thread in that same order, so whatever the caller builds from them comes
// out as one walk from start to end would give it. Workers touch nothing but
// their own part's output; the caller does everything else.

#include <atomic>
#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

// Workers for a walk: one per core unless set (ScopedWalkWorkers).
int WalkWorkerCount();

// While alive, walks use `workers` threads (at least 1).
class ScopedWalkWorkers {
public:
    explicit ScopedWalkWorkers(int workers);
    ~ScopedWalkWorkers();
    ScopedWalkWorkers(const ScopedWalkWorkers&) = delete;
    ScopedWalkWorkers& operator=(const ScopedWalkWorkers&) = delete;

private:
    int previous_;
};

// Worker threads alive at this moment, in every walk.
int RunningWalkWorkers();

// For tests that must act while a walk is surely still going, on any machine
// and under any load: while alive, every worker calls `gate(i)` before it
// begins part i, and the gate may hold it there. Installed around a walk,
// never during one; the program installs none.
class ScopedPartGate {
public:
    using Gate = std::function<void(size_t part)>;
    explicit ScopedPartGate(Gate gate);
    ~ScopedPartGate();
    ScopedPartGate(const ScopedPartGate&) = delete;
    ScopedPartGate& operator=(const ScopedPartGate&) = delete;

private:
    Gate gate_;
    const Gate* previous_;
};

struct PartRun {
    size_t parts = 0;
    int workers = 1;
    // On a worker: walk part i into its own output. It should give up soon
    // after `stop` is set.
    std::function<void(size_t)> run;
    // On the calling thread, parts 0, 1, 2, ... each once it is done; true
    // cancels the run.
    std::function<bool(size_t)> take;
    // On the calling thread now and then while it waits for the next part;
    // true cancels the run.
    std::function<bool()> idle;
    // When not 0: no part is begun this many parts or more ahead of the next
    // one to take, so that the parts' outputs waiting for the calling thread
    // stay few.
    size_t window = 0;
};

// Runs every part and returns true, or false when `take` or `idle` cancelled;
// either way every worker has ended when it returns. `stop` is the flag the
// parts watch: it is set on a cancel.
bool RunPartsInOrder(const PartRun& r, std::atomic<bool>& stop);

// Output buffers handed round between the parts: a part's buffer, once taken,
// goes back for a later part, so that a walk does not keep asking the system
// for fresh memory (and faulting its pages in) thousands of times over.
template <typename T>
class BufferPool {
public:
    std::vector<T> get() {
        std::lock_guard<std::mutex> lock(mutex_);
        if (free_.empty()) return {};
        std::vector<T> v = std::move(free_.back());
        free_.pop_back();
        return v;
    }
    void put(std::vector<T>& v) {
        v.clear();
        std::lock_guard<std::mutex> lock(mutex_);
        free_.push_back(std::move(v));
        v = {};
    }

private:
    std::mutex mutex_;
    std::vector<std::vector<T>> free_;
};
