#include "conditions/GroupConditions.h"

#include "model/Model.h"
#include "model/SystemOnShow.h"
#include "model/UserDialogs.h"
#include "ranking/RankRecount.h"

#include <algorithm>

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

int GroupBound(const Model& m, int group, bool high) {
    if (!validGroup(group)) return 0;
    return high ? m.GroupConditionBounds[group].high : m.GroupConditionBounds[group].low;
}

void PutGroupBoundInForce(Model& m, int group, bool high, int value) {
    if (!validGroup(group)) return;
    uint8_t& bound = boundOf(m, group, high);
    const auto v = static_cast<uint8_t>(std::clamp(value, 0, 100));
    if (bound == v) return;
    bound = v;
    m.notify(Model::Conditions);
}

bool SettleGroupBounds(Model& m) {
    // A system on show whose bounds are not known counts as built with others.
    const bool stale = m.shown.GroupBoundsOfSystem ? *m.shown.GroupBoundsOfSystem != m.GroupConditionBounds : SystemOnShow(m);
    if (stale) RecountRankState(m);
    return stale;
}

std::optional<QString> GroupBoundEditLeft(Model& m, int group, bool high, const QString& text) {
    if (!validGroup(group)) return std::nullopt;
    if (const std::optional<int> value = GroupBoundOfText(text)) PutGroupBoundInForce(m, group, high, *value);
    const QString stored = QString::number(boundOf(m, group, high));
    std::optional<QString> back;
    if (text != stored) {
        m.dialogs().notice(QStringLiteral("Antal villkor?"));
        back = stored;
    }
    SettleGroupBounds(m);
    return back;
}
