/*
 * Builds the Veikkaus coupon-file window: an all-or-range coupon choice, race day, first race,
 * track code, stake, price and the last saved file name, with a panel of track buttons that fill
 * in the track code. Typing in the race-day edit writes VeikkausRaceDate in the model on every
 * change. refresh runs on each activation and on every model change while visible, and resets the
 * coupon count text, the spin bounds and the price. Saving gathers the widget values into a
 * VeikkausRequest, checks it, builds the lines under a busy cursor, saves them and shows the file
 * name.
 */
#include "output/ui/VeikkausFileWindow.h"

#include "model/Model.h"
#include "output/VeikkausFile.h"
#include "widgets/BusyCursor.h"
#include "widgets/WidgetLook.h"
#include "widgets/WindowLookup.h"

#include <QButtonGroup>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QSpinBox>

namespace {

// Chooses the bold or the plain label helper; a width of -1 is passed on unchanged.
QLabel* label(QWidget* parent, const QString& name, const QString& text, int left, int top, bool bold = false,
              int width = -1) {
    return bold ? look::addBoldLabel(parent, name, text, left, top, width) : look::addLabel(parent, name, text, left, top, width);
}

// Every spin is 62 wide; refresh later gives it its real range.
QSpinBox* spin(QWidget* parent, const QString& name, int left, int top) {
    return look::addSpin(parent, name, left, top, 62, 1, 1);
}

// A field of the file: the separators of the file cannot be typed into it.
QLineEdit* edit(QWidget* parent, const QString& name, const QString& text, int left, int top, int width,
                const QString& allowed = QStringLiteral("[^;/]*")) {
    // QRegularExpressionValidator matches against the whole text, so the default pattern rejects
    // any ';' or '/' anywhere in the field. The validator is parented to its edit.
    auto* e = new QLineEdit(text, parent);
    e->setObjectName(name);
    e->setGeometry(left, top, width, 21);
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(allowed), e));
    return e;
}

}  // namespace

VeikkausFileWindow::VeikkausFileWindow(AppContext& ctx, const WindowSpec& spec) : ToolWindow(ctx, spec, QSize(512, 330)) {
    QWidget* c = client();
    c->setFont(look::arialPoints(8));
    centreWhenFirstShown();

    label(c, QStringLiteral("Label1"), QStringLiteral("Tarkista ratatunnus ja ravipäivämäärä"), 10, 8, true);
    label(c, QStringLiteral("Label2"), QStringLiteral("ennen kuin teet tiedoston."), 10, 24, true);

    allCoupons_ = look::addRadio(c, QStringLiteral("RadioButton1"), QString(), 10, 50);
    allCoupons_->setChecked(true);
    all_ = label(c, QStringLiteral("labelalla"), QStringLiteral("alla kuponger, 0 st"), 30, 51, false, 200);
    range_ = look::addRadio(c, QStringLiteral("RadioButton2"), QString(), 10, 76);
    label(c, QStringLiteral("Label3"), QStringLiteral("kupongit"), 30, 77);
    first_ = spin(c, QStringLiteral("SpinEdit1"), 84, 73);
    label(c, QStringLiteral("Label4"), QStringLiteral("-"), 151, 77);
    last_ = spin(c, QStringLiteral("SpinEdit2"), 160, 73);
    // The group makes the two range choices exclusive.
    auto* rangeGroup = new QButtonGroup(this);
    rangeGroup->addButton(allCoupons_);
    rangeGroup->addButton(range_);

    label(c, QStringLiteral("Label5"), QStringLiteral("Ravipäivä"), 10, 110);
    // The pattern allows up to two digits, then an optional dot and up to two more, e.g. "27.12"
    // or "5.". The initial text is replaced on the first activation.
    date_ = edit(c, QStringLiteral("Edit1"), QStringLiteral("27.12"), 74, 107, 56, QStringLiteral("[0-9]{0,2}(\\.[0-9]{0,2})?"));
    label(c, QStringLiteral("Label6"), QStringLiteral("pv.kk"), 136, 110);
    // textChanged also fires on setText, so the day proposed in formActivate reaches
    // VeikkausRaceDate as well.
    connect(date_, &QLineEdit::textChanged, this, [this](const QString& text) { model().VeikkausRaceDate = text; });

    label(c, QStringLiteral("Label7"), QStringLiteral("T75-1"), 10, 138);
    firstRace_ = edit(c, QStringLiteral("Editforstaavdelning"), QStringLiteral("5"), 74, 135, 32);
    label(c, QStringLiteral("Label8"), QStringLiteral("Lähtö"), 112, 138);

    label(c, QStringLiteral("Label9"), QStringLiteral("Rata"), 10, 166);
    track_ = edit(c, QStringLiteral("EB"), QStringLiteral("S"), 74, 163, 42);

    label(c, QStringLiteral("Label11"), QStringLiteral("Panos"), 10, 196);
    stakeV75_ = look::addRadio(c, QStringLiteral("VeljaV75"), QStringLiteral("0,05 V75"), 74, 194);
    stakeRA75_ = look::addRadio(c, QStringLiteral("VeljaRA75"), QStringLiteral("0,1 RA75"), 154, 194);
    stakeV75_->setChecked(true);
    auto* stakeGroup = new QButtonGroup(this);
    stakeGroup->addButton(stakeV75_);
    stakeGroup->addButton(stakeRA75_);

    price_ = label(c, QStringLiteral("LHinta"), QStringLiteral("Järjestelmän hinta:"), 10, 224, true, 230);

    QPushButton* group = look::addButton(c, QStringLiteral("Button5"), QStringLiteral("Porukkapeli"), 10, 248, 90, 25);
    connect(group, &QPushButton::clicked, this, [this] { windows().open(QStringLiteral("Porukkapeli")); });
    label(c, QStringLiteral("LabelPorukkapeli"), QStringLiteral("Ei"), 108, 253);

    QPushButton* save = look::addButton(c, QStringLiteral("Button1"), QStringLiteral("Tallenna "), 10, 282, 90, 25);
    connect(save, &QPushButton::clicked, this, &VeikkausFileWindow::saveClicked);
    connect(look::addButton(c, QStringLiteral("Button2"), QStringLiteral("Paluu"), 108, 282, 70, 25),
            &QPushButton::clicked, this, &QWidget::close);
    label(c, QStringLiteral("Label10"), QStringLiteral("Tallennus:"), 10, 312);
    saved_ = label(c, QStringLiteral("Sparadfil"), QString(), 70, 312, false, 432);

    // The tracks, two columns of thirteen; each puts its code into "Rata".
    auto* panel = new QFrame(c);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setGeometry(256, 8, 246, 288);
    // Column is i / 13 and row is i % 13; e.g. i = 14 goes to x 128, y 29.
    const auto& tracks = veikkaus::TrackTable();
    for (int i = 0; i < static_cast<int>(tracks.size()); ++i) {
        const veikkaus::Track& t = tracks[i];
        QRadioButton* r = look::addRadio(panel, QString::fromLatin1(t.button), QString::fromUtf8(t.caption), 8 + 120 * (i / 13),
                                8 + 21 * (i % 13));
        // Only the button named cbsolvalla starts checked; the Rata edit gets its initial text
        // separately.
        if (QLatin1String(t.button) == QLatin1String("cbsolvalla")) r->setChecked(true);
        const QString code = QString::fromUtf8(t.code);
        // The code is captured by value. clicked fires only on a user click, not on setChecked.
        connect(r, &QRadioButton::clicked, this, [this, code] { track_->setText(code); });
    }

    // Unlike the text report, every change kind triggers a refresh here.
    connect(&model(), &Model::changed, this, [this](unsigned) {
        if (isVisible()) refresh();
    });
}

void VeikkausFileWindow::refresh() {
    Model& m = model();
    // The spin bounds follow the coupons the file is written from.
    const int count = veikkaus::VeikkausCouponCount(m);
    all_->setText(QStringLiteral("alla kuponger, ") + QString::number(count) + QStringLiteral(" st"));
    for (QSpinBox* s : {first_, last_}) {
        const QSignalBlocker block(s);
        // max(count, 1) keeps the range valid with no coupons, e.g. a count of 0 gives 1..1. The
        // blocker stops the valueChanged that clamping a value could emit.
        s->setRange(1, std::max(count, 1));
    }
    price_->setText(veikkaus::SystemPriceText(m));
}

void VeikkausFileWindow::formActivate() {
    Model& m = model();
    (m.GameType == QLatin1String("ra75") ? stakeRA75_ : stakeV75_)->setChecked(true);
    // The race day is proposed when the window is opened; coming back to it
    // (from a message or the save dialog as well) keeps a day the user typed.
    // The shared game date is left as it is until a file is written.
    if (!isVisible()) date_->setText(veikkaus::RaceDayText(veikkaus::ProposedRaceDay(today(), m.GameType)));
    refresh();
}

void VeikkausFileWindow::saveClicked() {
    Model& m = model();
    veikkaus::VeikkausRequest r;
    r.allCoupons = allCoupons_->isChecked();
    r.first = first_->value();
    r.last = last_->value();
    r.trackCode = track_->text();
    r.raceDate = date_->text();
    r.firstRace = firstRace_->text();
    r.stakeV75 = stakeV75_->isChecked();
    // A failed check stops the save before anything is built.
    if (!veikkaus::CheckVeikkausRequest(m, r)) return;
    // The immediately run lambda limits the busy cursor to the build, so it is gone before the
    // save step.
    const QStringList lines = [&] {
        const BusyCursor busy;
        return veikkaus::BuildVeikkausFile(m, r);
    }();
    // Only the file name, not the full path, is shown.
    if (const auto path = veikkaus::SaveVeikkausFile(m, lines)) saved_->setText(QFileInfo(*path).fileName());
}
