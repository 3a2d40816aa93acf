#pragma once
// The text report of the window "Textrutan": the built system as plain
// text (a header, the description of the system, and a range of coupons with
// their reserves or of single rows), and the text file the user keeps it in.

#include "model/ResultStamps.h"

#include <QByteArray>
#include <QString>
#include <QStringConverter>
#include <QStringList>

#include <cstdint>
#include <optional>

class Model;

namespace textreport {

inline const QString kMsgNoSystem = QStringLiteral("Det finns inget system.");
inline const QString kPrompt = QStringLiteral("Klicka på knappen \"Visa\".");
inline const QString kMsgTooManyCoupons = QStringLiteral("Högst 100 kuponger i taget. Ändra!");
inline const QString kMsgTooManyRows = QStringLiteral("Högst 500 rader i taget. Ändra!");
inline constexpr int kMaxCoupons = 100;
inline constexpr int kMaxRows = 500;

// What the report is made of: single rows take precedence over a coupon
// system, as everywhere the system is shown.
enum class SystemKind { None, Coupons, SingleRows };
SystemKind KindOf(const Model& m);

// The numbers of the system the range runs over: its coupons in listing order
// or its single rows; 0 without a system.
int SystemSize(const Model& m);
// "(totalt N kuponger)" / "(totalt N rader)".
QString SizeText(const Model& m);
// The range a new showing proposes: 1 to at most 100 coupons or 500 rows.
int DefaultLast(const Model& m);

// A typed range number: taken when it is a whole number from 1 to the
// system's size, otherwise the number in force stays.
int TakeRangeNumber(const Model& m, const QString& typed, int inForce);

// The notice that refuses the range, or the empty text when "Visa" composes.
QString RangeProblem(const Model& m, int first, int last);

struct ReportOptions {
    bool system = true;  // the description of the system
    bool range = true;   // the coupons or rows first..last
    int first = 1, last = 0;
};
// The report's lines. A "DD" date of the system is emptied in the model, as
// the main window shows it. Nothing without a system.
QStringList BuildTextReport(Model& m, const ReportOptions& o);
// The same lines, the model left alone (a "DD" date reads as none).
QStringList ComposeTextReport(const Model& m, const ReportOptions& o);
// A stamp of exactly what a report composed now with these options reads:
// the system on show and the title always, the description when it is
// included, the reserves when coupons are listed.
ResultStamp ReportStamp(const Model& m, const ReportOptions& o);

// ---- The text file

// A file read back: its lines, and the encoding its byte-order mark named
// (none for the program's own Windows-1252).
struct ReportFile {
    QStringList lines;
    std::optional<QStringConverter::Encoding> bomEncoding;
};
ReportFile DecodeReportFile(const QByteArray& bytes);
// The lines as a file: CR LF after every line, in Windows-1252 without a mark,
// or in `bomEncoding` with its mark.
QByteArray EncodeReportFile(const QStringList& lines, const std::optional<QStringConverter::Encoding>& bomEncoding);

// The path a chosen name stands for: its extension becomes ".txt".
QString ReportFilePath(const QString& chosen);

// "Spara": the save dialog, the overwrite question and the write; the path
// written, nothing on cancel, No or a reported failure.
std::optional<QString> SaveReportFile(Model& m, const QStringList& lines,
                                      const std::optional<QStringConverter::Encoding>& bomEncoding,
                                      const QString& lastPath);
// "Hämta": the open dialog and the read; a missing file is reported with
// "Filen ... finns ej." and an unreadable one with an error. Nothing then.
std::optional<ReportFile> LoadReportFile(Model& m, const QString& lastPath, QString* path = nullptr);

}  // namespace textreport
