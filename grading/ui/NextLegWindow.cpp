#include "grading/ui/NextLegWindow.h"

#include "grading/Grading.h"
#include "grading/NextLeg.h"
#include "model/Colours.h"
#include "model/Model.h"
#include "model/SystemOnShow.h"
#include "widgets/WidgetLook.h"

#include <QLabel>

namespace {

constexpr int kLeft = 16, kTop = 44;
constexpr int kColumn = 44, kHeadColumn = 52, kRow = 22;

void line(QWidget* parent, int left, int top, int width, int height) {
    auto* l = new QWidget(parent);
    l->setGeometry(left, top, width, height);
    look::fillBackground(l, colours::fromBgr(colours::clMaroon));
}

QLabel* cell(QWidget* parent, const QString& name, const QString& text, int left, int top, int width) {
    QLabel* l = look::addLabel(parent, name, text, left + 1, top + 1, width - 1, kRow - 1);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

}  // namespace

NextLegWindow::NextLegWindow(AppContext& ctx, const WindowSpec& spec) : ToolWindow(ctx, spec, QSize(420, 160)) {
    centreWhenFirstShown();
    QWidget* c = client();
    look::fillBackground(c, colours::fromBgr(colours::clCream));
    c->setFont(look::arialPoints(9));
    heading_ = look::addLabel(c, QStringLiteral("Rubrik"), QString(), kLeft, 12, 388, 20);
    QFont bold = heading_->font();
    bold.setBold(true);
    heading_->setFont(bold);

    // Two blocks of two rows: the first with the "Nr" / "Rader" column and
    // start numbers 1..7, the second with 8..15, each drawn with thin lines.
    const int width = kHeadColumn + 7 * kColumn;
    for (int block = 0; block < 2; ++block) {
        const int top = kTop + block * (2 * kRow + 10);
        const int first = block == 0 ? 1 : 8, last = block == 0 ? 7 : 15;
        int x = kLeft;
        if (block == 0) {
            cell(c, QString(), QStringLiteral("Nr"), x, top, kHeadColumn);
            cell(c, QString(), QStringLiteral("Rader"), x, top + kRow, kHeadColumn);
            x += kHeadColumn;
        }
        const int right = block == 0 ? kLeft + width : x + 8 * kColumn;
        for (int h = first; h <= last; ++h) {
            cell(c, QString(), QString::number(h), x, top, kColumn);
            counts_[h] = cell(c, QStringLiteral("r%1").arg(h), QString(), x, top + kRow, kColumn);
            x += kColumn;
        }
        for (int r = 0; r <= 2; ++r) line(c, kLeft, top + r * kRow, right - kLeft + 1, 1);
        int v = kLeft;
        line(c, v, top, 1, 2 * kRow + 1);
        if (block == 0) {
            v += kHeadColumn;
            line(c, v, top, 1, 2 * kRow + 1);
        }
        for (int h = first; h <= last; ++h) {
            v += kColumn;
            line(c, v, top, 1, 2 * kRow + 1);
        }
    }

    connect(&model(), &Model::changed, this, [this](unsigned changes) {
        // The busy signs of a long run change nothing the figures read.
        if (isVisible() && changes != Model::Busy) follow(false);
    });
}

void NextLegWindow::formCreate() { placeAtCreation(); }

void NextLegWindow::formActivate() { follow(true); }

void NextLegWindow::follow(bool activated) {
    const Model& m = model();
    const bool nextLeg = m.grading.NextLeg >= 1 && m.grading.NextLeg <= 7;
    // Figures beside a grading on show that left a next leg.
    const bool graded = grading::GradingDone(m) && nextLeg;
    // No system has no rows through any horse, whatever was graded: an
    // activation draws its 0s, which stay, on the horses ranked, while no
    // system is on show.
    zerosOfNoSystem_ = !graded && nextLeg && !SystemOnShow(m) && (activated || zerosOfNoSystem_);
    const bool shown = graded || zerosOfNoSystem_;
    heading_->setText(shown ? grading::NextLegHeading(m) : QString());
    std::array<int64_t, 16> counts;
    if (shown) counts = grading::CountNextLegRows(m);
    else counts.fill(-1);
    for (int h = 1; h <= 15; ++h) counts_[h]->setText(counts[h] < 0 ? QString() : QString::number(counts[h]));
}
