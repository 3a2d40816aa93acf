/*
 * Provides a paint device that only answers size and resolution queries, plus helpers, so print
 * tests can record what the paper-coupon printing draws. horseMask builds leg bit masks, and
 * conditionedStore writes them into the row table as a built coupon system whose print range
 * covers every coupon. PaperCouponPrintTest runs either the normal print or the test coupon
 * through a RecordingTarget over that page. It checks that the outcome is Printed and returns the
 * first recorded copy for stroke and text checks.
 */
#pragma once
// A printer page that only reports its size (4800 x 7000 pixels on
// 200 x 280 mm, 24 and 25 pixels a millimetre) and a conditioned store of
// coupons, for recording what the paper-coupon printing draws.

#include "output/PaperCouponPrint.h"

#include "ModelTest.h"

#include <QPaintDevice>

#include <initializer_list>
#include <vector>

class TestPage : public QPaintDevice {
public:
    // There is no engine, so the device is only queried for its metrics.
    QPaintEngine* paintEngine() const override { return nullptr; }

protected:
    // 4800 px over 200 mm is 24 px a millimetre, and 7000 over 280 is 25. The dpi values agree
    // within rounding: 24 × 25.4 ≈ 610 and 25 × 25.4 = 635.
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
        case PdmWidth: return 4800;
        case PdmHeight: return 7000;
        case PdmWidthMM: return 200;
        case PdmHeightMM: return 280;
        case PdmDpiX:
        case PdmPhysicalDpiX: return 610;
        case PdmDpiY:
        case PdmPhysicalDpiY: return 635;
        case PdmDepth: return 1;
        case PdmNumColors: return 2;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
        default: return 0;
        }
    }
};

// Horse h sets bit h-1, so {1, 2} gives 3 and {6} gives 32. A repeated horse changes nothing.
inline uint16_t horseMask(std::initializer_list<int> hs) {
    uint16_t m = 0;
    for (int h : hs) m = static_cast<uint16_t>(m | (1u << (h - 1)));
    return m;
}

using LegHorses = std::array<uint16_t, 8>;  // [leg 1..7]

// A conditioned store holding `coupons` in list order.
inline void conditionedStore(Model& m, const std::vector<LegHorses>& coupons) {
    // Coupon i goes to list position and row table column i (1-based), with column 0 set to 1. The
    // print range from..to is set to 1..count.
    m.PlainCountUsed = 0;
    m.shown.CouponSystemBuilt = 1;
    m.RowTableHolds = Model::RowTableContent::CouponMasks;
    m.CouponListCount = static_cast<int>(coupons.size());
    for (size_t i = 0; i < coupons.size(); ++i) {
        const int c = static_cast<int>(i) + 1;
        m.CouponList[c] = c;
        m.RowTable.at(0, c) = 1;
        for (int leg = 1; leg <= 7; ++leg) m.RowTable.at(leg, c) = coupons[i][leg];
    }
    m.paperCoupon.from = 1;
    m.paperCoupon.to = static_cast<int>(coupons.size());
}

struct PaperCouponPrintTest : ModelTest<> {
    TestPage page;
    using Line = systemprint::RecordingCanvas::Line;
    using Text = systemprint::RecordingCanvas::Text;

    PaperCouponPrintTest() { m.paperCoupon.font = QFont(QStringLiteral("DejaVu Sans"), 10); }

    // Passing test = true runs the test coupon instead of the store. When no copy was recorded, an
    // empty canvas is returned so callers can still dereference it.
    std::unique_ptr<systemprint::RecordingCanvas> record(bool test = false) {
        systemprint::RecordingTarget target(page);
        const auto outcome = test ? papercoupons::PrintTestCoupon(m, target) : papercoupons::PrintCoupons(m, target);
        EXPECT_EQ(outcome, papercoupons::Outcome::Printed);
        if (target.copies.empty()) return std::make_unique<systemprint::RecordingCanvas>();
        return std::move(target.copies.front());
    }
    // Only exact matches on the given page count, and the page defaults to the first, page 0.
    static std::vector<const Text*> texts(const systemprint::RecordingCanvas& c, const QString& t, int page = 0) {
        std::vector<const Text*> out;
        for (const Text& x : c.texts)
            if (x.text == t && x.page == page) out.push_back(&x);
        return out;
    }
    static bool hasText(const systemprint::RecordingCanvas& c, const QString& t, int x, int y) {
        for (const Text& s : c.texts)
            if (s.text == t && s.x == x && s.y == y) return true;
        return false;
    }
};
