#pragma once
// The coupon viewers "Se kupongerna" (ABCD store, conditioned store) and
// "Se kuponger" (merged store): one coupon at a time with its horses,
// reserves and rows, paged by four spin buttons of 1, 10, 100 and 1000.
// An open viewer follows the system on show: other rows or coupons on show
// put it on that system's first coupon; the same system is drawn again when
// the reserves it drew change, and is left alone otherwise (a new price, a
// change of nothing it drew). A viewer whose store does not hold the system
// on show shows none of its coupons, only a line that points to "Se kup.".

#include "model/ResultStamps.h"
#include "output/ViewerPages.h"
#include "widgets/ToolWindow.h"

#include <array>
#include <cstdint>
#include <optional>

class QLabel;
class QToolButton;

class CouponViewerWindow : public ToolWindow {
    Q_OBJECT
public:
    CouponViewerWindow(AppContext& ctx, const WindowSpec& spec, viewers::CouponViewerKind kind);

    viewers::CouponViewerKind kind() const { return kind_; }
    // Shown from the main window's "Se kup.", after the position and the
    // coupon to show were set.
    virtual void showFromMainWindow();
    void formCreate() override;
    // Fills the labels from ShownCouponNumber and CouponListPos, or with the
    // line pointing to "Se kup." when the system on show is not in this
    // viewer's store; a difference in the coupon's rows is reported when
    // `report` is set.
    void fill(bool report = true);
    // The up or down arrow of spin button 1..4.
    QToolButton* spinArrow(int button, bool up) const { return arrows_[button][up ? 1 : 0]; }

protected:
    // The number of coupons paged through.
    virtual int count() const;
    void formActivate() override;
    void spin(int step, bool up);
    // Draws the viewer again from the system on show.
    virtual void follow();
    // Whether the system on show is held in this viewer's store.
    bool storeOnShow() const;

    // Set while the coupon shown has a reported difference in its rows. The
    // merged viewer refills on every activation but leaves the error box out
    // for that coupon: closing the box activates the viewer again and would
    // otherwise bring the box back at once, without end.
    bool reportedCurrentCoupon_ = false;

private:
    viewers::CouponViewerKind kind_;
    viewers::CouponPage page_;
    // What the page was last drawn from: the system on show, and the
    // reserves when it shows a coupon.
    ResultStamp drawnFrom_;
    QLabel* number_ = nullptr;
    QLabel* rows_ = nullptr;
    std::array<QLabel*, 8> horses_{}, reserves_{}, ranks_{};
    std::array<std::array<QToolButton*, 2>, 5> arrows_{};
};

// "Se kupongerna" of the ABCD store and of the conditioned store.
class AbcdCouponViewerWindow : public CouponViewerWindow {
    Q_OBJECT
public:
    AbcdCouponViewerWindow(AppContext& ctx, const WindowSpec& spec)
        : CouponViewerWindow(ctx, spec, viewers::CouponViewerKind::Abcd) {}
};
class ConditionedCouponViewerWindow : public CouponViewerWindow {
    Q_OBJECT
public:
    ConditionedCouponViewerWindow(AppContext& ctx, const WindowSpec& spec)
        : CouponViewerWindow(ctx, spec, viewers::CouponViewerKind::Conditioned) {}
};

// "Se kuponger": pages through MergedViewerCount coupons, refilled on every
// activation.
class MergedCouponViewerWindow : public CouponViewerWindow {
    Q_OBJECT
public:
    MergedCouponViewerWindow(AppContext& ctx, const WindowSpec& spec);
    void formCreate() override;
    void showFromMainWindow() override;
    int MergedViewerCount = 0;

protected:
    int count() const override { return MergedViewerCount; }
    void formActivate() override;
    void follow() override;
};
