#pragma once
// The guide "Hämta startlistor": how to copy the operator's game page so that
// the start-list window can read it.

#include "widgets/ToolWindow.h"

class GuideWindow : public ToolWindow {
    Q_OBJECT
public:
    GuideWindow(AppContext& ctx, const WindowSpec& spec);
    void formActivate() override;

    // The guide stays on top of the other windows; when it would cover the
    // button it explains, "Läs in startlistor" of the open start-list window,
    // it moves beside it.
    void keepClearOfImportButton();

    static const QStringList& guideText();

private:
    bool placed_ = false;
};
