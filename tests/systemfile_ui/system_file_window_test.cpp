// Saving and loading a whole system through the main window's buttons, and
// the comment window, driven through their real controls.

#include "conditions/StartNumberConditions.h"
#include "model/Model.h"
#include "systemfile/SystemFile.h"
#include "shell/ui/MainWindow.h"
#include "startlist/ui/StartListWindow.h"
#include "systemfile/CommentFile.h"
#include "systemfile/ui/CommentWindow.h"

#include "RecordingDialogs.h"
#include "SystemScenarios.h"
#include "TestEnv.h"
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

#include <string>
#include <vector>

using Kind = RecordingDialogs::Kind;

namespace {

// Fixture that creates every window and keeps the main window, "D75a". Its helpers reach controls
// by object name, and its file dialogs take the paths queued in `dialogs.files`; saved files go
// into a temporary folder.
struct SystemFileWindows : WindowTest<> {
    SystemFileWindows() {
        createWindows();
        main = windows->as<MainWindow>("D75a");
    }
    QString text(const ToolWindow* w, const char* name) const { return find<QLabel>(w, QString::fromLatin1(name))->text(); }
    void click(const ToolWindow* w, const char* name) { WindowTest::click<QPushButton>(w, QString::fromLatin1(name)); }
    // The rank grid cells are labels, so a press and release at (5, 5) inside the label stands for
    // a click.
    void press(const char* cell) {
        QLabel* l = find<QLabel>(main, QString::fromLatin1(cell));
        QTest::mousePress(l, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseRelease(l, Qt::LeftButton, {}, QPoint(5, 5));
    }
    // What the main window and the condition windows show of a system.
    QStringList onScreen() {
        // Both condition windows are opened first, so that get() returns them and their labels can
        // be read.
        windows->open(QStringLiteral("Radvillkor"));
        windows->open(QStringLiteral("Chansvillkor"));
        const ToolWindow* sn = windows->get(QStringLiteral("Radvillkor"));
        const ToolWindow* pt = windows->get(QStringLiteral("Chansvillkor"));
        QStringList out;
        for (const char* name : {"LabelRadantal", "LabelKup", "Prisrader", "Maxrader", "Lantalraderutan", "LRaderoreduc", "Lsnvlk"})
            out << QString::fromLatin1(name) + QLatin1Char('=') + text(main, name);
        out << QStringLiteral("Namn=") + find<QLineEdit>(main, QStringLiteral("Namn"))->text();
        for (const char* name : {"VlkstartnrJA", "VlkvinstchJA", "Vlkovrigt", "CBUtdelning"})
            out << QString::fromLatin1(name) + QLatin1Char('=') + QString::number(find<QCheckBox>(main, QString::fromLatin1(name))->isChecked());
        out << QStringLiteral("Vlkrubrik=") + text(sn, "Vlkrubrik");
        out << QStringLiteral("LVnr=") + text(pt, "LVnr") << QStringLiteral("Laktiva=") + text(pt, "Laktiva");
        // A sample of rank cells shows whether the grid came back.
        for (const char* cell : {"R1101", "R1102", "R3403", "R5203"})
            out << QString::fromLatin1(cell) + QLatin1Char('=') + text(main, cell);
        return out;
    }

    // The coupon viewer of "Se kup.": its count line, and the horses of its
    // first coupon, leg by leg.
    QStringList couponViewer() {
        // "Se kup." opens the coupon viewer, "KupongerE".
        click(main, "Button4");
        const ToolWindow* v = windows->get(QStringLiteral("KupongerE"));
        QStringList out{text(v, "Kupongnummer")};
        // Startnr1 to Startnr7 show the horses of the first coupon.
        for (int leg = 1; leg <= 7; ++leg) out << text(v, QStringLiteral("Startnr%1").arg(leg).toLatin1().constData());
        out << text(v, "antalraderikup");
        return out;
    }

    // "Hämta system" with the file at `path`.
    void load(const QString& path) {
        dialogs.files.push_back(path);
        click(main, "Button8");
    }
    // "Spara system" under `name` in the test's folder; the saved file's path.
    QString save(const QString& name) {
        dialogs.files.push_back(dir.filePath(name));
        click(main, "Button9");
        // The save forces ".V75", so this is the path that is actually written.
        return dir.filePath(name + QStringLiteral(".V75"));
    }
    StartListWindow* startListWindow() {
        auto* data = windows->as<StartListWindow>("Data");
        // The "Data" window is opened so that its controls can be clicked.
        data->open();
        return data;
    }
    void importPage() {
        // Puts a stored page on the clipboard; Button6 imports a start list from it.
        QGuiApplication::clipboard()->setText(startListFixture(QStringLiteral("chrome_popular.txt")));
        click(startListWindow(), "Button6");
    }

    MainWindow* main = nullptr;
    QTemporaryDir dir;
};

}  // namespace

TEST_F(SystemFileWindows, SaveClearWithZeroAndLoadShowTheSameSystem) {
    // Built through the rank grid and the build button, with conditions set
    // through their routines and a partial coupon selection.
    for (const char* cell : {"R1101", "R1102", "R2101", "R2202", "R3101", "R3403", "R4101", "R4202", "R5101", "R5203",
                             "R6101", "R7101", "R7102"})
        press(cell);
    // A system name, which must come back after the load.
    find<QLineEdit>(main, QStringLiteral("Namn"))->setText(QStringLiteral("Fredag"));
    // Start-number condition 1: not exactly one of the horses 1 of legs 1 and 2.
    PressStartNumberCell(m, 1101);
    PressStartNumberCell(m, 1201);
    PressConditionCount(m, 1, 1);
    click(main, "Button16");  // "Startnr, kusk": switch on, window open
    // "Berekna" builds the coupon system.
    click(main, "Berekna");
    ASSERT_EQ(m.shown.CouponSystemBuilt, 1);
    ASSERT_EQ(m.PlainCountUsed, 0);
    // At least two coupons, so that one can be left out and another kept.
    ASSERT_GE(m.shown.StoredCouponCount, 2);
    // The user's coupon selection: coupon 1 is left out of the list.
    m.CouponIncluded[1] = 0;
    // The list holds coupons 2 to N, ends with 0, and counts N − 1.
    for (int c = 2; c <= m.shown.StoredCouponCount; ++c) m.CouponList[c - 1] = c;
    m.CouponList[m.shown.StoredCouponCount] = 0;
    m.CouponListCount = m.shown.StoredCouponCount - 1;
    const QStringList before = onScreen();
    const QStringList couponsBefore = couponViewer();
    // The viewer counts only the listed coupons.
    ASSERT_EQ(couponsBefore[0], QStringLiteral("Kupong 1 av %1").arg(m.shown.StoredCouponCount - 1));
    const int coupons = m.shown.StoredCouponCount;

    dialogs.files.push_back(dir.filePath(QStringLiteral("fredag")));
    click(main, "Button9");  // "Spara system"
    ASSERT_TRUE(QFile::exists(dir.filePath(QStringLiteral("fredag.V75"))));
    // Saving through the button marks the system as saved.
    EXPECT_EQ(m.shown.SystemSaved, 1);

    // Yes to the question asked by the clear button.
    dialogs.answers = {true};
    click(main, "Button10");  // "0": every rank mark goes
    EXPECT_EQ(m.FullSystemRows, 0);
    EXPECT_EQ(m.shown.CouponSystemBuilt, 0);
    // The screen differs after clearing, so the equal screen later on can only come from the load.
    EXPECT_NE(onScreen(), before);

    dialogs.clear();
    dialogs.files.push_back(dir.filePath(QStringLiteral("fredag.V75")));
    click(main, "Button8");  // "Hämta system": nothing unsaved, so no question
    // The save set SystemSaved, so the load asks nothing first.
    EXPECT_EQ(dialogs.texts(Kind::Question), QStringList());
    EXPECT_EQ(dialogs.texts(Kind::Notice), QStringList());
    EXPECT_EQ(onScreen(), before);
    EXPECT_EQ(couponViewer(), couponsBefore);  // the same selection, first coupon and rows
    // Every load writes this count, even when there is none.
    EXPECT_EQ(text(main, "Lvchvlk"), QStringLiteral("0"));  // the count of active point conditions, shown by every load
    EXPECT_EQ(m.shown.StoredCouponCount, coupons);
    EXPECT_EQ(m.CouponIncluded[1], 0);
    EXPECT_EQ(m.CouponIncluded[2], 1);
    EXPECT_EQ(m.CouponListCount, coupons - 1);
}

TEST_F(SystemFileWindows, UnsavedSystemAsksFirstAndACancelledSaveKeepsIt) {
    scenario::rankSmallField(m);
    click(main, "Berekna");
    ASSERT_EQ(m.shown.CouponSystemBuilt, 1);
    dialogs.answers = {true};  // save first; the save dialog is then cancelled
    click(main, "Button8");
    EXPECT_EQ(dialogs.texts(Kind::Question), QStringList{"Ska systemet sparas innan nytt system hämtas in?"});
    // The save dialog was opened once and then cancelled.
    EXPECT_EQ(dialogs.texts(Kind::Save).size(), 1);
    EXPECT_TRUE(dialogs.texts(Kind::Open).isEmpty());  // no load: the unsaved system stays
    EXPECT_EQ(m.shown.CouponSystemBuilt, 1);
}

TEST_F(SystemFileWindows, CloseQuestionYesSavesAndTheProgramStaysOpen) {
    scenario::rankSmallField(m);
    click(main, "Berekna");
    // Shown, so that close() runs the close handling on a visible window, and a window still
    // visible afterwards proves the close was refused.
    main->show();
    dialogs.answers = {true};
    // A file name with a space and a non-ASCII letter.
    dialogs.files.push_back(dir.filePath(QStringLiteral("vid stängning")));
    main->close();
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(dialogs.texts(Kind::Question), QStringList{"Ska systemet sparas innan programmet stängs?"});
    EXPECT_TRUE(readBytes(dir.filePath(QStringLiteral("vid stängning.V75"))).startsWith("V75 v11 ur\r\n"));
}

TEST_F(SystemFileWindows, LoadClosesTheGroupWindowAndEnablesEveryBox) {
    windows->open(QStringLiteral("Gruppvillkor"));
    const ToolWindow* group = windows->get(QStringLiteral("Gruppvillkor"));
    ASSERT_TRUE(group->isVisible());
    // Before any load, some group boxes are disabled.
    EXPECT_FALSE(find<QCheckBox>(group, QStringLiteral("CB15"))->isEnabled());  // condition 5 is not active
    scenario::start(m);
    dialogs.files.push_back(dir.filePath(QStringLiteral("tom")));
    // The system is saved directly, so that only the button load's effects are checked.
    ASSERT_TRUE(SaveSystemFile(m));
    dialogs.files.push_back(dir.filePath(QStringLiteral("tom.V75")));
    click(main, "Button8");
    // The load closes the group window.
    EXPECT_FALSE(group->isVisible());
    // Every box ends enabled, including one that was disabled before.
    EXPECT_TRUE(find<QCheckBox>(group, QStringLiteral("CB15"))->isEnabled());
}

TEST_F(SystemFileWindows, LoadLeavesAShownLegPopupAndItsNextClickShowsTheLoadedHorses) {
    const QString noStartList = save(QStringLiteral("tom"));
    const struct {
        const char* what;
        QString file;
        QString firstName;  // horse 1 of leg 4 in the file
    } cases[] = {
        {"a file with another start list", fixturePath(QStringLiteral("systemfile/v9_startlist_saved.V75")),
         QStringLiteral("1 Häst 4-1")},
        {"a file without a start list", noStartList, QString()},
    };
    for (const auto& c : cases) {
        // Each case imports first, so the popup shows the imported horses before the load.
        importPage();
        StartListWindow* data = startListWindow();
        const ToolWindow* popup = windows->get(QStringLiteral("F44"));
        QLabel* first = find<QLabel>(popup, QStringLiteral("Label1"));
        // Kavd4 shows and hides leg 4's popup.
        click(data, "Kavd4");
        ASSERT_TRUE(popup->isVisible()) << c.what;
        // Before the load, the popup must differ from what the load will give.
        ASSERT_NE(first->text(), c.firstName + QStringLiteral("  ")) << c.what;

        load(c.file);
        EXPECT_TRUE(popup->isVisible()) << c.what;  // left where it was
        // The first click after the load refreshes the popup instead of hiding it; each name is
        // followed by two spaces.
        click(data, "Kavd4");
        EXPECT_TRUE(popup->isVisible()) << c.what;
        EXPECT_EQ(first->text().toStdString(), (c.firstName + QStringLiteral("  ")).toStdString()) << c.what;
        // Only leg 4 is marked as having its popup open.
        for (int leg = 1; leg <= 7; ++leg) EXPECT_EQ(m.LegWindowOpen[leg], leg == 4 ? 1 : 0) << c.what;
        // The next click hides it.
        click(data, "Kavd4");
        EXPECT_FALSE(popup->isVisible()) << c.what;
    }
}

TEST_F(SystemFileWindows, PointsBoxIsEnabledExactlyWhilePointsArePresent) {
    StartListWindow* data = startListWindow();
    const QCheckBox* box = find<QCheckBox>(data, QStringLiteral("CBPoeng"));
    EXPECT_TRUE(box->isEnabled());  // from start-up on
    const QString noStartList = save(QStringLiteral("tom"));
    importPage();
    const QString noPoints = save(QStringLiteral("utan"));
    const QString withPoints = fixturePath(QStringLiteral("systemfile/v9_startlist_saved.V75"));
    // A points file whose second line is no number.
    writeBytes(dir.filePath(QStringLiteral("trasig.str")), "12\r\ntolv\r\n");

    // A cancelled read, a missing file and a file that is no points file
    // change neither the box nor the points.
    auto readsThatFail = [&](const char* when) {
        const auto points = m.HorsePoints;
        const uint8_t present = m.PointsPresent;
        const bool enabled = box->isEnabled();
        // An empty entry queues nothing, so the dialog is cancelled; then a missing file and the
        // broken one are tried.
        for (const QString& file : {QString(), dir.filePath(QStringLiteral("saknas.str")), dir.filePath(QStringLiteral("trasig.str"))}) {
            if (!file.isEmpty()) dialogs.files.push_back(file);
            click(data, "Button12");
            EXPECT_EQ(box->isEnabled(), enabled) << when << " " << file.toStdString();
            EXPECT_EQ(m.PointsPresent, present) << when << " " << file.toStdString();
            // The whole points table must stay unchanged.
            EXPECT_TRUE(m.HorsePoints == points) << when << " " << file.toStdString();
        }
    };

    const struct {
        QString file;
        bool enabled;
    } loads[] = {{noPoints, false}, {withPoints, true}, {noStartList, false}, {withPoints, true}, {noPoints, false}};
    for (const auto& l : loads) {
        load(l.file);
        EXPECT_EQ(box->isEnabled(), l.enabled) << l.file.toStdString();
        EXPECT_EQ(m.PointsPresent, l.enabled ? 1 : 0) << l.file.toStdString();
    }
    readsThatFail("after a load without points");
    ASSERT_FALSE(box->isEnabled());

    // A valid points file enables the box and fills the labels, for example "13" for leg 1, horse
    // 1.
    dialogs.files.push_back(fixturePath(QStringLiteral("startlist/points.str")));
    click(data, "Button12");
    EXPECT_TRUE(box->isEnabled());
    EXPECT_EQ(m.PointsPresent, 1);
    EXPECT_EQ(find<QLabel>(data, QStringLiteral("Po11"))->text(), QStringLiteral("13"));
    readsThatFail("after a points file read whole");
    EXPECT_TRUE(box->isEnabled());
}

// A load ends as a points file read whole does: the labels show the loaded
// points. A load that disables "Poäng" unticks it, so no label stays on show
// under a box that cannot be unticked.
TEST_F(SystemFileWindows, LoadWritesThePointsLabelsAndUnticksTheBoxItDisables) {
    StartListWindow* data = startListWindow();
    QCheckBox* box = find<QCheckBox>(data, QStringLiteral("CBPoeng"));
    // Labels are named "Po" + leg + horse.
    auto points = [&](int leg, int h) { return find<QLabel>(data, QStringLiteral("Po%1%2").arg(leg).arg(h)); };
    auto labelsShown = [&] {
        int shown = 0;
        for (int leg = 1; leg <= 7; ++leg)
            for (int h = 1; h <= 15; ++h) shown += points(leg, h)->isHidden() ? 0 : 1;
        return shown;
    };
    auto labelsShowLoadedPoints = [&](const std::string& when) {
        std::vector<std::string> shown, loaded;
        for (int leg = 1; leg <= 7; ++leg)
            for (int h = 1; h <= 15; ++h) {
                shown.push_back(points(leg, h)->text().toStdString());
                loaded.push_back(std::to_string(m.HorsePoints[leg][h]));
            }
        // Each label's text must equal the loaded points.
        EXPECT_EQ(shown, loaded) << when;
    };
    auto tick = [&] { WindowTest::click<QCheckBox>(data, QStringLiteral("CBPoeng")); };
    const QString noStartList = save(QStringLiteral("tom"));
    importPage();
    const QString noPoints = save(QStringLiteral("utan"));
    const QString withPoints = fixturePath(QStringLiteral("systemfile/v9_startlist_saved.V75"));

    // Ticked after the load: the loaded points, not the labels' first text.
    load(withPoints);
    tick();
    ASSERT_TRUE(box->isChecked());
    EXPECT_EQ(labelsShown(), 105);
    EXPECT_EQ(points(1, 1)->text().toStdString(), "2");
    labelsShowLoadedPoints("ticked after the load");

    // Ticked through the load: the labels go from the points read to the loaded ones.
    dialogs.files.push_back(fixturePath(QStringLiteral("startlist/points.str")));
    click(data, "Button12");
    ASSERT_EQ(points(1, 1)->text().toStdString(), "13");
    // This saved file holds the points just read, with 13 for leg 1, horse 1.
    const QString otherPoints = save(QStringLiteral("andra"));
    // The box stays ticked through the load, and the labels change from 13 to the file's 2.
    load(withPoints);
    EXPECT_TRUE(box->isEnabled());
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(labelsShown(), 105);
    EXPECT_EQ(points(1, 1)->text().toStdString(), "2");
    labelsShowLoadedPoints("ticked through the load");

    // Both kinds of file without points: one saved after an import, and one without a start list.
    for (const QString& without : {noPoints, noStartList}) {
        const std::string what = without.toStdString();
        load(withPoints);
        ASSERT_TRUE(box->isChecked()) << what;

        load(without);
        EXPECT_FALSE(box->isEnabled()) << what;
        EXPECT_FALSE(box->isChecked()) << what;
        // The model's tick flag is cleared along with the box.
        EXPECT_FALSE(m.PointsBoxTicked) << what;
        EXPECT_EQ(labelsShown(), 0) << what;
        tick();  // a disabled box takes no click
        EXPECT_FALSE(box->isChecked()) << what;

        // Enabled again by the next load with points, and still unticked.
        load(otherPoints);
        EXPECT_TRUE(box->isEnabled()) << what;
        EXPECT_FALSE(box->isChecked()) << what;
        EXPECT_EQ(labelsShown(), 0) << what;
        tick();
        EXPECT_EQ(labelsShown(), 105) << what;
        // Ticking shows otherPoints' own values.
        EXPECT_EQ(points(1, 1)->text().toStdString(), "13") << what;
        labelsShowLoadedPoints("ticked after the load, " + what);
    }
}

// ---- The comment window

struct CommentWindowTest : SystemFileWindows {
    // The comment window is opened through the main window's button, and its text editor is kept
    // for the tests.
    CommentWindowTest() {
        click(main, "KommentarKnapp");
        w = windows->as<CommentWindow>("Kommentar");
        memo = find<QPlainTextEdit>(w, QStringLiteral("Memo1"));
    }
    CommentWindow* w = nullptr;
    QPlainTextEdit* memo = nullptr;
};

TEST_F(CommentWindowTest, OpensFromTheMainWindowAsDesigned) {
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Kommentar"));
    // The client area has the size the window was designed with.
    EXPECT_EQ(w->client()->size(), QSize(411, 348));
    EXPECT_EQ(find<QPushButton>(w, QStringLiteral("Button1"))->text(), QStringLiteral("Ändra teckensnitt"));
    EXPECT_EQ(find<QPushButton>(w, QStringLiteral("Button3"))->geometry(), QRect(38, 316, 57, 25));
    EXPECT_EQ(find<QPushButton>(w, QStringLiteral("Button4"))->geometry(), QRect(318, 316, 57, 25));
    EXPECT_EQ(memo->size(), QSize(393, 297));
    EXPECT_EQ(memo->font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(memo->font().pointSize(), 8);
    click(w, "Button4");  // "Tillbaka" hides it and keeps the text
    EXPECT_FALSE(w->isVisible());
}

TEST_F(CommentWindowTest, SaveWritesTheTextAsTypedAndTheFont) {
    memo->setPlainText(QStringLiteral("Rad ett\nRad två\nRad tre"));
    // The font dialog's answer is queued before Button1 opens it: Times, 12 point, bold and
    // italic.
    dialogs.fonts.push_back([] {
        QFont f(QStringLiteral("Times"));
        f.setPointSize(12);
        f.setBold(true);
        f.setItalic(true);
        return f;
    }());
    click(w, "Button1");
    EXPECT_EQ(memo->font().pointSize(), 12);
    // "notes.txt" is typed, and the comment is saved as notes.kom.
    dialogs.files.push_back(dir.filePath(QStringLiteral("notes.txt")));
    click(w, "SparaKnapp");
    // Line breaks are written as CRLF, with none after the last line, and å as the single Latin-1
    // byte 0xE5.
    EXPECT_EQ(readBytes(dir.filePath(QStringLiteral("notes.kom"))), QByteArray("Rad ett\r\nRad tv\xE5\r\nRad tre"));
    // The font is saved to inst.kmo in the data folder: family, size, then one word for each of
    // bold, italic, underline and strike-out, prefixed with "ej" when off.
    EXPECT_EQ(readBytes(data.file(QStringLiteral("inst.kmo"))),
              QByteArray("Times\r\n12\r\nFet\r\nKursiv\r\nejUnderstruken\r\nejGenomstruken\r\n"));

    // Saving over it asks with the file's name alone; No writes neither file.
    writeBytes(data.file(QStringLiteral("inst.kmo")), "kept\r\n");
    dialogs.files.push_back(dir.filePath(QStringLiteral("notes.kom")));
    dialogs.answers = {false};
    memo->setPlainText(QStringLiteral("annat"));
    click(w, "SparaKnapp");
    // The question names the file without its folder.
    EXPECT_EQ(dialogs.texts(Kind::Question), QStringList{"Ska filen notes.kom skrivas över?"});
    EXPECT_EQ(readBytes(dir.filePath(QStringLiteral("notes.kom"))), QByteArray("Rad ett\r\nRad tv\xE5\r\nRad tre"));
    // Answering No leaves the font file unwritten as well.
    EXPECT_EQ(readBytes(data.file(QStringLiteral("inst.kmo"))), "kept\r\n");
}

TEST_F(CommentWindowTest, FetchReadsTheFontThenTheComment) {
    // Not bold, italic, not underlined, struck out.
    writeBytes(data.file(QStringLiteral("inst.kmo")), "Courier\r\n11\r\nejFet\r\nKursiv\r\nejUnderstruken\r\nGenomstruken\r\n");
    // The comment's bytes are Latin-1: 0xF6 is read as ö.
    writeBytes(dir.filePath(QStringLiteral("old.kom")), "f\xF6rsta\r\nandra");
    memo->setPlainText(QStringLiteral("skrivet"));
    dialogs.files.push_back(dir.filePath(QStringLiteral("old.txt")));
    click(w, "Button2");
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("första\nandra"));
    // The fields follow the file's order: family, size, bold, italic, underline, strike-out.
    EXPECT_EQ(w->commentFont(), (comment::Font{QStringLiteral("Courier"), 11, false, true, false, true}));
    EXPECT_EQ(memo->font().pointSize(), 11);
    EXPECT_TRUE(memo->font().strikeOut());

    // "Rensa" empties the editor.
    click(w, "Button3");  // "Rensa"
    EXPECT_TRUE(memo->toPlainText().isEmpty());
}

TEST_F(CommentWindowTest, CancelledOrMissingFileKeepsTheMemo) {
    writeBytes(data.file(QStringLiteral("inst.kmo")), "Arial\r\nstor\r\nFet\r\n");
    memo->setPlainText(QStringLiteral("skrivet"));
    click(w, "Button2");  // the open dialog is cancelled
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("skrivet"));
    EXPECT_EQ(w->commentFont().pointSize, 10);  // the size was no integer
    EXPECT_FALSE(w->commentFont().bold);        // and the style stayed
    dialogs.files.push_back(dir.filePath(QStringLiteral("saknas.kom")));
    click(w, "Button2");
    // The same missing-file message as for a system load, naming the path as typed.
    EXPECT_EQ(dialogs.texts(Kind::Information), QStringList{"Filen " + dir.filePath(QStringLiteral("saknas.kom")) + " finns ej."});
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("skrivet"));
}

TEST_F(CommentWindowTest, TextReadWithAByteOrderMarkIsSavedInItsEncoding) {
    // A byte order mark and UTF-8; ł has no Latin-1 byte.
    const QByteArray utf8 = QByteArray("\xEF\xBB\xBF") + QStringLiteral("ł och å\r\n").toUtf8();
    writeBytes(dir.filePath(QStringLiteral("utf.kom")), utf8);
    dialogs.files.push_back(dir.filePath(QStringLiteral("utf.kom")));
    click(w, "Button2");
    // The byte order mark is dropped, and CRLF becomes a line break.
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("ł och å\n"));
    dialogs.files.push_back(dir.filePath(QStringLiteral("copy.kom")));
    click(w, "SparaKnapp");
    // The saved copy is byte for byte the same, byte order mark and CRLF included.
    EXPECT_EQ(readBytes(dir.filePath(QStringLiteral("copy.kom"))), utf8);
}
