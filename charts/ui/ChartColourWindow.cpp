/*
 * Builds the colour window: three group boxes, one per chart series, each with fifteen radio
 * buttons and a colour sample strip per row, the rows taken in order from kChartColours. A click
 * passes the series index and row to SelectChartSeriesColour. Only a model change flagged Charts
 * calls sync, which checks the button at m.chart.colourRow of each series. formCreate first
 * restores the stored selections through RestoreChartColourSelections and then syncs.
 */
#include "charts/ui/ChartColourWindow.h"

#include "charts/ChartColours.h"
#include "model/Colours.h"
#include "model/Model.h"
#include "widgets/WidgetLook.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

constexpr uint32_t kBackground = 14221311;  // pale yellow, as the chart

// One series' box: object name, caption, prefix of its radio-button names, left edge and width,
// and the object names of its fifteen sample strips, one per row.
struct Group {
    const char* name;
    const char* caption;
    const char* prefix;
    int left, width;
    const char* shapes[15];  // sample shapes, row by row
};
// The third box is 121 pixels wide, not 73, because it alone also carries the colour names, placed
// at x 69 inside it.
const Group kGroups[3] = {
    {"GroupBox1", "  Strecken  ", "rbstr", 26, 73,
     {"Shape15", "Shape16", "Shape17", "Shape18", "Shape19", "Shape20", "Shape25", "Shape26", "Shape27", "Shape28",
      "Shape29", "Shape30", "Shape1", "Shape31", "Shape32"}},
    {"GroupBox3", " Flerkupong ", "rbf", 98, 73,
     {"Shape47", "Shape48", "Shape49", "Shape50", "Shape51", "Shape52", "Shape53", "Shape54", "Shape55", "Shape56",
      "Shape57", "Shape58", "Shape3", "Shape59", "Shape60"}},
    {"GroupBox4", " Var. reduc. ", "rbv", 170, 121,
     {"Shape61", "Shape62", "Shape63", "Shape64", "Shape65", "Shape66", "Shape67", "Shape68", "Shape69", "Shape70",
      "Shape71", "Shape72", "Shape4", "Shape73", "Shape74"}},
};

// The colour names in the last group: name and top of each row's label.
struct RowLabel {
    const char* name;
    int top;
};
// The tops follow the radios' 15-pixel step, 16 + 15 × row, except the last two, which sit one
// pixel higher (210 and 225, not 211 and 226).
const RowLabel kRowLabels[15] = {{"Label2", 16},   {"Label3", 31},   {"Label4", 46},   {"Label5", 61},  {"Label6", 76},
                                 {"Label7", 91},   {"Label8", 106},  {"Gray", 121},    {"Label10", 136}, {"Label11", 151},
                                 {"Label12", 166}, {"Label13", 181}, {"Label1", 196},  {"Label9", 210},  {"Label14", 225}};

// Rows in the order the Tab key visits them inside a group.
const int kTabRows[15] = {0, 1, 2, 3, 4, 5, 6, 7, 14, 13, 11, 10, 9, 8, 12};

}  // namespace

ChartColourWindow::ChartColourWindow(AppContext& ctx, const WindowSpec& spec) : ToolWindow(ctx, spec, QSize(321, 322)) {
    centreWhenFirstShown();
    QWidget* c = client();
    look::fillBackground(c, colours::fromBgr(kBackground));
    c->setFont(look::pixelFont(QStringLiteral("Tahoma"), 11));

    auto* close = look::addButton(c, QStringLiteral("Button1"), QStringLiteral("Stäng"), 236, 276, 55, 25);
    close->setFont(look::arialPixels(11));
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    // The tab chain starts at Stäng and runs through group 1, then 2, then 3, each in kTabRows
    // order.
    QWidget* previous = close;
    for (int s = 0; s < 3; ++s) {
        const Group& g = kGroups[s];
        auto* box = new QGroupBox(QString::fromLatin1(g.caption), c);
        box->setObjectName(QString::fromLatin1(g.name));
        box->setGeometry(g.left, 17, g.width, 250);
        auto* buttons = new QButtonGroup(box);
        for (int row = 0; row < 15; ++row) {
            // All three series share one palette, so row r means the same colour in every group.
            const ChartColour& colour = kChartColours[static_cast<size_t>(row)];
            auto* rb = new QRadioButton(box);
            rb->setObjectName(QString::fromLatin1(g.prefix) + QString::fromLatin1(colour.name));
            rb->setGeometry(9, 15 + 15 * row, 17, 17);
            // The button id is the row, so idClicked hands the palette row straight to the
            // selection call.
            buttons->addButton(rb, row);
            radios_[s][row] = rb;
            auto* sample = new QFrame(box);
            sample->setObjectName(QString::fromLatin1(g.shapes[row]));
            // The 4-pixel strip starts 7 pixels below its radio's top, level with the radio's
            // middle.
            sample->setGeometry(27, 22 + 15 * row, 34, 4);
            look::fillBackground(sample, colours::fromBgr(colour.bgr));
            if (s == 2)
                look::addLabel(box, QString::fromLatin1(kRowLabels[row].name), QString::fromLatin1(colour.label), 69,
                               kRowLabels[row].top);
        }
        for (int row : kTabRows) {
            setTabOrder(previous, radios_[s][row]);
            previous = radios_[s][row];
        }
        connect(buttons, &QButtonGroup::idClicked, this, [this, s](int row) { SelectChartSeriesColour(model(), s, row); });
    }

    connect(&model(), &Model::changed, this, [this](unsigned changes) {
        if (changes & Model::Charts) sync();
    });
    sync();
}

void ChartColourWindow::formCreate() {
    RestoreChartColourSelections(model());
    sync();
}

void ChartColourWindow::sync() {
    const Model& m = model();
    for (int s = 0; s < 3; ++s) {
        // colourRow[s] indexes radios_ directly, so it must lie within 0..14.
        QRadioButton* selected = radios_[s][m.chart.colourRow[s]];
        if (!selected->isChecked()) {
            // Checking one button of an exclusive QButtonGroup unchecks the other; the blocker
            // keeps the checked button's own signals quiet meanwhile.
            const QSignalBlocker block(selected);
            selected->setChecked(true);
        }
    }
}
