/*
 * A tool window that gathers what the ATG coupon file needs: all coupons or a range, the race
 * date, a multiplier and the track code, with the resulting price shown. On opening, formActivate
 * proposes the date and takes the track code from the track name; refresh and ShowAtgFilePrice
 * then fill the labels. While the window is visible, every model change runs refresh again. The
 * track code edit writes back into the model at once. The save button gathers the controls into an
 * AtgFileRequest for atgfile to check, build and save, then shows the saved path.
 */
#include "output/ui/AtgFileWindow.h"

#include "model/Model.h"
#include "output/AtgFile.h"
#include "widgets/BusyCursor.h"
#include "widgets/WidgetLook.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QSpinBox>

namespace {

// Picks a bold or a plain label; a width of -1 is passed on to look unchanged.
QLabel* label(QWidget* parent, const QString& name, const QString& text, int left, int top, bool bold = false,
              int width = -1) {
    return bold ? look::addBoldLabel(parent, name, text, left, top, width) : look::addLabel(parent, name, text, left, top, width);
}

QSpinBox* spin(QWidget* parent, const QString& name, int left, int top) {
    return look::addSpin(parent, name, left, top, 58, 1, 1);
}

// All line edits share a height of 21 pixels.
QLineEdit* edit(QWidget* parent, const QString& name, int left, int top, int width) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setGeometry(left, top, width, 21);
    return e;
}

}  // namespace

AtgFileWindow::AtgFileWindow(AppContext& ctx, const WindowSpec& spec) : ToolWindow(ctx, spec, QSize(252, 358)) {
    QWidget* c = client();
    c->setFont(look::arialPoints(8));

    label(c, QStringLiteral("Label1"), QStringLiteral("Filen ska innehålla"), 10, 6, true);
    allCoupons_ = look::addRadio(c, QStringLiteral("RadioButton1"), QString(), 10, 26);
    allCoupons_->setChecked(true);
    all_ = label(c, QStringLiteral("labelalla"), QStringLiteral("alla kuponger, 0 st"), 30, 27, false, 200);
    range_ = look::addRadio(c, QStringLiteral("RadioButton2"), QString(), 10, 51);
    first_ = spin(c, QStringLiteral("SpinEdit1"), 30, 48);
    label(c, QStringLiteral("Label2"), QStringLiteral("-"), 92, 51);
    last_ = spin(c, QStringLiteral("SpinEdit2"), 102, 48);
    label(c, QStringLiteral("Label3"), QStringLiteral("kupongerna"), 166, 51);
    // This group makes the two range buttons exclusive of each other. The multipliers get a group
    // of their own, so choosing in one does not clear the other.
    auto* rangeGroup = new QButtonGroup(this);
    rangeGroup->addButton(allCoupons_);
    rangeGroup->addButton(range_);

    label(c, QStringLiteral("Label4"), QStringLiteral("Tävlingsdag."), 10, 80);
    date_ = edit(c, QStringLiteral("Edit1"), 10, 96, 90);
    label(c, QStringLiteral("Label5"), QStringLiteral("åååå-mm-dd"), 10, 119);
    label(c, QStringLiteral("Label6"), QStringLiteral("Kolla datumet!"), 112, 80, true);
    const char* const hints[] = {"Söndag? Ändra om det", "behövs. Det måste stå", "på exakt rätt form. "};
    for (int i = 0; i < 3; ++i)
        label(c, QStringLiteral("Label%1").arg(7 + i), QString::fromUtf8(hints[i]), 112, 96 + 14 * i);

    label(c, QStringLiteral("Label10"), QStringLiteral("Antal system per kupong "), 10, 144);
    auto* multiplierGroup = new QButtonGroup(this);
    static const char* const kNames[7] = {"RBMulti1", "RBmulti2", "RBMulti5", "RBMulti10", "RBMulti20", "RBMulti50", "RBMulti100"};
    for (int i = 0; i < 7; ++i) {
        // Four buttons go on each row, 52 pixels apart: the sixth button (i 5) lands on row 1,
        // column 1, at left 62 and top 182.
        const int row = i / 4, column = i % 4;
        QRadioButton* r = look::addRadio(c, QString::fromLatin1(kNames[i]), QString::number(atgfile::kMultipliers[i]),
                                10 + 52 * column, 162 + 20 * row);
        multiplierGroup->addButton(r);
        multipliers_[i] = r;
        // Each click refreshes only this window's price, since that price depends on the
        // multiplier.
        connect(r, &QRadioButton::clicked, this, [this] { ShowAtgFilePrice(); });
    }
    // A multiplier is checked from the start, so multiplier() normally finds one.
    multipliers_[0]->setChecked(true);

    track_ = label(c, QStringLiteral("LabelBana"), QString(), 10, 208, true, 232);
    track_->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    label(c, QStringLiteral("Label11"), QStringLiteral("Bankod"), 10, 230);
    code_ = edit(c, QStringLiteral("EditBkod"), 60, 227, 40);
    code_->setAlignment(Qt::AlignCenter);
    // Only digits are accepted, and the empty text as well.
    code_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), code_));
    connect(code_, &QLineEdit::textChanged, this, &AtgFileWindow::codeEdited);
    label(c, QStringLiteral("Label12"), QStringLiteral("Bankoden hämtas med startlistorna. Fyll i"), 10, 252);
    label(c, QStringLiteral("Label13"), QStringLiteral("eller ändra bankoden om det behövs."), 10, 266);

    price_ = label(c, QStringLiteral("Pris"), QStringLiteral("Pris"), 10, 286, true, 232);
    QPushButton* save = look::addButton(c, QStringLiteral("Button1"), QStringLiteral("Spara filen"), 10, 304, 80, 25);
    connect(save, &QPushButton::clicked, this, &AtgFileWindow::saveClicked);
    label(c, QStringLiteral("Label14"), QStringLiteral("utan  bindestreck i filnamnet."), 96, 303);
    label(c, QStringLiteral("Label15"), QStringLiteral("Det lägger programmet till."), 96, 317);
    saved_ = edit(c, QStringLiteral("SparadFil"), 10, 334, 160);
    saved_->setReadOnly(true);
    connect(look::addButton(c, QStringLiteral("Button2"), QStringLiteral("Tillbaka"), 176, 333, 66, 23),
            &QPushButton::clicked, this, &QWidget::close);

    // Right of the client area, out of sight as laid out: the companion file
    // for the phone app is therefore not written from here.
    phone_ = new QCheckBox(QStringLiteral("Gör även en fil för Quoreltrav."), c);
    phone_->setObjectName(QStringLiteral("CBAndroid"));
    phone_->move(284, 26);
    const char* const phoneNotes[] = {"Systemet kan rättas med", "androidappen Quoreltrav.",
                                      "Filnamnet får tillägget \"-Andr.Q75\".", "Senast sparade fil:"};
    for (int i = 0; i < 4; ++i)
        label(c, QStringLiteral("Label%1").arg(16 + i), QString::fromUtf8(phoneNotes[i]), 284, 50 + 16 * i);

    // Updates are skipped while the window is hidden; formActivate refreshes it when it comes
    // back.
    connect(&model(), &Model::changed, this, [this](unsigned) {
        if (isVisible()) refresh();
    });
}

void AtgFileWindow::showEvent(QShowEvent* event) {
    ToolWindow::showEvent(event);
    centreOverMainWindow();
}

// Returns the value at the checked button's index in kMultipliers, or 1 when no button is checked.
int AtgFileWindow::multiplier() const {
    for (int i = 0; i < 7; ++i)
        if (multipliers_[i]->isChecked()) return atgfile::kMultipliers[i];
    return 1;
}

void AtgFileWindow::refresh() {
    Model& m = model();
    const int count = atgfile::AtgCouponCount(m);
    all_->setText(QStringLiteral("alla kuponger, ") + QString::number(count) + QStringLiteral(" st"));
    for (QSpinBox* s : {first_, last_}) {
        // The blocker keeps the spin box from signalling while setRange clamps its value.
        const QSignalBlocker block(s);
        s->setRange(1, count);
    }
    price_->setText(atgfile::PriceLabelText(atgfile::AtgFilePrice(m, multiplier())));
    track_->setText(m.TrackName);
    // The code is written only when it differs, so a refresh does not rewrite a code the edit
    // already shows.
    if (code_->text() != m.TrackCode) code_->setText(m.TrackCode);
}

void AtgFileWindow::formActivate() {
    Model& m = model();
    // The date is proposed when the window is opened; coming back to it (from
    // a message or the save dialog as well) keeps a date the user typed.
    if (!isVisible()) {
        // The proposed date goes into the model and the edit together. StartList is notified
        // because the shared game date has changed.
        m.GameDateText = atgfile::DateText(atgfile::ProposedGameDate(today()));
        date_->setText(m.GameDateText);
        m.notify(Model::StartList);
    }
    // An unknown track name leaves the current code as it is.
    if (const auto code = atgfile::TrackCodeForName(m.TrackName)) m.TrackCode = *code;
    refresh();
    ShowAtgFilePrice();
}

// Only the window's own label: the main window's price label is the system's
// stake, which the multiplier of one file does not change.
void AtgFileWindow::ShowAtgFilePrice() { price_->setText(atgfile::PriceLabelText(atgfile::AtgFilePrice(model(), multiplier()))); }

void AtgFileWindow::codeEdited(const QString& text) {
    Model& m = model();
    // The model takes every edit, even an unknown or empty code. The track name changes, and
    // StartList is notified, only when the code names a known track other than the current one.
    m.TrackCode = text;
    const auto name = atgfile::TrackNameForCode(text);
    if (name && *name != m.TrackName) {
        m.TrackName = *name;
        m.notify(Model::StartList);
    }
    // With an unknown code the label keeps showing the previous name.
    track_->setText(m.TrackName);
}

void AtgFileWindow::saveClicked() {
    Model& m = model();
    atgfile::AtgFileRequest r;
    r.allCoupons = allCoupons_->isChecked();
    r.first = first_->value();
    r.last = last_->value();
    r.date = date_->text();
    r.multiplier = multiplier();
    // The phone checkbox starts unchecked and is passed on as read.
    r.phoneFile = phone_->isChecked();
    // A refused request has already shown its notice, so nothing further happens.
    if (!atgfile::CheckAtgFileRequest(m, r)) return;
    const atgfile::AtgFileContent content = [&] {
        // The busy cursor lives only inside the lambda, so it is gone before the save dialog
        // opens.
        const BusyCursor busy;
        return atgfile::BuildAtgFile(m, r);
    }();
    // The saved path is shown only when a file was written.
    if (const auto path = atgfile::SaveAtgFile(m, content, r.phoneFile)) saved_->setText(*path);
}
