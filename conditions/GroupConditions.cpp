/*
 * Carries out the group-condition window's actions on the model. A member tick or a switch is
 * stored only when it changes, then rank state is recounted and a Conditions change is notified.
 * Each group's low and high bound exists in force (GroupConditionBounds) and, while typed and not
 * yet left, as typed text (GroupBoundsTyped). PutGroupBoundInForce drops the typed value;
 * GroupBoundTyped sets it; SettleGroupBounds recounts when a shown system read bounds other than
 * those in force.
 */
#include "conditions/GroupConditions.h"

#include "model/Model.h"
#include "model/SystemOnShow.h"
#include "model/UserDialogs.h"
#include "ranking/RankRecount.h"

#include <algorithm>

namespace {

// Picks the low or high field by reference, so one code path serves both edits of a group.
uint8_t& boundOf(Model& m, int group, bool high) {
    return high ? m.GroupConditionBounds[group].high : m.GroupConditionBounds[group].low;
}

std::optional<uint8_t>& typedOf(Model& m, int group, bool high) {
    return high ? m.GroupBoundsTyped[group].high : m.GroupBoundsTyped[group].low;
}

// Groups are numbered 1..3; index 0 of the model's arrays is never used.
bool validGroup(int group) { return group >= 1 && group <= 3; }

}  // namespace

void RefreshGroupConditionBoxes(Model& m) {
    auto& enabled = m.startNumberView.groupBoxEnabled;
    // Conditions 1..100; a box is enabled only when the flag is exactly 1.
    for (int n = 1; n <= 100; ++n) enabled[n] = m.StartNumberConditionActive[n] == 1;
    m.notify(Model::Conditions);
}

void GroupWindowActivated(Model& m) {
    m.GroupWindowOpen = 1;
    RefreshGroupConditionBoxes(m);
}

void GroupWindowClosed(Model& m) { m.GroupWindowOpen = 0; }

void SetGroupConditionMember(Model& m, int group, int condition, bool ticked) {
    // An index out of range is ignored without notice.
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
    // "250" gives 100 and "-5" gives 0.
    return std::clamp(value, 0, 100);
}

int GroupBound(const Model& m, int group, bool high) {
    if (!validGroup(group)) return 0;
    return high ? m.GroupConditionBounds[group].high : m.GroupConditionBounds[group].low;
}

int GroupBoundShown(const Model& m, int group, bool high) {
    if (!validGroup(group)) return 0;
    const GroupBounds shown = m.groupBoundsShown(group);
    return high ? shown.high : shown.low;
}

void PutGroupBoundInForce(Model& m, int group, bool high, int value) {
    if (!validGroup(group)) return;
    const auto v = static_cast<uint8_t>(std::clamp(value, 0, 100));
    uint8_t& bound = boundOf(m, group, high);
    std::optional<uint8_t>& typed = typedOf(m, group, high);
    // The early return needs both: the same value, and no typed text pending that would change
    // what the edit shows.
    if (bound == v && !typed) return;
    bound = v;
    typed.reset();
    m.notify(Model::Conditions);
}

void GroupBoundTyped(Model& m, int group, bool high, const QString& text) {
    if (!validGroup(group)) return;
    std::optional<uint8_t> v;
    if (const std::optional<int> value = GroupBoundOfText(text)) v = static_cast<uint8_t>(*value);
    std::optional<uint8_t>& typed = typedOf(m, group, high);
    // An empty or non-numeric text stores nullopt, so the edit falls back to the bound in force.
    if (typed == v) return;
    typed = v;
    m.notify(Model::Conditions);
}

void ShowGroupBoundsInForce(Model& m) {
    // Compares with a value-initialised array: when nothing is typed in any group, nothing is
    // notified.
    if (m.GroupBoundsTyped == decltype(m.GroupBoundsTyped){}) return;
    m.GroupBoundsTyped = {};
    m.notify(Model::Conditions);
}

GroupBoundsRead GroupBoundsReadBy(const Model& m, bool startNumbers) {
    GroupBoundsRead read{};
    // A build without its start-number switch reads no group bounds; groups switched off stay at
    // their default too.
    if (!startNumbers) return read;
    for (int g = 1; g <= 3; ++g)
        if (m.GroupConditionActive[g] == 1) read[g] = m.GroupConditionBounds[g];
    return read;
}

bool SettleGroupBounds(Model& m) {
    bool stale = false;
    for (int g = 1; g <= 3; ++g) {
        const std::optional<GroupBounds>& read = m.shown.GroupBoundsOfSystem[g];
        // A group the shown system did not read is nullopt and never makes the state stale.
        stale = stale || (read && *read != m.GroupConditionBounds[g]);
    }
    if (stale) RecountRankState(m);
    return stale;
}

void TakeTypedGroupBounds(Model& m) {
    if (m.GroupBoundsTyped == decltype(m.GroupBoundsTyped){}) return;
    // The puts and the settle run with one Model::Batch held, low before high within each group.
    Model::Batch batch(m);
    for (int g = 1; g <= 3; ++g) {
        const Model::TypedGroupBounds typed = m.GroupBoundsTyped[g];
        if (typed.low) PutGroupBoundInForce(m, g, false, *typed.low);
        if (typed.high) PutGroupBoundInForce(m, g, true, *typed.high);
    }
    SettleGroupBounds(m);
}

GroupBoundSet GroupBoundsToSave(const Model& m) {
    GroupBoundSet bounds = m.GroupConditionBounds;
    // A count without a system is no system: taking a bound it read costs
    // only the count.
    for (int g = 1; g <= 3; ++g)
        if (!SystemOnShow(m) || !m.shown.GroupBoundsOfSystem[g]) bounds[g] = m.groupBoundsShown(g);
    return bounds;
}

std::optional<QString> GroupBoundEditLeft(Model& m, int group, bool high, const QString& text) {
    if (!validGroup(group)) return std::nullopt;
    if (const std::optional<int> value = GroupBoundOfText(text)) PutGroupBoundInForce(m, group, high, *value);
    // Read after the put: "007" puts 7, stored is "7", the texts differ, so the notice appears and
    // "7" goes back. "abc" puts nothing and gets back the bound in force.
    const QString stored = QString::number(boundOf(m, group, high));
    std::optional<QString> back;
    if (text != stored) {
        m.dialogs().notice(QStringLiteral("Antal villkor?"));
        back = stored;
    }
    // Settling runs whether or not the text was accepted.
    SettleGroupBounds(m);
    return back;
}
