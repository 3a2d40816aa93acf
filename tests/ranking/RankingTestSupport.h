#pragma once
#include "model/Model.h"
#include "ranking/AbcdList.h"
#include "ranking/RankSetter.h"
#include "RankMarks.h"

#include <array>
#include <memory>

// A model as the main window's creation leaves it: the ABCD list set up.
inline std::unique_ptr<Model> makeModel() {
    auto m = std::make_unique<Model>();
    InitAbcdList(*m);
    return m;
}

// One press on the rank cell of leg, rank 1..4 (A..D) and start number h.
inline void rankClick(Model& m, int leg, int rank, int h) {
    m.RankClickCode = rank * 100 + h;
    SetRankLeg(m, leg);
}

// Ranks per leg as letters, e.g. "AAB" gives horses 1 and 2 rank A and horse 3
// rank B; "-" skips a horse.
inline void markLegs(Model& m, const std::array<const char*, 8>& legs) {
    for (int leg = 1; leg <= 7; ++leg) {
        const char* s = legs[leg];
        for (int h = 1; s[h - 1] != '\0'; ++h)
            if (s[h - 1] != '-') rankClick(m, leg, s[h - 1] - 'A' + 1, h);
    }
}
