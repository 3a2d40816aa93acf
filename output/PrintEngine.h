#pragma once
// The placement state and drawing helpers that the sections of the system
// printout share: the cursor where the next block starts, the lowest y used on
// the page, rows counted in line pitches from a block's top, rules drawn a
// little above their row, titles in bold. Internal to the printout.

#include "output/PrintCanvas.h"
#include "output/PrintGeometry.h"

#include "model/Rounding.h"

class Model;

namespace systemprint {

class Engine {
public:
    Engine(Model& m, const PrintGeometry& g, PrintFonts& fonts, PrintCanvas& canvas)
        : m(m), g(g), fonts(fonts), canvas(canvas) {}

    static int round(double v) { return static_cast<int>(rounding::halfEven(v)); }

    // ---- measuring (in the print font unless said otherwise)
    int w(const QString& t) { return fonts.width(PrintFont::Normal, t); }
    int wBold(const QString& t) { return fonts.width(PrintFont::Bold, t); }
    int wIn(PrintFont f, const QString& t) { return fonts.width(f, t); }
    int widest(std::initializer_list<const char*> texts);

    // ---- drawing
    void text(double x, double y, const QString& t, PrintFont f = PrintFont::Normal) { canvas.text(x, y, t, f); }
    void title(double x, double y, const QString& t) { canvas.text(x, y, t, PrintFont::Bold); }
    void centred(double a, double b, double y, const QString& t, PrintFont f = PrintFont::Normal) {
        canvas.text(a + round((b - a - fonts.width(f, t)) / 2.0), y, t, f);
    }
    void rightAligned(double x, double y, const QString& t, PrintFont f = PrintFont::Normal) {
        canvas.text(x - fonts.width(f, t), y, t, f);
    }
    void line(double x1, double y1, double x2, double y2) { canvas.line(x1, y1, x2, y2, g.PenWidth); }
    void thickLine(double x1, double y1, double x2, double y2) { canvas.line(x1, y1, x2, y2, 2 * g.PenWidth); }

    // Row r of a block whose top is `top`, and the y of the rule along it.
    int rowY(int top, double r) const { return top + round(r * g.LinePitch); }
    int ruleY(int top, double r) const { return rowY(top, r) - g.RuleOffset; }

    // ---- pages
    // The lower limit of the page is above y.
    bool below(double y) const { return g.PageHeightPx - g.BottomPx < y; }
    // A new page: the cursor to the top left, nothing used on it yet.
    void newPage() {
        canvas.newPage();
        CursorX = g.LeftPx;
        CursorY = g.TopPx;
        BottomMark = g.TopPx;
    }
    // A page check with h: a new page when the page ends above h.
    void pageCheck(double h) {
        if (below(h)) newPage();
    }
    // A new band at the left margin below what is printed.
    void band() {
        CursorX = g.LeftPx;
        CursorY = BottomMark + g.LinePitch;
    }

    // ---- sections, in the order they print
    bool ranking();  // false: the page ran out of lines, the copy ends
    void winners();
    void abcdConditions();
    void startNumberConditions();
    void pointConditions();
    void otherConditions();
    void winChances();
    void shareDistribution();
    void singleRows();
    void coupons();
    void ownText();

    Model& m;
    const PrintGeometry& g;
    PrintFonts& fonts;
    PrintCanvas& canvas;

    int CursorX = 0, CursorY = 0, BottomMark = 0;
    bool rankingPrinted = false;
    int rankingRight = 0;  // the ranking table's right edge ("right + space")
};

}  // namespace systemprint
