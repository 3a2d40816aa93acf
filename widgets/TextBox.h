#pragma once
// The program's multi-line text box, for every such box of every window,
// read-only ones included.
//
// The toolkit's text box, as Debian 12 ships it, reads the first format of
// whatever a paste offers without asking whether there is one. With nothing
// copied since log-in, X11 offers the clipboard and the selection as a source
// without formats, and a paste by Ctrl+V, Shift+Insert, a middle click or the
// context menu then ends the program. This box inserts nothing from such a
// source; a paste of real text inserts it as before.

#include <QPlainTextEdit>

class QMimeData;

class TextBox : public QPlainTextEdit {
    Q_OBJECT
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    // Every paste and drop reaches the box through here.
    void insertFromMimeData(const QMimeData* source) override;
};
