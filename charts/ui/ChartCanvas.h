#pragma once
// The drawn part of the chart window: the 315 bars, 420 rank boxes, 105 name
// and 105 percent labels, the headings, dividers, texts and legend bars, kept
// as named shapes in drawing order and painted in one pass. Presses on a rank
// box are found by hit-testing the boxes of the start numbers that run.

#include "model/ChartDisplay.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QRect>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class Model;
class QPainter;

struct ChartShape {
    enum Kind { Fill, Box, Text };
    QString name;
    Kind kind = Fill;
    QRect rect;
    QColor colour;  // the fill of a bar, divider or box; the colour of a text
    QString text;
    QFont font;
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop;
    bool clip = false;  // a text of fixed size is cut at its edge; the others run on
    // A running text stops here (0: no limit): it is drawn smaller, and then
    // shortened in the middle, rather than run into the next column.
    int runTo = 0;
    bool visible = true;
};

struct RankBoxPress {
    int leg, rank, h;
};

class ChartCanvas : public QWidget {
    Q_OBJECT
public:
    explicit ChartCanvas(QWidget* parent);

    // Takes the state of every shape from the model.
    void sync(const Model& m);

    // The shape of a control by its name (sp11, SP31, sf715, R1101, h11, lp11,
    // lavd1, LProp1, Label1, streckstrecken, Shape1, ...); null for none.
    const ChartShape* shape(const QString& name) const;
    // The topmost shown rank box under p.
    std::optional<RankBoxPress> rankBoxAt(QPoint p) const;

    std::function<void(const RankBoxPress&)> rankBoxPressed;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    static constexpr int kSmallestRunningText = 10;  // pixels
    static void drawLimited(QPainter& p, const ChartShape& s);
    int add(ChartShape s);
    ChartShape& at(int i) { return shapes_[static_cast<size_t>(i)]; }

    std::vector<ChartShape> shapes_;  // bottom to top
    QHash<QString, int> byName_;
    int bar_[chart::kSeriesCount][8][16] = {};
    int box_[8][5][16] = {};
    int name_[8][16] = {};
    int percent_[8][16] = {};
    int legText_[8] = {}, legHeading_[8] = {};
    int legend_[chart::kSeriesCount] = {};
    int label1_ = 0, label2_ = 0, label3_ = 0;
};
