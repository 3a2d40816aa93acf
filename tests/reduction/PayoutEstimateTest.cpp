// The payout estimate: the key and its intervals, the public walk with the
// 1 % horses pooled, the system side from single rows and from coupons, each
// compared with the Part's walk written out row by row.

#include "model/ClearComputedSystem.h"
#include "model/Model.h"
#include "reduction/BusyPoll.h"
#include "reduction/PayoutEstimate.h"

#include "ModelTest.h"
#include "RankMarks.h"

#include <gtest/gtest.h>

#include <random>

using namespace payout;

namespace {

// ---- Literal references, as the Part walks.

std::array<double, 16> LiteralPublicSums(const Model& m) {
    std::array<std::vector<int>, 8> value, weight;
    for (int leg = 1; leg <= 7; ++leg) {
        int pooled = 0;
        bool above = false;
        for (int h = 1; h <= 15; ++h) {
            const int s = m.PublicSharePercent[leg][h];
            if (s > 1) {
                value[leg].push_back(s);
                weight[leg].push_back(1);
                above = true;
            } else if (s == 1) {
                ++pooled;
            }
        }
        if (pooled > 0) {
            value[leg].push_back(1);
            weight[leg].push_back(pooled);
        }
        if (!above) {  // every combination through the leg has t = 0
            value[leg].assign(value[leg].size(), 0);
        }
    }
    std::array<double, 16> sum{};
    std::array<size_t, 8> i{};
    for (int leg = 1; leg <= 7; ++leg)
        if (value[leg].empty()) return sum;
    while (true) {
        int64_t t = 1, w = 1;
        for (int leg = 1; leg <= 7; ++leg) {
            t *= value[leg][i[leg]];
            w *= weight[leg][i[leg]];
        }
        const double p = static_cast<double>(t) * static_cast<double>(w) * 1e-14;
        if (t > 0) sum[IntervalOfKey(KeyOf(t))] += p;
        int leg = 7;
        while (leg >= 1 && ++i[leg] == value[leg].size()) i[leg--] = 0;
        if (leg == 0) break;
    }
    return sum;
}

SystemCounts LiteralCouponRows(const std::array<uint32_t, 8>& horses, const std::array<std::array<int, 16>, 8>& shares) {
    SystemCounts out;
    std::array<std::vector<int>, 8> legs;
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h)
            if (horses[leg] & (1u << h)) legs[leg].push_back(h);
    for (int leg = 1; leg <= 7; ++leg)
        if (legs[leg].empty()) return out;
    std::array<size_t, 8> i{};
    while (true) {
        int64_t t = 1;
        for (int leg = 1; leg <= 7; ++leg) t *= shares[leg][legs[leg][i[leg]]];
        ++out.count[IntervalOf(t)];
        ++out.rows;
        int leg = 7;
        while (leg >= 1 && ++i[leg] == legs[leg].size()) i[leg--] = 0;
        if (leg == 0) break;
    }
    return out;
}

void setShares(Model& m, int leg, std::initializer_list<int> shares) {
    for (int h = 1; h <= 15; ++h) m.PublicSharePercent[leg][h] = 0;
    int h = 1;
    for (int s : shares) m.PublicSharePercent[leg][h++] = s;
}

void singleRow(Model& m, int row, std::array<int, 8> horses) {
    m.RowTable.at(0, row) = 1;
    for (int leg = 1; leg <= 7; ++leg) m.RowTable.at(leg, row) = horses[leg];
}

struct PayoutEstimate : ModelTest<> {
    PayoutEstimate() { m.GameType = QStringLiteral("v75"); }
    void allLegs(std::initializer_list<int> shares) {
        for (int leg = 1; leg <= 7; ++leg) setShares(m, leg, shares);
        m.PublicSharesComplete = 1;
    }
};

}  // namespace

TEST(PayoutKey, IntervalsByTable) {
    struct Case {
        int64_t t;
        int64_t key;
        int row;
    };
    const Case cases[] = {
        {781250000000, 7812500, 1},  // 50 % in every leg
        {7250000, 72, 15},
        {7300000, 73, 14},
        {13000000, 130, 14},
        {13100000, 131, 13},
        // t x 1e-5 in doubles lies just above 4062.5: the key is 4063, row 7.
        // A division would give exactly 4062.5 and the even 4062, row 8.
        {406250000, 4063, 7},
        {13000000000, 130000, 2},
        {13000100000, 130001, 1},
        {1, 0, 15},
        {0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KeyOf(c.t), c.key) << c.t;
        EXPECT_EQ(IntervalOf(c.t), c.row) << c.t;
        EXPECT_EQ(Intervals().of(c.t), c.row) << c.t;
    }
    EXPECT_EQ(std::nearbyint(406250000 / 1e5), 4062.0);
}

TEST(PayoutKey, TableEqualsTheKeyAroundEveryBoundAndAtRandom) {
    const IntervalTable& table = Intervals();
    for (int r = 1; r <= 14; ++r) {
        const int64_t lo = table.lower(r);
        EXPECT_EQ(IntervalOf(lo), r);
        EXPECT_EQ(IntervalOf(lo - 1), r + 1);
        for (int64_t t = std::max<int64_t>(0, lo - 3000); t <= lo + 3000; ++t) ASSERT_EQ(table.of(t), IntervalOf(t)) << t;
    }
    // The edges of the table's buckets, up to 2^53.
    for (int width = 1; width <= 53; ++width)
        for (int64_t edge : {int64_t{1} << (width - 1), (int64_t{5} << width) / 4, (int64_t{3} << width) / 2})
            for (int64_t t = std::max<int64_t>(0, edge - 2); t <= edge + 2 && t < (int64_t{1} << 53); ++t)
                ASSERT_EQ(table.of(t), IntervalOf(t)) << t;
    std::mt19937_64 rng(107);
    for (int i = 0; i < 2000000; ++i) {
        const int64_t t = static_cast<int64_t>(rng() % 100000000000001ULL);
        ASSERT_EQ(table.of(t), IntervalOf(t)) << t;
    }
}

TEST(PayoutKey, LabelsByGameType) {
    const auto v75 = IntervalLabelsFor(QStringLiteral("v75"));
    const auto ra75 = IntervalLabelsFor(QStringLiteral("ra75"));
    ASSERT_TRUE(v75 && ra75);
    EXPECT_EQ(v75->upper[1], QStringLiteral("1 000"));
    EXPECT_EQ(v75->lower[2], QStringLiteral("1 000"));
    EXPECT_EQ(v75->upper[13], QStringLiteral("1 000 000"));
    EXPECT_EQ(v75->lower[15], QStringLiteral("1 800 000"));
    EXPECT_EQ(ra75->upper[1], QStringLiteral("2 000"));
    EXPECT_EQ(ra75->upper[12], QStringLiteral("1 140 000"));
    EXPECT_EQ(ra75->lower[15], QStringLiteral("3 600 000"));
    EXPECT_TRUE(ra75->lower[1].isNull());
    EXPECT_TRUE(ra75->upper[15].isNull());
    EXPECT_EQ(IntervalLabelsFor(QString())->upper[1], QStringLiteral("1 000"));
    EXPECT_FALSE(IntervalLabelsFor(QStringLiteral("t75")));
}

TEST_F(PayoutEstimate, FiftyFiftyInEveryLegIsAllInTheLowestInterval) {
    allLegs({50, 50});
    ComputePayoutEstimate(m);
    EXPECT_EQ(m.publicPayout.LFP[1], QStringLiteral("100 %"));
    EXPECT_EQ(m.publicPayout.barWidths[1], 200);
    for (int r = 2; r <= 15; ++r) {
        EXPECT_EQ(m.publicPayout.LFP[r], QStringLiteral("0 %"));
        EXPECT_EQ(m.publicPayout.barWidths[r], 0);
    }
    EXPECT_TRUE(dialogs.log.empty());
}

TEST_F(PayoutEstimate, OnePercentHorsesArePooledWithTheirNumberAsWeight) {
    allLegs({100});
    setShares(m, 2, {1, 97, 1, 0, 1});
    const auto legs = PublicLegs(m);
    EXPECT_EQ(legs[2].value, (std::vector<int>{97, 1}));
    EXPECT_EQ(legs[2].weight, (std::vector<int>{1, 3}));

    // Seven 1 % horses beside one of 93 % in three legs: the combination of
    // the three pooled entries weighs 7^3 and is alone in its interval.
    for (int leg = 1; leg <= 3; ++leg) setShares(m, leg, {93, 1, 1, 1, 1, 1, 1, 1});
    const PublicSums sums = WalkPublicPayout(PublicLegs(m));
    const int64_t t = 100000000;  // 1 x 1 x 1 x 100^4
    ASSERT_EQ(IntervalOf(t), 10);
    EXPECT_EQ(sums.sum[10], static_cast<double>(t * 343) * 1e-14);
    EXPECT_EQ(sums.sum[10], LiteralPublicSums(m)[10]);
}

TEST_F(PayoutEstimate, ALegWithoutAHorseAboveOnePercentIsReportedAndShowsZero) {
    allLegs({60, 40});
    m.publicPayout.LFP[1] = QStringLiteral("55 %");
    setShares(m, 3, {1, 1, 1});
    setShares(m, 6, {1});
    ComputePayoutEstimate(m);
    EXPECT_EQ(dialogs.texts(RecordingDialogs::Kind::Notice), QStringList({"Fel. Avbryt!", "Fel. Avbryt!"}));
    for (int r = 1; r <= 15; ++r) EXPECT_EQ(m.publicPayout.LFP[r], QStringLiteral("0 %")) << r;
}

TEST_F(PayoutEstimate, WithoutCompleteSharesThePublicSideKeepsWhatItShowed) {
    allLegs({50, 50});
    m.publicPayout.LFP[4] = QStringLiteral("12 %");
    m.PublicSharesComplete = 0;
    ComputePayoutEstimate(m);
    EXPECT_EQ(m.publicPayout.LFP[4], QStringLiteral("12 %"));
    EXPECT_TRUE(m.publicPayout.LFP[1].isEmpty());
}

TEST_F(PayoutEstimate, PublicWalkEqualsTheLiteralWalkOnRandomShares) {
    std::mt19937 rng(5107);
    auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    int compared = 0;
    for (int round = 0; round < 60; ++round) {
        for (int leg = 1; leg <= 7; ++leg) {
            for (int h = 1; h <= 15; ++h) m.PublicSharePercent[leg][h] = 0;
            const int horses = pick(1, 6);
            for (int i = 0; i < horses; ++i) {
                const int kind = pick(0, 9);
                m.PublicSharePercent[leg][pick(1, 15)] = kind < 3 ? 1 : kind == 3 ? 0 : pick(2, 70);
            }
        }
        const PublicSums fast = WalkPublicPayout(PublicLegs(m));
        const auto literal = LiteralPublicSums(m);
        for (int r = 1; r <= 15; ++r) ASSERT_EQ(fast.sum[r], literal[r]) << "round " << round << " row " << r;
        for (int r = 1; r <= 15; ++r) compared += literal[r] != 0 ? 1 : 0;
    }
    EXPECT_GT(compared, 200);
}

TEST_F(PayoutEstimate, SingleRowsCountInTheirIntervalsAndARowWithoutShareOnlyInN) {
    allLegs({50, 50, 1});
    for (int row = 1; row <= 3; ++row) singleRow(m, row, {0, 1, 2, 1, 2, 1, 2, 1});
    singleRow(m, 4, {0, 1, 1, 1, 1, 1, 1, 4});  // horse 4 has no share: t = 0
    // Past the row count lies a row that must not be read.
    singleRow(m, 5, {0, 3, 3, 3, 3, 3, 3, 3});
    m.RowCount = 4;
    m.TargetRowCount = 5;
    m.SingleRowsPresent = 1;
    ComputePayoutEstimate(m);
    EXPECT_EQ(m.results.Lrader[1], QStringLiteral("3"));
    EXPECT_EQ(m.results.LSP[1], QStringLiteral("75 %"));
    EXPECT_EQ(m.results.payoutBarWidths[1], 150);
    for (int r = 2; r <= 15; ++r) {
        EXPECT_EQ(m.results.Lrader[r], QStringLiteral("0")) << r;
        EXPECT_EQ(m.results.LSP[r], QStringLiteral("0 %")) << r;
    }
}

TEST_F(PayoutEstimate, PercentsOfTheSystemRoundHalfToEven) {
    allLegs({50, 50, 2});
    // Eight rows: one in a high interval (1/8 = 12.5 % -> 12), seven in row 1 (87.5 % -> 88).
    for (int row = 1; row <= 7; ++row) singleRow(m, row, {0, 1, 1, 1, 1, 1, 1, 1});
    singleRow(m, 8, {0, 3, 3, 3, 3, 3, 3, 3});  // t = 2^7 = 128, row 15
    m.RowCount = 8;
    ComputePayoutEstimate(m);
    EXPECT_EQ(m.results.LSP[1], QStringLiteral("88 %"));
    EXPECT_EQ(m.results.LSP[15], QStringLiteral("12 %"));
}

TEST_F(PayoutEstimate, ACouponSystemIsShownOverTheSingleRows) {
    allLegs({50, 30, 20});
    singleRow(m, 1, {0, 3, 3, 3, 3, 3, 3, 3});
    m.RowCount = 1;
    // The multi-coupon builder's coupon: A in every leg, AB in leg 7.
    for (int leg = 1; leg <= 7; ++leg) {
        setHorseRank(m, leg, 1, 1);
        setHorseRank(m, leg, 2, 2);
    }
    for (int leg = 1; leg <= 7; ++leg) m.AbcdCouponTable.at(leg, 1) = leg == 7 ? 5 : 1;
    m.AbcdCouponCount = 1;
    m.PlainCountUsed = 1;
    ComputePayoutEstimate(m);
    // 50^7 and 50^6 x 30 both lie in row 1.
    EXPECT_EQ(m.results.Lrader[1], QStringLiteral("2"));
    EXPECT_EQ(m.results.LSP[1], QStringLiteral("100 %"));
    EXPECT_EQ(m.results.Lrader[15], QStringLiteral("0"));
}

TEST_F(PayoutEstimate, TheEnginesCouponMasksAreReadOnlyWhileRowTableHoldsThem) {
    allLegs({50, 30, 20});
    m.PlainCountUsed = 0;
    m.AbcdCouponCount = 1;
    // A coupon of horses 1 and 3 in every leg: 2^7 rows.
    for (int leg = 1; leg <= 7; ++leg) m.RowTable.at(leg, 1) = 0b101;
    m.RowTable.at(0, 1) = 1;
    m.RowTableHolds = Model::RowTableContent::CouponMasks;
    ComputePayoutEstimate(m);
    int64_t total = 0;
    for (int r = 1; r <= 15; ++r) total += m.results.Lrader[r].toLongLong();
    EXPECT_EQ(total, 128);

    // Once single rows are back in RowTable, column values are start numbers.
    ClearComputedSystem(m);
    m.AbcdCouponCount = 1;
    m.RowTableHolds = Model::RowTableContent::SingleRows;
    m.RowCount = 1;
    for (int leg = 1; leg <= 7; ++leg) m.RowTable.at(leg, 1) = 3;  // as a mask: horses 1 and 2
    ComputePayoutEstimate(m);
    int64_t rows = 0;
    for (int r = 1; r <= 15; ++r) rows += m.results.Lrader[r].toLongLong();
    EXPECT_EQ(rows, 1);
    EXPECT_EQ(m.results.Lrader[6], QStringLiteral("1"));  // 20^7: key 12800
}

TEST_F(PayoutEstimate, CouponCountsEqualTheLiteralWalkOnRandomCoupons) {
    std::mt19937 rng(7501);
    auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (int round = 0; round < 300; ++round) {
        std::array<std::array<int, 16>, 8> shares{};
        std::array<uint32_t, 8> horses{};
        for (int leg = 1; leg <= 7; ++leg) {
            for (int h = 1; h <= 15; ++h) shares[leg][h] = pick(0, 9) == 0 ? 0 : pick(1, 100);
            const int n = pick(1, round < 20 ? 8 : 4);
            for (int i = 0; i < n; ++i) horses[leg] |= 1u << pick(1, 15);
        }
        SystemCounts fast;
        CountCouponRows(horses, shares, fast);
        const SystemCounts literal = LiteralCouponRows(horses, shares);
        ASSERT_EQ(fast.rows, literal.rows) << round;
        ASSERT_EQ(fast.count, literal.count) << round;
    }
}

TEST_F(PayoutEstimate, ACancelledRunChangesNothing) {
    allLegs({50, 50});
    singleRow(m, 1, {0, 1, 1, 1, 1, 1, 1, 1});
    m.RowCount = 1;
    m.results.LSP[3] = QStringLiteral("7 %");
    ScopedBusyPoll cancel([] { return true; });
    ComputePayoutEstimate(m);
    EXPECT_TRUE(m.publicPayout.LFP[1].isEmpty());
    EXPECT_EQ(m.results.LSP[3], QStringLiteral("7 %"));
    EXPECT_TRUE(m.results.Lrader[1].isEmpty());
}
