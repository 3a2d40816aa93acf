/*
 * Shows the start list as seven leg columns of fifteen horse panels, each with name, driver,
 * points, odds and share labels and four rank boxes, above a foot of buttons, check boxes and
 * counters. The model drives the display: Model::changed brings a bit mask that onModelChanged
 * turns into rank painting, panel placement and box syncing, while RefreshStartListForm rewrites
 * the texts. Presses on panel controls pass through eventFilter, which hands them to the model
 * and, once the mouse has moved far enough, treats the release as a drop that dropAt resolves. The
 * leg buttons open one leg pop-up at a time and track it in the model's LegWindowOpen flags.
 */
#include "startlist/ui/StartListWindow.h"

#include "model/Colours.h"
#include "model/Model.h"
#include "widgets/CurrentPrinter.h"
#include "widgets/TextBox.h"
#include "widgets/WidgetLook.h"
#include "widgets/WindowLookup.h"
#include "startlist/GuideSetting.h"
#include "startlist/PastedPageImport.h"
#include "startlist/StartListDragDrop.h"
#include "startlist/StartListFiles.h"
#include "startlist/StartListPrint.h"
#include "startlist/StartListOrders.h"
#include "startlist/ui/RankBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPrinterInfo>
#include <QPushButton>

namespace {

// Background of the client area and of every unranked panel and label.
const QColor kUnranked = colours::fromBgr(colours::StartListUnranked);

// How a drop on a control of a horse panel places the dragged horse.
enum DropKind { DropByPosition = 0, DropBeforeTarget = 1, DropAfterTarget = 2 };

// Names join kind, leg and horse: ("Panel", 3, 12) gives "Panel312".
QString horseName(const char* kind, int leg, int h) { return QString::fromLatin1(kind) + QString::number(leg) + QString::number(h); }

}  // namespace

StartListWindow::StartListWindow(AppContext& ctx, const WindowSpec& spec) : ToolWindow(ctx, spec, QSize(904, 614)) {
    look::fillBackground(client(), kUnranked);
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPointSize(8);
    client()->setFont(tahoma);

    // Column frame: vertical lines between the legs, horizontal ones round the header row and at the foot.
    for (int i = 0; i < 8; ++i) {
        // Eight one-pixel lines at x = 7 + 127i, from 7 to 896, bound the seven 127-pixel leg
        // columns.
        auto* line = new QFrame(client());
        line->setGeometry(7 + 127 * i, 8, 1, 457);
        look::fillBackground(line, Qt::black);
    }
    // Lines at y 8 and 24 enclose the row of leg buttons; the one at 464 closes the grid.
    for (int y : {8, 24, 464}) {
        auto* line = new QFrame(client());
        line->setGeometry(7, y, 890, 1);
        look::fillBackground(line, Qt::black);
    }
    for (int leg = 1; leg <= 7; ++leg) {
        const int x = 127 * (leg - 1);
        Kavd_[leg] = new QPushButton(QStringLiteral("Avd %1").arg(leg), client());
        Kavd_[leg]->setObjectName(QStringLiteral("Kavd%1").arg(leg));
        // Leg 7 uses fixed x values 774 and 820 rather than the computed 773 and 819.
        Kavd_[leg]->setGeometry(leg == 7 ? 774 : 11 + x, 9, 43, 16);
        Kavd_[leg]->setFont(look::arialPoints(8));
        LProp_[leg] = new QLabel(client());
        LProp_[leg]->setObjectName(QStringLiteral("LProp%1").arg(leg));
        LProp_[leg]->setGeometry(leg == 7 ? 820 : 57 + x, 10, 64, 13);
        LProp_[leg]->setFont(look::arialPoints(8));
        // The leg is captured by value, so each button reports its own leg.
        connect(Kavd_[leg], &QPushButton::clicked, this, [this, leg] { legButtonClicked(leg); });
    }
    printFont_ = QFont(QStringLiteral("MS Sans Serif"));
    printFont_.setPointSize(8);

    buildPanels();
    buildFoot();

    // Every model change, whatever its bits, goes through onModelChanged.
    connect(&model(), &Model::changed, this, [this](unsigned c) { onModelChanged(c); });
}

void StartListWindow::buildPanels() {
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h) {
            Horse& x = horses_[leg][h];
            // A horse code packs leg and horse as 100 * leg + h, so leg 3 horse 12 is 312;
            // eventFilter splits it with / 100 and % 100, and 0 means no horse.
            const int code = 100 * leg + h;
            x.panel = new QFrame(client());
            x.panel->setObjectName(horseName("Panel", leg, h));
            // Panels start in row h; placePanels later moves them vertically into the display
            // order, keeping x.
            x.panel->setGeometry(8 + 127 * (leg - 1), startlist::StartListRowTop(h), 126, 29);
            x.panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
            look::fillBackground(x.panel, kUnranked);

            // Each control carries its horse code and drop kind as properties and sends its mouse
            // events to eventFilter, so a press or drag can start on any part of a panel.
            auto label = [&](const char* kind, QRect geo, int points, Qt::Alignment align, int dropKind) {
                auto* l = new QLabel(x.panel);
                l->setObjectName(horseName(kind, leg, h));
                l->setGeometry(geo);
                l->setFont(look::arialPoints(points));
                l->setAlignment(align | Qt::AlignVCenter);
                look::fillBackground(l, kUnranked);
                l->setProperty("horseCode", code);
                l->setProperty("dropKind", dropKind);
                l->installEventFilter(this);
                return l;
            };
            // Name and driver take a drop before their horse; points, odds, share and rank boxes
            // take it after.
            x.H = label("H", QRect(1, -1, 77, 13), 8, Qt::AlignLeft, DropBeforeTarget);
            x.K = label("K", QRect(78, -1, 47, 13), 8, Qt::AlignLeft, DropBeforeTarget);
            x.Po = label("Po", QRect(6, 14, 10, 11), 7, Qt::AlignRight, DropAfterTarget);
            // "99" stands until syncPointsBox writes real points; the label shows only while the
            // points box is ticked.
            x.Po->setText(QStringLiteral("99"));
            x.Po->hide();
            x.O = label("O", QRect(17, 14, 29, 11), 7, Qt::AlignRight, DropAfterTarget);
            x.P = label("P", QRect(97, 13, 24, 12), 8, Qt::AlignRight, DropAfterTarget);
            for (int c = 1; c <= 4; ++c) {
                auto* box = new RankBox(x.panel);
                // Names join leg, rank and a two-digit horse: leg 2, rank 3, horse 5 gives
                // "R2305".
                box->setObjectName(QStringLiteral("R%1%2%3").arg(leg).arg(c).arg(h, 2, 10, QLatin1Char('0')));
                // The four boxes stand 10 pixels apart at x 53, 63, 73 and 83 inside the panel.
                box->move(43 + 10 * c, 15);
                box->setProperty("horseCode", code);
                box->setProperty("dropKind", static_cast<int>(DropAfterTarget));
                // A nonzero rank property is how eventFilter tells a box press from a panel press.
                box->setProperty("rank", c);
                box->installEventFilter(this);
                x.R[c] = box;
            }
            x.panel->setProperty("horseCode", code);
            // A drop on the bare panel chooses before or after by where it lands, as dropAt does.
            x.panel->setProperty("dropKind", static_cast<int>(DropByPosition));
            x.panel->installEventFilter(this);
        }
}

void StartListWindow::buildFoot() {
    QWidget* c = client();
    auto* shape = new QFrame(c);
    shape->setObjectName(QStringLiteral("Shape3"));
    shape->setGeometry(8, 471, 888, 134);
    look::fillBackground(shape, colours::fromBgr(colours::clSilver));
    // Lowered beneath all its siblings so it serves only as the backdrop of the foot.
    shape->lower();

    // The slot is optional; buttons without one are connected by the caller or not at all.
    auto button = [&](const char* name, const QString& text, int x, int y, int w, int h, void (StartListWindow::*slot)() = nullptr) {
        auto* b = new QPushButton(text, c);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(x, y, w, h);
        b->setFont(look::arialPoints(10));
        if (slot) connect(b, &QPushButton::clicked, this, slot);
        return b;
    };
    // A positive width fixes the size; otherwise the label is sized to its text.
    auto label = [&](const char* name, const QString& text, int x, int y, int w = -1, int h = -1) {
        auto* l = new QLabel(text, c);
        l->setObjectName(QString::fromLatin1(name));
        l->setFont(look::arialPoints(10));
        l->move(x, y);
        if (w > 0) l->resize(w, h);
        else l->adjustSize();
        return l;
    };
    auto check = [&](const char* name, const QString& text, int x, int y, int w, bool ticked) {
        auto* b = new QCheckBox(text, c);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(x, y, w, 17);
        b->setFont(look::arialPoints(10));
        b->setChecked(ticked);
        look::fillBackground(b, colours::fromBgr(colours::clSilver));
        return b;
    };
    const QColor yellow = colours::fromBgr(colours::clYellow);

    connect(button("Button8", QStringLiteral("Hur gör man?"), 20, 480, 97, 23), &QPushButton::clicked, this,
            [this] { windows().open(QStringLiteral("ATGBrowser")); });
    CBStartruta_ = check("CBStartruta", QStringLiteral("Visa rutan vid start"), 20, 506, 133, false);
    label("Label16", QStringLiteral("Markera hästar med"), 20, 529);
    label("Label17", QStringLiteral("klick i de små rutorna."), 20, 544);
    // One label per letter, at x 181, 198, 215 and 232, each filled with its colour.
    const std::pair<const char*, uint32_t> legend[] = {
        {"A", colours::clFuchsia}, {"B", colours::clYellow}, {"C", colours::clAqua}, {"D", colours::clGray}};
    for (int i = 0; i < 4; ++i) {
        QLabel* l = label(QStringLiteral("Label%1").arg(i + 3).toLatin1().constData(), QString::fromLatin1(legend[i].first),
                          181 + 17 * i, 535, i == 0 ? 15 : 14, 15);
        l->setFont(look::arialPoints(8, true));
        l->setAlignment(Qt::AlignCenter);
        look::fillBackground(l, colours::fromBgr(legend[i].second));
    }
    label("Label18", QStringLiteral("Hur man markerar"), 20, 564);
    label("Label21", QStringLiteral("flera på samma gång."), 20, 578);
    Button20_ = button("Button20", QStringLiteral("Gruppmarkering"), 167, 554, 95, 23);
    Button20_->setFont(look::arialPoints(8));
    connect(Button20_, &QPushButton::clicked, this, [this] { windows().open(QStringLiteral("Markeraflerah")); });
    button("Button6", QStringLiteral("Läs in startlistor"), 155, 477, 114, 29, &StartListWindow::importClicked);

    label("Label19", QStringLiteral("Visa"), 296, 480);
    // Shares, driver and odds start ticked; points start unticked and then follow the model in
    // syncPointsBox.
    CBStreck_ = check("CBStreck", QStringLiteral("Streck"), 294, 500, 61, true);
    CBKusk_ = check("CBKusk", QStringLiteral("Kusk"), 294, 523, 54, true);
    CBOdds_ = check("CBOdds", QStringLiteral("Odds/Trend"), 294, 546, 92, true);
    CBPoeng_ = check("CBPoeng", QStringLiteral("Poäng"), 294, 569, 64, false);
    button("Button7", QStringLiteral("Växla "), 387, 543, 53, 23, &StartListWindow::toggleOddsTrend);
    button("Button12", QStringLiteral("Hämta"), 362, 566, 59, 23, &StartListWindow::readPointsClicked);

    label("Label9", QStringLiteral("Aktuell ordning:"), 453, 480);
    Lordning_ = label("Lordning", QStringLiteral("streck"), 465, 497, 61, 16);
    Lordning_->setAlignment(Qt::AlignCenter);
    connect(button("Button2", QStringLiteral("Streck"), 467, 517, 57, 23), &QPushButton::clicked, this,
            [this] { StartListOrderByShareClick(model()); });
    connect(button("Button3", QStringLiteral("Startnr"), 467, 539, 57, 23), &QPushButton::clicked, this,
            [this] { StartListOrderByNumberClick(model()); });
    connect(button("Button11", QStringLiteral("Poäng"), 467, 561, 57, 23), &QPushButton::clicked, this,
            [this] { StartListOrderByPointsClick(model()); });
    // The own order is chosen only through this button, which the window keeps hidden.
    QPushButton* egen = button("Button5", QStringLiteral("Egen"), 910, 560, 57, 23);
    egen->setFont(look::arialPoints(8));
    egen->hide();
    connect(egen, &QPushButton::clicked, this, [this] { StartListOwnOrderClick(model()); });

    label("Label10", QStringLiteral("Rank"), 562, 480);
    connect(button("HemtaKnapp", QStringLiteral("Hämta"), 551, 504, 53, 23), &QPushButton::clicked, this,
            [this] { LoadOwnOrderFile(model(), &ownOrderPath_); });
    connect(button("SparaKnapp", QStringLiteral("Spara"), 551, 526, 53, 23), &QPushButton::clicked, this,
            [this] { SaveOwnOrderFile(model()); });

    label("Label22", QStringLiteral("Utskrift"), 637, 480);
    button("Button13", QStringLiteral("Skriv ut"), 628, 504, 62, 23, &StartListWindow::printClicked);
    connect(button("Button14", QStringLiteral("Tecken"), 628, 526, 62, 23), &QPushButton::clicked, this,
            [this] { printFont_ = model().dialogs().chooseFont(printFont_).value_or(printFont_); });  // kept when cancelled
    connect(button("Button15", QStringLiteral("csv"), 628, 548, 38, 23), &QPushButton::clicked, this,
            [this] { ExportStartListCsv(model()); });

    // The headings end where their counters begin.
    for (auto [name, text, y, width] : {std::tuple{"Label20", "Antal rader", 480, 0}, std::tuple{"Label11", "Ram:", 503, 62},
                                        std::tuple{"Label12", "Utan tilläggsv.", 520, 87}, std::tuple{"Label8", "Antal hästar:", 537, 83}}) {
        // Each capped heading ends where its counter starts: "Ram:" at 715 capped to 62 ends at
        // 777, the x of Maxrader, and the caps 87 and 83 end at 802 and 798. A width of 0 means no
        // cap; fromUtf8 keeps the "ä" of the literals.
        QLabel* l = label(name, QString::fromUtf8(text), 715, y);
        if (width > 0 && l->width() > width) l->resize(width, l->height());
        look::fillBackground(l, yellow);
    }
    Maxrader_ = label("Maxrader", QStringLiteral("0"), 777, 503, 79, 14);
    Lantalraderutan_ = label("Lantalraderutan", QStringLiteral("0"), 802, 520, 71, 14);
    Antalkusar_ = label("Antalkusar", QStringLiteral("0"), 798, 537, 26, 14);
    for (QLabel* l : {Maxrader_, Lantalraderutan_, Antalkusar_}) look::fillBackground(l, yellow);

    connect(button("Button1", QStringLiteral("Stäng"), 830, 574, 51, 23), &QPushButton::clicked, this, [this] { close(); });

    // The paste buffer lies beyond the client area: the user never sees it.
    MemoAvd_ = new TextBox(c);
    MemoAvd_->setObjectName(QStringLiteral("MemoAvd"));
    // At x 907 the box starts past the 904-pixel width of the window.
    MemoAvd_->setGeometry(907, 10, 100, 100);
    MemoAvd_->setLineWrapMode(QPlainTextEdit::NoWrap);

    // Each box shows or hides one label of all 105 panels at once.
    connect(CBStreck_, &QCheckBox::toggled, this, [this](bool on) { setLabelsVisible(&Horse::P, on); });
    connect(CBOdds_, &QCheckBox::toggled, this, [this](bool on) { setLabelsVisible(&Horse::O, on); });
    connect(CBPoeng_, &QCheckBox::toggled, this, [this](bool on) {
        // The points box also writes its state into the model, which syncPointsBox reads back.
        model().PointsBoxTicked = on;
        setLabelsVisible(&Horse::Po, on);
    });
    // The driver box changes name widths and driver visibility, which RefreshStartListForm sets.
    connect(CBKusk_, &QCheckBox::toggled, this, [this](bool) { RefreshStartListForm(); });
    // Writes the guide setting; syncGuideBox blocks this signal when the value comes from the
    // model.
    connect(CBStartruta_, &QCheckBox::toggled, this, [this](bool on) { SetStartListGuideBox(model(), on); });
}

void StartListWindow::formCreate() {
    // The model is set up first because placement, box states and foot counters all read from it.
    StartListFormCreate(model());
    placePanels();
    syncPointsBox();
    syncGuideBox();
    refreshFootLabels();
}

void StartListWindow::formActivate() {
    // Centred over the main window where that stands when this window is first shown.
    if (!placed_) {
        placed_ = true;
        centreOverMainWindow();
    }
    RefreshStartListForm();
}

bool StartListWindow::showShares() const { return CBStreck_->isChecked(); }
bool StartListWindow::showOdds() const { return CBOdds_->isChecked(); }
bool StartListWindow::showPoints() const { return CBPoeng_->isChecked(); }

// The member pointer picks which label of every Horse changes, as &Horse::P for the shares.
void StartListWindow::setLabelsVisible(QLabel* Horse::*which, bool visible) {
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h) (horses_[leg][h].*which)->setVisible(visible);
}

void StartListWindow::RefreshStartListForm() {
    const Model& m = model();
    // Each leg header shows the first info text of its leg.
    for (int leg = 1; leg <= 7; ++leg) LProp_[leg]->setText(m.LegInfoTexts[leg][1]);
    const bool kusk = CBKusk_->isChecked();
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h) {
            Horse& x = horses_[leg][h];
            x.H->setText(m.HorseNames[leg][h]);
            x.K->setText(m.DriverNames[leg][h]);
            // Scratched: struck out in red; the bold of a ranked horse stays.
            look::showScratched(x.H, m.ScratchedHorses[leg][h] == 1);
            // Without drivers the name grows from 65 to 105 pixels, over the place of the hidden
            // driver label at x 78.
            x.H->resize(kusk ? 65 : 105, x.H->height());
            x.H->show();
            x.K->setVisible(kusk);
            // A panel shows exactly when its horse runs or has a rank.
            const bool ranked = m.HorseRanks[leg].b[0][h] > 0;
            x.panel->setVisible(m.HorsePresent[leg][h] != 0 || ranked);
            x.O->setText(m.OddsTexts[leg][h]);
            x.P->setText(m.PublicShareTexts[leg][h]);
        }
}

void StartListWindow::ShowStartListPoints() {
    const Model& m = model();
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h) horses_[leg][h].Po->setText(QString::number(m.HorsePoints[leg][h]));
}

void StartListWindow::PaintStartListRanks() {
    const Model& m = model();
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h) {
            Horse& x = horses_[leg][h];
            const int rank = m.HorseRanks[leg].b[0][h];
            // Only box c equal to the rank is coloured; rank 0 leaves all four white, and rank 5
            // does too while still making the name bold.
            for (int c = 1; c <= 4; ++c) x.R[c]->setFill(c == rank ? colours::fromBgr(colours::rankColour(c)) : QColor(Qt::white));
            QFont f = x.H->font();
            // The font is set only when its bold state must change.
            if (f.bold() != (rank > 0)) {
                f.setBold(rank > 0);
                x.H->setFont(f);
            }
            // A rank byte above 4 (only from a damaged file) paints no colour: the
            // panel and its labels keep the ones they had.
            if (rank > 4) continue;
            // Rank 0 restores the unranked colour; ranks 1 to 4 colour the panel and its name,
            // points, odds and share labels, but not the driver label.
            const QColor bg = rank > 0 ? colours::fromBgr(colours::rankColour(rank)) : kUnranked;
            for (QWidget* w : {static_cast<QWidget*>(x.panel), static_cast<QWidget*>(x.H), static_cast<QWidget*>(x.Po),
                               static_cast<QWidget*>(x.O), static_cast<QWidget*>(x.P)})
                look::fillBackground(w, bg);
        }
}

void StartListWindow::placePanels() {
    const Model& m = model();
    for (int leg = 1; leg <= 7; ++leg)
        for (int p = 1; p <= 15; ++p) {
            // DisplayOrder gives, per leg, the horse at each position p; entries outside 1..15 are
            // skipped and move no panel.
            const int h = m.DisplayOrder[leg][p];
            if (h >= 1 && h <= 15) horses_[leg][h].panel->move(horses_[leg][h].panel->x(), startlist::StartListRowTop(p));
        }
}

void StartListWindow::refreshFootLabels() {
    const Model& m = model();
    // The foot counters copy texts the model has already formatted.
    Maxrader_->setText(m.display.Maxrader);
    Lantalraderutan_->setText(m.display.Lantalraderutan);
    Antalkusar_->setText(m.display.Antalkusar);
    Lordning_->setText(m.Lordning);
}

void StartListWindow::syncPointsBox() {
    const Model& m = model();
    // The box is enabled only while the model flag is 1.
    CBPoeng_->setEnabled(m.PointsBoxEnabled == 1);
    if (CBPoeng_->isChecked() != m.PointsBoxTicked) {
        // The blocker keeps the toggled handler from writing the value back into the model, so the
        // points labels' visibility is set here by hand.
        const QSignalBlocker block(CBPoeng_);
        CBPoeng_->setChecked(m.PointsBoxTicked);
        setLabelsVisible(&Horse::Po, m.PointsBoxTicked);
    }
    // Points held are on the labels, whether a points file or a system load
    // brought them; until then the labels keep their first text.
    if (m.PointsPresent == 1) ShowStartListPoints();
}

void StartListWindow::syncGuideBox() {
    // Blocked so that mirroring the setting does not write it back through SetStartListGuideBox.
    const QSignalBlocker block(CBStartruta_);
    CBStartruta_->setChecked(model().StartListGuideBoxTicked);
}

void StartListWindow::onModelChanged(unsigned changes) {
    // Each bit is tested on its own, so one notification may repaint ranks, move panels and resync
    // both boxes; the foot counters refresh on every change.
    if (changes & Model::Ranks) PaintStartListRanks();
    if (changes & Model::StartList) {
        placePanels();
        syncPointsBox();
    }
    if (changes & Model::Settings) syncGuideBox();
    refreshFootLabels();
}

void StartListWindow::importClicked() {
    Model& m = model();
    // The clipboard goes through the hidden text box and is read back as plain text; a failed
    // import leaves the form and title as they were.
    MemoAvd_->clear();
    MemoAvd_->paste();
    if (!ImportPastedGamePage(m, MemoAvd_->toPlainText())) return;
    RefreshStartListForm();
    setWindowTitle(StartListCaptionAfterImport(m));
}

QRect StartListWindow::importButtonArea() const {
    const auto* b = client()->findChild<QPushButton*>(QStringLiteral("Button6"));
    // Screen coordinates, so another top-level window can compare them with its own; an empty
    // rectangle when the button is not found.
    return b ? QRect(b->mapToGlobal(QPoint(0, 0)), b->size()) : QRect();
}

void StartListWindow::toggleOddsTrend() {
    Model& m = model();
    // Mode 1 becomes 0 and anything else becomes 1: from 1 the caption reads "Trend" and the
    // labels take trend texts.
    m.StartListOddsMode = m.StartListOddsMode == 1 ? 0 : 1;
    CBOdds_->setText(m.StartListOddsMode == 1 ? QStringLiteral("Odds") : QStringLiteral("Trend"));
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h)
            horses_[leg][h].O->setText(m.StartListOddsMode == 1 ? m.OddsTexts[leg][h] : m.TrendTexts[leg][h]);
}

bool StartListWindow::eventFilter(QObject* watched, QEvent* event) {
    auto* w = qobject_cast<QWidget*>(watched);
    // Objects that are not widgets pass through unfiltered.
    if (!w) return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        // Any button presses; the second press of a double click is a press of its own.
        const int code = w->property("horseCode").toInt();
        // A widget without a horse code is not consumed.
        if (code == 0) return false;
        pressed_ = w;
        // The press point in screen coordinates is the origin for the drag threshold.
        pressGlobal_ = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        dragging_ = false;
        const int rank = w->property("rank").toInt();
        // Leg and horse come back from the code, 312 giving leg 3 and horse 12; rank boxes also
        // pass their rank.
        if (rank > 0) PressRankBox(model(), code / 100, rank, code % 100);
        else PressHorsePanel(model(), code / 100, code % 100);
        return true;
    }
    case QEvent::MouseMove: {
        // Moves and the release go to the widget that took the press, so comparing with pressed_
        // ignores stray events.
        if (w != pressed_) return false;
        const QPoint g = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        // A drag begins once the Manhattan distance from the press reaches the platform's
        // start-drag distance; dragCursor_ records the pushed cursor so exactly one restore
        // follows.
        if (!dragging_ && (g - pressGlobal_).manhattanLength() >= QApplication::startDragDistance()) {
            dragging_ = true;
            QApplication::setOverrideCursor(Qt::DragMoveCursor);
            dragCursor_ = true;
        }
        return true;
    }
    case QEvent::MouseButtonRelease: {
        if (w != pressed_) return false;
        const QPoint g = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        // The release repeats the distance test, so a quick movement with no move event past the
        // threshold still counts as a drag.
        if ((g - pressGlobal_).manhattanLength() >= QApplication::startDragDistance()) dragging_ = true;
        pressed_ = nullptr;
        if (dragCursor_) {
            QApplication::restoreOverrideCursor();
            dragCursor_ = false;
        }
        // Without a drag the release only ends the press.
        if (dragging_) {
            dragging_ = false;
            dropAt(g);
        }
        return true;
    }
    default:
        return false;
    }
}

void StartListWindow::dropAt(const QPoint& globalPos) {
    // Only the controls of a shown horse panel take a drop; elsewhere the drag
    // just ends, also over another window that covers this one (a leg pop-up).
    QWidget* target = QApplication::widgetAt(globalPos);
    if (!target || target->window() != this) return;
    while (target && target != client() && target->property("horseCode").toInt() == 0) target = target->parentWidget();
    if (!target || target == client()) return;
    const int code = target->property("horseCode").toInt();
    bool before = false;
    switch (target->property("dropKind").toInt()) {
    case DropBeforeTarget: before = true; break;
    case DropAfterTarget: before = false; break;
    // The bare panel splits at x 14 of its own coordinates: a drop at x 10 goes before the horse,
    // one at x 60 after it.
    default: before = target->mapFromGlobal(globalPos).x() <= 14; break;
    }
    DropOnHorse(model(), code, before);
}

void StartListWindow::legButtonClicked(int leg) {
    Model& m = model();
    const bool wasOpen = m.LegWindowOpen[leg] == 1;
    // Pop-ups are named "F" plus the leg twice, so leg 3 is "F33".
    auto popup = [this](int l) { return windows().get(QStringLiteral("F%1%1").arg(l)); };
    if (wasOpen) {
        if (ToolWindow* p = popup(leg)) p->hide();
    } else {
        if (ToolWindow* p = popup(leg)) p->open();
        // Opening one leg hides every other leg's pop-up and clears its flag, so these buttons
        // keep at most one open.
        for (int other = 1; other <= 7; ++other) {
            if (other == leg) continue;
            if (ToolWindow* p = popup(other)) p->hide();
            m.LegWindowOpen[other] = 0;
        }
    }
    // The flag flips after the windows are handled, whether or not a pop-up was found.
    m.LegWindowOpen[leg] = wasOpen ? 0 : 1;
}

void StartListWindow::readPointsClicked() {
    Button20_->hide();  // stays hidden for the rest of the run
    ReadPointsFile(model(), &pointsPath_);  // a whole read repaints the labels through the model
}

void StartListWindow::printClicked() {
    Model& m = model();
    // Nothing is printed until a list is loaded; the user gets a notice instead.
    if (m.StartListLoaded == 0) {
        m.dialogs().notice(startlist::kMsgNothingToPrint);
        return;
    }
    // Without an installed printer there is nothing to choose between: the
    // list goes where the current printer does, as the other printouts.
    PrintJob job(currentPrinter(), m.dialogs(), this,
                 {windowTitle(), nullptr, !QPrinterInfo::availablePrinterNames().isEmpty()});
    // Without a device from the job nothing is drawn, but finish still runs; the options follow
    // the points, shares and odds boxes.
    if (QPagedPaintDevice* device = job.device())
        PrintStartList(m, *device, printFont_, {CBPoeng_->isChecked(), CBStreck_->isChecked(), CBOdds_->isChecked()});
    job.finish();
}

void StartListWindow::closeEvent(QCloseEvent* event) {
    ToolWindow::closeEvent(event);
    // Accepted after the base handler, so the window closes whatever the base decided.
    event->accept();
    // The leg pop-ups go with the window; their flags stay as they are.
    for (int leg = 1; leg <= 7; ++leg)
        if (ToolWindow* p = windows().get(QStringLiteral("F%1%1").arg(leg))) p->hide();
}
