// The main window's rank grid, winner-count selectors, ABCD list, ABCD
// conditions and build buttons driven through their real controls.

#include "model/Colours.h"
#include "model/Model.h"
#include "shell/ui/MainWindow.h"
#include "startlist/StartListDragDrop.h"

#include "RecordingDialogs.h"
#include "TestEnv.h"
#include "WindowTest.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

using Kind = RecordingDialogs::Kind;

namespace {

// Notes for every question whether the hourglass was showing.
struct CursorDialogs : RecordingDialogs {
    // Notes whether an override cursor is set at the moment of asking, then leaves the answer to
    // the base class, so the queued answers still decide every question.
    bool question(const QString& text) override {
        hourglassAtQuestion.push_back(QApplication::overrideCursor() != nullptr);
        return RecordingDialogs::question(text);
    }
    // One entry per question in the order asked; a test clears it just before the step it checks,
    // so earlier questions do not count.
    std::vector<bool> hourglassAtQuestion;
};

// Builds every window once per test and keeps the main window, so all name lookups below search
// only that window's children; the model m, dialogs and windows come from the base fixture.
struct MainRankTest : WindowTest<CursorDialogs> {
    MainWindow* main = nullptr;

    MainRankTest() {
        createWindows();
        main = windows->as<MainWindow>("D75a");
    }
    using WindowTest::find;
    template <typename T = QWidget> T* find(const QString& name) const { return find<T>(main, name); }
    QLabel* label(const QString& name) const { return find<QLabel>(name); }
    // Names are converted as Latin-1, so only plain ASCII object names work here.
    QString text(const char* name) const { return label(QString::fromLatin1(name))->text(); }
    // The background is read from the palette's Window role and the font colour from its
    // WindowText role; tests compare both with rgb() of the colour constants.
    QColor background(const QString& name) const { return label(name)->palette().color(QPalette::Window); }
    QColor font(const QString& name) const { return label(name)->palette().color(QPalette::WindowText); }
    // Leg and rank take one digit each and the horse two, zero-padded: cell(7, 4, 15) gives
    // "R7415" and cell(1, 1, 1) gives "R1101".
    static QString cell(int leg, int rank, int h) { return QStringLiteral("R%1%2%3").arg(leg).arg(rank).arg(h, 2, 10, QLatin1Char('0')); }
    // Always a full press and release at (5, 5) inside the label, so no button is left down for
    // the next step.
    void press(const QString& name, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mousePress(label(name), button, {}, QPoint(5, 5));
        QTest::mouseRelease(label(name), button, {}, QPoint(5, 5));
    }
    // The window system's double click: press, release, double-click event, release.
    void doubleClick(const QString& name) {
        QLabel* l = label(name);
        press(name);
        // The double-click event is built by hand, with the local point mapped to global, so it
        // arrives after one full press and release, as a real double click does.
        QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(5, 5), l->mapToGlobal(QPointF(5, 5)), Qt::LeftButton, Qt::LeftButton, {});
        QApplication::sendEvent(l, &dbl);
        QTest::mouseRelease(l, Qt::LeftButton, {}, QPoint(5, 5));
    }
    void click(const char* name) { WindowTest::click<QPushButton>(main, QString::fromLatin1(name)); }
    // The colour constants are stored in BGR order, so every expected colour is converted the same
    // way the window's colours are.
    static QColor rgb(uint32_t bgr) { return colours::fromBgr(bgr); }
};

// The spacing follows from the two corners: horse 15 lies 14 rows of 15 pixels below horse 1, leg
// 7 lies 6 legs of 61 pixels right of leg 1, and rank 4 lies 45 pixels right of rank 1. The
// selectors step 16 pixels per letter (D is 48 right of A) and 16 per count (0 is 112 below 7).
TEST_F(MainRankTest, GridCellsAtTheirPlaces) {
    EXPECT_EQ(label("R1101")->geometry(), QRect(41, 147, 14, 14));
    EXPECT_EQ(label("R7415")->geometry(), QRect(41 + 61 * 6 + 45, 147 + 15 * 14, 14, 14));
    EXPECT_EQ(label("Avin7")->geometry(), QRect(21, 432, 14, 15));
    EXPECT_EQ(label("Dvin0")->geometry(), QRect(69, 432 + 112, 14, 15));
    // Row numbers on both sides, two-digit ones four pixels further left.
    std::map<QString, std::vector<int>> rowNumberLefts;
    // Row numbers are the unnamed labels reading "1" at y 147 or "15" at y 357; one copy is
    // expected on each side of the grid.
    for (QLabel* l : main->client()->findChildren<QLabel*>())
        if (l->objectName().isEmpty() && (l->text() == "1" || l->text() == "15") && l->y() == (l->text() == "1" ? 147 : 357))
            rowNumberLefts[l->text()].push_back(l->x());
    // Sorted so that the order findChildren returns does not matter.
    for (auto& [number, lefts] : rowNumberLefts) std::sort(lefts.begin(), lefts.end());
    EXPECT_EQ(rowNumberLefts["1"], (std::vector<int>{28, 475}));
    EXPECT_EQ(rowNumberLefts["15"], (std::vector<int>{24, 471}));
    EXPECT_EQ(text("Avin3"), "3");
    // With nothing ranked every selector shows the locked look: a white box with a silver number.
    EXPECT_EQ(background("Avin3"), rgb(colours::clWhite));
    EXPECT_EQ(font("Avin3"), rgb(colours::clSilver));
    EXPECT_EQ(text("Antalkusar"), "0");
}

// Left, right and middle buttons each set the rank of their own cell; a ranked cell shows the
// horse number on the rank colour.
TEST_F(MainRankTest, CellsRankAndUnrankWithAnyButton) {
    press("R1101");
    EXPECT_EQ(text("R1101"), "1");
    EXPECT_EQ(background("R1101"), rgb(colours::clFuchsia));
    press("R7208", Qt::RightButton);
    EXPECT_EQ(m.HorseRanks[7].b[0][8], 2);
    EXPECT_EQ(text("R7208"), "8");
    EXPECT_EQ(background("R7208"), rgb(colours::clYellow));
    EXPECT_EQ(text("Antalkusar"), "2");
    // Only legs 1 and 7 have a ranked horse, so the full system is 0 rows.
    EXPECT_EQ(m.display.Maxrader, "0");

    // Antalkusar counts ranked horses, so a move from B to D leaves it at 2.
    press("R7408", Qt::MiddleButton);  // moves horse 8 from B to D
    EXPECT_EQ(text("R7208"), "");
    EXPECT_EQ(background("R7208"), rgb(colours::clWhite));
    EXPECT_EQ(background("R7408"), rgb(colours::clSilver));
    EXPECT_EQ(text("Antalkusar"), "2");

    // The A selectors open once A is in use; the others stay locked.
    EXPECT_EQ(background("Avin1"), rgb(colours::clLime));
    EXPECT_EQ(font("Avin1"), rgb(colours::clBlack));
    EXPECT_EQ(background("Avin2"), rgb(colours::clWhite));
    EXPECT_EQ(font("Avin2"), rgb(colours::clSilver));
}

// The first press ranks horse 12 as A and the double-click event takes the rank away again, so the
// cell ends empty and leg 3 is marked for a reserve regroup.
TEST_F(MainRankTest, DoubleClickRanksAndUnranks) {
    doubleClick("R3112");
    EXPECT_EQ(m.HorseRanks[3].b[0][12], 0);
    EXPECT_EQ(text("R3112"), "");
    EXPECT_EQ(background("R3112"), rgb(colours::clWhite));
    EXPECT_EQ(m.ReserveRegroupPending[3], 1);
}

// One A horse in each leg plus B in legs 1 and 2 gives 2 * 2 = 4 rows; forbidding two B winners
// removes only the row with B in both legs, leaving 3.
TEST_F(MainRankTest, SelectorsToggleAndLockedOnesDoNot) {
    for (int leg = 1; leg <= 7; ++leg) press(cell(leg, 1, 1));
    press(cell(1, 2, 2));
    press(cell(2, 2, 2));
    EXPECT_EQ(text("Maxrader"), "4");
    EXPECT_EQ(text("Lantalraderutan"), "4");
    press("Bvin2");
    EXPECT_EQ(background("Bvin2"), rgb(colours::clRed));
    EXPECT_EQ(text("Lantalraderutan"), "3");

    // A built coupon system is faked here to show that even a press on a locked selector discards
    // it.
    m.display.LabelKup = "1 kup.";
    m.shown.CouponSystemBuilt = 1;
    const auto allowed = m.AllowedWinnerCounts;
    press("Bvin5");  // locked: B in two legs only
    EXPECT_EQ(m.AllowedWinnerCounts, allowed);
    EXPECT_EQ(background("Bvin5"), rgb(colours::clWhite));
    EXPECT_EQ(font("Bvin5"), rgb(colours::clSilver));
    EXPECT_EQ(m.shown.CouponSystemBuilt, 0);  // the press still discards the built system
    EXPECT_EQ(text("LabelKup"), "");

    // Unranking B in leg 2 locks count 2, which shows white although it stays forbidden; ranking
    // the horse again brings the red back.
    press(cell(2, 2, 2));  // B now in one leg: count 2 locks, stays forbidden
    EXPECT_EQ(background("Bvin2"), rgb(colours::clWhite));
    press(cell(2, 2, 2));
    EXPECT_EQ(background("Bvin2"), rgb(colours::clRed));
}

// With the display order set to the identity, each row number equals the horse number, so the
// rectangle's rows are horses 3 to 6.
TEST_F(MainRankTest, RectangleMarkingInBothDirections) {
    for (int leg = 1; leg <= 7; ++leg)
        for (int p = 1; p <= 15; ++p) m.DisplayOrder[leg][p] = p;
    int notices = 0;
    QObject::connect(&m, &Model::changed, [&](unsigned) { ++notices; });
    PressRankBox(m, 2, 2, 3);  // B box of row 3 of leg 2
    notices = 0;
    // 406 is leg 4, row 6; the whole drop is expected to raise a single change notice, and the 3
    // legs by 4 rows give 12 B horses.
    DropOnHorse(m, 406, false);  // onto row 6 of leg 4
    EXPECT_EQ(notices, 1);
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h) {
            const bool inside = leg >= 2 && leg <= 4 && h >= 3 && h <= 6;
            ASSERT_EQ(background(cell(leg, 2, h)), rgb(inside ? colours::clYellow : colours::clWhite)) << leg << " " << h;
            ASSERT_EQ(text(cell(leg, 2, h).toLatin1().constData()), inside ? QString::number(h) : QString());
        }
    EXPECT_EQ(text("Antalkusar"), "12");

    // The other way round toggles the same twelve horses back.
    PressRankBox(m, 4, 2, 6);
    DropOnHorse(m, 203, false);
    for (int leg = 2; leg <= 4; ++leg)
        for (int h = 3; h <= 6; ++h) EXPECT_EQ(background(cell(leg, 2, h)), rgb(colours::clWhite));
    EXPECT_EQ(text("Antalkusar"), "0");
}

// A in every leg plus one B in leg 1 gives two rows, one in class "7  0  0  0" and one in class "6
// 1  0  0".
TEST_F(MainRankTest, AbcdListClicksAndButtons) {
    for (int leg = 1; leg <= 7; ++leg) press(cell(leg, 1, 1));
    press(cell(1, 2, 2));
    auto* list = find<QTableWidget>("ABClista");
    // Each press released again, so that no button stays down for later tests.
    auto pressList = [list](Qt::MouseButton button, QPoint at) {
        QTest::mousePress(list->viewport(), button, {}, at);
        QTest::mouseRelease(list->viewport(), button, {}, at);
    };
    EXPECT_EQ(list->horizontalHeaderItem(0)->text(), "A  B  C  D");
    EXPECT_EQ(list->item(0, 0)->text(), "7  0  0  0");
    EXPECT_EQ(list->item(1, 0)->text(), "6  1  0  0");
    EXPECT_EQ(list->item(1, 1)->text(), "       1");
    EXPECT_EQ(list->item(1, 2)->text(), "100 %");
    EXPECT_EQ(list->item(2, 0)->text(), "");

    const QRect second = list->visualItemRect(list->item(1, 2));
    // A right press on a share cell marks that class "Nej", which takes its row from the remaining
    // count.
    pressList(Qt::RightButton, second.center());
    EXPECT_EQ(list->item(1, 2)->text(), "  Nej ");
    EXPECT_EQ(text("NejPanel"), "1 Nej");
    EXPECT_EQ(text("Lantalraderutan"), "1");
    const QRect empty = list->visualItemRect(list->item(5, 1));
    // Presses on an empty row or beside the columns must not mark anything.
    pressList(Qt::LeftButton, empty.center());
    const QRect last = list->visualItemRect(list->item(0, 2));
    pressList(Qt::LeftButton, QPoint(last.right() + 5, last.center().y()));  // beside the columns
    EXPECT_EQ(text("NejPanel"), "1 Nej");
    EXPECT_EQ(list->item(0, 2)->text(), "100 %");

    // Each button asks first and acts only on a yes; both question texts are checked at the end.
    dialogs.answers = {true};
    click("Allanej");
    EXPECT_EQ(text("NejPanel"), "2 Nej");
    EXPECT_EQ(text("Lantalraderutan"), "0");
    dialogs.answers = {true};
    click("Button7");
    EXPECT_EQ(text("NejPanel"), "0 Nej");
    EXPECT_EQ(list->item(0, 2)->text(), "100 %");
    EXPECT_EQ(text("Lantalraderutan"), "2");
    EXPECT_EQ(dialogs.texts(Kind::Question),
              (QStringList{"Ska vi sätta \"Nej\" på allt i listan?", "Ska vi ta bort alla \"Nej\" i listan?"}));
}

// A and B in every leg gives 2^7 = 128 rows.
TEST_F(MainRankTest, AbcdConditionPanel) {
    for (int leg = 1; leg <= 7; ++leg) {
        press(cell(leg, 1, 1));
        press(cell(leg, 2, 2));
    }
    EXPECT_EQ(text("Labelantalvlk"), "Villkor, 0 st");
    EXPECT_EQ(label("V11A")->geometry(), QRect(142, 448, 14, 15));
    EXPECT_EQ(label("V47D")->geometry(), QRect(142 + 228 + 45, 448 + 96, 14, 15));
    EXPECT_EQ(label("V40")->geometry(), QRect(203 + 228, 448 + 98, 13, 14));

    auto* scroll = find<QScrollBar>("RullistV");
    // A press in the trough beside the thumb steps one condition.
    const QPoint trough(scroll->width() - 30, scroll->height() / 2);
    QTest::mousePress(scroll, Qt::LeftButton, {}, trough);
    QTest::mouseRelease(scroll, Qt::LeftButton, {}, trough);
    EXPECT_EQ(scroll->value(), 2);
    EXPECT_EQ(text("Vnr1"), "2");
    // The four slots show conditions value to value + 3, so 97 puts condition 100 in slot 4, the
    // slot whose labels start with V4.
    scroll->setValue(97);
    EXPECT_EQ(text("Vnr1"), "97");
    EXPECT_EQ(text("Vnr4"), "100");
    EXPECT_EQ(label("Vnr1")->font().pixelSize(), 13);
    press("V41A");  // A in leg 1 of condition 100
    press("V42A");
    EXPECT_EQ(m.AbcdConditionLetters[1][1][100], 1);
    EXPECT_EQ(background("V41A"), rgb(colours::clFuchsia));
    EXPECT_EQ(font("V41A"), rgb(colours::clBlack));
    EXPECT_EQ(text("Labelantalvlk"), "Villkor, 1 st");
    EXPECT_EQ(background("V42"), rgb(colours::clLime));
    EXPECT_EQ(background("V43"), rgb(colours::clWhite));
    press("V43");  // locked: nothing at all
    EXPECT_EQ(m.AbcdConditionForbiddenCounts[3][100], 0);
    // Forbidding 0 hits of A in legs 1 and 2 removes the quarter of the rows with B in both legs:
    // 128 - 32 = 96.
    press("V40");
    EXPECT_EQ(background("V40"), rgb(colours::clRed));
    EXPECT_EQ(text("Lantalraderutan"), "96");

    // The slot colours follow the condition currently shown in the slot, not the slot itself.
    scroll->setValue(96);  // slot 4 now shows condition 99
    EXPECT_EQ(background("V40"), rgb(colours::clWhite));
    scroll->setValue(97);
    EXPECT_EQ(background("V40"), rgb(colours::clRed));

    // No keeps the conditions; yes clears them all, the rows return to 128 and the scroll position
    // stays.
    dialogs.answers = {false};
    click("Button12");
    EXPECT_EQ(text("Lantalraderutan"), "96");
    dialogs.answers = {true};
    click("Button12");
    EXPECT_EQ(text("Labelantalvlk"), "Villkor, 0 st");
    EXPECT_EQ(background("V41A"), rgb(colours::clWhite));
    EXPECT_EQ(background("V40"), rgb(colours::clWhite));
    EXPECT_EQ(text("Vnr4"), "100");
    EXPECT_EQ(text("Lantalraderutan"), "128");
}

// The first whole road: a pasted start list, ranks clicked on the grid and
// the multi-coupon system with its coupons, rows and price.
TEST_F(MainRankTest, FromPastedPageToPrice) {
    // The start list is pasted from the clipboard through the Data window's button.
    QGuiApplication::clipboard()->setText(startListFixture(QStringLiteral("chrome_popular.txt")));
    ToolWindow* data = windows->get(QStringLiteral("Data"));
    ASSERT_NE(data, nullptr);
    auto* paste = find<QPushButton>(data, QStringLiteral("Button6"));
    ASSERT_NE(paste, nullptr);
    QTest::mouseClick(paste, Qt::LeftButton);
    ASSERT_EQ(m.StartListImported, 1);
    dialogs.clear();  // the import's own notices

    // Building with no ranked horse only gives the notice.
    click("Berekna");
    EXPECT_EQ(dialogs.texts(Kind::Notice).value(0), "Markera först minst en häst i varje avdelning.");

    m.GameType = "v75";
    for (int leg = 1; leg <= 7; ++leg) press(cell(leg, 1, 1));
    press(cell(1, 2, 2));
    press(cell(1, 2, 3));
    press(cell(2, 3, 4));
    press(cell(7, 1, 5));
    // Leg 1 has three horses and legs 2 and 7 have two each: 3 * 2 * 2 = 12 rows; forbidding zero
    // B winners keeps only the rows with B in leg 1: 2 * 2 * 2 = 8.
    EXPECT_EQ(text("Maxrader"), "12");
    press("Bvin0");  // rows without a B horse are not played
    EXPECT_EQ(text("Lantalraderutan"), "8");
    click("Berekna");
    EXPECT_EQ(text("LabelKup"), "1 kup.");
    EXPECT_EQ(text("LabelRadantal"), "8 rader");
    // The expected texts imply half a krona per row for v75 here and one krona per row with ra75
    // below.
    EXPECT_EQ(text("Prisrader"), "4,00 kr");
    EXPECT_EQ(text("LRaderoreduc"), "8");
    EXPECT_EQ(m.shown.CouponSystemBuilt, 1);

    press("Avin7");  // forbids rows that "0" of B removed already; the build is discarded
    EXPECT_EQ(text("LabelKup"), "");

    m.GameType = "ra75";
    // A second horse in leg 3 doubles the 8 rows to 16.
    press(cell(3, 4, 6));  // D in leg 3: 8 rows more, merged into the same coupon
    click("Berekna");
    EXPECT_EQ(text("LabelRadantal"), "16 rader");
    EXPECT_EQ(text("LabelKup"), "1 kup.");
    EXPECT_EQ(text("Prisrader"), "16 kr");
}

// Without ranks the smart reduction gives a notice and does not open its window; with a built
// system it asks first, and only a yes opens it and clears the coupons.
TEST_F(MainRankTest, SmartReductionSaveAndLoadButtons) {
    click("Bereknaerader");
    EXPECT_EQ(dialogs.texts(Kind::Notice), QStringList{"Markera först minst en häst i varje avdelning."});
    EXPECT_FALSE(windows->get(QStringLiteral("ReduceraF"))->isVisible());

    for (int leg = 1; leg <= 7; ++leg) press(cell(leg, 1, 1));
    press(cell(1, 2, 2));
    click("Berekna");
    ASSERT_EQ(m.shown.CouponSystemBuilt, 1);
    dialogs.clear();
    dialogs.answers = {false};
    click("Bereknaerader");  // unsaved coupons: No keeps them
    EXPECT_EQ(dialogs.texts(Kind::Question), QStringList{"Kupongerna raderas. Är det OK?    "});
    EXPECT_EQ(m.shown.CouponSystemBuilt, 1);
    EXPECT_FALSE(windows->get(QStringLiteral("ReduceraF"))->isVisible());
    dialogs.answers = {true};
    click("Bereknaerader");
    EXPECT_TRUE(windows->get(QStringLiteral("ReduceraF"))->isVisible());
    EXPECT_EQ(text("LRaderoreduc"), "2");
    EXPECT_EQ(text("LabelKup"), "");

    dialogs.clear();
    click("Berekna");
    dialogs.hourglassAtQuestion.clear();
    // The save question must come before the hourglass is shown, and the cursor must be restored
    // once the load is done.
    click("Button8");  // an unsaved system: asked whether to save, loads either way
    EXPECT_EQ(dialogs.texts(Kind::Question), QStringList{"Ska systemet sparas innan nytt system hämtas in?"});
    EXPECT_EQ(dialogs.hourglassAtQuestion, std::vector<bool>{false});  // the hourglass only for the load
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    click("Button19");
    EXPECT_TRUE(windows->get(QStringLiteral("InfoABCD"))->isVisible());
}

}  // namespace
