#pragma once
// "Skriva ut systemet på papper": the sections to print, the coupons or rows,
// margins, line spacing, copies, the font and the printer, and the settings
// file. Its controls are views of the model's print settings; "Skriv" prints
// the system on the current printer.

#include "widgets/ToolWindow.h"

#include <QPageLayout>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;

class PrintWindow : public ToolWindow {
    Q_OBJECT
public:
    PrintWindow(AppContext& ctx, const WindowSpec& spec);
    ~PrintWindow() override;

    void formCreate() override;
    void formActivate() override;

    QPageLayout::Orientation orientation() const { return orientation_; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void showSettings();
    void setUpRange();
    void showFee();
    void printClicked();
    void fontClicked();
    void saveClicked();

    QCheckBox* sections_[10] = {};
    QRadioButton *KnappAllaKup_ = nullptr, *KnappValdaKup_ = nullptr;
    QSpinBox *FromkupEdit_ = nullptr, *TomkupEdit_ = nullptr;
    QLabel* LabelNKup_ = nullptr;
    QSpinBox* margins_[4] = {};  // tmarginal, bmarginal, vmarginal, hmarginal
    QRadioButton* spacings_[4] = {};
    QSpinBox* NKopiorEdit_ = nullptr;
    QLabel* LabelAvgift_ = nullptr;
    QGroupBox* feeBox_ = nullptr;
    QRadioButton *RBV75_ = nullptr, *RBGS75_ = nullptr;
    QPageLayout::Orientation orientation_ = QPageLayout::Portrait;
};
