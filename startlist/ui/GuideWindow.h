#pragma once
// The guide "Hämta startlistor": how to copy the operator's game page so that
// the start-list window can read it.

#include "widgets/ToolWindow.h"

class GuideWindow : public ToolWindow {
    Q_OBJECT
public:
    GuideWindow(AppContext& ctx, const WindowSpec& spec);
    void formActivate() override;

    static const QStringList& guideText();

private:
    bool placed_ = false;
};
