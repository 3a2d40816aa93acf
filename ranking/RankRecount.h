#pragma once
// Everything that follows from the rank marks: the full system's rows, the
// winner-count locks, the row counts of the 16384 ABCD combinations and their
// 120 classes, the ABCD list and the rows left after the filters.

#include <QString>

class Model;

// The recount after every rank change and after a change of a filter.
void RecountRankState(Model& m);

// Rows of every combination and class, plane 9, the list with its class texts.
void RecountAbcdCombinations(Model& m);

// Plane 10 from the allowed winner counts, then the rows left and the list.
void ApplyWinnerCountFilter(Model& m);

// Flips whether rows with exactly k legs won by a horse of rank 1..4 are
// allowed, unless the count is locked; re-applies the filter in every case.
void ToggleWinnerCount(Model& m, int rank, int k);

// The removed rows per class from planes 9..12, RemainingRows with its labels
// and the list rows; column 0 and the row classes only with classTexts.
void RecountRemainingRows(Model& m, bool classTexts);

// The share text of a class in the list: p right-aligned in three characters
// and " %".
QString AbcdShareText(int p);

// Whether the class of a list share cell still has rows to show: not empty,
// not struck out ("  Nej ") and not at 0 % left, which the recount writes
// in three places ("  0 %") and taking a class back into the list in four
// ("   0 %").
bool AbcdClassHasRowsLeft(const QString& cell);
