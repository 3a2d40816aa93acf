#pragma once
// The chart window's per-horse part from the start list, its bar resets and
// its creation.
class Model;

// Leg texts, which start numbers run (a horse that does not run has no name,
// rank boxes or percent label), scratched horses struck out in red, names and
// public-share bars; bare start numbers while no start list is held. Ends
// with the series layout.
void RefreshChartForm(Model& m);

// Zero width for every public-share bar; for every multi-coupon and reduced bar.
void ClearPublicShareBars(Model& m);
void ClearSystemShareBars(Model& m);

// The window's creation: empty leg texts, zero bars, and the series laid out
// by the switches the settings gave, so that the bars match the check boxes
// from the start.
void ChartFormCreate(Model& m);
