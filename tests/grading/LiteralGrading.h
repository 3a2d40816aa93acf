#pragma once
// A literal grader's pieces, written out apart from the program's own coupon
// and grading code: the reserves of a leg per mode, the candidates that
// replace a scratched horse, and where each choice of a leg is graded.

#include "model/Model.h"
#include "HorseMasks.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace literal {

using Coupon = std::array<std::vector<int>, 8>;  // [leg 1..7] start numbers

inline bool contains(const std::vector<int>& s, int h) { return std::find(s.begin(), s.end(), h) != s.end(); }

// The two reserves of a leg holding `s`, mode by mode.
inline std::pair<int, int> reserves(const Model& m, int leg, const std::vector<int>& s) {
    const auto& order = m.ReserveOrder[leg];
    switch (m.ReserveMode) {
    case 3: return {m.FixedReserves[leg][1], m.FixedReserves[leg][2]};
    case 2: {
        std::vector<int> free;
        for (int slot = 1; slot <= 15 && free.size() < 2; ++slot)
            if (!contains(s, order[slot])) free.push_back(order[slot]);
        if (free.empty()) return {order[14], order[15]};
        if (free.size() == 1) return {free[0], order[15]};
        return {free[0], free[1]};
    }
    case 4: {
        int b = 0;
        for (int slot = 1; slot <= 15; ++slot)
            if (contains(s, order[slot])) b = slot;
        if (b == 15) return {order[14], order[15]};
        if (b == 14) return {order[15], order[14]};
        return {order[b + 1], order[b + 2]};
    }
    default: return {0, 0};
    }
}

// The two reserves and the first `fallbackPositions` horses of the priority
// order, with the unusable ones (scratched, or a priority horse on the
// coupon) set to 0.
inline std::vector<int> candidates(const Model& m, int leg, const std::vector<int>& s, int fallbackPositions) {
    const auto [r1, r2] = reserves(m, leg, s);
    std::vector<int> c{r1, r2};
    for (int p = 1; p <= fallbackPositions; ++p) c.push_back(m.ReserveFallbackOrder[leg][p]);
    for (size_t i = 0; i < c.size(); ++i)
        if (c[i] == 0 || m.GradingScratched[leg][c[i]] == 1 || (i >= 2 && contains(s, c[i]))) c[i] = 0;
    return c;
}

// Each choice of a coupon leg, in start-number order, and the horse it is
// graded as: 0 for a running horse (graded as itself), else the first unused
// candidate that replaces the scratched horse (0 when none is left).
inline std::vector<std::pair<int, int>> choices(const Model& m, int leg, std::vector<int> s, int fallbackPositions) {
    std::sort(s.begin(), s.end());
    std::vector<int> c = candidates(m, leg, s, fallbackPositions);
    std::vector<std::pair<int, int>> out;
    for (int h : s) {
        int to = 0;
        if (m.GradingScratched[leg][h] == 1)
            for (int& k : c)
                if (k != 0) {
                    to = k;
                    k = 0;
                    break;
                }
        out.push_back({h, to});
    }
    return out;
}

}  // namespace literal
