#pragma once
// "Reserver": the reserve mode, the two fixed reserves of every leg and every
// leg's own reserve order, arranged by dragging the numbered labels along the
// leg's row. Only the mode takes effect at once; closing the window, by any
// means, commits the mode, the orders and the fixed reserves.

#include "grading/ReserveOrder.h"
#include "widgets/ToolWindow.h"

#include <array>

class QLabel;
class QRadioButton;
class QSpinBox;

class ReserveOrderWindow : public ToolWindow {
    Q_OBJECT
public:
    ReserveOrderWindow(AppContext& ctx, const WindowSpec& spec);
    void formCreate() override;
    void formActivate() override;

    // The drop zone of a leg's row, in client coordinates.
    static QRect zoneRect(int leg);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Puts every label of the leg at the slot the model gives it, with its
    // start number and that number's rank colour.
    void showLeg(int leg);
    void endDrag();

    std::array<QRadioButton*, 5> modes_{};                // [mode 1..4]
    std::array<std::array<QLabel*, 16>, 8> labels_{};     // R<L><j>
    std::array<std::array<QSpinBox*, 3>, 8> fixed_{};     // FR<L>1, FR<L>2
    QWidget* zones_[8] = {};
    reserveorder::SlotGeometry geometry_;
    int dragLeg_ = 0, dragLabel_ = 0, dragSource_ = 0;
};
