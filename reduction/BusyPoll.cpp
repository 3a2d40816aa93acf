/*
 * Each scope saves the previous poll and restores it on exit; PollBusyRun asks only the newest.
 */
#include "reduction/BusyPoll.h"

namespace {
const BusyPoll* installed = nullptr;
}

ScopedBusyPoll::ScopedBusyPoll(BusyPoll poll) : poll_(std::move(poll)), previous_(installed) { installed = &poll_; }

ScopedBusyPoll::~ScopedBusyPoll() { installed = previous_; }

bool PollBusyRun() { return installed != nullptr && *installed && (*installed)(); }
