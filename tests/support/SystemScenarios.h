#pragma once
// Whole systems built the way the user builds them (rank setter, list and
// condition routines, the build command), for the system-file tests.

#include "model/Model.h"

#include <QString>

namespace scenario {

// A model as the main window's creation leaves it: the ABCD list and "ra75".
void start(Model& m);
// Ranks given with the rank setter: per leg a text of rank letters for start
// numbers 1, 2, ... ("AB.C": 1 A, 2 B, 4 C; "." no rank).
void rank(Model& m, const char* const legs[7]);
// A small field: two or three ranked horses a leg.
void rankSmallField(Model& m);
// The small field with 10 points on every ranked horse: all of them drawn alike.
void rankSmallFieldDrawnAlike(Model& m);

// An ABCD system with a class struck out, a winner count and an ABCD
// condition, built, with coupons 2 and 4 taken out of the coupon list.
void abcdSystemWithPartialSelection(Model& m);
// A system built by the conditional engine under start-number, group,
// point and other conditions.
void conditionedSystem(Model& m);
// Single rows as the smart reduction leaves them, packed into coupons.
void singleRows(Model& m, int rows, unsigned seed = 7);
// The small field ranked, and four rows drawn by the smart reduction over it
// with equal points; false when it did not reach them. Under start numbers:
// drawn under the start-number and group conditions in force, as with
// "Startnummer" of the smart-reduction window ticked.
bool fourSmartRows(Model& m, bool underStartNumbers = false);
// The imported start list (Chrome, detailed) with points and ranks.
void startListWithPoints(Model& m);
// A graded result saved with the system.
void gradingResult(Model& m);

}  // namespace scenario
