/*
 * Edits the other-condition tables of the Model and decides when an edit discards a built system.
 * Every toggle writes one cell, notifies Conditions and then goes through
 * InvalidateOnOtherConditionEdit, whose guard flag SystemClearedByConditionEdit is shared with the
 * point-condition edits. Group bounds and modes only notify. A confirmed build from a condition
 * window releases the guard again, so the first edit after that build clears it.
 */
#include "conditions/OtherConditions.h"

#include "model/ClearComputedSystem.h"
#include "model/Model.h"

#include <algorithm>

// Any of four counters being non-zero, or any of four result labels being non-empty, counts as a
// system on show.
bool BuiltSystemPresent(const Model& m) {
    const MainDisplay& d = m.display;
    return m.shown.CouponSystemBuilt != 0 || m.shown.SystemRowCount != 0 || m.shown.BuiltRowCount != 0 || m.shown.AbcdCouponCount != 0 ||
           !d.LabelKup.isEmpty() || !d.LabelRadantal.isEmpty() || !d.LRaderoreduc.isEmpty() || !d.Prisrader.isEmpty();
}

// Example: the first edit with the guard at 0 clears and sets the guard. A second edit with
// nothing on show skips the clear. After a build the rows are on show, so the next edit clears
// again even if nobody released the guard.
void InvalidateOnOtherConditionEdit(Model& m) {
    // Every clear empties the system, so a system on show with the guard set
    // was built after the guard's clear and must go as well.
    if (m.SystemClearedByConditionEdit == 0 || BuiltSystemPresent(m)) ClearComputedSystem(m);
    m.SystemClearedByConditionEdit = 1;
}

void ResetConditionEditGuard(Model& m) { m.SystemClearedByConditionEdit = 0; }

void ToggleNumberOccurrence(Model& m, int n, int k) {
    if (n < 1 || n > 15 || k < 0 || k > 7) return;
    uint8_t& e = m.NumberOccurrenceForbidden[n][k];
    e = e == 0 ? 1 : 0;
    m.notify(Model::Conditions);
    InvalidateOnOtherConditionEdit(m);
}

void ToggleNumberGroupMember(Model& m, int n, int g) {
    if (n < 1 || n > 15 || g < 1 || g > 20) return;
    uint8_t& e = m.NumberGroupMember[n][g];
    // Any value other than 1 becomes 1 here, while the other toggles turn any non-zero value into
    // 0.
    e = e == 1 ? 0 : 1;
    m.notify(Model::Conditions);
    InvalidateOnOtherConditionEdit(m);
}

void ToggleRepeatCountBan(Model& m, int k) {
    if (k < 1 || k > 7) return;
    int32_t& e = m.RepeatCountBans[k];
    e = e == 0 ? 1 : 0;
    m.notify(Model::Conditions);
    InvalidateOnOtherConditionEdit(m);
}

void ToggleOddCountBan(Model& m, int k) {
    if (k < 0 || k > 7) return;
    int32_t& e = m.OddCountBans[k];
    e = e == 0 ? 1 : 0;
    m.notify(Model::Conditions);
    InvalidateOnOtherConditionEdit(m);
}

void SetNumberGroupMaxLegs(Model& m, int g, int value) {
    if (g < 1 || g > 20) return;
    // Clamped to 0..255 so the value fits the byte table. There is no invalidation and no recount.
    m.NumberGroupMaxLegs[g] = static_cast<uint8_t>(std::clamp(value, 0, 255));
    m.notify(Model::Conditions);
}

void SetNumberGroupMinLegs(Model& m, int g, int value) {
    if (g < 1 || g > 20) return;
    m.NumberGroupMinLegs[g] = static_cast<uint8_t>(std::clamp(value, 0, 255));
    m.notify(Model::Conditions);
}

void RecountActiveNumberGroups(Model& m) {
    int count = 0;
    for (int g = 1; g <= 20; ++g)
        if (m.NumberGroupRequire[g] == 1 || m.NumberGroupRemove[g] == 1) ++count;
    m.ActiveNumberGroupCount = static_cast<uint8_t>(count);
}

void SetNumberGroupModes(Model& m, int g, bool require, bool remove) {
    if (g < 1 || g > 20) return;
    // A group is never in both modes; "Krav" wins should a caller ask for both.
    m.NumberGroupRequire[g] = require ? 1 : 0;
    m.NumberGroupRemove[g] = (remove && !require) ? 1 : 0;
    // Recounted before notifying, so listeners read the new ActiveNumberGroupCount.
    RecountActiveNumberGroups(m);
    m.notify(Model::Conditions);
}

void SetPairCondition(Model& m, int i, int value) {
    if (i < 1 || i > 3) return;
    InvalidateOnOtherConditionEdit(m);
    // Any value other than 1 or 2 is stored as 0, which means off.
    m.PairConditions[i] = (value == 1 || value == 2) ? value : 0;
    m.notify(Model::Conditions);
}

QString PairLabelText(const Model& m) {
    // The label names the smallest k from 2 up that is not banned. With 2 and 3 banned it reads
    // "Minst 4 lika nr"; with only 7 left it reads "Alla nr lika"; with all six banned it reads
    // "Inga rader".
    for (int k = 2; k <= 7; ++k) {
        if (m.RepeatCountBans[k] != 0) continue;
        if (k == 7) return QStringLiteral("Alla nr lika");
        return QStringLiteral("Minst %1 lika nr").arg(k);
    }
    return QStringLiteral("Inga rader");
}

QString NumberGroupCountText(const Model& m) {
    return QStringLiteral("Villkor på nr, %1 st").arg(m.ActiveNumberGroupCount);
}

void BuildFromConditionWindow(Model& m) {
    if (m.FullSystemRows <= 0) {
        m.dialogs().notice(kMsgMarkEveryLeg);
        return;
    }
    // The guard is released only when the build was confirmed and ran.
    if (m.systemRoutines.confirmAndBuildSystem(m)) ResetConditionEditGuard(m);
}
