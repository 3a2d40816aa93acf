// The betting ledger's ".eko" file byte for byte, its loading rules and the
// layout of its printout.

#include "grading/Ledger.h"

#include "ModelTest.h"
#include "Printers.h"
#include "TestEnv.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using Kind = RecordingDialogs::Kind;

// Every file the tests write lives in a fresh temporary directory, while the model m and the
// scripted dialogs come from ModelTest<>; last receives the path that a successful load or save
// reports.
class LedgerTest : public ModelTest<> {
protected:
    QString path(const QString& name) const { return dir.path() + QLatin1Char('/') + name; }
    QTemporaryDir dir;
    // This stays empty until a load or save succeeds; a cancelled load, a missing file or a failed
    // write leave it as it was.
    QString last;
};

// Cells are indexed [row][column] with index 0 unused, so 100 rows of five columns make the 500
// file lines. Row 1 carries non-ASCII letters and a dash, and row 2 a short date, a decimal comma
// and a space-grouped number, so the byte comparison also covers their encoding.
ledger::Cells sample() {
    ledger::Cells c;
    c[1] = {QString(), QStringLiteral("2026-03-07"), QStringLiteral("200"), QStringLiteral("0"), QStringLiteral("-200"),
            QStringLiteral("Åby, V75 – inget")};
    c[2] = {QString(), QStringLiteral("14/3"), QStringLiteral("150,50"), QStringLiteral("1 234"), QStringLiteral("884"),
            QString()};
    // Row 100, column 5 is the last line of the file, so a shift by one line anywhere before it
    // shows up here.
    c[100][5] = QStringLiteral("Sista raden");
    return c;
}

// 499 lines "1" .. "499".
QByteArray countingFile(int lines) {
    QByteArray b;
    for (int i = 1; i <= lines; ++i) b += QByteArray::number(i) + "\r\n";
    return b;
}

}  // namespace

// The dialog is answered with bok.txt, yet the save must land on bok.eko, leave no bok.txt behind
// and equal the hand-written fixture of exactly 500 CRLF-terminated lines.
TEST_F(LedgerTest, SavedFileMatchesTheHandWrittenOneByteForByte) {
    const QByteArray fixture = readBytes(fixturePath(QStringLiteral("grading/ledger.eko")));
    ASSERT_EQ(fixture.count("\r\n"), 500);
    dialogs.files.push_back(path(QStringLiteral("bok.txt")));  // any extension becomes ".eko"
    ASSERT_TRUE(ledger::SaveLedger(m, sample(), last));
    EXPECT_EQ(last, path(QStringLiteral("bok.eko")));
    EXPECT_EQ(readBytes(path(QStringLiteral("bok.eko"))), fixture);
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("bok.txt"))));
    EXPECT_EQ(dialogs.fileRequests.back().filter, QStringLiteral("Ekonomi (*.eko)"));
}

// A name typed without an extension also gets .eko. The stray cell [50][3] is not in sample(), so
// equality afterwards shows the load rewrites the whole table; saving the loaded cells then
// reproduces the input bytes.
TEST_F(LedgerTest, LoadAndSaveAgainRestoresEveryCellEmptyOnesIncluded) {
    writeBytes(path(QStringLiteral("in.eko")), readBytes(fixturePath(QStringLiteral("grading/ledger.eko"))));
    ledger::Cells cells;
    cells[50][3] = QStringLiteral("skrivs över");
    dialogs.files.push_back(path(QStringLiteral("in")));
    ASSERT_TRUE(ledger::FetchLedger(m, cells, last));
    EXPECT_EQ(last, path(QStringLiteral("in.eko")));
    EXPECT_EQ(cells, sample());
    EXPECT_TRUE(dialogs.log.size() == 1);  // the open dialog only
    dialogs.files.push_back(path(QStringLiteral("out.eko")));
    ASSERT_TRUE(ledger::SaveLedger(m, cells, last));
    EXPECT_EQ(readBytes(path(QStringLiteral("out.eko"))), readBytes(path(QStringLiteral("in.eko"))));
}

// 499 lines fill every cell but the last, and the load still returns true while raising exactly
// one error that names the file.
TEST_F(LedgerTest, ShortFileFillsWhatItHasAndSaysSo) {
    writeBytes(path(QStringLiteral("kort.eko")), countingFile(499));
    ledger::Cells cells = sample();
    dialogs.files.push_back(path(QStringLiteral("kort.eko")));
    ASSERT_TRUE(ledger::FetchLedger(m, cells, last));
    EXPECT_EQ(cells[1][1], QStringLiteral("1"));
    EXPECT_EQ(cells[99][5], QStringLiteral("495"));
    for (int c = 1; c <= 4; ++c) EXPECT_EQ(cells[100][c], QString::number(495 + c));
    EXPECT_EQ(cells[100][5], QString());  // was "Sista raden": emptied before the read
    EXPECT_EQ(dialogs.texts(Kind::Error).size(), 1);
    EXPECT_TRUE(dialogs.texts(Kind::Error).value(0).contains(path(QStringLiteral("kort.eko"))));
}

TEST_F(LedgerTest, LinesAfterTheFiveHundredthAreIgnored) {
    writeBytes(path(QStringLiteral("lang.eko")), countingFile(503));
    ledger::Cells cells;
    dialogs.files.push_back(path(QStringLiteral("lang.eko")));
    ASSERT_TRUE(ledger::FetchLedger(m, cells, last));
    EXPECT_EQ(cells[100][5], QStringLiteral("500"));
    EXPECT_TRUE(dialogs.texts(Kind::Error).isEmpty());
}

// With no queued file name the dialog counts as cancelled. The second call asks for finns.txt,
// looks for finns.eko, does not find it and reports that as information.
TEST_F(LedgerTest, CancelOrMissingFileKeepsTheCells) {
    const ledger::Cells before = sample();
    ledger::Cells cells = before;
    EXPECT_FALSE(ledger::FetchLedger(m, cells, last));  // cancelled
    EXPECT_EQ(cells, before);
    dialogs.files.push_back(path(QStringLiteral("finns.txt")));
    EXPECT_FALSE(ledger::FetchLedger(m, cells, last));
    EXPECT_EQ(cells, before);
    EXPECT_EQ(dialogs.texts(Kind::Information),
              QStringList{QStringLiteral("Filen ") + path(QStringLiteral("finns.eko")) + QStringLiteral(" finns ej.")});
    EXPECT_TRUE(last.isEmpty());
}

// With no queued answer the overwrite question gets No and the old file stays; the question names
// the file without its directory. Saving into a directory that does not exist fails with the
// notice text, and last keeps the previous successful target.
TEST_F(LedgerTest, OverwriteQuestionAndFailedWrite) {
    const QString target = path(QStringLiteral("bok.eko"));
    writeBytes(target, "gammal\r\n");
    dialogs.files.push_back(target);
    EXPECT_FALSE(ledger::SaveLedger(m, sample(), last));  // "No"
    EXPECT_EQ(dialogs.texts(Kind::Question), QStringList{QStringLiteral("Ska filen bok.eko skrivas över?")});
    EXPECT_EQ(readBytes(target), QByteArray("gammal\r\n"));
    dialogs.files.push_back(target);
    dialogs.answers.push_back(true);
    EXPECT_TRUE(ledger::SaveLedger(m, sample(), last));
    EXPECT_EQ(readBytes(target).count("\r\n"), 500);

    dialogs.files.push_back(path(QStringLiteral("saknas/bok.eko")));
    EXPECT_FALSE(ledger::SaveLedger(m, sample(), last));
    EXPECT_EQ(dialogs.texts(Kind::Notice), QStringList{QStringLiteral("Ställ in admin.rättigheter först.")});
    EXPECT_EQ(last, target);
}

// A line break inside a cell would split it over two file lines and shift every later cell, so
// each break, \n or \r\n alike, becomes one space and the list stays at 500. Cell [1][5] is index
// (1 - 1) * 5 + 5 - 1 = 4.
TEST_F(LedgerTest, LineBreakInACellKeepsTheFileInStep) {
    ledger::Cells cells;
    cells[1][5] = QStringLiteral("två\nrader\r\nhär");
    cells[1][1] = QStringLiteral("1/1");
    const QStringList lines = ledger::LedgerLines(cells);
    ASSERT_EQ(lines.size(), 500);
    EXPECT_EQ(lines[0], QStringLiteral("1/1"));
    EXPECT_EQ(lines[4], QStringLiteral("två rader här"));
}

namespace {

// A page of 1000 x 800 pixels on 100 x 80 mm at 16 points: e = l = 10,
// f = 62.99, P = 73.49, R = 73, T = X = 100, N = trunc(800 / 73.49) = 10.
const pagedprint::DeviceScale kTenLines{800, 1000, 80, 100, 10, 10};
// Every character is 7 pixels wide, which makes the column positions in the expectations below
// plain multiples of 7.
int fixedWidth(const QString& t) { return 7 * static_cast<int>(t.size()); }

struct Line {
    int page, y;
    QString first;
};
// Keeps the texts drawn at x = 100, the left edge T, which is the first column of the heading and
// of each printed row, giving one entry per printed line.
std::vector<Line> linesOf(const ledger::PrintPlan& p) {
    std::vector<Line> out;
    for (const auto& t : p.texts)
        if (t.x == 100) out.push_back({t.page, t.y, t.text});
    return out;
}

// Puts "r<row>" in column 1 of each listed row, so each such row prints a line that linesOf can
// find.
ledger::Cells rowsFilled(std::initializer_list<int> rows) {
    ledger::Cells c;
    for (int r : rows) c[r][1] = QStringLiteral("r%1").arg(r);
    return c;
}

}  // namespace

// Empty rows are skipped. The 5 heading texts plus 5 texts per filled row, empty cells included,
// give 15. Index 6 is row 3's column 2; row 3 sits at T + R = 173 and row 50 at T + 2R = 246.
TEST(LedgerPrintTest, RowsWithTextFollowTheHeadingWithoutGaps) {
    ledger::Cells cells;
    cells[3][2] = QStringLiteral("100");
    cells[50][5] = QStringLiteral("anteckning");
    const ledger::PrintPlan p = ledger::PlanLedgerPrint(cells, kTenLines, 16, fixedWidth);
    EXPECT_FALSE(p.noRoom);
    EXPECT_FALSE(p.tooNarrow);
    EXPECT_EQ(p.pages, 1);
    // Heading at T, then rows 3 and 50 at T + R and T + 2R, columns at the widths of the samples.
    ASSERT_EQ(p.texts.size(), 15u);
    const int x2 = 100 + 7 * 11, x3 = x2 + 7 * 10, x4 = x3 + 70, x5 = x4 + 70;
    EXPECT_EQ(p.texts[0].text, QStringLiteral("Datum"));
    EXPECT_EQ(p.texts[4].text, QStringLiteral("Anteckningar"));
    EXPECT_EQ(p.texts[4].x, x5);
    EXPECT_EQ(p.texts[6].text, QStringLiteral("100"));
    EXPECT_EQ(p.texts[6].x, x2);
    EXPECT_EQ(p.texts[6].y, 173);
    EXPECT_EQ(p.texts[14].text, QStringLiteral("anteckning"));
    EXPECT_EQ(p.texts[14].y, 246);
}

// With N = 10, a page holds the heading and N - 2 = 8 rows, the eighth at 100 + 8 × 73 = 684. Page
// numbers in the texts start at 0, so page 1 is the second page.
TEST(LedgerPrintTest, PageBreaksAfterNMinusTwoRows) {
    // Eight rows fill the page and a second page with only the heading follows.
    auto p = ledger::PlanLedgerPrint(rowsFilled({1, 2, 3, 4, 5, 6, 7, 8}), kTenLines, 16, fixedWidth);
    EXPECT_EQ(p.pages, 2);
    auto lines = linesOf(p);
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[8].first, QStringLiteral("r8"));
    EXPECT_EQ(lines[8].y, 100 + 73 * 8);
    EXPECT_EQ(lines[9].page, 1);
    EXPECT_EQ(lines[9].first, QStringLiteral("Datum"));
    // The ninth row goes to page 2 under a new heading.
    p = ledger::PlanLedgerPrint(rowsFilled({1, 2, 3, 4, 5, 6, 7, 8, 20}), kTenLines, 16, fixedWidth);
    lines = linesOf(p);
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[10].page, 1);
    EXPECT_EQ(lines[10].first, QStringLiteral("r20"));
    EXPECT_EQ(lines[10].y, 173);
}

// A plan that cannot fit a line comes back flagged noRoom with no texts. A page narrower than the
// sample line only raises tooNarrow and still lays out the heading and the three rows.
TEST(LedgerPrintTest, ShortOrNarrowPagesNeverLoop) {
    const ledger::Cells cells = rowsFilled({1, 2, 3});
    // No millimetres, a page shorter than three lines, a font of no size: nothing is laid out.
    for (const pagedprint::DeviceScale& page :
         {pagedprint::DeviceScale{800, 1000, 0, 0, 0, 0}, pagedprint::DeviceScale{800, 300, 80, 30, 10, 10}}) {
        const auto p = ledger::PlanLedgerPrint(cells, page, 16, fixedWidth);
        EXPECT_TRUE(p.noRoom);
        EXPECT_TRUE(p.texts.empty());
    }
    EXPECT_TRUE(ledger::PlanLedgerPrint(cells, kTenLines, 0, fixedWidth).noRoom);
    // Narrower than the sample line: said, and laid out anyway.
    const auto wide = ledger::PlanLedgerPrint(cells, kTenLines, 16, [](const QString& t) { return 20 * static_cast<int>(t.size()); });
    EXPECT_TRUE(wide.tooNarrow);
    EXPECT_EQ(linesOf(wide).size(), 4u);
}
