#pragma once
// "Smart reducering = varierande reducering": per leg and horse the public
// share, the multi-coupon system's share, the user's points and the reduced
// system's share, and below them the settings and buttons of a construction.
// The share cells are views of the model's label texts; the points cells
// store into the model when they lose the focus.

#include "widgets/ToolWindow.h"

#include <QLineEdit>

#include <functional>

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
struct SmartSettings;

// A line edit that reports when it loses the focus: the points cells and the
// row-count edit take effect then.
class ExitLineEdit : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;
    // `inWindow` is false when the focus left with the whole window.
    std::function<void(bool inWindow)> onExit;

protected:
    void focusOutEvent(QFocusEvent* event) override;
};

class SmartReductionWindow : public ToolWindow {
    Q_OBJECT
public:
    SmartReductionWindow(AppContext& ctx, const WindowSpec& spec);
    void formCreate() override;
    void formActivate() override;

    // The cells of one family: 's', 'o', 'r' labels and 'p' edits.
    QLabel* shareCell(char family, int leg, int h) const;
    ExitLineEdit* pointsCell(int leg, int h) const { return p_[leg][h]; }
    bool horseHintsEnabled() const { return hintsEnabled_; }
    // The hint a cell shows once hints are on.
    QString horseHint(int leg, int h) const { return hints_[leg][h]; }

    // The settings a construction reads from the switches.
    SmartSettings settings() const;

private:
    void buildGrids();
    void buildControls();
    void followRowCount();
    QPushButton* button(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                        int height);

    // Stores the points cell typed into, as leaving it would.
    void storeEditedCell();
    void storeCell(int leg, int h);
    // Every points cell in the form a filler gives.
    enum class CellForm { Plain, Padded };
    void showPoints(CellForm form);
    // Every points cell with the text of the horse's o or r label.
    void showPointsFromLabels(char family);

    void showPublicShareLabels();
    void setHorseHints();
    void showLeg(int leg, bool shown);
    void paintRanks();
    void showResults();

    void construct();
    void computeMultiCouponShares();
    void utdelningsintervall();
    void showLegList(int leg);

    QLabel* s_[8][16] = {};
    QLabel* o_[8][16] = {};
    QLabel* r_[8][16] = {};
    ExitLineEdit* p_[8][16] = {};
    QFrame* locks_[8][4] = {};  // [leg][grid 1..3]
    QString hints_[8][16];
    int editedLeg_ = 0, editedHorse_ = 0;  // the points cell typed into and not yet stored
    bool hintsEnabled_ = false;

    QCheckBox* legBoxes_[8] = {};
    QCheckBox* hintBox_ = nullptr;
    QLabel* hintLabel_ = nullptr;
    QCheckBox* cbVinnare_ = nullptr;
    QCheckBox* cbVillkor_ = nullptr;
    QCheckBox* cbAbcd_ = nullptr;
    QCheckBox* cbStartnr_ = nullptr;
    QCheckBox* cbChans_ = nullptr;
    QCheckBox* cbOvrigt_ = nullptr;
    QSpinBox* ecvnr_ = nullptr;
    QLineEdit* ecvnrKomm_ = nullptr;
    QRadioButton* nytt_ = nullptr;
    QRadioButton* utoka_ = nullptr;
    ExitLineEdit* radantal_ = nullptr;
    QLabel* lRader_ = nullptr;
    QRadioButton* skillnad_[6] = {};
    QPushButton* konstruera_ = nullptr;
    QPushButton* avbryt_ = nullptr;
    QPushButton* jobba_ = nullptr;
    QLabel* label21_ = nullptr;
};
