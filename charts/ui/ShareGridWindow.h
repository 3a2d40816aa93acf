#pragma once
// The share grid "Streckfördelning": the public share and the multi-coupon
// system's share of every horse as two tables of seven legs by fifteen start
// numbers, each cell on the horse's rank colour.

#include "widgets/ToolWindow.h"

class QLabel;

class ShareGridWindow : public ToolWindow {
    Q_OBJECT
public:
    ShareGridWindow(AppContext& ctx, const WindowSpec& spec);

    // Rewrites the public shares from the start list.
    void formActivate() override;

    QLabel* publicShare(int leg, int h) const { return s_[leg][h]; }
    QLabel* multiShare(int leg, int h) const { return o_[leg][h]; }

private:
    void sync();

    QLabel* s_[8][16] = {};
    QLabel* o_[8][16] = {};
};
