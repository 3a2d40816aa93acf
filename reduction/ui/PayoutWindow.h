#pragma once
// "Beräknad utdelning": the public's rows and the system's rows over the 15
// payout intervals as bars with percents and counts, and its help window
// "Om utdelningsintervall". Both are views of the model.

#include "widgets/ToolWindow.h"

#include <array>

class QFrame;
class QLabel;

class PayoutWindow : public ToolWindow {
    Q_OBJECT
public:
    PayoutWindow(AppContext& ctx, const WindowSpec& spec);
    // Writes the interval labels for the game type.
    void formActivate() override;

private:
    void repaintBars();

    std::array<QLabel*, 16> lower_{}, upper_{};  // LU21..LU151, LU12..LU142
    std::array<QFrame*, 16> publicBars_{}, systemBars_{};
    std::array<QLabel*, 16> publicPercent_{}, systemPercent_{}, rows_{};
};

class IntervalInfoWindow : public ToolWindow {
    Q_OBJECT
public:
    IntervalInfoWindow(AppContext& ctx, const WindowSpec& spec);
};
