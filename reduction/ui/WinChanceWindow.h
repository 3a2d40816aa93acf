#pragma once
// "Vinstchans och vinstchansvärde med reducerat system": the correct-row grid,
// the payouts and row count, the boxes that choose the tests, and the
// calculator's results. A view of ChanceWindowState and the correct row.

#include "widgets/ToolWindow.h"

#include <QString>

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class WinChanceWindow : public ToolWindow {
    Q_OBJECT
public:
    WinChanceWindow(AppContext& ctx, const WindowSpec& spec);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void repaintFromModel();
    void rowCountLeft();
    void payoutLeft(int correct);

    std::array<std::array<QLabel*, 16>, 8> cells_{};  // rr101..rr715
    std::array<QLineEdit*, 8> payoutEdits_{};          // Utd5Edit..Utd7Edit
    std::array<QString, 8> shownPayoutTexts_{};
    QLineEdit* rowCount_ = nullptr;                    // EditNRader
    QString shownRowCount_;
    std::array<QLabel*, 8> chance_{}, value_{};        // Lch5..7, Lverde5..7
    QLabel* sum_ = nullptr;                            // Lsumverde
    QLabel* overStake_ = nullptr;                      // Lprocentavinsats
    QLabel* rows_ = nullptr;                           // Label9
    QPushButton* cancel_ = nullptr;                    // KnAvbryt
    std::array<QCheckBox*, 10> boxes_{};
};
