// What is drawn from the system on show reads its rows: the same rows put on
// show at another price (a pasted page that turns a V75 system into RA75)
// keep the grading, "Nästa avd", the system side of "Beräknad utdelning", the
// text report and an open coupon viewer's place, and only the figures that
// read the price go; a going when no system is on show is no other system,
// so a grading of no rows stays through a condition click.

#include "grading/Grading.h"
#include "model/Model.h"
#include "model/SystemOnShow.h"
#include "output/ui/CouponViewers.h"
#include "output/ui/TextReportWindow.h"
#include "shell/ui/MainWindow.h"

#include "MainWindowTest.h"
#include "Printers.h"
#include "SystemScenarios.h"
#include "TestEnv.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>

namespace {

struct SameRows : MainWindowTest<> {
    CouponViewerWindow* viewer = nullptr;
    TextReportWindow* report = nullptr;

    SameRows() {
        viewer = windows->as<CouponViewerWindow>("Kuponger");
        report = windows->as<TextReportWindow>(QStringLiteral("Textfilny"));
        scenario::rankSmallFieldDrawnAlike(m);
    }

    // The day's page copied and read in with "Läs in startlistor": RA75.
    void paste() {
        QGuiApplication::clipboard()->setText(startListFixture(QStringLiteral("chrome_popular.txt")));
        click<QPushButton>(windows->get(QStringLiteral("Data")), QStringLiteral("Button6"));
        ASSERT_EQ(m.GameType, QStringLiteral("ra75"));
    }
    // Seven A winners forbidden, "Flerkupongsystem": several coupons.
    void buildCoupons() {
        QTest::mousePress(find<QWidget>(main, QStringLiteral("Avin7")), Qt::LeftButton);
        clickMain("Berekna");
        ASSERT_EQ(m.shown.CouponSystemBuilt, 1);
    }
    // The figures of "Chans" but the values for 6 and 5 correct.
    QStringList sevenChanceFigures() const {
        QStringList f;
        for (const char* name : {"Lch7", "Lch6", "Lch5", "Lverde7", "Lsumverde", "Lprocentavinsats", "Label9"})
            f << textOf(chance, QString::fromLatin1(name));
        return f;
    }
    // "Rätta" on the main window.
    void openGrading() {
        clickMain("Button5");
        ASSERT_TRUE(grading->isVisible());
    }
    QStringList gradingFigures() const {
        QStringList f;
        for (int k = 7; k >= 0; --k) f << textOf(grading, QStringLiteral("N%1rett").arg(k));
        return f;
    }
    QStringList estimateSystemSide() const {
        QStringList f;
        for (int r = 1; r <= 15; ++r)
            f << textOf(estimate, QStringLiteral("LSP%1").arg(r)) << textOf(estimate, QStringLiteral("Lrader%1").arg(r));
        return f;
    }
    QStringList viewerPage() const {
        QStringList f{textOf(viewer, QStringLiteral("Kupongnummer")), textOf(viewer, QStringLiteral("antalraderikup"))};
        for (int leg = 1; leg <= 7; ++leg)
            f << textOf(viewer, QStringLiteral("Startnr%1").arg(leg)) << textOf(viewer, QStringLiteral("Reservnr%1").arg(leg));
        return f;
    }
};

}  // namespace

TEST_F(SameRows, ANewPriceKeepsWhatWasDrawnFromTheRows) {
    // The shares of the day's page, and the game a V75 system's file gives.
    paste();
    m.GameType = QStringLiteral("v75");
    buildCoupons();
    const int coupons = m.CouponListCount;
    ASSERT_GE(coupons, 4);
    const QString v75Price = mainText("Prisrader");

    // "Se kup." paged to the fourth coupon.
    clickMain("Button4");
    ASSERT_TRUE(viewer->isVisible());
    for (int i = 0; i < 3; ++i) QTest::mouseClick(viewer->spinArrow(1, true), Qt::LeftButton);
    ASSERT_EQ(textOf(viewer, QStringLiteral("Kupongnummer")), QStringLiteral("Kupong 4 av %1").arg(coupons));
    activate(main);

    computeChance();
    openGrading();
    gradeWinners(3);
    click<QPushButton>(grading, QStringLiteral("Knappnesta"));  // "Nästa avd"
    ASSERT_TRUE(nesta->isVisible());
    activate(main);
    computeEstimate();
    clickMain("Button11");  // "Text"
    activate(report);
    click<QPushButton>(report, QStringLiteral("Button1"));  // "Visa"
    ASSERT_TRUE(report->memo()->toPlainText().contains(QStringLiteral("Kupong 4")));
    activate(main);

    const struct {
        const char* name;
        std::function<QStringList()> read;
        bool kept;
    } results[] = {
        {"the coupon viewer", [&] { return viewerPage(); }, true},
        {"the grading", [&] { return gradingFigures(); }, true},
        {"\"Nästa avd\"", [&] { return nextLeg(); }, true},
        {"the system side of the payout estimate", [&] { return estimateSystemSide(); }, true},
        {"the text report", [&] { return QStringList{report->memo()->toPlainText()}; }, true},
        // The win chance reads the row price.
        {"the win chance", [&] { return sevenChanceFigures(); }, false},
    };
    std::vector<QStringList> before;
    for (const auto& r : results) {
        before.push_back(r.read());
        ASSERT_FALSE(allEmpty(before.back())) << r.name << ": " << before.back().join(QLatin1Char('|')).toStdString();
    }

    // The same page again: the same shares, the same rows at a krona a row.
    paste();
    ASSERT_NE(mainText("Prisrader"), v75Price);
    for (size_t i = 0; i < std::size(results); ++i) {
        SCOPED_TRACE(results[i].name);
        if (results[i].kept) EXPECT_EQ(results[i].read(), before[i]);
        else EXPECT_TRUE(allEmpty(results[i].read())) << results[i].read().join(QLatin1Char('|')).toStdString();
    }
    EXPECT_TRUE(grading::GradingDone(m));
}

// "Rätta" of the grading window pressed with or without a system on show,
// then a click on the main window's start-number switch: it lets the system
// on show go, or nothing.
TEST_F(SameRows, AGradingGoesWithTheRowsItGradedOnly) {
    const struct {
        const char* name;
        bool systemGoesFirst;
        bool kept;
    } roads[] = {
        {"no system on show", true, true},
        {"a coupon system on show", false, false},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.name);
        buildCoupons();
        openGrading();
        activate(main);
        if (road.systemGoesFirst) click<QCheckBox>(main, QStringLiteral("VlkstartnrJA"));
        ASSERT_EQ(SystemOnShow(m), !road.systemGoesFirst);
        gradeWinners(7);
        const QStringList graded = gradingFigures();
        ASSERT_FALSE(allEmpty(graded));
        activate(main);
        click<QCheckBox>(main, QStringLiteral("VlkstartnrJA"));
        EXPECT_FALSE(SystemOnShow(m));
        if (road.kept) EXPECT_EQ(gradingFigures(), graded);
        else EXPECT_TRUE(allEmpty(gradingFigures())) << gradingFigures().join(QLatin1Char('|')).toStdString();
    }
}
