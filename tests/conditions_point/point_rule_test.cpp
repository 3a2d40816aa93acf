/*
 * Checks that PreparedPointRule, built for the engine or for drawn rows, judges a row of one horse
 * per leg exactly as PointRuleLiteral does. It does this through a table of hand-picked cases and
 * a randomized comparison. It also checks which tests the prepared rule leaves out and how product
 * bounds follow from mantissa and zeros.
 */
#include "conditions/PointConditionRule.h"
#include "model/Model.h"
#include "WalkSize.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>

namespace {

// Points on horse 1 of every leg only; a row of horse 1 everywhere sums them.
void legPoints(Model& m, int n, std::array<int, 8> perLeg) {
    for (int leg = 1; leg <= 7; ++leg) m.PointConditionPoints[n][leg][1] = static_cast<uint8_t>(perLeg[leg]);
}

// One table row: a named Model setup and whether the all-ones row should pass.
struct Case {
    std::string name;
    std::function<void(Model&)> setup;
    bool passes;
};

// Sets up condition 4's sum test; mode 1 is the Krav case and 0 is Ta bort, as the case names
// show.
void sumTest(Model& m, int min, int max, int mode) {
    m.PointSumActive[4] = 1;
    m.PointSumMin[4] = min;
    m.PointSumMax[4] = max;
    m.PointSumMode[4] = mode;
}

// A row of horse 1 in every leg with the given sum spread over the legs.
void sumOf(Model& m, int s) {
    // Fills legs with up to 100 each until s is used up, so 555 gives five legs of 100, one of 55
    // and one of 0.
    std::array<int, 8> p{};
    for (int leg = 1; leg <= 7 && s > 0; ++leg) {
        p[leg] = std::min(s, 100);
        s -= p[leg];
    }
    legPoints(m, 4, p);
}

}  // namespace

TEST(PointRule, TableOfRowsAndConditions) {
    // Horse 1 in every leg; index 0 is unused because legs run from 1 to 7.
    const int ones[8] = {0, 1, 1, 1, 1, 1, 1, 1};
    std::vector<Case> cases = {
        {"defaults keep", [](Model&) {}, true},
        {"Krav 0..700 keeps", [](Model& m) { sumTest(m, 0, 700, 1); sumOf(m, 555); }, true},
        {"inactive sum test keeps", [](Model& m) { sumTest(m, 300, 400, 1); m.PointSumActive[4] = 0; sumOf(m, 100); }, true},
        {"crossed Krav removes", [](Model& m) { sumTest(m, 500, 200, 1); sumOf(m, 300); }, false},
        {"crossed Ta bort keeps", [](Model& m) { sumTest(m, 500, 200, 0); sumOf(m, 300); }, true},
        {"all points 0: product 1 kept by default bounds",
         [](Model& m) { m.PointProductActive[2] = 1; }, true},
        {"all points 0: product 1 removed by Ta bort 1..1",
         [](Model& m) { m.PointProductActive[2] = 1; m.PointProductMode[2] = 0; m.PointProductMaxMantissa[2] = 1;
                        // With every point at 0 the product is 1, since legs with 0 count as 1 in
                        // the product, as the 4900 case below shows. A Ta bort interval with an
                        // upper end of 1 x 10^0 then removes the row.
                        m.PointProductMaxZeros[2] = 0; }, false},
        {"unknown sum mode has no effect", [](Model& m) { sumTest(m, 500, 200, 5); }, true},
    };
    // Both ends of 300..400 are included, so 299 and 401 lie outside.
    for (int s : {299, 300, 400, 401}) {
        const bool inside = s >= 300 && s <= 400;
        cases.push_back({"Krav 300..400 sum " + std::to_string(s), [s](Model& m) { sumTest(m, 300, 400, 1); sumOf(m, s); }, inside});
        cases.push_back({"Ta bort 300..400 sum " + std::to_string(s), [s](Model& m) { sumTest(m, 300, 400, 0); sumOf(m, s); }, !inside});
    }
    // Product interval 5 x 10^3 .. 2 x 10^6, both ends included.
    for (auto [name, pts, inside] : std::vector<std::tuple<std::string, std::array<int, 8>, bool>>{
             {"4999", {0, 4999 / 100, 0, 0, 0, 0, 0, 0}, false},
             {"5000", {0, 50, 100, 0, 0, 0, 0, 0}, true},
             {"2000000", {0, 20, 100, 100, 10, 0, 0, 0}, true},
             {"2000001 is never hit; 2100000", {0, 21, 100, 100, 10, 0, 0, 0}, false},
             {"4900 with zeros as ones", {0, 49, 100, 0, 0, 0, 0, 0}, false},
         }) {
        // The products come from pts with zero legs counted as 1: 50 x 100 = 5000 sits at the
        // lower end, and 20 x 100 x 100 x 10 = 2000000 sits at the upper end. Using 21 in place of
        // 20 gives 2100000, which is outside.
        cases.push_back({"product " + name, [pts](Model& m) {
                             legPoints(m, 9, pts);
                             m.PointProductActive[9] = 1;
                             m.PointProductMinMantissa[9] = 5;
                             m.PointProductMinZeros[9] = 3;
                             m.PointProductMaxMantissa[9] = 2;
                             m.PointProductMaxZeros[9] = 6;
                         }, inside});
    }
    // Each case is checked against both the literal and the prepared rule, so the two must agree.
    for (const Case& c : cases) {
        Model m;
        c.setup(m);
        EXPECT_EQ(PointRuleLiteral(m, ones), c.passes) << c.name << " (literal)";
        EXPECT_EQ(PreparedPointRule::forEngine(m).passes(ones), c.passes) << c.name << " (prepared)";
    }
}

// forEngine drops tests that no row can fail. The sum never exceeds 7 x 100 = 700, and the product
// never exceeds 100^7 = 10^14. With condition 2's points all at 0, no row reaches 650. Only
// condition 3's Krav 10..700 remains, because every row sums to 0.
TEST(PointRule, NeverRejectingTestsAreLeftOut) {
    Model m;
    m.PointSumActive[1] = 1;           // Krav 0..700 holds every row
    m.PointProductActive[1] = 1;       // Krav 1 .. 10^14 holds every row
    m.PointSumActive[2] = 1;           // Ta bort 650..700 while no row reaches 650
    m.PointSumMin[2] = 650;
    m.PointSumMode[2] = 0;
    m.PointSumActive[3] = 1;           // Krav 10..700 with every point 0: a real test
    m.PointSumMin[3] = 10;
    const PreparedPointRule r = PreparedPointRule::forEngine(m);
    EXPECT_EQ(r.sumTests(), 1);
    EXPECT_EQ(r.productTests(), 0);
}

TEST(PointRule, ProductBoundsFromMantissaAndZeros) {
    Model m;
    m.PointProductMaxMantissa[3] = 25;
    m.PointProductMaxZeros[3] = 6;
    m.PointProductMinMantissa[3] = 5;
    m.PointProductMinZeros[3] = 3;
    m.PointProductMaxZeros[4] = 7;  // not a choice: the stored bound stays
    m.PointProductMax[4] = 1234.0;
    // Each bound is mantissa x 10^zeros, giving 25 x 10^6 and 5 x 10^3; untouched condition 1 gets
    // the defaults of 10^14 and 1.
    DerivePointProductBounds(m);
    EXPECT_EQ(m.PointProductMax[3], 25.0e6);
    EXPECT_EQ(m.PointProductMin[3], 5000.0);
    EXPECT_EQ(m.PointProductMax[4], 1234.0);
    EXPECT_EQ(m.PointProductMax[1], 1.0e14);
    EXPECT_EQ(m.PointProductMin[1], 1.0);
}

// forDrawnRows skips conditions whose PointConditionActive is 0, and PointRuleLiteral with true as
// its third argument does the same.
TEST(PointRule, DrawnRowsLookOnlyAtActiveConditions) {
    Model m;
    m.PointSumActive[5] = 1;
    m.PointSumMin[5] = 10;  // every row sums 0: Krav removes it
    const int row[8] = {0, 1, 2, 3, 4, 5, 6, 7};
    EXPECT_FALSE(PreparedPointRule::forEngine(m).passes(row));
    EXPECT_TRUE(PreparedPointRule::forDrawnRows(m).passes(row));
    m.PointConditionActive[5] = 1;
    EXPECT_FALSE(PreparedPointRule::forDrawnRows(m).passes(row));
    EXPECT_FALSE(PointRuleLiteral(m, row, true));
}

TEST(PointRule, PreparedEqualsLiteralOnRandomTables) {
    // The fixed seed makes every run use the same tables and rows.
    std::mt19937 rng(7541);
    int rejected = 0, total = 0;
    for (int table = 0; table < comparisonWalk(200, 50); ++table) {
        Model m;
        // Now and then enough conditions to fill several blocks of tests.
        const int conditions = table % 10 == 0 ? 40 : 1 + static_cast<int>(rng() % 4);
        for (int i = 0; i < conditions; ++i) {
            const int n = 1 + static_cast<int>(rng() % 100);
            for (int leg = 1; leg <= 7; ++leg)
                for (int h = 1; h <= 15; ++h) m.PointConditionPoints[n][leg][h] = static_cast<uint8_t>(rng() % 3 ? rng() % 101 : 0);
            m.PointSumActive[n] = rng() % 2;
            m.PointProductActive[n] = rng() % 2;
            m.PointConditionActive[n] = rng() % 2;
            m.PointSumMin[n] = static_cast<int>(rng() % 500);
            m.PointSumMax[n] = m.PointSumMin[n] + static_cast<int>(rng() % 300) - 50;
            m.PointSumMode[n] = static_cast<int>(rng() % 2);
            m.PointProductMode[n] = static_cast<int>(rng() % 2);
            const int zeros[] = {0, 3, 6, 9, 12, 5};
            m.PointProductMinMantissa[n] = static_cast<int>(rng() % 1000);
            m.PointProductMinZeros[n] = zeros[rng() % 6];
            m.PointProductMaxMantissa[n] = static_cast<int>(rng() % 1000);
            m.PointProductMaxZeros[n] = zeros[rng() % 6];
            m.PointProductMax[n] = 1.0e10;
        }
        const PreparedPointRule engine = PreparedPointRule::forEngine(m);
        const PreparedPointRule drawn = PreparedPointRule::forDrawnRows(m);
        for (int i = 0; i < 300; ++i) {
            int h[8] = {0};
            for (int leg = 1; leg <= 7; ++leg) h[leg] = 1 + static_cast<int>(rng() % 15);
            const bool expected = PointRuleLiteral(m, h);
            ASSERT_EQ(engine.passes(h), expected) << "table " << table << " row " << i;
            ASSERT_EQ(drawn.passes(h), PointRuleLiteral(m, h, true)) << "table " << table << " row " << i;
            rejected += expected ? 0 : 1;
            ++total;
        }
    }
    // A rejection share between a tenth and nine tenths ensures both outcomes are compared often.
    EXPECT_GT(rejected, total / 10);
    EXPECT_LT(rejected, total * 9 / 10);
}
