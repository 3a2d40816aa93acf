// The chart's fifteen series colours and the colour window's selections.

#include "charts/ChartColours.h"
#include "model/Model.h"

#include <gtest/gtest.h>

// Each of the fifteen rows is checked for its name, its stored colour value and the round trip
// from name to row index.
TEST(ChartColours, FifteenNamesWithTheirColourValuesInWindowOrder) {
    const struct {
        const char* name;
        uint32_t value;  // as the settings of the platform store them
    } expected[15] = {{"black", 0},          {"maroon", 128},       {"green", 32768},     {"olive", 32896},
                      {"navy", 8388608},     {"purple", 8388736},   {"teal", 8421376},    {"gray", 8421504},
                      {"silver", 12632256},  {"red", 255},          {"lime", 65280},      {"yellow", 65535},
                      {"blue", 16711680},    {"fuchsia", 16711935}, {"aqua", 16776960}};
    for (int i = 0; i < 15; ++i) {
        EXPECT_STREQ(kChartColours[i].name, expected[i].name);
        EXPECT_EQ(kChartColours[i].bgr, expected[i].value) << expected[i].name;
        EXPECT_EQ(ChartColourRow(QString::fromLatin1(expected[i].name)), i);
    }
    // The lookup is exact. A different case, a trailing space, an empty string or a name outside
    // the table all give -1.
    for (const char* other : {"Blue", "blue ", "", "white", "AQUA"}) EXPECT_EQ(ChartColourRow(QString::fromLatin1(other)), -1) << other;
}

// One selection stores the name and paints only the chosen series. It notifies the model once.
TEST(ChartColours, ASelectionPaintsItsSeriesAndStoresTheName) {
    Model m;
    int notified = 0;
    QObject::connect(&m, &Model::changed, [&](unsigned) { ++notified; });
    SelectChartSeriesColour(m, chart::MultiCoupon, ChartColourRow("aqua"));
    EXPECT_EQ(m.MultiCouponSeriesColour, "aqua");
    EXPECT_EQ(m.chart.seriesColour[chart::MultiCoupon], 16776960u);
    EXPECT_EQ(m.chart.seriesColour[chart::PublicShare], 16711680u);  // the others untouched
    EXPECT_EQ(notified, 1);
    // The row already selected changes nothing and sends no notification.
    SelectChartSeriesColour(m, chart::MultiCoupon, ChartColourRow("aqua"));  // already selected: nothing
    EXPECT_EQ(notified, 1);
    SelectChartSeriesColour(m, chart::Reduced, ChartColourRow("black"));
    EXPECT_EQ(m.chart.seriesColour[chart::Reduced], 0u);
    EXPECT_EQ(m.ReducedSeriesColour, "black");
}

// The stored names are mapped to rows: "aqua" gives 14 and "teal" gives 6. "Blue" finds no row, so
// the public series keeps its default row 12 and colour, and its odd-cased name is left as it was.
TEST(ChartColours, CreationSelectsTheStoredNamesAndLeavesUnknownOnesAlone) {
    Model m;
    m.PublicShareSeriesColour = "Blue";
    m.MultiCouponSeriesColour = "aqua";
    m.ReducedSeriesColour = "teal";
    RestoreChartColourSelections(m);
    EXPECT_EQ(m.chart.colourRow, (std::array<int32_t, 3>{12, 14, 6}));
    EXPECT_EQ(m.chart.seriesColour[chart::PublicShare], 16711680u);
    EXPECT_EQ(m.PublicShareSeriesColour, "Blue");  // written back as it was read
    EXPECT_EQ(m.chart.seriesColour[chart::MultiCoupon], 16776960u);
    EXPECT_EQ(m.chart.seriesColour[chart::Reduced], 8421376u);

    // Blue is already selected, so only another colour and then blue stores "blue".
    SelectChartSeriesColour(m, chart::PublicShare, ChartColourRow("blue"));
    // Row 12 is already current, so the name is not rewritten. Only a change to red and back to
    // blue stores "blue".
    EXPECT_EQ(m.PublicShareSeriesColour, "Blue");
    SelectChartSeriesColour(m, chart::PublicShare, ChartColourRow("red"));
    SelectChartSeriesColour(m, chart::PublicShare, ChartColourRow("blue"));
    EXPECT_EQ(m.PublicShareSeriesColour, "blue");
}
