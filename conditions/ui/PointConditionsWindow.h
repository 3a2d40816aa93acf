#pragma once
// "Poängvillkor": the editor of the 100 point conditions, one at a time (the
// current condition of the model). The controls are views of the tables:
// handlers change the model through the point-condition routines, and the
// window reloads a condition whenever the model holds something else than
// the controls show.

#include "conditions/ui/ConditionWidgets.h"
#include "widgets/ToolWindow.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QSpinBox;
class QFrame;

class PointConditionsWindow : public ToolWindow {
    Q_OBJECT
public:
    PointConditionsWindow(AppContext& ctx, const WindowSpec& spec);

    void formActivate() override;

    QSpinBox* cell(int leg, int h) const { return cells_[leg][h]; }

private:
    QFrame* addPanel(const QString& name, int left, int top, int width, int height, bool bevel);

    // Puts the current condition into every control, handlers silent.
    void loadCondition();
    // Colours the 105 cells by rank and points.
    void paintCells();
    void paintCell(int leg, int h, int value);
    void showHeader();
    void showLegBounds();
    void showModes();
    void applyFormColour();
    // After any change of the model: reload when the controls show something
    // else, and refresh the figures that follow the tables.
    void syncFromModel();
    bool controlsMatchModel() const;

    QScrollBar* scroll_ = nullptr;
    QSpinBox* cells_[8][16] = {};
    QLabel* sums_[8] = {};
    QLabel* legLabels_[8] = {};
    QLabel* legDots_[7] = {};
    QLabel* lvnr_ = nullptr;
    QLabel* laktiva_ = nullptr;
    QLabel* hogsta_ = nullptr;
    QLabel* legsta_ = nullptr;
    QSpinBox* seMin_ = nullptr;
    QSpinBox* seMax_ = nullptr;
    QLineEdit* editMax_ = nullptr;
    QLineEdit* editMin_ = nullptr;
    QRadioButton* maxZeros_[13] = {};
    QRadioButton* minZeros_[13] = {};
    QCheckBox* sumActive_ = nullptr;
    QCheckBox* productActive_ = nullptr;
    QLabel* sumK_ = nullptr;
    QLabel* sumT_ = nullptr;
    QLabel* productK_ = nullptr;
    QLabel* productT_ = nullptr;
    QLineEdit* comment_ = nullptr;
    QPushButton* angra_ = nullptr;
    QFrame* panel1_ = nullptr;
    QFrame* panel2_ = nullptr;
    int shownCondition_ = 0;
    bool centred_ = false;
    QString lastPointsFile_;
    ConditionColourDialog colourDialog_{this};
};
