#pragma once
// The colour window "Ändra färger i grafikrutan": one group of fifteen radio
// buttons per chart series; a choice paints the series at once.

#include "widgets/ToolWindow.h"

class QRadioButton;

class ChartColourWindow : public ToolWindow {
    Q_OBJECT
public:
    ChartColourWindow(AppContext& ctx, const WindowSpec& spec);

    // Selects each series' stored colour, which paints the chart.
    void formCreate() override;

private:
    void sync();

    QRadioButton* radios_[3][15] = {};
};
