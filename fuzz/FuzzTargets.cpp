#include "fuzz/FuzzTargets.h"

#include "charts/ChartColours.h"
#include "conditions/PointsFile.h"
#include "grading/Ledger.h"
#include "model/Model.h"
#include "model/TextFile.h"
#include "model/FontSize.h"
#include "model/SettingsFiles.h"
#include "model/OwnText.h"
#include "model/SystemPrintSettings.h"
#include "model/UserDialogs.h"
#include "output/OwnTextFiles.h"
#include "output/PaperCouponSettingsFile.h"
#include "output/PrintGeometry.h"
#include "output/PrintSettingsFile.h"
#include "output/TextReport.h"
#include "shell/MainCommands.h"
#include "shell/VersionCheck.h"
#include "startlist/PastedPageImport.h"
#include "startlist/StartListFiles.h"
#include "startlist/StartListOrders.h"
#include "system/SystemRoutines.h"
#include "systemfile/CommentFile.h"
#include "systemfile/SystemFileApply.h"
#include "systemfile/SystemFileFormat.h"
#include "systemfile/SystemFileRestore.h"
#include "systemfile/SystemFileWriter.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace fuzz {

namespace {

[[noreturn]] void broken(const char* what, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: broken promise: %s\n", file, line, what);
    std::abort();
}

#define FUZZ_CHECK(cond)                                   \
    do {                                                   \
        if (!(cond)) broken(#cond, __FILE__, __LINE__);    \
    } while (0)

QByteArray bytesOf(const uint8_t* data, size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

QString utf8Of(const uint8_t* data, size_t size) {
    return QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// One model for the whole run, as in the program: its big tables are made
// once, after the whole-system routines that its editors call are installed.
Model& model() {
    static Model* m = [] {
        InstallSystemRoutines();
        return new Model;
    }();
    return *m;
}

// The readers' files pass through the Windows-1252 reader first, as on disk.
QStringList fileLines(const uint8_t* data, size_t size) { return textfile::decode(bytesOf(data, size)); }

// A folder of the run's own for the readers that take a file's name, as the
// data folder or a file the user chose; ends with '/'.
const QString& folder() {
    static QTemporaryDir dir;
    static const QString path = dir.path() + QLatin1Char('/');
    return path;
}

void putFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    FUZZ_CHECK(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    FUZZ_CHECK(f.write(bytes) == bytes.size());
}

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    FUZZ_CHECK(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

// The user's answers: every file dialog names `path`, every question gets
// Yes; the messages are counted.
struct FileDialogs : SilentDialogs {
    QString path;
    int messages = 0;
    void notice(const QString&) override { ++messages; }
    bool question(const QString&) override { return true; }
    void information(const QString&) override { ++messages; }
    void error(const QString&) override { ++messages; }
    QString openFileName(const FileDialogRequest&) override { return path; }
    QString saveFileName(const FileDialogRequest&) override { return path; }
};

}  // namespace

int pastedPage(const uint8_t* data, size_t size) {
    const startlist::PageParseResult res = startlist::ParsePastedGamePage(utf8Of(data, size));
    const startlist::ParsedStartList& l = res.list;
    FUZZ_CHECK(!res.ok || !res.messages.isEmpty());
    FUZZ_CHECK(l.legsRead >= 0 && l.legsRead <= 7);
    for (int leg = 1; leg <= 7; ++leg) {
        for (int h = 1; h <= 15; ++h) {
            FUZZ_CHECK(l.PublicSharePercent[leg][h] >= 0 && l.PublicSharePercent[leg][h] <= 100);
            FUZZ_CHECK(l.HorsePresent[leg][h] == 0 || l.HorsePresent[leg][h] == 1);
            // Start numbers are given by position: the horses read are 1..n.
            FUZZ_CHECK(h == 1 || l.HorsePresent[leg][h] <= l.HorsePresent[leg][h - 1]);
            FUZZ_CHECK(l.ScratchedHorses[leg][h] <= l.HorsePresent[leg][h]);
        }
    }
    if (!res.ok) return 0;
    FUZZ_CHECK(l.allLegsRead());
    Model& m = model();
    CommitImportedStartList(m, l);
    FUZZ_CHECK(m.PublicSharesComplete == 1 && m.StartListLoaded == 1);
    for (int leg = 1; leg <= 7; ++leg) FUZZ_CHECK(startlist::IsLegPermutation(m.DisplayOrder[leg].data()));
    return 0;
}

int shareOdds(const uint8_t* data, size_t size) {
    const QString s = utf8Of(data, size);
    QString text;
    int32_t percent = -1;
    bool decimals = false;
    if (startlist::ShareFromText(s, &text, &percent, &decimals)) {
        FUZZ_CHECK(percent >= 0 && percent <= 100);
        FUZZ_CHECK(decimals ? text == QString::number(percent) + QLatin1Char('%') : text == s);
    }
    startlist::OddsValueFromText(s);
    // The page's integers: what the bounded parser takes is what the C library reads.
    int32_t v = 0;
    if (startlist::ParseDecimal(s, &v)) {
        const QByteArray latin = s.toLatin1();
        FUZZ_CHECK(std::strtoll(latin.constData(), nullptr, 10) == v);
    }
    return 0;
}

int pointsFile(const uint8_t* data, size_t size) {
    const QStringList lines = fileLines(data, size);
    startlist::ParsePointsLines(lines);  // the start list's points import reads lines 1..105
    QString error;
    const auto content = ParsePointsFile(lines, &error);
    if (!content) {
        FUZZ_CHECK(!error.isEmpty());
        return 0;
    }
    Model& m = model();
    m.CurrentPointCondition = 1;
    ApplyPointsFile(m, *content);
    // The bounds a build derives from the mantissa and zeros are the bounds read.
    FUZZ_CHECK(m.PointProductMaxMantissa[1] * std::pow(10.0, m.PointProductMaxZeros[1]) == m.PointProductMax[1]);
    FUZZ_CHECK(m.PointProductMinMantissa[1] * std::pow(10.0, m.PointProductMinZeros[1]) == m.PointProductMin[1]);
    // What was accepted is written back, read again and written the same.
    for (QChar separator : {QLatin1Char(','), QLatin1Char('.')}) {
        const QStringList written = PointsFileLines(m, 1, separator);
        const auto again = ParsePointsFile(textfile::decode(textfile::encode(written)));
        FUZZ_CHECK(again.has_value());
        ApplyPointsFile(m, *again);
        FUZZ_CHECK(PointsFileLines(m, 1, separator) == written);
    }
    return 0;
}

int ownOrder(const uint8_t* data, size_t size) {
    const auto order = startlist::ParseOwnOrder(fileLines(data, size));
    if (!order) return 0;
    Model& m = model();
    for (int leg = 1; leg <= 7; ++leg) {
        FUZZ_CHECK(startlist::IsLegPermutation((*order)[leg].data()));
        for (int p = 1; p <= 15; ++p) m.DisplayOrder[leg][p] = (*order)[leg][p];
    }
    FUZZ_CHECK(startlist::ParseOwnOrder(startlist::OwnOrderLines(m)) == order);
    return 0;
}

int startruta(const uint8_t* data, size_t size) {
    const QStringList lines = fileLines(data, size);
    const auto show = settings::showGuideFromLines(lines);
    FUZZ_CHECK(show.has_value() != lines.isEmpty());
    FUZZ_CHECK(!show || *show <= 1);
    return 0;
}

int ferginst(const uint8_t* data, size_t size) {
    std::array<uint32_t, 3> colours{1, 2, 3};
    const QString error = settings::coloursFromLines(fileLines(data, size), colours);
    for (uint32_t c : colours) FUZZ_CHECK(c <= 0xFFFFFF);
    if (error.isEmpty()) {
        std::array<uint32_t, 3> again{};
        const QStringList written{QString::number(colours[0]), QString::number(colours[1]), QString::number(colours[2])};
        FUZZ_CHECK(settings::coloursFromLines(textfile::decode(textfile::encode(written)), again).isEmpty());
        FUZZ_CHECK(again == colours);
    }
    return 0;
}

int grafinst(const uint8_t* data, size_t size) {
    const settings::ChartSettings s = settings::chartSettingsFromLines(fileLines(data, size));
    FUZZ_CHECK(s.showPublicShare <= 1 && s.showMultiCoupon <= 1 && s.showReduced <= 1);
    // What was read is written back and read again unchanged.
    bool lossy = false;
    const QByteArray written = textfile::encode(settings::grafinstLines(s), &lossy);
    FUZZ_CHECK(!lossy);
    FUZZ_CHECK(settings::chartSettingsFromLines(textfile::decode(written)) == s);
    // The chart's colour window selects the row of each name it knows.
    Model& m = model();
    settings::applyChartSettings(m, s);
    RestoreChartColourSelections(m);
    const QString* names[chart::kSeriesCount] = {&m.PublicShareSeriesColour, &m.MultiCouponSeriesColour, &m.ReducedSeriesColour};
    for (int series = 0; series < chart::kSeriesCount; ++series) {
        const int row = ChartColourRow(*names[series]);
        FUZZ_CHECK(row >= -1 && row < static_cast<int>(kChartColours.size()));
        if (row < 0) continue;
        FUZZ_CHECK(m.chart.colourRow[series] == row && m.chart.seriesColour[series] == kChartColours[row].bgr);
    }
    return 0;
}

int paperCouponSettings(const uint8_t* data, size_t size) {
    Model& m = model();
    m.paperCoupon = PaperCouponSettings{};
    const bool whole = papercoupons::ApplySettingsLines(fileLines(data, size), m);
    const PaperCouponSettings& s = m.paperCoupon;
    FUZZ_CHECK(s.topMargin >= 0 && s.topMargin <= 2000 && s.leftMargin >= 0 && s.leftMargin <= 2000);
    FUZZ_CHECK(s.width >= 1500 && s.width <= 1700 && s.height >= 560 && s.height <= 680);
    FUZZ_CHECK(s.thickness >= -20 && s.thickness <= 20 && s.strokeLength >= 5 && s.strokeLength <= 99);
    FUZZ_CHECK(std::abs(s.shiftX) <= 50 && std::abs(s.shiftY) <= 50 && std::abs(s.rotation) <= 20);
    FUZZ_CHECK(m.CouponPrintPortrait <= 1);
    FUZZ_CHECK(fontsize::Valid(s.font.pointSize()) && fontsize::Valid(s.printerFont.pointSize()));
    if (!whole) return 0;
    // A file read whole is written back and read again to the same lines.
    bool lossy = false;
    const QStringList lines = papercoupons::SettingsLines(m, m.CouponPrintPortrait == 0);
    const QByteArray written = textfile::encode(lines, &lossy);
    if (lossy) return 0;
    FUZZ_CHECK(papercoupons::ApplySettingsLines(textfile::decode(written), m));
    FUZZ_CHECK(papercoupons::SettingsLines(m, m.CouponPrintPortrait == 0) == lines);
    return 0;
}

int listOffsets(const uint8_t* data, size_t size) {
    int32_t top = 7, left = 9;
    settings::offsetsFromLines(fileLines(data, size), top, left);
    FUZZ_CHECK(top == 7 || (top >= 1 && top <= 200));
    FUZZ_CHECK(left == 9 || (left >= 1 && left <= 200));
    return 0;
}

int cp1252(const uint8_t* data, size_t size) {
    const QByteArray bytes = bytesOf(data, size);
    // Every byte is a character of its own, and writes back as itself.
    const QString text = textfile::fromCp1252(bytes);
    FUZZ_CHECK(text.size() == bytes.size());
    bool lossy = true;
    FUZZ_CHECK(textfile::toCp1252(text, &lossy) == bytes);
    FUZZ_CHECK(!lossy);
    const QStringList lines = textfile::decode(bytes);
    FUZZ_CHECK(textfile::decode(textfile::encode(lines)) == lines);
    // The same bytes as UTF-16 text, as a window's text may be: what encodes
    // without loss reads back as itself, and nothing grows.
    QString wide(static_cast<qsizetype>(size / 2), Qt::Uninitialized);
    if (!wide.isEmpty()) std::memcpy(wide.data(), data, static_cast<size_t>(wide.size()) * 2);
    bool wideLossy = false;
    const QByteArray encoded = textfile::toCp1252(wide, &wideLossy);
    FUZZ_CHECK(encoded.size() <= wide.size());
    if (!wideLossy) FUZZ_CHECK(textfile::fromCp1252(encoded) == wide);
    return 0;
}

int versionNotice(const uint8_t* data, size_t size) {
    const QByteArray bytes = bytesOf(data, size);
    const qsizetype nl = bytes.indexOf('\n');
    const QByteArray head = nl < 0 ? bytes : bytes.left(nl);
    const QByteArray body = nl < 0 ? QByteArray() : bytes.mid(nl + 1);
    // The first line serves as the reply's content type and as the address setting.
    const QString text = version::decodeNotice(body, QString::fromLatin1(head));
    version::shouldShowNotice(text, 0);
    version::isAcceptedAddress(QUrl(QString::fromUtf8(head).trimmed()));
    return 0;
}

int systemFile(const uint8_t* data, size_t size) {
    const std::optional<SystemFileData> d = systemfile::ParseSystemFile(bytesOf(data, size));
    if (!d) return 0;
    // What the reader accepts writes back, and reads again to the same bytes.
    const QByteArray written = systemfile::EncodeSystemFile(*d);
    const std::optional<SystemFileData> again = systemfile::ParseSystemFile(written);
    FUZZ_CHECK(again);
    FUZZ_CHECK(systemfile::EncodeSystemFile(*again) == written);
    // Loaded as the user's load does it, the rebuild included; only systems
    // whose rebuild stays small, so that every input runs fast.
    int64_t rows = 1;
    for (int leg = 1; leg <= 7; ++leg) {
        int ranked = 0;
        for (int h = 1; h <= 15; ++h) ranked += d->horseRanks[leg].b[0][h] != 0;
        rows *= ranked;
    }
    if (rows > 20000) return 0;
    Model& m = model();
    {
        Model::Batch batch(m);
        systemfile::ApplySystemFile(m, *d);
        systemfile::RestoreAfterLoad(m, *d);
    }
    FUZZ_CHECK(m.singleRowCount() == (d->singleRows ? d->rowCount() : 0) || m.RowTableHolds == Model::RowTableContent::CouponMasks);
    FUZZ_CHECK(m.CouponListCount >= 0 && (m.shown.CouponSystemBuilt == 0 || m.CouponListCount <= 5500));
    FUZZ_CHECK(m.KeepLoadedCouponSelection == 0);
    // The reserve settings read are within the ranges the grading relies on.
    FUZZ_CHECK(m.ReserveMode >= 1 && m.ReserveMode <= 4);
    for (int leg = 1; leg <= 7; ++leg) {
        FUZZ_CHECK(m.FixedReserves[leg][1] <= 15 && m.FixedReserves[leg][2] <= 15);
        FUZZ_CHECK(m.ReserveRegroupPending[leg] <= 1);
        for (const auto* table : {&m.ReserveOrder[leg], &m.ReserveLabelSlots[leg], &m.ReserveLabelHorses[leg]}) {
            unsigned seen = 0;
            for (int s = 1; s <= 15; ++s) {
                FUZZ_CHECK((*table)[s] >= 1 && (*table)[s] <= 15);
                seen |= 1u << (*table)[s];
            }
            FUZZ_CHECK(seen == 0xFFFEu);
        }
    }
    // The loaded system saves as a file that loads again: a save never
    // writes what the reader would refuse.
    FUZZ_CHECK(systemfile::ParseSystemFile(systemfile::WriteSystemFile(m)));
    return 0;
}

int printSettings(const uint8_t* data, size_t size) {
    Model& m = model();
    m.DataFolder = folder();
    m.systemPrint = SystemPrintSettings{};
    putFile(m.DataFolder + printsettings::kFile, bytesOf(data, size));
    FUZZ_CHECK(printsettings::Read(m));
    const SystemPrintSettings& s = m.systemPrint;
    for (int mm : {s.topMm, s.bottomMm, s.leftMm, s.rightMm}) FUZZ_CHECK(mm >= 0 && mm <= 999);
    FUZZ_CHECK(fontsize::Valid(s.font.pointSize()));
    // The printout's page geometry from what was read, on an A4 page at 600 dpi.
    pagedprint::DeviceScale a4;
    a4.widthMm = 210;
    a4.heightMm = 297;
    a4.pxPerMmH = a4.pxPerMmV = 600 / 25.4;
    a4.widthPx = a4.widthMm * a4.pxPerMmH;
    a4.heightPx = a4.heightMm * a4.pxPerMmV;
    const systemprint::PrintGeometry g = systemprint::ComputePrintGeometry(a4, s);
    FUZZ_CHECK(g.LinePitch > 0 && g.PenWidth > 0);
    // What was read is written, and the file written reads back to the same lines.
    for (bool landscape : {false, true}) {
        FUZZ_CHECK(printsettings::Write(m, landscape));
        const QStringList lines = printsettings::Lines(s, landscape);
        FUZZ_CHECK(fileBytes(m.DataFolder + printsettings::kFile) == textfile::encode(lines));
        SystemPrintSettings again;
        printsettings::Apply(textfile::decode(textfile::encode(lines)), again);
        FUZZ_CHECK(printsettings::Lines(again, landscape) == lines);
    }
    return 0;
}

int ownText(const uint8_t* data, size_t size) {
    // The input holds both files: the settings up to the first NUL byte, the
    // text after it; without a NUL byte there is no text file.
    const QByteArray bytes = bytesOf(data, size);
    const qsizetype nul = bytes.indexOf('\0');
    const QString dir = folder() + QStringLiteral("owntext/");
    const QString saved = folder() + QStringLiteral("owntext-saved/");
    static const bool made = QDir().mkpath(dir) && QDir().mkpath(saved);
    FUZZ_CHECK(made);
    QFile::remove(dir + owntext::kTextFile);
    putFile(dir + owntext::kSettingsFile, nul < 0 ? bytes : bytes.left(nul));
    if (nul >= 0) putFile(dir + owntext::kTextFile, bytes.mid(nul + 1));
    OwnText t;
    const OwnText before = t;
    const owntext::ReadResult r = owntext::Read(t, dir);
    FUZZ_CHECK(r != owntext::ReadResult::NoFile);
    FUZZ_CHECK(fontsize::Valid(t.font.pointSize()));
    if (r == owntext::ReadResult::Damaged) {
        // A damaged pair never loses the text in hand.
        FUZZ_CHECK(t.text == before.text);
        return 0;
    }
    FUZZ_CHECK(t.memoWidth > 0);
    // Saved and read again, it is the same own text.
    FUZZ_CHECK(owntext::Save(t, saved));
    OwnText again;
    FUZZ_CHECK(owntext::Read(again, saved) == owntext::ReadResult::Read);
    FUZZ_CHECK(owntext::SettingsLines(again) == owntext::SettingsLines(t));
    FUZZ_CHECK(again.text == t.text && again.memoWidth == t.memoWidth);
    return 0;
}

int ledger(const uint8_t* data, size_t size) {
    Model& m = model();
    FileDialogs dialogs;
    m.setDialogs(&dialogs);
    const QStringList lines = fileLines(data, size);
    dialogs.path = folder() + QStringLiteral("in.eko");
    putFile(dialogs.path, bytesOf(data, size));
    ledger::Cells cells;
    cells[1][1] = QStringLiteral("before");
    QString lastPath;
    const bool fetched = ledger::FetchLedger(m, cells, lastPath);
    FUZZ_CHECK(fetched && lastPath == dialogs.path);
    // A short file is said to be short; nothing else is said.
    FUZZ_CHECK(dialogs.messages == (lines.size() < ledger::kRows * ledger::kColumns ? 1 : 0));
    // Each cell holds its line, and saves as that line (a line break in a
    // cell becoming a blank).
    const QStringList written = ledger::LedgerLines(cells);
    FUZZ_CHECK(written.size() == ledger::kRows * ledger::kColumns);
    for (qsizetype i = 0; i < written.size(); ++i) {
        QString line = i < lines.size() ? lines[i] : QString();
        line.replace(QLatin1Char('\r'), QLatin1Char(' '));
        FUZZ_CHECK(written[i] == line);
    }
    dialogs.path = folder() + QStringLiteral("out.eko");
    FUZZ_CHECK(ledger::SaveLedger(m, cells, lastPath));
    FUZZ_CHECK(fileBytes(dialogs.path) == textfile::encode(written));
    ledger::Cells again;
    dialogs.messages = 0;
    FUZZ_CHECK(ledger::FetchLedger(m, again, lastPath) && dialogs.messages == 0);
    FUZZ_CHECK(ledger::LedgerLines(again) == written);
    m.setDialogs(nullptr);
    return 0;
}

int comment(const uint8_t* data, size_t size) {
    const QByteArray bytes = bytesOf(data, size);
    // The comment keeps its encoding: saved, it reads back as the same text.
    const comment::Decoded d = comment::Decode(bytes);
    FUZZ_CHECK(!d.text.contains(QLatin1Char('\r')));
    const comment::Decoded again = comment::Decode(comment::Encode(d.text, d.encoding));
    FUZZ_CHECK(again.encoding == d.encoding);
    FUZZ_CHECK(again.text == d.text);
    // The same bytes as the font file.
    comment::Font f;
    const bool whole = comment::ReadFontLines(textfile::decode(bytes), f);
    FUZZ_CHECK(f.pointSize >= 1 && f.pointSize <= 200);
    if (whole) {
        comment::Font read;
        FUZZ_CHECK(comment::ReadFontLines(textfile::decode(textfile::encode(comment::FontLines(f))), read));
        FUZZ_CHECK(read == f);
    }
    return 0;
}

int textReport(const uint8_t* data, size_t size) {
    const textreport::ReportFile f = textreport::DecodeReportFile(bytesOf(data, size));
    // Saved again, the file reads back to the same lines in the same encoding.
    const QByteArray written = textreport::EncodeReportFile(f.lines, f.bomEncoding);
    const textreport::ReportFile again = textreport::DecodeReportFile(written);
    FUZZ_CHECK(again.bomEncoding == f.bomEncoding);
    FUZZ_CHECK(again.lines == f.lines);
    FUZZ_CHECK(textreport::EncodeReportFile(again.lines, again.bomEncoding) == written);
    return 0;
}

int addresses(const uint8_t* data, size_t size) {
    Model& m = model();
    m.DataFolder = folder();
    const QByteArray bytes = bytesOf(data, size);
    for (const QString& name : {settings::kSchemaAddress, QStringLiteral("spelsida.txt"), settings::kVersionAddress})
        putFile(m.DataFolder + name, bytes);
    auto httpAddress = [](const QUrl& url) {
        const QString scheme = url.scheme().toLower();
        return url.isValid() && !url.host().isEmpty() && (scheme == QLatin1String("https") || scheme == QLatin1String("http"));
    };
    // The schema address stands in an XML attribute as it is.
    const QString schema = settings::schemaAddress(m);
    for (const QChar c : schema) FUZZ_CHECK(c.unicode() > 0x20 && c.unicode() < 0x7F && !QStringLiteral("\"<>&'").contains(c));
    FUZZ_CHECK(httpAddress(QUrl(schema, QUrl::StrictMode)));
    // The operator's page opens in the browser only as a web address.
    const QString page = commands::OperatorPageAddress(m);
    FUZZ_CHECK(httpAddress(QUrl(page)));
    FUZZ_CHECK(QUrl(page).toString() == page);
    // The notice's address is fetched only when it is a web address.
    const QUrl notice(settings::versionNoticeAddress(m));
    FUZZ_CHECK(version::isAcceptedAddress(notice) == httpAddress(notice));
    return 0;
}

std::span<const Target> targets() {
    static const Target all[] = {
        {"pasted_page", pastedPage}, {"share_odds", shareOdds},     {"points_file", pointsFile},
        {"own_order", ownOrder},     {"startruta", startruta},      {"ferginst", ferginst},
        {"grafinst", grafinst},      {"list_offsets", listOffsets}, {"cp1252", cp1252},
        {"version_notice", versionNotice}, {"system_file", systemFile}, {"paper_coupon_settings", paperCouponSettings},
        {"print_settings", printSettings}, {"own_text", ownText},       {"ledger", ledger},
        {"comment", comment},              {"text_report", textReport}, {"addresses", addresses},
    };
    return all;
}

Entry entryNamed(const char* name) {
    for (const Target& t : targets())
        if (std::strcmp(t.name, name) == 0) return t.entry;
    return nullptr;
}

}  // namespace fuzz
