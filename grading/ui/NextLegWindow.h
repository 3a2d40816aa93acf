#pragma once
// "Nästa avdelning": for every ranked horse of the next leg, how many rows of
// the system would reach one more correct leg if it won. The figures are
// counted each time the window becomes active and, while it is open, at once
// whenever the model changes, so that they always stand for the grading on
// show and the inputs it read; without a grading on show, or with one that
// left no next leg, the window is empty. With no system on show, every
// ranked horse of the last grading's next leg shows 0 from each activation
// until a system comes on show.

#include "widgets/ToolWindow.h"

#include <array>

class QLabel;

class NextLegWindow : public ToolWindow {
    Q_OBJECT
public:
    NextLegWindow(AppContext& ctx, const WindowSpec& spec);
    void formCreate() override;
    void formActivate() override;

private:
    void follow(bool activated);

    QLabel* heading_ = nullptr;
    std::array<QLabel*, 16> counts_{};  // r1..r15
    bool zerosOfNoSystem_ = false;      // the 0s of no system on show are drawn
};
