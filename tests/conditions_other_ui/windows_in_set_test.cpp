// The two windows as the program creates them, beside the main window.
#include "conditions/ui/OtherConditionsWindow.h"
#include "conditions/ui/PointConditionsWindow.h"
#include "model/Model.h"
#include "WindowTest.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using ConditionWindowsInSet = WindowTest<>;

TEST_F(ConditionWindowsInSet, OtherWindowSitsBesideTheMainWindowAndPointHelpOpens) {
    createWindows();
    auto* other = windows->as<OtherConditionsWindow>(QStringLiteral("Ovrigavillkor"));
    auto* point = windows->as<PointConditionsWindow>(QStringLiteral("Chansvillkor"));
    ASSERT_NE(other, nullptr);
    ASSERT_NE(point, nullptr);

    windows->mainWindow()->move(40, 30);
    windows->open(QStringLiteral("Ovrigavillkor"));
    EXPECT_EQ(other->pos(), windows->mainWindow()->pos() + QPoint(477, 99));
    other->move(300, 300);
    windows->open(QStringLiteral("Ovrigavillkor"));
    EXPECT_EQ(other->pos(), windows->mainWindow()->pos() + QPoint(477, 99));

    windows->open(QStringLiteral("Chansvillkor"));
    EXPECT_LE((point->geometry().center() - windows->mainWindow()->geometry().center()).manhattanLength(), 4);
    point->move(5, 5);
    windows->open(QStringLiteral("Chansvillkor"));
    EXPECT_EQ(point->pos(), QPoint(5, 5));
    click<QPushButton>(point, QStringLiteral("Button12"));
    EXPECT_TRUE(windows->get(QStringLiteral("InfoChans"))->isVisible());
}

#include "ranking/RankSetter.h"

#include <QLabel>

// A real build from the window's count button, then an edit in the same
// activation: the new result goes.
TEST_F(ConditionWindowsInSet, CountButtonBuildsAndTheNextEditDiscardsTheBuild) {
    createWindowSet();
    windows->createAll();  // what start-up says stays in the log: it must be silent too
    for (int leg = 1; leg <= 7; ++leg)
        for (int h : {1, 2}) {
            m.RankClickCode = 100 + h;
            SetRankLeg(m, leg);
        }
    ASSERT_EQ(m.FullSystemRows, 128);
    m.Vlkovrigt = true;
    m.RepeatCountBans[1] = 1;  // drops nothing: seven legs of 1s and 2s always repeat
    auto* other = windows->as<OtherConditionsWindow>(QStringLiteral("Ovrigavillkor"));
    windows->open(QStringLiteral("Ovrigavillkor"));
    click<QLabel>(other, QStringLiteral("ovrn10"));  // 1 must occur
    click<QPushButton>(other, QStringLiteral("Button3"));
    EXPECT_TRUE(dialogs.texts(RecordingDialogs::Kind::Notice).isEmpty());
    EXPECT_EQ(m.shown.SystemRowCount, 127);  // every row but 2222222
    EXPECT_FALSE(m.display.LabelRadantal.isEmpty());

    click<QLabel>(other, QStringLiteral("LU7"));
    EXPECT_EQ(m.shown.SystemRowCount, 0);
    EXPECT_TRUE(m.display.LabelRadantal.isEmpty());
}
