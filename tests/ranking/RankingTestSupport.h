#pragma once
#include "model/Model.h"
#include "ranking/AbcdList.h"
#include "ranking/RankSetter.h"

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

inline int rankOf(const Model& m, int leg, int h) { return m.HorseRanks[leg].b[0][h]; }
inline int countOf(const Model& m, int leg, int rank) { return m.HorseRanks[leg].b[rank][0]; }
