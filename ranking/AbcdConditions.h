#pragma once
// The main window's 100 ABCD conditions: per leg a set of picked rank letters
// and, per number of hits 0..7, whether those rows are removed.
class Model;

// Flips the letter that AbcdConditionClick (letter x 10 + leg) names in
// condition n (1..100), keeps the locked counts in line with the legs in use
// and applies the conditions.
void ToggleAbcdConditionCell(Model& m, int n);

// Flips whether rows with AbcdConditionClick (0..7) hits in condition n are
// removed, then applies the conditions. Callers skip locked counts.
void ToggleAbcdConditionCount(Model& m, int n);

// Plane 12 from the conditions, then the rows left, the list and the count
// of conditions in use.
void ApplyAbcdConditions(Model& m);

// The panel's "0": empties every condition.
void ClearAbcdConditions(Model& m);
void ConfirmClearAbcdConditions(Model& m);
