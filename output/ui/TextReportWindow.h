#pragma once
// "Textrutan": the built system as editable text, with a range of coupons or
// rows, copied to the clipboard, saved as and read from a text file.

#include "widgets/ToolWindow.h"

#include <QStringConverter>

#include <cstdint>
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
    std::optional<uint64_t> shownSystem_;
    // The encoding of the file last read when it carried a byte-order mark.
    std::optional<QStringConverter::Encoding> fileEncoding_;
    QString savePath_, openPath_;
};
