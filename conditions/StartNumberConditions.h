#pragma once
// The 100 start-number conditions: their bookkeeping (defined and active
// counts, lock flags, the copy buffer), the marking of start numbers and the
// driver table, and what the start-number condition window does on each of
// its events. Everything paints into m.startNumberView; the window only copies
// that into its controls.
//
// Panel 1 shows condition p and panel 2 condition p + 1, p being
// m.startNumberView.position (1..99).

#include "conditions/ConditionComment.h"

#include <QString>

class Model;

// Recounts the active conditions, shows the count ("aktiva: n st" and the main
// window's Lsnvlk) and, while the group window is open, its boxes' enabled state.
void CountActiveStartNumberConditions(Model& m);
// After the marks of condition p (p + 1) changed: its defined flag, the defined
// count, its lock flags and the count labels of panel 1 (panel 2).
void UpdateConditionPanel1Counts(Model& m);
void UpdateConditionPanel2Counts(Model& m);
// Brings all 100 conditions into line with the rank marks (a start number
// without a rank loses its marks), recounts, empties the copy buffer and
// repaints both panels. Called by every ClearComputedSystem.
void RefreshStartNumberConditions(Model& m);

// Flip the mark of the start number coded in StartNumberCellClickCode in
// condition p (panel 1, codes 1101..1715) or p + 1 (panel 2, 2101..2715) and
// paint its cell; any other code does nothing. No recount, no rank test.
void ToggleStartNumberPanel1(Model& m);
void ToggleStartNumberPanel2(Model& m);
// Flips, in condition p, every ranked start number of the driver in row
// DriverTableRow of the driver table, making the condition active.
void ToggleDriverHorses(Model& m);
// Rebuilds the driver table (one row per driver, sorted by name) from DriverNames.
void FillDriverTable(Model& m);
// Repaints the numbers, comments and cell backgrounds of the pair p, p + 1.
void PaintRowConditionPair(Model& m);

// ---- Events of the start-number condition window
void StartNumberWindowActivated(Model& m);
// The scroll bar moved to p (kept within 1..99): shows the pair, its aktiv
// boxes included, and changes nothing.
void ScrollStartNumberConditions(Model& m, int p);
// A press on cell code (1000 x panel + 100 x leg + start number), any button.
void PressStartNumberCell(Model& m, int code);
// A press on count label k of panel 1 or 2; a disabled label takes none.
void PressConditionCount(Model& m, int panel, int k);
// The bettor ticked or unticked the aktiv box of a panel: when that changes
// the condition's active flag, the flag is stored, the active conditions are
// counted again and the built system is discarded. Showing a stored flag in
// a box (scrolling, the window's activation, a load) never comes here.
void SetConditionActiveBox(Model& m, int panel, bool ticked);
// The comment edit of a panel now reads `text` (typed or pasted).
void EditConditionComment(Model& m, int panel, const QString& text);
void DeleteStartNumberCondition(Model& m, int panel);  // "Radera"
void CopyStartNumberCondition(Model& m, int panel);    // "Kopiera"
// "Klistra in": the copied condition replaces the panel's, its active flag
// aside; the built system goes when the marks or count flags change.
void PasteStartNumberCondition(Model& m, int panel);
// The "0" button: asks, then clears every condition but its active flag.
void ClearAllStartNumberConditions(Model& m);
// A press on row `row` of the driver table (-1: no cell).
void PressDriverTable(Model& m, int row);
