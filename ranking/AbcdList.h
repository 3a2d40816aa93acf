#pragma once
// The ABCD class list: 120 classes of letter counts (a, b, c, d) over the
// seven legs, listed with their rows, and the "Nej" that strikes a class out.
class Model;

// Writes the header and the 120 class texts of the ABCD list.
void InitAbcdList(Model& m);

// Toggles "Nej" for the class of the list row in AbcListClickCol and
// AbcListClickRow; an empty cell or the header row changes nothing.
void ToggleAbcdListRow(Model& m);

// "Nej" on every listed class.
void ExcludeAllAbcdRows(Model& m);

// Removes every "Nej" (the list's "0").
void ClearAbcdExclusions(Model& m);

// The list's buttons: ask first, act on Yes only.
void ConfirmExcludeAllAbcdRows(Model& m);
void ConfirmClearAbcdExclusions(Model& m);
