#pragma once
// The main window's settings files in the data folder.

#include <QString>
#include <QStringList>

#include <cstdint>

class Model;

namespace settings {

inline const QString kStartruta = QStringLiteral("Startruta.txt");
inline const QString kFerginst = QStringLiteral("ferginst.txt");
inline const QString kGrafinst = QStringLiteral("grafinstV75.frg");
inline const QString kListOffsets = QStringLiteral("lsh.txt");
inline const QString kVersionAddress = QStringLiteral("versionsadress.txt");
inline const QString kShowGuide = QStringLiteral("Visa ruta.");
inline const QString kHideGuide = QStringLiteral("Visa ej ruta.");

// Writes "Startruta.txt" with the guide shown or not; false on failure.
bool writeStartruta(const Model& m, bool show, QString* error = nullptr);

// Reads the three window colours. Values that a damaged file cannot supply
// keep their defaults; the return value is the error text, empty when none.
QString readFerginst(Model& m);
bool writeFerginst(const Model& m);

QStringList grafinstLines(const Model& m);
bool writeGrafinst(const Model& m);

// "lsh.txt": the vertical and the horizontal offset of the per-leg windows.
bool writeListOffsets(const Model& m);
// An offset is a whole number 1..200: one out of range keeps `value`.
void applyOffset(int32_t& value, int offset);
// An offset edit: a whole number 1..200 is taken, anything else keeps `value`.
void applyOffsetText(int32_t& value, const QString& text);

// The address of the version notice: the first line of "versionsadress.txt"
// in the data folder when present, otherwise the built-in one.
QString versionNoticeAddress(const Model& m);
inline const QString kDefaultVersionNoticeAddress = QStringLiteral("https://www.quorel.se/RA75/SenasteRA75.txt");

}  // namespace settings
