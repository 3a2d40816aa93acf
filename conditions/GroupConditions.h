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

// The text of bound edit E{group}L (high = false) or E{group}H changed: the
// number it holds, kept within 0..100, becomes the bound; an empty text keeps
// the bound. Returns the text that replaces a text that is no integer. Only
// stores: a bound is typed a digit at a time, and the system on show goes
// only when the edit is left with another bound than it was built with.
std::optional<QString> GroupBoundTextChanged(Model& m, int group, bool high, const QString& text);
// The bound a bound edit's text stands for, as GroupBoundTextChanged stores
// it; nullopt for an empty text or one that is no integer.
std::optional<int> GroupBoundOfText(const QString& text);
// The bound that edit E{group}L (high = false) or E{group}H stands for.
int GroupBound(const Model& m, int group, bool high);
// A bound edit was left (another control, Enter, a click or a key in
// another window, the window closed): nothing computed with other bounds
// than those stored stays on show. A system or a count built with others is
// discarded by the recount; one built with these is kept; and a result read
// with other bounds (the win chance) goes by its stamp. True when something
// went.
bool SettleGroupBounds(Model& m);
// The same, only while a bound typed has not been settled: for the roads
// that leave an edit without looking at its text (a click or a key in
// another window, the window closed).
bool SettleTypedGroupBounds(Model& m);
// Quitting and "Hämta system" drop a bound edit left half typed instead of
// settling it: the bounds in force before the typing come back, so that the
// save question offers the system on show as it stands. A bound that
// something was already built or computed with stands as if left. True when
// a bound went back.
bool DropTypedGroupBounds(Model& m);
// The user left the edit for another control of the window, or pressed
// Enter. A text in the bound's plain decimal form is taken as it stands; any
// other text says "Antal villkor?" and returns the text to put back. Either
// way the bounds are then settled.
std::optional<QString> GroupBoundEditLeft(Model& m, int group, bool high, const QString& text);
