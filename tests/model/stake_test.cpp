// The stake of the system on show: its rows at the game's row price, set
// with the price label by one routine, and set again when the game changes
// under the rows.

#include "model/Model.h"
#include "model/Stake.h"
#include "model/SystemOnShow.h"

#include <gtest/gtest.h>

namespace {

using Form = PriceTextForm;

// A model that holds an odd V75 stake from an earlier system, so that a
// half krona left behind shows.
void holdOddV75Stake(Model& m) {
    m.shown.StakeKronor = 99;
    m.shown.StakeHalfKrona = 1;
    m.display.Prisrader = QStringLiteral("99,50 kr");
}

// Puts a system of `rows` rows on show as its road does: single rows
// (packed into one coupon, for the "rader" form) or a coupon system.
void show(Model& m, int rows, Form form) {
    ShownSystem s;
    if (form == Form::SingleRows) {
        m.RowTableHolds = Model::RowTableContent::SingleRows;
        s.SingleRowsPresent = 1;
        s.RowCount = rows;
        s.MergedCouponCount = 1;
    } else {
        s.CouponSystemBuilt = 1;
        s.SystemRowCount = rows;
    }
    PutSystemOnShow(m, std::move(s));
}

}  // namespace

TEST(Stake, RowsAtTheGamesRowPriceInEveryRoadsForm) {
    const struct {
        const char* game;
        int rows;
        Form form;
        int kronor, half;
        const char* price;
    } cases[] = {
        {"v75", 1001, Form::CouponSystem, 500, 1, "500,50 kr"},
        {"v75", 1000, Form::CouponSystem, 500, 0, "500,00 kr"},
        {"", 3, Form::CouponSystem, 1, 1, "1,50 kr"},
        {"v75", 0, Form::CouponSystem, 0, 0, "0,00 kr"},
        {"ra75", 1000, Form::CouponSystem, 1000, 0, "1000 kr"},
        {"ra75", 301, Form::CouponSystem, 301, 0, "301 kr"},
        {"v75", 701, Form::SingleRows, 350, 1, "350,50 kr"},
        {"v75", 700, Form::SingleRows, 350, 0, "350 kr"},
        {"", 1, Form::SingleRows, 0, 1, "0,50 kr"},
        {"ra75", 701, Form::SingleRows, 701, 0, "701"},
        {"ra75", 300, Form::SingleRows, 300, 0, "300"},
        {"v75", 170859375, Form::CouponSystem, 85429687, 1, "85429687,50 kr"},
    };
    for (const auto& c : cases) {
        Model m;
        m.GameType = QString::fromLatin1(c.game);
        holdOddV75Stake(m);
        show(m, c.rows, c.form);
        SCOPED_TRACE(std::string(c.game) + " " + std::to_string(c.rows) + " " + c.price);
        EXPECT_EQ(m.shown.StakeKronor, c.kronor);
        EXPECT_EQ(m.shown.StakeHalfKrona, c.half);
        EXPECT_EQ(m.display.Prisrader, QString::fromLatin1(c.price));
    }
}

TEST(Stake, AGameWithoutARowPriceChangesNothing) {
    Model m;
    m.GameType = QStringLiteral("v75");
    show(m, 199, Form::CouponSystem);
    m.GameType = QStringLiteral("t75");
    EXPECT_FALSE(RowPriceOre(m.GameType).has_value());
    RepriceSystemOnShow(m);
    EXPECT_EQ(m.shown.StakeKronor, 99);
    EXPECT_EQ(m.shown.StakeHalfKrona, 1);
    EXPECT_EQ(m.display.Prisrader, QStringLiteral("99,50 kr"));
}

TEST(Stake, TheRowsOnShowArePricedAgainWhenTheGameChanges) {
    const struct {
        const char* name;
        bool singleRows;
        int rows;
        const char *before, *after;  // games
        int kronor, half;
        const char* price;
    } cases[] = {
        {"coupon system V75 to RA75", false, 2059, "v75", "ra75", 2059, 0, "2059 kr"},
        {"coupon system RA75 to V75", false, 2059, "ra75", "v75", 1029, 1, "1029,50 kr"},
        {"single rows V75 to RA75", true, 301, "v75", "ra75", 301, 0, "301"},
        {"single rows RA75 to V75", true, 301, "ra75", "v75", 150, 1, "150,50 kr"},
        {"single rows V75 even to V75", true, 300, "v75", "v75", 150, 0, "150 kr"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Model m;
        m.GameType = QString::fromLatin1(c.before);
        show(m, c.rows, c.singleRows ? Form::SingleRows : Form::CouponSystem);
        m.GameType = QString::fromLatin1(c.after);
        RepriceSystemOnShow(m);
        EXPECT_EQ(RowsOnShow(m), c.rows);
        EXPECT_EQ(m.shown.StakeKronor, c.kronor);
        EXPECT_EQ(m.shown.StakeHalfKrona, c.half);
        EXPECT_EQ(m.display.Prisrader, QString::fromLatin1(c.price));
    }

    // No system on show: nothing is priced, whatever the labels hold.
    Model none;
    none.GameType = QStringLiteral("ra75");
    none.shown.SystemRowCount = 12;
    holdOddV75Stake(none);
    RepriceSystemOnShow(none);
    EXPECT_EQ(RowsOnShow(none), 0);
    EXPECT_EQ(none.shown.StakeKronor, 99);
    EXPECT_EQ(none.display.Prisrader, QStringLiteral("99,50 kr"));
}

TEST(Stake, TheSmartWindowsAverageFollowsTheGame) {
    const struct {
        const char* game;
        int coupons, rows;
        const char* summary;
    } cases[] = {
        {"v75", 291, 301, "291 kuponger, 301 rader.  Medelvärde 0,51 kr / kupong"},
        {"ra75", 291, 301, "291 kuponger, 301 rader.  Medelvärde 1,03 kr / kupong"},
        {"v75", 1, 1, "1 kuponger, 1 rader.  Medelvärde 0,50 kr / kupong"},
        {"", 25, 100, "25 kuponger, 100 rader.  Medelvärde 2,00 kr / kupong"},
        {"v75", 12, 100, "12 kuponger, 100 rader.  Medelvärde 4,16 kr / kupong"},
        {"ra75", 12, 100, "12 kuponger, 100 rader.  Medelvärde 8,33 kr / kupong"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CouponSummaryText(QString::fromLatin1(c.game), c.coupons, c.rows), QString::fromUtf8(c.summary));

    // Packed single rows under V75, then the game becomes RA75: the summary
    // line is priced again with the stake.
    Model m;
    m.GameType = QStringLiteral("v75");
    ShownSystem packed;
    packed.SingleRowsPresent = 1;
    packed.RowCount = 301;
    packed.MergedCouponCount = 291;
    PutSystemOnShow(m, std::move(packed));
    EXPECT_EQ(m.results.Label21, QStringLiteral("291 kuponger, 301 rader.  Medelvärde 0,51 kr / kupong"));
    m.GameType = QStringLiteral("ra75");
    RepriceSystemOnShow(m);
    EXPECT_EQ(m.results.Label21, QStringLiteral("291 kuponger, 301 rader.  Medelvärde 1,03 kr / kupong"));
    EXPECT_EQ(m.display.Prisrader, QStringLiteral("301"));
}
