/*
 * Reads and writes the small text files in the data folder that hold settings: the guide flag,
 * three condition-form colours, the chart series settings, the start-list window offsets and two
 * addresses. Each reader turns lines into model fields and falls back to defaults, or keeps the
 * earlier value, when a file or line is missing or bad. Each writer turns model fields back into
 * lines through textfile::write. Line parsing sits in the FromLines helpers, apart from the file
 * access around them.
 */
#include "model/SettingsFiles.h"

#include "model/Colours.h"
#include "model/Model.h"
#include "model/TextFile.h"
#include "model/DataFolder.h"

#include <QUrl>

namespace settings {

QString unreadable(const QString& name, const QString& reason) {
    return QStringLiteral("%1 kunde inte läsas: %2").arg(name, reason);
}

// Writes the single line kShowGuide or kHideGuide and returns whether textfile::write succeeded.
bool writeStartruta(const Model& m, bool show, QString* error) {
    return textfile::write(datafolder::file(m.DataFolder, kStartruta), {show ? kShowGuide : kHideGuide}, error);
}

// Only a first line exactly equal to kHideGuide gives 0, and any other first line gives 1; an
// empty file gives no value at all.
std::optional<uint8_t> showGuideFromLines(const QStringList& lines) {
    if (lines.isEmpty()) return std::nullopt;
    return lines.first() == kHideGuide ? 0 : 1;
}

QString coloursFromLines(const QStringList& lines, std::array<uint32_t, 3>& colours) {
    for (int i = 0; i < 3; ++i) {
        if (i >= lines.size()) return QStringLiteral("%1: rad %2 saknas.").arg(kFerginst).arg(i + 1);
        const auto v = textfile::toInt(lines.at(i));
        if (!v || *v < 0 || *v > 0xFFFFFF)
            return QStringLiteral("'%1' är inget giltigt heltal (%2, rad %3).").arg(lines.at(i), kFerginst).arg(i + 1);
        colours[i] = static_cast<uint32_t>(*v);
    }
    return {};
}

// The model always receives three colours: all defaults when the file can't be read, or the
// colours parsed before a bad line with defaults after it. The returned text is empty only when
// all three lines parse.
QString readFerginst(Model& m) {
    std::array<uint32_t, 3> colours{colours::DefaultPointConditionFormColor, colours::DefaultOtherConditionFormColor,
                                    colours::DefaultStartNumberConditionFormColor};
    QString problem;
    QString err;
    const auto lines = textfile::read(datafolder::file(m.DataFolder, kFerginst), &err);
    if (!lines)
        problem = unreadable(kFerginst, err);
    else
        problem = coloursFromLines(*lines, colours);
    m.PointConditionFormColor = colours[0];
    m.OtherConditionFormColor = colours[1];
    m.StartNumberConditionFormColor = colours[2];
    return problem;
}

bool writeFerginst(const Model& m) {
    return textfile::write(datafolder::file(m.DataFolder, kFerginst),
                           {QString::number(m.PointConditionFormColor), QString::number(m.OtherConditionFormColor),
                            QString::number(m.StartNumberConditionFormColor)});
}

ChartSettings chartSettingsFromLines(const QStringList& lines) {
    if (lines.size() < 6) return {};
    if (lines[2] != QLatin1String("reducJA") && lines[2] != QLatin1String("reducNEJ")) return {};
    ChartSettings s;
    s.showPublicShare = lines[0] == QLatin1String("streckJA") ? 1 : 0;
    s.showMultiCoupon = lines[1] == QLatin1String("flerkupongJA") ? 1 : 0;
    s.showReduced = lines[2] == QLatin1String("reducJA") ? 1 : 0;
    s.publicShareColour = lines[3];
    s.multiCouponColour = lines[4];
    s.reducedColour = lines[5];
    return s;
}

// A flag is written as JA only when it is exactly 1, so any other value comes back as 0 on
// reading.
QStringList grafinstLines(const ChartSettings& s) {
    return {s.showPublicShare == 1 ? QStringLiteral("streckJA") : QStringLiteral("streckNEJ"),
            s.showMultiCoupon == 1 ? QStringLiteral("flerkupongJA") : QStringLiteral("flerkupongNEJ"),
            s.showReduced == 1 ? QStringLiteral("reducJA") : QStringLiteral("reducNEJ"),
            s.publicShareColour, s.multiCouponColour, s.reducedColour};
}

ChartSettings chartSettingsOf(const Model& m) {
    return {m.ShowPublicShareSeries, m.ShowMultiCouponSeries, m.ShowReducedSeries,
            m.PublicShareSeriesColour, m.MultiCouponSeriesColour, m.ReducedSeriesColour};
}

void applyChartSettings(Model& m, const ChartSettings& s) {
    m.ShowPublicShareSeries = s.showPublicShare;
    m.ShowMultiCouponSeries = s.showMultiCoupon;
    m.ShowReducedSeries = s.showReduced;
    m.PublicShareSeriesColour = s.publicShareColour;
    m.MultiCouponSeriesColour = s.multiCouponColour;
    m.ReducedSeriesColour = s.reducedColour;
}

// When the file is missing or can't be read, the default ChartSettings replace whatever the model
// held.
void readGrafinst(Model& m) {
    const auto lines = textfile::read(datafolder::file(m.DataFolder, kGrafinst));
    applyChartSettings(m, lines ? chartSettingsFromLines(*lines) : ChartSettings{});
}

QStringList grafinstLines(const Model& m) { return grafinstLines(chartSettingsOf(m)); }

bool writeGrafinst(const Model& m) {
    return textfile::write(datafolder::file(m.DataFolder, kGrafinst), grafinstLines(m));
}

bool writeListOffsets(const Model& m) {
    return textfile::write(datafolder::file(m.DataFolder, kListOffsets),
                           {QString::number(m.StartListWindowTopOffset), QString::number(m.StartListWindowLeftOffset)});
}

// Neither offset changes unless both lines parse as integers. Each is then passed to applyOffset
// on its own, so with 50 and 300 the top becomes 50 and the left keeps its value.
void offsetsFromLines(const QStringList& lines, int32_t& top, int32_t& left) {
    if (lines.size() < 2) return;
    // Both lines convert before either is used.
    const std::optional<int> a = textfile::toInt(lines[0]);
    const std::optional<int> b = textfile::toInt(lines[1]);
    if (!a || !b) return;
    applyOffset(top, *a);
    applyOffset(left, *b);
}

// Only offsets from 1 to 200 replace the value; 0, negative numbers and anything above 200 leave
// it unchanged.
void applyOffset(int32_t& value, int offset) {
    if (offset >= 1 && offset <= 200) value = offset;
}

void applyOffsetText(int32_t& value, const QString& text) {
    if (const auto v = textfile::toInt(text)) applyOffset(value, *v);
}

// Takes the trimmed first line when it is not blank, and otherwise the built-in default.
QString versionNoticeAddress(const Model& m) {
    const auto lines = textfile::read(datafolder::file(m.DataFolder, kVersionAddress));
    if (lines && !lines->isEmpty() && !lines->first().trimmed().isEmpty()) return lines->first().trimmed();
    return kDefaultVersionNoticeAddress;
}

// The trimmed first line must pass the character test and parse in strict mode as an http or https
// URL with a host, or else the default is returned. A blank first line fails the host test.
QString schemaAddress(const Model& m) {
    const auto lines = textfile::read(datafolder::file(m.DataFolder, kSchemaAddress));
    if (!lines || lines->isEmpty()) return kDefaultSchemaAddress;
    const QString address = lines->first().trimmed();
    // Printable ASCII without the characters that would end or escape the
    // attribute it stands in.
    for (const QChar c : address)
        if (c.unicode() <= 0x20 || c.unicode() >= 0x7F || QStringLiteral("\"<>&'").contains(c)) return kDefaultSchemaAddress;
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("https") && scheme != QLatin1String("http")))
        return kDefaultSchemaAddress;
    return address;
}

}  // namespace settings
