#pragma once
// "Gruppvillkor": three groups of start-number conditions, each with 100
// member boxes, a bound "Krav: low - high" and a switch "aktiv". The boxes,
// switches and edits are views of GroupConditionMember, GroupConditionActive,
// GroupConditionBounds and the bounds typed (GroupBoundsTyped).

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
    // `always`: the edit shows the bound shown whatever the user typed.
    void showBound(int group, bool high, bool always);
    // What was typed goes: every edit shows its bound in force.
    void showBoundsInForce();
    void leaveBoundEdit(QLineEdit* edit);

    QCheckBox* members_[4][101] = {};
    QCheckBox* switches_[4] = {};
    QLineEdit* bounds_[4][2] = {};  // [group][0 low, 1 high]
};
