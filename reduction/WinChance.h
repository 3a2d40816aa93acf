#pragma once
// The win-chance calculator and what its window changes. For a correct row it
// weighs every row of the ranked horses that passes the chosen tests by the
// product of its horses' points (as the smart reduction draws them) and
// relates the weight of the rows with 5, 6 and 7 correct to the whole.

#include "reduction/RowConditions.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>

class Model;

// The boxes of " Räkna med ".
enum class ChanceSwitch { Vinnare, Villkor, Abcd, Startnr, Chans, Utdelning, Ovrigt, Group1, Group2, Group3 };

// A click on the correct-row grid cell of `leg` and start number h.
void ToggleChanceWinner(Model& m, int leg, int h);
// Toggles one grid cell: a marked cell becomes empty and white, an empty one
// takes the colour of `colour` (0 white, 1..4 the rank colours) and its number.
void PaintCorrectRowGrid(Model& m, int leg, int h, int colour);

// A click on a box of " Räkna med " (the payout box has no reaction of its own).
void SetChanceSwitch(Model& m, ChanceSwitch s, bool on);
bool ChanceSwitchState(const Model& m, ChanceSwitch s);
// Each showing of the window copies the main window's four switches and the
// group conditions' "aktiv" boxes into its boxes.
void ChanceWindowShown(Model& m);

// Leaving the payout edit of 7, 6 or 5 correct: the payout it reads as, else
// the previous one, shown right-aligned in both windows' payout fields
// (LeavePayoutField). The results go by their stamp, and only when a value
// they read changed, here as for every other input.
void ChancePayoutEditLeft(Model& m, int correct, const QString& text);
// Leaving "Systemets radantal:": 1..1000000 becomes the row count, anything
// else keeps the previous one.
void ChanceRowCountEditLeft(Model& m, const QString& text);
// Writes the row-count edit's text as builders and the loader do, without the
// edit's rule.
void SetChanceRowCountText(Model& m, const QString& text);

// The weight sums of one walk over every row of the ranked horses.
struct ChanceSums {
    double S = 0, P = 0, Q = 0, R = 0;  // all accepted rows; 5, 6 and 7 correct
    int32_t accepted = 0;
    bool cancelled = false;
};
// Walks the rows in odometer order (leg 7 fastest, start numbers ascending),
// keeps those that pass `set` and sums their weights in that order.
// `progress` gets the accepted count whenever it reaches a multiple of 20000
// and the walk polls the busy run on time.
ChanceSums WalkWinChance(const Model& m, const DrawnRowConditionSet& set, const std::array<uint8_t, 8>& correctRow,
                         const std::function<void(int32_t)>& progress = {});

// The text of an expected count E: "1 chans på " and 1/E below 1, else E,
// each the nearest whole number.
QString ChanceText(double expected);

// "Beräkna" of the win-chance window.
void ComputeWinChance(Model& m);
