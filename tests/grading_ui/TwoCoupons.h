#pragma once
// Two coupons of the conditioned store: coupon 1 holds 3, 2, 2, 1, 1, 1, 1
// horses from start number 1 upward (12 rows), coupon 2 only start number 2
// in every leg. Start number 1 is ranked A in every leg.

#include "model/Model.h"

#include "RankMarks.h"

inline void buildTwoCoupons(Model& m) {
    const int counts[] = {0, 3, 2, 2, 1, 1, 1, 1};
    m.RowTableHolds = Model::RowTableContent::CouponMasks;
    m.PlainCountUsed = 0;
    m.shown.CouponSystemBuilt = 1;
    m.CouponListCount = 2;
    m.shown.SystemRowCount = 13;
    for (int c = 1; c <= 2; ++c) m.CouponList[c] = c;
    for (int leg = 1; leg <= 7; ++leg) {
        m.RowTable.at(leg, 1) = (1 << counts[leg]) - 1;
        m.RowTable.at(leg, 2) = 2;
        setHorseRank(m, leg, 1, 1);
    }
}
