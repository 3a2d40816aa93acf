// Every reader and writer of the program's files against the faults of the
// place it works in: a disk that takes no more bytes, a pipe or a device in
// the place of a file, a file far larger than any the program writes, and a
// file that another program rewrites while it is read.
// Each case runs in a child process, so that a write-size limit stays there
// and a reader that hangs is ended by an alarm instead of hanging the tests.

#include "ChildProcess.h"
#include "ModelTest.h"
#include "Printers.h"
#include "TestEnv.h"

#include "conditions/PointConditions.h"
#include "conditions/PointsFile.h"
#include "grading/Grading.h"
#include "grading/Ledger.h"
#include "model/DataFolder.h"
#include "model/SettingsFiles.h"
#include "model/TextFile.h"
#include "model/UserFiles.h"
#include "output/AtgFile.h"
#include "output/OwnTextFiles.h"
#include "output/PaperCouponSettingsFile.h"
#include "output/PrintSettingsFile.h"
#include "output/TextReport.h"
#include "output/VeikkausFile.h"
#include "shell/MainCommands.h"
#include "shell/MainLifecycle.h"
#include "startlist/GuideSetting.h"
#include "startlist/StartListFiles.h"
#include "systemfile/CommentFile.h"
#include "systemfile/SystemFile.h"
#include "systemfile/SystemFileWriter.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Kind = RecordingDialogs::Kind;

bool shown(const RecordingDialogs& d, Kind kind, const QString& text) {
    for (const auto& e : d.log)
        if (e.kind == kind && (text.isEmpty() || e.text == text)) return true;
    return false;
}

// Whether a case's message, when it has one, was shown; if not, the
// messages that were are printed.
bool messageShown(const RecordingDialogs& d, const std::optional<Kind>& kind, const QString& text) {
    if (!kind || shown(d, *kind, text)) return true;
    for (const auto& e : d.log) std::fprintf(stderr, "  shown: %s\n", qPrintable(e.text));
    return false;
}

QByteArray raw(const void* p, size_t n) { return QByteArray(static_cast<const char*>(p), static_cast<qsizetype>(n)); }

class FileFaultsTest : public ModelTest<> {
protected:
    FileFaultsTest() {
        QDir().mkpath(data.folder());
        m.DataFolder = data.folder();
    }
    QString path(const QString& name) const { return data.file(name); }

    ScopedDataFolder data;
};

// ---------------------------------------------------------------- writers

struct WriterCase {
    const char* name;
    QString file;  // the file the writer replaces, in the data folder
    // Runs the writer; true when it reported success.
    std::function<bool(Model&, RecordingDialogs&, const QString& file)> write;
    std::optional<Kind> kind;  // the failure message, when its caller shows one
    QString message;  // empty: any text of that kind
    QString empty = {};  // a file the writer writes first, standing empty
};

constexpr std::optional<Kind> kNone;  // no message is shown

// The save dialog answers `file`, and the question whether to write over it yes.
void chosenForSaving(RecordingDialogs& d, const QString& file) {
    d.files.push_back(file);
    d.answers.push_back(true);
}

bool noticeFree(const RecordingDialogs& d) { return !shown(d, Kind::Notice, userfiles::kMsgAdminRights) && !shown(d, Kind::Error, {}); }

const std::vector<WriterCase>& writerCases() {
    static const std::vector<WriterCase> cases = {
        {"guide setting", settings::kStartruta,
         [](Model& m, RecordingDialogs& d, const QString&) {
             SetStartListGuideBox(m, !m.StartListGuideBoxTicked);
             return !shown(d, Kind::Error, {});
         },
         Kind::Error, {}},
        {"first run's guide file", settings::kStartruta,
         [](Model& m, RecordingDialogs&, const QString&) { return settings::writeStartruta(m, true); }, kNone, {}},
        {"window colours", settings::kFerginst, [](Model& m, RecordingDialogs&, const QString&) { return settings::writeFerginst(m); },
         kNone, {}},
        {"chart settings", settings::kGrafinst, [](Model& m, RecordingDialogs&, const QString&) { return settings::writeGrafinst(m); },
         kNone, {}},
        {"start-list offsets", settings::kListOffsets,
         [](Model& m, RecordingDialogs&, const QString&) { return settings::writeListOffsets(m); }, kNone, {}},
        {"system printout settings", printsettings::kFile,
         [](Model& m, RecordingDialogs&, const QString&) { return printsettings::Write(m, false); }, kNone, {}},
        {"paper-coupon settings", QStringLiteral("ninstV75.kup"),
         [](Model& m, RecordingDialogs&, const QString&) { return papercoupons::WriteSettings(m, false); }, kNone, {}},
        {"own text settings", owntext::kSettingsFile,
         [](Model& m, RecordingDialogs&, const QString&) { return owntext::Save(m.ownText, m.DataFolder); }, kNone, {}},
        {"system file", QStringLiteral("s.V75"),
         [](Model& m, RecordingDialogs& d, const QString& file) {
             chosenForSaving(d, file);
             return SaveSystemFile(m);
         },
         Kind::Notice, userfiles::kMsgAdminRights},
        {"comment", QStringLiteral("c.kom"),
         [](Model& m, RecordingDialogs& d, const QString& file) {
             chosenForSaving(d, file);
             return comment::SaveComment(m, QStringLiteral("En kommentar"), comment::Encoding::Cp1252, comment::Font{});
         },
         Kind::Notice, userfiles::kMsgAdminRights},
        {"comment font", comment::kFontFile,
         [](Model& m, RecordingDialogs& d, const QString& file) {
             // The comment itself is empty and stays so; its font file is next.
             chosenForSaving(d, QFileInfo(file).path() + QStringLiteral("/empty.kom"));
             return comment::SaveComment(m, QString(), comment::Encoding::Cp1252, comment::Font{});
         },
         Kind::Notice, userfiles::kMsgAdminRights, QStringLiteral("empty.kom")},
        {"ledger", QStringLiteral("l.eko"),
         [](Model& m, RecordingDialogs& d, const QString& file) {
             chosenForSaving(d, file);
             QString last;
             return ledger::SaveLedger(m, ledger::Cells{}, last);
         },
         Kind::Notice, userfiles::kMsgAdminRights},
        {"points file", QStringLiteral("p.str"),
         [](Model& m, RecordingDialogs& d, const QString& file) {
             chosenForSaving(d, file);
             SavePointsFile(m);
             return noticeFree(d);
         },
         Kind::Notice, userfiles::kMsgAdminRights},
        {"own order", QStringLiteral("o.odg"),
         [](Model& m, RecordingDialogs& d, const QString& file) {
             chosenForSaving(d, file);
             SaveOwnOrderFile(m);
             return noticeFree(d);
         },
         Kind::Notice, userfiles::kMsgAdminRights},
        {"start-list CSV", QStringLiteral("s.csv"),
         [](Model& m, RecordingDialogs& d, const QString& file) {
             m.StartListLoaded = 1;
             chosenForSaving(d, file);
             ExportStartListCsv(m);
             return noticeFree(d);
         },
         Kind::Notice, userfiles::kMsgAdminRights},
        {"text report", QStringLiteral("r.txt"),
         [](Model& m, RecordingDialogs& d, const QString& file) {
             chosenForSaving(d, file);
             return textreport::SaveReportFile(m, {QStringLiteral("rad 1"), QStringLiteral("rad 2")}, std::nullopt, {}).has_value();
         },
         Kind::Notice, userfiles::kMsgAdminRights},
        {"result report", QStringLiteral("resultat.txt"),
         [](Model& m, RecordingDialogs& d, const QString& file) {
             grading::GradeSystem(m);
             chosenForSaving(d, file);
             grading::SaveResultFile(m);
             return noticeFree(d);
         },
         Kind::Notice, userfiles::kMsgAdminRights},
        {"Veikkaus file", QStringLiteral("v.txt"),
         [](Model& m, RecordingDialogs& d, const QString& file) {
             chosenForSaving(d, file);
             return veikkaus::SaveVeikkausFile(m, {QStringLiteral("Yht;0;0,00")}).has_value();
         },
         Kind::Error, {}},
        {"file-betting XML", atgfile::XmlFileName(QStringLiteral("a.xml"), 0x1234),
         [](Model& m, RecordingDialogs& d, const QString& file) {
             chosenForSaving(d, QFileInfo(file).path() + QStringLiteral("/a.xml"));
             atgfile::AtgFileContent c;
             c.lines = QStringList{QStringLiteral("<?xml version=\"1.0\"?>"), QStringLiteral("<a/>")};
             c.crc = 0x1234;
             return atgfile::SaveAtgFile(m, c, false).has_value();
         },
         Kind::Notice, userfiles::kMsgAdminRights},
    };
    return cases;
}

// A write that meets a full disk (a file-size limit of two bytes, past which
// every write fails with EFBIG) reports failure with its message, leaves the
// old file byte for byte and no other file beside it.
TEST_F(FileFaultsTest, WriterOnAFullDiskFailsAndKeepsTheOldFile) {
    const QByteArray old = QByteArrayLiteral("gammal fil\r\n");
    for (const WriterCase& c : writerCases()) {
        SCOPED_TRACE(c.name);
        for (const QString& name : QDir(data.folder()).entryList(QDir::Files)) QFile::remove(path(name));
        writeBytes(path(c.file), old);
        if (!c.empty.isEmpty()) writeBytes(path(c.empty), {});
        const auto before = folderBytes(data.folder());
        const std::string how = runInChild([&] {
            if (!limitFileSize(2)) return 9;
            if (c.write(m, dialogs, path(c.file))) return 1;
            if (!messageShown(dialogs, c.kind, c.message)) return 2;
            return 0;
        });
        EXPECT_EQ(how, "exit 0") << "exit 1: reported success, exit 2: its message was not shown";
        EXPECT_EQ(folderBytes(data.folder()), before);
    }
}

// Without the limit every case of the table writes, so that the failures
// above are the disk's and not the table's.
TEST_F(FileFaultsTest, WriterTableWritesWhenTheDiskHasRoom) {
    for (const WriterCase& c : writerCases()) {
        SCOPED_TRACE(c.name);
        writeBytes(path(c.file), QByteArrayLiteral("gammal fil\r\n"));
        dialogs.clear();
        EXPECT_TRUE(c.write(m, dialogs, path(c.file)));
        EXPECT_NE(readBytes(path(c.file)), QByteArrayLiteral("gammal fil\r\n"));
    }
}

// ---------------------------------------------------------------- readers

struct ReaderCase {
    const char* name;
    QString file;  // the file the reader reads, in the data folder
    qint64 bound;
    // Content the reader would take (padded to pass the bound); it may lay
    // the files the reader needs beside it.
    std::function<QByteArray(Model&)> valid;
    std::function<void(Model&, RecordingDialogs&, const QString& file)> read;
    // The part of the model the reader would change.
    std::function<QByteArray(const Model&)> state;
    std::optional<Kind> kind;  // its refusal, or kNone when the reader refuses silently
    QString message;  // "%1" in it stands for the shared reader's reason
};

QByteArray lines(const QStringList& l) { return textfile::encode(l); }
void open(RecordingDialogs& d, const QString& file) { d.files.push_back(file); }

const std::vector<ReaderCase>& readerCases() {
    // Readers that return what they read instead of storing it leave it in
    // the model's caption text, where the table looks.
    const auto carried = [](const Model& m) { return m.display.mainCaption.toUtf8(); };
    static const std::vector<ReaderCase> cases = {
        {"guide setting at start", settings::kStartruta, textfile::kReadBound,
         [](Model&) { return lines({settings::kHideGuide}); }, [](Model& m, RecordingDialogs&, const QString&) { MainFormCreate(m); },
         [](const Model& m) { return QByteArray::number(m.ShowGuideAtStart); }, Kind::Error,
         QStringLiteral("Startruta.txt kunde inte läsas: %1")},
        {"window colours at start", settings::kFerginst, textfile::kReadBound, [](Model&) { return lines({"1", "2", "3"}); },
         [](Model& m, RecordingDialogs&, const QString&) { MainFormCreate(m); },
         // Start-up gives the colours their defaults in any case; the file's own are the mark.
         [](const Model& m) { return QByteArray(m.PointConditionFormColor == 1 ? "read" : ""); },
         Kind::Error, QStringLiteral("ferginst.txt kunde inte läsas: %1")},
        {"chart settings", settings::kGrafinst, textfile::kReadBound,
         [](Model& m) {
             m.ShowReducedSeries = 0;
             m.ReducedSeriesColour = QStringLiteral("clRed");
             return lines(settings::grafinstLines(m));
         },
         [](Model& m, RecordingDialogs&, const QString&) { settings::readGrafinst(m); },
         [](const Model& m) { return settings::grafinstLines(m).join('|').toUtf8(); }, kNone, {}},
        {"start-list offsets", settings::kListOffsets, textfile::kReadBound, [](Model&) { return lines({"7", "8"}); },
         [](Model& m, RecordingDialogs&, const QString&) { ReadStartListWindowOffsets(m); },
         [](const Model& m) {
             return QByteArray::number(m.StartListWindowTopOffset) + ' ' + QByteArray::number(m.StartListWindowLeftOffset);
         },
         kNone, {}},
        {"version address", settings::kVersionAddress, textfile::kReadBound,
         [](Model&) { return lines({"https://example.org/v.txt"}); },
         [](Model& m, RecordingDialogs&, const QString&) {
             const QString a = settings::versionNoticeAddress(m);
             if (a != settings::kDefaultVersionNoticeAddress) m.display.mainCaption = a;
         },
         carried, kNone, {}},
        {"schema address", settings::kSchemaAddress, textfile::kReadBound,
         [](Model&) { return lines({"https://example.org/schema"}); },
         [](Model& m, RecordingDialogs&, const QString&) {
             const QString a = settings::schemaAddress(m);
             if (a != settings::kDefaultSchemaAddress) m.display.mainCaption = a;
         },
         carried, kNone, {}},
        {"operator page", QStringLiteral("spelsida.txt"), textfile::kReadBound,
         [](Model&) { return lines({"https://example.org/"}); },
         [](Model& m, RecordingDialogs&, const QString&) {
             const QString a = commands::OperatorPageAddress(m);
             if (a != commands::kDefaultOperatorPage) m.display.mainCaption = a;
         },
         carried, kNone, {}},
        {"system printout settings", printsettings::kFile, textfile::kReadBound,
         [](Model& m) {
             m.systemPrint.font.setPointSize(17);
             return lines(printsettings::Lines(m.systemPrint, true));
         },
         [](Model& m, RecordingDialogs&, const QString&) { printsettings::Read(m); },
         [](const Model& m) { return printsettings::Lines(m.systemPrint, false).join('|').toUtf8(); }, kNone, {}},
        {"paper-coupon settings", QStringLiteral("ninstV75.kup"), textfile::kReadBound,
         [](Model& m) {
             m.paperCoupon.topMargin = 321;
             return lines(papercoupons::SettingsLines(m, false));
         },
         [](Model& m, RecordingDialogs&, const QString&) { papercoupons::ReadSettings(m); },
         [](const Model& m) { return papercoupons::SettingsLines(m, false).join('|').toUtf8(); }, kNone, {}},
        {"own text", owntext::kTextFile, textfile::kReadBound,
         [](Model& m) {
             writeBytes(m.DataFolder + owntext::kSettingsFile, lines(owntext::SettingsLines(m.ownText)));
             return QByteArrayLiteral("Egen text");
         },
         [](Model& m, RecordingDialogs&, const QString&) { owntext::Read(m.ownText, m.DataFolder); },
         [](const Model& m) { return m.ownText.text.toUtf8(); }, kNone, {}},
        {"system file", QStringLiteral("s.V75"), 64 * 1024 * 1024,
         [](Model& m) {
             m.SystemName = QStringLiteral("Ur filen");
             return systemfile::WriteSystemFile(m);
         },
         [](Model& m, RecordingDialogs&, const QString& file) { LoadSystemFileFrom(m, file); },
         [](const Model& m) { return systemfile::WriteSystemFile(const_cast<Model&>(m)); }, Kind::Information, kMsgSystemNotRead},
        {"ledger", QStringLiteral("l.eko"), textfile::kReadBound,
         [](Model&) {
             ledger::Cells cells{};
             cells[1][1] = QStringLiteral("Insats");
             return lines(ledger::LedgerLines(cells));
         },
         [](Model& m, RecordingDialogs& d, const QString& file) {
             static ledger::Cells cells{};
             QString last;
             open(d, file);
             ledger::FetchLedger(m, cells, last);
             m.display.mainCaption = cells[1][1];
         },
         carried, Kind::Error, {}},
        {"comment", QStringLiteral("c.kom"), textfile::kReadBound, [](Model&) { return QByteArrayLiteral("En kommentar"); },
         [](Model& m, RecordingDialogs& d, const QString& file) {
             open(d, file);
             comment::Font font;
             const auto got = comment::FetchComment(m, font);
             if (got) m.display.mainCaption = got->text;
         },
         carried, kNone, {}},
        {"points file (condition)", QStringLiteral("p.str"), textfile::kReadBound,
         [](Model& m) {
             m.PointConditionPoints[CurrentPointConditionNumber(m)][1][1] = 9;
             return lines(PointsFileLines(m, CurrentPointConditionNumber(m), QLatin1Char(',')));
         },
         [](Model& m, RecordingDialogs& d, const QString& file) {
             open(d, file);
             LoadPointsFile(m);
         },
         [](const Model& m) { return PointsFileLines(m, CurrentPointConditionNumber(m), QLatin1Char(',')).join('|').toUtf8(); },
         Kind::Information, QStringLiteral("Strecken kunde inte läsas in. Filen kunde inte öppnas.")},
        {"points (start list)", QStringLiteral("q.str"), textfile::kReadBound,
         [](Model&) {
             QStringList l;
             for (int i = 0; i < 105; ++i) l << QStringLiteral("3");
             return lines(l);
         },
         [](Model& m, RecordingDialogs& d, const QString& file) {
             open(d, file);
             ReadPointsFile(m);
         },
         [](const Model& m) { return raw(&m.HorsePoints, sizeof m.HorsePoints) + char(m.PointsPresent); }, Kind::Error, {}},
        {"own order", QStringLiteral("o.odg"), textfile::kReadBound,
         [](Model& m) {
             for (int leg = 1; leg <= 7; ++leg)
                 for (int p = 1; p <= 15; ++p) m.DisplayOrder[leg][p] = 16 - p;
             return lines(startlist::OwnOrderLines(m));
         },
         [](Model& m, RecordingDialogs& d, const QString& file) {
             open(d, file);
             LoadOwnOrderFile(m);
         },
         [](const Model& m) { return raw(&m.DisplayOrder, sizeof m.DisplayOrder) + m.Lordning.toUtf8(); }, kNone, {}},
        {"text report", QStringLiteral("r.txt"), textfile::kReadBound, [](Model&) { return lines({"Rapport"}); },
         [](Model& m, RecordingDialogs& d, const QString& file) {
             open(d, file);
             if (const auto got = textreport::LoadReportFile(m, {})) m.display.mainCaption = got->lines.join('|');
         },
         carried, Kind::Error, {}},
    };
    return cases;
}

enum class Fault { Pipe, DeviceLink, PastBound, KeepsChanging };

const char* faultName(Fault f) {
    switch (f) {
    case Fault::Pipe: return "a pipe";
    case Fault::DeviceLink: return "a link to /dev/zero";
    case Fault::PastBound: return "one byte past its bound";
    case Fault::KeepsChanging: return "a file rewritten while every time it is read";
    }
    return "";
}

// The shared reader's reason for refusing the fault.
QString faultReason(Fault f, qint64 bound) {
    switch (f) {
    case Fault::Pipe:
    case Fault::DeviceLink: return QStringLiteral("ingen vanlig fil");
    case Fault::PastBound: return QStringLiteral("filen är större än %1 byte").arg(bound);
    case Fault::KeepsChanging: return QStringLiteral("filen ändrades medan den lästes");
    }
    return {};
}

// Cuts the file to nothing and writes it again, as copying over it does; a
// sync tool then gives it the source's modification time.
void rewriteInPlace(const QString& file, const QByteArray& bytes, const QDateTime& modified = {}) {
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
    f.write(bytes);
    f.flush();
    if (modified.isValid()) f.setFileTime(modified, QFileDevice::FileModificationTime);
}

// Sets the shared reader's hook for the life of the object.
struct BetweenReads {
    explicit BetweenReads(std::function<void(const QString&)> hook) { textfile::setBetweenReadsHook(std::move(hook)); }
    ~BetweenReads() { textfile::setBetweenReadsHook({}); }
};

// A pipe, a link to a device, a file one byte past the reader's bound and a
// file that another program rewrites in place while every time it is read are
// each refused, with the reader's own message, and change nothing.
TEST_F(FileFaultsTest, ReaderRefusesWhatIsNoSteadyFileOfItsSize) {
    // Only the children read, so each starts from this same model.
    Model& fresh = m;
    for (const ReaderCase& c : readerCases()) {
        for (const Fault fault : {Fault::Pipe, Fault::DeviceLink, Fault::PastBound, Fault::KeepsChanging}) {
            SCOPED_TRACE(std::string(c.name) + " with " + faultName(fault));
            for (const QString& name : QDir(data.folder()).entryList(QDir::Files | QDir::System)) QFile::remove(path(name));
            const QByteArray file = QFile::encodeName(path(c.file));
            if (fault == Fault::Pipe) ASSERT_EQ(mkfifo(file.constData(), 0600), 0);
            if (fault == Fault::DeviceLink) ASSERT_EQ(symlink("/dev/zero", file.constData()), 0);
            Model source;
            source.DataFolder = data.folder();
            QByteArray bytes = c.valid(source);
            if (fault == Fault::PastBound) {
                ASSERT_LE(bytes.size(), c.bound);
                bytes.append(QByteArray(c.bound + 1 - bytes.size(), '\n'));
                writeBytes(path(c.file), bytes);
            }
            if (fault == Fault::KeepsChanging) writeBytes(path(c.file), bytes);
            const QString message = c.message.contains(QLatin1String("%1")) ? c.message.arg(faultReason(fault, c.bound)) : c.message;
            const std::string how = runInChild([&] {
                // The same content each time, which the reader would take, but
                // a time of its own, so that the change shows however coarse the
                // file system's clock is.
                qint64 rewrites = 0;
                const BetweenReads hook([&](const QString& read) {
                    if (fault != Fault::KeepsChanging || read != path(c.file)) return;
                    rewriteInPlace(read, bytes, QDateTime::fromSecsSinceEpoch(1000000000 + ++rewrites));
                });
                const QByteArray before = c.state(fresh);
                c.read(fresh, dialogs, path(c.file));
                if (c.state(fresh) != before) return 1;
                if (!messageShown(dialogs, c.kind, message)) return 2;
                return 0;
            });
            EXPECT_EQ(how, "exit 0") << "exit 1: the model changed, exit 2: its refusal was not shown";
        }
    }
}

// The same files within the bound are read, so that the refusals above are
// the faults' and not the table's.
TEST_F(FileFaultsTest, ReaderTableReadsTheFileWithinItsBound) {
    for (const ReaderCase& c : readerCases()) {
        SCOPED_TRACE(c.name);
        for (const QString& name : QDir(data.folder()).entryList(QDir::Files)) QFile::remove(path(name));
        Model fresh;
        fresh.setDialogs(&dialogs);
        fresh.DataFolder = data.folder();
        Model source;
        source.DataFolder = data.folder();
        writeBytes(path(c.file), c.valid(source));
        const QByteArray before = c.state(fresh);
        c.read(fresh, dialogs, path(c.file));
        EXPECT_NE(c.state(fresh), before);
    }
}

// The shared reader itself: the bound holds to the byte, a pipe is refused
// without waiting for a writer, and a device is not read at all.
TEST(ReadBytes, RefusesAllButARegularFileWithinTheBound) {
    QTemporaryDir dir;
    const QString file = dir.filePath("f.txt");
    writeBytes(file, QByteArray(100, 'x'));
    QString error;
    EXPECT_EQ(textfile::readBytes(file, 100, &error), QByteArray(100, 'x'));
    EXPECT_FALSE(textfile::readBytes(file, 99, &error));
    EXPECT_EQ(error, QStringLiteral("filen är större än 99 byte"));
    const QString fifo = dir.filePath("pipe");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString device = dir.filePath("zero");
    ASSERT_EQ(symlink("/dev/zero", QFile::encodeName(device).constData()), 0);
    for (const QString& p : {fifo, device, dir.path()}) {
        SCOPED_TRACE(p.toStdString());
        EXPECT_EQ(runInChild([&] {
                      QString why;
                      return !textfile::readBytes(p, 100, &why) && why == QStringLiteral("ingen vanlig fil") ? 0 : 1;
                  }),
                  "exit 0");
    }
    EXPECT_FALSE(textfile::readBytes(dir.filePath("none"), 100, &error));
    EXPECT_EQ(error, QStringLiteral("filen finns ej"));
}

// Writes the file again in place with bytes of the same size and gives it
// back its exact times, as a copy that keeps times does: only the change
// time tells the contents apart, and it is set again until the file
// system's clock has moved past the one it had.
void rewriteKeepingTimes(const QString& file, const QByteArray& bytes) {
    const QByteArray name = QFile::encodeName(file);
    struct stat old;
    if (::stat(name.constData(), &old) != 0) return;
    rewriteInPlace(file, bytes);
    const struct timespec times[2] = {old.st_atim, old.st_mtim};
    struct stat now;
    do {
        if (::utimensat(AT_FDCWD, name.constData(), times, 0) != 0 || ::stat(name.constData(), &now) != 0) return;
    } while (now.st_ctim.tv_sec == old.st_ctim.tv_sec && now.st_ctim.tv_nsec == old.st_ctim.tv_nsec);
}

// Sets the shared reader's stamp hook for the life of the object.
struct StampHook {
    explicit StampHook(std::function<std::optional<textfile::Stamp>(const std::optional<textfile::Stamp>&)> hook) {
        textfile::setStampHook(std::move(hook));
    }
    ~StampHook() { textfile::setStampHook({}); }
};

constexpr qint64 kHourNs = 3600LL * 1000000000;

// The stamps the reader goes by in a case.
enum class Stamps {
    Aged,  // the real ones, changed an hour ago: the stamp alone decides
    Still,  // the first one found, kept, as a clock too coarse to move would
    StillInFuture,  // the same an hour ahead of the clock
};

std::function<std::optional<textfile::Stamp>(const std::optional<textfile::Stamp>&)> stampsOf(Stamps stamps) {
    if (stamps == Stamps::Aged)
        return [](std::optional<textfile::Stamp> found) {
            if (found) found->changed -= kHourNs;
            return found;
        };
    return [first = std::optional<textfile::Stamp>(), stamps](const std::optional<textfile::Stamp>& found) mutable {
        if (!first && found) {
            first = found;
            if (stamps == Stamps::StillInFuture) first->changed += kHourNs;
        }
        return first;
    };
}

// A file whose stamp moved while it was read is read once more, whole; one
// whose stamp moved during that reading too is refused. A file changed
// lately (or stamped in the future) is read twice and taken only when both
// readings agree, since its stamp may not show a rewrite; one nobody changed
// lately is read once. The hook runs after every piece (64 KiB).
TEST(ReadBytes, ReadsAFileChangedWhileReadOnceMore) {
    QTemporaryDir dir;
    const QString file = dir.filePath("f.txt");
    const QString target = dir.filePath("mål.txt");
    const QByteArray old(200 * 1024, 'a'), same(200 * 1024, 'b');
    using Change = std::function<void(const QString&, int call)>;
    const Change none = [](const QString&, int) {};
    // The same size with another content at the start of every reading.
    const Change everyReading = [](const QString& p, int call) {
        if (call % 4 == 1) rewriteInPlace(p, QByteArray(200 * 1024, char('a' + (call + 3) / 4)));
    };
    struct Case {
        const char* what;
        Stamps stamps;
        QByteArray before;
        Change change;
        std::optional<QByteArray> read;  // nullopt: refused
        int calls;  // pieces read over all the readings
        bool viaLink = false;  // the path is a link to the file
    };
    const Case cases[] = {
        {"unchanged", Stamps::Aged, old, none, old, 4},
        // Without a second reading this gives the first 64 KiB of the old file
        // and the rest of the new.
        {"same size and an older time", Stamps::Aged, old,
         [&](const QString& p, int call) {
             if (call == 1) rewriteInPlace(p, same, QDateTime::currentDateTime().addSecs(-60));
         },
         same, 8},
        {"same size with its exact time restored", Stamps::Aged, old,
         [&](const QString& p, int call) {
             if (call == 1) rewriteKeepingTimes(p, same);
         },
         same, 8},
        {"cut shorter", Stamps::Aged, "gammal fil\r\n",
         [](const QString& p, int call) {
             if (call == 1) rewriteInPlace(p, "ny\r\n");
         },
         QByteArray("ny\r\n"), 2},
        {"replaced by a renamed file", Stamps::Aged, "gammal fil\r\n",
         [&](const QString& p, int call) {
             if (call != 1) return;
             writeBytes(dir.filePath("ny"), "ny fil\r\n");
             std::rename(QFile::encodeName(dir.filePath("ny")).constData(), QFile::encodeName(p).constData());
         },
         QByteArray("ny fil\r\n"), 2},
        // The file read stays as it was; only the path names another.
        {"a link turned to another file", Stamps::Aged, "gammal fil\r\n",
         [&](const QString& p, int call) {
             if (call != 1) return;
             writeBytes(dir.filePath("annan.txt"), "annan fil\r\n");
             symlink("annan.txt", QFile::encodeName(dir.filePath("ny länk")).constData());
             std::rename(QFile::encodeName(dir.filePath("ny länk")).constData(), QFile::encodeName(p).constData());
         },
         QByteArray("annan fil\r\n"), 2, true},
        // Shorter than what each reading has reached, so that it never reads on.
        {"changed every time", Stamps::Aged, "gammal fil\r\n",
         [](const QString& p, int call) { rewriteInPlace(p, call % 2 ? "xx" : "x"); }, std::nullopt, 2},
        {"changed lately, unchanged", Stamps::Still, old, none, old, 8},
        {"stamped in the future, unchanged", Stamps::StillInFuture, old, none, old, 8},
        // The first reading is the mix, the second disagrees, the third agrees.
        {"changed lately, rewritten unseen", Stamps::Still, old,
         [&](const QString& p, int call) {
             if (call == 1) rewriteInPlace(p, same);
         },
         same, 12},
        {"changed lately, rewritten unseen in every reading", Stamps::Still, old, everyReading, std::nullopt, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(file);
        if (c.viaLink) {
            writeBytes(target, c.before);
            ASSERT_EQ(symlink("mål.txt", QFile::encodeName(file).constData()), 0);
        } else {
            writeBytes(file, c.before);
        }
        int calls = 0;
        const BetweenReads hook([&](const QString& p) { c.change(p, ++calls); });
        const StampHook stamps(stampsOf(c.stamps));
        QString error;
        EXPECT_EQ(textfile::readBytes(file, textfile::kReadBound, &error), c.read);
        EXPECT_EQ(error, c.read ? QString() : QStringLiteral("filen ändrades medan den lästes"));
        EXPECT_EQ(calls, c.calls);
    }
}

// A file whose stamp cannot be taken is refused with a reason of its own,
// not as one that changed.
TEST(ReadBytes, RefusesAFileWithoutAStamp) {
    QTemporaryDir dir;
    const QString file = dir.filePath("f.txt");
    writeBytes(file, "fil\r\n");
    const StampHook stamps([](const std::optional<textfile::Stamp>&) { return std::optional<textfile::Stamp>(); });
    QString error;
    EXPECT_FALSE(textfile::readBytes(file, textfile::kReadBound, &error));
    EXPECT_EQ(error, QStringLiteral("filens uppgifter kunde inte läsas"));
}

}  // namespace
