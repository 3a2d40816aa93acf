/*
 * Builds the payout-estimate window: a fixed table of 15 payout intervals, each row holding its
 * bound labels, a blue bar and percent for the public's rows, a yellow bar and percent for the
 * system's rows, and a row count. "Beräkna" runs payout::ComputePayoutEstimate; the results it
 * leaves in the model reach the window through the model's changed signal, and repaintBars then
 * sizes each bar and places its percent. formActivate writes the interval bounds of the current
 * game type. A "Läs mer" label opens the InfoIntervall window, which shows the help text
 * read-only.
 */
#include "reduction/ui/PayoutWindow.h"

#include "model/Model.h"
#include "reduction/PayoutEstimate.h"
#include "widgets/TextBox.h"
#include "widgets/WidgetLook.h"
#include "widgets/WindowLookup.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include <algorithm>

namespace {

const QColor kBackground(255, 255, 216);

// The table's frame and columns; the bars' columns and the count column's
// line are the estimate's, which keeps every bar before that line.
using payout::kCountColumnLeft, payout::kPublicBarLeft, payout::kSystemBarLeft;
constexpr int kTableTop = 84, kTableLeft = 8, kTableRight = 637;
// Row r's top is 108 + 19*(r-1), so row 15 starts at 374 and the table's bottom rule lies at 108 +
// 15*19 + 2 = 395.
constexpr int kFirstRowTop = 108, kRowStep = 19;
constexpr int kCountLeft = 562, kCountWidth = 68;
// Vertical rules at x 174 and 320, and at the count column's left edge, which the bars must stay
// behind.
constexpr int kColumnLines[] = {174, 320, kCountColumnLeft};
// Room between a percent and what it must not touch.
constexpr int kLabelGap = 3;

// A table rule: a black frame of the given size, one pixel thin in one direction.
QFrame* line(QWidget* parent, int left, int top, int width, int height) {
    auto* f = new QFrame(parent);
    f->setGeometry(left, top, width, height);
    look::fillBackground(f, Qt::black);
    return f;
}

// Each bar is 12 pixels high and starts hidden at width 0; showBar later sets its width and shows
// it only when that width is above 0.
QFrame* bar(QWidget* parent, const QString& name, int left, int top, const QColor& colour) {
    auto* f = new QFrame(parent);
    f->setObjectName(name);
    f->setGeometry(left, top, 0, 12);
    look::fillBackground(f, colour);
    f->hide();  // width 0
    return f;
}

// The percent stands past the bar's end; where the whole text would reach
// `limit` (the first x it must not cover) it stands over the bar's end instead.
void showBar(QFrame* bar, QLabel* percent, int width, const QString& text, int left, int limit) {
    bar->setVisible(width > 0);
    bar->resize(width, bar->height());
    percent->setText(text);
    percent->adjustSize();
    const int beside = left + width + kLabelGap;
    // Worked case with left 400, width 100, a 40-pixel percent and limit 560: beside is 503, while
    // 560 - 3 - 40 is 517, so the label sits after the bar. With width 150, beside is 553 and the
    // label moves back to 517, over the bar's end.
    percent->move(std::min(beside, limit - kLabelGap - percent->width()), percent->y());
}

const QString kIntervalHelp = QStringLiteral(
    "Utdelningen beräknas från insatsfördelningen, alltså från hur spelarna har fördelat sina insatser "
    "på hästarna. Ett påhittat exempel: i två avdelningar har häst nr 1 50 % av insatserna i båda. "
    "Programmet antar då att 25 % av alla spelade rader börjar med 1-1, men i verkligheten kan det vara "
    "allt från 0 till 50 %.\n"
    "\n"
    "Gränserna för utdelningsintervallen ökar med ungefär en faktor 1,8 från ett intervall till nästa.\n"
    "\n"
    "Alla procentsatser avrundas till hela tal, så de 15 intervallen behöver inte bli 100 % tillsammans. "
    "Insatsfördelningen anges också i hela procent.\n"
    "\n"
    "En tumregel är att den verkliga utdelningen för 7 rätt blir den beräknade plus minus 50 %.\n"
    "\n"
    "Spelarnas insatser stämmer ganska väl med hästarnas chanser att vinna. Resultaten kan därför också "
    "läsas som sannolikheterna för utdelningarna. Om till exempel 15 % av de spelade raderna ligger i "
    "intervallet under 1 000 kr, är chansen 15 % att utdelningen för 7 rätt blir högst 1 000 kr.\n"
    "\n"
    "Den beräknade utdelningen tar inte hänsyn till eventuell jackpot. \n"
    "Beräkningen utgår från att 65 % av omsättningen delas ut som vinster, \n"
    "att radpriset är 50 öre samt att sjuornas andel är 40 % av vinstpotten.");

// "Läs mer": a label that opens a window when clicked.
class LinkFilter : public QObject {
public:
    LinkFilter(QObject* parent, std::function<void()> open) : QObject(parent), open_(std::move(open)) {}
    // Only a left-button release opens the window and is consumed; every other event passes on to
    // the base filter unchanged.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            open_();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> open_;
};

}  // namespace

PayoutWindow::PayoutWindow(AppContext& ctx, const WindowSpec& spec) : ToolWindow(ctx, spec, QSize(645, 427)) {
    centreWhenFirstShown();
    QWidget* c = client();
    look::fillBackground(c, kBackground);

    look::addLabel(c, QString(), QStringLiteral("Programmet beräknar en mycket ungefärlig utdelning från insatsfördelningen."), 16, 8);
    look::addLabel(c, QString(),
                   QStringLiteral("Den verkliga utdelningen för 7 rätt kan avvika mycket från den beräknade."), 16, 26);
    QLabel* more = look::addLabel(c, QStringLiteral("Label22"), QStringLiteral("Läs mer"), 560, 26);
    QFont underlined = more->font();
    underlined.setUnderline(true);
    more->setFont(underlined);
    more->adjustSize();
    look::setTextColour(more, Qt::blue);
    more->setCursor(Qt::PointingHandCursor);
    // The filter's parent is this window, which deletes it along with the window.
    more->installEventFilter(new LinkFilter(this, [this] { windows().open(QStringLiteral("InfoIntervall")); }));

    QLabel* heading = look::addLabel(c, QString(), QStringLiteral("Radernas fördelning"), 16, 56);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    heading->adjustSize();
    QPushButton* compute = look::addButton(c, QStringLiteral("Button1"), QStringLiteral("Beräkna"), 180, 52, 80, 25);
    connect(compute, &QPushButton::clicked, this, [this] { payout::ComputePayoutEstimate(model()); });

    // The table: a frame, a line under the headings and the column lines.
    const int bottom = kFirstRowTop + 15 * kRowStep + 2;
    line(c, kTableLeft, kTableTop, kTableRight - kTableLeft, 1);
    line(c, kTableLeft, bottom, kTableRight - kTableLeft, 1);
    line(c, kTableLeft, kTableTop, 1, bottom - kTableTop);
    // The right rule is one pixel taller than the others, which closes the corner where it meets
    // the bottom rule.
    line(c, kTableRight - 1, kTableTop, 1, bottom - kTableTop + 1);
    // The rule under the headings, 4 pixels above the first row.
    line(c, kTableLeft, kFirstRowTop - 4, kTableRight - kTableLeft, 1);
    for (int x : kColumnLines) line(c, x, kTableTop, 1, bottom - kTableTop);
    look::addLabel(c, QString(), QStringLiteral("Utdelning 7 rätt [kr]"), 30, kTableTop + 4);
    look::addLabel(c, QString(), QStringLiteral("Folkets rader"), kPublicBarLeft + 4, kTableTop + 4);
    look::addLabel(c, QString(), QStringLiteral("Systemets rader"), kSystemBarLeft + 4, kTableTop + 4);
    look::addLabel(c, QString(), QStringLiteral("Antal"), kCountLeft + 30, kTableTop + 4);

    // Rows are numbered 1..15, so slot 0 of every per-row array is never used.
    for (int r = 1; r <= 15; ++r) {
        const int top = kFirstRowTop + kRowStep * (r - 1);
        // Each bound label is created with this text until formActivate writes the bounds of the
        // game in play.
        const QString start = QStringLiteral("3 800 000");
        // Only row 1 lacks a lower bound and only row 15 lacks an upper one; those slots stay
        // null, which is why formActivate tests each pointer.
        if (r >= 2) {
            lower_[r] = look::addLabel(c, QStringLiteral("LU") + QString::number(r) + QLatin1Char('1'), start, 12, top, 68);
            lower_[r]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
        look::addLabel(c, QString(), QStringLiteral("-"), 84, top);
        if (r <= 14) {
            upper_[r] = look::addLabel(c, QStringLiteral("LU") + QString::number(r) + QLatin1Char('2'), start, 94, top, 74);
            upper_[r]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
        publicBars_[r] = bar(c, QStringLiteral("folkestapel%1").arg(r), kPublicBarLeft, top + 2, Qt::blue);
        publicPercent_[r] = look::addLabel(c, QStringLiteral("LFP%1").arg(r), QString(), kPublicBarLeft + 3, top);
        systemBars_[r] = bar(c, QStringLiteral("systemstapel%1").arg(r), kSystemBarLeft, top + 2, Qt::yellow);
        systemPercent_[r] = look::addLabel(c, QStringLiteral("LSP%1").arg(r), QString(), kSystemBarLeft + 3, top);
        rows_[r] = look::addLabel(c, QStringLiteral("Lrader%1").arg(r), QString(), kCountLeft, top, kCountWidth);
        rows_[r]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }

    connect(&model(), &Model::changed, this, [this](unsigned changes) {
        // Only the Results flag triggers a repaint, so other model changes leave the table as it
        // is.
        if (changes & Model::Results) repaintBars();
    });
    // The first paint shows results computed before the window was built.
    repaintBars();
}

void PayoutWindow::formActivate() {
    const auto labels = payout::IntervalLabelsFor(model().GameType);
    // A game type with no interval labels leaves the bound texts as they were.
    if (!labels) return;
    for (int r = 1; r <= 15; ++r) {
        if (lower_[r]) lower_[r]->setText(labels->lower[r]);
        if (upper_[r]) upper_[r]->setText(labels->upper[r]);
    }
}

void PayoutWindow::repaintBars() {
    const Model& m = model();
    for (int r = 1; r <= 15; ++r) {
        // The system row is placed first, because the public percent's limit reads the system
        // percent's new x.
        showBar(systemBars_[r], systemPercent_[r], m.results.payoutBarWidths[r], m.results.LSP[r], kSystemBarLeft,
                kCountColumnLeft);
        // A public bar above 70 % runs into the system column: its percent
        // keeps to the left of the system's percent as well.
        int publicLimit = kCountColumnLeft;
        // An empty system percent means there is no label to avoid, so the public percent is then
        // limited only by the count column.
        if (!m.results.LSP[r].isEmpty()) publicLimit = std::min(publicLimit, systemPercent_[r]->x());
        showBar(publicBars_[r], publicPercent_[r], m.publicPayout.barWidths[r], m.publicPayout.LFP[r], kPublicBarLeft,
                publicLimit);
        rows_[r]->setText(m.results.Lrader[r]);
    }
}

IntervalInfoWindow::IntervalInfoWindow(AppContext& ctx, const WindowSpec& spec) : ToolWindow(ctx, spec, QSize(500, 309)) {
    centreWhenFirstShown();
    QWidget* c = client();
    look::fillBackground(c, kBackground);
    auto* memo = new TextBox(c);
    memo->setObjectName(QStringLiteral("Memo1"));
    memo->setReadOnly(true);
    memo->setGeometry(8, 8, 484, 258);
    // The help text is set once and is read-only, so the window never changes it.
    memo->setPlainText(kIntervalHelp);
    QPushButton* close = look::addButton(c, QStringLiteral("Button1"), QStringLiteral("Stäng"), 210, 274, 80, 25);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
}
