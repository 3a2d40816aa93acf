// The first three sections of the system printout: the ranking table, the
// allowed winner counts per rank group and one block per ABCD condition. They
// flow side by side from the cursor and move below when they do not fit.

#include "output/PrintEngine.h"
#include "output/SystemPrint.h"

#include "model/Model.h"

#include <algorithm>
#include <cmath>

namespace systemprint {

namespace {
// Index 0 is empty so that the rank groups 1 to 4 index their letter directly.
const QString kLetters[5] = {QString(), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")};
}

bool Engine::ranking() {
    title(g.LeftPx, CursorY, QStringLiteral("Ranking"));

    // T holds each cell's first line and S its optional second line, by rank group x and leg, both
    // counted from 1.
    QString T[5][8], S[5][8];
    int wd[5][8] = {};
    bool second[5][8] = {};
    for (int x = 1; x <= 4; ++x)
        for (int leg = 1; leg <= 7; ++leg) {
            for (int h = 1; h <= 15; ++h)
                if (m.HorseRanks[leg].b[0][h] == x) T[x][leg] += QStringLiteral(" %1").arg(h);
            T[x][leg] = T[x][leg].left(40);
            wd[x][leg] = w(T[x][leg]);
        }

    const int gap = w(QStringLiteral("   "));
    // avail is the width left for the four group columns once the leg label column is taken off.
    const int avail = static_cast<int>(std::trunc(g.PageWidthPx)) - g.LeftPx - g.RightPx - w(QStringLiteral("   Avd 5:    "));
    const int quarter = avail / 4;  // truncated, as a negative width would be
    const int minColumn = w(QStringLiteral(" A"));
    int col[5] = {};
    auto widestOf = [&](int x) {
        int c = 0;
        for (int leg = 1; leg <= 7; ++leg) c = std::max(c, wd[x][leg]);
        return c;
    };
    // Every column is at least as wide as " A" so that its header letter fits.
    for (int x = 1; x <= 4; ++x) col[x] = std::max(widestOf(x), minColumn);
    auto sum = [&] { return col[1] + col[2] + col[3] + col[4]; };

    // When the four columns and three gaps are too wide, each column wider than a quarter has its
    // overlong cells split over two lines. Columns are taken in order until the total fits.
    if (sum() > avail - 3 * gap) {
        for (int x = 1; x <= 4; ++x) {
            if (quarter < col[x] + gap) {
                for (int leg = 1; leg <= 7; ++leg) {
                    if (!(quarter < wd[x][leg] + gap)) continue;
                    QString first, rest;
                    bool onFirst = true;
                    for (int h = 1; h <= 15; ++h) {
                        if (m.HorseRanks[leg].b[0][h] != x) continue;
                        // A horse stays on the first line while that line plus room for "  15" is
                        // narrower than a quarter. After the first overflow, every later horse
                        // goes to the second line, keeping the numbers in order.
                        if (onFirst && w(first + QStringLiteral("  15")) < quarter) first += QStringLiteral(" %1").arg(h);
                        else {
                            onFirst = false;
                            rest += QStringLiteral(" %1").arg(h);
                        }
                    }
                    T[x][leg] = first.left(40);
                    S[x][leg] = rest.left(40);
                    second[x][leg] = true;
                    wd[x][leg] = w(T[x][leg]);
                    // A second line wider than the first is replaced by a short notice rather than
                    // printed.
                    if (wd[x][leg] < w(S[x][leg])) S[x][leg] = QStringLiteral("För lite plats");
                }
                col[x] = widestOf(x);
            }
            if (x < 4) {
                // After the third column the test adds one more gap. If the sum still exceeds the
                // space, the fourth column is split as well.
                const int total = sum() + (x == 3 ? gap : 0);
                if (avail - 3 * gap >= total) break;
            }
        }
    }
    // If splitting was not enough, the first three cells of every leg spell out a notice across
    // the columns, and column 4 keeps its horses.
    if (sum() > avail - 3 * gap)
        for (int leg = 1; leg <= 7; ++leg) {
            T[1][leg] = QStringLiteral("För");
            T[2][leg] = QStringLiteral("lite");
            T[3][leg] = QStringLiteral("plats");
        }

    const int space = w(QStringLiteral(" "));
    int xs[5] = {};
    // Columns begin after the leg label column. Each following one starts at the previous start
    // plus its width and a gap.
    xs[1] = g.LeftPx + w(QStringLiteral("   Avd 5:  "));
    for (int x = 2; x <= 4; ++x) xs[x] = xs[x - 1] + col[x - 1] + gap;
    const int right = xs[4] + col[4] + space;

    // Rows count from the page's top margin, not from CursorY. The header sits on row 8 and the
    // legs start on row 9.
    auto y = [&](int row) { return row * g.LinePitch + g.TopPx; };
    auto rule = [&](int row) { return y(row) - g.RuleOffset; };
    for (int x = 1; x <= 3; ++x) centred(xs[x] - space, xs[x + 1] - space, y(8), kLetters[x]);
    centred(xs[4], right, y(8), kLetters[4]);
    line(xs[1] - space, rule(8), right + space, rule(8));

    int row = 9;
    // The frame's edges and separators run down to the current row. It is redrawn after each leg,
    // so the table is closed wherever it stops.
    auto frame = [&] {
        line(g.LeftPx + space, rule(9), g.LeftPx + space, rule(row));
        line(g.LeftPx + space, rule(row), right + space, rule(row));
        line(right + space, rule(8), right + space, rule(row));
        for (int x = 1; x <= 4; ++x) line(xs[x] - space, rule(8), xs[x] - space, rule(row));
    };
    // When the rows reach LinesPerPage, the frame is closed, the user is told, and ranking returns
    // false.
    auto nextRow = [&] {
        ++row;
        if (row < g.LinesPerPage) return true;
        frame();
        m.dialogs().information(kMsgTooSmall);
        return false;
    };
    for (int leg = 1; leg <= 7; ++leg) {
        line(g.LeftPx + space, rule(row), right + space, rule(row));
        text(g.LeftPx + w(QStringLiteral("  ")), y(row), QStringLiteral(" Avd %1").arg(leg));
        for (int x = 1; x <= 4; ++x) text(xs[x], y(row), T[x][leg]);
        if (!nextRow()) return false;
        // A leg takes a second row only when at least one of its cells was split.
        if (second[1][leg] || second[2][leg] || second[3][leg] || second[4][leg]) {
            for (int x = 1; x <= 4; ++x)
                if (second[x][leg]) text(xs[x], y(row), S[x][leg]);
            if (!nextRow()) return false;
        }
        frame();
    }
    // The next sections start from here. The winners table goes 6.5 pitches down, four letters'
    // width right of the table's edge, and BottomMark marks the lowest row.
    BottomMark = y(row);
    rankingPrinted = true;
    rankingRight = right + space;
    CursorX = right + space + w(QStringLiteral("AAAA"));
    CursorY = round(6.5 * g.LinePitch) + g.TopPx;
    return true;
}

void Engine::winners() {
    const int space = w(QStringLiteral(" "));
    const int gap = w(QStringLiteral("   "));
    const int cw = widest({"A", "B", "C", "D"});
    // The table holds four letter columns, each followed by a gap, plus a space on each side.
    const int tableWidth = 2 * space + 4 * cw + 4 * gap;
    const int edge = rankingPrinted ? rankingRight : g.LeftPx;
    const int aaaa = w(QStringLiteral("AAAA"));
    bool fresh = false;
    // The table goes in one of three places. It goes beside the ranking when it fits before the
    // right margin. Otherwise it goes in a band below when 13 pitches fit. Otherwise it goes on a
    // new page.
    if (g.PageWidthPx - g.RightPx > aaaa + edge + tableWidth) {
        CursorY = round(6.5 * g.LinePitch) + g.TopPx;
        CursorX = rankingPrinted ? edge + aaaa : g.LeftPx;
    } else if (g.PageHeightPx - g.BottomPx > BottomMark + 13 * g.LinePitch) {
        band();
    } else {
        newPage();
        fresh = true;
    }
    title(CursorX, CursorY, QStringLiteral("Vinnare"));
    const int top = CursorY;
    int c[6] = {};
    for (int k = 1; k <= 4; ++k) c[k] = CursorX + space + (k - 1) * (cw + gap);
    c[5] = c[4] + cw + gap;
    for (int k = 1; k <= 4; ++k) centred(c[k], c[k + 1], rowY(top, 1.5), kLetters[k]);
    // Count k sits on row 9.5 − k, so 7 is at the top (2.5) and 0 at the bottom (9.5). A count
    // prints only where it is allowed and not locked.
    for (int k = 7; k >= 0; --k)
        for (int grp = 1; grp <= 4; ++grp)
            if (m.AllowedWinnerCounts[k][grp] == 1 && m.LockedWinnerCounts[k][grp] == 0)
                centred(c[grp], c[grp + 1], rowY(top, 9.5 - k), QString::number(k));
    for (int r = 2; r <= 9; ++r) line(c[1], ruleY(top, r + 0.5), c[5], ruleY(top, r + 0.5));
    for (int k = 2; k <= 4; ++k) line(c[k], ruleY(top, 1.5), c[k], ruleY(top, 10.5));
    line(c[1], ruleY(top, 1.5), c[5], ruleY(top, 1.5));
    line(c[5], ruleY(top, 1.5), c[5], ruleY(top, 10.5));
    line(c[5], ruleY(top, 10.5), c[1], ruleY(top, 10.5));
    line(c[1], ruleY(top, 10.5), c[1], ruleY(top, 1.5));
    const int bottom = round(10.5 * g.LinePitch + top);
    // On a fresh page the table alone sets the mark. Beside the ranking, the mark keeps whichever
    // of the two reaches lower.
    BottomMark = fresh ? bottom : std::max(BottomMark, bottom);
    CursorX = c[5] + space + aaaa;
}

void Engine::abcdConditions() {
    const int inUse = m.AbcdConditionsInUse;
    // With no conditions, only the title and a "Finns ej" line print. They move to a new band when
    // the text would pass the right margin.
    if (inUse == 0) {
        const int finns = w(QStringLiteral("Finns ej"));
        if (CursorX + finns > g.PageWidthPx - g.RightPx) {
            band();
            if (below(CursorY + 2 * g.LinePitch)) newPage();
        }
        title(CursorX, CursorY, QStringLiteral("Villkor på ABCD"));
        text(CursorX, CursorY + g.LinePitch, QStringLiteral("Finns ej"));
        CursorX += finns;
        BottomMark = std::max(BottomMark, CursorY + 2 * g.LinePitch);
        return;
    }

    const int space = w(QStringLiteral(" "));
    const int gap = w(QStringLiteral("  "));
    const int cw = widest({"A", "B", "C", "D"});
    const int label = w(QStringLiteral(" Avd 5  "));
    // Each block has five columns of gap plus letter width: four letters and the count column. The
    // minimum of 1 keeps the divisions below defined.
    const int blockWidth = std::max(1, 5 * (gap + cw));  // right - H0
    const int f = round(9.5 * g.LinePitch);
    const int pageRight = round(g.PageWidthPx) - g.RightPx;
    // A block's outline ends this far right of the cursor it starts at: its
    // leg labels lie left of the letter columns, and the cursor moves on by
    // the letter columns alone.
    auto rightEdge = [&](int cursorX) { return cursorX + space + label + blockWidth; };

    {
        const int H0 = CursorX + space + label;
        // qR is the number of blocks that fit beside the cursor, and qF the number that fit in a
        // full band. For example, 500 px beside with 120 px blocks gives qR 4.
        const int qR = (pageRight - H0) / blockWidth;
        const int qF = (pageRight - g.LeftPx) / blockWidth;
        if (qF <= 0 || rightEdge(g.LeftPx) > pageRight) {
            // Not one block fits across the page: the title alone says the conditions exist.
            band();
            if (below(CursorY + 2 * g.LinePitch)) newPage();
            title(CursorX, CursorY, QStringLiteral("Villkor på ABCD, %1 st").arg(inUse));
            BottomMark = std::max(BottomMark, CursorY + 2 * g.LinePitch);
            return;
        }
        // Also to a fresh band when not one block fits beside (qR 0 with a
        // whole number of full bands would leave the first block there).
        if (qR < 1 || (qR < inUse && inUse <= qF) || (inUse > qF && inUse % qF > qR)) {
            band();
            if (below(CursorY + f + 2 * g.LinePitch)) {
                newPage();
                // On a new page, the mark is set one block height below the top margin.
                BottomMark = g.TopPx + f;
            }
        }
    }

    bool firstOfBand = true, firstBand = true;
    int printed = 0;
    // Condition numbers run from 1 to 100. A number is in use when its [0][0] entry is nonzero,
    // and the loop ends once inUse blocks are printed.
    for (int n = 1; n <= 100; ++n) {
        if (m.AbcdConditionLetters[0][0][n] == 0) continue;
        const int top = CursorY;
        const int G = CursorX + space;
        const int H0 = G + label;
        int H[5];
        for (int i = 0; i <= 4; ++i) H[i] = H0 + i * (gap + cw);
        const int right = H[4] + gap + cw;
        // Only the first block of a band prints the title and the leg labels between G and H0. The
        // later blocks abut it with their letter columns.
        if (firstOfBand) {
            title(CursorX, top, firstBand ? QStringLiteral("Villkor på ABCD, %1 st").arg(inUse) : QStringLiteral("Villkor på ABCD"));
            for (int leg = 1; leg <= 7; ++leg) centred(G, H0, rowY(top, leg + 1.5), QStringLiteral("Avd %1").arg(leg));
        }
        centred(H0, right, rowY(top, 1.5), QString::number(n));
        for (int x = 1; x <= 4; ++x)
            for (int leg = 1; leg <= 7; ++leg)
                if (m.AbcdConditionLetters[leg][x][n] == 1) centred(H[x - 1], H[x], rowY(top, leg + 1.5), kLetters[x]);
        // Count j sits on row 9.5 − j and prints only when it is neither forbidden nor locked.
        for (int j = 0; j <= 7; ++j)
            if (m.AbcdConditionForbiddenCounts[j][n] == 0 && m.AbcdConditionLockedCounts[j][n] == 0)
                centred(H[4], right, rowY(top, 9.5 - j), QString::number(j));

        // The thick outline covers the letter grid from 1.5 to 9.5. The count column alone extends
        // one row lower, to 10.5.
        thickLine(H0, ruleY(top, 1.5), right, ruleY(top, 1.5));
        thickLine(right, ruleY(top, 1.5), right, ruleY(top, 10.5));
        thickLine(right, ruleY(top, 10.5), H[4], ruleY(top, 10.5));
        thickLine(H[4], ruleY(top, 10.5), H[4], ruleY(top, 9.5));
        thickLine(H[4], ruleY(top, 9.5), H0, ruleY(top, 9.5));
        thickLine(H0, ruleY(top, 9.5), H0, ruleY(top, 1.5));
        // In the first block of a band the thin row rules start at G, so that they underline the
        // leg labels as well.
        const int from = firstOfBand ? G : H0;
        line(from, ruleY(top, 2.5), right, ruleY(top, 2.5));
        for (int r = 3; r <= 8; ++r) line(from, ruleY(top, r + 0.5), H[4], ruleY(top, r + 0.5));
        if (firstOfBand) line(G, ruleY(top, 2.5), G, ruleY(top, 9.5));
        for (int i = 1; i <= 4; ++i) line(H[i], ruleY(top, 2.5), H[i], ruleY(top, 9.5));

        BottomMark = std::max(BottomMark, round(10.5 * g.LinePitch + top - g.RuleOffset));
        // Moving by blockWidth puts the next block's H0 exactly at this block's right edge.
        CursorX += blockWidth;
        firstOfBand = false;
        if (++printed == inUse) break;
        // The wrap happens when the next block's outline, labels included, would pass the right
        // margin.
        if (rightEdge(CursorX) > pageRight) {
            band();
            firstOfBand = true;
            firstBand = false;
            if (below(CursorY + f)) {
                newPage();
                BottomMark = round(10.5 * g.LinePitch + g.TopPx - g.RuleOffset);
            }
        }
    }
}

}  // namespace systemprint
