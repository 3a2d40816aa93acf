#pragma once
// What the payout-estimate and win-chance windows show and keep. The system
// side of the payout estimate lives in ResultDisplay; each side goes with
// the inputs it was computed from (model/ResultStamps.h).

#include "model/ResultStamps.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

struct PublicPayoutDisplay {
    std::array<int, 16> barWidths{};  // folkestapel1..15, in pixels
    std::array<QString, 16> LFP{};    // their percent labels
    ResultStamp stamp;                // the public shares they were computed from
};

// The win-chance window: its boxes, edits, correct-row grid and results.
struct ChanceWindowState {
    // " Räkna med ": which tests the calculator applies.
    bool CBVinnare = true, CBVillkor = true, CBABCD = true;
    bool CBStartnr = false, CBChans = false, CBUtdelning = false, CBOvrigt = false;
    std::array<bool, 4> cba{};  // [1..3] the group conditions

    int32_t ChanceSystemRowCount = 100;  // the last row count accepted by EditNRader
    QString EditNRader = QStringLiteral("100");
    std::array<QString, 8> UtdEdit{QString(), QString(), QString(), QString(), QString(),
                                   QStringLiteral("    0"), QStringLiteral("    0"), QStringLiteral("    0")};  // [5..7]

    // Correct-row grid rr101..rr715: 0 = an empty white cell, else 1 + the
    // colour index (0 white, 1..4 the rank colours) of a marked cell.
    std::array<std::array<uint8_t, 16>, 8> grid{};

    std::array<QString, 8> Lch{}, Lverde{};  // [5..7]
    QString Lsumverde, Lprocentavinsats;
    QString Label9 = QStringLiteral("0");
    // What the results were computed from (not the system on show: the
    // calculator walks the rows of the marks); empty while they are.
    ResultStamp stamp;
    bool KnAvbrytVisible = true;
};
