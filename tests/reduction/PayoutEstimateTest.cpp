// The payout estimate: the key and its intervals, the public walk with the
// 1 % horses pooled, the system side from single rows and from coupons, each
// compared with the walk written out row by row.

#include "model/ClearComputedSystem.h"
#include "model/Model.h"
#include "reduction/BusyPoll.h"
#include "reduction/PayoutEstimate.h"

#include "ModelTest.h"
#include "RankMarks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

using namespace payout;

namespace {

// ---- Literal references: every combination or row walked one by one.

// The public walk with p kept as the exact fraction t x W / 10^14: the sums
// are numerators over 10^14, in 128 bits.
using Exact = unsigned __int128;
std::array<Exact, 16> LiteralPublicSums(const Model& m) {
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
    std::array<Exact, 16> sum{};
    std::array<size_t, 8> i{};
    for (int leg = 1; leg <= 7; ++leg)
        if (value[leg].empty()) return sum;
    while (true) {
        int64_t t = 1;
        Exact w = 1;
        for (int leg = 1; leg <= 7; ++leg) {
            t *= value[leg][i[leg]];
            w *= weight[leg][i[leg]];
        }
        if (t > 0) sum[IntervalOfKey(KeyOf(t))] += static_cast<Exact>(t) * w;
        int leg = 7;
        while (leg >= 1 && ++i[leg] == value[leg].size()) i[leg--] = 0;
        if (leg == 0) break;
    }
    return sum;
}

// The percent 100 x sum / 10^14 as the fraction it is: the whole number k
// nearest to it, and of two equally near the even one.
int64_t LiteralPercent(Exact sum) {
    const Exact hundredths = 100 * sum, whole = Exact{100000000000000};
    int64_t k = static_cast<int64_t>(hundredths / whole);
    const Exact below = hundredths - static_cast<Exact>(k) * whole, above = whole - below;
    if (below > above || (below == above && k % 2 != 0)) ++k;
    return k;
}

bool IsTie(Exact sum) { return (200 * sum) % Exact{200000000000000} == Exact{100000000000000}; }

std::string Text(Exact v) {
    std::string s;
    do {
        s.insert(s.begin(), static_cast<char>('0' + static_cast<int>(v % 10)));
        v /= 10;
    } while (v != 0);
    return s;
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

// Every share is valid alone, but a leg's shares may sum to far more than
// 100 %: the percent is shown as computed, the bar fills its room and no
// more. Twice 17085937500 wrapped to a negative int; twice 188 fills the room
// exactly.
TEST_F(PayoutEstimate, OverfullLegsKeepTheirPercentAndTheBarStopsAtItsRoom) {
    const std::vector<int> fifteenAt100(15, 100), fifteenAt10(15, 10);
    struct Case {
        std::vector<int> leg1, others;
        int row;
        const char* percent;
        int width;
    };
    const Case cases[] = {
        {fifteenAt100, fifteenAt100, 1, "17085937500 %", kPublicBarRoom},
        {fifteenAt10, fifteenAt10, 14, "1709 %", kPublicBarRoom},  // 1.5^7: a high interval overflows too
        {fifteenAt100, {50, 50}, 1, "1500 %", kPublicBarRoom},
        {{100, 100, 29}, {50, 50}, 1, "229 %", kPublicBarRoom},
        {{100, 89}, {50, 50}, 1, "189 %", kPublicBarRoom},
        {{100, 88}, {50, 50}, 1, "188 %", 376},
        {{100, 87}, {50, 50}, 1, "187 %", 374},
    };
    static_assert(kPublicBarRoom == 376);
    for (const Case& c : cases) {
        for (int leg = 1; leg <= 7; ++leg) {
            const std::vector<int>& shares = leg == 1 ? c.leg1 : c.others;
            for (int h = 1; h <= 15; ++h) m.PublicSharePercent[leg][h] = h <= static_cast<int>(shares.size()) ? shares[h - 1] : 0;
        }
        m.PublicSharesComplete = 1;
        ComputePayoutEstimate(m);
        for (int r = 1; r <= 15; ++r) {
            const bool full = r == c.row;
            EXPECT_EQ(m.publicPayout.LFP[r], full ? QString::fromLatin1(c.percent) : QStringLiteral("0 %"))
                << c.percent << " row " << r;
            EXPECT_EQ(m.publicPayout.barWidths[r], full ? c.width : 0) << c.percent << " row " << r;
        }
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
    EXPECT_TRUE(sums.sum[10] == Exact{t * 343});
    EXPECT_TRUE(sums.sum[10] == LiteralPublicSums(m)[10]);
}

// 65 x 25 x 50 x 50 x 100 x 1 x 1 = 406,250,000 is the lowest t of row 7 (its
// key's double lies just above 4062.5): the walks that meet the legs' halves
// must put it in row 7 on both sides, not below the bound in row 8.
TEST_F(PayoutEstimate, ARowOnAnIntervalsLowestTLiesInThatInterval) {
    const std::array<std::initializer_list<int>, 8> shares = {{{}, {65}, {25}, {50}, {50}, {100}, {99, 1}, {99, 1}}};
    for (int leg = 1; leg <= 7; ++leg) setShares(m, leg, shares[leg]);
    ASSERT_EQ(Intervals().lower(7), 406250000);
    const PublicSums sums = WalkPublicPayout(PublicLegs(m));
    EXPECT_TRUE(sums.sum[7] == Exact{406250000});
    EXPECT_TRUE(sums.sum[8] == Exact{0});

    std::array<std::array<int, 16>, 8> table{};
    std::array<uint32_t, 8> horses{};
    for (int leg = 1; leg <= 7; ++leg) {
        for (int h = 1; h <= 15; ++h) table[leg][h] = m.PublicSharePercent[leg][h];
        horses[leg] = 0b110;  // horses 1 and 2
    }
    horses[1] = horses[2] = horses[3] = horses[4] = horses[5] = 0b10;
    SystemCounts counts;
    CountCouponRows(horses, table, counts);
    EXPECT_EQ(counts.count[7], 1);
    EXPECT_EQ(counts.count[8], 0);
    EXPECT_EQ(counts.count[1], 3);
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

// Fields whose interval sums are exact halves of a percent: the walk's sum in
// doubles, in walk order, showed the odd neighbour (87 and 99).
TEST_F(PayoutEstimate, ExactHalvesOfAPercentGoToTheEvenNeighbour) {
    struct Case {
        std::array<std::vector<int>, 8> shares;
        std::array<int, 16> percent;
    };
    const Case cases[] = {
        {{{{}, {80, 10, 10}, {25, 25, 25, 25}, {90, 5, 5}, {25, 25, 25, 25}, {25, 25, 25, 25}, {25, 50, 25}, {50, 30, 20}}},
         {0, 88, 6, 4, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},  // 87.5, 5.9, 3.8, 0.8, 0.5, 1, 0.3, 0.2
        {{{{}, {50, 25, 25}, {25, 50, 25}, {25, 75}, {50, 25, 25}, {98, 1, 1}, {100}, {25, 50, 25}}},
         {0, 98, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},  // 98.5, 0.6875, 0.375, 0.28125, 0.125, 0.03125
    };
    for (const Case& c : cases) {
        for (int leg = 1; leg <= 7; ++leg) {
            for (int h = 1; h <= 15; ++h) m.PublicSharePercent[leg][h] = 0;
            for (size_t h = 0; h < c.shares[leg].size(); ++h) m.PublicSharePercent[leg][h + 1] = c.shares[leg][h];
        }
        m.PublicSharesComplete = 1;
        ComputePayoutEstimate(m);
        for (int r = 1; r <= 15; ++r) {
            EXPECT_EQ(m.publicPayout.LFP[r], QString::number(c.percent[r]) + QStringLiteral(" %")) << r;
            EXPECT_EQ(m.publicPayout.barWidths[r], 2 * c.percent[r]) << r;
        }
    }
}

// Random fields, fields whose legs split 100 % into halves, quarters and
// other simple parts, and such fields drawn until an interval's sum is an
// exact half of a percent: the sums and the percents shown equal the exact
// literal walk's.
TEST_F(PayoutEstimate, PublicSumsAndPercentsEqualTheExactLiteralWalk) {
    std::mt19937 rng(5107);
    auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const std::vector<std::vector<int>> parts = {{100},        {50, 50},     {75, 25},     {50, 25, 25}, {25, 25, 25, 25},
                                                 {98, 1, 1},   {90, 5, 5},   {60, 20, 20}, {50, 30, 20}};
    auto randomField = [&] {
        for (int leg = 1; leg <= 7; ++leg) {
            for (int h = 1; h <= 15; ++h) m.PublicSharePercent[leg][h] = 0;
            const int horses = pick(1, 5);
            for (int i = 0; i < horses; ++i) {
                const int kind = pick(0, 9);
                m.PublicSharePercent[leg][pick(1, 15)] = kind < 3 ? 1 : kind == 3 ? 0 : pick(2, 100);
            }
        }
    };
    auto splitField = [&] {
        for (int leg = 1; leg <= 7; ++leg) {
            for (int h = 1; h <= 15; ++h) m.PublicSharePercent[leg][h] = 0;
            const std::vector<int>& split = parts[pick(0, static_cast<int>(parts.size()) - 1)];
            int h = pick(1, 15 - static_cast<int>(split.size()) + 1);
            for (int s : split) m.PublicSharePercent[leg][h++] = s;
        }
    };
    auto hasTie = [](const std::array<Exact, 16>& sums) { return std::any_of(sums.begin(), sums.end(), IsTie); };
    int ties = 0, compared = 0;
    for (int round = 0; round < 450; ++round) {
        if (round < 200) randomField();
        else if (round < 400) splitField();
        else do splitField(); while (!hasTie(LiteralPublicSums(m)));
        m.PublicSharesComplete = 1;
        const auto literal = LiteralPublicSums(m);
        const PublicSums fast = WalkPublicPayout(PublicLegs(m));
        ComputePayoutEstimate(m);
        for (int r = 1; r <= 15; ++r) {
            ASSERT_EQ(Text(fast.sum[r]), Text(literal[r])) << "round " << round << " row " << r;
            ASSERT_EQ(m.publicPayout.LFP[r], QString::number(LiteralPercent(literal[r])) + QStringLiteral(" %"))
                << "round " << round << " row " << r;
            ties += IsTie(literal[r]) ? 1 : 0;
            compared += literal[r] != 0 ? 1 : 0;
        }
    }
    EXPECT_GT(compared, 1000);
    EXPECT_GE(ties, 50);
}

TEST_F(PayoutEstimate, SingleRowsCountInTheirIntervalsAndARowWithoutShareOnlyInN) {
    allLegs({50, 50, 1});
    for (int row = 1; row <= 3; ++row) singleRow(m, row, {0, 1, 2, 1, 2, 1, 2, 1});
    singleRow(m, 4, {0, 1, 1, 1, 1, 1, 1, 4});  // horse 4 has no share: t = 0
    // Past the row count lies a row that must not be read.
    singleRow(m, 5, {0, 3, 3, 3, 3, 3, 3, 3});
    m.shown.RowCount = 4;
    m.TargetRowCount = 5;
    m.shown.SingleRowsPresent = 1;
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
    m.shown.RowCount = 8;
    ComputePayoutEstimate(m);
    EXPECT_EQ(m.results.LSP[1], QStringLiteral("88 %"));
    EXPECT_EQ(m.results.LSP[15], QStringLiteral("12 %"));
}

TEST_F(PayoutEstimate, ACouponSystemIsShownOverTheSingleRows) {
    allLegs({50, 30, 20});
    singleRow(m, 1, {0, 3, 3, 3, 3, 3, 3, 3});
    m.shown.RowCount = 1;
    // The multi-coupon builder's coupon: A in every leg, AB in leg 7.
    for (int leg = 1; leg <= 7; ++leg) {
        setHorseRank(m, leg, 1, 1);
        setHorseRank(m, leg, 2, 2);
    }
    for (int leg = 1; leg <= 7; ++leg) m.AbcdCouponTable.at(leg, 1) = leg == 7 ? 5 : 1;
    m.shown.AbcdCouponCount = 1;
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
    m.shown.AbcdCouponCount = 1;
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
    m.shown.AbcdCouponCount = 1;
    m.RowTableHolds = Model::RowTableContent::SingleRows;
    m.shown.RowCount = 1;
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
    m.shown.RowCount = 1;
    m.results.LSP[3] = QStringLiteral("7 %");
    ScopedBusyPoll cancel([] { return true; });
    ComputePayoutEstimate(m);
    EXPECT_TRUE(m.publicPayout.LFP[1].isEmpty());
    EXPECT_EQ(m.results.LSP[3], QStringLiteral("7 %"));
    EXPECT_TRUE(m.results.Lrader[1].isEmpty());
}
