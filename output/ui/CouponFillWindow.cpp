/*
 * Builds the paper-coupon filler's settings window. Table-driven spin boxes, check boxes and
 * layout radios each write straight into model().paperCoupon through a pointer to member.
 * showSettings copies the model back into them under signal blockers. formCreate first loads the
 * settings file and then shows it. Each showing resets the coupon range to the current list and
 * takes the page orientation from CouponPrintPortrait, which closeEvent stores again. The print
 * buttons hand the model to the papercoupons printers through a PrintJob. A side panel packs
 * single rows into merged coupons and steps through them leg by leg.
 */
#include "output/ui/CouponFillWindow.h"

#include "model/Model.h"
#include "model/UserFiles.h"
#include "output/CouponMerge.h"
#include "output/PaperCouponPrint.h"
#include "output/PaperCouponSettingsFile.h"
#include "widgets/CurrentPrinter.h"
#include "widgets/WidgetLook.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>

namespace {

using S = PaperCouponSettings;

// Upper bound fontClicked puts on the chosen font's point size.
constexpr int kMaxFontPoints = 14;

// The boxes the spin edits stand in: -1 is the window itself.
const struct {
    // A null caption leaves the box untitled here; showEvent later titles it with the number of
    // coupons.
    const char* caption;
    int left, top, width, height;
} kGroups[] = {
    {" Marginaler [ 0,1 mm] ", 8, 8, 220, 80},
    {" Skrivyta [ 0,1 mm] ", 8, 94, 220, 182},
    {" Strecken [ 0,1 mm] ", 8, 282, 220, 80},
    {nullptr, 236, 250, 326, 80},  // GroupBox1, captioned with the number of coupons
};

// Each entry gives a spin its kGroups index, its row top, its range and the settings field it
// edits. spins_ is indexed in this same order.
const struct {
    const char* name;
    const char* caption;
    int group, top;
    int low, high;
    // Pointer to the int member of PaperCouponSettings that both the spin's lambda and
    // showSettings read or write.
    int S::*field;
} kSpins[] = {
    {"vmarginalK", "Vänstermarginal:", 0, 22, 0, 2000, &S::leftMargin},
    {"tmarginalK", "Toppmarginal:", 0, 50, 0, 2000, &S::topMargin},
    {"skrivbrK", "Bredd (1600) ", 1, 22, 1500, 1700, &S::width},
    {"skrivhojdK", "Höjd (620) ", 1, 50, 560, 680, &S::height},
    {"JusterpS", "i sidled", 1, 98, -50, 50, &S::shiftX},
    {"JusterpH", "i höjdled", 1, 126, -50, 50, &S::shiftY},
    {"VridN", "Vridning", 1, 154, -20, 20, &S::rotation},
    {"strecktjocklekK", "Tjocklek", 2, 22, -20, 20, &S::thickness},
    {"StrecklengdK", "Längd", 2, 50, 5, 99, &S::strokeLength},
    {"Skrivfromkup", "Skriv fr o m kup.", 3, 22, 1, 1, &S::from},
    {"Skrivtomkup", "t o m kupong", 3, 50, 1, 1, &S::to},
};
// These must stay the positions of "Skrivfromkup" and "Skrivtomkup" in kSpins, and kSpinCount must
// equal the table's length. Their 1..1 range is widened on each showing.
constexpr int kFrom = 9, kTo = 10;

// Order matches layouts_, so index i of one pairs with index i of the other in buildControls and
// showSettings.
const struct {
    const char* name;
    const char* caption;
    S::Layout layout;
} kLayouts[] = {
    {"Nykupong", "V75", S::Layout::New},
    {"Kupongmedreserv", "Gammal, lång", S::Layout::OldLong},
    {"Kupongutanreserv", "Gammal, kort", S::Layout::OldShort},
};

// A small picture of the new V75 paper coupon with the measures the
// settings move: seven leg blocks of the horse grid, the reserve grid and
// the two reserve-order boxes under each.
class CouponSketch : public QWidget {
public:
    explicit CouponSketch(QWidget* parent) : QWidget(parent) {}

protected:
    // With these numbers kLegWidth is 4*8+2 = 34, so kRight is 24+7*34-2 = 260 and kBottom is
    // 40+88 = 128.
    static constexpr int kLeft = 24, kTop = 40, kCell = 8, kLegWidth = 4 * kCell + 2;
    static constexpr int kRight = kLeft + 7 * kLegWidth - 2, kBottom = kTop + 88;

    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        p.setPen(Qt::black);
        for (int leg = 0; leg < 7; ++leg) {
            const int x = kLeft + leg * kLegWidth;
            for (int r = 0; r < 4; ++r)
                for (int c = 0; c < 4; ++c) {
                    // Skipping the last cell of the 4x4 grid leaves 15 boxes.
                    if (r == 3 && c == 3) continue;  // fifteen horses a leg
                    p.drawRect(x + c * kCell, kTop + r * kCell, kCell - 2, kCell - 3);
                    // The same pattern drawn 42 pixels lower is the reserve grid.
                    p.drawRect(x + c * kCell, kTop + 42 + r * kCell, kCell - 2, kCell - 3);
                }
            // Two boxes at kTop+80 = 120, under the reserve grid, one and two cells in from the
            // leg's left.
            p.drawRect(x + kCell, kTop + 80, kCell - 2, kCell - 3);
            p.drawRect(x + 2 * kCell, kTop + 80, kCell - 2, kCell - 3);
        }
        QPen dashed(Qt::blue);
        dashed.setStyle(Qt::DashLine);
        p.setPen(dashed);
        // Dashed writing area, 3 pixels outside the drawn boxes: from (21,37), 245 wide and 97
        // high.
        p.drawRect(kLeft - 3, kTop - 3, kRight - kLeft + 6, kBottom - kTop + 6);
        p.drawLine(kLeft + 20, 0, kLeft + 20, kTop - 3);                     // top margin
        p.drawLine(0, kBottom + 3, kLeft - 3, kBottom + 3);                  // left margin
        p.drawLine(kLeft - 3, kBottom + 12, kRight + 3, kBottom + 12);       // width
        p.drawLine(kRight + 8, kTop - 3, kRight + 8, kBottom + 3);           // height
    }
};


}  // namespace

// The merge panel sits at x = 569 and the layout box at y = 448, so both lie outside this 570x434
// size.
CouponFillWindow::CouponFillWindow(AppContext& ctx, const WindowSpec& spec) : ToolWindow(ctx, spec, QSize(570, 434)) {
    buildControls();
    buildMergePanel();
}

CouponFillWindow::~CouponFillWindow() = default;

void CouponFillWindow::buildControls() {
    QWidget* c = client();
    QGroupBox* groups[4] = {};
    for (int i = 0; i < 4; ++i) {
        groups[i] = new QGroupBox(kGroups[i].caption ? QString::fromUtf8(kGroups[i].caption) : QString(), c);
        groups[i]->setGeometry(kGroups[i].left, kGroups[i].top, kGroups[i].width, kGroups[i].height);
    }
    // The fourth box is the one showEvent retitles with the coupon count.
    couponGroup_ = groups[3];
    couponGroup_->setObjectName(QStringLiteral("GroupBox1"));
    look::addLabel(groups[1], QStringLiteral("Label10"), QStringLiteral("Flytta mittpunkten"), 10, 78);
    for (int i = 0; i < kSpinCount; ++i) {
        const auto& k = kSpins[i];
        QWidget* in = groups[k.group];
        // Spins in the coupon-range box stand further right to leave room for their longer
        // captions.
        const int spinLeft = k.group == 3 ? 160 : 136;
        // Captions from the fifth entry on in the writing-area box are indented, under the "Flytta
        // mittpunkten" label.
        look::addLabel(in, QString(), QString::fromUtf8(k.caption), k.group == 1 && i >= 4 ? 24 : 10, k.top + 3);
        spins_[i] = look::addSpin(in, QString::fromLatin1(k.name), spinLeft, k.top, 72, k.low, k.high);
        int S::*field = k.field;
        // Every change goes straight into the model; the spin's range is the only limit on the
        // value.
        connect(spins_[i], &QSpinBox::valueChanged, this, [this, field](int v) { model().paperCoupon.*field = v; });
    }

    numbered_ = new QCheckBox(QStringLiteral("Numrera kup."), c);
    numbered_->setObjectName(QStringLiteral("Numrerakupong"));
    numbered_->setGeometry(244, 334, 140, 20);
    connect(numbered_, &QCheckBox::toggled, this, [this](bool on) { model().paperCoupon.numbered = on; });

    auto* sketch = new CouponSketch(c);
    sketch->setObjectName(QStringLiteral("Kupongbild"));
    sketch->setGeometry(236, 8, 326, 236);
    const struct {
        const char* text;
        int left, top;
    } sketchLabels[] = {
        {"Toppmarg.", 50, 6},       {"Vänstermarginal", 4, 150}, {"Bredd ( 1600 )", 110, 150},
        {"Höjd", 272, 66},          {"( 620 )", 272, 82},        {"Mittpunkt ( 0,0 )", 100, 180},
        {"Vridning (0)", 200, 6},   {"+", 138, 76},
    };
    for (const auto& l : sketchLabels) {
        QLabel* label = look::addLabel(sketch, QString(), QString::fromUtf8(l.text), l.left, l.top);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    // Entries without an action get their handlers below, found by object name, so the names here
    // and in the findChild calls must agree.
    const struct {
        const char* name;
        const char* caption;
        int left, top, width;
        void (CouponFillWindow::*action)();
    } buttons[] = {
        {"Button4", "Skriv ut en testkupong", 8, 368, 170, nullptr},
        {"Knappskriv", "Skriv", 186, 368, 100, nullptr},
        {"Button2", "Tillbaka", 294, 368, 100, nullptr},
        {"Button1", "Skrivare", 8, 402, 100, nullptr},
        {"Button3", "Teckensnitt", 116, 402, 100, &CouponFillWindow::fontClicked},
        {"Knappspara", "Spara inställn.", 224, 402, 170, &CouponFillWindow::saveClicked},
    };
    for (const auto& b : buttons) {
        QPushButton* button =
            look::addButton(c, QString::fromLatin1(b.name), QString::fromUtf8(b.caption), b.left, b.top, b.width, 27);
        if (b.action) connect(button, &QPushButton::clicked, this, b.action);
    }
    connect(c->findChild<QPushButton*>(QStringLiteral("Button4")), &QPushButton::clicked, this, [this] { print(true); });
    connect(c->findChild<QPushButton*>(QStringLiteral("Knappskriv")), &QPushButton::clicked, this, [this] { print(false); });
    connect(c->findChild<QPushButton*>(QStringLiteral("Button2")), &QPushButton::clicked, this, &QWidget::close);
    connect(c->findChild<QPushButton*>(QStringLiteral("Button1")), &QPushButton::clicked, this, [this] {
        // The printer setup receives orientation_ so the chosen orientation carries into print and
        // into closeEvent.
        currentPrinter().setUp(this, orientation_);
    });

    // Below the window's edge: the layout and the stake filling come from
    // the settings file.
    auto* layoutBox = new QGroupBox(QStringLiteral(" Kupong "), c);
    layoutBox->setObjectName(QStringLiteral("RadioGroup1"));
    layoutBox->setGeometry(8, 448, 220, 90);
    auto* group = new QButtonGroup(this);
    for (size_t i = 0; i < layouts_.size(); ++i) {
        QRadioButton* b = look::addRadio(layoutBox, QString::fromLatin1(kLayouts[i].name),
                                         QString::fromUtf8(kLayouts[i].caption), 10, 20 + 22 * static_cast<int>(i));
        group->addButton(b);
        // Only the V75 layout can be picked. The other two stay hidden but still exist, so
        // showSettings can check whatever layout the settings file holds.
        if (i > 0) {
            b->setVisible(false);
            b->setEnabled(false);
        }
        const S::Layout layout = kLayouts[i].layout;
        // toggled fires for the button turned off as well as the one turned on; only the one
        // turned on writes.
        connect(b, &QRadioButton::toggled, this, [this, layout](bool on) {
            if (on) model().paperCoupon.layout = layout;
        });
        layouts_[i] = b;
    }
    fillStake_ = new QCheckBox(QStringLiteral("Fylla i insatsen"), c);
    fillStake_->setObjectName(QStringLiteral("Fyllaiinsatsen"));
    fillStake_->setGeometry(236, 448, 160, 20);
    // Hidden and disabled, yet still loaded from and written to the model.
    fillStake_->setVisible(false);
    fillStake_->setEnabled(false);
    connect(fillStake_, &QCheckBox::toggled, this, [this](bool on) { model().paperCoupon.fillStake = on; });
}

void CouponFillWindow::buildMergePanel() {
    // Right of the window's edge, reached only by Tab.
    auto* panel = new QWidget(client());
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setGeometry(569, 0, 300, 434);
    look::addLabel(panel, QString(), QStringLiteral("Originalsystemet är på enkelrader"), 8, 8);
    QPushButton* merge = look::addButton(panel, QStringLiteral("Button5"), QStringLiteral("Minska antalet kuponger"), 8, 30, 180, 27);
    connect(merge, &QPushButton::clicked, this, &CouponFillWindow::mergeClicked);
    look::addLabel(panel, QString(), QStringLiteral("Resultat:"), 8, 66);
    look::addLabel(panel, QString(), QStringLiteral("Kupong nr"), 8, 86);
    look::addLabel(panel, QString(), QStringLiteral("Avd"), 8, 106);
    for (int leg = 1; leg <= 7; ++leg) {
        look::addLabel(panel, QString(), QStringLiteral("%1.").arg(leg), 8, 106 + 20 * leg);
        // legLabels_ is indexed by leg 1..7; slot 0 stays null.
        legLabels_[leg] = look::addLabel(panel, QStringLiteral("Lavd%1").arg(leg), QString(), 30, 106 + 20 * leg, 250);
    }
    const struct {
        const char* name;
        const char* caption;
        int delta, left, top;
    } steps[] = {
        {"Button11", "+1", 1, 8, 270},    {"Button13", "-1", -1, 8, 300},    {"Button14", "+10", 10, 60, 270},
        {"Button15", "-10", -10, 60, 300}, {"Button16", "+100", 100, 112, 270}, {"Button17", "-100", -100, 112, 300},
    };
    for (const auto& s : steps) {
        QPushButton* b = look::addButton(panel, QString::fromLatin1(s.name), QString::fromLatin1(s.caption), s.left, s.top, 48, 25);
        const int delta = s.delta;
        connect(b, &QPushButton::clicked, this, [this, delta] {
            // The new position comes from the current one, the step and the model's count of
            // merged coupons; then the leg texts are redrawn.
            shown_ = couponmerge::Step(shown_, delta, model().shown.MergedCouponCount);
            showCouponMarks();
        });
    }
    look::addLabel(panel, QString(), QStringLiteral("Visa kupong nr "), 8, 340);
    look::addLabel(panel, QString(), QStringLiteral("-"), 150, 366);
    label30_ = look::addLabel(panel, QStringLiteral("Label30"), QString(), 200, 66, 80);
    label32_ = look::addLabel(panel, QStringLiteral("Label32"), QString(), 200, 86, 80);
    look::addButton(panel, QStringLiteral("Button12"), QStringLiteral("Skriv kup."), 8, 392, 90, 25);
    for (const auto& [name, left] : {std::pair{"Editfrankompkup", 100}, std::pair{"Edittillkompkup", 170}}) {
        auto* e = new QLineEdit(QStringLiteral("1"), panel);
        e->setObjectName(QString::fromLatin1(name));
        e->setGeometry(left, 362, 44, 22);
    }
}

// Reading must come first, since showSettings only copies what the model then holds.
void CouponFillWindow::formCreate() {
    papercoupons::ReadSettings(model());
    showSettings();
}

void CouponFillWindow::showSettings() {
    const S& s = model().paperCoupon;
    for (int i = 0; i < kSpinCount; ++i) {
        // Without the blocker each setValue would fire the lambda and write into the model during
        // the copy, and a value clamped to the spin's range would replace the stored one.
        const QSignalBlocker block(spins_[i]);
        spins_[i]->setValue(s.*kSpins[i].field);
    }
    for (size_t i = 0; i < layouts_.size(); ++i) {
        const QSignalBlocker block(layouts_[i]);
        // Every button is set, so if the stored layout matches none of them, none stays checked.
        layouts_[i]->setChecked(kLayouts[i].layout == s.layout);
    }
    const QSignalBlocker a(numbered_), b(fillStake_);
    numbered_->setChecked(s.numbered);
    fillStake_->setChecked(s.fillStake);
}

void CouponFillWindow::showEvent(QShowEvent* event) {
    ToolWindow::showEvent(event);
    Model& m = model();
    // Every showing offers the whole range of the current system.
    const int n = m.CouponListCount;
    couponGroup_->setTitle(QStringLiteral(" %1 kuponger ").arg(n));
    // max keeps the range valid with no coupons. With n = 0 the range is 1..1 and setValue(0)
    // clamps to 1.
    for (int i : {kFrom, kTo}) spins_[i]->setRange(1, std::max(1, n));
    spins_[kFrom]->setValue(1);
    spins_[kTo]->setValue(n);
    // The model takes the spins' values rather than 1 and n, so the clamped numbers are stored: n
    // = 0 gives from = to = 1.
    m.paperCoupon.from = spins_[kFrom]->value();
    m.paperCoupon.to = spins_[kTo]->value();
    // 1 means portrait; any other value means landscape.
    orientation_ = m.CouponPrintPortrait == 1 ? QPageLayout::Portrait : QPageLayout::Landscape;
    centreOverMainWindow();
}

void CouponFillWindow::closeEvent(QCloseEvent* event) {
    // Stored on close so the next showing starts in the same orientation.
    model().CouponPrintPortrait = orientation_ == QPageLayout::Portrait ? 1 : 0;
    ToolWindow::closeEvent(event);
}

void CouponFillWindow::print(bool test) {
    Model& m = model();
    // A test coupon is printed under the fixed test title; real coupons go under the system's
    // name.
    const QString title = test ? papercoupons::kTestCouponTitle : m.SystemName;
    PrintJob job(currentPrinter(), m.dialogs(), this, {title, &orientation_});
    // The target asks the job for its device at each use. It holds the job by reference, so it
    // must not outlive this call.
    systemprint::DeviceTarget target([&job] { return job.device(); });
    if (test) papercoupons::PrintTestCoupon(m, target);
    else papercoupons::PrintCoupons(m, target);
    job.finish();
}

void CouponFillWindow::fontClicked() {
    S& s = model().paperCoupon;
    // A cancelled dialog leaves the font as it was, but printerFont is still copied from it below.
    if (auto f = model().dialogs().chooseFont(s.font)) {
        // The coupons' boxes take no larger print.
        if (f->pointSize() > kMaxFontPoints) f->setPointSize(kMaxFontPoints);
        s.font = *f;
    }
    s.printerFont = s.font;
}

void CouponFillWindow::saveClicked() {
    // Passes whether the orientation is landscape. A failed write only raises the admin-rights
    // notice.
    if (!papercoupons::WriteSettings(model(), orientation_ == QPageLayout::Landscape))
        model().dialogs().notice(userfiles::kMsgAdminRights);
}

void CouponFillWindow::mergeClicked() {
    const std::optional<couponmerge::Result> r = couponmerge::MergeSingleRows(model());
    // With no result, the mask labels and the shown coupon keep their earlier values.
    if (!r) return;
    label30_->setText(QString::number(r->leg1Mask));
    label32_->setText(QString::number(r->leg2Mask));
    // Starts on the first merged coupon, or on 0 (none) when the merge gave no coupons.
    shown_ = r->count > 0 ? 1 : 0;
    showCouponMarks();
}

void CouponFillWindow::showCouponMarks() {
    // Each leg's text is asked for the coupon in shown_.
    for (int leg = 1; leg <= 7; ++leg) legLabels_[leg]->setText(couponmerge::LegText(model(), shown_, leg));
}
