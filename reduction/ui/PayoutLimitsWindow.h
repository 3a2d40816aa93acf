#pragma once
// "Utdelningsintervall": the lower and upper limit of the payout interval,
// stored on every change of their edits.

#include "widgets/ToolWindow.h"

class QLineEdit;

class PayoutLimitsWindow : public ToolWindow {
    Q_OBJECT
public:
    PayoutLimitsWindow(AppContext& ctx, const WindowSpec& spec);

private:
    void repaintFromModel();

    QLineEdit* edits_[2] = {};  // Edit1 lower, Edit2 upper
    bool changing_ = false;     // an edit's own change is being stored
};
