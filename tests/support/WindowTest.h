#pragma once
// Fixture for the window tests: the model with its dialogs recorded, in a
// private data folder, and the program's windows, hidden again when the test
// ends. Only the window test programs (which link quorel_ui) include this.

#include "shell/ui/WindowSet.h"
#include "widgets/CurrentPrinter.h"

#include "ModelTest.h"
#include "TestEnv.h"

#include <QFile>
#include <QPrinter>
#include <QString>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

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
        // No printout reaches a real printer: the current printer starts as
        // the PDF printer without a file that a machine without printers
        // gives, and its print dialog is cancelled unless a test answers it.
        printer().printer().setOutputFormat(QPrinter::PdfFormat);
        printer().printer().setOutputFileName(QString());
        cancelPrintDialogs();
    }
    CurrentPrinter& printer() const { return windows->context().printer; }
    // The print dialog, counted in `printDialogs`, is cancelled.
    void cancelPrintDialogs() {
        printer().printDialog = [this](QPrinter&, QWidget*) {
            ++printDialogs;
            return false;
        };
    }
    // The PDF printer as a print dialog leaves it chosen, proposing `proposed`;
    // every printout then asks for its file, answered by printTo().
    void choosePdfPrinter(const QString& proposed = QString()) {
        printer().printer().setOutputFormat(QPrinter::PdfFormat);
        printer().printer().setOutputFileName(proposed.isEmpty() ? data.base() + QStringLiteral("/utskrift.pdf") : proposed);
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

    ScopedDataFolder data;
    std::unique_ptr<WindowSet> windows;
    int printDialogs = 0;  // print dialogs shown while no test answered them
};
