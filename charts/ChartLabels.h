#pragma once
// What the chart window shows of the shares; the window draws its bars from
// the model's share tables when told that charts changed.
class Model;

void SetMultiCouponShareBars(Model& m);
void SetSingleRowShareBars(Model& m);
void WriteChartPercentLabels(Model& m);
void ClearChartPercentLabels(Model& m);
