/*
 * Builds the main window's command buttons, leg buttons, name and date edits, reserve labels and
 * condition checkboxes, then connects each one to a model command or to opening a named window
 * through the window lookup. Later steps find controls by object name, so every control is created
 * before the connect loops run. refresh copies the model back into the switches, edits and labels
 * after each model change, with signals blocked so the copy never writes back. formCreate must run
 * after the constructor: it finds Button40 by name and fills page_, which that button's click
 * reads.
 */
#include "shell/ui/MainCommandsPanel.h"

#include "model/Model.h"
#include "output/ui/CouponViewers.h"
#include "shell/MainCommands.h"
#include "system/ClearAllRankMarks.h"
#include "shell/ui/MainWindow.h"
#include "startlist/ui/GuideWindow.h"
#include "shell/ui/WindowSet.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>

using namespace commands;

namespace {

// Geometry is in client-area pixels. A null caption gives an empty button (Button40, which
// formCreate captions later), and a null tooltip leaves none.
struct ButtonSpec {
    const char* name;
    const char* caption;
    int left, top, width, height;
    const char* tooltip;
};

// Buttons that only open a window, beside the main window or modally.
struct OpenSpec {
    // The object name of a button from the table below and the window name handed to windows.open.
    const char* button;
    const char* window;
};

}  // namespace

MainCommandsPanel::MainCommandsPanel(MainWindow* main) : QObject(main), main_(main) {
    QWidget* client = main->client();
    Model& m = main->model();
    WindowLookup& windows = main->windows();

    const ButtonSpec buttons[] = {
        {"Button4", "Se kup.", 618, 5, 63, 23, nullptr},
        {"Button11", "Text", 681, 5, 45, 23, nullptr},
        {"Button1", "Info", 18, 28, 46, 23, "Komma igång med programmet"},
        {"Button20", "V-fil", 64, 28, 42, 23, "Tillverkar fil som kan lämnas in till finska Veikkaus"},
        {"Button40", nullptr, 106, 28, 55, 23, nullptr},
        {"LATGfil", "ATG-fil", 161, 28, 62, 23, "Tillverkar fil som kan lämnas in till ATG"},
        {"Button5", "Rätta", 618, 28, 53, 23, nullptr},
        {"Button27", "Chans", 671, 28, 55, 23, nullptr},
        {"Button2", "Fylla i kuponger", 18, 51, 113, 23, "Inställningar för att fylla i papperskuponger"},
        {"Button3", "Papper PDF", 131, 51, 92, 23, "Inställningar för utskrift av systemet på papper"},
        {"Button30", "Om smart reducering och flerkupongsystem?", 236, 51, 252, 19, nullptr},
        {"Button39", "%", 617, 51, 22, 23, nullptr},
        {"Button13", "Reserver", 639, 51, 62, 23, nullptr},
        {"CKnapp", "©", 700, 51, 25, 23, nullptr},
        {"Button31", "Grafik", 18, 74, 50, 23, nullptr},
        {"Button26", "Startlistor, ram och rank", 68, 74, 155, 23, "Ruta för hämtning av startlistor."},
        {"Button41", "?", 467, 112, 21, 19, nullptr},
        {"Button10", "0", 19, 123, 19, 21, nullptr},
        {"Button6", "?", 702, 116, 21, 18, nullptr},
        {"Button16", "Startnr, kusk", 514, 418, 89, 23, nullptr},
        {"Button14", "Poängvillkor", 514, 442, 89, 23, nullptr},
        {"Button29", "Utdelning", 514, 466, 89, 23, nullptr},
        {"Button17", "Par, triss . . .", 514, 490, 89, 23, nullptr},
        {"Button15", "Se utdelningsfördelning", 514, 524, 149, 23, nullptr},
        {"KommentarKnapp", "Kommentar", 511, 76, 80, 23, "Skriv en kommentar och spara den i en egen fil"},
    };
    // Finds a button by object name, giving null when none matches, so each name used in opens and
    // conditionButtons must appear in buttons.
    auto button = [client](const char* name) { return client->findChild<QPushButton*>(QString::fromLatin1(name)); };
    for (const ButtonSpec& b : buttons) {
        auto* pb = new QPushButton(b.caption ? QString::fromUtf8(b.caption) : QString(), client);
        pb->setObjectName(QString::fromLatin1(b.name));
        pb->setGeometry(b.left, b.top, b.width, b.height);
        if (b.tooltip) pb->setToolTip(QString::fromUtf8(b.tooltip));
    }

    // Index 0 is not used; leg n uses index n. For example, leg 3 becomes "Button34" at left 161
    // and opens "Startlista3ny".
    const int legButtonLefts[8] = {0, 40, 101, 161, 222, 283, 344, 405};
    for (int leg = 1; leg <= 7; ++leg) {
        auto* pb = new QPushButton(QStringLiteral("Avd %1").arg(leg), client);
        pb->setObjectName(QStringLiteral("Button%1").arg(31 + leg));
        pb->setGeometry(legButtonLefts[leg], 112, 62, 19);
        // leg is captured by value, so each button keeps its own number after the loop ends.
        connect(pb, &QPushButton::clicked, this, [&m, &windows, leg] {
            if (MayShowLegWindow(m)) windows.open(QStringLiteral("Startlista%1ny").arg(leg));
        });
    }

    main->addLabel(QStringLiteral("LabelNamn"), QStringLiteral("Systemnamn"), 246, 9);
    main->addLabel(QStringLiteral("LabelDatum"), QStringLiteral("Tävlingsdag"), 247, 28);
    // target is a pointer to a QString member of Model, so one helper serves both edits. Each
    // keystroke writes that field and notifies Settings.
    auto addEdit = [&](const QString& name, int top, QString Model::*target) {
        auto* e = new QLineEdit(client);
        e->setObjectName(name);
        e->setGeometry(337, top, 149, 21);
        e->setMaxLength(50);
        e->setAlignment(Qt::AlignCenter);
        // The windows that show the name or the date (the text report) follow it.
        connect(e, &QLineEdit::textChanged, this, [&m, target](const QString& t) {
            m.*target = t;
            m.notify(Model::Settings);
        });
    };
    addEdit(QStringLiteral("Namn"), 6, &Model::SystemName);
    addEdit(QStringLiteral("Datum"), 27, &Model::SystemDate);

    // The reserve mode's letter below "Reserver", and the "?" shown in its
    // place when ranks change under an own reserve order.
    for (const char* name : {"LabelRes", "ResF"}) {
        // Both labels share one spot (664,76) and start hidden; refresh decides which one shows.
        QLabel* l = main->addLabel(QString::fromLatin1(name), QStringLiteral("?"), 664, 76, 14, 16);
        QFont bold = l->font();
        bold.setBold(true);
        l->setFont(bold);
        l->setAlignment(Qt::AlignCenter);
        l->hide();
    }

    main->addLabel(QStringLiteral("LabelOvriga"), QStringLiteral("Övriga villkor"), 540, 394);
    main->addLabel(QStringLiteral("LabelAntal"), QStringLiteral("Antal"), 677, 395);
    main->addLabel(QStringLiteral("Lsnvlk"), QString(), 680, 422, 40);
    main->addLabel(QStringLiteral("Lvchvlk"), QString(), 680, 446, 40);

    // The order here must match the order array in refresh, because switches_[i] is read back
    // against order[i].
    const struct { const char* name; int top; ConditionSwitch which; } switches[] = {
        {"VlkstartnrJA", 420, ConditionSwitch::StartNumbers},
        {"VlkvinstchJA", 444, ConditionSwitch::Points},
        {"CBUtdelning", 468, ConditionSwitch::Payout},
        {"Vlkovrigt", 493, ConditionSwitch::Other},
    };
    for (int i = 0; i < 4; ++i) {
        auto* cb = new QCheckBox(QStringLiteral("aktiv"), client);
        cb->setObjectName(QString::fromLatin1(switches[i].name));
        cb->move(613, switches[i].top);
        cb->adjustSize();
        const ConditionSwitch which = switches[i].which;
        // Only a toggle by the bettor reaches the model. refresh sets the box under a signal
        // blocker, so its setChecked never calls SetConditionSwitch.
        connect(cb, &QCheckBox::toggled, this, [&m, which](bool on) { SetConditionSwitch(m, which, on); });
        switches_[i] = cb;
    }

    const OpenSpec opens[] = {
        {"Button1", "Information"}, {"Button30", "InfoR"},      {"Button41", "Infolistlege"}, {"Button6", "Infodiv"},
        {"CKnapp", "AboutC"},       {"Button31", "Grafik"},     {"Button39", "Procent"},      {"Button27", "Chans"},
        {"Button3", "Skriva"},      {"Button13", "Reservernytt"}, {"Button11", "Textfilny"},  {"Button20", "Veikkausfilform"},
        {"LATGfil", "ATGFilformny"}, {"KommentarKnapp", "Kommentar"},
    };
    for (const OpenSpec& o : opens) {
        const QString window = QString::fromLatin1(o.window);
        connect(button(o.button), &QPushButton::clicked, this, [&windows, window] { windows.open(window); });
    }

    // SingleRows opens a plain window. Every other viewer goes through the typed lookup and
    // showFromMainWindow, and nothing happens when the lookup yields no CouponViewerWindow.
    connect(button("Button4"), &QPushButton::clicked, this, [&m, &windows] {
        const CouponViewer viewer = ChooseCouponViewer(m);
        if (viewer == CouponViewer::SingleRows) {
            windows.open(QStringLiteral("Seenkelrader"));
            return;
        }
        // Merged chooses "Kupongerkomp", Abcd chooses "Kuponger", and any other viewer chooses
        // "KupongerE".
        const char* name = viewer == CouponViewer::Merged ? "Kupongerkomp"
                           : viewer == CouponViewer::Abcd ? "Kuponger"
                                                          : "KupongerE";
        if (auto* w = windows.as<CouponViewerWindow>(QString::fromLatin1(name))) w->showFromMainWindow();
    });
    connect(button("Button5"), &QPushButton::clicked, this, [&m, &windows] {
        if (PrepareGrading(m)) windows.open(QStringLiteral("Retta2"));
    });
    connect(button("Button2"), &QPushButton::clicked, this, [&m, &windows] {
        if (MayFillCoupons(m)) windows.open(QStringLiteral("Fyllikup"));
    });
    const struct { const char* button; ConditionSwitch which; const char* window; } conditionButtons[] = {
        {"Button16", ConditionSwitch::StartNumbers, "Radvillkor"},
        {"Button14", ConditionSwitch::Points, "Chansvillkor"},
        {"Button17", ConditionSwitch::Other, "Ovrigavillkor"},
    };
    for (const auto& c : conditionButtons) {
        const ConditionSwitch which = c.which;
        const QString window = QString::fromLatin1(c.window);
        // The condition is switched on first, and refresh then ticks its box before the
        // condition's window opens.
        connect(button(c.button), &QPushButton::clicked, this, [this, &m, &windows, which, window] {
            SetConditionSwitch(m, which, true);
            refresh();
            windows.open(window);
        });
    }
    connect(button("Button29"), &QPushButton::clicked, this, [this, &m, &windows] {
        // refresh runs whether or not the command succeeds; only opening "Infoutd" depends on ok.
        const bool ok = PayoutIntervalCommand(m);
        refresh();
        if (ok) windows.open(QStringLiteral("Infoutd"));
    });
    connect(button("Button15"), &QPushButton::clicked, this, [&m, &windows] {
        if (PayoutEstimateCommand(m)) windows.open(QStringLiteral("Utdelningen"));
    });
    connect(button("Button26"), &QPushButton::clicked, this, [&m, &windows] {
        const bool guide = PrepareStartListWindows(m);
        // "Data" always opens, and the guide opens only when PrepareStartListWindows asks for it.
        if (guide) windows.open(QStringLiteral("ATGBrowser"));
        windows.open(QStringLiteral("Data"));
        // The guide stays on top: it must not hide the button it explains.
        if (auto* g = windows.as<GuideWindow>(QStringLiteral("ATGBrowser")); guide && g) g->keepClearOfImportButton();
    });
    // page_ stays empty until formCreate has run.
    connect(button("Button40"), &QPushButton::clicked, this, [this, &m] { m.dialogs().openWebPage(page_); });
    connect(button("Button10"), &QPushButton::clicked, this, [&m] { ClearAllRankMarks(m); });

    // Every kind of change triggers refresh; the change mask is ignored.
    connect(&m, &Model::changed, this, [this](unsigned) { refresh(); });
    // Makes the controls match the model before the first change arrives.
    refresh();
}

void MainCommandsPanel::formCreate() {
    page_ = OperatorPageAddress(main_->model());
    QString caption = QUrl(page_).host();
    if (caption.startsWith(QLatin1String("www."))) caption.remove(0, 4);
    // Button40 was created in the constructor with a null caption, so it is found by name here.
    auto* b = main_->client()->findChild<QPushButton*>(QStringLiteral("Button40"));
    b->setText(caption);
    b->setToolTip(QStringLiteral("Länk till ") + caption);
}

void MainCommandsPanel::refresh() {
    const Model& m = main_->model();
    const ConditionSwitch order[4] = {ConditionSwitch::StartNumbers, ConditionSwitch::Points, ConditionSwitch::Payout,
                                      ConditionSwitch::Other};
    for (int i = 0; i < 4; ++i) {
        // Blocking toggled keeps this copy from calling SetConditionSwitch again.
        const QSignalBlocker block(switches_[i]);
        switches_[i]->setChecked(ConditionSwitchState(m, order[i]));
    }
    QWidget* client = main_->client();
    for (const auto& [name, value] : {std::pair{"Namn", &m.SystemName}, std::pair{"Datum", &m.SystemDate}}) {
        auto* e = client->findChild<QLineEdit*>(QString::fromLatin1(name));
        // The text is compared before setting it. The edit's own keystroke updates the model,
        // which calls refresh, and the text is then already equal, so setText does not reset the
        // cursor of a bettor who is typing.
        if (e->text() != *value) {
            const QSignalBlocker block(e);
            e->setText(*value);
        }
    }
    main_->label(QStringLiteral("Lsnvlk"))->setText(m.display.Lsnvlk);
    main_->label(QStringLiteral("Lvchvlk"))->setText(m.display.Lvchvlk);
    main_->label(QStringLiteral("LabelRes"))->setText(m.display.LabelRes);
    // LabelRes takes both its text and its visibility from the model, while ResF takes only
    // visibility and keeps its "?".
    main_->label(QStringLiteral("LabelRes"))->setVisible(m.display.LabelResVisible);
    main_->label(QStringLiteral("ResF"))->setVisible(m.display.ResFVisible);
}
