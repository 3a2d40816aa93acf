// A loaded system file puts its start list, pool and shares on the chart.

#include "model/Model.h"
#include "systemfile/SystemFile.h"

#include "ModelTest.h"
#include "TestEnv.h"

#include <gtest/gtest.h>

using LoadedChart = ModelTest<>;

// With the fixture loaded, each leg shows the heading "V75-n" and the first leg text. Names appear
// only for horses marked present, and every public bar follows its share.
TEST_F(LoadedChart, NamesHeadingsAndSharesOfTheFile) {
    ASSERT_TRUE(LoadSystemFileFrom(m, fixturePath(QStringLiteral("systemfile/v9_startlist.V75"))));
    ASSERT_EQ(m.GameType, QStringLiteral("v75"));
    const ChartDisplay& c = m.chart;
    for (int leg = 1; leg <= 7; ++leg) {
        EXPECT_EQ(c.legHeadings[leg], QStringLiteral("V75-%1").arg(leg));
        EXPECT_EQ(c.legTexts[leg], m.LegInfoTexts[leg][1]);
        for (int h = 1; h <= 15; ++h) {
            const bool runs = m.HorsePresent[leg][h] != 0;
            EXPECT_EQ(c.horseShown[leg][h], runs) << leg << " " << h;
            EXPECT_EQ(c.horseNames[leg][h], runs ? m.HorseNames[leg][h] : QString()) << leg << " " << h;
            // A negative share draws no bar, since the width is clamped to 0.
            EXPECT_EQ(c.bars[chart::PublicShare][leg][h].width, std::max(m.PublicSharePercent[leg][h], 0));
        }
    }
    // The name is shown as the file gives it. The scratch mark comes from the fixture's list.
    EXPECT_EQ(c.horseNames[7][15], QStringLiteral("15 Häst 7-15"));
    EXPECT_TRUE(c.horseScratched[6][9]);
    EXPECT_EQ(m.results.chartLabel1, QStringLiteral("V75 Solvalla"));
}
