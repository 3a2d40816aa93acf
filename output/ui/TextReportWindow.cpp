/*
 * Builds the text-report window: a no-wrap memo on the left and, on the right, the range edits,
 * two check boxes, nine buttons and four note labels. The range lives in TextReportFirst and
 * TextReportLast; setRange writes the fields and the edits together, while rangeEdited passes
 * typed text through textreport::TakeRangeNumber. Two stamps track what the memo shows: shownFor_
 * holds the system on show when the prompt or a report was last set, and composedFrom_ holds what
 * a "Visa" report read. On each model change while visible, follow checks both against the model
 * and falls back to the prompt when one no longer holds.
 */
#include "output/ui/TextReportWindow.h"

#include "model/Model.h"
#include "widgets/TextBox.h"
#include "widgets/WidgetLook.h"
#include "widgets/WindowLookup.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

using textreport::SystemKind;

TextReportWindow::TextReportWindow(AppContext& ctx, const WindowSpec& spec) : ToolWindow(ctx, spec, QSize(640, 470)) {
    // "Hämta" reads its file in after the open dialog, "Spara" and the font
    // keep the text they were asked for.
    keepActivationBehindDialogs();
    QWidget* c = client();
    c->setFont(look::arialPoints(9));

    memo_ = new TextBox(c);
    memo_->setObjectName(QStringLiteral("MemoTextfil"));
    memo_->setGeometry(8, 8, 420, 454);
    memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo_->setPlainText(textreport::kPrompt);

    const int x = 442;
    rangeHeading_ = look::addLabel(c, QStringLiteral("Label1"), QStringLiteral("Kupongnummer"), x, 10, 180);
    // Every range edit sits at top 28 and takes at most four characters.
    auto numberEdit = [&](const QString& name, int left, const QString& text) {
        auto* e = new QLineEdit(text, c);
        e->setObjectName(name);
        e->setGeometry(left, 28, 50, 21);
        e->setMaxLength(4);
        return e;
    };
    first_ = numberEdit(QStringLiteral("EditKnr"), x, QStringLiteral("0"));
    look::addLabel(c, QStringLiteral("Label2"), QStringLiteral("-"), x + 56, 30);
    last_ = numberEdit(QStringLiteral("EditKnr2"), x + 66, QStringLiteral("1"));
    // The member is passed by reference, so rangeEdited writes the taken number straight back into
    // TextReportFirst or TextReportLast.
    connect(first_, &QLineEdit::textEdited, this, [this] { rangeEdited(first_, TextReportFirst); });
    connect(last_, &QLineEdit::textEdited, this, [this] { rangeEdited(last_, TextReportLast); });
    size_ = look::addLabel(c, QStringLiteral("Label4"), QStringLiteral("(totalt 0 kuponger)"), x, 54, 190);

    auto box = [&](const QString& name, const QString& text, int top) {
        auto* b = new QCheckBox(text, c);
        b->setObjectName(name);
        b->move(x, top);
        b->resize(180, 20);
        b->setChecked(true);
        return b;
    };
    system_ = box(QStringLiteral("CBSystem"), QStringLiteral("System"), 76);
    range_ = box(QStringLiteral("CBkuponger"), QStringLiteral("Kuponger"), 98);

    // Entries with a null handler get their action below by index into made, so reordering this
    // table changes which button does what.
    struct ButtonSpec {
        const char* name;
        const char* text;
        int top;
        void (TextReportWindow::*handler)();
    };
    const ButtonSpec buttons[] = {
        {"Button1", "Visa", 126, &TextReportWindow::showReport},
        {"Button4", "Kopiera all text", 160, nullptr},
        {"Button5", "Kopiera märkt text", 188, nullptr},
        {"Button2", "Hämta", 222, &TextReportWindow::load},
        {"Spara", "Spara", 250, &TextReportWindow::save},
        {"Button8", "Töm textrutan", 284, nullptr},
        {"Button6", "Ändra teckensnitt", 312, nullptr},
        {"Button7", "Hur gör man?", 412, nullptr},
        {"Button3", "Tillbaka", 440, nullptr},
    };
    // By index: 1 copies all, 2 copies the selection, 5 empties the memo, 6 picks the font, 7
    // opens the help window, 8 closes.
    QPushButton* made[9] = {};
    for (int i = 0; i < 9; ++i) {
        const ButtonSpec& b = buttons[i];
        made[i] = look::addButton(c, QString::fromLatin1(b.name), QString::fromUtf8(b.text), x, b.top, 150, 25);
        if (b.handler) connect(made[i], &QPushButton::clicked, this, b.handler);
    }
    // Selecting all before copying puts the whole memo on the clipboard and leaves it selected.
    connect(made[1], &QPushButton::clicked, this, [this] {
        memo_->selectAll();
        memo_->copy();
    });
    connect(made[2], &QPushButton::clicked, memo_, &QPlainTextEdit::copy);
    // Dropping composedFrom_ means follow no longer treats the memo as a composed report to be
    // reset.
    connect(made[5], &QPushButton::clicked, this, [this] {
        composedFrom_ = {};
        memo_->clear();
    });
    connect(made[6], &QPushButton::clicked, this, [this] {
        // A cancelled font dialog yields no value and the font stays as it was.
        if (const auto font = model().dialogs().chooseFont(memo_->font())) memo_->setFont(*font);
    });
    connect(made[7], &QPushButton::clicked, this, [this] { windows().open(QStringLiteral("txtInfo")); });
    connect(made[8], &QPushButton::clicked, this, &QWidget::close);

    const char* const notes[] = {"I textrutan kan du ändra", "det du vill, ta bort och", "lägga till egen text.",
                                 "ATG Tillsammans."};
    for (int i = 0; i < 4; ++i)
        look::addLabel(c, QStringLiteral("Label%1").arg(5 + i), QString::fromUtf8(notes[i]), x, 346 + 15 * i);

    connect(&model(), &Model::changed, this, [this](unsigned changes) {
        // The busy signs of a long run change nothing the report reads.
        if (isVisible() && changes != Model::Busy) follow();
    });
}

void TextReportWindow::formCreate() { placeAtCreation(); }

void TextReportWindow::showEvent(QShowEvent* event) {
    ToolWindow::showEvent(event);
    centreOverMainWindow();
}

// QLineEdit::setText does not emit textEdited, so setting the range here never re-enters
// rangeEdited.
void TextReportWindow::setRange(int first, int last) {
    TextReportFirst = first;
    TextReportLast = last;
    first_->setText(QString::number(first));
    last_->setText(QString::number(last));
}

// The heading and the check-box caption switch to row wording only for single-row systems.
void TextReportWindow::showSize() {
    const Model& m = model();
    const bool rows = textreport::KindOf(m) == SystemKind::SingleRows;
    rangeHeading_->setText(rows ? QStringLiteral("Radnummer") : QStringLiteral("Kupongnummer"));
    range_->setText(rows ? QStringLiteral("Rader") : QStringLiteral("Kuponger"));
    size_->setText(textreport::SizeText(m));
}

void TextReportWindow::formActivate() {
    showSize();
    showPrompt();
}

// With no system, the memo gets the no-system message and the range becomes 0..0; otherwise it
// shows the prompt with the range 1..DefaultLast.
void TextReportWindow::showPrompt() {
    const Model& m = model();
    shownFor_ = StampOf(m, {ResultInput::SystemOnShow});
    composedFrom_ = {};
    if (textreport::KindOf(m) == SystemKind::None) {
        memo_->setPlainText(textreport::kMsgNoSystem);
        setRange(0, 0);
        return;
    }
    memo_->setPlainText(textreport::kPrompt);
    setRange(1, textreport::DefaultLast(m));
}

// showSize runs first, so the size label keeps up even when the memo is left alone.
void TextReportWindow::follow() {
    const Model& m = model();
    showSize();
    // Another system on show resets everything; a composed report is reset only when its own stamp
    // fails.
    if (!ResultOnShowHolds(m, shownFor_)) {
        showPrompt();
        return;
    }
    if (composedFrom_.onShow() && !StampHolds(m, composedFrom_, StaleCheck::AnnouncedChange)) {
        composedFrom_ = {};
        memo_->setPlainText(textreport::kPrompt);
    }
}

// The current number is handed in with the text. The edit is rewritten only when its text differs
// from the taken number, so the cursor is left alone while they match.
void TextReportWindow::rangeEdited(QLineEdit* edit, int& number) {
    number = textreport::TakeRangeNumber(model(), edit->text(), number);
    if (edit->text() != QString::number(number)) edit->setText(QString::number(number));
}

// Without a system nothing happens; a range problem is shown as a notice and the memo is left as
// it is.
void TextReportWindow::showReport() {
    Model& m = model();
    if (textreport::KindOf(m) == SystemKind::None) return;
    const QString problem = textreport::RangeProblem(m, TextReportFirst, TextReportLast);
    if (!problem.isEmpty()) {
        m.dialogs().notice(problem);
        return;
    }
    textreport::ReportOptions o;
    o.system = system_->isChecked();
    o.range = range_->isChecked();
    o.first = TextReportFirst;
    o.last = TextReportLast;
    const QStringList lines = textreport::BuildTextReport(m, o);
    memo_->setPlainText(lines.join(QLatin1Char('\n')));
    // Both stamps are renewed, so follow measures later changes against this report.
    shownFor_ = StampOf(m, {ResultInput::SystemOnShow});
    composedFrom_ = textreport::ReportStamp(m, o);
}

// An empty memo gives no lines at all, because splitting an empty string would yield one empty
// line.
QStringList TextReportWindow::memoLines() const {
    const QString text = memo_->toPlainText();
    if (text.isEmpty()) return {};
    return text.split(QLatin1Char('\n'));
}

void TextReportWindow::save() {
    // savePath_ changes only when a file was actually written.
    if (const auto path = textreport::SaveReportFile(model(), memoLines(), fileEncoding_, savePath_)) savePath_ = *path;
}

// A cancelled open leaves every member unchanged. The window is reactivated after the dialog, and
// the loaded text counts as not composed, so only another system on show replaces it.
void TextReportWindow::load() {
    QString path;
    const auto file = textreport::LoadReportFile(model(), openPath_, &path);
    if (!file) return;
    openPath_ = path;
    activateWindow();
    memo_->setFocus();
    fileEncoding_ = file->bomEncoding;
    composedFrom_ = {};
    memo_->setPlainText(file->lines.join(QLatin1Char('\n')));
}
