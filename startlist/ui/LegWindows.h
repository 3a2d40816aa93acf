#pragma once
// The small per-leg views of the start list: the seven per-leg start-list
// windows beside the main window ("Avd 1".."Avd 7"), the leg pop-ups over
// the start-list window (F11..F77) and the leg lists beside the
// smart-reduction window ("V75-1".."V75-7"). All are read-only snapshots
// filled at each activation.

#include "widgets/ToolWindow.h"

class QLabel;
class QFrame;

// The leg of a window class such as "TStartlista3ny", "TF33" or "TA3".
int legOfWindowClass(const char* className);

class LegStartListWindow : public ToolWindow {
    Q_OBJECT
public:
    LegStartListWindow(AppContext& ctx, const WindowSpec& spec);
    void formCreate() override;
    void formActivate() override;
    int leg() const { return leg_; }

private:
    int leg_;
    QLabel *s_[16] = {}, *o_[16] = {}, *h_[16] = {}, *k_[16] = {};
};

class LegPopupWindow : public ToolWindow {
    Q_OBJECT
public:
    LegPopupWindow(AppContext& ctx, const WindowSpec& spec);
    void formActivate() override;
    int leg() const { return leg_; }
    // "X", a release on the square behind it, or a double-click elsewhere.
    void closeFromPopup();

    // Left edge of the pop-up relative to the start-list window's left edge.
    static int leftOffset(int leg);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    int leg_;
    QLabel *LP_[16] = {}, *LO_[16] = {}, *LS_[16] = {}, *Label_[16] = {};
    QLabel* close_ = nullptr;
    QFrame* shape_ = nullptr;
};

class ReductionLegListWindow : public ToolWindow {
    Q_OBJECT
public:
    ReductionLegListWindow(AppContext& ctx, const WindowSpec& spec);
    void formActivate() override;

private:
    int leg_;
    QLabel* labels_[16] = {};
};
