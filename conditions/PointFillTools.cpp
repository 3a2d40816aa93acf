/*
 * Replaces all 105 points of the current point condition at once, from the public's shares, the
 * start-list window's order, the start numbers, or a rescaling of the points already there, and
 * can undo that rescaling. Each tool builds a full leg-by-horse table and hands it to fill, which
 * clamps, stores, renames the comment, invalidates and notifies. ScalePointsTo100 keeps a snapshot
 * of the points, the comment and the condition number. UndoScalePoints and PointUndoAvailable use
 * that snapshot only while the same condition is current.
 */
#include "conditions/PointFillTools.h"

#include "conditions/PointConditions.h"
#include "model/Model.h"
#include "model/Rounding.h"

#include <QString>

#include <algorithm>

namespace {

using Points = PerHorse<int>;

// Values outside 0..100 are clamped, so 120 stores 100 and -3 stores 0. The comment goes through
// StoredConditionComment like a typed one.
void fill(Model& m, const Points& v, const QString& comment) {
    const int c = CurrentPointConditionNumber(m);
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h) m.PointConditionPoints[c][leg][h] = static_cast<uint8_t>(std::clamp(v[leg][h], 0, 100));
    m.PointConditionComment[c] = StoredConditionComment(comment);
    InvalidateOnPointConditionEdit(m);
    m.notify(Model::Conditions);
}

}  // namespace

bool FillPointsFromShares(Model& m) {
    if (m.PublicSharesComplete == 0) {
        m.dialogs().notice(QStringLiteral("Läs först in strecken till programmet."));
        return false;
    }
    Points v{};
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h) v[leg][h] = m.PublicSharePercent[leg][h];
    fill(m, v, QStringLiteral("V75 - Procent"));
    return true;
}

void FillPointsFromDisplayOrder(Model& m) {
    Points v{};
    for (int leg = 1; leg <= 7; ++leg) {
        for (int p = 1; p <= 15; ++p) {
            if (m.HorsePresent[leg][p] == 1) {
                // The horse shown on row p gets p points: if row 1 shows start number 7, horse 7
                // gets 1.
                const int h = m.DisplayOrder[leg][p];
                if (h >= 1 && h <= 15) v[leg][h] = p;
            } else {
                v[leg][p] = 0;
            }
        }
    }
    fill(m, v, QStringLiteral("Rank"));
}

void FillPointsWithStartNumbers(Model& m) {
    Points v{};
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h) v[leg][h] = h;
    fill(m, v, QStringLiteral("Startnummer"));
}

void ScalePointsTo100(Model& m) {
    const int c = CurrentPointConditionNumber(m);
    m.PointConditionUndoComment = m.PointConditionComment[c];
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h) m.PointConditionUndoPoints[leg][h] = m.PointConditionPoints[c][leg][h];

    Points v{};
    for (int leg = 1; leg <= 7; ++leg) {
        int total = 0;
        for (int h = 1; h <= 15; ++h) {
            // Only ranks 1..4 count as ranked here; every other horse contributes and receives 0.
            const int r = m.HorseRanks[leg].b[0][h];
            v[leg][h] = (r >= 1 && r <= 4) ? m.PointConditionPoints[c][leg][h] : 0;
            total += v[leg][h];
        }
        if (total == 0) continue;  // nothing to scale: the leg stays at 0
        // Example: ranked points 1 and 7 give a total of 8. 100/8 = 12.5 rounds to 12 and 700/8 =
        // 87.5 rounds to 88, so the leg sums to 100.
        for (int h = 1; h <= 15; ++h) v[leg][h] = static_cast<int>(rounding::divHalfEven(int64_t{v[leg][h]} * 100, total));
    }
    fill(m, v, QStringLiteral("Summa 100"));
    m.PointConditionUndoCondition = static_cast<uint8_t>(c);
    m.notify(Model::Conditions);
}

void UndoScalePoints(Model& m) {
    if (!PointUndoAvailable(m)) return;
    Points v{};
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h) v[leg][h] = m.PointConditionUndoPoints[leg][h];
    // Cleared before the fill so that "Ångra" is off once the old points are back.
    m.PointConditionUndoCondition = 0;
    fill(m, v, m.PointConditionUndoComment);
}

// Zero means there is no snapshot. Selecting another condition hides "Ångra" without dropping the
// snapshot, so going back to the scaled condition offers it again.
bool PointUndoAvailable(const Model& m) {
    return m.PointConditionUndoCondition != 0 && m.PointConditionUndoCondition == m.CurrentPointCondition;
}
