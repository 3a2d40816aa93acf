#pragma once
// Horse ranks read and written straight in the model's rank table, without
// the rank setter's recount: for tests and benchmarks that need a ranked field
// and nothing more. Header only, so the benchmarks can use it as well.

#include "model/Model.h"

#include <cstdint>

// The rank of horse h of leg (0 for none), and how many horses of leg have
// rank r.
inline int rankOf(const Model& m, int leg, int h) { return m.HorseRanks[leg].b[0][h]; }
inline int countOf(const Model& m, int leg, int rank) { return m.HorseRanks[leg].b[rank][0]; }

// Gives horse h of leg rank r (1..4 for A..D, 0 for none). The horse leaves
// the rank it had, so the per-rank marks and counts stay right.
inline void setHorseRank(Model& m, int leg, int h, int r) {
    auto& b = m.HorseRanks[leg].b;
    const int old = b[0][h];
    if (old != 0) {
        b[old][h] = 0;
        --b[old][0];
    }
    b[0][h] = static_cast<uint8_t>(r);
    if (r != 0) {
        b[r][h] = 1;
        ++b[r][0];
    }
}
