/*
 * Checks the ABCD combination table a fresh Model holds. Each of 16384 slots gives every one of
 * seven legs a letter from 1 to 4, in odometer order with leg 7 turning fastest. Each slot also
 * carries a class number naming how many of each letter it holds, plus filter planes with fixed
 * starting values. A last test checks that letter-set codes 1 to 15 and four-bit rank masks map to
 * each other both ways.
 */
#include "model/Model.h"

#include <gtest/gtest.h>

#include <map>
#include <tuple>

namespace {

// Spells slot n as seven letters, leg 1 first, by adding the letter value minus one to 'A'; slot 2
// gives "AAAAAAB".
QString letters(const AbcdCombinationTable& t, int n) {
    QString s;
    for (int leg = 1; leg <= 7; ++leg) s += QChar(u'A' + t.at(leg, n) - 1);
    return s;
}

// Recursive factorial; 7! = 5040 is the largest value needed, well inside int.
int factorial(int n) { return n <= 1 ? 1 : n * factorial(n - 1); }

}  // namespace

TEST(CombinationTable, OdometerOrderAndClassesOfKnownSlots) {
    Model m;
    struct Case { int slot; const char* letters; int cls; };
    // Slot 5 is "AAAAABA": leg 7 wraps from D back to A and leg 6 steps on, like an odometer. Its
    // class 2 equals slot 2's, since both hold six A and one B.
    const Case cases[] = {
        {1, "AAAAAAA", 1}, {2, "AAAAAAB", 2}, {4, "AAAAAAD", 4}, {5, "AAAAABA", 2}, {16384, "DDDDDDD", 120},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(letters(m.Combinations, c.slot), QString::fromLatin1(c.letters)) << c.slot;
        EXPECT_EQ(m.Combinations.at(AbcdCombinationTable::Class, c.slot), c.cls) << c.slot;
    }
}

TEST(CombinationTable, ClassesFollowDescendingLexicographicOrderWithMultinomialSizes) {
    Model m;
    // The 120 quadruples (a, b, c, d) summing to 7, in descending lexicographic order.
    std::map<int, std::tuple<int, int, int, int>> quadOfClass;
    int cls = 0;
    // Counting a down from 7, then b, then c, numbers the quadruples so that class 1 is (7,0,0,0),
    // seven A, and class 120 is (0,0,0,7), seven D.
    for (int a = 7; a >= 0; --a)
        for (int b = 7 - a; b >= 0; --b)
            for (int c = 7 - a - b; c >= 0; --c) quadOfClass[++cls] = {a, b, c, 7 - a - b - c};
    ASSERT_EQ(cls, 120);

    std::map<int, int> sizes;
    for (int n = 1; n <= 16384; ++n) {
        int count[5] = {};
        // count[0] stays unused because letters run 1 to 4.
        for (int leg = 1; leg <= 7; ++leg) ++count[m.Combinations.at(leg, n)];
        const int k = m.Combinations.at(AbcdCombinationTable::Class, n);
        ASSERT_EQ(quadOfClass[k], std::make_tuple(count[1], count[2], count[3], count[4])) << "slot " << n;
        ++sizes[k];
        // Odometer: n - 1 = sum (letter - 1) * 4^(7 - leg)
        int code = 0;
        // Reads the letters as base-4 digits with leg 1 most significant; slot 16384, all D, gives
        // 4^7 - 1 = 16383.
        for (int leg = 1; leg <= 7; ++leg) code = code * 4 + m.Combinations.at(leg, n) - 1;
        ASSERT_EQ(code, n - 1);
    }
    for (const auto& [k, q] : quadOfClass) {
        const auto [a, b, c, d] = q;
        // Class sizes must equal the multinomial 7!/(a!b!c!d!). For example, class 2 (six A, one
        // B) holds 7 slots, and the 120 sizes sum to 4^7 = 16384.
        EXPECT_EQ(sizes[k], factorial(7) / (factorial(a) * factorial(b) * factorial(c) * factorial(d))) << "class " << k;
    }
}

TEST(CombinationTable, FilterPlanesStartClosedButUnfiltered) {
    Model m;
    for (int n = 1; n <= 16384; ++n) {
        ASSERT_EQ(m.Combinations.at(AbcdCombinationTable::Pass, n), 0);
        ASSERT_EQ(m.Combinations.at(AbcdCombinationTable::HasRows, n), 0);
        ASSERT_EQ(m.Combinations.at(AbcdCombinationTable::WinnerCountsOk, n), 1);
        ASSERT_EQ(m.Combinations.at(AbcdCombinationTable::ClassNotExcluded, n), 1);
        ASSERT_EQ(m.Combinations.at(AbcdCombinationTable::ConditionsOk, n), 1);
    }
    // Plane-major layout: plane p, slot n at p * 16386 + n.
    EXPECT_EQ(m.Combinations.bytes()[8 * 16386 + 16384], 120);
    EXPECT_EQ(m.Combinations.bytes()[7 * 16386 + 2], 2);
}

TEST(CombinationTable, LetterSetCodesMapToRankMasks) {
    // Codes 1..4 are single letters, 15 is all four, and every code is a distinct set.
    EXPECT_EQ(abcd::codeToMask(1), 0b0001);
    EXPECT_EQ(abcd::codeToMask(4), 0b1000);
    EXPECT_EQ(abcd::codeToMask(5), 0b0011);   // A B
    EXPECT_EQ(abcd::codeToMask(10), 0b1100);  // C D
    EXPECT_EQ(abcd::codeToMask(14), 0b1110);  // B C D
    EXPECT_EQ(abcd::codeToMask(15), 0b1111);
    // Mapping all 15 codes to masks and back shows maskToCode inverts codeToMask, so no two codes
    // share a mask.
    for (int code = 1; code <= 15; ++code) EXPECT_EQ(abcd::maskToCode(abcd::codeToMask(code)), code);
}
