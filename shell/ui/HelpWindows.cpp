/*
 * Builds the help, information and about windows. HelpWindow looks up its row in a layout table by
 * object name to get its size, background, text box kind, font, scrolling and buttons. It then
 * fills the box with the help text for that name. InformationWindow adds print and font buttons
 * and prints the text wrapped as the box shows it, through shownLines(). ListOffsetsWindow adds
 * two offset edits that write to the model as they change, plus a save button. AboutWindow and
 * MarkingHelpWindow lay out fixed labels of their own.
 */
#include "shell/ui/HelpWindows.h"

#include "model/Colours.h"
#include "model/Model.h"
#include "model/PagedPrint.h"
#include "model/UserFiles.h"
#include "shell/HelpPrint.h"
#include "shell/HelpTexts.h"
#include "model/SettingsFiles.h"
#include "widgets/CurrentPrinter.h"
#include "widgets/TextBox.h"
#include "widgets/WidgetLook.h"
#include "shell/ui/WindowSet.h"

#include <QFrame>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTextBlock>
#include <QTextLayout>
#include <QtMath>

namespace {

// None means the window gets no text box at all; the other two set whether it can be edited.
enum class Box { ReadOnly, Editable, None };
struct HelpLayout {
    const char* objectName;
    QSize client;
    uint32_t background;  // $BBGGRR
    Box box;
    bool scroll;
    // When false, the box uses 13-pixel Arial; when true, it keeps the inherited font.
    bool platformFont;
    // Whether a "Tillbaka" button closes the window and takes room along the bottom.
    bool tillbaka;
    // Whether formCreate() moves the window by placeAtCreation().
    bool placeAtCreation;
};

constexpr uint32_t kCream = 0xF0FBFF;  // RGB FFFBF0

const HelpLayout kLayouts[] = {
    {"Information", {461, 452}, colours::clWhite, Box::ReadOnly, true, false, true, true},
    {"InfoR", {498, 354}, colours::clWhite, Box::ReadOnly, true, false, true, false},
    {"Infodiv", {412, 202}, kCream, Box::Editable, false, true, false, false},
    {"InfoABCD", {443, 202}, kCream, Box::Editable, false, true, false, false},
    {"Infolistlege", {466, 387}, colours::clWhite, Box::ReadOnly, false, false, true, false},
    {"Infografik", {475, 294}, colours::clWhite, Box::ReadOnly, false, false, true, false},
    {"InfoChans", {491, 470}, colours::clWhite, Box::ReadOnly, true, false, true, true},
    {"Rettningsinfo", {417, 427}, kCream, Box::ReadOnly, true, false, true, true},
    {"Reservinfo", {426, 460}, kCream, Box::Editable, false, false, true, true},
    {"txtInfo", {411, 303}, colours::clSilver, Box::Editable, true, false, true, true},
    {"InfoOmHemtning", {665, 436}, colours::clWhite, Box::ReadOnly, true, false, false, false},
    {"Infostartnr", {427, 371}, kCream, Box::Editable, true, false, false, false},
    {"InfoUtoka", {442, 265}, colours::clWhite, Box::ReadOnly, false, true, false, false},
    {"Reducinfo", {429, 370}, colours::clSilver, Box::ReadOnly, true, false, true, true},
    {"Infoutdelning", {518, 457}, colours::clWhite, Box::ReadOnly, true, false, true, false},
};

const HelpLayout& layoutOf(const char* objectName) {
    for (const HelpLayout& l : kLayouts)
        if (qstrcmp(l.objectName, objectName) == 0) return l;
    // A name missing from the table gets the second row's ("InfoR") layout.
    return kLayouts[1];
}

void paintBackground(QWidget* w, uint32_t bgr) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, colours::fromBgr(bgr));
    w->setPalette(pal);
}

constexpr int kButtonBand = 36;  // room for the buttons along the bottom

}  // namespace

// The layout is looked up in the initializer too, because the base class needs the client size
// before the body runs.
HelpWindow::HelpWindow(AppContext& ctx, const WindowSpec& spec) : ToolWindow(ctx, spec, layoutOf(spec.objectName).client) {
    const HelpLayout& l = layoutOf(spec.objectName);
    centreWhenFirstShown();
    paintBackground(client(), l.background);
    if (l.box != Box::None) {
        text_ = new TextBox(client());
        text_->setObjectName(QStringLiteral("Memo1"));
        text_->setReadOnly(l.box == Box::ReadOnly);
        // The vertical bar is always shown or never shown, as the row says, not only when needed.
        text_->setVerticalScrollBarPolicy(l.scroll ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        // The texts wrap at the box's edge whatever font the system substitutes.
        text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        text_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        if (qstrcmp(spec.objectName, "InfoOmHemtning") == 0) text_->setFrameShape(QFrame::NoFrame);
        if (!l.platformFont) {
            text_->setFont(look::pixelFont(QStringLiteral("Arial"), 13));
        }
        // "Infolistlege" has no back button, but its subclass puts its edits and save button in
        // the bottom band, so the box still leaves room (387 - 36 = 351 pixels tall).
        const bool buttons = l.tillbaka || qstrcmp(spec.objectName, "Infolistlege") == 0;
        const int height = l.client.height() - (buttons ? kButtonBand : 0);
        text_->setGeometry(0, 0, l.client.width(), height);
        // A name with no help text gives an empty box.
        text_->setPlainText(helptexts::text(objectName()));
    }
    if (l.tillbaka) {
        QPushButton* back = addBottomButton(QStringLiteral("Button1"), QStringLiteral("Tillbaka"), 0);
        connect(back, &QPushButton::clicked, this, &QWidget::close);
    }
}

QStringList HelpWindow::shownLines() const {
    QStringList lines;
    if (!text_) return lines;
    // The usable width is the viewport less the document margin on both sides, rounded up, as the
    // box itself wraps.
    const int width = text_->viewport()->width() - 2 * qCeil(text_->document()->documentMargin());
    QTextOption option;
    option.setWrapMode(text_->wordWrapMode());
    for (QTextBlock b = text_->document()->begin(); b.isValid(); b = b.next()) {
        const QString block = b.text();
        // An empty paragraph, or a box with no width yet, gives one line with the paragraph
        // unchanged.
        if (block.isEmpty() || width <= 0) {
            lines << block;
            continue;
        }
        QTextLayout layout(block, text_->font());
        layout.setTextOption(option);
        layout.beginLayout();
        // Lines are created until the layout has no text left; each one takes the slice of the
        // paragraph it holds at that width.
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            lines << block.mid(line.textStart(), line.textLength());
        }
        layout.endLayout();
    }
    return lines;
}

void HelpWindow::formCreate() {
    if (layoutOf(spec().objectName).placeAtCreation) placeAtCreation();
}

QPushButton* HelpWindow::addBottomButton(const QString& name, const QString& caption, int indexFromRight) {
    auto* b = new QPushButton(caption, client());
    b->setObjectName(name);
    const int w = 88;
    // Buttons are 88 wide with 8 between them, from the right: at client width 461, index 0 starts
    // at 365, index 1 at 269 and index 2 at 173; y = height - 30 keeps the 25-pixel button inside
    // the 36-pixel band.
    b->setGeometry(client()->width() - (indexFromRight + 1) * (w + 8), client()->height() - 30, w, 25);
    return b;
}

InformationWindow::InformationWindow(AppContext& ctx, const WindowSpec& spec) : HelpWindow(ctx, spec) {
    // The print font is separate from the screen font and starts at 8 points.
    printFont_ = QFont(QStringLiteral("MS Sans Serif"));
    printFont_.setPointSize(8);
    QPushButton* font = addBottomButton(QStringLiteral("Button3"), QStringLiteral("Teckensnitt"), 2);
    QPushButton* print = addBottomButton(QStringLiteral("Button2"), QStringLiteral("Skriv"), 1);
    connect(font, &QPushButton::clicked, this, [this] {
        // The font changes only when the dialog returns one.
        if (const auto f = model().dialogs().chooseFont(printFont_)) printFont_ = *f;
    });
    connect(print, &QPushButton::clicked, this, &InformationWindow::printText);
}

void InformationWindow::printText() {
    // The lines are taken as the screen wraps them, so the printed lines match the box.
    const QStringList lines = shownLines();
    PrintJob job(currentPrinter(), model().dialogs(), this, {windowTitle()});
    QPagedPaintDevice* device = job.device();
    // Without a device nothing is printed and no notice is shown.
    if (!device) return;
    const helpprint::Result result = helpprint::print(*device, lines, printFont_);
    // The job is finished before any notice about the result.
    job.finish();
    switch (result) {
    case helpprint::Result::Printed: break;
    case helpprint::Result::TooNarrow: model().dialogs().notice(QStringLiteral("För liten skrivyta. Välj mindre tecken.")); break;
    case helpprint::Result::NoPage: model().dialogs().notice(pagedprint::kMsgPrintNotStarted); break;
    }
}

ListOffsetsWindow::ListOffsetsWindow(AppContext& ctx, const WindowSpec& spec) : HelpWindow(ctx, spec) {
    const int y = client()->height() - 30;
    auto addEdit = [&](const QString& name, const QString& caption, int x) {
        auto* label = new QLabel(caption, client());
        label->move(x, y + 4);
        auto* edit = new QLineEdit(QStringLiteral("100"), client());
        edit->setObjectName(name);
        // Digits only, and the edit may be empty; each change is passed to the model at once
        // through the handlers below.
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
        edit->setGeometry(x + 50, y, 40, 23);
        return edit;
    };
    edit1_ = addEdit(QStringLiteral("Edit1"), QStringLiteral("Höjdled"), 8);
    edit2_ = addEdit(QStringLiteral("Edit2"), QStringLiteral("Sidled"), 110);
    connect(edit1_, &QLineEdit::textChanged, this,
            [this](const QString& t) { settings::applyOffsetText(model().StartListWindowTopOffset, t); });
    connect(edit2_, &QLineEdit::textChanged, this,
            [this](const QString& t) { settings::applyOffsetText(model().StartListWindowLeftOffset, t); });
    QPushButton* save = addBottomButton(QStringLiteral("Button2"), QStringLiteral("Spara"), 1);
    connect(save, &QPushButton::clicked, this, [this] {
        if (!settings::writeListOffsets(model())) model().dialogs().notice(userfiles::kMsgAdminRights);
    });
}

void ListOffsetsWindow::formActivate() {
    // Blocks the edits' signals while the model's values are written back into them, so the
    // handlers do not apply them again.
    const QSignalBlocker b1(edit1_), b2(edit2_);
    edit1_->setText(QString::number(model().StartListWindowTopOffset));
    edit2_->setText(QString::number(model().StartListWindowLeftOffset));
}

AboutWindow::AboutWindow(AppContext& ctx, const WindowSpec& spec) : ToolWindow(ctx, spec, QSize(335, 234)) {
    centreWhenFirstShown();
    paintBackground(client(), colours::clWhite);
    auto* panel = new QFrame(client());
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    panel->setGeometry(8, 8, 319, 178);
    look::fillBackground(panel, Qt::white);  // white whatever the window behind it
    auto* icon = new QLabel(panel);
    icon->setObjectName(QStringLiteral("ProgramIcon"));
    icon->setPixmap(look::programIcon().pixmap(32, 32));
    icon->setGeometry(16, 16, 32, 32);
    auto* product = new QLabel(QStringLiteral("Quorel för RA75"), panel);
    product->setObjectName(QStringLiteral("ProductName"));
    QFont bold = product->font();
    bold.setBold(true);
    product->setFont(bold);
    product->setGeometry(88, 24, 200, 20);
    auto* version = new QLabel(panel);
    version->setObjectName(QStringLiteral("Label5"));
    version->setGeometry(88, 52, 200, 20);
    auto* ok = new QPushButton(QStringLiteral("OK"), client());
    ok->setObjectName(QStringLiteral("OKButton"));
    ok->setGeometry(130, 196, 75, 25);
    connect(ok, &QPushButton::clicked, this, &QWidget::close);
}

// The version text is read when the window is created, through the label named in the constructor.
void AboutWindow::formCreate() { client()->findChild<QLabel*>(QStringLiteral("Label5"))->setText(model().VersionText); }

MarkingHelpWindow::MarkingHelpWindow(AppContext& ctx, const WindowSpec& spec) : ToolWindow(ctx, spec, QSize(441, 223)) {
    centreWhenFirstShown();
    paintBackground(client(), colours::clWhite);
    const QStringList lines = helptexts::markingLines();
    for (int i = 0; i < lines.size(); ++i) {
        auto* l = new QLabel(lines[i], client());
        l->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        if (i == 0) {
            l->setFont(look::pixelFont(QStringLiteral("Arial"), 16));
        }
        // Lines are 28 pixels apart from y = 12, so the seventh stands at 180; each label is sized
        // to its own text.
        l->move(16, 12 + i * 28);
        l->adjustSize();
    }
}
