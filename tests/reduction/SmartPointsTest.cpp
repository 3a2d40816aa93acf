// The smart reduction's points: their scaling to whole-percent chances, the
// points cells and the row-count edit, and the fillers of the points grid.

#include "reduction/SmartPoints.h"

#include "ModelTest.h"
#include "RankMarks.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using SmartPoints = ModelTest<>;

// One case of the normalising: points for horses 1, 2, ... of leg 3 in order, and the whole
// percents expected for them in the same order. For example, points 1 and 2 give 33 and 67.
struct NormaliseCase {
    std::vector<int> points;  // of ranked horses 1, 2, ...
    std::vector<int> percents;
};

// The expected lists fix how leftover percent points are shared. Equal points can end with
// different percents: eight 5s give four 13s and four 12s, and fifteen 7s give five 6s and ten 7s.
// Both lists sum to 100. A horse with 0 points among three 1s still gets 1. Zero points everywhere
// stays all zeros.
TEST_F(SmartPoints, PointsBecomeWholePercentsThatSumToAHundred) {
    const NormaliseCase cases[] = {
        {{1, 1, 1}, {34, 33, 33}},
        {{1, 2}, {33, 67}},
        {{5, 5, 5, 5, 5, 5, 5, 5}, {13, 13, 13, 13, 12, 12, 12, 12}},
        {{3, 3, 2}, {37, 38, 25}},
        {{0, 1, 1, 1}, {1, 33, 33, 33}},
        {{100}, {100}},
        {{0, 0, 0}, {0, 0, 0}},
        {{7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7}, {6, 6, 6, 6, 6, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7}},
    };
    for (const NormaliseCase& c : cases) {
        // A fresh Model for each case, so that ranks and points from an earlier case cannot reach
        // this leg.
        Model fresh;
        for (size_t i = 0; i < c.points.size(); ++i) {
            const int h = static_cast<int>(i) + 1;
            // Ranks cycle 1..4, so every horse with points in the case is ranked and counts in the
            // sum.
            setHorseRank(fresh, 3, h, 1 + static_cast<int>(i) % 4);
            fresh.SingleRowPoints[3][h] = static_cast<uint8_t>(c.points[i]);
        }
        NormalizeSingleRowPoints(fresh);
        std::vector<int> got;
        for (size_t i = 0; i < c.points.size(); ++i) got.push_back(fresh.SingleRowPointPercent[3][static_cast<int>(i) + 1]);
        EXPECT_EQ(got, c.percents) << "points " << testing::PrintToString(c.points);
    }
}

// Ranked horses 4 and 9 hold 10 and 30 of the 40 ranked points, so they get 25 and 75. Horse 2 has
// more points than either, but it is unranked and ends at 0.
TEST_F(SmartPoints, AnUnrankedHorseGetsNoChanceWhateverItsPoints) {
    setHorseRank(m, 1, 4, 1);
    setHorseRank(m, 1, 9, 2);
    m.SingleRowPoints[1][4] = 10;
    m.SingleRowPoints[1][9] = 30;
    m.SingleRowPoints[1][2] = 80;  // unranked
    // A leftover percent on the unranked horse: normalising must overwrite it, not merely pass
    // over it.
    m.SingleRowPointPercent[1][2] = 50;
    NormalizeSingleRowPoints(m);
    EXPECT_EQ(m.SingleRowPointPercent[1][4], 25);
    EXPECT_EQ(m.SingleRowPointPercent[1][9], 75);
    EXPECT_EQ(m.SingleRowPointPercent[1][2], 0);
    // A leg without ranked horses has no chances at all.
    for (int h = 1; h <= 15; ++h) EXPECT_EQ(m.SingleRowPointPercent[2][h], 0);
}

// One typed text for a points cell, the points held before it, the points expected afterwards and
// the text the cell must show.
struct CellCase {
    const char* typed;
    int stored;     // before
    int after;      // SingleRowPoints afterwards
    const char* shown;
};

// Leading spaces, a plus sign and leading zeros are taken. Text over 100, negative, non-digit,
// decimal, with a trailing space, empty, a lone sign or too long for an int leaves the held
// points, and the cell shows them again. Padding puts three spaces before one digit, one before
// two digits and none before 100.
TEST_F(SmartPoints, APointsCellStoresAWholeNumberFrom0To100AndShowsItPadded) {
    const CellCase cases[] = {
        {"7", 0, 7, "   7"},       {"45", 0, 45, " 45"},      {"100", 0, 100, "100"},   {"  12", 0, 12, " 12"},
        {"0", 9, 0, "   0"},       {"+8", 0, 8, "   8"},      {"007", 0, 7, "   7"},   {"101", 30, 30, " 30"},
        {"-1", 30, 30, " 30"},     {"abc", 30, 30, " 30"},    {"7.5", 30, 30, " 30"},  {"7 ", 30, 30, " 30"},
        {"", 30, 30, " 30"},       {"-", 5, 5, "   5"},       {"99999999999", 5, 5, "   5"},
    };
    for (const CellCase& c : cases) {
        // The held value is set before each case because a refused text must leave exactly this
        // value.
        m.SingleRowPoints[4][11] = static_cast<uint8_t>(c.stored);
        // 411 names leg 4, start number 11, the cell the points are read from below.
        EXPECT_EQ(StorePointsCell(m, 411, QString::fromLatin1(c.typed)), QString::fromLatin1(c.shown)) << c.typed;
        EXPECT_EQ(m.SingleRowPoints[4][11], c.after) << c.typed;
    }
    // The code names leg and start number: 715 is the last cell.
    StorePointsCell(m, 715, QStringLiteral("64"));
    EXPECT_EQ(m.SingleRowPoints[7][15], 64);
    // Only the named cell changes; its neighbour in the same leg stays 0.
    EXPECT_EQ(m.SingleRowPoints[7][14], 0);
}

// One row-count text with TargetRowCount before and after it, the replacement text the edit
// returns and whether leaving the edit gives a notice.
struct RowCountCase {
    const char* text;
    int before;
    int after;
    const char* replacement;  // nullptr: the text stays as typed
    bool noticeOnLeaving;
};

// A plain number is taken as typed. A negative value or "-0" becomes 0 and the text is replaced by
// "0". Text with no whole number ("x", "-", "12a") keeps the count, and its text comes back. Empty
// text keeps the count silently until the edit is left. Forms with a leading zero, space or plus
// are taken but give a notice on leaving.
TEST_F(SmartPoints, TheRowCountEditFollowsItsTextAndWarnsOnLeavingAnOddForm) {
    const RowCountCase cases[] = {
        {"250", 0, 250, nullptr, false},  {"0", 40, 0, nullptr, false},     {"007", 0, 7, nullptr, true},
        {"-5", 40, 0, "0", false},        {"", 40, 40, nullptr, true},      {"x", 40, 40, "40", false},
        {"-0", 40, 0, "0", false},        {" -00", 40, 0, "0", false},
        {"-", 40, 40, "40", false},       {" 12", 0, 12, nullptr, true},    {"+3", 0, 3, nullptr, true},
        {"12a", 9, 9, "9", false},
    };
    for (const RowCountCase& c : cases) {
        m.TargetRowCount = c.before;
        const std::optional<QString> shown = RowCountEdited(m, QString::fromLatin1(c.text));
        EXPECT_EQ(m.TargetRowCount, c.after) << c.text;
        EXPECT_EQ(shown.has_value(), c.replacement != nullptr) << c.text;
        // The text the edit is left with is the replacement when one came back, otherwise what was
        // typed.
        const QString left = shown ? *shown : QString::fromLatin1(c.text);
        if (shown) EXPECT_EQ(*shown, QString::fromLatin1(c.replacement)) << c.text;
        EXPECT_EQ(RowCountNoticeOnLeaving(m, left), c.noticeOnLeaving) << c.text;
    }
}

// A key that leaves no number is refused only where the edit showed the count
// in force; elsewhere (an empty text, an odd form of the count) it is taken
// and the count comes back.
TEST_F(SmartPoints, TheRowCountEditRefusesAKeyOnlyOverTheCountItShows) {
    // The edit text before the key and the text the key would make.
    const struct {
        const char* before;
        const char* text;
        bool refused;
    } cases[] = {
        {"120", "120x", true}, {"120", "-", true},    {"120", " ", true},     {"120", "", false},
        {"120", "-120", false}, {"120", "+120", false}, {"", "x", false},       {" 120", " 120x", false},
        {"0120", "0120x", false}, {"12", "12x", false},
    };
    // The count is 120 in every case. Only "120" is its plain form, so " 120", "0120" and "12" are
    // not the count in force, and a key over them is taken.
    m.TargetRowCount = 120;
    for (const auto& c : cases)
        EXPECT_EQ(RowCountKeyRefused(m, QString::fromLatin1(c.before), QString::fromLatin1(c.text)), c.refused)
            << c.before << " -> " << c.text;
}

TEST_F(SmartPoints, NeutralGivesEachRankedHorseAnEqualRoundedShare) {
    // Index 0 is unused. expected[n] is 100/n rounded to whole percents, e.g. 100/6 = 16.67 gives
    // 17 and 100/8 = 12.5 gives 12.
    const int expected[16] = {0, 100, 50, 33, 25, 20, 17, 14, 12, 11, 10, 9, 8, 8, 7, 7};
    for (int n = 1; n <= 15; ++n) {
        Model fresh;
        // Horses 15 down to 16-n are ranked, so horse 1 is ranked only when n is 15. The check
        // below uses h > 15 - n for that reason.
        for (int h = 1; h <= n; ++h) setHorseRank(fresh, 2, 16 - h, 1 + h % 4);
        fresh.SingleRowPoints[2][1] = 90;  // unranked unless n is 15
        fresh.SingleRowPoints[5][3] = 40;  // a leg without ranked horses
        NeutralPoints(fresh);
        for (int h = 1; h <= 15; ++h)
            EXPECT_EQ(fresh.SingleRowPoints[2][h], h > 15 - n ? expected[n] : 0) << "n " << n << " h " << h;
        // Neutral points also clear legs where no horse is ranked.
        EXPECT_EQ(fresh.SingleRowPoints[5][3], 0);
    }
}

TEST_F(SmartPoints, TheFillersCopyTheirColumnIntoThePoints) {
    m.PublicSharePercent[1][1] = 37;
    m.PublicSharePercent[7][15] = 4;  // unranked horses too
    // Every cell of the public share column is copied. Leg 7 horse 15 has no rank here, and it is
    // filled anyway.
    PublicSharesIntoPoints(m);
    EXPECT_EQ(m.SingleRowPoints[1][1], 37);
    EXPECT_EQ(m.SingleRowPoints[7][15], 4);

    // What the multi-coupon labels show counts, not the table behind them.
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h) m.results.multiShareLabels[leg][h] = QStringLiteral("   0");
    m.results.multiShareLabels[3][2] = QStringLiteral(" 42");
    m.results.multiShareLabels[3][3] = QStringLiteral("100");
    // A table value behind a zero label: the points must follow the label and stay 0.
    m.shown.SystemSharePercent[3][4] = 55;
    MultiCouponSharesIntoPoints(m);
    EXPECT_EQ(m.SingleRowPoints[3][2], 42);
    EXPECT_EQ(m.SingleRowPoints[3][3], 100);
    EXPECT_EQ(m.SingleRowPoints[3][4], 0);
    // The filler overwrites every cell. The 37 left by the previous filler is gone.
    EXPECT_EQ(m.SingleRowPoints[1][1], 0);

    m.shown.SingleRowSharePercent[6][6] = 18;
    // Reads the shown reduced shares; only leg 6 horse 6 has one here.
    ReducedSharesIntoPoints(m);
    EXPECT_EQ(m.SingleRowPoints[6][6], 18);
    // Cleared because the shown reduced share of this cell is 0.
    EXPECT_EQ(m.SingleRowPoints[3][2], 0);

    // "Läs in" copies a condition whether or not it is active or ever edited.
    m.PointConditionPoints[12][2][5] = 66;
    m.PointConditionActive[12] = 0;
    PointConditionIntoPoints(m, 12);
    EXPECT_EQ(m.SingleRowPoints[2][5], 66);
    EXPECT_EQ(m.SingleRowPoints[6][6], 0);
    // Condition 13 holds no points in this model, so loading it clears the 66 that condition 12
    // left.
    PointConditionIntoPoints(m, 13);
    EXPECT_EQ(m.SingleRowPoints[2][5], 0);
}

TEST_F(SmartPoints, NumberForms) {
    EXPECT_EQ(PaddedNumberText(0), QStringLiteral("   0"));
    EXPECT_EQ(PaddedNumberText(7), QStringLiteral("   7"));
    EXPECT_EQ(PaddedNumberText(42), QStringLiteral(" 42"));
    EXPECT_EQ(PaddedNumberText(100), QStringLiteral("100"));
    EXPECT_EQ(PlainNumberText(7), QStringLiteral("7"));
    // ReadWholeNumber covers the whole 32-bit range down to INT32_MIN, refuses 2^31 one past the
    // top, and refuses blank text.
    EXPECT_EQ(ReadWholeNumber(QStringLiteral("-2147483648")), std::optional<int>(INT32_MIN));
    EXPECT_EQ(ReadWholeNumber(QStringLiteral("2147483648")), std::nullopt);
    EXPECT_EQ(ReadWholeNumber(QStringLiteral("   ")), std::nullopt);
}

}  // namespace
