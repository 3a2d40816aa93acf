/*
 * Builds the chart window: a ChartCanvas over the whole client area, five buttons placed over it
 * and three checkboxes that switch the series. A press on a rank box becomes RankClickCode plus
 * SetRankLeg; a checkbox toggle goes to SetChartSeriesSwitch. A model change flagged Charts,
 * Ranks, StartList, Settings or Results calls sync, which copies the three series flags into the
 * checkboxes and hands the model to the canvas.
 */
#include "charts/ui/ChartWindow.h"

#include "charts/ChartForm.h"
#include "charts/ChartLayout.h"
#include "charts/ui/ChartCanvas.h"
#include "model/Colours.h"
#include "model/Model.h"
#include "ranking/RankSetter.h"
#include "widgets/WidgetLook.h"
#include "widgets/WindowLookup.h"

#include <QCheckBox>
#include <QPushButton>

namespace {

constexpr uint32_t kChartBackground = 14221311;  // pale yellow

const QString kSettingsNote = QStringLiteral(
    "Vilka staplar som visas och staplarnas färger sparas när programmet stängs och gäller nästa gång "
    "programmet startas.");

}  // namespace

ChartWindow::ChartWindow(AppContext& ctx, const WindowSpec& spec) : ToolWindow(ctx, spec, QSize(879, 542)) {
    centreWhenFirstShown();
    QWidget* c = client();
    look::fillBackground(c, colours::fromBgr(kChartBackground));
    c->setFont(look::pixelFont(QStringLiteral("Tahoma"), 11));

    // Made before the buttons and checkboxes, so those later siblings are stacked above the
    // canvas.
    canvas_ = new ChartCanvas(c);
    canvas_->setObjectName(QStringLiteral("chart"));
    canvas_->setGeometry(0, 0, 879, 542);
    canvas_->rankBoxPressed = [this](const RankBoxPress& p) {
        Model& m = model();
        // The rank and the start number are packed into one code: rank 2, start number 7 gives
        // 207. The code is stored before SetRankLeg is called.
        m.RankClickCode = p.rank * 100 + p.h;
        SetRankLeg(m, p.leg);
    };

    struct Button {
        const char* name;
        const char* caption;
        QRect at;
        int fontPixels;
    };
    const Button buttons[] = {
        {"Button1", "Stäng", {804, 507, 50, 25}, 12},
        {"Button3", "Om inställningar", {726, 385, 91, 19}, 11},
        {"Button4", "Ändra färger", {718, 507, 85, 25}, 12},
        {"Button5", "?", {685, 507, 32, 25}, 12},
        {"Button7", "Startlistor", {726, 351, 91, 34}, 15},
    };
    // Indices follow buttons[]: 0 Stäng, 1 Om inställningar, 2 to 4 the buttons that open another
    // window.
    QPushButton* made[5] = {};
    for (int i = 0; i < 5; ++i) {
        const Button& b = buttons[i];
        made[i] = look::addButton(c, QString::fromLatin1(b.name), QString::fromUtf8(b.caption), b.at.x(), b.at.y(),
                                  b.at.width(), b.at.height());
        made[i]->setFont(look::arialPixels(b.fontPixels));
    }
    connect(made[0], &QPushButton::clicked, this, &QWidget::close);
    connect(made[1], &QPushButton::clicked, this, [this] { model().dialogs().information(kSettingsNote); });
    // Aligned with buttons[]; entries 0 and 1 are null because those two are wired above, and the
    // loop starts at 2.
    const char* const opens[] = {nullptr, nullptr, "Endraferger", "Infografik", "ATGBrowser"};
    for (int i = 2; i < 5; ++i) {
        const QString window = QString::fromLatin1(opens[i]);
        connect(made[i], &QPushButton::clicked, this, [this, window] { windows().open(window); });
    }

    struct Switch {
        const char* name;
        const char* caption;
        int top;
    };
    const Switch switches[3] = {{"cbstreck", "Procent", 429}, {"cbflerkupong", "Flerkupong", 454}, {"cbreduc", "Var. reduc.", 479}};
    for (int s = 0; s < 3; ++s) {
        auto* cb = new QCheckBox(QString::fromUtf8(switches[s].caption), c);
        cb->setObjectName(QString::fromLatin1(switches[s].name));
        cb->setGeometry(702, switches[s].top, 79, 17);
        cb->setFont(look::arialPixels(12));
        cb->setLayoutDirection(Qt::RightToLeft);  // caption left of the box
        // s is the series index, the same order as on[] in sync: public share, multi-coupon,
        // reduced.
        connect(cb, &QCheckBox::toggled, this, [this, s](bool ticked) { SetChartSeriesSwitch(model(), s, ticked); });
        switches_[s] = cb;
    }
    // Tab order as designed: Stäng, Om inställningar, Ändra färger, the three switches, ?, Startlistor.
    QWidget* tabs[] = {made[0], made[1], made[2], switches_[0], switches_[1], switches_[2], made[3], made[4]};
    for (size_t i = 1; i < std::size(tabs); ++i) setTabOrder(tabs[i - 1], tabs[i]);

    // Everything the chart shows; not the busy signs of a long run.
    connect(&model(), &Model::changed, this, [this](unsigned changes) {
        if (changes & (Model::Charts | Model::Ranks | Model::StartList | Model::Settings | Model::Results)) sync();
    });
    sync();
}

void ChartWindow::formCreate() {
    ChartFormCreate(model());
    sync();
}

void ChartWindow::sync() {
    const Model& m = model();
    // A flag counts as on only when it is exactly 1; any other value shows unticked.
    const uint8_t on[3] = {m.ShowPublicShareSeries, m.ShowMultiCouponSeries, m.ShowReducedSeries};
    for (int s = 0; s < 3; ++s) {
        // Without the blocker, setChecked would emit toggled and send the flag back through
        // SetChartSeriesSwitch.
        const QSignalBlocker block(switches_[s]);
        switches_[s]->setChecked(on[s] == 1);
    }
    canvas_->sync(m);
}
