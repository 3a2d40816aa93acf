/*
 * Prints paper coupons by marking their grid with short strokes. ComputeGeometry turns the
 * device's pixels per millimetre and the saved margins into column and row steps. Place applies
 * the width, height, edge-shift and rotation corrections to a point, and GridPoint and TextPoint
 * map grid and text cells through it. MarksOf reads one coupon from the coupon list with its
 * reserves, FillGrid turns horses, reserves and reserve order into cells by layout, and CouponPage
 * draws strokes, leg counts, total, numbering and stake. PrintCoupons and PrintTestCoupon both run
 * through printJob, which sets the font and pen and opens and closes one copy.
 */
#include "output/PaperCouponPrint.h"

#include "model/Model.h"
#include "model/Rounding.h"
#include "output/CouponContents.h"

#include <QPaintDevice>

#include <algorithm>
#include <bit>

namespace papercoupons {

namespace {

using Layout = PaperCouponSettings::Layout;

// Half-to-even rounding for every pixel position, so 2.5 gives 2 and 3.5 gives 4.
int round(double v) { return static_cast<int>(rounding::halfEven(v)); }

bool validHorse(int h) { return h >= 1 && h <= 15; }
// Gives 0 for a start number outside 1..15, so invalid horses and reserves add nothing to a mask.
uint16_t bit(int h) { return validHorse(h) ? static_cast<uint16_t>(1u << (h - 1)) : 0; }

// One page: the strokes, then the counts, the total, the numbering and the stake.
class CouponPage {
public:
    CouponPage(systemprint::PrintCanvas& canvas, const Geometry& g, const PaperCouponSettings& s, int penWidth)
        : canvas_(canvas), g_(g), s_(s), pen_(penWidth) {}

    // Test pages print no stake, and neither does the New layout.
    void draw(const CouponMarks& c, int position, int listCount, bool test) {
        for (int r = 0; r < CouponMarks::kRows; ++r)
            for (int col = 0; col < CouponMarks::kColumns; ++col)
                if (c.grid[r][col]) stroke(col, r);
        counts(c, position, listCount, test);
        total(c, position, test);
        if (!test && s_.layout != Layout::New && s_.fillStake) stake(c.total(), position, listCount);
    }

private:
    // A stroke is a vertical line strokePx long, running down from the cell's placed point.
    void stroke(double col, double row) {
        const Point p = GridPoint(g_, s_, col, row);
        canvas_.line(p.x, p.y, p.x, p.y + g_.strokePx, pen_);
    }
    void text(const Point& p, const QString& t) { canvas_.text(p.x, p.y, t, systemprint::PrintFont::Normal); }
    double countRow() const { return g_.shortLayout ? 8.95 : 3.95; }

    void counts(const CouponMarks& c, int position, int listCount, bool test) {
        // In the numbered OldLong layout, legs 1 and 2 give up their count places to "K position"
        // and "av count"; a test page is numbered 1 of 1.
        const bool numbered = s_.layout == Layout::OldLong && s_.numbered;
        for (int k = 1; k <= 7; ++k) {
            const int n = c.count(k);
            if (numbered && k <= 2) {
                const QString t = k == 1 ? QStringLiteral("K %1").arg(test ? 1 : position)
                                         : QStringLiteral("av %1").arg(test ? 1 : listCount);
                text(TextPoint(g_, s_, k == 1 ? 0.5 : 4.5, countRow()), t);
                continue;
            }
            double col = 0;
            int shift = 0;
            switch (s_.layout) {
            case Layout::New:
                // A count of 10 or more starts half a column further left in the long layouts and
                // a quarter column in the short one. Example: leg 3 with 5 horses is at column
                // 9.5, with 12 at column 9.
                col = n < 10 ? 4 * k - 2.5 : 4 * k - 3;
                shift = -round(1.4 * g_.cs);
                break;
            case Layout::OldLong: col = n < 10 ? 4 * k - 2.5 : 4 * k - 3; break;
            case Layout::OldShort: col = n < 10 ? 2 * (k - 1) + 0.5 : 2 * (k - 1) + 0.25; break;
            }
            text(TextPoint(g_, s_, col, countRow(), shift), QString::number(n));
        }
    }

    void total(const CouponMarks& c, int position, bool test) {
        const int64_t total = c.total();
        const int y0 = round(countRow() * g_.rs) + g_.topPx;
        const int newBase = round(28 * g_.cs) + g_.leftPx - round(2 * g_.cs);
        int x0 = 0;
        switch (s_.layout) {
        case Layout::New: x0 = newBase; break;
        case Layout::OldLong: x0 = round(28 * g_.cs) + g_.leftPx; break;
        case Layout::OldShort: x0 = round(14.5 * g_.cs) + g_.leftPx; break;
        }
        const int half = round(0.5 * g_.cs);
        // Each half column for totals under 100 and under 10 moves shorter numbers right, so a
        // total of 7 sits a full column right of a three-digit total.
        if (total < 100) x0 += half;
        if (total < 10) x0 += half;
        // The offsets passed are the unrounded position relative to the margins, as TextPoint
        // passes them.
        const Point p = Place(g_, s_, x0, y0, x0 - g_.leftPx, y0 - g_.topPx);
        text(p, QString::number(total));
        if (s_.layout == Layout::New && (s_.numbered || test)) {
            // Moved as the total is.
            const Point k{newBase + round(4 * g_.cs) + (p.x - x0), y0 + (p.y - y0)};
            text(k, QStringLiteral("Kup. %1").arg(test ? 1 : position));
        }
    }

    void stake(int64_t total, int position, int listCount) {
        const bool shortLayout = g_.shortLayout;
        // StakeStrokes returns none when the stake does not fit, and then nothing of the stake is
        // printed.
        const std::vector<std::pair<int, int>> strokes = StakeStrokes(total, shortLayout);
        if (strokes.empty()) return;
        for (const auto& [col, row] : strokes) stroke(col, row);
        // The stake is total/2 kronor, plus 50 öre for an odd total. Example: 245 rows give 122
        // kronor 50, written "50" in the öre place and digits 2, 2, 1, 0, 0 leftward from the
        // kronor ones column.
        const int64_t kronor = total / 2;
        Point ore = TextPoint(g_, s_, shortLayout ? 25 : 36, 9);
        ore.x -= round(0.15 * g_.cs);
        if (total % 2 != 0) {
            ore.x -= round(0.25 * g_.cs);
            text(ore, QStringLiteral("50"));
        } else {
            text(ore, QStringLiteral("-"));
        }
        const int64_t digits[5] = {kronor % 10, kronor / 10 % 10, kronor / 100 % 10, kronor / 1000 % 10, kronor / 10000};
        for (int i = 1; i <= 5; ++i) {
            // Digit i is drawn i columns left of the base column, on the öre text's row.
            const Point d = TextPoint(g_, s_, (shortLayout ? 24.7 : 35.7) - i, 9);
            text({d.x, ore.y}, QString::number(digits[i - 1]));
        }
        if (shortLayout && s_.numbered)
            text({round(14.5 * g_.cs) + g_.leftPx, round(4 * g_.rs) + g_.topPx},
                 QStringLiteral("K %1 av %2").arg(position).arg(listCount));
    }

    // References to printJob's canvas, geometry and settings; a page must not outlive that call.
    systemprint::PrintCanvas& canvas_;
    const Geometry& g_;
    const PaperCouponSettings& s_;
    int pen_;
};

// Paper coupons read only the coupon list, never merged coupons or single rows, chosen by
// PlainCountUsed as in LiveStore.
coupons::Store couponStore(const Model& m) {
    return m.PlainCountUsed == 1 ? coupons::Store::Abcd : coupons::Store::Conditioned;
}

// Steps every print shares: the geometry, the font, the pen and the job.
template <typename Pages>
Outcome printJob(Model& m, systemprint::PrintTarget& target, Pages pages) {
    // The settings are changed here: the font is copied into printerFont and a nonnegative
    // thickness into penWidth before drawing.
    PaperCouponSettings& s = m.paperCoupon;
    QPaintDevice* device = target.layoutDevice();
    // Without a layout device no job starts and no notice is shown.
    if (!device) return Outcome::NotStarted;
    const Geometry g = ComputeGeometry(pagedprint::scaleOf(*device), s);
    s.printerFont = s.font;
    if (s.thickness >= 0) s.penWidth = s.thickness;
    systemprint::PrintGeometry fontGeometry;
    fontGeometry.LineHeight = 10;
    systemprint::PrintFonts fonts(s.font, s.font, fontGeometry, *device);
    systemprint::PrintCanvas* canvas = target.beginCopy(0, fonts);
    if (!canvas) {
        m.dialogs().notice(pagedprint::kMsgPrintNotStarted);
        return Outcome::NotStarted;
    }
    CouponPage page(*canvas, g, s, s.penWidth);
    // All pages go into copy 0, between beginCopy and endCopy.
    pages(*canvas, page);
    target.endCopy(0);
    return Outcome::Printed;
}

}  // namespace

Geometry ComputeGeometry(const pagedprint::DeviceScale& page, const PaperCouponSettings& s) {
    Geometry g;
    g.ppmX = page.pxPerMmH;
    g.ppmY = page.pxPerMmV;
    g.cs = 4.44 * g.ppmX;
    g.rs = 6.33 * g.ppmY;
    // Margins and stroke length are in tenths of a millimetre: a left margin of 125 at 8 px per mm
    // gives 100 px.
    g.leftPx = round(s.leftMargin * g.ppmX / 10);
    g.topPx = round(s.topMargin * g.ppmY / 10);
    g.strokePx = round(s.strokeLength * g.ppmY / 10);
    g.shortLayout = s.layout == PaperCouponSettings::Layout::OldShort;
    g.areaWidthMm = g.shortLayout ? 110 : 160;
    // cx and cy split the area into halves; Place measures each point's distance from the nearer
    // edge by them.
    g.cx = round(g.leftPx + g.areaWidthMm / 2 * g.ppmX);
    g.cy = round(g.topPx + 29 * g.ppmY);
    return g;
}

Point Place(const Geometry& g, const PaperCouponSettings& s, int x0, int y0, double ox, double oy) {
    // Each offset is stretched by the relative change of width and height from their base values.
    double dx = (s.width - 1600) * ox / 1600;
    double dy = (s.height - 620) * oy / 620;
    // ex and ey are the distances to the nearer edge, left or right and top or bottom, so the
    // shift correction peaks mid-area and vanishes at both edges.
    const int ex = x0 < g.cx ? x0 - g.leftPx : round(g.leftPx + g.areaWidthMm * g.ppmX - x0);
    const int ey = y0 < g.cy ? y0 - g.topPx : round(g.topPx + 58 * g.ppmY - y0);
    dx += static_cast<double>(s.shiftX * ex) / (g.shortLayout ? 550 : 800);
    dy += static_cast<double>(s.shiftY * ey) / 290;
    // Rotation tilts y in proportion to the distance from the left margin; the check also keeps
    // the division from being by zero.
    if (g.ppmX > 0) dy -= s.rotation * (x0 - g.leftPx) * g.ppmY / (1600 * g.ppmX);
    return {x0 + round(dx), y0 + round(dy)};
}

Point GridPoint(const Geometry& g, const PaperCouponSettings& s, double c, double r) {
    const int x0 = round(c * g.cs) + g.leftPx;
    const int y0 = round(r * g.rs) + g.topPx;
    // Grid points pass their exact fractional offsets, text points their rounded ones.
    return Place(g, s, x0, y0, c * g.cs, r * g.rs);
}

Point TextPoint(const Geometry& g, const PaperCouponSettings& s, double c, double r, int shift) {
    const int x0 = round(c * g.cs) + g.leftPx + shift;
    const int y0 = round(r * g.rs) + g.topPx;
    return Place(g, s, x0, y0, x0 - g.leftPx, y0 - g.topPx);
}

int CouponMarks::count(int leg) const {
    // Only bits 0..14 count, and a leg outside 1..7 has no horses.
    return leg >= 1 && leg <= 7 ? std::popcount(static_cast<unsigned>(horses[leg] & 0x7FFF)) : 0;
}

int64_t CouponMarks::total() const {
    int64_t t = 1;
    for (int k = 1; k <= 7; ++k) t *= count(k);
    return t;
}

// Long layouts give each leg four columns, with start number h at row (h-1)/4 and column (h-1)%4
// and its reserve mark reserveRow rows lower. The short layout uses two columns per leg and draws
// no reserves. Example: leg 2, horse 7 lands at row 1, column 6 in a long grid and at row 3,
// column 2 in the short one.
void FillGrid(CouponMarks& c, Layout layout) {
    for (auto& row : c.grid) row.fill(false);
    const bool longGrid = layout != Layout::OldShort;
    const int reserveRow = layout == Layout::New ? 5 : 6;
    for (int k = 1; k <= 7; ++k) {
        for (int h = 1; h <= 15; ++h) {
            if (longGrid) {
                const int col = 4 * (k - 1) + (h - 1) % 4;
                if (c.horses[k] & bit(h)) c.grid[(h - 1) / 4][col] = true;
                if (c.reserves[k] & bit(h)) c.grid[(h - 1) / 4 + reserveRow][col] = true;
            } else if (c.horses[k] & bit(h)) {
                c.grid[(h - 1) / 2][2 * (k - 1) + (h - 1) % 2] = true;
            }
        }
        // Row 9 holds the reserve-order mark: the leg's second column for ascending, its third for
        // descending.
        if (longGrid && c.reserveOrder[k]) c.grid[9][4 * (k - 1) + (c.ascending[k] ? 1 : 2)] = true;
    }
}

CouponMarks MarksOf(const Model& m, int position, Layout layout) {
    CouponMarks c;
    const coupons::Store store = couponStore(m);
    // An out-of-range position gives empty masks through CouponAt and CouponMasks.
    const coupons::LegMasks masks = coupons::CouponMasks(m, store, coupons::CouponAt(m, store, position));
    const int mode = m.ReserveMode;
    for (int k = 1; k <= 7; ++k) {
        c.horses[k] = static_cast<uint16_t>(masks[k] & 0x7FFF);
        int first = 0, second = 0;
        if (mode == 3) {
            // A fixed reserve outside 1..15 counts as none.
            first = validHorse(m.FixedReserves[k][1]) ? m.FixedReserves[k][1] : 0;
            second = validHorse(m.FixedReserves[k][2]) ? m.FixedReserves[k][2] : 0;
            // In fixed mode a leg missing either reserve gets no reserve-order mark.
            c.noReserve[k] = first == 0 || second == 0;
        } else if (mode == 2 || mode == 4) {
            // Modes 2 and 4 use the Complete rule, so a short pair is filled from the tail of the
            // order.
            const coupons::ReservePair r = coupons::LegReserves(m, k, c.horses[k], coupons::kCompleteRule);
            first = validHorse(r.first) ? r.first : 0;
            second = validHorse(r.second) ? r.second : 0;
        }
        c.reserves[k] = static_cast<uint16_t>(bit(first) | bit(second));
        // A pair whose second reserve is 0 reads as not ascending.
        c.ascending[k] = first < second;
        // Mode 1 and unknown modes give no order mark.
        c.reserveOrder[k] = mode >= 2 && mode <= 4 && !c.noReserve[k];
    }
    FillGrid(c, layout);
    return c;
}

CouponMarks TestMarks(Layout layout) {
    CouponMarks c;
    // Legs 2..6 hold horses 1, 4, 13 and 15; legs 1 and 7 add two horses each, which are also that
    // leg's reserves.
    for (int k = 2; k <= 6; ++k) c.horses[k] = static_cast<uint16_t>(bit(1) | bit(4) | bit(13) | bit(15));
    c.horses[1] = static_cast<uint16_t>(bit(1) | bit(4) | bit(5) | bit(9) | bit(13) | bit(15));
    c.reserves[1] = static_cast<uint16_t>(bit(5) | bit(9));
    c.horses[7] = static_cast<uint16_t>(bit(1) | bit(4) | bit(8) | bit(12) | bit(13) | bit(15));
    c.reserves[7] = static_cast<uint16_t>(bit(8) | bit(12));
    // The reserves of the test coupon are in ascending order.
    for (int k = 1; k <= 7; ++k) {
        c.reserveOrder[k] = true;
        c.ascending[k] = true;
    }
    FillGrid(c, layout);
    return c;
}

std::vector<std::pair<int, int>> StakeStrokes(int64_t total, bool shortLayout) {
    const int64_t kronor = total / 2;
    // Five digits hold at most 99,999 kronor.
    if (total < 0 || kronor > 99999) return {};
    // The öre digit (5 for an odd total) goes in firstColumn, then kronor ones, tens and up
    // leftward, with digit d marked in row 8 - d. Example: total 245 gives digits 5, 2, 2, 1, 0, 0
    // in rows 3, 6, 6, 7, 8, 8.
    const int64_t digits[6] = {total % 2 != 0 ? 5 : 0, kronor % 10,         kronor / 10 % 10,
                               kronor / 100 % 10,       kronor / 1000 % 10, kronor / 10000};
    const int firstColumn = shortLayout ? 25 : 36;
    std::vector<std::pair<int, int>> out;
    for (int i = 0; i < 6; ++i) out.emplace_back(firstColumn - i, 8 - static_cast<int>(digits[i]));
    return out;
}

Outcome PrintCoupons(Model& m, systemprint::PrintTarget& target) {
    const PaperCouponSettings& s = m.paperCoupon;
    // An inverted range is refused with a notice before anything is counted.
    if (s.from > s.to) {
        m.dialogs().notice(kMsgBadRange);
        return Outcome::BadRange;
    }
    const int listCount = coupons::ListCount(m, couponStore(m));
    if (listCount < 1) return Outcome::NothingToPrint;
    // Both ends are clamped into the list, so a range wholly past its end prints just the last
    // coupon.
    const int from = std::clamp(s.from, 1, listCount), to = std::clamp(s.to, 1, listCount);
    const Layout layout = s.layout;
    return printJob(m, target, [&](systemprint::PrintCanvas& canvas, CouponPage& page) {
        for (int p = from; p <= to; ++p) {
            page.draw(MarksOf(m, p, layout), p, listCount, false);
            // A new page goes between coupons, none after the last.
            if (p < to) canvas.newPage();
        }
    });
}

Outcome PrintTestCoupon(Model& m, systemprint::PrintTarget& target) {
    const Layout layout = m.paperCoupon.layout;
    // The test coupon is numbered 1 of 1 and draws no stake.
    return printJob(m, target,
                    [&](systemprint::PrintCanvas&, CouponPage& page) { page.draw(TestMarks(layout), 1, 1, true); });
}

}  // namespace papercoupons
