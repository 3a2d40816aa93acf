/*
 * Checks the pure text and number helpers behind the viewer pages and the fill of a coupon page
 * from a model. The rank-letter, spin and scroll tests are table driven and need no model. The
 * coupon tests build a model by hand through the fixture, call FillCouponPage and compare each
 * text field. They also check whether an error dialog was logged when the computed rows disagree
 * with the stored count.
 */
#include "model/Model.h"
#include "output/ViewerPages.h"

#include "ModelTest.h"
#include "RankMarks.h"

#include <gtest/gtest.h>

using namespace viewers;
using Kind = RecordingDialogs::Kind;

// Each of the four bits puts its letter in its own column and the text stops after the last set
// letter; for example 10 = 8 + 2 gives " B D".
TEST(ViewerPages, RankLettersStandInTheirOwnColumns) {
    const char* texts[16] = {"",   "A",   " B",   "  C",  "   D", "AB",   "A C", "A  D",
                             " BC", " B D", "  CD", "ABC", "AB D", "A CD", " BCD", "ABCD"};
    for (int code = 0; code <= 15; ++code) EXPECT_EQ(RankLettersText(code), QString::fromLatin1(texts[code])) << code;
}

// The target is position plus or minus step, clamped to 1..count. For example 45 + 10 in 50 gives
// 50. A step of 1 at either edge gives no target.
TEST(ViewerPages, SpinSteps) {
    struct Case {
        int position, count, step;
        bool up;
        std::optional<int> target;
    } cases[] = {
        {1, 1, 1, true, std::nullopt},   {1, 1, 1, false, std::nullopt}, {1, 1, 10, true, 1},  {1, 1, 1000, false, 1},
        {45, 50, 10, true, 50},          {7, 50, 10, false, 1},          {50, 50, 1, true, std::nullopt},
        {49, 50, 1, true, 50},           {2, 50, 1, false, 1},           {20, 5000, 1000, true, 1020},
        {3000, 5000, 1000, false, 2000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SpinTarget(c.position, c.count, c.step, c.up), c.target) << c.position << " " << c.step << " " << c.up;
}

// The maximum is rows − 9 but at least 1, for example 29 gives 20. The page step grows in bands: 1
// below 30, 10 below 1000, 50 below 5000, 100 below 10000, 200 below 20000, 400 below 50000, then
// 1000.
TEST(ViewerPages, SingleRowScrollMaximumAndPageStep) {
    struct Case {
        int rows, maximum, step;
    } cases[] = {{1, 1, 1},         {7, 1, 1},          {10, 1, 1},          {11, 2, 1},         {29, 20, 1},
                 {30, 21, 10},      {999, 990, 10},     {1000, 991, 50},     {4999, 4990, 50},   {5000, 4991, 100},
                 {9999, 9990, 100}, {10000, 9991, 200}, {19999, 19990, 200}, {20000, 19991, 400}, {49999, 49990, 400},
                 {50000, 49991, 1000}, {1000000, 999991, 1000}};
    for (const Case& c : cases) {
        EXPECT_EQ(SingleRowScrollMaximum(c.rows), c.maximum) << c.rows;
        EXPECT_EQ(SingleRowPageStep(c.rows), c.step) << c.rows;
    }
}

// Writes coupon 1 straight into the model's tables and counters, so a test starts with exactly one
// coupon shown at list position 1.
struct CouponPageTest : ModelTest<> {
    // Coupon 1 of the conditioned store and of the merged store with the
    // given leg horses, its stored rows as the builder would have them.
    void storeMaskCoupon(bool merged, const std::array<std::vector<int>, 8>& legs, int storedRows) {
        RowColumns& table = merged ? m.CouponTable : m.RowTable;
        for (int leg = 1; leg <= 7; ++leg) {
            int mask = 0;
            // Horse h sets bit h − 1, so {3, 4, 6} becomes 0b101100.
            for (int h : legs[leg]) mask |= 1 << (h - 1);
            table.at(leg, 1) = mask;
        }
        if (merged) {
            m.shown.MergedCouponCount = 1;
            (*m.MergedCouponList)[1] = 1;
            (*m.MergedCouponRows)[1] = storedRows;
        } else {
            // The row table is flagged as holding coupon masks, so the single-row helpers do not
            // read it as rows.
            m.RowTableHolds = Model::RowTableContent::CouponMasks;
            m.PlainCountUsed = 0;
            m.shown.CouponSystemBuilt = 1;
            m.CouponListCount = 1;
            m.CouponList[1] = 1;
            m.AbcdCouponRows[1] = storedRows;
        }
        m.CouponListPos = 1;
        m.ShownCouponNumber = 1;
    }
};

TEST_F(CouponPageTest, ConditionedCouponWithItsReserves) {
    // The product 2 × 1 × 3 × 1 × 1 × 2 × 1 = 12 matches the stored 12, so no dialog is expected.
    storeMaskCoupon(false, {{{}, {1, 2}, {5}, {3, 4, 6}, {1}, {2}, {7, 9}, {1}}}, 12);
    m.ReserveMode = 2;
    CouponPage page;
    EXPECT_TRUE(FillCouponPage(m, CouponViewerKind::Conditioned, 1, page));
    EXPECT_EQ(page.number, "Kupong 1 av 1");
    EXPECT_EQ(page.horses[1], "1, 2");
    EXPECT_EQ(page.horses[2], "5");  // one horse: no comma
    EXPECT_EQ(page.horses[3], "3, 4, 6");
    EXPECT_EQ(page.reserves[1], "3, 4");
    EXPECT_EQ(page.reserves[3], "1, 2");
    EXPECT_EQ(page.rows, "2 x 1 x 3 x 1 x 1 x 2 x 1 = 12 rader");
    EXPECT_TRUE(dialogs.log.empty());
}

TEST_F(CouponPageTest, ADifferenceInRowsIsReportedAndKeepsTheNumberAndReserves) {
    storeMaskCoupon(true, {{{}, {1}, {1}, {1}, {1}, {1}, {1}, {1}}}, 1);
    m.ReserveMode = 3;
    CouponPage page;
    EXPECT_TRUE(FillCouponPage(m, CouponViewerKind::Merged, 1, page));
    EXPECT_EQ(page.rows, "1 x 1 x 1 x 1 x 1 x 1 x 1 = 1 rad");
    EXPECT_EQ(page.reserves[5], "1, 2");

    // Bits 1 and 2 are horses 2 and 3. This makes the product 2 while 1 row is stored.
    m.CouponTable.at(4, 1) = 0b110;  // two horses now, one row stored
    m.ReserveMode = 1;
    m.CouponListPos = 2;
    // On the mismatch the horses and rows are refreshed, but the number line keeps its earlier
    // text despite the new list position.
    EXPECT_FALSE(FillCouponPage(m, CouponViewerKind::Merged, 5, page));
    EXPECT_EQ(dialogs.texts(Kind::Error), QStringList{"Något blev FEL!   AVBRYT!"});
    EXPECT_EQ(page.horses[4], "2, 3");
    EXPECT_EQ(page.rows, "1 x 1 x 1 x 2 x 1 x 1 x 1 = 2 rader");
    EXPECT_EQ(page.number, "Kupong 1 av 1");  // as before
    EXPECT_EQ(page.reserves[5], "1, 2");

    dialogs.clear();
    // A false last argument still reports the mismatch in the result but logs no dialog.
    EXPECT_FALSE(FillCouponPage(m, CouponViewerKind::Merged, 5, page, false));
    EXPECT_TRUE(dialogs.log.empty());
}

TEST_F(CouponPageTest, AbcdCouponShowsEverythingAlsoOnADifference) {
    // Leg 1 holds ten horses (A 1..6, B 7..10), leg 7 five (C 1..5).
    for (int h = 1; h <= 10; ++h) setHorseRank(m, 1, h, h <= 6 ? 1 : 2);
    const int counts[8] = {0, 10, 2, 1, 4, 1, 2, 5};
    for (int leg = 2; leg <= 7; ++leg)
        for (int h = 1; h <= counts[leg]; ++h) setHorseRank(m, leg, h, 3);
    for (int leg = 1; leg <= 7; ++leg) m.AbcdCouponTable.at(leg, 3) = leg == 1 ? 5 : 3;
    m.shown.CouponSystemBuilt = 1;
    m.CouponListCount = 4;
    // List position 2 maps to coupon 3, so the page reads "Kupong 2 av 4" while the tables are
    // read at coupon 3.
    m.CouponList[2] = 3;
    m.CouponListPos = 2;
    m.ShownCouponNumber = 3;
    m.AbcdCouponRows[3] = 800;
    m.ReserveMode = 2;
    CouponPage page;
    EXPECT_TRUE(FillCouponPage(m, CouponViewerKind::Abcd, 4, page));
    EXPECT_EQ(page.number, "Kupong 2 av 4");
    // The horse counts per leg multiply to 10 × 2 × 1 × 4 × 1 × 2 × 5 = 800, equal to the stored
    // rows.
    EXPECT_EQ(page.rows, " 10 x 2 x 1 x 4 x 1 x 2 x 5 = 800 rader");
    EXPECT_EQ(page.horses[1], " 1 2 3 4 5 6 7 8 9 10");
    EXPECT_EQ(page.reserves[1], "11,  12");
    EXPECT_EQ(page.ranks[1], "AB");
    EXPECT_EQ(page.ranks[2], "  C");

    m.AbcdCouponRows[3] = 700;
    m.CouponListPos = 3;
    // With 700 stored the product differs and an error is logged. The number line still moves to
    // position 3, unlike the merged case.
    EXPECT_FALSE(FillCouponPage(m, CouponViewerKind::Abcd, 4, page));
    EXPECT_EQ(dialogs.texts(Kind::Error), QStringList{"Något blev FEL!   AVBRYT!"});
    EXPECT_EQ(page.number, "Kupong 3 av 4");
}

TEST_F(CouponPageTest, NoCouponShowsTheTwoMessageLines) {
    CouponPage page;
    // Fields are filled beforehand so the test shows that the empty page clears them.
    page.number = "Kupong 1 av 1";
    page.reserves[1] = "1, 2";
    page.ranks[1] = "A";
    m.ShownCouponNumber = 0;
    EXPECT_TRUE(FillCouponPage(m, CouponViewerKind::Abcd, 0, page));
    EXPECT_EQ(page.number, "");
    EXPECT_EQ(page.horses[1], "");
    EXPECT_EQ(page.horses[2], "Det finns inga kuponger att visa.");
    EXPECT_EQ(page.horses[3], "Systemet är inte konstruerat.");
    for (int leg = 4; leg <= 7; ++leg) EXPECT_EQ(page.horses[leg], "");
    EXPECT_EQ(page.reserves[1], "");
    EXPECT_EQ(page.ranks[1], "");
    EXPECT_EQ(page.rows, "");
}

TEST_F(CouponPageTest, SingleRowTextsAndShares) {
    const int legOne[3] = {1, 1, 2};
    for (int r = 1; r <= 3; ++r)
        for (int leg = 1; leg <= 7; ++leg) m.RowTable.at(leg, r) = leg == 1 ? legOne[r - 1] : 15;
    // Row 4 lies past the row count of 3, so its value 9 gets no share.
    m.RowTable.at(1, 4) = 9;  // left over past the rows
    m.shown.RowCount = 3;
    m.shown.SingleRowsPresent = 1;
    const auto shares = SingleRowShares(m);
    // Two of three rows start horse 1: 2/3 = 66.7 % rounds to 67.
    EXPECT_EQ(shares[1][1], 67);
    EXPECT_EQ(shares[1][2], 33);
    EXPECT_EQ(shares[1][9], 0);
    EXPECT_EQ(shares[2][15], 100);

    m.ReserveMode = 4;
    EXPECT_EQ(SingleRowStartText(m, 3, 1), "2");
    EXPECT_EQ(SingleRowReserveText(m, 3, 1), "3,4");
    EXPECT_EQ(SingleRowReserveText(m, 1, 2), "14,15");  // slot 15
    // A row past the row count gives "0" for both start and reserves.
    EXPECT_EQ(SingleRowStartText(m, 4, 1), "0");
    EXPECT_EQ(SingleRowReserveText(m, 4, 1), "0");
    m.ReserveMode = 1;
    EXPECT_EQ(SingleRowReserveText(m, 1, 1), "0");

    // 1 of 8 rows: 12.5 % rounds to 12, 3 of 8: 37.5 % to 38.
    for (int r = 1; r <= 8; ++r) m.RowTable.at(3, r) = r <= 1 ? 4 : r <= 4 ? 5 : 6;
    m.shown.RowCount = 8;
    const auto eighths = SingleRowShares(m);
    EXPECT_EQ(eighths[3][4], 12);
    EXPECT_EQ(eighths[3][5], 38);
    EXPECT_EQ(eighths[3][6], 50);

    // Once the table holds coupon masks, shares become 0 and start texts "0".
    m.RowTableHolds = Model::RowTableContent::CouponMasks;  // masks are not rows
    EXPECT_EQ(SingleRowShares(m)[3][6], 0);
    EXPECT_EQ(SingleRowStartText(m, 1, 1), "0");
}
