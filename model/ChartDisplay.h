#pragma once
// What the chart window "Streckfördelningar", its colour window and the share
// grid "Streckfördelning" show, as the chart routines last wrote it. The
// windows paint this and compute nothing, so every bar, box and label keeps
// the state its writer left until the next writer runs. The captions of the
// chart's percent labels are kept with the other result texts
// (ResultDisplay::chartPercentLabels), as are the game heading and its note
// (chartLabel1..3).

#include <QString>

#include <array>
#include <cstdint>

namespace chart {

template <typename T> using Grid = std::array<std::array<T, 16>, 8>;  // [leg 1..7][start number 1..15]

// The three bar series, in the order in which they take display slots.
enum Series : int { PublicShare = 0, MultiCoupon = 1, Reduced = 2 };
constexpr int kSeriesCount = 3;

// Geometry of the window: legs 1-4 in the four columns of the upper block,
// legs 5-7 in the first three of the lower one.
constexpr int columnX(int leg) { return 5 + 219 * ((leg - 1) % 4); }
constexpr int blockY(int leg) { return leg <= 4 ? 0 : 273; }
constexpr int rowTop(int leg, int h) { return 15 * h + blockY(leg); }  // a horse's row; its bars start 22 below
constexpr int barLeft(int leg) { return columnX(leg) + 105; }
// A bar stops at its column's divider (column 4 has the window's edge a little
// further right): room for 110 pixels, a full 100 % and some.
constexpr int dividerX(int leg) { return columnX(leg) + 215; }
constexpr int barRoom(int leg) { return dividerX(leg) - barLeft(leg); }
constexpr int rankBoxLeft(int leg, int rank) { return columnX(leg) + 58 + 11 * (rank - 1); }
constexpr int rankBoxTop(int leg, int h) { return rowTop(leg, h) + 22; }
constexpr int kRankBoxSize = 12;
constexpr int nameLabelTop(int leg, int h) { return rowTop(leg, h) + 20; }
constexpr int percentLabelTop(int leg, int h) { return leg == 6 && h == 6 ? 381 : rowTop(leg, h) + 20; }

}  // namespace chart

// One bar: its Left is fixed by the column; width, top and height change.
struct ChartBar {
    int32_t width = 0;
    int32_t top = 0;
    int32_t height = 3;
};

struct ChartDisplay {
    ChartDisplay();  // the window's designed look

    // ---- The chart window
    std::array<chart::Grid<ChartBar>, chart::kSeriesCount> bars;
    std::array<bool, chart::kSeriesCount> seriesVisible{};
    std::array<uint32_t, chart::kSeriesCount> seriesColour{};  // $BBGGRR, bars and legend bar alike
    chart::Grid<int32_t> percentLabelLeft{};
    chart::Grid<bool> horseShown{};        // rank boxes and percent label of a start number that runs
    chart::Grid<QString> horseNames{};     // h11..h715
    chart::Grid<bool> horseScratched{};    // struck out in red
    std::array<QString, 8> legTexts{};     // LProp1..7
    std::array<QString, 8> legHeadings{};  // lavd1..7

    // Display slots of the series layout: which are taken, and the slots of
    // the two system series (0 while not shown).
    std::array<int32_t, 4> ChartSlotTaken{};
    int32_t MultiCouponSeriesSlot = 0, ReducedSeriesSlot = 0;

    // ---- The colour window: the row (0..14) selected in each series' group
    std::array<int32_t, chart::kSeriesCount> colourRow{};

    // ---- The share grid: captions of s11..s715 and o11..o715
    chart::Grid<QString> gridPublicShares{}, gridMultiShares{};
};
