// Every button that builds the system shows that system's shares: the count
// buttons of the condition windows and "Beräkna" of the smart-reduction
// window leave the share grid and the chart as "Flerkupongsystem" leaves them
// for the same rows. Single rows replaced by the build take their shares
// along; "Nej" to the question leaves every display as it was.

#include "charts/ChartLabels.h"
#include "charts/ui/ChartCanvas.h"
#include "charts/ui/ChartWindow.h"
#include "charts/ui/ShareGridWindow.h"
#include "model/Model.h"
#include "ranking/RankRecount.h"

#include "SystemScenarios.h"
#include "WindowTest.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct BuildButton {
    const char* opener;  // the main window's button that shows the window
    const char* window;
    const char* button;  // the window's button that builds
};

void PrintTo(const BuildButton& b, std::ostream* os) { *os << b.window << "." << b.button; }

// What the share grid and the chart show of the system's shares.
struct ShownShares {
    QStringList grid;         // o11..o715 of the share grid
    QStringList multiBars;    // widths of sf11..sf715
    QStringList reducedBars;  // widths of sr11..sr715
    QStringList labels;       // lp11..lp715: caption @ left
    bool operator==(const ShownShares&) const = default;
};

struct BuildButtonsShares : WindowTest<>, ::testing::WithParamInterface<BuildButton> {
    ChartCanvas* canvas = nullptr;
    ShareGridWindow* grid = nullptr;

    BuildButtonsShares() {
        createWindows();
        canvas = windows->as<ChartWindow>("Grafik")->canvas();
        grid = windows->as<ShareGridWindow>("Procent");
    }
    void press(const ToolWindow* in, const char* name) { click<QPushButton>(in, QString::fromLatin1(name)); }

    ShownShares shown() const {
        ShownShares s;
        for (int leg = 1; leg <= 7; ++leg)
            for (int h = 1; h <= 15; ++h) {
                const QString at = QString::number(leg) + QString::number(h);
                s.grid << grid->multiShare(leg, h)->text();
                s.multiBars << QString::number(canvas->shape(QStringLiteral("sf") + at)->rect.width());
                s.reducedBars << QString::number(canvas->shape(QStringLiteral("sr") + at)->rect.width());
                const ChartShape* label = canvas->shape(QStringLiteral("lp") + at);
                s.labels << label->text + QStringLiteral(" @ ") + QString::number(label->rect.left());
            }
        return s;
    }
};

}  // namespace

TEST_P(BuildButtonsShares, TheBuildShowsTheSharesFlerkupongsystemShowsForTheSameRows) {
    const BuildButton b = GetParam();
    // A field whose shares are uneven: rows with six or seven A winners only.
    scenario::rankSmallField(m);
    for (int k = 0; k <= 5; ++k) ToggleWinnerCount(m, 1, k);
    // The chart shows the multi-coupon series alone, with its percent labels.
    auto* chart = windows->get(QStringLiteral("Grafik"));
    click<QCheckBox>(chart, QStringLiteral("cbstreck"));
    click<QCheckBox>(chart, QStringLiteral("cbflerkupong"));
    ASSERT_EQ(m.ShowMultiCouponSeries, 1);
    ASSERT_EQ(m.ShowPublicShareSeries, 0);

    press(windows->mainWindow(), b.opener);
    ToolWindow* w = windows->get(QString::fromLatin1(b.window));
    ASSERT_TRUE(w->isVisible());
    // Single rows drawn before the build, with their bars.
    ASSERT_TRUE(scenario::fourSmartRows(m));
    SetSingleRowShareBars(m);
    const ShownShares before = shown();
    ASSERT_TRUE(before.reducedBars.contains(QStringLiteral("25")));

    // "Nej": the rows stay, and so does every display.
    dialogs.answers.push_back(false);
    press(w, b.button);
    EXPECT_EQ(m.shown.SingleRowsPresent, 1);
    EXPECT_EQ(shown(), before);

    dialogs.answers.push_back(true);
    press(w, b.button);
    ASSERT_EQ(m.shown.CouponSystemBuilt, 1);
    EXPECT_EQ(m.shown.SingleRowsPresent, 0);
    const ShownShares built = shown();
    EXPECT_EQ(built.reducedBars, QStringList(105, QStringLiteral("0")));

    press(windows->mainWindow(), "Berekna");  // "Flerkupongsystem"
    const ShownShares reference = shown();
    EXPECT_EQ(built, reference);
    // The shares are the system's: uneven, and none left at 0 where a horse is ranked.
    EXPECT_EQ(reference.grid.mid(0, 3), (QStringList{"47", "47", "6"}));
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h) {
            const int i = (leg - 1) * 15 + h - 1;
            EXPECT_EQ(reference.grid[i], QString::number(m.shown.SystemSharePercent[leg][h]));
            EXPECT_EQ(reference.grid[i] == QStringLiteral("0"), m.HorseRanks[leg].b[0][h] == 0) << leg << " " << h;
        }
}

INSTANTIATE_TEST_SUITE_P(EveryBuildButton, BuildButtonsShares,
                         ::testing::Values(BuildButton{"Button16", "Radvillkor", "Button3"},     // "Beräkna radantal"
                                           BuildButton{"Button17", "Ovrigavillkor", "Button3"},  // "Beräkna radantal"
                                           BuildButton{"Button14", "Chansvillkor", "Button3"},   // "Beräkna antal rader"
                                           BuildButton{"Bereknaerader", "ReduceraF", "Button3"}  // "Beräkna"
                                           ));
