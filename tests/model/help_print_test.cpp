/*
 * Checks helpprint::layoutFor, which turns a page's size in pixels and millimetres and a font size
 * in points into a line pitch, a top and left margin in pixels, and a count of lines per page.
 */
#include "shell/HelpPrint.h"

#include <gtest/gtest.h>

TEST(HelpPrintLayout, LinesPerPageRoundDownAndNeverFallBelowOne) {
    struct Case {
        const char* what;
        int widthPx, heightPx;
        double widthMm, heightMm, points;
        int pitch, top, left, linesPerPage;
    };
    // When the pixel or millimetre size is zero, the margins fall to 0 and the pitch to 1. Lines
    // per page is then still 1.
    const Case cases[] = {
        // 10 pixels a millimetre: margins of 200 pixels, 2570 pixels to print on.
        {"8 points", 2100, 2970, 210, 297, 8, 37, 200, 200, 69},         // 2570 / 37 = 69.5
        {"12 points", 2100, 2970, 210, 297, 12, 55, 200, 200, 46},       // 46.7, rounded down
        {"18.5 points", 4000, 2970, 400, 297, 18.5, 85, 200, 200, 30},   // 30.2
        {"huge font", 2100, 2970, 210, 297, 1000, 4593, 200, 200, 1},
        {"page smaller than its margins", 10, 10, 1, 1, 8, 37, 200, 200, 1},
        {"no page at all", 0, 0, 0, 0, 8, 1, 0, 0, 1},
        {"page without millimetres", 2100, 2970, 0, 0, 8, 1, 0, 0, 1},
    };
    for (const Case& c : cases) {
        const helpprint::PageLayout l = helpprint::layoutFor(c.widthPx, c.heightPx, c.widthMm, c.heightMm, c.points);
        EXPECT_EQ(l.pitch, c.pitch) << c.what;
        EXPECT_EQ(l.top, c.top) << c.what;
        EXPECT_EQ(l.left, c.left) << c.what;
        // Lines per page is the printable height divided by the pitch, rounded down but never
        // below one; the huge font and tiny pages hold it at 1.
        EXPECT_EQ(l.linesPerPage, c.linesPerPage) << c.what;
    }
}
