#pragma once
// "Textrutan": the built system as editable text, with a range of coupons or
// rows, copied to the clipboard, saved as and read from a text file. Every
// activation empties the memo and puts the one-line prompt back (but for the
// return from a dialog of its own). While the window is open, another system
// on show does the same at once, and a report composed by "Visa" goes back to
// the prompt as soon as it would read otherwise (other reserves, another
// name).

#include "model/ResultStamps.h"
#include "output/TextReport.h"
#include "widgets/ToolWindow.h"

#include <QStringConverter>

#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

class TextReportWindow : public ToolWindow {
    Q_OBJECT
public:
    TextReportWindow(AppContext& ctx, const WindowSpec& spec);
    void formCreate() override;
    void formActivate() override;

    // The range in force: list positions of coupons, or row numbers.
    int TextReportFirst = 0;
    int TextReportLast = 0;

    QPlainTextEdit* memo() const { return memo_; }
    // "Visa".
    void showReport();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void follow();
    // The memo and the range as an activation leaves them.
    void showPrompt();
    void showSize();
    void rangeEdited(QLineEdit* edit, int& number);
    void setRange(int first, int last);
    QStringList memoLines() const;
    void save();
    void load();

    QPlainTextEdit* memo_ = nullptr;
    QLabel* rangeHeading_ = nullptr;  // Label1
    QLabel* size_ = nullptr;          // Label4
    QLineEdit* first_ = nullptr;      // EditKnr
    QLineEdit* last_ = nullptr;       // EditKnr2
    QCheckBox* system_ = nullptr;     // CBSystem
    QCheckBox* range_ = nullptr;      // CBkuponger
    // The system the memo and the range were last set for.
    ResultStamp shownFor_;
    // What the report "Visa" put in the memo read; none once the memo was
    // emptied or given other text.
    ResultStamp composedFrom_;
    // The encoding of the file last read when it carried a byte-order mark.
    std::optional<QStringConverter::Encoding> fileEncoding_;
    QString savePath_, openPath_;
};
