/*
 * Keeps the 100 ABCD conditions and turns them into the ConditionsOk plane of the combination
 * table. Both toggles flip one cell, in AbcdConditionLetters or in AbcdConditionForbiddenCounts,
 * and then call ApplyAbcdConditions, which rebuilds the plane from scratch and recounts the rows.
 * AbcdConditionLetters[0][0][n] caches how many legs have a picked letter in condition n, and
 * conditions where it is zero are skipped.
 */
#include "ranking/AbcdConditions.h"

#include "model/ClearComputedSystem.h"
#include "model/Model.h"
#include "ranking/RankRecount.h"

namespace {
bool validCondition(int n) { return n >= 1 && n <= 100; }

void showInUse(Model& m) {
    m.display.Labelantalvlk = QStringLiteral("Villkor, ") + QString::number(m.AbcdConditionsInUse) + QStringLiteral(" st");
}
}  // namespace

void ToggleAbcdConditionCell(Model& m, int n) {
    // E.g. a click value of 23 means letter 2 in leg 3.
    const int letter = m.AbcdConditionClick / 10;
    const int leg = m.AbcdConditionClick % 10;
    if (!validCondition(n) || letter < 1 || letter > 4 || leg < 1 || leg > 7) return;

    Model::Batch batch(m);
    // ApplyAbcdConditions below lets the system go.
    uint8_t& picked = m.AbcdConditionLetters[leg][letter][n];
    picked = picked == 1 ? 0 : 1;

    int legs = 0;
    for (int l = 1; l <= 7; ++l) {
        bool any = false;
        for (int x = 1; x <= 4; ++x) any = any || m.AbcdConditionLetters[l][x][n] == 1;
        if (any) ++legs;
    }
    // E.g. letters picked in legs 2 and 5 give 2, so counts 3..7 become locked and 0..2 stay open.
    m.AbcdConditionLetters[0][0][n] = static_cast<uint8_t>(legs);
    // A count is possible only up to the legs in use; without legs none is.
    for (int k = 0; k <= 7; ++k) m.AbcdConditionLockedCounts[k][n] = (legs == 0 || k > legs) ? 1 : 0;
    m.notify(Model::AbcdConditions);

    ApplyAbcdConditions(m);
}

void ToggleAbcdConditionCount(Model& m, int n) {
    const int k = m.AbcdConditionClick;
    if (!validCondition(n) || k < 0 || k > 7) return;
    Model::Batch batch(m);
    ClearComputedSystem(m);
    uint8_t& forbidden = m.AbcdConditionForbiddenCounts[k][n];
    forbidden = forbidden == 1 ? 0 : 1;
    m.notify(Model::AbcdConditions);
    ApplyAbcdConditions(m);
}

void ApplyAbcdConditions(Model& m) {
    Model::Batch batch(m);
    ClearComputedSystem(m);
    AbcdCombinationTable& t = m.Combinations;
    uint8_t* p12 = t.plane(AbcdCombinationTable::ConditionsOk);
    // Every combination starts out passing; indices run 1..kCombinations.
    for (int i = 1; i <= AbcdPlanes::kCombinations; ++i) p12[i] = 1;

    const uint8_t* letters[8] = {nullptr};
    for (int leg = 1; leg <= 7; ++leg) letters[leg] = t.plane(leg);
    int inUse = 0;
    for (int n = 1; n <= 100; ++n) {
        if (m.AbcdConditionLetters[0][0][n] == 0) continue;
        ++inUse;
        // picked[leg][letter] for this condition, and the forbidden hit counts.
        uint8_t picked[8][5] = {};
        for (int leg = 1; leg <= 7; ++leg)
            for (int x = 1; x <= 4; ++x) picked[leg][x] = m.AbcdConditionLetters[leg][x][n] == 1 ? 1 : 0;
        bool forbidden[8];
        bool anyForbidden = false;
        for (int k = 0; k <= 7; ++k) {
            forbidden[k] = m.AbcdConditionForbiddenCounts[k][n] == 1;
            anyForbidden = anyForbidden || forbidden[k];
        }
        // A condition without forbidden counts removes nothing but is still counted as in use.
        if (!anyForbidden) continue;
        for (int i = 1; i <= AbcdPlanes::kCombinations; ++i) {
            // Combinations already removed by an earlier condition are skipped.
            if (p12[i] != 1) continue;
            int hits = 0;
            // letters[leg][i] is combination i's letter in that leg and indexes picked[leg]; slot
            // 0 is always 0, so hits runs 0..7. E.g. picked letters in three legs give hits 3, and
            // the combination goes if forbidden[3].
            for (int leg = 1; leg <= 7; ++leg) hits += picked[leg][letters[leg][i]];
            if (forbidden[hits]) p12[i] = 0;
        }
    }
    RecountRemainingRows(m, false);
    // The label is rewritten only when the count changes.
    if (inUse != m.AbcdConditionsInUse) {
        m.AbcdConditionsInUse = static_cast<uint8_t>(inUse);
        showInUse(m);
    }
    m.notify(Model::AbcdConditions);
}

void ClearAbcdConditions(Model& m) {
    Model::Batch batch(m);
    for (auto& leg : m.AbcdConditionLetters)
        for (auto& letter : leg) letter.fill(0);
    uint8_t* p12 = m.Combinations.plane(AbcdCombinationTable::ConditionsOk);
    for (int i = 1; i <= AbcdPlanes::kCombinations; ++i) p12[i] = 1;
    for (auto& k : m.AbcdConditionForbiddenCounts) k.fill(0);
    // With no letters picked there are no legs in use, so every count is locked, as the cell
    // toggle does for zero legs.
    for (int k = 0; k <= 7; ++k)
        for (int n = 1; n <= 100; ++n) m.AbcdConditionLockedCounts[k][n] = 1;
    m.AbcdConditionsInUse = 0;
    showInUse(m);
    RecountRankState(m);
    ClearComputedSystem(m);
    m.notify(Model::AbcdConditions);
}

void ConfirmClearAbcdConditions(Model& m) {
    if (m.dialogs().question(QStringLiteral("Ska vi ta bort alla villkor?"))) ClearAbcdConditions(m);
}
