#include "output/ui/CouponViewers.h"

#include "model/Colours.h"
#include "model/Model.h"
#include "model/SystemOnShow.h"
#include "widgets/WidgetLook.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using viewers::CouponViewerKind;

namespace {

const QColor kPaleYellow(255, 255, 225);
constexpr int kSteps[5] = {0, 1, 10, 100, 1000};

// Columns of the coupon panel: the ABCD viewer has short horse texts
// (" 1 3 7") and a rank column after the reserves; the other two list their
// horses with ", " and put the reserves right of them.
struct PanelColumns {
    int horsesWidth, reserveLeft, ranksLeft;
};
PanelColumns columnsOf(CouponViewerKind kind) {
    if (kind == CouponViewerKind::Abcd) return {200, 250, 335};
    return {265, 315, -1};
}

QLabel* label(QWidget* parent, const QString& name, const QString& text, int left, int top, int width = -1,
              bool bold = false) {
    QLabel* l = look::addLabel(parent, name, text, left, top, width, width > 0 ? 17 : -1);
    if (bold) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        if (width <= 0) l->adjustSize();
    }
    return l;
}

}  // namespace

CouponViewerWindow::CouponViewerWindow(AppContext& ctx, const WindowSpec& spec, CouponViewerKind kind)
    : ToolWindow(ctx, spec, QSize(440, 300)), kind_(kind) {
    centreWhenFirstShown();
    QWidget* c = client();
    look::fillBackground(c, kPaleYellow);
    c->setFont(look::arialPoints(9));

    label(c, QStringLiteral("Label1"), QStringLiteral("Kupong"), 12, 10, -1, true);
    label(c, QStringLiteral("Label2"), QStringLiteral("nummer"), 12, 27, -1, true);

    // The spin buttons stand under their steps in the caption.
    const QString caption = QStringLiteral("+1 +10  +100  +1000");
    QLabel* steps = label(c, QStringLiteral("Label3"), caption, 96, 6);
    const QFontMetrics fm(steps->font());
    const QString tokens[5] = {{}, QStringLiteral("+1 "), QStringLiteral("+10 "), QStringLiteral("+100 "), QStringLiteral("+1000")};
    for (int b = 1; b <= 4; ++b) {
        const int at = caption.indexOf(tokens[b].trimmed(), b == 1 ? 0 : caption.indexOf(tokens[b - 1].trimmed()) + 1);
        const int centre = 96 + fm.horizontalAdvance(caption.left(at)) + fm.horizontalAdvance(tokens[b].trimmed()) / 2;
        auto* spinButton = new QWidget(c);
        spinButton->setObjectName(QStringLiteral("SpinButton%1").arg(b));
        spinButton->setGeometry(centre - 8, 24, 16, 30);
        auto* layout = new QVBoxLayout(spinButton);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        for (const bool up : {true, false}) {
            auto* arrow = new QToolButton(spinButton);
            arrow->setObjectName(QStringLiteral("SpinButton%1%2").arg(b).arg(up ? QStringLiteral("Up") : QStringLiteral("Down")));
            arrow->setArrowType(up ? Qt::UpArrow : Qt::DownArrow);
            arrow->setFixedSize(16, 15);
            arrow->setAutoRepeat(true);
            layout->addWidget(arrow);
            arrows_[b][up ? 1 : 0] = arrow;
            const int step = kSteps[b];
            connect(arrow, &QToolButton::clicked, this, [this, step, up] { spin(step, up); });
        }
    }
    connect(look::addButton(c, QStringLiteral("Button1"), QStringLiteral("Tillbaka"), 345, 16, 80, 25),
            &QPushButton::clicked, this, &QWidget::close);

    auto* panel = new QFrame(c);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Raised);
    panel->setGeometry(10, 62, 420, 228);
    look::fillBackground(panel, colours::fromBgr(colours::clSilver));

    const PanelColumns col = columnsOf(kind);
    number_ = label(panel, QStringLiteral("Kupongnummer"), QStringLiteral("Kupong nr _ av __"), 10, 6, 300, true);
    label(panel, QStringLiteral("LabelAvd"), QStringLiteral("Avd"), 10, 30, -1, true);
    label(panel, QStringLiteral("LabelStartnr"), QStringLiteral("Startnr"), 45, 30, -1, true);
    label(panel, QStringLiteral("LabelReserv"), QStringLiteral("Reserv"), col.reserveLeft, 30, -1, true);
    if (col.ranksLeft > 0) label(panel, QStringLiteral("LabelABCD"), QStringLiteral("ABCD"), col.ranksLeft, 30, -1, true);
    for (int leg = 1; leg <= 7; ++leg) {
        const int top = 50 + 20 * (leg - 1);
        label(panel, QStringLiteral("LabelAvd%1").arg(leg), QString::number(leg), 18, top, 20);
        horses_[leg] = label(panel, QStringLiteral("Startnr%1").arg(leg), QString(), 45, top, col.horsesWidth);
        reserves_[leg] = label(panel, QStringLiteral("Reservnr%1").arg(leg), QString(), col.reserveLeft, top,
                               col.ranksLeft > 0 ? col.ranksLeft - col.reserveLeft - 5 : 95);
        if (col.ranksLeft > 0) {
            ranks_[leg] = label(panel, QStringLiteral("ABC%1").arg(leg), QString(), col.ranksLeft, top, 60);
            ranks_[leg]->setFont(look::pixelFont(QStringLiteral("Courier New"), 13));
        }
    }
    rows_ = label(panel, QStringLiteral("antalraderikup"), QString(), 10, 200, -1, true);

    connect(&model(), &Model::changed, this, [this](unsigned changes) {
        // The busy signs of a long run change nothing on the page.
        if (isVisible() && changes != Model::Busy) follow();
    });
}

void CouponViewerWindow::formCreate() { placeAtCreation(); }

void CouponViewerWindow::showFromMainWindow() {
    fill();
    open();
}

int CouponViewerWindow::count() const { return coupons::ListCount(model(), viewers::StoreOf(kind_)); }

bool CouponViewerWindow::storeOnShow() const {
    return coupons::LiveStore(model()) == viewers::StoreOf(kind_);
}

void CouponViewerWindow::fill(bool report) {
    Model& m = model();
    // A viewer left open on another store shows none of its coupons: they
    // are not those of the system on show, which "Se kup." shows.
    const bool own = storeOnShow();
    bool agreed = true;
    if (own) agreed = viewers::FillCouponPage(m, kind_, count(), page_, report);
    else if (SystemOnShow(m)) viewers::OtherStorePage(page_);
    else viewers::NoCouponPage(page_);
    reportedCurrentCoupon_ = !agreed;
    drawnFrom_ = StampOf(m, {ResultInput::SystemOnShow});
    if (own && m.ShownCouponNumber != 0) AddToStamp(drawnFrom_, m, ResultInput::Reserves);
    number_->setText(page_.number);
    for (int leg = 1; leg <= 7; ++leg) {
        horses_[leg]->setText(page_.horses[leg]);
        reserves_[leg]->setText(page_.reserves[leg]);
        if (ranks_[leg]) ranks_[leg]->setText(page_.ranks[leg]);
    }
    // The rows line is shown whole, however long.
    rows_->setText(page_.rows);
    rows_->adjustSize();
}

void CouponViewerWindow::formActivate() {
    for (int b = 1; b <= 4; ++b)
        for (QToolButton* arrow : arrows_[b]) arrow->setEnabled(true);
}

void CouponViewerWindow::follow() {
    Model& m = model();
    // Nothing the page was drawn from changed: it stays as it is.
    if (ResultOnShowHolds(m, drawnFrom_)) return;
    // Other rows or coupons start at their first coupon, as "Se kup." opens
    // them. Only the viewer of the store on show moves the position the
    // viewers share.
    const bool moved = storeOnShow() && !StampReadsAsNow(m, drawnFrom_, ResultInput::SystemOnShow);
    if (moved) {
        m.CouponListPos = 1;
        m.ShownCouponNumber = coupons::CouponAt(m, viewers::StoreOf(kind_), 1);
    }
    // A difference in a coupon's rows is reported when the bettor pages to
    // it or activates the viewer, not in the middle of whatever changed the
    // system.
    const bool reported = reportedCurrentCoupon_;
    fill(false);
    reportedCurrentCoupon_ = !moved && reported;
}

void CouponViewerWindow::spin(int step, bool up) {
    Model& m = model();
    // The position the viewers share is the store on show's.
    if (!storeOnShow()) return;
    const int n = count();
    const std::optional<int> target = viewers::SpinTarget(m.CouponListPos, n, step, up);
    if (!target) return;
    m.CouponListPos = *target;
    m.ShownCouponNumber = coupons::CouponAt(m, viewers::StoreOf(kind_), *target);
    fill();
}

MergedCouponViewerWindow::MergedCouponViewerWindow(AppContext& ctx, const WindowSpec& spec)
    : CouponViewerWindow(ctx, spec, CouponViewerKind::Merged) {}

void MergedCouponViewerWindow::formCreate() {}

void MergedCouponViewerWindow::showFromMainWindow() {
    reportedCurrentCoupon_ = false;
    open();
}

void MergedCouponViewerWindow::follow() {
    MergedViewerCount = model().shown.MergedCouponCount;
    CouponViewerWindow::follow();
}

void MergedCouponViewerWindow::formActivate() {
    CouponViewerWindow::formActivate();
    MergedViewerCount = model().shown.MergedCouponCount;
    fill(!reportedCurrentCoupon_);
}
