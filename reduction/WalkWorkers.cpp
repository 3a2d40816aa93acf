#include "reduction/WalkWorkers.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace {

int configured = 0;  // 0: one per core
std::atomic<int> running{0};
// Set only while no walk runs: the workers read it after they are started.
const ScopedPartGate::Gate* partGate = nullptr;

// How long the calling thread waits for a part before it looks at the user.
constexpr auto kIdleEvery = std::chrono::milliseconds(10);

}  // namespace

int WalkWorkerCount() {
    if (configured > 0) return configured;
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

ScopedWalkWorkers::ScopedWalkWorkers(int workers) : previous_(configured) { configured = std::max(1, workers); }

ScopedWalkWorkers::~ScopedWalkWorkers() { configured = previous_; }

int RunningWalkWorkers() { return running.load(); }

ScopedPartGate::ScopedPartGate(Gate gate) : gate_(std::move(gate)), previous_(partGate) { partGate = &gate_; }

ScopedPartGate::~ScopedPartGate() { partGate = previous_; }

bool RunPartsInOrder(const PartRun& r, std::atomic<bool>& stop) {
    if (r.parts == 0) return true;
    // Parts come and go thousands of times a second: the flags are atomics,
    // and the mutex and the wake-ups (system calls, dear on a virtual
    // machine) are used only when a side really waits.
    std::mutex mutex;
    std::condition_variable doneChanged, takenChanged;
    std::vector<std::atomic<char>> done(r.parts);
    std::atomic<size_t> nextPart{0};
    std::atomic<size_t> taken{0};
    std::atomic<bool> callerWaits{false};
    std::atomic<int> workersWait{0};
    auto wake = [&](std::condition_variable& cv, bool all) {
        { std::lock_guard<std::mutex> lock(mutex); }
        all ? cv.notify_all() : cv.notify_one();
    };

    auto work = [&] {
        running.fetch_add(1);
        for (;;) {
            if (stop.load(std::memory_order_relaxed)) break;
            const size_t i = nextPart.fetch_add(1);
            if (i >= r.parts) break;
            if (r.window != 0 && i >= taken.load() + r.window) {
                // Woken a quarter window at a time (a wake-up is a system
                // call), and looking again now and then regardless.
                std::unique_lock<std::mutex> lock(mutex);
                workersWait.fetch_add(1);
                while (!(i < taken.load() + r.window || stop.load())) takenChanged.wait_for(lock, kIdleEvery);
                workersWait.fetch_sub(1);
            }
            if (partGate) (*partGate)(i);
            if (stop.load(std::memory_order_relaxed)) break;
            r.run(i);
            done[i].store(1);
            if (callerWaits.load()) wake(doneChanged, false);
        }
        running.fetch_sub(1);
    };

    const int workers = static_cast<int>(std::clamp<size_t>(static_cast<size_t>(std::max(1, r.workers)), 1, r.parts));
    bool completed = true;
    {
        std::vector<std::jthread> threads;
        threads.reserve(static_cast<size_t>(workers));
        for (int w = 0; w < workers; ++w) threads.emplace_back(work);

        auto lastIdle = std::chrono::steady_clock::now();
        for (size_t next = 0; next < r.parts && completed;) {
            if (!done[next].load()) {
                std::unique_lock<std::mutex> lock(mutex);
                callerWaits.store(true);
                doneChanged.wait_for(lock, kIdleEvery, [&] { return done[next].load() != 0; });
                callerWaits.store(false);
            }
            // Every part that is done by now is taken without waiting.
            while (next < r.parts && completed && done[next].load()) {
                if (r.take && r.take(next)) completed = false;
                ++next;
                if (r.window != 0) {
                    taken.store(next);
                    if (next % std::max<size_t>(1, r.window / 4) == 0 && workersWait.load() > 0) wake(takenChanged, true);
                }
            }
            // The user is heard on time however fast or slow the parts come.
            const auto now = std::chrono::steady_clock::now();
            if (completed && next < r.parts && now - lastIdle >= kIdleEvery) {
                lastIdle = now;
                if (r.idle && r.idle()) completed = false;
            }
        }
        if (!completed) {
            stop.store(true);
            wake(takenChanged, true);
        }
        // The threads are joined here, on every way out.
    }
    return completed;
}
