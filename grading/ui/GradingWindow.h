#pragma once
// "Rätta": the correct row, the scratched horses and the operator's priority
// order as cell grids, the payouts, and the result of the last grading. A
// thin view of the model: every click goes to the grading routines and the
// window repaints when the model says the grading changed.

#include "widgets/ToolWindow.h"

#include <QFont>
#include <QPageLayout>
#include <QString>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QTableWidget;
class QWidget;

class GradingWindow : public ToolWindow {
    Q_OBJECT
public:
    GradingWindow(AppContext& ctx, const WindowSpec& spec);
    ~GradingWindow() override;
    void formCreate() override;
    void formActivate() override;

    QPageLayout::Orientation orientation() const { return orientation_; }
    const QFont& printFont() const { return printFont_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void repaint(unsigned changes);
    void grade();
    void print();
    void saveRound();

    using Grid = std::array<std::array<QLabel*, 16>, 8>;
    Grid rr_{}, st_{}, turo_{};
    std::array<QLabel*, 8> nrett_{};
    std::array<QLineEdit*, 8> utd_{};
    std::array<QString, 8> shownPayoutTexts_{};  // the model's texts last put into utd_
    std::array<QLabel*, 8> vinst_{};
    QLabel* vinstSumma_ = nullptr;
    QLabel* reservin_ = nullptr;
    QLabel* visaantal_ = nullptr;
    QTableWidget* rettlista_ = nullptr;
    QWidget* vinster_ = nullptr;
    std::array<std::array<QLabel*, 3>, 5> vinsterLines_{};
    QScrollBar* scroll_ = nullptr;
    QPushButton* knappnesta_ = nullptr;
    QFont printFont_{QStringLiteral("Arial"), 10};
    QPageLayout::Orientation orientation_ = QPageLayout::Portrait;
};
