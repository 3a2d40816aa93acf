#pragma once
// Tools that set all 105 points of the current point condition at once and
// name themselves in its comment; bounds, modes and active flags stay.

class Model;

// "V75 - %": the public's shares; false (with a notice) while some leg lacks them.
bool FillPointsFromShares(Model& m);
// "Ranken i datarutan": each horse's row on the start-list window.
void FillPointsFromDisplayOrder(Model& m);
// "Nr": the start numbers.
void FillPointsWithStartNumbers(Model& m);
// "100": the points of the ranked horses of each leg scaled to a total of 100
// (each rounded by itself, a half to even); unranked horses get 0, and a leg
// whose ranked horses hold no points stays at 0. "Ångra" is on afterwards.
void ScalePointsTo100(Model& m);
// "Ångra": the points and comment before the last "100".
void UndoScalePoints(Model& m);
// True while "Ångra" can undo "100" on the current condition.
bool PointUndoAvailable(const Model& m);
