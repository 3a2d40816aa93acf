#pragma once
// The main window's ABCD condition panel: four of the 100 conditions side by
// side, chosen by the scroll bar RullistV, with the panel's "0".

#include <QObject>

class ToolWindow;
class PressLabel;
class QLabel;
class QScrollBar;

class AbcdConditionPanel : public QObject {
    Q_OBJECT
public:
    explicit AbcdConditionPanel(ToolWindow& window);

    // Shows the four conditions from the scroll position on.
    void repaint();

private:
    int conditionOfSlot(int slot) const;

    ToolWindow& window_;
    QScrollBar* scroll_ = nullptr;
    QLabel* numbers_[5] = {};
    PressLabel* letters_[5][8][5] = {};
    PressLabel* counts_[5][8] = {};
    QLabel* inUse_ = nullptr;
};
