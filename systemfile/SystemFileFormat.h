#pragma once
// The ".V75" system file as bytes: Windows-1252, CR LF after every line, no
// byte-order mark, 25 blocks of one value a line. Level "v11" is written;
// "v11" and "v9" (no driver names) are read.

#include "systemfile/SystemFileData.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace systemfile {

// Capacities a file must keep within.
constexpr int kMaxCoupons = 5500;
constexpr int kMaxSingleRows = 1000000;
constexpr int kMaxListRows = 120;

// The file's bytes, assembled in memory in one pass. CR and LF are dropped
// from every text so that no text can shift the lines after it.
QByteArray EncodeSystemFile(const SystemFileData& d);

// Reads and checks a whole file: every number where a number stands, every
// value within the range its table allows, every count within capacity, and
// nothing after the last block but empty lines. nullopt for any fault; *why
// then names the line and the fault (for the log and the tests, not for the
// user).
std::optional<SystemFileData> ParseSystemFile(const QByteArray& bytes, QString* why = nullptr);

// The level a first line names (its first ten characters): 11 or 9, with or
// without single rows; nullopt for any other line.
struct FirstLine {
    int level;
    bool singleRows;
};
std::optional<FirstLine> ParseFirstLine(const QString& line);

}  // namespace systemfile
