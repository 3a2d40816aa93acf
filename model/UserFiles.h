#pragma once
// Files the user names in a file dialog: the extension the program insists
// on, and saving with the overwrite question.

#include <QString>
#include <QByteArray>
#include <QStringList>

class Model;
class UserDialogs;

namespace userfiles {

// Shown when a file cannot be written, mostly for want of rights.
inline const QString kMsgAdminRights = QStringLiteral("Ställ in admin.rättigheter först.");

// The notice for a chosen file that is not there.
QString missingFileText(const QString& path);

// Puts `ext` (with its dot) in place of the file name's extension, or appends it.
QString withExtension(const QString& path, const QString& ext);
// Appends `ext` (with its dot) unless the name ends in it already, in any
// case: the dots of a name such as "V75 2026.12.20" stay.
QString endingIn(const QString& path, const QString& ext);

// Whether `path` may be written: true when no file is there or the user
// agrees to "Ska filen … skrivas över?".
bool mayReplace(UserDialogs& dialogs, const QString& path);

// Writes `lines` to `path` after asking whether an existing file is to be
// overwritten; a failed write gives the rights notice. False when nothing was
// written.
bool writeAskingOverwrite(Model& m, const QString& path, const QStringList& lines);
// The same for a file's bytes as they are to stand on disk.
bool writeBytesAskingOverwrite(Model& m, const QString& path, const QByteArray& bytes);

// A file whose window words its own overwrite question and reports a failed
// write with the system's reason as an error instead of the rights notice.
struct OverwritePrompt {
    QString question;  // %1 stands for the file name without folder
};
bool writeAskingOverwrite(Model& m, const QString& path, const QStringList& lines, const OverwritePrompt& prompt);

}  // namespace userfiles
