/*
 * Builds the window for printing the system. Its controls mirror model().systemPrint: each
 * control's change signal writes its field, and showSettings writes the fields back into the
 * controls with their signals blocked, so showing values does not write them again. formCreate
 * reads the settings file before showSettings. Each time the window is shown, showEvent picks the
 * fee game, sets up the coupon or row range and takes the page orientation from the model;
 * closeEvent stores the orientation back. "Skriv" runs systemprint::PrintSystem through a PrintJob
 * on the current printer.
 */
#include "output/ui/PrintWindow.h"

#include "model/CouponFees.h"
#include "model/Model.h"
#include "model/UserFiles.h"
#include "output/PrintSettingsFile.h"
#include "output/SystemPrint.h"
#include "widgets/CurrentPrinter.h"
#include "widgets/WidgetLook.h"
#include "widgets/WindowLookup.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>

#include <climits>

namespace {

using S = SystemPrintSettings;

// The ten section boxes in the order of the settings, with their places.
const struct {
    // The table's order must match the settings' sections, because one index serves both sections_
    // and systemPrint.sections.
    const char* name;
    const char* caption;
    int left, top;
} kSections[S::SectionCount] = {
    {"Kollarank", "Ranking", 12, 22},
    {"Kollavinnare", "Vinnare", 12, 44},
    {"Kollavillkor", "Villkor på ABCD", 12, 66},
    {"Kollastartnr", "Startnr, kusk", 12, 88},
    {"Kollapoeng", "Poängvillkor", 12, 110},
    {"Kollaovrigt", "Par, triss ...", 172, 40},
    {"Kollachanser", "Rader med ABCD-komb.", 172, 66},
    {"Kollaprocenten", "Procenten, enkelrader", 172, 88},
    {"Kollaavskrifter", "Kuponger, rader", 172, 110},
    {"Kollatext", "Egen text", 172, 132},
};

const struct {
    const char* name;
    const char* caption;
    // A pointer to a member of the settings, so one loop and one lambda can read and write any of
    // the four margins.
    int S::*mm;
} kMargins[4] = {
    {"tmarginal", "Toppmarginal:", &S::topMm},
    {"bmarginal", "Bottenmarginal:", &S::bottomMm},
    {"vmarginal", "Vänstermarginal:", &S::leftMm},
    {"hmarginal", "Högermarginal:", &S::rightMm},
};

const struct {
    const char* name;
    const char* caption;
    // The order sets the 2×2 grid below: "Extra stor" and "Stor" on the first row, "Normal" and
    // "Liten" on the second.
    S::Spacing spacing;
} kSpacings[4] = {
    {"extrastortavstand", "Extra stor", S::Spacing::ExtraLarge},
    {"stortavstand", "Stor", S::Spacing::Large},
    {"normalavstand", "Normal", S::Spacing::Normal},
    {"litetavstand", "Liten", S::Spacing::Small},
};

// A spin box with the given range, always 22 pixels high.
QSpinBox* addSpin(QWidget* parent, const QString& name, int left, int top, int width, int low, int high) {
    auto* s = new QSpinBox(parent);
    s->setObjectName(name);
    s->setRange(low, high);
    s->setGeometry(left, top, width, 22);
    return s;
}

}  // namespace

PrintWindow::PrintWindow(AppContext& ctx, const WindowSpec& spec) : ToolWindow(ctx, spec, QSize(596, 384)) {
    buildControls();
}

PrintWindow::~PrintWindow() = default;

void PrintWindow::buildControls() {
    QWidget* c = client();

    auto* skriv = new QGroupBox(QStringLiteral(" Skriv "), c);
    skriv->setGeometry(8, 8, 330, 262);
    look::addLabel(skriv, QStringLiteral("Label5"), QStringLiteral("Övriga villkor"), 174, 22);
    for (int i = 0; i < S::SectionCount; ++i) {
        auto* box = new QCheckBox(QString::fromUtf8(kSections[i].caption), skriv);
        box->setObjectName(QString::fromLatin1(kSections[i].name));
        box->move(kSections[i].left, kSections[i].top);
        box->adjustSize();
        // i is captured by value, so each box writes its own section flag.
        connect(box, &QCheckBox::toggled, this, [this, i](bool on) { model().systemPrint.sections[i] = on; });
        sections_[i] = box;
    }
    // The two range buttons share the group box as parent and are exclusive. Only KnappValdaKup_
    // writes chosenRange; checking "Alla" unchecks it, and its toggled(false) writes false.
    KnappAllaKup_ = new QRadioButton(QStringLiteral("Alla rader"), skriv);
    KnappAllaKup_->setObjectName(QStringLiteral("KnappAllaKup"));
    KnappAllaKup_->setGeometry(12, 164, 150, 20);
    KnappValdaKup_ = new QRadioButton(QStringLiteral("Fr o m kupnr"), skriv);
    KnappValdaKup_->setObjectName(QStringLiteral("KnappValdaKup"));
    KnappValdaKup_->setGeometry(12, 192, 110, 20);
    connect(KnappValdaKup_, &QRadioButton::toggled, this, [this](bool on) { model().systemPrint.chosenRange = on; });
    // Both spin boxes start with the range 1..1; setUpRange widens it to the count of coupons or
    // rows when the window is shown.
    FromkupEdit_ = addSpin(skriv, QStringLiteral("FromkupEdit"), 122, 191, 62, 1, 1);
    look::addLabel(skriv, QStringLiteral("Label6"), QStringLiteral("till och med nr"), 190, 194);
    TomkupEdit_ = addSpin(skriv, QStringLiteral("TomkupEdit"), 262, 191, 62, 1, 1);
    connect(FromkupEdit_, &QSpinBox::valueChanged, this, [this](int v) { model().systemPrint.from = v; });
    connect(TomkupEdit_, &QSpinBox::valueChanged, this, [this](int v) { model().systemPrint.to = v; });
    LabelNKup_ = look::addLabel(skriv, QStringLiteral("LabelNKup"), QString(), 12, 226, 300);

    auto* marginBox = new QGroupBox(QStringLiteral(" Marginaler [mm] "), c);
    marginBox->setGeometry(346, 8, 242, 128);
    for (int i = 0; i < 4; ++i) {
        look::addLabel(marginBox, QString(), QString::fromUtf8(kMargins[i].caption), 12, 26 + 25 * i);
        // Margins run from 0 to 999 mm; the label sits 4 pixels lower than its spin box to line up
        // with its text.
        margins_[i] = addSpin(marginBox, QString::fromLatin1(kMargins[i].name), 150, 22 + 25 * i, 70, 0, 999);
        int S::*mm = kMargins[i].mm;
        connect(margins_[i], &QSpinBox::valueChanged, this, [this, mm](int v) { model().systemPrint.*mm = v; });
    }

    auto* spacingBox = new QGroupBox(QStringLiteral(" Radavstånd "), c);
    spacingBox->setGeometry(346, 142, 242, 74);
    for (int i = 0; i < 4; ++i) {
        spacings_[i] = new QRadioButton(QString::fromUtf8(kSpacings[i].caption), spacingBox);
        spacings_[i]->setObjectName(QString::fromLatin1(kSpacings[i].name));
        // i % 2 picks the column and i / 2 the row: i = 3 ("Liten") sits at left 124, top 46.
        spacings_[i]->setGeometry(12 + 112 * (i % 2), 22 + 24 * (i / 2), 108, 20);
        const S::Spacing spacing = kSpacings[i].spacing;
        // Only the button being checked writes the spacing; the toggled(false) of the one being
        // unchecked is ignored.
        connect(spacings_[i], &QRadioButton::toggled, this, [this, spacing](bool on) {
            if (on) model().systemPrint.spacing = spacing;
        });
    }

    look::addLabel(c, QStringLiteral("Label7"), QStringLiteral("Antal kopior"), 350, 228);
    NKopiorEdit_ = addSpin(c, QStringLiteral("NKopiorEdit"), 470, 224, 70, INT_MIN + 1, INT_MAX);
    NKopiorEdit_->setValue(1);
    connect(NKopiorEdit_, &QSpinBox::valueChanged, this, [this](int v) { model().systemPrint.copies = v; });
    look::addLabel(c, QStringLiteral("Label8"), QStringLiteral("Kupongavgift"), 350, 256);
    LabelAvgift_ = look::addLabel(c, QStringLiteral("LabelAvgift"), QString(), 470, 256, 110);

    // The fee game choice is hidden; RA75 starts checked, and showEvent picks the button from the
    // game type.
    feeBox_ = new QGroupBox(c);
    feeBox_->setObjectName(QStringLiteral("GroupBoxAvgift"));
    feeBox_->setGeometry(346, 276, 242, 26);
    RBV75_ = new QRadioButton(QStringLiteral("V75"), feeBox_);
    RBV75_->setObjectName(QStringLiteral("RBV75"));
    RBV75_->setGeometry(8, 3, 80, 20);
    RBGS75_ = new QRadioButton(QStringLiteral("RA75"), feeBox_);
    RBGS75_->setObjectName(QStringLiteral("RBGS75"));
    RBGS75_->setGeometry(100, 3, 80, 20);
    RBGS75_->setChecked(true);
    feeBox_->hide();
    // Only RBV75_ writes v75Fee; checking RA75 unchecks it in the shared group box, writing false
    // and refreshing the fee.
    connect(RBV75_, &QRadioButton::toggled, this, [this](bool on) {
        model().systemPrint.v75Fee = on;
        showFee();
    });

    const struct {
        const char* name;
        const char* caption;
        int left, top, width;
        void (PrintWindow::*action)();
    } buttons[] = {
        {"Button2", "Skriv", 8, 282, 100, &PrintWindow::printClicked},
        {"Button1", "Teckensnitt", 116, 282, 100, &PrintWindow::fontClicked},
        {"Button3", "Skrivare", 224, 282, 100, nullptr},
        {"Button5", "Lägg till egen text", 8, 316, 208, nullptr},
        {"SparaKnapp", "Spara inställningarna", 224, 316, 180, &PrintWindow::saveClicked},
        {"Button4", "Tillbaka", 412, 316, 100, nullptr},
    };
    for (const auto& b : buttons) {
        QPushButton* button = look::addButton(c, QString::fromLatin1(b.name), QString::fromUtf8(b.caption), b.left, b.top, b.width, 27);
        if (b.action) connect(button, &QPushButton::clicked, this, b.action);
    }
    // The printer setup is given this window and orientation_.
    connect(c->findChild<QPushButton*>(QStringLiteral("Button3")), &QPushButton::clicked, this, [this] {
        currentPrinter().setUp(this, orientation_);
    });
    connect(c->findChild<QPushButton*>(QStringLiteral("Button5")), &QPushButton::clicked, this,
            [this] { windows().open(QStringLiteral("Egentext")); });
    connect(c->findChild<QPushButton*>(QStringLiteral("Button4")), &QPushButton::clicked, this, &QWidget::close);
    look::addLabel(c, QStringLiteral("Label9"),
                   QStringLiteral("Välj skrivaren Skriv ut till fil (PDF) för att göra en pdf-fil."), 8, 360);
}

void PrintWindow::formCreate() {
    // The settings file is read into the model first, so showSettings shows what it holds.
    printsettings::Read(model());
    showSettings();
}

void PrintWindow::showSettings() {
    const S& s = model().systemPrint;
    for (int i = 0; i < S::SectionCount; ++i) {
        // Blocking each control keeps its lambda from writing the shown value back into the model.
        const QSignalBlocker block(sections_[i]);
        sections_[i]->setChecked(s.sections[i]);
    }
    for (int i = 0; i < 4; ++i) {
        const QSignalBlocker block(margins_[i]);
        margins_[i]->setValue(s.*kMargins[i].mm);
    }
    for (int i = 0; i < 4; ++i) {
        const QSignalBlocker block(spacings_[i]);
        spacings_[i]->setChecked(kSpacings[i].spacing == s.spacing);
    }
    // Both range buttons are blocked, because checking one in the exclusive pair unchecks the
    // other, which would also emit toggled.
    const QSignalBlocker a(KnappAllaKup_), b(KnappValdaKup_);
    KnappValdaKup_->setChecked(s.chosenRange);
    KnappAllaKup_->setChecked(!s.chosenRange);
}

// The fee is refreshed each time the window becomes active.
void PrintWindow::formActivate() { showFee(); }

void PrintWindow::showEvent(QShowEvent* event) {
    ToolWindow::showEvent(event);
    Model& m = model();
    // Set up when the window is shown, not when it becomes active again
    // after one of its own dialogs.
    (m.GameType == QLatin1String("ra75") ? RBGS75_ : RBV75_)->setChecked(true);
    m.systemPrint.v75Fee = RBV75_->isChecked();
    showFee();
    // The counts are taken again on each show.
    setUpRange();
    // SystemPrintPortrait 1 means portrait; any other value means landscape.
    orientation_ = m.SystemPrintPortrait == 1 ? QPageLayout::Portrait : QPageLayout::Landscape;
    centreOverMainWindow();
}

void PrintWindow::showFee() {
    const Model& m = model();
    // The V75 fee is asked for whenever RA75 is not checked.
    LabelAvgift_->setText(QStringLiteral("%1 kr").arg(SystemCouponFee(m, !RBGS75_->isChecked())));
    LabelAvgift_->adjustSize();
}

void PrintWindow::setUpRange() {
    Model& m = model();
    int n = 0;
    // Coupons are counted when a coupon system is built or coupons were merged, and a merged count
    // wins: MergedCouponCount 12 gives "Totalt 12 kup." whatever CouponListCount holds.
    if (m.shown.CouponSystemBuilt == 1 || m.shown.MergedCouponCount > 0) {
        n = m.shown.MergedCouponCount > 0 ? m.shown.MergedCouponCount : m.CouponListCount;
        LabelNKup_->setText(QStringLiteral("Totalt %1 kup.").arg(n));
        KnappValdaKup_->setText(QStringLiteral("Fr o m kupnr"));
        KnappAllaKup_->setText(QStringLiteral("Alla kup."));
    } else {
        n = m.singleRowCount();
        LabelNKup_->setText(QStringLiteral("Totalt %1 rader").arg(n));
        KnappValdaKup_->setText(QStringLiteral("Fr o m radnr"));
        KnappAllaKup_->setText(QStringLiteral("Alla rader"));
    }
    // max(1, n) keeps the range valid when there is nothing to print; with n = 0, setValue(0) on
    // TomkupEdit_ is clamped to 1.
    FromkupEdit_->setRange(1, std::max(1, n));
    FromkupEdit_->setValue(1);
    TomkupEdit_->setRange(1, std::max(1, n));
    TomkupEdit_->setValue(n);
    // The model takes the values as the spin boxes clamped them; valueChanged would not fire when
    // a value did not change.
    m.systemPrint.from = FromkupEdit_->value();
    m.systemPrint.to = TomkupEdit_->value();
}

void PrintWindow::closeEvent(QCloseEvent* event) {
    // Stored as 1 for portrait and 0 for landscape, the values showEvent reads.
    model().SystemPrintPortrait = orientation_ == QPageLayout::Portrait ? 1 : 0;
    ToolWindow::closeEvent(event);
}

void PrintWindow::printClicked() {
    // The job is given the printer, the dialogs, this window as parent, the window title and the
    // address of orientation_.
    PrintJob job(currentPrinter(), model().dialogs(), this, {windowTitle(), &orientation_});
    // Both lambdas capture the job by reference; it outlives them because the job lives to the end
    // of this function.
    systemprint::DeviceTarget target([&job] { return job.device(); }, [&job](int wanted) { return job.copies(wanted); });
    systemprint::PrintSystem(model(), target);
    job.finish();
}

void PrintWindow::fontClicked() {
    // A cancelled font dialog leaves the print font unchanged.
    if (const auto f = model().dialogs().chooseFont(model().systemPrint.font)) model().systemPrint.font = *f;
}

void PrintWindow::saveClicked() {
    // Write is told whether the page is landscape; a failed write shows the notice about
    // administrator rights.
    if (!printsettings::Write(model(), orientation_ == QPageLayout::Landscape)) model().dialogs().notice(userfiles::kMsgAdminRights);
}
