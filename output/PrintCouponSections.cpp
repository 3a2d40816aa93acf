// Sections 10 and 11 of the system printout: every coupon of the built system
// as a block of its horses and reserves, blocks side by side in lines across
// the page; then the user's own text.

#include "output/CouponContents.h"
#include "output/OwnTextFiles.h"
#include "output/PrintEngine.h"

#include "model/Model.h"

#include <algorithm>

namespace systemprint {

// Merged coupons are listed when there are any. Otherwise the ABCD store is used when
// PlainCountUsed is 1, and the conditioned store for any other value.
void Engine::coupons() {
    using coupons::Store;
    const SystemPrintSettings& s = m.systemPrint;
    const Store store = m.shown.MergedCouponCount > 0 ? Store::Merged : (m.PlainCountUsed == 1 ? Store::Abcd : Store::Conditioned);
    int from = 1;
    // Without a built system the range ends at 0, so the loop below prints no coupon. A positive
    // merged count replaces this end.
    int to = m.shown.CouponSystemBuilt == 1 ? m.CouponListCount : 0;
    if (m.shown.MergedCouponCount > 0) to = m.shown.MergedCouponCount;
    if (s.chosenRange) {
        from = s.from;
        to = s.to;
    }
    // Positions outside the store's list hold no coupon.
    from = std::max(from, 1);
    to = std::min(to, coupons::ListCount(m, store));

    CursorY = BottomMark + round(1.7 * g.LinePitch);
    CursorX = g.LeftPx;
    // f is the height of one block row: the title, seven leg rows and the footer at 8.6 pitches
    // all lie within 9.6 pitches.
    const int f = round(9.6 * g.LinePitch);
    const int M = w(QStringLiteral("Avd 1: "));
    // The horses column starts at the width of a sample footer and widens to the longest run of
    // ranked horse numbers in any leg.
    int D = w(QStringLiteral("x5x5x2x2=444 r"));
    for (int leg = 1; leg <= 7; ++leg) {
        QString ranked;
        for (int h = 1; h <= 15; ++h)
            if (m.HorseRanks[leg].b[0][h] != 0) ranked += QString::number(h);
        D = std::max(D, w(ranked));
    }
    const int reserveWidth = m.ReserveMode == 1 ? 0 : w(QStringLiteral(" 12 13 "));
    const int V = M + D + reserveWidth;
    const int U = round(g.PageWidthPx) - g.LeftPx - g.RightPx;
    const int pair = V + w(QStringLiteral("ÅÅ"));
    // B is the number of blocks per line: whole block-plus-gap pairs, plus one more when the
    // remainder still holds a block, since the last block needs no gap. With U 1190, V 180 and
    // pair 200 there are 5 pairs with remainder 190 > 180, so B is 6.
    int B = pair > 0 ? U / pair : 1;
    if (pair > 0 && V < U % pair) ++B;
    B = std::max(B, 1);  // a block wider than the page still prints, one to a line
    // The slack is spread between the blocks so that a full line spans U. For example, U 1000, B 5
    // and V 180 give gaps of 25.
    const int gapBetween = B > 1 ? round(double(U - B * V) / (B - 1)) : 0;

    // A new page starts when one block row does not fit. It also starts when the coupons need a
    // second row and two rows plus two spare pitches do not fit.
    if (below(CursorY + f) || (to - from + 1 > B && below(CursorY + 2 * f + 2 * g.LinePitch))) newPage();

    const coupons::ReserveTextFormat reserveFormat{QString(), QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(", "),
                                                   coupons::FixedZeroText::Shown};
    const int smallR = wIn(PrintFont::Small, QStringLiteral("R"));
    const int smallAA = wIn(PrintFont::Small, QStringLiteral("ÅÅ"));
    for (int l = from; l <= to; ++l) {
        text(CursorX, CursorY, QStringLiteral("Kupong %1").arg(l), PrintFont::Bold);
        const coupons::LegMasks masks = coupons::CouponMasks(m, store, coupons::CouponAt(m, store, l));
        int widest = 0;
        QString footer;
        // rows is the product of the seven legs' horse counts, printed after them, e.g.
        // 2x1x3x1x1x1x1 = 6 r.
        int64_t rows = 1;
        for (int leg = 1; leg <= 7; ++leg) {
            const int y = CursorY + round((leg + 0.4) * g.LinePitch);
            text(CursorX, y, QStringLiteral("Avd %1:").arg(leg));
            const QString horses = coupons::HorsesText(masks[leg], QStringLiteral(" "), QString()).left(40);
            text(CursorX + M, y, horses);
            widest = std::max(widest, w(horses));
            const int count = coupons::HorseCount(masks[leg]);
            rows *= count;
            footer += QString::number(count) + (leg < 7 ? QStringLiteral("x") : QString());
        }
        if (m.ReserveMode > 1) {
            // The Reserv heading moves left by one R once the horses column is at least four R
            // widths wide.
            const int r = widest < 4 * smallR ? 0 : smallR;
            text(CursorX + smallAA + M + widest - r, CursorY + round(0.5 * g.LinePitch), QStringLiteral("Reserv"), PrintFont::Small);
            for (int leg = 1; leg <= 7; ++leg) {
                const coupons::ReservePair pair = coupons::LegReserves(m, leg, masks[leg], coupons::kKeepFoundRule);
                text(CursorX + smallAA + M + widest, CursorY + round((leg + 0.5) * g.LinePitch),
                     coupons::ReserveText(m.ReserveMode, pair, reserveFormat).left(10), PrintFont::Small);
            }
        }
        text(CursorX, CursorY + round((7 + 1.6) * g.LinePitch), footer + QStringLiteral(" = %1 r").arg(rows));

        // i counts from 1 within the range. After every B-th block the cursor returns to the left
        // margin, except after the last block.
        const int i = l - from + 1;
        if (i % B != 0) {
            CursorX += V + gapBetween;
        } else if (l < to) {
            CursorX = g.LeftPx;
            CursorY += round(1.7 * g.LinePitch) + f;
            if (below(CursorY + f)) newPage();
        }
    }
    BottomMark = CursorY + f;
}

void Engine::ownText() {
    CursorX = g.LeftPx;
    CursorY = BottomMark + g.LinePitch;
    const QStringList lines = owntext::DisplayedLines(m.ownText);
    const int n = static_cast<int>(lines.size());
    // This is the own-text line height, using the same points-to-pixels rule as the print font. It
    // is at least 1 so the divisions below are defined.
    const int h = std::max(1, round(FontPoints(m.ownText.font) * g.PxPerMmV / 2.54));
    int c = round((g.PageHeightPx - g.BottomPx - CursorY) / h);
    // When the text does not fit below the cursor it starts on a fresh page, whose capacity is
    // counted from the top margin.
    if (c < n) {
        newPage();
        c = round((g.PageHeightPx - g.BottomPx - g.TopPx) / h);
    }
    if (c <= 0) return;  // not one line of this font fits a page
    int i = 0;
    while (i < n) {
        // Each page takes up to c lines starting at CursorY, which newPage resets to the top
        // margin for the later pages.
        for (int j = 0; j < c && i < n; ++j, ++i) text(g.LeftPx, CursorY + j * h, lines[i], PrintFont::Own);
        if (i < n) newPage();
    }
}

}  // namespace systemprint
