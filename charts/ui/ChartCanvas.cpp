/*
 * Draws the chart as a list of named shapes, built once from a default-constructed ChartDisplay.
 * Per-leg and per-horse arrays keep each shape's index in the list. sync copies the model's
 * current chart state into those shapes and schedules a repaint. paintEvent draws the shapes in
 * list order, so shapes added later cover earlier ones. rankBoxAt hit-tests the rank boxes, and
 * mousePressEvent reports a hit through the rankBoxPressed callback when it is set. shape gives
 * read access by name.
 */
#include "charts/ui/ChartCanvas.h"

#include "model/Colours.h"
#include "model/Model.h"
#include "widgets/WidgetLook.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace {

using namespace chart;

// These are the name prefixes of the three bar families. A name is prefix, leg and start number
// with no padding, so leg 2, horse 12 is "sp212".
const char* const kBarFamilies[kSeriesCount] = {"sp", "sf", "sr"};

QString horseControl(const char* family, int leg, int h) {
    // The public-share bar of leg 3, start number 1 alone is spelled in capitals.
    if (qstrcmp(family, "sp") == 0 && leg == 3 && h == 1) return QStringLiteral("SP31");
    return QString::fromLatin1(family) + QString::number(leg) + QString::number(h);
}

QString rankBoxName(int leg, int rank, int h) {
    // The start number is zero-padded to two digits, so leg 2, rank 3, horse 5 gives "R2305".
    return QStringLiteral("R%1%2%3").arg(leg).arg(rank).arg(h, 2, 10, QLatin1Char('0'));
}

// The kind is left at ChartShape's default, and Box shapes change it after the call.
ChartShape fill(const QString& name, QRect rect, QColor colour, bool visible = true) {
    ChartShape s;
    s.name = name;
    s.rect = rect;
    s.colour = colour;
    s.visible = visible;
    return s;
}

ChartShape text(const QString& name, QRect rect, const QString& caption, const QFont& font,
                Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop, bool clip = false) {
    ChartShape s;
    s.name = name;
    s.kind = ChartShape::Text;
    s.rect = rect;
    s.colour = Qt::black;
    s.text = caption;
    s.font = font;
    s.align = align;
    s.clip = clip;
    return s;
}

}  // namespace

ChartCanvas::ChartCanvas(QWidget* parent) : QWidget(parent) {
    const QFont windowFont = look::pixelFont(QStringLiteral("Tahoma"), 11);
    const QFont heading = look::arialPixels(13, true);
    const QFont legText = look::arialPixels(13);
    const QFont percent = look::arialPixels(11);
    // The default display supplies the starting tops, widths, colours, names and label positions.
    // Everything changeable is later overwritten by sync.
    const ChartDisplay design;

    // 1. The bars; sp714 is drawn last of all.
    for (int s = 0; s < kSeriesCount; ++s)
        for (int leg = 1; leg <= 7; ++leg)
            for (int h = 1; h <= 15; ++h) {
                // The public-share bar of leg 7, start number 14 is skipped here and added at the
                // end, so it paints over the percent labels.
                if (s == PublicShare && leg == 7 && h == 14) continue;
                const ChartBar& b = design.bars[s][leg][h];
                bar_[s][leg][h] = add(fill(horseControl(kBarFamilies[s], leg, h), QRect(barLeft(leg), b.top, b.width, b.height),
                                           colours::fromBgr(design.seriesColour[s])));
            }
    // 2. Name labels and rank boxes.
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h) {
            // Names are clipped to a 56 by 16 rectangle.
            name_[leg][h] = add(text(horseControl("h", leg, h), QRect(columnX(leg), nameLabelTop(leg, h), 56, 16),
                                     design.horseNames[leg][h], windowFont, Qt::AlignLeft | Qt::AlignTop, true));
            for (int g = 1; g <= 4; ++g) {
                ChartShape box = fill(rankBoxName(leg, g, h),
                                      QRect(rankBoxLeft(leg, g), rankBoxTop(leg, h), kRankBoxSize, kRankBoxSize), Qt::white);
                box.kind = ChartShape::Box;
                box_[leg][g][h] = add(box);
            }
        }
    // 3. Headings, dividers, leg texts, the texts of the right cell and the legend bars.
    for (int leg = 1; leg <= 7; ++leg) {
        // The heading of leg 3 has its own fixed position, while every other heading follows its
        // column and block.
        const QRect at = leg == 3 ? QRect(446, 8, 44, 16) : QRect(columnX(leg) + 12, blockY(leg) + 9, 44, 16);
        legHeading_[leg] = add(text(QStringLiteral("lavd%1").arg(leg), at, design.legHeadings[leg], heading));
    }
    const QRect dividers[] = {{0, 271, 880, 1}, {dividerX(1), 0, 1, 543}, {dividerX(2), 0, 1, 544}, {dividerX(3), 0, 1, 545}};
    for (int i = 0; i < 4; ++i) add(fill(QStringLiteral("Shape%1").arg(i + 1), dividers[i], Qt::black));
    for (int leg = 1; leg <= 7; ++leg) {
        // The page's race title and distance are far wider than the label; they
        // end before the column's divider, where the next leg's heading begins.
        ChartShape t = text(QStringLiteral("LProp%1").arg(leg), QRect(columnX(leg) + 64, blockY(leg) + 9, 40, 16),
                            design.legTexts[leg], legText);
        // A runTo past the left edge selects drawLimited, which may shrink or elide the leg text
        // to fit up to columnX + 213.
        t.runTo = columnX(leg) + 213;
        legText_[leg] = add(t);
    }
    const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignTop;
    // Label1 and Label2 start empty and get their text in sync. Label3 keeps its fixed caption and
    // only has its visibility changed.
    label1_ = add(text(QStringLiteral("Label1"), QRect(661, 280, 215, 22), QString(), look::arialPixels(16), centred, true));
    label2_ = add(text(QStringLiteral("Label2"), QRect(661, 308, 217, 15), QString(), look::arialPixels(11), centred, true));
    label3_ = add(text(QStringLiteral("Label3"), QRect(661, 327, 218, 15), QStringLiteral("Omsättning"), look::arialPixels(11),
                       centred, true));
    add(text(QStringLiteral("Label5"), QRect(702, 408, 21, 14), QStringLiteral("Visa"), look::pixelFont(QStringLiteral("Tahoma"), 12)));
    const char* const legendNames[kSeriesCount] = {"streckstrecken", "streckflerkup", "streckreduc"};
    const int legendTops[kSeriesCount] = {438, 462, 486};
    for (int s = 0; s < kSeriesCount; ++s)
        legend_[s] = add(fill(QString::fromLatin1(legendNames[s]), QRect(789, legendTops[s], 46, 3),
                              colours::fromBgr(design.seriesColour[s])));
    // 4. The percent labels, then sp714 above them.
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h)
            percent_[leg][h] = add(text(horseControl("lp", leg, h),
                                        QRect(design.percentLabelLeft[leg][h], percentLabelTop(leg, h), 25, 14),
                                        QStringLiteral("54 %"), percent));
    const ChartBar& last = design.bars[PublicShare][7][14];
    bar_[PublicShare][7][14] = add(fill(QStringLiteral("sp714"), QRect(barLeft(7), last.top, last.width, last.height),
                                        colours::fromBgr(design.seriesColour[PublicShare])));
}

// The returned index is what the member arrays keep, since push_back may move the stored shapes. A
// repeated name is re-pointed in byName_ to the newer shape.
int ChartCanvas::add(ChartShape s) {
    const int i = static_cast<int>(shapes_.size());
    byName_.insert(s.name, i);
    shapes_.push_back(std::move(s));
    return i;
}

const ChartShape* ChartCanvas::shape(const QString& name) const {
    const auto it = byName_.constFind(name);
    // An unknown name yields nullptr.
    return it == byName_.constEnd() ? nullptr : &shapes_[static_cast<size_t>(*it)];
}

void ChartCanvas::sync(const Model& m) {
    const ChartDisplay& c = m.chart;
    for (int s = 0; s < kSeriesCount; ++s) {
        const QColor colour = colours::fromBgr(c.seriesColour[s]);
        for (int leg = 1; leg <= 7; ++leg)
            for (int h = 1; h <= 15; ++h) {
                const ChartBar& b = c.bars[s][leg][h];
                ChartShape& x = at(bar_[s][leg][h]);
                // A negative bar height is drawn as zero.
                x.rect = QRect(barLeft(leg), b.top, b.width, std::max(b.height, 0));
                x.colour = colour;
                x.visible = c.seriesVisible[s];
            }
        at(legend_[s]).colour = colour;
    }
    for (int leg = 1; leg <= 7; ++leg) {
        const auto& ranks = m.HorseRanks[leg].b;
        for (int h = 1; h <= 15; ++h) {
            ChartShape& name = at(name_[leg][h]);
            name.text = c.horseNames[leg][h];
            name.colour = c.horseScratched[leg][h] ? QColor(Qt::red) : QColor(Qt::black);
            // The font is changed only when the strike-out state differs.
            if (name.font.strikeOut() != c.horseScratched[leg][h]) name.font.setStrikeOut(c.horseScratched[leg][h]);
            for (int g = 1; g <= 4; ++g) {
                ChartShape& box = at(box_[leg][g][h]);
                box.visible = c.horseShown[leg][h];
                // A box takes rank g's colour when the horse's rank flag for g is 1, and white
                // otherwise.
                box.colour = colours::fromBgr(ranks[g][h] == 1 ? colours::rankColour(g) : colours::clWhite);
            }
            ChartShape& label = at(percent_[leg][h]);
            label.text = m.results.chartPercentLabels[leg][h];
            label.rect.moveLeft(c.percentLabelLeft[leg][h]);
            label.visible = c.horseShown[leg][h];
        }
        at(legText_[leg]).text = c.legTexts[leg];
        at(legHeading_[leg]).text = c.legHeadings[leg];
    }
    at(label1_).text = m.results.chartLabel1;
    at(label2_).text = m.results.chartLabel2;
    at(label3_).visible = m.results.chartLabel3Visible;
    // sync only schedules a repaint; drawing happens in paintEvent.
    update();
}

// The search returns the first visible box containing p, going through legs and horses in order.
std::optional<RankBoxPress> ChartCanvas::rankBoxAt(QPoint p) const {
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h)
            // Neighbouring boxes share a column of pixels; the later box lies on top.
            for (int g = 4; g >= 1; --g) {
                const ChartShape& box = shapes_[static_cast<size_t>(box_[leg][g][h])];
                if (box.visible && box.rect.contains(p)) return RankBoxPress{leg, g, h};
            }
    return std::nullopt;
}

void ChartCanvas::drawLimited(QPainter& p, const ChartShape& s) {
    // The text may run from its left edge to runTo. It is first shrunk, down to
    // kSmallestRunningText, and then elided in the middle if it is still too wide. The area is at
    // least one line of the final font high.
    const int room = s.runTo - s.rect.left();
    const QFont font = look::shrinkFont(s.font, s.text, room, kSmallestRunningText);
    const QFontMetrics metrics(font);
    p.setFont(font);
    const QRect area(s.rect.left(), s.rect.top(), room, std::max(s.rect.height(), metrics.height()));
    p.drawText(area, static_cast<int>(s.align) | Qt::TextSingleLine, metrics.elidedText(s.text, Qt::ElideMiddle, room));
}

void ChartCanvas::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    const QRect dirty = event->rect();
    for (const ChartShape& s : shapes_) {
        if (!s.visible) continue;
        switch (s.kind) {
        case ChartShape::Fill:
            // Empty rectangles, such as zero-width bars, are not drawn, and neither is anything
            // outside the dirty area.
            if (!s.rect.isEmpty() && s.rect.intersects(dirty)) p.fillRect(s.rect, s.colour);
            break;
        case ChartShape::Box:
            if (!s.rect.intersects(dirty)) break;
            p.fillRect(s.rect, Qt::black);
            p.fillRect(s.rect.adjusted(1, 1, -1, -1), s.colour);
            break;
        case ChartShape::Text:
            // Text shapes skip the dirty-area test and are drawn on every paint unless their text
            // is empty.
            if (s.text.isEmpty()) break;
            p.setPen(s.colour);
            if (s.runTo > s.rect.left()) {
                drawLimited(p, s);
                break;
            }
            p.setFont(s.font);
            // Text runs past its rectangle unless the shape asks for clipping.
            p.drawText(s.rect, static_cast<int>(s.align) | (s.clip ? 0 : Qt::TextDontClip), s.text);
            break;
        }
    }
}

void ChartCanvas::mousePressEvent(QMouseEvent* event) {
    // Any button, with any keys held; QWidget turns the second press of a
    // double click into a press of its own.
    if (const auto hit = rankBoxAt(event->position().toPoint()); hit && rankBoxPressed) rankBoxPressed(*hit);
    // The base handler still receives every press, whether or not a box was hit.
    QWidget::mousePressEvent(event);
}
