#pragma once
// Which bar series the chart shows and how the shown ones share each horse's
// row band: every shown series takes the next free slot in the order public
// share, multi-coupon, reduced; one series is 12 pixels high, two are 5 (7
// apart), three are 3 (4 apart). The three routines always run as one chain
// that ends by rewriting the percent labels.
class Model;

// Shows or hides each series by its switch, then lays the bars out.
void ApplyChartSeriesVisibility(Model& m);
// Gives every shown series its slot, then lays out and rewrites the labels.
void AssignChartSeriesSlots(Model& m);
// Heights and tops of the shown series; ChartSeriesCount := number shown.
void LayoutChartBars(Model& m);

// A series check box: its switch becomes 1 when ticked, else 0, and the
// chain runs.
void SetChartSeriesSwitch(Model& m, int series, bool ticked);
