/*
 * A tool window for editing the other conditions: a grid of numbers 1..15 against counts 0..7,
 * cells for repeat and odd counts, three scrolling columns of number groups with leg bounds and
 * mode boxes, and three pair levels. Each click or edit calls a Toggle or Set function on the
 * Model at once. The window redraws itself when Model emits changed with the Conditions flag.
 * While redrawing, painting_ and QSignalBlocker keep the controls' own signals from writing back.
 * The scroll bar rullist_ picks which three groups the columns show, and groupOfColumn turns a
 * column into a group number at the moment it is used.
 */
#include "conditions/ui/OtherConditionsWindow.h"

#include "conditions/OtherConditions.h"
#include "model/Colours.h"
#include "model/Model.h"
#include "widgets/WidgetLook.h"
#include "widgets/WindowLookup.h"

#include <QCheckBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>

#include <algorithm>

namespace {

const QColor kCream(255, 255, 232);
const QColor kRed = colours::fromBgr(colours::clRed);
const QColor kLime = colours::fromBgr(colours::clLime);
const QColor kYellow = colours::fromBgr(colours::clYellow);
const QColor kSilver = colours::fromBgr(colours::clSilver);

// Returns early when both roles already hold the wanted colours, so a repaint that runs over every
// cell only gives new palettes to the cells that changed.
void paint(QLabel* l, const QColor& background, const QColor& text = Qt::black) {
    QPalette pal = l->palette();
    if (pal.color(QPalette::Window) == background && pal.color(QPalette::WindowText) == text) return;
    pal.setColor(QPalette::Window, background);
    pal.setColor(QPalette::WindowText, text);
    l->setPalette(pal);
}

// The tops of the repeat and odd cells for counts 7 down to 1.
int countTop(int k) { return 324 + 14 * (7 - k); }

}  // namespace

// The base handler runs first. Only a left-button press emits clicked, so a right or middle press
// toggles nothing. The click takes effect on press, not on release.
void OtherClickLabel::mousePressEvent(QMouseEvent* event) {
    QLabel::mousePressEvent(event);
    if (event->button() == Qt::LeftButton) emit clicked();
}

// Builds every control at a fixed pixel position and wires each one to a Model function. It then
// subscribes to Model::changed and paints once from the model.
OtherConditionsWindow::OtherConditionsWindow(AppContext& ctx, const WindowSpec& spec)
    : ToolWindow(ctx, spec, QSize(277, 492)) {
    client()->setFont(look::arialPixels(13));
    Model& m = model();

    addLabel(QStringLiteral("Label1"), QStringLiteral("Antal nr"), 3, 29, 137, 17)->setFont(look::arialPixels(13));
    // Row n is a start number and column k a count. For example n=3, k=2 sits at left 20+13*2=46,
    // top 48+15*2=78, named "ovrn32". A click toggles NumberOccurrenceForbidden[n][k], which
    // repaintFromModel shows as red or lime.
    for (int n = 1; n <= 15; ++n) {
        QLabel* head = addLabel(QStringLiteral("Label%1").arg(n + 1), QString::number(n), 3, 48 + 15 * (n - 1), 15, 14);
        head->setFont(look::arialPixels(11, true));
        head->setAlignment(Qt::AlignCenter);
        paint(head, kCream);
        for (int k = 0; k <= 7; ++k) {
            OtherClickLabel* cell = addCell(QStringLiteral("ovrn%1%2").arg(n).arg(k), QString::number(k), 20 + 13 * k,
                                            48 + 15 * (n - 1), 12, 14);
            cell->setFont(look::arialPixels(11, true));
            occurrence_[n][k] = cell;
            connect(cell, &OtherClickLabel::clicked, this, [this, n, k] { ToggleNumberOccurrence(model(), n, k); });
        }
    }
    // The legend uses the same red and lime that repaintFromModel gives to banned and allowed
    // cells.
    paint(addLabel(QStringLiteral("Label202"), QStringLiteral(" Förbjudet "), 21, 274), kRed);
    paint(addLabel(QStringLiteral("Label203"), QStringLiteral(" Tillåtet "), 73, 274), kLime);
    for (const char* name : {"Label202", "Label203"})
        client()->findChild<QLabel*>(QLatin1String(name))->setFont(look::arialPixels(11));

    addLabel(QStringLiteral("Label17"), QStringLiteral("Nr, antal"), 27, 293)->setFont(look::arialPixels(12));
    addLabel(QStringLiteral("Label18"), QStringLiteral("lika"), 25, 306)->setFont(look::arialPixels(12));
    addLabel(QStringLiteral("Label19"), QStringLiteral("udda"), 49, 306)->setFont(look::arialPixels(12));
    // Repeat cells exist only for counts 1..7, stacked by countTop with 7 at the top. Each toggles
    // RepeatCountBans[k].
    for (int k = 1; k <= 7; ++k) {
        OtherClickLabel* cell = addCell(QStringLiteral("LL%1").arg(k), QString::number(k), 28, countTop(k), 13, 14);
        cell->setFont(look::arialPixels(12));
        repeat_[k] = cell;
        connect(cell, &OtherClickLabel::clicked, this, [this, k] { ToggleRepeatCountBan(model(), k); });
    }
    // Odd cells cover 0..7. Count 0 has no countTop slot and sits at 421, 13 pixels below count 1
    // at 324+14*6=408. Each toggles OddCountBans[k].
    for (int k = 0; k <= 7; ++k) {
        OtherClickLabel* cell =
            addCell(QStringLiteral("LU%1").arg(k), QString::number(k), 57, k == 0 ? 421 : countTop(k), 13, 15);
        cell->setFont(look::arialPixels(12));
        odd_[k] = cell;
        connect(cell, &OtherClickLabel::clicked, this, [this, k] { ToggleOddCountBan(model(), k); });
    }
    // Shown only while RepeatCountBans[1] is set; repaintFromModel decides this and sets the text.
    labelPar_ = addLabel(QStringLiteral("LabelPar"), QStringLiteral("Minst 2 lika nr"), 8, 442, 100, 15);
    labelPar_->setFont(look::arialPixels(11));

    // Range 0..17 with column r showing group value+r, so groups 1..20 can be reached: value 0
    // shows groups 1..3, value 17 shows 18..20. Moving it redraws only the group columns.
    rullist_ = new QScrollBar(Qt::Horizontal, client());
    rullist_->setObjectName(QStringLiteral("Rullist"));
    rullist_->setGeometry(155, 10, 111, 16);
    rullist_->setRange(0, 17);
    rullist_->setPageStep(1);
    connect(rullist_, &QScrollBar::valueChanged, this, [this] { showGroupColumns(); });

    label160_ = addLabel(QStringLiteral("Label160"), NumberGroupCountText(m), 155, 29, 112, 17);
    label160_->setFont(look::arialPixels(12));
    paint(label160_, kCream);
    // The clicked lambda asks groupOfColumn at click time, so after scrolling the same cell
    // toggles another group. For example, scroll value 5 and column 2 give group 7.
    for (int n = 1; n <= 15; ++n) {
        for (int r = 1; r <= 3; ++r) {
            OtherClickLabel* cell = addCell(QStringLiteral("ovrvlk%1%2").arg(n).arg(r), QString::number(n),
                                            155 + 38 * (r - 1), 48 + 15 * (n - 1), 36, 14);
            cell->setFont(look::arialPixels(11, true));
            groupCells_[n][r] = cell;
            connect(cell, &OtherClickLabel::clicked, this,
                    [this, n, r] { ToggleNumberGroupMember(model(), n, groupOfColumn(r)); });
        }
    }
    addLabel(QStringLiteral("Label159"), QStringLiteral("Högst"), 115, 294);
    addLabel(QStringLiteral("Label191"), QStringLiteral("Lägst"), 112, 316);
    addLabel(QStringLiteral("Label153"), QStringLiteral("Krav"), 112, 338);
    addLabel(QStringLiteral("Label192"), QStringLiteral("Ta bort"), 113, 357);
    // Both tables are indexed by column 1..3; entry 0 is unused.
    const int lefts[] = {0, 155, 193, 232};
    const int boxLefts[] = {0, 164, 202, 240};
    for (int r = 1; r <= 3; ++r) {
        auto spin = [&](const QString& name, int top, int max, int value) {
            // One typed character at most.
            auto* s = new ConditionSpinEdit(client(), max, 1);
            s->setObjectName(name);
            s->setGeometry(lefts[r], top, 37, 22);
            s->setValue(value);
            return s;
        };
        // The high bound starts at 7 with maximum 7, and the low bound at 0 with maximum 15. These
        // setValue calls run before the connects below, so building the controls writes nothing to
        // the model.
        high_[r] = spin(QStringLiteral("ovrh%1").arg(r), 290, 7, 7);
        low_[r] = spin(QStringLiteral("ovrl%1").arg(r), 313, 15, 0);
        // The group is resolved through groupOfColumn when the value changes, so a bound always
        // goes to the group the column shows now.
        connect(high_[r], &QSpinBox::valueChanged, this,
                [this, r](int v) { SetNumberGroupMaxLegs(model(), groupOfColumn(r), v); });
        connect(low_[r], &QSpinBox::valueChanged, this,
                [this, r](int v) { SetNumberGroupMinLegs(model(), groupOfColumn(r), v); });
        auto box = [&](const QString& name, int left, int top) {
            auto* b = new QCheckBox(client());
            b->setObjectName(name);
            b->setGeometry(left, top, 17, 17);
            return b;
        };
        krav_[r] = box(QStringLiteral("ovrk%1").arg(r), boxLefts[r], 338);
        taBort_[r] = box(QStringLiteral("ovrtb%1").arg(r), boxLefts[r], 357);
        // toggled also fires for programmatic changes, so both boxes go through modeClicked. That
        // method ignores calls while painting_ is set.
        connect(krav_[r], &QCheckBox::toggled, this, [this, r] { modeClicked(r, true); });
        connect(taBort_[r], &QCheckBox::toggled, this, [this, r] { modeClicked(r, false); });
    }

    addLabel(QStringLiteral("Label25"), QStringLiteral("Par"), 126, 384);
    // The level headings stand 38 pixels apart, over their check boxes; at the
    // window's 13-pixel font each is wider than that and they run together
    // ("minst 1minst 2"), so they take the 11 pixels of the cells and legend.
    for (int i = 1; i <= 3; ++i) {
        // Heading i stands at 157+38*(i-1), that is 157, 195 and 233, over the level boxes.
        QLabel* level = addLabel(QStringLiteral("Label%1").arg(19 + i), QStringLiteral("minst %1").arg(i), 157 + 38 * (i - 1), 384);
        level->setFont(look::arialPixels(11));
        level->adjustSize();
    }
    addLabel(QStringLiteral("Label23"), QStringLiteral("Krav"), 114, 403);
    addLabel(QStringLiteral("Label24"), QStringLiteral("Ta bort"), 114, 422);
    const int pairLefts[] = {0, 166, 204, 242};
    for (int i = 1; i <= 3; ++i) {
        // Makes a Krav box and a Ta bort box for each level i, named "par1k", "par1tb" and so on.
        // Both go through pairClicked with the kind that was clicked.
        for (bool krav : {true, false}) {
            auto* b = new QCheckBox(client());
            b->setObjectName(QStringLiteral("par%1%2").arg(i).arg(krav ? QStringLiteral("k") : QStringLiteral("tb")));
            b->setGeometry(pairLefts[i], krav ? 403 : 422, 17, 17);
            (krav ? pairKrav_ : pairTaBort_)[i] = b;
            connect(b, &QCheckBox::toggled, this, [this, i, krav] { pairClicked(i, krav); });
        }
    }

    auto button = [&](const QString& name, const QString& text, int left, int top, int width, int height) {
        return look::addButton(client(), name, text, left, top, width, height);
    };
    connect(button(QStringLiteral("Button3"), QStringLiteral("Beräkna radantal"), 110, 445, 108, 25),
            &QPushButton::clicked, this, [this] { BuildFromConditionWindow(model()); });
    connect(button(QStringLiteral("Button1"), QStringLiteral("Tillbaka"), 217, 445, 54, 25), &QPushButton::clicked,
            this, [this] { close(); });
    // The form colour is applied only when chooseInto reports true.
    connect(button(QStringLiteral("Button16"), QStringLiteral("Ändra färg"), 110, 469, 71, 20), &QPushButton::clicked,
            this, [this] {
                if (colourDialog_.chooseInto(model().OtherConditionFormColor)) applyFormColour();
            });
    // Puts the default colour back into the model and repaints the ground.
    connect(button(QStringLiteral("Button4"), QStringLiteral("Grundfärg"), 180, 469, 70, 20), &QPushButton::clicked,
            this, [this] {
                model().OtherConditionFormColor = colours::DefaultOtherConditionFormColor;
                applyFormColour();
            });

    // Only a change carrying the Conditions flag repaints; other change kinds are ignored here.
    connect(&m, &Model::changed, this, [this](unsigned changes) {
        if (changes & Model::Conditions) repaintFromModel();
    });
    repaintFromModel();
}

// Centred text with an auto-filled ground, so the Window colour that paint() sets shows as the
// cell's colour.
OtherClickLabel* OtherConditionsWindow::addCell(const QString& name, const QString& text, int left, int top, int width,
                                                int height) {
    auto* l = new OtherClickLabel(text, client());
    l->setObjectName(name);
    l->setGeometry(left, top, width, height);
    l->setAlignment(Qt::AlignCenter);
    l->setAutoFillBackground(true);
    return l;
}

// Auto-fill is on but the Window colour is transparent, so the form colour shows through. A later
// paint() call can still give a label its own ground, as the headings and legend get.
QLabel* OtherConditionsWindow::addLabel(const QString& name, const QString& text, int left, int top, int width,
                                        int height) {
    QLabel* l = look::addLabel(client(), name, text, left, top, width, height);
    l->setAutoFillBackground(true);
    QPalette pal = l->palette();
    pal.setColor(QPalette::Window, Qt::transparent);
    l->setPalette(pal);
    return l;
}

// Scroll value 0..17 plus r 1..3 gives groups 1..20.
int OtherConditionsWindow::groupOfColumn(int r) const { return rullist_->value() + r; }

// The model keeps the colour in BGR form; fromBgr converts it before it goes into the client's
// palette.
void OtherConditionsWindow::applyFormColour() {
    QPalette pal = client()->palette();
    pal.setColor(QPalette::Window, colours::fromBgr(model().OtherConditionFormColor));
    client()->setPalette(pal);
}

// Places the window relative to the main window when one exists and is not this window. The scroll
// bar is reset to 0 under a blocker so that showGroupColumns runs only once, inside
// repaintFromModel. ResetConditionEditGuard is called after the repaint.
void OtherConditionsWindow::formActivate() {
    applyFormColour();
    if (ToolWindow* main = windows().mainWindow(); main && main != this) move(main->pos() + QPoint(477, 99));
    {
        const QSignalBlocker block(rullist_);
        rullist_->setValue(0);
    }
    repaintFromModel();
    ResetConditionEditGuard(model());
}

// painting_ stays set for the whole pass, so handlers reached through signals that are not blocked
// do nothing.
void OtherConditionsWindow::repaintFromModel() {
    const Model& m = model();
    painting_ = true;
    for (int i = 1; i <= 3; ++i) {
        const QSignalBlocker a(pairKrav_[i]), b(pairTaBort_[i]);
        const int v = m.PairConditions[i];
        // 0 clears both boxes, 1 checks Krav and 2 checks Ta bort. Any other stored value leaves
        // the boxes as they were.
        if (v == 0 || v == 1 || v == 2) {
            pairKrav_[i]->setChecked(v == 1);
            pairTaBort_[i]->setChecked(v == 2);
        }
    }
    for (int k = 1; k <= 7; ++k) paint(repeat_[k], m.RepeatCountBans[k] != 0 ? kRed : kLime);
    labelPar_->setText(PairLabelText(m));
    labelPar_->setVisible(m.RepeatCountBans[1] != 0);
    for (int k = 0; k <= 7; ++k) paint(odd_[k], m.OddCountBans[k] != 0 ? kRed : kLime);
    for (int n = 1; n <= 15; ++n)
        for (int k = 0; k <= 7; ++k) paint(occurrence_[n][k], m.NumberOccurrenceForbidden[n][k] != 0 ? kRed : kLime);
    label160_->setText(NumberGroupCountText(m));
    // showGroupColumns saves and restores painting_ rather than clearing it, so the flag stays set
    // until the end of this method.
    showGroupColumns();
    painting_ = false;
}

// Called both from repaintFromModel and on its own when the scroll bar moves. That is why it saves
// the caller's painting_ and restores it instead of resetting it.
void OtherConditionsWindow::showGroupColumns() {
    const Model& m = model();
    const bool was = painting_;
    painting_ = true;
    for (int r = 1; r <= 3; ++r) {
        const int g = groupOfColumn(r);
        for (int n = 1; n <= 15; ++n) {
            // Only the value 1 counts as a member. A member shows black on yellow; any other value
            // shows silver on white.
            const bool member = m.NumberGroupMember[n][g] == 1;
            paint(groupCells_[n][r], member ? kYellow : Qt::white, member ? Qt::black : kSilver);
        }
        const QSignalBlocker a(high_[r]), b(low_[r]), c(krav_[r]), d(taBort_[r]);
        // Only a changed value is put in, so that a text being typed stays.
        if (high_[r]->value() != m.NumberGroupMaxLegs[g]) high_[r]->setValue(m.NumberGroupMaxLegs[g]);
        if (low_[r]->value() != m.NumberGroupMinLegs[g]) low_[r]->setValue(m.NumberGroupMinLegs[g]);
        // Each mode box is checked only when its stored value is exactly 1.
        krav_[r]->setChecked(m.NumberGroupRequire[g] == 1);
        taBort_[r]->setChecked(m.NumberGroupRemove[g] == 1);
    }
    painting_ = was;
}

// Krav and Ta bort exclude each other. When both are checked, the box that was not just clicked is
// cleared silently and both states are then sent. For example, with Krav on, checking Ta bort
// clears Krav and sends (false, true). Unchecking a box sends (false, false).
void OtherConditionsWindow::modeClicked(int r, bool kravClicked) {
    if (painting_) return;
    if (krav_[r]->isChecked() && taBort_[r]->isChecked()) {
        QCheckBox* other = kravClicked ? taBort_[r] : krav_[r];
        const QSignalBlocker block(other);
        other->setChecked(false);
    }
    SetNumberGroupModes(model(), groupOfColumn(r), krav_[r]->isChecked(), taBort_[r]->isChecked());
}

void OtherConditionsWindow::pairClicked(int i, bool kravClicked) {
    if (painting_) return;
    if (pairKrav_[i]->isChecked() && pairTaBort_[i]->isChecked()) {
        QCheckBox* other = kravClicked ? pairTaBort_[i] : pairKrav_[i];
        const QSignalBlocker block(other);
        other->setChecked(false);
    }
    // Ta bort gives 2, Krav 1 and neither 0, the same coding that repaintFromModel reads back.
    const int value = pairTaBort_[i]->isChecked() ? 2 : pairKrav_[i]->isChecked() ? 1 : 0;
    SetPairCondition(model(), i, value);
}
