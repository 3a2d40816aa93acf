#pragma once
// Saving and loading a whole system as a ".V75" file through the main
// window's file dialogs.

#include <QString>

class Model;

inline const QString kMsgSystemNotRead = QStringLiteral("Systemet kunde inte läsas in.");
inline const QString kMsgSystemPathTooLong =
    QStringLiteral("Filnamnet med sin mapp är för långt (högst 200 tecken). Systemet sparades inte.");

// Asks for a file name and writes the whole system there with the extension
// ".V75", asking before an existing file is replaced. The file is replaced
// whole or not at all. True when the file was written (SystemSaved is then 1).
bool SaveSystemFile(Model& m);

// "Spara omgången" of the grading window: the system with the graded result.
bool SaveRoundWithSystem(Model& m);

// Asks for a file and loads the system in it. A file that is not a sound
// system file is refused with "Systemet kunde inte läsas in." and changes
// nothing. True when a system was loaded.
bool LoadSystemFile(Model& m);

// Loads the system file at `path` as the open dialog's choice would.
bool LoadSystemFileFrom(Model& m, const QString& path);
