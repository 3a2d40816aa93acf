/*
 * Cuts a comment to 40 Windows-1252 bytes and decodes it back.
 */
#include "conditions/ConditionComment.h"

#include "model/TextFile.h"

QString StoredConditionComment(const QString& text) {
    return textfile::fromCp1252(textfile::toCp1252(text).left(40));
}
