// The payouts for 7, 6 and 5 correct are one table that "Rätta" and "Chans"
// both edit and both show. A race day driven through both windows, saved,
// and loaded again in a new run: after every step each payout field of both
// windows shows the payout that "Rätta" grades with and that "Spara
// omgången" writes. Both windows read a typed text by one rule, and take it
// when it is left for any control or window.

#include "grading/Grading.h"
#include "model/Model.h"
#include "shell/ui/WindowSet.h"

#include "WindowTest.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <array>

namespace {

// Payouts for 7, 6 and 5 correct, in that order.
using Payouts = std::array<int, 3>;

// One run of the program: its model and its windows.
struct ProgramRun {
    ProgramRun(Model& model, WindowSet& set)
        : m(model),
          windows(set),
          main(set.mainWindow()),
          grading(set.get(QStringLiteral("Retta2"))),
          chance(set.get(QStringLiteral("Chans"))) {}
    ~ProgramRun() {
        for (ToolWindow* t : windows.inOrder()) t->hide();
    }

    template <typename T> static T* control(const ToolWindow* w, const QString& name) {
        T* c = w->client()->findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name.toStdString();
        return c;
    }
    static void press(const ToolWindow* w, const char* button) {
        QTest::mouseClick(control<QPushButton>(w, QString::fromLatin1(button)), Qt::LeftButton);
    }
    static QLineEdit* payoutField(const ToolWindow* w, int correct) {
        return control<QLineEdit>(w, QStringLiteral("Utd%1Edit").arg(correct));
    }
    static void activate(QWidget* w) {
        QApplication::setActiveWindow(w);
        QTest::qWait(50);
    }
    QString gradingLabel(const char* name) const { return control<QLabel>(grading, QString::fromLatin1(name))->text(); }

    void openGrading() {
        press(main, "Button5");  // "Rätta"
        ASSERT_TRUE(grading->isVisible());
        activate(grading);
    }
    void openChance() {
        press(main, "Button27");  // "Chans"
        ASSERT_TRUE(chance->isVisible());
        activate(chance);
    }
    // Start number 1 wins every leg.
    void markWinnersOne() {
        for (int leg = 1; leg <= 7; ++leg)
            QTest::mouseClick(control<QLabel>(grading, QStringLiteral("rr%1%2").arg(leg).arg(1, 2, 10, QLatin1Char('0'))),
                              Qt::LeftButton);
    }
    void typeOnGrading(int correct, const QString& value) {
        QLineEdit* e = payoutField(grading, correct);
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, value);
        QTest::keyClick(e, Qt::Key_Return);
    }
    // The payouts for 7, 6 and 5 correct typed on "Rätta", each confirmed with Enter.
    void typePayoutsOnGrading(const Payouts& p) {
        for (int i = 0; i < 3; ++i) typeOnGrading(7 - i, QString::number(p[i]));
    }
    // Clicks into the field (typing `value` over its text when one is given)
    // and leaves it for the row-count edit.
    void enterAndLeaveOnChance(int correct, const QString& value = QString()) {
        QLineEdit* e = payoutField(chance, correct);
        e->setFocus(Qt::MouseFocusReason);
        if (!value.isNull()) {
            e->selectAll();
            QTest::keyClicks(e, value);
        }
        control<QLineEdit>(chance, QStringLiteral("EditNRader"))->setFocus(Qt::MouseFocusReason);
    }
    // Makes `w` the active window, clicks into its payout field, empties it,
    // types `text` and, unless `leave` is false, leaves the field with Tab.
    static void typeOn(ToolWindow* w, int correct, const QString& text, bool leave = true) {
        activate(w);
        QLineEdit* e = payoutField(w, correct);
        e->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(e->hasFocus());
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Backspace);
        QTest::keyClicks(e, text);
        if (!leave) return;
        QTest::keyClick(e, Qt::Key_Tab);
        ASSERT_FALSE(e->hasFocus());
    }
    void saveRound(const QString& path, RecordingDialogs& dialogs) {
        dialogs.files.push_back(path);
        press(grading, "Button9");  // "Spara omgången"
        ASSERT_EQ(m.shown.RoundSaved, 1);
    }

    Model& m;
    WindowSet& windows;
    ToolWindow* main;
    ToolWindow* grading;
    ToolWindow* chance;
};

// The payouts for 5, 6 and 7 correct of the saved result in a system file:
// the three lines after the saved-result word, the start-list word and the
// seven winners.
Payouts savedPayouts(const QByteArray& bytes) {
    const QList<QByteArray> lines = bytes.split('\n');
    for (qsizetype i = 0; i + 11 < lines.size(); ++i)
        if (lines[i].trimmed() == "Sparaomg")
            return {lines[i + 11].trimmed().toInt(), lines[i + 10].trimmed().toInt(), lines[i + 9].trimmed().toInt()};
    ADD_FAILURE() << "no saved result in the file";
    return {-1, -1, -1};
}

struct SharedPayouts : WindowTest<> {
    // The first run's windows, as the program creates them, and a system
    // built on the main window: rank A for horses 1-3 of leg 1, 1-2 of legs
    // 2 and 3 and horse 1 of legs 4-7, one coupon of 12 rows.
    ProgramRun firstRun() {
        createWindows();
        ProgramRun run(m, *windows);
        for (const char* c :
             {"R1101", "R1102", "R1103", "R2101", "R2102", "R3101", "R3102", "R4101", "R5101", "R6101", "R7101"}) {
            QLabel* rank = ProgramRun::control<QLabel>(run.main, QString::fromLatin1(c));
            QTest::mousePress(rank, Qt::LeftButton, {}, QPoint(5, 5));
            QTest::mouseRelease(rank, Qt::LeftButton, {}, QPoint(5, 5));
        }
        ProgramRun::press(run.main, "Berekna");  // "Flerkupongsystem"
        EXPECT_EQ(m.shown.SystemRowCount, 12);
        return run;
    }
    // Every payout field of both windows shows `p`, the same text in both,
    // and it is the payout the grading uses.
    static void expectShownEverywhere(const ProgramRun& run, const Payouts& p, const char* step) {
        SCOPED_TRACE(step);
        for (int i = 0; i < 3; ++i) {
            const int correct = 7 - i;
            const QString onGrading = ProgramRun::payoutField(run.grading, correct)->text();
            EXPECT_EQ(run.m.PayoutPerRow[correct], p[i]) << correct << " rätt";
            EXPECT_EQ(onGrading.trimmed(), QString::number(p[i])) << "Rätta, " << correct << " rätt";
            EXPECT_EQ(ProgramRun::payoutField(run.chance, correct)->text(), onGrading) << "Chans, " << correct << " rätt";
        }
    }
    // "Rätta" on the grading window: with start number 1 winning every leg
    // the system has 1 row of 7 correct, 4 of 6 and 5 of 5.
    static void expectGradedWith(ProgramRun& run, const Payouts& p, const char* step) {
        SCOPED_TRACE(step);
        ProgramRun::press(run.grading, "Button1");
        EXPECT_EQ(run.gradingLabel("Vinst7Edit").trimmed(), QString::number(p[0]));
        EXPECT_EQ(run.gradingLabel("Vinst6Edit").trimmed(), QString::number(4 * p[1]));
        EXPECT_EQ(run.gradingLabel("VinstSummaEdit").trimmed(), QString::number(p[0] + 4 * p[1] + 5 * p[2]));
    }
};

TEST_F(SharedPayouts, EveryFieldShowsThePayoutGradedAndSavedAcrossWindowsAndRuns) {
    const QString path = data.base() + QStringLiteral("/omgang.V75");
    {
        ProgramRun run = firstRun();
        run.openGrading();
        run.markWinnersOne();
        run.typePayoutsOnGrading({150000, 900, 60});
        expectShownEverywhere(run, {150000, 900, 60}, "payouts typed on Rätta");
        expectGradedWith(run, {150000, 900, 60}, "payouts typed on Rätta");
        ASSERT_EQ(run.gradingLabel("VinstSummaEdit"), "  153900");

        run.openChance();
        expectShownEverywhere(run, {150000, 900, 60}, "Chans opened");
        run.enterAndLeaveOnChance(7, QStringLiteral("50000"));
        expectShownEverywhere(run, {50000, 900, 60}, "7 rätt typed on Chans");
        // A text left without a number brings back the shared payout in both.
        run.enterAndLeaveOnChance(6, QStringLiteral("x"));
        expectShownEverywhere(run, {50000, 900, 60}, "6 rätt refused on Chans");
        ProgramRun::press(run.chance, "Button1");  // "Stäng"

        ProgramRun::activate(run.grading);
        expectShownEverywhere(run, {50000, 900, 60}, "back on Rätta");
        expectGradedWith(run, {50000, 900, 60}, "graded after Chans");
        run.saveRound(path, dialogs);
        EXPECT_EQ(savedPayouts(readBytes(path)), (Payouts{50000, 900, 60}));
    }

    // A new run loads the saved round: "Rätta" takes its payouts over, and
    // "Chans" shows them too, so leaving a field there unchanged keeps them.
    Model next;
    next.setDialogs(&dialogs);
    WindowSet nextWindows(next);
    nextWindows.createAll();
    ProgramRun run(next, nextWindows);
    dialogs.files.push_back(path);
    ProgramRun::press(run.main, "Button8");  // "Hämta system"
    ASSERT_EQ(next.shown.RoundSaved, 1);
    expectShownEverywhere(run, {0, 0, 0}, "loaded, not yet on Rätta");

    run.openGrading();
    expectShownEverywhere(run, {50000, 900, 60}, "saved round taken over");
    run.openChance();
    expectShownEverywhere(run, {50000, 900, 60}, "Chans after the takeover");
    run.enterAndLeaveOnChance(7);
    expectShownEverywhere(run, {50000, 900, 60}, "7 rätt on Chans left unchanged");
    ProgramRun::press(run.chance, "Button1");

    ProgramRun::activate(run.grading);
    expectGradedWith(run, {50000, 900, 60}, "graded in the new run");
    const QString again = data.base() + QStringLiteral("/igen.V75");
    run.saveRound(again, dialogs);
    EXPECT_EQ(savedPayouts(readBytes(again)), (Payouts{50000, 900, 60}));
    expectShownEverywhere(run, {50000, 900, 60}, "saved in the new run");
}

// A payout typed on "Rätta" while the win chance is open shows on "Chans" at
// once, and one typed on "Chans" while "Rätta" shows a result takes that
// result away: it was graded with the old payout.
TEST_F(SharedPayouts, AWindowBesideTheOtherFollowsAndDropsWhatTheOldPayoutGave) {
    ProgramRun run = firstRun();
    run.openGrading();
    run.markWinnersOne();
    run.openChance();
    ProgramRun::activate(run.grading);
    run.typeOnGrading(6, QStringLiteral("900"));
    expectShownEverywhere(run, {0, 900, 0}, "typed on Rätta beside Chans");
    expectGradedWith(run, {0, 900, 0}, "graded beside Chans");
    EXPECT_TRUE(grading::GradingDone(m));

    ProgramRun::activate(run.chance);
    run.enterAndLeaveOnChance(6, QStringLiteral("1000"));
    expectShownEverywhere(run, {0, 1000, 0}, "typed on Chans beside Rätta");
    EXPECT_FALSE(grading::GradingDone(m));
    EXPECT_EQ(run.gradingLabel("VinstSummaEdit"), "");
}

// Both windows read a typed payout by one rule: a whole number of
// 0..100,000,000 kronor, blanks allowed before it and nothing else; any other
// text brings back the payout there was. Whichever window it was typed in,
// both show the payout taken.
TEST_F(SharedPayouts, BothWindowsTakeATypedPayoutByTheSameRule) {
    ProgramRun run = firstRun();
    run.openGrading();
    run.openChance();
    const struct {
        const char* text;
        int taken;
        const char* shown;
    } cases[] = {
        {"250", 250, "     250"},
        {"  250", 250, "     250"},
        {"+250", 1200, "    1200"},
        {"250 ", 1200, "    1200"},
        {"abc", 1200, "    1200"},
        {"-1", 1200, "    1200"},
        {"", 1200, "    1200"},
        {"100000000", 100000000, "100000000"},
        {"100000001", 1200, "    1200"},
        {"0", 0, "       0"},
    };
    for (ToolWindow* typedOn : {run.grading, run.chance}) {
        ToolWindow* other = typedOn == run.grading ? run.chance : run.grading;
        for (const auto& c : cases) {
            SCOPED_TRACE(typedOn->windowTitle().toStdString() + ": \"" + c.text + "\"");
            ProgramRun::typeOn(other, 6, QStringLiteral("1200"));
            ASSERT_EQ(m.PayoutPerRow[6], 1200);
            ProgramRun::typeOn(typedOn, 6, QString::fromLatin1(c.text));
            EXPECT_EQ(m.PayoutPerRow[6], c.taken);
            EXPECT_EQ(ProgramRun::payoutField(run.grading, 6)->text(), QString::fromLatin1(c.shown));
            EXPECT_EQ(ProgramRun::payoutField(run.chance, 6)->text(), QString::fromLatin1(c.shown));
        }
    }
}

// A payout typed into a field and not yet left is taken as the bettor turns
// to another window, before anything there is pressed: "Rätta" grades,
// "Spara omgången" and "Spara system" save and "Beräkna" computes with the
// payout that both windows show.
TEST_F(SharedPayouts, APayoutNotYetLeftIsTakenWhenAnotherWindowIsActivated) {
    ProgramRun run = firstRun();
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 3; ++h) m.SingleRowPoints[leg][h] = 1;  // "Beräkna" needs points
    run.openGrading();
    run.markWinnersOne();
    run.typePayoutsOnGrading({150000, 900, 60});
    expectGradedWith(run, {150000, 900, 60}, "graded on Rätta");
    run.openChance();

    // 50000 typed on "Chans", then a click on the "Rätta" window.
    ProgramRun::typeOn(run.chance, 7, QStringLiteral("50000"), false);
    EXPECT_EQ(m.PayoutPerRow[7], 150000);  // still in the bettor's hands
    ProgramRun::activate(run.grading);
    expectShownEverywhere(run, {50000, 900, 60}, "Rätta activated");
    EXPECT_EQ(run.gradingLabel("VinstSummaEdit"), "");
    expectGradedWith(run, {50000, 900, 60}, "Rätta pressed");

    ProgramRun::typeOn(run.chance, 6, QStringLiteral("1000"), false);
    ProgramRun::activate(run.grading);
    const QString round = data.base() + QStringLiteral("/omgang.V75");
    run.saveRound(round, dialogs);
    EXPECT_EQ(savedPayouts(readBytes(round)), (Payouts{50000, 1000, 60}));
    expectShownEverywhere(run, {50000, 1000, 60}, "Spara omgången pressed");

    ProgramRun::typeOn(run.chance, 5, QStringLiteral("70"), false);
    ProgramRun::activate(run.main);
    const QString system = data.base() + QStringLiteral("/system.V75");
    dialogs.files.push_back(system);
    ProgramRun::press(run.main, "Button9");  // "Spara system"
    EXPECT_EQ(savedPayouts(readBytes(system)), (Payouts{50000, 1000, 70}));
    expectShownEverywhere(run, {50000, 1000, 70}, "Spara system pressed");

    // The other way round: typed on "Rätta", computed on "Chans". A payout
    // taken after the computation would have emptied its results.
    ProgramRun::typeOn(run.grading, 7, QStringLiteral("40000"), false);
    ProgramRun::activate(run.chance);
    ProgramRun::press(run.chance, "Button2");  // "Beräkna"
    expectShownEverywhere(run, {40000, 1000, 70}, "Beräkna pressed");
    EXPECT_NE(ProgramRun::control<QLabel>(run.chance, QStringLiteral("Lverde7"))->text(), "");

    // "Chans" closed with the text still in its field.
    ProgramRun::typeOn(run.chance, 7, QStringLiteral("30000"), false);
    run.chance->close();
    ProgramRun::activate(run.grading);
    expectShownEverywhere(run, {30000, 1000, 70}, "Chans closed");
    expectGradedWith(run, {30000, 1000, 70}, "Rätta pressed after Chans closed");
}

}  // namespace
