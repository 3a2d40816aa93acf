// The win-chance calculator: its checks and messages, the sums S, P, Q and R
// against the Part's walk written out row by row, the value and chance texts,
// a cancel, and what the window's grid, edits and boxes change.

#include "model/Model.h"
#include "ranking/RankRecount.h"
#include "reduction/BusyPoll.h"
#include "reduction/WalkWorkers.h"
#include "reduction/WinChance.h"

#include "EngineSetup.h"
#include "HeldWalk.h"
#include "ModelTest.h"
#include "RankMarks.h"
#include "WalkSize.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using Kind = RecordingDialogs::Kind;

// Every row of the ranked horses in the odometer's order, each tested, weighed
// and summed as the calculator's steps 9 to 11 say.
ChanceSums LiteralWinChance(const Model& m, const DrawnRowConditionSet& set, const std::array<uint8_t, 8>& correct) {
    // The sums start at zero, so a walk that accepts no row returns S, P, Q and R of 0 and an
    // accepted count of 0.
    ChanceSums out;
    // Horses are collected in ascending number for legs 1 to 7, and slot 0 is left empty. Every
    // leg must have at least one ranked horse, or the first row reads past an empty vector.
    std::array<std::vector<int>, 8> ranked;
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h)
            if (m.HorseRanks[leg].b[0][h] != 0) ranked[leg].push_back(h);
    // These are odometer indices into each leg's ranked list. All of them start at 0, which gives
    // the first row: the lowest ranked horse in every leg.
    std::array<size_t, 8> i{};
    while (true) {
        Row row{};
        // Element 0 of the row is left at 0, since legs are numbered 1 to 7.
        for (int leg = 1; leg <= 7; ++leg) row[leg] = static_cast<uint8_t>(ranked[leg][i[leg]]);
        if (DrawnRowPassesConditions(set, row)) {
            ++out.accepted;
            double w = 1.0;
            // The weight is the product of the seven single-row points. A row that holds a 0-point
            // horse is still counted as accepted but adds nothing to any sum.
            for (int leg = 1; leg <= 7; ++leg) w *= m.SingleRowPoints[leg][row[leg]];
            out.S += w;
            int j = 0;
            // j counts the legs in which the row's horse equals the correct row's horse.
            for (int leg = 1; leg <= 7; ++leg) j += row[leg] == correct[leg] ? 1 : 0;
            if (j == 5) out.P += w;
            if (j == 6) out.Q += w;
            // R is assigned rather than added. Only the row equal to the correct row can have all
            // 7 right, and each row is visited once, so at most one assignment happens.
            if (j == 7) out.R = w;
        }
        // Leg 7 turns fastest. When a leg's index reaches its list size, the index goes back to 0
        // and the carry moves to the leg before. For example, with two ranked horses in leg 7, its
        // index goes 0, then 1, then back to 0 while leg 6 steps forward.
        int leg = 7;
        while (leg >= 1 && ++i[leg] == ranked[leg].size()) i[leg--] = 0;
        // The carry has run past leg 1, so every combination of ranked horses has been visited.
        if (leg == 0) break;
    }
    return out;
}

// The fixture's model starts with a single row, horse 1 in every leg, which is also the correct
// row. That gives S = R = 1 and one accepted row.
struct WinChance : ModelTest<> {
    // Horse 1 ranked A in every leg with 1 point, the correct row 1-1-1-1-1-1-1.
    WinChance() {
        for (int leg = 1; leg <= 7; ++leg) {
            setHorseRank(m, leg, 1, 1);
            m.SingleRowPoints[leg][1] = 1;
            m.ChanceCorrectRow[leg] = 1;
        }
        // The array is cleared and then every entry set to 1, so the winner-count test lets every
        // row through.
        m.AllowedWinnerCounts = {};
        for (auto& k : m.AllowedWinnerCounts) k.fill(1);
    }
    // Leg 1 gets further A horses 2.. with these points, so that S = R + their sum.
    void otherHorsesInLeg1(std::initializer_list<int> points) {
        // Numbering starts at 2 because horse 1 is already ranked. Points are narrowed to uint8_t,
        // so each value must lie between 0 and 255.
        int h = 2;
        for (int p : points) {
            setHorseRank(m, 1, h, 1);
            m.SingleRowPoints[1][h++] = static_cast<uint8_t>(p);
        }
    }
    QStringList notices() const { return dialogs.texts(Kind::Notice); }
    // Figures on show as the calculator leaves them: stamped with what it read.
    void figuresOnShow(const QString& text) {
        // The three texts are planted so that a later action can be seen either to clear them or
        // to leave them.
        m.chance.Lch[5] = m.chance.Lch[7] = m.chance.Lsumverde = text;
        // The stamp records these four inputs as they are now. The planted figures therefore count
        // as computed from the current marks, points, chance fields and row price, and only a
        // later change to one of these should empty them.
        m.chance.stamp = StampOf(m, {ResultInput::MarksAndConditions, ResultInput::Points, ResultInput::ChanceFields,
                                     ResultInput::RowPrice});
    }
};

}  // namespace

TEST(WinChanceText, ExpectedCountsByTable) {
    const std::pair<double, const char*> cases[] = {
        {0.1, "1 chans på 10"}, {0.9, "1"},   {0.6, "1 chans på 2"}, {2.5, "2"},  {3.5, "4"},
        {0.0, "0"},             {1.0, "1"},   {0.4, "1 chans på 2"}, {0.004, "1 chans på 250"},
        {1e-20, "1 chans på 100000000000000000000"},
    };
    for (const auto& [e, text] : cases) EXPECT_EQ(ChanceText(e), QString::fromUtf8(text)) << e;
}

// Leg 1's ten other horses sum to 900 + (100 − R), so S is always 1000. E7 = 100 × R / 1000 then
// gives 0.1, 0.9 and 2.5, which show as "1 chans på 10", "1" and "2".
TEST_F(WinChance, OneChanceInTenThenOneThenTwo) {
    // N = 100 and S = 1000 with R = 1, 9 and 25.
    const struct {
        int r;
        std::initializer_list<int> others;
        const char* lch7;
    } cases[] = {
        {1, {100, 100, 100, 100, 100, 100, 100, 100, 100, 99}, "1 chans på 10"},
        {9, {100, 100, 100, 100, 100, 100, 100, 100, 100, 91}, "1"},
        {25, {100, 100, 100, 100, 100, 100, 100, 100, 100, 75}, "2"},
    };
    for (const auto& c : cases) {
        // Each case gets its own model so that the points of one case do not carry into the next.
        // The fixture's recorder is shared, so the final check covers the notices of all three
        // cases.
        Model fresh;
        fresh.setDialogs(&dialogs);
        for (int leg = 1; leg <= 7; ++leg) {
            setHorseRank(fresh, leg, 1, 1);
            fresh.SingleRowPoints[leg][1] = 1;
            fresh.ChanceCorrectRow[leg] = 1;
            for (int k = 0; k <= 7; ++k) fresh.AllowedWinnerCounts[k].fill(1);
        }
        // Horse 1 is both in the correct row and the only 7-correct row, so its points are R.
        fresh.SingleRowPoints[1][1] = static_cast<uint8_t>(c.r);
        int h = 2;
        for (int p : c.others) {
            setHorseRank(fresh, 1, h, 1);
            fresh.SingleRowPoints[1][h++] = static_cast<uint8_t>(p);
        }
        ComputeWinChance(fresh);
        EXPECT_EQ(fresh.chance.Lch[7], QString::fromUtf8(c.lch7)) << c.r;
        // There are 11 accepted rows: horse 1 plus the ten others in leg 1. Only leg 1 varies, so
        // no row has exactly 5 correct.
        EXPECT_EQ(fresh.chance.Label9, QStringLiteral("11"));
        // Every other row has 6 correct: E6 = 100 x (1000 - R) / 1000.
        EXPECT_EQ(fresh.chance.Lch[6], ChanceText(100.0 * (1000 - c.r) / 1000.0));
        EXPECT_EQ(fresh.chance.Lch[5], QStringLiteral("0"));
    }
    EXPECT_TRUE(dialogs.log.empty());
}

// Values are shown in öre, so 100 kr shows as 10000. The percentages show a row price of 50 öre
// for "v75" and for an empty game type, and 100 öre for "ra75": 10000 / 50 × 100 = 20000.
TEST_F(WinChance, ValuesInOreAndOverTheStake) {
    // R / S = 0.001 with a payout of 100 000 kr for 7 correct: a row is worth
    // 100 kronor, over a row's stake at the game's row price.
    otherHorsesInLeg1({100, 100, 100, 100, 100, 100, 100, 100, 100, 99});
    m.PayoutPerRow[7] = 100000;
    const struct {
        const char* game;
        const char* overStake;
    } cases[] = {{"v75", " 20000 % "}, {"", " 20000 % "}, {"ra75", " 10000 % "}};
    for (const auto& c : cases) {
        // The same model is recomputed for each case. Only the game type changes, so only the
        // stake percentage differs between cases.
        m.GameType = QString::fromLatin1(c.game);
        ComputeWinChance(m);
        EXPECT_EQ(m.chance.Lverde[7], QStringLiteral("10000"));
        EXPECT_EQ(m.chance.Lverde[6], QStringLiteral("0"));
        EXPECT_EQ(m.chance.Lverde[5], QStringLiteral("0"));
        EXPECT_EQ(m.chance.Lsumverde, QStringLiteral("10000"));
        EXPECT_EQ(m.chance.Lprocentavinsats, QString::fromLatin1(c.overStake)) << c.game;
    }
}

TEST_F(WinChance, ValuesPastThirtyTwoBitsShowEveryDigit) {
    // The one row has 6 correct: Q / S = 1.
    m.ChanceCorrectRow[4] = 2;
    m.PayoutPerRow[6] = 100000000;
    ComputeWinChance(m);
    // A payout of 100 000 000 kr becomes 10 000 000 000 öre. That is past the 32-bit range, and
    // the text still carries every digit. At 50 öre a row, this is 20 000 000 000 %.
    EXPECT_EQ(m.chance.Lverde[6], QStringLiteral("10000000000"));
    EXPECT_EQ(m.chance.Lprocentavinsats, QStringLiteral(" 20000000000 % "));
    EXPECT_EQ(m.chance.Lch[6], QStringLiteral("100"));
    EXPECT_EQ(m.chance.Lch[7], QStringLiteral("0"));
}

TEST_F(WinChance, ARowWithAZeroPointHorseCountsButWeighsNothing) {
    // Leg 1 gets two more horses: horse 2 with 0 points and horse 3 with 3 points.
    otherHorsesInLeg1({0, 3});
    m.PayoutPerRow[6] = 1000;
    ComputeWinChance(m);
    EXPECT_EQ(m.chance.Label9, QStringLiteral("3"));
    // S = 1 + 0 + 3; the three rows of 6 correct weigh 3 of 4.
    EXPECT_EQ(m.chance.Lverde[6], QStringLiteral("75000"));
}

TEST_F(WinChance, NoWeightAtAllShowsZeros) {
    // The winner-count box is ticked, so the all-zero counts drop every row. The results then come
    // from S = 0, and each one must read "0" rather than a quotient.
    m.chance.CBVinnare = true;
    for (auto& k : m.AllowedWinnerCounts) k.fill(0);  // every row dropped: S = 0
    m.PayoutPerRow[7] = 5000;
    ComputeWinChance(m);
    EXPECT_EQ(m.chance.Label9, QStringLiteral("0"));
    for (int k = 5; k <= 7; ++k) {
        EXPECT_EQ(m.chance.Lverde[k], QStringLiteral("0"));
        EXPECT_EQ(m.chance.Lch[k], QStringLiteral("0"));
    }
    EXPECT_EQ(m.chance.Lprocentavinsats, QStringLiteral(" 0 % "));
    // The box named KnAvbrytVisible is hidden again once the run ends.
    EXPECT_FALSE(m.chance.KnAvbrytVisible);
}

// Each case also carries the faults checked later in the list. The first case, for instance, also
// zeroes leg 2's points. A single notice therefore shows which check comes first.
TEST_F(WinChance, TheStoppingChecksInTheirOrder) {
    const struct {
        const char* name;
        std::function<void(Model&)> setup;
        const char* notice;
    } cases[] = {
        {"a leg of the correct row not given",
         [](Model& m) {
             m.ChanceCorrectRow[5] = 0;
             m.SingleRowPoints[2][1] = 0;
         },
         "Raden är inte komplett."},
        {"a leg of 0 points only, ranked or not", [](Model& m) { m.SingleRowPoints[2][1] = 0; },
         "Det finns bara 0-poängare i någon avd."},
        {"a leg without a ranked horse",
         [](Model& m) {
             // Leg 6 loses its only ranked horse. Unranked horse 9 gets 4 points so that the
             // 0-point check passes and the ranked-horse check is the one reached.
             setHorseRank(m, 6, 1, 0);
             m.SingleRowPoints[6][1] = 0;
             m.SingleRowPoints[6][9] = 4;
         },
         "Ange hela raden."},
    };
    for (const auto& c : cases) {
        Model fresh;
        // A recorder per case keeps allTexts to the notices of that case alone.
        RecordingDialogs log;
        fresh.setDialogs(&log);
        for (int leg = 1; leg <= 7; ++leg) {
            setHorseRank(fresh, leg, 1, 1);
            fresh.SingleRowPoints[leg][1] = 1;
            fresh.ChanceCorrectRow[leg] = 1;
        }
        // These old texts are planted to show that a stopped run leaves the window's figures
        // untouched.
        fresh.chance.Lch[7] = QStringLiteral("old");
        fresh.chance.Label9 = QStringLiteral("42");
        c.setup(fresh);
        ComputeWinChance(fresh);
        EXPECT_EQ(log.allTexts(), QStringList{QString::fromUtf8(c.notice)}) << c.name;
        EXPECT_EQ(fresh.chance.Lch[7], QStringLiteral("old")) << c.name;
        EXPECT_EQ(fresh.chance.Label9, QStringLiteral("42")) << c.name;
        EXPECT_FALSE(fresh.chance.KnAvbrytVisible) << c.name;
    }
}

TEST_F(WinChance, MissingSharesUntickThePayoutBoxAndTheRunGoesOn) {
    // The window's payout box and the model's payout switch are both on. The public shares are
    // marked incomplete.
    m.chance.CBUtdelning = true;
    m.CBUtdelning = true;
    m.PublicSharesComplete = 0;
    ComputeWinChance(m);
    EXPECT_EQ(notices(), QStringList{QStringLiteral("Utdelningen kan inte beräknas då streckfördelningen saknas.")});
    EXPECT_FALSE(m.chance.CBUtdelning);
    // After the notice, the run still finishes: one row, and 100 × R / S = 100 for 7 correct.
    EXPECT_EQ(m.chance.Label9, QStringLiteral("1"));
    EXPECT_EQ(m.chance.Lch[7], QStringLiteral("100"));
}

// With both switches on, the estimated payout falls below the limit and the one row is dropped.
// With only the window's box on, the row is kept and no notice is raised.
TEST_F(WinChance, ThePayoutTestNeedsBothSwitches) {
    for (int leg = 1; leg <= 7; ++leg) m.PublicSharePercent[leg][1] = 50;
    m.PublicSharesComplete = 1;
    m.PayoutLowerLimit = 5000;  // 50^7 pays about 17 kr: below the limit
    m.chance.CBUtdelning = true;
    m.CBUtdelning = false;
    ComputeWinChance(m);
    EXPECT_EQ(m.chance.Label9, QStringLiteral("1"));
    EXPECT_TRUE(dialogs.log.empty());
    m.CBUtdelning = true;
    ComputeWinChance(m);
    EXPECT_EQ(m.chance.Label9, QStringLiteral("0"));
}

TEST_F(WinChance, AllTestsOffAcceptsEveryRowOfTheRankedHorses) {
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 2; h <= 3; ++h) setHorseRank(m, leg, h, h);
    // All-zero winner counts would drop every row, but the winner-count box is turned off just
    // below.
    for (auto& k : m.AllowedWinnerCounts) k.fill(0);
    m.chance.CBVinnare = m.chance.CBVillkor = m.chance.CBABCD = false;
    // The recount makes FullSystemRows match the new ranks before it is compared.
    RecountRankState(m);
    ComputeWinChance(m);
    EXPECT_EQ(m.chance.Label9, QString::number(m.FullSystemRows));
    EXPECT_EQ(m.FullSystemRows, 2187);
}

TEST_F(WinChance, StartNumberBoxOffMeansNoGroupConditionEither) {
    // Leg 1 gets a second ranked horse, so the two rows differ only in leg 1's horse, 1 or 2.
    setHorseRank(m, 1, 2, 1);
    m.SingleRowPoints[1][2] = 1;
    m.StartNumberConditionActive[1] = 1;
    m.StartNumberConditionMarks[1][2][1] = 1;
    m.StartNumberConditionForbiddenCounts[1][1] = 1;
    for (int k = 0; k <= 7; ++k) m.StartNumberConditionLockedCounts[k][1] = k > 1 ? 1 : 0;
    m.GroupConditionMember[1][1] = 1;
    m.GroupConditionBounds[1] = {1, 1};  // the row must fulfil condition 1: horse 1 only
    m.chance.cba[1] = true;
    // With the start-number box off, neither the start-number condition nor ticked group condition
    // 1 is applied, and both rows pass. With the box on, one of the two rows is dropped.
    m.chance.CBStartnr = false;
    ComputeWinChance(m);
    EXPECT_EQ(m.chance.Label9, QStringLiteral("2"));
    m.chance.CBStartnr = true;
    ComputeWinChance(m);
    EXPECT_EQ(m.chance.Label9, QStringLiteral("1"));
}

TEST_F(WinChance, SumsEqualTheLiteralWalkOnRandomCases) {
    // A fixed seed makes every round repeatable.
    std::mt19937 rng(5109);
    auto chance = [&rng](double p) { return std::uniform_real_distribution<double>(0, 1)(rng) < p; };
    auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    int withSeven = 0, withSix = 0;
    const int rounds = comparisonWalk(250, 60);
    for (int round = 0; round < rounds; ++round) {
        Model r;
        enginetest::randomSetup(r, rng, round < 3 ? 8 : 5);
        for (int leg = 1; leg <= 7; ++leg)
            for (int h = 1; h <= 15; ++h) r.SingleRowPoints[leg][h] = static_cast<uint8_t>(chance(0.15) ? 0 : pick(1, 100));
        for (int k = 0; k <= 7; ++k)
            for (int l = 1; l <= 4; ++l) r.AllowedWinnerCounts[k][l] = chance(0.85) ? 1 : 0;
        for (int c = 1; c <= 120; ++c) r.AbcdClassExcluded[c] = chance(0.1) ? 1 : 0;
        for (int c = 1; c <= 120; ++c)
            r.AbcdClassLabels[c] = abcd::classText(pick(0, 7), pick(0, 7), pick(0, 7), pick(0, 7));
        // The correct row mostly among the ranked horses, sometimes not.
        std::array<uint8_t, 8> correct{};
        for (int leg = 1; leg <= 7; ++leg) {
            std::vector<int> ranked;
            for (int h = 1; h <= 15; ++h)
                if (r.HorseRanks[leg].b[0][h] != 0) ranked.push_back(h);
            // The correct horse is usually drawn from the leg's ranked horses. This needs at least
            // one ranked horse per leg.
            correct[leg] = static_cast<uint8_t>(chance(0.9) ? ranked[pick(0, static_cast<int>(ranked.size()) - 1)] : pick(1, 15));
        }
        DrawnRowSwitches sw;
        sw.winnerCounts = chance(0.5);
        sw.abcdClasses = chance(0.5);
        sw.abcdConditions = chance(0.5);
        sw.startNumbers = chance(0.5);
        for (int g = 1; g <= 3; ++g) sw.groupTicked[g] = chance(0.4);
        sw.points = chance(0.4);
        sw.payout = chance(0.4);
        sw.other = chance(0.4);
        const DrawnRowConditionSet set = PrepareDrawnRowConditions(r, sw);
        // Half the time the correct row is one that passes, so that R counts.
        const bool aim = chance(0.5);
        // Up to 2000 times, one leg's correct horse is redrawn among its ranked horses until the
        // whole correct row passes. If no passing row is found, R can still stay 0.
        for (int attempt = 0; aim && attempt < 2000; ++attempt) {
            Row row{};
            for (int leg = 1; leg <= 7; ++leg) row[leg] = correct[leg];
            if (DrawnRowPassesConditions(set, row)) break;
            const int leg = pick(1, 7);
            std::vector<int> ranked;
            for (int h = 1; h <= 15; ++h)
                if (r.HorseRanks[leg].b[0][h] != 0) ranked.push_back(h);
            correct[leg] = static_cast<uint8_t>(ranked[pick(0, static_cast<int>(ranked.size()) - 1)]);
        }
        const ChanceSums literal = LiteralWinChance(r, set, correct);
        // The doubles are compared exactly. Each worker count must add the same numbers in the
        // same order as the literal walk.
        for (int workers : {1, 2, 8}) {
            const ScopedWalkWorkers scoped(workers);
            const ChanceSums fast = WalkWinChance(r, set, correct);
            ASSERT_EQ(fast.accepted, literal.accepted) << round << " " << workers;
            ASSERT_EQ(fast.S, literal.S) << round << " " << workers;
            ASSERT_EQ(fast.P, literal.P) << round << " " << workers;
            ASSERT_EQ(fast.Q, literal.Q) << round << " " << workers;
            ASSERT_EQ(fast.R, literal.R) << round << " " << workers;
            ASSERT_FALSE(fast.cancelled);
        }
        withSeven += literal.R > 0 ? 1 : 0;
        withSix += literal.Q > 0 ? 1 : 0;
    }
    // These floors make sure that enough rounds had nonzero R and Q for those two sums to have
    // actually been compared.
    EXPECT_GT(withSeven, rounds * 8 / 250);
    EXPECT_GT(withSix, rounds * 15 / 250);
}

TEST_F(WinChance, SumsPastTwoToTheFiftyThreeAreAddedInTheWalksOrder) {
    // 15 ranked horses of varied points in every leg: S far past 2^53, where
    // the order of the additions shows in the last bits.
    std::mt19937 rng(753);
    // Ranks cycle through A, B, C and D, following 1 + (h − 1) % 4.
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h) {
            setHorseRank(m, leg, h, 1 + (h - 1) % 4);
            m.SingleRowPoints[leg][h] = static_cast<uint8_t>(std::uniform_int_distribution<int>(90, 100)(rng));
        }
    // Legs 1 to 5 keep horses 10 to 15, six each, and legs 6 and 7 keep all 15. That gives 6^5 ×
    // 15^2 = 1 749 600 rows, all accepted with default switches.
    for (int leg = 1; leg <= 5; ++leg) setHorseRank(m, leg, 1, 0);  // fewer rows for the literal walk
    for (int leg = 1; leg <= 5; ++leg)
        for (int h = 2; h <= 9; ++h) setHorseRank(m, leg, h, 0);
    DrawnRowSwitches sw;
    const DrawnRowConditionSet set = PrepareDrawnRowConditions(m, sw);
    const std::array<uint8_t, 8> correct = {0, 10, 11, 12, 13, 14, 15, 15};
    const ChanceSums literal = LiteralWinChance(m, set, correct);
    // Each weight is around 90^7 ≈ 4.8e13. Over 1.7 million rows, S comes to about 8e19, far past
    // 2^53 ≈ 9.0e15.
    EXPECT_GT(literal.S, 9007199254740992.0);
    // However many workers test the rows, the sums are added in walk order.
    for (int workers : {1, 2, 8}) {
        const ScopedWalkWorkers scoped(workers);
        const ChanceSums fast = WalkWinChance(m, set, correct);
        EXPECT_EQ(fast.accepted, 6 * 6 * 6 * 6 * 6 * 15 * 15);
        EXPECT_EQ(fast.S, literal.S) << workers;
        EXPECT_EQ(fast.P, literal.P) << workers;
        EXPECT_EQ(fast.Q, literal.Q) << workers;
        EXPECT_EQ(fast.R, literal.R) << workers;
    }
}

TEST_F(WinChance, ACancelDuringAThreadedWalkEndsEveryWorker) {
    const ScopedWalkWorkers scoped(8);
    // All 15 horses are ranked in all 7 legs, which is 15^7 = 170 859 375 rows.
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h) {
            setHorseRank(m, leg, h, 1 + (h - 1) % 4);
            m.SingleRowPoints[leg][h] = 50;
        }
    const DrawnRowConditionSet set = PrepareDrawnRowConditions(m, DrawnRowSwitches{});
    int looks = 0, runningAtCancel = 0;
    ChanceSums sums;
    {
        // The workers wait before every part but the first until the press,
        // so that the walk is still going at the third look on any machine.
        HeldWalk held(1);
        ScopedBusyPoll press([&] {
            // The first two polls let the walk continue. The third records how many workers are
            // running, releases the held workers and asks for the cancel.
            if (++looks < 3) return false;
            runningAtCancel = RunningWalkWorkers();
            held.release();
            return true;
        });
        sums = WalkWinChance(m, set, m.ChanceCorrectRow);
    }
    EXPECT_TRUE(sums.cancelled);
    EXPECT_GT(runningAtCancel, 0);
    // Once the walk has returned, no worker is left running.
    EXPECT_EQ(RunningWalkWorkers(), 0);
    // Fewer rows were accepted than the full count, so the walk stopped early.
    EXPECT_LT(sums.accepted, 170859375);
}

TEST_F(WinChance, ACancelKeepsThePreviousResults) {
    // Two more leg-1 horses give nonzero figures, so the comparison with earlier results is not
    // trivial.
    otherHorsesInLeg1({9, 90});
    ComputeWinChance(m);
    const ChanceWindowState before = m.chance;
    ASSERT_FALSE(before.Lch[7].isEmpty());
    dialogs.clear();

    // The walk stops before its first row: figures written from it would read 0.
    {
        // The poll asks to cancel at its first look.
        ScopedBusyPoll press([] { return true; });
        ComputeWinChance(m);
    }
    EXPECT_EQ(notices(), QStringList{QStringLiteral("Beräkningen avbruten.")});
    for (int k = 5; k <= 7; ++k) {
        EXPECT_EQ(m.chance.Lch[k], before.Lch[k]);
        EXPECT_EQ(m.chance.Lverde[k], before.Lverde[k]);
    }
    EXPECT_EQ(m.chance.Lsumverde, before.Lsumverde);
    EXPECT_EQ(m.chance.Lprocentavinsats, before.Lprocentavinsats);
    // The count shows what the stopped walk reached, unlike the sums, which keep the earlier
    // results.
    EXPECT_EQ(m.chance.Label9, QStringLiteral("0"));  // stopped before the first row
    EXPECT_FALSE(m.chance.KnAvbrytVisible);
}

TEST_F(WinChance, ARankChangeClearsTheResultsTheCountAndTheStakeValue) {
    ComputeWinChance(m);
    ASSERT_EQ(m.chance.Lch[7], QStringLiteral("100"));
    // Leg 3 horse 4 becomes rank B. The recount is what clears every figure, the row count and the
    // stake percentage.
    setHorseRank(m, 3, 4, 2);
    RecountRankState(m);
    for (int k = 5; k <= 7; ++k) {
        EXPECT_TRUE(m.chance.Lch[k].isEmpty());
        EXPECT_TRUE(m.chance.Lverde[k].isEmpty());
    }
    EXPECT_TRUE(m.chance.Lsumverde.isEmpty());
    EXPECT_TRUE(m.chance.Label9.isEmpty());
    EXPECT_TRUE(m.chance.Lprocentavinsats.isEmpty());
}

TEST_F(WinChance, GridClicksMarkMoveAndUnmarkTheLegsWinner) {
    // The correct row is cleared, so leg 2 has no winner before the first click.
    m.ChanceCorrectRow = {};
    setHorseRank(m, 2, 5, 3);
    // Figures are planted so that marking a winner can be seen to clear them.
    figuresOnShow(QStringLiteral("9"));
    ToggleChanceWinner(m, 2, 5);
    EXPECT_EQ(m.ChanceCorrectRow[2], 5);
    // A grid cell holds 1 plus the horse's rank for the leg's winner, and 0 otherwise.
    EXPECT_EQ(m.chance.grid[2][5], 1 + 3);  // aqua, rank C
    EXPECT_TRUE(m.chance.Lsumverde.isEmpty());

    ToggleChanceWinner(m, 2, 9);  // unranked: white with its number
    EXPECT_EQ(m.ChanceCorrectRow[2], 9);
    EXPECT_EQ(m.chance.grid[2][9], 1 + 0);
    EXPECT_EQ(m.chance.grid[2][5], 0);

    // A second click on the current winner unmarks it and leaves the leg with no winner.
    ToggleChanceWinner(m, 2, 9);
    EXPECT_EQ(m.ChanceCorrectRow[2], 0);
    EXPECT_EQ(m.chance.grid[2][9], 0);
}

// The accepted payout lies between 0 and 100 000 000. Text that does not parse or falls outside
// that range keeps the previous value. The shown text is right-aligned to eight places, and nine
// digits overflow that width.
TEST_F(WinChance, PayoutEditsByTable) {
    const struct {
        const char* text;
        int32_t before;
        const char* shown;
        int32_t after;
    } cases[] = {
        {"abc", 1200, "    1200", 1200},
        {"0", 1200, "       0", 0},
        {"  42", 0, "      42", 42},
        {"100000001", 77, "      77", 77},
        {"-1", 77, "      77", 77},
        {"100000000", 77, "100000000", 100000000},
        {"99999999", 0, "99999999", 99999999},
    };
    for (const auto& c : cases) {
        m.PayoutPerRow[6] = c.before;
        figuresOnShow(QStringLiteral("x"));
        ChancePayoutEditLeft(m, 6, QString::fromUtf8(c.text));
        EXPECT_EQ(m.chance.UtdEdit[6], QString::fromUtf8(c.shown)) << c.text;
        EXPECT_EQ(m.PayoutPerRow[6], c.after) << c.text;
        // The figures go with a payout they were not computed with, and only then.
        EXPECT_EQ(m.chance.Lch[5].isEmpty(), c.after != c.before) << c.text;
    }
}

// The cases share one model, so each starts from the previous case's value. Text that does not
// parse, 0, values over 1 000 000 and empty text all keep the previous count.
TEST_F(WinChance, RowCountEditByTable) {
    const struct {
        const char* text;
        const char* shown;
    } cases[] = {{"abc", "100"}, {"0", "100"}, {"250", "250"}, {"1000001", "250"}, {"1000000", "1000000"}, {"", "1000000"}};
    for (const auto& c : cases) {
        ChanceRowCountEditLeft(m, QString::fromUtf8(c.text));
        EXPECT_EQ(m.chance.EditNRader, QString::fromUtf8(c.shown)) << c.text;
        EXPECT_EQ(m.chance.ChanceSystemRowCount, QString::fromUtf8(c.shown).toInt()) << c.text;
    }
}

TEST_F(WinChance, TheRowCountIsReadFromTheEditWhenTheCalculatorRuns) {
    // Only the edit's text is set here. The count itself is read from that text when the
    // calculator runs.
    SetChanceRowCountText(m, QStringLiteral("2500"));
    otherHorsesInLeg1({99});
    ComputeWinChance(m);
    EXPECT_EQ(m.chance.ChanceSystemRowCount, 2500);
    // S = 1 + 99 = 100 with R = 1, so E7 = 2500 × 1 / 100.
    EXPECT_EQ(m.chance.Lch[7], QStringLiteral("25"));  // 2500 x 1 / 100
}

TEST_F(WinChance, ShowingTheWindowCopiesTheSwitchesAndAChangeClearsTheResults) {
    // The model's payout switch is on and the window's winner box is off.
    m.CBUtdelning = true;
    m.chance.CBVinnare = false;
    figuresOnShow(QStringLiteral("5"));
    ChanceWindowShown(m);
    EXPECT_TRUE(m.chance.CBUtdelning);
    EXPECT_EQ(m.chance.Lch[7], QStringLiteral("5")) << "the payout box has no reaction of its own";

    // The start-number switch and group condition 2 are turned on in the model. Copying them into
    // the window's boxes is a change of conditions, and it empties the figures. The winner box is
    // not copied and stays off.
    m.VlkstartnrJA = true;
    m.GroupConditionActive[2] = 1;
    ChanceWindowShown(m);
    EXPECT_TRUE(m.chance.CBStartnr);
    EXPECT_TRUE(m.chance.cba[2]);
    EXPECT_FALSE(m.chance.cba[1]);
    EXPECT_FALSE(m.chance.CBVinnare);
    EXPECT_TRUE(m.chance.Lch[7].isEmpty());
}
