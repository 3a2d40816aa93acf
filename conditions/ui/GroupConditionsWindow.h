#pragma once
// "Gruppvillkor": three groups of start-number conditions, each with 100
// member boxes, a bound "Krav: low - high" and a switch "aktiv". The boxes,
// switches and edits are views of GroupConditionMember, GroupConditionActive
// and GroupConditionBounds.

#include "widgets/ToolWindow.h"

#include <cstdint>

class QCheckBox;
class QLineEdit;

class GroupConditionsWindow : public ToolWindow {
    Q_OBJECT
public:
    GroupConditionsWindow(AppContext& ctx, const WindowSpec& spec);

    void formCreate() override;
    void formActivate() override;
    void repaintFromModel();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // `dropped`: the edit was dropped, and shows the bound stored whatever it held.
    void showBound(int group, bool high, bool dropped);
    void leaveBoundEdit(QLineEdit* edit);

    QCheckBox* members_[4][101] = {};
    QCheckBox* switches_[4] = {};
    QLineEdit* bounds_[4][2] = {};  // [group][0 low, 1 high]
    class OutsidePresses;
    OutsidePresses* outsidePresses_ = nullptr;
    uint32_t editsDropped_ = 0;  // the drops shown
};
