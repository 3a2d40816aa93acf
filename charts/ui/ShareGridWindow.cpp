/*
 * Builds the share grid: maroon grid lines from kLines, headings, leg and start-number labels,
 * then two seven-by-fifteen blocks of value cells, s_ for the public share and o_ for the
 * multi-coupon share. On Charts, Ranks or StartList changes, sync copies m.chart.gridPublicShares
 * and gridMultiShares into the cells and fills each with the horse's rank colour. formActivate
 * calls WriteShareGridPublicShares each time the window is activated.
 */
#include "charts/ui/ShareGridWindow.h"

#include "charts/ShareGrid.h"
#include "model/Colours.h"
#include "model/Model.h"
#include "widgets/WidgetLook.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr uint32_t kBackground = 15269887;  // light cream
// Indexed by start number 1..15, index 0 unused. Rows step 15 pixels except after 143 and 219,
// where they step 16 across the 2-pixel lines at y 157 and 233.
constexpr int kRowTops[16] = {0, 83, 98, 113, 128, 143, 159, 174, 189, 204, 219, 235, 250, 265, 280, 295};
// Leg 1 is at x 40 and leg 7 at 160; each 19-wide cell leaves one pixel for the line to its right
// (40 + 19 = 59, the first 1-pixel line).
constexpr int sLeft(int leg) { return 40 + 20 * (leg - 1); }
// Leg 1 is at x 201 and leg 7 at 477, cells 45 wide on a 46 step, so the lines fall at 246, 292
// and onwards.
constexpr int oLeft(int leg) { return 201 + 46 * (leg - 1); }

// The grid lines, Shape2..Shape39 in this order.
const QRect kLines[] = {
    {18, 82, 2, 229},   {38, 42, 2, 269},   {179, 43, 2, 268},  {199, 42, 2, 269},  {522, 43, 2, 268},
    {542, 81, 2, 230},  {59, 65, 1, 247},   {79, 65, 1, 247},   {99, 65, 1, 247},   {119, 65, 1, 247},
    {139, 65, 1, 247},  {159, 65, 1, 247},  {246, 66, 1, 245},  {292, 65, 1, 245},  {338, 65, 1, 245},
    {384, 65, 1, 245},  {430, 65, 1, 246},  {476, 65, 1, 246},  {39, 42, 142, 2},   {200, 42, 324, 2},
    {18, 81, 526, 2},   {19, 157, 525, 2},  {19, 233, 525, 2},  {19, 309, 525, 2},  {39, 65, 141, 1},
    {200, 65, 323, 1},  {18, 97, 526, 1},   {18, 112, 526, 1},  {18, 127, 526, 1},  {19, 142, 525, 1},
    {19, 173, 525, 1},  {19, 188, 525, 1},  {19, 203, 525, 1},  {19, 218, 525, 1},  {19, 249, 525, 1},
    {19, 264, 525, 1},  {19, 279, 525, 1},  {19, 294, 525, 1},
};

// A label with text centred across and set at the top, on an opaque fill.
QLabel* fixedLabel(QWidget* parent, const QString& name, const QString& text, QRect at, const QFont& font, QColor fill) {
    QLabel* l = look::addLabel(parent, name, text, at.x(), at.y(), at.width(), at.height());
    l->setFont(font);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    look::fillBackground(l, fill);
    return l;
}

}  // namespace

ShareGridWindow::ShareGridWindow(AppContext& ctx, const WindowSpec& spec) : ToolWindow(ctx, spec, QSize(565, 372)) {
    centreWhenFirstShown();
    QWidget* c = client();
    const QColor background = colours::fromBgr(kBackground);
    look::fillBackground(c, background);
    c->setFont(look::pixelFont(QStringLiteral("Tahoma"), 11));

    // Named from Shape2 upward, so kLines[i] is Shape(i + 2).
    for (size_t i = 0; i < std::size(kLines); ++i) {
        auto* line = new QFrame(c);
        line->setObjectName(QStringLiteral("Shape%1").arg(i + 2));
        line->setGeometry(kLines[i]);
        look::fillBackground(line, colours::fromBgr(colours::clMaroon));
    }

    const QFont heading = look::arialPixels(12);
    fixedLabel(c, QStringLiteral("Label2"), QStringLiteral("RA75 - Procent"), {38, 20, 144, 17}, heading, background);
    fixedLabel(c, QStringLiteral("Label133"), QStringLiteral("Flerkupongsystem [%]"), {289, 18, 146, 17}, heading, background);
    fixedLabel(c, QStringLiteral("Label261"), QStringLiteral("Avdelning"), {42, 47, 135, 14}, heading, background);
    fixedLabel(c, QStringLiteral("Label526"), QStringLiteral("Avdelning"), {203, 47, 317, 15}, heading, background);
    for (int leg = 1; leg <= 7; ++leg) {
        // Leg headings are Label254..260 over the public shares and Label126..132 over the
        // multi-coupon shares.
        fixedLabel(c, QStringLiteral("Label%1").arg(253 + leg), QString::number(leg), {sLeft(leg), 66, 19, 15}, heading, background);
        fixedLabel(c, QStringLiteral("Label%1").arg(125 + leg), QString::number(leg), {oLeft(leg), 66, 45, 15}, heading, background);
    }
    // Each entry is the first label number and the left edge of one column of start numbers 1..15:
    // left of the grid (Label239..), between the blocks (Label6..) and right of it (Label367..).
    const struct { int first, left; } numberColumns[] = {{239, 20}, {6, 181}, {367, 524}};
    for (const auto& col : numberColumns)
        for (int h = 1; h <= 15; ++h)
            fixedLabel(c, QStringLiteral("Label%1").arg(col.first + h - 1), QString::number(h), {col.left, kRowTops[h], 18, 14},
                       heading, background);

    const QFont cell = look::arialPixels(11);
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h) {
            // Leg and start number are joined with no separator: leg 3, number 12 gives s312 and
            // o312. Legs stay below 10, so no two cells get the same name.
            const QString suffix = QString::number(leg) + QString::number(h);
            // Every cell starts as "0" on white until the first sync.
            s_[leg][h] = fixedLabel(c, QStringLiteral("s") + suffix, QStringLiteral("0"), {sLeft(leg), kRowTops[h], 19, 14}, cell, Qt::white);
            o_[leg][h] = fixedLabel(c, QStringLiteral("o") + suffix, QStringLiteral("0"), {oLeft(leg), kRowTops[h], 45, 14}, cell, Qt::white);
        }

    auto* close = look::addButton(c, QStringLiteral("Button1"), QStringLiteral("Stäng"), 496, 332, 48, 23);
    close->setFont(look::arialPixels(11));
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    connect(&model(), &Model::changed, this, [this](unsigned changes) {
        if (changes & (Model::Charts | Model::Ranks | Model::StartList)) sync();
    });
    sync();
}

void ShareGridWindow::formActivate() { WriteShareGridPublicShares(model()); }

void ShareGridWindow::sync() {
    const Model& m = model();
    for (int leg = 1; leg <= 7; ++leg) {
        // Indexed [rank][start number], rank 1..4; a horse flagged in no rank stays white.
        const auto& ranks = m.HorseRanks[leg].b;
        for (int h = 1; h <= 15; ++h) {
            // A start number flagged in two ranks shows the later one, as the painting of all marks leaves it.
            uint32_t colour = colours::clWhite;
            for (int g = 1; g <= 4; ++g)
                if (ranks[g][h] == 1) colour = colours::rankColour(g);
            const QColor fill = colours::fromBgr(colour);
            // Each label is paired with a pointer to its text, so one body serves both tables.
            for (auto [label, text] : {std::pair{s_[leg][h], &m.chart.gridPublicShares[leg][h]},
                                       std::pair{o_[leg][h], &m.chart.gridMultiShares[leg][h]}}) {
                // "33%" is wider than the 19-pixel cell of a public share.
                if (label->text() != *text) look::setCellText(label, *text, look::arialPixels(11));
                // The fill is set on every pass, because a rank can change while the text stays
                // the same.
                look::fillBackground(label, fill);
            }
        }
    }
}
