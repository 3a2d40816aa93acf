#pragma once
// "Villkor på startnummer": the editor of the 100 start-number conditions, two
// at a time, with the driver table. A view over m.startNumberView and the
// condition tables; every event goes to the routines of StartNumberConditions.h.

#include "conditions/ui/ConditionWidgets.h"
#include "widgets/ToolWindow.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QScrollBar;
class QTableWidget;

class StartNumberConditionWindow : public ToolWindow {
    Q_OBJECT
public:
    StartNumberConditionWindow(AppContext& ctx, const WindowSpec& spec);

    void formCreate() override;
    void formActivate() override;

    // Copies the model into the controls.
    void repaintFromModel();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* addLabel(const QString& name, const QString& text, int left, int top, int width, int height);
    void applyFormColour();
    void changeColour();

    QScrollBar* scroll_ = nullptr;
    QCheckBox* aktiv_[3] = {};
    QLineEdit* edit_[3] = {};
    QLabel* cells_[3][8][16] = {};
    QLabel* counts_[3][8] = {};
    QLabel* vlkrubrik_ = nullptr;
    QLabel* laktiva_ = nullptr;
    QLabel* vnr_[3] = {};
    QLabel* label21_ = nullptr;
    QLabel* label23_ = nullptr;
    QTableWidget* grid_ = nullptr;
    QWidget* formColoured_[4] = {};
    uint32_t editSerial_ = ~0u;
    ConditionColourDialog colourDialog_{this};
    bool shownOnce_ = false;
};
