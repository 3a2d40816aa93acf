#include "RankingTestSupport.h"

#include "ranking/RankRecount.h"

#include <gtest/gtest.h>

namespace {

// The member flags and counts of every block agree with the rank row.
void expectConsistent(const Model& m) {
    for (int leg = 1; leg <= 7; ++leg) {
        const auto& b = m.HorseRanks[leg].b;
        EXPECT_EQ(b[0][0], 0);
        for (int g = 1; g <= 4; ++g) {
            int n = 0;
            for (int h = 1; h <= 15; ++h) {
                EXPECT_EQ(b[g][h], b[0][h] == g ? 1 : 0) << "leg " << leg << " rank " << g << " horse " << h;
                n += b[g][h];
            }
            EXPECT_EQ(b[g][0], n) << "leg " << leg << " rank " << g;
        }
    }
}

TEST(RankSetter, TransitionsOfOneHorse) {
    struct Step { int rank; int expected; };
    // none -> A, A -> none, none -> A, A -> C (move), C -> D, D -> D removes.
    const Step steps[] = {{1, 1}, {1, 0}, {1, 1}, {3, 3}, {4, 4}, {4, 0}};
    auto m = makeModel();
    for (const Step& s : steps) {
        m->ReserveRegroupPending[5] = 0;
        rankClick(*m, 5, s.rank, 7);
        EXPECT_EQ(rankOf(*m, 5, 7), s.expected);
        EXPECT_EQ(m->ReserveRegroupPending[5], 1);
        EXPECT_EQ(m->RankClickCode, s.rank * 100 + 7);  // the setter never changes the code
        expectConsistent(*m);
    }
    for (int g = 1; g <= 4; ++g) EXPECT_EQ(countOf(*m, 5, g), 0);
    EXPECT_EQ(m->display.Antalkusar, "0");
}

TEST(RankSetter, MoveKeepsCountsInStep) {
    auto m = makeModel();
    rankClick(*m, 2, 1, 3);
    rankClick(*m, 2, 1, 4);
    rankClick(*m, 2, 3, 3);  // 3 moves from A to C
    EXPECT_EQ(countOf(*m, 2, 1), 1);
    EXPECT_EQ(countOf(*m, 2, 3), 1);
    EXPECT_EQ(m->HorseRanks[2].b[1][3], 0);
    EXPECT_EQ(m->HorseRanks[2].b[3][3], 1);
    EXPECT_EQ(m->display.Antalkusar, "2");
    expectConsistent(*m);
}

TEST(RankSetter, OutOfRangeCodesAreIgnored) {
    auto m = makeModel();
    rankClick(*m, 1, 1, 1);
    const auto before = m->HorseRanks;
    for (int code : {0, 16, 100, 116, 501, 515, 1001, -101, 99}) {
        m->RankClickCode = code;
        SetRankLeg(*m, 1);
    }
    m->RankClickCode = 101;
    SetRankLeg(*m, 0);
    SetRankLeg(*m, 8);
    EXPECT_EQ(std::memcmp(&before, &m->HorseRanks, sizeof before), 0);
}

TEST(RankSetter, LayoutIsEightyBytesPerLeg) {
    // The system file stores the 560 bytes of legs 1..7 in this order.
    auto m = makeModel();
    rankClick(*m, 3, 2, 12);
    const uint8_t* base = reinterpret_cast<const uint8_t*>(&m->HorseRanks[1]);
    EXPECT_EQ(base[2 * 80 + 0 * 16 + 12], 2);  // leg 3, rank row, horse 12
    EXPECT_EQ(base[2 * 80 + 2 * 16 + 12], 1);  // member flag of B
    EXPECT_EQ(base[2 * 80 + 2 * 16 + 0], 1);   // count of B
}

TEST(RankSetter, RandomClicksKeepTheBlocksConsistent) {
    auto m = makeModel();
    uint32_t seed = 12345;
    auto next = [&seed](int n) { seed = seed * 1103515245u + 12345u; return static_cast<int>((seed >> 16) % n); };
    for (int i = 0; i < 400; ++i) rankClick(*m, 1 + next(7), 1 + next(4), 1 + next(15));
    expectConsistent(*m);
    int total = 0;
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h) total += rankOf(*m, leg, h) != 0;
    EXPECT_EQ(m->display.Antalkusar, QString::number(total));
}

TEST(RankSetter, RectangleMarkingSequenceTogglesEachHorseOnce) {
    // The start-list window's rectangle: an undo of the press, then one call
    // per horse; coalesced into a single notice.
    auto m = makeModel();
    int notices = 0;
    QObject::connect(m.get(), &Model::changed, [&](unsigned) { ++notices; });
    rankClick(*m, 4, 2, 4);  // leg 4 horse 4 already B: the rectangle takes it away
    notices = 0;
    {
        Model::Batch batch(*m);
        rankClick(*m, 2, 2, 3);  // the press on the source box
        rankClick(*m, 2, 2, 3);  // its undo
        for (int leg = 2; leg <= 4; ++leg)
            for (int row = 3; row <= 6; ++row) rankClick(*m, leg, 2, row);
    }
    EXPECT_EQ(notices, 1);
    for (int leg = 2; leg <= 4; ++leg)
        for (int row = 3; row <= 6; ++row) EXPECT_EQ(rankOf(*m, leg, row), (leg == 4 && row == 4) ? 0 : 2);
    EXPECT_EQ(m->display.Antalkusar, "11");
}

}  // namespace
