#include "conditions/GroupConditions.h"

#include "model/Model.h"
#include "model/ResultStamps.h"
#include "model/SystemOnShow.h"
#include "model/UserDialogs.h"
#include "ranking/RankRecount.h"

#include <algorithm>
#include <utility>

namespace {

uint8_t& boundOf(Model& m, int group, bool high) {
    return high ? m.GroupConditionBounds[group].high : m.GroupConditionBounds[group].low;
}

bool validGroup(int group) { return group >= 1 && group <= 3; }

}  // namespace

void RefreshGroupConditionBoxes(Model& m) {
    auto& enabled = m.startNumberView.groupBoxEnabled;
    for (int n = 1; n <= 100; ++n) enabled[n] = m.StartNumberConditionActive[n] == 1;
    m.notify(Model::Conditions);
}

void GroupWindowActivated(Model& m) {
    m.GroupWindowOpen = 1;
    RefreshGroupConditionBoxes(m);
}

void GroupWindowClosed(Model& m) { m.GroupWindowOpen = 0; }

void SetGroupConditionMember(Model& m, int group, int condition, bool ticked) {
    if (!validGroup(group) || condition < 1 || condition > 100) return;
    const uint8_t value = ticked ? 1 : 0;
    if (m.GroupConditionMember[group][condition] == value) return;
    m.GroupConditionMember[group][condition] = value;
    RecountRankState(m);
    m.notify(Model::Conditions);
}

void SetGroupConditionSwitch(Model& m, int group, bool ticked) {
    if (!validGroup(group)) return;
    const uint8_t value = ticked ? 1 : 0;
    if (m.GroupConditionActive[group] == value) return;
    m.GroupConditionActive[group] = value;
    RecountRankState(m);
    m.notify(Model::Conditions);
}

std::optional<int> GroupBoundOfText(const QString& text) {
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    if (text.isEmpty() || !ok) return std::nullopt;
    return std::clamp(value, 0, 100);
}

std::optional<QString> GroupBoundTextChanged(Model& m, int group, bool high, const QString& text) {
    if (!validGroup(group) || text.isEmpty()) return std::nullopt;
    uint8_t& bound = boundOf(m, group, high);
    const std::optional<int> value = GroupBoundOfText(text);
    if (!value) return QString::number(bound);  // typing a letter puts the stored number back
    if (bound != *value && !m.GroupBoundsBeforeTyping) m.GroupBoundsBeforeTyping = m.GroupConditionBounds;
    bound = static_cast<uint8_t>(*value);
    m.notify(Model::Conditions);
    return std::nullopt;
}

int GroupBound(const Model& m, int group, bool high) {
    if (!validGroup(group)) return 0;
    return high ? m.GroupConditionBounds[group].high : m.GroupConditionBounds[group].low;
}

bool SettleGroupBounds(Model& m) {
    m.GroupBoundsBeforeTyping.reset();
    const auto& stored = m.GroupConditionBounds;
    // A system on show whose bounds are not known counts as built with others.
    const bool systemStale = m.shown.GroupBoundsOfSystem ? *m.shown.GroupBoundsOfSystem != stored : SystemOnShow(m);
    if (systemStale) RecountRankState(m);
    // The bounds are in force now: a result read with others goes.
    const bool resultsWent = m.systemRoutines.emptyStaleResults && m.systemRoutines.emptyStaleResults(m, StaleCheck::BoundsLeft);
    return systemStale || resultsWent;
}

bool SettleTypedGroupBounds(Model& m) { return m.GroupBoundsBeforeTyping && SettleGroupBounds(m); }

// A win chance took the typed bounds when it reads them as they stand and
// would not read those from before the typing (it may read no typed group).
static bool chanceTookTypedBounds(Model& m, const GroupBoundSet& before) {
    if (!StampReadsAsNow(m, m.chance.stamp, ResultInput::GroupBounds)) return false;
    const GroupBoundSet typed = std::exchange(m.GroupConditionBounds, before);
    const bool readsBefore = StampReadsAsNow(m, m.chance.stamp, ResultInput::GroupBounds);
    m.GroupConditionBounds = typed;
    return !readsBefore;
}

bool DropTypedGroupBounds(Model& m) {
    Model::Batch batch(m);
    // The edits show the bounds stored again, whatever text they held.
    ++m.GroupBoundEditsDropped;
    m.notify(Model::Conditions);
    const std::optional<GroupBoundSet> before = std::exchange(m.GroupBoundsBeforeTyping, std::nullopt);
    if (!before || *before == m.GroupConditionBounds) return false;
    // What was built or computed while the bound was typed took it: it stands,
    // and only a win chance of other bounds goes, as on leaving the edit.
    if (m.shown.GroupBoundsOfSystem == m.GroupConditionBounds || chanceTookTypedBounds(m, *before)) {
        SettleGroupBounds(m);
        return false;
    }
    m.GroupConditionBounds = *before;
    return true;
}

std::optional<QString> GroupBoundEditLeft(Model& m, int group, bool high, const QString& text) {
    if (!validGroup(group)) return std::nullopt;
    const QString stored = QString::number(boundOf(m, group, high));
    std::optional<QString> back;
    if (text != stored) {
        m.dialogs().notice(QStringLiteral("Antal villkor?"));
        back = stored;
    }
    SettleGroupBounds(m);
    return back;
}
