/*
 * A fixed-size window with one text box for a free comment and five buttons: change font, fetch,
 * save, back and clear. The font lives in font_ and reaches the memo only through applyFont, which
 * runs at creation, after a font is chosen and after each fetch. A fetch hands the model and font_
 * to comment::FetchComment and remembers the encoding it read. Save passes that encoding back with
 * the memo's text and font_, so a comment is written in the encoding it was last fetched in.
 */
#include "systemfile/ui/CommentWindow.h"

#include "model/Colours.h"
#include "model/Model.h"
#include "model/Rounding.h"
#include "model/UserDialogs.h"
#include "widgets/TextBox.h"
#include "widgets/WidgetLook.h"

#include <QPushButton>

// The window is 411 by 348, with a cream client area, and opens at 215,107.
CommentWindow::CommentWindow(AppContext& ctx, const WindowSpec& spec) : ToolWindow(ctx, spec, QSize(411, 348)) {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    QWidget* c = client();
    c->setFont(look::arialPoints(8));
    QPalette pal = c->palette();
    pal.setColor(QPalette::Window, colours::fromBgr(colours::clCream));
    c->setPalette(pal);
    move(215, 107);

    memo_ = new TextBox(c);
    memo_->setObjectName(QStringLiteral("Memo1"));
    memo_->setGeometry(8, 8, 393, 297);
    memo_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    // The array order is the tab order, not the order on screen: "Rensa" at left 38 comes last.
    // Every button stands at top 316 and is 25 high.
    const struct {
        const char* name;
        const char* text;
        int left, width;
    } buttons[] = {
        {"Button1", "Ändra teckensnitt", 212, 105}, {"Button2", "Hämta", 96, 57},   {"SparaKnapp", "Spara", 154, 57},
        {"Button4", "Tillbaka", 318, 57},           {"Button3", "Rensa", 38, 57},
    };
    // Created in the tab order: the memo, then these.
    QPushButton* made[5] = {};
    for (int i = 0; i < 5; ++i)
        made[i] = look::addButton(c, QString::fromLatin1(buttons[i].name), QString::fromUtf8(buttons[i].text), buttons[i].left, 316,
                                  buttons[i].width, 25);
    // The tab chain runs from the memo through made[0] to made[4] in array order.
    QWidget::setTabOrder(memo_, made[0]);
    for (int i = 0; i < 4; ++i) QWidget::setTabOrder(made[i], made[i + 1]);

    connect(made[0], &QPushButton::clicked, this, [this] { chooseFont(); });
    connect(made[1], &QPushButton::clicked, this, [this] { fetch(); });
    connect(made[2], &QPushButton::clicked, this, [this] { save(); });
    connect(made[3], &QPushButton::clicked, this, [this] { close(); });
    // Clearing empties only the memo. encoding_ and font_ keep their values, so a later save still
    // uses the last fetched encoding.
    connect(made[4], &QPushButton::clicked, memo_, &QPlainTextEdit::clear);
}

void CommentWindow::formCreate() {
    placeAtCreation();
    // The memo takes font_ before it is centred. Only its x changes, to half the spare width: a
    // 411-wide window and the 393-wide memo give a left of 9.
    applyFont();
    // The memo stands in the middle of the window.
    memo_->move(static_cast<int>(rounding::divHalfEven(width() - memo_->width(), 2)), memo_->y());
}

void CommentWindow::applyFont() {
    QFont f(font_.family);
    f.setPointSize(font_.pointSize);
    f.setBold(font_.bold);
    f.setItalic(font_.italic);
    f.setUnderline(font_.underline);
    f.setStrikeOut(font_.strikeOut);
    memo_->setFont(f);
}

void CommentWindow::chooseFont() {
    const std::optional<QFont> chosen = model().dialogs().chooseFont(memo_->font());
    // A cancelled dialog leaves font_ and the memo as they were.
    if (!chosen) return;
    font_.family = chosen->family();
    // Qt's pointSize() is -1 for a font sized in pixels, so the old point size is kept rather than
    // storing a non-positive one.
    if (chosen->pointSize() > 0) font_.pointSize = chosen->pointSize();
    font_.bold = chosen->bold();
    font_.italic = chosen->italic();
    font_.underline = chosen->underline();
    font_.strikeOut = chosen->strikeOut();
    applyFont();
}

void CommentWindow::fetch() {
    const std::optional<comment::Decoded> read = comment::FetchComment(model(), font_);
    // applyFont runs before the check, so the memo takes font_ even when no text comes back.
    applyFont();
    if (!read) return;
    memo_->setPlainText(read->text);
    // Until a fetch succeeds, save uses the default Cp1252.
    encoding_ = read->encoding;
}

void CommentWindow::save() { comment::SaveComment(model(), memo_->toPlainText(), encoding_, font_); }
