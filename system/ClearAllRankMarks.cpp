#include "system/ClearAllRankMarks.h"

#include "charts/ShareGrid.h"
#include "conditions/GroupConditions.h"
#include "model/ClearComputedSystem.h"
#include "model/Model.h"
#include "model/SystemOnShow.h"
#include "ranking/RankRecount.h"

namespace commands {

bool ClearAllRankMarks(Model& m) {
    if (!m.dialogs().question(QStringLiteral("Ska vi ta bort alla markeringar i ranken?"))) return false;
    // Every window repaints once, from the cleared tables, when the batch ends.
    Model::Batch batch(m);
    for (LegRankBlock& block : m.HorseRanks) block = LegRankBlock{};
    for (int k = 0; k <= 7; ++k)
        for (int r = 1; r <= 4; ++r) {
            m.AllowedWinnerCounts[k][r] = 1;
            m.LockedWinnerCounts[k][r] = 1;
        }
    for (int n = 1; n <= AbcdPlanes::kCombinations; ++n) {
        m.Combinations.at(AbcdCombinationTable::Pass, n) = 0;
        m.Combinations.at(AbcdCombinationTable::HasRows, n) = 0;
        m.Combinations.at(AbcdCombinationTable::WinnerCountsOk, n) = 1;
    }
    RecountRankState(m);
    ClearComputedSystem(m);
    // Everything starts again: no rows are held for "Utöka till".
    LetHeldSingleRowsGo(m);
    ResetShareGridMultiShares(m);
    m.FullSystemRows = 0;
    m.RemainingRows = 0;
    m.display.Antalkusar = QStringLiteral("0");
    for (int leg = 1; leg <= 7; ++leg) m.ReserveRegroupPending[leg] = 1;

    // The start-number conditions lose their marks; their active flags and comments stay.
    for (auto& leg : m.StartNumberConditionMarks)
        for (auto& number : leg) number.fill(0);
    for (int k = 0; k <= 7; ++k) {
        m.StartNumberConditionForbiddenCounts[k].fill(0);
        for (int n = 1; n <= 100; ++n) m.StartNumberConditionLockedCounts[k][n] = 1;
    }
    m.DefinedStartNumberConditionCount = 0;
    m.StartNumberConditionDefined.fill(0);
    for (int g = 1; g <= 3; ++g) SetGroupConditionSwitch(m, g, false);

    m.notify(Model::All);
    return true;
}

}  // namespace commands
