#pragma once
// The display orders of the start-list window. DisplayOrder always holds what
// the window shows: entry [L][p] is the start number standing in row p of leg
// L. The window places its panels from it whenever the start list changes.

#include <array>
#include <cstdint>

class Model;

namespace startlist {

// Top edge of display row p (1..15): rows of 29 pixels touching each other.
constexpr int StartListRowTop(int p) { return 29 * p - 3; }

using LegOrder = std::array<int32_t, 16>;  // [1..15] start numbers; [0] unused
using LegKeys = std::array<int32_t, 16>;   // [1..15] key per start number

// Start numbers by falling key. The exchange sort's own tie order is part of
// what users see, so it is kept exactly (it is not a stable sort).
LegOrder SortLegDescending(const LegKeys& key);

// True when entries 1..15 are a permutation of 1..15.
bool IsLegPermutation(const int32_t* row16);

}  // namespace startlist

// Order by public share (button "Streck" clears own-order mode first).
void SortStartListByShare(Model& m);
void StartListOrderByShareClick(Model& m);
// Order by start number ("Startnr").
void StartListOrderByNumberClick(Model& m);
// Order by points ("Poäng"); refused with a notice while no points are loaded.
void StartListOrderByPointsClick(Model& m);
// Own order ("Egen"; the button is hidden in the window as designed).
void StartListOwnOrderClick(Model& m);
void LayOutOwnOrder(Model& m);

// The window's creation: every leg in start-number order, entry 0 included.
void StartListFormCreate(Model& m);
