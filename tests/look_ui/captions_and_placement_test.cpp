// What the user sees of the windows: captions that stand whole and clear of
// each other, list cells cut at their edge instead of elided, and windows
// centred over the main window without losing their caption off the screen.

#include "conditions/ui/OtherConditionsWindow.h"
#include "conditions/ui/StartNumberConditionWindow.h"
#include "model/Model.h"
#include "widgets/Placement.h"
#include "shell/ui/Application.h"
#include "startlist/ui/LegWindows.h"

#include "WindowTest.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace {

// Whether the cell shows the start of its text as drawn with room to spare:
// true when the text is only cut at the cell's edge, false when it is elided.
bool cellShowsTextUncut(QTableWidget* table, int row, int col) {
    const int width = table->columnWidth(col);
    // Less the right text margin, where the cut text stops short of the edge.
    const QRect cell = table->visualRect(table->model()->index(row, col)).adjusted(0, 0, -6, 0);
    const QImage cut = table->viewport()->grab(cell).toImage();
    table->setColumnWidth(col, 600);
    const QImage roomy = table->viewport()->grab(cell).toImage();
    table->setColumnWidth(col, width);
    return cut == roomy;
}

}  // namespace

struct LookTest : WindowTest<> {
    static void SetUpTestSuite() { installProgramFonts(); }
    void SetUp() override {
        if (!QFontDatabase::families().contains(QStringLiteral("Liberation Sans")))
            GTEST_SKIP() << "Liberation Sans is not installed";
        createWindows();
    }
};

TEST_F(LookTest, WindowsNamingTahomaGetTheNarrowSansAndTheirCaptionsFit) {
    QLabel tahoma;
    tahoma.setFont(QFont(QStringLiteral("Tahoma")));
    EXPECT_EQ(QFontInfo(tahoma.font()).family(), QStringLiteral("Liberation Sans"));

    // The hint over the driver table ran past the window's right edge in the wide fallback face.
    ToolWindow* w = windows->get(QStringLiteral("Radvillkor"));
    auto* hint = find<QLabel>(w, QStringLiteral("Label22"));
    ASSERT_NE(hint, nullptr);
    EXPECT_LE(hint->x() + hint->sizeHint().width(), w->client()->width());
}

TEST_F(LookTest, CentredWindowsKeepTheirCaptionOnTheScreen) {
    const QRect screen(1280, 0, 1280, 1024);  // a second monitor right of the first
    struct Case {
        QRect over;
        QSize size;
        QPoint expected;
    } cases[] = {
        {{1280 + 300, 200, 744, 576}, {904, 614}, {1280 + 219, 180}},  // fits: centred
        {{1280, 0, 744, 576}, {904, 614}, {1280, 0}},                   // would stand left of and above the screen
        {{1280 + 500, 0, 744, 576}, {904, 614}, {1280 + 419, 0}},       // only above
        {{1280, 300, 744, 576}, {904, 614}, {1280, 280}},               // only left
    };
    for (const Case& c : cases) EXPECT_EQ(placement::centredOver(c.over, c.size, screen), c.expected) << c.expected.x();

    // The start-list window is larger than the main window in the screen's corner.
    const QRect area = windows->mainWindow()->screen()->availableGeometry();
    windows->mainWindow()->move(area.topLeft());
    for (const char* name : {"Data", "ATGBrowser", "Chansvillkor", "Radvillkor", "Information"}) {
        ToolWindow* w = windows->get(QString::fromLatin1(name));
        windows->open(QString::fromLatin1(name));
        EXPECT_GE(w->frameGeometry().left(), area.left()) << name;
        EXPECT_GE(w->frameGeometry().top(), area.top()) << name;
        w->hide();
    }
}

TEST_F(LookTest, EveryHelpWindowFirstAppearsCentredOverTheMainWindow) {
    windows->mainWindow()->move(30, 20);
    for (const char* name : {"Markeraflerah", "AboutC", "Infodiv"}) {
        ToolWindow* w = windows->get(QString::fromLatin1(name));
        windows->open(QString::fromLatin1(name));
        EXPECT_LE((w->frameGeometry().center() - windows->mainWindow()->frameGeometry().center()).manhattanLength(), 2)
            << name;
        w->hide();
    }
}

TEST_F(LookTest, AbcdListHeadingMatchesItsCellsAndExcludedClassesReadNej) {
    auto* list = find<QTableWidget>(windows->mainWindow(), QStringLiteral("ABClista"));
    ASSERT_NE(list, nullptr);
    // The blank-padded heading "A  B  C  D" only stands over the counts when it
    // is drawn as wide as the cells' fixed-width face makes it.
    windows->mainWindow()->show();
    const QImage heading = list->horizontalHeader()->grab().toImage();
    int first = -1, last = -1;
    for (int x = 0; x < list->columnWidth(0); ++x)
        for (int y = 0; y < heading.height(); ++y)
            if (qGray(heading.pixel(x, y)) > 128) {  // white text on black
                if (first < 0) first = x;
                last = x;
            }
    const int cellWidth = QFontMetrics(list->font()).horizontalAdvance(QStringLiteral("A  B  C  D"));
    EXPECT_NEAR(last - first + 1, cellWidth, 3);

    m.AbcListCells[1][2] = QStringLiteral("  Nej ");
    m.AbcListCells[2][2] = QStringLiteral("100 %");
    m.notify(Model::AbcdList);
    windows->mainWindow()->show();
    ASSERT_EQ(list->item(0, 2)->text(), QStringLiteral("  Nej "));
    EXPECT_TRUE(cellShowsTextUncut(list, 0, 2));  // not "  Ne..."
    EXPECT_TRUE(cellShowsTextUncut(list, 1, 2));
}

TEST_F(LookTest, DriverTableShowsAsMuchOfEachNameAsFits) {
    m.StartListImported = 1;
    m.StartListLoaded = 1;
    m.HorsePresent[1][1] = 1;
    m.DriverNames[1][1] = QStringLiteral("Carl Johan Jönsson");
    auto* w = windows->as<StartNumberConditionWindow>(QStringLiteral("Radvillkor"));
    windows->open(QStringLiteral("Radvillkor"));
    auto* grid = find<QTableWidget>(w, QStringLiteral("StringGrid1"));
    ASSERT_NE(grid, nullptr);
    ASSERT_GE(grid->rowCount(), 2);
    ASSERT_EQ(grid->item(1, 0)->text(), QStringLiteral("Carl Johan Jönsson"));
    EXPECT_TRUE(cellShowsTextUncut(grid, 1, 0));  // "Carl Johan", not "Carl ..."
}

TEST_F(LookTest, PerLegWindowShowsOddsOfAHundredAndMoreWhole) {
    m.StartListLoaded = 1;
    m.HorsePresent[1][1] = 1;
    m.PublicSharePercent[1][1] = 37;
    m.StartListWindowOdds[1][1] = QStringLiteral("209,13");
    ToolWindow* w = windows->get(QStringLiteral("Startlista1ny"));
    windows->open(QStringLiteral("Startlista1ny"));
    auto* odds = find<QLabel>(w, QStringLiteral("o1"));
    auto* share = find<QLabel>(w, QStringLiteral("s1"));
    auto* horse = find<QLabel>(w, QStringLiteral("h1"));
    ASSERT_TRUE(odds && share && horse);
    EXPECT_EQ(odds->text(), QStringLiteral("209,13"));
    EXPECT_LE(QFontMetrics(odds->font()).horizontalAdvance(odds->text()), odds->contentsRect().width());
    EXPECT_GT(odds->x(), share->geometry().right());  // clear of the share column
    EXPECT_LT(odds->geometry().right(), horse->x());
}

TEST_F(LookTest, PairLevelHeadingsStandApart) {
    ToolWindow* w = windows->get(QStringLiteral("Ovrigavillkor"));
    QLabel* previous = nullptr;
    for (const char* name : {"Label25", "Label20", "Label21", "Label22"}) {
        auto* l = find<QLabel>(w, QString::fromLatin1(name));
        ASSERT_NE(l, nullptr);
        EXPECT_LE(l->sizeHint().width(), l->width()) << name;  // the whole caption shows
        if (previous) EXPECT_LT(previous->x() + previous->sizeHint().width(), l->x()) << name;
        previous = l;
    }
    EXPECT_LE(previous->geometry().right(), w->client()->width());
}
