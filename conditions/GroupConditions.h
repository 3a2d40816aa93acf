#pragma once
// The three group conditions over the start-number conditions: the member
// boxes, the switches and the bounds live in the model
// (GroupConditionMember, GroupConditionActive, GroupConditionBounds); this is
// what the group-condition window does with them. The row rule is in
// StartNumberRowRule.h.

#include <QString>

#include "model/ShownSystem.h"

#include <optional>

class Model;

// Enables the member boxes of exactly the active start-number conditions.
void RefreshGroupConditionBoxes(Model& m);
// The window became active (GroupWindowOpen := 1) or was closed.
void GroupWindowActivated(Model& m);
void GroupWindowClosed(Model& m);

// A click on a member box (group 1..3, condition 1..100) or on a switch
// CBA1..CBA3: stores the tick and recounts, only when it changes.
void SetGroupConditionMember(Model& m, int group, int condition, bool ticked);
void SetGroupConditionSwitch(Model& m, int group, bool ticked);

// The bound a bound edit's text stands for: its number kept within 0..100;
// nullopt for an empty text or one that is no integer.
std::optional<int> GroupBoundOfText(const QString& text);
// The bound in force of edit E{group}L (high = false) or E{group}H.
int GroupBound(const Model& m, int group, bool high);
// The bound that edit shows: the one typed and not yet left, else the one in force.
int GroupBoundShown(const Model& m, int group, bool high);
// Puts a bound in force (kept within 0..100); the edit then shows it. It
// only stores: what was computed with another goes by SettleGroupBounds and
// by the stamps.
void PutGroupBoundInForce(Model& m, int group, bool high, int value);
// The bettor typed in a bound edit and has not left it: the edit now shows
// the bound its text stands for, or (an empty text) the bound in force.
// Nothing is put in force; only what read the bounds shown (the win chance)
// goes.
void GroupBoundTyped(Model& m, int group, bool high, const QString& text);
// Every edit shows its bound in force again: what was typed goes (a closed
// window's edits, a load).
void ShowGroupBoundsInForce(Model& m);

// The bounds in force of the groups a build tests: those switched on, and
// only under its start-number switch.
GroupBoundsRead GroupBoundsReadBy(const Model& m, bool startNumbers);
// After bounds were put in force: a system or an engine count that read
// another bound of a group (ShownSystem::GroupBoundsOfSystem) is discarded by
// the recount; one that read these, or did not read the group, is kept. (A
// result read with others, the win chance, goes by its stamp.) True when
// something went.
bool SettleGroupBounds(Model& m);
// A press that builds from the bounds (a build or count, the smart
// construction past its refusals), and closing the window: every bound
// typed and not yet left is put in force, as its edit shows it, and the
// bounds are settled. The texts stay as typed. Nothing typed, nothing done.
void TakeTypedGroupBounds(Model& m);
// The bounds a saved file holds and the system printout prints: the one its
// edit shows where putting it in force would cost no system (none is on
// show, or it did not read that group), else the one in force, the one the
// system was built with.
GroupBoundSet GroupBoundsToSave(const Model& m);
// The user left the edit for another control of the window, or pressed
// Enter: the bound its text stands for is put in force. A text in that
// bound's plain decimal form is taken as it stands; any other says
// "Antal villkor?" and returns the text to put back. Either way the bounds
// are then settled.
std::optional<QString> GroupBoundEditLeft(Model& m, int group, bool high, const QString& text);
