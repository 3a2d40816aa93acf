#include "model/ChartDisplay.h"

#include "model/Colours.h"

ChartDisplay::ChartDisplay() {
    using namespace chart;
    // Design tops: the public-share bar at the row's band, the two system
    // bars 6 and 9 pixels lower; six reduced bars of leg 1 stand a pixel lower
    // still. The series layout replaces them before any of them shows. The
    // designed width of 85 never shows either (creation zeroes every bar), so
    // the bars start empty.
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h) {
            const int band = rowTop(leg, h) + 22;
            bars[PublicShare][leg][h] = {0, band, 3};
            bars[MultiCoupon][leg][h] = {0, band + 6, 3};
            bars[Reduced][leg][h] = {0, band + 9, 3};
            percentLabelLeft[leg][h] = std::array<int, 4>{890, 921, 957, 993}[(leg - 1) % 4];
            horseShown[leg][h] = true;
            horseNames[leg][h] = QString::number(h);
            gridPublicShares[leg][h] = gridMultiShares[leg][h] = QStringLiteral("0");
        }
    for (int h : {4, 7, 10, 13, 14, 15}) ++bars[Reduced][1][h].top;
    seriesVisible = {true, true, true};
    seriesColour = {colours::clBlue, colours::clRed, colours::clLime};
    colourRow = {12, 9, 10};  // blue, red, lime
    for (int leg = 1; leg <= 7; ++leg) {
        legTexts[leg] = QStringLiteral("2140 A");
        legHeadings[leg] = QStringLiteral("RA75-%1").arg(leg);
    }
}
