/*
 * Tests of the window set that createWindowSet and createAll build, with each test building the
 * full set itself. They check every created window against WindowSet::table() for creation order,
 * name lookup, caption, modality, ownership and frame, then drive the main window's close,
 * session-end and version-check paths. Dialogs go through the fixture's recording dialogs, which
 * hand out queued answers and log every text shown, so each test asserts on those texts. The
 * session test puts a QuitCatcher on the application before the windows exist, so quit events stop
 * there instead of ending the run. The version tests serve a notice from a local NoticeServer
 * whose address they write to versionsadress.txt.
 */
#include "model/Model.h"
#include "shell/ui/HelpWindows.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/WindowSet.h"
#include "shell/VersionCheck.h"

#include "TestEnv.h"
#include "WindowTest.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>

using Kind = RecordingDialogs::Kind;

// Each test makes the window set itself: creating the windows is under test.
using WindowSetTest = WindowTest<>;

TEST_F(WindowSetTest, CreatesEveryWindowOnceInTableOrderMainFirst) {
    createWindowSet();
    windows->createAll();
    const auto& order = windows->inOrder();
    // ASSERT rather than EXPECT, because the loop below indexes order[i] for every table row, so a
    // short order must end the test here.
    ASSERT_EQ(order.size(), 73u);
    EXPECT_NE(dynamic_cast<MainWindow*>(order.front()), nullptr);
    // The main window comes first in creation order and carries the full program caption.
    EXPECT_EQ(order.front()->windowTitle(), "Quorel för RA75 version 20.2");
    // The main window's creation ran first: the data folder exists for every later window.
    EXPECT_EQ(m.DataFolder, data.folder());

    const auto& table = WindowSet::table();
    int modal = 0;
    // Walks the table and the creation order in step. Row i must be the i-th window created, found
    // again by name through get(), titled with the row's caption when the row has one,
    // application-modal exactly when its opening is Opening::Modal, and still hidden after
    // createAll.
    for (size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(order[i]->objectName(), QString::fromLatin1(table[i].objectName));
        EXPECT_EQ(windows->get(QString::fromLatin1(table[i].objectName)), order[i]);
        if (table[i].caption) EXPECT_EQ(order[i]->windowTitle(), QString::fromUtf8(table[i].caption));
        const bool isModal = order[i]->windowModality() == Qt::ApplicationModal;
        EXPECT_EQ(isModal, table[i].opening == Opening::Modal) << table[i].objectName;
        // A bool adds as 0 or 1, so modal ends up as the number of modal windows.
        modal += isModal;
        EXPECT_FALSE(order[i]->isVisible());
    }
    EXPECT_EQ(modal, 8);
    // Captions are spelled out here as well, so a wrong caption in the table fails even though the
    // loop above only compares windows with the table. The comparison is exact, so the trailing
    // space in the AboutC caption counts.
    const char* spotChecks[][2] = {{"Data", "Startlistor, streck och odds"}, {"Startlista7ny", "Avd 7"},
                                   {"A7", "V75-7"}, {"Porukkapeli", "Porikkapeli"}, {"AboutC", "Quorel "}};
    for (const auto& [name, caption] : spotChecks) EXPECT_EQ(windows->get(name)->windowTitle(), QString::fromUtf8(caption));
    EXPECT_TRUE(windows->get("F11")->windowTitle().isEmpty());
    // Creating every window must show no dialog at all.
    EXPECT_TRUE(dialogs.log.empty());
}

TEST_F(WindowSetTest, ClosingAToolWindowHidesTheSameObject) {
    createWindowSet();
    windows->createAll();
    // The pointer is taken before the first open, so the checks below can tell whether open()
    // after close() shows the same object.
    ToolWindow* w = windows->get("Grafik");
    windows->open("Grafik");
    EXPECT_TRUE(w->isVisible());
    // close() returns true, yet the object survives it, hidden, so the pointer stays valid for the
    // reopen.
    EXPECT_TRUE(w->close());
    EXPECT_FALSE(w->isVisible());
    windows->open("Grafik");
    EXPECT_EQ(windows->get("Grafik"), w);
    EXPECT_TRUE(w->isVisible());
    // Hidden again so the window is not left on show for later tests.
    w->hide();
}

// A window the main window does not own falls behind it at the first click on
// the main window. Shown before the main window, as a start-up may do.
TEST_F(WindowSetTest, TheMainWindowOwnsEveryOtherWindow) {
    createWindowSet();
    windows->createAll();
    ToolWindow* main = windows->mainWindow();
    for (const WindowSpec& spec : WindowSet::table()) {
        ToolWindow* w = windows->get(QString::fromLatin1(spec.objectName));
        if (w == main) continue;
        EXPECT_TRUE(w->isWindow()) << spec.objectName;
        EXPECT_EQ(w->parentWidget(), main) << spec.objectName;
        // The window manager hears of the owner only for these types.
        EXPECT_TRUE(w->windowType() == Qt::Dialog || w->windowType() == Qt::Tool) << spec.objectName;
        // A window handle and its transient parent exist only once the window is shown, so each
        // window is shown, checked and hidden in turn.
        w->show();
        ASSERT_NE(w->windowHandle(), nullptr) << spec.objectName;
        EXPECT_EQ(w->windowHandle()->transientParent(), main->windowHandle()) << spec.objectName;
        // Rules out the case where both handles are null, which the equality check just above
        // would also pass.
        EXPECT_NE(main->windowHandle(), nullptr);
        w->hide();
    }
}

namespace {
// A tool window whose formCreate throws. It is registered below under the class name TNesta, so
// exactly one creation handler fails during createAll.
struct ThrowingWindow : ToolWindow {
    using ToolWindow::ToolWindow;
    void formCreate() override { throw std::runtime_error("'x' is not a valid integer value"); }
};
}  // namespace

TEST_F(WindowSetTest, AnErrorInACreationHandlerIsReportedAndStartUpGoesOn) {
    registerWindowClasses();
    auto& factories = windowFactories();
    // Keeps the factory registered for TNesta so the registry can be put back afterwards.
    // registerWindowClasses runs first, so this lookup sees the normal registration.
    const auto previous = factories.find("TNesta") != factories.end() ? factories["TNesta"] : WindowFactory{};
    registerWindowClass<ThrowingWindow>("TNesta");
    createWindowSet();
    windows->createAll();
    // Put back right after createAll, before the assertions, so later tests get the normal
    // factory. If there was none, the entry is removed.
    if (previous) factories["TNesta"] = previous;
    else factories.erase("TNesta");

    // All 73 windows still exist, so the throwing handler stops neither the creation of the other
    // windows nor the count.
    EXPECT_EQ(windows->inOrder().size(), 73u);
    // The exception's text reaches the user unchanged, as exactly one error dialog.
    EXPECT_EQ(dialogs.texts(Kind::Error), QStringList{"'x' is not a valid integer value"});
}

TEST_F(WindowSetTest, ClosingTheMainWindowAsksAndWritesSettings) {
    createWindowSet();
    windows->createAll();
    ToolWindow* main = windows->mainWindow();

    m.shown.CouponSystemBuilt = 1;  // unsaved system, built with the bounds stored
    m.shown.GroupBoundsOfSystem = readingEveryGroup(m.GroupConditionBounds);
    // The answers are used in order: "Nej" to saving, then "Nej" to closing, so close() is
    // refused.
    dialogs.answers = {false, false};
    EXPECT_FALSE(main->close());
    EXPECT_EQ(dialogs.texts(Kind::Question),
              (QStringList{"Ska systemet sparas innan programmet stängs?", "Ska programmet stängas?"}));
    // A refused close writes no settings file.
    EXPECT_FALSE(QFile::exists(data.file("ferginst.txt")));

    dialogs.clear();
    // With nothing unsaved, only the closing question is asked, and a single "Ja" lets the window
    // close.
    m.shown.CouponSystemBuilt = 0;
    dialogs.answers = {true};
    EXPECT_TRUE(main->close());
    EXPECT_EQ(dialogs.texts(Kind::Question), QStringList{"Ska programmet stängas?"});
    // An accepted close writes ferginst.txt as three CRLF-ended lines, and it writes the graphics
    // settings file too.
    EXPECT_EQ(readBytes(data.file("ferginst.txt")), QByteArray("11184640\r\n11184640\r\n14221311\r\n"));
    EXPECT_TRUE(QFile::exists(data.file("grafinstV75.frg")));
}

namespace {

// Stands where the toolkit would end the run: takes every quit that reaches
// the application past the main window, so that the test goes on. Made
// before the windows, it comes after their filters.
class QuitCatcher : public QObject {
public:
    QuitCatcher() { qApp->installEventFilter(this); }
    ~QuitCatcher() override { qApp->removeEventFilter(this); }
    int reached = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != qApp || event->type() != QEvent::Quit) return false;
        ++reached;
        return true;
    }
};

}  // namespace

// Logging out of the desktop asks what the close box asks: "Nej" keeps the
// program (the logout is cancelled). Once the bettor agreed, the quit from
// outside that ends the session closes the main window without asking again.
// But another program may cancel the logout, and the program hears nothing of
// it: then the close box asks both questions, whatever was done meanwhile,
// and so does a later quit from outside once the bettor worked on, closed
// and kept the program, or another system came on show.
TEST_F(WindowSetTest, LoggingOutAsksWhatTheCloseBoxAsks) {
    QuitCatcher catcher;
    createWindowSet();
    windows->createAll();
    auto* main = windows->as<MainWindow>(QStringLiteral("D75a"));
    main->show();
    const QStringList both{"Ska systemet sparas innan programmet stängs?", "Ska programmet stängas?"};
    const QString settings = data.file("ferginst.txt");

    m.shown.CouponSystemBuilt = 1;  // unsaved system, built with the bounds stored
    m.shown.GroupBoundsOfSystem = readingEveryGroup(m.GroupConditionBounds);
    dialogs.answers = {false, false};
    // sessionMayEnd asks the same two questions as the close box. With both answered "Nej", it
    // refuses the session end and writes no settings.
    EXPECT_FALSE(main->sessionMayEnd());
    EXPECT_EQ(dialogs.texts(Kind::Question), both);
    EXPECT_FALSE(QFile::exists(settings));

    auto closeBox = [&] { main->close(); };
    auto quitFromOutside = [] {
        QEvent quit(QEvent::Quit);
        QCoreApplication::sendEvent(qApp, &quit);
    };
    auto typeName = [&] { QTest::keyClicks(find<QLineEdit>(main, QStringLiteral("Namn")), QStringLiteral("Solvalla")); };
    auto click = [&] { QTest::mouseClick(find<QLabel>(main, QStringLiteral("LabelRadantal")), Qt::LeftButton); };
    auto wheel = [&] {
        QLabel* label = find<QLabel>(main, QStringLiteral("LabelRadantal"));
        QWheelEvent turn(QPointF(5, 5), label->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120), Qt::NoButton,
                         Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(label, &turn);
    };
    // A repeated session request that may not ask must still be granted. The table below shows it
    // takes back the earlier agreement.
    auto sessionRequest = [&] { EXPECT_TRUE(main->sessionRequested(false)); };
    // Each road gives what happens after the logout was agreed, how the window is then closed, and
    // the questions expected afterwards. An empty list means the session really ends: the window
    // hides, the quit gets past it to the catcher, and the settings are written.
    const struct {
        const char* name;
        std::function<void()> meanwhile;  // after the logout was agreed to
        std::function<void()> close;
        QStringList questions;  // after the logout was agreed to, every one answered "Nej"
    } roads[] = {
        {"nothing, then the close box", [] {}, closeBox, both},
        {"a name typed, then the close box", typeName, closeBox, both},
        {"a click, then the close box", click, closeBox, both},
        {"the close box, then a quit from outside", closeBox, quitFromOutside, both + both},
        {"a name typed, then a quit from outside", typeName, quitFromOutside, both},
        {"a click, then a quit from outside", click, quitFromOutside, both},
        {"a wheel turned, then a quit from outside", wheel, quitFromOutside, both},
        {"a new request of the session that may not ask, then a quit from outside", sessionRequest, quitFromOutside,
         both},
        {"another system on show, then a quit from outside", [&] { ++m.SystemGeneration; }, quitFromOutside, both},
        {"the session's end: nothing, then a quit from outside", [] {}, quitFromOutside, {}},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.name);
        // Every road starts with the main window on show, whatever the road before it left.
        if (!main->isVisible()) main->show();
        // Removed so that, afterwards, the file's existence shows whether this road wrote the
        // settings.
        QFile::remove(settings);
        // Marks the system unsaved again, so that the agreement below asks both questions.
        m.shown.CouponSystemBuilt = 1;
        dialogs.clear();
        // "Nej" to saving, then "Ja" to closing: the logout is agreed to without saving.
        dialogs.answers = {false, true};
        ASSERT_TRUE(main->sessionMayEnd());
        ASSERT_EQ(dialogs.texts(Kind::Question), both);
        dialogs.clear();
        // The quit count before the road, so that the check at the end can tell whether this
        // road's quit got past the main window.
        const int quits = catcher.reached;
        road.meanwhile();
        road.close();
        EXPECT_EQ(dialogs.texts(Kind::Question), road.questions);
        const bool ends = road.questions.isEmpty();
        EXPECT_EQ(main->isVisible(), !ends);
        EXPECT_EQ(catcher.reached > quits, ends);
        EXPECT_EQ(QFile::exists(settings), ends);
    }
}

namespace {

// A small HTTP server on a free localhost port. On each read from a connection it drains the
// request, answers 200 with the given body as UTF-8 plain text, and then closes the socket.
class NoticeServer {
public:
    explicit NoticeServer(QByteArray body) {
        // Port 0 lets the system choose a free port, which url() reads back.
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, [this, body] {
            QTcpSocket* s = server_.nextPendingConnection();
            QObject::connect(s, &QTcpSocket::readyRead, s, [s, body] {
                s->readAll();
                // Content-Length is the byte count of the body, which matches QByteArray::size for
                // the UTF-8 bytes.
                s->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Length: " +
                         QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
                s->disconnectFromHost();
            });
        });
    }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1/SenasteRA75.txt").arg(server_.serverPort()); }

private:
    QTcpServer server_;
};

bool waitForCheck(MainWindow* main) {
    main->startVersionCheck();
    // The spy is made only after the check has started. It sees finished because the event loop
    // run by spy.wait emits it. wait returns false if finished does not come within 15 seconds.
    QSignalSpy spy(main->versionChecker(), &VersionChecker::finished);
    return spy.wait(15000);
}

}  // namespace

TEST_F(WindowSetTest, VersionNoticeIsShownOncePerRunAndTheLabelOnFailure) {
    // The ä is given as its two UTF-8 bytes, matching the charset the server announces.
    NoticeServer server(QByteArray("20.2 \xC3\xA4r den senaste versionen."));
    writeBytes(data.file("versionsadress.txt"), server.url().toLatin1() + "\r\n");
    createWindowSet();
    windows->createAll();
    auto* main = dynamic_cast<MainWindow*>(windows->mainWindow());
    QLabel* label = main->findChild<QLabel*>("LabelVersionskoll");
    ASSERT_NE(label, nullptr);

    ASSERT_TRUE(waitForCheck(main));
    EXPECT_EQ(dialogs.texts(Kind::Notice), QStringList{QString::fromUtf8("20.2 är den senaste versionen.")});
    // Every completed check counts, whether or not a notice is shown.
    EXPECT_EQ(m.VersionCheckCount, 1);
    // A successful check keeps the failure label hidden.
    EXPECT_FALSE(label->isVisibleTo(main));

    ASSERT_TRUE(waitForCheck(main));  // a second show of the window in the same run
    // Still one notice: a second check in the same run counts but does not show it again.
    EXPECT_EQ(dialogs.texts(Kind::Notice).size(), 1);
    EXPECT_EQ(m.VersionCheckCount, 2);

    // Listening and then closing yields a port with nothing behind it, so the next check's
    // connection fails.
    QTcpServer closed;
    closed.listen(QHostAddress::LocalHost, 0);
    const quint16 port = closed.serverPort();
    closed.close();
    writeBytes(data.file("versionsadress.txt"), QStringLiteral("http://127.0.0.1:%1/x.txt\r\n").arg(port).toLatin1());
    ASSERT_TRUE(waitForCheck(main));
    // A failed check shows the label with its failure text instead of a notice.
    EXPECT_TRUE(label->isVisibleTo(main));
    EXPECT_EQ(label->text(), "Kunde inte kontrollera om det finns en nyare version.");
    EXPECT_EQ(dialogs.texts(Kind::Notice).size(), 1);
}

TEST_F(WindowSetTest, NoticeWithTheVersionLaterInTheTextIsNotShown) {
    NoticeServer server(QByteArray("Version 20.2 finns."));
    writeBytes(data.file("versionsadress.txt"), server.url().toLatin1() + "\r\n");
    createWindowSet();
    windows->createAll();
    auto* main = dynamic_cast<MainWindow*>(windows->mainWindow());
    ASSERT_TRUE(waitForCheck(main));
    // The version appears in the text, but not at its start, so no notice is shown, yet the check
    // still counts.
    EXPECT_TRUE(dialogs.texts(Kind::Notice).isEmpty());
    EXPECT_EQ(m.VersionCheckCount, 1);
}

TEST_F(WindowSetTest, HelpWindowsHaveAFixedFrameWithACloseBoxOnly) {
    createWindowSet();
    windows->createAll();
    struct Case { const char* name; QSize client; };
    const Case cases[] = {{"Information", {461, 452}}, {"InfoR", {498, 354}},        {"Infodiv", {412, 202}},
                          {"InfoABCD", {443, 202}},    {"Infolistlege", {466, 387}}, {"AboutC", {335, 234}},
                          {"Infografik", {475, 294}},  {"InfoChans", {491, 470}},    {"Rettningsinfo", {417, 427}},
                          {"Reservinfo", {426, 460}},  {"txtInfo", {411, 303}},      {"Markeraflerah", {441, 223}},
                          {"InfoOmHemtning", {665, 436}}, {"Infostartnr", {427, 371}}, {"InfoUtoka", {442, 265}},
                          {"Reducinfo", {429, 370}},   {"Infoutdelning", {518, 457}}};
    for (const Case& c : cases) {
        ToolWindow* w = windows->get(QString::fromLatin1(c.name));
        EXPECT_EQ(w->client()->size(), c.client) << c.name;
        // Equal minimum and maximum sizes give each help window a fixed size.
        EXPECT_EQ(w->minimumSize(), w->maximumSize()) << c.name;
        const Qt::WindowFlags f = w->windowFlags();
        EXPECT_TRUE(f & Qt::WindowCloseButtonHint) << c.name;
        EXPECT_FALSE(f & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)) << c.name;
    }
    // The one borderless text box.
    for (const Case& c : cases)
        if (auto* help = windows->as<HelpWindow>(QString::fromLatin1(c.name)); help && help->textBox())
            EXPECT_EQ(help->textBox()->frameShape() == QFrame::NoFrame, qstrcmp(c.name, "InfoOmHemtning") == 0) << c.name;
    ToolWindow* main = windows->mainWindow();
    // The main window keeps its minimize box, has no maximize box, and cannot grow beyond 744 by
    // 576.
    EXPECT_TRUE(main->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(main->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(main->maximumSize(), QSize(744, 576));
}
