#pragma once
// Everything one system file (".V75") holds, as plain values in file order.
// The writer fills it from the model and turns it into bytes; the reader
// fills it from bytes and hands it over only when every line checked out, so
// the model is never left half loaded.

#include "model/Model.h"

#include <QString>

#include <cstdint>
#include <vector>

struct SystemFileData {
    // ---- Header
    bool singleRows = false;  // "V75 v11 mr" (else "ur")
    int level = 11;           // 11, or 9 for an old file without driver names
    int32_t mergedCouponCount = 0;
    int32_t reserved3 = 0, reserved4 = 0;
    QString gameDate;

    // ---- Public and system shares
    PerHorse<int32_t> publicSharePercent{};
    PerHorse<QString> publicShareTexts{};
    PerHorse<int32_t> systemSharePercent{};

    // ---- Payout interval
    QString rowsBeforeReduction;  // LRaderoreduc
    int32_t payoutLower = 0, payoutUpper = 100000000;
    bool payoutActive = false;

    // ---- System summary
    QString name, date;  // empty when the file says "NN" / "DD"
    bool couponSystemBuilt = false;
    uint8_t plainCountUsed = 1;
    int32_t storedCouponCount = 0;
    int32_t fullSystemRows = 0, systemRowCount = 0, remainingRows = 0, conditionedRowCount = 0;
    int32_t couponListCount = 0;
    uint8_t excludedClassCount = 0;

    // ---- Rank marks and winner counts
    Arr<LegRankBlock, 8> horseRanks{};
    Arr<Arr<uint8_t, 5>, 8> allowedWinnerCounts{}, lockedWinnerCounts{};

    // ---- ABCD classes and list
    Arr<uint8_t, 121> classExcluded{};
    Arr<int32_t, 121> classConditionedRows{}, classRows{}, classRemainingRows{};
    Arr<uint8_t, 121> listRowClass{};
    int listRows = 0;  // n: rows 0..n of the list are held
    Arr<Arr<QString, 3>, 121> listCells{};

    // ---- Coupon flags 1..storedCouponCount ([0] unused)
    std::vector<uint8_t> couponIncluded;

    // ---- ABCD conditions
    Arr<Arr<Arr<uint8_t, 101>, 5>, 8> abcdLetters{};  // [leg 0..7][letter 0..4][condition 0..100]
    Arr<Arr<uint8_t, 101>, 8> abcdForbidden{}, abcdLocked{};

    // ---- Reserves
    uint8_t reserveMode = 1;
    Arr<uint8_t, 8> reserveRegroupPending{};
    PerHorse<uint8_t> reserveLabelSlots{}, reserveLabelHorses{}, reserveOrder{};
    Arr<Arr<uint8_t, 3>, 8> fixedReserves{};

    // ---- Result labels (only with a built coupon system). The price text is
    // written for readers of the file; a load prices the rows itself.
    QString priceText, couponText, rowText;

    // ---- Condition switches
    bool startNumberSwitch = false, pointSwitch = false, otherSwitch = false;

    // ---- Start-number conditions
    Arr<uint8_t, 101> startNumberDefined{};
    Arr<Arr<uint8_t, 101>, 8> startNumberForbidden{}, startNumberLocked{};
    Arr<Arr<Arr<uint8_t, 101>, 16>, 8> startNumberMarks{};

    // ---- Point conditions
    uint8_t activePointConditionCount = 0;
    Arr<int32_t, 101> pointActive{};
    Arr<uint8_t, 101> pointContent{};
    Arr<int32_t, 101> pointSumMax{}, pointSumMin{};
    Arr<PerHorse<uint8_t>, 101> points{};

    // ---- Other conditions
    Arr<Arr<uint8_t, 8>, 16> numberOccurrenceForbidden{};
    Arr<Arr<uint8_t, 21>, 16> numberGroupMember{};
    Arr<uint8_t, 21> numberGroupMaxLegs{}, numberGroupMinLegs{}, numberGroupRequire{}, numberGroupRemove{};
    uint8_t activeNumberGroupCount = 0;

    // ---- Condition settings
    Arr<int32_t, 101> pointSumActive{}, pointProductActive{}, pointSumMode{}, pointProductMode{};
    Arr<int32_t, 101> productMinMantissa{}, productMaxMantissa{}, productMinZeros{}, productMaxZeros{};
    Arr<uint8_t, 101> startNumberActive{};

    // ---- Repeat, odd and pair bans
    Arr<int32_t, 8> repeatCountBans{}, oddCountBans{};
    Arr<int32_t, 4> pairConditions{};

    // ---- Saved result
    bool roundSaved = false;
    bool startListFollows = false;
    Arr<int32_t, 8> correctRow{};
    Arr<int32_t, 8> payouts{};  // [5..7]

    // ---- Start list (only when startListFollows)
    bool pointsPresent = false;
    PerHorse<int32_t> horsePoints{};
    QString trackName, fetchedAt;
    PerHorse<QString> horseNames{};
    Arr<Arr<QString, 6>, 8> legInfo{};  // slots 1..5
    PerHorse<QString> oddsTexts{}, listShareTexts{};
    PerHorse<int32_t> spareValues{}, oddsValues{}, listSharePercent{}, present{}, scratched{};
    PerHorse<QString> driverNames{};  // level 11 only
    PerHorse<int32_t> displayOrder{};

    // ---- Single rows (only when singleRows)
    int32_t gradingCode = 765;
    PerHorse<uint8_t> singleRowPoints{}, singleRowPointPercent{};
    Arr<int32_t, 8> singleRowLegValues{};
    std::vector<uint8_t> rows;  // seven start numbers a row, row after row
    int32_t rowCount() const { return static_cast<int32_t>(rows.size() / 7); }

    // ---- Group conditions
    Arr<Arr<uint8_t, 101>, 4> groupChecked{};  // "a" tokens: [group 1..3][condition 1..100]
    Arr<uint8_t, 7> groupBounds{};              // low 1, high 1, low 2, high 2, low 3, high 3 at [1..6]
    Arr<QString, 7> groupBoundTexts{};          // E1L, E1H, E2L, E2H, E3L, E3H at [1..6]
    Arr<uint8_t, 4> groupActive{};

    // ---- Comments ("0" in the file for an empty one)
    Arr<QString, 101> startNumberComments{}, pointComments{};
};
