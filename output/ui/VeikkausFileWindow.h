#pragma once
// "Tallena Totoline tiedosto": the coupons of the built system as the Veikkaus
// coupon file, with the track code, the race day, the first race, the range of
// coupons and the stake, and the way to the group-game settings.

#include "widgets/ToolWindow.h"

#include <QDate>

#include <functional>

class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;

class VeikkausFileWindow : public ToolWindow {
    Q_OBJECT
public:
    VeikkausFileWindow(AppContext& ctx, const WindowSpec& spec);
    void formActivate() override;

    // The day the proposed race day is counted from.
    std::function<QDate()> today = [] { return QDate::currentDate(); };

private:
    void refresh();
    void saveClicked();

    QLabel* all_ = nullptr;          // labelalla
    QLabel* price_ = nullptr;        // LHinta
    QLabel* saved_ = nullptr;        // Sparadfil
    QRadioButton* allCoupons_ = nullptr;
    QRadioButton* range_ = nullptr;
    QSpinBox* first_ = nullptr;
    QSpinBox* last_ = nullptr;
    QLineEdit* date_ = nullptr;      // Edit1
    QLineEdit* firstRace_ = nullptr; // Editforstaavdelning
    QLineEdit* track_ = nullptr;     // EB
    QRadioButton* stakeV75_ = nullptr;
    QRadioButton* stakeRA75_ = nullptr;
};
