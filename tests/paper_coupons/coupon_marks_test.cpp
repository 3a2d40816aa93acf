// Where the strokes of a paper coupon land: the printer's geometry, the
// calibration, the stroke grid of the three layouts, the reserves by mode and
// the stake.

#include "model/AbcdTables.h"
#include "output/PaperCouponPrint.h"

#include "ModelTest.h"

using S = PaperCouponSettings;
using papercoupons::Point;

namespace {

// 4800 x 7000 pixels on 200 x 280 mm: 24 and 25 pixels a millimetre.
pagedprint::DeviceScale testPage() { return {4800, 7000, 200, 280, 24, 25}; }

uint16_t horses(std::initializer_list<int> hs) {
    uint16_t m = 0;
    for (int h : hs) m = static_cast<uint16_t>(m | (1u << (h - 1)));
    return m;
}

// A conditioned store whose coupon 1 holds `legs` (masks of legs 1..7).
void oneCoupon(Model& m, const std::array<uint16_t, 8>& legs) {
    m.PlainCountUsed = 0;
    m.shown.CouponSystemBuilt = 1;
    m.RowTableHolds = Model::RowTableContent::CouponMasks;
    m.CouponListCount = 1;
    m.CouponList[1] = 1;
    m.RowTable.at(0, 1) = 1;
    for (int leg = 1; leg <= 7; ++leg) m.RowTable.at(leg, 1) = legs[leg];
}

std::vector<std::pair<int, int>> setCells(const papercoupons::CouponMarks& c) {
    std::vector<std::pair<int, int>> out;  // (row, column)
    for (int r = 0; r < c.kRows; ++r)
        for (int col = 0; col < c.kColumns; ++col)
            if (c.grid[r][col]) out.emplace_back(r, col);
    return out;
}

}  // namespace

using CouponMarksTest = ModelTest<>;

TEST(PaperCouponGeometry, TheTestPrinterGivesTheStepsAndTheOrigin) {
    const auto g = papercoupons::ComputeGeometry(testPage(), S{});
    EXPECT_DOUBLE_EQ(g.ppmX, 24);
    EXPECT_DOUBLE_EQ(g.ppmY, 25);
    EXPECT_NEAR(g.cs, 106.56, 1e-9);
    EXPECT_NEAR(g.rs, 158.25, 1e-9);
    EXPECT_EQ(g.leftPx, 240);
    EXPECT_EQ(g.topPx, 250);
    EXPECT_EQ(g.strokePx, 100);
    EXPECT_EQ(g.cx, 2160);
    EXPECT_EQ(g.cy, 975);
    S shortLayout;
    shortLayout.layout = S::Layout::OldShort;
    EXPECT_EQ(papercoupons::ComputeGeometry(testPage(), shortLayout).cx, 240 + 55 * 24);
}

TEST(PaperCouponGeometry, TheCalibrationMovesHorseSixOfLegTwo) {
    const struct {
        const char* what;
        int S::*field;
        int value;
        Point expected;
    } cases[] = {
        {"neutral", &S::shiftX, 0, {773, 408}},
        {"Sx = 10", &S::shiftX, 10, {780, 408}},
        {"R = 10", &S::rotation, 10, {773, 405}},
        {"W = 1700", &S::width, 1700, {806, 408}},
        {"R = -10", &S::rotation, -10, {773, 411}},
    };
    for (const auto& c : cases) {
        S s;
        s.*c.field = c.value;
        const auto g = papercoupons::ComputeGeometry(testPage(), s);
        // Horse 6 of leg 2: column 4 + 1, row 1.
        EXPECT_EQ(papercoupons::GridPoint(g, s, 5, 1), c.expected) << c.what;
    }
}

TEST(PaperCouponGeometry, NeutralSettingsPrintEveryPointWhereItStands) {
    for (S::Layout layout : {S::Layout::New, S::Layout::OldShort}) {
        S s;
        s.layout = layout;
        const auto g = papercoupons::ComputeGeometry(testPage(), s);
        for (double c : {0.0, 5.0, 17.0, 27.0, 35.7, 36.0})
            for (double r : {-1.0, 0.0, 3.95, 9.0}) {
                const Point nominal{static_cast<int>(std::nearbyint(c * g.cs)) + g.leftPx,
                                    static_cast<int>(std::nearbyint(r * g.rs)) + g.topPx};
                EXPECT_EQ(papercoupons::GridPoint(g, s, c, r), nominal) << c << ", " << r;
                EXPECT_EQ(papercoupons::TextPoint(g, s, c, r), nominal) << c << ", " << r;
            }
    }
}

TEST(PaperCouponGeometry, TheCentreShiftFallsOffTowardsTheEdges) {
    S s;
    s.shiftX = 50;
    s.shiftY = 50;
    const auto g = papercoupons::ComputeGeometry(testPage(), s);
    // The left edge and the top edge stay; the centre moves by 5 mm.
    EXPECT_EQ(papercoupons::Place(g, s, g.leftPx, g.topPx, 0, 0), (Point{g.leftPx, g.topPx}));
    EXPECT_EQ(papercoupons::Place(g, s, g.cx - 1, g.cy - 1, g.cx - 1 - g.leftPx, g.cy - 1 - g.topPx),
              (Point{g.cx - 1 + 120, g.cy - 1 + 125}));
    // The right edge at 160 mm stays too.
    const int right = g.leftPx + 160 * 24;
    EXPECT_EQ(papercoupons::Place(g, s, right, g.topPx, right - g.leftPx, 0).x, right);
}

TEST_F(CouponMarksTest, TheGridOfEachLayoutMarksTheHorsesReservesAndReserveOrder) {
    oneCoupon(m, {0, horses({1, 6}), horses({15}), 1, 1, 1, 1, 1});
    m.ReserveMode = 3;
    for (int leg = 1; leg <= 7; ++leg) m.FixedReserves[leg] = {0, 9, 3};
    using Cells = std::vector<std::pair<int, int>>;
    // Legs 3..7: horse 1 in row 0 at columns 8, 12, 16, 20, 24.
    // The reserves 9 and 3 in descending order: the reserve-order box of column 2.
    const Cells newLayout = {{0, 0}, {0, 8},  {0, 12}, {0, 16}, {0, 20}, {0, 24}, {1, 1},  {3, 6},  {5, 2},  {5, 6},
                             {5, 10}, {5, 14}, {5, 18}, {5, 22}, {5, 26}, {7, 0}, {7, 4},  {7, 8},  {7, 12}, {7, 16},
                             {7, 20}, {7, 24}, {9, 2},  {9, 6},  {9, 10}, {9, 14}, {9, 18}, {9, 22}, {9, 26}};
    EXPECT_EQ(setCells(papercoupons::MarksOf(m, 1, S::Layout::New)), newLayout);
    const Cells oldLong = {{0, 0}, {0, 8},  {0, 12}, {0, 16}, {0, 20}, {0, 24}, {1, 1},  {3, 6},  {6, 2},  {6, 6},
                           {6, 10}, {6, 14}, {6, 18}, {6, 22}, {6, 26}, {8, 0}, {8, 4},  {8, 8},  {8, 12}, {8, 16},
                           {8, 20}, {8, 24}, {9, 2},  {9, 6},  {9, 10}, {9, 14}, {9, 18}, {9, 22}, {9, 26}};
    EXPECT_EQ(setCells(papercoupons::MarksOf(m, 1, S::Layout::OldLong)), oldLong);
    // Two columns a leg, eight rows; no reserves.
    const Cells shortLayout = {{0, 0}, {0, 4}, {0, 6}, {0, 8}, {0, 10}, {0, 12}, {2, 1}, {7, 2}};
    EXPECT_EQ(setCells(papercoupons::MarksOf(m, 1, S::Layout::OldShort)), shortLayout);
    EXPECT_EQ(papercoupons::MarksOf(m, 1, S::Layout::New).total(), 2);
}

TEST_F(CouponMarksTest, ReservesFollowTheModeOfTheReserveSettings) {
    oneCoupon(m, {0, horses({1, 2, 3}), 1, 1, 1, 1, 1, 1});
    for (int leg = 1; leg <= 7; ++leg)
        for (int j = 1; j <= 15; ++j) m.ReserveOrder[leg][j] = static_cast<uint8_t>(j);
    m.ReserveOrder[1] = {0, 2, 7, 1, 5, 3, 4, 6, 8, 9, 10, 11, 12, 13, 14, 15};
    const struct {
        int mode;
        std::array<uint8_t, 3> fixed;
        uint16_t reserves;
        bool ascending, reserveOrder;
    } cases[] = {
        {1, {0, 4, 8}, 0, false, false},
        {2, {0, 4, 8}, horses({7, 5}), false, true},   // order 2, 7, 1, 5: the first two off the coupon
        {3, {0, 4, 8}, horses({4, 8}), true, true},
        {3, {0, 9, 0}, horses({9}), false, false},       // a missing fixed reserve: no reserve order
        {3, {0, 2, 16}, horses({2}), false, false},      // a fixed reserve past 15 is none
        {4, {0, 4, 8}, horses({4, 6}), true, true},      // the last coupon horse at slot 5: slots 6 and 7
    };
    for (const auto& c : cases) {
        m.ReserveMode = static_cast<uint8_t>(c.mode);
        m.FixedReserves[1] = c.fixed;
        const auto marks = papercoupons::MarksOf(m, 1, S::Layout::New);
        EXPECT_EQ(marks.reserves[1], c.reserves) << "mode " << c.mode;
        EXPECT_EQ(marks.reserveOrder[1], c.reserveOrder) << "mode " << c.mode;
        if (c.reserveOrder) EXPECT_EQ(marks.ascending[1], c.ascending) << "mode " << c.mode;
    }
}

TEST_F(CouponMarksTest, TheVWalkStopsAtSlotFifteenAndCompletesThePair) {
    for (int j = 1; j <= 15; ++j) m.ReserveOrder[1][j] = static_cast<uint8_t>(16 - j);  // 15, 14, ..., 1
    m.ReserveMode = 2;
    // Fourteen horses on the coupon: the one free horse and slot 15.
    oneCoupon(m, {0, static_cast<uint16_t>(0x7FFF & ~horses({9})), 1, 1, 1, 1, 1, 1});
    auto marks = papercoupons::MarksOf(m, 1, S::Layout::New);
    EXPECT_EQ(marks.reserves[1], horses({9, 1}));
    EXPECT_FALSE(marks.ascending[1]);
    // All fifteen: slots 14 and 15.
    oneCoupon(m, {0, 0x7FFF, 1, 1, 1, 1, 1, 1});
    marks = papercoupons::MarksOf(m, 1, S::Layout::New);
    EXPECT_EQ(marks.reserves[1], horses({2, 1}));
    EXPECT_TRUE(marks.reserveOrder[1]);
}

TEST_F(CouponMarksTest, AnAbcdCouponTakesTheHorsesOfItsRanks) {
    m.PlainCountUsed = 1;
    m.shown.CouponSystemBuilt = 1;
    m.CouponListCount = 2;
    m.CouponList[1] = 2;
    m.CouponList[2] = 1;
    for (int leg = 1; leg <= 7; ++leg) {
        m.HorseRanks[leg].b[1][3] = 1;  // A: 3
        m.HorseRanks[leg].b[2][5] = 1;  // B: 5, 6
        m.HorseRanks[leg].b[2][6] = 1;
        m.AbcdCouponTable.at(leg, 1) = static_cast<uint8_t>(abcd::maskToCode(1));  // A
        m.AbcdCouponTable.at(leg, 2) = static_cast<uint8_t>(abcd::maskToCode(3));  // A and B
    }
    m.AbcdCouponTable.at(4, 2) = 99;  // a damaged code marks nothing
    const auto marks = papercoupons::MarksOf(m, 1, S::Layout::New);
    EXPECT_EQ(marks.horses[1], horses({3, 5, 6}));
    EXPECT_EQ(marks.horses[4], 0);
    EXPECT_EQ(marks.total(), 0);
    EXPECT_EQ(papercoupons::MarksOf(m, 2, S::Layout::New).horses[1], horses({3}));
    // A position outside the list marks nothing.
    EXPECT_EQ(papercoupons::MarksOf(m, 3, S::Layout::New).horses[1], 0);
}

TEST(PaperCouponStake, EachDigitHasItsStrokeInItsOwnColumn) {
    using Strokes = std::vector<std::pair<int, int>>;
    // 3 rows: 1,50 kr: öre 5 in row 3, units 1 in row 7, zeros in row 8.
    EXPECT_EQ(papercoupons::StakeStrokes(3, false), (Strokes{{36, 3}, {35, 7}, {34, 8}, {33, 8}, {32, 8}, {31, 8}}));
    EXPECT_EQ(papercoupons::StakeStrokes(4, true), (Strokes{{25, 8}, {24, 6}, {23, 8}, {22, 8}, {21, 8}, {20, 8}}));
    // 199,998 rows: 99,999 kr, every digit 9 in row -1.
    EXPECT_EQ(papercoupons::StakeStrokes(199998, false), (Strokes{{36, 8}, {35, -1}, {34, -1}, {33, -1}, {32, -1}, {31, -1}}));
    // From 100,000 kr the five digits have no place.
    EXPECT_TRUE(papercoupons::StakeStrokes(200000, false).empty());
}
