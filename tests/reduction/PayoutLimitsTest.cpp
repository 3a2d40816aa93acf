// The payout limits' edit rule, run on every change of an edit's text.

#include "model/Model.h"
#include "reduction/PayoutLimits.h"

#include "ModelTest.h"

#include <gtest/gtest.h>

namespace {
struct LimitCase {
    const char* name;
    PayoutLimit which;
    int before;
    const char* typed;
    const char* shown;
    int after;
};
}  // namespace

class PayoutLimits : public ModelTest<> {};

// Each case starts from a built coupon system, three coupons with CouponSystemBuilt set, and
// checks that the change returns the text the edit should show, stores the limit, and clears both
// the built flag and the coupon count. This holds even where the stored limit stays as it was, as
// with empty text or a lone sign.
TEST_F(PayoutLimits, EveryChangeStoresTheLimitByTheRule) {
    const LimitCase cases[] = {
        {"digits", PayoutLimit::Lower, 0, "12", "12", 12},
        {"leading zeros are dropped", PayoutLimit::Lower, 12, "007", "7", 7},
        {"empty shows the previous limit", PayoutLimit::Lower, 250, "", "250", 250},
        {"letters", PayoutLimit::Upper, 5000, "5000x", "5000", 5000},
        {"a sign alone", PayoutLimit::Lower, 40, "-", "40", 40},
        {"a pasted negative becomes 0", PayoutLimit::Lower, 40, "-1500", "0", 0},
        {"above the range", PayoutLimit::Upper, 5000, "250000000", "100000000", 100000000},
        {"past 32 bits", PayoutLimit::Upper, 5000, "99999999999", "5000", 5000},
        {"the upper default", PayoutLimit::Upper, 1, "100000000", "100000000", 100000000},
    };
    for (const LimitCase& c : cases) {
        // Binds to the field the case edits, so the check after the call reads the stored limit
        // and not a copy.
        int32_t& limit = c.which == PayoutLimit::Lower ? m.PayoutLowerLimit : m.PayoutUpperLimit;
        limit = c.before;
        m.shown.CouponSystemBuilt = 1;
        m.shown.AbcdCouponCount = 3;
        EXPECT_EQ(PayoutLimitTextChanged(m, c.which, QString::fromUtf8(c.typed)), QString::fromUtf8(c.shown)) << c.name;
        EXPECT_EQ(limit, c.after) << c.name;
        EXPECT_EQ(m.shown.CouponSystemBuilt, 0) << c.name << ": the built system is cleared";
        EXPECT_EQ(m.shown.AbcdCouponCount, 0) << c.name;
    }
}

TEST_F(PayoutLimits, TypingSetsTheLimitAtEveryKeystrokeAndTheOtherStays) {
    m.PayoutUpperLimit = 800000;
    QString text;
    // Each call gets the text returned by the previous call plus one key, as an edit passes its
    // text on every change.
    for (const char key : {'2', '0', '0', '0'}) {
        text = PayoutLimitTextChanged(m, PayoutLimit::Lower, text + QLatin1Char(key));
    }
    EXPECT_EQ(text, QStringLiteral("2000"));
    EXPECT_EQ(m.PayoutLowerLimit, 2000);
    EXPECT_EQ(m.PayoutUpperLimit, 800000);
}
