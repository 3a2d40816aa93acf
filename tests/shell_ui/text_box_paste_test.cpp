// Pasting into the program's text boxes: with nothing copied a paste inserts
// nothing and the program goes on, a paste of text inserts it, and every
// multi-line text box of every window is the program's own guarded box.

#include "widgets/TextBox.h"

#include "WindowTest.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QSet>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

using TextBoxPasteTest = WindowTest<>;

namespace {

const QString kCopied = QStringLiteral("Från urklipp");

struct Source {
    const char* name;
    std::function<void(QClipboard*)> fill;
    bool inserts;
};

struct Way {
    const char* name;
    std::function<void(QPlainTextEdit*)> paste;
};

// The box's own context menu, its paste entry chosen.
void pasteFromContextMenu(QPlainTextEdit* box) {
    std::unique_ptr<QMenu> menu(box->createStandardContextMenu());
    QAction* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"));
    ASSERT_NE(paste, nullptr);
    paste->trigger();
}

}  // namespace

TEST_F(TextBoxPasteTest, APasteInsertsTheCopiedTextAndNothingWhenNothingWasCopied) {
    createWindows();
    const Source sources[] = {
        // What X11 offers when nobody owns the clipboard: a source without formats.
        {"nothing copied", [](QClipboard* c) { c->setMimeData(new QMimeData); }, false},
        {"clipboard cleared", [](QClipboard* c) { c->clear(); }, false},
        {"text copied", [](QClipboard* c) { c->setText(kCopied); }, true},
    };
    const Way ways[] = {
        {"Ctrl+V", [](QPlainTextEdit* b) { QTest::keyClick(b, Qt::Key_V, Qt::ControlModifier); }},
        {"Shift+Insert", [](QPlainTextEdit* b) { QTest::keyClick(b, Qt::Key_Insert, Qt::ShiftModifier); }},
        {"context menu", pasteFromContextMenu},
        {"paste slot", [](QPlainTextEdit* b) { b->paste(); }},
    };
    for (const char* window : {"Kommentar", "Infodiv"}) {
        windows->open(QString::fromLatin1(window));
        auto* box = find<QPlainTextEdit>(windows->get(QString::fromLatin1(window)), QStringLiteral("Memo1"));
        ASSERT_NE(box, nullptr) << window;
        for (const Source& source : sources) {
            for (const Way& way : ways) {
                box->setPlainText(QStringLiteral("Rad"));
                box->moveCursor(QTextCursor::End);
                source.fill(QGuiApplication::clipboard());
                way.paste(box);
                EXPECT_EQ(box->toPlainText(), source.inserts ? QStringLiteral("Rad") + kCopied : QStringLiteral("Rad"))
                    << window << ", " << source.name << ", " << way.name;
            }
        }
        windows->get(QString::fromLatin1(window))->hide();
    }
    QGuiApplication::clipboard()->clear();
}

// A window added later cannot forget the guard: every box of the toolkit's
// text-edit bases, read-only ones included, must be the program's own.
TEST_F(TextBoxPasteTest, EveryMultiLineTextBoxOfEveryWindowIsGuarded) {
    createWindows();
    // The main window owns every other window, so boxes are gathered once
    // each and named by the window they stand in.
    QSet<QWidget*> boxes;
    for (ToolWindow* w : windows->inOrder()) {
        for (QPlainTextEdit* b : w->findChildren<QPlainTextEdit*>()) boxes.insert(b);
        for (QTextEdit* b : w->findChildren<QTextEdit*>()) boxes.insert(b);
    }
    QSet<QString> withBoxes;
    for (QWidget* b : boxes) {
        const QString window = b->window()->objectName();
        EXPECT_NE(qobject_cast<TextBox*>(b), nullptr)
            << window.toStdString() << ": " << b->metaObject()->className() << " " << b->objectName().toStdString();
        withBoxes.insert(window);
    }
    // The walk reached the boxes the user types or pastes in.
    for (const char* name : {"Kommentar", "Egentext", "Textfilny", "Infodiv", "InfoABCD", "Reservinfo", "txtInfo",
                             "Infostartnr", "Data", "ATGBrowser"})
        EXPECT_TRUE(withBoxes.contains(QString::fromLatin1(name))) << name;
}
