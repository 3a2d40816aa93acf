// Sections 4 to 6 of the system printout: the start-number conditions with
// the group conditions built on them, the point conditions and the other
// conditions on start numbers.

#include "output/PrintEngine.h"

#include "conditions/GroupConditions.h"
#include "model/Model.h"

#include <algorithm>

namespace systemprint {

// Draws one block per active start-number condition, side by side in bands, each band headed by a
// column of leg labels. It then prints each active group condition's members and bounds.
void Engine::startNumberConditions() {
    band();
    const int count = m.ActiveStartNumberConditionCount;
    // With none active, only a title is printed, and BottomMark is set 1.8 pitches below it.
    if (count == 0) {
        title(CursorX, CursorY, QStringLiteral("Villkor på startnr finns ej"));
        BottomMark = round(1.8 * g.LinePitch + CursorY);
        return;
    }
    // f is the height of one band: a number row, seven leg rows and a count row, plus half a
    // pitch.
    const int f = round(9.5 * g.LinePitch);
    const int space = w(QStringLiteral(" "));
    const int gap = w(QStringLiteral("  "));
    if (below(CursorY + f + 2 * g.LinePitch)) newPage();
    // G is the left edge of the leg-label column and H is its right edge, one " Avd 5 " wide.
    const int G = g.LeftPx + space;
    const int H = G + w(QStringLiteral("  Avd 5  "));
    const QString heading = QStringLiteral("Villkor på startnr, %1 st %2").arg(count).arg(count == 1 ? QStringLiteral("aktiv") : QStringLiteral("aktiva"));
    // The heading is repeated at the top of each new page the blocks run onto.
    auto titleHere = [&] {
        title(CursorX, CursorY, heading);
        CursorY += round(1.5 * g.LinePitch);
    };
    // Draws the labels and rules for legs 1 to 7, then moves CursorX to H so that blocks start
    // after the labels.
    auto legLabels = [&] {
        for (int leg = 1; leg <= 7; ++leg) text(G + space, rowY(CursorY, leg), QStringLiteral(" Avd %1").arg(leg));
        CursorX = H;
        line(G, ruleY(CursorY, 1), G, ruleY(CursorY, 8));
        thickLine(H, ruleY(CursorY, 0), H, ruleY(CursorY, 8));
        for (int r = 1; r <= 8; ++r) line(G, ruleY(CursorY, r), H, ruleY(CursorY, r));
    };

    bool first = true;
    // Conditions are numbered 1 to 100, and only the value 1 counts as active.
    for (int n = 1; n <= 100; ++n) {
        if (m.StartNumberConditionActive[n] != 1) continue;
        QString cells[8];
        int p = 0;
        for (int leg = 1; leg <= 7; ++leg) {
            QString cell = QStringLiteral(" ");
            for (int h = 1; h <= 15; ++h)
                if (m.StartNumberConditionMarks[leg][h][n] == 1) cell += QStringLiteral("%1  ").arg(h);
            cells[leg] = cell.left(60);
            // p is the widest leg cell; the block's width c adds a count column as wide as " 5 ".
            p = std::max(p, w(cells[leg]));
        }
        p += gap;
        const int c = w(QStringLiteral(" 5 ")) + p;
        bool newBand = false;
        // The first block of a band stays there even when it is wider than the page.
        if (!first && CursorX > H && CursorX + c > g.PageWidthPx - g.RightPx) {
            CursorY += f + g.LinePitch;
            CursorX = g.LeftPx;
            newBand = true;
            if (below(CursorY + f + g.LinePitch)) {
                newPage();
                titleHere();
            }
        }
        if (first) titleHere();
        if (first || newBand) legLabels();
        first = false;

        const int x = CursorX;
        centred(x, x + c, rowY(CursorY, 0), QString::number(n));
        for (int leg = 1; leg <= 7; ++leg) text(x + space, rowY(CursorY, leg), cells[leg]);
        // Count e prints at row 8 - e, so 0 sits at the bottom and 7 at row 1. Only counts that
        // are neither forbidden nor locked are shown.
        for (int e = 0; e <= 7; ++e)
            if (m.StartNumberConditionForbiddenCounts[e][n] == 0 && m.StartNumberConditionLockedCounts[e][n] == 0)
                text(x + p + space, rowY(CursorY, 8 - e), QString::number(e));
        line(x, ruleY(CursorY, 1), x + c, ruleY(CursorY, 1));
        for (int r = 2; r <= 7; ++r) line(x, ruleY(CursorY, r), x + p, ruleY(CursorY, r));
        line(x + p, ruleY(CursorY, 1), x + p, ruleY(CursorY, 8));
        // The thick outline takes the count column down to rule 9, one row deeper than the horse
        // cells, which end at rule 8.
        thickLine(x, ruleY(CursorY, 0), x + c, ruleY(CursorY, 0));
        thickLine(x + c, ruleY(CursorY, 0), x + c, ruleY(CursorY, 9));
        thickLine(x + c, ruleY(CursorY, 9), x + p, ruleY(CursorY, 9));
        thickLine(x + p, ruleY(CursorY, 9), x + p, ruleY(CursorY, 8));
        thickLine(x + p, ruleY(CursorY, 8), x, ruleY(CursorY, 8));
        CursorX += c;
    }
    // The mark sits nine pitches below the band's top, less the rule offset.
    BottomMark = round(9 * g.LinePitch + CursorY - g.RuleOffset);

    // The bounds the saved file holds, typed ones included where they cost no system.
    const GroupBoundSet bounds = GroupBoundsToSave(m);
    // There are three group conditions; inactive ones print nothing.
    for (int grp = 1; grp <= 3; ++grp) {
        if (m.GroupConditionActive[grp] == 0) continue;
        band();
        if (below(BottomMark + 5 * g.LinePitch)) newPage();
        title(CursorX, CursorY, QStringLiteral("Gruppvillkor %1").arg(grp));
        CursorY += g.LinePitch;
        QString line = QStringLiteral("Startnrvillkor: ");
        int picked = 0;
        const int usable = static_cast<int>(g.PageWidthPx) - g.LeftPx - g.RightPx;
        for (int n = 1; n <= 100; ++n) {
            if (m.GroupConditionMember[grp][n] != 1) continue;
            line += picked == 0 ? QString::number(n) : QStringLiteral(", %1").arg(n);
            ++picked;
            // Wraps before ", 100 " would pass the usable width, which leaves room for any next
            // number. After a wrap, picked is above zero, so the new line starts with ", " as in
            // ", 57".
            if (w(line + QStringLiteral(", 100 ")) > usable) {
                text(CursorX, CursorY, line);
                CursorY += g.LinePitch;
                line.clear();
            }
        }
        text(CursorX, CursorY, line);
        CursorY += g.LinePitch;
        const GroupBounds b = bounds[grp];
        // The upper bound is capped at the member count; bounds 2-5 with three members print
        // "Krav: 2-3 av 3".
        text(CursorX, CursorY, QStringLiteral("Krav: %1-%2 av %3").arg(b.low).arg(std::min<int>(b.high, picked)).arg(picked));
        BottomMark = CursorY + g.LinePitch;
    }
}

// Draws one table per active point condition, stacked down the page, with fifteen horse columns
// and seven leg rows.
void Engine::pointConditions() {
    band();
    const int count = m.ActivePointConditionCount;
    if (count == 0) {
        title(CursorX, CursorY, QStringLiteral("Inget villkor på chansvärdering/poäng är aktivt"));
        BottomMark = round(1.8 * g.LinePitch + CursorY);
        return;
    }
    title(CursorX, CursorY, QStringLiteral("Villkor på chansvärdering/poäng, %1 st aktiva").arg(count));
    CursorY = round(1.2 * g.LinePitch + CursorY);
    const int f = round(9.5 * g.LinePitch);
    if (below(CursorY + f + 2 * g.LinePitch)) newPage();
    const int space = w(QStringLiteral(" "));
    const int G = g.LeftPx + space;
    const int H = G + w(QStringLiteral("  Avd 5  "));
    // Each column is as wide as " 100", so three-digit points fit.
    const int c = w(QStringLiteral(" 100"));
    int k = 0;
    for (int n = 1; n <= 100; ++n) {
        if (m.PointConditionActive[n] != 1) continue;
        // Each table after the first starts nine pitches below the one before it and is
        // page-checked again.
        if (k > 0) {
            CursorY += 9 * g.LinePitch;
            if (below(CursorY + f + 2 * g.LinePitch)) newPage();
        }
        ++k;
        // k numbers the active conditions in order, not by n; if conditions 3 and 8 are active,
        // they print as nr 1 and nr 2.
        QString head = QStringLiteral("Villkor nr %1.   ").arg(k);
        // Mode 1 prints "Radsumma:"; any other mode adds "ej".
        if (m.PointSumActive[n] == 1)
            head += (m.PointSumMode[n] == 1 ? QStringLiteral("Radsumma: ") : QStringLiteral("Radsumma: ej ")) +
                    QStringLiteral("%1-%2   ").arg(m.PointSumMin[n]).arg(m.PointSumMax[n]);
        if (m.PointProductActive[n] == 1) {
            // Writes a mantissa and a power of ten; 25 with 3 zeros gives "25*10^3", and 0 zeros
            // gives only "25".
            auto bound = [](int mantissa, int zeros) {
                return QString::number(mantissa) + (zeros > 0 ? QStringLiteral("*10^%1").arg(zeros) : QString());
            };
            head += (m.PointProductMode[n] == 1 ? QStringLiteral("Radprodukt: ") : QStringLiteral("Radprodukt: ej ")) +
                    bound(m.PointProductMinMantissa[n], m.PointProductMinZeros[n]) + QStringLiteral(" - ") +
                    bound(m.PointProductMaxMantissa[n], m.PointProductMaxZeros[n]);
        }
        head += QStringLiteral(". ") + m.PointConditionComment[n];
        title(g.LeftPx, CursorY, head);
        CursorY += round(1.5 * g.LinePitch);

        for (int h = 1; h <= 15; ++h) centred(H + (h - 1) * c, H + h * c, rowY(CursorY, 0), QString::number(h));
        for (int leg = 1; leg <= 7; ++leg) {
            text(G + space, rowY(CursorY, leg), QStringLiteral(" Avd %1").arg(leg));
            for (int h = 1; h <= 15; ++h) {
                const int points = m.PointConditionPoints[n][leg][h];
                // A cell is filled only where both HorseRanks[leg].b[0][h] and the points are
                // nonzero.
                if (m.HorseRanks[leg].b[0][h] != 0 && points != 0)
                    centred(H + (h - 1) * c, H + h * c, rowY(CursorY, leg), QString::number(points));
            }
        }
        for (int r = 1; r <= 8; ++r) line(G, ruleY(CursorY, r), H + 15 * c, ruleY(CursorY, r));
        line(H, ruleY(CursorY, 0), H + 15 * c, ruleY(CursorY, 0));
        line(G, ruleY(CursorY, 1), G, ruleY(CursorY, 8));
        // Sixteen vertical rules bound the fifteen horse columns.
        for (int i = 0; i <= 15; ++i) line(H + i * c, ruleY(CursorY, 0), H + i * c, ruleY(CursorY, 8));
    }
    BottomMark = round(8 * g.LinePitch + CursorY - g.RuleOffset);
}

void Engine::otherConditions() {
    band();
    int r = 0;
    // r counts the numbers 1 to 15 that have any forbidden count; it sizes the first page check.
    for (int n = 1; n <= 15; ++n)
        if (std::any_of(m.NumberOccurrenceForbidden[n].begin(), m.NumberOccurrenceForbidden[n].end(), [](uint8_t v) { return v == 1; })) ++r;
    // Number groups print as the text report has them: those in "Krav" or
    // "Ta bort" mode that have a member.
    std::vector<int> groups;
    for (int grp = 1; grp <= 20; ++grp) {
        if (m.NumberGroupRequire[grp] != 1 && m.NumberGroupRemove[grp] != 1) continue;
        bool member = false;
        for (int n = 1; n <= 15; ++n) member = member || m.NumberGroupMember[n][grp] == 1;
        if (member) groups.push_back(grp);
    }
    bool repeats = false, odds = false, pairs = false;
    for (int k = 1; k <= 7; ++k) repeats = repeats || m.RepeatCountBans[k] == 1;
    for (int k = 0; k <= 7; ++k) odds = odds || m.OddCountBans[k] == 1;
    for (int p = 1; p <= 3; ++p) pairs = pairs || m.PairConditions[p] > 0;

    // When nothing at all is set, the section is a single "0 st" title.
    if (r == 0 && groups.empty() && !repeats && !odds && !pairs) {
        title(CursorX, CursorY, QStringLiteral("Övriga villkor på startnr, 0 st"));
        BottomMark = round(1.8 * g.LinePitch + CursorY);
        return;
    }
    if (below((r + 3) * g.LinePitch + CursorY)) newPage();
    title(CursorX, CursorY, QStringLiteral("Övriga villkor på startnr"));
    CursorY = round(1.3 * g.LinePitch + CursorY);

    if (r > 0) {
        title(CursorX, CursorY, QStringLiteral("Nr  Förbjudna antal"));
        CursorY = round(1.1 * g.LinePitch + CursorY);
        const int countsX = g.LeftPx + w(QStringLiteral("Nr  "));
        for (int n = 1; n <= 15; ++n) {
            QString counts;
            for (int k = 0; k <= 7; ++k)
                if (m.NumberOccurrenceForbidden[n][k] == 1) counts += QStringLiteral(" %1").arg(k);
            if (counts.isEmpty()) continue;
            // Numbers below 10 get a leading space so that they line up with the two-digit
            // numbers.
            text(g.LeftPx, CursorY, n < 10 ? QStringLiteral(" %1").arg(n) : QString::number(n));
            text(countsX, CursorY, counts);
            CursorY += g.LinePitch;
        }
        BottomMark = round(0.8 * g.LinePitch + CursorY);
    }
    if (!groups.empty()) {
        CursorY = round(0.2 * g.LinePitch + CursorY);
        // Checks room for the "Nr" heading and at most five group lines. Each later group checks
        // its own line and repeats the heading on a new page.
        if (below(CursorY + g.LinePitch * (std::min<int>(static_cast<int>(groups.size()), 5) + 1))) newPage();
        auto nr = [&] {
            title(CursorX, CursorY, QStringLiteral("Nr"));
            CursorY = round(1.1 * g.LinePitch + CursorY);
        };
        nr();
        for (int grp : groups) {
            if (below(CursorY + g.LinePitch)) {
                newPage();
                nr();
            }
            QString line;
            for (int n = 1; n <= 15; ++n)
                if (m.NumberGroupMember[n][grp] == 1) line += QStringLiteral("%1  ").arg(n);
            if (m.NumberGroupRequire[grp] == 1) line += QStringLiteral("  Krav ");
            if (m.NumberGroupRemove[grp] == 1) line += QStringLiteral("  Ta bort ");
            // A group set both to require and to remove prints both words before its min-max legs.
            line += QStringLiteral("%1-%2").arg(m.NumberGroupMinLegs[grp]).arg(m.NumberGroupMaxLegs[grp]);
            text(g.LeftPx, CursorY, line);
            CursorY += g.LinePitch;
        }
        BottomMark = round(0.8 * g.LinePitch + CursorY);
    }
    // The closing lines get the page check of every other line of the section,
    // so that none of them falls below the page.
    auto closing = [&](const QString& t) {
        if (below(CursorY + g.LinePitch)) newPage();
        text(CursorX, CursorY, t);
        CursorY += g.LinePitch;
        BottomMark = CursorY;
    };
    if (repeats) {
        QString t = QStringLiteral("Förbjudet antal lika nr:");
        for (int k = 1; k <= 7; ++k)
            if (m.RepeatCountBans[k] == 1) t += QStringLiteral(" %1").arg(k);
        closing(t);
    }
    if (odds) {
        QString t = QStringLiteral("Förbjudet antal udda nr:");
        for (int k = 0; k <= 7; ++k)
            if (m.OddCountBans[k] == 1) t += QStringLiteral(" %1").arg(k);
        closing(t);
    }
    // A value of 1 prints a line saying the rows keep exactly p pairs, and 2 prints that such rows
    // were removed; any other value prints no line.
    for (int p = 1; p <= 3; ++p) {
        if (m.PairConditions[p] == 1) closing(QStringLiteral("Raderna har exakt %1 par.").arg(p));
        else if (m.PairConditions[p] == 2) closing(QStringLiteral("Rader med exakt %1 par har tagits bort.").arg(p));
    }
}

}  // namespace systemprint
