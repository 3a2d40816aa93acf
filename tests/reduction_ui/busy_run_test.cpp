// A conditional build driven from the main window: the row count, coupons
// and price it shows, and a left press during a long run that cancels it.

#include "model/Model.h"
#include "model/Stake.h"
#include "model/SystemOnShow.h"
#include "ranking/RankRecount.h"
#include "reduction/BusyPoll.h"
#include "reduction/ConditionalBuilder.h"
#include "reduction/WalkWorkers.h"
#include "reduction/ui/BusyRun.h"
#include "system/SystemBuild.h"
#include "shell/ui/MainWindow.h"

#include "HeldWalk.h"
#include "LongWalk.h"
#include "RankMarks.h"
#include "WindowTest.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

struct ConditionalBuildWindow : WindowTest<> {
    MainWindow* main = nullptr;
    // On all cores the long run below is over before a timer can press; one
    // worker walks long enough.
    ScopedWalkWorkers oneWorker{1};

    ConditionalBuildWindow() {
        createWindows();
        main = windows->as<MainWindow>("D75a");
        main->show();
        dialogs.clear();  // nothing the showing said counts
    }
    using WindowTest::find;
    template <typename T = QWidget> T* find(const QString& name) const { return find<T>(main, name); }
    QString text(const char* name) const { return find<QLabel>(QString::fromLatin1(name))->text(); }
    // Every row of 15 horses in seven legs passes: a run far longer than a press
    // or a timer. The count of an earlier build is in place.
    void setUpLongRun() {
        for (int leg = 1; leg <= 7; ++leg)
            for (int h = 1; h <= 15; ++h) setHorseRank(m, leg, h, 1);
        RecountRankState(m);
        m.Vlkovrigt = true;
        // Sum conditions that every row passes keep the walk going long after
        // the tests' first look, however fast the engine gets.
        addSumConditionsEveryRowPasses(m);
        m.ConditionedRowCount = 123;
    }
};

}  // namespace

TEST_F(ConditionalBuildWindow, SwitchOnAConditionAndBuildShowsRowsCouponsAndPrice) {
    for (int leg = 1; leg <= 7; ++leg) setHorseRank(m, leg, 1, 1);
    setHorseRank(m, 6, 2, 1);
    setHorseRank(m, 7, 2, 1);
    setHorseRank(m, 7, 3, 1);
    RecountRankState(m);
    m.OddCountBans[7] = 1;  // drops the two rows of odd numbers only

    click<QCheckBox>(main, QStringLiteral("Vlkovrigt"));
    ASSERT_TRUE(m.Vlkovrigt);
    click<QPushButton>(main, QStringLiteral("Berekna"));

    EXPECT_EQ(text("LabelRadantal"), QStringLiteral("4 rader"));
    EXPECT_EQ(text("LabelKup"), QStringLiteral("2 kup."));
    EXPECT_EQ(text("Prisrader"), QStringLiteral("4 kr"));
    EXPECT_EQ(text("LRaderoreduc"), QStringLiteral("4"));
    EXPECT_EQ(m.PlainCountUsed, 0);
    EXPECT_TRUE(dialogs.log.empty());
}

// A build once agreed to lets the system on show go before it walks: while
// it counts, nothing of the old system stands, whichever it was.
TEST_F(ConditionalBuildWindow, ABuildAgreedToLetsTheSystemOnShowGoBeforeItWalks) {
    for (int leg = 1; leg <= 7; ++leg) setHorseRank(m, leg, 1, 1);
    setHorseRank(m, 7, 2, 1);
    RecountRankState(m);
    click<QCheckBox>(main, QStringLiteral("Vlkovrigt"));
    click<QPushButton>(main, QStringLiteral("Berekna"));
    ASSERT_EQ(text("LabelKup"), QStringLiteral("1 kup."));

    for (const bool singleRows : {false, true}) {
        SCOPED_TRACE(singleRows ? "single rows" : "coupons");
        if (singleRows) {
            // Three single rows drawn under the same conditions, then "Ja" to their going.
            for (int r = 1; r <= 3; ++r) {
                m.RowTable.at(0, r) = 1;
                for (int leg = 1; leg <= 7; ++leg) m.RowTable.at(leg, r) = leg == 7 && r == 2 ? 2 : 1;
            }
            m.RowTableHolds = Model::RowTableContent::SingleRows;
            ShownSystem rows;
            rows.SingleRowsPresent = 1;
            rows.RowCount = 3;
            rows.MergedCouponCount = 2;
            PutSystemOnShow(m, std::move(rows));
            ASSERT_EQ(m.display.LabelKup, QStringLiteral("2 kup."));
            dialogs.answers = {true};
        }
        QStringList during;
        {
            BusyRun run(m);
            ScopedBuildProgress spy([&](int n) {
                run.poll(n);
                if (during.isEmpty())
                    during << m.display.LabelKup << m.display.Prisrader << m.results.Label21
                           << QString::number(SystemOnShow(m)) << QString::number(m.singleRowCount());
                return false;
            });
            // A count button of a condition window.
            ASSERT_TRUE(m.systemRoutines.confirmAndBuildSystem(m));
        }
        EXPECT_EQ(during, (QStringList{QString(), QString(), QStringLiteral("   "), QStringLiteral("0"), QStringLiteral("0")}));
        EXPECT_EQ(m.display.LabelKup, QStringLiteral("1 kup."));
        EXPECT_EQ(m.display.LabelRadantal, QStringLiteral("2 rader"));
    }
}

TEST_F(ConditionalBuildWindow, ALeftPressDuringALongRunCancelsItAndClearsTheSystem) {
    setUpLongRun();

    QPushButton* build = find<QPushButton>(QStringLiteral("Berekna"));
    QSignalSpy clicks(build, &QPushButton::clicked);
    bool signsShown = false;
    bool hourglass = false;
    QString during;
    // Once the run shows a count: the workers' first rows may take a while to
    // come when the machine is busy, and the run looks at the user meanwhile.
    std::function<void()> look = [&] {
        bool counting = false;
        text("LabelRadantal").toInt(&counting);
        if (!counting) {
            QTimer::singleShot(1, main, look);
            return;
        }
        QLabel* busy = main->client()->findChild<QLabel*>(QStringLiteral("Venta2"));
        QLabel* wait = main->client()->findChild<QLabel*>(QStringLiteral("Venta3"));
        signsShown = busy && busy->isVisible() && busy->text() == QStringLiteral("Beräknar") && wait &&
                     wait->isVisible() && wait->text() == QStringLiteral("VÄNTA!");
        during = text("LabelRadantal");
        hourglass = QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
        // A click on a button while the run lasts is swallowed, and cancels.
        QTest::mouseClick(build, Qt::LeftButton);
    };
    QTimer::singleShot(40, main, look);

    bool cancelled = false;
    {
        BusyRun run(m);
        BuildMultiCouponSystemCommand(m);
        cancelled = run.cancelled();
    }
    EXPECT_TRUE(cancelled);
    EXPECT_TRUE(signsShown);
    EXPECT_TRUE(hourglass);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    bool counted = false;
    during.toInt(&counted);
    EXPECT_TRUE(counted) << during.toStdString();
    EXPECT_EQ(clicks.count(), 0);

    EXPECT_EQ(m.shown.CouponSystemBuilt, 0);
    EXPECT_EQ(m.ConditionedRowCount, 123);
    // No system, and no count of a build that was stopped: the rows stored, none, at their price.
    EXPECT_EQ(text("LabelKup"), QString());
    EXPECT_EQ(text("LabelRadantal"), QStringLiteral("0 rader"));
    EXPECT_EQ(text("Prisrader"), QStringLiteral("0 kr"));
    EXPECT_EQ(text("LRaderoreduc"), QString());
    EXPECT_FALSE(find<QLabel>(QStringLiteral("Venta2"))->isVisible());
    EXPECT_FALSE(find<QPushButton>(QStringLiteral("Avbrytknapp"))->isVisible());
    EXPECT_FALSE(m.display.busy);

    // Input reaches the program again once the run is over.
    click<QCheckBox>(main, QStringLiteral("Vlkovrigt"));
    EXPECT_FALSE(m.Vlkovrigt);
}

// A click that the run no longer looked for (given while the coupons were
// made after the walk's last look) is taken with the run: it does not tick
// the box it was given on once the run is over.
TEST_F(ConditionalBuildWindow, AClickGivenLateInTheRunDoesNotActAfterIt) {
    auto* box = find<QCheckBox>(QStringLiteral("Vlkovrigt"));
    ASSERT_FALSE(m.Vlkovrigt);
    {
        BusyRun run(m);
        postClick(box);
    }
    QApplication::processEvents();  // anything left over would act now
    EXPECT_FALSE(m.Vlkovrigt);
    EXPECT_FALSE(box->isChecked());

    click<QCheckBox>(main, QStringLiteral("Vlkovrigt"));
    EXPECT_TRUE(m.Vlkovrigt);
}

TEST_F(ConditionalBuildWindow, TheBuildButtonRunsUnderTheBusySignsByItself) {
    setUpLongRun();

    // The worker waits before every part but the first until the press, so
    // that the run is still going when the timer fires on any machine.
    HeldWalk held(1);
    bool busyDuring = false;
    QTimer::singleShot(40, main, [&] {
        busyDuring = m.display.busy && BusyRun::active();
        QTest::mouseClick(find<QLabel>(QStringLiteral("LabelKup")), Qt::LeftButton);
        held.release();
    });
    click<QPushButton>(main, QStringLiteral("Berekna"));

    EXPECT_TRUE(busyDuring);
    EXPECT_FALSE(BusyRun::active());
    EXPECT_FALSE(m.display.busy);
    EXPECT_EQ(m.shown.CouponSystemBuilt, 0);
    EXPECT_EQ(m.ConditionedRowCount, 123);
    EXPECT_EQ(text("LabelRadantal"), QStringLiteral("0 rader"));
    EXPECT_EQ(text("Prisrader"), QStringLiteral("0 kr"));
}

// A threaded walk polls in bursts as its parts come in and waits between
// them: a count held back by the repaint's throttle in a burst shows at the
// next repaint of the wait, and the final count is never overwritten.
TEST_F(ConditionalBuildWindow, ACountHeldBackInABurstShowsWhileTheWalkWaits) {
    const auto pastTheThrottle = [] { QThread::msleep(40); };  // at least the 30 ms between repaints
    BusyRun run(m);
    run.keepAlive();  // a wait between parts repaints
    run.poll(400);
    run.poll(800);
    pastTheThrottle();
    run.keepAlive();
    EXPECT_EQ(text("LabelRadantal"), QStringLiteral("800"));

    m.display.LabelRadantal = QStringLiteral("1200 rader");  // the walk is over
    run.poll(1200);
    run.poll(1200);
    pastTheThrottle();
    run.keepAlive();
    EXPECT_EQ(text("LabelRadantal"), QStringLiteral("1200 rader"));
}

TEST_F(ConditionalBuildWindow, TheFinalCountWithRaderStaysShownWhileTheCouponsAreMade) {
    // 10 x 10 x 10 rows, all accepted: polls at 0, 400 and 800, then once
    // more after the walk.
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= (leg <= 4 ? 1 : 10); ++h) setHorseRank(m, leg, h, 1);
    RecountRankState(m);
    m.Vlkovrigt = true;

    QLabel* rows = find<QLabel>(QStringLiteral("LabelRadantal"));
    QApplication::processEvents();  // the showing's own repaint of the labels is over
    std::vector<int> polls;
    QStringList shown;
    {
        BusyRun run(m);
        // While the run waits for the worker's first part it looks at the
        // user, and that look repaints and so holds back the next repaint,
        // the first count's; whether it waits at all depends on the machine.
        // Here the looks repaint nothing, so that the first count is the
        // run's first repaint on any machine.
        const ScopedBusyPoll quiet([&run] { return run.cancelled(); });
        ScopedBuildProgress spy([&](int n) {
            const bool cancel = run.poll(n);
            polls.push_back(n);
            shown << rows->text();
            return cancel;
        });
        BuildMultiCouponSystemCommand(m);
    }
    ASSERT_EQ(polls, (std::vector<int>{0, 400, 800, 1000}));
    EXPECT_EQ(shown.front(), QStringLiteral("0"));
    EXPECT_EQ(shown.back(), QStringLiteral("1000 rader"));
    EXPECT_EQ(rows->text(), QStringLiteral("1000 rader"));
}

TEST_F(ConditionalBuildWindow, AMessageBoxOfTheRunTakesItsClickWithoutCancelling) {
    BusyRun run(m);
    QDialog box(main);
    box.setWindowModality(Qt::ApplicationModal);
    auto* ok = new QPushButton(QStringLiteral("OK"), &box);
    QSignalSpy okClicks(ok, &QPushButton::clicked);
    box.show();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeModalWidget(), &box);

    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_EQ(okClicks.count(), 1);
    EXPECT_FALSE(run.cancelled());

    box.hide();
    QApplication::processEvents();
    QTest::mouseClick(find<QPushButton>(QStringLiteral("Berekna")), Qt::LeftButton);
    EXPECT_TRUE(run.cancelled()) << "without a box a press cancels again";
}

TEST_F(ConditionalBuildWindow, ARunStartedFromAModalWindowStillSwallowsItsInput) {
    QDialog window(main);
    window.setWindowModality(Qt::ApplicationModal);
    auto* button = new QPushButton(QStringLiteral("Beräkna"), &window);
    QSignalSpy clicks(button, &QPushButton::clicked);
    window.show();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeModalWidget(), &window);

    BusyRun run(m);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_TRUE(run.cancelled());
}
