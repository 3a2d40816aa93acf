#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "reduction/CouponPacking.h"

class Model;

// Called with the number of accepted rows so far (0, 400, 800, ... while
// walking, and the final count once more before the coupons are made);
// returns true to cancel the run.
using BuildProgress = std::function<bool(int acceptedRows)>;

// Builds the system from the rows of the marked horses that pass every
// enabled condition: counts them, and when StoreRowsOnCount is 1 merges them
// into coupons of horse masks and publishes the coupons, counts, price,
// per-horse shares and fees. On a cancel it clears the computed system.
void BuildSystemWithRowConditions(Model& m, const BuildProgress& progress = {});

// While alive, conditional builds started without a progress callback of
// their own report to `progress`: the window side installs one around a build
// command so that the builders between need not pass it on.
class ScopedBuildProgress {
public:
    explicit ScopedBuildProgress(BuildProgress progress);
    ~ScopedBuildProgress();
    ScopedBuildProgress(const ScopedBuildProgress&) = delete;
    ScopedBuildProgress& operator=(const ScopedBuildProgress&) = delete;

private:
    BuildProgress progress_;
    const BuildProgress* previous_;
};

// Accepted rows beyond this many are counted but not stored.
constexpr int kMaxStoredRows = 1000000;
// More coupons than this stop the run.
constexpr int kMaxCoupons = 5500;

// Makes one coupon of each row code (ascending) and merges them along
// positions 7, 6, ..., 1: in each pass every live coupon absorbs the later
// coupons that equal it in the six other positions. Columns are positions of
// the engine's leg order, bit h for start number h.
std::vector<CouponMasks> MergeRowCodesIntoCoupons(const std::vector<uint32_t>& sortedCodes);
