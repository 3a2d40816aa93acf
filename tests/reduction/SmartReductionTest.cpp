// The smart reduction: the generator and the draw, the difference between
// rows, extending a system, the notices, cancelling, the price and the shares,
// and the whole construction against a literal version of its rules.

#include "reduction/SmartReduction.h"

#include "EngineSetup.h"
#include "ModelTest.h"
#include "RankMarks.h"
#include "model/Model.h"
#include "model/SystemOnShow.h"
#include "model/Stake.h"
#include "reduction/ConditionalBuilder.h"
#include "reduction/CouponPacking.h"
#include "reduction/RowConditions.h"
#include "reduction/SmartPoints.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <algorithm>
#include <random>
#include <set>
#include <vector>

namespace {

// ---- The rules written out: the generator in 64-bit arithmetic, each leg's
// draw table of running sums scanned for the first sum above the draw, and
// every new row compared with every row kept.

uint32_t literalNext(uint32_t seed) { return static_cast<uint32_t>((static_cast<uint64_t>(seed) * 134775813ull + 1ull) % 4294967296ull); }
// Scales a seed to a draw 0..99 as floor(seed * 100 / 2^32); for example, seed 2^31 gives 50.
int literalBelow100(uint32_t seed) { return static_cast<int>((static_cast<uint64_t>(seed) * 100ull) / 4294967296ull); }

// What a literal run leaves: the kept rows, including any passed in, the seed after the last draw,
// and the attempts made.
struct LiteralRun {
    std::vector<Row> kept;
    uint32_t seed = 0;
    int attempts = 0;
};

// Draws as the construction does, from the percents that the model holds,
// until `target` rows are kept or `maxAttempts` attempts were made.
LiteralRun literalDraw(const Model& m, const DrawnRowConditionSet& tests, int difference, std::vector<Row> kept,
                       int target, int maxAttempts, uint32_t seed) {
    // A horse with the running sum of percents up to and including it.
    struct Entry {
        int horse, runningSum;
    };
    // One table per leg 1..7; index 0 is unused.
    std::vector<Entry> table[8];
    for (int leg = 1; leg <= 7; ++leg) {
        int sum = 0;
        for (int h = 1; h <= 15; ++h)
            if (m.SingleRowPointPercent[leg][h] > 0) {
                sum += m.SingleRowPointPercent[leg][h];
                table[leg].push_back({h, sum});
            }
    }
    // A row may share at most 7 - difference legs with any kept row. Difference 3 allows 4 equal
    // legs.
    const int maxEqual = 7 - difference;  // D
    LiteralRun run;
    run.kept = std::move(kept);
    for (;;) {
        Row row{};
        for (int leg = 1; leg <= 7; ++leg) {
            // One generator step per leg, so each attempt takes seven steps whether or not its row
            // is kept.
            seed = literalNext(seed);
            const int z = literalBelow100(seed);
            // The first running sum above z picks the horse. If no sum exceeds z, the leg keeps 0.
            for (const Entry& e : table[leg])
                if (e.runningSum > z) {
                    row[leg] = static_cast<uint8_t>(e.horse);
                    break;
                }
        }
        // Conditions are tested first. Only a row that passes them is compared with the kept rows,
        // including those passed in.
        bool accepted = DrawnRowPassesConditions(tests, row);
        if (accepted)
            for (const Row& other : run.kept) {
                int equal = 0;
                for (int leg = 1; leg <= 7; ++leg)
                    if (row[leg] == other[leg]) ++equal;
                if (equal > maxEqual) {
                    accepted = false;
                    break;
                }
            }
        ++run.attempts;
        if (accepted) run.kept.push_back(row);
        // Each attempt is counted, kept or not. A maxAttempts of -1 is never reached, so only the
        // target ends such a run.
        if (static_cast<int>(run.kept.size()) == target || run.attempts == maxAttempts) break;
    }
    // The final seed is returned so it can be compared with the model's RandomSeed.
    run.seed = seed;
    return run;
}

// The held single rows as Rows, read from RowTable rows 1..singleRowCount() and legs 1..7; column
// 0 is left out.
std::vector<Row> heldRows(const Model& m) {
    std::vector<Row> rows;
    for (int r = 1; r <= m.singleRowCount(); ++r) {
        Row row{};
        for (int leg = 1; leg <= 7; ++leg) row[leg] = static_cast<uint8_t>(m.RowTable.at(leg, r));
        rows.push_back(row);
    }
    return rows;
}

// Builds the condition switches the construction would use from these settings. The group switches
// come from the model's ticked groups and the payout switch from CBUtdelning.
DrawnRowSwitches switchesOf(const Model& m, const SmartSettings& s) {
    DrawnRowSwitches sw;
    sw.winnerCounts = s.winners;
    sw.abcdClasses = s.abcdList;
    sw.abcdConditions = s.abcdConditions;
    sw.startNumbers = s.startNumbers;
    for (int g = 1; g <= 3; ++g) sw.groupTicked[g] = m.GroupConditionActive[g] == 1;
    sw.points = s.points;
    sw.payout = m.CBUtdelning;
    sw.other = s.other;
    return sw;
}

// Cancels after a number of attempts, as a press on "Avbryt" would.
SmartPoll stopAfter(int attempts) {
    // The counter is shared, so every copy of the returned poll counts on the same number. The
    // poll answers true from the attempts-th call on.
    auto count = std::make_shared<int>(0);
    return [count, attempts](int) { return ++*count >= attempts; };
}

struct Smart : ModelTest<> {
    // Every construction in this fixture runs as v75, which fixes the price checks further down.
    Smart() { m.GameType = QStringLiteral("v75"); }

    // Every leg's horses 1..n ranked, with equal points.
    void field(int perLeg, int points = 10) {
        for (int leg = 1; leg <= 7; ++leg)
            for (int h = 1; h <= perLeg; ++h) {
                // Ranks cycle 1..4 over horses 1..perLeg, so every horse given points is ranked.
                setHorseRank(m, leg, h, 1 + (h - 1) % 4);
                m.SingleRowPoints[leg][h] = static_cast<uint8_t>(points);
            }
    }
    // No restriction: every drawn row that differs enough is kept.
    static SmartSettings open(int difference = 1) {
        SmartSettings s;
        s.winners = s.abcdList = s.abcdConditions = false;
        s.rowDifference = difference;
        return s;
    }
    SmartOutcome construct(int target, const SmartSettings& s, const SmartPoll& poll = {}) {
        // The target goes in through TargetRowCount, as the edit would set it; an empty poll never
        // cancels.
        m.TargetRowCount = target;
        return ConstructSmartSystem(m, s, poll);
    }
    SmartOutcome construct(int target) { return construct(target, open()); }
};

TEST(SmartGenerator, SeedCode765DrawsAsTheRuleSays) {
    uint32_t seed = 765;
    std::vector<int> draws;
    // RandomBelow advances the seed in place and returns the draw.
    for (int i = 0; i < 7; ++i) draws.push_back(RandomBelow(seed, 100));
    EXPECT_EQ(draws, (std::vector<int>{0, 72, 13, 1, 30, 65, 29}));

    // A start near the top of the range makes the product wrap modulo 2^32 at once. Each of 100000
    // steps must match the literal arithmetic in both draw and seed.
    uint32_t fast = 4000000000u, literal = fast;
    for (int i = 0; i < 100000; ++i) {
        const int z = RandomBelow(fast, 100);
        literal = literalNext(literal);
        ASSERT_EQ(z, literalBelow100(literal));
        ASSERT_EQ(fast, literal);
    }
}

TEST_F(Smart, TheDrawChoosesTheHorseWhoseRunningSumFirstPassesIt) {
    // 34, 33, 33: draws 0..33 give horse 1, 34..66 horse 2, 67..99 horse 3.
    field(3, 1);
    // The grading code seeds the draw, so the rows are fixed. The literal runs below are started
    // from the same 765.
    m.SeedWithGradingCode = true;
    m.GradingCode = 765;
    // Draws 0, 72, 13, 1, 30, 65, 29 make the first row.
    construct(1, open());
    ASSERT_EQ(m.shown.RowCount, 1);
    std::vector<int> row;
    for (int leg = 1; leg <= 7; ++leg) row.push_back(m.RowTable.at(leg, 1));
    // Against running sums 34, 67, 100 the draws give 0→1, 72→3, 13→1, 1→1, 30→1, 65→2 and 29→1.
    EXPECT_EQ(row, (std::vector<int>{1, 3, 1, 1, 1, 2, 1}));
    EXPECT_EQ(m.SingleRowPointPercent[1][1], 34);
}

TEST_F(Smart, Code765GivesTheSameRowsTwiceAndTheLiteralRulesGiveThemToo) {
    field(8);
    // Each leg's favourite has 60 points against 10 for the others, so the percents are uneven and
    // the draw table matters.
    for (int leg = 1; leg <= 7; ++leg) m.SingleRowPoints[leg][leg] = 60;  // one favourite a leg
    m.SeedWithGradingCode = true;
    m.GradingCode = 765;
    SmartSettings s = open(3);
    ASSERT_EQ(construct(400, s), SmartOutcome::Reached);
    const std::vector<Row> first = heldRows(m);
    // The seed after the run. A second run from the same code must end on it too.
    const uint32_t seedAfter = m.RandomSeed;

    ASSERT_EQ(construct(400, s), SmartOutcome::Reached);
    EXPECT_EQ(heldRows(m), first);
    EXPECT_EQ(m.RandomSeed, seedAfter);

    const DrawnRowConditionSet tests = PrepareDrawnRowConditions(m, switchesOf(m, s));
    LiteralRun literal = literalDraw(m, tests, 3, {}, 400, -1, 765);
    // The literal run keeps rows in draw order, while the model holds them sorted, so they are
    // sorted before comparing.
    std::sort(literal.kept.begin(), literal.kept.end());
    EXPECT_EQ(literal.kept, first);
    EXPECT_EQ(literal.seed, seedAfter);
}

TEST_F(Smart, NormalDrawsGoOnFromTheGeneratorSoEachConstructionDiffers) {
    field(10);
    m.SeedWithGradingCode = false;
    // Without the grading code the second construction goes on from the RandomSeed the first one
    // left, so its rows differ.
    construct(50);
    const std::vector<Row> first = heldRows(m);
    construct(50);
    EXPECT_NE(heldRows(m), first);

    // Each model seeds itself from the clock when it starts.
    std::set<uint32_t> seeds;
    for (int i = 0; i < 5; ++i) seeds.insert(std::make_unique<Model>()->RandomSeed);
    EXPECT_GT(seeds.size(), 1u);
}

TEST_F(Smart, NoTwoKeptRowsShareMoreLegsThanTheDifferenceAllows) {
    field(4);
    for (int difference = 1; difference <= 5; ++difference) {
        m.SeedWithGradingCode = true;
        // A different grading code for each difference, so each run is fixed but distinct.
        m.GradingCode = 100 + difference;
        // Few horses: the higher differences end only through the cancel.
        construct(300, open(difference), stopAfter(20000));
        const std::vector<Row> rows = heldRows(m);
        ASSERT_GT(rows.size(), 1u) << difference;
        for (size_t a = 0; a < rows.size(); ++a)
            for (size_t b = a + 1; b < rows.size(); ++b) {
                int equal = 0;
                for (int leg = 1; leg <= 7; ++leg) equal += rows[a][leg] == rows[b][leg];
                // Checks every pair of held rows against the 7 - difference limit.
                ASSERT_LE(equal, 7 - difference) << "difference " << difference;
            }
    }
}

// Checks the packed pair test and the RowDifferenceIndex against a literal count of equal legs
// over random rows.
TEST(SmartRowDifference, PackedTestAndIndexEqualTheLiteralCountOfEqualLegs) {
    std::mt19937 rng(14);
    for (int round = 0; round < 60; ++round) {
        const int horses = 1 + round % 6;  // few horses per leg: many near rows
        auto randomRow = [&] {
            Row r{};
            for (int leg = 1; leg <= 7; ++leg) r[leg] = static_cast<uint8_t>(std::uniform_int_distribution<int>(1, horses)(rng));
            return r;
        };
        const int difference = 1 + round % 5;
        // The index is built for one difference and answers whether a packed row conflicts with
        // any row added so far.
        RowDifferenceIndex index(difference);
        std::vector<Row> kept;
        for (int i = 0; i < 300; ++i) {
            const Row r = randomRow();
            bool literalConflict = false;
            for (const Row& k : kept) {
                int equal = 0;
                for (int leg = 1; leg <= 7; ++leg) equal += r[leg] == k[leg];
                ASSERT_EQ(RowsTooAlike(PackRow(r), PackRow(k), difference), equal > 7 - difference);
                literalConflict = literalConflict || equal > 7 - difference;
            }
            ASSERT_EQ(index.conflicts(PackRow(r)), literalConflict) << "round " << round << " row " << i;
            // Rows are added whether they conflict or not, as an extension
            // brings rows made under another difference.
            if (i % 3 == 0 || !literalConflict) {
                kept.push_back(r);
                index.add(PackRow(r));
            }
        }
    }
}

TEST(SmartEquality, ConstructionEqualsTheLiteralRulesOnRandomCases) {
    for (unsigned caseSeed = 1; caseSeed <= 40; ++caseSeed) {
        SCOPED_TRACE(caseSeed);
        std::mt19937 rng(caseSeed);
        auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
        Model m;
        enginetest::randomSetup(m, rng, 6);
        for (int leg = 1; leg <= 7; ++leg) {
            int lastRanked = 0;
            bool any = false;
            for (int h = 1; h <= 15; ++h) {
                m.SingleRowPoints[leg][h] = static_cast<uint8_t>(pick(0, 3) == 0 ? 0 : pick(0, 100));
                if (m.HorseRanks[leg].b[0][h] != 0) {
                    lastRanked = h;
                    any = any || m.SingleRowPoints[leg][h] > 0;
                }
            }
            // Makes sure each leg has a ranked horse with points, so the zero-percent notice
            // cannot end the case before any draw.
            if (!any) m.SingleRowPoints[leg][lastRanked] = 1;
        }
        SmartSettings s;
        s.winners = pick(0, 1) == 1;
        s.abcdList = pick(0, 1) == 1;
        s.abcdConditions = pick(0, 1) == 1;
        s.startNumbers = pick(0, 1) == 1;
        s.points = pick(0, 1) == 1;
        s.other = pick(0, 1) == 1;
        s.rowDifference = pick(1, 5);
        m.SeedWithGradingCode = pick(0, 1) == 1;
        m.GradingCode = pick(0, 9999);
        // The same count caps the construction through its poll and the literal run, so a
        // cancelled construction and the literal run stop on the same attempt.
        const int attempts = 15000;

        // A new system, then an extension under another difference.
        for (int step = 0; step < 2; ++step) {
            s.extend = step == 1;
            if (step == 1) s.rowDifference = pick(1, 5);
            // The held rows go into the literal run as kept rows, so new rows are checked against
            // them as the extension does.
            const std::vector<Row> before = s.extend ? heldRows(m) : std::vector<Row>{};
            m.TargetRowCount = static_cast<int>(before.size()) + pick(1, 250);
            // The seed is taken the way the construction starts: the grading code when it is used,
            // otherwise the model's running seed.
            const uint32_t seed = m.SeedWithGradingCode ? static_cast<uint32_t>(m.GradingCode) : m.RandomSeed;
            const int target = m.TargetRowCount;

            ConstructSmartSystem(m, s, stopAfter(attempts));

            const DrawnRowConditionSet tests = PrepareDrawnRowConditions(m, switchesOf(m, s));
            LiteralRun literal = literalDraw(m, tests, s.rowDifference, before, target, attempts, seed);
            std::sort(literal.kept.begin(), literal.kept.end());
            ASSERT_EQ(heldRows(m), literal.kept) << "step " << step;
            EXPECT_EQ(m.RandomSeed, literal.seed);
            // Afterwards TargetRowCount equals the rows held, whether the target was reached or
            // the run was cancelled.
            EXPECT_EQ(m.TargetRowCount, static_cast<int>(literal.kept.size()));
        }
    }
}

TEST_F(Smart, ExtendingCannotShrinkAndAddsRowsThatDifferFromTheHeldOnes) {
    field(9);
    m.SeedWithGradingCode = true;
    construct(120, open(2));
    ASSERT_EQ(m.shown.RowCount, 120);
    const std::vector<Row> held120 = heldRows(m);

    SmartSettings extend = open(2);
    extend.extend = true;
    dialogs.clear();
    // Extending 120 rows to 100 is refused. The rows and shown count stay, but TargetRowCount
    // keeps the typed 100.
    EXPECT_EQ(construct(100, extend), SmartOutcome::Refused);
    EXPECT_EQ(dialogs.texts(RecordingDialogs::Kind::Notice),
              QStringList{QStringLiteral("120 rader kan inte utökas till 100.")});
    EXPECT_EQ(heldRows(m), held120);
    EXPECT_EQ(m.shown.RowCount, 120);
    EXPECT_EQ(m.TargetRowCount, 100);

    construct(80, open(2));
    const std::vector<Row> held80 = heldRows(m);
    ASSERT_EQ(held80.size(), 80u);
    EXPECT_EQ(construct(100, extend), SmartOutcome::Reached);
    const std::vector<Row> all = heldRows(m);
    ASSERT_EQ(all.size(), 100u);
    // The extended system is held sorted, and all 80 earlier rows are still in it.
    EXPECT_TRUE(std::is_sorted(all.begin(), all.end()));
    for (const Row& r : held80) EXPECT_TRUE(std::binary_search(all.begin(), all.end(), r));
    std::vector<Row> added;
    std::set_difference(all.begin(), all.end(), held80.begin(), held80.end(), std::back_inserter(added));
    ASSERT_EQ(added.size(), 20u);
    // With difference 2, each added row may share at most 5 legs with every other row, earlier
    // rows included.
    for (const Row& a : added)
        for (const Row& b : all) {
            if (a == b) continue;
            int equal = 0;
            for (int leg = 1; leg <= 7; ++leg) equal += a[leg] == b[leg];
            EXPECT_LE(equal, 5);
        }
    EXPECT_EQ(m.results.Label21.contains(QStringLiteral("100 rader")), true) << m.results.Label21.toStdString();
}

TEST_F(Smart, AfterAConditionalBuildAnExtensionNeverReadsItsCouponMasks) {
    field(3);
    m.SeedWithGradingCode = true;
    construct(40, open());
    ASSERT_EQ(m.singleRowCount(), 40);

    // The engine writes its coupons (horse masks) over the single rows.
    enginetest::recountPlanes(m);
    m.Vlkovrigt = true;
    m.StoreRowsOnCount = 1;
    BuildSystemWithRowConditions(m);
    ASSERT_EQ(m.RowTableHolds, Model::RowTableContent::CouponMasks);
    ASSERT_GT(m.shown.AbcdCouponCount, 0);
    // While RowTable holds coupon masks there are no single rows to read.
    EXPECT_EQ(m.singleRowCount(), 0);

    SmartSettings extend = open();
    extend.extend = true;
    // The extension finds no single rows, so it draws 30 fresh ones instead of reading masks as
    // horses.
    EXPECT_EQ(construct(30, extend), SmartOutcome::Reached);
    EXPECT_EQ(m.RowTableHolds, Model::RowTableContent::SingleRows);
    ASSERT_EQ(m.shown.RowCount, 30);
    for (int r = 1; r <= 30; ++r)
        for (int leg = 1; leg <= 7; ++leg) {
            // Values 1..3 are horse numbers of field(3), not coupon masks.
            ASSERT_GE(m.RowTable.at(leg, r), 1);
            ASSERT_LE(m.RowTable.at(leg, r), 3);
        }
    EXPECT_TRUE(m.results.Label21.contains(QStringLiteral(" 30 rader"))) << m.results.Label21.toStdString();
}

// A zero-percent leg is reported first, even when the extension or row count would also be
// refused. Below it comes the extension that does not grow, and last the missing row count. Only
// one notice is shown each time.
TEST_F(Smart, TheNoticesStopBeforeAnyRowIsDrawnInTheirOrder) {
    field(5);
    m.SeedWithGradingCode = true;
    construct(10);
    const std::vector<Row> held = heldRows(m);
    const uint32_t seed = m.RandomSeed;

    struct Case {
        std::function<void(Model&)> setup;
        bool extend;
        int target;
        const char* notice;
    };
    const Case cases[] = {
        {[](Model& mm) { mm.SingleRowPoints[2].fill(0); mm.SingleRowPoints[5].fill(0); }, false, 0,
         "Det är bara nollprocentare i avd. 5. Ändra!"},
        {[](Model& mm) { setHorseRank(mm, 6, 1, 0); setHorseRank(mm, 6, 2, 0); setHorseRank(mm, 6, 3, 0);
                         // Unranking every horse of leg 6 leaves it only zero percents, which is
                         // reported before the shrinking extension 10 → 5 is.
                         setHorseRank(mm, 6, 4, 0); setHorseRank(mm, 6, 5, 0); }, true, 5,
         "Det är bara nollprocentare i avd. 6. Ändra!"},
        {[](Model&) {}, true, 10, "10 rader kan inte utökas till 10."},
        {[](Model&) {}, false, 0, "Radantal?"},
    };
    for (const Case& c : cases) {
        Model fresh;
        fresh.setDialogs(&dialogs);
        fresh.GameType = m.GameType;
        fresh.HorseRanks = m.HorseRanks;
        fresh.SingleRowPoints = m.SingleRowPoints;
        for (int r = 1; r <= 10; ++r)
            for (int col = 0; col <= 7; ++col) fresh.RowTable.at(col, r) = m.RowTable.at(col, r);
        ShownSystem rowsOnShow;
        rowsOnShow.SingleRowsPresent = 1;
        rowsOnShow.RowCount = 10;
        // The ten rows are packed into coupons and put on show, as after a finished construction.
        PackRowsIntoCoupons(fresh, rowsOnShow);
        PutSystemOnShow(fresh, std::move(rowsOnShow));
        fresh.RandomSeed = seed;
        c.setup(fresh);
        dialogs.clear();
        SmartSettings s = open();
        s.extend = c.extend;
        fresh.TargetRowCount = c.target;
        EXPECT_EQ(ConstructSmartSystem(fresh, s), SmartOutcome::Refused);
        EXPECT_EQ(dialogs.texts(RecordingDialogs::Kind::Notice), QStringList{QString::fromUtf8(c.notice)});
        EXPECT_EQ(heldRows(fresh), held);
        EXPECT_EQ(fresh.shown.RowCount, 10);
        EXPECT_EQ(fresh.TargetRowCount, c.target);
        EXPECT_EQ(fresh.RandomSeed, seed) << "nothing drawn";
        // The held rows stay on show, packed, in every case.
        EXPECT_TRUE(fresh.results.Label21.contains(QStringLiteral(" 10 rader"))) << fresh.results.Label21.toStdString();
    }
}

TEST_F(Smart, ACancelBeforeAnyRowLeavesNoSystemAndNoStake) {
    field(6);
    m.GameType = QStringLiteral("v75");
    ShownSystem held;
    held.RowCount = 25;
    held.SingleRowsPresent = 1;
    PutSystemOnShow(m, std::move(held));
    // At v75, 25 rows cost 12,50 kr, 0,50 kr a row.
    ASSERT_EQ(m.display.Prisrader, QStringLiteral("12,50 kr"));
    SmartSettings noRowPasses = open();
    noRowPasses.winners = true;
    // No winner count is allowed, so no row passes the winners test, and the poll cancels on its
    // first call.
    for (int k = 0; k <= 7; ++k) m.AllowedWinnerCounts[k][1] = 0;
    EXPECT_EQ(construct(500, noRowPasses, [](int) { return true; }), SmartOutcome::Cancelled);
    EXPECT_EQ(m.shown.RowCount, 0);
    EXPECT_EQ(m.TargetRowCount, 0);
    EXPECT_EQ(m.shown.SingleRowsPresent, 0);
    // The rows that went take their stake with them.
    EXPECT_EQ(m.display.Prisrader, QString());
    EXPECT_EQ(m.shown.StakeKronor, 0);
    EXPECT_EQ(m.shown.StakeHalfKrona, 0);
    // The cancel request stays set after the run; the next construction clears it (see below).
    EXPECT_EQ(m.ConstructionCancelRequested, 1);

    // A coupon system built while the window stood open stays on show with its stake.
    ShownSystem coupons;
    // A shown coupon system: the cancel must leave it and its stake alone.
    coupons.CouponSystemBuilt = 1;
    coupons.SystemRowCount = 25;
    PutSystemOnShow(m, std::move(coupons));
    EXPECT_EQ(construct(500, noRowPasses, [](int) { return true; }), SmartOutcome::Cancelled);
    EXPECT_EQ(m.display.Prisrader, QStringLiteral("12,50 kr"));
    EXPECT_EQ(m.shown.StakeKronor, 12);
    EXPECT_EQ(m.shown.StakeHalfKrona, 1);
    m.shown.CouponSystemBuilt = 0;

    // The next construction starts afresh and runs normally.
    for (int k = 0; k <= 7; ++k) m.AllowedWinnerCounts[k][1] = 1;
    EXPECT_EQ(construct(20), SmartOutcome::Reached);
    EXPECT_EQ(m.ConstructionCancelRequested, 0);
    EXPECT_EQ(m.shown.RowCount, 20);
}

TEST_F(Smart, ACancelledRunKeepsTheRowsAcceptedSoFar) {
    field(15);
    int polls = 0;
    QSignalSpy chance(&m, &Model::chanceRowCountSet);
    // The poll cancels on its 300th call. With 15 horses a leg and difference 1 nearly every draw
    // is kept, so the count lands just under 300.
    EXPECT_EQ(construct(5000, open(), [&](int k) { return ++polls == 300 || k >= 5000; }), SmartOutcome::Cancelled);
    EXPECT_GT(m.shown.RowCount, 250);
    EXPECT_LE(m.shown.RowCount, 300);
    EXPECT_EQ(m.TargetRowCount, m.shown.RowCount);
    EXPECT_EQ(m.shown.SingleRowsPresent, 1);
    // The chance row count is signalled once, with the rows kept at the cancel.
    ASSERT_EQ(chance.count(), 1);
    EXPECT_EQ(chance.at(0).at(0).toInt(), m.shown.RowCount);
}

TEST_F(Smart, ARunThatCanNeverPassEndsOnlyThroughTheCancel) {
    field(2);
    // Only horse 1, rank A here, can be drawn, so every row is seven A winners and fails. The run
    // stops only when the poll cancels on its 50000th call.
    m.AllowedWinnerCounts[7][1] = 0;  // no row of seven A winners
    for (int leg = 1; leg <= 7; ++leg) m.SingleRowPoints[leg][2] = 0;  // only the A horses can be drawn
    SmartSettings s = open();
    s.winners = true;
    int polls = 0;
    EXPECT_EQ(construct(10, s, [&](int) { return ++polls == 50000; }), SmartOutcome::Cancelled);
    EXPECT_EQ(polls, 50000);
    EXPECT_EQ(m.shown.RowCount, 0);
}

TEST_F(Smart, OnlyOneConstructionAtATime) {
    field(3);
    // A set running flag makes the call return Busy without drawing; a finished run leaves the
    // flag at 0.
    m.ConstructionRunning = 1;
    EXPECT_EQ(construct(10), SmartOutcome::Busy);
    EXPECT_EQ(m.shown.RowCount, 0);
    m.ConstructionRunning = 0;
    EXPECT_EQ(construct(10), SmartOutcome::Reached);
    EXPECT_EQ(m.ConstructionRunning, 0);
}

TEST_F(Smart, TheResultIsTheNewUnsavedSystemOfSingleRows) {
    field(15);
    m.GameType = QStringLiteral("v75");
    m.shown.SystemSaved = 1;
    m.shown.CouponSystemBuilt = 1;
    m.shown.BuiltRowCount = 4000;
    ASSERT_EQ(construct(701), SmartOutcome::Reached);
    // 701 rows at 0,50 kr give 350,50 kr, so the stake splits into 350 kronor and one half krona.
    EXPECT_EQ(m.display.Prisrader, QStringLiteral("350,50 kr"));
    // The stake the printout shows follows the price.
    EXPECT_EQ(m.shown.StakeKronor, 350);
    EXPECT_EQ(m.shown.StakeHalfKrona, 1);
    // The built row count text stays even though the coupon system is no longer marked built.
    EXPECT_EQ(m.display.LRaderoreduc, QStringLiteral("4000"));
    EXPECT_EQ(m.shown.SystemSaved, 0);
    EXPECT_EQ(m.shown.CouponSystemBuilt, 0);
    EXPECT_EQ(m.shown.SingleRowsPresent, 1);
    EXPECT_EQ(m.display.LabelRadantal, QStringLiteral("701 rader"));
    EXPECT_EQ(m.display.LabelKup, QStringLiteral("%1 kup.").arg(m.shown.MergedCouponCount));
    EXPECT_GT(m.shown.MergedCouponCount, 0);
    // Column 0 of every new row is set to 1.
    for (int r = 1; r <= 701; ++r) ASSERT_EQ(m.RowTable.at(0, r), 1);

    m.GameType = QStringLiteral("ra75");
    construct(701);
    // At ra75 the price text is the row count itself and the stake is 701 whole kronor.
    EXPECT_EQ(m.display.Prisrader, QStringLiteral("701"));
    EXPECT_EQ(m.shown.StakeKronor, 701);
    EXPECT_EQ(m.shown.StakeHalfKrona, 0);  // no half krona left over from the odd V75 stake
}

TEST_F(Smart, SharesAreWholePercentsOfTheRowsRoundedHalfToEven) {
    // Eight rows: horse 1 in one of them (12.5 -> 12), horse 2 in three
    // (37.5 -> 38), horse 3 in four (50).
    const int leg1[] = {1, 2, 2, 2, 3, 3, 3, 3};
    for (int r = 1; r <= 8; ++r) {
        m.RowTable.at(0, r) = 1;
        m.RowTable.at(1, r) = leg1[r - 1];
        // Legs 2..7 cycle through horses 2, 3, 1, so only leg 1 carries the worked shares.
        for (int leg = 2; leg <= 7; ++leg) m.RowTable.at(leg, r) = 1 + r % 3;
    }
    ShownSystem s;
    s.SingleRowsPresent = 1;
    s.RowCount = 8;
    ComputeSingleRowShares(m, s);
    PutSystemOnShow(m, s);
    EXPECT_EQ(m.shown.SingleRowSharePercent[1][1], 12);
    EXPECT_EQ(m.shown.SingleRowSharePercent[1][2], 38);
    EXPECT_EQ(m.shown.SingleRowSharePercent[1][3], 50);
    EXPECT_EQ(m.results.singleShareLabels[1][2], QStringLiteral("38"));
    EXPECT_EQ(m.results.singleShareLabels[1][9], QStringLiteral("0"));

    // Masks are no rows: nothing changes.
    m.RowTableHolds = Model::RowTableContent::CouponMasks;
    s.SingleRowSharePercent[1][1] = 99;
    ComputeSingleRowShares(m, s);
    EXPECT_EQ(s.SingleRowSharePercent[1][1], 99);
}

TEST(SmartLabels, ShareTextsOfTheWindowCells) {
    Model m;
    m.PublicSharePercent[1][1] = 7;
    m.PublicShareTexts[1][1] = QStringLiteral("7");
    m.PublicShareTexts[1][2] = QStringLiteral("42");
    // Until the public shares are complete the label shows zero whatever its text is. Afterwards a
    // one-digit text is padded to three places and "42" shows as typed.
    EXPECT_EQ(PublicShareLabelText(m, 1, 1), QStringLiteral("  0"));
    m.PublicSharesComplete = 1;
    EXPECT_EQ(PublicShareLabelText(m, 1, 1), QStringLiteral("  7"));
    EXPECT_EQ(PublicShareLabelText(m, 1, 2), QStringLiteral("42"));

    ShownSystem s;
    s.SystemSharePercent[2][3] = 7;
    s.SystemSharePercent[2][4] = 42;
    s.SystemSharePercent[2][5] = 100;
    // Putting a system on show fills the multi-coupon labels from its system shares, padded as the
    // points cells; a share of 0 shows "   0".
    PutSystemOnShow(m, std::move(s));
    EXPECT_EQ(m.results.multiShareLabels[2][3], QStringLiteral("   7"));
    EXPECT_EQ(m.results.multiShareLabels[2][4], QStringLiteral(" 42"));
    EXPECT_EQ(m.results.multiShareLabels[2][5], QStringLiteral("100"));
    EXPECT_EQ(m.results.multiShareLabels[2][6], QStringLiteral("   0"));
}

}  // namespace
