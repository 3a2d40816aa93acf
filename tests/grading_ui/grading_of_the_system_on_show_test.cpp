// "Rätta" open beside the main window shows a grading only of the system on
// show: when another system comes or the system goes, its tallies, winnings,
// sum, count label and winning-coupon list go at once, with no click on the
// window. What leaves the system on show keeps the grading.

#include "grading/Grading.h"
#include "model/Model.h"
#include "shell/ui/MainWindow.h"

#include "MainWindowTest.h"
#include "Printers.h"
#include "SystemScenarios.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

using Kind = RecordingDialogs::Kind;

namespace {

struct GradingOfTheSystemOnShow : MainWindowTest<> {
    QTemporaryDir dir;

    GradingOfTheSystemOnShow() {
        scenario::rankSmallFieldDrawnAlike(m);
    }
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    QString text(const QString& name) const { return find<QLabel>(grading, name)->text(); }

    void save(const QString& file) {
        dialogs.files.push_back(file);
        clickMain("Button9");  // "Spara system"
        ASSERT_EQ(m.shown.SystemSaved, 1);
    }
    void load(const QString& file) {
        dialogs.files.push_back(file);
        clickMain("Button8");  // "Hämta system"
    }
    void typePayout(int level, const QString& value) {
        typeThenEnter(find<QLineEdit>(grading, QStringLiteral("Utd%1Edit").arg(level)), value);
    }
    // "Rätta" on the main window; start number 1 won every leg; the payouts;
    // "Rätta" on the window.
    void grade() {
        clickMain("Button5");
        ASSERT_TRUE(grading->isVisible());
        activate(grading);
        for (int leg = 1; leg <= 7; ++leg) {
            QLabel* winner = find<QLabel>(grading, QStringLiteral("rr%1").arg(leg) + QStringLiteral("01"));
            if (winner->text() != QStringLiteral("1")) QTest::mouseClick(winner, Qt::LeftButton);
        }
        typePayout(7, QStringLiteral("10000"));
        typePayout(6, QStringLiteral("250"));
        typePayout(5, QStringLiteral("20"));
        click<QPushButton>(grading, QStringLiteral("Button1"));  // "Rätta"
    }
    // Every text of the window that a grading writes, with its control's
    // name, where it is not empty: the tallies 7..0, the winnings and their
    // sum, the count of winning coupons or rows, the reserve note, the
    // winning-coupon list and the winning-rows list.
    QStringList gradingOnShow() const {
        QStringList shown;
        auto add = [&](const QString& name, const QString& t) {
            if (!t.isEmpty()) shown << name + QLatin1Char('=') + t;
        };
        for (int k = 7; k >= 0; --k) add(QStringLiteral("N%1rett").arg(k), text(QStringLiteral("N%1rett").arg(k)));
        for (int k = 7; k >= 5; --k) add(QStringLiteral("Vinst%1Edit").arg(k), text(QStringLiteral("Vinst%1Edit").arg(k)));
        add(QStringLiteral("VinstSummaEdit"), text(QStringLiteral("VinstSummaEdit")));
        if (find<QLabel>(grading, QStringLiteral("Visaantal"))->isVisible())
            add(QStringLiteral("Visaantal"), text(QStringLiteral("Visaantal")));
        if (find<QLabel>(grading, QStringLiteral("Reservin"))->isVisible()) add(QStringLiteral("Reservin"), QStringLiteral("shown"));
        const auto* list = find<QTableWidget>(grading, QStringLiteral("Rettlista"));
        for (int r = 1; r < list->rowCount(); ++r)
            for (int col = 0; col < 4; ++col)
                if (const QTableWidgetItem* item = list->item(r, col))
                    add(QStringLiteral("Rettlista[%1,%2]").arg(r).arg(col), item->text());
        for (int i = 1; i <= 4; ++i)
            for (const char* line : {"Vinstgrp", "Vinstnr", "Vinstrad"})
                add(QString::fromLatin1(line) + QString::number(i), text(QString::fromLatin1(line) + QString::number(i)));
        return shown;
    }
};

}  // namespace

// A system of 137 smart rows, packed into coupons, graded; then each road
// from the main window (or the grading window itself) with "Rätta" left open.
TEST_F(GradingOfTheSystemOnShow, GoesWithTheSystemItGradedAndStaysWithIt) {
    ASSERT_TRUE(dir.isValid());
    constructSmartRows(100);
    save(path("hundra.V75"));
    constructSmartRows(137);
    const QString graded = path("etthundratrettiosju.V75");
    save(graded);

    const struct {
        const char* name;
        std::function<void()> road;
        bool kept;
    } roads[] = {
        {"\"Hämta system\" of a file of 100 rows without a round", [&] {
             load(path("hundra.V75"));
             EXPECT_EQ(mainText("LabelRadantal"), QStringLiteral("100 rader"));
         }, false},
        {"\"Flerkupongsystem\", \"Ja\" to replacing the single rows", [&] {
             dialogs.answers = {true};
             clickMain("Berekna");
             EXPECT_EQ(dialogs.texts(Kind::Question), QStringList{"Enkelraderna raderas. Är det OK?    "});
             EXPECT_EQ(m.shown.CouponSystemBuilt, 1);
         }, false},
        {"a rank given on the main window, which discards the system", [&] {
             QTest::mousePress(find<QLabel>(main, QStringLiteral("R1201")), Qt::LeftButton);
             EXPECT_TRUE(mainText("LabelRadantal").isEmpty());
         }, false},
        {"\"Nej\" to replacing the single rows", [&] {
             dialogs.answers = {false};
             clickMain("Berekna");
             EXPECT_EQ(dialogs.texts(Kind::Question), QStringList{"Enkelraderna raderas. Är det OK?    "});
         }, true},
        {"\"Spara omgången\"", [&] {
             dialogs.files.push_back(path("omgang.V75"));
             click<QPushButton>(grading, QStringLiteral("Button9"));
             EXPECT_EQ(m.shown.RoundSaved, 1);
         }, true},
        {"\"Spara system\"", [&] { save(path("igen.V75")); }, true},
        {"\"Chans\", \"Beräkna\"", [&] {
             clickMain("Button27");
             ToolWindow* chance = windows->get(QStringLiteral("Chans"));
             ASSERT_TRUE(chance->isVisible());
             click<QPushButton>(chance, QStringLiteral("Button2"));  // "Beräkna"
             EXPECT_FALSE(find<QLabel>(chance, QStringLiteral("Lch7"))->text().isEmpty());
             chance->hide();
         }, true},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.name);
        load(graded);
        ASSERT_EQ(mainText("LabelRadantal"), QStringLiteral("137 rader"));
        grade();
        const QStringList before = gradingOnShow();
        ASSERT_TRUE(text(QStringLiteral("Visaantal")).endsWith(QStringLiteral(" kuponger"))) << text(QStringLiteral("Visaantal")).toStdString();
        ASSERT_FALSE(text(QStringLiteral("VinstSummaEdit")).isEmpty());
        ASSERT_FALSE(text(QStringLiteral("N5rett")).isEmpty());
        ASSERT_FALSE(find<QTableWidget>(grading, QStringLiteral("Rettlista"))->item(1, 0)->text().isEmpty());

        // The user goes back to the main window; "Rätta" stays open beside it.
        activate(main);
        dialogs.clear();
        road.road();
        ASSERT_TRUE(grading->isVisible());
        EXPECT_EQ(gradingOnShow(), road.kept ? before : QStringList());
        EXPECT_EQ(grading::GradingDone(m), road.kept);
    }
}
