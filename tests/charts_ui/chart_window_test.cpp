// The chart window rendered offscreen and checked pixel by pixel, its series
// switches, colours and rank boxes driven through the real controls.

#include "charts/ChartForm.h"
#include "charts/ChartLabels.h"
#include "charts/ui/ChartCanvas.h"
#include "charts/ui/ChartWindow.h"
#include "model/Model.h"

#include "WindowTest.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

constexpr QRgb kBackground = 0xFFFFD8, kBlack = 0x000000, kWhite = 0xFFFFFF;
constexpr QRgb kBlue = 0x0000FF, kRed = 0xFF0000, kLime = 0x00FF00, kAqua = 0x00FFFF, kYellow = 0xFFFF00;

struct ChartWindowTest : WindowTest<> {
    ChartWindow* w = nullptr;
    QImage shot;

    ChartWindowTest() {
        createWindows();
        w = windows->as<ChartWindow>("Grafik");
        w->open();
    }
    // A start list in which every horse of every leg runs.
    void startList() {
        m.StartListsAvailable = 1;
        for (int leg = 1; leg <= 7; ++leg)
            for (int h = 1; h <= 15; ++h) {
                m.HorsePresent[leg][h] = 1;
                m.HorseNames[leg][h] = QStringLiteral("%1 Häst").arg(h);
            }
    }
    void render() { shot = w->client()->grab().toImage(); }
    QRgb at(int x, int y) const { return shot.pixel(x, y) & 0xFFFFFF; }
    QCheckBox* box(const char* name) const { return find<QCheckBox>(w, QString::fromLatin1(name)); }
    // Clicks the series boxes until they show p, f, r.
    void tick(bool p, bool f, bool r) {
        const std::pair<const char*, bool> want[] = {{"cbstreck", p}, {"cbflerkupong", f}, {"cbreduc", r}};
        for (auto [name, on] : want)
            if (box(name)->isChecked() != on) QTest::mouseClick(box(name), Qt::LeftButton);
    }
    QPoint centreOf(const QString& shape) const { return w->canvas()->shape(shape)->rect.center(); }
};

}  // namespace

TEST_F(ChartWindowTest, BackgroundDividersAndA37PercentBar) {
    EXPECT_EQ(w->client()->size(), QSize(879, 542));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Streckfördelningar"));
    startList();
    m.PublicSharePercent[1][1] = 37;
    RefreshChartForm(m);
    render();
    EXPECT_EQ(at(430, 4), kBackground);
    EXPECT_EQ(at(860, 200), kBackground);
    for (int x : {220, 439, 658}) EXPECT_EQ(at(x, 100), kBlack) << x;
    EXPECT_EQ(at(221, 100), kBackground);
    EXPECT_EQ(at(100, 271), kBlack);
    EXPECT_EQ(at(100, 272), kBackground);

    // The public share alone: 12 pixels high at the row top 37, 37 pixels from x 110.
    EXPECT_EQ(at(109, 40), kBackground);
    EXPECT_EQ(at(110, 37), kBlue);
    EXPECT_EQ(at(146, 48), kBlue);
    EXPECT_EQ(at(147, 40), kBackground);
    EXPECT_EQ(at(120, 36), kBackground);
    EXPECT_EQ(at(120, 49), kBackground);
    const ChartShape* label = w->canvas()->shape(QStringLiteral("lp11"));
    EXPECT_EQ(label->text, QStringLiteral("37 %"));
    EXPECT_EQ(label->rect.left(), 150);
}

TEST_F(ChartWindowTest, EverySwitchCombinationStacksTheBarsInTheRowBand) {
    startList();
    m.PublicSharePercent[1][1] = 30;
    m.shown.SystemSharePercent[1][1] = 50;
    m.shown.SingleRowSharePercent[1][1] = 70;
    SetMultiCouponShareBars(m);
    SetSingleRowShareBars(m);
    RefreshChartForm(m);

    struct Bar {
        int top, height;  // height 0: not shown
    };
    struct Case {
        bool p, f, r;
        Bar P, F, R;
    } cases[] = {
        {false, false, false, {0, 0}, {0, 0}, {0, 0}},
        {true, false, false, {37, 12}, {0, 0}, {0, 0}},
        {false, true, false, {0, 0}, {37, 12}, {0, 0}},
        {false, false, true, {0, 0}, {0, 0}, {37, 12}},
        {true, true, false, {37, 5}, {44, 5}, {0, 0}},
        {true, false, true, {37, 5}, {0, 0}, {44, 5}},
        {false, true, true, {0, 0}, {37, 5}, {44, 5}},
        {true, true, true, {37, 3}, {41, 3}, {45, 3}},
    };
    const QRgb colour[3] = {kBlue, kRed, kLime};
    const int width[3] = {30, 50, 70};
    for (const Case& c : cases) {
        tick(c.p, c.f, c.r);
        render();
        const std::string at_ = std::to_string(c.p) + std::to_string(c.f) + std::to_string(c.r);
        const Bar bars[3] = {c.P, c.F, c.R};
        for (int y = 33; y <= 52; ++y) {
            QRgb expected = kBackground;
            for (int s = 0; s < 3; ++s)
                if (y >= bars[s].top && y < bars[s].top + bars[s].height) expected = colour[s];
            EXPECT_EQ(at(112, y), expected) << at_ << " y " << y;
        }
        for (int s = 0; s < 3; ++s) {
            if (bars[s].height == 0) continue;
            EXPECT_EQ(at(110 + width[s] - 1, bars[s].top), colour[s]) << at_ << " series " << s;
            EXPECT_EQ(at(110 + width[s], bars[s].top), kBackground) << at_ << " series " << s;
        }
    }
}

TEST_F(ChartWindowTest, AChosenColourPaintsTheBarsAndTheLegend) {
    startList();
    m.shown.SystemSharePercent[2][1] = 40;
    SetMultiCouponShareBars(m);
    RefreshChartForm(m);
    tick(false, true, false);
    render();
    EXPECT_EQ(at(329 + 20, 40), kRed);
    EXPECT_EQ(at(800, 463), kRed);

    ToolWindow* colours = windows->get(QStringLiteral("Endraferger"));
    colours->open();
    auto* aqua = find<QRadioButton>(colours, QStringLiteral("rbfaqua"));
    QTest::mouseClick(aqua, Qt::LeftButton, {}, QPoint(8, 8));
    EXPECT_TRUE(aqua->isChecked());
    EXPECT_FALSE(find<QRadioButton>(colours, QStringLiteral("rbfred"))->isChecked());
    EXPECT_EQ(m.MultiCouponSeriesColour, QStringLiteral("aqua"));
    render();
    EXPECT_EQ(at(329 + 20, 40), kAqua);
    EXPECT_EQ(at(800, 463), kAqua);
    EXPECT_EQ(at(800, 439), kBlue);  // the other legends keep theirs
    EXPECT_EQ(at(800, 487), kLime);
}

TEST_F(ChartWindowTest, AnAbsentHorseHasNoBoxesAndAScratchedOneIsStruckOutInRed) {
    startList();
    m.HorsePresent[1][2] = 0;
    m.HorseNames[1][3] = QStringLiteral("3 Blixten Snabb");
    m.ScratchedHorses[1][3] = 1;
    RefreshChartForm(m);
    render();

    // Start number 1: the outline and white inside; start number 2: nothing.
    EXPECT_EQ(at(63, 37), kBlack);
    EXPECT_EQ(at(68, 42), kWhite);
    for (int x : {63, 68, 100}) EXPECT_EQ(at(x, 52 + 5), kBackground) << x;
    EXPECT_TRUE(w->canvas()->shape(QStringLiteral("h12"))->text.isEmpty());
    EXPECT_FALSE(w->canvas()->shape(QStringLiteral("lp12"))->visible);

    // The scratched name is red and carries a long red stroke; the one above it has no red.
    auto redRun = [&](int leg, int h) {
        const QRect r = w->canvas()->shape(QStringLiteral("h%1%2").arg(leg).arg(h))->rect;
        int longest = 0, reds = 0;
        for (int y = r.top(); y <= r.bottom(); ++y) {
            int run = 0;
            for (int x = r.left(); x <= r.right(); ++x) {
                const QColor c = QColor::fromRgb(at(x, y));
                const bool red = c.red() > 200 && c.green() < 80 && c.blue() < 80;
                reds += red;
                run = red ? run + 1 : 0;
                longest = std::max(longest, run);
            }
        }
        return std::pair{reds, longest};
    };
    const auto [reds, longest] = redRun(1, 3);
    EXPECT_GT(reds, 0);
    EXPECT_GE(longest, 30);
    EXPECT_EQ(redRun(1, 1).first, 0);
}

TEST_F(ChartWindowTest, PressingARankBoxSetsTheRankThroughTheRankSetter) {
    startList();
    RefreshChartForm(m);
    ChartCanvas* canvas = w->canvas();
    const QPoint b = centreOf(QStringLiteral("R4207"));
    QTest::mousePress(canvas, Qt::LeftButton, {}, b);
    EXPECT_EQ(m.RankClickCode, 207);
    EXPECT_EQ(m.HorseRanks[4].b[0][7], 2);
    EXPECT_EQ(m.HorseRanks[4].b[2][0], 1);
    EXPECT_EQ(find<QLabel>(windows->mainWindow(), QStringLiteral("R4207"))->text(), QStringLiteral("7"));
    render();
    EXPECT_EQ(at(b.x(), b.y()), kYellow);

    // Another box gives another rank; the same box again takes it away. Any button counts.
    QTest::mousePress(canvas, Qt::RightButton, {}, centreOf(QStringLiteral("R4107")));
    EXPECT_EQ(m.HorseRanks[4].b[0][7], 1);
    EXPECT_TRUE(find<QLabel>(windows->mainWindow(), QStringLiteral("R4207"))->text().isEmpty());
    QTest::mousePress(canvas, Qt::LeftButton, Qt::ShiftModifier, centreOf(QStringLiteral("R4107")));
    EXPECT_EQ(m.HorseRanks[4].b[0][7], 0);
    render();
    EXPECT_EQ(at(b.x(), b.y()), kWhite);

    // Neighbouring boxes share a pixel column: the later one takes the press.
    const QRect a = canvas->shape(QStringLiteral("R1101"))->rect;
    QTest::mousePress(canvas, Qt::LeftButton, {}, QPoint(a.right(), a.center().y()));
    EXPECT_EQ(m.RankClickCode, 201);

    // A start number that does not run has no boxes to press.
    m.HorsePresent[3][9] = 0;
    RefreshChartForm(m);
    m.RankClickCode = 0;
    QTest::mousePress(canvas, Qt::LeftButton, {}, centreOf(QStringLiteral("R3309")));
    EXPECT_EQ(m.RankClickCode, 0);
    EXPECT_EQ(m.HorseRanks[3].b[0][9], 0);
}

TEST_F(ChartWindowTest, NamedControlsStandAtTheirDesignedPlaces) {
    const ChartCanvas* c = w->canvas();
    const struct {
        const char* name;
        QRect rect;
    } cases[] = {
        {"R1101", {63, 37, 12, 12}},   {"R1415", {96, 247, 12, 12}}, {"R7415", {534, 520, 12, 12}},
        {"h11", {5, 35, 56, 16}},      {"lp11", {113, 35, 25, 14}},  {"lp66", {332, 381, 25, 14}},
        {"lavd1", {17, 9, 44, 16}},    {"lavd3", {446, 8, 44, 16}},  {"LProp5", {69, 282, 40, 16}},
        {"Label1", {661, 280, 215, 22}}, {"streckflerkup", {789, 462, 46, 3}},
    };
    for (const auto& x : cases) {
        const ChartShape* s = c->shape(QString::fromLatin1(x.name));
        ASSERT_NE(s, nullptr) << x.name;
        EXPECT_EQ(s->rect, x.rect) << x.name;
    }
    // The public-share bar of leg 3, start number 1 answers only to its capitals.
    EXPECT_NE(c->shape(QStringLiteral("SP31")), nullptr);
    EXPECT_EQ(c->shape(QStringLiteral("sp31")), nullptr);
    EXPECT_EQ(c->shape(QStringLiteral("SP31"))->rect.topLeft(), QPoint(548, 37));
    // Before any refresh: bare start numbers, empty leg texts, the public share alone ticked.
    EXPECT_EQ(c->shape(QStringLiteral("h715"))->text, QStringLiteral("15"));
    EXPECT_TRUE(c->shape(QStringLiteral("LProp1"))->text.isEmpty());
    EXPECT_EQ(c->shape(QStringLiteral("Label1"))->text, QStringLiteral("Bana"));
    EXPECT_EQ(c->shape(QStringLiteral("Label2"))->text, QStringLiteral("Hämtad"));
    EXPECT_FALSE(c->shape(QStringLiteral("Label3"))->visible);
    EXPECT_TRUE(box("cbstreck")->isChecked());
    EXPECT_FALSE(box("cbflerkupong")->isChecked());
    EXPECT_FALSE(box("cbreduc")->isChecked());
    EXPECT_EQ(c->shape(QStringLiteral("lp11"))->text, QStringLiteral("0 %"));
    EXPECT_EQ(c->shape(QStringLiteral("lp11"))->rect.left(), 113);
}

TEST_F(ChartWindowTest, ButtonsOpenTheirWindowsAndStängHides) {
    const std::pair<const char*, const char*> opens[] = {
        {"Button4", "Endraferger"}, {"Button5", "Infografik"}, {"Button7", "ATGBrowser"}};
    for (auto [button, window] : opens) {
        QTest::mouseClick(find<QPushButton>(w, QString::fromLatin1(button)), Qt::LeftButton);
        EXPECT_TRUE(windows->get(QString::fromLatin1(window))->isVisible()) << window;
    }
    QTest::mouseClick(find<QPushButton>(w, QStringLiteral("Button3")), Qt::LeftButton);
    EXPECT_EQ(dialogs.log.size(), 1u);
    QTest::mouseClick(find<QPushButton>(w, QStringLiteral("Button1")), Qt::LeftButton);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(windows->get(QStringLiteral("Grafik")), w);  // hidden, not gone
}

// The page's race title with its distance is wider than a column: it must end
// before the divider and leave the next leg's heading ("RA75-2") untouched.
TEST_F(ChartWindowTest, LongLegTextsStayInsideTheirColumns) {
    startList();
    const QString texts[] = {QStringLiteral("Lopp 4 Bronsdivisionen  2140"),
                             QStringLiteral("Lopp 5 Stayerlopp för 4-åriga och äldre svenska hingstar och valacker  3140")};
    for (const QString& legText : texts) {
        for (int leg = 1; leg <= 7; ++leg) m.LegInfoTexts[leg][1] = legText;
        RefreshChartForm(m);
        render();
        auto inkIn = [&](int x0, int x1, int y0, int y1) {
            int n = 0;
            for (int x = x0; x <= x1; ++x)
                for (int y = y0; y <= y1; ++y)
                    if (at(x, y) != kBackground) ++n;
            return n;
        };
        // Between column 1's divider and the heading of leg 2 (at 236), and left of leg 3's heading (446).
        EXPECT_EQ(inkIn(221, 234, 4, 28), 0) << legText.toStdString();
        EXPECT_EQ(inkIn(440, 445, 4, 28), 0) << legText.toStdString();
        EXPECT_EQ(inkIn(221, 234, 277, 301), 0) << legText.toStdString();
        // Right of the divider in the top rows there is nothing but the divider itself.
        EXPECT_EQ(at(220, 15), kBlack);
        // The text is drawn, up to near its column's end.
        EXPECT_GT(inkIn(69, 120, 9, 25), 0);
        EXPECT_GT(inkIn(190, 218, 9, 25), 0) << legText.toStdString();
    }
}

// A share from a damaged file is far wider than the window: its bar stops at
// its column's divider (in the last column, inside the window) and its label
// stands over the bar's end with the value as read.
TEST_F(ChartWindowTest, AHugeShareFillsItsColumnAndNoMore) {
    startList();
    m.PublicSharePercent[1][1] = 2147483647;
    m.PublicSharePercent[4][1] = 2147483647;
    RefreshChartForm(m);
    render();
    const ChartCanvas* c = w->canvas();
    const QRect divider = c->shape(QStringLiteral("Shape2"))->rect;
    const QRect bar = c->shape(QStringLiteral("sp11"))->rect;
    EXPECT_EQ(bar.left(), 110);
    EXPECT_EQ(bar.right() + 1, divider.left());
    // Row 48 is the bars' bottom row, below the labels' digits.
    EXPECT_EQ(at(divider.left() - 1, 48), kBlue);
    EXPECT_EQ(at(divider.left(), 48), kBlack);
    EXPECT_EQ(at(divider.left() + 1, 48), kBackground);
    const QRect last = c->shape(QStringLiteral("sp41"))->rect;
    EXPECT_LT(last.right(), w->client()->width());
    EXPECT_EQ(at(last.right(), 48), kBlue);
    EXPECT_EQ(at(last.right() + 1, 48), kBackground);

    const ChartShape* label = c->shape(QStringLiteral("lp11"));
    EXPECT_EQ(label->text, QStringLiteral("2147483647 %"));
    EXPECT_EQ(label->rect.left(), bar.right() + 1 - 33);
}
