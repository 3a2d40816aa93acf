// A damaged file is refused with the program's message and leaves the system
// in the program exactly as it was.

#include "FileLayout.h"
#include "ModelTest.h"
#include "SystemScenarios.h"
#include "TestEnv.h"

#include "model/Model.h"
#include "system/SystemBuild.h"
#include "startlist/PastedPageImport.h"
#include "systemfile/SystemFile.h"
#include "systemfile/SystemFileFormat.h"
#include "systemfile/SystemFileWriter.h"

#include <QCryptographicHash>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

using Kind = RecordingDialogs::Kind;
using Lines = QList<QByteArray>;

namespace {

// Everything a load writes, as bytes: the file the model would give (without
// the writer's own changes), the texts the windows show, the derived tables
// and the coupon tables.
QByteArray snapshot(const Model& m) {
    // The snapshot begins with the file the model would give, so any change a load makes to saved
    // state shows here. Each display text that follows ends in '|', so text moving from one label
    // to the next cannot give the same bytes.
    QByteArray s = systemfile::EncodeSystemFile(systemfile::CaptureSystemFile(m));
    const MainDisplay& d = m.display;
    for (const QString* t : {&d.LabelKup, &d.LabelRadantal, &d.LRaderoreduc, &d.Prisrader, &d.Maxrader, &d.Lantalraderutan,
                             &d.Antalkusar, &d.Labelantalvlk, &d.Lsnvlk, &d.Lvchvlk, &d.NejPanel, &d.LabelRes,
                             &m.GameType, &m.GameCode, &m.TrackName, &m.startNumberView.Vlkrubrik})
        s += t->toUtf8() + '|';
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h) s += m.results.multiShareLabels[leg][h].toUtf8() + m.results.singleShareLabels[leg][h].toUtf8();
    // The combination table's bytes are taken as they lie, with no separator needed, since every
    // other part has a fixed length or ends in '|'.
    s += QByteArray(reinterpret_cast<const char*>(m.Combinations.bytes().data()), m.Combinations.bytes().size());
    // Appends the table's bytes as they lie in memory, sizeof table of them, so a change to any
    // element makes the two snapshots differ.
    auto raw = [&s](const auto& table) { s += QByteArray(reinterpret_cast<const char*>(&table), sizeof table); };
    raw(m.CombinationRows);
    raw(m.CouponList);
    raw(m.CouponIncluded);
    raw(m.AbcdCouponRows);
    raw(m.shown.SingleRowSharePercent);
    raw(m.DisplayOrder);
    // Each count and flag is converted to int32_t, so each adds exactly four bytes whatever its
    // own type.
    for (int32_t v : {m.FullSystemRows, m.RemainingRows, m.shown.SystemRowCount, m.shown.StoredCouponCount, m.CouponListCount,
                      m.shown.MergedCouponCount, m.shown.RowCount, int32_t(m.shown.CouponSystemBuilt), int32_t(m.shown.SingleRowsPresent),
                      int32_t(m.shown.SystemSaved), int32_t(m.KeepLoadedCouponSelection), int32_t(m.RowTableHolds),
                      int32_t(m.StartListLoaded), int32_t(m.PublicSharesComplete), m.shown.RoundSaved, int32_t(m.PointsBoxEnabled)})
        raw(v);
    raw(m.LegWindowOpen);
    // Columns 0 to 7 of the row table, each read as 3000 four-byte entries from the pointer
    // column(c) gives.
    for (int c = 0; c <= 7; ++c)
        s += QByteArray(reinterpret_cast<const char*>(m.RowTable.column(c)), 4 * 3000);
    return s;
}

// A system with almost every block in use: a conditioned system, a start
// list with points, a saved result and comments.
QByteArray richFile(QTemporaryDir& dir) {
    // Built in its own model with its own recorded dialogs, so the fixture's model m is not
    // touched by making the file.
    RecordingDialogs dialogs;
    Model m;
    m.setDialogs(&dialogs);
    scenario::conditionedSystem(m);
    // A start list from the saved game page, then one horse's points and PointsPresent, so block
    // 22 is written at its with-points length (1193 lines in blockStarts).
    ImportPastedGamePage(m, startListFixture(QStringLiteral("chrome_detailed.txt")));
    m.HorsePoints[1][1] = 12;
    m.PointsPresent = 1;
    // A built coupon system gives block 14 its three lines; without it the block is empty and
    // could not be cut.
    BuildMultiCouponSystemCommand(m);
    EXPECT_EQ(m.shown.CouponSystemBuilt, 1);
    // A saved round makes block 21 twelve lines instead of two.
    m.shown.RoundSaved = 1;
    m.CorrectRow[3] = 2;
    m.PayoutPerRow[7] = 5000;
    const QString path = dir.filePath(QStringLiteral("rich.V75"));
    // The queued path answers the save's question for its file.
    dialogs.files.push_back(path);
    EXPECT_TRUE(SaveSystemFile(m));
    return readBytes(path);
}

QByteArray singleRowFile(QTemporaryDir& dir) {
    RecordingDialogs dialogs;
    Model m;
    m.setDialogs(&dialogs);
    // Forty single rows give block 23 its 219 + 7 × 40 = 499 lines, a block the rich file lacks.
    scenario::singleRows(m, 40);
    const QString path = dir.filePath(QStringLiteral("rows.V75"));
    dialogs.files.push_back(path);
    EXPECT_TRUE(SaveSystemFile(m));
    return readBytes(path);
}

// Both files are saved before the fixture model takes a different system, so a load that changed
// anything in m would show in its snapshot.
struct Damage : ModelTest<> {
    Damage() {
        rich = richFile(dir);
        rows = singleRowFile(dir);
        // The program holds another system when the damaged file comes.
        scenario::abcdSystemWithPartialSelection(m);
        // An unsaved system and an open leg pop-up: states the snapshot records and a finished
        // load would change.
        m.shown.SystemSaved = 0;
        m.LegWindowOpen[4] = 1;  // its pop-up on show
        // Cleared so that later checks see only what the load itself said.
        dialogs.clear();
    }
    // The test goes on after a failed parse with an empty data set, so one bad file gives one
    // failure, not a crash.
    SystemFileData parse(const QByteArray& bytes) {
        auto d = systemfile::ParseSystemFile(bytes);
        EXPECT_TRUE(d);
        return d ? *d : SystemFileData{};
    }
    // Loads `bytes` and expects the refusal and an untouched model.
    void expectRefused(const QByteArray& bytes, const std::string& what) {
        // Receives the parser's reason, printed only when the dialog check fails.
        QString why;
        // The parser alone must refuse the bytes; the load through a real file below must then
        // refuse them too.
        EXPECT_FALSE(systemfile::ParseSystemFile(bytes, &why)) << what;
        const QString path = dir.filePath(QStringLiteral("damaged.V75"));
        writeBytes(path, bytes);
        const QByteArray before = snapshot(m);
        dialogs.clear();
        EXPECT_FALSE(LoadSystemFileFrom(m, path)) << what;
        // Exactly one information dialog, with the program's "not read" text, and nothing else.
        EXPECT_EQ(dialogs.texts(Kind::Information), QStringList{kMsgSystemNotRead}) << what << " " << why.toStdString();
        EXPECT_TRUE(snapshot(m) == before) << what << ": the model changed";
    }

    QTemporaryDir dir;
    QByteArray rich, rows;
};

// Takes the lines by value, so nested calls change two lines of one copy and leave the file's
// lines as they were.
Lines with(Lines ls, int index, const QByteArray& line) {
    ls[index] = line;
    return ls;
}

}  // namespace

// For both files, each block the file holds is cut at its first line, its second and its last: the
// kept part ends just before that line. For example cut = starts[block] drops the whole block and
// everything after it.
TEST_F(Damage, FileCutAtEveryBlockIsRefused) {
    for (const QByteArray* file : {&rich, &rows}) {
        const Lines ls = layout::lines(*file);
        const auto starts = layout::blockStarts(parse(*file));
        // If the computed table disagreed with the real line count, every cut below would land in
        // the wrong place.
        ASSERT_EQ(starts[26], ls.size());
        // Block 25, the comments, is left out: a cut there loads (next test).
        for (int block = 1; block <= 24; ++block) {
            // A block of length zero, such as block 14 without a built coupon system or block 23
            // without single rows, has no line to cut at.
            if (starts[block + 1] == starts[block]) continue;  // a block the file does not hold
            for (int cut : {starts[block], starts[block] + 1, starts[block + 1] - 1}) {
                if (cut <= 0 && block == 1) {
                    expectRefused(QByteArray(), "an empty file");
                    continue;
                }
                // The message names the first missing line, 1-based.
                expectRefused(layout::join(ls.mid(0, cut)), "cut at line " + std::to_string(cut + 1) + ", block " + std::to_string(block));
            }
        }
    }
}

TEST_F(Damage, FileEndingInTheCommentsLoadsWithoutComments) {
    // The comments are the one block whose end the format forgives.
    const Lines ls = layout::lines(rich);
    const auto starts = layout::blockStarts(parse(rich));
    // A cut at the very start of the comments and one seven lines into them: both must parse.
    for (int cut : {starts[25], starts[25] + 7}) {
        const SystemFileData d = parse(layout::join(ls.mid(0, cut)));
        for (int c = 1; c <= 100; ++c) {
            EXPECT_TRUE(d.startNumberComments[c].isEmpty());
            EXPECT_TRUE(d.pointComments[c].isEmpty());
        }
    }
    // The whole file does carry a comment, so the empty comments above come from the cut.
    EXPECT_EQ(parse(rich).startNumberComments[1], QStringLiteral("Högst en etta"));
}

TEST_F(Damage, ValuesThatAreNoNumberOrOutOfRangeAreRefused) {
    const Lines ls = layout::lines(rich);
    const SystemFileData d = parse(rich);
    const auto at = layout::blockStarts(d);
    const Lines rl = layout::lines(rows);
    const auto rat = layout::blockStarts(parse(rows));
    // Block 23 has 219 lines before its rows, the last of them (offset 218) the row count, checked
    // as "40" below; each row then takes seven lines, one per leg, so row1 + 3 is leg 4 and row1 +
    // 6 is leg 7.
    const int row1 = rat[23] + 219;  // leg 1 of single row 1
    // Guards the offsets: should the layout move, this fails before the cases below change the
    // wrong lines.
    ASSERT_EQ(rl[rat[23] + 218], "40");

    // Each case names the file, the 0-based line to replace and the text put there.
    const struct {
        const char* what;
        const Lines* file;
        int line;
        QByteArray text;
    } cases[] = {
        {"a letter for a public share", &ls, at[2], "x"},
        {"a share of 101", &ls, at[2], "101"},
        {"a letter for a system share", &ls, at[3] + 4, "4a"},
        {"a sign alone", &ls, at[4] + 1, "-"},
        {"a blank before a number", &ls, at[4] + 1, " 0"},
        {"a payout limit past 100000000", &ls, at[4] + 2, "100000001"},
        {"5501 coupons", &ls, at[5] + 4, "5501"},
        {"a negative coupon count", &ls, at[5] + 4, "-1"},
        {"a count past 32 bits", &ls, at[5] + 5, "4294967296"},
        {"a rank of 9", &ls, at[6] + 1, "9"},
        {"a rank count of 16", &ls, at[6] + 16, "16"},
        {"a winner count of 2", &ls, at[7], "2"},
        {"121 rows in the ABCD list", &ls, at[9], "121"},
        {"a class of 121", &ls, at[8] + 480, "121"},
        {"a coupon flag of 2", &ls, at[10], "2"},
        {"a leg count of 8 in an ABCD condition", &ls, at[11] + 1, "8"},
        {"a start-number condition count past 100", &ls, at[16], "101"},
        {"a mark of 2", &ls, at[16] + 101 + 16 + 17, "2"},
        {"points of 101", &ls, at[17] + 201 + 2, "101"},
        {"a sum bound of 701", &ls, at[17] + 201, "701"},
        {"4 zeros", &ls, at[19] + 6, "4"},
        {"a pair condition of 3", &ls, at[20] + 15, "3"},
        {"a winner of 16", &ls, at[21] + 2, "16"},
        {"no points word where a start list was announced", &ls, at[22], "Poeng"},
        {"a letter in a group bound text", &ls, at[24] + 306, "1x"},
        {"a group bound of 101", &ls, at[24] + 300, "101"},
        {"1000001 single rows", &rl, rat[23] + 218, "1000001"},
        {"start number 0 in a single row", &rl, row1, "0"},
        {"start number 16 in a single row", &rl, row1 + 6, "16"},
        {"a letter in a single row", &rl, row1 + 3, "x"},
        {"an unknown first line", &ls, 0, "V75 v10 ur"},
        {"a nine-level line with one character more", &ls, 0, "V75 v9 urX"},
    };
    // Each case changes one line of a copy and must be refused on its own.
    for (const auto& c : cases) expectRefused(layout::join(with(*c.file, c.line, c.text)), c.what);
    // Number group 1 both "Krav" and "Ta bort".
    expectRefused(layout::join(with(with(ls, at[18] + 422, "1"), at[18] + 423, "1")), "a number group required and removed");
}

// Bytes after the last block that are not plain empty lines.
TEST_F(Damage, TextAfterTheLastBlockIsRefused) {
    const struct {
        const char* what;
        QByteArray tail;
    } cases[] = {
        {"one line too many", "0\r\n"},
        {"a line of one blank", " \r\n"},
        {"a line after an empty one", "\r\n0\r\n"},
        {"text without its line end after empty lines", "\r\n\r\nx"},
        {"a CR alone", "\r"},
        {"a CR before an empty line", "\r\r\n"},
        {"a NUL byte", QByteArray("\r\n\0\r\n", 5)},
    };
    // Each tail is tried after both files, so each last block (comments in both) is checked.
    for (const QByteArray* file : {&rich, &rows})
        for (const auto& c : cases) expectRefused(*file + c.tail, c.what);
}

TEST_F(Damage, EmptyLinesAfterTheLastBlockLoadAsTheFileWithoutThem) {
    // What a text editor adds when the bettor looks at the file and saves it.
    auto loaded = [this](const QByteArray& bytes) {
        // A fresh model and dialogs of its own, so each load starts from the same state and m
        // plays no part.
        RecordingDialogs quiet;
        Model fresh;
        fresh.setDialogs(&quiet);
        const QString path = dir.filePath(QStringLiteral("edited.V75"));
        writeBytes(path, bytes);
        EXPECT_TRUE(LoadSystemFileFrom(fresh, path));
        // A sound load shows no dialog at all, not even a notice.
        EXPECT_TRUE(quiet.log.empty()) << quiet.allTexts().join(QLatin1Char('|')).toStdString();
        return snapshot(fresh);
    };
    for (const QByteArray* file : {&rich, &rows}) {
        const QByteArray whole = loaded(*file);
        // One CR LF, three of them, and a bare LF; each must load exactly as the file itself.
        for (const QByteArray tail : {QByteArray("\r\n"), QByteArray("\r\n\r\n\r\n"), QByteArray("\n")})
            EXPECT_TRUE(loaded(*file + tail) == whole) << tail.size() << " bytes after the last block";
    }
    // A file that ends within the comments keeps none of them, empty lines or not.
    const Lines ls = layout::lines(rich);
    // Seven lines into the comments, as in the cut test above.
    const QByteArray cut = layout::join(ls.mid(0, layout::blockStarts(parse(rich))[25] + 7));
    EXPECT_TRUE(loaded(cut + "\r\n") == loaded(cut));
}

TEST_F(Damage, FileThatIsNoSystemFileIsRefusedAndChangesNothing) {
    expectRefused("Hello\r\n", "a text file");
    // One hundred NUL bytes: no first line the format knows.
    expectRefused(QByteArray(100, '\0'), "zero bytes");
}
