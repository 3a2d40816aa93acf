// The win-chance window: a correct row marked on its grid, payouts typed and
// left, "Beräkna" pressed and the value labels read; the boxes and edits that
// empty the results; and a long run cancelled by a press.

#include "model/Colours.h"
#include "model/Model.h"
#include "ranking/RankRecount.h"
#include "shell/ui/MainWindow.h"

#include "HeldWalk.h"
#include "RankMarks.h"
#include "WindowTest.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using Kind = RecordingDialogs::Kind;

struct WinChanceWindowTest : WindowTest<> {
    MainWindow* main = nullptr;
    ToolWindow* chance = nullptr;

    WinChanceWindowTest() {
        createWindows();
        main = windows->as<MainWindow>("D75a");
        chance = windows->get(QStringLiteral("Chans"));
    }
    // Horse 1 (A, 1 point) in every leg; in leg 1 ten more A horses weighing
    // 999 together, so that a row count of 100 gives 7 correct 1 chance in 10.
    void markField() {
        for (int leg = 1; leg <= 7; ++leg) {
            setHorseRank(m, leg, 1, 1);
            m.SingleRowPoints[leg][1] = 1;
        }
        for (int h = 2; h <= 11; ++h) {
            setHorseRank(m, 1, h, 1);
            m.SingleRowPoints[1][h] = h == 11 ? 99 : 100;
        }
        RecountRankState(m);
    }
    void open() {
        click<QPushButton>(main, QStringLiteral("Button27"));  // "Chans"
        ASSERT_TRUE(chance->isVisible());
        chance->activateWindow();
        QApplication::processEvents();
    }
    QLabel* label(const QString& name) const { return find<QLabel>(chance, name); }
    QString text(const char* name) const { return label(QString::fromLatin1(name))->text(); }
    QLineEdit* edit(const char* name) const { return find<QLineEdit>(chance, QString::fromLatin1(name)); }
    // Types into an edit and leaves it for another control.
    void typeAndLeave(const char* name, const QString& text, const char* next) {
        QLineEdit* e = edit(name);
        e->setFocus(Qt::TabFocusReason);
        e->selectAll();
        QTest::keyClicks(e, text);
        edit(next)->setFocus(Qt::TabFocusReason);
    }
    void press(const char* name) { click<QPushButton>(chance, QString::fromLatin1(name)); }
    void clickCell(int leg, int h) {
        QTest::mouseClick(label(QStringLiteral("rr%1%2").arg(leg).arg(h, 2, 10, QLatin1Char('0'))), Qt::LeftButton);
    }
};

}  // namespace

TEST_F(WinChanceWindowTest, MarkTheCorrectRowComputeAndReadTheValues) {
    markField();
    open();
    for (int leg = 1; leg <= 7; ++leg) clickCell(leg, 1);
    QLabel* first = label(QStringLiteral("rr101"));
    EXPECT_EQ(first->text(), QStringLiteral("1"));
    EXPECT_EQ(first->palette().color(QPalette::Window), colours::fromBgr(colours::clFuchsia));
    EXPECT_EQ(m.ChanceCorrectRow[7], 1);

    typeAndLeave("Utd7Edit", QStringLiteral("100000"), "EditNRader");
    EXPECT_EQ(edit("Utd7Edit")->text(), QStringLiteral("  100000"));
    EXPECT_EQ(m.PayoutPerRow[7], 100000);
    typeAndLeave("Utd6Edit", QStringLiteral("abc"), "EditNRader");
    EXPECT_EQ(edit("Utd6Edit")->text(), QStringLiteral("       0"));

    press("Button2");  // "Beräkna"
    EXPECT_EQ(text("Label9"), QStringLiteral("11"));
    EXPECT_EQ(text("Lch7"), QStringLiteral("1 chans på 10"));
    EXPECT_EQ(text("Lch6"), QStringLiteral("100"));  // 100 x 999 / 1000
    EXPECT_EQ(text("Lch5"), QStringLiteral("0"));
    EXPECT_EQ(text("Lverde7"), QStringLiteral("10000"));
    EXPECT_EQ(text("Lverde6"), QStringLiteral("0"));
    EXPECT_EQ(text("Lsumverde"), QStringLiteral("10000"));
    // The program starts in RA75: a row's 100 kronor over a row's stake of a krona.
    ASSERT_EQ(m.GameType, QStringLiteral("ra75"));
    EXPECT_EQ(text("Lprocentavinsats"), QStringLiteral(" 10000 % "));
    EXPECT_FALSE(find<QPushButton>(chance, QStringLiteral("KnAvbryt"))->isVisible());
    EXPECT_TRUE(dialogs.log.empty());

    // A box click empties the seven result labels, and with them the count
    // and the value over the stake that were computed together with them.
    click<QCheckBox>(chance, QStringLiteral("CBVinnare"));
    EXPECT_FALSE(m.chance.CBVinnare);
    for (const char* name : {"Lch7", "Lch6", "Lch5", "Lverde7", "Lverde6", "Lverde5", "Lsumverde", "Label9", "Lprocentavinsats"})
        EXPECT_EQ(text(name), QString()) << name;

    // Under V75 the same value is twice a row's stake of half a krona.
    m.GameType = QStringLiteral("v75");
    click<QCheckBox>(chance, QStringLiteral("CBVinnare"));
    press("Button2");
    EXPECT_EQ(text("Lsumverde"), QStringLiteral("10000"));
    EXPECT_EQ(text("Lprocentavinsats"), QStringLiteral(" 20000 % "));
}

TEST_F(WinChanceWindowTest, TheRowCountAndAMovedWinner) {
    markField();
    open();
    for (int leg = 1; leg <= 7; ++leg) clickCell(leg, 1);
    typeAndLeave("EditNRader", QStringLiteral("1000"), "Utd5Edit");
    EXPECT_EQ(m.chance.ChanceSystemRowCount, 1000);
    typeAndLeave("EditNRader", QStringLiteral("0"), "Utd5Edit");
    EXPECT_EQ(edit("EditNRader")->text(), QStringLiteral("1000"));
    press("Button2");
    EXPECT_EQ(text("Lch7"), QStringLiteral("1"));  // E = 1000 x 1 / 1000

    // Another cell of leg 1 moves the mark; the unranked 12 is white.
    clickCell(1, 12);
    EXPECT_EQ(text("Lch7"), QString());
    EXPECT_EQ(label(QStringLiteral("rr101"))->text(), QString());
    EXPECT_EQ(label(QStringLiteral("rr112"))->text(), QStringLiteral("12"));
    EXPECT_EQ(label(QStringLiteral("rr112"))->palette().color(QPalette::Window), QColor(Qt::white));
    press("Button2");
    EXPECT_EQ(text("Lch7"), QStringLiteral("0"));

    clickCell(1, 12);
    press("Button2");
    EXPECT_EQ(dialogs.texts(Kind::Notice), QStringList{QStringLiteral("Raden är inte komplett.")});
}

TEST_F(WinChanceWindowTest, ShowingTheWindowCopiesTheMainSwitches) {
    markField();
    m.VlkstartnrJA = true;
    m.GroupConditionActive[3] = 1;
    open();
    EXPECT_TRUE(find<QCheckBox>(chance, QStringLiteral("CBStartnr"))->isChecked());
    EXPECT_TRUE(find<QCheckBox>(chance, QStringLiteral("cba3"))->isChecked());
    EXPECT_FALSE(find<QCheckBox>(chance, QStringLiteral("CBChans"))->isChecked());
    EXPECT_TRUE(find<QCheckBox>(chance, QStringLiteral("CBVinnare"))->isChecked());
    click<QPushButton>(chance, QStringLiteral("Button1"));  // "Stäng"
    EXPECT_FALSE(chance->isVisible());
}

TEST_F(WinChanceWindowTest, APressDuringALongRunCancelsAndKeepsThePreviousResults) {
    // Every one of 15^7 rows accepted.
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h) {
            setHorseRank(m, leg, h, 1 + (h - 1) % 4);
            m.SingleRowPoints[leg][h] = 7;
        }
    RecountRankState(m);
    open();
    for (int leg = 1; leg <= 7; ++leg) clickCell(leg, 3);
    for (const char* box : {"CBVinnare", "CBVillkor", "CBABCD"}) click<QCheckBox>(chance, QString::fromLatin1(box));
    m.chance.Lch[7] = QStringLiteral("1 chans på 4");
    m.chance.Lverde[7] = QStringLiteral("12");
    m.notify(Model::Chance);

    QPushButton* compute = find<QPushButton>(chance, QStringLiteral("Button2"));
    // The workers wait before every part but the first until the press, so
    // that the run is still going when the timer fires on any machine.
    HeldWalk held(1);
    bool avbrytShown = false;
    QTimer::singleShot(30, chance, [&] {
        avbrytShown = find<QPushButton>(chance, QStringLiteral("KnAvbryt"))->isVisible();
        QTest::mouseClick(compute, Qt::LeftButton);  // swallowed: the press cancels
        held.release();
    });
    QTest::mouseClick(compute, Qt::LeftButton);

    EXPECT_TRUE(avbrytShown);
    EXPECT_EQ(dialogs.texts(Kind::Notice), QStringList{QStringLiteral("Beräkningen avbruten.")});
    EXPECT_EQ(text("Lch7"), QStringLiteral("1 chans på 4"));
    EXPECT_EQ(text("Lverde7"), QStringLiteral("12"));
    const int counted = text("Label9").toInt();
    EXPECT_LT(counted, 170859375);
    EXPECT_FALSE(find<QPushButton>(chance, QStringLiteral("KnAvbryt"))->isVisible());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(WinChanceWindowTest, ASmartConstructionWritesItsRowCountIntoTheEdit) {
    markField();
    open();
    typeAndLeave("EditNRader", QStringLiteral("250"), "Utd5Edit");
    emit m.chanceRowCountSet(1234);
    EXPECT_EQ(edit("EditNRader")->text(), QStringLiteral("1234"));
    EXPECT_EQ(m.chance.ChanceSystemRowCount, 250);  // the edit's rule did not run
    for (int leg = 1; leg <= 7; ++leg) clickCell(leg, 1);
    press("Button2");
    EXPECT_EQ(m.chance.ChanceSystemRowCount, 1234);  // read from the edit by the calculator
    EXPECT_EQ(text("Lch6"), QStringLiteral("1233"));  // 1234 x 999 / 1000 = 1232.77
}
