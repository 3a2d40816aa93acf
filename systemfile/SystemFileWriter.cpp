/*
 * Saves the model's system by copying it into a SystemFileData and encoding that. Most fields are
 * copied straight from the model. A few are derived: the count of list rows, a content flag for
 * each point condition, the result taken from the saved or the live tables, the single rows
 * flattened, and the group bounds. PrepareModelForSave changes the model and has to run before the
 * capture, which only reads.
 */
#include "systemfile/SystemFileWriter.h"

#include "conditions/GroupConditions.h"
#include "model/Model.h"
#include "model/SystemOnShow.h"
#include "systemfile/SystemFileFormat.h"

#include <algorithm>

namespace systemfile {

// When a start list is loaded, this puts the game date into leg 4, slot 4, and the game code into
// leg 5, slot 5, of the leg texts. Slots 1 to 5 are copied into legInfo later, so those texts
// reach the file.
void PrepareModelForSave(Model& m) {
    if (m.StartListLoaded == 1) {
        m.LegInfoTexts[4][4] = m.GameDateText;
        m.LegInfoTexts[5][5] = m.GameCode;
    }
}

SystemFileData CaptureSystemFile(const Model& m) {
    SystemFileData d;
    // This flag also decides whether the row table is copied further down.
    d.singleRows = m.shown.SingleRowsPresent == 1;
    d.mergedCouponCount = m.shown.MergedCouponCount;
    d.gameDate = m.GameDateText;

    d.publicSharePercent = m.PublicSharePercent;
    d.publicShareTexts = m.PublicShareTexts;
    d.systemSharePercent = m.shown.SystemSharePercent;

    // The texts of the system on show, as the main window shows them.
    const SystemTexts texts = SystemTextsOf(m);
    d.rowsBeforeReduction = texts.rowsBeforeReduction;
    d.payoutLower = m.PayoutLowerLimit;
    d.payoutUpper = m.PayoutUpperLimit;
    d.payoutActive = m.CBUtdelning;

    d.name = m.SystemName;
    d.date = m.SystemDate;
    d.couponSystemBuilt = m.shown.CouponSystemBuilt == 1;
    d.plainCountUsed = m.PlainCountUsed;
    // Clamped to 0 through kMaxCoupons, and 0 when no coupon system is built. The same value sizes
    // couponIncluded below.
    d.storedCouponCount = d.couponSystemBuilt ? std::clamp(m.shown.StoredCouponCount, 0, kMaxCoupons) : 0;
    d.fullSystemRows = m.FullSystemRows;
    d.systemRowCount = m.shown.SystemRowCount;
    d.remainingRows = m.RemainingRows;
    d.conditionedRowCount = m.ConditionedRowCount;
    d.couponListCount = m.CouponListCount;
    d.excludedClassCount = m.ExcludedClassCount;

    d.horseRanks = m.HorseRanks;
    d.allowedWinnerCounts = m.AllowedWinnerCounts;
    d.lockedWinnerCounts = m.LockedWinnerCounts;

    d.classExcluded = m.AbcdClassExcluded;
    d.classConditionedRows = m.AbcdClassConditionedRows;
    d.classRows = m.AbcdClassRows;
    d.classRemainingRows = m.AbcdClassRemainingRows;
    d.listRowClass = m.AbcListRowClass;
    // The rows whose first cell holds a text, less one; those rows are written whole.
    int filled = 0;
    for (int r = 0; r <= kMaxListRows; ++r)
        if (!m.AbcListCells[r][0].isEmpty()) ++filled;
    // Counts the rows among 0 to 120 whose first cell holds text, wherever they stand, and
    // subtracts one. For example, filled rows 0 to 3 give 3. A list with no filled row gives -1.
    d.listRows = filled - 1;
    d.listCells = m.AbcListCells;

    // Holds storedCouponCount + 1 entries, with index 0 unused and left at 0. With no coupons it
    // is a single zero.
    d.couponIncluded.assign(static_cast<size_t>(d.storedCouponCount) + 1, 0);
    for (int c = 1; c <= d.storedCouponCount; ++c) d.couponIncluded[c] = m.CouponIncluded[c];

    d.abcdLetters = m.AbcdConditionLetters;
    d.abcdForbidden = m.AbcdConditionForbiddenCounts;
    d.abcdLocked = m.AbcdConditionLockedCounts;

    d.reserveMode = m.ReserveMode;
    d.reserveRegroupPending = m.ReserveRegroupPending;
    d.reserveLabelSlots = m.ReserveLabelSlots;
    d.reserveLabelHorses = m.ReserveLabelHorses;
    d.reserveOrder = m.ReserveOrder;
    d.fixedReserves = m.FixedReserves;

    d.priceText = texts.price;
    d.couponText = texts.coupons;
    d.rowText = texts.rows;

    d.startNumberSwitch = m.VlkstartnrJA;
    d.pointSwitch = m.VlkvinstchJA;
    d.otherSwitch = m.Vlkovrigt;

    d.startNumberDefined = m.StartNumberConditionDefined;
    d.startNumberForbidden = m.StartNumberConditionForbiddenCounts;
    d.startNumberLocked = m.StartNumberConditionLockedCounts;
    d.startNumberMarks = m.StartNumberConditionMarks;

    d.activePointConditionCount = m.ActivePointConditionCount;
    d.pointActive = m.PointConditionActive;
    // A point condition counts as having content when its sum or product switch is on, or when any
    // horse in legs 1 to 7 has more than zero points. The loops stop at the first point they find.
    for (int c = 1; c <= 100; ++c) {
        bool content = m.PointSumActive[c] == 1 || m.PointProductActive[c] == 1;
        for (int leg = 1; leg <= 7 && !content; ++leg)
            for (int h = 1; h <= 15 && !content; ++h) content = m.PointConditionPoints[c][leg][h] > 0;
        d.pointContent[c] = content ? 1 : 0;
    }
    d.pointSumMax = m.PointSumMax;
    d.pointSumMin = m.PointSumMin;
    d.points = m.PointConditionPoints;

    d.numberOccurrenceForbidden = m.NumberOccurrenceForbidden;
    d.numberGroupMember = m.NumberGroupMember;
    d.numberGroupMaxLegs = m.NumberGroupMaxLegs;
    d.numberGroupMinLegs = m.NumberGroupMinLegs;
    d.numberGroupRequire = m.NumberGroupRequire;
    d.numberGroupRemove = m.NumberGroupRemove;
    d.activeNumberGroupCount = m.ActiveNumberGroupCount;

    d.pointSumActive = m.PointSumActive;
    d.pointProductActive = m.PointProductActive;
    d.pointSumMode = m.PointSumMode;
    d.pointProductMode = m.PointProductMode;
    d.productMinMantissa = m.PointProductMinMantissa;
    d.productMaxMantissa = m.PointProductMaxMantissa;
    d.productMinZeros = m.PointProductMinZeros;
    d.productMaxZeros = m.PointProductMaxZeros;
    d.startNumberActive = m.StartNumberConditionActive;

    d.repeatCountBans = m.RepeatCountBans;
    d.oddCountBans = m.OddCountBans;
    d.pairConditions = m.PairConditions;

    d.roundSaved = m.shown.RoundSaved == 1;
    d.startListFollows = m.StartListLoaded == 1;
    // A result read from a file that the grading window has not yet put on
    // show is still only in the saved tables: write it from there, or a save
    // before the grading window opens would lose it.
    const bool resultPending = m.shown.FileHasRoundData == 1 && m.SuppressSavedRowPrefill == 0;
    for (int leg = 1; leg <= 7; ++leg) d.correctRow[leg] = resultPending ? m.SavedCorrectRow[leg] : m.CorrectRow[leg];
    for (int k = 5; k <= 7; ++k) d.payouts[k] = resultPending ? m.SavedPayouts[k] : m.PayoutPerRow[k];

    d.pointsPresent = m.PointsPresent == 1;
    d.horsePoints = m.HorsePoints;
    d.trackName = m.TrackName;
    d.fetchedAt = m.FetchedAtText;
    d.horseNames = m.HorseNames;
    for (int leg = 1; leg <= 7; ++leg)
        for (int s = 1; s <= 5; ++s) d.legInfo[leg][s] = m.LegInfoTexts[leg][s];
    d.oddsTexts = m.OddsTexts;
    d.listShareTexts = m.PublicShareTexts;
    d.spareValues = m.SpareHorseValues;
    d.oddsValues = m.OddsValues;
    d.listSharePercent = m.PublicSharePercent;
    d.present = m.HorsePresent;
    d.scratched = m.ScratchedHorses;
    d.driverNames = m.DriverNames;
    d.displayOrder = m.DisplayOrder;

    d.gradingCode = m.GradingCode;
    d.singleRowPoints = m.SingleRowPoints;
    d.singleRowPointPercent = m.SingleRowPointPercent;
    d.singleRowLegValues = m.SingleRowLegValues;
    if (d.singleRows) {
        // Only real single rows: coupon masks are never written as start numbers.
        const int n = std::clamp(m.singleRowCount(), 0, kMaxSingleRows);
        d.rows.resize(static_cast<size_t>(n) * 7);
        for (int leg = 1; leg <= 7; ++leg) {
            const int32_t* column = m.RowTable.column(leg);
            for (int r = 1; r <= n; ++r) d.rows[static_cast<size_t>(r - 1) * 7 + (leg - 1)] = static_cast<uint8_t>(column[r]);
        }
    }

    // A bound typed is saved where taking it would cost no system.
    const GroupBoundSet bounds = GroupBoundsToSave(m);
    // Groups 1 to 3 store their bounds in slots 2g-1 and 2g, so group 2 uses slots 3 and 4. A
    // start number is marked checked only when it is a member of the group and its box is enabled.
    for (int g = 1; g <= 3; ++g) {
        for (int c = 1; c <= 100; ++c)
            d.groupChecked[g][c] = (m.GroupConditionMember[g][c] == 1 && m.startNumberView.groupBoxEnabled[c]) ? 1 : 0;
        d.groupBounds[2 * g - 1] = bounds[g].low;
        d.groupBounds[2 * g] = bounds[g].high;
        // The bound edits show their bound.
        d.groupBoundTexts[2 * g - 1] = QString::number(bounds[g].low);
        d.groupBoundTexts[2 * g] = QString::number(bounds[g].high);
        d.groupActive[g] = m.GroupConditionActive[g];
    }

    d.startNumberComments = m.StartNumberConditionComment;
    d.pointComments = m.PointConditionComment;
    return d;
}

// The model is changed by PrepareModelForSave even if the caller discards the returned bytes.
QByteArray WriteSystemFile(Model& m) {
    PrepareModelForSave(m);
    return EncodeSystemFile(CaptureSystemFile(m));
}

}  // namespace systemfile
