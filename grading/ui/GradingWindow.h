#pragma once
// "Rätta": the correct row, the scratched horses and the operator's priority
// order as cell grids, the payouts, and the result of the last grading. A
// thin view of the model: every click goes to the grading routines and the
// window repaints when the model says the grading changed.

#include "widgets/ToolWindow.h"

#include <QFont>
#include <QPageLayout>

#include <array>
#include <functional>
#include <memory>

class QLabel;
class QPrinter;
class QLineEdit;
class QPagedPaintDevice;
class QPushButton;
class QScrollBar;
class QTableWidget;
class QWidget;

class GradingWindow : public ToolWindow {
    Q_OBJECT
public:
    GradingWindow(AppContext& ctx, const WindowSpec& spec);
    ~GradingWindow() override;
    void formCreate() override;
    void formActivate() override;

    // The device "Skriv" prints on; null prints nothing. The program gives
    // its printer (asking for a file name when that writes a PDF file without
    // one); tests give PDF writers.
    std::function<QPagedPaintDevice*()> printDevice;
    // "Skrivare": the printer dialog; may change the orientation; false when
    // cancelled. Tests answer it without a dialog.
    std::function<bool(QPageLayout::Orientation&)> printerSetup;

    QPageLayout::Orientation orientation() const { return orientation_; }
    const QFont& printFont() const { return printFont_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void repaint(unsigned changes);
    void grade();
    void print();
    void saveRound();
    // The printer "Skrivare" chose, made when first needed.
    QPrinter& printer();

    using Grid = std::array<std::array<QLabel*, 16>, 8>;
    Grid rr_{}, st_{}, turo_{};
    std::array<QLabel*, 8> nrett_{};
    std::array<QLineEdit*, 8> utd_{};
    std::array<QLabel*, 8> vinst_{};
    QLabel* vinstSumma_ = nullptr;
    QLabel* reservin_ = nullptr;
    QLabel* visaantal_ = nullptr;
    QTableWidget* rettlista_ = nullptr;
    QWidget* vinster_ = nullptr;
    std::array<std::array<QLabel*, 3>, 5> vinsterLines_{};
    QScrollBar* scroll_ = nullptr;
    QPushButton* knappnesta_ = nullptr;
    QFont printFont_{QStringLiteral("Arial"), 10};
    std::unique_ptr<QPrinter> printer_;
    QPageLayout::Orientation orientation_ = QPageLayout::Portrait;
    bool askedForFile_ = false;  // the PDF file of this printout was asked for
    bool behindDialog_ = false;  // a modal dialog took the activation away
};
