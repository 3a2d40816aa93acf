#pragma once
// The help texts of the information windows.

#include <QHash>
#include <QString>
#include <QStringList>

namespace helptexts {
// The text of a help window by its object name; empty when it has none.
QString text(const QString& objectName);
// The seven label lines of the window on marking several horses at once.
QStringList markingLines();
}  // namespace helptexts
