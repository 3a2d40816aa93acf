/*
 * Drives the main window's buttons and the windows they open through a WindowTest fixture, and
 * checks the model fields, labels, notices and questions each command leaves behind.
 * RecordingDialogs records every dialog: a test queues answers, file names and fonts in
 * dialogs.answers, dialogs.files and dialogs.fonts before the click that uses them, and reads back
 * what was asked through dialogs.texts by kind. Several tests save a system and load it again, so
 * the reloaded model and the written .V75 file show what a command kept or dropped. Print tests
 * send output to a PDF file and read its text back with the external pdftotext tool.
 */
#include "grading/Grading.h"
#include "model/Colours.h"
#include "model/Model.h"
#include "ranking/ui/PressLabel.h"
#include "shell/MainCommands.h"
#include "shell/ui/HelpWindows.h"
#include "shell/ui/MainWindow.h"
#include "startlist/ui/RankBox.h"
#include "startlist/ui/StartListWindow.h"

#include "RankMarks.h"
#include "SystemScenarios.h"
#include "TestEnv.h"
#include "WindowTest.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <string>

using Kind = RecordingDialogs::Kind;

// Fixture that builds the window set for each test and keeps the main window, found under the name
// "D75a", for the helpers below; m, dialogs, windows, data and the find and click helpers come
// from WindowTest.
struct MainCommandsTest : WindowTest<> {
    MainWindow* main = nullptr;

    // createWindows has to run before the lookup below, because the lookup reads the window set it
    // fills.
    MainCommandsTest() {
        createWindows();
        main = windows->as<MainWindow>("D75a");
    }
    // Clicks a main-window QPushButton by its object name, converted from Latin-1, so callers pass
    // object names such as "Button9" rather than captions.
    void click(const char* name) { WindowTest::click<QPushButton>(main, QString::fromLatin1(name)); }
    // Looks the window up by name on each call and dereferences the result without a check, so the
    // name must exist in the window set.
    bool shown(const char* window) const { return windows->get(QString::fromLatin1(window))->isVisible(); }
    QCheckBox* box(const char* name) const { return find<QCheckBox>(main, QString::fromLatin1(name)); }
    // The PDF printer on a 400 x 297 mm page without margins at 254 dpi (10
    // pixels a millimetre); the next printout writes `path`.
    void printOnWidePage(const QString& path) {
        // The PDF printer has to be chosen first, because the page settings below are made on the
        // printer that printer() returns.
        choosePdfPrinter();
        QPrinter& p = printer().printer();
        // 254 dots per inch is exactly 10 per millimetre, since an inch is 25.4 mm, so the 297 mm
        // side spans 2970 device pixels.
        p.setResolution(254);
        p.setPageSize(QPageSize(QSizeF(400, 297), QPageSize::Millimeter));
        // With zero margins the usable area is the whole page, so the print tests' line counts
        // depend only on the page size and the font.
        p.setPageMargins(QMarginsF(0, 0, 0, 0));
        printTo(path);
    }
    // Sets column 1 of every leg 1..7 to 100 percent, which gives leg 7 the shares that the payout
    // test's first step leaves it without.
    void giveAllLegsShares() {
        for (int leg = 1; leg <= 7; ++leg) m.PublicSharePercent[leg][1] = 100;
    }
    // "Spara system" as `path` (the dialog adds ".V75"), then "Hämta system"
    // of the file written.
    void saveAndLoad(const QString& path) {
        // Each dialog takes one queued name. The save takes path and writes path plus ".V75", so
        // the load has to be given that longer name.
        dialogs.files.push_back(path);
        click("Button9");  // "Spara system"
        dialogs.files.push_back(path + QStringLiteral(".V75"));
        click("Button8");  // "Hämta system"
    }
};

// Each command first refuses with a notice while its precondition fails, then opens its window
// once the precondition holds.
TEST_F(MainCommandsTest, CommandsWithTheirPreconditions) {
    // No start lists yet: Button32 gives the notice and leaves Startlista1ny hidden.
    click("Button32");
    EXPECT_EQ(dialogs.texts(Kind::Notice), QStringList{"Det finns inga startlistor i programmet."});
    EXPECT_FALSE(shown("Startlista1ny"));
    // Once StartListsAvailable is set, Button38 opens Startlista7ny.
    m.StartListsAvailable = 1;
    click("Button38");
    EXPECT_TRUE(shown("Startlista7ny"));

    dialogs.clear();
    // GradeSystem on a model with no system still marks grading as done, so the checks below can
    // see Button5 reset it.
    grading::GradeSystem(m);  // a grading of no system
    ASSERT_TRUE(grading::GradingDone(m));
    click("Button5");
    EXPECT_EQ(dialogs.texts(Kind::Notice), QStringList{"Det finns inget system att rätta."});
    EXPECT_FALSE(grading::GradingDone(m));  // reset in either case
    EXPECT_FALSE(shown("Retta2"));
    m.shown.SingleRowsPresent = 1;
    click("Button5");
    EXPECT_TRUE(shown("Retta2"));

    dialogs.clear();
    // The first click meets single rows and the second meets nothing at all. The two notices
    // arrive in that order, and neither click opens Fyllikup.
    click("Button2");  // single rows
    m.shown.SingleRowsPresent = 0;
    click("Button2");  // nothing built
    EXPECT_EQ(dialogs.texts(Kind::Notice),
              (QStringList{"Det är bara flerkupongsystem som kan skrivas ut på kuponger.", "Det finns inget system."}));
    EXPECT_FALSE(shown("Fyllikup"));
    m.shown.CouponSystemBuilt = 1;
    click("Button2");
    EXPECT_TRUE(shown("Fyllikup"));
    // Fyllikup opens application-modal, so the other windows take no input while it is shown.
    EXPECT_EQ(windows->get("Fyllikup")->windowModality(), Qt::ApplicationModal);
}

TEST_F(MainCommandsTest, WindowsOpenedByPlainButtons) {
    const char* pairs[][2] = {{"Button1", "Information"}, {"Button30", "InfoR"},   {"Button41", "Infolistlege"},
                              {"Button6", "Infodiv"},     {"CKnapp", "AboutC"},    {"Button31", "Grafik"},
                              {"Button39", "Procent"},    {"Button27", "Chans"},   {"Button3", "Skriva"},
                              {"Button13", "Reservernytt"}, {"Button11", "Textfilny"}, {"Button20", "Veikkausfilform"},
                              {"LATGfil", "ATGFilformny"}};
    // Each pair is a button and the window it opens. The window is hidden after its check, so
    // every pair starts from a closed window.
    for (const auto& [button, window] : pairs) {
        click(button);
        EXPECT_TRUE(shown(window)) << button;
        windows->get(window)->hide();
    }
    // None of these buttons asks a question, gives a notice or opens a file dialog.
    EXPECT_TRUE(dialogs.log.empty());
}

TEST_F(MainCommandsTest, ConditionButtonTicksItsSwitchWhichDiscardsTheSystemButKeepsMultiCouponShares) {
    m.shown.CouponSystemBuilt = 1;
    m.display.LabelKup = "3 kup.";
    m.shown.SystemSharePercent[1][1] = 40;
    m.shown.SingleRowSharePercent[1][1] = 20;
    // Ticking through Button16 clears the built coupon system, its label and the single-row
    // shares. The system share of 40 stays, and the flag for keeping multi-coupon results ends at
    // 0.
    click("Button16");
    EXPECT_TRUE(box("VlkstartnrJA")->isChecked());
    EXPECT_TRUE(m.VlkstartnrJA);
    EXPECT_TRUE(shown("Radvillkor"));
    EXPECT_EQ(m.shown.CouponSystemBuilt, 0);
    EXPECT_TRUE(main->label("LabelKup")->text().isEmpty());
    EXPECT_EQ(m.shown.SystemSharePercent[1][1], 40);
    EXPECT_EQ(m.shown.SingleRowSharePercent[1][1], 0);
    EXPECT_EQ(m.KeepMultiCouponResults, 0);

    // Already ticked: only shows the window.
    m.shown.CouponSystemBuilt = 1;
    click("Button16");
    EXPECT_EQ(m.shown.CouponSystemBuilt, 1);

    // Unticking by hand discards again.
    box("VlkstartnrJA")->click();
    // Clicking the box itself runs the same discard as the button did, and SystemSharePercent is
    // still kept.
    EXPECT_FALSE(m.VlkstartnrJA);
    EXPECT_EQ(m.shown.CouponSystemBuilt, 0);
    EXPECT_EQ(m.shown.SystemSharePercent[1][1], 40);
}

// "Flerkupongsystem" over single rows of the smart reduction asks first:
// "Nej" keeps the rows and everything shown of them, "Ja" builds.
TEST_F(MainCommandsTest, FlerkupongsystemAsksBeforeItReplacesSingleRows) {
    // fourSmartRows reports failure by returning false, so a system that was never built stops the
    // test before any label is compared.
    ASSERT_TRUE(scenario::fourSmartRows(m));
    // The label texts are taken before any click, so the Nej pass can prove that nothing on show
    // changed.
    const QString rows = main->label("LabelRadantal")->text(), price = main->label("Prisrader")->text();
    ASSERT_EQ(rows, QStringLiteral("4 rader"));

    // Nej runs first on purpose: it has to leave the four rows in place for the Ja pass to
    // replace.
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "Ja" : "Nej");
        dialogs.clear();
        // One queued answer per pass, taken by the single question the click asks.
        dialogs.answers.push_back(yes);
        click("Berekna");  // "Flerkupongsystem"
        EXPECT_EQ(dialogs.texts(Kind::Question), QStringList{"Enkelraderna raderas. Är det OK?    "});
        if (!yes) {
            EXPECT_EQ(m.shown.SingleRowsPresent, 1);
            EXPECT_EQ(m.shown.CouponSystemBuilt, 0);
            EXPECT_EQ(m.singleRowCount(), 4);
            EXPECT_EQ(main->label("LabelRadantal")->text(), rows);
            EXPECT_EQ(main->label("Prisrader")->text(), price);
        } else {
            EXPECT_EQ(m.shown.SingleRowsPresent, 0);
            EXPECT_EQ(m.shown.CouponSystemBuilt, 1);
            EXPECT_NE(main->label("LabelRadantal")->text(), rows);
        }
    }
}

// A round saved with the system (the correct row and the payouts) belongs
// to that system: "Nej" to either question before a build keeps it, so
// the next save writes it whole; "Ja" lets the system and its round go.
TEST_F(MainCommandsTest, NejToABuildQuestionKeepsTheSavedRound) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Index 0 is unused. Legs run 1..7, and each value is that leg's winner; the same list appears
    // in the other round tests.
    const int winners[8] = {0, 1, 2, 3, 1, 2, 1, 3};
    // Puts a round into the live model: RoundSaved, the correct row and the payout at index 7. A
    // save writes them, and a load brings them back as SavedCorrectRow and SavedPayouts, which
    // expectRoundWhole checks.
    auto giveRound = [&] {
        m.shown.RoundSaved = 1;
        for (int leg = 1; leg <= 7; ++leg) m.CorrectRow[leg] = static_cast<uint8_t>(winners[leg]);
        m.PayoutPerRow[7] = 4711;
    };
    int files = 0;
    // Every call takes a fresh name (omg1, omg2, ...), so no load can read a file an earlier pass
    // wrote.
    auto saveAndLoad = [&] { MainCommandsTest::saveAndLoad(dir.filePath(QStringLiteral("omg%1").arg(++files))); };
    auto expectRoundWhole = [&] {
        EXPECT_EQ(m.shown.RoundSaved, 1);
        for (int leg = 1; leg <= 7; ++leg) EXPECT_EQ(m.SavedCorrectRow[leg], winners[leg]) << leg;
        EXPECT_EQ(m.SavedPayouts[7], 4711);
    };
    // Each road builds a system with a round and names the button whose question guards replacing
    // it, along with that question's exact text, trailing spaces included.
    const struct {
        const char* name;
        std::function<void()> system;  // a system with a round, not saved since
        const char* button;
        QString question;
    } roads[] = {
        {"single rows of a loaded file with their round, \"Flerkupongsystem\"",
         [&] {
             ASSERT_TRUE(scenario::fourSmartRows(m));
             giveRound();
             saveAndLoad();
             ASSERT_EQ(m.shown.FileHasRoundData, 1);
             ASSERT_EQ(m.shown.SingleRowsPresent, 1);
             // Clearing SystemSaved makes the loaded system count as changed since it was saved.
             m.shown.SystemSaved = 0;
         },
         "Berekna", QStringLiteral("Enkelraderna raderas. Är det OK?    ")},
        {"a coupon system graded and not saved, \"Smart reducering\"",
         [&] {
             // The second road builds a coupon system with Berekna on a ranked small field, then
             // puts a round on it that was never saved.
             scenario::rankSmallField(m);
             click("Berekna");
             ASSERT_EQ(m.shown.CouponSystemBuilt, 1);
             giveRound();
         },
         "Bereknaerader", QStringLiteral("Kupongerna raderas. Är det OK?    ")},
    };
    for (const auto& road : roads) {
        for (const bool yes : {false, true}) {
            SCOPED_TRACE(std::string(road.name) + (yes ? ": Ja" : ": Nej"));
            // The system is rebuilt on every pass, so each answer meets a fresh system with its
            // round.
            road.system();
            dialogs.clear();
            dialogs.answers.push_back(yes);
            click(road.button);
            EXPECT_EQ(dialogs.texts(Kind::Question), QStringList{road.question});
            if (!yes) {
                EXPECT_EQ(m.shown.RoundSaved, 1);
                // Under Nej the round must survive a complete save and load, not just stay flagged
                // in the model.
                saveAndLoad();
                expectRoundWhole();
            } else {
                EXPECT_EQ(m.shown.RoundSaved, 0);
                EXPECT_EQ(m.shown.FileHasRoundData, 0);
                // ReduceraF may still be open after the build, so it is hidden before the next
                // pass.
                windows->get(QStringLiteral("ReduceraF"))->hide();
            }
        }
    }
}

// The round saved with single rows goes exactly when the rows go, by every
// road that empties or replaces them: "Nytt" of "Smart reducering" that draws
// no row (none can pass, then "Avbryt"), "Nytt" that draws new ones, and a
// change that discards the system. Rows that stay keep it: "Utöka till" that
// adds none, and "Nej" to the question of the window's "Beräkna". A save and
// a load show what went.
TEST_F(MainCommandsTest, TheSavedRoundGoesWithTheSingleRowsItBelongsTo) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ToolWindow* smart = windows->get(QStringLiteral("ReduceraF"));
    const int winners[8] = {0, 1, 2, 3, 1, 2, 1, 3};
    int files = 0;
    auto saveAndLoad = [&] { MainCommandsTest::saveAndLoad(dir.filePath(QStringLiteral("rader%1").arg(++files))); };
    // Types the row count into Editradantal and then leaves the field, so the window reads the
    // value the way it reads a user's entry.
    auto wantRows = [&](int rows) { typeThenLeave(find<QLineEdit>(smart, QStringLiteral("Editradantal")), QString::number(rows)); };
    // rowsOnShow and roundStays are the expected SingleRowsPresent and RoundSaved after the road.
    // roundStays also predicts FileHasRoundData and whether the round survives the next save and
    // load.
    const struct {
        const char* name;
        const char* mode;  // "RBNyttNy" or "RadioButton2" ("Utöka till"); none: a box of the main window
        bool noRowPasses;  // and "Avbryt" ends the run
        int rows;
        const char* button;
        bool rowsOnShow, roundStays;
    } roads[] = {
        {"\"Nytt\", no row can pass, \"Avbryt\"", "RBNyttNy", true, 4, "Konstrueraknapp", false, false},
        {"\"Nytt\", a draw that replaces the rows", "RBNyttNy", false, 4, "Konstrueraknapp", true, false},
        {"the point conditions' switch", nullptr, false, 0, "VlkvinstchJA", false, false},
        {"\"Utöka till\", no row can pass, \"Avbryt\"", "RadioButton2", true, 8, "Konstrueraknapp", true, true},
        {"\"Beräkna\", \"Nej\" to replacing the rows", "RBNyttNy", false, 4, "Button3", true, true},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.name);
        // Four single rows with their round, saved and loaded.
        ASSERT_TRUE(scenario::fourSmartRows(m));
        m.shown.RoundSaved = 1;
        for (int leg = 1; leg <= 7; ++leg) m.CorrectRow[leg] = static_cast<uint8_t>(winners[leg]);
        m.PayoutPerRow[7] = 4711;
        saveAndLoad();
        ASSERT_EQ(m.shown.SingleRowsPresent, 1);
        ASSERT_EQ(m.shown.RoundSaved, 1);
        ASSERT_EQ(m.shown.FileHasRoundData, 1);

        dialogs.clear();
        // A road with a mode goes through the Smart reducering window. A road without one clicks
        // the named box of the main window instead.
        if (road.mode) {
            click("Bereknaerader");  // "Smart reducering"
            ASSERT_TRUE(smart->isVisible());
            WindowTest::click<QRadioButton>(smart, QString::fromLatin1(road.mode));
            wantRows(road.rows);
            if (road.noRowPasses)
                for (int k = 0; k <= 7; ++k) m.AllowedWinnerCounts[k][1] = 0;  // "Vinnare" lets no row with an A pass
            // A Nej is queued for any question the run asks; on the Beräkna road it is the answer
            // that keeps the rows.
            dialogs.answers.push_back(false);
            if (road.noRowPasses)
                QTimer::singleShot(60, smart, [&] { WindowTest::click<QPushButton>(smart, QStringLiteral("KnAvbryt")); });
            WindowTest::click<QPushButton>(smart, QString::fromLatin1(road.button));
            // The allowed counts are restored after every road, even roads that changed nothing,
            // so the next road's rows can pass.
            for (int k = 0; k <= 7; ++k) m.AllowedWinnerCounts[k][1] = 1;
        } else {
            QTest::mouseClick(box(road.button), Qt::LeftButton);
        }
        EXPECT_EQ(m.shown.SingleRowsPresent, road.rowsOnShow ? 1 : 0);
        EXPECT_EQ(m.shown.RoundSaved, road.roundStays ? 1 : 0);
        EXPECT_EQ(m.shown.FileHasRoundData, road.roundStays ? 1 : 0);

        saveAndLoad();
        EXPECT_EQ(m.shown.RoundSaved, road.roundStays ? 1 : 0);
        if (road.roundStays) {
            for (int leg = 1; leg <= 7; ++leg) EXPECT_EQ(m.SavedCorrectRow[leg], winners[leg]) << leg;
            EXPECT_EQ(m.SavedPayouts[7], 4711);
        }
        // smart is hidden at the end of each road, so the next road finds it closed when
        // Bereknaerader opens it.
        smart->hide();
    }
}

// Single rows with their round replaced by the count of "Startnr, kusk":
// "Ja" to "Enkelraderna raderas" lets the round go with the rows, so the next
// save writes no round; "Nej" keeps rows and round, and the save writes it.
// The round comes with a loaded file or from "Spara omgången" in "Rätta".
TEST_F(MainCommandsTest, ACountThatReplacesSingleRowsTakesTheirRoundOnlyOnJa) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ToolWindow* conditions = windows->get(QStringLiteral("Radvillkor"));
    ToolWindow* grading = windows->get(QStringLiteral("Retta2"));
    const int winners[8] = {0, 1, 2, 3, 1, 2, 1, 3};
    // The round block: its word, the start-list word, the winners of legs
    // 1..7 and the payouts for 5, 6 and 7 correct.
    const QByteArray roundBlock = "\r\nSparaomg\r\nEjSparaomgdata\r\n1\r\n2\r\n3\r\n1\r\n2\r\n1\r\n3\r\n0\r\n0\r\n4711\r\n";
    int files = 0;
    auto nextFile = [&] { return dir.filePath(QStringLiteral("omg%1").arg(++files)); };
    // "Startnr, kusk" ticks the switch of the start-number conditions (which
    // discards what is on show) and opens the window with the count button.
    click("Button16");
    // The switch stays ticked for the whole test, so every later Button16 click only shows the
    // window again.
    ASSERT_TRUE(conditions->isVisible());
    const struct {
        const char* name;
        std::function<void()> rowsWithRound;
    } roads[] = {
        {"a loaded file of single rows with their round", [&] {
             ASSERT_TRUE(scenario::fourSmartRows(m));
             m.shown.RoundSaved = 1;
             for (int leg = 1; leg <= 7; ++leg) m.CorrectRow[leg] = static_cast<uint8_t>(winners[leg]);
             m.PayoutPerRow[7] = 4711;
             saveAndLoad(nextFile());
             ASSERT_EQ(m.shown.FileHasRoundData, 1);
         }},
        {"single rows whose round \"Spara omgången\" saved", [&] {
             ASSERT_TRUE(scenario::fourSmartRows(m));
             // The second route sets the round by hand in Rätta and stores it with Spara omgången,
             // not through a system file.
             click("Button5");  // "Rätta"
             ASSERT_TRUE(grading->isVisible());
             for (int leg = 1; leg <= 7; ++leg) {
                 // The cell name is rr, the leg, and the winner in two digits; for example, leg 3
                 // with winner 3 gives rr303. Only an empty cell is clicked, so a winner already
                 // marked is left as it is.
                 QLabel* cell = find<QLabel>(grading, QStringLiteral("rr%1%2").arg(leg).arg(winners[leg], 2, 10, QLatin1Char('0')));
                 if (cell->text().isEmpty()) QTest::mouseClick(cell, Qt::LeftButton);
             }
             // The payout for 7 correct is typed and confirmed with Enter. It matches the 4711 in
             // roundBlock.
             typeThenEnter(find<QLineEdit>(grading, QStringLiteral("Utd7Edit")), QStringLiteral("4711"));
             // Spara omgången takes this queued name for its file.
             dialogs.files.push_back(nextFile());
             WindowTest::click<QPushButton>(grading, QStringLiteral("Button9"));  // "Spara omgången"
             grading->hide();
         }},
    };
    for (const auto& road : roads)
        for (const bool yes : {false, true}) {
            SCOPED_TRACE(std::string(road.name) + (yes ? ": Ja" : ": Nej"));
            road.rowsWithRound();
            ASSERT_EQ(m.shown.SingleRowsPresent, 1);
            ASSERT_EQ(m.shown.RoundSaved, 1);
            ASSERT_TRUE(m.VlkstartnrJA);
            click("Button16");  // the switch is on: it only shows the window
            ASSERT_TRUE(conditions->isVisible());
            dialogs.clear();
            dialogs.answers.push_back(yes);
            // The count replaces the single rows only after the question. The assertions below tie
            // rows, coupon system and round to the same answer.
            WindowTest::click<QPushButton>(conditions, QStringLiteral("Button3"));  // "Beräkna radantal"
            EXPECT_EQ(dialogs.texts(Kind::Question), QStringList{"Enkelraderna raderas. Är det OK?    "});
            EXPECT_EQ(m.shown.SingleRowsPresent, yes ? 0 : 1);
            EXPECT_EQ(m.shown.CouponSystemBuilt, yes ? 1 : 0);
            EXPECT_EQ(m.singleRowCount(), yes ? 0 : 4);
            EXPECT_EQ(m.shown.RoundSaved, yes ? 0 : 1);

            // A fresh name on every pass. The save appends ".V75", and that is the name read back.
            const QString saved = nextFile();
            dialogs.files.push_back(saved);
            click("Button9");  // "Spara system"
            const QByteArray bytes = readBytes(saved + QStringLiteral(".V75"));
            // Nej leaves the whole round block in the file. Ja writes the line EjSparaomg and no
            // round block.
            EXPECT_EQ(bytes.contains(roundBlock), !yes);
            EXPECT_EQ(bytes.contains("\r\nEjSparaomg\r\n"), yes);
        }
}

TEST_F(MainCommandsTest, PayoutButtonsNeedSharesInEveryLeg) {
    for (int leg = 1; leg <= 6; ++leg) m.PublicSharePercent[leg][2] = 100;  // leg 7 has none
    m.PublicSharesComplete = 1;
    // Both payout buttons refuse with their own notice while any leg lacks shares. The refusal
    // also clears the PublicSharesComplete flag set just before.
    click("Button29");
    click("Button15");
    EXPECT_EQ(dialogs.texts(Kind::Notice),
              (QStringList{"Streckfördelningen saknas.", "Streckfördelningen saknas. Hämta in startlistorna."}));
    EXPECT_FALSE(box("CBUtdelning")->isChecked());
    EXPECT_EQ(m.PublicSharesComplete, 0);

    // With all seven legs filled, Button29 ticks CBUtdelning and opens Infoutd, and Button15 opens
    // Utdelningen.
    giveAllLegsShares();
    click("Button29");
    EXPECT_TRUE(box("CBUtdelning")->isChecked());
    EXPECT_TRUE(shown("Infoutd"));
    click("Button15");
    EXPECT_TRUE(shown("Utdelningen"));
}

TEST_F(MainCommandsTest, SeeCouponsChoosesTheViewerByTheKindOfSystem) {
    m.shown.CouponSystemBuilt = 1;
    // An empty list with a value in CouponList[1] shows that the count, not the slot, decides: the
    // shown coupon is 0.
    m.CouponListCount = 0;
    m.CouponList[1] = 9;
    click("Button4");
    EXPECT_TRUE(shown("Kuponger"));
    EXPECT_EQ(m.ShownCouponNumber, 0);  // empty coupon list: no coupon
    windows->get("Kuponger")->hide();

    // With three coupons and PlainCountUsed off, KupongerE opens on the first coupon of the list,
    // 9.
    m.CouponListCount = 3;
    m.PlainCountUsed = 0;
    click("Button4");
    EXPECT_TRUE(shown("KupongerE"));
    EXPECT_EQ(m.ShownCouponNumber, 9);

    // Single rows take precedence over the coupon viewers, even though CouponSystemBuilt is still
    // 1.
    m.shown.SingleRowsPresent = 1;
    click("Button4");
    EXPECT_TRUE(shown("Seenkelrader"));
    windows->get("Seenkelrader")->hide();

    m.shown.MergedCouponCount = 2;  // packed single rows win over the single-row viewer
    (*m.MergedCouponList)[1] = 5;
    click("Button4");
    EXPECT_TRUE(shown("Kupongerkomp"));
    EXPECT_FALSE(shown("Seenkelrader"));
    EXPECT_EQ(m.ShownCouponNumber, 5);
    // The merged list starts at position 1, and that entry, 5, becomes the shown coupon.
    EXPECT_EQ(m.CouponListPos, 1);
}

TEST_F(MainCommandsTest, StartListButtonOpensTheGuideWhenSetTo) {
    // When the setting is on, ATGBrowser opens beside Data, the guide box is ticked, and the
    // choice is written to Startruta.txt as a CRLF line.
    m.ShowGuideAtStart = 1;
    click("Button26");
    EXPECT_TRUE(shown("ATGBrowser"));
    EXPECT_TRUE(shown("Data"));
    EXPECT_TRUE(m.StartListGuideBoxTicked);
    EXPECT_EQ(readBytes(data.file("Startruta.txt")), QByteArray("Visa ruta.\r\n"));
    windows->get("ATGBrowser")->hide();
    windows->get("Data")->hide();

    // When the setting is off, only Data opens, and the file records the other line.
    m.ShowGuideAtStart = 0;
    click("Button26");
    EXPECT_FALSE(shown("ATGBrowser"));
    EXPECT_TRUE(shown("Data"));
    EXPECT_FALSE(m.StartListGuideBoxTicked);
    EXPECT_EQ(readBytes(data.file("Startruta.txt")), QByteArray("Visa ej ruta.\r\n"));
}

TEST_F(MainCommandsTest, NameAndDateFollowTheEditsAtOnce) {
    auto* name = find<QLineEdit>(main, "Namn");
    QTest::keyClicks(name, "V75 lordag");
    EXPECT_EQ(m.SystemName, "V75 lordag");
    name->clear();
    EXPECT_TRUE(m.SystemName.isEmpty());
    // Sixty digits typed one key at a time leave a 50-character date, so any input past 50
    // characters is dropped.
    QTest::keyClicks(find<QLineEdit>(main, "Datum"), QString(60, QLatin1Char('9')));
    EXPECT_EQ(m.SystemDate.size(), 50);
}

TEST_F(MainCommandsTest, ClearAllAnsweredNoChangesNothing) {
    setHorseRank(m, 2, 5, 1);
    m.shown.CouponSystemBuilt = 1;
    // One Nej answer. The mark read back at HorseRanks[2].b[0][5] and the built system must both
    // survive it.
    dialogs.answers = {false};
    click("Button10");
    EXPECT_EQ(dialogs.texts(Kind::Question), QStringList{"Ska vi ta bort alla markeringar i ranken?"});
    EXPECT_EQ(m.HorseRanks[2].b[0][5], 1);
    EXPECT_EQ(m.shown.CouponSystemBuilt, 1);
}

TEST_F(MainCommandsTest, ClearAllAnsweredYesClearsMarksButKeepsConditionFlags) {
    for (int leg = 1; leg <= 7; ++leg) setHorseRank(m, leg, 3, 2);
    // Each of these is set away from its cleared value, so the checks below can tell which fields
    // Button10 clears and which it keeps.
    m.AllowedWinnerCounts[3][2] = 0;
    m.StartNumberConditionMarks[4][3][7] = 1;
    m.StartNumberConditionDefined[7] = 1;
    m.StartNumberConditionActive[7] = 1;
    m.StartNumberConditionComment[7] = "favoriter";
    m.StartNumberConditionForbiddenCounts[2][7] = 1;
    m.GroupConditionActive[2] = 1;
    // ReserveRegroupPending is zeroed first, so the 1 found afterwards in every leg can only come
    // from the clear.
    m.ReserveRegroupPending.fill(0);
    m.shown.CouponSystemBuilt = 1;
    dialogs.answers = {true};
    click("Button10");

    for (int leg = 1; leg <= 7; ++leg) {
        // Every group 0..4 of every horse 0..15 in every leg has to be zero.
        for (int h = 0; h <= 15; ++h)
            for (int g = 0; g <= 4; ++g) ASSERT_EQ(m.HorseRanks[leg].b[g][h], 0);
        EXPECT_EQ(m.ReserveRegroupPending[leg], 1);
    }
    // Every count 0..7 for groups 1..4 goes back to allowed and locked (1), including [3][2],
    // which was forbidden above.
    for (int k = 0; k <= 7; ++k)
        for (int r = 1; r <= 4; ++r) {
            EXPECT_EQ(m.AllowedWinnerCounts[k][r], 1);
            EXPECT_EQ(m.LockedWinnerCounts[k][r], 1);
        }
    EXPECT_EQ(m.FullSystemRows, 0);
    EXPECT_EQ(m.RemainingRows, 0);
    EXPECT_EQ(m.shown.CouponSystemBuilt, 0);
    EXPECT_EQ(main->label("Maxrader")->text(), "0");
    EXPECT_EQ(m.StartNumberConditionMarks[4][3][7], 0);
    EXPECT_EQ(m.StartNumberConditionDefined[7], 0);
    EXPECT_EQ(m.StartNumberConditionForbiddenCounts[2][7], 0);
    EXPECT_EQ(m.StartNumberConditionActive[7], 1);
    EXPECT_EQ(m.StartNumberConditionComment[7], "favoriter");
    EXPECT_EQ(m.GroupConditionActive[2], 0);
}

TEST_F(MainCommandsTest, AboutBoxShowsTheVersion) {
    click("CKnapp");
    ToolWindow* about = windows->get("AboutC");
    EXPECT_EQ(about->findChild<QLabel*>("Label5")->text(), "version 20.2");
    EXPECT_EQ(about->findChild<QLabel*>("ProductName")->text(), "Quorel för RA75");
    // The program's icon stands beside the name, in the four rank colours.
    const QImage icon = about->findChild<QLabel*>("ProgramIcon")->pixmap().toImage();
    ASSERT_EQ(icon.size(), QSize(32, 32));
    EXPECT_EQ(icon.pixelColor(8, 8), QColor(0xFF, 0x00, 0xFF));    // A
    EXPECT_EQ(icon.pixelColor(24, 24), QColor(0xC0, 0xC0, 0xC0));  // D
    QTest::mouseClick(about->findChild<QPushButton*>("OKButton"), Qt::LeftButton);
    EXPECT_FALSE(about->isVisible());
}

TEST_F(MainCommandsTest, HelpWindowsCloseWithTillbakaAndKeepTheirText) {
    // Each of these help windows has non-empty text and a Tillbaka button named Button1 that hides
    // the window after open.
    for (const char* name : {"InfoR", "InfoChans", "Rettningsinfo", "Reservinfo", "txtInfo", "Reducinfo", "Infoutdelning",
                             "Infografik", "Information"}) {
        auto* w = windows->as<HelpWindow>(name);
        ASSERT_NE(w, nullptr) << name;
        EXPECT_FALSE(w->textBox()->toPlainText().isEmpty()) << name;
        w->open();
        QTest::mouseClick(w->findChild<QPushButton*>("Button1"), Qt::LeftButton);
        EXPECT_FALSE(w->isVisible()) << name;
    }
    // These windows have no Button1, so the closing check above is not run on them.
    for (const char* name : {"Infodiv", "InfoABCD", "InfoOmHemtning", "Infostartnr", "InfoUtoka"})
        EXPECT_EQ(windows->get(name)->findChild<QPushButton*>("Button1"), nullptr) << name;
}

TEST_F(MainCommandsTest, ListOffsetsTakeOnlyValuesFrom1To200AndAreSaved) {
    click("Button41");
    ToolWindow* w = windows->get("Infolistlege");
    auto* height = w->findChild<QLineEdit*>("Edit1");
    auto* side = w->findChild<QLineEdit*>("Edit2");
    EXPECT_EQ(height->text(), "100");
    struct Case { const char* typed; int expected; };
    // Each case replaces the whole text. 0, 201 and 250 fall outside 1..200 and leave the last
    // accepted value, 100. Then 200 is taken, an empty field keeps 200, and 7 is taken.
    const Case cases[] = {{"0", 100}, {"201", 100}, {"250", 100}, {"200", 200}, {"", 200}, {"7", 7}};
    for (const Case& c : cases) {
        height->setText(QString::fromLatin1(c.typed));  // the whole text at once, as a paste
        EXPECT_EQ(m.StartListWindowTopOffset, c.expected) << c.typed;
    }
    // Typed key by key, every intermediate value in range is taken at once.
    height->clear();
    // Typing 2, 5, 0 passes through 2 and 25, both in range, and then 250, which is refused, so 25
    // remains.
    QTest::keyClicks(height, "250");
    EXPECT_EQ(m.StartListWindowTopOffset, 25);
    height->setText("7");
    side->clear();
    QTest::keyClicks(side, "150");
    EXPECT_EQ(m.StartListWindowLeftOffset, 150);
    // Button2 writes the top offset and then the left offset to lsh.txt as CRLF lines, and leaves
    // the window open.
    QTest::mouseClick(w->findChild<QPushButton*>("Button2"), Qt::LeftButton);
    EXPECT_EQ(readBytes(data.file("lsh.txt")), QByteArray("7\r\n150\r\n"));
    EXPECT_TRUE(w->isVisible());

    m.StartListWindowTopOffset = 33;
    w->open();  // activation fills the edits again
    EXPECT_EQ(height->text(), "33");

    // A folder that cannot be written: the notice, and the values stay.
    writeBytes(data.base() + "/blocker", "not a folder");
    m.DataFolder = data.base() + "/blocker/";
    dialogs.clear();
    QTest::mouseClick(w->findChild<QPushButton*>("Button2"), Qt::LeftButton);
    EXPECT_EQ(dialogs.texts(Kind::Notice), QStringList{"Ställ in admin.rättigheter först."});
    EXPECT_EQ(m.StartListWindowTopOffset, 33);
    EXPECT_EQ(m.StartListWindowLeftOffset, 150);
    EXPECT_TRUE(w->isVisible());
}

namespace {

// Runs pdftotext with -layout and splits its output at form feeds, one string per page, dropping
// the blank piece after the last one. It waits at most 30 seconds; a missing tool or file gives
// empty output and therefore no pages.
QStringList pdfPages(const QString& path) {
    QProcess p;
    p.start("pdftotext", {"-layout", path, "-"});
    p.waitForFinished(30000);
    QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

}  // namespace

TEST_F(MainCommandsTest, GettingStartedTextPrintsThirtyLinesAPage) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath("komma-igang.pdf");
    auto* info = windows->as<InformationWindow>("Information");
    QStringList lines;
    for (int i = 1; i <= 84; ++i) lines << QStringLiteral("Rad %1").arg(i);
    info->textBox()->setPlainText(lines.join('\n'));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(18.5);  // pitch 85 px of 2570: 30 lines a page
    // The font dialog opened by Button3 takes this queued font, and Button2 then prints with it.
    dialogs.fonts.push_back(font);
    printOnWidePage(pdf);
    info->open();
    QTest::mouseClick(info->findChild<QPushButton*>("Button3"), Qt::LeftButton);
    EXPECT_EQ(info->printFont().pointSizeF(), 18.5);
    QTest::mouseClick(info->findChild<QPushButton*>("Button2"), Qt::LeftButton);

    const QStringList pages = pdfPages(pdf);
    ASSERT_EQ(pages.size(), 3);
    const int expectedFirst[] = {1, 31, 61};
    const int expectedLast[] = {30, 60, 84};
    for (int p = 0; p < 3; ++p) {
        // SkipEmptyParts drops the blank layout lines, so first and last are the first and last
        // text lines of each page.
        const QStringList text = pages[p].split('\n', Qt::SkipEmptyParts);
        EXPECT_EQ(text.first().trimmed(), QStringLiteral("Rad %1").arg(expectedFirst[p]));
        EXPECT_EQ(text.last().trimmed(), QStringLiteral("Rad %1").arg(expectedLast[p]));
    }
    EXPECT_EQ(dialogs.log.size(), 2u);  // the font dialog and the PDF file
}

TEST_F(MainCommandsTest, TooLargeAFontPrintsNothing) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath("x.pdf");
    auto* info = windows->as<InformationWindow>("Information");
    QFont font(QStringLiteral("DejaVu Sans"));
    // A 200-point font cannot fit on the page, so Button2 gives the notice and no PDF file is
    // created.
    font.setPointSize(200);
    dialogs.fonts.push_back(font);
    printOnWidePage(pdf);
    QTest::mouseClick(info->findChild<QPushButton*>("Button3"), Qt::LeftButton);
    QTest::mouseClick(info->findChild<QPushButton*>("Button2"), Qt::LeftButton);
    EXPECT_EQ(dialogs.texts(Kind::Notice), QStringList{"För liten skrivyta. Välj mindre tecken."});
    EXPECT_FALSE(QFile::exists(pdf));
}

namespace {

// The palette's Window colour is the fill the checks compare against, with colours converted by
// fromBgr.
QColor backgroundOf(const QWidget* w) { return w->palette().color(QPalette::Window); }

}  // namespace

TEST_F(MainCommandsTest, ClearAllAnsweredYesClearsEveryWindow) {
    // Rank horse 1 A in every leg and horse 2 D in leg 3 on the main window's grid.
    for (int leg = 1; leg <= 7; ++leg)
        QTest::mousePress(find<QLabel>(main, QStringLiteral("R") + QString::number(leg) + QStringLiteral("101")),
                          Qt::LeftButton);
    QTest::mousePress(find<QLabel>(main, "R3402"), Qt::LeftButton);
    auto* gridCell = find<PressLabel>(main, "R1101");
    auto* avin7 = find<PressLabel>(main, "Avin7");
    ASSERT_EQ(gridCell->text(), "1");
    ASSERT_EQ(gridCell->background(), colours::clFuchsia);
    QTest::mousePress(avin7, Qt::LeftButton);  // seven A winners forbidden
    ASSERT_EQ(avin7->background(), colours::clRed);

    windows->open("Data");
    auto* data = windows->as<StartListWindow>("Data");
    // Before the clear, the start-list window shows the ranks: panel (3,2) is silver and rank box
    // (1,1,1) is fuchsia.
    ASSERT_EQ(backgroundOf(data->panel(3, 2)), colours::fromBgr(colours::clSilver));
    ASSERT_EQ(data->rankBox(1, 1, 1)->fill(), colours::fromBgr(colours::clFuchsia));

    windows->open("Radvillkor");
    ToolWindow* conditions = windows->get("Radvillkor");
    auto* conditionCell = conditions->findChild<QLabel*>("v1a11");
    // A press on v1a11 sets StartNumberConditionMarks[1][1][1] and turns the cell fuchsia.
    QTest::mousePress(conditionCell, Qt::LeftButton);
    ASSERT_EQ(m.StartNumberConditionMarks[1][1][1], 1);
    ASSERT_EQ(backgroundOf(conditionCell), colours::fromBgr(colours::clFuchsia));

    auto* abcList = find<QTableWidget>(main, "ABClista");
    ASSERT_FALSE(abcList->item(0, 0)->text().isEmpty());

    dialogs.answers = {true};
    click("Button10");

    // Afterwards every grid cell and its matching rank box has to be blank and white: 7 legs times
    // 4 groups times 15 horses, 420 cells.
    for (int leg = 1; leg <= 7; ++leg)
        for (int g = 1; g <= 4; ++g)
            for (int h = 1; h <= 15; ++h) {
                const QString name = QStringLiteral("R%1%2%3").arg(leg).arg(g).arg(h, 2, 10, QLatin1Char('0'));
                auto* cell = find<PressLabel>(main, name);
                ASSERT_TRUE(cell->text().isEmpty()) << name.toStdString();
                ASSERT_EQ(cell->background(), colours::clWhite) << name.toStdString();
                ASSERT_EQ(data->rankBox(leg, g, h)->fill(), QColor(Qt::white)) << name.toStdString();
            }
    // All 32 winner-count selectors, A..D by 0..7, go back to white with silver text, including
    // the red Avin7.
    for (const char letter : {'A', 'B', 'C', 'D'})
        for (int k = 0; k <= 7; ++k) {
            const QString name = QStringLiteral("%1vin%2").arg(QLatin1Char(letter)).arg(k);
            auto* selector = find<PressLabel>(main, name);
            EXPECT_EQ(selector->background(), colours::clWhite) << name.toStdString();
            EXPECT_EQ(selector->fontColour(), colours::clSilver) << name.toStdString();
        }
    // The start-list window is repainted unranked at once.
    EXPECT_EQ(backgroundOf(data->panel(3, 2)), colours::fromBgr(colours::StartListUnranked));
    EXPECT_FALSE(data->findChild<QLabel*>("H11")->font().bold());
    EXPECT_EQ(data->findChild<QLabel*>("Antalkusar")->text(), "0");
    EXPECT_EQ(main->findChild<QLabel*>("Antalkusar")->text(), "0");
    EXPECT_EQ(main->label("Maxrader")->text(), "0");
    for (int r = 0; r < abcList->rowCount(); ++r) ASSERT_TRUE(abcList->item(r, 0)->text().isEmpty()) << r;
    EXPECT_EQ(m.StartNumberConditionMarks[1][1][1], 0);
    EXPECT_EQ(backgroundOf(conditionCell), colours::fromBgr(colours::clWhite));
}

TEST_F(MainCommandsTest, BettingPageButtonOpensTheDefaultAddress) {
    auto* page = find<QPushButton>(main, "Button40");
    EXPECT_EQ(page->text(), "atg.se");
    EXPECT_EQ(page->toolTip(), "Länk till atg.se");
    click("Button40");
    // The click is recorded as a web-page request for kDefaultOperatorPage.
    EXPECT_EQ(dialogs.texts(Kind::WebPage), QStringList{commands::kDefaultOperatorPage});
}

TEST(BettingPageSetting, ReadFromTheDataFolderAndOnlyAsAWebAddress) {
    struct Case { QByteArray line; QString opened; QString caption; };
    const Case cases[] = {
        {"https://www.example.org/spel\r\n", "https://www.example.org/spel", "example.org"},
        {"http://travsidan.example/\r\n", "http://travsidan.example/", "travsidan.example"},
        {"file:///etc/passwd\r\n", commands::kDefaultOperatorPage, "atg.se"},
        {"javascript:alert(1)\r\n", commands::kDefaultOperatorPage, "atg.se"},
        {"\r\n", commands::kDefaultOperatorPage, "atg.se"},
    };
    for (const Case& c : cases) {
        ScopedDataFolder data;
        // The file is written before createAll, so it is already in place when the windows read
        // it.
        writeBytes(data.file("spelsida.txt"), c.line);
        Model m;
        RecordingDialogs dialogs;
        m.setDialogs(&dialogs);
        WindowSet windows(m);
        windows.createAll();
        auto* page = windows.mainWindow()->client()->findChild<QPushButton*>("Button40");
        EXPECT_EQ(page->text(), c.caption) << c.line.constData();
        QTest::mouseClick(page, Qt::LeftButton);
        EXPECT_EQ(dialogs.texts(Kind::WebPage), QStringList{c.opened}) << c.line.constData();
    }
}

TEST_F(MainCommandsTest, HelpTextsWrapAtTheBoxEdgeAndPrintAsShown) {
    auto* info = windows->as<InformationWindow>("Information");
    info->open();
    // Forty copies of "hästarna " make one long line with no break, which the box has to wrap.
    const QString paragraph = QString(40, QLatin1Char(' ')).replace(QLatin1Char(' '), QStringLiteral("hästarna "));
    info->textBox()->setPlainText(QStringLiteral("Rubrik\n") + paragraph.trimmed());
    const QStringList shown = info->shownLines();
    ASSERT_GT(shown.size(), 3);
    EXPECT_EQ(shown.first(), "Rubrik");
    const QFontMetrics metrics(info->textBox()->font());
    // Each shown line, trimmed, fits the viewport width as measured with the box's own font.
    for (const QString& line : shown) EXPECT_LE(metrics.horizontalAdvance(line.trimmed()), info->textBox()->viewport()->width());
    // With whitespace normalised, the wrapped lines joined back give the paragraph again, so
    // wrapping neither loses nor adds a word.
    EXPECT_EQ(shown.mid(1).join(QString()).simplified(), paragraph.simplified());

    // Every help window's own text fits its box: no line runs past the edge.
    for (const ToolWindow* w : windows->inOrder()) {
        const auto* help = dynamic_cast<const HelpWindow*>(w);
        if (!help || !help->textBox()) continue;
        EXPECT_EQ(help->textBox()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff) << w->objectName().toStdString();
        EXPECT_EQ(help->textBox()->lineWrapMode(), QPlainTextEdit::WidgetWidth) << w->objectName().toStdString();
    }
}
