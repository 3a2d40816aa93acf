// A construction that is refused still turns the points into the draw's
// percents; the open text report, which lists them beside the single rows,
// follows at once.

#include "model/Model.h"
#include "output/ui/TextReportWindow.h"
#include "shell/ui/MainWindow.h"

#include "SystemScenarios.h"
#include "WindowTest.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using Kind = RecordingDialogs::Kind;

struct SmartRefusalFollowTest : WindowTest<> {
    SmartRefusalFollowTest() {
        createWindows();
        scenario::rankSmallFieldDrawnAlike(m);
    }
    TextReportWindow* report() const { return windows->as<TextReportWindow>(QStringLiteral("Textfilny")); }
    QString memo() const { return report()->memo()->toPlainText(); }
};

}  // namespace

TEST_F(SmartRefusalFollowTest, ARefusedExtensionTakesTheOpenTextReportsPercentsAlong) {
    dialogs.answers = {true};
    constructSmartRows(100);
    click<QPushButton>(windows->mainWindow(), QStringLiteral("Button11"));  // "Textfil"
    ASSERT_TRUE(report()->isVisible());
    click<QPushButton>(report(), QStringLiteral("Button1"));  // "Visa"
    // Leg 1 holds three horses of 10 points each.
    const QString drawnWith = QStringLiteral("Avd 1:  1-34 %  2-33 %  3-33 %");
    ASSERT_TRUE(memo().split(QLatin1Char('\n')).contains(drawnWith)) << memo().toStdString();

    // Horse 1 of leg 1 given 20 points; "Utöka till" 50 of the 100 rows held.
    ToolWindow* smart = windows->get(QStringLiteral("ReduceraF"));
    click<QPushButton>(windows->mainWindow(), QStringLiteral("Bereknaerader"));
    ASSERT_TRUE(smart->isVisible());
    typeThenLeave(find<QLineEdit>(smart, QStringLiteral("p11")), QStringLiteral("20"));
    ASSERT_EQ(m.SingleRowPoints[1][1], 20);
    click<QRadioButton>(smart, QStringLiteral("RadioButton2"));
    typeThenLeave(find<QLineEdit>(smart, QStringLiteral("Editradantal")), QStringLiteral("50"));
    dialogs.clear();
    click<QPushButton>(smart, QStringLiteral("Konstrueraknapp"));
    ASSERT_EQ(dialogs.texts(Kind::Notice), QStringList{"100 rader kan inte utökas till 50."});
    ASSERT_EQ(m.SingleRowPointPercent[1][1], 50);

    EXPECT_FALSE(memo().split(QLatin1Char('\n')).contains(drawnWith)) << memo().toStdString();
    click<QPushButton>(report(), QStringLiteral("Button1"));
    EXPECT_TRUE(memo().split(QLatin1Char('\n')).contains(QStringLiteral("Avd 1:  1-50 %  2-25 %  3-25 %")))
        << memo().toStdString();
}
