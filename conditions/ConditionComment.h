#pragma once
// The comments of the start-number and point conditions are kept as the
// files hold them: single-byte characters (Windows-1252; a character the code
// page lacks becomes its replacement character), at most 40 of them.

#include <QString>

QString StoredConditionComment(const QString& text);
