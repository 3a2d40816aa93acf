#include "grading/PriorityOrder.h"

#include "model/Model.h"

#include <algorithm>

void StepPriorityBox(Model& m, int leg, int position) {
    if (leg < 1 || leg > 7 || position < 1 || position > 15) return;
    auto& order = m.ReserveFallbackOrder[leg];
    const int top = std::clamp<int>(m.LegHorseCount[leg], 1, 15);
    const int old = order[position];
    int v = old;
    // A leg holds at most 15 numbers, so a free one turns up within 16 steps;
    // the bound only guards a box that has none left to take.
    for (int steps = 0;; ++steps) {
        if (steps > 16) return;
        ++v;
        if (v > top) {
            if (position >= 10) {
                order[position] = 0;
                m.notify(Model::Grading);
                return;
            }
            v = 1;
        }
        bool shownToTheLeft = false;
        for (int p = 1; p < position; ++p) shownToTheLeft = shownToTheLeft || order[p] == v;
        if (!shownToTheLeft) break;
    }
    order[position] = static_cast<uint8_t>(v);
    for (int q = position + 1; q <= 15; ++q)
        if (order[q] == v) {
            order[q] = static_cast<uint8_t>(old);
            break;
        }
    m.notify(Model::Grading);
}
