#pragma once
// "ninst.pap" in the data folder: the section boxes that are kept, the
// margins, the line spacing, the print font and the printer's orientation,
// eighteen lines.

#include <QString>
#include <QStringList>

class Model;
struct SystemPrintSettings;

namespace printsettings {

inline const QString kFile = QStringLiteral("ninst.pap");

QStringList Lines(const SystemPrintSettings& s, bool landscape);

// Takes the lines of a file, in order, into the settings; a missing line, or a
// font size that is no whole number of points within 1..200, ends the reading
// and keeps what was taken so far. The orientation line is passed over.
void Apply(const QStringList& lines, SystemPrintSettings& s);

// Reads the file into m.systemPrint when it exists; false when there is none
// or it cannot be read.
bool Read(Model& m);

// Writes the file; false when it could not be written.
bool Write(const Model& m, bool landscape);

}  // namespace printsettings
