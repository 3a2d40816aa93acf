// Sections 7 to 9 of the system printout: the win chances of the ABCD classes
// in newspaper columns over as many pages as needed, the share distribution of
// the single rows, and the single rows themselves.

#include "output/PrintEngine.h"

#include "model/Model.h"
#include "ranking/RankRecount.h"

#include <algorithm>
#include <cmath>

namespace systemprint {

void Engine::winChances() {
    band();
    const int space = w(QStringLiteral(" "));
    const int gap = w(QStringLiteral("  "));
    const int cw = widest({"A", "B", "C", "D"});
    const int chanceWidth = std::max(w(QStringLiteral("  100 %  ")), w(QStringLiteral(" 7 rätt ")));
    // A column has seven spaces, four letters and the chance column. stride adds two letter widths
    // between columns.
    const int V = w(QStringLiteral("       ")) + 4 * cw + chanceWidth;
    const int stride = std::max(1, 2 * cw + V);

    std::vector<int> classes;
    for (int row = 1; row <= 120; ++row)
        if (AbcdClassHasRowsLeft(m.AbcListCells[row][2])) classes.push_back(row);
    const int N = static_cast<int>(classes.size());
    const int usable = round(g.PageWidthPx) - g.LeftPx - g.RightPx;
    // P is the number of columns across, counted as in the coupon blocks: whole strides, plus one
    // when the remainder holds a column.
    int P = usable / stride;
    if (V < usable % stride) ++P;
    // This gives the number of whole pitches between y and the bottom margin.
    auto linesFrom = [&](int y) { return static_cast<int>(std::trunc(double(round(g.PageHeightPx) - g.BottomPx - y) / g.LinePitch)); };

    int lines = linesFrom(BottomMark);
    // A new page comes first when fewer than five rows per column remain below the title and
    // header, and not all classes fit there.
    if (P > 0 && lines - 4 < 5 && N > (lines - 4) * P) {
        newPage();
        lines = linesFrom(BottomMark);
    }
    title(CursorX, CursorY, QStringLiteral("Vinstchanser utan övriga villkor och utan reducering"));
    if (N == 0 || P <= 0 || lines - 4 <= 0) {
        // No class to print, or not one column across the page: the title alone.
        BottomMark = round(2.5 * g.LinePitch) + CursorY - g.RuleOffset;
        return;
    }

    const int pctWidth = w(QStringLiteral("100 %"));
    int done = 0;
    auto page = [&](int K, int R) {
        const int top = CursorY;
        // There are ceil(K / R) columns. For example, 23 classes in 5 rows fill 5 columns, and the
        // last column holds 3.
        const int columns = K / R + (K % R != 0 ? 1 : 0);
        for (int i = 1; i <= columns; ++i) {
            const int x0 = CursorX + space + (i - 1) * stride;
            const int x1 = x0 + V;
            const int xc = x1 - chanceWidth;
            const int letter[5] = {0, x0 + gap, x0 + gap + cw + space, x0 + 2 * gap + 2 * cw, x0 + 2 * gap + space + 3 * cw};
            // Percentages are right-aligned to the edge that centres a "100 %" in the chance
            // column.
            const int pctEdge = x1 - round((x1 - xc - pctWidth) / 2.0);
            for (int x = 1; x <= 4; ++x) text(letter[x], rowY(top, 1.5), QString(QChar(u'A' + x - 1)));
            centred(xc, x1, rowY(top, 1.5), QStringLiteral("7 rätt"));
            const int inColumn = std::min(R, K - (i - 1) * R);
            for (int k = 1; k <= inColumn; ++k) {
                const int row = classes[done++];
                const QString& cls = m.AbcListCells[row][0];
                // The class letters are the characters at positions 0, 3, 6 and 9 of cell 0.
                for (int x = 1; x <= 4; ++x) centred(letter[x], letter[x] + cw, rowY(top, 1.5 + k), cls.mid(3 * (x - 1), 1));
                rightAligned(pctEdge, rowY(top, 1.5 + k), m.AbcListCells[row][2].right(5));
            }
            const int bottom = round((R + 2.5) * g.LinePitch) + top - g.RuleOffset;
            line(x0, ruleY(top, 1.5), x1, ruleY(top, 1.5));
            line(x1, ruleY(top, 1.5), x1, bottom);
            line(x1, bottom, x0, bottom);
            line(x0, bottom, x0, ruleY(top, 1.5));
            line(xc, ruleY(top, 1.5), xc, bottom);
            line(x0, ruleY(top, 2.5), x1, ruleY(top, 2.5));
        }
        BottomMark = round((R + 2.5) * g.LinePitch) + top - g.RuleOffset;
    };
    auto rowsFor = [&](int K) {
        // A column holds ceil(K / P) rows but at least 5, or K when fewer than 5. For example, 7
        // classes with P 4 fill 2 columns of up to 5 rows rather than 4 columns of 2.
        int R = (K + P - 1) / P;
        if (R < 5) R = K < 5 ? K : 5;
        return R;
    };

    // The first page is limited to the rows left below the cursor. Later pages count their rows
    // from the top margin.
    int K = std::min((lines - 4) * P, N);
    page(K, std::min(rowsFor(K), lines - 4));
    while (done < N) {
        newPage();
        lines = linesFrom(g.TopPx);
        K = std::min((lines - 4) * P, N - done);
        // The loop stops when a whole page cannot hold one row, leaving the remaining classes
        // unprinted.
        if (K <= 0) break;  // not one row fits on a whole page
        title(CursorX, CursorY, QStringLiteral("Vinstchanser"));
        page(K, rowsFor(K));
    }
}

void Engine::shareDistribution() {
    CursorY = BottomMark + g.LinePitch;
    // A new page starts when 11 pitches below the mark do not fit.
    if (below(BottomMark + 11 * g.LinePitch)) newPage();
    CursorX = g.LeftPx;
    title(g.LeftPx, CursorY - round(0.3 * g.LinePitch), QStringLiteral("Systemets streckfördelning [%]"));
    const int space = w(QStringLiteral(" "));
    const int mw = w(QStringLiteral("100"));
    const int first = g.LeftPx + w(QStringLiteral("   Avd 5:  "));
    int s[16];
    // Each of the 15 horse columns is two spaces plus "100" wide, and e is the right edge of
    // column 15.
    for (int h = 1; h <= 15; ++h) s[h] = first + (h - 1) * (2 * space + mw);
    const int e = s[15] + 2 * space + mw;
    auto y = [&](int r) { return CursorY + r * g.LinePitch; };
    auto rule = [&](int r) { return y(r) - g.RuleOffset; };
    for (int h = 1; h <= 15; ++h) centred(s[h], s[h] + 2 * space + mw, y(1), QString::number(h));
    for (int leg = 1; leg <= 7; ++leg) {
        text(g.LeftPx + w(QStringLiteral("  ")), y(leg + 1), QStringLiteral(" Avd %1").arg(leg));
        for (int h = 1; h <= 15; ++h) {
            const int v = m.shown.SingleRowSharePercent[leg][h];
            // A share of zero leaves its cell empty.
            if (v != 0) rightAligned(s[h] + space + mw, y(leg + 1), QString::number(v));
        }
    }
    for (int r = 2; r <= 8; ++r) line(g.LeftPx + space, rule(r), e, rule(r));
    line(g.LeftPx + space, rule(2), g.LeftPx + space, rule(9));
    line(g.LeftPx + space, rule(9), e, rule(9));
    line(e, rule(9), e, rule(1));
    line(e, rule(1), s[1], rule(1));
    for (int h = 1; h <= 15; ++h) line(s[h], rule(1), s[h], rule(9));
    BottomMark = CursorY + 9 * g.LinePitch;
}

void Engine::singleRows() {
    const SystemPrintSettings& s = m.systemPrint;
    const int rows = m.singleRowCount();
    int from = 1, to = rows;
    if (s.chosenRange) {
        from = std::max(1, s.from);
        to = std::min(rows, s.to);
    }
    const int usable = static_cast<int>(g.PageWidthPx) - g.LeftPx - g.RightPx;
    // A row wider than the page still prints, one to a line.
    const int Q = std::max(1, usable / std::max(1, w(QStringLiteral("99999. 9,10,11,12,13,14,15   "))));
    const int p = round(double(usable) / Q);
    // Row numbers are right-aligned in bold to x, and the row text starts at x.
    const int b = wBold(QStringLiteral("99999."));

    CursorX = g.LeftPx;
    CursorY = BottomMark + g.LinePitch;
    if (below(BottomMark + 6 * g.LinePitch)) newPage();
    title(g.LeftPx, CursorY - round(0.1 * g.LinePitch), QStringLiteral("Enkelrader"));

    int lowest = CursorY;
    int l0 = 0;
    const double limit = g.PageHeightPx - g.BottomPx - 2 * g.LinePitch;
    for (int k = from; k <= to; ++k) {
        const int i = k - from + 1;
        const int l = (i - 1) / Q + 1;
        const int q = (i - 1) % Q + 1;
        const int x = g.LeftPx + (q - 1) * p + b;
        // l0 is the number of lines placed on earlier pages, so that each page restarts its lines
        // under the top margin.
        int y = CursorY + (l - l0) * g.LinePitch;
        // A line lower than two pitches above the bottom margin moves to a new page. Its first
        // line goes one pitch below the top margin.
        if (y > limit) {
            newPage();
            l0 = l - 1;
            y = g.TopPx + g.LinePitch;
            lowest = y;
        }
        rightAligned(x, y, QStringLiteral("%1.").arg(k), PrintFont::Bold);
        QString row = QStringLiteral(" ");
        for (int leg = 1; leg <= 7; ++leg) {
            if (leg > 1) row += QLatin1Char(',');
            // Each row lists its seven legs' horses from RowTable, joined by commas.
            row += QString::number(m.RowTable.at(leg, k));
        }
        text(x, y, row);
        lowest = std::max(lowest, y);
    }
    // The next section starts one pitch under the lowest printed line.
    BottomMark = lowest + g.LinePitch;
}

}  // namespace systemprint
