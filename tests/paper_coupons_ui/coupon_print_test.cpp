// What one print of paper coupons draws, stroke by stroke and text by text,
// on a printer page of 4800 x 7000 pixels and 200 x 280 mm.

#include "PaperCouponFixture.h"

using S = PaperCouponSettings;

namespace {

// The top end of a vertical stroke. Each expected stroke runs 100 pixels down from here.
struct Stroke {
    int x, y;
};

// One horse in each leg, horse 6 in leg 2, so the coupon covers exactly one row.
const LegHorses kGolden = {0, horseMask({1}), horseMask({6}), horseMask({1}), horseMask({1}),
                           horseMask({1}), horseMask({1}), horseMask({1})};

}  // namespace

TEST_F(PaperCouponPrintTest, TheCalibrationGoldenCaseStrokeByStroke) {
    conditionedStore(m, {kGolden});
    const struct {
        const char* what;
        int S::*field;
        int value;
        std::vector<Stroke> strokes;  // rows first, then columns; each 100 pixels long
    } cases[] = {
        {"neutral", &S::shiftX, 0, {{240, 250}, {1092, 250}, {1519, 250}, {1945, 250}, {2371, 250}, {2797, 250}, {773, 408}}},
        {"Sx = 10", &S::shiftX, 10, {{240, 250}, {1103, 250}, {1535, 250}, {1966, 250}, {2392, 250}, {2813, 250}, {780, 408}}},
        {"R = 10", &S::rotation, 10, {{240, 250}, {1092, 244}, {1519, 242}, {1945, 239}, {2371, 236}, {2797, 233}, {773, 405}}},
        {"W = 1700", &S::width, 1700, {{240, 250}, {1145, 250}, {1599, 250}, {2052, 250}, {2504, 250}, {2957, 250}, {806, 408}}},
    };
    for (const auto& c : cases) {
        // Each case starts from default settings and changes one field. A value from an earlier
        // case cannot carry over.
        m.paperCoupon = S{};
        m.paperCoupon.*c.field = c.value;
        m.paperCoupon.from = m.paperCoupon.to = 1;
        const auto canvas = record();
        ASSERT_EQ(canvas->lines.size(), c.strokes.size()) << c.what;
        for (size_t i = 0; i < c.strokes.size(); ++i) {
            const Line& l = canvas->lines[i];
            EXPECT_EQ(l.x1, c.strokes[i].x) << c.what << " stroke " << i;
            EXPECT_EQ(l.x2, c.strokes[i].x) << c.what << " stroke " << i;
            EXPECT_EQ(l.y1, c.strokes[i].y) << c.what << " stroke " << i;
            EXPECT_EQ(l.y2, c.strokes[i].y + 100) << c.what << " stroke " << i;
            EXPECT_EQ(l.pen, 10);
        }
        EXPECT_EQ(canvas->pages(), 1);
    }
}

// Nine horses in leg 1 and ten in leg 2, with one horse in each other leg, give 9 × 10 = 90 rows.
// That total is expected at totalX.
TEST_F(PaperCouponPrintTest, CountsOfNineAndTenStandInTheirOwnColumns) {
    LegHorses c = kGolden;
    c[1] = horseMask({1, 2, 3, 4, 5, 6, 7, 8, 9});
    c[2] = horseMask({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    conditionedStore(m, {c});
    const struct {
        S::Layout layout;
        int nineX, tenX, totalX, y;
    } cases[] = {
        {S::Layout::New, 251, 624, 3064, 875},       // moved left by 1.4 columns
        {S::Layout::OldLong, 400, 773, 3277, 875},
        {S::Layout::OldShort, 293, 480, 1838, 1666},  // two columns a leg: 0.5 and 2.25
    };
    for (const auto& k : cases) {
        m.paperCoupon.layout = k.layout;
        m.paperCoupon.fillStake = false;
        const auto canvas = record();
        EXPECT_TRUE(hasText(*canvas, QStringLiteral("9"), k.nineX, k.y)) << static_cast<int>(k.layout);
        EXPECT_TRUE(hasText(*canvas, QStringLiteral("10"), k.tenX, k.y)) << static_cast<int>(k.layout);
        EXPECT_TRUE(hasText(*canvas, QStringLiteral("90"), k.totalX, k.y)) << static_cast<int>(k.layout);
    }
}

// Relative to a three-digit total at 3011, a two-digit total is expected 53 pixels to the right
// and a one-digit total 106 pixels to the right.
TEST_F(PaperCouponPrintTest, SmallTotalsMoveRightByHalfColumns) {
    const struct {
        std::initializer_list<int> leg1, leg2;
        const char* total;
        int x;
    } cases[] = {
        {{1, 2, 3, 4, 5, 6, 7}, {1}, "7", 3011 + 106},
        {{1, 2, 3, 4, 5, 6, 7, 8}, {1, 2, 3, 4, 5, 6, 7, 8}, "64", 3011 + 53},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, "100", 3011},
    };
    for (const auto& c : cases) {
        LegHorses coupon = kGolden;
        coupon[1] = horseMask(c.leg1);
        coupon[2] = horseMask(c.leg2);
        conditionedStore(m, {coupon});
        const auto canvas = record();
        EXPECT_TRUE(hasText(*canvas, QString::fromLatin1(c.total), c.x, 875)) << c.total;
    }
}

TEST_F(PaperCouponPrintTest, AnOddTotalFillsFiftyOre) {
    LegHorses coupon = kGolden;
    // With one horse in every other leg, the total is 3 rows.
    coupon[2] = horseMask({1, 2, 3});  // 3 rows: 1,50 kr
    conditionedStore(m, {coupon});
    m.paperCoupon.layout = S::Layout::OldLong;
    auto canvas = record();
    // Nine horse strokes, then the six stake strokes from the öre column on.
    ASSERT_EQ(canvas->lines.size(), 15u);
    const Stroke stake[] = {{4076, 725}, {3970, 1358}, {3863, 1516}, {3756, 1516}, {3650, 1516}, {3543, 1516}};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(canvas->lines[9 + i].x1, stake[i].x) << i;
        EXPECT_EQ(canvas->lines[9 + i].y1, stake[i].y) << i;
    }
    EXPECT_TRUE(hasText(*canvas, QStringLiteral("50"), 4033, 1674));
    const struct {
        const char* digit;
        int x;
    } digits[] = {{"1", 3938}, {"0", 3831}, {"0", 3725}, {"0", 3618}, {"0", 3511}};
    for (const auto& d : digits) EXPECT_TRUE(hasText(*canvas, QString::fromLatin1(d.digit), d.x, 1674)) << d.x;

    // An even total: "-" and the öre stroke at digit 0.
    coupon[2] = horseMask({1, 2});
    conditionedStore(m, {coupon});
    canvas = record();
    EXPECT_TRUE(hasText(*canvas, QStringLiteral("-"), 4060, 1674));
    EXPECT_EQ(canvas->lines[8].x1, 4076);
    EXPECT_EQ(canvas->lines[8].y1, 1516);
    EXPECT_TRUE(hasText(*canvas, QStringLiteral("1"), 3938, 1674));

    // Neither the new layout nor an unticked box fills the stake.
    m.paperCoupon.layout = S::Layout::New;
    // The eight strokes are one horse in each leg except leg 2, which has two.
    EXPECT_EQ(record()->lines.size(), 8u);  // the horses and nothing else
    m.paperCoupon.layout = S::Layout::OldLong;
    m.paperCoupon.fillStake = false;
    EXPECT_EQ(record()->lines.size(), 8u);
}

// Coupons 2 and 3 give two pages in one recorded copy, with seven strokes each, so 14. The last
// stroke is on page 1, counted from 0.
TEST_F(PaperCouponPrintTest, TheRangeGivesOnePageACouponInOneJob) {
    conditionedStore(m, {kGolden, kGolden, kGolden});
    m.paperCoupon.from = 2;
    m.paperCoupon.to = 3;
    auto canvas = record();
    EXPECT_EQ(canvas->pages(), 2);
    EXPECT_EQ(canvas->lines.size(), 14u);
    EXPECT_EQ(canvas->lines.back().page, 1);
    m.paperCoupon.from = m.paperCoupon.to = 3;
    EXPECT_EQ(record()->pages(), 1);
    EXPECT_TRUE(dialogs.log.empty());

    // A range whose start lies after its end records no copy and raises one notice instead.
    m.paperCoupon.from = 3;
    m.paperCoupon.to = 2;
    systemprint::RecordingTarget target(page);
    EXPECT_EQ(papercoupons::PrintCoupons(m, target), papercoupons::Outcome::BadRange);
    EXPECT_TRUE(target.copies.empty());
    EXPECT_EQ(dialogs.texts(RecordingDialogs::Kind::Notice), QStringList{QStringLiteral("     Kupongnumren??     ")});
}

TEST_F(PaperCouponPrintTest, NumberingInEachLayout) {
    conditionedStore(m, {kGolden, kGolden, kGolden});
    m.paperCoupon.from = m.paperCoupon.to = 2;
    m.paperCoupon.numbered = true;
    m.paperCoupon.layout = S::Layout::New;
    auto canvas = record();
    EXPECT_TRUE(hasText(*canvas, QStringLiteral("Kup. 2"), 3437, 875));
    m.paperCoupon.layout = S::Layout::OldLong;
    canvas = record();
    EXPECT_TRUE(hasText(*canvas, QStringLiteral("K 2"), 293, 875));
    EXPECT_TRUE(hasText(*canvas, QStringLiteral("av 3"), 720, 875));
    // Legs 3..7 and the total; the stake of 0,50 kr writes zeros.
    EXPECT_EQ(texts(*canvas, QStringLiteral("1")).size(), 5u + 1);
    m.paperCoupon.layout = S::Layout::OldShort;
    canvas = record();
    EXPECT_TRUE(hasText(*canvas, QStringLiteral("K 2 av 3"), 1785, 883));
}

TEST_F(PaperCouponPrintTest, ANegativeThicknessKeepsThePenOfThePreviousPrint) {
    conditionedStore(m, {kGolden});
    m.paperCoupon.thickness = -1;
    // Before any print with a positive thickness, the pen is 1. After a print at 7, a negative
    // thickness keeps pen 7.
    EXPECT_EQ(record()->lines.front().pen, 1);
    m.paperCoupon.thickness = 7;
    EXPECT_EQ(record()->lines.front().pen, 7);
    m.paperCoupon.thickness = -5;
    EXPECT_EQ(record()->lines.front().pen, 7);
}

TEST_F(PaperCouponPrintTest, AFixedReserveOfZeroGivesOneReserveStrokeAndNoOrder) {
    conditionedStore(m, {kGolden});
    // Every leg gets {0, 4, 3}, but leg 1 gets {0, 9, 0}. The expected 13 reserve strokes are two
    // in each of six legs plus one in leg 1.
    m.ReserveMode = 3;
    for (int leg = 1; leg <= 7; ++leg) m.FixedReserves[leg] = {0, 4, 3};
    m.FixedReserves[1] = {0, 9, 0};
    const auto canvas = record();
    // Seven horses, thirteen reserves, six reserve-order strokes.
    EXPECT_EQ(canvas->lines.size(), 7u + 13 + 6);
    int inRowNine = 0;
    for (const Line& l : canvas->lines)
        if (l.y1 == 250 + 1424) ++inRowNine;
    EXPECT_EQ(inRowNine, 6);
}

TEST_F(PaperCouponPrintTest, TheTestCoupon) {
    m.paperCoupon.layout = S::Layout::New;
    auto canvas = record(true);
    EXPECT_EQ(canvas->pages(), 1);
    // The test coupon needs no store. In the New layout it draws 32 + 4 + 7 strokes, prints the
    // total 36864 and numbers itself as coupon 1.
    EXPECT_EQ(canvas->lines.size(), 32u + 4 + 7);
    EXPECT_TRUE(hasText(*canvas, QStringLiteral("36864"), 3011, 875));
    EXPECT_TRUE(hasText(*canvas, QStringLiteral("Kup. 1"), 3437, 875));
    EXPECT_EQ(texts(*canvas, QStringLiteral("6")).size(), 2u);
    EXPECT_EQ(texts(*canvas, QStringLiteral("4")).size(), 5u);

    m.paperCoupon.layout = S::Layout::OldLong;
    m.paperCoupon.numbered = true;
    canvas = record(true);
    EXPECT_TRUE(hasText(*canvas, QStringLiteral("K 1"), 293, 875));
    EXPECT_TRUE(hasText(*canvas, QStringLiteral("av 1"), 720, 875));
    EXPECT_EQ(canvas->lines.size(), 32u + 4 + 7);  // no stake

    m.paperCoupon.layout = S::Layout::OldShort;
    canvas = record(true);
    // In OldShort, only the 32 strokes are expected and no numbering text, although numbering is
    // still on.
    EXPECT_EQ(canvas->lines.size(), 32u);
    EXPECT_TRUE(texts(*canvas, QStringLiteral("K 1 av 1")).empty());
}
