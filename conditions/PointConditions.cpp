/*
 * Edits point conditions 1..100 through the one on show and keeps the shared invalidate guard in
 * step. Each setter writes into the slot CurrentPointConditionNumber picks, then calls
 * InvalidateOnPointConditionEdit and notifies Conditions. Changing either test flag goes through
 * RecountActivePointConditions, which derives PointConditionActive and the count label from those
 * flags. Copy, paste and the clears move whole conditions. The clears compare a Snapshot taken
 * before and after, so a clear that changes nothing a build reads leaves the built system
 * standing.
 */
#include "conditions/PointConditions.h"

#include "conditions/OtherConditions.h"
#include "model/Colours.h"
#include "model/Model.h"

#include <algorithm>

namespace {

// What a build reads of condition n, to tell whether an operation changed it.
struct Snapshot {
    // The comment is left out, so a clear that only empties the comment does not invalidate.
    PerHorse<uint8_t> points;
    int32_t sumMax, sumMin, sumMode, productMode, sumActive, productActive;
    int32_t maxMantissa, maxZeros, minMantissa, minZeros;
    double productMax, productMin;
    // Defaulted comparison, member by member, including the whole points table.
    bool operator==(const Snapshot&) const = default;
};

Snapshot snapshot(const Model& m, int n) {
    return {m.PointConditionPoints[n], m.PointSumMax[n], m.PointSumMin[n], m.PointSumMode[n],
            m.PointProductMode[n], m.PointSumActive[n], m.PointProductActive[n], m.PointProductMaxMantissa[n],
            m.PointProductMaxZeros[n], m.PointProductMinMantissa[n], m.PointProductMinZeros[n],
            m.PointProductMax[n], m.PointProductMin[n]};
}

void resetCondition(Model& m, int n) {
    for (auto& leg : m.PointConditionPoints[n]) leg.fill(0);
    // 700 is seven legs at the largest value SetPointCell stores (100), so the default "Krav" of
    // 0..700 covers every such sum.
    m.PointSumMax[n] = 700;
    m.PointSumMin[n] = 0;
    m.PointProductMax[n] = 1.0e14;
    m.PointProductMin[n] = 0.0;
    m.PointSumActive[n] = 0;
    m.PointProductActive[n] = 0;
    m.PointSumMode[n] = 1;
    m.PointProductMode[n] = 1;
    m.PointConditionActive[n] = 0;
    m.PointConditionComment[n].clear();
}

}  // namespace

// An out-of-range stored number maps to the nearest end: for example 0 becomes 1 and 130 becomes
// 100.
int CurrentPointConditionNumber(const Model& m) { return std::clamp<int>(m.CurrentPointCondition, 1, 100); }

void InvalidateOnPointConditionEdit(Model& m) {
    // While a condition is being loaded, edits leave the guard and any built system alone.
    if (m.PointConditionLoading == 1) return;
    InvalidateOnOtherConditionEdit(m);
}

void RecountActivePointConditions(Model& m) {
    int count = 0;
    for (int n = 1; n <= 100; ++n) {
        // The per-condition flag is overwritten from the two test flags every time, so no setter
        // needs to write it.
        m.PointConditionActive[n] = (m.PointSumActive[n] == 1 || m.PointProductActive[n] == 1) ? 1 : 0;
        count += m.PointConditionActive[n];
    }
    m.ActivePointConditionCount = static_cast<uint8_t>(count);
    m.display.Lvchvlk = QString::number(count);
}

QString PointConditionNumberText(const Model& m) {
    return QStringLiteral("Villkor nr %1").arg(m.CurrentPointCondition);
}

QString ActivePointConditionsText(const Model& m) {
    return QStringLiteral("aktiva: %1 st").arg(m.ActivePointConditionCount);
}

PointLegBounds ComputePointLegBounds(const Model& m) {
    PointLegBounds b;
    const auto& pts = m.PointConditionPoints[CurrentPointConditionNumber(m)];
    for (int leg = 1; leg <= 7; ++leg) {
        // lowest starts at 100, the largest cell value, so any ranked horse can only lower it.
        int highest = 0, lowest = 100;
        bool ranked = false, listed = false;
        for (int h = 1; h <= 15; ++h) {
            const int r = m.HorseRanks[leg].b[0][h];
            // Only start numbers with rank 1..4 in HorseRanks[leg].b[0] count.
            if (r < 1 || r > 4) continue;
            ranked = true;
            const int p = pts[leg][h];
            highest = std::max(highest, p);
            lowest = std::min(lowest, p);
            listed = listed || p > 0;
        }
        // Example: a leg with no ranked horse adds 0 to both totals. A leg whose ranked horses
        // have 0, 20 and 35 points adds 35 and 0, and is listed because one of its points is
        // positive.
        if (!ranked) highest = lowest = 0;
        b.highest += highest;
        b.lowest += lowest;
        if (listed) b.legs.push_back(leg);
    }
    return b;
}

int PointLegSum(const Model& m, int leg) {
    int s = 0;
    // Unlike ComputePointLegBounds, this sums all fifteen start numbers, ranked or not.
    for (int h = 1; h <= 15; ++h) s += m.PointConditionPoints[CurrentPointConditionNumber(m)][leg][h];
    return s;
}

uint32_t PointCellColour(const Model& m, int leg, int h, int value) {
    const int r = m.HorseRanks[leg].b[0][h];
    // Unranked start numbers take the form's colour whatever their value; ranked ones show white
    // for 0.
    if (r < 1 || r > 4) return m.PointConditionFormColor;
    return value == 0 ? colours::clWhite : colours::rankColour(r);
}

void SelectPointCondition(Model& m, int c) {
    m.PointConditionUndoCondition = 0;
    // Clamped to 1..100, so the stored number stays within the condition range.
    m.CurrentPointCondition = static_cast<uint8_t>(std::clamp(c, 1, 100));
    m.notify(Model::Conditions);
}

void SetPointCell(Model& m, int leg, int h, int value) {
    if (leg < 1 || leg > 7 || h < 1 || h > 15) return;
    // Cells hold 0..100; larger input is stored as 100.
    m.PointConditionPoints[CurrentPointConditionNumber(m)][leg][h] = static_cast<uint8_t>(std::clamp(value, 0, 100));
    InvalidateOnPointConditionEdit(m);
    m.notify(Model::Conditions);
}

void SetPointSumMax(Model& m, int value) {
    // 0..700 matches the widest sum of seven cells of at most 100.
    m.PointSumMax[CurrentPointConditionNumber(m)] = std::clamp(value, 0, 700);
    InvalidateOnPointConditionEdit(m);
    m.notify(Model::Conditions);
}

void SetPointSumMin(Model& m, int value) {
    m.PointSumMin[CurrentPointConditionNumber(m)] = std::clamp(value, 0, 700);
    InvalidateOnPointConditionEdit(m);
    m.notify(Model::Conditions);
}

bool SetPointProductMantissa(Model& m, bool upper, const QString& text) {
    bool ok = false;
    const int v = text.trimmed().toInt(&ok, 10);
    // Text that does not parse as a base-10 integer after trimming leaves the model untouched and
    // returns false.
    if (!ok) return false;
    (upper ? m.PointProductMaxMantissa : m.PointProductMinMantissa)[CurrentPointConditionNumber(m)] = v;
    InvalidateOnPointConditionEdit(m);
    m.notify(Model::Conditions);
    return true;
}

void SetPointProductZeros(Model& m, bool upper, int zeros) {
    // Only the five counts PointProductBound accepts are stored here; any other value leaves the
    // model unchanged.
    if (zeros != 0 && zeros != 3 && zeros != 6 && zeros != 9 && zeros != 12) return;
    InvalidateOnPointConditionEdit(m);
    (upper ? m.PointProductMaxZeros : m.PointProductMinZeros)[CurrentPointConditionNumber(m)] = zeros;
    m.notify(Model::Conditions);
}

void TogglePointSumMode(Model& m) {
    int32_t& mode = m.PointSumMode[CurrentPointConditionNumber(m)];
    // Any mode other than 1, including an unknown one, toggles to 1.
    mode = mode == 1 ? 0 : 1;
    InvalidateOnPointConditionEdit(m);
    m.notify(Model::Conditions);
}

void TogglePointProductMode(Model& m) {
    int32_t& mode = m.PointProductMode[CurrentPointConditionNumber(m)];
    mode = mode == 1 ? 0 : 1;
    InvalidateOnPointConditionEdit(m);
    m.notify(Model::Conditions);
}

void SetPointSumActive(Model& m, bool on) {
    m.PointSumActive[CurrentPointConditionNumber(m)] = on ? 1 : 0;
    // Recounted before invalidating and notifying, so listeners see the new active count and
    // label.
    RecountActivePointConditions(m);
    InvalidateOnPointConditionEdit(m);
    m.notify(Model::Conditions);
}

void SetPointProductActive(Model& m, bool on) {
    m.PointProductActive[CurrentPointConditionNumber(m)] = on ? 1 : 0;
    RecountActivePointConditions(m);
    InvalidateOnPointConditionEdit(m);
    m.notify(Model::Conditions);
}

void SetPointComment(Model& m, const QString& text) {
    // No invalidation, because the comment is not part of what a build reads.
    m.PointConditionComment[CurrentPointConditionNumber(m)] = StoredConditionComment(text);
    m.notify(Model::Conditions);
}

void CopyPointCondition(Model& m) {
    const int c = CurrentPointConditionNumber(m);
    m.PointConditionClipPoints = m.PointConditionPoints[c];
    m.PointConditionClipSumMax = m.PointSumMax[c];
    m.PointConditionClipSumMin = m.PointSumMin[c];
    m.PointConditionClipProductMax = m.PointProductMax[c];
    m.PointConditionClipProductMin = m.PointProductMin[c];
    m.PointConditionClipSumActive = static_cast<uint8_t>(m.PointSumActive[c]);
    m.PointConditionClipProductActive = static_cast<uint8_t>(m.PointProductActive[c]);
    m.PointConditionClipSumMode = static_cast<uint8_t>(m.PointSumMode[c]);
    m.PointConditionClipProductMode = static_cast<uint8_t>(m.PointProductMode[c]);
    // The product bounds of record travel too, or the next build would derive
    // the target's own bounds again and the pasted ones would never count.
    m.PointConditionClipProductMaxMantissa = m.PointProductMaxMantissa[c];
    m.PointConditionClipProductMaxZeros = m.PointProductMaxZeros[c];
    m.PointConditionClipProductMinMantissa = m.PointProductMinMantissa[c];
    m.PointConditionClipProductMinZeros = m.PointProductMinZeros[c];
    m.PointConditionClipComment = m.PointConditionComment[c];
    // Marks the clipboard as holding a condition; until then, paste does nothing.
    m.PointConditionClipFilled = 1;
}

void PastePointCondition(Model& m) {
    if (m.PointConditionClipFilled != 1) return;
    const int c = CurrentPointConditionNumber(m);
    m.PointConditionPoints[c] = m.PointConditionClipPoints;
    m.PointSumMax[c] = m.PointConditionClipSumMax;
    m.PointSumMin[c] = m.PointConditionClipSumMin;
    m.PointProductMax[c] = m.PointConditionClipProductMax;
    m.PointProductMin[c] = m.PointConditionClipProductMin;
    m.PointProductMaxMantissa[c] = m.PointConditionClipProductMaxMantissa;
    m.PointProductMaxZeros[c] = m.PointConditionClipProductMaxZeros;
    m.PointProductMinMantissa[c] = m.PointConditionClipProductMinMantissa;
    m.PointProductMinZeros[c] = m.PointConditionClipProductMinZeros;
    m.PointSumActive[c] = m.PointConditionClipSumActive;
    m.PointProductActive[c] = m.PointConditionClipProductActive;
    m.PointConditionComment[c] = StoredConditionComment(m.PointConditionClipComment);
    m.PointSumMode[c] = m.PointConditionClipSumMode;
    m.PointProductMode[c] = m.PointConditionClipProductMode;
    RecountActivePointConditions(m);
    // Paste invalidates whether or not the pasted values differ from the ones they replace.
    InvalidateOnPointConditionEdit(m);
    m.notify(Model::Conditions);
}

void ClearPointCondition(Model& m) {
    const int c = CurrentPointConditionNumber(m);
    const Snapshot before = snapshot(m, c);
    resetCondition(m, c);
    RecountActivePointConditions(m);
    // Compared after the recount, so resetting an already empty condition changes nothing and
    // keeps the built system.
    if (!(snapshot(m, c) == before)) InvalidateOnPointConditionEdit(m);
    m.notify(Model::Conditions);
}

bool ClearAllPointConditions(Model& m) {
    // Declining the question changes nothing and returns false.
    if (!m.dialogs().question(QStringLiteral("Ska vi ta bort alla villkor på chans/poäng?"))) return false;
    const Snapshot before = snapshot(m, CurrentPointConditionNumber(m));
    // Recounted first, so the count reflects the current test flags before it is read.
    RecountActivePointConditions(m);
    // A build applied every active test, not only those of the condition on
    // show, so clearing any of them discards the built system.
    const bool anyActive = m.ActivePointConditionCount > 0;
    for (int n = 1; n <= 100; ++n) resetCondition(m, n);
    RecountActivePointConditions(m);
    // The snapshot test also catches the condition on show when no test was active but its points
    // or bounds differed from the defaults.
    if (anyActive || !(snapshot(m, CurrentPointConditionNumber(m)) == before)) InvalidateOnPointConditionEdit(m);
    m.notify(Model::Conditions);
    return true;
}
