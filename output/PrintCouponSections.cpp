// Sections 10 and 11 of the system printout: every coupon of the built system
// as a block of its horses and reserves, blocks side by side in lines across
// the page; then the user's own text.

#include "output/OwnTextFiles.h"
#include "output/PrintEngine.h"

#include "model/Model.h"

#include <algorithm>

namespace systemprint {

void Engine::coupons() {}

void Engine::ownText() {
    CursorX = g.LeftPx;
    CursorY = BottomMark + g.LinePitch;
    const QStringList lines = owntext::DisplayedLines(m.ownText);
    const int n = static_cast<int>(lines.size());
    const int h = std::max(1, round(FontPoints(m.ownText.font) * g.PxPerMmV / 2.54));
    int c = round((g.PageHeightPx - g.BottomPx - CursorY) / h);
    if (c < n) {
        newPage();
        c = round((g.PageHeightPx - g.BottomPx - g.TopPx) / h);
    }
    if (c <= 0) return;  // not one line of this font fits a page
    int i = 0;
    while (i < n) {
        for (int j = 0; j < c && i < n; ++j, ++i) text(g.LeftPx, CursorY + j * h, lines[i], PrintFont::Own);
        if (i < n) newPage();
    }
}

}  // namespace systemprint
