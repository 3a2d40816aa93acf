#pragma once
// The result of the last grading and the texts the grading window shows of it.
// Sized to the store that was graded, so a merged store of many coupons or a
// long list of single rows is never written past a table.

#include "model/ResultStamps.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// Rows of one graded coupon with exactly 5, 6 and 7 correct legs.
struct CouponResult {
    int32_t fives = 0, sixes = 0, sevens = 0;
    int32_t winning = 0;  // 1 when any of the three is above 0
};

struct GradingResult {
    // [k] rows with exactly k correct legs; 64 bits, since a large system
    // summed over its coupons passes 32 bits.
    std::array<int64_t, 8> CorrectTally{};
    // What the last grading graded: coupons (true) or single rows.
    bool gradedCoupons = true;
    std::vector<CouponResult> CouponResults;  // [position 1..count]; entry 0 unused
    std::vector<uint8_t> RowCorrectCount;     // [row 1..shown.RowCount]; entry 0 unused
    int32_t WinningCouponCount = 0;
    int32_t WinningRowCount = 0;
    int32_t WinningRowsScrollPos = 1;
    uint8_t NextLeg = 0, BestCorrectCount = 0;
    // The system on show that was graded; empty before a grading.
    ResultStamp stamp;
};

// The grading window's labels, written by the grading routines.
struct GradingDisplay {
    std::array<QString, 8> Nrett{};                 // N0rett..N7rett
    std::array<QString, 8> Vinst{};                 // Vinst5Edit..Vinst7Edit at 5..7
    QString VinstSumma;                             // VinstSummaEdit
    std::array<QString, 8> Utd{QString(), QString(), QString(), QString(), QString(),
                               QStringLiteral("    0"), QStringLiteral("    0"), QStringLiteral("    0")};  // Utd5Edit..Utd7Edit
    bool ReservinVisible = false;                   // "Ordinarie har ersatts med reserv"
    QString Visaantal;
    bool VisaantalVisible = false;
    std::vector<std::array<QString, 4>> Rettlista;  // data rows of the winning-coupon grid
    int RettlistaRows = 6;                          // rows of the grid, header included
    std::array<std::array<QString, 3>, 5> Vinster{};  // lines 1..4: level, row number, row
    int ScrollMax = 3;                              // ScrollBar1, Min 1
    int ScrollPos = 1;
    bool KnappnestaEnabled = false;                 // "Nästa avd"
    bool showVinster = false;                       // the four-line list instead of Rettlista
};
