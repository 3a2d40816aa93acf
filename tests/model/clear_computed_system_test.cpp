/*
 * Tests ClearComputedSystem, which wipes everything a built system left in the model. A helper
 * first fills one field of each group the clear touches: display labels, shown counters, share
 * tables and result texts. Each test then runs the clear and checks what remains. The first test
 * requires every field back at zero or its cleared text, with the model's changed signal emitted
 * once. The others show KeepMultiCouponResults sparing only the multi-coupon shares, and the chart
 * percent labels following which series is shown.
 */
#include "model/ClearComputedSystem.h"
#include "model/Model.h"

#include <gtest/gtest.h>

namespace {

// Gives each field the clear touches a non-blank value, including one cell of each share table and
// one payout slot, so each expectation below can see a change rather than an untouched default.
void fakeBuiltSystem(Model& m) {
    m.display.LabelKup = "12 kup.";
    m.display.LabelRadantal = "300 rader";
    m.display.LRaderoreduc = "300";
    m.display.Prisrader = "300 kr";
    m.shown.AbcdCouponCount = 12;
    m.shown.CouponSystemBuilt = 1;
    m.shown.SingleRowsPresent = 1;
    m.shown.SystemRowCount = 300;
    m.shown.BuiltRowCount = 300;
    m.shown.SystemSaved = 1;
    m.shown.StakeKronor = 300;
    m.shown.StakeHalfKrona = 1;
    m.shown.CouponFeesV75 = 416;
    m.shown.CouponFeesRA75 = 830;
    m.CouponFeeInUse = 416;
    m.shown.MergedCouponCount = 4;
    m.shown.PackedCouponFeesV75 = 8;
    m.shown.PackedCouponFeesRA75 = 10;
    m.shown.SystemSharePercent[3][4] = 55;
    m.shown.SystemShareValid = 1;
    m.results.multiShareLabels[3][4] = " 55";
    m.shown.SingleRowSharePercent[2][1] = 40;
    m.results.singleShareLabels[2][1] = "40";
    m.results.Label21 = "17 kuponger";
    m.results.payoutBarWidths[5] = 80;
    m.results.LSP[5] = "12 %";
    m.results.Lrader[5] = "30";
    m.results.payoutEstimateStamp = StampOf(m, {ResultInput::SystemOnShow, ResultInput::PublicShares});
}

}  // namespace

TEST(ClearComputedSystem, LeavesNoBuiltSystem) {
    Model m;
    fakeBuiltSystem(m);
    int notified = 0;
    // Counts emissions of changed, so the test can require a single notification for the whole
    // clear rather than one per field.
    QObject::connect(&m, &Model::changed, [&](unsigned) { ++notified; });
    ClearComputedSystem(m);

    EXPECT_TRUE(m.display.LabelKup.isEmpty());
    EXPECT_TRUE(m.display.LabelRadantal.isEmpty());
    EXPECT_TRUE(m.display.LRaderoreduc.isEmpty());
    EXPECT_TRUE(m.display.Prisrader.isEmpty());
    // Widens the byte-sized flags to int so that one loop can check every counter and fee against
    // zero.
    for (int v : {m.shown.AbcdCouponCount, int(m.shown.CouponSystemBuilt), int(m.shown.SingleRowsPresent), m.shown.SystemRowCount,
                  m.shown.BuiltRowCount, int(m.shown.SystemSaved), m.shown.StakeKronor, m.shown.StakeHalfKrona, m.shown.CouponFeesV75,
                  m.shown.CouponFeesRA75, m.CouponFeeInUse, m.shown.MergedCouponCount, m.shown.PackedCouponFeesV75, m.shown.PackedCouponFeesRA75})
        EXPECT_EQ(v, 0);
    // Cleared texts are not all empty: this label becomes three blanks, and the share labels below
    // become a padded or a bare "0".
    EXPECT_EQ(m.results.Label21, "   ");
    EXPECT_EQ(m.results.payoutBarWidths[5], 0);
    EXPECT_TRUE(m.results.LSP[5].isEmpty());
    EXPECT_TRUE(m.results.Lrader[5].isEmpty());
    EXPECT_EQ(m.shown.SystemSharePercent[3][4], 0);
    EXPECT_EQ(m.shown.SystemShareValid, 0);
    // Multi-coupon share labels clear to a zero padded to four characters, while single-row share
    // labels clear to a bare "0".
    EXPECT_EQ(m.results.multiShareLabels[3][4], "   0");
    EXPECT_EQ(m.shown.SingleRowSharePercent[2][1], 0);
    EXPECT_EQ(m.results.singleShareLabels[2][1], "0");
    EXPECT_EQ(notified, 1);  // one repaint for the whole clear
}

TEST(ClearComputedSystem, KeepMultiCouponResultsKeepsOnlyTheMultiCouponShares) {
    Model m;
    fakeBuiltSystem(m);
    // With this flag set, the multi-coupon share table, its validity flag and its labels survive
    // the clear untouched.
    m.KeepMultiCouponResults = 1;
    ClearComputedSystem(m);

    EXPECT_EQ(m.shown.SystemSharePercent[3][4], 55);
    EXPECT_EQ(m.shown.SystemShareValid, 1);
    EXPECT_EQ(m.results.multiShareLabels[3][4], " 55");
    // Everything else goes.
    EXPECT_EQ(m.shown.SingleRowSharePercent[2][1], 0);
    EXPECT_EQ(m.results.singleShareLabels[2][1], "0");
    EXPECT_EQ(m.shown.CouponSystemBuilt, 0);
    EXPECT_TRUE(m.display.Prisrader.isEmpty());
    EXPECT_EQ(m.shown.CouponFeesV75, 0);
    EXPECT_EQ(m.shown.CouponFeesRA75, 0);
}

TEST(ClearComputedSystem, ChartPercentLabelsFollowTheOneShownSeries) {
    Model m;
    // Only the multi-coupon series is shown, so the clear leaves the chart's percent labels blank
    // instead of writing them.
    m.ShowPublicShareSeries = 0;
    m.ShowMultiCouponSeries = 1;
    m.ChartSeriesCount = 1;
    m.results.chartPercentLabels[1][1] = "12 %";
    ClearComputedSystem(m);
    EXPECT_TRUE(m.results.chartPercentLabels[1][1].isEmpty());

    // With the public series alone shown, its texts are (re)written.
    Model p;
    p.ChartSeriesCount = 1;
    // The label is built from the public share at the same indices, so 17 in cell [2][3] gives "17
    // %".
    p.PublicSharePercent[2][3] = 17;
    ClearComputedSystem(p);
    EXPECT_EQ(p.results.chartPercentLabels[2][3], "17 %");
}
