/*
 * Converts one point condition to and from the 114 lines of a points file, and runs the save and
 * load dialogs around that conversion. Saving goes from PointsFileLines to
 * userfiles::writeAskingOverwrite. Loading goes from textfile::read to ParsePointsFile, which
 * checks every line before anything is stored, and then to ApplyPointsFile, which writes into the
 * current condition. A product bound is accepted only when splitBound can express it as a mantissa
 * and a zero count and its FormatProductBound text reads back to the same value, so a loaded file
 * saves back unchanged.
 */
#include "conditions/PointsFile.h"

#include "conditions/PointConditions.h"
#include "model/TextFile.h"
#include "model/UserDialogs.h"
#include "model/UserFiles.h"

#include <QFileInfo>
#include <QLocale>

#include <cmath>

namespace {

constexpr int kLines = 114;
// The dialogs offer only points files.
const QString kFilter = QStringLiteral("Streck/chans/poäng (*.str)");

// QLocale::decimalPoint gives a string; its first character is used, and '.' when it is empty.
QChar localeDecimalSeparator() {
    const QString d = QLocale().decimalPoint();
    return d.isEmpty() ? QLatin1Char('.') : d.at(0);
}

// Whole decimal number without sign or blanks, in lo..hi.
std::optional<int> wholeNumber(const QString& text, int lo, int hi) {
    // At most nine digits keeps toInt within int range. Empty text, a sign, a blank, or a
    // non-ASCII digit (which isDigit accepts but which lies above '9') all fail.
    if (text.isEmpty() || text.size() > 9) return std::nullopt;
    for (QChar ch : text)
        if (!ch.isDigit() || ch.unicode() > '9') return std::nullopt;
    const int v = text.toInt();
    if (v < lo || v > hi) return std::nullopt;
    return v;
}

std::optional<double> decimalNumber(QString text) {
    text = text.trimmed();
    // Both separators are accepted by turning ',' into '.' and parsing in the C locale, so "2,5"
    // and "2.5" both read 2.5. Infinities and NaN fail.
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    if (text.isEmpty()) return std::nullopt;
    bool ok = false;
    const double v = QLocale::c().toDouble(text, &ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

// The mantissa and zeros of a product bound, preferring the zeros in use.
bool splitBound(double bound, int preferredZeros, int* mantissa, int* zeros) {
    // The preferred count is tried first, then the largest; an unsupported preferred count is
    // skipped. Example: 5000000 with preferred 3 gives 5000 x 10^3. With preferred 0 the mantissa
    // 5000000 is too large, and 12 and 9 give fractions, so the result is 5 x 10^6.
    const int order[] = {preferredZeros, 12, 9, 6, 3, 0};
    for (int z : order) {
        if (z != 0 && z != 3 && z != 6 && z != 9 && z != 12) continue;
        const double scale = std::pow(10.0, z);
        const double m = bound / scale;
        // The range -9999..99999 keeps the mantissa to five characters, sign included.
        if (m != std::floor(m) || m < -9999 || m > 99999) continue;
        // Refuses a split whose mantissa times the scale does not give back exactly the same
        // double.
        if (static_cast<double>(static_cast<int>(m)) * scale != bound) continue;
        *mantissa = static_cast<int>(m);
        *zeros = z;
        return true;
    }
    return false;
}

// A product bound the point window can set: mantissa x 10^zeros with a
// mantissa of at most five characters and 0, 3, 6, 9 or 12 zeros, whose text
// as the writer gives it reads back to the same value. Anything else would be
// saved as something the reader refuses or reads as another bound.
bool settableProductBound(double bound) {
    int mantissa = 0, zeros = 0;
    if (!splitBound(bound, 0, &mantissa, &zeros)) return false;
    // Reads the writer's own text back with '.', so a bound whose 15-digit form differs from the
    // stored double is refused.
    const auto again = decimalNumber(FormatProductBound(bound, QLatin1Char('.')));
    return again && *again == bound;
}

// The file dialog offers points files and proposes the last name used.
FileDialogRequest dialogRequest(const QString& title, const QString* lastName) {
    FileDialogRequest req;
    req.title = title;
    req.filter = kFilter;
    if (lastName) req.fileName = *lastName;
    return req;
}

QString readFailure(const QString& reason) {
    return QStringLiteral("Strecken kunde inte läsas in. ") + reason;
}

}  // namespace

QString FormatProductBound(double value, QChar decimalSeparator) {
    // The 'g' format with 15 digits writes 1e14 in full as 100000000000000 and uses exponent form
    // only for larger or tiny magnitudes.
    QString s = QString::number(value, 'g', 15);
    const qsizetype e = s.indexOf(QLatin1Char('e'));
    if (e >= 0) {
        QString mant = s.left(e);
        QString exp = s.mid(e + 1);
        // The exponent loses a '+' sign and leading zeros but keeps a '-', so "1e-05" becomes
        // "1E-5" and "9.9999e+16" becomes "9.9999E16".
        const bool negative = exp.startsWith(QLatin1Char('-'));
        if (exp.startsWith(QLatin1Char('+')) || negative) exp.remove(0, 1);
        while (exp.size() > 1 && exp.startsWith(QLatin1Char('0'))) exp.remove(0, 1);
        s = mant + QLatin1Char('E') + (negative ? QStringLiteral("-") : QString()) + exp;
    }
    s.replace(QLatin1Char('.'), decimalSeparator);
    return s;
}

QStringList PointsFileLines(const Model& m, int c, QChar decimalSeparator) {
    QStringList lines;
    // There are 105 point lines, then nine more: two sum bounds, two product bounds, two active
    // flags, two modes and the comment.
    lines.reserve(kLines);
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h) lines << QString::number(m.PointConditionPoints[c][leg][h]);
    lines << QString::number(m.PointSumMax[c]) << QString::number(m.PointSumMin[c])
          << FormatProductBound(m.PointProductMax[c], decimalSeparator)
          << FormatProductBound(m.PointProductMin[c], decimalSeparator) << QString::number(m.PointSumActive[c])
          << QString::number(m.PointProductActive[c]) << QString::number(m.PointSumMode[c])
          << QString::number(m.PointProductMode[c]) << m.PointConditionComment[c].left(40);
    return lines;
}

std::optional<PointsFileContent> ParsePointsFile(const QStringList& lines, QString* error) {
    auto fail = [&](const QString& reason) -> std::optional<PointsFileContent> {
        if (error) *error = reason;
        return std::nullopt;
    };
    // Only fewer than 114 lines fail; any lines after the comment are ignored.
    if (lines.size() < kLines)
        return fail(QStringLiteral("Filen har %1 rader i stället för %2.").arg(lines.size()).arg(kLines));
    PointsFileContent f;
    for (int leg = 1; leg <= 7; ++leg) {
        for (int h = 1; h <= 15; ++h) {
            const int line = 15 * (leg - 1) + h;
            const auto v = wholeNumber(lines[line - 1].trimmed(), 0, 100);
            if (!v) return fail(QStringLiteral("Rad %1 ska vara ett heltal 0..100.").arg(line));
            f.points[leg][h] = static_cast<uint8_t>(*v);
        }
    }
    // Indices are one less than the line numbers named in the messages.
    const auto sumMax = wholeNumber(lines[105].trimmed(), 0, 700);
    if (!sumMax) return fail(QStringLiteral("Rad 106 ska vara ett heltal 0..700."));
    const auto sumMin = wholeNumber(lines[106].trimmed(), 0, 700);
    if (!sumMin) return fail(QStringLiteral("Rad 107 ska vara ett heltal 0..700."));
    for (int line : {108, 109}) {
        const auto bound = decimalNumber(lines[line - 1]);
        if (!bound) return fail(QStringLiteral("Rad %1 ska vara ett tal.").arg(line));
        if (!settableProductBound(*bound))
            return fail(QStringLiteral("Rad %1 ska vara en gräns som poängvillkoret kan ställa in: "
                                       "högst fem siffror följda av 0, 3, 6, 9 eller 12 nollor.")
                            .arg(line));
        (line == 108 ? f.productMax : f.productMin) = *bound;
    }
    int flags[4];
    for (int i = 0; i < 4; ++i) {
        const auto v = wholeNumber(lines[109 + i].trimmed(), 0, 1);
        if (!v) return fail(QStringLiteral("Rad %1 ska vara 0 eller 1.").arg(110 + i));
        flags[i] = *v;
    }
    // The result is filled only after every line has passed, so a failure returns nothing
    // half-read.
    f.sumMax = *sumMax;
    f.sumMin = *sumMin;
    f.sumActive = flags[0];
    f.productActive = flags[1];
    f.sumMode = flags[2];
    f.productMode = flags[3];
    // The comment line is not checked; it only passes through StoredConditionComment.
    f.comment = StoredConditionComment(lines[113]);
    return f;
}

QString PointsFilePath(const QString& chosen) { return userfiles::withExtension(chosen, QStringLiteral(".str")); }

void SavePointsFile(Model& m, QString* lastName) {
    const QString chosen = m.dialogs().saveFileName(dialogRequest(QStringLiteral("Spara villkoret"), lastName));
    if (chosen.isEmpty()) return;
    const QString path = PointsFilePath(chosen);
    // Written with the locale's decimal separator, which the reader accepts either way.
    if (!userfiles::writeAskingOverwrite(m, path, PointsFileLines(m, CurrentPointConditionNumber(m), localeDecimalSeparator())))
        return;
    // The name is kept only after a successful write. A cancelled dialog or a refused overwrite
    // leaves it unchanged.
    if (lastName) *lastName = path;
}

void ApplyPointsFile(Model& m, const PointsFileContent& f) {
    const int c = CurrentPointConditionNumber(m);
    m.PointConditionPoints[c] = f.points;
    m.PointSumMax[c] = f.sumMax;
    m.PointSumMin[c] = f.sumMin;
    m.PointProductMax[c] = f.productMax;
    m.PointProductMin[c] = f.productMin;
    // The mantissa and zeros are the bounds a build derives; they follow the file.
    int mantissa = 0, zeros = 0;
    // The current zeros are preferred, so the window keeps the unit already chosen when the bound
    // allows it. When a bound cannot be split, its mantissa and zeros stay as they were.
    if (splitBound(f.productMax, m.PointProductMaxZeros[c], &mantissa, &zeros)) {
        m.PointProductMaxMantissa[c] = mantissa;
        m.PointProductMaxZeros[c] = zeros;
    }
    if (splitBound(f.productMin, m.PointProductMinZeros[c], &mantissa, &zeros)) {
        m.PointProductMinMantissa[c] = mantissa;
        m.PointProductMinZeros[c] = zeros;
    }
    m.PointSumActive[c] = f.sumActive;
    m.PointProductActive[c] = f.productActive;
    m.PointSumMode[c] = f.sumMode;
    m.PointProductMode[c] = f.productMode;
    m.PointConditionComment[c] = StoredConditionComment(f.comment);
    // The active flags came from the file, so the active count and its label are recomputed.
    RecountActivePointConditions(m);
    InvalidateOnPointConditionEdit(m);
    m.notify(Model::Conditions);
}

bool LoadPointsFile(Model& m, QString* lastName) {
    const QString chosen = m.dialogs().openFileName(dialogRequest(QStringLiteral("Läs in sparat villkor"), lastName));
    if (chosen.isEmpty()) return false;
    const QString path = PointsFilePath(chosen);
    if (!QFileInfo::exists(path)) {
        m.dialogs().information(userfiles::missingFileText(path));
        return false;
    }
    // Set as soon as the file exists, so the next dialog proposes it even when reading or parsing
    // fails.
    if (lastName) *lastName = path;
    const auto lines = textfile::read(path);
    if (!lines) {
        m.dialogs().information(readFailure(QStringLiteral("Filen kunde inte öppnas.")));
        return false;
    }
    QString error;
    const auto content = ParsePointsFile(*lines, &error);
    if (!content) {
        m.dialogs().information(readFailure(error));
        return false;
    }
    ApplyPointsFile(m, *content);
    return true;
}
