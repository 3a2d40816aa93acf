// A race day graded the way the user does it: a system built on the main
// window, winners, a scratched horse and payouts entered on "Rätta", the
// result read from its labels, saved with "Spara omgången" and put back
// once after the system is loaded again.

#include "grading/ui/GradingWindow.h"
#include "grading/Grading.h"
#include "model/Model.h"
#include "shell/ui/MainWindow.h"

#include "WindowTest.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

struct GradingRound : WindowTest<> {
    GradingRound() {
        createWindows();
        main = windows->as<MainWindow>("D75a");
        grading = windows->get(QStringLiteral("Retta2"));
    }
    void pressLabel(const ToolWindow* w, const QString& name) {
        QLabel* l = find<QLabel>(w, name);
        ASSERT_NE(l, nullptr);
        QTest::mousePress(l, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseRelease(l, Qt::LeftButton, {}, QPoint(5, 5));
    }
    static QString cell(const char* grid, int leg, int h) {
        return QString::fromLatin1(grid) + QString::number(leg) + QStringLiteral("%1").arg(h, 2, 10, QLatin1Char('0'));
    }
    QString text(const char* label) const { return find<QLabel>(grading, QString::fromLatin1(label))->text(); }
    QString payoutText(int level) const { return find<QLineEdit>(grading, QStringLiteral("Utd%1Edit").arg(level))->text(); }
    void typePayout(int level, const QString& value) {
        typeThenEnter(find<QLineEdit>(grading, QStringLiteral("Utd%1Edit").arg(level)), value);
    }
    void openGrading() { click<QPushButton>(main, QStringLiteral("Button5")); }

    // Rank A for horses 1-3 of leg 1, 1-2 of legs 2 and 3 and horse 1 of
    // legs 4-7, built with "Flerkupongsystem": one coupon of 12 rows.
    void buildSystem() {
        for (const char* c : {"R1101", "R1102", "R1103", "R2101", "R2102", "R3101", "R3102", "R4101", "R5101", "R6101", "R7101"})
            pressLabel(main, QString::fromLatin1(c));
        click<QPushButton>(main, QStringLiteral("Berekna"));
        ASSERT_EQ(m.shown.CouponSystemBuilt, 1);
        ASSERT_EQ(m.shown.SystemRowCount, 12);
        ASSERT_EQ(m.CouponListCount, 1);
    }
    // Leg 1 won by horse 4, which is not on the coupon; the others by horse 1.
    // Horse 3 of leg 1 is scratched and replaced by the first horse of the
    // priority order not on the coupon, 4: the winner.
    void enterRaceDay() {
        openGrading();
        ASSERT_TRUE(grading->isVisible());
        pressLabel(grading, cell("rr", 1, 4));
        for (int leg = 2; leg <= 7; ++leg) pressLabel(grading, cell("rr", leg, 1));
        pressLabel(grading, cell("st", 1, 3));
        typePayout(7, QStringLiteral("10000"));
        typePayout(6, QStringLiteral("250"));
        typePayout(5, QStringLiteral("20"));
    }

    MainWindow* main = nullptr;
    ToolWindow* grading = nullptr;
};

// The result block of the race day of enterRaceDay: the saved-result word,
// the start-list word, the winners of legs 1..7 and the payouts for 5, 6 and
// 7 correct.
const QByteArray kRaceDayBlock =
    "\r\nSparaomg\r\nEjSparaomgdata\r\n4\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n20\r\n250\r\n10000\r\n";

TEST_F(GradingRound, BuildEnterAndGrade) {
    buildSystem();
    enterRaceDay();
    EXPECT_EQ(text("rr104"), "4");
    EXPECT_EQ(text("st103"), "3");
    EXPECT_EQ(payoutText(6), "     250");
    click<QPushButton>(grading, QStringLiteral("Button1"));

    // Leg 1: the replaced horse wins, two choices lose; legs 2 and 3 one of
    // two; legs 4-7 win: t^4 (2 + t)(1 + t)^2.
    EXPECT_EQ(text("N7rett"), "1 st");
    EXPECT_EQ(text("N6rett"), "4 st");
    EXPECT_EQ(text("N5rett"), "5 st");
    const QStringList lower{text("N4rett"), text("N3rett"), text("N2rett"), text("N1rett"), text("N0rett")};
    EXPECT_EQ(lower, (QStringList{"2", "0", "0", "0", "0"}));
    EXPECT_EQ(text("Vinst7Edit"), "   10000");
    EXPECT_EQ(text("Vinst6Edit"), "    1000");
    EXPECT_EQ(text("Vinst5Edit"), "     100");
    EXPECT_EQ(text("VinstSummaEdit"), "   11100");
    EXPECT_TRUE(find<QLabel>(grading, QStringLiteral("Reservin"))->isVisible());
    EXPECT_EQ(text("Visaantal"), "1 kupong");
    auto* list = find<QTableWidget>(grading, QStringLiteral("Rettlista"));
    ASSERT_EQ(list->rowCount(), 2);
    QStringList line;
    for (int col = 0; col < 4; ++col) line << list->item(1, col)->text();
    EXPECT_EQ(line, (QStringList{"      1", "   1", "     4", "      5"}));
    // Every leg has a winner: no next-leg analysis.
    EXPECT_FALSE(find<QPushButton>(grading, QStringLiteral("Knappnesta"))->isEnabled());

    // Without the scratched horse the winner of leg 1 is on no choice.
    pressLabel(grading, cell("st", 1, 3));
    EXPECT_EQ(text("N7rett"), "");
    click<QPushButton>(grading, QStringLiteral("Button1"));
    EXPECT_EQ(text("N7rett"), "0 st");
    EXPECT_EQ(text("N6rett"), "3 st");
    EXPECT_EQ(text("N5rett"), "6 st");
    EXPECT_EQ(text("VinstSummaEdit"), "     870");
}

TEST_F(GradingRound, SavedRoundComesBackOncePerLoad) {
    buildSystem();
    enterRaceDay();
    // The priority order is no part of the file and survives loading it.
    pressLabel(grading, QStringLiteral("Turo11"));
    const QString path = data.base() + QStringLiteral("/omgang.V75");
    dialogs.files.push_back(path);
    click<QPushButton>(grading, QStringLiteral("Button9"));
    ASSERT_EQ(m.shown.RoundSaved, 1);
    ASSERT_EQ(m.shown.SystemSaved, 1);
    EXPECT_TRUE(readBytes(path).contains(kRaceDayBlock));

    // The user moves on: another winner in leg 7, another payout.
    pressLabel(grading, cell("rr", 7, 2));
    typePayout(7, QStringLiteral("5"));
    grading->hide();

    auto load = [&] {
        const auto before = m.CorrectRow;
        dialogs.files.push_back(path);
        click<QPushButton>(main, QStringLiteral("Button8"));
        ASSERT_EQ(m.shown.RoundSaved, 1);
        ASSERT_EQ(m.SuppressSavedRowPrefill, 0);
        // The loader keeps the saved values apart; the window puts them on show.
        EXPECT_EQ(m.CorrectRow, before);
    };
    load();
    openGrading();
    EXPECT_EQ(text("rr104"), "4");
    EXPECT_EQ(text("rr701"), "1");
    EXPECT_EQ(text("rr702"), "");
    EXPECT_EQ(text("Turo11"), "2");
    EXPECT_EQ(text("Turo12"), "1");
    EXPECT_EQ(payoutText(7), "   10000");
    EXPECT_EQ(m.SuppressSavedRowPrefill, 1);
    // The win-chance window keeps the row the user last clicked.
    EXPECT_EQ(m.ChanceCorrectRow[7], 2);
    // A file without a start list took the scratched marks with it.
    EXPECT_EQ(text("st103"), "");
    click<QPushButton>(grading, QStringLiteral("Button1"));
    EXPECT_EQ(text("N6rett"), "3 st");
    EXPECT_EQ(text("VinstSummaEdit"), "     870");

    // Edits after the restore survive closing and opening the window again.
    pressLabel(grading, cell("rr", 7, 3));
    typePayout(6, QStringLiteral("99"));
    click<QPushButton>(grading, QStringLiteral("Button2"));
    openGrading();
    EXPECT_EQ(text("rr703"), "3");
    EXPECT_EQ(payoutText(6), "      99");
    EXPECT_EQ(m.PayoutPerRow[6], 99);

    // Loading the file again restores once more.
    grading->hide();
    load();
    openGrading();
    EXPECT_EQ(text("rr701"), "1");
    EXPECT_EQ(text("rr703"), "");
    EXPECT_EQ(payoutText(6), "     250");
}

// "Spara omgången" on a new build, or on a loaded system that was saved
// without a round (true): the round saved is the one on show, so going to
// the main window and back keeps the winners and payouts, and "Spara system"
// writes them again.
struct SavedRoundOnShow : GradingRound, testing::WithParamInterface<bool> {};

TEST_P(SavedRoundOnShow, StaysOnTheWindowAndGoesIntoTheNextSave) {
    buildSystem();
    if (GetParam()) {
        const QString plain = data.base() + QStringLiteral("/utan.V75");
        dialogs.files.push_back(plain);
        click<QPushButton>(main, QStringLiteral("Button9"));
        ASSERT_EQ(m.shown.SystemSaved, 1);
        dialogs.files.push_back(plain);
        click<QPushButton>(main, QStringLiteral("Button8"));
        ASSERT_EQ(m.shown.RoundSaved, 0);
        ASSERT_EQ(m.shown.CouponSystemBuilt, 1);
    }
    enterRaceDay();
    main->show();
    activate(grading);
    click<QPushButton>(grading, QStringLiteral("Button1"));
    ASSERT_EQ(text("VinstSummaEdit"), "   11100");
    dialogs.files.push_back(data.base() + QStringLiteral("/omgang.V75"));
    click<QPushButton>(grading, QStringLiteral("Button9"));
    ASSERT_EQ(m.shown.RoundSaved, 1);

    activate(main);
    activate(grading);
    // The activation clears the counts, not what the user entered.
    EXPECT_EQ(text("N7rett"), "");
    EXPECT_EQ(text("rr104"), "4");
    for (int leg = 2; leg <= 7; ++leg) EXPECT_EQ(find<QLabel>(grading, cell("rr", leg, 1))->text(), "1") << leg;
    EXPECT_EQ(payoutText(7), "   10000");
    EXPECT_EQ(payoutText(6), "     250");
    EXPECT_EQ(payoutText(5), "      20");
    click<QPushButton>(grading, QStringLiteral("Button1"));
    EXPECT_EQ(text("N7rett"), "1 st");
    EXPECT_EQ(text("VinstSummaEdit"), "   11100");

    const QString later = data.base() + QStringLiteral("/senare.V75");
    dialogs.files.push_back(later);
    click<QPushButton>(main, QStringLiteral("Button9"));
    EXPECT_TRUE(readBytes(later).contains(kRaceDayBlock));
}

INSTANTIATE_TEST_SUITE_P(GradingRound, SavedRoundOnShow, testing::Values(false, true),
                         [](const auto& info) -> std::string { return info.param ? "AfterLoadingWithoutRound" : "AfterANewBuild"; });

TEST_F(GradingRound, ADialogOfTheWindowKeepsTheResultAnotherWindowClearsIt) {
    buildSystem();
    enterRaceDay();
    activate(grading);
    click<QPushButton>(grading, QStringLiteral("Button1"));
    ASSERT_EQ(text("N7rett"), "1 st");

    // A modal dialog over the window, as the font, printer and file dialogs
    // and the messages are: coming back from it is no new activation, so
    // "Teckensnitt" and then "Skriv" still print the result. The window
    // system's activation is played here as a window manager gives it.
    QDialog dialog(grading);
    QTimer::singleShot(0, &dialog, [&] {
        activate(&dialog);
        dialog.accept();
    });
    dialog.exec();
    activate(grading);
    EXPECT_EQ(text("N7rett"), "1 st");
    EXPECT_TRUE(grading::GradingDone(m));

    // Another window of the program taking the activation: coming back to
    // "Rätta" is an activation, which clears the result.
    ToolWindow* chance = windows->get(QStringLiteral("Chans"));
    chance->show();
    activate(chance);
    activate(grading);
    EXPECT_EQ(text("N7rett"), "");
    EXPECT_FALSE(grading::GradingDone(m));
}

}  // namespace
