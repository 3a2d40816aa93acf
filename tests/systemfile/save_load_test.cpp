// Saving through the dialog and the overwrite question, loading through the
// open dialog, and what a load restores and recounts.

#include "FileLayout.h"
#include "ModelTest.h"
#include "SystemScenarios.h"
#include "TestEnv.h"

#include "model/Model.h"
#include "model/UserFiles.h"
#include "reduction/ConditionalBuilder.h"
#include "reduction/CouponPacking.h"
#include "shell/MainLifecycle.h"
#include "system/SystemBuild.h"
#include "systemfile/SystemFile.h"
#include "systemfile/SystemFileFormat.h"
#include "systemfile/SystemFileWriter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>

using Kind = RecordingDialogs::Kind;
using Lines = QList<QByteArray>;

namespace {

// Fixture for the save and load tests: each test begins from scenario::start, queues the paths
// that the file dialogs should return in `dialogs.files` before the call that opens a dialog, and
// writes every file into a temporary folder owned by the fixture. A save or load with no path
// queued behaves as a cancelled dialog.
struct SaveLoad : ModelTest<> {
    SaveLoad() { scenario::start(m); }
    QString path(const QString& name) const { return dir.filePath(name); }
    // Queues the full path inside the test folder, then saves through the dialog, so the forced
    // extension and the overwrite question both apply to `name`.
    bool saveAs(const QString& name) {
        dialogs.files.push_back(path(name));
        return SaveSystemFile(m);
    }
    // Writes `ls` as a file and loads it into the model.
    bool loadLines(const Lines& ls, const QString& name = QStringLiteral("edited.V75")) {
        // Takes the path directly through LoadSystemFileFrom, so edited lines reach the loader
        // without an open dialog.
        writeBytes(path(name), layout::join(ls));
        return LoadSystemFileFrom(m, path(name));
    }
    // Serialises the model in memory with the file writer and splits the result into lines. Tests
    // can then change single lines before passing them to loadLines, and nothing is written to
    // disk.
    Lines savedLines(Model& from) {
        return layout::lines(systemfile::WriteSystemFile(from));
    }
    // Parses the joined lines again and returns the first line of each block. Edits can then be
    // placed relative to a block, as in starts(ls)[24] + 300, and do not depend on absolute line
    // numbers.
    std::array<int, 27> starts(const Lines& ls) { return layout::blockStarts(*systemfile::ParseSystemFile(layout::join(ls))); }

    // Each saved or edited file lives here; the folder is removed with the fixture.
    QTemporaryDir dir;
};

}  // namespace

// ---- Saving

TEST_F(SaveLoad, CancellingTheDialogChangesNothing) {
    // A nonzero count lets the test show that a cancelled save does not reset it.
    m.shown.StoredCouponCount = 3;
    // No path is queued, so the save dialog is cancelled and SaveSystemFile returns false.
    EXPECT_FALSE(SaveSystemFile(m));
    EXPECT_EQ(m.shown.StoredCouponCount, 3);
    EXPECT_EQ(m.shown.SystemSaved, 0);
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    ASSERT_EQ(dialogs.fileRequests.size(), 1u);
    // One dialog request was made, and its filter accepts both the upper- and lower-case
    // extension.
    EXPECT_EQ(dialogs.fileRequests[0].filter, QStringLiteral("Quorel V75 (*.V75 *.v75)"));
}

TEST_F(SaveLoad, ExtensionIsForcedAndTheDialogRemembersThePath) {
    const struct {
        const char* typed;
        const char* written;
    } cases[] = {{"notes.txt", "notes.V75"}, {"plain", "plain.V75"}, {"lower.v75", "lower.V75"}, {"a.b.c", "a.b.V75"}};
    for (const auto& c : cases) {
        ASSERT_TRUE(saveAs(QString::fromLatin1(c.typed))) << c.typed;
        EXPECT_TRUE(QFile::exists(path(QString::fromLatin1(c.written)))) << c.typed;
        // The name as typed is never created.
        EXPECT_FALSE(QFile::exists(path(QString::fromLatin1(c.typed)))) << c.typed;
        // The remembered path is the written one, with its forced extension.
        EXPECT_EQ(m.SaveDialogRankFileName, path(QString::fromLatin1(c.written)));
        EXPECT_EQ(m.shown.SystemSaved, 1);
        // Reset so that the next case must set the flag again through its own save.
        m.shown.SystemSaved = 0;
    }
    // The last request, for "a.b.c", opened with the path the third save had stored. The dialog
    // therefore starts from the previous save's file.
    EXPECT_EQ(dialogs.fileRequests.back().fileName, path(QStringLiteral("lower.V75")));
}

TEST_F(SaveLoad, OverwriteQuestionNamesTheSystemFileAndNoWritesNothing) {
    writeBytes(path(QStringLiteral("old.V75")), "old contents\r\n");
    m.shown.StoredCouponCount = 9;  // no system built: the writer writes 0 all the same
    // No to the overwrite question.
    dialogs.answers = {false};
    // "old.txt" becomes old.V75, which already exists, so the question is asked about that name
    // and not the typed one.
    EXPECT_FALSE(saveAs(QStringLiteral("old.txt")));
    EXPECT_EQ(dialogs.texts(Kind::Question), QStringList{"Ska systemet old.V75 skrivas över?"});
    // Answering No leaves the existing bytes exactly as they were.
    EXPECT_EQ(readBytes(path(QStringLiteral("old.V75"))), "old contents\r\n");
    EXPECT_EQ(systemfile::CaptureSystemFile(m).storedCouponCount, 0);
    EXPECT_EQ(m.shown.SystemSaved, 0);

    dialogs.answers = {true};
    // Yes replaces the file, and it now begins with the format's first line and a CRLF ending.
    EXPECT_TRUE(saveAs(QStringLiteral("old.V75")));
    EXPECT_TRUE(readBytes(path(QStringLiteral("old.V75"))).startsWith("V75 v11 ur\r\n"));
}

TEST_F(SaveLoad, FailedWriteLeavesTheOldFileWholeAndSaysSo) {
    const QString folder = path(QStringLiteral("locked"));
    QDir().mkpath(folder);
    writeBytes(folder + QStringLiteral("/sys.V75"), "old contents\r\n");
    // Owner read and execute only, without write, so no file can be created or replaced inside the
    // folder.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    dialogs.answers = {true};
    dialogs.files.push_back(folder + QStringLiteral("/sys.V75"));
    const bool saved = SaveSystemFile(m);
    // Write permission is restored before any expectation or skip, so the temporary folder can
    // still be removed afterwards.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Under an account that ignores folder permissions the save succeeds, so the test is skipped
    // rather than failed.
    if (QFileInfo(folder).isWritable() && saved) GTEST_SKIP() << "running with rights that ignore the folder's";
    EXPECT_FALSE(saved);
    // A failed write is reported with the rights notice from userfiles.
    EXPECT_EQ(dialogs.texts(Kind::Notice), QStringList{userfiles::kMsgAdminRights});
    // The failure does not truncate or replace the old file.
    EXPECT_EQ(readBytes(folder + QStringLiteral("/sys.V75")), "old contents\r\n");
    EXPECT_EQ(m.shown.SystemSaved, 0);
}

TEST_F(SaveLoad, FolderThatIsAFileGivesTheRightsNotice) {
    writeBytes(path(QStringLiteral("plain")), "not a folder\r\n");
    // "plain" is an ordinary file, so plain/sys.V75 cannot be created beneath it.
    dialogs.files.push_back(path(QStringLiteral("plain/sys")));
    EXPECT_FALSE(SaveSystemFile(m));
    EXPECT_EQ(dialogs.texts(Kind::Notice), QStringList{userfiles::kMsgAdminRights});
    // The file standing in the way is left unchanged.
    EXPECT_EQ(readBytes(path(QStringLiteral("plain"))), "not a folder\r\n");
    EXPECT_EQ(m.shown.SystemSaved, 0);
    // A failed save does not remember its path for the next dialog.
    EXPECT_TRUE(m.SaveDialogRankFileName.isEmpty());
}

TEST_F(SaveLoad, NameThatWouldHaveToBeCutIsRefused) {
    // 198 characters without an extension would become 202 with ".V75".
    const QString base = dir.path() + QLatin1Char('/');
    // The 'x' padding brings the whole path to 198 characters whatever the length of the temporary
    // folder's path, provided that path is shorter than 198.
    const QString typed = base + QString(198 - base.size(), QLatin1Char('x'));
    ASSERT_EQ(typed.size(), 198);
    dialogs.files.push_back(typed);
    EXPECT_FALSE(SaveSystemFile(m));
    // The name is refused with kMsgSystemPathTooLong before anything is written.
    EXPECT_EQ(dialogs.texts(Kind::Notice), QStringList{kMsgSystemPathTooLong});
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    // 196 characters and ".V75" fit exactly.
    dialogs.files.push_back(base + QString(196 - base.size(), QLatin1Char('y')));
    EXPECT_TRUE(SaveSystemFile(m));
}

TEST_F(SaveLoad, SavingTheRoundWritesTheResultInItsOrder) {
    // Legs 1 to 7 get the distinct values 9 to 15, so their order can be read back from the file.
    for (int leg = 1; leg <= 7; ++leg) m.CorrectRow[leg] = static_cast<uint8_t>(leg + 8);
    // Only payouts 5 to 7 are set; they follow the seven results in the file.
    m.PayoutPerRow[5] = 55;
    m.PayoutPerRow[6] = 66;
    m.PayoutPerRow[7] = 77;
    dialogs.files.push_back(path(QStringLiteral("round")));
    // Saving the round uses the same dialog and forced extension, so "round" is written as
    // round.V75.
    EXPECT_TRUE(SaveRoundWithSystem(m));
    EXPECT_EQ(m.shown.RoundSaved, 1);
    const Lines ls = layout::lines(readBytes(path(QStringLiteral("round.V75"))));
    const int at = starts(ls)[21];
    // Twelve lines: the two marker lines, the results 9 to 15 in leg order, then the payouts 55,
    // 66 and 77.
    EXPECT_EQ(ls.mid(at, 12), (Lines{"Sparaomg", "EjSparaomgdata", "9", "10", "11", "12", "13", "14", "15", "55", "66", "77"}));
    // A cancelled dialog leaves RoundSaved 1 all the same.
    m.shown.RoundSaved = 0;
    // No path is queued, so the dialog is cancelled; the call returns false and still sets
    // RoundSaved.
    EXPECT_FALSE(SaveRoundWithSystem(m));
    EXPECT_EQ(m.shown.RoundSaved, 1);
}

TEST_F(SaveLoad, CloseQuestionYesSavesAndKeepsTheProgramOpen) {
    scenario::rankSmallField(m);
    // A built and unsaved system makes closing ask about saving first.
    BuildMultiCouponSystemCommand(m);
    ASSERT_EQ(m.shown.CouponSystemBuilt, 1);
    dialogs.answers = {true};
    dialogs.files.push_back(path(QStringLiteral("closing")));
    // MainFormCloseQuery returns false even after a successful save, so the program stays open.
    EXPECT_FALSE(MainFormCloseQuery(m));
    EXPECT_EQ(dialogs.texts(Kind::Question), QStringList{"Ska systemet sparas innan programmet stängs?"});
    EXPECT_TRUE(readBytes(path(QStringLiteral("closing.V75"))).startsWith("V75 v11 ur\r\n"));
    EXPECT_EQ(m.shown.SystemSaved, 1);
    // Saved now: the next close asks only whether to close.
    dialogs.clear();
    dialogs.answers = {true};
    // With SystemSaved at 1, only the plain close question is asked, and Yes lets the close go
    // ahead.
    EXPECT_TRUE(MainFormCloseQuery(m));
    EXPECT_EQ(dialogs.texts(Kind::Question), QStringList{"Ska programmet stängas?"});
}

TEST_F(SaveLoad, CancelledSaveBeforeALoadStopsTheLoad) {
    scenario::rankSmallField(m);
    BuildMultiCouponSystemCommand(m);
    dialogs.answers = {true};  // save first: yes, then the dialog is cancelled
    // A false result tells the caller not to load: the save was wanted but the dialog was
    // cancelled.
    EXPECT_FALSE(OfferToSaveBeforeLoad(m));
    EXPECT_EQ(dialogs.texts(Kind::Question), QStringList{"Ska systemet sparas innan nytt system hämtas in?"});
    dialogs.answers = {false};  // no save: the load goes on
    EXPECT_TRUE(OfferToSaveBeforeLoad(m));
    m.shown.SystemSaved = 1;  // nothing unsaved: no question
    dialogs.clear();
    EXPECT_TRUE(OfferToSaveBeforeLoad(m));
    // With nothing unsaved, no dialog of any kind is opened.
    EXPECT_TRUE(dialogs.log.empty());
}

// ---- Loading

TEST_F(SaveLoad, MissingFileIsNamedWithItsSystemExtension) {
    // The typed name is gone.txt, but the load looks for gone.V75, and the message names that
    // path.
    dialogs.files.push_back(path(QStringLiteral("gone.txt")));
    EXPECT_FALSE(LoadSystemFile(m));
    EXPECT_EQ(dialogs.texts(Kind::Information), QStringList{"Filen " + path(QStringLiteral("gone.V75")) + " finns ej."});
    // No second path is queued, so the dialog is cancelled and no further message appears.
    EXPECT_FALSE(LoadSystemFile(m));  // cancelled: nothing more said
    EXPECT_EQ(dialogs.texts(Kind::Information).size(), 1);
}

TEST_F(SaveLoad, LowerCaseExtensionIsFoundAndTheDialogRemembersIt) {
    m.SystemName = QStringLiteral("liten");
    // The system is written with a lower-case extension so that the load must find it under
    // another case.
    const QByteArray bytes = systemfile::WriteSystemFile(m);
    writeBytes(path(QStringLiteral("small.v75")), bytes);
    // Cleared so that the name seen afterwards can only come from the file.
    m.SystemName.clear();
    // "small.txt" is typed; the load finds small.v75 and remembers the path with the case actually
    // found on disk.
    dialogs.files.push_back(path(QStringLiteral("small.txt")));
    EXPECT_TRUE(LoadSystemFile(m));
    EXPECT_EQ(m.SystemName, QStringLiteral("liten"));
    EXPECT_EQ(m.OpenDialogRankFileName, path(QStringLiteral("small.v75")));
}

TEST_F(SaveLoad, FirstLineIsJudgedByItsFirstTenCharacters) {
    Lines ls = savedLines(m);
    // The header still matches because only its first ten characters, "V75 v11 ur", are compared.
    ls[0] = "V75 v11 urAnything";
    EXPECT_TRUE(loadLines(ls));
    EXPECT_EQ(m.shown.SingleRowsPresent, 0);
}

TEST_F(SaveLoad, GroupTokensCheckOnlyTheirOwnBoxAndEveryBoxEndsEnabled) {
    // One box is disabled before saving, so the load must enable it again.
    m.startNumberView.groupBoxEnabled[7] = false;
    Lines ls = savedLines(m);
    // In the group block, line at + 3·(box − 1) + (group − 1) holds the token for that box and
    // group. For example, box 3 of group 2 is at + 7.
    const int at = starts(ls)[24];
    ls[at + 3 * (3 - 1) + 1] = "a23";
    ls[at + 3 * (1 - 1) + 0] = "a12";  // the token of box 11 names box 12: unchecked
    // Box 100, group 3: at + 3·99 + 2 = at + 299. The token must name the same box.
    ls[at + 3 * (100 - 1) + 2] = "a3100";
    // Condition 1's line is read as active; condition 2's line, with its different text, is read
    // as inactive.
    ls[at + 308] = "1 aktiv";
    ls[at + 311] = "2 aktivt";
    EXPECT_TRUE(loadLines(ls));
    for (int g = 1; g <= 3; ++g)
        for (int c = 1; c <= 100; ++c)
            EXPECT_EQ(m.GroupConditionMember[g][c], (g == 2 && c == 3) || (g == 3 && c == 100) ? 1 : 0) << g << " " << c;
    for (int c = 1; c <= 100; ++c) EXPECT_TRUE(m.startNumberView.groupBoxEnabled[c]);
    EXPECT_EQ(m.GroupConditionActive[1], 1);
    EXPECT_EQ(m.GroupConditionActive[2], 0);
}

TEST_F(SaveLoad, BoundEditTextsAreTheBounds) {
    Lines ls = savedLines(m);
    const int at = starts(ls)[24];
    ls[at + 300] = "5";     // low 1
    ls[at + 306] = "7";     // the text of E1L wins, as its change handler runs after
    ls[at + 310] = "40";    // E2H
    EXPECT_TRUE(loadLines(ls));
    EXPECT_EQ(m.GroupConditionBounds[1].low, 7);
    // E2H's text, 40, becomes group condition 2's upper bound.
    EXPECT_EQ(m.GroupConditionBounds[2].high, 40);
}

TEST_F(SaveLoad, CommentsTakeZeroForEmptyAndKeepForty) {
    Lines ls = savedLines(m);
    // Block 25 holds the condition comments: at is start-number comment 1, at + 1 is point comment
    // 1, and at + 3 is point comment 2.
    const int at = starts(ls)[25];
    // Fifty characters are cut to the first forty on load.
    ls[at] = QByteArray(50, 'k');
    // "0" stands for an empty comment.
    ls[at + 1] = "0";
    // The file's bytes are read as Latin-1, so 0xE4 becomes ä.
    ls[at + 3] = "po\xE4ng";
    EXPECT_TRUE(loadLines(ls));
    EXPECT_EQ(m.StartNumberConditionComment[1], QString(40, QLatin1Char('k')));
    EXPECT_TRUE(m.PointConditionComment[1].isEmpty());
    EXPECT_EQ(m.PointConditionComment[2], QStringLiteral("poäng"));
}

TEST_F(SaveLoad, StoredTotalThatDiffersIsToldOnceAndTheLoadCompletes) {
    scenario::rankSmallField(m);
    Lines ls = savedLines(m);
    const QByteArray real = ls[329];  // block 5 line 6: FullSystemRows
    EXPECT_EQ(real, QByteArray::number(m.FullSystemRows));
    // 77 differs from the count that the load works out from the ranks.
    ls[329] = "77";
    // The model is reset so that every value checked afterwards comes from the load.
    scenario::start(m);
    EXPECT_TRUE(loadLines(ls));
    // The mismatch is reported by one notice, and the load still returns true.
    EXPECT_EQ(dialogs.texts(Kind::Notice), QStringList{"Något blev fel vid inläsningen. AVBRYT!"});
    // The recounted total replaces the stored 77, both in the model and in the Maxrader text.
    EXPECT_EQ(QByteArray::number(m.FullSystemRows), real);
    EXPECT_EQ(m.display.Maxrader, QString::fromLatin1(real));
}

TEST_F(SaveLoad, FileWithoutAStartListEmptiesTheOneInTheProgram) {
    // Saved from the start model, which has no start list.
    const Lines ls = savedLines(m);
    // The model is then given a start list with points, which the load must clear.
    scenario::startListWithPoints(m);
    const QString gameType = m.GameType;
    EXPECT_TRUE(loadLines(ls));
    EXPECT_EQ(m.StartListLoaded, 0);
    EXPECT_EQ(m.NoStartListInFile, 1);
    EXPECT_EQ(m.PointsPresent, 0);
    EXPECT_EQ(m.PublicSharesComplete, 0);
    // A file without a start list keeps the current game type.
    EXPECT_EQ(m.GameType, gameType);
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h) {
            EXPECT_EQ(m.PublicSharePercent[leg][h], 0);
            // Share texts go back to "0", not to empty.
            EXPECT_EQ(m.PublicShareTexts[leg][h], QStringLiteral("0"));
            EXPECT_TRUE(m.HorseNames[leg][h].isEmpty());
        }
}

TEST_F(SaveLoad, TrackNameOrGameCodeDecidesTheGameType) {
    scenario::startListWithPoints(m);
    // An imported page always has the code "RA75" and a plain track name.
    const struct {
        const char* track;
        const char* code;
        const char* type;
    } cases[] = {{"Solvalla Grand Slam 75", "V75", "ra75"}, {"Solvalla grand slam", "V75", "v75"}, {"Åby", "V75", "v75"},
                 {"Eskilstuna", "RA75", "ra75"},          {"Åby", "", "v75"}};
    for (const auto& c : cases) {
        m.TrackName = QString::fromUtf8(c.track);
        m.GameCode = QString::fromLatin1(c.code);
        const Lines ls = savedLines(m);
        // A value no case expects, so each load must set the type itself.
        m.GameType = QStringLiteral("x");
        EXPECT_TRUE(loadLines(ls));
        EXPECT_EQ(m.GameType, QString::fromLatin1(c.type)) << c.track;
        // The chart's leg headings name the pool.
        EXPECT_EQ(m.chart.legHeadings[7], QString::fromLatin1(c.type).toUpper() + QStringLiteral("-7")) << c.track;
    }
}

TEST_F(SaveLoad, SingleRowPriceFollowsTheGameType) {
    const struct {
        int rows;
        const char* type;
        const char* price;
    } cases[] = {{3, "v75", "1,50 kr"}, {4, "v75", "2 kr"}, {3, "ra75", "3"}};
    for (const auto& c : cases) {
        scenario::singleRows(m, c.rows);
        const Lines ls = savedLines(m);
        // The file has no start list, so the load keeps this game type and prices the rows by it.
        m.GameType = QString::fromLatin1(c.type);
        EXPECT_TRUE(loadLines(ls));
        EXPECT_EQ(m.display.Prisrader, QString::fromLatin1(c.price));
        // The coupon label shows the merged coupon count followed by " kup.".
        EXPECT_EQ(m.display.LabelKup, QString::fromLatin1("%1 kup.").arg(m.shown.MergedCouponCount));
    }
}

// A loaded coupon system shows its rows at the game's row price, as its build
// showed them, whatever price text the file kept (here one of ten times the
// stake, as a bet multiplier once gave it).
TEST_F(SaveLoad, ACouponSystemIsPricedFromItsRowsNotFromTheSavedText) {
    const struct {
        const char* game;
        bool conditioned;
        const char* price;
        int kronor, half;
    } cases[] = {{"v75", false, "13,50 kr", 13, 1}, {"v75", true, "13,50 kr", 13, 1}, {"ra75", false, "27 kr", 27, 0},
                 {"ra75", true, "27 kr", 27, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.game) + (c.conditioned ? " conditioned" : " plain"));
        scenario::start(m);
        // 3·3·3·1·1·1·1 = 27 rows.
        const char* const legs[7] = {"AAA", "AAA", "AAA", "A", "A", "A", "A"};
        scenario::rank(m, legs);
        m.GameType = QString::fromLatin1(c.game);
        // The conditioned and plain builds must give the same price.
        m.Vlkovrigt = c.conditioned;
        BuildMultiCouponSystemCommand(m);
        ASSERT_EQ(m.shown.SystemRowCount, 27);
        ASSERT_EQ(m.display.Prisrader, QString::fromLatin1(c.price));
        Lines ls = savedLines(m);
        // The price text is found by value, wherever it sits in the file.
        const auto at = std::find(ls.begin(), ls.end(), QByteArray(c.price));
        ASSERT_NE(at, ls.end());
        *at = "270 kr";
        // Zeroed so that the stake checked afterwards can only come from the load's repricing.
        m.shown.StakeKronor = 0;
        EXPECT_TRUE(loadLines(ls));
        EXPECT_EQ(m.shown.CouponSystemBuilt, 1);
        EXPECT_EQ(m.display.Prisrader, QString::fromLatin1(c.price));
        EXPECT_EQ(m.shown.StakeKronor, c.kronor);
        EXPECT_EQ(m.shown.StakeHalfKrona, c.half);
    }
}

TEST_F(SaveLoad, RowsArePackedAgainOnlyWhenTheFileSaysSo) {
    scenario::singleRows(m, 30);
    Lines ls = savedLines(m);
    ASSERT_NE(ls[1], "0");
    // "0" tells the load not to pack the rows into coupons, so the rows are shown as single rows,
    // 30 of them.
    ls[1] = "0";
    EXPECT_TRUE(loadLines(ls));
    EXPECT_EQ(m.shown.MergedCouponCount, 0);
    EXPECT_EQ(m.display.LabelKup, QStringLiteral("enkelrader"));
    EXPECT_EQ(m.display.LabelRadantal, QStringLiteral("30"));
    // Any nonzero value makes the load pack again.
    ls[1] = "12";
    EXPECT_TRUE(loadLines(ls));
    EXPECT_GT(m.shown.MergedCouponCount, 0);
}

TEST_F(SaveLoad, LoadedSelectionServesTheRebuildOnly) {
    scenario::abcdSystemWithPartialSelection(m);
    const Lines ls = savedLines(m);
    scenario::start(m);
    EXPECT_TRUE(loadLines(ls));
    // The flag is cleared after the load, while coupon 2's exclusion comes back from the file.
    EXPECT_EQ(m.KeepLoadedCouponSelection, 0);
    EXPECT_EQ(m.CouponIncluded[2], 0);
    // The user's next build selects every coupon again.
    BuildMultiCouponSystemCommand(m);
    for (int c = 1; c <= m.shown.StoredCouponCount; ++c) EXPECT_EQ(m.CouponIncluded[c], 1);
    // The rebuild lists every stored coupon again.
    EXPECT_EQ(m.CouponListCount, m.shown.StoredCouponCount);
}

TEST_F(SaveLoad, ConditionedSelectionIsKeptAndTheSwitchesDoNotUnbuildIt) {
    scenario::conditionedSystem(m);
    // Coupon 1 is left out before saving.
    m.CouponIncluded[1] = 0;
    const Lines ls = savedLines(m);
    scenario::start(m);
    m.CBUtdelning = true;  // differs from the file
    EXPECT_TRUE(loadLines(ls));
    EXPECT_EQ(m.shown.CouponSystemBuilt, 1);
    // A system that has just been loaded counts as saved.
    EXPECT_EQ(m.shown.SystemSaved, 1);
    // The switch takes the file's value, and that change does not clear the built system.
    EXPECT_FALSE(m.CBUtdelning);
    EXPECT_EQ(m.CouponIncluded[1], 0);
    EXPECT_EQ(m.CouponIncluded[2], 1);
    // With coupon 1 left out, the list begins at coupon 2.
    EXPECT_EQ(m.CouponList[1], 2);
    EXPECT_EQ(m.CouponListCount, m.shown.StoredCouponCount - 1);
}

TEST_F(SaveLoad, ReservesPassTheReserveSettingsCheck) {
    Lines ls = savedLines(m);
    // The reserve block; leg 1's settings begin 8 lines in, and each leg takes 47 lines.
    const int at = starts(ls)[13];
    ls[at] = "7";                 // no such mode
    ls[at + 8] = "3";             // leg 1, label 1 in slot 3: slot 3 twice
    ls[at + 8 + 47 + 2] = "0";    // leg 2, order slot 1 empty
    ls[at + 8 + 45] = "16";       // leg 1's first fixed reserve
    EXPECT_TRUE(loadLines(ls));
    // An unknown mode is replaced by 4.
    EXPECT_EQ(m.ReserveMode, 4);
    EXPECT_EQ(m.display.LabelRes, QStringLiteral("L"));
    for (int j = 1; j <= 15; ++j) {
        // A slot used twice resets leg 1's slots to 1 to 15, and an empty order slot resets leg
        // 2's order the same way.
        EXPECT_EQ(m.ReserveLabelSlots[1][j], j);
        EXPECT_EQ(m.ReserveOrder[2][j], j);
    }
    // The reset marks leg 1 as waiting to be regrouped.
    EXPECT_EQ(m.ReserveRegroupPending[1], 1);
    // 16 is out of range and is stored as 15.
    EXPECT_EQ(m.FixedReserves[1][1], 15);
}

TEST_F(SaveLoad, RanksRecountTheirFlagsAndCounts) {
    scenario::rankSmallField(m);
    Lines ls = savedLines(m);
    // Leg 1: a wrong count and a stray member flag; the ranks themselves decide.
    ls[335 + 16] = "9";
    ls[335 + 16 + 5] = "1";
    scenario::start(m);
    EXPECT_TRUE(loadLines(ls));
    // The count becomes 2, as the ranks give, and the stray flag becomes 0.
    EXPECT_EQ(m.HorseRanks[1].b[1][0], 2);
    EXPECT_EQ(m.HorseRanks[1].b[1][5], 0);
    // The horse count shown is the recounted one.
    EXPECT_EQ(m.display.Antalkusar, QStringLiteral("17"));
}

TEST_F(SaveLoad, CaptionsNameTheLoadedGame) {
    const Lines without = savedLines(m);
    scenario::startListWithPoints(m);
    m.GameCode = QStringLiteral("V75");
    m.TrackName = QStringLiteral("Åby");
    const Lines with = savedLines(m);

    EXPECT_TRUE(loadLines(with));
    // With a start list, the main caption contains the game code, the track and the race date.
    EXPECT_EQ(m.display.mainCaption, QStringLiteral("Quorel för V75 version 20.2          V75 Åby 2024-03-02          www.quorel.se"));
    EXPECT_EQ(m.results.chartLabel1, QStringLiteral("V75 Åby"));
    EXPECT_EQ(m.results.chartLabel2, QStringLiteral("2024-03-02"));
    EXPECT_FALSE(m.results.chartLabel3Visible);

    // A file without a start list gives the short caption.
    EXPECT_TRUE(loadLines(without));
    EXPECT_EQ(m.display.mainCaption, QStringLiteral("Quorel för V75, version 20.2     www.quorel.se"));
    // The chart labels keep their earlier text.
    EXPECT_EQ(m.results.chartLabel1, QStringLiteral("V75 Åby"));  // kept from before
}

// A round belongs to the rows it was saved with: a load whose rebuild is
// cancelled brings neither back, and the next save writes no round.
TEST_F(SaveLoad, ARebuildCancelledDuringTheLoadBringsNoRound) {
    scenario::conditionedSystem(m);
    ASSERT_EQ(m.shown.CouponSystemBuilt, 1);
    // Every leg's result and one payout are set, so the saved file holds a non-empty round.
    for (int leg = 1; leg <= 7; ++leg) m.CorrectRow[leg] = 1;
    m.PayoutPerRow[7] = 4711;
    dialogs.files.push_back(path(QStringLiteral("round")));
    ASSERT_TRUE(SaveRoundWithSystem(m));
    const Lines saved = layout::lines(readBytes(path(QStringLiteral("round.V75"))));

    // Once with a complete rebuild during the load and once with a cancelled one.
    for (const bool cancel : {false, true}) {
        SCOPED_TRACE(cancel ? "cancelled" : "whole");
        scenario::start(m);
        {
            // The progress callback returns `cancel` on each call, and true stops the rebuild that
            // the load starts.
            ScopedBuildProgress press([cancel](int) { return cancel; });
            // The load reports success even when its rebuild is cancelled.
            EXPECT_TRUE(loadLines(saved));
        }
        EXPECT_EQ(m.shown.CouponSystemBuilt, cancel ? 0 : 1);
        EXPECT_EQ(m.shown.RoundSaved, cancel ? 0 : 1);
        EXPECT_EQ(m.shown.FileHasRoundData, cancel ? 0 : 1);
        const Lines again = savedLines(m);
        // Saving again writes "EjSparaomg" when the round was dropped and "Sparaomg" when it was
        // kept.
        EXPECT_EQ(again[starts(again)[21]], cancel ? "EjSparaomg" : "Sparaomg");
    }
}
