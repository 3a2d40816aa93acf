#pragma once
// The main window's settings files in the data folder.

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>

class Model;

namespace settings {

inline const QString kStartruta = QStringLiteral("Startruta.txt");
inline const QString kFerginst = QStringLiteral("ferginst.txt");
inline const QString kGrafinst = QStringLiteral("grafinstV75.frg");
inline const QString kListOffsets = QStringLiteral("lsh.txt");
inline const QString kVersionAddress = QStringLiteral("versionsadress.txt");
inline const QString kShowGuide = QStringLiteral("Visa ruta.");
inline const QString kHideGuide = QStringLiteral("Visa ej ruta.");

// The error of a settings file that could not be read, with the reader's reason.
QString unreadable(const QString& name, const QString& reason);

// Whether "Startruta.txt" shows the guide: 0 for a first line "Visa ej ruta."
// exactly, 1 for any other; nullopt when there is no first line.
std::optional<uint8_t> showGuideFromLines(const QStringList& lines);
// Writes "Startruta.txt" with the guide shown or not; false on failure.
bool writeStartruta(const Model& m, bool show, QString* error = nullptr);

// Reads the three window colours. Values that a damaged file cannot supply
// keep their defaults; the return value is the error text, empty when none.
QString readFerginst(Model& m);
// The colours of "ferginst.txt" into `colours` line by line, each a whole
// number 0..0xFFFFFF; stops at the first missing or bad line, whose error
// text it returns (empty when all three were read).
QString coloursFromLines(const QStringList& lines, std::array<uint32_t, 3>& colours);
bool writeFerginst(const Model& m);

// "grafinstV75.frg": the chart's three series switches and three colour names.
struct ChartSettings {
    uint8_t showPublicShare = 1, showMultiCoupon = 0, showReduced = 0;
    QString publicShareColour = QStringLiteral("blue"), multiCouponColour = QStringLiteral("red"),
            reducedColour = QStringLiteral("lime");
    bool operator==(const ChartSettings&) const = default;
};
// The settings a file's lines give. Words are compared exactly (case and
// blanks count): "streckJA", "flerkupongJA" and "reducJA" switch a series on,
// any other text off. Only a third line "reducJA" or "reducNEJ" makes the file
// valid; an invalid file, or one of fewer than six lines, gives the defaults
// for all six values. Colour names are taken as they stand.
ChartSettings chartSettingsFromLines(const QStringList& lines);
QStringList grafinstLines(const ChartSettings& s);
ChartSettings chartSettingsOf(const Model& m);
void applyChartSettings(Model& m, const ChartSettings& s);
// At start-up: the file's settings into the model; no file, or one that
// cannot be read, gives the defaults. Nothing is reported.
void readGrafinst(Model& m);
QStringList grafinstLines(const Model& m);
// At the end of the run; the file is replaced whole or not at all.
bool writeGrafinst(const Model& m);

// "lsh.txt": the vertical and the horizontal offset of the per-leg windows.
bool writeListOffsets(const Model& m);
// The two offsets of "lsh.txt" (top, then left): taken only when both
// lines are whole numbers; each one outside 1..200 keeps its value.
void offsetsFromLines(const QStringList& lines, int32_t& top, int32_t& left);
// An offset is a whole number 1..200: one out of range keeps `value`.
void applyOffset(int32_t& value, int offset);
// An offset edit: a whole number 1..200 is taken, anything else keeps `value`.
void applyOffsetText(int32_t& value, const QString& text);

// The address of the version notice: the first line of "versionsadress.txt"
// in the data folder when present, otherwise the built-in one.
QString versionNoticeAddress(const Model& m);
inline const QString kDefaultVersionNoticeAddress = QStringLiteral("https://www.quorel.se/RA75/SenasteRA75.txt");

// The address of the operator's file-betting schema, written into every
// file-betting file: the first line of "schemaadress.txt" in the data folder
// when it is an http or https address that can stand in an XML attribute
// as it is, otherwise the built-in one.
inline const QString kSchemaAddress = QStringLiteral("schemaadress.txt");
inline const QString kDefaultSchemaAddress =
    QStringLiteral("https://www.atg.se/services/schemas/filebet/1.8.2/atg_filebetting.xsd");
QString schemaAddress(const Model& m);

}  // namespace settings
