#pragma once
// "Fylla i V75 kuponger": the calibration of the paper-coupon filler, the
// range of coupons to fill, the test coupon, the font and the printer, the
// settings file, and the panel that packs single rows into coupons. The
// controls are views of the model's paper-coupon settings.

#include "widgets/ToolWindow.h"

#include <QPageLayout>

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QSpinBox;

class CouponFillWindow : public ToolWindow {
    Q_OBJECT
public:
    CouponFillWindow(AppContext& ctx, const WindowSpec& spec);
    ~CouponFillWindow() override;

    void formCreate() override;

    QPageLayout::Orientation orientation() const { return orientation_; }
    // The merged coupon the panel shows (0 = none).
    int shownCoupon() const { return shown_; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void buildMergePanel();
    void showSettings();
    void print(bool test);
    void fontClicked();
    void saveClicked();
    void mergeClicked();
    void showCouponMarks();

    static constexpr int kSpinCount = 11;
    std::array<QSpinBox*, kSpinCount> spins_{};
    QGroupBox* couponGroup_ = nullptr;  // GroupBox1
    QCheckBox* numbered_ = nullptr;     // Numrerakupong
    QCheckBox* fillStake_ = nullptr;    // Fyllaiinsatsen
    std::array<QRadioButton*, 3> layouts_{};  // Nykupong, Kupongmedreserv, Kupongutanreserv
    std::array<QLabel*, 8> legLabels_{};      // Lavd1..Lavd7
    QLabel *label30_ = nullptr, *label32_ = nullptr;
    int shown_ = 0;
    QPageLayout::Orientation orientation_ = QPageLayout::Portrait;
};
