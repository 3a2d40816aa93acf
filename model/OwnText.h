#pragma once
// The user's own text that the system printout adds at its end: the text, its
// font, and the width of the memo that shows it. The printout breaks the lines
// where the memo does, so the window keeps `wrapWidth` at the width the memo
// wraps its lines at.

#include <QFont>
#include <QString>

struct OwnText {
    static QFont defaultFont() {
        QFont f(QStringLiteral("MS Sans Serif"));
        f.setPointSize(8);
        return f;
    }

    QString text = QStringLiteral("Plats för egen text.");
    QFont font = defaultFont();
    int memoWidth = 285;
    // The memo's frame, scroll bar and margins take this much of its width.
    int memoChrome = 30;
    int wrapWidth() const { return memoWidth - memoChrome; }
};
