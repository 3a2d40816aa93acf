#pragma once
// Editing the 100 point conditions: the cells, bounds, modes, active flags and
// comment of the current condition c (CurrentPointCondition), copy and paste,
// clearing one or all, and the figures the point-condition window shows.
// Every change that alters what a build would keep calls
// InvalidateOnPointConditionEdit and ends with a Conditions notification.

#include "conditions/ConditionComment.h"

#include <QString>

#include <vector>

class Model;

// The current condition c, kept within 1..100.
int CurrentPointConditionNumber(const Model& m);

// Clears the built system after a point edit, at most once while the guard
// shared with the other-conditions window holds; silent while the window
// loads a condition into its controls (PointConditionLoading).
void InvalidateOnPointConditionEdit(Model& m);

// PointConditionActive of every condition from its two tests, the count of
// active conditions, and the main window's count label.
void RecountActivePointConditions(Model& m);

// "Villkor nr c" and "aktiva: n st".
QString PointConditionNumberText(const Model& m);
QString ActivePointConditionsText(const Model& m);

// The lowest and highest row sum the ranked horses allow under c, and the legs
// in which a ranked horse carries points (ascending).
struct PointLegBounds {
    int highest = 0;
    int lowest = 0;
    std::vector<int> legs;
};
PointLegBounds ComputePointLegBounds(const Model& m);

// Sum of the 15 points of a leg under c, ranked or not.
int PointLegSum(const Model& m, int leg);

// Colour ($BBGGRR) of the cell of leg L and start number H for a value.
uint32_t PointCellColour(const Model& m, int leg, int h, int value);

// Makes c the current condition (scrolling); "Ångra" is off afterwards.
void SelectPointCondition(Model& m, int c);

void SetPointCell(Model& m, int leg, int h, int value);  // 0..100
void SetPointSumMax(Model& m, int value);                // limited to 0..700
void SetPointSumMin(Model& m, int value);
// Stores a typed product mantissa; false (nothing stored) when the text is no
// whole number.
bool SetPointProductMantissa(Model& m, bool upper, const QString& text);
void SetPointProductZeros(Model& m, bool upper, int zeros);  // 0, 3, 6, 9, 12
void TogglePointSumMode(Model& m);
void TogglePointProductMode(Model& m);
void SetPointSumActive(Model& m, bool on);
void SetPointProductActive(Model& m, bool on);
// The comment in single-byte characters, cut to 40; does not invalidate.
void SetPointComment(Model& m, const QString& text);

void CopyPointCondition(Model& m);
void PastePointCondition(Model& m);  // nothing before the first copy
void ClearPointCondition(Model& m);  // "Radera"
// "0": asks, then clears every condition; false when the user said No.
bool ClearAllPointConditions(Model& m);
