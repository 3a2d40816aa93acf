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
    auto* info = point->client()->findChild<QPushButton*>(QStringLiteral("Button12"));
    QTest::mouseClick(info, Qt::LeftButton);
    EXPECT_TRUE(windows.get(QStringLiteral("InfoChans"))->isVisible());
    for (ToolWindow* w : windows.inOrder()) w->hide();
}
