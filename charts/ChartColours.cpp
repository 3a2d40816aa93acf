/*
 * Holds the fifteen chart colours and each series' choice among them. ChartColourRow turns a
 * stored name back into its row. SelectChartSeriesColour records the row, writes the colour's name
 * into the model's per-series string through colourName, sets the series' colour and notifies the
 * Charts view. RestoreChartColourSelections replays the stored names under one Model::Batch.
 */
#include "charts/ChartColours.h"

#include "model/Colours.h"
#include "model/Model.h"

const std::array<ChartColour, 15> kChartColours = {{
    {"black", "Black", colours::clBlack},
    {"maroon", "Maroon", colours::clMaroon},
    {"green", "Green", 0x008000},
    {"olive", "Olive", 0x008080},
    {"navy", "Navy", 0x800000},
    {"purple", "Purple", 0x800080},
    {"teal", "Teal", 0x808000},
    {"gray", "Gray", colours::clGray},
    {"silver", "Silver", colours::clSilver},
    {"red", "Red", colours::clRed},
    {"lime", "Lime", colours::clLime},
    {"yellow", "Yellow", colours::clYellow},
    {"blue", "Blue", colours::clBlue},
    {"fuchsia", "Fuchsia", colours::clFuchsia},
    {"aqua", "Aqua", colours::clAqua},
}};

// The search is linear and exact on `name`. For example, "red" gives row 9, while "Red" (the
// label) gives -1.
int ChartColourRow(const QString& name) {
    for (int i = 0; i < static_cast<int>(kChartColours.size()); ++i)
        if (name == QLatin1String(kChartColours[i].name)) return i;
    return -1;
}

namespace {
// Any series other than PublicShare and MultiCoupon resolves to ReducedSeriesColour, so callers
// keep series in range.
QString& colourName(Model& m, int series) {
    switch (series) {
    case chart::PublicShare: return m.PublicShareSeriesColour;
    case chart::MultiCoupon: return m.MultiCouponSeriesColour;
    default: break;
    }
    return m.ReducedSeriesColour;
}
}  // namespace

void SelectChartSeriesColour(Model& m, int series, int row) {
    // Out-of-range series or rows are ignored without notifying.
    if (series < 0 || series >= chart::kSeriesCount || row < 0 || row >= static_cast<int>(kChartColours.size())) return;
    // Reselecting the current row returns before anything is written, so no notification is sent.
    if (m.chart.colourRow[series] == row) return;
    m.chart.colourRow[series] = row;
    colourName(m, series) = QString::fromLatin1(kChartColours[row].name);
    m.chart.seriesColour[series] = kChartColours[row].bgr;
    m.notify(Model::Charts);
}

void RestoreChartColourSelections(Model& m) {
    Model::Batch batch(m);
    // A stored name that is not in the table yields -1 and is skipped, so that series keeps its
    // current row and colour.
    for (int s = 0; s < chart::kSeriesCount; ++s)
        if (const int row = ChartColourRow(colourName(m, s)); row >= 0) SelectChartSeriesColour(m, s, row);
}
