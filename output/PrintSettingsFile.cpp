/*
 * Turns the system print settings into a list of text lines and back, and reads or writes that
 * list as a file in the model's data folder. Lines writes a fixed order: the six kept-section
 * words, the four margins in millimetres, the spacing word, the font family, the point size, the
 * orientation and the font style words. Apply walks the same order by index and stops at the first
 * missing line, so settings already taken stay. The order of the two tables below is therefore the
 * file's layout, and reordering either changes what each line means.
 */
#include "output/PrintSettingsFile.h"

#include "model/FontSize.h"
#include "model/Model.h"
#include "model/SystemPrintSettings.h"
#include "model/TextFile.h"
#include "output/FontStyleWords.h"

#include <QFile>

#include <algorithm>

namespace printsettings {

namespace {

using S = SystemPrintSettings;

// Lines 1 to 6: the kept section boxes and their words.
const struct {
    // Apply counts a section as kept only when its line equals this token exactly; any other text
    // clears the box.
    S::Section section;
    const char* token;
} kKeptSections[] = {{S::Ranking, "Rank"},       {S::Chances, "Chanser"},         {S::Winners, "Vinnare"},
                     {S::AbcdConditions, "Villkor"}, {S::CouponsAndRows, "Avskrifter"}, {S::OwnText, "EgenText"}};

// Lines writes the token whose spacing matches the settings; Apply keeps the current spacing when
// the line matches none of these tokens.
const struct {
    S::Spacing spacing;
    const char* token;
} kSpacings[] = {{S::Spacing::ExtraLarge, "extrastort"}, {S::Spacing::Large, "stort"}, {S::Spacing::Normal, "normalt"}, {S::Spacing::Small, "litet"}};

using fontwords::kStyles;
using fontwords::word;

}  // namespace

QStringList Lines(const SystemPrintSettings& s, bool landscape) {
    QStringList out;
    for (const auto& k : kKeptSections) out << word(s.sections[k.section], k.token);
    for (int mm : {s.topMm, s.bottomMm, s.leftMm, s.rightMm}) out << QString::number(mm);
    for (const auto& k : kSpacings)
        if (k.spacing == s.spacing) out << QString::fromUtf8(k.token);
    out << s.font.family();
    // When pointSize() is not positive, the rounded pointSizeF() is written instead, so the line
    // always holds a whole number.
    out << QString::number(s.font.pointSize() > 0 ? s.font.pointSize() : qRound(s.font.pointSizeF()));
    out << (landscape ? QStringLiteral("Landscape") : QStringLiteral("Portrait"));
    // Each style's getter is called on the font through a member pointer and paired with its
    // token, as the sections are.
    for (const auto& k : kStyles) out << word((s.font.*k.get)(), k.token);
    return out;
}

void Apply(const QStringList& lines, SystemPrintSettings& s) {
    const auto n = lines.size();
    // Index i of the list maps to kKeptSections[i], so a file shorter than six lines sets only its
    // first boxes.
    for (qsizetype i = 0; i < 6; ++i) {
        if (i >= n) return;
        s.sections[kKeptSections[i].section] = lines[i] == QLatin1String(kKeptSections[i].token);
    }
    int* margins[] = {&s.topMm, &s.bottomMm, &s.leftMm, &s.rightMm};
    for (qsizetype i = 0; i < 4; ++i) {
        if (6 + i >= n) return;
        // The spin edits hold 0 to 999.
        *margins[i] = std::clamp(textfile::toInt(lines[6 + i]).value_or(0), 0, 999);
    }
    // Index 10 holds the spacing word, index 11 the family and index 12 the size.
    if (10 >= n) return;
    for (const auto& k : kSpacings)
        if (lines[10] == QLatin1String(k.token)) s.spacing = k.spacing;
    if (11 >= n) return;
    s.font.setFamily(lines[11]);
    if (12 >= n) return;
    const std::optional<int> size = textfile::toInt(lines[12]);
    // A size that is not a number or fails fontsize::Valid stops here, so the style flags keep
    // their current values.
    if (!size || !fontsize::Valid(*size)) return;
    s.font.setPointSize(*size);
    // Line 14, the orientation, is not taken: it comes from the program's own state.
    if (14 >= n) return;
    // All styles are cleared first, and then each of indices 14 to 17 that equals its token sets
    // that style again; a file that ends midway leaves the remaining styles off.
    for (const auto& k : kStyles) (s.font.*k.set)(false);
    for (qsizetype i = 0; i < 4; ++i) {
        if (14 + i >= n) return;
        if (lines[14 + i] == QLatin1String(kStyles[i].token)) (s.font.*kStyles[i].set)(true);
    }
}

bool Read(Model& m) {
    const QString path = m.DataFolder + kFile;
    // When false is returned, m.systemPrint is left as it was.
    if (!QFile::exists(path)) return false;
    const std::optional<QStringList> lines = textfile::read(path);
    if (!lines) return false;
    Apply(*lines, m.systemPrint);
    return true;
}

bool Write(const Model& m, bool landscape) { return textfile::write(m.DataFolder + kFile, Lines(m.systemPrint, landscape)); }

}  // namespace printsettings
