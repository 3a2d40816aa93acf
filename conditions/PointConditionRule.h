#pragma once
// The row rule of the point conditions, prepared once per run and then tested
// on each row.
//
// A row is seven start numbers, horse[1]..horse[7] for legs 1..7 (horse[0] is
// not read), each 1..15. For point condition n, p(L) is
// PointConditionPoints[n][L][horse[L]].
//  - Sum test, for every n with PointSumActive[n] = 1: S = p(1) + ... + p(7);
//    inside = PointSumMin[n] <= S <= PointSumMax[n]. Mode 1 ("Krav") rejects
//    the row when S is outside, mode 0 ("Ta bort") when S is inside, any other
//    mode nothing.
//  - Product test, for every n with PointProductActive[n] = 1: P = the product
//    of the seven points with 0 counted as 1, multiplied in leg order in double
//    precision from 1.0; inside = min <= P <= max with the product bounds below;
//    the modes act as for the sum.
//  - The product bounds are mantissa x 10^zeros (PointProductMinMantissa and
//    PointProductMinZeros, likewise Max) when zeros is 0, 3, 6, 9 or 12. For
//    the conditional build (forEngine) any other zeros keeps the stored double
//    (PointProductMin/Max); for drawn rows (forDrawnRows) it gives 0.
//  - forEngine takes every condition with an active test whatever its
//    PointConditionActive; forDrawnRows looks only at conditions with
//    PointConditionActive = 1.
// Crossed bounds leave nothing inside: "Krav" then rejects every row and
// "Ta bort" none. The main window's switch VlkvinstchJA is the caller's
// business. The conditional build also writes the derived bounds back to the
// shared tables before it tests any row: DerivePointProductBounds.
//
// passes() reads nothing but the prepared rule, allocates nothing and calls
// nothing. Tests that cannot reject any row (a "Krav" interval around every
// possible sum or product, a "Ta bort" interval that no row reaches, an
// unknown mode) are left out when the rule is prepared; per row each
// remaining test costs seven look-ups and additions or multiplications.

#include <array>
#include <cstdint>
#include <vector>

class Model;

// PointProductMax/Min of every condition := mantissa x 10^zeros where zeros is
// 0, 3, 6, 9 or 12; other zeros leave the stored bound.
void DerivePointProductBounds(Model& m);

class PreparedPointRule {
public:
    static PreparedPointRule forEngine(const Model& m);
    static PreparedPointRule forDrawnRows(const Model& m);
    static PreparedPointRule from(const Model& m) { return forEngine(m); }

    // True when the row passes; horse[1..7] are the start numbers of legs 1..7.
    bool passes(const int horse[8]) const {
        for (const SumTest& t : sums_) {
            int s = 0;
            for (int leg = 1; leg <= 7; ++leg) s += t.points[leg][horse[leg] & 15];
            const bool inside = t.min <= s && s <= t.max;
            if (inside != t.keepInside) return false;
        }
        for (const ProductTest& t : products_) {
            double p = 1.0;
            for (int leg = 1; leg <= 7; ++leg) p *= t.factors[leg][horse[leg] & 15];
            const bool inside = t.min <= p && p <= t.max;
            if (inside != t.keepInside) return false;
        }
        return true;
    }

    bool rejectsAnything() const { return !sums_.empty() || !products_.empty(); }
    int sumTests() const { return static_cast<int>(sums_.size()); }
    int productTests() const { return static_cast<int>(products_.size()); }

private:
    static PreparedPointRule prepare(const Model& m, bool drawnRows);

    struct SumTest {
        std::array<std::array<int16_t, 16>, 8> points{};
        int min = 0, max = 0;
        bool keepInside = true;  // "Krav"
    };
    struct ProductTest {
        std::array<std::array<double, 16>, 8> factors{};  // points, 0 counted as 1
        double min = 0, max = 0;
        bool keepInside = true;
    };

    std::vector<SumTest> sums_;
    std::vector<ProductTest> products_;
};

// The product bound mantissa x 10^zeros; nullopt-like: *ok false when zeros is
// not one of 0, 3, 6, 9, 12.
double PointProductBound(int mantissa, int zeros, bool* ok);

// The same rule written out plainly from the tables, for tests to compare the
// prepared rule with. Slow; never use it in a build.
bool PointRuleLiteral(const Model& m, const int horse[8], bool drawnRows = false);
