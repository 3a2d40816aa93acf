// Borders, message boxes and backgrounds as the user meets them: windows that
// keep their size, boxes wide enough for their caption and centred over the
// main window, the guide clear of the button it explains, the help text of the
// start-number conditions, and backgrounds that show the designed colours.

#include "model/Colours.h"
#include "model/Model.h"
#include "shell/ui/QtDialogs.h"
#include "startlist/ui/StartListWindow.h"

#include "WindowTest.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QImage>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

struct FramesTest : WindowTest<> {
    FramesTest() { createWindows(); }
    ToolWindow* window(const char* name) const { return windows->get(QString::fromLatin1(name)); }
    QSize screenSize() const { return QGuiApplication::primaryScreen()->availableSize(); }
};

TEST_F(FramesTest, WindowsWithAFixedBorderCannotBeResizedOrMaximised) {
    for (const char* name : {"Data", "ATGBrowser", "Radvillkor", "Gruppvillkor", "Ovrigavillkor", "Chansvillkor",
                             "Infostartnr", "AboutC", "Information", "Markeraflerah", "Kuponger", "Seenkelrader", "Retta2",
                             "Startlista1ny", "A1"}) {
        ToolWindow* w = window(name);
        ASSERT_NE(w, nullptr) << name;
        EXPECT_TRUE(w->fixedBorder()) << name;
        EXPECT_TRUE(w->windowFlags() & Qt::CustomizeWindowHint) << name;
        EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint) << name;
        EXPECT_FALSE(w->windowFlags() & Qt::WindowMinimizeButtonHint) << name;
        const QSize designed = w->client()->size();
        EXPECT_EQ(w->maximumSize(), designed) << name;

        w->show();
        // Smaller only where the screen cannot hold it with its frame.
        const QSize frame = w->frameGeometry().size() - w->size();
        EXPECT_EQ(w->minimumSize(), designed.boundedTo(screenSize() - frame)) << name;
        w->resize(designed + QSize(120, 90));
        EXPECT_EQ(w->size(), designed) << name;
        w->showMaximized();
        QApplication::processEvents();
        EXPECT_LE(w->width(), designed.width()) << name;
        EXPECT_LE(w->height(), designed.height()) << name;
        w->hide();
    }
}

TEST_F(FramesTest, TheListBesideLegSixAloneHasABorderTheUserCanDrag) {
    ToolWindow* six = window("A6");
    EXPECT_FALSE(six->fixedBorder());
    six->show();
    six->resize(300, 100);
    EXPECT_EQ(six->size(), QSize(300, 100));
}

TEST_F(FramesTest, TheStartNumberWindowKeepsTheWidthItSetsItself) {
    ToolWindow* w = window("Radvillkor");
    windows->open(QStringLiteral("Radvillkor"));
    const QSize now = w->size();
    w->resize(now + QSize(50, 50));
    EXPECT_EQ(w->size(), now);
    EXPECT_EQ(w->maximumSize(), w->client()->size());
}

// ---- The guide and "Läs in startlistor"

TEST_F(FramesTest, TheGuideOpenedWithTheStartListNeverCoversTheImportButton) {
    m.ShowGuideAtStart = 1;
    ToolWindow* main = windows->mainWindow();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    for (const QPoint at : {area.topLeft(), area.topLeft() + QPoint(40, 30), area.center() - QPoint(372, 288)}) {
        for (ToolWindow* w : windows->inOrder()) w->hide();
        main->move(at);
        main->show();
        click<QPushButton>(main, QStringLiteral("Button26"));
        ToolWindow* guide = window("ATGBrowser");
        auto* data = windows->as<StartListWindow>(QStringLiteral("Data"));
        ASSERT_TRUE(guide->isVisible());
        ASSERT_TRUE(data->isVisible());
        const QRect button = data->importButtonArea();
        ASSERT_FALSE(button.isEmpty());
        EXPECT_FALSE(guide->frameGeometry().intersects(button)) << at.x() << "," << at.y();
        EXPECT_TRUE(area.contains(guide->frameGeometry().topLeft()));
    }
}

TEST_F(FramesTest, TheGuideOpenedFromTheStartListWindowLeavesItsButtonFree) {
    auto* data = windows->as<StartListWindow>(QStringLiteral("Data"));
    windows->open(QStringLiteral("Data"));
    data->move(QGuiApplication::primaryScreen()->availableGeometry().topLeft());
    click<QPushButton>(data, QStringLiteral("Button8"));  // "Hur gör man?"
    ToolWindow* guide = window("ATGBrowser");
    ASSERT_TRUE(guide->isVisible());
    EXPECT_FALSE(guide->frameGeometry().intersects(data->importButtonArea()));
}

// ---- Message boxes

TEST_F(FramesTest, EveryMessageBoxIsWideEnoughForItsWholeCaption) {
    QtDialogs real;
    real.setOwner(windows->mainWindow());
    const struct {
        QMessageBox::Icon icon;
        QString caption, text;
        bool yesNo;
    } cases[] = {
        {QMessageBox::NoIcon, kApplicationTitle, QStringLiteral("Hej"), false},
        {QMessageBox::Question, QStringLiteral("Bekräfta"), QStringLiteral("Ja?"), true},
        {QMessageBox::Information, QStringLiteral("Startlistor, streck och odds för RA75 Eskilstuna lördag"),
         QStringLiteral("OK"), false},
    };
    for (const auto& c : cases) {
        std::unique_ptr<QMessageBox> box = real.makeBox(c.icon, c.caption, c.text, c.yesNo);
        box->show();
        QFont bold = box->font();
        bold.setBold(true);
        // The caption's text and the three boxes of the caption bar.
        EXPECT_GE(box->width(), QFontMetrics(bold).horizontalAdvance(c.caption) + 3 * 20) << c.caption.toStdString();
        EXPECT_EQ(box->windowTitle(), c.caption);
        box->hide();
    }
}

// ---- Stacking: no window of the program can cover a modal box or dialog

struct StackingTest : FramesTest {
    // The windows that stay on top, open as the user may have them.
    std::vector<ToolWindow*> keptOnTop() const { return {window("ATGBrowser"), window("Gruppvillkor"), window("F11")}; }
    void openKeptOnTop() {
        windows->mainWindow()->show();
        for (ToolWindow* w : keptOnTop()) w->show();
        QApplication::processEvents();
    }
    // What the window asks of the window manager, on the widget and on its native window alike.
    static bool above(QWidget* w) {
        const bool nativeAbove = w->windowHandle() && w->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint);
        EXPECT_EQ(w->windowFlags().testFlag(Qt::WindowStaysOnTopHint), nativeAbove) << w->objectName().toStdString();
        return nativeAbove;
    }
    void expectKeptAbove(bool expected, const char* when) {
        for (ToolWindow* w : keptOnTop()) EXPECT_EQ(above(w), expected) << w->objectName().toStdString() << " " << when;
    }
    static void showModal(QWidget* dialog) {
        dialog->setWindowModality(Qt::ApplicationModal);  // as exec() makes it
        dialog->show();
        QApplication::processEvents();
    }
};

TEST_F(StackingTest, WindowsThatStayOnTopGiveWayWhileABoxOrFileDialogIsOpen) {
    QtDialogs real;
    real.setOwner(windows->mainWindow());
    openKeptOnTop();
    expectKeptAbove(true, "before any box");
    const std::function<std::unique_ptr<QWidget>()> dialogs[] = {
        [&] { return real.makeBox(QMessageBox::Information, QStringLiteral("Information"), QStringLiteral("Du har väl hästarna i nummerordning?"), false); },
        [&] { return real.makeBox(QMessageBox::Question, QStringLiteral("Bekräfta"), QStringLiteral("Ska filen skrivas över?"), true); },
        [&] { return real.makeFileDialog({QStringLiteral("Spara"), QStringLiteral("csv (*.csv)"), QStringLiteral("csv"), {}, {}}, QFileDialog::AcceptSave); },
    };
    for (const auto& make : dialogs) {
        // The guide was clicked last: the box belongs to it and stands above it.
        QApplication::setActiveWindow(window("ATGBrowser"));
        const std::unique_ptr<QWidget> dialog = make();
        EXPECT_EQ(dialog->parentWidget(), window("ATGBrowser"));
        showModal(dialog.get());
        EXPECT_TRUE(above(dialog.get()));
        EXPECT_EQ(dialog->windowHandle()->transientParent(), window("ATGBrowser")->windowHandle());
        expectKeptAbove(false, "while the dialog is open");
        dialog->hide();
        QApplication::processEvents();
        expectKeptAbove(true, "after the dialog");
    }
}

TEST_F(StackingTest, TheyStayBelowUntilTheLastModalWindowHasGone) {
    QtDialogs real;
    openKeptOnTop();
    // A modal tool window ("Papper PDF"), a box over it, and a window opened
    // in between: none of them may come above while a modal one is open.
    ToolWindow* print = window("Skriva");
    print->open();
    QApplication::processEvents();
    expectKeptAbove(false, "under the modal print window");
    EXPECT_FALSE(above(print));  // a modal tool window lets the user reach other programs above it
    const std::unique_ptr<QMessageBox> box =
        real.makeBox(QMessageBox::Critical, QStringLiteral("Fel"), QStringLiteral("Något blev FEL!   AVBRYT!"), false);
    showModal(box.get());
    window("F22")->show();
    EXPECT_FALSE(above(window("F22"))) << "a pop-up shown while a box is open";
    box->hide();
    expectKeptAbove(false, "while the print window is still open");
    print->hide();
    expectKeptAbove(true, "after both");
    EXPECT_TRUE(above(window("F22")));
}

TEST_F(FramesTest, BothCloseQuestionsStandCentredOverTheMainWindow) {
    QtDialogs real;
    ToolWindow* main = windows->mainWindow();
    real.setOwner(main);
    main->move(QGuiApplication::primaryScreen()->availableGeometry().topLeft() + QPoint(20, 10));
    main->show();
    QApplication::processEvents();
    // The first question is asked while the main window is active, the second
    // after the first box has gone, when no window may be.
    for (const char* text : {"Ska systemet sparas innan programmet stängs?", "Ska programmet stängas?"}) {
        if (text[4] == 'p') QApplication::setActiveWindow(nullptr);
        std::unique_ptr<QMessageBox> box = real.makeBox(QMessageBox::Question, QStringLiteral("Bekräfta"),
                                                        QString::fromUtf8(text), true);
        EXPECT_EQ(box->parentWidget(), main) << text;
        box->show();
        QApplication::processEvents();
        EXPECT_LE((box->frameGeometry().center() - main->frameGeometry().center()).manhattanLength(), 2) << text;
        box->hide();
        box.reset();
        QApplication::processEvents();
    }
}

// ---- Help text

TEST_F(FramesTest, TheStartNumberHelpTextIsTheProgramsOwn) {
    windows->open(QStringLiteral("Radvillkor"));
    click<QPushButton>(window("Radvillkor"), QStringLiteral("Button11"));
    ToolWindow* help = window("Infostartnr");
    ASSERT_TRUE(help->isVisible());
    const QString text = find<QPlainTextEdit>(help, QStringLiteral("Memo1"))->toPlainText();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Här finns plats för 100 villkor på startnummer. Klicka på ett ")));
    const QStringList paragraphs = text.trimmed().split(QStringLiteral("\n\n"));
    ASSERT_EQ(paragraphs.size(), 4);
    EXPECT_TRUE(paragraphs[1].contains(QStringLiteral("rött (förbjudet)")) && paragraphs[1].contains(QStringLiteral("grönt (tillåtet)")));
    EXPECT_TRUE(paragraphs[2].contains(QStringLiteral("enkelrader")));
    // The driver table lists the drivers of the start list, not of the marked horses.
    EXPECT_TRUE(paragraphs[3].contains(QStringLiteral("kuskarna och deras hästar")));
    EXPECT_TRUE(paragraphs[3].contains(QStringLiteral("i systemet")));
    EXPECT_FALSE(text.contains(QStringLiteral("markerade hästarna.")));
}

// ---- Backgrounds

TEST_F(FramesTest, TheAboutBoxShowsItsPanelWhite) {
    windows->open(QStringLiteral("AboutC"));
    auto* panel = find<QFrame>(window("AboutC"), QStringLiteral("Panel1"));
    const QImage image = panel->grab().toImage();
    // Inside the sunken frame, beside the icon and texts.
    for (const QPoint p : {QPoint(10, image.height() - 10), QPoint(image.width() - 10, image.height() / 2),
                           QPoint(image.width() / 2, image.height() - 20)})
        EXPECT_EQ(QColor(image.pixel(p)), QColor(Qt::white)) << p.x() << "," << p.y();
}

TEST_F(FramesTest, TheStartListFootCheckBoxesStandOnTheSilverBox) {
    windows->open(QStringLiteral("Data"));
    ToolWindow* data = window("Data");
    const QImage client = data->client()->grab().toImage();
    const QColor silver = colours::fromBgr(colours::clSilver);
    for (const char* name : {"CBStartruta", "CBStreck", "CBKusk", "CBOdds", "CBPoeng"}) {
        const QRect r = find<QCheckBox>(data, QString::fromLatin1(name))->geometry();
        // The top corners of the box hold neither its mark nor its text.
        EXPECT_EQ(QColor(client.pixel(r.left() + 1, r.top())), silver) << name;
        EXPECT_EQ(QColor(client.pixel(r.right() - 1, r.top())), silver) << name;
    }
}
