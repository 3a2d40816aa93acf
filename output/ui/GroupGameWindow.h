#pragma once
// "Porikkapeli": the settings of a Veikkaus group game: the total number of
// shares, the player's own shares, who may buy shares and two options. They
// live in the controls for the run; nothing else reads them. Of the total
// share boxes only "2" chooses its number.

#include "widgets/ToolWindow.h"

#include <array>

class QLineEdit;
class QRadioButton;

class GroupGameWindow : public ToolWindow {
    Q_OBJECT
public:
    GroupGameWindow(AppContext& ctx, const WindowSpec& spec);

    // The chosen total number of shares, 0 before a choice.
    int totalShares() const { return totalShares_; }
    // Chooses n total shares as a click on its box does.
    void chooseTotalShares(int n);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::array<QLineEdit*, 51> totals_{};  // [2..50]: and2..and50
    std::array<QLineEdit*, 50> own_{};     // [1..49]: oma1..oma49
    QRadioButton* yes_ = nullptr;          // porukkaja
    QRadioButton* no_ = nullptr;           // porukkanej
    int totalShares_ = 0;
};
