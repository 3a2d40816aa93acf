// A result stands beside exactly what it read, by the roads a bettor takes
// through the windows: the figures of "Chans" read the marks and conditions,
// the points, the window's own fields and the game's row price, not the system
// on show, so a build, a save and "Nej" keep them; "Beräknad utdelning" reads
// the public shares (its system side the system on show too), so a page with
// other shares at the same price empties both sides; a grading reads the
// system on show alone, so a page pasted at the same price keeps it.

#include "grading/Grading.h"
#include "model/Model.h"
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
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

using Kind = RecordingDialogs::Kind;

namespace {

struct ResultStampsTest : MainWindowTest<> {
    QTemporaryDir dir;

    ResultStampsTest() {
        m.GameType = QStringLiteral("v75");
        // Two or three ranked horses a leg, all of them drawn alike.
        scenario::rankSmallField(m);
        givePoints();
    }
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    void givePoints() {
        for (int leg = 1; leg <= 7; ++leg)
            for (int h = 1; h <= 15; ++h) m.SingleRowPoints[leg][h] = m.HorseRanks[leg].b[0][h] != 0 ? 10 : 0;
    }

    // "Flerkupongsystem", answering the question of replacing single rows.
    void build(bool agree = true) {
        dialogs.answers = {agree};
        clickMain("Berekna");
    }
    // "Smart reducering", "Nytt", the row count typed and left, "Konstruera system".
    void drawRows(int rows) {
        dialogs.answers = {true};  // "Kupongerna raderas. Är det OK?    ", when asked
        constructSmartRows(rows);
    }
    void save(const QString& file) {
        dialogs.files.push_back(file);
        clickMain("Button9");  // "Spara system"
        ASSERT_EQ(m.shown.SystemSaved, 1);
    }
    void load(const QString& file) {
        dialogs.answers = {false};  // "Nej" to saving the system on show first
        dialogs.files.push_back(file);
        clickMain("Button8");  // "Hämta system"
    }
    // The day's page copied and read in with "Läs in startlistor".
    void paste(const char* page) {
        QGuiApplication::clipboard()->setText(startListFixture(QString::fromLatin1(page)));
        click<QPushButton>(windows->get(QStringLiteral("Data")), QStringLiteral("Button6"));
        ASSERT_EQ(m.StartListImported, 1);
        ASSERT_EQ(m.GameType, QStringLiteral("ra75"));
    }

    // The public side's percent labels and bar widths, then the system side's.
    QStringList estimateSide(bool publicSide) const {
        QStringList s;
        for (int r = 1; r <= 15; ++r) {
            if (publicSide) {
                s << find<QLabel>(estimate, QStringLiteral("LFP%1").arg(r))->text()
                  << QString::number(find<QWidget>(estimate, QStringLiteral("folkestapel%1").arg(r))->width());
            } else {
                s << find<QLabel>(estimate, QStringLiteral("LSP%1").arg(r))->text()
                  << find<QLabel>(estimate, QStringLiteral("Lrader%1").arg(r))->text()
                  << QString::number(find<QWidget>(estimate, QStringLiteral("systemstapel%1").arg(r))->width());
            }
        }
        return s;
    }

    // "Rätta" on the main window; no. 1 won every leg; the payouts; "Rätta".
    void grade() {
        clickMain("Button5");
        ASSERT_TRUE(grading->isVisible());
        activate(grading);
        for (int leg = 1; leg <= 7; ++leg) {
            QLabel* winner = find<QLabel>(grading, QStringLiteral("rr%1").arg(leg) + QStringLiteral("01"));
            if (winner->text() != QStringLiteral("1")) QTest::mouseClick(winner, Qt::LeftButton);
        }
        typeThenEnter(find<QLineEdit>(grading, QStringLiteral("Utd7Edit")), QStringLiteral("10000"));
        typeThenEnter(find<QLineEdit>(grading, QStringLiteral("Utd6Edit")), QStringLiteral("100"));
        click<QPushButton>(grading, QStringLiteral("Button1"));  // "Rätta"
        activate(main);
    }
    QStringList gradingFigures() const {
        QStringList f;
        for (int k = 7; k >= 0; --k) f << find<QLabel>(grading, QStringLiteral("N%1rett").arg(k))->text();
        for (int k = 7; k >= 5; --k) f << find<QLabel>(grading, QStringLiteral("Vinst%1Edit").arg(k))->text();
        f << find<QLabel>(grading, QStringLiteral("VinstSummaEdit"))->text();
        return f;
    }
};

}  // namespace

// Each road starts from figures just computed, with "Chans" left open; the
// figures stay exactly when the road changes nothing that they read.
TEST_F(ResultStampsTest, TheWinChanceGoesWithWhatItReadAndOnlyWithThat) {
    ASSERT_TRUE(dir.isValid());
    const struct {
        const char* name;
        std::function<void()> before;  // before the figures are computed
        std::function<void()> road;
        bool kept;
    } roads[] = {
        {"\"Flerkupongsystem\"", [] {}, [&] {
             build();
             EXPECT_EQ(m.shown.CouponSystemBuilt, 1);
         }, true},
        {"\"Spara system\"", [] {}, [&] { save(path("system.V75")); }, true},
        {"a smart construction of as many rows as \"Systemets radantal:\" says", [] {}, [&] { drawRows(100); }, true},
        {"\"Flerkupongsystem\", \"Nej\" to replacing the single rows", [] {}, [&] {
             build(false);
             EXPECT_EQ(dialogs.texts(Kind::Question), QStringList{"Enkelraderna raderas. Är det OK?    "});
             EXPECT_EQ(m.shown.SingleRowsPresent, 1);
         }, true},
        {"\"Flerkupongsystem\", \"Ja\" to replacing the single rows", [] {}, [&] {
             build(true);
             EXPECT_EQ(m.shown.CouponSystemBuilt, 1);
         }, true},
        // The grading empties itself when the build replaces what it graded:
        // the figures of "Chans", computed with the same row and payouts, stay.
        {"a grading of the same correct row and payouts, then emptied by a build", [] {}, [&] {
             grade();
             ASSERT_FALSE(find<QLabel>(grading, QStringLiteral("N7rett"))->text().isEmpty());
             build();
             EXPECT_TRUE(find<QLabel>(grading, QStringLiteral("N7rett"))->text().isEmpty());
             grading->hide();
         }, true},
        {"a smart construction of another row count", [] {}, [&] { drawRows(137); }, false},
        {"\"Hämta system\" of a file that writes another row count",
         [&] {
             drawRows(100);
             save(path("hundra.V75"));
             drawRows(137);
         },
         [&] {
             load(path("hundra.V75"));
             EXPECT_EQ(mainText("LabelRadantal"), QStringLiteral("100 rader"));
         },
         false},
        {"a rank given on the main window", [] {}, [&] {
             QTest::mousePress(find<QLabel>(main, QStringLiteral("R1301")), Qt::LeftButton);
             EXPECT_EQ(m.HorseRanks[1].b[0][1], 3);
         }, false},
        {"another correct row in the window's grid", [] {}, [&] {
             QTest::mouseClick(find<QLabel>(chance, QStringLiteral("rr702")), Qt::LeftButton);
         }, false},
        // No start list: the public shares are all 0.
        {"\"Överför till poäng\" of the public shares, which sets every point to 0", [] {}, [&] {
             clickMain("Bereknaerader");
             click<QPushButton>(smart, QStringLiteral("Button2"));
             EXPECT_EQ(m.SingleRowPoints[1][1], 0);
             smart->hide();
         }, false},
        {"the day's page pasted, which turns V75 into RA75, no system on show",
         [&] {
             givePoints();
             QTest::mousePress(find<QLabel>(main, QStringLiteral("R1101")), Qt::LeftButton);
             ASSERT_TRUE(mainText("LabelRadantal").isEmpty());
         },
         [&] { paste("chrome_popular.txt"); }, false},
        {"the same page pasted again", [] {}, [&] { paste("chrome_popular.txt"); }, true},
        // Only with a limit of the payout interval in force do the figures read the shares.
        {"a page of other shares at the same price, no payout interval", [] {}, [&] { paste("chrome_detailed.txt"); }, true},
        {"a page of other shares at the same price, the payout interval ticked with no limit in force",
         [&] {
             click<QCheckBox>(main, QStringLiteral("CBUtdelning"));
             ASSERT_TRUE(m.CBUtdelning);
             chance->hide();  // shown again, "Chans" ticks its own box from the main window's
         },
         [&] {
             ASSERT_TRUE(m.chance.CBUtdelning);
             const auto before = m.PublicSharePercent;
             paste("chrome_popular.txt");
             ASSERT_NE(m.PublicSharePercent, before);
         },
         true},
        {"a page of other shares at the same price, a lower payout limit in force",
         [&] {
             // "Utdelning", the lower limit typed.
             clickMain("Button29");
             ToolWindow* limits = window("Infoutd");
             ASSERT_TRUE(limits->isVisible());
             find<QLineEdit>(limits, QStringLiteral("Edit1"))->setText(QStringLiteral("10"));
             ASSERT_EQ(m.PayoutLowerLimit, 10);
             limits->hide();
         },
         [&] {
             const auto before = m.PublicSharePercent;
             paste("chrome_detailed.txt");
             ASSERT_NE(m.PublicSharePercent, before);
         },
         false},
        {"the same page again, a lower payout limit in force", [] {}, [&] { paste("chrome_detailed.txt"); }, true},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.name);
        road.before();
        computeChance();
        const QStringList before = chanceFigures();
        for (const QString& f : before) ASSERT_FALSE(f.isEmpty()) << before.join(QLatin1Char('|')).toStdString();
        dialogs.clear();
        road.road();
        ASSERT_TRUE(chance->isVisible());
        EXPECT_EQ(chanceFigures(), road.kept ? before : QStringList(9, QString()));
    }
}

// Both sides of "Beräknad utdelning" were computed from the public shares:
// a page with other shares at the same price empties both, the same page
// keeps both; a build empties the system side alone.
TEST_F(ResultStampsTest, ThePayoutEstimateGoesWithTheSharesAndTheSystemItWasComputedFrom) {
    const struct {
        const char* name;
        std::function<void()> road;
        bool publicKept, systemKept;
    } roads[] = {
        {"the same page pasted again", [&] { paste("chrome_popular.txt"); }, true, true},
        {"a page of other shares at the same price", [&] {
             const auto before = m.PublicSharePercent;
             paste("chrome_detailed.txt");
             ASSERT_NE(m.PublicSharePercent, before);
         }, false, false},
        {"\"Flerkupongsystem\" again", [&] { build(); }, true, false},
        {"\"Spara system\"", [&] { save(dir.filePath(QStringLiteral("utdelning.V75"))); }, true, true},
    };
    ASSERT_TRUE(dir.isValid());
    paste("chrome_popular.txt");
    build();
    ASSERT_EQ(m.shown.CouponSystemBuilt, 1);
    const QString price = mainText("Prisrader");
    for (const auto& road : roads) {
        SCOPED_TRACE(road.name);
        computeEstimate();
        const QStringList pub = estimateSide(true), sys = estimateSide(false);
        ASSERT_FALSE(allEmpty(pub));
        ASSERT_FALSE(allEmpty(sys));
        road.road();
        ASSERT_TRUE(estimate->isVisible());
        EXPECT_EQ(mainText("Prisrader"), price);
        if (road.publicKept) EXPECT_EQ(estimateSide(true), pub);
        else EXPECT_TRUE(allEmpty(estimateSide(true))) << estimateSide(true).join(QLatin1Char('|')).toStdString();
        if (road.systemKept) EXPECT_EQ(estimateSide(false), sys);
        else EXPECT_TRUE(allEmpty(estimateSide(false))) << estimateSide(false).join(QLatin1Char('|')).toStdString();
        // Whatever went is computed again from what is on show now.
        paste("chrome_popular.txt");
    }
}

// A grading read the system on show alone: a page pasted at the same price,
// with the same shares or others, leaves that system on show and the grading
// beside it.
TEST_F(ResultStampsTest, APagePastedAtTheSamePriceKeepsTheGrading) {
    paste("chrome_popular.txt");
    build();
    ASSERT_EQ(m.shown.CouponSystemBuilt, 1);
    grade();
    const QStringList graded = gradingFigures();
    ASSERT_FALSE(graded.front().isEmpty());
    for (const char* page : {"chrome_popular.txt", "chrome_detailed.txt"}) {
        SCOPED_TRACE(page);
        paste(page);
        ASSERT_TRUE(grading->isVisible());
        EXPECT_EQ(gradingFigures(), graded);
        EXPECT_TRUE(grading::GradingDone(m));
    }
}
