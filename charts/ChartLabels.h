#pragma once
// What the chart window shows of the shares: the bar widths of the two system
// series and the percent labels beside the one series shown. Every routine
// writes the model's chart display and asks the windows to repaint.
class Model;

// A bar is as many pixels wide as its share, within its column (BarWidth).
// Multi-coupon bars from SystemSharePercent, and the same numbers as plain
// decimals in the share grid's o11..o715.
void SetMultiCouponShareBars(Model& m);
// Reduced-system bars from SingleRowSharePercent.
void SetSingleRowShareBars(Model& m);

// With exactly one series shown, every label gets that series' value and
// " %" (the system series leave 0 blank) and stands 3 pixels past its bar's
// end, or over the end (33 pixels before it) for values above 80. With none
// or several shown, the labels are blanked.
void WriteChartPercentLabels(Model& m);
// Blanks every caption; the labels stay where they are.
void ClearChartPercentLabels(Model& m);
