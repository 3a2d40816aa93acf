#include "systemfile/SystemFileApply.h"

#include "conditions/GroupConditions.h"
#include "conditions/OtherConditions.h"
#include "conditions/PointConditions.h"
#include "grading/ReserveSettings.h"
#include "model/ClearComputedSystem.h"
#include "model/Model.h"
#include "startlist/PastedPageImport.h"
#include "startlist/StartListFiles.h"
#include "systemfile/SystemFileRestore.h"

namespace systemfile {

namespace {

// A condition switch of the main window set by code runs its click handler
// when its state changes, as a click would: the built system goes, its
// multi-coupon shares stay.
void setSwitch(Model& m, bool Model::*sw, bool on) {
    if (m.*sw == on) return;
    m.*sw = on;
    m.KeepMultiCouponResults = 1;
    ClearComputedSystem(m);
    m.KeepMultiCouponResults = 0;
    m.notify(Model::Conditions);
}

void applyShares(Model& m, const SystemFileData& d) {
    m.PublicSharePercent = d.publicSharePercent;
    m.PublicShareTexts = d.publicShareTexts;
}

void applyRanks(Model& m, const SystemFileData& d) {
    // The member flags and counts follow from the ranks.
    for (int leg = 1; leg <= 7; ++leg) {
        LegRankBlock block{};
        for (int h = 1; h <= 15; ++h) {
            const uint8_t r = d.horseRanks[leg].b[0][h];
            block.b[0][h] = r;
            if (r >= 1 && r <= 4) {
                block.b[r][h] = 1;
                ++block.b[r][0];
            }
        }
        m.HorseRanks[leg] = block;
    }
    m.AllowedWinnerCounts = d.allowedWinnerCounts;
    m.LockedWinnerCounts = d.lockedWinnerCounts;
}

void applyClassesAndList(Model& m, const SystemFileData& d) {
    int excluded = 0;
    for (int c = 1; c <= 120; ++c) {
        m.AbcdClassExcluded[c] = d.classExcluded[c];
        excluded += d.classExcluded[c];
        m.AbcdClassRows[c] = d.classRows[c];
        m.AbcdClassRemainingRows[c] = d.classRemainingRows[c];
        m.AbcListRowClass[c] = d.listRowClass[c];
    }
    m.ExcludedClassCount = static_cast<uint8_t>(excluded);
    m.display.NejPanel = QString::number(m.ExcludedClassCount) + QStringLiteral(" Nej");
    for (int r = 0; r <= 120; ++r)
        for (int col = 0; col <= 2; ++col) m.AbcListCells[r][col] = r <= d.listRows ? d.listCells[r][col] : QString();
}

void applyCouponFlags(Model& m, const SystemFileData& d) {
    // Flags past the file's coupons are not left over from an earlier system.
    for (int c = 1; c <= 5500; ++c)
        m.CouponIncluded[c] = c <= d.storedCouponCount ? d.couponIncluded[c] : 0;
}

void applyAbcdConditions(Model& m, const SystemFileData& d) {
    for (int c = 1; c <= 100; ++c) {
        int legs = 0;
        for (int leg = 1; leg <= 7; ++leg) {
            bool any = false;
            for (int x = 1; x <= 4; ++x) {
                m.AbcdConditionLetters[leg][x][c] = d.abcdLetters[leg][x][c];
                any = any || d.abcdLetters[leg][x][c] == 1;
            }
            if (any) ++legs;
        }
        m.AbcdConditionLetters[0][0][c] = static_cast<uint8_t>(legs);
        for (int k = 0; k <= 7; ++k) {
            m.AbcdConditionForbiddenCounts[k][c] = d.abcdForbidden[k][c];
            m.AbcdConditionLockedCounts[k][c] = (legs == 0 || k > legs) ? 1 : 0;
        }
    }
    m.notify(Model::AbcdConditions);
}

void applyReserves(Model& m, const SystemFileData& d) {
    m.ReserveMode = d.reserveMode;
    m.ReserveRegroupPending = d.reserveRegroupPending;
    m.ReserveLabelSlots = d.reserveLabelSlots;
    m.ReserveLabelHorses = d.reserveLabelHorses;
    m.ReserveOrder = d.reserveOrder;
    m.FixedReserves = d.fixedReserves;
    ValidateReserveSettings(m);
}

void applyConditions(Model& m, const SystemFileData& d) {
    for (int c = 1; c <= 100; ++c) {
        const bool defined = d.startNumberDefined[c] == 1;
        m.StartNumberConditionDefined[c] = defined ? 1 : 0;
        for (int k = 0; k <= 7; ++k) {
            m.StartNumberConditionForbiddenCounts[k][c] = defined ? d.startNumberForbidden[k][c] : 0;
            m.StartNumberConditionLockedCounts[k][c] = defined ? d.startNumberLocked[k][c] : 1;
        }
        for (int leg = 0; leg <= 7; ++leg)
            for (int h = 0; h <= 15; ++h)
                m.StartNumberConditionMarks[leg][h][c] = defined && leg >= 1 && h >= 1 ? d.startNumberMarks[leg][h][c] : 0;
        m.StartNumberConditionActive[c] = d.startNumberActive[c];
    }
    int defined = 0;
    for (int c = 1; c <= 100; ++c) defined += m.StartNumberConditionDefined[c];
    m.DefinedStartNumberConditionCount = defined;
    int active = 0;
    for (int c = 1; c <= 100; ++c) active += m.StartNumberConditionActive[c];
    m.ActiveStartNumberConditionCount = active;

    for (int c = 1; c <= 100; ++c) {
        m.PointConditionPoints[c] = d.pointContent[c] == 1 ? d.points[c] : PerHorse<uint8_t>{};
        m.PointSumMax[c] = d.pointSumMax[c];
        m.PointSumMin[c] = d.pointSumMin[c];
        m.PointSumActive[c] = d.pointSumActive[c];
        m.PointProductActive[c] = d.pointProductActive[c];
        m.PointSumMode[c] = d.pointSumMode[c];
        m.PointProductMode[c] = d.pointProductMode[c];
        m.PointProductMinMantissa[c] = d.productMinMantissa[c];
        m.PointProductMaxMantissa[c] = d.productMaxMantissa[c];
        m.PointProductMinZeros[c] = d.productMinZeros[c];
        m.PointProductMaxZeros[c] = d.productMaxZeros[c];
    }
    m.CurrentPointCondition = 1;
    RecountActivePointConditions(m);

    m.NumberOccurrenceForbidden = d.numberOccurrenceForbidden;
    m.NumberGroupMember = d.numberGroupMember;
    m.NumberGroupMaxLegs = d.numberGroupMaxLegs;
    m.NumberGroupMinLegs = d.numberGroupMinLegs;
    m.NumberGroupRequire = d.numberGroupRequire;
    m.NumberGroupRemove = d.numberGroupRemove;
    RecountActiveNumberGroups(m);
    m.RepeatCountBans = d.repeatCountBans;
    m.OddCountBans = d.oddCountBans;
    m.PairConditions = d.pairConditions;

    for (int c = 1; c <= 100; ++c) {
        m.StartNumberConditionComment[c] = d.startNumberComments[c];
        m.PointConditionComment[c] = d.pointComments[c];
    }
    m.notify(Model::Conditions);
}

void applyStartList(Model& m, const SystemFileData& d) {
    m.NoStartListInFile = 1;
    // Every pop-up counts as closed, whatever the file holds: one on show
    // stays there, and the next click on its leg button fills it again from
    // the loaded start list instead of hiding it.
    m.LegWindowOpen.fill(0);
    if (!d.startListFollows) {
        // The file holds no start list: the one in the program goes, its
        // share texts back to the start value, so that saving the loaded
        // system again gives the file it came from.
        for (int leg = 1; leg <= 7; ++leg)
            for (int h = 1; h <= 15; ++h) {
                m.HorseNames[leg][h].clear();
                m.PublicSharePercent[leg][h] = 0;
                m.PublicShareTexts[leg][h] = QStringLiteral("0");
                m.SystemRowsPerHorse[leg][h] = 0;
                m.SystemRowsPerHorseCopy[leg][h] = 0;
                m.GradingScratched[leg][h] = 0;
            }
        m.FetchedAtText.clear();
        m.StartListLoaded = 0;
        m.StartListsAvailable = 0;
        m.OwnOrderPresent = 0;
        SetPointsPresent(m, false);
        m.notify(Model::StartList | Model::Grading);
        return;
    }
    m.NoStartListInFile = 0;
    SetPointsPresent(m, d.pointsPresent);
    m.HorsePoints = d.pointsPresent ? d.horsePoints : PerHorse<int32_t>{};
    m.TrackName = d.trackName;
    m.FetchedAtText = d.fetchedAt;
    m.HorseNames = d.horseNames;
    for (int leg = 1; leg <= 7; ++leg)
        for (int s = 1; s <= 5; ++s) m.LegInfoTexts[leg][s] = d.legInfo[leg][s];
    m.GameDateText = m.LegInfoTexts[4][4];
    m.GameCode = m.LegInfoTexts[5][5];
    m.OddsTexts = d.oddsTexts;
    m.PublicShareTexts = d.listShareTexts;
    m.SpareHorseValues = d.spareValues;
    m.OddsValues = d.oddsValues;
    m.PublicSharePercent = d.listSharePercent;
    m.HorsePresent = d.present;
    m.ScratchedHorses = d.scratched;
    if (d.level >= 11) m.DriverNames = d.driverNames;  // an old file has none: the names in use stay
    // The file's display order is not used: the list is shown by public share.
    m.OwnOrderPresent = 1;
    // The page import keeps the leg's track as the track name and marks the game
    // only by its code "RA75": without the code a saved RA75 system would come
    // back as V75, at half the price a row.
    const bool ra75 = m.TrackName.contains(QLatin1String("Grand Slam")) || m.GameCode == QLatin1String("RA75");
    m.GameType = ra75 ? QStringLiteral("ra75") : QStringLiteral("v75");
    const QString pool = m.GameType == QLatin1String("ra75") ? QStringLiteral("RA75-%1") : QStringLiteral("V75-%1");
    for (int leg = 1; leg <= 7; ++leg) m.chart.legHeadings[leg] = pool.arg(leg);
    m.StartListWindowOdds = m.OddsTexts;
    // The captions name the game of the loaded start list.
    m.display.mainCaption = MainCaptionAfterImport(m);
    m.results.chartLabel1 = m.GameCode + QLatin1Char(' ') + m.TrackName;
    m.results.chartLabel2 = m.GameDateText;
    m.results.chartLabel3Visible = false;
    m.StartListLoaded = 1;
    m.StartListsAvailable = 1;
    m.StartListImported = 0;
    m.notify(Model::StartList | Model::Charts | Model::Settings);
}

void applySingleRows(Model& m, const SystemFileData& d) {
    if (!d.singleRows) {
        m.GradingCode = 765;
        m.SingleRowLegValues.fill(0);
        for (auto& leg : m.SingleRowPoints) leg.fill(0);
        for (auto& leg : m.SingleRowPointPercent) leg.fill(0);
        return;
    }
    m.GradingCode = d.gradingCode;
    m.SingleRowPoints = d.singleRowPoints;
    m.SingleRowPointPercent = d.singleRowPointPercent;
    m.SingleRowLegValues = d.singleRowLegValues;
    const int n = d.rowCount();
    int32_t* flags = m.RowTable.column(0);
    for (int r = 1; r <= n; ++r) flags[r] = 1;
    // Indexed, not stepped from data(): a file of no rows has no row bytes at all.
    for (int leg = 1; leg <= 7; ++leg) {
        int32_t* column = m.RowTable.column(leg);
        for (int r = 1; r <= n; ++r) column[r] = d.rows[static_cast<size_t>(r - 1) * 7 + static_cast<size_t>(leg - 1)];
    }
    // The rows go on show with the rest of the system at the end of the load.
    m.RowTableHolds = Model::RowTableContent::SingleRows;
    emit m.chanceRowCountSet(n);  // the win-chance window's row count
    m.notify(Model::Results);
}

void applyGroupConditions(Model& m, const SystemFileData& d) {
    // Every box ends enabled and takes its tick from its own token. The
    // boxes' handler is the ranks' recount, which RestoreAfterLoad runs for
    // the whole loaded system in any case.
    m.startNumberView.groupBoxEnabled.fill(true);
    for (int g = 1; g <= 3; ++g) {
        for (int c = 1; c <= 100; ++c) m.GroupConditionMember[g][c] = d.groupChecked[g][c];
        m.GroupConditionActive[g] = d.groupActive[g];
        m.GroupConditionBounds[g].low = d.groupBounds[2 * g - 1];
        m.GroupConditionBounds[g].high = d.groupBounds[2 * g];
    }
    // The bound edits' texts come after the bounds: a text that stands for a
    // bound puts it in force, as the edit's change handler would.
    for (int g = 1; g <= 3; ++g) {
        if (const auto low = GroupBoundOfText(d.groupBoundTexts[2 * g - 1])) m.GroupConditionBounds[g].low = *low;
        if (const auto high = GroupBoundOfText(d.groupBoundTexts[2 * g])) m.GroupConditionBounds[g].high = *high;
    }
    // What was typed before the load goes with the window the load closes.
    ShowGroupBoundsInForce(m);
    m.CurrentPointCondition = 1;
    m.notify(Model::Conditions);
}

}  // namespace

void ApplySystemFile(Model& m, const SystemFileData& d) {
    Model::Batch batch(m);
    ResetSystemBeforeLoad(m);
    // The caption until a start list in the file names the game.
    m.display.mainCaption = QStringLiteral("Quorel för V75, ") + m.VersionText + QString(5, QLatin1Char(' ')) +
                            startlist::kProgramWebAddress;
    // The group-condition window closes while its boxes are set.
    m.GroupWindowOpen = 0;
    m.SystemFileLevel = static_cast<uint8_t>(d.level);

    m.GameDateText = d.gameDate;
    applyShares(m, d);
    m.PayoutLowerLimit = d.payoutLower;
    m.PayoutUpperLimit = d.payoutUpper;
    m.SystemName = d.name;
    m.SystemDate = d.date;
    m.PlainCountUsed = d.plainCountUsed;
    m.ConditionedRowCount = d.conditionedRowCount;
    applyRanks(m, d);
    applyClassesAndList(m, d);
    applyCouponFlags(m, d);
    applyAbcdConditions(m, d);
    applyReserves(m, d);

    // The four switches, through their handlers.
    setSwitch(m, &Model::VlkstartnrJA, d.startNumberSwitch);
    setSwitch(m, &Model::VlkvinstchJA, d.pointSwitch);
    setSwitch(m, &Model::Vlkovrigt, d.otherSwitch);
    setSwitch(m, &Model::CBUtdelning, d.payoutActive);

    applyConditions(m, d);
    // The saved result comes with the rows, at the end of RestoreAfterLoad.
    applyStartList(m, d);
    applySingleRows(m, d);
    applyGroupConditions(m, d);
    m.notify(Model::All);
}

}  // namespace systemfile
