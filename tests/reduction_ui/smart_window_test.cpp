// The smart-reduction window as the user drives it: its cells and their
// forms, the points cells and the row-count edit, the fillers, a whole
// construction and a cancelled one, the seed window and the help windows.

#include "model/Colours.h"
#include "model/Model.h"
#include "model/SystemOnShow.h"
#include "ranking/RankRecount.h"
#include "reduction/RowConditions.h"
#include "reduction/SmartReduction.h"
#include "reduction/ui/BusyRun.h"
#include "reduction/ui/SmartExtraWindows.h"
#include "reduction/ui/SmartReductionWindow.h"
#include "shell/ui/MainWindow.h"

#include "RankMarks.h"
#include "WindowTest.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using Kind = RecordingDialogs::Kind;

namespace {

// Fixture shared by every test below: it builds the windows, keeps the main window found as "D75a"
// and the smart-reduction window found as "ReduceraF", and sets the game type to "v75", which the
// price shown on the main window depends on.
struct SmartWindow : WindowTest<> {
    MainWindow* main = nullptr;
    SmartReductionWindow* w = nullptr;

    SmartWindow() {
        createWindows();
        main = windows->as<MainWindow>("D75a");
        w = windows->as<SmartReductionWindow>("ReduceraF");
        // Set after the windows exist, so each test starts from a v75 game; the price test later
        // switches to "ra75" to see the other price form.
        m.GameType = QStringLiteral("v75");
    }
    // Looks a child of the smart window up by object name; callers pick the type, and a wrong name
    // gives a null pointer rather than a failure here.
    template <typename T = QWidget> T* get(const QString& name) const { return find<T>(w, name); }
    QString text(const QString& name) const { return get<QLabel>(name)->text(); }
    void press(const QString& name) { click<QPushButton>(w, name); }
    // Points cells are named by leg then horse with no separator, e.g. leg 3 horse 12 gives
    // "p312"; with legs 1..7 only, no two names clash.
    ExitLineEdit* cell(int leg, int h) const { return get<ExitLineEdit>(QStringLiteral("p%1%2").arg(leg).arg(h)); }

    // Horses 1..n of every leg ranked A, B, C, D in turn.
    void rankField(int perLeg) {
        // Ranks cycle A..D by horse number: with perLeg 6, horses 1..6 get ranks 1, 2, 3, 4, 1, 2
        // in each of the seven legs.
        for (int leg = 1; leg <= 7; ++leg)
            for (int h = 1; h <= perLeg; ++h) setHorseRank(m, leg, h, 1 + (h - 1) % 4);
        // Recounted once, after all ranks are set, so what the model derives from them matches the
        // whole field.
        RecountRankState(m);
    }
    // A focus-out with the Tab reason is what the edits treat as being left; a focus-out for a
    // window switch is sent with another reason and is not.
    static void leave(QLineEdit* e) {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(e, &out);
    }
    // Copies the model's row table into comparable rows so two constructions can be checked for
    // equality; index 0 of each row stays zero because legs count from 1.
    std::vector<Row> heldRows() const {
        std::vector<Row> rows;
        for (int r = 1; r <= m.singleRowCount(); ++r) {
            Row row{};
            // Horse numbers run 1..15, so they fit a byte.
            for (int leg = 1; leg <= 7; ++leg) row[leg] = static_cast<uint8_t>(m.RowTable.at(leg, r));
            rows.push_back(row);
        }
        return rows;
    }
};

}  // namespace

// Checks 4 families × 7 legs × 15 horses, 420 widgets in all. Each cell's place is left + step ×
// (leg − 1), top + 15 × (horse − 1); e.g. 'p' for leg 3 horse 2 sits at 369 + 27 × 2 = 423, 72 +
// 15 = 87, sized 27 × 16.
TEST_F(SmartWindow, FourFamiliesOf105CellsStandAtTheirPlacesWithTheirFirstTexts) {
    struct Family {
        char letter;
        int left, step, top, width, height;
        const char* text;
    };
    const Family families[] = {
        {'s', 40, 20, 73, 19, 14, "0"}, {'o', 201, 21, 73, 20, 14, "   0"},
        {'p', 369, 27, 72, 27, 16, "   0"}, {'r', 580, 21, 73, 20, 14, "0"},
    };
    for (const Family& f : families)
        for (int leg = 1; leg <= 7; ++leg)
            for (int h = 1; h <= 15; ++h) {
                QWidget* c = get(QStringLiteral("%1%2%3").arg(QLatin1Char(f.letter)).arg(leg).arg(h));
                ASSERT_NE(c, nullptr);
                EXPECT_EQ(c->geometry(), QRect(f.left + f.step * (leg - 1), f.top + 15 * (h - 1), f.width, f.height))
                    << c->objectName().toStdString();
                // Only the points family 'p' is made of line edits; the other three are labels,
                // which the casts rely on.
                const QString shown = f.letter == 'p' ? static_cast<QLineEdit*>(c)->text() : static_cast<QLabel*>(c)->text();
                EXPECT_EQ(shown, QString::fromLatin1(f.text)) << c->objectName().toStdString();
            }
    EXPECT_EQ(w->client()->size(), QSize(768, 540));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Smart reducering = varierande reducering"));
    // Avbryt stays disabled until a construction is running.
    EXPECT_FALSE(get<QPushButton>("KnAvbryt")->isEnabled());
    EXPECT_TRUE(get<QRadioButton>("RBSkillnad1")->isChecked());
    EXPECT_TRUE(get<QRadioButton>("RBNyttNy")->isChecked());
    for (const char* ticked : {"CBVinnare", "CBVillkor", "CBABCD"}) EXPECT_TRUE(get<QCheckBox>(ticked)->isChecked());
    EXPECT_EQ(get<QLineEdit>("Editradantal")->text(), QStringLiteral("0"));
    EXPECT_EQ(get<QLineEdit>("Editradantal")->maxLength(), 5);
}

// Six ranked horses per leg, so each leg's points below add up to 100.
TEST_F(SmartWindow, PointsAndASmartReductionShowRowsCouponsAndPrice) {
    rankField(6);
    // "Smart reducering" on the main window opens the window.
    click<QPushButton>(main, QStringLiteral("Bereknaerader"));
    ASSERT_TRUE(w->isVisible());

    // Horse 1 gets 40 and horses 2..6 get 12 each: 40 + 5 × 12 = 100 in every leg.
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 6; ++h) typeThenLeave(cell(leg, h), QString::number(h == 1 ? 40 : 12));
    // A cell left with a two-digit value shows it padded with one leading blank.
    EXPECT_EQ(cell(3, 1)->text(), QStringLiteral(" 40"));
    EXPECT_EQ(m.SingleRowPoints[3][1], 40);
    typeThenLeave(get<QLineEdit>("Editradantal"), QStringLiteral("121"));
    EXPECT_EQ(m.TargetRowCount, 121);
    get<QRadioButton>("RBSkillnad2")->click();

    // Set up before the press so it records only the emissions of this one construction.
    QSignalSpy chanceRows(&m, &Model::chanceRowCountSet);
    press("Konstrueraknapp");

    EXPECT_EQ(text("LRader"), QStringLiteral("121"));
    EXPECT_EQ(get<QLineEdit>("Editradantal")->text(), QStringLiteral("121"));
    // The model's shown system must agree with the labels: 121 rows, single rows present.
    EXPECT_EQ(m.shown.RowCount, 121);
    EXPECT_EQ(m.shown.SingleRowsPresent, 1);
    const QString summary = text("Label21");
    // Only the start of the summary is fixed; the coupon count comes from the model, and the
    // average that follows is not checked.
    EXPECT_TRUE(summary.startsWith(QStringLiteral("%1 kuponger, 121 rader.  Medelvärde ").arg(m.shown.MergedCouponCount)))
        << summary.toStdString();
    EXPECT_EQ(find<QLabel>(main, QStringLiteral("LabelRadantal"))->text(), QStringLiteral("121 rader"));
    // For v75, 121 rows × 0,50 kr gives 60,50 kr.
    EXPECT_EQ(find<QLabel>(main, QStringLiteral("Prisrader"))->text(), QStringLiteral("60,50 kr"));
    EXPECT_EQ(find<QLabel>(main, QStringLiteral("LabelKup"))->text(), QStringLiteral("%1 kup.").arg(m.shown.MergedCouponCount));
    // The reduced system's shares, in plain form; leg 2's sum about 100.
    int sum = 0;
    // All fifteen horses are read, though only six are ranked; the unranked ones must show 0.
    for (int h = 1; h <= 15; ++h) {
        EXPECT_EQ(text(QStringLiteral("r2%1").arg(h)), QString::number(m.shown.SingleRowSharePercent[2][h]));
        sum += m.shown.SingleRowSharePercent[2][h];
    }
    // Each share is a rounded whole percent, so the leg's sum may miss 100 by a few points.
    EXPECT_NEAR(sum, 100, 3);
    EXPECT_EQ(text("r27"), QStringLiteral("0"));
    EXPECT_FALSE(get<QPushButton>("Jobbaknapp")->isVisible());
    EXPECT_FALSE(get<QPushButton>("KnAvbryt")->isEnabled());
    ASSERT_EQ(chanceRows.count(), 1);
    EXPECT_EQ(chanceRows.at(0).at(0).toInt(), 121);
    // A construction that reaches its count shows no notice and asks no question.
    EXPECT_TRUE(dialogs.log.empty());

    // RA75 costs a krona a row, shown as the bare number.
    m.GameType = QStringLiteral("ra75");
    press("Konstrueraknapp");
    EXPECT_EQ(find<QLabel>(main, QStringLiteral("Prisrader"))->text(), QStringLiteral("121"));
}

// Three ranked horses per leg; with no count of A winners allowed and only horse 1 (rank A) left
// with points, no row the construction draws can pass.
TEST_F(SmartWindow, AvbrytEndsARunInWhichNoRowCanPass) {
    rankField(3);
    w->open();
    press("Button6");  // "Neutral"
    // Index k is the number of winners, 0..7; zeroing column 1 for every k forbids every count.
    for (int k = 0; k <= 7; ++k) m.AllowedWinnerCounts[k][1] = 0;  // no row may have A winners at all
    // Horses 2 and 3 get 0 points, leaving horse 1 the only one that can be drawn in each leg.
    for (int leg = 1; leg <= 7; ++leg) typeThenLeave(cell(leg, 2), QStringLiteral("0"));
    for (int leg = 1; leg <= 7; ++leg) typeThenLeave(cell(leg, 3), QStringLiteral("0"));
    typeThenLeave(get<QLineEdit>("Editradantal"), QStringLiteral("50"));

    bool busy = false, jobbar = false, avbrytOn = false;
    // The timer can fire only while the construction processes events, so the flags it records
    // describe the run in progress; it then presses Avbryt to end that run.
    QTimer::singleShot(60, w, [&] {
        busy = BusyRun::active() && m.ConstructionRunning == 1;
        jobbar = get<QPushButton>("Jobbaknapp")->isVisible();
        avbrytOn = get<QPushButton>("KnAvbryt")->isEnabled();
        press("KnAvbryt");
    });
    press("Konstrueraknapp");

    EXPECT_TRUE(busy);
    EXPECT_TRUE(jobbar);
    EXPECT_TRUE(avbrytOn);
    // The cancel request stays set after the run; the next construction clears it, as checked at
    // the end.
    EXPECT_EQ(m.ConstructionCancelRequested, 1);
    // A cancelled run leaves no rows and sets both the label and the edit back to 0.
    EXPECT_EQ(m.shown.RowCount, 0);
    EXPECT_EQ(m.shown.SingleRowsPresent, 0);
    EXPECT_EQ(text("LRader"), QStringLiteral("0"));
    EXPECT_EQ(get<QLineEdit>("Editradantal")->text(), QStringLiteral("0"));
    EXPECT_FALSE(get<QPushButton>("Jobbaknapp")->isVisible());
    EXPECT_FALSE(get<QPushButton>("KnAvbryt")->isEnabled());
    EXPECT_FALSE(BusyRun::active());
    EXPECT_EQ(m.ConstructionRunning, 0);

    // The window answers again: the next construction runs normally.
    for (int k = 0; k <= 7; ++k) m.AllowedWinnerCounts[k][1] = 1;
    // Target of one row so the repeat run finishes quickly.
    typeThenLeave(get<QLineEdit>("Editradantal"), QStringLiteral("1"));
    press("Konstrueraknapp");
    EXPECT_EQ(m.shown.RowCount, 1);
    EXPECT_EQ(m.ConstructionCancelRequested, 0);
}

// Each case is typed into the same cell and left; valid values are 0..100, with leading blanks
// accepted and anything else refused. A value is shown padded to its width: one digit gets three
// blanks, two digits one, three digits none.
TEST_F(SmartWindow, ThePointsCellsStoreOnLeavingAndShowTheValuePadded) {
    w->open();
    struct Case {
        const char* typed;
        int stored;
        const char* shown;
    };
    const Case cases[] = {{"7", 7, "   7"},   {"45", 45, " 45"},  {"100", 100, "100"}, {"  12", 12, " 12"},
                          {"101", 12, " 12"}, {"-1", 12, " 12"},  {"abc", 12, " 12"},  {"7.5", 12, " 12"},
                          {"7 ", 12, " 12"},  {"", 12, " 12"}};
    // Cases run in order on one cell: "  12" stores 12, so every refused case after it expects 12
    // to remain.
    for (const Case& c : cases) {
        typeThenLeave(cell(5, 9), QString::fromLatin1(c.typed));
        EXPECT_EQ(m.SingleRowPoints[5][9], c.stored) << c.typed;
        EXPECT_EQ(cell(5, 9)->text(), QString::fromLatin1(c.shown)) << c.typed;
    }
    // A value typed and not yet left counts once a button is pressed.
    cell(1, 1)->setFocus();
    cell(1, 1)->selectAll();
    QTest::keyClicks(cell(1, 1), QStringLiteral("9"));
    EXPECT_EQ(m.SingleRowPoints[1][1], 0);
    // With no ranked field the construction only shows a notice, yet it first reads the pending
    // cell.
    press("Konstrueraknapp");  // nothing to draw from: only a notice, but the points were read
    EXPECT_EQ(dialogs.texts(Kind::Notice).size(), 1);
    EXPECT_EQ(m.SingleRowPoints[1][1], 9);
    EXPECT_EQ(cell(1, 1)->text(), QStringLiteral("   9"));
    // Activation shows every cell in plain form again.
    m.SingleRowPoints[2][4] = 35;
    // Activation writes every cell in plain form, without the padding a left cell gets.
    w->formActivate();
    EXPECT_EQ(cell(2, 4)->text(), QStringLiteral("35"));
    EXPECT_EQ(cell(2, 5)->text(), QStringLiteral("0"));
}

// The row-count edit updates the count as it is typed, refuses keys that leave no number, and on
// leaving warns about a text that is not plain digits.
TEST_F(SmartWindow, TheRowCountEditTakesNumbersAndWarnsOnLeavingAnOddText) {
    w->open();
    auto* edit = get<QLineEdit>("Editradantal");
    m.TargetRowCount = 40;
    edit->setText(QStringLiteral("40"));

    // "40x" would be no number, so the key is dropped and the count stays 40.
    QTest::keyClicks(edit, QStringLiteral("x"));  // "40x" is no number: the key is refused
    EXPECT_EQ(edit->text(), QStringLiteral("40"));
    EXPECT_EQ(m.TargetRowCount, 40);

    edit->clear();
    EXPECT_EQ(m.TargetRowCount, 40);
    // Leaving an empty edit warns with "Radantal?" and puts the count in force, 40, back.
    leave(edit);
    EXPECT_EQ(dialogs.texts(Kind::Notice), QStringList{QStringLiteral("Radantal?")});
    EXPECT_EQ(edit->text(), QStringLiteral("40"));
    dialogs.clear();

    edit->clear();
    QTest::keyClicks(edit, QStringLiteral("5"));
    edit->setCursorPosition(0);
    // Typing "-" before "5" gives "-5"; the count becomes 0 and the edit shows 0.
    QTest::keyClicks(edit, QStringLiteral("-"));  // a negative number sets 0, and 0 is shown
    EXPECT_EQ(edit->text(), QStringLiteral("0"));
    EXPECT_EQ(m.TargetRowCount, 0);
    leave(edit);
    EXPECT_TRUE(dialogs.log.empty());

    edit->clear();
    QTest::keyClicks(edit, QStringLiteral("-"));  // a minus alone is no number: the count comes back
    EXPECT_EQ(edit->text(), QStringLiteral("0"));
    EXPECT_EQ(m.TargetRowCount, 0);

    edit->clear();
    // "007" reads as 7 at once, but the text keeps the zeros until it is left.
    QTest::keyClicks(edit, QStringLiteral("007"));
    EXPECT_EQ(edit->text(), QStringLiteral("007"));
    EXPECT_EQ(m.TargetRowCount, 7);
    leave(edit);
    EXPECT_EQ(dialogs.texts(Kind::Notice), QStringList{QStringLiteral("Radantal?")});
    // Leaving warned and wrote the count back in plain form.
    EXPECT_EQ(edit->text(), QStringLiteral("7"));
    dialogs.clear();

    edit->clear();
    // The edit's limit of five characters cuts the typing to "12345".
    QTest::keyClicks(edit, QStringLiteral("1234567"));
    EXPECT_EQ(edit->text(), QStringLiteral("12345"));
    EXPECT_EQ(m.TargetRowCount, 12345);
    leave(edit);
    // Switching to another window is no leaving.
    edit->setText(QStringLiteral("007"));
    // A focus-out for switching windows is not a leaving: no warning and the text stays "007".
    QFocusEvent away(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(edit, &away);
    EXPECT_TRUE(dialogs.log.empty());
    EXPECT_EQ(edit->text(), QStringLiteral("007"));
}

// A key or paste that would leave no number in "Antal rader:" is refused
// where it is typed: the text, the cursor and the selection stay, so the next
// digit lands where the user put it instead of being glued on at the end.
TEST_F(SmartWindow, TheRowCountEditRefusesAKeyThatLeavesNoNumber) {
    // Each case starts from "120" with a given selection or cursor, types each refused key alone,
    // optionally pastes, then types more and checks the final text and count. The table runs on
    // one edit, so every case must begin by resetting the text.
    w->open();
    auto* edit = get<QLineEdit>("Editradantal");
    const struct {
        const char* name;
        int from, length;    // the selection, or the cursor when length is 0
        const char* refused;  // each key refused on its own
        const char* paste;    // refused too, when given
        const char* then;     // typed after them
        const char* text;     // the text at the end
        int count;
    } cases[] = {
        {"a minus over the whole text", 0, 3, "-", nullptr, "5", "5", 5},
        {"a plus over the whole text", 0, 3, "+", nullptr, "7", "7", 7},
        {"a blank over the whole text", 0, 3, " ", nullptr, "12", "12", 12},
        {"letters over the whole text", 0, 3, "abÖ", nullptr, "8", "8", 8},
        {"a sign or blank at the end", 3, 0, "-+ ", nullptr, "5", "1205", 1205},
        {"a minus in the middle", 1, 0, "-", nullptr, "5", "1520", 1520},
        {"a sign or blank over a part", 1, 2, "+ ", nullptr, "7", "17", 17},
        {"a letter at the start", 0, 0, "x", nullptr, "9", "9120", 9120},
        {"a paste of letters over the whole text", 0, 3, "", "abc", "3", "3", 3},
        {"a paste of letters at the end", 3, 0, "", "ab", "4", "1204", 1204},
        // What reads as the count stays as typed: a sign or blanks in front
        // of the digits (leaving such a text warns). A minus in front makes
        // the count 0, which is what the edit then shows.
        {"a minus at the start", 0, 0, "", nullptr, "-", "0", 0},
        {"a plus at the start", 0, 0, "", nullptr, "+", "+120", 120},
        {"a blank at the start", 0, 0, "", nullptr, " ", " 120", 120},
        {"digits at the end", 3, 0, "", nullptr, "45", "12045", 12045},
    };
    // The assertion confirms that setting the text alone puts 120 in force before each case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        edit->setText(QStringLiteral("120"));
        ASSERT_EQ(m.TargetRowCount, 120);
        // After setSelection the cursor sits at the selection's end, e.g. from 1 length 2 selects
        // "20" with the cursor at 3; the check in the lambda relies on that.
        if (c.length > 0) edit->setSelection(c.from, c.length);
        else edit->setCursorPosition(c.from);
        // A refused key must change nothing: same text, same selection and cursor, same count.
        const auto expectUnchanged = [&](const QString& what) {
            SCOPED_TRACE(what.toStdString());
            EXPECT_EQ(edit->text(), QStringLiteral("120"));
            EXPECT_EQ(edit->selectedText(), QStringLiteral("120").mid(c.from, c.length));
            EXPECT_EQ(edit->cursorPosition(), c.length > 0 ? c.from + c.length : c.from);
            EXPECT_EQ(m.TargetRowCount, 120);
        };
        // Keys go one at a time so each is checked as refused on its own.
        for (const QChar key : QString::fromUtf8(c.refused)) {
            QTest::keyClicks(edit, QString(key));
            expectUnchanged(QString(key));
        }
        if (c.paste) {
            QGuiApplication::clipboard()->setText(QString::fromUtf8(c.paste));
            edit->paste();
            expectUnchanged(QStringLiteral("paste"));
        }
        // Where the next digit lands proves the cursor stayed: "a minus in the middle" has the
        // cursor at 1, so "5" turns "120" into "1520".
        QTest::keyClicks(edit, QString::fromUtf8(c.then));
        EXPECT_EQ(edit->text(), QString::fromUtf8(c.text));
        EXPECT_EQ(m.TargetRowCount, c.count);
    }
    // Nothing here leaves the edit, so no notice is shown.
    EXPECT_TRUE(dialogs.log.empty());

    // Emptying the edit keeps the count; what is no number then brings the
    // count back selected, so further such keys are refused and the next
    // digit replaces it.
    edit->setText(QStringLiteral("120"));
    // Backspace over the whole selection empties the edit while the count stays 120.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit->text(), QString());
    EXPECT_EQ(m.TargetRowCount, 120);
    // The blank brings "120" back selected; "+" and "a" would replace that selection with no
    // number, so they are refused too.
    QTest::keyClicks(edit, QStringLiteral(" +a"));
    EXPECT_EQ(edit->text(), QStringLiteral("120"));
    EXPECT_EQ(edit->selectedText(), QStringLiteral("120"));
    EXPECT_EQ(m.TargetRowCount, 120);
    // "6" replaces the selected "120" and "0" follows it, giving 60.
    QTest::keyClicks(edit, QStringLiteral("60"));
    EXPECT_EQ(edit->text(), QStringLiteral("60"));
    EXPECT_EQ(m.TargetRowCount, 60);
}

// After every key, paste and leaving, "Antal rader:" shows the count that
// "Konstruera system" then draws: never a number that is not in force, and
// never an empty field once it is left. Each case starts from 300 rows
// drawn, the edit showing 300.
TEST_F(SmartWindow, TheRowCountEditShowsTheCountAConstructionDraws) {
    // Four ranked horses per leg and neutral points give a field from which 300 rows can be drawn,
    // the baseline of every case below.
    rankField(4);
    click<QPushButton>(main, QStringLiteral("Bereknaerader"));  // "Smart reducering"
    press("Button6");                                            // "Neutral"
    auto* edit = get<QLineEdit>("Editradantal");
    typeThenLeave(edit, QStringLiteral("300"));
    press("Konstrueraknapp");
    ASSERT_EQ(text("LRader"), QStringLiteral("300"));
    ASSERT_EQ(edit->text(), QStringLiteral("300"));

    // Each step acts on the edit and then checks what it shows and the count in force; only Leave
    // checks the notice.
    enum Do { SelectAll, CursorAt, Keys, Paste, Backspace, Leave };
    struct Step {
        Do what;
        const char* arg;   // the keys or the pasted text; for CursorAt the position
        const char* shows;
        int count;
        bool notice = false;  // "Radantal?" on leaving
    };
    const struct {
        const char* name;
        std::vector<Step> steps;
    } cases[] = {
        {"emptied, then a minus",
         {{SelectAll, "", "300", 300}, {Backspace, "", "", 300}, {Keys, "-", "300", 300}, {Keys, "5", "5", 5},
          {Leave, "", "5", 5}}},
        {"emptied, then a letter and left",
         {{SelectAll, "", "300", 300}, {Backspace, "", "", 300}, {Keys, "x", "300", 300}, {Leave, "", "300", 300}}},
        {"-5 over the whole count, then emptied and left",
         {{SelectAll, "", "300", 300},
          {Keys, "-", "300", 300},
          {Keys, "5", "5", 5},
          {SelectAll, "", "5", 5},
          {Backspace, "", "", 5},
          {Leave, "", "5", 5, true}}},
        {"emptied and left", {{SelectAll, "", "300", 300}, {Backspace, "", "", 300}, {Leave, "", "300", 300, true}}},
        {"a minus put in front of a number",
         {{SelectAll, "", "300", 300}, {Keys, "5", "5", 5}, {CursorAt, "0", "5", 5}, {Keys, "-", "0", 0},
          {Keys, "7", "7", 7}, {Leave, "", "7", 7}}},
        {"a leading zero, then a letter",
         {{SelectAll, "", "300", 300}, {Keys, "007", "007", 7}, {Keys, "x", "7", 7}, {Keys, "9", "9", 9}}},
        {"a leading zero left", {{SelectAll, "", "300", 300}, {Keys, "007", "007", 7}, {Leave, "", "7", 7, true}}},
        {"a letter at the end, then a digit taken off",
         {{CursorAt, "3", "300", 300}, {Keys, "x", "300", 300}, {Backspace, "", "30", 30}, {Leave, "", "30", 30}}},
        {"letters pasted into the emptied edit",
         {{SelectAll, "", "300", 300}, {Backspace, "", "", 300}, {Paste, "abc", "300", 300}, {Keys, "12", "12", 12}}},
        {"letters pasted over the whole count",
         {{SelectAll, "", "300", 300}, {Paste, "abc", "300", 300}, {Keys, "8", "8", 8}}},
        {"a negative number pasted", {{SelectAll, "", "300", 300}, {Paste, "-40", "0", 0}, {Keys, "8", "8", 8}}},
        {"a negative zero pasted", {{SelectAll, "", "300", 300}, {Paste, "-0", "0", 0}, {Keys, "8", "8", 8}}},
        {"a number pasted behind blanks",
         {{SelectAll, "", "300", 300}, {Paste, " 12", " 12", 12}, {Leave, "", "12", 12, true}}},
    };
    // Cases run in order; resetting to "300" each time also resets the count, as the assertion
    // confirms.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        edit->setText(QStringLiteral("300"));
        ASSERT_EQ(m.TargetRowCount, 300);
        // Cleared so each Leave step sees only its own notice.
        dialogs.clear();
        for (const Step& step : c.steps) {
            const QString arg = QString::fromUtf8(step.arg);
            SCOPED_TRACE(arg.toStdString());
            switch (step.what) {
            case SelectAll: edit->selectAll(); break;
            case CursorAt: edit->setCursorPosition(arg.toInt()); break;
            case Keys: QTest::keyClicks(edit, arg); break;
            case Paste:
                QGuiApplication::clipboard()->setText(arg);
                edit->paste();
                break;
            case Backspace: QTest::keyClick(edit, Qt::Key_Backspace); break;
            case Leave: leave(edit); break;
            }
            EXPECT_EQ(edit->text(), QString::fromUtf8(step.shows));
            EXPECT_EQ(m.TargetRowCount, step.count);
            // A Leave with no notice expected must have shown none.
            if (step.what == Leave)
                EXPECT_EQ(dialogs.texts(Kind::Notice),
                          step.notice ? QStringList{QStringLiteral("Radantal?")} : QStringList{});
        }
        // What the edit shows is what is drawn.
        const int shown = edit->text().toInt();
        dialogs.clear();
        press("Konstrueraknapp");
        EXPECT_TRUE(dialogs.log.empty());
        EXPECT_EQ(m.shown.RowCount, shown);
        EXPECT_EQ(text("LRader"), QString::number(shown));
        EXPECT_EQ(edit->text(), QString::number(shown));
    }
}

// "-0" pasted shows the 0 it sets, as "-5" does: leaving the edit says
// nothing, and the construction refuses the count once, keeping the rows.
TEST_F(SmartWindow, ANegativeZeroPastedIsRefusedOnce) {
    // Unlike a typed "-5", a pasted "-0" also ends at 0, but here the count 0 reaches a
    // construction.
    rankField(4);
    click<QPushButton>(main, QStringLiteral("Bereknaerader"));  // "Smart reducering"
    press("Button6");                                            // "Neutral"
    auto* edit = get<QLineEdit>("Editradantal");
    typeThenLeave(edit, QStringLiteral("30"));
    press("Konstrueraknapp");
    ASSERT_EQ(text("LRader"), QStringLiteral("30"));
    edit->selectAll();
    QGuiApplication::clipboard()->setText(QStringLiteral("-0"));
    edit->paste();
    // The paste sets count 0 and the edit shows the 0 it set.
    EXPECT_EQ(edit->text(), QStringLiteral("0"));
    dialogs.clear();
    leave(edit);
    // A count of 0 is refused with one "Radantal?" notice and the 30 rows already drawn stay.
    press("Konstrueraknapp");
    EXPECT_EQ(dialogs.texts(Kind::Notice), QStringList{QStringLiteral("Radantal?")});
    EXPECT_EQ(text("LRader"), QStringLiteral("30"));
    EXPECT_EQ(m.shown.RowCount, 30);
}

// The engine's coupons replace the single rows and take their count with
// them: the edit follows, so that it never offers a count that is gone.
TEST_F(SmartWindow, TheRowCountEditFollowsACountTheEngineClears) {
    // Two ranked horses per leg are enough for a 40-row construction.
    rankField(2);
    w->open();
    press("Button6");  // "Neutral"
    auto* edit = get<QLineEdit>("Editradantal");
    typeThenLeave(edit, QStringLiteral("40"));
    press("Konstrueraknapp");
    ASSERT_EQ(edit->text(), QStringLiteral("40"));

    // With this condition switch on, "Flerkupongsystem" on the main window builds coupons.
    m.Vlkovrigt = true;  // a condition switch on: the engine builds
    // The queued Yes accepts the question that the build asks before it removes the single rows.
    dialogs.answers.push_back(true);
    click<QPushButton>(main, QStringLiteral("Berekna"));  // "Flerkupongsystem"
    ASSERT_EQ(m.shown.SingleRowsPresent, 0);
    // The count goes with the single rows and the edit shows 0 with it.
    EXPECT_EQ(m.TargetRowCount, 0);
    EXPECT_EQ(edit->text(), QStringLiteral("0"));
}

// Each filler button writes a whole table into the points cells and the model, replacing what was
// there; the form shown depends on the filler.
TEST_F(SmartWindow, TheFillersWriteThePointsInTheirForms) {
    rankField(8);
    w->open();
    // Eight ranked horses per leg, so horse 8 gets points and horse 9 does not.
    press("Button6");  // "Neutral": eight ranked horses get 12 each, in plain form
    EXPECT_EQ(cell(4, 8)->text(), QStringLiteral("12"));
    EXPECT_EQ(cell(4, 9)->text(), QStringLiteral("0"));
    EXPECT_EQ(m.SingleRowPoints[4][8], 12);

    m.PublicSharePercent[2][3] = 7;
    // Every point comes from the public shares, so horse 8 of leg 4, which has no share set, drops
    // to 0.
    press("Button2");  // public shares, padded
    EXPECT_EQ(cell(2, 3)->text(), QStringLiteral("   7"));
    EXPECT_EQ(m.SingleRowPoints[4][8], 0);

    // "Beräkna" with current shares (kept by a condition switch) shows them
    // without building.
    ShownSystem kept;
    // A shown system marked with valid shares lets "Beräkna" show them without building.
    kept.SystemShareValid = 1;
    kept.SystemSharePercent[6][2] = 42;
    PutSystemOnShow(m, std::move(kept));
    press("Button3");
    EXPECT_EQ(text("o62"), QStringLiteral(" 42"));
    EXPECT_EQ(text("o61"), QStringLiteral("   0"));
    // Nothing was built: the shares came from the kept system.
    EXPECT_EQ(m.shown.CouponSystemBuilt, 0);
    // Copies the o labels' values into the points.
    press("Button4");  // the o labels as they stand
    EXPECT_EQ(cell(6, 2)->text(), QStringLiteral(" 42"));
    EXPECT_EQ(m.SingleRowPoints[6][2], 42);

    m.shown.SingleRowSharePercent[1][1] = 18;
    m.results.singleShareLabels[1][1] = QStringLiteral("18");
    // The notify makes the window take the new result labels before the filler reads them.
    m.notify(Model::Results);
    // Copies the single-row shares, shown here in plain form.
    press("Button10");
    EXPECT_EQ(cell(1, 1)->text(), QStringLiteral("18"));
    EXPECT_EQ(m.SingleRowPoints[1][1], 18);

    m.PointConditionPoints[7][3][3] = 55;
    m.PointConditionComment[7] = QStringLiteral("favoriter");
    // Choosing point condition 7 shows its comment; Button9 then writes that condition's points,
    // leaving every other cell 0.
    get<QSpinBox>("Ecvnr")->setValue(7);
    EXPECT_EQ(get<QLineEdit>("Ecvnrkomm")->text(), QStringLiteral("favoriter"));
    press("Button9");
    EXPECT_EQ(cell(3, 3)->text(), QStringLiteral(" 55"));
    EXPECT_EQ(m.SingleRowPoints[1][1], 0);
}

// "Beräkna" with shares not current must build the multi-coupon system, and it asks first when
// single rows are present.
TEST_F(SmartWindow, BeraknaBuildsTheMultiCouponSystemWhenItsSharesAreNotCurrent) {
    rankField(2);
    // Single rows present: the build asks first; No keeps them and the labels
    // show the table as it stands.
    m.shown.SingleRowsPresent = 1;
    w->open();
    // No answer is queued, so the question is not accepted: the rows stay and nothing is built.
    press("Button3");
    EXPECT_EQ(dialogs.texts(Kind::Question), QStringList{QStringLiteral("Enkelraderna raderas. Är det OK?    ")});
    EXPECT_EQ(m.shown.SingleRowsPresent, 1);
    EXPECT_EQ(text("o11"), QStringLiteral("   0"));

    dialogs.answers.push_back(true);
    // With Yes queued the build runs and its shares show padded in the o labels.
    press("Button3");
    EXPECT_EQ(m.shown.SystemShareValid, 1);
    EXPECT_EQ(text("o11"), QStringLiteral(" 50"));
    EXPECT_EQ(text("o13"), QStringLiteral("   0"));
}

// Opening the window refreshes the public shares, the points and the switches mirrored from the
// model, but leaves CBVinnare as the user set it.
TEST_F(SmartWindow, ActivationRefreshesSharesPointsAndTheMainSwitchesOnly) {
    m.PublicSharesComplete = 1;
    m.PublicShareTexts[1][1] = QStringLiteral("7");
    m.PublicShareTexts[1][2] = QStringLiteral("42");
    m.VlkstartnrJA = true;
    m.Vlkovrigt = true;
    get<QCheckBox>("CBVinnare")->setChecked(false);
    w->open();
    // Share labels are right-aligned in three characters: "  7" and "42".
    EXPECT_EQ(text("s11"), QStringLiteral("  7"));
    EXPECT_EQ(text("s12"), QStringLiteral("42"));
    EXPECT_TRUE(get<QCheckBox>("CBStartnr")->isChecked());
    EXPECT_FALSE(get<QCheckBox>("CBChans")->isChecked());
    EXPECT_TRUE(get<QCheckBox>("CBovrigt")->isChecked());
    EXPECT_FALSE(get<QCheckBox>("CBVinnare")->isChecked());
    // The point-condition number starts at 1.
    EXPECT_EQ(get<QSpinBox>("Ecvnr")->value(), 1);

    // Once the shares are no longer complete, activation shows 0 instead of the old texts.
    m.PublicSharesComplete = 0;
    w->formActivate();
    EXPECT_EQ(text("s12"), QStringLiteral("  0"));
}

TEST_F(SmartWindow, RankColoursPaintTheFourCellsOfAHorse) {
    // Rank 2 is painted yellow.
    setHorseRank(m, 3, 5, 2);
    RecountRankState(m);
    const QColor yellow = colours::fromBgr(colours::clYellow);
    // Labels take the colour as their window background, the points edit as its base colour.
    for (const char* name : {"s35", "o35", "r35"}) EXPECT_EQ(get<QLabel>(name)->palette().color(QPalette::Window), yellow) << name;
    EXPECT_EQ(cell(3, 5)->palette().color(QPalette::Base), yellow);
    // An unranked horse keeps white.
    EXPECT_EQ(get<QLabel>("s36")->palette().color(QPalette::Window), QColor(Qt::white));
}

TEST_F(SmartWindow, LegSwitchesCoverALegAndHideItsPointsCells) {
    w->open();
    // The switch of leg 3 covers it with its three lock frames and hides its points cells; leg 4
    // stays uncovered.
    get<QCheckBox>("CheckBox3")->click();
    for (const char* lock : {"Lock31", "Lock32", "Lock33"}) EXPECT_TRUE(get<QFrame>(lock)->isVisible()) << lock;
    EXPECT_FALSE(get<QFrame>("Lock41")->isVisible());
    for (int h = 1; h <= 15; ++h) EXPECT_FALSE(cell(3, h)->isVisible());
    // A second click undoes both.
    get<QCheckBox>("CheckBox3")->click();
    for (const char* lock : {"Lock31", "Lock32", "Lock33"}) EXPECT_FALSE(get<QFrame>(lock)->isVisible()) << lock;
    for (int h = 1; h <= 15; ++h) EXPECT_TRUE(cell(3, h)->isVisible());
}

// Names alone give no hints: the hint switch, its label and the tooltips appear only once start
// lists are available.
TEST_F(SmartWindow, HintsNameHorseAndDriverOnlyWithAStartList) {
    m.HorseNames[3][5] = QStringLiteral("5 Tornado");
    m.DriverNames[3][5] = QStringLiteral("A. Kusk");
    w->open();
    EXPECT_FALSE(get<QCheckBox>("CheckBox8")->isVisible());
    EXPECT_FALSE(get<QLabel>("Label22")->isVisible());
    EXPECT_TRUE(get<QLabel>("r35")->toolTip().isEmpty());

    m.StartListsAvailable = 1;
    // Activation is what picks up the start-list flag.
    w->formActivate();
    EXPECT_TRUE(get<QCheckBox>("CheckBox8")->isVisible());
    // Every cell of the horse carries "horse/driver" as its tooltip.
    for (const char* name : {"r35", "o35", "s35", "p35"})
        EXPECT_EQ(get(name)->toolTip(), QStringLiteral("5 Tornado/A. Kusk")) << name;
    // The switch takes the hint off the points cell, while horseHint still returns the text.
    get<QCheckBox>("CheckBox8")->click();
    EXPECT_TRUE(get("p35")->toolTip().isEmpty());
    EXPECT_EQ(w->horseHint(3, 5), QStringLiteral("5 Tornado/A. Kusk"));
    // Leg 1 horse 1 has no names, so no tooltip.
    EXPECT_TRUE(get("s11")->toolTip().isEmpty());
}

// With the seed taken from the code, two constructions draw the same rows; "Normal" draws
// different rows.
TEST_F(SmartWindow, TheSeedWindowMakesAConstructionRepeatable) {
    rankField(10);
    w->open();
    press("Button6");
    typeThenLeave(get<QLineEdit>("Editradantal"), QStringLiteral("60"));

    // Opens the seed window modally, showing the current code with "Normal" chosen.
    press("Button7");  // "R-kod"
    ToolWindow* slump = windows->get(QStringLiteral("Slump"));
    ASSERT_TRUE(slump->isVisible());
    EXPECT_TRUE(slump->isModal());
    auto* code = find<QLineEdit>(slump, QStringLiteral("slumpedit"));
    EXPECT_EQ(code->text(), QStringLiteral("765"));
    EXPECT_TRUE(find<QRadioButton>(slump, QStringLiteral("KnappNormal"))->isChecked());
    // An emptied code edit is refilled with the code in force.
    code->clear();  // an emptied edit shows the code again
    EXPECT_EQ(code->text(), QStringLiteral("765"));
    // Leading zeros are dropped and the code takes effect at once; letters are refused.
    code->setText(QStringLiteral("0042"));
    EXPECT_EQ(code->text(), QStringLiteral("42"));
    EXPECT_EQ(m.GradingCode, 42);
    code->setText(QStringLiteral("ab"));
    EXPECT_EQ(code->text(), QStringLiteral("42"));
    find<QRadioButton>(slump, QStringLiteral("RadioButton2"))->click();
    EXPECT_TRUE(m.SeedWithGradingCode);
    click<QPushButton>(slump, QStringLiteral("Button1"));
    EXPECT_FALSE(slump->isVisible());

    press("Konstrueraknapp");
    // Sixty rows from ten ranked horses per leg give enough room for two draws to differ.
    const std::vector<Row> first = heldRows();
    ASSERT_EQ(first.size(), 60u);
    press("Konstrueraknapp");
    EXPECT_EQ(heldRows(), first);

    // "Normal" draws on: the next construction differs.
    m.SeedWithGradingCode = false;
    press("Konstrueraknapp");
    EXPECT_NE(heldRows(), first);
}

// Each help button opens its window with a read-only text; two close with their own button, and
// "InfoUtoka" has none, so it is closed directly.
TEST_F(SmartWindow, HelpWindowsAndTheirTexts) {
    w->open();
    struct Help {
        const char* button;
        const char* window;
        const char* firstLine;
        const char* close;  // nullptr: closed with its close box
    };
    const Help helps[] = {
        {"Button12", "Inforeducering", "Häst- och kusknamn kan här ses på två sätt.", "Stäng"},
        {"Button20", "InfoVchans", "Ett system kan alltid delas upp på enkelrader och olika hästar kan finnas ", "Tillbaka"},
        {"Button5", "InfoUtoka", "Reducerade system kan utökas till fler rader. Innan utökning kan man ändra ", nullptr},
    };
    for (const Help& h : helps) {
        press(QString::fromLatin1(h.button));
        ToolWindow* help = windows->get(QString::fromLatin1(h.window));
        ASSERT_TRUE(help->isVisible()) << h.window;
        auto* box = help->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
        ASSERT_NE(box, nullptr) << h.window;
        EXPECT_TRUE(box->isReadOnly());
        // Only the first line is compared, split at newlines.
        EXPECT_EQ(box->toPlainText().split(QLatin1Char('\n')).front(), QString::fromUtf8(h.firstLine));
        auto* close = help->findChild<QPushButton*>(QStringLiteral("Button1"));
        if (!h.close) {
            EXPECT_EQ(close, nullptr);
            help->close();
            continue;
        }
        ASSERT_NE(close, nullptr);
        EXPECT_EQ(close->text(), QString::fromUtf8(h.close));
        QTest::mouseClick(close, Qt::LeftButton);
        EXPECT_FALSE(help->isVisible()) << h.window;
    }
    // The line counts pin the full length of two help texts.
    EXPECT_EQ(SmartHelpText(QStringLiteral("InfoVchans")).split(QLatin1Char('\n')).size(), 16);
    EXPECT_EQ(SmartHelpText(QStringLiteral("Inforeducering")).split(QLatin1Char('\n')).size(), 7);
}

// Without start lists and public shares, both buttons show their notice in press order and open
// nothing.
TEST_F(SmartWindow, ButtonsThatNeedAStartListOrSharesSaySo) {
    w->open();
    press("Button15");  // leg 3's horse list
    press("Button8");   // "Utdelningsintervall"
    EXPECT_EQ(dialogs.texts(Kind::Notice), (QStringList{QStringLiteral("Det finns inga startlistor i programmet."),
                                                        QStringLiteral("Streckfördelningen saknas.")}));
    EXPECT_FALSE(windows->get(QStringLiteral("A3"))->isVisible());
    EXPECT_EQ(m.PublicSharesComplete, 0);

    m.StartListsAvailable = 1;
    // A share of 100 for horse 1 of each leg is enough for the shares to count as complete when
    // "Utdelningsintervall" is pressed.
    for (int leg = 1; leg <= 7; ++leg) m.PublicSharePercent[leg][1] = 100;
    dialogs.clear();
    press("Button15");
    press("Button8");
    EXPECT_TRUE(dialogs.log.empty());
    EXPECT_TRUE(windows->get(QStringLiteral("A3"))->isVisible());
    EXPECT_TRUE(windows->get(QStringLiteral("Infoutd"))->isVisible());
    EXPECT_EQ(m.PublicSharesComplete, 1);
    // "Stäng" hides the smart window.
    press("Button1");  // "Stäng"
    EXPECT_FALSE(w->isVisible());
}

// "33%" is wider than the 19-pixel public-share cell at the design font.
TEST_F(SmartWindow, WidePublicSharesFitTheirCells) {
    // Three widths: one wider than the cell, one wider still, and a single digit.
    m.PublicSharesComplete = 1;
    m.PublicShareTexts[1][1] = QStringLiteral("33%");
    m.PublicShareTexts[1][2] = QStringLiteral("100%");
    m.PublicShareTexts[1][3] = QStringLiteral("5");
    w->open();
    for (const char* name : {"s11", "s12", "s13"}) {
        const QLabel* l = get<QLabel>(QString::fromLatin1(name));
        // Each text must fit the cell with one pixel to spare on each side.
        EXPECT_LE(QFontMetrics(l->font()).horizontalAdvance(l->text()), l->width() - 2) << name;
    }
    // A text that fits keeps the normal stretch and the 11-pixel font.
    EXPECT_EQ(get<QLabel>(QStringLiteral("s13"))->font().stretch(), 100);
    EXPECT_EQ(get<QLabel>(QStringLiteral("s13"))->font().pixelSize(), 11);
}
