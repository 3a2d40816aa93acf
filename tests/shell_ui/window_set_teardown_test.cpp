// Freeing the window set at the end of a run, with windows still shown and
// the focus in a field whose leaving is handled ("Rätta" and "Chans" take a
// typed payout when it is left). No handler of a window may run once the
// set's freeing has begun: freeing a shown window hides it inside the
// toolkit's destructor, after the window's own members are gone.

#include "model/Model.h"
#include "shell/ui/WindowSet.h"

#include "WindowTest.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct TeardownCase {
    const char* first;   // the window whose payout is typed and left
    const char* second;  // the window whose payout field keeps the focus
    int correct;         // the payout field (7, 6 or 5 correct) in both
};

std::ostream& operator<<(std::ostream& os, const TeardownCase& c) {
    return os << c.first << "_then_" << c.second << "_" << c.correct;
}

struct WindowSetTeardown : WindowTest<>, ::testing::WithParamInterface<TeardownCase> {
    QLineEdit* payoutField(const char* window, int correct) {
        return find<QLineEdit>(windows->get(QString::fromLatin1(window)), QStringLiteral("Utd%1Edit").arg(correct));
    }
    // Makes the window active, clicks into its payout field and types `text`
    // over what it holds; Tab leaves the field when `leave` is true.
    void typePayout(const char* window, int correct, const QString& text, bool leave) {
        ToolWindow* w = windows->get(QString::fromLatin1(window));
        QApplication::setActiveWindow(w);
        QTest::qWait(50);
        QLineEdit* e = payoutField(window, correct);
        e->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(e->hasFocus());
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Backspace);
        QTest::keyClicks(e, text);
        if (leave) QTest::keyClick(e, Qt::Key_Tab);
    }
};

TEST_P(WindowSetTeardown, FreeingTheSetWithTheFocusInAPayoutFieldRunsNoHandler) {
    const TeardownCase& c = GetParam();
    createWindows();
    windows->mainWindow()->show();
    windows->open(QStringLiteral("Retta2"));
    windows->open(QStringLiteral("Chans"));
    QTest::qWait(50);
    typePayout(c.first, c.correct, QStringLiteral("250"), true);
    ASSERT_EQ(m.PayoutPerRow[c.correct], 250);
    typePayout(c.second, c.correct, QStringLiteral("4711"), false);
    ASSERT_TRUE(payoutField(c.second, c.correct)->hasFocus());
    ASSERT_TRUE(windows->get(QString::fromLatin1(c.second))->isVisible());

    int notices = 0;
    QObject listener;
    QObject::connect(&m, &Model::changed, &listener, [&](unsigned) { ++notices; });
    windows.reset();

    // The field was never left: its text is not taken, and nothing wrote the
    // model while the windows were freed.
    EXPECT_EQ(m.PayoutPerRow[c.correct], 250);
    EXPECT_EQ(notices, 0);
}

INSTANTIATE_TEST_SUITE_P(BothWindowsEveryField, WindowSetTeardown,
                         ::testing::Values(TeardownCase{"Retta2", "Chans", 7}, TeardownCase{"Retta2", "Chans", 6},
                                           TeardownCase{"Retta2", "Chans", 5}, TeardownCase{"Chans", "Retta2", 7},
                                           TeardownCase{"Chans", "Retta2", 6}, TeardownCase{"Chans", "Retta2", 5}));

}  // namespace
