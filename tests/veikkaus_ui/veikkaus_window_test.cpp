/*
 * Tests the Veikkaus file window and the group game window it opens, driving both through widgets
 * found by object name, as a user would. The fixture makes the window set, pins the window's idea
 * of today and gives each test an empty temporary folder. Tests put coupon state straight into the
 * shared model `m` before opening the window or before calling `m.notify`, which refreshes an open
 * window. Save and notice dialogs go to the recording `dialogs`: answers are queued in
 * `dialogs.files`, and what was shown is read back by kind.
 */
#include "model/Model.h"
#include "output/VeikkausFile.h"
#include "output/ui/GroupGameWindow.h"
#include "output/ui/VeikkausFileWindow.h"

#include "WindowTest.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using Kind = RecordingDialogs::Kind;

namespace {

struct VeikkausWindowTest : WindowTest<> {
    VeikkausWindowTest() {
        createWindows();
        m.GameType = QStringLiteral("v75");  // start-up makes it "ra75"
        // The proposed day is worked out from this date and the game type, so every expected day
        // in these tests rests on it: from Wednesday 16.12, "v75" gives 19.12 and "ra75" gives
        // 20.12.
        window()->today = [this] { return today; };
    }

    VeikkausFileWindow* window() const { return windows->as<VeikkausFileWindow>(QStringLiteral("Veikkausfilform")); }
    GroupGameWindow* groupGame() const { return windows->as<GroupGameWindow>(QStringLiteral("Porukkapeli")); }
    // Opens the window the way the user does, through the main window's button, so the window's
    // opening code runs each time.
    void open() { click<QPushButton>(windows->mainWindow(), QStringLiteral("Button20")); }
    template <typename T = QWidget> T* control(const char* name) const { return find<T>(window(), QString::fromLatin1(name)); }
    QString text(const char* label) const { return control<QLabel>(label)->text(); }
    QString edited(const char* edit) const { return control<QLineEdit>(edit)->text(); }
    // Clears the field with select-all and Backspace, then sends each character as a key. Each key
    // passes the field's input filter, which the separator test needs; an empty `text` only
    // clears.
    void type(const char* edit, const QString& text) {
        QLineEdit* e = control<QLineEdit>(edit);
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Backspace);
        QTest::keyClicks(e, text);
    }
    // Selecting all makes the typed number replace the old one, and Enter commits it to the spin
    // box's value.
    void setSpin(const char* name, int value) {
        QSpinBox* s = control<QSpinBox>(name);
        s->selectAll();
        QTest::keyClicks(s, QString::number(value));
        QTest::keyClick(s, Qt::Key_Enter);
    }
    void save() { click<QPushButton>(window(), QStringLiteral("Button1")); }
    QString file(const QString& name) const { return dir.path() + QLatin1Char('/') + name; }

    // N coupons of the conditioned store, coupon c with horse c in every leg.
    void buildCoupons(int n) {
        m.RowTableHolds = Model::RowTableContent::CouponMasks;
        m.PlainCountUsed = 0;
        m.shown.CouponSystemBuilt = 1;
        m.CouponListCount = n;
        for (int c = 1; c <= n; ++c) {
            m.CouponList[c] = c;
            // Bit c-1 of the mask is horse c, so coupon 3 gets mask 4 in each of legs 1 to 7.
            // Coupon numbers are stored from index 1.
            for (int leg = 1; leg <= 7; ++leg) m.RowTable.at(leg, c) = 1 << (c - 1);
        }
        // The shown row count matches the number of coupons built, which is the count the window
        // reports in "labelalla".
        m.shown.SystemRowCount = n;
    }

    QDate today{2026, 12, 16};  // a Wednesday
    QTemporaryDir dir;
};

}  // namespace

TEST_F(VeikkausWindowTest, OpensFromTheMainWindowWithTheProposedDayTheCountsAndThePrice) {
    buildCoupons(3);
    m.GameDateText = QStringLiteral("2026-12-20");
    const struct {
        const char* gameType;
        const char* day;
        bool ra75Stake;
        const char* price;
    } cases[] = {{"v75", "19.12", false, "0,15"}, {"ra75", "20.12", true, "0,30"}, {"", "19.12", false, "0,15"}};
    for (const auto& c : cases) {
        m.GameType = QString::fromLatin1(c.gameType);
        open();
        ASSERT_TRUE(window()->isVisible());
        EXPECT_EQ(window()->windowTitle(), QStringLiteral("Tallena Totoline tiedosto"));
        EXPECT_EQ(edited("Edit1"), QLatin1String(c.day));
        EXPECT_EQ(m.VeikkausRaceDate, QLatin1String(c.day));
        EXPECT_EQ(control<QRadioButton>("VeljaRA75")->isChecked(), c.ra75Stake) << c.gameType;
        EXPECT_EQ(control<QRadioButton>("VeljaV75")->isChecked(), !c.ra75Stake) << c.gameType;
        EXPECT_EQ(text("labelalla"), QStringLiteral("alla kuponger, 3 st"));
        EXPECT_EQ(text("LHinta"), QStringLiteral("Järjestelmän hinta: ") + QLatin1String(c.price));
        EXPECT_EQ(control<QSpinBox>("SpinEdit2")->maximum(), 3);
        // The shared game date stays the one the system file saves.
        EXPECT_EQ(m.GameDateText, QStringLiteral("2026-12-20"));
        // Closing through "Paluu" makes the next case go through the opening code again rather
        // than find the window already open.
        click<QPushButton>(window(), QStringLiteral("Button2"));  // "Paluu"
        EXPECT_FALSE(window()->isVisible());
    }
}

TEST_F(VeikkausWindowTest, ATypedDaySurvivesComingBackAndIsReplacedAtTheNextOpening) {
    open();
    type("Edit1", QStringLiteral("01.01"));
    // A typed day reaches the model at once, with no save needed.
    EXPECT_EQ(m.VeikkausRaceDate, QStringLiteral("01.01"));
    window()->formActivate();  // brought to the front again
    EXPECT_EQ(edited("Edit1"), QStringLiteral("01.01"));
    window()->close();
    open();
    // Reopening replaces the typed day with the day proposed from today again.
    EXPECT_EQ(edited("Edit1"), QStringLiteral("19.12"));
}

TEST_F(VeikkausWindowTest, EveryTrackButtonPutsItsCodeIntoTheTrackField) {
    open();
    // Before any click the track field holds "S" and "cbsolvalla" is checked.
    EXPECT_EQ(edited("EB"), QStringLiteral("S"));
    EXPECT_TRUE(control<QRadioButton>("cbsolvalla")->isChecked());
    for (const veikkaus::Track& t : veikkaus::TrackTable()) {
        QRadioButton* r = control<QRadioButton>(t.button);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->text(), QString::fromUtf8(t.caption));
        // The click lands six pixels in, on the radio indicator, so that clicking selects the
        // button.
        QTest::mouseClick(r, Qt::LeftButton, {}, QPoint(6, r->height() / 2));
        EXPECT_EQ(edited("EB"), QString::fromUtf8(t.code)) << t.button;
    }
    // Spot checks against the table's own typing.
    QTest::mouseClick(control<QRadioButton>("cbrattvik"), Qt::LeftButton, {}, QPoint(6, 8));
    EXPECT_EQ(edited("EB"), QStringLiteral("RÄ"));
    QTest::mouseClick(control<QRadioButton>("cbvermo"), Qt::LeftButton, {}, QPoint(6, 8));
    EXPECT_EQ(edited("EB"), QStringLiteral("VE"));
}

TEST_F(VeikkausWindowTest, TheFileSeparatorsCannotBeTypedIntoAField) {
    open();
    type("EB", QStringLiteral("A;B/C"));
    // ';' and '/' are dropped as they are typed, so they never reach the ';'-separated lines
    // written to the file.
    EXPECT_EQ(edited("EB"), QStringLiteral("ABC"));
    type("Editforstaavdelning", QStringLiteral("1/2;3"));
    EXPECT_EQ(edited("Editforstaavdelning"), QStringLiteral("123"));
    type("Edit1", QStringLiteral("2x7.1;2/"));
    // The day field also drops the 'x', leaving "27.12".
    EXPECT_EQ(edited("Edit1"), QStringLiteral("27.12"));
}

TEST_F(VeikkausWindowTest, SavingByTheButtonsWritesTheFileAndShowsItsName) {
    buildCoupons(3);
    open();
    QTest::mouseClick(control<QRadioButton>("cbaby"), Qt::LeftButton, {}, QPoint(6, 8));
    type("Edit1", QStringLiteral("02.01"));
    type("Editforstaavdelning", QStringLiteral("4"));
    QTest::mouseClick(control<QRadioButton>("VeljaRA75"), Qt::LeftButton, {}, QPoint(6, 8));
    QTest::mouseClick(control<QRadioButton>("RadioButton2"), Qt::LeftButton, {}, QPoint(6, 8));
    setSpin("SpinEdit1", 2);
    // With "RadioButton2" chosen, only coupons 2 through 3 are written.
    setSpin("SpinEdit2", 3);
    // Queues the name the save dialog answers with. It has no ending, so the window adds ".txt".
    dialogs.files.push_back(file(QStringLiteral("totoline")));
    save();
    const QString written = file(QStringLiteral("totoline.txt"));
    // Each coupon in the range gives one CRLF line, with its horse in all seven legs from
    // buildCoupons. The "Yht" line gives the count, 2, and the total, 0,10.
    EXPECT_EQ(readBytes(written), QByteArray("\xc5;02.01;4;T75;2/2/2/2/2/2/2;0,1;0,05\r\n"
                                             "\xc5;02.01;4;T75;3/3/3/3/3/3/3;0,1;0,05\r\n"
                                             "Yht;2;0,10\r\n"));
    EXPECT_EQ(text("Sparadfil"), QStringLiteral("totoline.txt"));
    // After a save, the shared game date becomes the day written into the file.
    EXPECT_EQ(m.GameDateText, QStringLiteral("02.01"));
    EXPECT_EQ(m.SaveDialogFilFileName, written);
    EXPECT_TRUE(dialogs.texts(Kind::Notice).isEmpty());
}

TEST_F(VeikkausWindowTest, AnEmptyDayOrABackwardRangeIsRefusedWithItsNotice) {
    buildCoupons(3);
    open();
    type("Edit1", QString());
    save();
    EXPECT_EQ(dialogs.texts(Kind::Notice), QStringList{veikkaus::kMsgNoDate});
    // Clearing the record makes the next check see only the notice for the backward range.
    dialogs.clear();
    type("Edit1", QStringLiteral("27.12"));
    QTest::mouseClick(control<QRadioButton>("RadioButton2"), Qt::LeftButton, {}, QPoint(6, 8));
    setSpin("SpinEdit1", 3);
    setSpin("SpinEdit2", 2);
    save();
    EXPECT_EQ(dialogs.texts(Kind::Notice), QStringList{veikkaus::kMsgRangeOrder});
    // A refused save never asks for a file name and shows none.
    EXPECT_TRUE(dialogs.texts(Kind::Save).isEmpty());
    EXPECT_TRUE(text("Sparadfil").isEmpty());
}

TEST_F(VeikkausWindowTest, TheSpinBoundsFollowTheCouponsWrittenAndTheModel) {
    // Merged coupons left beside a coupon system: the coupon system is written.
    buildCoupons(2);
    // The merged coupon count is left at 5, yet the bounds follow the 2 coupons of the coupon
    // system.
    m.shown.MergedCouponCount = 5;
    open();
    EXPECT_EQ(text("labelalla"), QStringLiteral("alla kuponger, 2 st"));
    EXPECT_EQ(control<QSpinBox>("SpinEdit1")->maximum(), 2);
    EXPECT_EQ(control<QSpinBox>("SpinEdit2")->maximum(), 2);
    // A system built while the window is open.
    buildCoupons(4);
    // The open window takes the rebuilt system only when notified: 4 coupons at 0,05 give 0,20.
    m.notify(Model::Results);
    EXPECT_EQ(text("labelalla"), QStringLiteral("alla kuponger, 4 st"));
    EXPECT_EQ(control<QSpinBox>("SpinEdit2")->maximum(), 4);
    EXPECT_EQ(text("LHinta"), QStringLiteral("Järjestelmän hinta: 0,20"));
}

TEST_F(VeikkausWindowTest, PorukkapeliOpensTheGroupGameWindowAndItsLabelStaysEi) {
    open();
    click<QPushButton>(window(), QStringLiteral("Button5"));
    ASSERT_TRUE(groupGame()->isVisible());
    // The expected title is spelled exactly as the group game window sets it.
    EXPECT_EQ(groupGame()->windowTitle(), QStringLiteral("Porikkapeli"));
    EXPECT_EQ(text("LabelPorukkapeli"), QStringLiteral("Ei"));
    click<QPushButton>(groupGame(), QStringLiteral("Button1"));  // "Paluu"
    EXPECT_FALSE(groupGame()->isVisible());
    // Closing the group game window leaves the Veikkaus window open beneath it.
    EXPECT_TRUE(window()->isVisible());
}

TEST_F(VeikkausWindowTest, OnlyTheBoxTwoChoosesItsTotalShares) {
    open();
    click<QPushButton>(window(), QStringLiteral("Button5"));
    GroupGameWindow* g = groupGame();
    auto box = [g](const QString& name) { return find<QLineEdit>(g, name); };
    auto base = [](QLineEdit* e) { return e->palette().color(QPalette::Base); };
    const QColor lime(0, 255, 0);
    const QColor plain = base(box(QStringLiteral("and3")));
    EXPECT_NE(plain, lime);
    EXPECT_EQ(box(QStringLiteral("and50"))->text(), QStringLiteral("50"));
    EXPECT_EQ(box(QStringLiteral("oma49"))->text(), QStringLiteral("49"));

    // Before the first choice every own-share box is enabled; "3" does nothing.
    click<QLineEdit>(g, QStringLiteral("and3"));
    EXPECT_EQ(g->totalShares(), 0);
    EXPECT_EQ(base(box(QStringLiteral("and3"))), plain);
    for (int k = 1; k <= 49; ++k) EXPECT_TRUE(box(QStringLiteral("oma%1").arg(k))->isEnabled()) << k;

    auto* yes = find<QRadioButton>(g, QStringLiteral("porukkaja"));
    auto* no = find<QRadioButton>(g, QStringLiteral("porukkanej"));
    QTest::mouseClick(yes, Qt::LeftButton, {}, QPoint(6, 8));
    ASSERT_TRUE(yes->isChecked());
    // The second round shows that clicking the chosen box again leaves the same state.
    for (int round = 0; round < 2; ++round) {
        click<QLineEdit>(g, QStringLiteral("and2"));
        EXPECT_EQ(g->totalShares(), 2);
        EXPECT_EQ(base(box(QStringLiteral("and2"))), lime);
        EXPECT_TRUE(box(QStringLiteral("oma1"))->isEnabled());
        // With a total of 2, only own share 1 stays enabled.
        for (int k = 2; k <= 49; ++k) EXPECT_FALSE(box(QStringLiteral("oma%1").arg(k))->isEnabled()) << k;
        EXPECT_TRUE(no->isChecked());
        EXPECT_FALSE(yes->isChecked());
    }
    // Once a total is chosen, and the yes button has turned off again, clicking another total
    // changes nothing.
    click<QLineEdit>(g, QStringLiteral("and10"));
    EXPECT_EQ(g->totalShares(), 2);
    EXPECT_EQ(base(box(QStringLiteral("and10"))), plain);
    EXPECT_EQ(base(box(QStringLiteral("and2"))), lime);
}

TEST_F(VeikkausWindowTest, AChoiceOfAnotherTotalGivesTheWindowColourBackAndEnablesItsOwnShares) {
    GroupGameWindow* g = groupGame();
    auto box = [g](const QString& name) { return find<QLineEdit>(g, name); };
    const QColor plain = box(QStringLiteral("and3"))->palette().color(QPalette::Base);
    // Calls the choice directly, without opening either window. A later total takes the lime
    // colour off the earlier box.
    g->chooseTotalShares(2);
    g->chooseTotalShares(5);
    EXPECT_EQ(box(QStringLiteral("and2"))->palette().color(QPalette::Base), plain);
    // A total of 5 enables own shares 1 to 4 and disables the rest.
    for (int k = 1; k <= 49; ++k) EXPECT_EQ(box(QStringLiteral("oma%1").arg(k))->isEnabled(), k <= 4) << k;
}
