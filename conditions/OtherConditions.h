#pragma once
// Editing the other conditions (occurrences of start numbers, number groups,
// repeated, odd and paired start numbers) and the invalidate-once guard that
// the other-conditions and point-condition windows share.

#include <QString>

class Model;

// Clears the built system after an edit, at most once while the guard holds.
// The guard is released by the other-conditions window's activation and by a
// build: the condition windows' count buttons release it explicitly, and a
// system found on show while the guard is set (built after the guard's clear,
// wherever the build ran) is cleared all the same. So an edit made after a
// build always discards that build.
void InvalidateOnOtherConditionEdit(Model& m);
// Releases the guard.
void ResetConditionEditGuard(Model& m);
// True while a built system (rows, coupons or their labels) is on show.
bool BuiltSystemPresent(const Model& m);

// Toggles one cell and invalidates.
void ToggleNumberOccurrence(Model& m, int n, int k);  // n 1..15, k 0..7
void ToggleNumberGroupMember(Model& m, int n, int g); // n 1..15, g 1..20
void ToggleRepeatCountBan(Model& m, int k);           // k 1..7
void ToggleOddCountBan(Model& m, int k);              // k 0..7

// Bounds and modes of a number group leave a built system standing.
void SetNumberGroupMaxLegs(Model& m, int g, int value);
void SetNumberGroupMinLegs(Model& m, int g, int value);
void SetNumberGroupModes(Model& m, int g, bool require, bool remove);
void RecountActiveNumberGroups(Model& m);

// Pair level i (1..3): 0 off, 1 "Krav", 2 "Ta bort"; invalidates.
void SetPairCondition(Model& m, int i, int value);

// Text of the label beside the repeat column ("Minst 2 lika nr" ...).
QString PairLabelText(const Model& m);
// "Villkor på nr, n st"
QString NumberGroupCountText(const Model& m);

// "Beräkna radantal" of the condition windows: builds the system when every
// leg has a ranked horse, else tells the user to mark one.
void BuildFromConditionWindow(Model& m);
