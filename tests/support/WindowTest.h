#pragma once
// Fixture for the window tests: the model with its dialogs recorded, in a
// private data folder, and the program's windows, hidden again when the test
// ends. Only the window test programs (which link quorel_ui) include this.

#include "shell/ui/Application.h"
#include "shell/ui/WindowSet.h"
#include "widgets/CurrentPrinter.h"

#include "ModelTest.h"
#include "TestEnv.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include <memory>

// The program's own fonts, as start-up installs them, while the object
// lives; the toolkit's font before them comes back afterwards.
class ProgramFonts {
public:
    ProgramFonts() : before_(QApplication::font()) { installProgramFonts(); }
    ~ProgramFonts() { QApplication::setFont(before_); }
    ProgramFonts(const ProgramFonts&) = delete;
    ProgramFonts& operator=(const ProgramFonts&) = delete;

private:
    QFont before_;
};

template <typename Dialogs = RecordingDialogs>
class WindowTest : public ModelTest<Dialogs> {
protected:
    ~WindowTest() override {
        if (windows)
            for (ToolWindow* t : windows->inOrder()) t->hide();
    }

    // The window set alone, for a test that builds the window it drives itself.
    void createWindowSet() {
        // A shown main window checks for a new version: keep that off the
        // network (a refused local port) unless the test set its own address.
        const QString address = data.file(QStringLiteral("versionsadress.txt"));
        if (!QFile::exists(address)) writeBytes(address, "http://127.0.0.1:1/SenasteRA75.txt\r\n");
        windows = std::make_unique<WindowSet>(this->m);
        // No printout reaches a real printer: the current printer of the new
        // windows is the PDF printer that a machine without printers gives,
        // not chosen yet, and its print dialog is cancelled unless a test
        // answers it.
        printer().printer().setOutputFormat(QPrinter::PdfFormat);
        cancelPrintDialogs();
    }
    CurrentPrinter& printer() const { return windows->context().printer; }
    // The print dialog, counted in `printDialogs`, is cancelled.
    void cancelPrintDialogs() {
        printer().printDialog = [this](QPrintDialog&) {
            ++printDialogs;
            return false;
        };
    }
    // The PDF printer chosen in a "Skrivare" dialog: every printout then asks
    // for its file, answered by printTo(). The test's answer to later print
    // dialogs stays.
    void choosePdfPrinter() {
        const auto answer = printer().printDialog;
        printer().printDialog = [](QPrintDialog& d) {
            d.printer()->setOutputFormat(QPrinter::PdfFormat);
            return true;
        };
        QPageLayout::Orientation orientation = QPageLayout::Portrait;
        printer().setUp(nullptr, orientation);
        printer().printDialog = answer;
    }
    // The answer to the next printout's question for its PDF file.
    void printTo(const QString& path) { this->dialogs.files.push_back(path); }
    // Every window created as at start-up; what start-up said is dropped.
    void createWindows() {
        createWindowSet();
        windows->createAll();
        this->dialogs.clear();
    }

    // The control `name` on the client area of `in`; a missing one fails the test.
    template <typename T = QWidget> static T* find(const ToolWindow* in, const QString& name) {
        T* c = in->client()->template findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name.toStdString();
        return c;
    }
    // A left click in the middle of the control, as the user gives it.
    template <typename T = QWidget> static void click(const ToolWindow* in, const QString& name) {
        if (T* c = find<T>(in, name)) QTest::mouseClick(c, Qt::LeftButton);
    }
    // The text of the label `name` on `in`.
    static QString textOf(const ToolWindow* in, const QString& name) { return find<QLabel>(in, name)->text(); }
    // `w` made the active window, as a click on it makes it, and what the
    // toolkit sends on that delivered.
    static void activate(QWidget* w) {
        QApplication::setActiveWindow(w);
        EXPECT_TRUE(QTest::qWaitFor([w] { return w->isActiveWindow(); }));
        QCoreApplication::processEvents();
    }

    // "Smart reducering" on the main window, "Nytt", and `rows` typed and
    // left in "Antal rader:": a construction ready to start.
    void prepareSmartRows(int rows) {
        click<QPushButton>(windows->get(QStringLiteral("D75a")), QStringLiteral("Bereknaerader"));
        ToolWindow* smart = windows->get(QStringLiteral("ReduceraF"));
        ASSERT_TRUE(smart->isVisible());
        click<QRadioButton>(smart, QStringLiteral("RBNyttNy"));
        typeThenLeave(find<QLineEdit>(smart, QStringLiteral("Editradantal")), QString::number(rows));
    }
    // Then "Konstruera system": the rows on show, the smart-reduction window
    // hidden again.
    void constructSmartRows(int rows) {
        prepareSmartRows(rows);
        ToolWindow* smart = windows->get(QStringLiteral("ReduceraF"));
        click<QPushButton>(smart, QStringLiteral("Konstrueraknapp"));
        ASSERT_EQ(find<QLabel>(windows->get(QStringLiteral("D75a")), QStringLiteral("LabelRadantal"))->text(),
                  QStringLiteral("%1 rader").arg(rows));
        smart->hide();
    }

    // Types `typed` key by key over the whole text of `e`, then Enter.
    static void typeThenEnter(QLineEdit* e, const QString& typed) {
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, typed);
        QTest::keyClick(e, Qt::Key_Return);
    }
    // Types `typed` key by key over the emptied edit, then leaves it as a Tab does.
    static void typeThenLeave(QLineEdit* e, const QString& typed) {
        e->selectAll();
        e->del();
        QTest::keyClicks(e, typed);
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(e, &out);
    }

    // A left click in the middle of `c`, left waiting for the program to take
    // when it next looks: as a click that the user gave while the program
    // was busy.
    static void postClick(QWidget* c) {
        const QPointF at = QPointF(c->rect().center());
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
            QCoreApplication::postEvent(c, new QMouseEvent(type, at, c->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier));
        }
    }
    // The same for a key pressed and let go on `c`.
    static void postKey(QWidget* c, Qt::Key key, const QString& text = QString()) {
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
            QCoreApplication::postEvent(c, new QKeyEvent(type, key, Qt::NoModifier, text));
    }

    ScopedDataFolder data;
    std::unique_ptr<WindowSet> windows;
    int printDialogs = 0;  // print dialogs shown while no test answered them
};
