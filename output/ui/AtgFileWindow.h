#pragma once
// "ATG-fil": which coupons go into the operator's file-betting file, the bet
// multiplier, the race day and the track code, the price, and "Spara filen".

#include "widgets/ToolWindow.h"

#include <QDate>

#include <array>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;

class AtgFileWindow : public ToolWindow {
    Q_OBJECT
public:
    AtgFileWindow(AppContext& ctx, const WindowSpec& spec);
    void formActivate() override;

    // The day the proposed date is counted from.
    std::function<QDate()> today = [] { return QDate::currentDate(); };

    // The checked bet multiplier.
    int multiplier() const;
    // Writes the file's price into "Pris".
    void ShowAtgFilePrice();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void refresh();
    void codeEdited(const QString& text);
    void saveClicked();

    QLabel* all_ = nullptr;       // labelalla
    QLabel* price_ = nullptr;     // Pris
    QLabel* track_ = nullptr;     // LabelBana
    QRadioButton* allCoupons_ = nullptr;
    QRadioButton* range_ = nullptr;
    QSpinBox* first_ = nullptr;
    QSpinBox* last_ = nullptr;
    QLineEdit* date_ = nullptr;   // Edit1
    QLineEdit* code_ = nullptr;   // EditBkod
    QLineEdit* saved_ = nullptr;  // SparadFil
    QCheckBox* phone_ = nullptr;  // CBAndroid
    std::array<QRadioButton*, 7> multipliers_{};
};
