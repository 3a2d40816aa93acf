/*
 * Tests the Veikkaus coupon file writer. Helpers fill a Model with single rows, conditioned
 * coupons or fixed reserves. Each test then compares the lines from BuildVeikkausLines, encoded by
 * textfile::encode, or the result of WriteVeikkausCouponFile with the expected text. The fixture
 * gets m and the recording dialogs from ModelTest and adds a temporary directory. File names and
 * yes/no answers must be queued on dialogs before a write is called.
 */
#include "model/Model.h"
#include "model/TextFile.h"
#include "output/VeikkausFile.h"

#include "ModelTest.h"
#include "RankMarks.h"
#include "TestEnv.h"
#include "HorseMasks.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <bit>
#include <functional>
#include <initializer_list>
#include <vector>

using namespace veikkaus;
using Kind = RecordingDialogs::Kind;

namespace {

// Single rows 1..n, each given as its seven start numbers.
void singleRows(Model& m, std::initializer_list<std::array<int, 7>> rows) {
    // Points the row table at single rows and resets RowCount, so each call fills rows again from
    // row 1.
    m.RowTableHolds = Model::RowTableContent::SingleRows;
    m.shown.SingleRowsPresent = 1;
    m.shown.RowCount = 0;
    for (const auto& row : rows) {
        ++m.shown.RowCount;
        // RowTable is indexed (leg, row) with legs counted from 1, so leg n takes row[n - 1].
        for (int leg = 1; leg <= 7; ++leg) m.RowTable.at(leg, m.shown.RowCount) = row[leg - 1];
    }
}

// Coupons of the conditioned store, listed in the order given, each as its
// seven horse masks.
void conditionedCoupons(Model& m, std::initializer_list<std::array<int32_t, 7>> coupons) {
    // PlainCountUsed 0 picks the conditioned store, unlike the ABCD test, which sets it to 1.
    m.RowTableHolds = Model::RowTableContent::CouponMasks;
    m.PlainCountUsed = 0;
    m.shown.CouponSystemBuilt = 1;
    m.CouponListCount = 0;
    m.shown.SystemRowCount = 0;
    for (const auto& c : coupons) {
        const int n = ++m.CouponListCount;
        // The list maps each position to the coupon of the same number, so coupons are written in
        // the order given.
        m.CouponList[n] = n;
        int64_t rows = 1;
        for (int leg = 1; leg <= 7; ++leg) {
            m.RowTable.at(leg, n) = c[leg - 1];
            // A coupon's row count is the product of the horses marked per leg, e.g. 5 and 4
            // horses with five single legs give 20 rows.
            rows *= std::popcount(static_cast<unsigned>(c[leg - 1]));
        }
        m.shown.SystemRowCount += static_cast<int32_t>(rows);
    }
}

// Mode 3 writes the two fixed reserves of each leg in parentheses after that leg's horses. Legs
// are filled from 1 in the order the pairs are given.
void fixedReserves(Model& m, std::initializer_list<std::pair<int, int>> perLeg) {
    m.ReserveMode = 3;
    int leg = 1;
    for (const auto& [first, second] : perLeg) {
        m.FixedReserves[leg][1] = static_cast<uint8_t>(first);
        m.FixedReserves[leg][2] = static_cast<uint8_t>(second);
        ++leg;
    }
}

const std::array<int, 7> kRow1234567{1, 2, 3, 4, 5, 6, 7};
// Bit n-1 marks horse n, so this coupon is the mask form of kRow1234567.
const std::array<int32_t, 7> kCouponOneEach{1 << 0, 1 << 1, 1 << 2, 1 << 3, 1 << 4, 1 << 5, 1 << 6};

// These three values become the opening fields "S;27.12;5;" of every coupon line. stakeV75 keeps
// its default, which writes the stake field as 0,05.
VeikkausRequest defaultRequest() {
    VeikkausRequest r;
    r.trackCode = QStringLiteral("S");
    r.raceDate = QStringLiteral("27.12");
    r.firstRace = QStringLiteral("5");
    return r;
}

struct VeikkausFileTest : ModelTest<> {
    // Builds and encodes the fixture model's lines, giving the bytes a written file should hold.
    QByteArray bytes(const VeikkausRequest& r = defaultRequest()) { return textfile::encode(BuildVeikkausLines(m, r)); }
    QString path(const QString& name) const { return dir.path() + QLatin1Char('/') + name; }
    // The temporary directory is removed with the fixture, so each test writes into an empty
    // folder.
    QTemporaryDir dir;
};

}  // namespace

TEST_F(VeikkausFileTest, GoldenFiles) {
    const QByteArray oneEach = "1/2/3/4/5/6/7";
    const struct Case {
        const char* name;
        std::function<void(Model&, VeikkausRequest&)> setup;
        QByteArray expected;
    } cases[] = {
        {"no system", [](Model&, VeikkausRequest&) {}, "Yht;0;0,0\r\n"},
        {"one single row at 5 cents",
         [](Model& m, VeikkausRequest&) { singleRows(m, {kRow1234567}); },
         "S;27.12;5;T75;1/2/3/4/5/6/7;0,05;0,05\r\nYht;1;0,05\r\n"},
        {"one single row at 10 cents, RA75 stake",
         [](Model& m, VeikkausRequest& r) {
             // Both the ra75 game type and the RA75 stake are set, so the rate becomes 0,10 and
             // the stake field 0,1.
             singleRows(m, {kRow1234567});
             m.GameType = QStringLiteral("ra75");
             r.stakeV75 = false;
         },
         "S;27.12;5;T75;1/2/3/4/5/6/7;0,1;0,10\r\nYht;1;0,10\r\n"},
        {"the stake field does not change the rate",
         [](Model& m, VeikkausRequest& r) {
             // The stake flag alone changes only the stake field to 0,1. The price still uses the
             // 5-cent rate.
             singleRows(m, {kRow1234567});
             r.stakeV75 = false;
         },
         "S;27.12;5;T75;1/2/3/4/5/6/7;0,1;0,05\r\nYht;1;0,05\r\n"},
        {"20 and 21 rows",
         [](Model& m, VeikkausRequest&) {
             // 5 x 4 = 20 rows cost 1,0 and 7 x 3 = 21 rows cost 1,05, so the total line reads 2
             // coupons for 2,05.
             conditionedCoupons(m, {{maskOf({1, 2, 3, 4, 5}), maskOf({1, 2, 3, 4}), 1, 1, 1, 1, 1},
                                    {maskOf({1, 2, 3, 4, 5, 6, 7}), maskOf({2, 4, 6}), 1, 1, 1, 1, 1}});
         },
         "S;27.12;5;T75;1,2,3,4,5/1,2,3,4/1/1/1/1/1;0,05;1,0\r\n"
         "S;27.12;5;T75;1,2,3,4,5,6,7/2,4,6/1/1/1/1/1;0,05;1,05\r\n"
         "Yht;2;2,05\r\n"},
        {"F without a fixed reserve above 0",
         [](Model& m, VeikkausRequest&) {
             singleRows(m, {kRow1234567});
             // With no reserve above 0 in any leg, each leg is written with empty parentheses.
             fixedReserves(m, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}});
         },
         "S;27.12;5;T75;1()/2()/3()/4()/5()/6()/7();0,05;0,05\r\nYht;1;0,05\r\n"},
        {"F 0 and 6 in leg 1",
         [](Model& m, VeikkausRequest&) {
             singleRows(m, {kRow1234567});
             // A zero first reserve with 6 as the second is written as (6,0). Once any reserve is
             // set, the other legs show (0,0).
             fixedReserves(m, {{0, 6}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}});
         },
         "S;27.12;5;T75;1(6,0)/2(0,0)/3(0,0)/4(0,0)/5(0,0)/6(0,0)/7(0,0);0,05;0,05\r\nYht;1;0,05\r\n"},
        {"F 7 and 0 in leg 1",
         [](Model& m, VeikkausRequest&) {
             singleRows(m, {kRow1234567});
             fixedReserves(m, {{7, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}});
         },
         "S;27.12;5;T75;1(7,0)/2(0,0)/3(0,0)/4(0,0)/5(0,0)/6(0,0)/7(0,0);0,05;0,05\r\nYht;1;0,05\r\n"},
        {"F 0 and 6 in leg 1, 7 and 0 in leg 2, a fixed reserve on the coupon",
         [](Model& m, VeikkausRequest&) {
             singleRows(m, {kRow1234567});
             fixedReserves(m, {{0, 6}, {7, 0}, {3, 4}, {0, 0}, {0, 0}, {0, 0}, {0, 0}});
         },
         "S;27.12;5;T75;1(6,0)/2(7,0)/3(3,4)/4(0,0)/5(0,0)/6(0,0)/7(0,0);0,05;0,05\r\nYht;1;0,05\r\n"},
        {"V with 15 horses in a leg and 14 in another",
         [](Model& m, VeikkausRequest&) {
             // 0x7FFF marks horses 1 to 15. Clearing horse 9 leaves 14, so 15 x 14 = 210 rows at 5
             // cents cost 10,50.
             conditionedCoupons(m, {{0x7FFF, 0x7FFF & ~maskOf({9}), 1, 1, 1, 1, 1}});
             m.ReserveMode = 2;
             // Fills slots 1 to 15 of ReserveOrder[1] with horses 15 down to 1.
             for (int s = 1; s <= 15; ++s) m.ReserveOrder[1][s] = static_cast<uint8_t>(16 - s);
         },
         "S;27.12;5;T75;1,2,3,4,5,6,7,8,9,10,11,12,13,14,15(2,1)/1,2,3,4,5,6,7,8,10,11,12,13,14,15(9,15)/"
         "1(2,3)/1(2,3)/1(2,3)/1(2,3)/1(2,3);0,05;10,50\r\nYht;1;10,50\r\n"},
    };
    for (const Case& c : cases) {
        // Each case gets a new model so one case's setup cannot leak into the next. The recording
        // dialogs are attached to it.
        Model fresh;
        fresh.setDialogs(&dialogs);
        VeikkausRequest r = defaultRequest();
        c.setup(fresh, r);
        EXPECT_EQ(textfile::encode(BuildVeikkausLines(fresh, r)), c.expected) << c.name;
    }
}

// The hand-written file: coupons of the ABCD store listed coupon 2 first, mode
// "L" (the benchmark slot below 14, at 14 and at 15), the RA75 rate and stake,
// and a track code outside ASCII.
TEST_F(VeikkausFileTest, AbcdStoreWithNextLowerReservesMatchesTheHandWrittenFileAndIsWrittenAsIs) {
    // Legs 1 to 6 rank horses 1 and 2 first and horse 5 second. Leg 7 ranks horse 14 first and
    // horse 15 second.
    for (int leg = 1; leg <= 7; ++leg) {
        const bool last = leg == 7;
        const std::vector<int> a = last ? std::vector<int>{14} : std::vector<int>{1, 2};
        for (int h : a) setHorseRank(m, leg, h, 1);
        setHorseRank(m, leg, last ? 15 : 5, 2);
        m.AbcdCouponTable.at(leg, 1) = 1;  // A
        m.AbcdCouponTable.at(leg, 2) = 5;  // A, B
    }
    // PlainCountUsed 1 selects the ABCD coupon table instead of the conditioned masks.
    m.PlainCountUsed = 1;
    m.shown.CouponSystemBuilt = 1;
    m.CouponListCount = 2;
    // The list is reversed, so coupon 2 is written before coupon 1.
    m.CouponList[1] = 2;
    m.CouponList[2] = 1;
    // Mode 4 is the "L" mode named in the heading above.
    m.ReserveMode = 4;
    m.GameType = QStringLiteral("ra75");
    VeikkausRequest r;
    // The non-ASCII track code checks the byte encoding against the hand-written fixture.
    r.trackCode = QStringLiteral("ÅR");
    r.raceDate = QStringLiteral("03.01");
    r.firstRace = QStringLiteral("4");
    r.stakeV75 = false;
    const QByteArray expected = readBytes(fixturePath(QStringLiteral("veikkaus/abcd_lower_ra75.txt")));
    // Stops the test if the fixture could not be read, so a missing file cannot yield a misleading
    // comparison.
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(bytes(r), expected);

    // The dialog answers with a name that has no extension. The written path must gain .txt.
    dialogs.files.push_back(path(QStringLiteral("kierros")));
    const auto written = WriteVeikkausCouponFile(m, r);
    ASSERT_TRUE(written.has_value());
    EXPECT_EQ(*written, path(QStringLiteral("kierros.txt")));
    EXPECT_EQ(readBytes(*written), expected);
    // Decoding the written bytes must give back the built lines unchanged.
    EXPECT_EQ(textfile::decode(readBytes(*written)), BuildVeikkausLines(m, r));
    // A successful write stores the file name and the race date in the model.
    EXPECT_EQ(m.SaveDialogFilFileName, *written);
    EXPECT_EQ(m.GameDateText, QStringLiteral("03.01"));
    EXPECT_EQ(m.VeikkausRaceDate, QStringLiteral("03.01"));
    EXPECT_TRUE(dialogs.texts(Kind::Notice).isEmpty());
}

TEST_F(VeikkausFileTest, RangesAreWrittenAscendingAndClampedToTheCoupons) {
    // Three one-line coupons with horse 1, 2 and 3 in every leg (masks 1, 2, 4).
    conditionedCoupons(m, {{1, 1, 1, 1, 1, 1, 1}, {2, 2, 2, 2, 2, 2, 2}, {4, 4, 4, 4, 4, 4, 4}});
    const struct {
        int first, last;
        QStringList selections;
    } cases[] = {
        {2, 2, {"2/2/2/2/2/2/2"}},
        {1, 3, {"1/1/1/1/1/1/1", "2/2/2/2/2/2/2", "3/3/3/3/3/3/3"}},
        {2, 9, {"2/2/2/2/2/2/2", "3/3/3/3/3/3/3"}},
        {0, 1, {"1/1/1/1/1/1/1"}},
        {4, 9, {}},
    };
    for (const auto& c : cases) {
        VeikkausRequest r = defaultRequest();
        // With allCoupons false, only positions first..last are written. They are clamped to 1..3
        // here, so 2..9 gives coupons 2 and 3 and 4..9 gives none.
        r.allCoupons = false;
        r.first = c.first;
        r.last = c.last;
        const QStringList lines = BuildVeikkausLines(m, r);
        // The extra line is the closing "Yht" total.
        ASSERT_EQ(lines.size(), c.selections.size() + 1) << c.first << ".." << c.last;
        for (int i = 0; i < c.selections.size(); ++i)
            EXPECT_EQ(lines[i], QStringLiteral("S;27.12;5;T75;") + c.selections[i] + QStringLiteral(";0,05;0,05"));
        // The total line carries the coupon count and 5 cents per coupon, e.g. 3 coupons give
        // PriceText(15).
        EXPECT_EQ(lines.last(), QStringLiteral("Yht;%1;%2").arg(c.selections.size()).arg(PriceText(5 * c.selections.size())));
    }
}

TEST_F(VeikkausFileTest, StoresFollowTheSingleRowsFlagAndEveryIndexIsChecked) {
    // Merged coupons of single rows: coupon i itself, not through the list.
    singleRows(m, {kRow1234567, kRow1234567});
    // List entry 2 is ignored: position 1 decodes CouponTable column 1 directly, per the comment
    // above.
    m.shown.MergedCouponCount = 1;
    (*m.MergedCouponList)[1] = 2;
    for (int leg = 1; leg <= 7; ++leg) {
        m.CouponTable.at(leg, 1) = maskOf({leg, 8});
        // Column 2 holds horse 9, yet position 2 still decodes empty because only one merged
        // coupon is counted.
        m.CouponTable.at(leg, 2) = maskOf({9});
    }
    EXPECT_EQ(VeikkausCouponCount(m), 1);
    EXPECT_EQ(SelectionText(1, DecodeVeikkausCoupon(m, 1)), QStringLiteral("1,8/2,8/3,8/4,8/5,8/6,8/7,8"));
    // An empty coupon prints seven empty legs, which leaves six slashes.
    EXPECT_EQ(SelectionText(1, DecodeVeikkausCoupon(m, 2)), QStringLiteral("//////"));

    // Merged coupons left over beside a coupon system are not read.
    conditionedCoupons(m, {kCouponOneEach});
    // With the single-rows flag cleared, the conditioned store is read even though
    // MergedCouponCount says 5.
    m.shown.SingleRowsPresent = 0;
    m.shown.MergedCouponCount = 5;
    EXPECT_EQ(VeikkausCouponCount(m), 1);
    EXPECT_EQ(SelectionText(1, DecodeVeikkausCoupon(m, 1)), QStringLiteral("1/2/3/4/5/6/7"));

    // Positions outside the list, a list entry past the table and masks that
    // the row table no longer holds give empty coupons.
    for (int position : {0, -1, 2, 6000})
        EXPECT_EQ(SelectionText(1, DecodeVeikkausCoupon(m, position)), QStringLiteral("//////")) << position;
    // A list entry far beyond the table decodes to an empty coupon instead of reading out of
    // range.
    m.CouponList[1] = 2'000'000;
    EXPECT_EQ(SelectionText(1, DecodeVeikkausCoupon(m, 1)), QStringLiteral("//////"));
    m.CouponList[1] = 1;
    // The row table now claims single rows while the flag says none, so no coupon counts and the
    // file holds only the zero total.
    m.RowTableHolds = Model::RowTableContent::SingleRows;
    EXPECT_EQ(VeikkausCouponCount(m), 0);
    EXPECT_EQ(textfile::encode(BuildVeikkausLines(m, defaultRequest())), QByteArray("Yht;0;0,0\r\n"));
}

TEST_F(VeikkausFileTest, ChecksComeBeforeAnythingIsWritten) {
    singleRows(m, {kRow1234567});
    const struct {
        std::function<void(VeikkausRequest&)> change;
        QString notice;
    } cases[] = {
        {[](VeikkausRequest& r) { r.raceDate.clear(); }, kMsgNoDate},
        {[](VeikkausRequest& r) { r.allCoupons = false, r.first = 3, r.last = 2; }, kMsgRangeOrder},
        {[](VeikkausRequest& r) { r.raceDate = QStringLiteral("32.12"); }, kMsgBadDate},
        {[](VeikkausRequest& r) { r.raceDate = QStringLiteral("27.13"); }, kMsgBadDate},
        {[](VeikkausRequest& r) { r.raceDate = QStringLiteral("1.12"); }, kMsgBadDate},
        {[](VeikkausRequest& r) { r.raceDate = QStringLiteral("27.12;"); }, kMsgBadDate},
        {[](VeikkausRequest& r) { r.trackCode = QStringLiteral("S;X"); }, kMsgBadField},
        {[](VeikkausRequest& r) { r.firstRace = QStringLiteral("5/6"); }, kMsgBadField},
    };
    // Dialogs are cleared for each case, and GameDateText is set to a marker so that any write to
    // it by a failed check shows.
    for (const auto& c : cases) {
        dialogs.clear();
        m.GameDateText = QStringLiteral("DD");
        VeikkausRequest r = defaultRequest();
        c.change(r);
        // A file name is queued so that a failure can come only from the checks.
        dialogs.files.push_back(path(QStringLiteral("x.txt")));
        EXPECT_FALSE(WriteVeikkausCouponFile(m, r).has_value()) << c.notice.toStdString();
        // Each bad input gives exactly one notice, and it is the expected one.
        EXPECT_EQ(dialogs.allTexts(), QStringList{c.notice});
        EXPECT_EQ(m.GameDateText, QStringLiteral("DD"));
        dialogs.files.clear();
    }
    // No case may have created the file.
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("x.txt"))));
    // ValidRaceDay accepts 29.02, 01.01 and 31.12 and rejects 00.00.
    for (const char* day : {"29.02", "01.01", "31.12", "00.00"})
        EXPECT_EQ(ValidRaceDay(QString::fromLatin1(day)), QLatin1String(day) != QLatin1String("00.00")) << day;
}

TEST_F(VeikkausFileTest, SavingForcesTxtAndAsksInFinnishBeforeReplacingAFile) {
    singleRows(m, {kRow1234567});
    const QString target = path(QStringLiteral("veikkaus.txt"));
    writeBytes(target, "old\r\n");

    // No keeps the old file; the game date is the typed one all the same.
    dialogs.files.push_back(path(QStringLiteral("veikkaus.csv")));
    dialogs.answers.push_back(false);
    EXPECT_FALSE(WriteVeikkausCouponFile(m, defaultRequest()).has_value());
    EXPECT_EQ(dialogs.texts(Kind::Question), QStringList{QStringLiteral("Tallennetaanko veikkaus.txt tiedoston  päälle?")});
    EXPECT_EQ(readBytes(target), QByteArray("old\r\n"));
    // The typed date is stored even though the user declined to replace the file.
    EXPECT_EQ(m.GameDateText, QStringLiteral("27.12"));
    ASSERT_EQ(dialogs.fileRequests.size(), 1u);
    EXPECT_EQ(dialogs.fileRequests[0].filter, QStringLiteral("Fintoto (*.txt)"));

    // Yes replaces it whole.
    dialogs.files.push_back(path(QStringLiteral("veikkaus")));
    dialogs.answers.push_back(true);
    EXPECT_EQ(WriteVeikkausCouponFile(m, defaultRequest()), std::optional<QString>(target));
    // The old content is gone, so the file is replaced whole, not appended to.
    EXPECT_EQ(readBytes(target), QByteArray("S;27.12;5;T75;1/2/3/4/5/6/7;0,05;0,05\r\nYht;1;0,05\r\n"));

    // Cancel writes nothing and asks nothing.
    dialogs.clear();
    EXPECT_FALSE(WriteVeikkausCouponFile(m, defaultRequest()).has_value());
    EXPECT_TRUE(dialogs.texts(Kind::Question).isEmpty());
}

TEST_F(VeikkausFileTest, AFailedWriteIsReportedAndLeavesNoFile) {
    singleRows(m, {kRow1234567});
    m.SaveDialogFilFileName = QStringLiteral("before.xml");
    // The folders do not exist, so opening the file fails.
    const QString target = path(QStringLiteral("missing/folder/v.txt"));
    dialogs.files.push_back(target);
    EXPECT_FALSE(WriteVeikkausCouponFile(m, defaultRequest()).has_value());
    ASSERT_EQ(dialogs.texts(Kind::Error).size(), 1);
    EXPECT_FALSE(dialogs.texts(Kind::Error)[0].isEmpty());
    EXPECT_FALSE(QFile::exists(target));
    // A failed write leaves the stored save-file name unchanged.
    EXPECT_EQ(m.SaveDialogFilFileName, QStringLiteral("before.xml"));
}

TEST_F(VeikkausFileTest, PriceTexts) {
    const struct {
        int64_t cents;
        const char* text;
    } cases[] = {{0, "0,0"}, {5, "0,05"}, {10, "0,10"}, {100, "1,0"}, {105, "1,05"}, {150, "1,50"}, {199, "1,99"},
                 {170859375LL * 10, "17085937,50"}};
    for (const auto& c : cases) EXPECT_EQ(PriceText(c.cents), QLatin1String(c.text)) << c.cents;

    EXPECT_EQ(SystemPriceText(m), QStringLiteral("Järjestelmän hinta: 0,0"));
    // 7 x 3 = 21 rows at the ra75 rate of 10 cents gives 2,10.
    conditionedCoupons(m, {{maskOf({1, 2, 3, 4, 5, 6, 7}), maskOf({1, 2, 3}), 1, 1, 1, 1, 1}});
    m.GameType = QStringLiteral("ra75");
    EXPECT_EQ(SystemPriceText(m), QStringLiteral("Järjestelmän hinta: 2,10"));
    // singleRows switches the store back, so three rows at the v75 rate of 5 cents give 0,15.
    singleRows(m, {kRow1234567, kRow1234567, kRow1234567});
    m.GameType = QStringLiteral("v75");
    EXPECT_EQ(SystemPriceText(m), QStringLiteral("Järjestelmän hinta: 0,15"));
}

TEST_F(VeikkausFileTest, ProposedRaceDays) {
    const QDate saturday(2026, 12, 19), sunday(2026, 12, 20), wednesday(2026, 12, 16);
    const struct {
        QDate today;
        const char* gameType;
        const char* proposed;
    } cases[] = {
        {saturday, "v75", "19.12"}, {sunday, "ra75", "20.12"}, {sunday, "v75", "26.12"}, {saturday, "ra75", "20.12"},
        {wednesday, "", "19.12"},   {wednesday, "ra75", "20.12"}, {QDate(2026, 12, 28), "v75", "02.01"},
        {wednesday, "gs64", "00.00"},
    };
    // v75, and an empty game type, propose the coming Saturday, or today if it is Saturday. ra75
    // proposes the coming Sunday in the same way. Monday 28.12 rolls over the year to 02.01, and
    // an unknown type gives 00.00.
    for (const auto& c : cases)
        EXPECT_EQ(RaceDayText(ProposedRaceDay(c.today, QString::fromLatin1(c.gameType))), QLatin1String(c.proposed))
            << c.gameType << " " << c.today.toString().toStdString();
}
