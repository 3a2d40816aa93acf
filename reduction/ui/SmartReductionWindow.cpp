/*
 * Builds the smart-reduction window and keeps it in step with the model. It has four grids of 7
 * legs by 15 horses: public shares, multi-coupon shares, editable points and reduced-system
 * shares, followed by settings groups and action buttons. Typed points reach the model through
 * storeCell when a cell is left. Each action first calls storeEditedCell, so a value typed but not
 * yet stored is counted. Model::changed repaints rank colours and results. construct runs
 * ConstructSmartSystem with a poll callback that enters the busy state on its first call and shows
 * the growing row count. A hidden leg is shown by cover frames raised over its cells.
 */
#include "reduction/ui/SmartReductionWindow.h"

#include "charts/ShareGrid.h"
#include "model/Colours.h"
#include "model/Model.h"
#include "reduction/SmartPoints.h"
#include "reduction/SmartReduction.h"
#include "reduction/ui/BusyRun.h"
#include "model/StartListChecks.h"
#include "widgets/WidgetLook.h"
#include "widgets/WindowLookup.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QValidator>

#include <optional>

namespace {

const QColor kWindowColour(255, 255, 200);
const QColor kCoverColour(255, 255, 232);

// The four grids: the left edge of leg 1, the step between legs, the cell
// width, the horse-number columns and the heading.
struct Grid {
    // The family letter begins every cell's object name and decides which cell array receives the
    // cell.
    char family;
    int left, step, width;
    int numbers[2];  // left edges of the horse-number columns; 0 = none
    const char* heading;
};
// Worked for 's': leg 7 starts at 40 + 20 × 6 = 160 and, 19 wide, ends at 179, with horse numbers
// at 20 and 181 on both sides. In the 'p' grid the step equals the width, so those edits touch.
const Grid kGrids[] = {
    {'s', 40, 20, 19, {20, 181}, "RA75-Procent"},
    {'o', 201, 21, 20, {349, 0}, "Flerkupongsystem [%]"},
    {'p', 369, 27, 27, {560, 0}, "Poäng, ange 0 - 100"},
    {'r', 580, 21, 20, {728, 0}, "Reducerat system [%]"},
};
constexpr int kCellTop = 73;
constexpr int kRowStep = 15;
constexpr int kCellHeight = 14;
// Row 1 starts at 73 and row 15 at 73 + 15 × 14 = 283, ending at 297. A 15 px step with 14 px
// cells leaves the one-pixel rule between rows.
int rowTop(int h) { return kCellTop + kRowStep * (h - 1); }

// The restriction switches of "Aktiva begränsningar", two columns of three.
struct Switch {
    const char* name;
    const char* caption;
    bool ticked;
    int column, row;
};
// Placed at 8 + 92 × column and 18 + 22 × row inside the group; the ticked flag is only the
// starting state.
const Switch kSwitches[] = {
    {"CBVinnare", "Vinnare", true, 0, 0},     {"CBVillkor", "Villkor", true, 0, 1},
    {"CBABCD", "ABCD-listan", true, 0, 2},    {"CBStartnr", "Startnummer", false, 1, 0},
    {"CBChans", "Poängvillkor", false, 1, 1}, {"CBovrigt", "Övrigt", false, 1, 2},
};

QFrame* addShape(QWidget* parent, const QString& name, const QRect& r, const QColor& colour) {
    auto* f = new QFrame(parent);
    if (!name.isEmpty()) f->setObjectName(name);
    f->setGeometry(r);
    look::fillBackground(f, colour);
    return f;
}

QLabel* cellLabel(QWidget* parent, const QString& name, const QString& text, const QRect& r, const QColor& colour) {
    QLabel* l = look::addLabel(parent, name, text, r.x(), r.y(), r.width(), r.height());
    l->setAlignment(Qt::AlignCenter);
    l->setFont(look::arialPixels(11));
    look::fillBackground(l, colour);
    return l;
}

// Leaves the palette alone when the colour is already set, so paintRanks can run over all 105
// edits without resetting palettes that did not change.
void setEditBackground(QLineEdit* e, const QColor& c) {
    QPalette pal = e->palette();
    if (pal.color(QPalette::Base) == c) return;
    pal.setColor(QPalette::Base, c);
    e->setPalette(pal);
}

// Holds "Antal rader:" to the rule of RowCountEdited: refuses the keys and
// pastes it refuses, shows the count it puts back selected, and warns on
// leaving an odd form. A notice box takes the focus too: only a move within
// the window warns.
class RowCountValidator : public QValidator {
public:
    // The edit becomes the validator's parent and owner. before_ starts from the edit's text so
    // that the first key has something to compare against.
    RowCountValidator(ExitLineEdit* edit, Model& m) : QValidator(edit), model_(m), before_(edit->text()) {
        edit->setValidator(this);
        // After any change, RowCountEdited may return a text to show instead. It is written with
        // signals blocked and selected, so the next key replaces it. before_ is taken after that
        // rewrite, so validate compares against what is really shown.
        connect(edit, &QLineEdit::textChanged, this, [this, edit](const QString& text) {
            if (const std::optional<QString> shown = RowCountEdited(model_, text)) {
                const QSignalBlocker block(edit);
                edit->setText(*shown);
                edit->selectAll();
            }
            before_ = edit->text();
        });
        // Sets the text back before the notice is raised. The notice takes the focus and fires
        // another focus-out, but with inWindow false, so it does not warn again.
        edit->onExit = [this, edit](bool inWindow) {
            if (!inWindow || !RowCountNoticeOnLeaving(model_, edit->text())) return;
            edit->setText(RowCountText(model_));
            model_.dialogs().notice(kMsgRowCount);
        };
    }
    // Only Invalid or Acceptable is returned, never Intermediate, so every key that passes is
    // taken at once.
    State validate(QString& input, int&) const override {
        return RowCountKeyRefused(model_, before_, input) ? Invalid : Acceptable;
    }

private:
    Model& model_;
    QString before_;  // the edit's text before the key
};

}  // namespace

void ExitLineEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // Focus lost to another window or a popup counts as leaving the window, and any other reason,
    // such as Tab or a click inside it, counts as staying. This is what keeps the notice box from
    // starting a second warning.
    const bool inWindow = event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason;
    if (onExit) onExit(inWindow);
}

// Grids are built before the controls, and the model is connected only after both exist, because
// the handlers touch cells and labels from both.
SmartReductionWindow::SmartReductionWindow(AppContext& ctx, const WindowSpec& spec) : ToolWindow(ctx, spec, QSize(768, 540)) {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(size());
    centreWhenFirstShown();
    look::fillBackground(client(), kWindowColour);
    client()->setFont(look::arialPixels(12));
    buildGrids();
    buildControls();
    connect(&model(), &Model::changed, this, [this](unsigned changes) {
        // changes is a bit mask, so one signal can carry both Ranks and Results.
        if (changes & Model::Ranks) paintRanks();
        if (changes & Model::Results) {
            showResults();
            // Runs after showResults, so the row count is compared with the results just shown.
            followRowCount();
        }
    });
}

QPushButton* SmartReductionWindow::button(QWidget* parent, const QString& name, const QString& caption, int left,
                                          int top, int width, int height) {
    return look::addButton(parent, name, caption, left, top, width, height);
}

void SmartReductionWindow::buildGrids() {
    QWidget* c = client();
    // The maroon ground shows as one-pixel rules between the cells.
    addShape(c, QStringLiteral("Shapex"), QRect(18, 38, 730, 261), colours::fromBgr(colours::clMaroon));
    // Covers the ground under the points grid (369 to 558, 73 to 297), where the edits touch and
    // there are no rules to show.
    addShape(c, QStringLiteral("Shape6"), QRect(369, 73, 189, 224), kCoverColour);

    for (const Grid& g : kGrids) {
        QLabel* heading = look::addLabel(c, QString(), QString::fromUtf8(g.heading), g.left, 18);
        heading->setFont(look::arialPixels(12, true));
        heading->adjustSize();
        // Worked for 's': 20 × 6 + 19 = 139, so "Avdelning" spans 40 to 179, over all seven legs.
        const int span = g.step * 6 + g.width;
        cellLabel(c, QString(), QStringLiteral("Avdelning"), QRect(g.left, 39, span, kCellHeight), kWindowColour);
        for (int column : g.numbers) {
            if (column == 0) continue;
            // The window colour covers the ground above the horse numbers.
            addShape(c, QString(), QRect(column, 38, 19, kCellTop - 38), kWindowColour);
            for (int h = 1; h <= 15; ++h)
                cellLabel(c, QString(), QString::number(h), QRect(column, rowTop(h), 19, kCellHeight), kWindowColour);
        }
        for (int leg = 1; leg <= 7; ++leg) {
            const int left = g.left + g.step * (leg - 1);
            // The points grid gets leg buttons instead of leg labels. Each is placed one pixel
            // right of its column, e.g. leg 3 at 370 + 54 = 424.
            if (g.family == 'p') {
                QPushButton* b = button(c, QStringLiteral("Button%1").arg(12 + leg), QString::number(leg), 370 + 27 * (leg - 1),
                                        54, 24, 16);
                b->setFont(look::arialPixels(11));
                connect(b, &QPushButton::clicked, this, [this, leg] { showLegList(leg); });
            } else {
                cellLabel(c, QString(), QString::number(leg), QRect(left, 55, g.width, kCellHeight), kWindowColour);
            }
            for (int h = 1; h <= 15; ++h) {
                // Legs are single digits, so "p315" can only be leg 3, horse 15.
                const QString name = QStringLiteral("%1%2%3").arg(QLatin1Char(g.family)).arg(leg).arg(h);
                if (g.family == 'p') {
                    auto* e = new ExitLineEdit(QStringLiteral("   0"), c);
                    e->setObjectName(name);
                    e->setGeometry(left, rowTop(h) - 1, g.width, 16);
                    e->setFont(look::arialPixels(12));
                    e->setTextMargins(0, 0, 0, 0);
                    setEditBackground(e, Qt::white);
                    // Stores on every kind of focus loss, whichever the reason.
                    e->onExit = [this, leg, h](bool) { storeCell(leg, h); };
                    // A button's action sees a typed value even where the
                    // press did not take the focus first.
                    connect(e, &QLineEdit::textEdited, this, [this, leg, h] {
                        // textEdited fires only on typing, never on setText. When typing starts in
                        // a new cell, the cell typed in before is stored first, so at most one
                        // cell is ever pending.
                        if (editedLeg_ != 0 && (editedLeg_ != leg || editedHorse_ != h)) storeCell(editedLeg_, editedHorse_);
                        editedLeg_ = leg;
                        editedHorse_ = h;
                    });
                    p_[leg][h] = e;
                    // An edit cell needs no label, so the rest of the loop is skipped.
                    continue;
                }
                // Multi-coupon cells start padded like the edits; the other grids start at plain
                // "0".
                const QString text = g.family == 'o' ? QStringLiteral("   0") : QStringLiteral("0");
                QLabel* l = cellLabel(c, name, text, QRect(left, rowTop(h), g.width, kCellHeight), Qt::white);
                (g.family == 's' ? s_ : g.family == 'o' ? o_ : r_)[leg][h] = l;
            }
        }
    }
    // The edit boxes come in tab order down each leg.
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h) {
            // Tab goes down a leg and then on to horse 1 of the next leg; leg 7, horse 15 ends the
            // chain.
            QWidget* next = h < 15 ? p_[leg][h + 1] : (leg < 7 ? p_[leg + 1][1] : nullptr);
            if (next) QWidget::setTabOrder(p_[leg][h], next);
        }
    // The covers of a hidden leg, one in each share grid.
    for (int leg = 1; leg <= 7; ++leg)
        for (int grid = 1; grid <= 3; ++grid) {
            // Covers index 1 and 2 map to 's' and 'o' and index 3 maps to 'r'. The points grid
            // gets no cover, because showLeg hides its edits instead.
            const Grid& g = kGrids[grid == 3 ? 3 : grid - 1];
            QFrame* f = addShape(c, QStringLiteral("Lock%1%2").arg(leg).arg(grid),
                                 QRect(g.left + g.step * (leg - 1), kCellTop, g.width, 224), kCoverColour);
            // Created after the cells, so a cover already lies above them when shown; showLeg
            // raises it anyway.
            f->hide();
            locks_[leg][grid] = f;
        }
}

void SmartReductionWindow::buildControls() {
    QWidget* c = client();
    Model& m = model();

    connect(button(c, QStringLiteral("Button20"), QStringLiteral("?"), 530, 15, 20, 18), &QPushButton::clicked, this,
            [this] { windows().open(QStringLiteral("InfoVchans")); });

    // Each button that changes points stores the pending cell first; otherwise the transfer would
    // be followed by a stale value, or the edit would overwrite it.
    connect(button(c, QStringLiteral("Button2"), QStringLiteral("Överför till poäng"), 40, 304, 139, 22),
            &QPushButton::clicked, this, [this] {
                storeEditedCell();
                PublicSharesIntoPoints(model());
                showPoints(CellForm::Padded);
            });
    connect(button(c, QStringLiteral("Button3"), QStringLiteral("Beräkna"), 201, 304, 146, 22), &QPushButton::clicked,
            this, [this] { computeMultiCouponShares(); });
    connect(button(c, QStringLiteral("Button4"), QStringLiteral("Överför till poäng"), 201, 330, 146, 22),
            &QPushButton::clicked, this, [this] {
                storeEditedCell();
                MultiCouponSharesIntoPoints(model());
                // Takes the texts of the 'o' labels as they stand, not numbers from the model.
                showPointsFromLabels('o');
            });
    connect(button(c, QStringLiteral("Button6"), QStringLiteral("Neutral"), 369, 304, 189, 22), &QPushButton::clicked,
            this, [this] {
                storeEditedCell();
                NeutralPoints(model());
                showPoints(CellForm::Plain);
            });
    connect(button(c, QStringLiteral("Button10"), QStringLiteral("Överför till poäng"), 580, 304, 146, 22),
            &QPushButton::clicked, this, [this] {
                storeEditedCell();
                ReducedSharesIntoPoints(model());
                showPointsFromLabels('r');
            });

    auto* legs = new QGroupBox(QStringLiteral("Visa avd"), c);
    legs->setObjectName(QStringLiteral("GroupBox5"));
    legs->setGeometry(369, 328, 189, 38);
    for (int leg = 1; leg <= 7; ++leg) {
        auto* box = new QCheckBox(QString::number(leg), legs);
        box->setObjectName(QStringLiteral("CheckBox%1").arg(leg));
        box->setGeometry(6 + 26 * (leg - 1), 16, 26, 18);
        box->setChecked(true);
        connect(box, &QCheckBox::clicked, this, [this, leg](bool on) { showLeg(leg, on); });
        legBoxes_[leg] = box;
    }

    hintBox_ = new QCheckBox(c);
    hintBox_->setObjectName(QStringLiteral("CheckBox8"));
    hintBox_->setGeometry(20, 334, 16, 16);
    hintBox_->setChecked(true);
    connect(hintBox_, &QCheckBox::clicked, this, [this](bool on) {
        hintsEnabled_ = on;
        setHorseHints();
    });
    hintLabel_ = look::addLabel(c, QStringLiteral("Label22"),
                                QStringLiteral("Visa häst- och kusknamn när muspekaren är över startnr"), 38, 330, 160, 40);
    hintLabel_->setWordWrap(true);
    hintLabel_->setFont(look::arialPixels(11));

    // The blue rule between the grids and the settings.
    addShape(c, QStringLiteral("Bevel1"), QRect(0, 371, 768, 1), QColor(0, 0, 255));

    auto* limits = new QGroupBox(QStringLiteral("Aktiva begränsningar"), c);
    limits->setObjectName(QStringLiteral("GroupBox3"));
    limits->setGeometry(18, 381, 196, 89);
    QCheckBox** boxes[] = {&cbVinnare_, &cbVillkor_, &cbAbcd_, &cbStartnr_, &cbChans_, &cbOvrigt_};
    for (size_t i = 0; i < std::size(kSwitches); ++i) {
        const Switch& s = kSwitches[i];
        auto* box = new QCheckBox(QString::fromUtf8(s.caption), limits);
        box->setObjectName(QString::fromLatin1(s.name));
        box->setGeometry(8 + 92 * s.column, 18 + 22 * s.row, 90, 20);
        box->setChecked(s.ticked);
        *boxes[i] = box;
    }

    auto* points = new QGroupBox(QStringLiteral("Överför poängvillkor till poäng"), c);
    points->setObjectName(QStringLiteral("GroupBox4"));
    points->setGeometry(220, 381, 196, 89);
    look::addLabel(points, QStringLiteral("Label3"), QStringLiteral("Villkor nr"), 8, 26);
    ecvnr_ = new QSpinBox(points);
    ecvnr_->setObjectName(QStringLiteral("Ecvnr"));
    ecvnr_->setRange(1, 100);
    ecvnr_->setValue(1);
    ecvnr_->setGeometry(70, 22, 52, 22);
    // The clamp keeps the comment index within 1 to 100 even if the spin range changes.
    connect(ecvnr_, &QSpinBox::valueChanged, this,
            [this](int n) { ecvnrKomm_->setText(model().PointConditionComment[std::clamp(n, 1, 100)]); });
    connect(button(points, QStringLiteral("Button9"), QStringLiteral("Läs in"), 128, 21, 60, 24), &QPushButton::clicked,
            this, [this] {
                storeEditedCell();
                PointConditionIntoPoints(model(), ecvnr_->value());
                showPoints(CellForm::Padded);
            });
    ecvnrKomm_ = new QLineEdit(points);
    ecvnrKomm_->setObjectName(QStringLiteral("Ecvnrkomm"));
    ecvnrKomm_->setReadOnly(true);
    ecvnrKomm_->setGeometry(8, 54, 180, 22);

    auto* system = new QGroupBox(QStringLiteral("System"), c);
    system->setObjectName(QStringLiteral("GroupBox2"));
    system->setGeometry(422, 381, 200, 89);
    nytt_ = new QRadioButton(QStringLiteral("Nytt"), system);
    nytt_->setObjectName(QStringLiteral("RBNyttNy"));
    nytt_->setGeometry(8, 16, 56, 20);
    nytt_->setChecked(true);
    utoka_ = new QRadioButton(QStringLiteral("Utöka till"), system);
    utoka_->setObjectName(QStringLiteral("RadioButton2"));
    utoka_->setGeometry(66, 16, 90, 20);
    connect(button(system, QStringLiteral("Button5"), QStringLiteral("?"), 170, 16, 20, 20), &QPushButton::clicked, this,
            [this] { windows().open(QStringLiteral("InfoUtoka")); });
    look::addLabel(system, QStringLiteral("Label24"), QStringLiteral("Antal rader:"), 8, 42);
    radantal_ = new ExitLineEdit(QStringLiteral("0"), system);
    radantal_->setObjectName(QStringLiteral("Editradantal"));
    radantal_->setMaxLength(5);
    // Created after setMaxLength; the validator owns itself through its parent, the edit.
    new RowCountValidator(radantal_, model());
    radantal_->setGeometry(90, 39, 60, 21);
    look::addLabel(system, QStringLiteral("Label2"), QStringLiteral("Klara rader:"), 8, 66);
    lRader_ = look::addLabel(system, QStringLiteral("LRader"), QStringLiteral("0"), 90, 66, 80);

    auto* difference = new QGroupBox(QStringLiteral("Radskillnad"), c);
    difference->setObjectName(QStringLiteral("GroupBox1"));
    difference->setGeometry(628, 381, 120, 89);
    for (int d = 1; d <= 5; ++d) {
        auto* rb = new QRadioButton(QString::number(d), difference);
        rb->setObjectName(QStringLiteral("RBSkillnad%1").arg(d));
        // Two columns: 1 at (8, 18), 2 at (63, 18), 3 at (8, 40), 4 at (63, 40), 5 at (8, 62).
        rb->setGeometry(8 + 55 * ((d - 1) % 2), 18 + 22 * ((d - 1) / 2), 50, 20);
        rb->setChecked(d == 1);
        skillnad_[d] = rb;
    }

    connect(button(c, QStringLiteral("Button12"), QStringLiteral("Info om startnr"), 18, 484, 104, 25),
            &QPushButton::clicked, this, [this] { windows().open(QStringLiteral("Inforeducering")); });
    connect(button(c, QStringLiteral("Button7"), QStringLiteral("R-kod"), 128, 484, 60, 25), &QPushButton::clicked, this,
            [this] { windows().open(QStringLiteral("Slump")); });
    connect(button(c, QStringLiteral("Button8"), QStringLiteral("Utdelningsintervall"), 194, 484, 124, 25),
            &QPushButton::clicked, this, [this] { utdelningsintervall(); });
    konstruera_ = button(c, QStringLiteral("Konstrueraknapp"), QStringLiteral("Konstruera system"), 334, 483, 150, 27);
    konstruera_->setFont(look::arialPixels(13, true));
    connect(konstruera_, &QPushButton::clicked, this, [this] { construct(); });
    avbryt_ = button(c, QStringLiteral("KnAvbryt"), QStringLiteral("Avbryt"), 490, 484, 80, 25);
    avbryt_->setEnabled(false);
    // Only raises the model's cancel flag. The button is enabled only between the first poll and
    // the end of construct.
    connect(avbryt_, &QPushButton::clicked, this, [this] { model().ConstructionCancelRequested = 1; });
    connect(button(c, QStringLiteral("Button1"), QStringLiteral("Stäng"), 668, 484, 80, 25), &QPushButton::clicked, this,
            [this] { close(); });

    jobba_ = button(c, QStringLiteral("Jobbaknapp"), QStringLiteral("Jobbar!   Vänta eller klicka på  Avbryt!"), 412, 513,
                    336, 22);
    jobba_->hide();
    // The coupon summary, inside the client area.
    label21_ = look::addLabel(c, QStringLiteral("Label21"), m.results.Label21, 18, 516, 387, 18);
}

// One full paint; after this, Model::changed keeps ranks and results current.
void SmartReductionWindow::formCreate() {
    paintRanks();
    showResults();
}

QLabel* SmartReductionWindow::shareCell(char family, int leg, int h) const {
    switch (family) {
    case 's': return s_[leg][h];
    case 'o': return o_[leg][h];
    case 'r': return r_[leg][h];
    default: return nullptr;
    }
}

SmartSettings SmartReductionWindow::settings() const {
    SmartSettings s;
    s.winners = cbVinnare_->isChecked();
    s.abcdList = cbAbcd_->isChecked();
    s.abcdConditions = cbVillkor_->isChecked();
    s.startNumbers = cbStartnr_->isChecked();
    s.points = cbChans_->isChecked();
    s.other = cbOvrigt_->isChecked();
    for (int d = 1; d <= 5; ++d)
        if (skillnad_[d]->isChecked()) s.rowDifference = d;
    s.extend = utoka_->isChecked();
    return s;
}

void SmartReductionWindow::formActivate() {
    Model& m = model();
    showPublicShareLabels();
    // Horse hints are offered only when start lists are available, and the hint box's tick takes
    // effect only then.
    const bool lists = m.StartListsAvailable == 1;
    hintLabel_->setVisible(lists);
    hintBox_->setVisible(lists);
    hintsEnabled_ = hintBox_->isChecked() && lists;
    setHorseHints();
    showPoints(CellForm::Plain);
    {
        // Blocked so that the reset does not run the comment handler; the comment for condition 1
        // is set explicitly below.
        const QSignalBlocker block(ecvnr_);
        ecvnr_->setValue(1);
    }
    ecvnrKomm_->setText(m.PointConditionComment[1]);
    // These three switches follow the model on each activation; the other three keep whatever the
    // user left.
    cbStartnr_->setChecked(m.VlkstartnrJA);
    cbChans_->setChecked(m.VlkvinstchJA);
    cbOvrigt_->setChecked(m.Vlkovrigt);
}

// The count also changes outside the edit: the engine's coupons replace the
// single rows and take their count with them.
void SmartReductionWindow::followRowCount() {
    const QString text = radantal_->text();
    // An empty edit is left alone. Otherwise a text that reads differently from TargetRowCount,
    // e.g. "500" against 400, is replaced by RowCountText.
    if (text.isEmpty() || ReadWholeNumber(text) == model().TargetRowCount) return;
    radantal_->setText(RowCountText(model()));
}

void SmartReductionWindow::storeEditedCell() {
    if (editedLeg_ != 0) storeCell(editedLeg_, editedHorse_);
}

void SmartReductionWindow::storeCell(int leg, int h) {
    // Clears the pending mark before storing, so a store reached from both focus-out and
    // textEdited does no work the second time.
    if (editedLeg_ == leg && editedHorse_ == h) editedLeg_ = editedHorse_ = 0;
    ExitLineEdit* e = p_[leg][h];
    // The cell key is leg × 100 + horse, e.g. 312 for leg 3, horse 12. The edit shows whatever
    // StorePointsCell gives back.
    const QString shown = StorePointsCell(model(), leg * 100 + h, e->text());
    // setText does not fire textEdited, so this rewrite marks nothing as pending again.
    if (e->text() != shown) e->setText(shown);
}

void SmartReductionWindow::showPoints(CellForm form) {
    // Every edit is about to be overwritten from the model, so a pending mark would point at a
    // value already lost; callers store it first.
    editedLeg_ = editedHorse_ = 0;
    const Model& m = model();
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h) {
            const int v = m.SingleRowPoints[leg][h];
            p_[leg][h]->setText(form == CellForm::Plain ? PlainNumberText(v) : PaddedNumberText(v));
        }
}

void SmartReductionWindow::showPointsFromLabels(char family) {
    editedLeg_ = editedHorse_ = 0;
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h) p_[leg][h]->setText(shareCell(family, leg, h)->text());
}

void SmartReductionWindow::showPublicShareLabels() {
    const Model& m = model();
    // As on the share grid: "33%" is narrowed to fit its cell.
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h) look::setCellText(s_[leg][h], PublicShareLabelText(m, leg, h), look::arialPixels(11));
    // Keeps the separate share grid's 's' cells the same as these labels.
    WriteShareGridPublicShares(model());  // the share grid's s cells take the same texts
}

void SmartReductionWindow::setHorseHints() {
    const Model& m = model();
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h) {
            // Hints are built even when disabled, so switching them on needs only the tooltips set
            // again.
            hints_[leg][h] = m.HorseNames[leg][h] + QLatin1Char('/') + m.DriverNames[leg][h];
            const QString shown = hintsEnabled_ ? hints_[leg][h] : QString();
            for (QWidget* w : {static_cast<QWidget*>(r_[leg][h]), static_cast<QWidget*>(o_[leg][h]),
                               static_cast<QWidget*>(s_[leg][h]), static_cast<QWidget*>(p_[leg][h])})
                w->setToolTip(shown);
        }
}

void SmartReductionWindow::showLeg(int leg, bool shown) {
    for (int grid = 1; grid <= 3; ++grid) {
        // A raised cover lies above the cells in the same spot. The points edits are hidden
        // instead, since they have no cover.
        locks_[leg][grid]->setVisible(!shown);
        if (!shown) locks_[leg][grid]->raise();
    }
    for (int h = 1; h <= 15; ++h) p_[leg][h]->setVisible(shown);
}

void SmartReductionWindow::paintRanks() {
    const Model& m = model();
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h) {
            // Each horse's colour comes from its rank in HorseRanks[leg].b[0] and paints its cells
            // in all four grids.
            const QColor c = colours::fromBgr(colours::rankColour(m.HorseRanks[leg].b[0][h]));
            for (QLabel* l : {s_[leg][h], o_[leg][h], r_[leg][h]}) look::fillBackground(l, c);
            setEditBackground(p_[leg][h], c);
        }
}

void SmartReductionWindow::showResults() {
    const Model& m = model();
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h) {
            const QString& o = m.results.multiShareLabels[leg][h];
            const QString& r = m.results.singleShareLabels[leg][h];
            // A null label means there is nothing to show for that cell, so the cell keeps its
            // text; texts that are the same are not set again.
            if (!o.isNull() && o_[leg][h]->text() != o) o_[leg][h]->setText(o);
            if (!r.isNull() && r_[leg][h]->text() != r) r_[leg][h]->setText(r);
        }
    if (label21_->text() != m.results.Label21) label21_->setText(m.results.Label21);
    // The rows done of the system on show; a construction counts here as it
    // draws, and its end puts the system's own figure back.
    if (m.ConstructionRunning == 0 && lRader_->text() != m.results.LRader) lRader_->setText(m.results.LRader);
}

void SmartReductionWindow::construct() {
    storeEditedCell();
    Model& m = model();
    // Refuses to start a second construction while one runs or any busy run is active.
    if (m.ConstructionRunning == 1 || BusyRun::active()) return;
    const SmartSettings s = settings();

    // The busy run starts with the drawing, after the checks and their notices.
    std::optional<BusyRun> run;
    // -1 means no count has been shown yet, so the first multiple of 100 is always drawn.
    int shown = -1;
    auto poll = [&](int rows) {
        // The busy state starts only on the first poll, so checks and notices raised before
        // drawing run without the busy state.
        if (!run) {
            run.emplace(m);
            jobba_->show();
            avbryt_->setEnabled(true);
            lRader_->setText(QString::number(rows));
        }
        // Shows counts 0, 100, 200 and so on, each once. repaint paints at once instead of waiting
        // for the event loop.
        if (rows != shown && rows % 100 == 0) {
            shown = rows;
            lRader_->setText(QString::number(rows));
            lRader_->repaint();
        }
        return run->keepAlive();
    };
    const SmartOutcome outcome = ConstructSmartSystem(m, s, poll);
    // Ends the busy run before the controls are put back and the results are shown.
    run.reset();
    jobba_->hide();
    avbryt_->setEnabled(false);
    showResults();
    // The row count edit takes the reached count only when rows were drawn to the end or the run
    // was cancelled; other outcomes leave the edit as typed.
    if (outcome == SmartOutcome::Reached || outcome == SmartOutcome::Cancelled)
        radantal_->setText(QString::number(m.singleRowCount()));
}

void SmartReductionWindow::computeMultiCouponShares() {
    storeEditedCell();
    Model& m = model();
    // A build shows its shares wherever they stand; shares on show already
    // are those of the system.
    if (m.shown.SystemShareValid == 0) m.systemRoutines.confirmAndBuildSystem(m);
}

void SmartReductionWindow::utdelningsintervall() {
    storeEditedCell();
    // The payout-limits window is reached by its name, whoever builds it.
    if (RecomputePublicSharesComplete(model())) windows().open(QStringLiteral("Infoutd"));
    else model().dialogs().notice(QStringLiteral("Streckfördelningen saknas."));
}

void SmartReductionWindow::showLegList(int leg) {
    storeEditedCell();
    // Leg windows are named "A1" to "A7" and are opened only when MayShowLegWindow allows it.
    if (MayShowLegWindow(model())) windows().open(QStringLiteral("A%1").arg(leg));
}
