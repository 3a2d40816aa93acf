#pragma once
// The main window's rank grid: 7 legs x 4 ranks x 15 start numbers, the 32
// winner-count selectors below it and the count of ranked horses.

#include <QObject>

class ToolWindow;
class PressLabel;
class QLabel;

class RankGridPanel : public QObject {
    Q_OBJECT
public:
    explicit RankGridPanel(ToolWindow& window);

    // Repaints the grid, the selectors and the count from the model.
    void repaint();

private:
    void rankPressed(int leg, int rank, int h);
    void selectorPressed(int rank, int k);

    ToolWindow& window_;
    PressLabel* cells_[8][5][16] = {};
    PressLabel* selectors_[5][8] = {};
    QLabel* antalkusar_ = nullptr;
};
