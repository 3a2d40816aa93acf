#pragma once
// "Enkelrader": the single rows ten at a time, each with its start number and
// its two reserves per leg, a scroll bar through all rows, and the share of
// the rows that hold each start number.

#include "widgets/ToolWindow.h"

#include <array>

class QLabel;
class QScrollBar;

class SingleRowViewerWindow : public ToolWindow {
    Q_OBJECT
public:
    SingleRowViewerWindow(AppContext& ctx, const WindowSpec& spec);
    void formCreate() override;
    void formActivate() override;

    QScrollBar* scrollBar() const { return scroll_; }
    // The number of the first row on the page, always the scroll bar's position.
    int SingleRowPageTop = 1;

    void PaintSingleRowNumbers();
    void PaintSingleRowReserves();

private:
    void scrolled(int position);

    QScrollBar* scroll_ = nullptr;
    std::array<QLabel*, 11> rowNumbers_{};                        // rn1..rn10
    std::array<std::array<QLabel*, 11>, 8> starts_{}, reserves_{};  // o<k><c>, r<k><c>
    std::array<std::array<QLabel*, 16>, 8> shares_{};              // s<k><h>
};
