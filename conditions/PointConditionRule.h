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
// unknown mode) are left out when the rule is prepared. The remaining tests
// run side by side, eight sums or two products at a time, so a row costs
// seven short vector additions or multiplications per block of tests.

#include <array>
#include <cstddef>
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
        for (int b = 0; b < sumBlocks_; ++b) {
            int16_t acc[kSumLanes];
            const int16_t* first = sumPoints(b, 1, horse[1]);
            for (int k = 0; k < kSumLanes; ++k) acc[k] = first[k];
            for (int leg = 2; leg <= 7; ++leg) {
                const int16_t* p = sumPoints(b, leg, horse[leg]);
                for (int k = 0; k < kSumLanes; ++k) acc[k] = static_cast<int16_t>(acc[k] + p[k]);
            }
            const Bounds<int16_t>& bd = sumBounds_[b];
            int failed = 0;
            for (int k = 0; k < kSumLanes; ++k)
                failed |= ((bd.min[k] <= acc[k]) & (acc[k] <= bd.max[k])) ^ bd.keepInside[k];
            if (failed) return false;
        }
        for (int b = 0; b < productBlocks_; ++b) {
            double acc[kProductLanes];
            for (int k = 0; k < kProductLanes; ++k) acc[k] = 1.0;
            for (int leg = 1; leg <= 7; ++leg) {
                const double* f = productFactors(b, leg, horse[leg]);
                for (int k = 0; k < kProductLanes; ++k) acc[k] *= f[k];
            }
            const Bounds<double>& bd = productBounds_[b];
            int failed = 0;
            for (int k = 0; k < kProductLanes; ++k)
                failed |= ((bd.min[k] <= acc[k]) & (acc[k] <= bd.max[k])) ^ bd.keepInside[k];
            if (failed) return false;
        }
        return true;
    }

    bool rejectsAnything() const { return sumTests_ + productTests_ > 0; }
    int sumTests() const { return sumTests_; }
    int productTests() const { return productTests_; }

private:
    static PreparedPointRule prepare(const Model& m, bool drawnRows);

    // The tests run side by side in lanes: the points of every taking-part
    // test for one leg and start number lie next to each other, so a row adds
    // (or multiplies) seven short vectors. Unused lanes can never fail.
    static constexpr int kSumLanes = 8;
    static constexpr int kProductLanes = 2;
    template <typename T> struct Bounds {
        T min[sizeof(T) == 2 ? kSumLanes : kProductLanes];
        T max[sizeof(T) == 2 ? kSumLanes : kProductLanes];
        int keepInside[sizeof(T) == 2 ? kSumLanes : kProductLanes];  // 1 "Krav", 0 "Ta bort"
    };
    const int16_t* sumPoints(int block, int leg, int h) const {
        return sumPoints_.data() + ((static_cast<std::size_t>(block) * 8 + leg) * 16 + (h & 15)) * kSumLanes;
    }
    const double* productFactors(int block, int leg, int h) const {
        return productFactors_.data() + ((static_cast<std::size_t>(block) * 8 + leg) * 16 + (h & 15)) * kProductLanes;
    }

    int sumTests_ = 0, productTests_ = 0;
    int sumBlocks_ = 0, productBlocks_ = 0;
    std::vector<int16_t> sumPoints_;       // [block][leg][start number][lane]
    std::vector<Bounds<int16_t>> sumBounds_;
    std::vector<double> productFactors_;   // [block][leg][start number][lane], 0 counted as 1
    std::vector<Bounds<double>> productBounds_;
};

// The product bound mantissa x 10^zeros; nullopt-like: *ok false when zeros is
// not one of 0, 3, 6, 9, 12.
double PointProductBound(int mantissa, int zeros, bool* ok);

// The same rule written out plainly from the tables, for tests to compare the
// prepared rule with. Slow; never use it in a build.
bool PointRuleLiteral(const Model& m, const int horse[8], bool drawnRows = false);
