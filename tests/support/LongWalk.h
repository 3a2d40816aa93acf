#pragma once
// Conditions that make a walk over every row slow without changing what it
// accepts: for tests that must act while a run is still going, however fast
// the engine gets.

#include "model/Model.h"

#include <cstdint>

// Switches on point conditions 1..100 as sum conditions that every row
// passes (points 1..15, bounds 0..1000).
inline void addSumConditionsEveryRowPasses(Model& m) {
    m.VlkvinstchJA = true;
    for (int c = 1; c <= 100; ++c) {
        for (int leg = 1; leg <= 7; ++leg)
            for (int h = 1; h <= 15; ++h) m.PointConditionPoints[c][leg][h] = static_cast<uint8_t>(h);
        m.PointConditionActive[c] = m.PointSumActive[c] = 1;
        m.PointSumMode[c] = 1;
        m.PointSumMin[c] = 0;
        m.PointSumMax[c] = 1000;
    }
}
