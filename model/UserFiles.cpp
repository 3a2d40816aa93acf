/*
 * Helpers for files the user picks in a dialog: extensions are set by looking only past the last
 * folder separator, and writes go through textfile after an overwrite question. One writer reports
 * failure with the fixed rights notice, and the OverwritePrompt variant reports it with the
 * system's reason.
 */
#include "model/UserFiles.h"

#include "model/Model.h"
#include "model/TextFile.h"
#include "model/UserDialogs.h"

#include <QFileInfo>

#include <algorithm>

namespace userfiles {

QString missingFileText(const QString& path) { return QStringLiteral("Filen ") + path + QStringLiteral(" finns ej."); }

QString withExtension(const QString& path, const QString& ext) {
    // Either separator counts, so a dot in a folder name is never taken for the extension: for
    // ".xml", "dir.x/a" gives "dir.x/a.xml" and "dir/a.b" gives "dir/a.xml". With no dot and no
    // separator both indexes are -1, and ext is appended.
    const qsizetype slash = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    if (dot > slash) return path.left(dot) + ext;
    return path + ext;
}

QString endingIn(const QString& path, const QString& ext) {
    return path.endsWith(ext, Qt::CaseInsensitive) ? path : path + ext;
}

bool writeAskingOverwrite(Model& m, const QString& path, const QStringList& lines) {
    return writeBytesAskingOverwrite(m, path, textfile::encode(lines));
}

bool mayReplace(UserDialogs& dialogs, const QString& path) {
    const QFileInfo info(path);
    return !info.exists() || dialogs.question(QStringLiteral("Ska filen ") + info.fileName() + QStringLiteral(" skrivas över?"));
}

bool writeBytesAskingOverwrite(Model& m, const QString& path, const QByteArray& bytes) {
    if (!mayReplace(m.dialogs(), path)) return false;
    if (!textfile::writeBytes(path, bytes)) {
        m.dialogs().notice(kMsgAdminRights);
        return false;
    }
    return true;
}

bool writeAskingOverwrite(Model& m, const QString& path, const QStringList& lines, const OverwritePrompt& prompt) {
    const QFileInfo info(path);
    // The prompt's %1 gets only the file name, without its folder; a No leaves any existing file
    // untouched.
    if (info.exists() && !m.dialogs().question(prompt.question.arg(info.fileName()))) return false;
    QString error;
    if (!textfile::write(path, lines, &error)) {
        m.dialogs().error(error);
        return false;
    }
    return true;
}

}  // namespace userfiles
