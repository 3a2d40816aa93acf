// The display orders: the exchange sort's exact tie order and the four buttons.

#include "startlist/StartListOrders.h"

#include "model/Model.h"

#include "Printers.h"
#include "ModelTest.h"
#include "RecordingDialogs.h"

#include <gtest/gtest.h>

using namespace startlist;

namespace {
// Value-initialised, so entry 0 and every start number past the listed ones stay 0; the listed
// values go to start numbers 1, 2, ... in turn.
LegKeys keys(std::initializer_list<int> first) {
    LegKeys k{};
    int h = 1;
    for (int v : first) k[h++] = v;
    return k;
}
// Drops entry 0, so only the rows from 1 up are compared.
std::vector<int> rows(const LegOrder& o) { return std::vector<int>(o.begin() + 1, o.end()); }
// Appends start numbers from the head's length plus one up to 15: seq({3, 2, 1}) gives 3, 2, 1, 4,
// 5, ..., 15.
std::vector<int> seq(std::initializer_list<int> head) {
    std::vector<int> v(head);
    for (int h = static_cast<int>(v.size()) + 1; h <= 15; ++h) v.push_back(h);
    return v;
}
}  // namespace

TEST(SortLegDescending, ExchangeSortTieOrder) {
    struct Case {
        LegKeys k;
        std::vector<int> rows;
    };
    // Traced through the exchange sort: for {5, 5, 7} row 1 swaps with row 3 (5 < 7), giving 3, 2,
    // 1, and the equal 5s are never swapped, so horse 1 ends behind horse 2; for {3, 3, 3, 9} only
    // rows 1 and 4 swap, giving 4, 2, 3, 1; for {-1, 0, ...} the -1 moves one row down at every
    // pass and start number 1 lands last.
    const Case cases[] = {
        {keys({}), seq({})},
        {keys({5, 5, 7}), seq({3, 2, 1})},
        {keys({3, 3, 3, 9}), seq({4, 2, 3, 1})},
        {keys({1, 2}), seq({2, 1})},
        {keys({-1, 0}), {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 1}},
    };
    for (const Case& c : cases) EXPECT_EQ(rows(SortLegDescending(c.k)), c.rows);
}

// A literal reading of the rule, kept to compare against on random keys.
TEST(SortLegDescending, EqualsLiteralRuleOnRandomKeys) {
    uint32_t seed = 12345;
    for (int round = 0; round < 2000; ++round) {
        LegKeys k{};
        // The top four bits of a linear congruential step give 0..15, and % 5 folds them to 0..4,
        // so most rounds have many equal keys.
        for (int h = 1; h <= 15; ++h) k[h] = static_cast<int32_t>((seed = seed * 1103515245u + 12345u) >> 28) % 5;
        int order[16], kk[16];
        for (int p = 1; p <= 15; ++p) order[p] = p, kk[p] = k[p];
        // Each row i is swapped with every later row j whose key is larger, keys and start numbers
        // together; equal keys are never swapped.
        for (int i = 1; i <= 14; ++i)
            for (int j = i + 1; j <= 15; ++j)
                if (kk[i] < kk[j]) {
                    const int t = kk[i]; kk[i] = kk[j]; kk[j] = t;
                    const int o = order[i]; order[i] = order[j]; order[j] = o;
                }
        const LegOrder got = SortLegDescending(k);
        // Only rows 1 to 15 are compared.
        for (int p = 1; p <= 15; ++p) ASSERT_EQ(got[p], order[p]);
    }
}

class OrderButtons : public ModelTest<> {
protected:
    void SetUp() override {
        StartListFormCreate(m);
        for (int leg = 1; leg <= 7; ++leg)
            for (int h = 1; h <= 15; ++h) {
                m.PublicSharePercent[leg][h] = h == 4 ? 40 : h;      // 4 first, then 15, 14, ...
                // 7 and 16 are coprime, so (h * 7) % 16 is distinct for h = 1..15; horse 9 gets 63
                // % 16 = 15, the largest.
                m.HorsePoints[leg][h] = (h * 7) % 16;
            }
    }
};

TEST_F(OrderButtons, CreationIsIdentityIncludingEntryZero) {
    for (int leg = 1; leg <= 7; ++leg)
        for (int p = 0; p <= 15; ++p) EXPECT_EQ(m.DisplayOrder[leg][p], p);
}

TEST_F(OrderButtons, ShareThenNumberThenPoints) {
    m.OwnOrderMode = 1;
    // Share order also clears own-order mode.
    StartListOrderByShareClick(m);
    EXPECT_EQ(m.OwnOrderMode, 0);
    EXPECT_EQ(m.Lordning, QStringLiteral("streck"));
    EXPECT_EQ(m.DisplayOrder[3][1], 4);
    EXPECT_EQ(m.DisplayOrder[3][2], 15);
    // Entry 0 keeps 0 after the sort.
    EXPECT_EQ(m.DisplayOrder[3][0], 0);

    StartListOrderByNumberClick(m);
    EXPECT_EQ(m.Lordning, QStringLiteral("nr"));
    for (int p = 1; p <= 15; ++p) EXPECT_EQ(m.DisplayOrder[7][p], p);

    // No points yet: refused with the notice; the order stays.
    m.OwnOrderMode = 1;
    // Refused, yet own-order mode is still cleared.
    StartListOrderByPointsClick(m);
    EXPECT_EQ(dialogs.texts(RecordingDialogs::Kind::Notice), QStringList{QStringLiteral("Det finns inga poäng. Hämta dem först.")});
    EXPECT_EQ(m.OwnOrderMode, 0);
    EXPECT_EQ(m.Lordning, QStringLiteral("nr"));
    EXPECT_EQ(m.DisplayOrder[1][1], 1);

    m.PointsPresent = 1;
    StartListOrderByPointsClick(m);
    EXPECT_EQ(m.Lordning, QStringLiteral("poäng"));
    EXPECT_EQ(m.HorsePoints[1][m.DisplayOrder[1][1]], 15);  // h = 15 * 7 % 16 ... the largest points first
}

TEST_F(OrderButtons, OwnOrderWithoutAnOwnOrderOnlySetsTheMode) {
    StartListOrderByShareClick(m);
    // The share order before the click, to show it stays when no own order is loaded.
    const auto before = m.DisplayOrder;
    StartListOwnOrderClick(m);
    EXPECT_EQ(m.Lordning, QStringLiteral("egen"));
    EXPECT_EQ(m.OwnOrderMode, 1);
    EXPECT_EQ(m.DisplayOrder, before);
}

TEST_F(OrderButtons, OwnOrderLegThatIsNoPermutationIsNotShown) {
    for (int leg = 1; leg <= 7; ++leg)
        for (int p = 1; p <= 15; ++p) m.OwnOrder[leg][p] = 16 - p;
    // Every leg is reversed, 15 down to 1; the duplicate breaks only leg 5.
    m.OwnOrder[5][3] = 15;  // twice 15 in leg 5
    m.OwnOrderPresent = 1;
    StartListOwnOrderClick(m);
    EXPECT_EQ(m.DisplayOrder[1][1], 15);
    // Leg 5 keeps the order it had before the click, the identity from creation.
    EXPECT_EQ(m.DisplayOrder[5][1], 1);
    for (int leg = 1; leg <= 7; ++leg) EXPECT_TRUE(IsLegPermutation(m.DisplayOrder[leg].data()));
}
