#pragma once
// Grading a built system against the correct row: scratched horses replaced
// by the coupon's reserves and then the operator's priority order, the rows
// with 7..0 correct legs, the winnings, the winning coupons or rows and the
// leg the next-leg analysis starts from. Also the grading window's input
// rules (winner and scratched cells, payout edits, the saved result), so the
// window is a thin view of the model.

#include "model/GradingResult.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

class Model;

namespace grading {

// The start number each choice of one coupon leg ends on after replacement,
// in ascending order of the leg's start numbers, and the leg's counters:
// marks[h] = choices that end on h (a scratched horse keeps its own 1).
struct LegOutcome {
    std::array<int, 16> marks{};
    int choices = 0;
    bool replaced = false;
};
// The priority order is tried from position 1 up to `fallbackCount`.
LegOutcome GradeCouponLeg(const Model& m, int leg, uint16_t mask, int fallbackCount = 15);

// Rows with exactly k correct legs, k = 0..7, from each leg's winning and
// losing choices: the coefficients of the product of (X + W t).
std::array<int64_t, 8> CorrectCounts(const std::array<int, 8>& winners, const std::array<int, 8>& losers);

// The horse a scratched single-row horse h of leg L is graded with: the
// first of the reserves and positions 1..fallbackCount of the priority order
// that is neither 0 nor scratched; 0 when none is.
int SingleRowReplacement(const Model& m, int leg, int h, int fallbackCount);
// A single row's scratched horse is replaced from the two reserves and the
// first 8 positions of the priority order (10 candidates), the positions the
// next-leg analysis looks at. The list of winning rows shows the horse the
// grading used, so it looks at the same 10 and never at a horse that was not
// graded.
constexpr int kSingleRowFallbackPositions = 8;

// The whole grading ("Rätta"): results into m.grading with a stamp of every
// input it read, texts into m.gradingDisplay.
void GradeSystem(Model& m);
// Whether a grading is on show (GradingDone): its stamp holds, so every
// input it read still holds what it read. Everything drawn from the grading
// asks this one question: the window's result, the four-line list, the
// next-leg analysis, the printout and the result file.
bool GradingDone(const Model& m);
// Fills the four-line list of winning single rows from the scroll position;
// the list stays empty while no grading of the system on show exists.
void ShowWinningRows(Model& m, int scrollPos);

// The main window's "Rätta": the winning-coupon grid back to 6 empty rows
// and the counts of 7, 6 and 5 correct emptied.
void PrepareGradingDisplay(Model& m);

// Input rules of the grading window.
// The grading goes, its stamp and everything the window shows of it. The
// figures of "Chans" stay: they read no grading.
void ClearGradingDisplay(Model& m);
// A payout text typed on "Rätta": the grading goes (the figures of "Chans"
// go only once the payout they read is changed).
void PayoutTextChanged(Model& m);
void ClickCorrectRowCell(Model& m, int leg, int startNumber);
void ToggleScratchedMark(Model& m, int leg, int startNumber);
// Leaving the payout edit for `level` 5..7 with `text`: the payout it reads
// as, else the previous one, written to both windows (LeavePayoutField); the
// edit's text.
QString LeavePayoutEdit(Model& m, int level, const QString& text);
// Puts a saved result from a loaded system file on the window once; its
// payouts show on the win-chance window too.
void RestoreSavedResult(Model& m);

// Texts shared by the result printout and the result file.
QString ResultTitle(Model& m);
QString ResultSizeText(const Model& m);
QString CorrectRowText(const Model& m);
bool PayoutsGiven(const Model& m);
QString CouponParts(const CouponResult& r);
QString RowLevelText(int correct);
// The result file's lines; empty when no grading is shown.
QStringList ResultFileLines(Model& m);
// "Textfil": asks for the file and writes it.
void SaveResultFile(Model& m);

}  // namespace grading
