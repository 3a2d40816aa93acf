#pragma once
// "Egen text": the user's own text for the system printout in a memo that
// wraps its lines at its width, with the column width, the font, copy and
// paste, the comments of the conditions, and the two own-text files. The memo
// is a view of the model's own text.

#include "widgets/ToolWindow.h"

class QPlainTextEdit;
class QToolButton;

class OwnTextWindow : public ToolWindow {
    Q_OBJECT
public:
    OwnTextWindow(AppContext& ctx, const WindowSpec& spec);

    void formCreate() override;

    QPlainTextEdit* memo() const { return Memo1_; }
    // The lines as the memo shows them now (its own layout).
    QStringList shownLines() const;

private:
    void showText();
    void placeMemo(int left, int width);
    void narrow();
    void widen();
    void fontClicked();
    void appendComments();
    void readClicked();
    void saveClicked();

    QPlainTextEdit* Memo1_ = nullptr;
};
