/*
 * Shows the model's own text in a memo that wraps at its width and keeps the model in step. Every
 * edit writes the memo text to model().ownText.text, and the column arrows change
 * ownText.memoWidth through placeMemo. formCreate records how much of the memo's width is not text
 * and calls showText, which loads the font and text from the model and centres the memo at the
 * stored width. Reading a file refreshes through showText. The font, comment, save and clipboard
 * buttons act on the memo or the model directly.
 */
#include "output/ui/OwnTextWindow.h"

#include "model/Model.h"
#include "model/Rounding.h"
#include "model/UserFiles.h"
#include "output/OwnTextFiles.h"
#include "widgets/TextBox.h"
#include "widgets/WidgetLook.h"

#include <QAbstractTextDocumentLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QToolButton>

namespace {
// The memo's fixed top and height, the narrowest width the arrows allow, and the width change per
// arrow click.
constexpr int kMemoTop = 8, kMemoHeight = 300;
constexpr int kNarrowest = 150, kStep = 6;
}  // namespace

OwnTextWindow::OwnTextWindow(AppContext& ctx, const WindowSpec& spec) : ToolWindow(ctx, spec, QSize(460, 400)) {
    QWidget* c = client();
    Memo1_ = new TextBox(c);
    Memo1_->setObjectName(QStringLiteral("Memo1"));
    // An always-present scroll bar keeps its width a fixed part of the chrome measured in
    // formCreate, so the text width does not change when the text grows past the memo.
    Memo1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // The model follows every change, including clear, paste and appended comments; showText
    // blocks this signal while it writes.
    connect(Memo1_, &QPlainTextEdit::textChanged, this, [this] { model().ownText.text = Memo1_->toPlainText(); });

    look::addLabel(c, QStringLiteral("Label1"), QStringLiteral("Spaltbredd"), 8, 318);
    auto* spin = new QWidget(c);
    spin->setObjectName(QStringLiteral("SpinButton1"));
    spin->setGeometry(80, 314, 40, 24);
    // Each arrow's name, direction, place and member-function action; the left arrow narrows and
    // the right widens.
    const struct {
        const char* name;
        Qt::ArrowType arrow;
        int left;
        void (OwnTextWindow::*action)();
    } arrows[] = {{"SpinButton1Down", Qt::LeftArrow, 0, &OwnTextWindow::narrow}, {"SpinButton1Up", Qt::RightArrow, 20, &OwnTextWindow::widen}};
    for (const auto& a : arrows) {
        auto* b = new QToolButton(spin);
        b->setObjectName(QString::fromLatin1(a.name));
        b->setArrowType(a.arrow);
        b->setGeometry(a.left, 0, 20, 24);
        connect(b, &QToolButton::clicked, this, a.action);
    }

    // Entries with a null action are connected after the loop to memo slots or to close, found by
    // object name.
    const struct {
        const char* name;
        const char* caption;
        int left, top, width;
        void (OwnTextWindow::*action)();
    } buttons[] = {
        {"Tecken", "Ändra teckensnitt", 130, 312, 150, &OwnTextWindow::fontClicked},
        {"Button1", "Klistra in kommentarer", 288, 312, 164, &OwnTextWindow::appendComments},
        {"Kopiera", "Kopiera", 8, 344, 90, nullptr},
        {"Klistra", "Klistra in från \"clipboard\"", 104, 344, 176, nullptr},
        {"Radera", "Radera allt", 288, 344, 164, nullptr},
        {"Lesain", "Läs in", 8, 372, 90, &OwnTextWindow::readClicked},
        {"Spara", "Spara", 104, 372, 90, &OwnTextWindow::saveClicked},
        {"Tillbaka", "Tillbaka", 362, 372, 90, nullptr},
    };
    for (const auto& b : buttons) {
        QPushButton* button = look::addButton(c, QString::fromLatin1(b.name), QString::fromUtf8(b.caption), b.left, b.top, b.width, 25);
        if (b.action) connect(button, &QPushButton::clicked, this, b.action);
    }
    // findChild finds the buttons by the names given in the table above, so those names must stay
    // unique under the client widget.
    connect(c->findChild<QPushButton*>(QStringLiteral("Kopiera")), &QPushButton::clicked, Memo1_, &QPlainTextEdit::copy);
    connect(c->findChild<QPushButton*>(QStringLiteral("Klistra")), &QPushButton::clicked, Memo1_, &QPlainTextEdit::paste);
    connect(c->findChild<QPushButton*>(QStringLiteral("Radera")), &QPushButton::clicked, Memo1_, &QPlainTextEdit::clear);
    connect(c->findChild<QPushButton*>(QStringLiteral("Tillbaka")), &QPushButton::clicked, this, &QWidget::close);
    centreWhenFirstShown();
}

void OwnTextWindow::formCreate() {
    OwnText& t = model().ownText;
    // What the frame, the scroll bar and the document's margins take of the
    // memo's width; the printout breaks lines at the rest, as the memo does.
    t.memoChrome = 2 * Memo1_->frameWidth() + Memo1_->verticalScrollBar()->sizeHint().width() +
                   2 * static_cast<int>(Memo1_->document()->documentMargin());
    showText();
}

void OwnTextWindow::showText() {
    const OwnText& t = model().ownText;
    Memo1_->setFont(t.font);
    {
        // Blocking textChanged keeps the text copied from the model from being written back to it;
        // the comparison skips setPlainText when nothing differs, since it resets the cursor and
        // the undo history.
        const QSignalBlocker block(Memo1_);
        if (Memo1_->toPlainText() != t.text) Memo1_->setPlainText(t.text);
    }
    // Centres the memo in the client: a client 460 wide and a memo 300 wide give left 80; halfEven
    // rounds an odd difference such as 161 / 2 = 80.5 down to 80.
    placeMemo(static_cast<int>(rounding::halfEven((client()->width() - t.memoWidth) / 2.0)), t.memoWidth);
}

void OwnTextWindow::placeMemo(int left, int width) {
    // Only the width is stored in the model; the left edge is recomputed by centring in showText.
    model().ownText.memoWidth = width;
    Memo1_->setGeometry(left, kMemoTop, width, kMemoHeight);
}

void OwnTextWindow::narrow() {
    // Moving the left edge by half the step keeps the memo centred. The check runs before
    // shrinking, so a width of 152 still narrows to 146.
    if (Memo1_->width() > kNarrowest) placeMemo(Memo1_->x() + kStep / 2, Memo1_->width() - kStep);
}

void OwnTextWindow::widen() {
    // Widening stops once the memo is within 50 pixels of the client width.
    if (Memo1_->width() < client()->width() - 50) placeMemo(Memo1_->x() - kStep / 2, Memo1_->width() + kStep);
}

void OwnTextWindow::fontClicked() {
    // A cancelled font dialog returns nothing and both the model and the memo keep the old font.
    if (const auto f = model().dialogs().chooseFont(model().ownText.font)) {
        model().ownText.font = *f;
        Memo1_->setFont(*f);
    }
}

void OwnTextWindow::appendComments() {
    // The comments are inserted at the document end with a separate cursor, leaving the user's
    // cursor in place; textChanged still updates the model.
    const QString comments = owntext::ConditionComments(model());
    if (comments.isEmpty()) return;
    QTextCursor cursor(Memo1_->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(comments);
}

void OwnTextWindow::readClicked() {
    // Without a file nothing is shown; any other result shows whatever owntext::Read left in the
    // model.
    if (owntext::Read(model().ownText, model().DataFolder) == owntext::ReadResult::NoFile) return;
    showText();
}

void OwnTextWindow::saveClicked() {
    // A failed save shows the notice about administrator rights.
    if (!owntext::Save(model().ownText, model().DataFolder)) model().dialogs().notice(userfiles::kMsgAdminRights);
}

QStringList OwnTextWindow::shownLines() const {
    QStringList out;
    // An empty document gives an empty list rather than one empty line.
    if (Memo1_->document()->isEmpty()) return out;
    for (QTextBlock b = Memo1_->document()->begin(); b.isValid(); b = b.next()) {
        const QTextLayout* layout = b.layout();
        // A block not yet laid out is taken whole, as one line.
        if (!layout || layout->lineCount() == 0) {
            out << b.text();
            continue;
        }
        // Each laid-out line contributes its slice of the block's text, so a paragraph wrapped at
        // the memo width gives one entry per shown line.
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            out << b.text().mid(line.textStart(), line.textLength());
        }
    }
    return out;
}
