#pragma once
// The main window's settings files in the data folder.

#include <QString>
#include <QStringList>

class Model;

namespace settings {

inline const QString kStartruta = QStringLiteral("Startruta.txt");
inline const QString kFerginst = QStringLiteral("ferginst.txt");
inline const QString kGrafinst = QStringLiteral("grafinstV75.frg");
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

// The address of the version notice: the first line of "versionsadress.txt"
// in the data folder when present, otherwise the built-in one.
QString versionNoticeAddress(const Model& m);
inline const QString kDefaultVersionNoticeAddress = QStringLiteral("https://www.quorel.se/RA75/SenasteRA75.txt");

}  // namespace settings
