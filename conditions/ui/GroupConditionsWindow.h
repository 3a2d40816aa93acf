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
    // `always`: the edit shows the bound in force whatever the user typed.
    void showBound(int group, bool high, bool always);
    // Every edit shows its bound in force, whatever it held.
    void showBoundsInForce();
    void leaveBoundEdit(QLineEdit* edit);
    // Puts in force the bound each edit's text stands for, no notice given,
    // and leaves the texts as typed.
    void takeTypedBounds();

    QCheckBox* members_[4][101] = {};
    QCheckBox* switches_[4] = {};
    QLineEdit* bounds_[4][2] = {};  // [group][0 low, 1 high]
    // The bound in force each edit last showed or put in force: while the
    // window is open an edit's text is the user's until the model's bound
    // changes from elsewhere.
    int known_[4][2] = {};
};
