#pragma once
// Filling the operator's paper coupons on a printer: one page per coupon of
// the chosen range, short vertical strokes in the coupon's boxes (horses,
// reserves, reserve order, stake) and the counts, the rows, the numbering and
// the stake written beside them, all placed through the user's calibration.

#include "model/PagedPrint.h"
#include "model/PaperCouponSettings.h"
#include "output/PrintCanvas.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

class Model;

namespace papercoupons {

// Shown when the first coupon of the range lies after the last.
inline const QString kMsgBadRange = QStringLiteral("     Kupongnumren??     ");
inline const QString kTestCouponTitle = QStringLiteral("Testkupong");

// The printer's scale and the grid laid over it, in device pixels.
struct Geometry {
    double ppmX = 0, ppmY = 0;  // pixels per millimetre across and down
    double cs = 0, rs = 0;      // column and row step
    int leftPx = 0, topPx = 0;  // origin
    int strokePx = 0;           // stroke length
    int cx = 0, cy = 0;         // centre of the print area
    double areaWidthMm = 160;   // 160 long, 110 short
    bool shortLayout = false;
};
Geometry ComputeGeometry(const pagedprint::DeviceScale& page, const PaperCouponSettings& s);

struct Point {
    int x = 0, y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};
// The calibrated point of a nominal point (x0, y0) whose offsets from the
// origin are (ox, oy).
Point Place(const Geometry& g, const PaperCouponSettings& s, int x0, int y0, double ox, double oy);
// A stroke of grid column c, row r.
Point GridPoint(const Geometry& g, const PaperCouponSettings& s, double c, double r);
// A text anchored at column c, row r, its nominal x moved by `shift` pixels.
Point TextPoint(const Geometry& g, const PaperCouponSettings& s, double c, double r, int shift = 0);

// What one page marks.
struct CouponMarks {
    static constexpr int kRows = 10, kColumns = 28;
    std::array<uint16_t, 8> horses{};    // [leg 1..7] bit h-1: horse h on the coupon
    std::array<uint16_t, 8> reserves{};  // the same for the reserves
    std::array<bool, 8> noReserve{};     // a fixed reserve is missing
    std::array<bool, 8> ascending{};     // the first reserve's number is below the second's
    std::array<bool, 8> reserveOrder{};  // the leg gets a reserve-order stroke
    // The stroke grid [row][column].
    std::array<std::array<bool, kColumns>, kRows> grid{};
    int count(int leg) const;
    int64_t total() const;  // product of the seven counts
};

// The horses and reserves of coupon list position `position` in the layout.
CouponMarks MarksOf(const Model& m, int position, PaperCouponSettings::Layout layout);
// The fixed test coupon.
CouponMarks TestMarks(PaperCouponSettings::Layout layout);
// Sets the grid from the horses, reserves and reserve-order flags.
void FillGrid(CouponMarks& c, PaperCouponSettings::Layout layout);

// The stake strokes of a total as (column, row) pairs, öre column first;
// empty when the stake has no place on the coupon's five digits.
std::vector<std::pair<int, int>> StakeStrokes(int64_t total, bool shortLayout);

enum class Outcome { Printed, BadRange, NothingToPrint, NotStarted };

// Prints the coupons of the range m.paperCoupon.from..to (list positions),
// one page each, in one job. The pen width left for the next print is kept
// in m.paperCoupon.penWidth.
Outcome PrintCoupons(Model& m, systemprint::PrintTarget& target);
// Prints the test coupon on one page.
Outcome PrintTestCoupon(Model& m, systemprint::PrintTarget& target);

}  // namespace papercoupons
