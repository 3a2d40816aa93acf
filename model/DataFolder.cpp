/*
 * Builds the data folder path from the first non-empty of LOCALAPPDATA, the generic data location
 * and ~/.local/share.
 */
#include "model/DataFolder.h"

#include <QDir>
#include <QStandardPaths>

namespace datafolder {

QString resolve() {
    QString base = qEnvironmentVariable("LOCALAPPDATA");
    if (base.isEmpty()) base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty()) base = QDir::homePath() + QStringLiteral("/.local/share");
    // Backslashes become '/' and a trailing '/' is added, so file() can append a name directly.
    base = QDir::fromNativeSeparators(base);
    if (!base.endsWith(QLatin1Char('/'))) base += QLatin1Char('/');
    return base + QStringLiteral("Quorel/RA75/");
}

QString file(const QString& folder, const QString& name) { return folder + name; }

}  // namespace datafolder
