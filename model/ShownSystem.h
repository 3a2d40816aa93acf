#pragma once
// The system on show, as one value: what it is (a coupon system, single rows,
// or neither, with perhaps what a build that stored nothing shows), its
// counts, the rows before reduction, its stake and fees, the group bounds it
// read, the round saved with it and its shares. Two routines write it
// (model/SystemOnShow.h): one puts a complete new system on show, one lets it
// go whole. The rows and
// coupons themselves stay in the model's big tables; the counts here say how
// much of them belongs to the system.

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

// One group condition's bounds over the start-number conditions.
struct GroupBounds {
    uint8_t low = 0, high = 100;
    bool operator==(const GroupBounds&) const = default;
};
using GroupBoundSet = std::array<GroupBounds, 4>;  // [group 1..3]
// The bounds a build read: for each group the bound its rows were tested
// with, none for a group it did not test (switched off, or a build without
// start-number conditions).
using GroupBoundsRead = std::array<std::optional<GroupBounds>, 4>;  // [group 1..3]

// What a build that stored no system shows: no row passed, a limit stopped
// it, a press cancelled it, or "Nytt" of the smart reduction drew none.
struct CountShown {
    // The rows the engine counted; a build shows the rows stored, none, so
    // only a load's rebuild leaves the engine's count standing.
    int32_t rows = 0;
    bool noCoupons = false;  // "0 kup.", where the builder writes it
    bool priced = false;     // the price of the rows stored, none, beside them
};

struct ShownSystem {
    template <typename T> using PerHorse = std::array<std::array<T, 16>, 8>;

    uint8_t CouponSystemBuilt = 0;  // coupons in AbcdCouponTable or, from the engine, masks in RowTable
    uint8_t SingleRowsPresent = 0;  // single rows 1..RowCount in RowTable
    std::optional<CountShown> CountWithoutSystem;

    int32_t SystemRowCount = 0;   // rows of the coupon system
    int32_t BuiltRowCount = 0;    // the same, kept for this run
    int32_t AbcdCouponCount = 0;  // coupons of the coupon system
    int32_t StoredCouponCount = 0;
    int32_t RowCount = 0;           // single rows held
    int32_t MergedCouponCount = 0;  // coupons packed from the single rows; 0 = none
    // The rows of the coupon system before a reduction, as a bare number:
    // the engine's count or the multi-coupon system's rows, kept beside the
    // single rows drawn from it, or the text a file kept. Empty for none.
    QString RowsBeforeReduction;

    // The stake of the rows on show (one rule: PriceShownSystem) and the
    // coupon fees: the coupon system's own, and those of the packed coupons.
    int32_t StakeKronor = 0, StakeHalfKrona = 0;
    int32_t CouponFeesV75 = 0, CouponFeesRA75 = 0;
    int32_t PackedCouponFeesV75 = 0, PackedCouponFeesRA75 = 0;

    uint8_t SystemSaved = 0;
    // The round saved or read with the rows: it comes and goes with them.
    int32_t RoundSaved = 0, FileHasRoundData = 0;
    // The group bounds the system (or the count of a build that stored none)
    // read: every builder and the load say which; none while nothing is on show.
    GroupBoundsRead GroupBoundsOfSystem{};

    // Shares per horse: the coupon system's (kept across a condition switch
    // while no system is on show) and the single rows'.
    PerHorse<int32_t> SystemSharePercent{};
    uint8_t SystemShareValid = 0;
    PerHorse<uint8_t> SingleRowSharePercent{};
};
