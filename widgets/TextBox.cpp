/*
 * Pastes and drops that offer no formats are ignored; all others insert as usual.
 */
#include "widgets/TextBox.h"

#include <QMimeData>

void TextBox::insertFromMimeData(const QMimeData* source) {
    if (!source || source->formats().isEmpty()) return;
    QPlainTextEdit::insertFromMimeData(source);
}
