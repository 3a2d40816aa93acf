#include "systemfile/SystemFileRestore.h"

#include "charts/ChartForm.h"
#include "charts/ChartLabels.h"
#include "conditions/GroupConditions.h"
#include "conditions/StartNumberConditions.h"
#include "grading/ReserveSettings.h"
#include "model/ClearComputedSystem.h"
#include "model/Model.h"
#include "model/ResultLabels.h"
#include "model/SystemOnShow.h"
#include "model/StartListChecks.h"
#include "ranking/AbcdConditions.h"
#include "ranking/MultiCouponBuilder.h"
#include "ranking/RankRecount.h"
#include "reduction/ConditionalBuilder.h"
#include "reduction/CouponPacking.h"
#include "reduction/PayoutLimits.h"
#include "reduction/SmartPoints.h"
#include "reduction/SmartReduction.h"
#include "startlist/StartListOrders.h"

namespace systemfile {

namespace {

const QString kMsgTotalsDiffer = QStringLiteral("Något blev fel vid inläsningen. AVBRYT!");

int rankedHorses(const Model& m) {
    int n = 0;
    for (int leg = 1; leg <= 7; ++leg)
        for (int g = 1; g <= 4; ++g) n += m.HorseRanks[leg].b[g][0];
    return n;
}

// The round read with the rows goes on show with them: a rebuild that was
// cancelled or stopped brings no rows back, and no round either.
void takeSavedResult(Model& m, const SystemFileData& d, ShownSystem& s) {
    const bool rowsLost = d.couponSystemBuilt && s.CouponSystemBuilt != 1;
    s.RoundSaved = d.roundSaved && !rowsLost ? 1 : 0;
    s.FileHasRoundData = s.RoundSaved;
    if (s.RoundSaved == 1) {
        for (int leg = 1; leg <= 7; ++leg) m.SavedCorrectRow[leg] = d.correctRow[leg];
        for (int k = 5; k <= 7; ++k) m.SavedPayouts[k] = d.payouts[k];
    }
    m.SuppressSavedRowPrefill = 0;
    m.notify(Model::Grading);
}

}  // namespace

void ResetSystemBeforeLoad(Model& m) {
    Model::Batch batch(m);
    m.PayoutLowerLimit = 0;
    m.PayoutUpperLimit = 100000000;
    if (m.CBUtdelning) {
        // Unticking the switch runs its click handler.
        m.CBUtdelning = false;
        m.KeepMultiCouponResults = 1;
        ClearComputedSystem(m);
        m.KeepMultiCouponResults = 0;
    }
    for (LegRankBlock& block : m.HorseRanks) block = LegRankBlock{};
    for (int k = 0; k <= 7; ++k)
        for (int g = 1; g <= 4; ++g) {
            m.AllowedWinnerCounts[k][g] = 1;
            m.LockedWinnerCounts[k][g] = 1;
        }
    for (auto& leg : m.AbcdConditionLetters)
        for (auto& letter : leg) letter.fill(0);
    uint8_t* p11 = m.Combinations.plane(AbcdCombinationTable::ClassNotExcluded);
    uint8_t* p12 = m.Combinations.plane(AbcdCombinationTable::ConditionsOk);
    for (int i = 1; i <= AbcdPlanes::kCombinations; ++i) p12[i] = 1;
    for (int k = 0; k <= 7; ++k) {
        m.AbcdConditionForbiddenCounts[k].fill(0);
        for (int n = 1; n <= 100; ++n) m.AbcdConditionLockedCounts[k][n] = 1;
    }
    m.AbcdConditionsInUse = 0;
    m.display.Labelantalvlk = QStringLiteral("Villkor, 0 st");
    m.AbcdClassExcluded.fill(0);
    for (int i = 1; i <= AbcdPlanes::kCombinations; ++i) p11[i] = 1;
    RecountRankState(m);
    m.ExcludedClassCount = 0;
    m.display.NejPanel = QStringLiteral("0 Nej");
    m.notify(Model::All);
}

void RecountCombinationRows(Model& m) {
    int64_t full = 1;
    for (int leg = 1; leg <= 7; ++leg) {
        int ranked = 0;
        for (int g = 1; g <= 4; ++g) ranked += m.HorseRanks[leg].b[g][0];
        full *= ranked;
    }
    m.FullSystemRows = static_cast<int32_t>(full);
    m.display.Maxrader = QString::number(m.FullSystemRows);
    // Rows per combination and class, plane 9, the rows left and the list.
    RecountAbcdCombinations(m);
}

void ApplyLoadedWinnerCounts(Model& m) { ApplyWinnerCountFilter(m); }

void ApplyLoadedClassExclusions(Model& m) {
    const uint8_t* cls = m.Combinations.plane(AbcdCombinationTable::Class);
    uint8_t* p11 = m.Combinations.plane(AbcdCombinationTable::ClassNotExcluded);
    for (int i = 1; i <= AbcdPlanes::kCombinations; ++i) p11[i] = m.AbcdClassExcluded[cls[i]] == 0 ? 1 : 0;
    m.display.Antalkusar = QString::number(rankedHorses(m));
    m.notify(Model::Ranks | Model::AbcdList);
}

void ApplyLoadedAbcdConditions(Model& m) {
    // Plane 12, the rows left and the count of conditions in use.
    ApplyAbcdConditions(m);
    m.display.Labelantalvlk = QStringLiteral("Villkor, ") + QString::number(m.AbcdConditionsInUse) + QStringLiteral(" st");
    m.display.Maxrader = QString::number(m.FullSystemRows);
    m.display.Lantalraderutan = QString::number(m.RemainingRows);
}

void ShowLoadedReserves(Model& m) {
    // Another mode leaves the letter as it was.
    if (const QString letter = ReserveModeLetter(m.ReserveMode); !letter.isEmpty()) m.display.LabelRes = letter;
    m.ReserveLayoutLoaded = 1;
    m.notify(Model::Grading | Model::Results);
}

void RestoreAfterLoad(Model& m, const SystemFileData& d) {
    Model::Batch batch(m);

    // The recounts. Each of them discards the computed system on its way, so
    // what the file says of the built system is put back afterwards.
    RecountCombinationRows(m);
    ApplyLoadedWinnerCounts(m);
    ApplyLoadedClassExclusions(m);
    ApplyLoadedAbcdConditions(m);
    RefreshStartNumberConditions(m);
    m.notify(Model::WinnerCounts);

    // What the file holds of the list stands as it was written.
    for (int c = 1; c <= 120; ++c) {
        m.AbcdClassRemainingRows[c] = d.classRemainingRows[c];
        m.AbcListRowClass[c] = d.listRowClass[c];
        m.AbcdClassConditionedRows[c] = d.classConditionedRows[c];
    }
    for (int r = 0; r <= 120; ++r)
        for (int col = 0; col <= 2; ++col) m.AbcListCells[r][col] = r <= d.listRows ? d.listCells[r][col] : QString();
    RecomputePublicSharesComplete(m);

    m.startNumberView.Vlkrubrik =
        QStringLiteral("Villkor på startnr, ") + QString::number(m.DefinedStartNumberConditionCount) + QStringLiteral(" st");
    m.display.Lsnvlk = QString::number(m.ActiveStartNumberConditionCount);
    m.CurrentPointCondition = 1;
    m.display.Lvchvlk = QString::number(m.ActivePointConditionCount);
    m.notify(Model::Conditions);

    // The full system's rows as the marks give them against the stored count;
    // a difference is told and the load goes on.
    if (m.FullSystemRows != d.fullSystemRows) m.dialogs().notice(kMsgTotalsDiffer);

    ShowLoadedReserves(m);

    // The closing sequence: the system read goes on show whole.
    m.StoreRowsOnCount = 1;
    m.CouponListCount = d.couponListCount;
    ShownSystem s;
    if (d.couponSystemBuilt) {
        // The builder that built the system builds it again and keeps the
        // file's coupon selection; what it puts on show is the system read.
        m.KeepLoadedCouponSelection = 1;
        if (m.PlainCountUsed == 1) BuildSystemFromAbcdTable(m);
        else m.runBusy([&m] { BuildSystemWithRowConditions(m); });
        s = m.shown;
        if (s.CouponSystemBuilt == 1) {
            // The rebuilt system against the stored one: coupons, then rows.
            if (s.StoredCouponCount != d.storedCouponCount) m.dialogs().notice(kMsgTotalsDiffer);
            if (s.SystemRowCount != d.systemRowCount) m.dialogs().notice(kMsgTotalsDiffer);
            // The coupon list is the selected coupons, in ascending order.
            int listed = 0;
            for (int c = 1; c <= 5500; ++c) m.CouponList[c] = 0;
            for (int c = 1; c <= s.StoredCouponCount && c <= 5500; ++c)
                if (m.CouponIncluded[c] == 1) m.CouponList[++listed] = c;
            m.CouponListCount = listed;
        }
    } else {
        if (d.singleRows) {
            s.SingleRowsPresent = 1;
            s.RowCount = d.rowCount();
        }
        // The coupon system's shares kept in the file stand beside its rows.
        if (d.startListFollows) s.SystemSharePercent = d.systemSharePercent;
    }
    // A selection read from the file belongs to this rebuild only.
    m.KeepLoadedCouponSelection = 0;
    if (SystemOnShow(s)) s.SystemSaved = 1;
    // Single rows read from the file were drawn under the bounds read with
    // them; which of its switches the drawing obeyed the file does not say,
    // so they count as read for every group switched on. A file without
    // single rows leaves none for "Utöka till".
    if (s.SingleRowsPresent == 1) s.GroupBoundsOfSystem = GroupBoundsReadBy(m, true);
    else LetHeldSingleRowsGo(m);
    takeSavedResult(m, d, s);
    if (d.mergedCouponCount > 0) PackRowsIntoCoupons(m, s);
    ComputeSingleRowShares(m, s);
    // The rows before reduction as the file kept them, whatever the rebuild counted.
    s.RowsBeforeReduction = d.rowsBeforeReduction;
    // At the loaded game's row price, whatever price text the file kept.
    PutSystemOnShow(m, std::move(s));
    RefreshChartForm(m);
    SortStartListByShare(m);
    m.notify(Model::All);
}

}  // namespace systemfile
