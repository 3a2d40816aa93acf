/*
 * Pins the values a freshly constructed Model holds and how its change notifications are
 * delivered. The start-value tests read scalars, strings and tables straight after construction
 * with no call in between, so each expectation is a constructor default. The notification tests
 * connect to the changed signal. They check that Batch scopes, which may nest, hold notify flags
 * until the outermost scope closes and then send them ORed as one signal, with Busy as the
 * exception.
 */
#include "model/Model.h"

#include <gtest/gtest.h>

TEST(StartValues, ScalarsTakeTheirDocumentedStartValues) {
    Model m;
    // Integer fields of different widths are widened to long long, so one table and one EXPECT_EQ
    // cover them all; the name goes into the failure message.
    struct Case { const char* name; long long actual; long long expected; };
    const Case cases[] = {
        {"PlainCountUsed", m.PlainCountUsed, 1},
        {"SystemFileLevel", m.SystemFileLevel, 20},
        {"PayoutLowerLimit", m.PayoutLowerLimit, 0},
        {"PayoutUpperLimit", m.PayoutUpperLimit, 100000000},
        {"GradingCode", m.GradingCode, 765},
        {"ShowGuideAtStart", m.ShowGuideAtStart, 1},
        {"StartListOddsMode", m.StartListOddsMode, 1},
        {"ReserveMode", m.ReserveMode, 1},
        {"CurrentPointCondition", m.CurrentPointCondition, 1},
        {"ShowPublicShareSeries", m.ShowPublicShareSeries, 1},
        {"ShowMultiCouponSeries", m.ShowMultiCouponSeries, 0},
        {"ShowReducedSeries", m.ShowReducedSeries, 0},
        {"StartListWindowLeftOffset", m.StartListWindowLeftOffset, 100},
        {"StartListWindowTopOffset", m.StartListWindowTopOffset, 100},
        {"PaperCouponSpareSetting", m.PaperCouponSpareSetting, 1},
        {"SystemPrintPortrait", m.SystemPrintPortrait, 1},
        {"CouponSystemBuilt", m.shown.CouponSystemBuilt, 0},
        {"FullSystemRows", m.FullSystemRows, 0},
        {"VersionCheckCount", m.VersionCheckCount, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected) << c.name;

    EXPECT_EQ(m.VersionText, "version 20.2");
    EXPECT_EQ(m.PublicShareSeriesColour, "blue");
    EXPECT_EQ(m.MultiCouponSeriesColour, "red");
    EXPECT_EQ(m.ReducedSeriesColour, "lime");
    EXPECT_TRUE(m.GameType.isEmpty());
}

TEST(StartValues, SelectorsLockedAndAllowedEverywhere) {
    Model m;
    // Index 0 of the outer dimension is checked as well as 1..7, while the inner loops start at 1,
    // so inner index 0 is left unchecked.
    for (int k = 0; k <= 7; ++k) {
        for (int r = 1; r <= 4; ++r) {
            EXPECT_EQ(m.AllowedWinnerCounts[k][r], 1);
            EXPECT_EQ(m.LockedWinnerCounts[k][r], 1);
        }
        for (int n = 1; n <= 100; ++n) {
            EXPECT_EQ(m.AbcdConditionLockedCounts[k][n], 1);
            EXPECT_EQ(m.StartNumberConditionLockedCounts[k][n], 1);
        }
    }
}

TEST(StartValues, ConditionBoundsAndProductPairs) {
    Model m;
    for (int n = 1; n <= 100; ++n) {
        EXPECT_EQ(m.PointSumMin[n], 0);
        EXPECT_EQ(m.PointSumMax[n], 700);
        EXPECT_EQ(m.PointSumMode[n], 1);
        EXPECT_EQ(m.PointProductMode[n], 1);
        EXPECT_EQ(m.PointProductMinMantissa[n], 1);
        EXPECT_EQ(m.PointProductMinZeros[n], 0);
        EXPECT_EQ(m.PointProductMaxMantissa[n], 100);
        EXPECT_EQ(m.PointProductMaxZeros[n], 12);
        // Until recomputed, the product bounds read 0.0 and 1e14.
        EXPECT_EQ(m.PointProductMin[n], 0.0);
        EXPECT_EQ(m.PointProductMax[n], 1.0e14);
    }
    for (int g = 1; g <= 20; ++g) {
        EXPECT_EQ(m.NumberGroupMaxLegs[g], 7);
        EXPECT_EQ(m.NumberGroupMinLegs[g], 0);
    }
    for (int g = 1; g <= 3; ++g) {
        EXPECT_EQ(m.GroupConditionBounds[g].low, 0);
        EXPECT_EQ(m.GroupConditionBounds[g].high, 100);
    }
}

TEST(StartValues, PerHorseTablesAndReserves) {
    Model m;
    for (int leg = 1; leg <= 7; ++leg) {
        for (int h = 1; h <= 15; ++h) {
            EXPECT_EQ(m.PublicShareTexts[leg][h], "0");
            // Each order table starts as the identity, so slot h holds horse h; slot 14, for
            // instance, holds 14.
            EXPECT_EQ(m.ReserveOrder[leg][h], h);
            EXPECT_EQ(m.ReserveLabelSlots[leg][h], h);
            EXPECT_EQ(m.ReserveLabelHorses[leg][h], h);
            EXPECT_EQ(m.ReserveFallbackOrder[leg][h], h);
        }
        EXPECT_EQ(m.FixedReserves[leg][1], 1);
        EXPECT_EQ(m.FixedReserves[leg][2], 2);
        EXPECT_EQ(m.ReserveRegroupPending[leg], 1);
    }
    // Only the first and last entry of each of the two row-top columns is pinned.
    EXPECT_EQ(m.ChartRowTops[1][1], 37);
    EXPECT_EQ(m.ChartRowTops[1][15], 247);
    EXPECT_EQ(m.ChartRowTops[2][1], 310);
    EXPECT_EQ(m.ChartRowTops[2][15], 520);
}

TEST(StartValues, BigTablesAreZeroAndSized) {
    Model m;
    EXPECT_EQ(m.RowTable.at(0, 0), 0);
    // kRows is used as an index here, so the tables are sized to reach it inclusively.
    EXPECT_EQ(m.RowTable.at(7, RowColumns::kRows), 0);
    m.CouponTable.at(7, RowColumns::kRows) = 42;
    // column() and at() reach the same storage: a value written through at(7, kRows) reads back
    // through column(7).
    EXPECT_EQ(m.CouponTable.column(7)[RowColumns::kRows], 42);
    EXPECT_EQ(sizeof(m.HorseRanks[1]), 80u);
}

TEST(ModelNotify, BatchSendsOneCombinedNotification) {
    Model m;
    std::vector<unsigned> seen;
    QObject::connect(&m, &Model::changed, [&](unsigned c) { seen.push_back(c); });
    {
        Model::Batch outer(m);
        m.notify(Model::Ranks);
        {
            Model::Batch inner(m);
            m.notify(Model::Results);
        }
        // Neither the end of the inner Batch nor the notifies inside it send anything while the
        // outer Batch is still open.
        EXPECT_TRUE(seen.empty());
    }
    ASSERT_EQ(seen.size(), 1u);
    // Only when the outer Batch ends does one signal carry both flags ORed; a notify outside any
    // Batch, as on the next line, is sent at once.
    EXPECT_EQ(seen[0], unsigned(Model::Ranks | Model::Results));
    m.notify(Model::StartList);
    EXPECT_EQ(seen.size(), 2u);
}

TEST(ModelNotify, BusyPassesABatchAtOnceAndTheRestWaits) {
    Model m;
    std::vector<unsigned> seen;
    QObject::connect(&m, &Model::changed, [&](unsigned c) { seen.push_back(c); });
    {
        Model::Batch batch(m);
        m.notify(Model::Results | Model::Busy);
        // Busy is split off and sent immediately even inside a Batch, while Results from the same
        // call waits for the Batch to end.
        ASSERT_EQ(seen, std::vector<unsigned>{Model::Busy});
    }
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1], unsigned(Model::Results));
}
