/*
 * Drives the text report window through its own buttons and line edits, starting from the main
 * window's Button11, and checks the memo, the coupon or row range, the notices and the files. Each
 * test sets the shared model `m` first, and the window reads it on activation. `dialogs` records
 * every message box and supplies queued answers for the file and font dialogs. With coupons the
 * window offers a coupon range of at most 100, and with single rows it offers a row range of at
 * most 500. Button1 fills the memo for the range.
 */
#include "model/Model.h"
#include "output/ui/TextReportWindow.h"

#include "RankMarks.h"
#include "Printers.h"
#include "WindowTest.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using Kind = RecordingDialogs::Kind;

namespace {

struct TextReportWindowTest : WindowTest<> {
    // The windows must exist before any test opens one, because every helper below looks its
    // window up by name.
    TextReportWindowTest() { createWindows(); }

    TextReportWindow* window() const { return windows->as<TextReportWindow>(QStringLiteral("Textfilny")); }
    void open() { click<QPushButton>(windows->mainWindow(), QStringLiteral("Button11")); }
    template <typename T = QWidget> T* control(const char* name) const { return find<T>(window(), QString::fromLatin1(name)); }
    void press(const char* button) { click<QPushButton>(window(), QString::fromLatin1(button)); }
    QString memo() const { return window()->memo()->toPlainText(); }
    // A report is compared line by line, so an ending newline would show up here as an empty last
    // element.
    QStringList memoLines() const { return memo().split(QLatin1Char('\n')); }
    QString edit(const char* name) const { return control<QLineEdit>(name)->text(); }
    // Types over the whole edit, key by key.
    void type(const char* name, const QString& text) {
        QLineEdit* e = control<QLineEdit>(name);
        // Selecting first makes the first key replace the old text. Each key then goes through the
        // edit's checks on its own, which is why typing "300" stops at "30".
        e->selectAll();
        QTest::keyClicks(e, text);
    }

    // N coupons of the ABCD store: rank A is horse 1 in every leg, B horses
    // 2 and 3 in leg 1; coupon c takes A and B in leg 1 when c is odd.
    void buildCoupons(int n) {
        // Rank 1 (A) is horse 1 in all seven legs.
        for (int leg = 1; leg <= 7; ++leg) setHorseRank(m, leg, 1, 1);
        // Rank 2 (B) is horses 2 and 3 in leg 1 only, so an odd coupon has 3 horses in leg 1 and 1
        // horse elsewhere.
        setHorseRank(m, 1, 2, 2);
        setHorseRank(m, 1, 3, 2);
        // With this set to 1, the coupons come from `AbcdCouponTable` codes rather than from
        // `RowTable`.
        m.PlainCountUsed = 1;
        m.shown.CouponSystemBuilt = 1;
        m.CouponListCount = n;
        for (int c = 1; c <= n; ++c) {
            m.CouponList[c] = c;
            // Code 5 stands for A and B and code 1 for A alone; coupon 3 prints as "3x1x1x1x1x1x1
            // = 3 rader".
            for (int leg = 1; leg <= 7; ++leg) m.AbcdCouponTable.at(leg, c) = (leg == 1 && c % 2 == 1) ? 5 : 1;
        }
        // The size line reads this value directly: 250 coupons give "Storlek: 500 rader, 250
        // kuponger."
        m.shown.SystemRowCount = n * 2;
    }

    // Each test has its own temporary folder for the files it saves and reads.
    QTemporaryDir dir;
};

}  // namespace

// With no system, the range is 0..0 and Button1 changes nothing and raises no dialog. Button3
// hides the window.
TEST_F(TextReportWindowTest, WithoutASystem) {
    open();
    ASSERT_TRUE(window()->isVisible());
    EXPECT_EQ(window()->windowTitle(), "Textrutan");
    EXPECT_EQ(memo(), "Det finns inget system.");
    EXPECT_EQ(edit("EditKnr"), "0");
    EXPECT_EQ(edit("EditKnr2"), "0");
    EXPECT_EQ(control<QLabel>("Label4")->text(), "(totalt 0 kuponger)");
    press("Button1");
    EXPECT_EQ(memo(), "Det finns inget system.");
    EXPECT_TRUE(dialogs.log.empty());
    press("Button3");
    EXPECT_FALSE(window()->isVisible());
}

// For 250 coupons the range opens at 1..100. An out-of-range or non-numeric key is refused and the
// old text stays.
TEST_F(TextReportWindowTest, CouponRangeAndItsLimit) {
    buildCoupons(250);
    open();
    EXPECT_EQ(memo(), "Klicka på knappen \"Visa\".");
    EXPECT_EQ(edit("EditKnr"), "1");
    EXPECT_EQ(edit("EditKnr2"), "100");
    EXPECT_EQ(control<QLabel>("Label1")->text(), "Kupongnummer");
    EXPECT_EQ(control<QCheckBox>("CBkuponger")->text(), "Kuponger");
    EXPECT_EQ(control<QLabel>("Label4")->text(), "(totalt 250 kuponger)");

    type("EditKnr", QStringLiteral("0"));  // the range starts at 1
    EXPECT_EQ(edit("EditKnr"), "1");
    type("EditKnr2", QStringLiteral("abc"));
    EXPECT_EQ(edit("EditKnr2"), "100");
    type("EditKnr2", QStringLiteral("101"));
    // The field follows the edit as soon as it is typed; the limit of 100 is checked only when
    // Button1 is pressed.
    EXPECT_EQ(window()->TextReportLast, 101);
    press("Button1");
    EXPECT_EQ(dialogs.texts(Kind::Notice), QStringList{"Högst 100 kuponger i taget. Ändra!"});
    EXPECT_EQ(memo(), "Klicka på knappen \"Visa\".");
    type("EditKnr2", QStringLiteral("300"));  // "3", "30", then 300 is past the system
    EXPECT_EQ(edit("EditKnr2"), "30");

    type("EditKnr", QStringLiteral("3"));
    type("EditKnr2", QStringLiteral("4"));
    control<QCheckBox>("CBSystem")->setChecked(false);
    press("Button1");
    // The range 3..4 is within the limit, so no second notice is added.
    EXPECT_EQ(dialogs.texts(Kind::Notice).size(), 1);
    const QStringList lines = memoLines();
    EXPECT_EQ(lines.mid(0, 6), (QStringList{"Quorel V75", "", "Storlek: 500 rader, 250 kuponger.", "Inom ramen: 0 rader.",
                                            "Utvalda: 0 rader.", ""}));
    EXPECT_EQ(lines[6], "");
    EXPECT_EQ(lines[7], "Kupong 3");
    EXPECT_EQ(lines[8], "Avd 1:  1 2 3");
    EXPECT_EQ(lines[15], "3x1x1x1x1x1x1 = 3 rader");
    EXPECT_EQ(lines.last(), "1x1x1x1x1x1x1 = 1 rad");
    // The 6 header lines plus 10 lines for each of coupons 3 and 4 make 26.
    EXPECT_EQ(lines.size(), 6 + 2 * 10);
}

TEST_F(TextReportWindowTest, SingleRows) {
    m.shown.SingleRowsPresent = 1;
    m.shown.RowCount = 600;
    // Index 0 is never read, because legs run 1..7.
    const int row12[8] = {0, 1, 4, 2, 7, 3, 1, 5};
    for (int r = 1; r <= 600; ++r)
        for (int leg = 1; leg <= 7; ++leg) m.RowTable.at(leg, r) = r == 12 ? row12[leg] : 2;
    open();
    EXPECT_EQ(control<QLabel>("Label1")->text(), "Radnummer");
    EXPECT_EQ(control<QCheckBox>("CBkuponger")->text(), "Rader");
    EXPECT_EQ(control<QLabel>("Label4")->text(), "(totalt 600 rader)");
    EXPECT_EQ(edit("EditKnr2"), "500");
    type("EditKnr2", QStringLiteral("501"));
    press("Button1");
    EXPECT_EQ(dialogs.texts(Kind::Notice), QStringList{"Högst 500 rader i taget. Ändra!"});
    type("EditKnr", QStringLiteral("12"));
    type("EditKnr2", QStringLiteral("13"));
    control<QCheckBox>("CBSystem")->setChecked(false);
    press("Button1");
    // In single-row mode the header has no coupon count and no "Utvalda" line, and each row prints
    // as "number. leg-leg-...".
    EXPECT_EQ(memoLines(), (QStringList{"Quorel V75", "", "Storlek: 600 rader", "Inom ramen: 0 rader.", "", "12. 1-4-2-7-3-1-5",
                                        "13. 2-2-2-2-2-2-2"}));
}

// Each activation empties the memo and puts the prompt back, and sets the
// range again; another system on show does the same at once.
TEST_F(TextReportWindowTest, EachActivationPutsThePromptBack) {
    buildCoupons(3);
    open();
    type("EditKnr2", QStringLiteral("2"));
    press("Button1");
    window()->memo()->appendPlainText(QStringLiteral("Min egen rad"));
    press("Button3");
    open();
    EXPECT_EQ(memo(), "Klicka på knappen \"Visa\".");
    press("Button1");
    // Activating the window directly resets it the same way reopening does, and the range end goes
    // back to the coupon count, 3.
    window()->formActivate();
    EXPECT_EQ(memo(), "Klicka på knappen \"Visa\".");
    EXPECT_EQ(edit("EditKnr2"), "3");

    press("Button1");
    m.shown.CouponSystemBuilt = 0;
    ++m.SystemGeneration;  // the system goes
    // A Results notice with a new generation resets the window at once, without reopening it.
    m.notify(Model::Results);
    EXPECT_EQ(memo(), "Det finns inget system.");
    EXPECT_EQ(edit("EditKnr2"), "0");
}

TEST_F(TextReportWindowTest, ClipboardEmptyAndFont) {
    buildCoupons(1);
    open();
    press("Button1");
    const QString report = memo();
    // Clearing first means the next check cannot pass on old clipboard content.
    QGuiApplication::clipboard()->clear();
    press("Button4");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), report);
    // Button4 copies the whole report by selecting all of it, and the selection is left in place.
    EXPECT_EQ(window()->memo()->textCursor().selectedText().size(), report.size());  // the selection stays

    QTextCursor cursor = window()->memo()->textCursor();
    cursor.setPosition(0);
    // Selects the first 10 characters, which Button5 then copies on their own.
    cursor.setPosition(10, QTextCursor::KeepAnchor);
    window()->memo()->setTextCursor(cursor);
    press("Button5");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), report.left(10));

    QFont courier(QStringLiteral("Courier New"), 11);
    // The queued font is the answer to the next font dialog. Once the queue is empty, the dialog
    // counts as cancelled.
    dialogs.fonts.push_back(courier);
    press("Button6");
    EXPECT_EQ(window()->memo()->font().family(), courier.family());
    EXPECT_EQ(window()->memo()->font().pointSize(), 11);
    press("Button6");  // cancelled: the font stays
    EXPECT_EQ(window()->memo()->font().pointSize(), 11);

    press("Button8");
    EXPECT_EQ(memo(), "");

    press("Button7");
    // Button7 shows the separate "txtInfo" window.
    EXPECT_TRUE(windows->get(QStringLiteral("txtInfo"))->isVisible());
}

TEST_F(TextReportWindowTest, SaveAndReadBack) {
    buildCoupons(2);
    open();
    press("Button1");
    const QString report = memo();
    // The chosen name has no extension, and the file is written with ".txt" added.
    dialogs.files.push_back(dir.path() + QStringLiteral("/rapport"));
    press("Spara");
    const QString path = dir.path() + QStringLiteral("/rapport.txt");
    QByteArray expected;
    // The expected file has every line in Latin-1 followed by CR LF, the last line included.
    for (const QString& line : report.split(QLatin1Char('\n'))) expected += line.toLatin1() + "\r\n";
    EXPECT_EQ(readBytes(path), expected);

    press("Button8");
    dialogs.files.push_back(path);
    press("Button2");
    EXPECT_EQ(memo(), report);
    EXPECT_EQ(dialogs.fileRequests.back().filter, "Textfil (*.txt)");

    // A file with a byte-order mark is saved back with it.
    writeBytes(dir.path() + QStringLiteral("/utf8.txt"), QByteArray("\xEF\xBB\xBF" "L\xC3\xB6rdag \xE2\x82\xAC\r\n"));
    dialogs.files.push_back(dir.path() + QStringLiteral("/utf8.txt"));
    press("Button2");
    EXPECT_EQ(memo(), QStringLiteral("Lördag €"));
    dialogs.files.push_back(dir.path() + QStringLiteral("/igen.txt"));
    press("Spara");
    EXPECT_EQ(readBytes(dir.path() + QStringLiteral("/igen.txt")), QByteArray("\xEF\xBB\xBF" "L\xC3\xB6rdag \xE2\x82\xAC\r\n"));

    // A missing file leaves the memo alone.
    dialogs.files.push_back(dir.path() + QStringLiteral("/borta.txt"));
    press("Button2");
    // A missing file gives an information box naming the full path.
    EXPECT_EQ(dialogs.texts(Kind::Information), QStringList{"Filen " + dir.path() + "/borta.txt finns ej."});
    EXPECT_EQ(memo(), QStringLiteral("Lördag €"));
}
