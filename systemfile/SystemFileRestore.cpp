#include "systemfile/SystemFileRestore.h"

#include "charts/ChartForm.h"
#include "charts/ChartLabels.h"
#include "conditions/StartNumberConditions.h"
#include "grading/ReserveSettings.h"
#include "model/ClearComputedSystem.h"
#include "model/Model.h"
#include "model/ResultLabels.h"
#include "model/Stake.h"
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

// The round read with the rows. It is put in once the rows are back: the
// recounts on the way let the rows go, and the round with them. A rebuild
// that was cancelled or stopped brings no rows back, and no round either.
void applySavedResult(Model& m, const SystemFileData& d) {
    const bool rowsLost = d.couponSystemBuilt && m.CouponSystemBuilt != 1;
    m.RoundSaved = d.roundSaved && !rowsLost ? 1 : 0;
    m.FileHasRoundData = m.RoundSaved;
    if (m.RoundSaved == 1) {
        for (int leg = 1; leg <= 7; ++leg) m.SavedCorrectRow[leg] = d.correctRow[leg];
        for (int k = 5; k <= 7; ++k) m.SavedPayouts[k] = d.payouts[k];
    }
    m.SuppressSavedRowPrefill = 0;
    m.notify(Model::Grading);
}

}  // namespace

void ResetSystemBeforeLoad(Model& m) {
    Model::Batch batch(m);
    ClearCouponSummary(m);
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
    m.display.LabelKup.clear();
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

void ShowLoadedMultiCouponShares(Model& m) {
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h) {
            m.results.multiShareLabels[leg][h] = PaddedNumberText(m.SystemSharePercent[leg][h]);
            m.chart.gridMultiShares[leg][h] = m.results.multiShareLabels[leg][h];
        }
    m.notify(Model::Results | Model::Charts);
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
    m.SystemSharePercent = d.startListFollows ? d.systemSharePercent : PerHorse<int32_t>{};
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
    m.StoredCouponCount = d.storedCouponCount;
    m.SystemRowCount = d.systemRowCount;

    ShowLoadedReserves(m);

    // The closing sequence.
    m.StoreRowsOnCount = 1;
    m.SystemShareValid = 0;
    m.display.LabelRadantal.clear();
    m.display.LabelKup.clear();
    m.SingleRowsPresent = d.singleRows ? 1 : 0;
    if (d.singleRows) {
        m.display.LabelRadantal = QString::number(m.RowCount);
        m.display.LabelKup = QStringLiteral("enkelrader");
    }
    m.CouponListCount = d.couponListCount;
    if (d.couponSystemBuilt) {
        // The builder that built the system builds it again and keeps the
        // file's coupon selection. Until it has, no coupons count as built.
        m.CouponSystemBuilt = 0;
        m.SystemRowCount = 0;
        m.KeepLoadedCouponSelection = 1;
        if (m.PlainCountUsed == 1) BuildSystemFromAbcdTable(m);
        else m.runBusy([&m] { BuildSystemWithRowConditions(m); });
        if (m.CouponSystemBuilt == 1) {
            // The rebuilt system against the stored one: coupons, then rows.
            if (m.StoredCouponCount != d.storedCouponCount) m.dialogs().notice(kMsgTotalsDiffer);
            if (m.SystemRowCount != d.systemRowCount) m.dialogs().notice(kMsgTotalsDiffer);
            // The coupon list is the selected coupons, in ascending order.
            int listed = 0;
            for (int c = 1; c <= 5500; ++c) m.CouponList[c] = 0;
            for (int c = 1; c <= m.StoredCouponCount && c <= 5500; ++c)
                if (m.CouponIncluded[c] == 1) m.CouponList[++listed] = c;
            m.CouponListCount = listed;
        }
    }
    // A selection read from the file belongs to this rebuild only.
    m.KeepLoadedCouponSelection = 0;
    m.SystemSaved = SystemOnShow(m) ? 1 : 0;
    // Single rows read from the file were drawn under the bounds read with them.
    if (SystemOnShow(m)) m.GroupBoundsOfSystem = m.GroupConditionBounds;
    applySavedResult(m, d);
    if (d.mergedCouponCount > 0) PackRowsIntoCoupons(m);

    m.KeepMultiCouponResults = 1;
    ComputeSingleRowShares(m);
    ShowLoadedMultiCouponShares(m);
    SetMultiCouponShareBars(m);
    SetSingleRowShareBars(m);
    RefreshChartForm(m);
    WriteChartPercentLabels(m);
    m.KeepMultiCouponResults = 0;

    // The price is that of the rows on show at the loaded game's row price,
    // as each road to them shows it, whatever price text the file kept.
    m.display.Prisrader.clear();
    RepriceSystemOnShow(m);
    m.display.LRaderoreduc = d.rowsBeforeReduction;
    SortStartListByShare(m);
    m.notify(Model::All);
}

}  // namespace systemfile
