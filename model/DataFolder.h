#pragma once
#include <QString>

namespace datafolder {

// The per-user data folder, ending in '/': "LOCALAPPDATA" when set and not
// empty, otherwise the user's data location; then "Quorel/RA75/".
QString resolve();

// A file in the folder.
QString file(const QString& folder, const QString& name);

}  // namespace datafolder
