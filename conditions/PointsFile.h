#pragma once
// The points file "*.str": one point condition in 114 lines (Windows-1252,
// CR LF after every line): the 105 points leg by leg (line 15 x (leg - 1) + h),
// the upper and lower sum bound, the upper and lower product bound, the sum
// and product active flags, the sum and product modes and the comment.

#include "model/Model.h"

#include <QChar>
#include <QString>
#include <QStringList>

#include <optional>

struct PointsFileContent {
    PerHorse<uint8_t> points{};
    int32_t sumMax = 700, sumMin = 0;
    double productMax = 1.0e14, productMin = 0.0;
    int32_t sumActive = 0, productActive = 0, sumMode = 1, productMode = 1;
    QString comment;
};

// The file's lines for condition c; product bounds use the given decimal separator.
QStringList PointsFileLines(const Model& m, int c, QChar decimalSeparator);
// A product bound in the general format with 15 significant digits:
// 100000000000000, 0, 9,9999E16.
QString FormatProductBound(double value, QChar decimalSeparator);
// Parses all 114 lines; ',' and '.' are both taken as the decimal separator.
// A product bound must be one the point window can set (a mantissa of at most
// five characters times 10^0, 10^3, 10^6, 10^9 or 10^12), so that what is read
// is written back unchanged. nullopt with *error naming the first bad line.
std::optional<PointsFileContent> ParsePointsFile(const QStringList& lines, QString* error = nullptr);
// The chosen path with its extension replaced by ".str" (appended when it has none).
QString PointsFilePath(const QString& chosen);

// Writes condition c: asks before overwriting, reports a failure. The points
// file name is passed in and out so the dialogs propose the last one used.
void SavePointsFile(Model& m, QString* lastName = nullptr);
// Reads a file into condition c after the whole file has been checked; the
// product mantissa and zeros follow the file's bounds when they are
// mantissa x 10^zeros. Returns true when condition c was replaced.
bool LoadPointsFile(Model& m, QString* lastName = nullptr);
// Puts the content into condition c, recounts and invalidates.
void ApplyPointsFile(Model& m, const PointsFileContent& content);
