/*
 * Turns the point-condition tables into a PreparedPointRule and supplies the plain reference
 * version of the same rule. prepare walks conditions 1..100, gathers each active sum and product
 * test together with the widest range any row can reach, and keeps only the tests that could
 * reject a row. The kept tests are packed into blocks of lanes laid out as [block][leg][start
 * number][lane], and lanes past the last test are filled so they never fail. productBounds is
 * shared by prepare and PointRuleLiteral, so both pick the product bounds the same way.
 */
#include "conditions/PointConditionRule.h"

#include "model/Model.h"

#include <algorithm>
#include <limits>

double PointProductBound(int mantissa, int zeros, bool* ok) {
    *ok = true;
    // Only the five zero counts give a bound. For example, mantissa 25 with zeros 6 gives 2.5e7,
    // while zeros 4 sets *ok false and returns 0.
    switch (zeros) {
    case 0: return static_cast<double>(mantissa);
    // The multiplication is done in 64 bits, so a mantissa above about 2.1 million does not
    // overflow an int before the conversion.
    case 3: return static_cast<double>(static_cast<int64_t>(mantissa) * 1000);
    case 6: return static_cast<double>(mantissa) * 1.0e6;
    case 9: return static_cast<double>(mantissa) * 1.0e9;
    case 12: return static_cast<double>(mantissa) * 1.0e12;
    default: *ok = false; return 0.0;
    }
}

// Only bounds whose zeros are valid are written back. A bound with any other zeros keeps its
// stored double, which is the value productBounds falls back to for the engine.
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
    // For drawn rows, a max with invalid zeros becomes 0. Every product is at least 1, so no row
    // is then inside.
    if (!ok) *max = drawnRows ? 0.0 : m.PointProductMax[n];
    *min = PointProductBound(m.PointProductMinMantissa[n], m.PointProductMinZeros[n], &ok);
    if (!ok) *min = drawnRows ? 0.0 : m.PointProductMin[n];
}

}  // namespace

PreparedPointRule PreparedPointRule::forEngine(const Model& m) { return prepare(m, false); }
PreparedPointRule PreparedPointRule::forDrawnRows(const Model& m) { return prepare(m, true); }

namespace {

struct SumTest {
    PerHorse<int> points{};
    int min = 0, max = 0;
    bool keepInside = true;  // "Krav"
};
struct ProductTest {
    PerHorse<double> factors{};  // points, 0 counted as 1
    double min = 0, max = 0;
    bool keepInside = true;
};

}  // namespace

PreparedPointRule PreparedPointRule::prepare(const Model& m, bool drawnRows) {
    std::vector<SumTest> sums;
    std::vector<ProductTest> products;
    for (int n = 1; n <= 100; ++n) {
        // Drawn rows skip conditions that are not flagged active. The engine reads only each
        // condition's two test flags.
        if (drawnRows && m.PointConditionActive[n] != 1) continue;
        const auto& pts = m.PointConditionPoints[n];

        if (m.PointSumActive[n] == 1 && (m.PointSumMode[n] == 0 || m.PointSumMode[n] == 1)) {
            SumTest t;
            int lowest = 0, highest = 0;  // the smallest and largest sum any row can have
            for (int leg = 1; leg <= 7; ++leg) {
                // Each leg's range spans all fifteen start numbers, so lowest and highest bound
                // every possible row sum.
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
            // Example: with at most 10 points per leg, highest is 70. A "Krav" of 0..700 then
            // holds every row and is dropped, and a "Ta bort" of 100..200 lies beyond 70 and is
            // dropped too.
            const bool allInside = t.min <= lowest && highest <= t.max;
            const bool noneInside = t.max < lowest || t.min > highest || t.min > t.max;
            if (!(t.keepInside ? allInside : noneInside)) sums.push_back(t);
        }

        if (m.PointProductActive[n] == 1 && (m.PointProductMode[n] == 0 || m.PointProductMode[n] == 1)) {
            ProductTest t;
            double lowest = 1.0, highest = 1.0;
            for (int leg = 1; leg <= 7; ++leg) {
                double lo = 0, hi = 0;
                for (int h = 1; h <= 15; ++h) {
                    // Every factor is at least 1, so the product of the per-leg minima and the
                    // product of the per-leg maxima bound every row's product.
                    const double f = pts[leg][h] == 0 ? 1.0 : static_cast<double>(pts[leg][h]);
                    t.factors[leg][h] = f;
                    // The first start number seeds lo and hi, so the 0 initialisers never take
                    // part.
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
            if (!(t.keepInside ? allInside : noneInside)) products.push_back(t);
        }
    }

    PreparedPointRule r;
    r.sumTests_ = static_cast<int>(sums.size());
    // Rounded up: nine sum tests give two blocks, the second with one used lane and seven padding
    // lanes.
    r.sumBlocks_ = (r.sumTests_ + kSumLanes - 1) / kSumLanes;
    // Zero-filled, so the unused leg 0 and start number 0 slots and the padding lanes add nothing.
    r.sumPoints_.assign(static_cast<size_t>(r.sumBlocks_) * 8 * 16 * kSumLanes, 0);
    r.sumBounds_.resize(r.sumBlocks_);
    for (int b = 0; b < r.sumBlocks_; ++b) {
        for (int k = 0; k < kSumLanes; ++k) {
            const int i = b * kSumLanes + k;
            Bounds<int16_t>& bd = r.sumBounds_[b];
            if (i >= r.sumTests_) {  // an unused lane: every sum is inside a "Krav" of -1..2000
                // Padding lanes have points 0, so their sum is 0. That lies inside -1..2000, so
                // the "Krav" lane passes.
                bd.min[k] = -1, bd.max[k] = 2000, bd.keepInside[k] = 1;
                continue;
            }
            const SumTest& t = sums[i];
            // A row's sum lies in 0..1785 (seven points of at most 255), so
            // bounds beyond -1..2000 compare alike when brought into it.
            bd.min[k] = static_cast<int16_t>(std::clamp(t.min, -1, 2000));
            bd.max[k] = static_cast<int16_t>(std::clamp(t.max, -1, 2000));
            bd.keepInside[k] = t.keepInside ? 1 : 0;
            for (int leg = 1; leg <= 7; ++leg)
                for (int h = 1; h <= 15; ++h)
                    r.sumPoints_[((static_cast<size_t>(b) * 8 + leg) * 16 + h) * kSumLanes + k] =
                        static_cast<int16_t>(t.points[leg][h]);
        }
    }

    r.productTests_ = static_cast<int>(products.size());
    r.productBlocks_ = (r.productTests_ + kProductLanes - 1) / kProductLanes;
    // Filled with 1.0 so that padding lanes and unused slots leave a product unchanged.
    r.productFactors_.assign(static_cast<size_t>(r.productBlocks_) * 8 * 16 * kProductLanes, 1.0);
    r.productBounds_.resize(r.productBlocks_);
    for (int b = 0; b < r.productBlocks_; ++b) {
        for (int k = 0; k < kProductLanes; ++k) {
            const int i = b * kProductLanes + k;
            Bounds<double>& bd = r.productBounds_[b];
            if (i >= r.productTests_) {  // every product is at least 1
                // With min 0 and max infinity every product is inside, so a "Krav" padding lane
                // never fails.
                bd.min[k] = 0.0, bd.max[k] = std::numeric_limits<double>::infinity(), bd.keepInside[k] = 1;
                continue;
            }
            const ProductTest& t = products[i];
            bd.min[k] = t.min;
            bd.max[k] = t.max;
            bd.keepInside[k] = t.keepInside ? 1 : 0;
            for (int leg = 1; leg <= 7; ++leg)
                for (int h = 1; h <= 15; ++h)
                    r.productFactors_[((static_cast<size_t>(b) * 8 + leg) * 16 + h) * kProductLanes + k] =
                        t.factors[leg][h];
        }
    }
    return r;
}

bool PointRuleLiteral(const Model& m, const int horse[8], bool drawnRows) {
    for (int n = 1; n <= 100; ++n) {
        if (drawnRows && m.PointConditionActive[n] != 1) continue;
        const auto& pts = m.PointConditionPoints[n];
        // This tests every active sum whatever its mode. A mode other than 0 or 1 rejects nothing,
        // because it falls through both checks.
        if (m.PointSumActive[n] == 1) {
            int s = 0;
            for (int leg = 1; leg <= 7; ++leg) s += pts[leg][horse[leg]];
            const bool inside = m.PointSumMin[n] <= s && s <= m.PointSumMax[n];
            if (m.PointSumMode[n] == 1 && !inside) return false;
            if (m.PointSumMode[n] == 0 && inside) return false;
        }
        if (m.PointProductActive[n] == 1) {
            double p = 1.0;
            // Multiplied in leg order starting from 1.0, the same order passes uses per lane, so
            // both round alike.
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
