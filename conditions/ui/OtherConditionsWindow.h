#pragma once
// "Par, triss . . . ": the editor of the other conditions. A view of the
// tables: every click changes the table at once and the window repaints from
// the model; its activation only displays.

#include "conditions/ui/ConditionWidgets.h"
#include "widgets/ToolWindow.h"

#include <QLabel>

class QCheckBox;
class QScrollBar;
class QSpinBox;

// A label that reacts to a click, as the condition cells do.
class OtherClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

class OtherConditionsWindow : public ToolWindow {
    Q_OBJECT
public:
    OtherConditionsWindow(AppContext& ctx, const WindowSpec& spec);

    void formActivate() override;

    // The number of the group that column r (1..3) shows.
    int groupOfColumn(int r) const;

private:
    OtherClickLabel* addCell(const QString& name, const QString& text, int left, int top, int width, int height);
    QLabel* addLabel(const QString& name, const QString& text, int left, int top, int width = -1, int height = -1);
    void repaintFromModel();
    void showGroupColumns();
    void applyFormColour();
    void modeClicked(int r, bool kravClicked);
    void pairClicked(int i, bool kravClicked);

    QScrollBar* rullist_ = nullptr;
    QLabel* labelPar_ = nullptr;
    QLabel* label160_ = nullptr;
    OtherClickLabel* occurrence_[16][8] = {};
    OtherClickLabel* groupCells_[16][4] = {};
    OtherClickLabel* repeat_[8] = {};
    OtherClickLabel* odd_[8] = {};
    QSpinBox* high_[4] = {};
    QSpinBox* low_[4] = {};
    QCheckBox* krav_[4] = {};
    QCheckBox* taBort_[4] = {};
    QCheckBox* pairKrav_[4] = {};
    QCheckBox* pairTaBort_[4] = {};
    bool painting_ = false;
    ConditionColourDialog colourDialog_{this};
};
