#include "conditions/PointConditionRule.h"

#include "model/Model.h"

#include <algorithm>

double PointProductBound(int mantissa, int zeros, bool* ok) {
    *ok = true;
    switch (zeros) {
    case 0: return static_cast<double>(mantissa);
    case 3: return static_cast<double>(static_cast<int64_t>(mantissa) * 1000);
    case 6: return static_cast<double>(mantissa) * 1.0e6;
    case 9: return static_cast<double>(mantissa) * 1.0e9;
    case 12: return static_cast<double>(mantissa) * 1.0e12;
    default: *ok = false; return 0.0;
    }
}

void DerivePointProductBounds(Model& m) {
    for (int n = 1; n <= 100; ++n) {
        bool ok = false;
        const double max = PointProductBound(m.PointProductMaxMantissa[n], m.PointProductMaxZeros[n], &ok);
        if (ok) m.PointProductMax[n] = max;
        const double min = PointProductBound(m.PointProductMinMantissa[n], m.PointProductMinZeros[n], &ok);
        if (ok) m.PointProductMin[n] = min;
    }
}

namespace {

void productBounds(const Model& m, int n, bool drawnRows, double* min, double* max) {
    bool ok = false;
    *max = PointProductBound(m.PointProductMaxMantissa[n], m.PointProductMaxZeros[n], &ok);
    if (!ok) *max = drawnRows ? 0.0 : m.PointProductMax[n];
    *min = PointProductBound(m.PointProductMinMantissa[n], m.PointProductMinZeros[n], &ok);
    if (!ok) *min = drawnRows ? 0.0 : m.PointProductMin[n];
}

}  // namespace

PreparedPointRule PreparedPointRule::forEngine(const Model& m) { return prepare(m, false); }
PreparedPointRule PreparedPointRule::forDrawnRows(const Model& m) { return prepare(m, true); }

PreparedPointRule PreparedPointRule::prepare(const Model& m, bool drawnRows) {
    PreparedPointRule r;
    for (int n = 1; n <= 100; ++n) {
        if (drawnRows && m.PointConditionActive[n] != 1) continue;
        const auto& pts = m.PointConditionPoints[n];

        if (m.PointSumActive[n] == 1 && (m.PointSumMode[n] == 0 || m.PointSumMode[n] == 1)) {
            SumTest t;
            int lowest = 0, highest = 0;  // the smallest and largest sum any row can have
            for (int leg = 1; leg <= 7; ++leg) {
                int lo = pts[leg][1], hi = pts[leg][1];
                for (int h = 1; h <= 15; ++h) {
                    t.points[leg][h] = pts[leg][h];
                    lo = std::min<int>(lo, pts[leg][h]);
                    hi = std::max<int>(hi, pts[leg][h]);
                }
                lowest += lo;
                highest += hi;
            }
            t.min = m.PointSumMin[n];
            t.max = m.PointSumMax[n];
            t.keepInside = m.PointSumMode[n] == 1;
            const bool allInside = t.min <= lowest && highest <= t.max;
            const bool noneInside = t.max < lowest || t.min > highest || t.min > t.max;
            if (!(t.keepInside ? allInside : noneInside)) r.sums_.push_back(t);
        }

        if (m.PointProductActive[n] == 1 && (m.PointProductMode[n] == 0 || m.PointProductMode[n] == 1)) {
            ProductTest t;
            double lowest = 1.0, highest = 1.0;
            for (int leg = 1; leg <= 7; ++leg) {
                double lo = 0, hi = 0;
                for (int h = 1; h <= 15; ++h) {
                    const double f = pts[leg][h] == 0 ? 1.0 : static_cast<double>(pts[leg][h]);
                    t.factors[leg][h] = f;
                    lo = h == 1 ? f : std::min(lo, f);
                    hi = h == 1 ? f : std::max(hi, f);
                }
                lowest *= lo;
                highest *= hi;
            }
            productBounds(m, n, drawnRows, &t.min, &t.max);
            t.keepInside = m.PointProductMode[n] == 1;
            const bool allInside = t.min <= lowest && highest <= t.max;
            const bool noneInside = t.max < lowest || t.min > highest || t.min > t.max;
            if (!(t.keepInside ? allInside : noneInside)) r.products_.push_back(t);
        }
    }
    return r;
}

bool PointRuleLiteral(const Model& m, const int horse[8], bool drawnRows) {
    for (int n = 1; n <= 100; ++n) {
        if (drawnRows && m.PointConditionActive[n] != 1) continue;
        const auto& pts = m.PointConditionPoints[n];
        if (m.PointSumActive[n] == 1) {
            int s = 0;
            for (int leg = 1; leg <= 7; ++leg) s += pts[leg][horse[leg]];
            const bool inside = m.PointSumMin[n] <= s && s <= m.PointSumMax[n];
            if (m.PointSumMode[n] == 1 && !inside) return false;
            if (m.PointSumMode[n] == 0 && inside) return false;
        }
        if (m.PointProductActive[n] == 1) {
            double p = 1.0;
            for (int leg = 1; leg <= 7; ++leg) p *= pts[leg][horse[leg]] == 0 ? 1.0 : pts[leg][horse[leg]];
            double min = 0, max = 0;
            productBounds(m, n, drawnRows, &min, &max);
            const bool inside = min <= p && p <= max;
            if (m.PointProductMode[n] == 1 && !inside) return false;
            if (m.PointProductMode[n] == 0 && inside) return false;
        }
    }
    return true;
}
