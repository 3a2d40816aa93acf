/*
 * Tests for the ATG file window, driven through its widgets as a user would drive them. The
 * fixture creates the windows and replaces the window's `today` hook with a lambda that reads the
 * fixture's `today`, so each test fixes the date before `open()`. `buildCoupons` fills the model
 * with a conditioned coupon store and sets its row count separately. The tests cover the proposed
 * game date, the order of the refusals on saving, the track code and name lookup, the price per
 * multiplier, and what a saved range writes.
 */
#include "model/Model.h"
#include "model/SystemOnShow.h"
#include "output/AtgFile.h"
#include "output/ui/AtgFileWindow.h"

#include "WindowTest.h"
#include "Printers.h"

#include <QCheckBox>
#include <QDir>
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

struct AtgWindowTest : WindowTest<> {
    AtgWindowTest() {
        createWindows();
        // The lambda captures `this`, so changing `today` later still affects the next `open()`.
        window()->today = [this] { return today; };
    }

    AtgFileWindow* window() const { return windows->as<AtgFileWindow>(QStringLiteral("ATGFilformny")); }
    void open() { click<QPushButton>(windows->mainWindow(), QStringLiteral("LATGfil")); }
    template <typename T = QWidget> T* control(const char* name) const { return find<T>(window(), QString::fromLatin1(name)); }
    QString text(const char* label) const { return control<QLabel>(label)->text(); }
    // Selecting all and pressing Backspace empties the field first, so the typed text replaces it.
    // Each key goes through the edit's own handlers.
    void type(const char* edit, const QString& text) {
        QLineEdit* e = control<QLineEdit>(edit);
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Backspace);
        QTest::keyClicks(e, text);
    }
    void save() { click<QPushButton>(window(), QStringLiteral("Button1")); }

    // N coupons of the conditioned store, each with horse 1 in every leg.
    void buildCoupons(int n, int rows) {
        // Only the coupon masks and the list count are set here. The row count is set apart at the
        // end, so a price can come from many rows on few coupons.
        m.RowTableHolds = Model::RowTableContent::CouponMasks;
        m.PlainCountUsed = 0;
        m.shown.CouponSystemBuilt = 1;
        m.CouponListCount = n;
        for (int c = 1; c <= n; ++c) {
            m.CouponList[c] = c;
            // A mask of 1 has only the lowest bit set, which stands for start number 1.
            for (int leg = 1; leg <= 7; ++leg) m.RowTable.at(leg, c) = 1;
        }
        m.shown.SystemRowCount = rows;
    }

    // The next Sunday from this day is 2026-12-20, the date the range test expects in the written
    // file.
    QDate today{2026, 12, 16};  // a Wednesday
    QTemporaryDir dir;
};

}  // namespace

// Each case proposes the nearest Sunday on or after `today`. The last case is a Saturday at the
// end of February, giving the 28th.
TEST_F(AtgWindowTest, OpensWithTheNextSunday) {
    const struct {
        QDate today;
        const char* proposed;
    } cases[] = {
        {{2026, 12, 20}, "2026-12-20"},  // Sunday: that day
        {{2026, 12, 19}, "2026-12-20"},  // Saturday: the next day
        {{2026, 12, 14}, "2026-12-20"},  // Monday: six days later
        {{2027, 2, 27}, "2027-02-28"},
    };
    for (const auto& c : cases) {
        today = c.today;
        open();
        ASSERT_TRUE(window()->isVisible());
        EXPECT_EQ(window()->windowTitle(), "ATG-fil");
        EXPECT_EQ(control<QLineEdit>("Edit1")->text(), QLatin1String(c.proposed));
        // Opening also stores the proposal in the model, not only in the edit.
        EXPECT_EQ(m.GameDateText, QLatin1String(c.proposed));
        // The window is closed so that the next case opens it afresh with the new `today`.
        click<QPushButton>(window(), QStringLiteral("Button2"));  // "Tillbaka"
        EXPECT_FALSE(window()->isVisible());
    }
}

TEST_F(AtgWindowTest, ATypedDateStaysWhenTheWindowIsActivatedAgain) {
    buildCoupons(2, 2);
    m.TrackName = QStringLiteral("Solvalla");
    open();
    type("Edit1", QStringLiteral("2026-12-19"));
    // A later activation must not put the proposed Sunday back over a typed date.
    window()->formActivate();  // back from a message or another window
    EXPECT_EQ(control<QLineEdit>("Edit1")->text(), "2026-12-19");
    // The queued path answers the save dialog that `save()` opens.
    dialogs.files.push_back(dir.path() + QStringLiteral("/lördag"));
    save();
    EXPECT_EQ(m.GameDateText, "2026-12-19");
    const QString written = control<QLineEdit>("SparadFil")->text();
    // The saved name is the chosen path followed by a dash and more text.
    ASSERT_TRUE(written.startsWith(dir.path() + QStringLiteral("/lördag-")));
    // The double space between the trackcode and betmultiplier attributes is matched exactly.
    EXPECT_TRUE(readBytes(written).contains("date=\"2026-12-19\" trackcode=\"05\"  betmultiplier=\"1\""));
}

TEST_F(AtgWindowTest, TheThreeChecks) {
    // No system and no code: both notices, in this order, and nothing else.
    open();
    EXPECT_EQ(text("Pris"), "Pris");
    save();
    // The missing code is reported before the missing system, and both come before any save
    // dialog.
    EXPECT_EQ(dialogs.texts(Kind::Notice), (QStringList{"Bankod saknas.", "Inget system."}));
    EXPECT_TRUE(dialogs.texts(Kind::Save).isEmpty());

    // A range from 5 to 3.
    dialogs.clear();
    buildCoupons(6, 6);
    m.TrackName = QStringLiteral("Åby");
    window()->formActivate();
    // Activation rereads the model, so the label and the spin maximum follow the 6 coupons.
    EXPECT_EQ(text("labelalla"), "alla kuponger, 6 st");
    EXPECT_EQ(control<QSpinBox>("SpinEdit2")->maximum(), 6);
    click<QRadioButton>(window(), QStringLiteral("RadioButton2"));
    control<QSpinBox>("SpinEdit1")->setValue(5);
    control<QSpinBox>("SpinEdit2")->setValue(3);
    save();
    // From 5 to 3 is refused because from is greater than to.
    EXPECT_EQ(dialogs.texts(Kind::Notice), QStringList{"Skriva från - till? Ändra!"});
    EXPECT_TRUE(dialogs.texts(Kind::Save).isEmpty());

    // A date that is no day is refused before the file dialog.
    dialogs.clear();
    // The range is made valid again, so that only the date can fail.
    control<QSpinBox>("SpinEdit2")->setValue(6);
    type("Edit1", QStringLiteral("2026-13-01"));
    save();
    EXPECT_EQ(dialogs.texts(Kind::Notice), QStringList{atgfile::kMsgBadDate});
    EXPECT_TRUE(dialogs.texts(Kind::Save).isEmpty());
}

TEST_F(AtgWindowTest, TrackNameAndTypedCode) {
    buildCoupons(3, 3);
    m.TrackName = QStringLiteral("Solvalla");
    open();
    EXPECT_EQ(control<QLineEdit>("EditBkod")->text(), "05");
    EXPECT_EQ(text("LabelBana"), "Solvalla");
    type("EditBkod", QStringLiteral("07"));
    EXPECT_EQ(m.TrackName, "Jägersro");
    EXPECT_EQ(text("LabelBana"), "Jägersro");
    // An unknown code is stored as typed, and the name of the last known code stays.
    type("EditBkod", QStringLiteral("99"));
    EXPECT_EQ(m.TrackCode, "99");
    EXPECT_EQ(m.TrackName, "Jägersro");
    EXPECT_EQ(text("LabelBana"), "Jägersro");
    // Letters are rejected, so the field is left empty after the Backspace.
    type("EditBkod", QStringLiteral("x"));  // digits only
    EXPECT_EQ(control<QLineEdit>("EditBkod")->text(), "");

    // The file takes the code of the known name over the typed one.
    type("EditBkod", QStringLiteral("99"));
    dialogs.files.push_back(dir.path() + QStringLiteral("/v"));
    save();
    EXPECT_TRUE(dialogs.texts(Kind::Notice).isEmpty());
    // Jägersro is in the table, so the file gets its code, 07, and not the typed 99.
    EXPECT_TRUE(readBytes(control<QLineEdit>("SparadFil")->text()).contains("trackcode=\"07\""));

    // A code typed for a track the table lacks.
    m.TrackName = QStringLiteral("Vincennes");
    window()->formActivate();
    type("EditBkod", QStringLiteral("61"));
    EXPECT_EQ(text("LabelBana"), "Vincennes");
    dialogs.files.push_back(dir.path() + QStringLiteral("/w"));
    save();
    // Vincennes is not in the table, so the typed code is written.
    EXPECT_TRUE(readBytes(control<QLineEdit>("SparadFil")->text()).contains("trackcode=\"61\""));
}

TEST_F(AtgWindowTest, PriceFollowsTheMultiplier) {
    buildCoupons(2, 486);
    for (const char* game : {"ra75", "v75"}) {
        m.GameType = QString::fromLatin1(game);
        // Both game types are repriced, yet the window prices a krona a row: 486 rows times
        // multiplier 10 gives 4860 kr.
        RepriceSystemOnShow(m);
        open();
        // The file bets RA75 coupons, a krona a row, times the multiplier.
        EXPECT_EQ(text("Pris"), "Pris, alla kup. 486 kr") << game;
        click<QRadioButton>(window(), QStringLiteral("RBMulti10"));
        EXPECT_EQ(window()->multiplier(), 10);
        EXPECT_EQ(text("Pris"), "Pris, alla kup. 4860 kr") << game;
        // The main window keeps the system's own stake.
        EXPECT_EQ(find<QLabel>(windows->mainWindow(), QStringLiteral("Prisrader"))->text(),
                  QLatin1String(game) == QLatin1String("ra75") ? "486 kr" : "243,00 kr");
        EXPECT_EQ(m.shown.StakeKronor, QLatin1String(game) == QLatin1String("ra75") ? 486 : 243);
        // The multiplier goes back to 1, so the next game starts again at 486 kr.
        click<QRadioButton>(window(), QStringLiteral("RBMulti1"));
        window()->close();
    }
    open();
    const struct {
        const char* button;
        int multiplier;
    } buttons[] = {{"RBMulti1", 1}, {"RBmulti2", 2}, {"RBMulti5", 5}, {"RBMulti20", 20}, {"RBMulti50", 50}, {"RBMulti100", 100}};
    for (const auto& b : buttons) {
        click<QRadioButton>(window(), QString::fromLatin1(b.button));
        EXPECT_EQ(window()->multiplier(), b.multiplier) << b.button;
        EXPECT_EQ(text("Pris"), QStringLiteral("Pris, alla kup. %1 kr").arg(486 * b.multiplier));
    }
    // Without a system there is no price.
    m.shown.CouponSystemBuilt = 0;
    // With the system flag cleared, activation drops the amount from the price label.
    window()->formActivate();
    EXPECT_EQ(text("Pris"), "Pris");
}

TEST_F(AtgWindowTest, WritesTheChosenRangeAndKeepsTheCouponCount) {
    buildCoupons(4, 4);
    m.TrackName = QStringLiteral("Romme");
    open();
    click<QRadioButton>(window(), QStringLiteral("RadioButton2"));
    control<QSpinBox>("SpinEdit1")->setValue(3);
    control<QSpinBox>("SpinEdit2")->setValue(3);
    click<QRadioButton>(window(), QStringLiteral("RBMulti5"));
    dialogs.files.push_back(dir.path() + QStringLiteral("/en.xml"));
    save();
    const QByteArray bytes = readBytes(control<QLineEdit>("SparadFil")->text());
    EXPECT_EQ(bytes.count("<ra75Coupon "), 1);
    // A range of 3 to 3 writes one coupon, and its couponid is 1.
    EXPECT_TRUE(bytes.contains("<ra75Coupon couponid=\"1\" date=\"2026-12-20\" trackcode=\"23\"  betmultiplier=\"5\">"));
    EXPECT_EQ(m.CouponListCount, 4);
    // The phone-app box stands outside the client area, unchecked.
    QCheckBox* phone = control<QCheckBox>("CBAndroid");
    EXPECT_FALSE(phone->isChecked());
    EXPECT_GE(phone->x(), window()->client()->width());
    // Only the one chosen file is written to the directory.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);
}
