#pragma once
// The three group conditions over the start-number conditions: the member
// boxes, the switches and the bounds live in the model
// (GroupConditionMember, GroupConditionActive, GroupConditionBounds); this is
// what the group-condition window does with them. The row rule is in
// StartNumberRowRule.h.

#include <QString>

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
// Puts a bound in force (kept within 0..100). It only stores: what was
// computed with another goes by SettleGroupBounds and by the stamps.
void PutGroupBoundInForce(Model& m, int group, bool high, int value);
// After bounds were put in force: a system or an engine count built with
// other bounds is discarded by the recount, one built with these is kept.
// (A result read with others, the win chance, goes by its stamp.) True when
// something went.
bool SettleGroupBounds(Model& m);
// The user left the edit for another control of the window, or pressed
// Enter: the bound its text stands for is put in force. A text in that
// bound's plain decimal form is taken as it stands; any other says
// "Antal villkor?" and returns the text to put back. Either way the bounds
// are then settled.
std::optional<QString> GroupBoundEditLeft(Model& m, int group, bool high, const QString& text);
