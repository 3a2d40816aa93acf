#include "fuzz/FuzzTargets.h"

#include "conditions/PointsFile.h"
#include "model/Model.h"
#include "model/TextFile.h"
#include "model/SettingsFiles.h"
#include "output/PaperCouponSettingsFile.h"
#include "shell/VersionCheck.h"
#include "startlist/PastedPageImport.h"
#include "startlist/StartListFiles.h"
#include "startlist/StartListOrders.h"
#include "system/SystemRoutines.h"
#include "systemfile/SystemFileApply.h"
#include "systemfile/SystemFileFormat.h"
#include "systemfile/SystemFileRestore.h"
#include "systemfile/SystemFileWriter.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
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
    FUZZ_CHECK(m.CouponListCount >= 0 && (m.CouponSystemBuilt == 0 || m.CouponListCount <= 5500));
    FUZZ_CHECK(m.KeepLoadedCouponSelection == 0);
    // The loaded system saves as a file that loads again: a save never
    // writes what the reader would refuse.
    FUZZ_CHECK(systemfile::ParseSystemFile(systemfile::WriteSystemFile(m)));
    return 0;
}

std::span<const Target> targets() {
    static const Target all[] = {
        {"pasted_page", pastedPage}, {"share_odds", shareOdds},     {"points_file", pointsFile},
        {"own_order", ownOrder},     {"startruta", startruta},      {"ferginst", ferginst},
        {"grafinst", grafinst},      {"list_offsets", listOffsets}, {"cp1252", cp1252},
        {"version_notice", versionNotice}, {"system_file", systemFile}, {"paper_coupon_settings", paperCouponSettings},
    };
    return all;
}

Entry entryNamed(const char* name) {
    for (const Target& t : targets())
        if (std::strcmp(t.name, name) == 0) return t.entry;
    return nullptr;
}

}  // namespace fuzz
