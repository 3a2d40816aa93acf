#include "shell/ui/MainWindow.h"

#include "model/Colours.h"
#include "model/Model.h"
#include "model/ResultStamps.h"
#include "model/UserDialogs.h"
#include "shell/MainLifecycle.h"
#include "model/SettingsFiles.h"
#include "shell/VersionCheck.h"
#include "ranking/ui/AbcdConditionPanel.h"
#include "ranking/ui/AbcdListPanel.h"
#include "ranking/ui/RankGridPanel.h"
#include "system/ui/SystemBuildPanel.h"
#include "shell/ui/MainCommandsPanel.h"
#include "widgets/WidgetLook.h"
#include "reduction/ui/BusyRun.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSessionManager>
#include <QPalette>
#include <QUrl>

MainWindow::MainWindow(AppContext& ctx, const WindowSpec& spec) : ToolWindow(ctx, spec, QSize(744, 576)) {
    // A fixed border with a minimise box and a system menu; on a small screen
    // the window is smaller and scrolls, but it never grows past its design.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // Logging out of the desktop asks what the close box asks.
    connect(qApp, &QGuiApplication::commitDataRequest, this, &MainWindow::commitData, Qt::DirectConnection);
    // A quit from outside reaches the main window before the application.
    qApp->installEventFilter(this);
    QPalette pal = client()->palette();
    pal.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xD8));
    client()->setPalette(pal);

    addLabel(QStringLiteral("LabelSystem"), QStringLiteral("System"), 511, 9);
    addLabel(QStringLiteral("LabelRadantal"), QString(), 511, 25, 100);
    addLabel(QStringLiteral("LabelKup"), QString(), 511, 41, 100);
    addLabel(QStringLiteral("Prisrader"), QString(), 511, 57, 100);
    addLabel(QStringLiteral("LabelMaxrader"), QStringLiteral("Antal rader i ramen"), 510, 138);
    addLabel(QStringLiteral("Maxrader"), QStringLiteral("0"), 640, 138, 60)->setAlignment(Qt::AlignRight);
    addLabel(QStringLiteral("LabelLantal"), QStringLiteral("Antal ABCD-rader"), 510, 154);
    addLabel(QStringLiteral("Lantalraderutan"), QStringLiteral("0"), 640, 154, 60)->setAlignment(Qt::AlignRight);
    addLabel(QStringLiteral("LabelOreduc"), QStringLiteral("Antal rader oreduc."), 510, 170);
    addLabel(QStringLiteral("LRaderoreduc"), QString(), 640, 170, 60)->setAlignment(Qt::AlignRight);
    QLabel* version = addLabel(QStringLiteral("LabelVersionskoll"),
                               QStringLiteral("Kunde inte kontrollera om det finns en nyare version."), 484, 549, 256, 26);
    version->setWordWrap(true);
    version->hide();
    addBusySigns();

    new RankGridPanel(*this);
    new AbcdListPanel(*this);
    new AbcdConditionPanel(*this);
    new SystemBuildPanel(*this);

    commands_ = new MainCommandsPanel(this);

    // Long builds run under the busy signs, cancelled by a left press anywhere.
    model().busyRunner = [this](const std::function<void()>& work) {
        if (BusyRun::active()) return work();
        BusyRun run(model());
        work();
    };

    connect(&model(), &Model::changed, this, [this](unsigned) { refreshLabels(); });
}

MainWindow::~MainWindow() { model().busyRunner = nullptr; }

QLabel* MainWindow::addLabel(const QString& name, const QString& text, int left, int top, int width, int height) {
    return look::addLabel(client(), name, text, left, top, width, height);
}

void MainWindow::formCreate() {
    MainFormCreate(model());
    commands_->formCreate();
    refreshLabels();
}

void MainWindow::refreshLabels() {
    const MainDisplay& d = model().display;
    const std::pair<const char*, const QString*> texts[] = {
        {"LabelKup", &d.LabelKup},       {"LabelRadantal", &d.LabelRadantal},     {"LRaderoreduc", &d.LRaderoreduc},
        {"Prisrader", &d.Prisrader},     {"Maxrader", &d.Maxrader},               {"Lantalraderutan", &d.Lantalraderutan},
    };
    for (const auto& [name, text] : texts)
        if (QLabel* l = label(QString::fromLatin1(name)); l && l->text() != *text) l->setText(*text);
    label(QStringLiteral("LabelVersionskoll"))->setVisible(d.LabelVersionskollVisible);
    for (QWidget* sign : busySigns_) {
        sign->setVisible(d.busy);
        if (d.busy) sign->raise();
    }
    const QString caption = d.mainCaption.isEmpty() ? QString::fromUtf8(spec().caption) : d.mainCaption;
    if (windowTitle() != caption) setWindowTitle(caption);
}

void MainWindow::addBusySigns() {
    QWidget* c = client();
    auto* frame = new QFrame(c);
    frame->setObjectName(QStringLiteral("Venta1"));
    frame->setGeometry(620, 8, 110, 66);
    frame->setFrameShape(QFrame::Box);
    look::fillBackground(frame, QColor(0xFF, 0xFF, 0x80));
    QLabel* busy = addLabel(QStringLiteral("Venta2"), QStringLiteral("Beräknar"), 630, 12);
    QLabel* wait = addLabel(QStringLiteral("Venta3"), QStringLiteral("VÄNTA!"), 630, 28);
    QFont bold = wait->font();
    bold.setBold(true);
    wait->setFont(bold);
    wait->adjustSize();
    // A press on it cancels like a press anywhere else during the run.
    QPushButton* cancel = look::addButton(c, QStringLiteral("Avbrytknapp"), QStringLiteral("Avbryt"), 630, 46, 90, 22);
    busySigns_ << frame << busy << wait << cancel;
    for (QWidget* sign : busySigns_) sign->hide();
}

void MainWindow::showEvent(QShowEvent* event) {
    ToolWindow::showEvent(event);
    if (!versionCheckStarted_) startVersionCheck();
}

void MainWindow::startVersionCheck() {
    versionCheckStarted_ = true;
    Model& m = model();
    // Only the version label: the check's answer can arrive in the middle of
    // a long build, whose progress the other labels show.
    m.display.LabelVersionskollVisible = false;
    label(QStringLiteral("LabelVersionskoll"))->hide();
    if (!versionChecker_) {
        versionChecker_ = new VersionChecker(this);
        connect(versionChecker_, &VersionChecker::finished, this, [this](bool ok, const QString& text) {
            Model& m = model();
            if (!ok) {
                m.display.LabelVersionskollVisible = true;
                label(QStringLiteral("LabelVersionskoll"))->show();
                return;
            }
            if (version::shouldShowNotice(text, m.VersionCheckCount)) {
                ++m.VersionCheckCount;  // counted first: a second fetch during the box shows nothing
                m.dialogs().notice(text);
            } else {
                ++m.VersionCheckCount;
            }
        });
    }
    versionChecker_->start(QUrl(settings::versionNoticeAddress(m)));
}

void MainWindow::commitData(QSessionManager& manager) {
    const bool mayAsk = manager.allowsInteraction();
    const bool ends = sessionRequested(mayAsk);
    if (!mayAsk) return;
    manager.release();
    if (!ends) manager.cancel();
}

bool MainWindow::sessionRequested(bool mayAsk) {
    // With leave to ask, the questions (which first drop an earlier
    // agreement). Without it, nothing is asked and the earlier agreement
    // goes all the same: the session's end then closes the main window as
    // the close box does.
    if (mayAsk) return sessionMayEnd();
    quitAgreedWith_.reset();
    return true;
}

bool MainWindow::sessionMayEnd() {
    quitAgreedWith_.reset();
    if (!MainFormCloseQuery(model())) return false;
    quitAgreedWith_ = InputFingerprint(model(), ResultInput::SystemOnShow);
    return true;
}

bool MainWindow::closeAtSessionEnd() {
    const QScopedValueRollback<bool> ending(sessionEnding_, true);
    return close();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // What a logout agreed to spares only the session's end that follows it;
    // any close uses it up, so a close the bettor asks for later asks again.
    const bool agreed = sessionEnding_ && quitAgreedWith_ == InputFingerprint(model(), ResultInput::SystemOnShow);
    quitAgreedWith_.reset();
    if (!agreed && !MainFormCloseQuery(model())) {
        event->ignore();
        return;
    }
    MainFormClose(model());
    event->accept();
    const QScopedValueRollback<bool> own(quitting_, true);
    QApplication::quit();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::Quit:
            // A quit from outside (the session's end): the main window closes
            // first, by its questions, so that no tool window closes (and
            // takes an edit typed in) before the bettor agreed to quit.
            if (watched == qApp && !quitting_ && isVisible() && !closeAtSessionEnd()) {
                event->ignore();
                return true;
            }
            break;
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
            // The bettor works on: the logout agreed to has not happened, and
            // what is done now was not asked about.
            quitAgreedWith_.reset();
            break;
        default: break;
    }
    return ToolWindow::eventFilter(watched, event);
}
