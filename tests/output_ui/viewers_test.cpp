/*
 * Opens the coupon viewers and the single-row viewer from the main window's Button4 and checks
 * what each shows. Which window appears depends on the model the test builds: ABCD coupons, coupon
 * masks, merged coupons or single rows. Spin arrows step through the coupon list, a step that
 * would pass either end lands on that end, and a step taken at an end does nothing. The single-row
 * viewer shows 10 rows at a time behind a scroll bar whose range and page step follow the row
 * count. Reserve horses appear beside each coupon or row according to `ReserveMode`.
 */
#include "model/Model.h"
#include "output/ui/CouponViewers.h"
#include "output/ui/SingleRowViewer.h"

#include "RankMarks.h"
#include "WindowTest.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using Kind = RecordingDialogs::Kind;

struct ViewersTest : WindowTest<> {
    ViewersTest() { createWindows(); }

    void seeCoupons() { click<QPushButton>(windows->mainWindow(), QStringLiteral("Button4")); }
    ToolWindow* window(const char* name) const { return windows->get(QString::fromLatin1(name)); }
    QString text(const char* window, const QString& label) const {
        QLabel* l = find<QLabel>(this->window(window), label);
        return l ? l->text() : QStringLiteral("<none>");
    }
    // Presses the up or down arrow of spin button 1..4 (+1, +10, +100, +1000).
    void spin(const char* window, int button, bool up, int times = 1) {
        // Only the coupon viewers have spin arrows. A failed ASSERT returns from this helper
        // alone, and the test goes on.
        auto* viewer = dynamic_cast<CouponViewerWindow*>(this->window(window));
        ASSERT_NE(viewer, nullptr);
        for (int i = 0; i < times; ++i) QTest::mouseClick(viewer->spinArrow(button, up), Qt::LeftButton);
    }

    // N coupons of the conditioned store: coupon c holds start number
    // (c - 1) % 15 + 1 in leg 1 and start number 1 elsewhere.
    void buildConditioned(int n) {
        m.RowTableHolds = Model::RowTableContent::CouponMasks;
        m.PlainCountUsed = 0;
        m.shown.CouponSystemBuilt = 1;
        m.CouponListCount = n;
        for (int c = 1; c <= n; ++c) {
            m.CouponList[c] = c;
            m.AbcdCouponRows[c] = 1;
            // Bit h-1 stands for start number h. Coupon 50 gets bit (49 % 15) = 4, which is start
            // number 5, as the test checks at 323.
            m.RowTable.at(1, c) = 1 << ((c - 1) % 15);
            for (int leg = 2; leg <= 7; ++leg) m.RowTable.at(leg, c) = 1;
        }
    }
    // N single rows: row r holds start number (r - 1) % 15 + 1 in every leg.
    void storeSingleRows(int n) {
        for (int r = 1; r <= n; ++r)
            for (int leg = 1; leg <= 7; ++leg) m.RowTable.at(leg, r) = (r - 1) % 15 + 1;
        m.shown.RowCount = n;
        m.shown.SingleRowsPresent = 1;
    }
    SingleRowViewerWindow* singleRows() const { return dynamic_cast<SingleRowViewerWindow*>(window("Seenkelrader")); }
};

TEST_F(ViewersTest, AOneCouponListStaysOnItsCoupon) {
    for (int leg = 1; leg <= 7; ++leg) {
        setHorseRank(m, leg, 4, 1);
        m.AbcdCouponTable.at(leg, 1) = 1;
    }
    m.shown.CouponSystemBuilt = 1;
    m.CouponListCount = 1;
    m.CouponList[1] = 1;
    m.AbcdCouponRows[1] = 1;
    m.ReserveMode = 2;
    seeCoupons();
    ASSERT_TRUE(window("Kuponger")->isVisible());
    EXPECT_EQ(window("Kuponger")->windowTitle(), "Se kupongerna");
    for (int button = 1; button <= 4; ++button)
        for (bool up : {true, false}) {
            spin("Kuponger", button, up);
            EXPECT_EQ(text("Kuponger", "Kupongnummer"), "Kupong 1 av 1");
            EXPECT_EQ(text("Kuponger", "Startnr1"), " 4");
        }
    // Only horse 4 is on the coupon, so the first two free start numbers, 1 and 2, are the
    // reserves.
    EXPECT_EQ(text("Kuponger", "Reservnr3"), "1,  2");
    EXPECT_EQ(text("Kuponger", "ABC7"), "A");
    // The rows line is the product of the horses per leg; one row is written as "1 rad".
    EXPECT_EQ(text("Kuponger", "antalraderikup"), " 1 x 1 x 1 x 1 x 1 x 1 x 1 = 1 rad");
    EXPECT_TRUE(dialogs.log.empty());

    click<QPushButton>(window("Kuponger"), QStringLiteral("Button1"));
    EXPECT_FALSE(window("Kuponger")->isVisible());
}

// Trace: four +10 steps and four +1 steps give 45. A +10 step from 45 would pass 50, so it lands
// on 50. From 50, -1000 lands on 1, and six +1 steps give 7. A -10 step from 7 lands on 1, and
// +100 from 1 lands on 50.
TEST_F(ViewersTest, SpinButtonsPageThroughTheList) {
    buildConditioned(50);
    seeCoupons();
    ASSERT_TRUE(window("KupongerE")->isVisible());
    EXPECT_EQ(text("KupongerE", "Kupongnummer"), "Kupong 1 av 50");
    spin("KupongerE", 1, false);  // at the first: nothing
    EXPECT_EQ(m.CouponListPos, 1);
    spin("KupongerE", 2, true, 4);
    spin("KupongerE", 1, true, 4);
    EXPECT_EQ(text("KupongerE", "Kupongnummer"), "Kupong 45 av 50");
    spin("KupongerE", 2, true);  // count - 5: to the last
    EXPECT_EQ(text("KupongerE", "Kupongnummer"), "Kupong 50 av 50");
    EXPECT_EQ(text("KupongerE", "Startnr1"), "5");
    // Position 50 holds coupon 50, because `CouponList[c]` is `c`.
    EXPECT_EQ(m.ShownCouponNumber, 50);
    spin("KupongerE", 1, true);  // at the last: nothing
    EXPECT_EQ(m.CouponListPos, 50);
    spin("KupongerE", 4, false);
    spin("KupongerE", 1, true, 6);
    EXPECT_EQ(text("KupongerE", "Kupongnummer"), "Kupong 7 av 50");
    spin("KupongerE", 2, false);  // at 7: to the first
    EXPECT_EQ(text("KupongerE", "Kupongnummer"), "Kupong 1 av 50");
    EXPECT_EQ(text("KupongerE", "Startnr1"), "1");
    spin("KupongerE", 3, true);
    EXPECT_EQ(text("KupongerE", "Kupongnummer"), "Kupong 50 av 50");
    EXPECT_TRUE(dialogs.log.empty());
}

TEST_F(ViewersTest, TenHorsesInALegShowTheWholeRowsLine) {
    for (int h = 1; h <= 10; ++h) setHorseRank(m, 1, h, 2);
    const int counts[8] = {0, 10, 2, 1, 4, 1, 2, 5};
    for (int leg = 2; leg <= 7; ++leg)
        for (int h = 1; h <= counts[leg]; ++h) setHorseRank(m, leg, h, 2);
    for (int leg = 1; leg <= 7; ++leg) m.AbcdCouponTable.at(leg, 1) = 2;
    m.shown.CouponSystemBuilt = 1;
    m.CouponListCount = 1;
    m.CouponList[1] = 1;
    // The rows are 10 x 2 x 1 x 4 x 1 x 2 x 5 = 800.
    m.AbcdCouponRows[1] = 800;
    seeCoupons();
    QLabel* rows = find<QLabel>(window("Kuponger"), QStringLiteral("antalraderikup"));
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->text(), " 10 x 2 x 1 x 4 x 1 x 2 x 5 = 800 rader");
    // The label must be as wide as its text needs and must still end inside the client area.
    EXPECT_GE(rows->width(), rows->sizeHint().width());
    EXPECT_LE(rows->mapTo(window("Kuponger")->client(), QPoint(rows->width(), 0)).x(),
              window("Kuponger")->client()->width());
    EXPECT_EQ(text("Kuponger", "ABC1"), " B");
}

TEST_F(ViewersTest, AClearedSystemShowsTheTwoMessageLines) {
    buildConditioned(3);
    seeCoupons();
    EXPECT_EQ(text("KupongerE", "Kupongnummer"), "Kupong 1 av 3");
    m.shown.CouponSystemBuilt = 0;  // a rank mark changed
    seeCoupons();
    EXPECT_EQ(text("KupongerE", "Kupongnummer"), "");
    EXPECT_EQ(text("KupongerE", "Startnr1"), "");
    EXPECT_EQ(text("KupongerE", "Startnr2"), "Det finns inga kuponger att visa.");
    EXPECT_EQ(text("KupongerE", "Startnr3"), "Systemet är inte konstruerat.");
    EXPECT_EQ(text("KupongerE", "antalraderikup"), "");
    EXPECT_EQ(text("KupongerE", "Reservnr1"), "");
    // Spinning after the clear does not bring back the old list.
    spin("KupongerE", 2, false);  // the discarded list stays out of reach
    EXPECT_EQ(text("KupongerE", "Startnr2"), "Det finns inga kuponger att visa.");
}

// The stored row count, 3, differs from the table's 1 x ... x 1 = 1 row. This gives one error box,
// and reserves are left blank while the two disagree.
TEST_F(ViewersTest, MergedViewerReportsADifferenceOncePerCoupon) {
    storeSingleRows(2);
    m.shown.MergedCouponCount = 1;
    (*m.MergedCouponList)[1] = 1;
    (*m.MergedCouponRows)[1] = 3;  // the table now holds a one-row coupon
    for (int leg = 1; leg <= 7; ++leg) m.CouponTable.at(leg, 1) = 1;
    m.ReserveMode = 3;
    seeCoupons();
    ToolWindow* merged = window("Kupongerkomp");
    ASSERT_TRUE(merged->isVisible());
    EXPECT_EQ(merged->windowTitle(), "Se kuponger");
    // Merged coupons are shown in place of the single rows that are also stored.
    EXPECT_FALSE(singleRows()->isVisible());
    EXPECT_EQ(dialogs.texts(Kind::Error), QStringList{"Något blev FEL!   AVBRYT!"});
    EXPECT_EQ(text("Kupongerkomp", "antalraderikup"), "1 x 1 x 1 x 1 x 1 x 1 x 1 = 1 rad");
    EXPECT_EQ(text("Kupongerkomp", "Reservnr1"), "");

    merged->open();  // activated again once the box is closed
    EXPECT_EQ(dialogs.texts(Kind::Error).size(), 1);
    spin("Kupongerkomp", 2, true);  // an explicit refill reports again
    EXPECT_EQ(dialogs.texts(Kind::Error).size(), 2);

    (*m.MergedCouponRows)[1] = 1;
    merged->open();
    EXPECT_EQ(text("Kupongerkomp", "Kupongnummer"), "Kupong 1 av 1");
    EXPECT_EQ(text("Kupongerkomp", "Reservnr1"), "1, 2");
    EXPECT_EQ(dialogs.texts(Kind::Error).size(), 2);
}

TEST_F(ViewersTest, SingleRowViewerWithSevenRows) {
    storeSingleRows(7);
    m.RowTable.at(1, 8) = 12;  // left over in the table past the rows
    m.ReserveMode = 2;
    seeCoupons();
    SingleRowViewerWindow* w = singleRows();
    ASSERT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowModality(), Qt::ApplicationModal);
    // Seven rows fit in the 10 slots, so the bar has range 1..1.
    EXPECT_EQ(w->scrollBar()->maximum(), 1);
    EXPECT_EQ(w->scrollBar()->pageStep(), 1);
    EXPECT_EQ(text("Seenkelrader", "rn1"), "1");
    EXPECT_EQ(text("Seenkelrader", "o37"), "7");
    EXPECT_EQ(text("Seenkelrader", "r37"), "1,2");
    EXPECT_EQ(text("Seenkelrader", "r31"), "2,3");
    // Slots 8 to 10 show their row numbers with zeros, and nothing from the table past row 7.
    for (const char* past : {"8", "9", "10"}) {
        EXPECT_EQ(text("Seenkelrader", QStringLiteral("rn") + past), past);
        for (int leg = 1; leg <= 7; ++leg) {
            EXPECT_EQ(text("Seenkelrader", QStringLiteral("o%1").arg(leg) + past), "0");
            EXPECT_EQ(text("Seenkelrader", QStringLiteral("r%1").arg(leg) + past), "0");
        }
    }
    EXPECT_EQ(m.RowTable.at(1, 8), 12);  // nothing written past the rows
    EXPECT_EQ(text("Seenkelrader", "s11"), "14");  // 1 of 7 rows
    EXPECT_EQ(text("Seenkelrader", "s18"), "0");
    click<QPushButton>(w, QStringLiteral("Button1"));
    EXPECT_FALSE(w->isVisible());
}

TEST_F(ViewersTest, SingleRowScrollBarByRowCount) {
    struct Case {
        int rows, maximum, pageStep;
    } cases[] = {{10, 1, 1}, {11, 2, 1}, {29, 20, 1}, {30, 21, 10}, {50000, 49991, 1000}};
    for (const Case& c : cases) {
        storeSingleRows(c.rows);
        singleRows()->open();
        EXPECT_EQ(singleRows()->scrollBar()->maximum(), c.maximum) << c.rows;
        EXPECT_EQ(singleRows()->scrollBar()->pageStep(), c.pageStep) << c.rows;
        singleRows()->hide();
    }
}

TEST_F(ViewersTest, ScrollingPagesThroughTheRows) {
    storeSingleRows(100);
    m.ReserveMode = 4;
    seeCoupons();
    SingleRowViewerWindow* w = singleRows();
    QScrollBar* bar = w->scrollBar();
    bar->setValue(1);
    // A click in the groove right of the thumb moves by a page.
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() - 40, bar->height() / 2));
    // One page of 10 from row 1 puts row 11 in the top slot.
    EXPECT_EQ(bar->value(), 11);
    EXPECT_EQ(w->SingleRowPageTop, 11);
    EXPECT_EQ(text("Seenkelrader", "rn1"), "11");
    EXPECT_EQ(text("Seenkelrader", "o21"), "11");
    EXPECT_EQ(text("Seenkelrader", "r21"), "12,13");
    EXPECT_EQ(text("Seenkelrader", "r25"), "14,15");  // row 15: slot 15 gives slots 14 and 15
    EXPECT_EQ(text("Seenkelrader", "r24"), "15,14");  // row 14: slot 14 gives slots 15 and 14

    // The maximum, 91, puts row 100 in the last slot.
    bar->setValue(bar->maximum());
    EXPECT_EQ(text("Seenkelrader", "rn10"), "100");
    w->hide();

    // A smaller system opens at its last page, not past its rows.
    storeSingleRows(20);
    seeCoupons();
    // The same window reopens with a maximum of 11, so the old value 91 comes down to 11 and rows
    // 11..20 are shown.
    EXPECT_EQ(bar->value(), 11);
    EXPECT_EQ(text("Seenkelrader", "rn1"), "11");
    EXPECT_EQ(text("Seenkelrader", "rn10"), "20");
}

TEST_F(ViewersTest, SingleRowViewerDoesNothingWithoutRows) {
    m.shown.SingleRowsPresent = 1;
    m.shown.RowCount = 5;
    // The flag and count say rows are present, but mask content makes the viewer leave every cell
    // empty.
    m.RowTableHolds = Model::RowTableContent::CouponMasks;  // masks are no rows
    seeCoupons();
    EXPECT_EQ(text("Seenkelrader", "rn1"), "");
    EXPECT_EQ(text("Seenkelrader", "o11"), "");
}
