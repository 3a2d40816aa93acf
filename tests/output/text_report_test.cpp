/*
 * Tests the plain-text report built from a Model. The report holds a header with its size lines,
 * the descriptive sections for ranks, winner counts, ABCD, start-number, point and other
 * conditions and the class list, and one block per coupon or row in the chosen range. The helpers
 * build a two-coupon ABCD system and one condition of each kind, and range() makes the
 * ReportOptions each call takes. Later tests cover the range helpers, the decoding and encoding of
 * the report file with or without a byte-order mark, and saving and loading through recorded
 * dialogs. The last test drives a ranked day through the real toggles and the system build and
 * compares the saved file with a fixture.
 */
#include "model/Model.h"
#include "output/TextReport.h"
#include "ranking/AbcdConditions.h"
#include "ranking/AbcdList.h"
#include "ranking/RankRecount.h"
#include "system/SystemBuild.h"

#include "ModelTest.h"
#include "Printers.h"
#include "RankMarks.h"
#include "SystemScenarios.h"
#include "TestEnv.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

using namespace textreport;
using Kind = RecordingDialogs::Kind;

namespace {

// Two coupons of the ABCD store over these ranks: coupon 1 takes the ranks
// A and B in leg 1 and 2, A in 3, 4 and 7, A to C in leg 5 and A and D in
// leg 6 (3x2x1x1x4x2x1 = 48 rows); coupon 2 takes only A (4 rows). Mode "V"
// with leg 1's own order 1 3 2 7 5 and the rest in order.
void buildAbcdSystem(Model& m) {
    // Each entry sets one horse's rank in one leg; legs 1 and 5 have two A horses, which the
    // ranking section joins with a dash, as in A:3-7.
    const struct {
        int leg, horse, rank;
    } ranks[] = {{1, 3, 1}, {1, 7, 1}, {1, 1, 2}, {2, 4, 1}, {2, 9, 2}, {3, 2, 1}, {4, 6, 1}, {5, 1, 1},
                 {5, 2, 1}, {5, 3, 2}, {5, 5, 3}, {6, 8, 1}, {6, 12, 4}, {7, 5, 1}};
    for (const auto& r : ranks) setHorseRank(m, r.leg, r.horse, r.rank);
    // Coupon 1's code per leg, with index 0 unused: code 1 takes only rank A, and the other codes
    // take the rank sets listed above; coupon 2 has code 1 in every leg.
    const int codes[8] = {0, 5, 5, 1, 1, 11, 7, 1};
    for (int leg = 1; leg <= 7; ++leg) {
        m.AbcdCouponTable.at(leg, 1) = static_cast<uint8_t>(codes[leg]);
        m.AbcdCouponTable.at(leg, 2) = 1;
        // Every leg starts with the identity reserve order; leg 1 is changed below.
        for (int s = 1; s <= 15; ++s) m.ReserveOrder[leg][s] = static_cast<uint8_t>(s);
    }
    // Leg 1's first five slots become 1 3 2 7 5, and slot 7 takes 4, the horse this pushed out, so
    // each horse still appears once. With horses 1, 3 and 7 on coupon 1, mode V takes the first
    // free slots and prints Res. 2, 5, while coupon 2's 3 and 7 leave Res. 1, 2.
    const uint8_t leg1Order[6] = {0, 1, 3, 2, 7, 5};
    for (int s = 1; s <= 5; ++s) m.ReserveOrder[1][s] = leg1Order[s];
    m.ReserveOrder[1][7] = 4;
    m.ReserveMode = 2;
    m.PlainCountUsed = 1;
    m.shown.CouponSystemBuilt = 1;
    m.CouponListCount = 2;
    m.CouponList[1] = 1;
    m.CouponList[2] = 2;
    // The row counts are set, not computed: the report prints 48 and 4 under the coupons and the
    // header's size lines from the three totals below.
    m.AbcdCouponRows[1] = 48;
    m.AbcdCouponRows[2] = 4;
    m.shown.SystemRowCount = 52;
    m.shown.BuiltRowCount = 52;
    m.FullSystemRows = 48;
}

// Every kind of condition once, and the ABCD class list.
void addConditions(Model& m) {
    // Every winner count is cleared first, so only the ones set below reach the report.
    for (int k = 0; k <= 7; ++k)
        for (int rank = 1; rank <= 4; ++rank) m.AllowedWinnerCounts[k][rank] = m.LockedWinnerCounts[k][rank] = 0;
    // A count is listed when it is allowed and not locked. A allows 0 to 3 but 3 is locked, giving
    // A: 0-1-2; D's only count 7 is both, so D prints -, and C allows none.
    for (int k = 0; k <= 3; ++k) m.AllowedWinnerCounts[k][1] = 1;
    m.LockedWinnerCounts[3][1] = 1;
    for (int k = 0; k <= 2; ++k) m.AllowedWinnerCounts[k][2] = 1;
    m.AllowedWinnerCounts[7][4] = 1;
    m.LockedWinnerCounts[7][4] = 1;

    // Only condition slot 4 is in use, so it prints as Villkor 1; with 0 forbidden and every count
    // from 3 locked, its allowed line reads 1-2.
    m.AbcdConditionLetters[0][0][4] = 2;
    m.AbcdConditionLetters[1][1][4] = 1;
    m.AbcdConditionLetters[1][3][4] = 1;
    m.AbcdConditionLetters[3][2][4] = 1;
    m.AbcdConditionForbiddenCounts[0][4] = 1;
    for (int k = 0; k <= 7; ++k) m.AbcdConditionLockedCounts[k][4] = k >= 3 ? 1 : 0;
    m.AbcdConditionsInUse = 1;

    // Start-number condition 2 marks horses 3 and 7 in leg 1, 4 in leg 2 and 1 in leg 4; with
    // count 0 forbidden, the report lists 1, 2 and 3 as allowed.
    m.StartNumberConditionDefined[2] = 1;
    m.DefinedStartNumberConditionCount = 1;
    m.StartNumberConditionComment[2] = QStringLiteral("Favoriter");
    m.StartNumberConditionMarks[1][3][2] = m.StartNumberConditionMarks[1][7][2] = 1;
    m.StartNumberConditionMarks[2][4][2] = 1;
    m.StartNumberConditionMarks[4][1][2] = 1;
    m.StartNumberConditionForbiddenCounts[0][2] = 1;
    m.StartNumberConditionForbiddenCounts[5][2] = 0;  // past the three legs: never listed

    // Point condition 5 gives points to horses 3 and 7 in leg 1. The sum range prints as allowed
    // and the product, in mode 0, as forbidden, its maximum written as mantissa times ten to the
    // number of zeros.
    m.PointConditionActive[5] = 1;
    m.ActivePointConditionCount = 1;
    m.PointConditionComment[5] = QStringLiteral("Poäng");
    m.PointConditionPoints[5][1][3] = 40;
    m.PointConditionPoints[5][1][7] = 25;
    m.PointConditionPoints[5][1][10] = 50;  // unranked: left out
    m.PointSumActive[5] = 1;
    m.PointSumMode[5] = 1;
    m.PointSumMin[5] = 10;
    m.PointSumMax[5] = 200;
    m.PointProductActive[5] = 1;
    m.PointProductMode[5] = 0;
    m.PointProductMinMantissa[5] = 1;
    m.PointProductMaxMantissa[5] = 100;
    m.PointProductMaxZeros[5] = 12;

    // The other conditions: forbidden occurrence counts per start number, and a group of horses 1
    // to 3 required in 2 to 4 legs. A group of horse 14 removes rows with more than one leg,
    // repeat and odd counts are banned, and two pair rules keep rows with exactly 1 pair and
    // remove rows with exactly 3.
    m.NumberOccurrenceForbidden[3][0] = m.NumberOccurrenceForbidden[3][1] = 1;
    m.NumberOccurrenceForbidden[12][7] = 1;
    for (int h : {1, 2, 3}) m.NumberGroupMember[h][2] = 1;
    m.NumberGroupRequire[2] = 1;
    m.NumberGroupMinLegs[2] = 2;
    m.NumberGroupMaxLegs[2] = 4;
    m.NumberGroupMember[14][5] = 1;
    m.NumberGroupRemove[5] = 1;
    m.NumberGroupMaxLegs[5] = 1;
    m.NumberGroupRequire[7] = 1;  // no members: left out
    m.RepeatCountBans[1] = m.RepeatCountBans[3] = 1;
    m.OddCountBans[0] = 1;
    m.PairConditions[1] = 1;
    m.PairConditions[3] = 2;

    // Four class rows of label, number and share; the report keeps only the rows whose share is
    // neither 0 % nor Nej, here the first and the fourth.
    const char* const cells[4][3] = {{"7  0  0  0", " 1", "100 %"},
                                     {"6  1  0  0", " 2", "   0 %"},
                                     {"6  0  1  0", " 3", "  Nej "},
                                     {"5  2  0  0", " 4", " 12 %"}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c) m.AbcListCells[r + 1][c] = QString::fromLatin1(cells[r][c]);
}

// system adds the descriptive sections; first and last choose the coupons or rows to write.
ReportOptions range(int first, int last, bool system = false) {
    ReportOptions o;
    o.system = system;
    o.first = first;
    o.last = last;
    return o;
}

// The lines after the header (five lines for a coupon system).
QStringList afterHeader(const QStringList& lines, int header = 5) { return lines.mid(header); }

}  // namespace

using TextReport = ModelTest<>;

TEST_F(TextReport, WholeReportOfACouponSystem) {
    buildAbcdSystem(m);
    addConditions(m);
    m.SystemName = QStringLiteral("Lördagssystem");
    m.SystemDate = QStringLiteral("2026-12-19");
    const QStringList expected = {
        "Lördagssystem  2026-12-19",
        "",
        "Storlek: 52 rader, 2 kuponger.",
        "Inom ramen: 48 rader.",
        "Utvalda: 52 rader.",
        "",
        "",
        "Ranking",
        "Avd 1   A:3-7   B:1   C:-   D:-",
        "Avd 2   A:4   B:9   C:-   D:-",
        "Avd 3   A:2   B:-   C:-   D:-",
        "Avd 4   A:6   B:-   C:-   D:-",
        "Avd 5   A:1-2   B:3   C:5   D:-",
        "Avd 6   A:8   B:-   C:-   D:12",
        "Avd 7   A:5   B:-   C:-   D:-",
        "",
        "Antal A-D vinnare",
        "A: 0-1-2",
        "B: 0-1-2",
        "C: -",
        "D: -",
        "",
        "",
        "Villkor på ABCD, 1 st.",
        "",
        "Villkor 1",
        "Avd 1: AC",
        "Avd 2: -",
        "Avd 3: B",
        "Avd 4: -",
        "Avd 5: -",
        "Avd 6: -",
        "Avd 7: -",
        "Tillåtna: 1-2",
        "",
        "",
        "Villkor på startnr, 1 st",
        "",
        "Villkor 1 på startnr.  Favoriter",
        "Avd 1:  3  7",
        "Avd 2:  4",
        "Avd 3:  -",
        "Avd 4:  1",
        "Avd 5:  -",
        "Avd 6:  -",
        "Avd 7:  -",
        "Tillåtna:  1  2  3",
        "",
        "",
        "Villkor på vinstchanser/poäng, 1 st",
        "",
        "Villkor 1 på vinstchanser/poäng.  Poäng",
        "Avd 1:  3-40 p  7-25 p",
        "Avd 2:  -",
        "Avd 3:  -",
        "Avd 4:  -",
        "Avd 5:  -",
        "Avd 6:  -",
        "Avd 7:  -",
        "Tillåten radsumma: 10 - 200",
        "Förjuden radprodukt: 1 - 100*10^12",
        "",
        "",
        "Övriga villkor på startnr",
        "Nr  Förbjudna antal",
        " 3   0  1  ",
        "12   7  ",
        "",
        "Nr  1  2  3    Krav 2-4",
        "Nr  14    Tar bort 0-1",
        "Förbjudet antal lika nr: 1 3",
        "Förbjudet antal udda nr: 0",
        "Raderna har exakt 1 par.",
        "Rader med exakt 3 par har tagits bort.",
        "",
        "",
        "Vinstchanser utan ev. tilläggsvillkor och reduc.",
        "  A B C D    7 rätt",
        "7  0  0  0  100 %",
        "5  2  0  0   12 %",
        "",
        "",
        "Kupong 1",
        "Avd 1:  1 3 7    Res. 2, 5",
        "Avd 2:  4 9    Res. 1, 2",
        "Avd 3:  2    Res. 1, 3",
        "Avd 4:  6    Res. 1, 2",
        "Avd 5:  1 2 3 5    Res. 4, 6",
        "Avd 6:  8 12    Res. 1, 2",
        "Avd 7:  5    Res. 1, 2",
        "3x2x1x1x4x2x1 = 48 rader",
        "",
        "Kupong 2",
        "Avd 1:  3 7    Res. 1, 2",
        "Avd 2:  4    Res. 1, 2",
        "Avd 3:  2    Res. 1, 3",
        "Avd 4:  6    Res. 1, 2",
        "Avd 5:  1 2    Res. 3, 4",
        "Avd 6:  8    Res. 1, 2",
        "Avd 7:  5    Res. 1, 2",
        "2x1x1x1x2x1x1 = 4 rader",
    };
    const QStringList got = BuildTextReport(m, range(1, 2, true));
    EXPECT_EQ(got, expected);
    // After the whole-list comparison, the first differing line is named, so a failure shows where
    // the texts part.
    for (int i = 0; i < std::min(got.size(), expected.size()); ++i)
        if (got[i] != expected[i]) {
            ADD_FAILURE() << "first difference at line " << i + 1 << ": '" << got[i].toStdString() << "'";
            break;
        }
}

TEST_F(TextReport, EmptySectionsSayTheyAreMissing) {
    buildAbcdSystem(m);
    // With no conditions set, each condition section prints its missing line instead of a listing.
    const QStringList lines = BuildTextReport(m, range(1, 0, true));
    for (const char* line : {"Villkor på ABCD finns ej.", "Villkor på startnr finns ej", "Villkor på vinstchanser/poäng finns ej",
                             "Övriga villkor på startnr finns ej", "A: -"})
        EXPECT_TRUE(lines.contains(QString::fromUtf8(line))) << line;
    // A range whose last number is below its first: no coupons.
    EXPECT_FALSE(lines.join(QLatin1Char('\n')).contains(QStringLiteral("Kupong")));
}

TEST_F(TextReport, TitleOfAnUnnamedSystemAndTheSharedDate) {
    buildAbcdSystem(m);
    // NN and DD act as an unset name and date: such a name gives the same title as an empty one,
    // and the title carries a date only when a real one is set.
    const struct {
        const char *name, *date, *title, *dateAfter;
    } cases[] = {
        {"NN", "DD", "Quorel V75", ""},
        {"", "", "Quorel V75", ""},
        {"NN", "2026-12-20", "Quorel V75  2026-12-20", "2026-12-20"},
        {"Mitt", "DD", "Mitt", ""},
    };
    for (const auto& c : cases) {
        m.SystemName = QString::fromUtf8(c.name);
        m.SystemDate = QString::fromUtf8(c.date);
        // Composing alone, as an open report checks itself, leaves the date be.
        EXPECT_EQ(ComposeTextReport(m, range(1, 0)), BuildTextReport(m, range(1, 0)));
        // The Build call above may have changed the date, so it is set again before checking
        // Compose on its own.
        m.SystemDate = QString::fromUtf8(c.date);
        EXPECT_EQ(ComposeTextReport(m, range(1, 0)).first(), QString::fromUtf8(c.title)) << c.name << " " << c.date;
        EXPECT_EQ(m.SystemDate, QString::fromUtf8(c.date));
        EXPECT_EQ(BuildTextReport(m, range(1, 0)).first(), QString::fromUtf8(c.title)) << c.name << " " << c.date;
        // Build leaves the date it used in the model: a real date stays and DD becomes empty.
        EXPECT_EQ(m.SystemDate, QString::fromUtf8(c.dateAfter));
    }
}

TEST_F(TextReport, WithoutTheDescriptionOnlyHeaderAndRange) {
    buildAbcdSystem(m);
    ReportOptions o = range(2, 2);
    // With range off, only the five header lines are written.
    o.range = false;
    EXPECT_EQ(BuildTextReport(m, o).size(), 5);
    const QStringList lines = BuildTextReport(m, range(2, 2));
    // With it, two blank lines, the coupon heading, seven leg lines and the product line follow
    // the header, 5 + 1 + 10 lines in all.
    EXPECT_EQ(lines.size(), 5 + 1 + 10);
    EXPECT_EQ(lines[7], "Kupong 2");

    Model none;
    // A model with nothing built gives an empty report.
    EXPECT_TRUE(BuildTextReport(none, range(1, 1, true)).isEmpty());
}

TEST_F(TextReport, SingleRows) {
    m.shown.SingleRowsPresent = 1;
    m.shown.RowCount = 20;
    m.FullSystemRows = 900;
    // Row 12's start numbers per leg, with index 0 unused; every other row has horse 1 in every
    // leg.
    const int row12[8] = {0, 1, 4, 2, 7, 3, 1, 5};
    for (int r = 1; r <= 20; ++r)
        for (int leg = 1; leg <= 7; ++leg) m.RowTable.at(leg, r) = r == 12 ? row12[leg] : 1;
    m.SingleRowPointPercent[1][3] = 60;
    m.SingleRowPointPercent[1][7] = 40;
    m.shown.CouponSystemBuilt = 1;  // an earlier coupon system: single rows come first
    m.CouponListCount = 3;

    // Single rows print as their number and the legs' start numbers joined with dashes; the header
    // has no Utvalda line, and without system no description follows.
    QStringList lines = BuildTextReport(m, range(12, 13));
    EXPECT_EQ(lines, (QStringList{"Quorel V75", "", "Storlek: 20 rader", "Inom ramen: 900 rader.", "", "12. 1-4-2-7-3-1-5",
                                  "13. 1-1-1-1-1-1-1"}));
    lines = BuildTextReport(m, range(1, 0, true));
    const int at = lines.indexOf(QStringLiteral("  A B C D    7 rätt"));
    ASSERT_GT(at, 0);
    // For single rows the class list is followed by each leg's point percentages as horse-percent
    // pairs, and legs with none are shown bare.
    EXPECT_EQ(lines.mid(at + 1), (QStringList{"", "Avd 1:  3-60 %  7-40 %", "Avd 2:", "Avd 3:", "Avd 4:", "Avd 5:", "Avd 6:", "Avd 7:", ""}));
    // The range text counts rows, and the default last row is 20, all rows, as they stay under the
    // 500-row cap.
    EXPECT_EQ(SizeText(m), "(totalt 20 rader)");
    EXPECT_EQ(DefaultLast(m), 20);
}

// The reserve text of a leg by mode and store.
TEST_F(TextReport, ReserveTextsByModeAndStore) {
    // One coupon with all fifteen horses in leg 1 and horse 1 elsewhere, in
    // each store; leg 1's order is reversed (slot 14 holds 2, slot 15 holds 1).
    std::unique_ptr<Model> owned;
    // Each call replaces the owned model, so the returned reference holds only until the next call
    // and every case gets a fresh model. In the ABCD store every horse of leg 1 takes rank A; in
    // the conditioned store leg 1 holds mask 0x7FFF and the other legs hold horse 1.
    auto build = [&owned](bool abcd) -> Model& {
        owned = std::make_unique<Model>();
        Model& m = *owned;
        for (int leg = 1; leg <= 7; ++leg)
            for (int s = 1; s <= 15; ++s) m.ReserveOrder[leg][s] = static_cast<uint8_t>(leg == 1 ? 16 - s : s);
        m.shown.CouponSystemBuilt = 1;
        m.CouponListCount = 1;
        m.CouponList[1] = 1;
        if (abcd) {
            for (int h = 1; h <= 15; ++h) setHorseRank(m, 1, h, 1);
            for (int leg = 2; leg <= 7; ++leg) setHorseRank(m, leg, 1, 1);
            for (int leg = 1; leg <= 7; ++leg) m.AbcdCouponTable.at(leg, 1) = 1;
        } else {
            m.PlainCountUsed = 0;
            m.RowTableHolds = Model::RowTableContent::CouponMasks;
            m.RowTable.at(1, 1) = 0x7FFF;
            for (int leg = 2; leg <= 7; ++leg) m.RowTable.at(leg, 1) = 1;
        }
        return m;
    };
    // Leg 1 has no free horse: the ABCD store then writes no reserves in mode V, while the
    // conditioned store completes from slots 14 and 15, giving 2 and 1. Leg 2 holds horse 1, so V
    // and L give 2 and 3, and mode F prints the fixed pair as it is, zeros included.
    const struct {
        const char* what;
        bool abcd;
        int mode;
        uint8_t fixed1, fixed2;
        const char *leg1, *leg2;
    } cases[] = {
        {"V, ABCD, no horse free", true, 2, 1, 2, "Avd 1:  1 2 3 4 5 6 7 8 9 10 11 12 13 14 15", "Avd 2:  1    Res. 2, 3"},
        {"V, conditioned, slots 14 and 15", false, 2, 1, 2, "Avd 1:  1 2 3 4 5 6 7 8 9 10 11 12 13 14 15    Res. 2, 1",
         "Avd 2:  1    Res. 2, 3"},
        {"F with 0 and 0", false, 3, 0, 0, "Avd 1:  1 2 3 4 5 6 7 8 9 10 11 12 13 14 15    Res. 0, 0", "Avd 2:  1    Res. 0, 0"},
        {"F with 0 and 6", true, 3, 0, 6, "Avd 1:  1 2 3 4 5 6 7 8 9 10 11 12 13 14 15    Res. 0, 6", "Avd 2:  1    Res. 0, 6"},
        {"-", false, 1, 1, 2, "Avd 1:  1 2 3 4 5 6 7 8 9 10 11 12 13 14 15", "Avd 2:  1"},
        {"L, benchmark in slot 15", true, 4, 1, 2, "Avd 1:  1 2 3 4 5 6 7 8 9 10 11 12 13 14 15    Res. 2, 1",
         "Avd 2:  1    Res. 2, 3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Model& m = build(c.abcd);
        m.ReserveMode = static_cast<uint8_t>(c.mode);
        // The fixed pair is set in every leg; only mode F prints it.
        for (int leg = 1; leg <= 7; ++leg) {
            m.FixedReserves[leg][1] = c.fixed1;
            m.FixedReserves[leg][2] = c.fixed2;
        }
        const QStringList lines = BuildTextReport(m, range(1, 1));
        ASSERT_EQ(lines.size(), 5 + 1 + 10);
        EXPECT_EQ(lines[8], QString::fromUtf8(c.leg1));
        EXPECT_EQ(lines[9], QString::fromUtf8(c.leg2));
        // Fifteen horses in leg 1 and one in each other leg give 15 rows.
        EXPECT_EQ(lines[15], "15x1x1x1x1x1x1 = 15 rader");
    }
}

TEST_F(TextReport, OneRowCouponSaysRad) {
    buildAbcdSystem(m);
    // Coupon 2 switches to code 2, rank B, which only legs 1 and 2 have, so the product is 0,
    // still written with the singular rad.
    for (int leg = 1; leg <= 7; ++leg) m.AbcdCouponTable.at(leg, 2) = 2;  // B: leg 1 and 2 have one, the rest none
    EXPECT_EQ(BuildTextReport(m, range(2, 2)).last(), "1x1x0x0x1x0x0 = 0 rad");
}

TEST_F(TextReport, RangeLimitsAndTypedNumbers) {
    buildAbcdSystem(m);
    // With 250 listed coupons the default last coupon is capped at 100 and a range of more than
    // 100 is refused, while a reversed range raises nothing.
    m.CouponListCount = 250;
    for (int c = 1; c <= 250; ++c) m.CouponList[c] = 1;
    EXPECT_EQ(SizeText(m), "(totalt 250 kuponger)");
    EXPECT_EQ(DefaultLast(m), 100);
    EXPECT_EQ(RangeProblem(m, 1, 100), "");
    EXPECT_EQ(RangeProblem(m, 1, 101), "Högst 100 kuponger i taget. Ändra!");
    EXPECT_EQ(RangeProblem(m, 50, 10), "");
    // A typed number counts only from 1 to the list size, leading blanks allowed; anything else
    // returns the given fallback, here 7.
    const struct {
        const char* typed;
        int result;
    } typed[] = {{"12", 12}, {"250", 250}, {"0", 7}, {"300", 7}, {"abc", 7}, {"", 7}, {"-3", 7}, {" 9", 9}};
    for (const auto& t : typed) EXPECT_EQ(TakeRangeNumber(m, QString::fromLatin1(t.typed), 7), t.result) << t.typed;

    // Single rows cap a report at 500 and accept any typed row up to the row count.
    Model rows;
    rows.shown.SingleRowsPresent = 1;
    rows.shown.RowCount = 800;
    EXPECT_EQ(DefaultLast(rows), 500);
    EXPECT_EQ(RangeProblem(rows, 1, 500), "");
    EXPECT_EQ(RangeProblem(rows, 1, 501), "Högst 500 rader i taget. Ändra!");
    EXPECT_EQ(TakeRangeNumber(rows, QStringLiteral("800"), 1), 800);

    // With nothing listed, every typed number falls back.
    Model none;
    EXPECT_EQ(SizeText(none), "(totalt 0 kuponger)");
    EXPECT_EQ(TakeRangeNumber(none, QStringLiteral("1"), 0), 0);
}

// ---- The text file

TEST(TextReportFile, Windows1252RoundTripByteForByte) {
    // Hand-written: "Kupong 1", "Avd 1:  1 3 7", an empty line, "Lördag åäö" in Windows-1252.
    const QByteArray bytes("Kupong 1\r\nAvd 1:  1 3 7\r\n\r\nL\xF6rdag \xE5\xE4\xF6\r\n");
    // Without a mark the bytes decode as a single-byte text, no mark is kept, and encoding writes
    // the same bytes back with CR LF line ends.
    const ReportFile f = DecodeReportFile(bytes);
    EXPECT_EQ(f.lines, (QStringList{"Kupong 1", "Avd 1:  1 3 7", "", "Lördag åäö"}));
    EXPECT_FALSE(f.bomEncoding.has_value());
    EXPECT_EQ(EncodeReportFile(f.lines, f.bomEncoding), bytes);
}

TEST(TextReportFile, AFileWithAMarkIsSavedBackWithIt) {
    const struct {
        const char* what;
        QByteArray bytes;
        QStringConverter::Encoding encoding;
    } cases[] = {
        {"UTF-8", QByteArray("\xEF\xBB\xBF" "L\xC3\xB6rdag\r\n\xE2\x82\xAC 5\r\n"), QStringConverter::Utf8},
        {"UTF-16 LE", QByteArray("\xFF\xFE" "L\0\xF6\0r\0\r\0\n\0", 12), QStringConverter::Utf16LE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ReportFile f = DecodeReportFile(c.bytes);
        ASSERT_TRUE(f.bomEncoding.has_value());
        EXPECT_EQ(*f.bomEncoding, c.encoding);
        // The mark is taken off and is not read as the first character.
        EXPECT_FALSE(f.lines.first().startsWith(QChar(0xFEFF)));
        EXPECT_EQ(EncodeReportFile(f.lines, f.bomEncoding), c.bytes);
    }
    EXPECT_EQ(DecodeReportFile(cases[0].bytes).lines, (QStringList{"Lördag", "€ 5"}));
    // A file of nothing but its mark keeps it.
    for (const auto& c : cases) {
        // The mark alone is 3 bytes for UTF-8 and 2 for UTF-16.
        const QByteArray mark = c.bytes.left(c.encoding == QStringConverter::Utf8 ? 3 : 2);
        const ReportFile f = DecodeReportFile(mark);
        EXPECT_TRUE(f.lines.isEmpty()) << c.what;
        EXPECT_EQ(EncodeReportFile(f.lines, f.bomEncoding), mark) << c.what;
    }
    // Bytes that only look like UTF-16 are no mark.
    EXPECT_FALSE(DecodeReportFile(QByteArray("a\0b\0", 4)).bomEncoding.has_value());
}

TEST(TextReportFile, AUtf32UnitBeyondTheCodeSpaceReadsAsAReplacementAndSavesAsOne) {
    // "a", 0x110000, U+1F600, then a line break.
    const QByteArray bytes("\xFF\xFE\0\0" "a\0\0\0" "\0\0\x11\0" "\0\xF6\x01\0" "\r\0\0\0\n\0\0\0", 24);
    const ReportFile f = DecodeReportFile(bytes);
    ASSERT_EQ(f.bomEncoding, QStringConverter::Utf32LE);
    const QString expected = QStringLiteral("a") + QChar(QChar::ReplacementCharacter) + QString::fromUcs4(U"\U0001F600");
    EXPECT_EQ(f.lines, QStringList{expected});
    const QByteArray saved = EncodeReportFile(f.lines, f.bomEncoding);
    // The unit beyond U+10FFFF reads as U+FFFD and is saved as that code, so the saved bytes
    // differ there but decode to the same lines.
    EXPECT_EQ(saved, QByteArray("\xFF\xFE\0\0" "a\0\0\0" "\xFD\xFF\0\0" "\0\xF6\x01\0" "\r\0\0\0\n\0\0\0", 24));
    EXPECT_EQ(DecodeReportFile(saved).lines, f.lines);
}

// Paths lie in a fresh temporary folder, and the recorded dialogs hand out the queued file names
// in turn.
struct TextReportFiles : ModelTest<> {
    QString out(const QString& name) const { return dir.path() + QLatin1Char('/') + name; }
    QTemporaryDir dir;
};

TEST_F(TextReportFiles, SaveAsksBeforeOverwritingAndForcesTxt) {
    // The chosen name's .doc is replaced by .txt, that path is returned, and the lines are written
    // as single-byte text with CR LF.
    dialogs.files.push_back(out(QStringLiteral("rapport.doc")));
    EXPECT_EQ(SaveReportFile(m, {"a", "å"}, std::nullopt, QString()), out(QStringLiteral("rapport.txt")));
    EXPECT_EQ(readBytes(out(QStringLiteral("rapport.txt"))), QByteArray("a\r\n\xE5\r\n"));
    EXPECT_EQ(dialogs.fileRequests.back().filter, "Textfil (*.txt)");

    // Choosing rapport adds .txt, and as that file exists Save asks before overwriting. The
    // recorded answer lets nothing be written and no path come back, and the dialog opened on the
    // earlier path that was passed in.
    dialogs.files.push_back(out(QStringLiteral("rapport")));
    EXPECT_EQ(SaveReportFile(m, {"b"}, std::nullopt, out(QStringLiteral("rapport.txt"))), std::nullopt);
    EXPECT_EQ(dialogs.texts(Kind::Question), QStringList{"Ska filen rapport.txt skrivas över?"});
    EXPECT_EQ(dialogs.fileRequests.back().fileName, out(QStringLiteral("rapport.txt")));
    EXPECT_EQ(readBytes(out(QStringLiteral("rapport.txt"))), QByteArray("a\r\n\xE5\r\n"));

    // A folder that does not exist makes the save fail with a notice.
    dialogs.files.push_back(out(QStringLiteral("saknas/r.txt")));
    EXPECT_EQ(SaveReportFile(m, {"b"}, std::nullopt, QString()), std::nullopt);
    EXPECT_EQ(dialogs.texts(Kind::Notice), QStringList{"Ställ in admin.rättigheter först."});
}

TEST_F(TextReportFiles, LoadReportsAMissingFile) {
    // A missing file is looked for with .txt in place of its extension and reported; a second call
    // with no name queued counts as cancelled and shows nothing.
    dialogs.files.push_back(out(QStringLiteral("borta.xyz")));
    EXPECT_EQ(LoadReportFile(m, QString()), std::nullopt);
    EXPECT_EQ(dialogs.texts(Kind::Information), QStringList{"Filen " + out(QStringLiteral("borta.txt")) + " finns ej."});
    EXPECT_EQ(LoadReportFile(m, QString()), std::nullopt);  // cancelled
    EXPECT_EQ(dialogs.texts(Kind::Information).size(), 1);

    writeBytes(out(QStringLiteral("finns.txt")), "rad 1\r\nrad 2\r\n");
    dialogs.files.push_back(out(QStringLiteral("finns")));
    QString path;
    // The optional out pointer receives the path of the file read.
    const auto f = LoadReportFile(m, QString(), &path);
    ASSERT_TRUE(f.has_value());
    EXPECT_EQ(f->lines, (QStringList{"rad 1", "rad 2"}));
    EXPECT_EQ(path, out(QStringLiteral("finns.txt")));
}

TEST_F(TextReportFiles, AReportOfARankedDayListsOnlyTheClassesWithRowsLeft) {
    // A and B in every leg and a C in leg 7: fifteen classes. At most one A
    // in legs 1 and 2 leaves parts of classes and nothing of "6 0 1 0";
    // seven A and seven B winners are not allowed ("7 0 0 0" and "0 7 0 0"
    // at 0 %); "1 6 0 0" is struck out; "0 7 0 0" is struck out and taken
    // back, after which the list writes its 0 % in four places.
    scenario::start(m);
    const char* const legs[7] = {"AB", "AB", "AB", "AB", "AB", "AB", "ABC"};
    scenario::rank(m, legs);
    ToggleWinnerCount(m, 1, 7);
    ToggleWinnerCount(m, 2, 7);
    // Finds a class by its label in the list's first column and toggles that row as a click would,
    // failing the test when none of the 120 rows has it.
    auto clickClass = [this](const char* label) {
        for (int row = 1; row <= 120; ++row)
            if (m.AbcListCells[row][0] == QLatin1String(label)) {
                m.AbcListClickCol = 0;
                m.AbcListClickRow = row;
                ToggleAbcdListRow(m);
                return;
            }
        ADD_FAILURE() << "no class " << label;
    };
    // Click code 10 + leg selects that leg's cell of condition 1; code 2 then toggles one of its
    // allowed counts.
    for (int leg : {1, 2}) {
        m.AbcdConditionClick = 10 + leg;
        ToggleAbcdConditionCell(m, 1);
    }
    m.AbcdConditionClick = 2;
    ToggleAbcdConditionCount(m, 1);
    clickClass("1  6  0  0");
    clickClass("0  7  0  0");
    clickClass("0  7  0  0");
    BuildMultiCouponSystemCommand(m);
    ASSERT_EQ(m.shown.CouponSystemBuilt, 1);
    m.SystemName = QStringLiteral("Lördag Åby");
    m.SystemDate = QStringLiteral("2026-12-19");

    const QStringList lines = BuildTextReport(m, range(1, 1, true));
    dialogs.files.push_back(out(QStringLiteral("klasser.txt")));
    ASSERT_TRUE(SaveReportFile(m, lines, std::nullopt, QString()));
    // The saved bytes must equal the stored fixture file exactly.
    EXPECT_EQ(readBytes(out(QStringLiteral("klasser.txt"))), readBytes(fixturePath(QStringLiteral("output/text_report_classes.txt"))));
}
