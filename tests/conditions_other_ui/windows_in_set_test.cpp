// The two windows as the program creates them, beside the main window.
#include "conditions/ui/OtherConditionsWindow.h"
#include "conditions/ui/PointConditionsWindow.h"
#include "model/Model.h"
#include "shell/ui/WindowSet.h"
#include "RecordingDialogs.h"
#include "TestEnv.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

TEST(ConditionWindowsInSet, OtherWindowSitsBesideTheMainWindowAndPointHelpOpens) {
    ScopedDataFolder data;
    Model m;
    RecordingDialogs dialogs;
    m.setDialogs(&dialogs);
    WindowSet windows(m);
    windows.createAll();
    auto* other = windows.as<OtherConditionsWindow>(QStringLiteral("Ovrigavillkor"));
    auto* point = windows.as<PointConditionsWindow>(QStringLiteral("Chansvillkor"));
    ASSERT_NE(other, nullptr);
    ASSERT_NE(point, nullptr);

    windows.mainWindow()->move(40, 30);
    windows.open(QStringLiteral("Ovrigavillkor"));
    EXPECT_EQ(other->pos(), windows.mainWindow()->pos() + QPoint(477, 99));
    other->move(300, 300);
    windows.open(QStringLiteral("Ovrigavillkor"));
    EXPECT_EQ(other->pos(), windows.mainWindow()->pos() + QPoint(477, 99));

    windows.open(QStringLiteral("Chansvillkor"));
    EXPECT_LE((point->geometry().center() - windows.mainWindow()->geometry().center()).manhattanLength(), 4);
    point->move(5, 5);
    windows.open(QStringLiteral("Chansvillkor"));
    EXPECT_EQ(point->pos(), QPoint(5, 5));
    auto* info = point->client()->findChild<QPushButton*>(QStringLiteral("Button12"));
    QTest::mouseClick(info, Qt::LeftButton);
    EXPECT_TRUE(windows.get(QStringLiteral("InfoChans"))->isVisible());
    for (ToolWindow* w : windows.inOrder()) w->hide();
}

#include "ranking/RankSetter.h"

#include <QLabel>

// A real build from the window's count button, then an edit in the same
// activation: the new result goes.
TEST(ConditionWindowsInSet, CountButtonBuildsAndTheNextEditDiscardsTheBuild) {
    ScopedDataFolder data;
    Model m;
    RecordingDialogs dialogs;
    m.setDialogs(&dialogs);
    WindowSet windows(m);
    windows.createAll();
    for (int leg = 1; leg <= 7; ++leg)
        for (int h : {1, 2}) {
            m.RankClickCode = 100 + h;
            SetRankLeg(m, leg);
        }
    ASSERT_EQ(m.FullSystemRows, 128);
    m.Vlkovrigt = true;
    m.RepeatCountBans[1] = 1;  // drops nothing: seven legs of 1s and 2s always repeat
    auto* other = windows.as<OtherConditionsWindow>(QStringLiteral("Ovrigavillkor"));
    windows.open(QStringLiteral("Ovrigavillkor"));
    auto* client = other->client();
    QTest::mouseClick(client->findChild<QLabel*>(QStringLiteral("ovrn10")), Qt::LeftButton);  // 1 must occur
    QTest::mouseClick(client->findChild<QPushButton*>(QStringLiteral("Button3")), Qt::LeftButton);
    EXPECT_TRUE(dialogs.texts(RecordingDialogs::Kind::Notice).isEmpty());
    EXPECT_EQ(m.SystemRowCount, 127);  // every row but 2222222
    EXPECT_FALSE(m.display.LabelRadantal.isEmpty());

    QTest::mouseClick(client->findChild<QLabel*>(QStringLiteral("LU7")), Qt::LeftButton);
    EXPECT_EQ(m.SystemRowCount, 0);
    EXPECT_TRUE(m.display.LabelRadantal.isEmpty());
    for (ToolWindow* w : windows.inOrder()) w->hide();
}
