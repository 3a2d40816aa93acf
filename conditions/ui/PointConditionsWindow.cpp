/*
 * The editor of point conditions 1..100, chosen with a scroll bar. It has a grid of 7 legs by 15
 * numbers of points, a product test and a sum test with their bounds and modes, a comment, and
 * buttons for clipboard, scaling and files. loadCondition copies the current condition from Model
 * into every control under a LoadingGuard. The guard sets PointConditionLoading to 1, which makes
 * every handler return without writing back. User edits write single fields through Set functions.
 * Model::changed runs syncFromModel, which reloads the controls only when they no longer match the
 * model. Buttons that replace a whole condition call loadCondition themselves.
 */
#include "conditions/ui/PointConditionsWindow.h"

#include "conditions/OtherConditions.h"
#include "conditions/PointConditions.h"
#include "conditions/PointFillTools.h"
#include "conditions/PointsFile.h"
#include "model/Colours.h"
#include "model/Model.h"
#include "widgets/WidgetLook.h"
#include "widgets/WindowLookup.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>

#include <algorithm>

namespace {

const QColor kMaroon = colours::fromBgr(colours::clMaroon);
// The five zero counts the radio buttons offer, in order. Each is also the index of its button in
// maxZeros_ and minZeros_.
constexpr int kZeros[] = {0, 3, 6, 9, 12};

using look::addButton;
using look::addLabel;
using look::pixelFont;

// Skips setPalette when the role already holds the colour, so repainting all cells changes only
// the ones whose colour differs.
void setBackground(QWidget* w, QPalette::ColorRole role, const QColor& c) {
    QPalette pal = w->palette();
    if (pal.color(role) == c) return;
    pal.setColor(role, c);
    w->setPalette(pal);
}

// The radio button of a number of zeros; none for a number that is no choice.
QRadioButton* radioFor(QRadioButton* const* radios, int zeros) {
    // Values outside 0..12 give null, and loadCondition then leaves the radio choice as it stands.
    return (zeros >= 0 && zeros <= 12) ? radios[zeros] : nullptr;
}

// Holds PointConditionLoading and the controls' signals while a condition is
// put into them.
class LoadingGuard {
public:
    // Saves the flag's previous value and restores it when destroyed. Nested guards therefore keep
    // it at 1 until the outermost ends, for example while the constructor's guard is alive and
    // loadCondition makes its own.
    explicit LoadingGuard(Model& m) : m_(m), previous_(m.PointConditionLoading) { m_.PointConditionLoading = 1; }
    ~LoadingGuard() { m_.PointConditionLoading = previous_; }

private:
    Model& m_;
    uint8_t previous_;
};

}  // namespace

// The panel fills its ground so that applyFormColour can colour it. With bevel set it gets a
// raised panel frame.
QFrame* PointConditionsWindow::addPanel(const QString& name, int left, int top, int width, int height, bool bevel) {
    auto* p = new QFrame(client());
    p->setObjectName(name);
    p->setGeometry(left, top, width, height);
    p->setAutoFillBackground(true);
    if (bevel) p->setFrameShape(QFrame::Panel), p->setFrameShadow(QFrame::Raised);
    return p;
}

// The whole constructor runs under the creating guard, so the initial setValue and setChecked
// calls write nothing to the model. It ends by applying the form colour and loading the current
// condition.
PointConditionsWindow::PointConditionsWindow(AppContext& ctx, const WindowSpec& spec)
    : ToolWindow(ctx, spec, QSize(667, 523)) {
    Model& m = model();
    // Setting up the controls runs no handler's effect.
    const LoadingGuard creating(m);
    client()->setFont(pixelFont(QStringLiteral("Tahoma"), 11));
    QWidget* c = client();

    // The controls are reloaded only when ClearAllPointConditions returns true.
    connect(addButton(c, QStringLiteral("Nollaradvlk"), QStringLiteral("0"), 68, 25, 20, 20), &QPushButton::clicked,
            this, [this] {
                if (ClearAllPointConditions(model())) loadCondition();
            });
    lvnr_ = addLabel(c, QStringLiteral("LVnr"), QStringLiteral("Vlkrubrik"), 113, 27, 146, 16);
    lvnr_->setAlignment(Qt::AlignCenter);
    lvnr_->setFont(pixelFont(QStringLiteral("Arial"), 13));
    laktiva_ = addLabel(c, QStringLiteral("Laktiva"), QStringLiteral("aktiva: 100 st"), 263, 27, 88, 16);
    laktiva_->setFont(pixelFont(QStringLiteral("Arial"), 13));

    // Values 1..100 are condition numbers. A change selects that condition in the model and loads
    // it. loadCondition sets this bar under a blocker, so loading does not select again.
    scroll_ = new QScrollBar(Qt::Horizontal, c);
    scroll_->setObjectName(QStringLiteral("ScrollBar1"));
    scroll_->setGeometry(66, 47, 281, 16);
    scroll_->setRange(1, 100);
    scroll_->setPageStep(5);
    scroll_->setSingleStep(1);
    scroll_->setValue(1);
    connect(scroll_, &QScrollBar::valueChanged, this, [this](int v) {
        SelectPointCondition(model(), v);
        loadCondition();
    });

    const int legLefts[] = {0, 73, 113, 153, 195, 236, 277, 318};
    for (int leg = 1; leg <= 7; ++leg)
        addLabel(c, QStringLiteral("Label%1").arg(19 + leg), QString::number(leg), legLefts[leg], 76, 10, 13);

    // The maroon ground shows as rules in the gaps between the cells.
    auto* shape = new QFrame(c);
    shape->setObjectName(QStringLiteral("Shape1"));
    // The cells are 40 by 23 on a pitch of 41 by 24 starting at 63 and 92. This leaves one-pixel
    // gaps across a frame 288 pixels wide, which covers leg 7 up to pixel 349.
    shape->setGeometry(62, 93, 288, 359);
    shape->setAutoFillBackground(true);
    setBackground(shape, QPalette::Window, kMaroon);

    for (int h = 1; h <= 15; ++h) {
        // Row h starts at 92+24*(h-1), so row 15 starts at 428 and ends just above the sums at
        // 452.
        const int top = 92 + 24 * (h - 1);
        QLabel* left = addLabel(c, QStringLiteral("Label%1").arg(73 + h), QString::number(h), 36, top + 2, 17, 16);
        QLabel* right = addLabel(c, QStringLiteral("Label%1").arg(88 + h), QString::number(h), 354, top + 2, 17, 16);
        for (QLabel* l : {left, right}) {
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            l->setFont(pixelFont(QStringLiteral("Arial"), 13));
        }
        if (h == 15) {
            left->setAutoFillBackground(true);
            setBackground(left, QPalette::Window, colours::fromBgr(colours::clYellow));
        }
        for (int leg = 1; leg <= 7; ++leg) {
            auto* s = new ConditionSpinEdit(c, 100, 3);
            s->setObjectName(QStringLiteral("vch%1%2").arg(leg).arg(h));
            s->setGeometry(63 + 41 * (leg - 1), top, 40, 23);
            s->setFont(pixelFont(QStringLiteral("Arial"), 11));
            cells_[leg][h] = s;
            // Returns during loading. Otherwise it colours the cell for the new value and then
            // stores it with SetPointCell.
            connect(s, &QSpinBox::valueChanged, this, [this, leg, h](int v) {
                if (model().PointConditionLoading == 1) return;
                paintCell(leg, h, v);
                SetPointCell(model(), leg, h, v);
            });
        }
    }
    // Tab order runs down each leg.
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h) {
            // Tab goes from number 15 of one leg to number 1 of the next. The last cell, leg 7
            // number 15, gets no successor.
            QWidget* next = h < 15 ? cells_[leg][h + 1] : (leg < 7 ? cells_[leg + 1][1] : nullptr);
            if (next) QWidget::setTabOrder(cells_[leg][h], next);
        }

    const int sumLefts[] = {0, 68, 109, 150, 186, 227, 268, 308};
    for (int leg = 1; leg <= 7; ++leg) {
        sums_[leg] = addLabel(c, QStringLiteral("LabelS%1").arg(leg), QStringLiteral("1500"), sumLefts[leg], 452, 28, 15);
        sums_[leg]->setAlignment(Qt::AlignCenter);
        sums_[leg]->setFont(pixelFont(QStringLiteral("Arial"), 12));
    }
    addLabel(c, QStringLiteral("Label48"), QStringLiteral("S:a"), 38, 452, 18, 15);
    addLabel(c, QStringLiteral("Label1"), QStringLiteral("S:a"), 355, 452, 18, 15);
    // Ranks 1..4 get letters A..D in their rank colours. paintCells colours only cells whose rank
    // is 4 or lower.
    const struct {
        const char* name;
        const char* text;
        int left;
        int rank;
    } legend[] = {{"Label178", "A", 32, 1}, {"Label179", "B", 44, 2}, {"Label183", "C", 56, 3}, {"Label184", "D", 68, 4}};
    for (const auto& e : legend) {
        QLabel* l = addLabel(c, QLatin1String(e.name), QLatin1String(e.text), e.left, 475, 11, 14);
        l->setAlignment(Qt::AlignCenter);
        l->setAutoFillBackground(true);
        l->setFont(pixelFont(QStringLiteral("Arial"), 11));
        setBackground(l, QPalette::Window, colours::fromBgr(colours::rankColour(e.rank)));
    }

    connect(addButton(c, QStringLiteral("Button1"), QStringLiteral("Radera"), 83, 473, 52, 20), &QPushButton::clicked,
            this, [this] {
                ClearPointCondition(model());
                loadCondition();
            });
    connect(addButton(c, QStringLiteral("Button8"), QStringLiteral("Kopiera"), 136, 473, 53, 20),
            &QPushButton::clicked, this, [this] { CopyPointCondition(model()); });
    connect(addButton(c, QStringLiteral("Button9"), QStringLiteral("Klistra in"), 190, 473, 58, 20),
            &QPushButton::clicked, this, [this] {
                // Pasting does nothing unless PointConditionClipFilled is exactly 1.
                if (model().PointConditionClipFilled != 1) return;
                PastePointCondition(model());
                loadCondition();
            });
    // Disabled at first; showHeader enables it whenever PointUndoAvailable says an undo exists.
    angra_ = addButton(c, QStringLiteral("KnappAngra"), QStringLiteral("Ångra"), 249, 473, 41, 20);
    angra_->setEnabled(false);
    connect(angra_, &QPushButton::clicked, this, [this] {
        UndoScalePoints(model());
        loadCondition();
    });
    connect(addButton(c, QStringLiteral("KnappS100"), QStringLiteral("100"), 291, 473, 41, 20), &QPushButton::clicked,
            this, [this] {
                ScalePointsTo100(model());
                loadCondition();
            });

    auto* group = new QGroupBox(QStringLiteral("Läs in"), c);
    group->setObjectName(QStringLiteral("GroupBox1"));
    group->setGeometry(410, 21, 222, 53);
    connect(addButton(group, QStringLiteral("Button13"), QStringLiteral("V75 - %"), 6, 20, 60, 25),
            &QPushButton::clicked, this, [this] {
                // The controls are reloaded only when FillPointsFromShares returns true.
                if (FillPointsFromShares(model())) loadCondition();
            });
    connect(addButton(group, QStringLiteral("Button14"), QStringLiteral("Ranken i datarutan"), 66, 20, 123, 25),
            &QPushButton::clicked, this, [this] {
                FillPointsFromDisplayOrder(model());
                loadCondition();
            });
    connect(addButton(group, QStringLiteral("Button18"), QStringLiteral("Nr"), 189, 20, 28, 25), &QPushButton::clicked,
            this, [this] {
                FillPointsWithStartNumbers(model());
                loadCondition();
            });

    // The points-product test.
    panel2_ = addPanel(QStringLiteral("Panel2"), 410, 93, 222, 107, true);
    addLabel(panel2_, QStringLiteral("Label45"), QStringLiteral("Radprodukt"), 14, 8);
    productActive_ = new QCheckBox(panel2_);
    productActive_->setObjectName(QStringLiteral("CBProduktaktiv"));
    productActive_->setGeometry(161, 8, 17, 17);
    connect(productActive_, &QCheckBox::toggled, this, [this](bool on) {
        if (model().PointConditionLoading != 1) SetPointProductActive(model(), on);
    });
    addLabel(panel2_, QStringLiteral("Label47"), QStringLiteral("aktiv"), 178, 9);
    addLabel(panel2_, QStringLiteral("Label37"), QStringLiteral("Avd"), 14, 25);
    // Positions for up to seven leg numbers and the six dots between them. showLegBounds decides
    // how many of each are shown.
    const int lLefts[] = {0, 39, 51, 65, 79, 92, 106, 120};
    const int dotLefts[] = {0, 46, 60, 74, 87, 101, 115};
    for (int j = 1; j <= 7; ++j)
        legLabels_[j] = addLabel(panel2_, QStringLiteral("L%1").arg(j), QString::number(j), lLefts[j], 25);
    for (int j = 1; j <= 6; ++j)
        legDots_[j] = addLabel(panel2_, QStringLiteral("L%1p").arg(j), QStringLiteral("."), dotLefts[j], 22);
    const struct {
        const char* name;
        const char* text;
        int left;
    } zeroHeads[] = {{"Label38", "0", 91}, {"Label39", "3", 103}, {"Label40", "6", 116}, {"Label41", "9", 129},
                     {"Label43", "12", 140}, {"Label19", "nollor", 156}};
    for (const auto& e : zeroHeads) addLabel(panel2_, QLatin1String(e.name), QLatin1String(e.text), e.left, 38);
    addLabel(panel2_, QStringLiteral("Label36"), QStringLiteral("Högst"), 12, 55);
    addLabel(panel2_, QStringLiteral("Label17"), QStringLiteral("Lägst"), 12, 79);
    // An edit of at most five characters. When not loading, its text goes to
    // SetPointProductMantissa. If that returns false, the edit is set back to the stored mantissa
    // of the current condition under a blocker, so the restore does not come back through this
    // handler.
    auto mantissaEdit = [&](const QString& name, const QString& text, int top, bool upper) {
        auto* e = new QLineEdit(text, panel2_);
        e->setObjectName(name);
        e->setGeometry(48, top, 36, 22);
        e->setMaxLength(5);
        connect(e, &QLineEdit::textChanged, this, [this, e, upper](const QString& t) {
            Model& m = model();
            if (m.PointConditionLoading == 1) return;
            if (!SetPointProductMantissa(m, upper, t)) {
                const int c = CurrentPointConditionNumber(m);
                const QSignalBlocker block(e);
                e->setText(QString::number(upper ? m.PointProductMaxMantissa[c] : m.PointProductMinMantissa[c]));
            }
        });
        return e;
    };
    editMax_ = mantissaEdit(QStringLiteral("Editmax"), QStringLiteral("10000"), 52, true);
    editMin_ = mantissaEdit(QStringLiteral("Editmin"), QStringLiteral("1"), 76, false);
    // Each panel holds five radio buttons, one per kZeros value, stored at index z. Because they
    // share one parent frame, Qt's auto-exclusivity keeps one choice per panel. Only a button
    // turning on writes its zero count.
    auto zeroPanel = [&](const QString& name, int top, const QString& prefix, QRadioButton** radios, bool upper,
                         int lastLeft) {
        auto* p = new QFrame(panel2_);
        p->setObjectName(name);
        p->setGeometry(86, top, 70, 22);
        const int lefts[] = {2, 15, 28, 41, lastLeft};
        for (int i = 0; i < 5; ++i) {
            const int z = kZeros[i];
            auto* r = new QRadioButton(p);
            r->setObjectName(prefix + QString::number(z));
            r->setGeometry(lefts[i], 3, 14, 16);
            radios[z] = r;
            connect(r, &QRadioButton::toggled, this, [this, upper, z](bool on) {
                if (on && model().PointConditionLoading != 1) SetPointProductZeros(model(), upper, z);
            });
        }
    };
    zeroPanel(QStringLiteral("Panel3"), 53, QStringLiteral("Hnollor"), maxZeros_, true, 54);
    zeroPanel(QStringLiteral("Panel4"), 78, QStringLiteral("Lnollor"), minZeros_, false, 53);
    // These start choices are made under the creating guard and are replaced by loadCondition.
    maxZeros_[12]->setChecked(true);
    minZeros_[0]->setChecked(true);
    // The Krav and Ta bort labels overlap and showModes shows exactly one of them. The same holds
    // for sumK_ and sumT_.
    productK_ = addLabel(panel2_, QStringLiteral("ProduktstatusK"), QStringLiteral("Krav"), 163, 59, 46, 15);
    productK_->setToolTip(QStringLiteral("Alla rader ska vara inom intervallet"));
    productT_ = addLabel(panel2_, QStringLiteral("ProduktstatusT"), QStringLiteral("Ta bort"), 166, 59, 46, 15);
    productT_->setToolTip(QStringLiteral("Tar bort raderna inom intervallet"));
    productT_->hide();
    // Only the model is changed here; the label swap comes through Model::changed, syncFromModel
    // and showModes.
    connect(addButton(panel2_, QStringLiteral("Button11"), QStringLiteral("Växla"), 167, 76, 42, 17),
            &QPushButton::clicked, this, [this] { TogglePointProductMode(model()); });

    // The points-sum test.
    panel1_ = addPanel(QStringLiteral("Panel1"), 410, 212, 222, 108, true);
    addLabel(panel1_, QStringLiteral("Label44"), QStringLiteral("Radsumma"), 14, 8);
    sumActive_ = new QCheckBox(panel1_);
    sumActive_->setObjectName(QStringLiteral("CBSummaaktiv"));
    sumActive_->setGeometry(161, 8, 17, 17);
    connect(sumActive_, &QCheckBox::toggled, this, [this](bool on) {
        if (model().PointConditionLoading != 1) SetPointSumActive(model(), on);
    });
    addLabel(panel1_, QStringLiteral("Label46"), QStringLiteral("aktiv"), 178, 9);
    addLabel(panel1_, QStringLiteral("Label14"), QStringLiteral("Avd 1+2+3+4+5+6+7"), 14, 25);
    addLabel(panel1_, QStringLiteral("Label12"), QStringLiteral("Lägst"), 24, 44);
    addLabel(panel1_, QStringLiteral("Label13"), QStringLiteral("Högst"), 88, 44);
    QLabel* dash = addLabel(panel1_, QStringLiteral("Label42"), QStringLiteral("-"), 74, 63);
    QFont bold = pixelFont(QStringLiteral("Tahoma"), 16);
    bold.setBold(true);
    dash->setFont(bold);
    // A spin with maximum 700. showLegBounds runs before the loading check, so the Min and Max
    // figures are refreshed even while a condition is being loaded.
    auto sumSpin = [&](const QString& name, int left, int value, bool upper) {
        auto* s = new ConditionSpinEdit(panel1_, 700, 3);
        s->setObjectName(name);
        s->setGeometry(left, 60, 45, 24);
        s->setValue(value);
        connect(s, &QSpinBox::valueChanged, this, [this, upper](int v) {
            showLegBounds();
            if (model().PointConditionLoading == 1) return;
            if (upper) SetPointSumMax(model(), v);
            else SetPointSumMin(model(), v);
        });
        return s;
    };
    // Set before the connect inside sumSpin, so these start values run no handler.
    seMin_ = sumSpin(QStringLiteral("SEMin"), 22, 0, false);
    seMax_ = sumSpin(QStringLiteral("SEMax"), 86, 700, true);
    addLabel(panel1_, QStringLiteral("Label10"), QStringLiteral("Min:"), 16, 88);
    legsta_ = addLabel(panel1_, QStringLiteral("Legstaverde"), QStringLiteral("0"), 41, 88, 36, 15);
    addLabel(panel1_, QStringLiteral("Label15"), QStringLiteral("Max:"), 82, 88);
    hogsta_ = addLabel(panel1_, QStringLiteral("Hogstaverde"), QStringLiteral("700"), 108, 88, 36, 15);
    sumK_ = addLabel(panel1_, QStringLiteral("SummastatusK"), QStringLiteral("Krav"), 166, 59, 46, 15);
    sumK_->setToolTip(productK_->toolTip());
    sumT_ = addLabel(panel1_, QStringLiteral("SummastatusT"), QStringLiteral("Ta bort"), 166, 59, 46, 15);
    sumT_->setToolTip(productT_->toolTip());
    sumT_->hide();
    for (QLabel* l : {productK_, productT_, sumK_, sumT_}) l->setAlignment(Qt::AlignCenter);
    connect(addButton(panel1_, QStringLiteral("Button10"), QStringLiteral("Växla"), 167, 76, 42, 17),
            &QPushButton::clicked, this, [this] { TogglePointSumMode(model()); });

    addLabel(c, QStringLiteral("Label11"), QStringLiteral("Kommentar"), 412, 335);
    // The text is stored through SetPointComment on every change except during loading.
    comment_ = new QLineEdit(c);
    comment_->setObjectName(QStringLiteral("Edit1"));
    comment_->setGeometry(410, 353, 222, 23);
    connect(comment_, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (model().PointConditionLoading != 1) SetPointComment(model(), t);
    });

    connect(addButton(c, QStringLiteral("Button16"), QStringLiteral("Ändra färg"), 410, 396, 73, 20),
            &QPushButton::clicked, this, [this] {
                // Nothing is repainted unless chooseInto reports true. Then the grounds and the
                // cell colours are both redone.
                if (!colourDialog_.chooseInto(model().PointConditionFormColor)) return;
                applyFormColour();
                paintCells();
            });
    connect(addButton(c, QStringLiteral("Button4"), QStringLiteral("Grundfärg"), 483, 396, 72, 20),
            &QPushButton::clicked, this, [this] {
                model().PointConditionFormColor = colours::DefaultPointConditionFormColor;
                applyFormColour();
                paintCells();
            });
    connect(addButton(c, QStringLiteral("Button12"), QStringLiteral("Information"), 555, 396, 77, 20),
            &QPushButton::clicked, this, [this] { windows().open(QStringLiteral("InfoChans")); });
    connect(addButton(c, QStringLiteral("Button6"), QStringLiteral("Spara villkoret"), 410, 417, 97, 25),
            &QPushButton::clicked, this, [this] { SavePointsFile(model(), &lastPointsFile_); });
    // The controls are reloaded only when LoadPointsFile returns true. lastPointsFile_ is handed
    // to saving and loading alike.
    connect(addButton(c, QStringLiteral("Button7"), QStringLiteral("Läs in sparat villkor"), 507, 417, 125, 25),
            &QPushButton::clicked, this, [this] {
                if (LoadPointsFile(model(), &lastPointsFile_)) loadCondition();
            });
    connect(addButton(c, QStringLiteral("Button3"), QStringLiteral("Beräkna antal rader"), 410, 443, 151, 25),
            &QPushButton::clicked, this, [this] { BuildFromConditionWindow(model()); });
    connect(addButton(c, QStringLiteral("Button2"), QStringLiteral("Tillbaka"), 561, 443, 71, 25),
            &QPushButton::clicked, this, [this] { close(); });

    // Conditions takes precedence: syncFromModel already repaints cells and bounds. A change that
    // carries only Ranks repaints the cell colours and leg bounds without touching values.
    connect(&m, &Model::changed, this, [this](unsigned changes) {
        if (changes & Model::Conditions) syncFromModel();
        else if (changes & Model::Ranks) {
            paintCells();
            showLegBounds();
        }
    });

    applyFormColour();
    loadCondition();
}

// The client and both panels fill their own grounds, so all three get the form colour.
void PointConditionsWindow::applyFormColour() {
    const QColor colour = colours::fromBgr(model().PointConditionFormColor);
    for (QWidget* w : {static_cast<QWidget*>(client()), static_cast<QWidget*>(panel1_), static_cast<QWidget*>(panel2_)})
        setBackground(w, QPalette::Window, colour);
}

// Refreshes colours, header and leg bounds but does not reload the controls' values.
void PointConditionsWindow::formActivate() {
    // Centred over the main window when first shown; afterwards it stays
    // where the user leaves it.
    if (!centred_) {
        centred_ = true;
        centreOverMainWindow();
    }
    paintCells();
    applyFormColour();
    showHeader();
    showLegBounds();
}

// shownCondition_ records which condition the controls hold, for controlsMatchModel. The scroll
// bar is set under a blocker so that its handler does not select and load again.
void PointConditionsWindow::loadCondition() {
    Model& m = model();
    const LoadingGuard guard(m);
    const int c = CurrentPointConditionNumber(m);
    shownCondition_ = c;
    {
        const QSignalBlocker block(scroll_);
        scroll_->setValue(c);
    }
    seMax_->setValue(m.PointSumMax[c]);
    seMin_->setValue(m.PointSumMin[c]);
    editMax_->setText(QString::number(m.PointProductMaxMantissa[c]));
    // A zero count outside 0..12 leaves the current radio choice checked.
    if (QRadioButton* r = radioFor(maxZeros_, m.PointProductMaxZeros[c])) r->setChecked(true);
    editMin_->setText(QString::number(m.PointProductMinMantissa[c]));
    if (QRadioButton* r = radioFor(minZeros_, m.PointProductMinZeros[c])) r->setChecked(true);
    sumActive_->setChecked(m.PointSumActive[c] == 1);
    productActive_->setChecked(m.PointProductActive[c] == 1);
    showModes();
    comment_->setText(m.PointConditionComment[c]);
    // Fills every cell of each leg, then that leg's sum from PointLegSum.
    for (int leg = 1; leg <= 7; ++leg) {
        for (int h = 1; h <= 15; ++h) cells_[leg][h]->setValue(m.PointConditionPoints[c][leg][h]);
        sums_[leg]->setText(QString::number(PointLegSum(m, leg)));
    }
    showHeader();
    paintCells();
    showLegBounds();
}

// A mode of 1 shows Krav; any other value shows Ta bort.
void PointConditionsWindow::showModes() {
    const Model& m = model();
    const int c = CurrentPointConditionNumber(m);
    sumK_->setVisible(m.PointSumMode[c] == 1);
    sumT_->setVisible(m.PointSumMode[c] != 1);
    productK_->setVisible(m.PointProductMode[c] == 1);
    productT_->setVisible(m.PointProductMode[c] != 1);
}

// Colours the Base role, the spin edit's field, with the colour PointCellColour gives for this
// leg, number and value.
void PointConditionsWindow::paintCell(int leg, int h, int value) {
    setBackground(cells_[leg][h], QPalette::Base, colours::fromBgr(PointCellColour(model(), leg, h, value)));
}

void PointConditionsWindow::paintCells() {
    const Model& m = model();
    const int c = CurrentPointConditionNumber(m);
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h) {
            // The rank is read from HorseRanks for this leg and number. Cells with a rank above 4
            // are skipped and keep whatever colour they had.
            const int r = m.HorseRanks[leg].b[0][h];
            if (r > 4) continue;  // an unknown rank keeps its colour
            paintCell(leg, h, m.PointConditionPoints[c][leg][h]);
        }
}

void PointConditionsWindow::showHeader() {
    lvnr_->setText(PointConditionNumberText(model()));
    laktiva_->setText(ActivePointConditionsText(model()));
    angra_->setEnabled(PointUndoAvailable(model()));
}

// k is the number of legs ComputePointLegBounds returns. Labels 1..k show those legs and the rest
// are hidden. Dot j shows only when k is at least j+1, so dots stand only between shown numbers:
// with k=3, labels 1..3 and dots 1 and 2 are shown.
void PointConditionsWindow::showLegBounds() {
    const PointLegBounds b = ComputePointLegBounds(model());
    hogsta_->setText(QString::number(b.highest));
    legsta_->setText(QString::number(b.lowest));
    const int k = static_cast<int>(b.legs.size());
    for (int j = 1; j <= 7; ++j) {
        legLabels_[j]->setVisible(j <= k);
        if (j <= k) legLabels_[j]->setText(QString::number(b.legs[j - 1]));
    }
    for (int j = 1; j <= 6; ++j) legDots_[j]->setVisible(k >= j + 1);
}

// Compares each control with the model's value as that control would show it. Cells are capped at
// 100, so a stored 130 matches a cell showing 100. Sums are clamped to 0..700. Mantissa text must
// parse and equal the stored number. A radio choice counts only when the stored zero count is one
// of kZeros. The comment is compared after StoredConditionComment.
bool PointConditionsWindow::controlsMatchModel() const {
    const Model& m = model();
    const int c = CurrentPointConditionNumber(m);
    // A different current number means another condition was selected, so everything must be
    // reloaded.
    if (c != shownCondition_) return false;
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h)
            if (cells_[leg][h]->value() != std::min<int>(m.PointConditionPoints[c][leg][h], 100)) return false;
    // Values the controls cannot show (from a damaged system file) compare as shown.
    if (seMax_->value() != std::clamp(m.PointSumMax[c], 0, 700) ||
        seMin_->value() != std::clamp(m.PointSumMin[c], 0, 700))
        return false;
    bool ok = false;
    // toInt clears ok on text that does not parse, such as an empty edit, and that counts as a
    // mismatch.
    if (editMax_->text().toInt(&ok) != m.PointProductMaxMantissa[c] || !ok) return false;
    if (editMin_->text().toInt(&ok) != m.PointProductMinMantissa[c] || !ok) return false;
    const auto isChoice = [](int zeros) { return std::find(std::begin(kZeros), std::end(kZeros), zeros) != std::end(kZeros); };
    for (int z : kZeros) {
        if (isChoice(m.PointProductMaxZeros[c]) && maxZeros_[z]->isChecked() != (m.PointProductMaxZeros[c] == z)) return false;
        if (isChoice(m.PointProductMinZeros[c]) && minZeros_[z]->isChecked() != (m.PointProductMinZeros[c] == z)) return false;
    }
    if (sumActive_->isChecked() != (m.PointSumActive[c] == 1)) return false;
    if (productActive_->isChecked() != (m.PointProductActive[c] == 1)) return false;
    return StoredConditionComment(comment_->text()) == m.PointConditionComment[c];
}

// Reloads only on a mismatch. When every control already agrees, no setValue or setText runs, so
// an edit the user is typing in is left as it is. Only modes, header, colours and bounds are
// refreshed.
void PointConditionsWindow::syncFromModel() {
    if (!controlsMatchModel()) {
        loadCondition();
        return;
    }
    showModes();
    showHeader();
    paintCells();
    showLegBounds();
}
