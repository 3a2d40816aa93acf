#pragma once
// Fixture for the tests that drive the model: every message, question and file
// dialog goes to recording dialogs, which answer from their queues.

#include "model/Model.h"
#include "model/ShownSystem.h"

#include "RecordingDialogs.h"

#include <gtest/gtest.h>

template <typename Dialogs = RecordingDialogs>
class ModelTest : public ::testing::Test {
protected:
    ModelTest() { m.setDialogs(&dialogs); }

    Model m;
    Dialogs dialogs;
};

// What a build read that tested every group, with these bounds.
inline GroupBoundsRead readingEveryGroup(const GroupBoundSet& bounds) {
    GroupBoundsRead read{};
    for (int g = 1; g <= 3; ++g) read[g] = bounds[g];
    return read;
}
