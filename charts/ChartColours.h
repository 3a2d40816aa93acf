#pragma once
// The fifteen colours a chart series may take, in the colour window's order,
// and the selections of that window.

#include <QString>

#include <array>
#include <cstdint>

class Model;

struct ChartColour {
    const char* name;   // stored in the settings file
    const char* label;  // legend of the colour window's rows
    uint32_t bgr;       // $BBGGRR
};
extern const std::array<ChartColour, 15> kChartColours;

// The row of `name` (exact, case-sensitive), or -1 for any other text.
int ChartColourRow(const QString& name);

// A radio button of the colour window: selecting `row` for `series` when it
// is not already selected stores the colour's name and paints the series'
// bars and legend bar; selecting the selected row does nothing.
void SelectChartSeriesColour(Model& m, int series, int row);

// The colour window's creation: selects, per series, the row of its stored
// name. A name that is none of the fifteen leaves the series as it was.
void RestoreChartColourSelections(Model& m);
