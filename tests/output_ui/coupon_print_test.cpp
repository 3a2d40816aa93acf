// The coupon section of the system printout: blocks of horses and reserves,
// lines of blocks across the page, pages of lines, the range and the stores.

#include "PrintFixture.h"

#include "model/Rounding.h"

#include <QRegularExpression>

#include <set>

using S = SystemPrintSettings;
using systemprint::Outcome;
using Text = systemprint::RecordingCanvas::Text;

namespace {
void onlyCoupons(Model& m) {
    m.systemPrint.sections.fill(false);
    m.systemPrint.sections[S::CouponsAndRows] = true;
}
// A conditioned store of `count` coupons; coupon c holds start numbers 1..c
// (at most 15) in leg 1 and start number 1 in the other legs.
void conditionedCoupons(Model& m, int count) {
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h) {
            m.HorseRanks[leg].b[0][h] = 1;
            m.HorseRanks[leg].b[1][h] = 1;
        }
    m.PlainCountUsed = 0;
    m.shown.CouponSystemBuilt = 1;
    m.RowTableHolds = Model::RowTableContent::CouponMasks;
    m.CouponListCount = count;
    for (int c = 1; c <= count; ++c) {
        m.RowTable.at(0, c) = 1;
        m.RowTable.at(1, c) = (1 << std::min(c, 15)) - 1;
        for (int leg = 2; leg <= 7; ++leg) m.RowTable.at(leg, c) = 1;
        m.AbcdCouponRows[c] = std::min(c, 15);
        m.CouponList[c] = c;
    }
}
std::vector<const Text*> blocks(const systemprint::RecordingCanvas& c) {
    std::vector<const Text*> out;
    for (const Text& t : c.texts)
        if (t.text.startsWith(QLatin1String("Kupong "))) out.push_back(&t);
    return out;
}
}  // namespace

TEST_F(PrintFixture, CouponsOfTheBuiltSystemWithTheirFixedReserves) {
    buildFortyEight();
    m.ReserveMode = 3;
    m.FixedReserves[2] = {0, 0, 6};
    const QString text = printedText();
    EXPECT_TRUE(text.contains(QStringLiteral("Kupong 1")));
    EXPECT_TRUE(text.contains(QStringLiteral("2x2x1x3x1x2x2 = 48 r")));
    EXPECT_TRUE(text.contains(QStringLiteral("Reserv")));
    const auto c = record();
    EXPECT_TRUE(first(*c, QStringLiteral(" 2 7 9")));  // leg 4 in start-number order
    EXPECT_TRUE(first(*c, QStringLiteral("1 2")));      // leg 1: the fixed reserves 1 and 2
    EXPECT_TRUE(first(*c, QStringLiteral("0 6")));      // leg 2: a zero is printed too
    const Text* reserv = first(*c, QStringLiteral("Reserv"));
    ASSERT_TRUE(reserv);
    EXPECT_EQ(reserv->font, systemprint::PrintFont::Small);
    // The own text follows below the coupons.
    EXPECT_GT(first(*c, QStringLiteral("Plats för egen text."))->y, first(*c, QStringLiteral("2x2x1x3x1x2x2 = 48 r"))->y);
}

TEST_F(PrintFixture, ReserveTextsByMode) {
    conditionedCoupons(m, 15);
    onlyCoupons(m);
    m.systemPrint.chosenRange = true;
    m.systemPrint.from = m.systemPrint.to = 15;  // leg 1 holds all fifteen start numbers
    m.ReserveMode = 2;                            // own order
    {
        const auto c = record();
        const Text* reserv = first(*c, QStringLiteral("Reserv"));
        ASSERT_TRUE(reserv);
        std::vector<QString> reserves;
        for (const Text& t : c->texts)
            if (t.font == systemprint::PrintFont::Small && t.text != QLatin1String("Reserv")) reserves.push_back(t.text);
        ASSERT_EQ(reserves.size(), 7u);
        EXPECT_EQ(reserves[0], QString());          // every slot of leg 1 is on the coupon
        EXPECT_EQ(reserves[1], QStringLiteral("2 3"));  // start number 1 is on it
    }
    m.ReserveMode = 4;  // next lower: start number 1 in slot 1 gives slots 2 and 3
    EXPECT_TRUE(first(*record(), QStringLiteral("2, 3")));
    m.ReserveMode = 1;  // none: no heading, no texts
    const auto none = record();
    EXPECT_FALSE(first(*none, QStringLiteral("Reserv")));
    for (const Text& t : none->texts) EXPECT_NE(t.font, systemprint::PrintFont::Small);
}

TEST_F(PrintFixture, WithoutReservesTheBlocksAreNarrowerByTheReserveColumn) {
    conditionedCoupons(m, 20);
    onlyCoupons(m);
    // A full line reaches from margin to margin, so the block width follows
    // from the blocks on a line and their pitch.
    auto blockWidth = [&] {
        const auto c = record();
        const auto b = blocks(*c);
        int perLine = 0;
        while (perLine < static_cast<int>(b.size()) && b[perLine]->y == b[0]->y) ++perLine;
        EXPECT_GT(perLine, 1);
        const double pageWidth = 210 * 300 / 25.4;
        return pageWidth - (b[1]->x - b[0]->x) * (perLine - 1);
    };
    m.ReserveMode = 1;
    const double without = blockWidth();
    m.ReserveMode = 3;
    const double with = blockWidth();
    QPdfWriter device(pdf.dir.path() + QStringLiteral("/m.pdf"));
    device.setResolution(300);
    EXPECT_NEAR(with - without, QFontMetrics(m.systemPrint.font, &device).horizontalAdvance(QStringLiteral(" 12 13 ")), 8);
}

TEST_F(PrintFixture, SevenCouponsThreeToALine) {
    conditionedCoupons(m, 7);
    onlyCoupons(m);
    m.ReserveMode = 1;
    m.systemPrint.font = printFont(8);
    // Margins that leave room for three blocks and not four.
    QPdfWriter device(pdf.dir.path() + QStringLiteral("/m.pdf"));
    device.setPageSize(QPageSize(QPageSize::A4));
    device.setPageMargins(QMarginsF(0, 0, 0, 0));
    device.setResolution(300);
    const QFontMetrics fm(m.systemPrint.font, &device);
    const int V = fm.horizontalAdvance("Avd 1: ") + fm.horizontalAdvance("123456789101112131415");
    const int pair = V + fm.horizontalAdvance(QStringLiteral("ÅÅ"));
    const double pxPerMm = double(device.width()) / device.widthMM();
    const int wanted = 3 * pair + pair / 2;  // three pairs and a half: B = 3 (V is not less than the rest)
    m.systemPrint.leftMm = m.systemPrint.rightMm = static_cast<int>((device.width() - wanted) / 2 / pxPerMm);
    const int U = device.width() - 2 * static_cast<int>(rounding::halfEven(m.systemPrint.leftMm * pxPerMm));
    ASSERT_GE(m.systemPrint.leftMm, 0);
    ASSERT_EQ(U / pair, 3);
    ASSERT_LE(U % pair, V);
    ASSERT_GE(U, fm.horizontalAdvance("   Avd 1:   1 2 3 4 5 6 7 8 9 10 11 12 13 14 15   "));
    const auto c = record();
    const auto b = blocks(*c);
    ASSERT_EQ(b.size(), 7u);
    std::vector<int> perLine;
    for (size_t i = 0; i < b.size(); ++i) {
        if (i == 0 || b[i]->y != b[i - 1]->y) perLine.push_back(0);
        ++perLine.back();
        EXPECT_EQ(b[i]->text, QStringLiteral("Kupong %1").arg(i + 1));
    }
    EXPECT_EQ(perLine, (std::vector<int>{3, 3, 1}));
    EXPECT_EQ(b[6]->x, b[0]->x);  // the last line starts at the left margin
    EXPECT_EQ(b[3]->x, b[0]->x);
    // A full line reaches from margin to margin: the third block ends at the right one.
    EXPECT_NEAR(b[2]->x + V, b[0]->x + U, 2);
}

TEST_F(PrintFixture, OneHorseInEveryLegMakesOneRow) {
    conditionedCoupons(m, 1);
    onlyCoupons(m);
    EXPECT_TRUE(printedText().contains(QStringLiteral("1x1x1x1x1x1x1 = 1 r")));
}

TEST_F(PrintFixture, ALongCouponListBreaksOverPagesAndNoBlockCrossesTheBottom) {
    conditionedCoupons(m, 200);
    onlyCoupons(m);
    m.systemPrint.bottomMm = 15;
    const auto c = record();
    const auto b = blocks(*c);
    ASSERT_EQ(b.size(), 200u);
    ASSERT_GT(c->pages(), 3);
    for (size_t i = 0; i < b.size(); ++i) EXPECT_EQ(b[i]->text, QStringLiteral("Kupong %1").arg(i + 1));
    const double bottom = 297 * 300 / 25.4 - 15 * 300 / 25.4;
    for (const Text& t : c->texts) EXPECT_LT(t.y, bottom) << t.text.toStdString();
    int lastPage = 0;
    for (const Text* t : b) {
        EXPECT_GE(t->page, lastPage);
        lastPage = t->page;
    }
    const QStringList pages = [&] {
        print();
        return pdf.pages();
    }();
    EXPECT_EQ(pages.size(), c->pages());
    EXPECT_TRUE(pages.last().contains(QStringLiteral("Kupong 200")));
}

TEST_F(PrintFixture, ARangeOfCouponsKeepsItsNumbersAndAnEmptyOnePrintsNone) {
    conditionedCoupons(m, 9);
    onlyCoupons(m);
    m.systemPrint.chosenRange = true;
    m.systemPrint.from = 3;
    m.systemPrint.to = 5;
    const auto c = record();
    const auto b = blocks(*c);
    ASSERT_EQ(b.size(), 3u);
    EXPECT_EQ(b[0]->text, QStringLiteral("Kupong 3"));
    EXPECT_EQ(b[2]->text, QStringLiteral("Kupong 5"));
    EXPECT_TRUE(first(*c, QStringLiteral("3x1x1x1x1x1x1 = 3 r")));
    m.systemPrint.from = 12;
    m.systemPrint.to = 14;
    EXPECT_TRUE(blocks(*record()).empty());
}

TEST_F(PrintFixture, MergedCouponsArePrintedBeforeTheSingleRows) {
    m.shown.SingleRowsPresent = 1;
    m.shown.RowCount = 2;
    m.shown.MergedCouponCount = 1;
    (*m.MergedCouponList)[1] = 1;
    (*m.MergedCouponRows)[1] = 2;
    m.CouponTable.at(0, 1) = 1;
    m.CouponTable.at(1, 1) = 0b11;
    for (int leg = 2; leg <= 7; ++leg) m.CouponTable.at(leg, 1) = 0b100;
    onlyCoupons(m);
    const QString text = printedText();
    EXPECT_TRUE(text.contains(QStringLiteral("Kupong 1")));
    EXPECT_TRUE(text.contains(QStringLiteral("2x1x1x1x1x1x1 = 2 r")));
    EXPECT_FALSE(text.contains(QStringLiteral("Enkelrader")));
}
