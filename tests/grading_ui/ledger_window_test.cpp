// The ledger window driven through its grid and buttons: typing, saving,
// fetching, the print font and the printout in PDF.

#include "grading/ui/LedgerWindow.h"
#include "model/Model.h"

#include "Printers.h"
#include "WindowTest.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using Kind = RecordingDialogs::Kind;

// The fixture opens the "Ekonomi" window, so each test starts with it shown.
struct LedgerWindowTest : WindowTest<> {
    LedgerWindowTest() {
        createWindows();
        windows->open(QStringLiteral("Ekonomi"));
    }
    LedgerWindow* w() const { return windows->as<LedgerWindow>(QStringLiteral("Ekonomi")); }
    QTableWidget* grid() const { return find<QTableWidget>(w(), QStringLiteral("StringGrid1")); }
    void press(const char* button) { click<QPushButton>(w(), QString::fromLatin1(button)); }
    // Types into cell (row, column), 1-based, as the user does: F2 opens the
    // cell's editor, Return ends it.
    void type(int row, int column, const QString& text) {
        // Editors queued for deletion are deleted first, so a closed editor from an earlier cell
        // is not picked up below.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // editors already closed
        grid()->setCurrentCell(row - 1, column - 1);
        QTest::keyClick(grid(), Qt::Key_F2);
        // The editor standing on the current cell; closed ones may linger.
        QLineEdit* editor = nullptr;
        // The editor is chosen by geometry: a visible line edit overlapping the current cell, the
        // last such one found winning.
        const QRect cellRect = grid()->visualRect(grid()->currentIndex());
        for (QLineEdit* e : grid()->findChildren<QLineEdit*>())
            if (e->isVisible() && e->geometry().intersects(cellRect)) editor = e;
        ASSERT_NE(editor, nullptr);
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();  // the grid takes the text once the editor has seen the key
    }
    // A cell that was never filled has no item and reads as an empty string.
    QString cell(int row, int column) const {
        const QTableWidgetItem* item = grid()->item(row - 1, column - 1);
        return item ? item->text() : QString();
    }
    QString file(const QString& name) const { return data.base() + QLatin1Char('/') + name; }
};

}  // namespace

TEST_F(LedgerWindowTest, TypedRowsPrintUnderTheHeadingOnThePdf) {
    // The test is skipped when no pdftotext executable can be found.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) GTEST_SKIP() << "no pdftotext";
    ASSERT_TRUE(w()->isVisible());
    EXPECT_EQ(grid()->rowCount(), 100);
    EXPECT_EQ(grid()->columnCount(), 5);
    type(3, 1, QStringLiteral("7/3"));
    type(3, 2, QStringLiteral("100"));
    type(50, 5, QStringLiteral("Bra dag"));
    EXPECT_EQ(cell(3, 2), QStringLiteral("100"));
    const QString pdf = file(QStringLiteral("ekonomi.pdf"));
    choosePdfPrinter();
    printTo(pdf);
    press("Button4");
    // The printout holds the heading and one line for each row with text: row 3 gives "7/3 100"
    // and row 50 gives "Bra dag"; empty rows add no line.
    const QStringList lines = pdfLines(pdf);
    ASSERT_GE(lines.size(), 3) << lines.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("Datum Insats Vinst Saldo Anteckningar"));
    EXPECT_EQ(lines[1], QStringLiteral("7/3 100"));
    EXPECT_EQ(lines[2], QStringLiteral("Bra dag"));
    EXPECT_EQ(lines.size(), 3);
    // The only dialog text recorded is the PDF save prompt.
    EXPECT_EQ(dialogs.allTexts(), QStringList{QStringLiteral("Spara som pdf-fil")});
}

TEST_F(LedgerWindowTest, SaveFetchAndACancelledFetch) {
    type(1, 1, QStringLiteral("1/1"));
    type(100, 4, QStringLiteral("-50"));
    dialogs.files.push_back(file(QStringLiteral("bok")));
    // ".eko" is added to the name chosen in the dialog.
    press("Button3");
    const QByteArray saved = readBytes(file(QStringLiteral("bok.eko")));
    // One CRLF for each cell: 100 rows times 5 columns make 500, empty cells included.
    ASSERT_EQ(saved.count("\r\n"), 500);
    EXPECT_TRUE(saved.startsWith("1/1\r\n\r\n"));
    // The file ends with row 100: column 4 holds "-50" and column 5 is empty.
    EXPECT_TRUE(saved.endsWith("\r\n-50\r\n\r\n"));

    type(1, 1, QStringLiteral("andrad"));
    press("Button2");  // cancelled: the grid stays
    EXPECT_EQ(cell(1, 1), QStringLiteral("andrad"));
    dialogs.files.push_back(file(QStringLiteral("bok.eko")));
    press("Button2");
    EXPECT_EQ(cell(1, 1), QStringLiteral("1/1"));
    EXPECT_EQ(cell(100, 4), QStringLiteral("-50"));
    // The first fetch offers no file name in its dialog.
    EXPECT_EQ(dialogs.fileRequests.back().fileName, QString());  // the first fetch starts empty
    press("Button2");
    // A later fetch offers the file fetched last.
    EXPECT_EQ(dialogs.fileRequests.back().fileName, file(QStringLiteral("bok.eko")));
}

TEST_F(LedgerWindowTest, FontDialogSetsThePrintFontAndCancelKeepsIt) {
    // The print font starts at 8 points.
    EXPECT_EQ(w()->printFont().pointSize(), 8);
    dialogs.fonts.push_back(QFont(QStringLiteral("Arial"), 12));
    press("Button5");
    EXPECT_EQ(w()->printFont().pointSize(), 12);
    // No font is queued for this dialog, so it counts as cancelled and the 12-point font stays.
    press("Button5");  // cancelled
    EXPECT_EQ(w()->printFont().pointSize(), 12);
    // Both presses asked for a font, the cancelled one included.
    EXPECT_EQ(dialogs.texts(Kind::Font).size(), 2);
    // "Button1" closes the window.
    press("Button1");
    EXPECT_FALSE(w()->isVisible());
}
