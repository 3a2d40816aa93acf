/*
 * Builds the seed window and the two smart-reduction help windows on top of ToolWindow, with their
 * texts kept here as tables of lines. The seed window writes its radio choice and its code into
 * the model on every change, and formActivate reads both back, with signal blockers so that the
 * window's own writes do not run back through its change handlers. Each help window takes its
 * client size and button caption from a small table, and its text from SmartHelpText, both looked
 * up by the window spec's object name.
 */
#include "reduction/ui/SmartExtraWindows.h"

#include "model/Colours.h"
#include "model/Model.h"
#include "reduction/SmartPoints.h"
#include "reduction/ui/SmartReductionWindow.h"
#include "widgets/TextBox.h"
#include "widgets/WidgetLook.h"
#include "widgets/WindowLookup.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

namespace {

const char* const kSeedLines[] = {
    "Normalt blir det olika raduppsättning vid varje systemkonstruktion,",
    "även om förutsättningarna är lika. Det är en fördel för alla som",
    "råkar gardera likadant.",
    "Men ibland finns det skäl att kunna återskapa raderna i ett system,",
    "till exempel när man ska rätta system som publiceras i tidningar,",
    "bolagsspel över telefon mm.",
    "Raderna i ett system som är skapat med rättningskod kan",
    "återskapas om man anger samma kod och exakt likadana ",
    "förutsättningar. Koden ska bestå av 1-4 siffror,",
};

const char* const kInforeducering[] = {
    "Häst- och kusknamn kan här ses på två sätt.",
    "1. Håll muspekaren över en ruta i tabell 1, 2 eller 4.",
    "2. Klicka på någon av knapparna i tabell 3.",
    "",
    "Normalt fyller inte något fönster i programmet hela skärmbilden, ",
    "vilket gör programmet flexibelt. Du väljer vilka fönster som ska synas ",
    "och var de ska placeras på bildskärmen.",
};

const char* const kInfoVchans[] = {
    "Ett system kan alltid delas upp på enkelrader och olika hästar kan finnas ",
    "på olika många rader. Ju fler rader som vinnarna finns på, desto bättre blir ",
    "förstås vinstchanserna.",
    "",
    "Här väljer du hur stor del av systemet som du vill satsa på varje enskild ",
    "häst. Välj i skalan 0-100. ",
    "",
    "När du har konstruerat systemet kan du se systemets streckfördelning i ",
    "tabellen längst till höger. Om du tycker att någon häst har fått för hög ",
    "eller för låg andel ändrar du sifforna i tabell 3, konstruerar på nytt, ändrar, ",
    "konstruerar på nytt osv tills du är nöjd med systemets streckfördelning.",
    "",
    "Om skalan 1-100 inte räcker för att justera en häst till vad du tycker är ",
    "lagom, kan du ändra i flerkupongsystemet eller öka reduceringen.",
    "",
    "Startlistorfås fram med knapparna märkta 1-7.",
};

// Converts each line from UTF-8 and joins them with single newlines, so a table of three lines
// gives two line breaks and none at the end; N is the array's length, so every entry is used.
template <size_t N> QString joined(const char* const (&lines)[N]) {
    QStringList out;
    for (const char* l : lines) out << QString::fromUtf8(l);
    return out.join(QLatin1Char('\n'));
}

// The client size fixes the whole help layout: the text box keeps 8 px on each side and 52 px free
// below, and the button is centred in that lower strip.
struct HelpLayout {
    const char* objectName;
    QSize client;
    const char* button;
};
const HelpLayout kHelp[] = {
    {"Inforeducering", {470, 168}, "Stäng"},
    {"InfoVchans", {500, 330}, "Tillbaka"},
};

// Any name not in the table falls back to the first entry, so an unexpected object name still gets
// the 470 by 168 layout with "Stäng".
const HelpLayout& helpLayout(const char* objectName) {
    for (const HelpLayout& l : kHelp)
        if (qstrcmp(l.objectName, objectName) == 0) return l;
    return kHelp[0];
}

// A fixed border with the close box only.
void fixedFrame(QWidget* w) {
    // Called from the constructors before the window is first shown; setWindowFlags on a widget
    // that is already visible would hide it.
    w->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                      Qt::MSWindowsFixedSizeDialogHint);
    // Pins the size the ToolWindow constructor already set, so this must run after that
    // constructor has sized the window.
    w->setFixedSize(w->size());
}

}  // namespace

// Any other name gives an empty text. The seed window's lines are not served here; they are placed
// as separate labels.
QString SmartHelpText(const QString& objectName) {
    if (objectName == QLatin1String("Inforeducering")) return joined(kInforeducering);
    if (objectName == QLatin1String("InfoVchans")) return joined(kInfoVchans);
    return {};
}

// Fixed 376 by 323 client, centred the first time it is shown, with a white background behind the
// labels.
SeedWindow::SeedWindow(AppContext& ctx, const WindowSpec& spec) : ToolWindow(ctx, spec, QSize(376, 323)) {
    fixedFrame(this);
    centreWhenFirstShown();
    QWidget* c = client();
    look::fillBackground(c, Qt::white);
    int top = 10;
    // Labels step 17 px from top 10, so the ninth line sits at 10 + 8 × 17 = 146, clear of the
    // group box at 178.
    for (size_t i = 0; i < std::size(kSeedLines); ++i, top += 17)
        look::addLabel(c, QStringLiteral("Label%1").arg(i + 1), QString::fromUtf8(kSeedLines[i]), 12, top);

    auto* group = new QGroupBox(QStringLiteral(" Systemkonstruktion "), c);
    group->setObjectName(QStringLiteral("GroupBox1"));
    group->setGeometry(12, 178, 352, 86);
    normal_ = new QRadioButton(QStringLiteral("Normal"), group);
    normal_->setObjectName(QStringLiteral("KnappNormal"));
    normal_->setGeometry(14, 24, 160, 20);
    normal_->setChecked(true);
    withCode_ = new QRadioButton(QStringLiteral("Med rättningskod"), group);
    withCode_->setObjectName(QStringLiteral("RadioButton2"));
    withCode_->setGeometry(14, 52, 160, 20);
    // Both radios share the group box and are auto-exclusive, so choosing "Normal" unchecks
    // withCode_ and fires toggled(false); this one connection keeps SeedWithGradingCode in line
    // with either choice.
    connect(withCode_, &QRadioButton::toggled, this, [this](bool on) { model().SeedWithGradingCode = on; });
    edit_ = new QLineEdit(QString::number(model().GradingCode), group);
    edit_->setObjectName(QStringLiteral("slumpedit"));
    edit_->setMaxLength(4);
    edit_->setGeometry(180, 50, 60, 22);
    // Every change: the code takes a whole number, and the edit shows the code.
    connect(edit_, &QLineEdit::textChanged, this, [this](const QString& text) {
        Model& m = model();
        // If ReadWholeNumber gives no value, the model keeps its previous code. Either way the
        // edit is then brought to QString::number of the stored code, so it never keeps a text
        // that differs from what the model holds.
        if (const std::optional<int> v = ReadWholeNumber(text)) m.GradingCode = *v;
        const QString shown = QString::number(m.GradingCode);
        if (shown != text) {
            // Blocks textChanged so that this rewrite does not run the handler again.
            const QSignalBlocker block(edit_);
            edit_->setText(shown);
        }
    });

    QPushButton* back = look::addButton(c, QStringLiteral("Button1"), QStringLiteral("Återgå"), 148, 282, 80, 27);
    connect(back, &QPushButton::clicked, this, &QWidget::close);
}

void SeedWindow::formActivate() {
    // A loaded system brings its own code.
    const QString shown = QString::number(model().GradingCode);
    if (edit_->text() != shown) {
        const QSignalBlocker block(edit_);
        edit_->setText(shown);
    }
    // Blocked so that showing the model's value does not write it back. setChecked(false) on a
    // checked auto-exclusive radio has no effect, so when the flag is false it is the next line,
    // checking normal_, that unchecks withCode_.
    const QSignalBlocker block(withCode_);
    withCode_->setChecked(model().SeedWithGradingCode);
    normal_->setChecked(!model().SeedWithGradingCode);
}

SmartHelpWindow::SmartHelpWindow(AppContext& ctx, const WindowSpec& spec)
    : ToolWindow(ctx, spec, helpLayout(spec.objectName).client) {
    const HelpLayout& l = helpLayout(spec.objectName);
    fixedFrame(this);
    look::fillBackground(client(), Qt::white);
    text_ = new TextBox(client());
    text_->setObjectName(QStringLiteral("Memo1"));
    text_->setReadOnly(true);
    text_->setFrameShape(QFrame::NoFrame);
    text_->setFont(look::arialPixels(13));
    text_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Worked for "Inforeducering" (470 by 168): text box 454 by 116 at (8, 8), button at left (470
    // − 88) / 2 = 191 and top 168 − 36 = 132.
    text_->setGeometry(8, 8, l.client.width() - 16, l.client.height() - 52);
    // Uses the widget's objectName, which is taken here to match the spec name used for the
    // layout.
    text_->setPlainText(SmartHelpText(objectName()));
    QPushButton* close = look::addButton(client(), QStringLiteral("Button1"), QString::fromUtf8(l.button),
                                         (l.client.width() - 88) / 2, l.client.height() - 36, 88, 27);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
}

// Centres on every show, after the base class has handled the event, so the window follows the
// main window if that has moved since the last show.
void SmartHelpWindow::showEvent(QShowEvent* event) {
    ToolWindow::showEvent(event);
    centreOverMainWindow();
}
