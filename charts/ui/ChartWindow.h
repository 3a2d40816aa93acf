#pragma once
// The chart window "Streckfördelningar": per leg and start number the public
// share, the multi-coupon system's share and the reduced system's share as
// bars, with the rank boxes that set a horse's rank, the series switches and
// the commands of the right-hand cell.

#include "widgets/ToolWindow.h"

class ChartCanvas;
class QCheckBox;

class ChartWindow : public ToolWindow {
    Q_OBJECT
public:
    ChartWindow(AppContext& ctx, const WindowSpec& spec);

    void formCreate() override;

    ChartCanvas* canvas() const { return canvas_; }

private:
    void sync();

    ChartCanvas* canvas_ = nullptr;
    QCheckBox* switches_[3] = {};
};
