#include "systemfile/SystemFile.h"

#include "model/Model.h"
#include "model/TextFile.h"
#include "model/UserDialogs.h"
#include "model/UserFiles.h"
#include "systemfile/SystemFileApply.h"
#include "systemfile/SystemFileFormat.h"
#include "systemfile/SystemFileRestore.h"
#include "systemfile/SystemFileWriter.h"

#include <QFileInfo>

namespace {

const QString kFilter = QStringLiteral("Quorel V75 (*.V75 *.v75)");
const QString kExtension = QStringLiteral(".V75");
constexpr int kMaxPath = 200;
// The largest sound file (a million single rows and a start list) is some
// 30 MB; anything much larger is no system file and is not read into memory.
constexpr qint64 kMaxFileBytes = 64 * 1024 * 1024;

}  // namespace

bool SaveSystemFile(Model& m) {
    const QString chosen = m.dialogs().saveFileName(
        {QStringLiteral("Spara system"), kFilter, QString(), QString(), m.SaveDialogRankFileName});
    if (chosen.isEmpty()) return false;
    // A longer name would have to be cut, and the file would land under
    // another name or extension: refuse it instead.
    const QString path = userfiles::withExtension(chosen, kExtension);
    if (chosen.size() > kMaxPath || path.size() > kMaxPath) {
        m.dialogs().notice(kMsgSystemPathTooLong);
        return false;
    }
    const QByteArray bytes = systemfile::WriteSystemFile(m);
    const QFileInfo info(path);
    if (info.exists() &&
        !m.dialogs().question(QStringLiteral("Ska systemet ") + info.fileName() + QStringLiteral(" skrivas över?")))
        return false;
    if (!textfile::writeBytes(path, bytes)) {
        m.dialogs().notice(userfiles::kMsgAdminRights);
        return false;
    }
    m.SaveDialogRankFileName = path;
    m.shown.SystemSaved = 1;
    m.notify(Model::Results);
    return true;
}

bool SaveRoundWithSystem(Model& m) {
    m.shown.RoundSaved = 1;
    // The round saved is the one on the grading window. It becomes the saved
    // result, already on show, so activating the window keeps it instead of
    // putting back the result of an earlier load (or none); a later load
    // still brings the file's result back. Also when the dialog is cancelled,
    // as RoundSaved stays 1 then too.
    for (int leg = 1; leg <= 7; ++leg) m.SavedCorrectRow[leg] = m.CorrectRow[leg];
    for (int k = 5; k <= 7; ++k) m.SavedPayouts[k] = m.PayoutPerRow[k];
    m.SuppressSavedRowPrefill = 1;
    return SaveSystemFile(m);
}

bool LoadSystemFile(Model& m) {
    const QString chosen = m.dialogs().openFileName(
        {QStringLiteral("Hämta system"), kFilter, QString(), QString(), m.OpenDialogRankFileName});
    if (chosen.isEmpty()) return false;
    return LoadSystemFileFrom(m, chosen);
}

bool LoadSystemFileFrom(Model& m, const QString& chosen) {
    // The file's own extension in either case; the notice names the ".V75" one.
    QString path = userfiles::withExtension(chosen, kExtension);
    if (!QFileInfo::exists(path)) {
        const QString lower = userfiles::withExtension(chosen, kExtension.toLower());
        if (!QFileInfo::exists(lower)) {
            m.dialogs().information(userfiles::missingFileText(path));
            return false;
        }
        path = lower;
    }
    const std::optional<QByteArray> bytes = textfile::readBytes(path, kMaxFileBytes);
    const std::optional<SystemFileData> d = bytes ? systemfile::ParseSystemFile(*bytes) : std::nullopt;
    if (!d) {
        m.dialogs().information(kMsgSystemNotRead);
        return false;
    }
    m.OpenDialogRankFileName = path;
    Model::Batch batch(m);
    systemfile::ApplySystemFile(m, *d);
    systemfile::RestoreAfterLoad(m, *d);
    return true;
}
