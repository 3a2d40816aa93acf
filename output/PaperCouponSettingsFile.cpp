/*
 * Saves and loads the paper-coupon window's settings as twenty text lines in a fixed order.
 * SettingsLines writes that order and applyLines reads it back, so the two must change together.
 * The layout words and the font-style words are shared by both directions, and the number tables
 * say only how the read values are clamped. ApplySettingsLines wraps the reading and resets the
 * margins and the coupon font size when it stops early. ReadSettings and WriteSettings find the
 * file through SettingsPath in the model's data folder and use textfile for the disk.
 */
#include "output/PaperCouponSettingsFile.h"

#include "model/FontSize.h"
#include "model/Model.h"
#include "model/TextFile.h"
#include "output/FontStyleWords.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <optional>

namespace papercoupons {

namespace {

using S = PaperCouponSettings;

// Lines 1 to 6 and 17 to 19: a number each, with its control's range.
struct NumberLine {
    int line;  // 1-based
    int S::*field;
    int low, high;
};
const NumberLine kFirstNumbers[] = {
    {1, &S::topMargin, 0, 2000},  {2, &S::leftMargin, 0, 2000}, {3, &S::height, 560, 680},
    {4, &S::width, 1500, 1700},   {5, &S::thickness, -20, 20},  {6, &S::strokeLength, 5, 99},
};
const NumberLine kShifts[] = {{17, &S::shiftX, -50, 50}, {18, &S::shiftY, -50, 50}, {19, &S::rotation, -20, 20}};

const struct {
    S::Layout layout;
    const char* token;
} kLayouts[] = {{S::Layout::OldLong, "ja"}, {S::Layout::OldShort, "nej"}, {S::Layout::New, "ny"}};

using fontwords::kStyles;
using fontwords::word;

// Falls back to the rounded fractional size when the whole point size is not positive.
int points(const QFont& f) { return f.pointSize() > 0 ? f.pointSize() : static_cast<int>(qRound(f.pointSizeF())); }

// Reads line by line; false at the first line that is missing or bad.
bool applyLines(const QStringList& lines, Model& m) {
    S& s = m.paperCoupon;
    const auto n = lines.size();
    // Returns null past the end of the list, which is how a short file ends the reading at its
    // first missing line.
    auto line = [&](int number) -> const QString* { return number <= n ? &lines[number - 1] : nullptr; };
    auto number = [&](int at) -> std::optional<int> {
        const QString* l = line(at);
        return l ? textfile::toInt(*l) : std::nullopt;
    };
    for (const NumberLine& k : kFirstNumbers) {
        const auto v = number(k.line);
        if (!v) return false;
        s.*k.field = std::clamp(*v, k.low, k.high);
    }
    if (!line(7)) return false;
    // Any text other than lowercase "ja" is read as false; it does not count as a bad line.
    s.fillStake = *line(7) == QLatin1String("ja");
    if (!line(8)) return false;
    for (const auto& k : kLayouts)
        if (*line(8) == QLatin1String(k.token)) s.layout = k.layout;
    if (!line(9)) return false;
    s.printerFont.setFamily(*line(9));
    s.font.setFamily(*line(9));
    const auto size = number(10);
    // An invalid size ends the reading before either font's size changes; only the family has been
    // set by then.
    if (!size || !fontsize::Valid(*size)) return false;
    s.printerFont.setPointSize(*size);
    s.font.setPointSize(*size);
    if (!line(11)) return false;
    // Only the exact word "Portrait" gives 1; anything else means landscape.
    m.CouponPrintPortrait = *line(11) == QLatin1String("Portrait") ? 1 : 0;
    // All styles are cleared first, so a style stays on only when its own line, 12 to 15 in
    // kStyles order, holds its token.
    for (const auto& k : kStyles) (s.printerFont.*k.set)(false);
    for (int i = 0; i < 4; ++i) {
        if (!line(12 + i)) return false;
        if (*line(12 + i) == QLatin1String(kStyles[i].token)) (s.printerFont.*kStyles[i].set)(true);
    }
    // The coupon font copies the printer font's styles, so the two fonts never differ in style
    // after a full or partial read.
    for (const auto& k : kStyles) (s.font.*k.set)((s.printerFont.*k.get)());
    const auto spare = number(16);
    if (!spare) return false;
    // Clamped to 0..255 so that it fits the uint8_t field.
    m.PaperCouponSpareSetting = static_cast<uint8_t>(std::clamp(*spare, 0, 255));
    for (const NumberLine& k : kShifts) {
        const auto v = number(k.line);
        if (!v) return false;
        s.*k.field = std::clamp(*v, k.low, k.high);
    }
    if (!line(20)) return false;
    s.numbered = *line(20) == QLatin1String("Ja");
    return true;
}

}  // namespace

QStringList SettingsLines(const Model& m, bool landscape) {
    const S& s = m.paperCoupon;
    QStringList out;
    // Same order as the lines in kFirstNumbers; values are written as held, without clamping.
    for (int v : {s.topMargin, s.leftMargin, s.height, s.width, s.thickness, s.strokeLength}) out << QString::number(v);
    out << (s.fillStake ? QStringLiteral("ja") : QStringLiteral("nej"));
    for (const auto& k : kLayouts)
        if (k.layout == s.layout) out << QString::fromLatin1(k.token);
    out << s.printerFont.family();
    out << QString::number(points(s.printerFont));
    // The orientation comes from the caller, not from the model's CouponPrintPortrait.
    out << (landscape ? QStringLiteral("Landscape") : QStringLiteral("Portrait"));
    for (const auto& k : kStyles) out << word((s.printerFont.*k.get)(), k.token);
    out << QString::number(m.PaperCouponSpareSetting);
    for (int v : {s.shiftX, s.shiftY, s.rotation}) out << QString::number(v);
    out << (s.numbered ? QStringLiteral("Ja") : QStringLiteral("Nej"));
    return out;
}

bool ApplySettingsLines(const QStringList& lines, Model& m) {
    if (applyLines(lines, m)) return true;
    // Everything taken before the failing line stays; only these three values reset, and the
    // printer font's size is left alone.
    m.paperCoupon.topMargin = 100;
    m.paperCoupon.leftMargin = 100;
    m.paperCoupon.font.setPointSize(10);
    return false;
}

QString SettingsPath(const QString& folder) {
    const QString exact = folder + kSettingsFile;
    // The exact name is tried first, so it wins over any case variants in the folder.
    if (QFileInfo(exact).isFile()) return exact;
    const QFileInfo dir(folder);
    if (dir.isDir()) {
        // Sorting makes the choice fixed when several names differ only in case: the first in sort
        // order is used. Hidden files count too.
        QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden);
        names.sort();
        for (const QString& name : names)
            if (name.compare(kSettingsFile, Qt::CaseInsensitive) == 0) return folder + name;
    }
    // When nothing matches, or the folder is not a directory, the exact name is returned, and
    // WriteSettings creates the file under it.
    return exact;
}

bool ReadSettings(Model& m) {
    const QString path = SettingsPath(m.DataFolder);
    if (!QFile::exists(path)) return false;
    const std::optional<QStringList> lines = textfile::read(path);
    if (!lines) return ApplySettingsLines({}, m);
    return ApplySettingsLines(*lines, m);
}

bool WriteSettings(const Model& m, bool landscape) {
    return textfile::write(SettingsPath(m.DataFolder), SettingsLines(m, landscape));
}

}  // namespace papercoupons
