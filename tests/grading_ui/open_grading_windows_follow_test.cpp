// "Nästa avdelning" and the winning-rows list of "Rätta", left open, show
// nothing but what is drawn from a grading of the system on show: another
// system empties them at once, with no click on them, and a grading of the
// same system again redraws them at once. Rows that a construction is drawing
// belong to no system and are never counted.

#include "grading/Grading.h"
#include "model/Model.h"
#include "shell/ui/MainWindow.h"

#include "MainWindowTest.h"
#include "Printers.h"
#include "SystemScenarios.h"
#include "TestEnv.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

struct OpenGradingWindowsFollow : MainWindowTest<> {
    QTemporaryDir dir;

    OpenGradingWindowsFollow() {
        scenario::rankSmallFieldDrawnAlike(m);
    }

    // "Flerkupongsystem", "Ja" to replacing single rows when it asks.
    void buildCoupons() {
        dialogs.answers = {true};
        clickMain("Berekna");
        ASSERT_EQ(m.shown.CouponSystemBuilt, 1);
    }
    // "Spara system", with its file made one that kept no packing of its
    // single rows (no merged coupons in its header).
    QString saveUnpacked(const char* name) {
        const QString file = dir.filePath(QString::fromLatin1(name));
        dialogs.files.push_back(file);
        clickMain("Button9");
        QList<QByteArray> lines = readBytes(file).split('\n');
        EXPECT_GT(lines.size(), 2);
        lines[1] = "0\r";
        writeBytes(file, lines.join('\n'));
        return file;
    }
    void load(const QString& file) {
        dialogs.files.push_back(file);
        clickMain("Button8");  // "Hämta system"
    }
    // "Rätta" on the main window; start number 1 won legs 1..legs, no winner
    // after them; "Rätta" on the window.
    void grade(int legs) {
        clickMain("Button5");
        ASSERT_TRUE(grading->isVisible());
        gradeWinners(legs);
    }
    void openNextLeg() {
        activate(grading);
        ASSERT_TRUE(find<QPushButton>(grading, QStringLiteral("Knappnesta"))->isEnabled());
        click<QPushButton>(grading, QStringLiteral("Knappnesta"));
        ASSERT_TRUE(nesta->isVisible());
    }
    // The twelve labels of the winning-rows list.
    QStringList winningRows() const {
        QStringList texts;
        for (int i = 1; i <= 4; ++i)
            for (const char* line : {"Vinstgrp", "Vinstnr", "Vinstrad"})
                texts << find<QLabel>(grading, QString::fromLatin1(line) + QString::number(i))->text();
        return texts;
    }
    static QStringList emptyWinningRows() { return QStringList(12, QString()); }
    QScrollBar* winningRowsScrollBar() const { return find<QScrollBar>(grading, QStringLiteral("ScrollBar1")); }
};

}  // namespace

// A coupon system graded after three legs; "Nästa avd" open beside the
// main window.
TEST_F(OpenGradingWindowsFollow, NextLegFollowsTheGradingOfTheSystemOnShow) {
    buildCoupons();
    grade(3);
    openNextLeg();
    const QStringList first = nextLeg();
    ASSERT_EQ(first[0], QStringLiteral("Antal rader med %1 rätt efter 4 avd.").arg(m.grading.BestCorrectCount + 1));

    // Graded again after two legs: the figures follow at once.
    grade(2);
    const QStringList again = nextLeg();
    EXPECT_NE(again, first);
    nesta->hide();
    openNextLeg();
    EXPECT_EQ(nextLeg(), again);

    // Another system: nothing of the grading that went, at once and after
    // an activation, which counts no rows under the heading of another
    // system's grading.
    activate(main);
    buildCoupons();
    ASSERT_TRUE(nesta->isVisible());
    EXPECT_EQ(nextLeg(), emptyNextLeg());
    activate(nesta);
    EXPECT_EQ(nextLeg(), emptyNextLeg());

    // The same at once after the system goes (a rank taken); an activation
    // then shows no system's 0 under every horse that had a figure.
    grade(3);
    openNextLeg();
    const QStringList figures = nextLeg();
    ASSERT_NE(figures, emptyNextLeg());
    activate(main);
    QTest::mousePress(find<QLabel>(main, QStringLiteral("R1201")), Qt::LeftButton);
    ASSERT_TRUE(mainText("LabelRadantal").isEmpty());
    EXPECT_EQ(nextLeg(), emptyNextLeg());
    activate(grading);
    activate(nesta);
    QStringList zeros = figures;
    for (int h = 1; h <= 15; ++h)
        if (!zeros[h].isEmpty()) zeros[h] = QStringLiteral("0");
    EXPECT_EQ(nextLeg(), zeros);
}

// Single rows graded after two legs, "Nästa avd" open; then "Nytt" draws
// new rows until "Avbryt". While it draws, neither a change notice nor an
// activation counts the rows being drawn.
TEST_F(OpenGradingWindowsFollow, NextLegCountsNoRowThatIsBeingDrawn) {
    constructSmartRows(200);
    grade(2);
    openNextLeg();
    const QStringList graded = nextLeg();
    ASSERT_NE(graded, emptyNextLeg());

    // More rows than the small field holds: it draws until "Avbryt".
    prepareSmartRows(5000);
    const auto gradedSystem = m.SystemGeneration;
    bool drawing = false;
    QStringList whileDrawing;
    QTimer::singleShot(60, smart, [&] {
        drawing = m.ConstructionRunning == 1;
        m.notify(Model::Grading);
        nesta->formActivate();
        whileDrawing = nextLeg();
        click<QPushButton>(smart, QStringLiteral("KnAvbryt"));
    });
    click<QPushButton>(smart, QStringLiteral("Konstrueraknapp"));
    ASSERT_TRUE(drawing);
    EXPECT_EQ(whileDrawing, graded);
    // The rows drawn are another system, whatever their count: a cancel may
    // land at 200 rows too.
    ASSERT_NE(m.SystemGeneration, gradedSystem);
    EXPECT_EQ(nextLeg(), emptyNextLeg());
}

// Single rows from a file that kept no packing, no. 2 of leg 1 scratched,
// graded with "Nästa avd" open. A scratched horse of a single row is
// replaced from the first 8 positions of the priority order: a box past
// them, or of a leg where no scratched horse was met, keeps the grading and
// its figures; a box among them empties them.
TEST_F(OpenGradingWindowsFollow, ASingleRowGradingReadsThePriorityOrderAsFarAsARowTriesIt) {
    ASSERT_TRUE(dir.isValid());
    constructSmartRows(100);
    load(saveUnpacked("hundra.V75"));
    ASSERT_EQ(m.shown.MergedCouponCount, 0);
    ASSERT_EQ(m.shown.SingleRowsPresent, 1);
    clickMain("Button5");
    ASSERT_TRUE(grading->isVisible());
    activate(grading);
    QTest::mouseClick(find<QLabel>(grading, QStringLiteral("st102")), Qt::LeftButton);
    grade(3);
    ASSERT_TRUE(find<QLabel>(grading, QStringLiteral("Reservin"))->isVisible());
    openNextLeg();
    auto shown = [&] {
        QStringList texts = nextLeg() + winningRows();
        for (int k = 7; k >= 0; --k) texts << textOf(grading, QStringLiteral("N%1rett").arg(k));
        return texts;
    };
    const QStringList graded = shown();
    ASSERT_NE(nextLeg(), emptyNextLeg());

    const struct {
        int leg, position;
    } kept[] = {{1, 9}, {1, 15}, {2, 1}, {2, 8}};
    for (const auto& box : kept) {
        SCOPED_TRACE(testing::Message() << "leg " << box.leg << ", position " << box.position);
        QTest::mouseClick(find<QLabel>(grading, QStringLiteral("Turo%1%2").arg(box.leg).arg(box.position)), Qt::LeftButton);
        EXPECT_TRUE(grading::GradingDone(m));
        EXPECT_EQ(shown(), graded);
    }
    QTest::mouseClick(find<QLabel>(grading, QStringLiteral("Turo18")), Qt::LeftButton);
    EXPECT_FALSE(grading::GradingDone(m));
    EXPECT_EQ(nextLeg(), emptyNextLeg());
    EXPECT_EQ(textOf(grading, QStringLiteral("N3rett")), QString());
}

// Single rows from a file that kept no packing, graded: the four-line list
// of winning rows. Another such system comes while "Rätta" stays open.
TEST_F(OpenGradingWindowsFollow, TheWinningRowsListDrawsNothingOfAGradingNotOnShow) {
    ASSERT_TRUE(dir.isValid());
    constructSmartRows(100);
    const QString hundred = saveUnpacked("hundra.V75");
    constructSmartRows(137);
    const QString graded = saveUnpacked("etthundratrettiosju.V75");
    load(graded);
    ASSERT_EQ(mainText("LabelRadantal"), QStringLiteral("137"));  // read as single rows, unpacked
    ASSERT_EQ(m.shown.MergedCouponCount, 0);
    grade(7);
    ASSERT_TRUE(find<QWidget>(grading, QStringLiteral("Vinster"))->isVisible());
    ASSERT_NE(winningRows(), emptyWinningRows());
    QScrollBar* scroll = winningRowsScrollBar();
    ASSERT_GE(scroll->maximum(), 2);
    scroll->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    ASSERT_NE(winningRows(), emptyWinningRows());

    activate(main);
    load(hundred);
    ASSERT_EQ(mainText("LabelRadantal"), QStringLiteral("100"));
    ASSERT_TRUE(grading->isVisible());
    EXPECT_EQ(winningRows(), emptyWinningRows());
    for (const auto action : {QAbstractSlider::SliderSingleStepAdd, QAbstractSlider::SliderSingleStepAdd,
                              QAbstractSlider::SliderSingleStepSub, QAbstractSlider::SliderToMaximum}) {
        scroll->triggerAction(action);
        EXPECT_EQ(winningRows(), emptyWinningRows()) << scroll->value();
    }

    // A grading of the rows on show fills it again.
    grade(7);
    EXPECT_NE(winningRows(), emptyWinningRows());
}
