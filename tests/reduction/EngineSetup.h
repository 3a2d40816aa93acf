#pragma once
// Setting up marks, combination filters and conditions for the engine tests,
// and a literal, slow conditional build to compare the engine with.

#include "model/Model.h"
#include "RankMarks.h"
#include "reduction/ConditionalBuilder.h"
#include "reduction/RowConditions.h"

#include <random>
#include <vector>

namespace enginetest {

// Plane 9 from the marks (every leg has a horse of the combination's letter)
// and planes 10..12 set to 1.
void recountPlanes(Model& m);
// Marks `perLeg[leg]` horses in each leg with ranks cycling A, B, C, D from
// start number `first`.
void markLegs(Model& m, const std::array<int, 8>& perLeg, int first = 1);

// A random marking (1..maxPerLeg horses per leg, random ranks and start
// numbers), random combination filters and random conditions of every kind.
void randomSetup(Model& m, std::mt19937& rng, int maxPerLeg);

// Records the progress calls and cancels at a chosen one.
struct ProgressLog {
    std::vector<int> calls;
    int cancelAtCall = -1;  // index into calls; -1 never
    BuildProgress callback() {
        return [this](int n) {
            calls.push_back(n);
            return cancelAtCall >= 0 && static_cast<int>(calls.size()) - 1 == cancelAtCall;
        };
    }
};

// The conditional build written out step by step as the program's own rules
// say: combination by combination with an odometer, selection sort, merge
// passes over the whole table, exchange sort of the coupons.
void LiteralBuildSystemWithRowConditions(Model& m, const BuildProgress& progress);

// Every row of the ranked horses (legs 1..7) whose combination passes plane
// 0 and that passes RowPassesConditions, as rows by leg.
std::vector<Row> BruteForceAcceptedRows(Model& m);

}  // namespace enginetest
