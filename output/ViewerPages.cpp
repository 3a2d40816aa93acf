/*
 * Turns the model's coupon stores and row table into the label texts of the coupon viewers and the
 * single-row viewer. FillCouponPage reads coupon ShownCouponNumber from the store that StoreOf
 * picks, compares its recomputed rows with the stored ones and fills a CouponPage to match.
 * SpinTarget moves the list position. The single-row helpers compute scroll limits, per-row texts
 * and per-leg percentages directly from RowTable.
 */
#include "output/ViewerPages.h"

#include "model/AbcdTables.h"
#include "model/Model.h"
#include "model/Rounding.h"

#include <QStringList>

#include <algorithm>

using namespace coupons;

namespace viewers {

namespace {
// AbcdCouponTable is read only for coupon numbers from 1 up to this bound; outside it the rank
// labels stay empty.
constexpr int kMaxAbcdCoupon = 5500;  // the coupon list's capacity
}  // namespace

Store StoreOf(CouponViewerKind kind) {
    switch (kind) {
    case CouponViewerKind::Abcd: return Store::Abcd;
    case CouponViewerKind::Conditioned: return Store::Conditioned;
    case CouponViewerKind::Merged: break;
    }
    // Merged breaks out of the switch, so it ends here, and so does any value outside the enum.
    return Store::Merged;
}

QString RankLettersText(int code) {
    const int ranks = abcd::codeToMask(code);
    QString text;
    // Bit i of the mask puts letter A+i in column i, otherwise a space. Trailing spaces are cut,
    // so mask 0101 gives "A C" and mask 0 gives an empty text.
    for (int i = 0; i < 4; ++i) text += (ranks & (1 << i)) ? QChar(u'A' + i) : QChar(u' ');
    while (text.endsWith(u' ')) text.chop(1);
    return text;
}

void NoCouponPage(CouponPage& page) {
    page = CouponPage{};
    page.horses[2] = kNoCoupons;
    page.horses[3] = kNotBuilt;
}

void OtherStorePage(CouponPage& page) {
    page = CouponPage{};
    page.horses[2] = kSeeCoupons;
}

bool FillCouponPage(Model& m, CouponViewerKind kind, int count, CouponPage& page, bool reportMismatch) {
    const int c = m.ShownCouponNumber;
    // Coupon number 0 means there is nothing to show. It counts as agreement, so no error box
    // appears.
    if (c == 0) {
        NoCouponPage(page);
        return true;
    }
    const Store store = StoreOf(kind);
    const LegMasks masks = CouponMasks(m, store, c);
    const bool abcd = kind == CouponViewerKind::Abcd;

    QStringList counts;
    for (int leg = 1; leg <= 7; ++leg) {
        page.horses[leg] = abcd ? HorsesText(masks[leg], QStringLiteral(" "), QString())
                                : HorsesText(masks[leg], QString(), QStringLiteral(", "));
        counts << QString::number(HorseCount(masks[leg]));
    }
    const int64_t rows = CouponRows(masks);
    // Leg counts 2,1,3,1,1,1,1 give "2 x 1 x 3 x 1 x 1 x 1 x 1 = 6 rader". Exactly one row reads
    // "rad", and the ABCD viewer gets a leading space.
    page.rows = (abcd ? QStringLiteral(" ") : QString()) + counts.join(QStringLiteral(" x ")) + QStringLiteral(" = ") +
                QString::number(rows) + (rows > 1 ? QStringLiteral(" rader") : QStringLiteral(" rad"));
    // Horses and rows are already written above, so they change whatever the comparison gives. For
    // the non-ABCD viewers only the number and the reserves depend on it.
    const bool rowsAgree = rows == StoredRows(m, store, c);

    const QString number = QStringLiteral("Kupong %1 av %2").arg(m.CouponListPos).arg(count);
    if (abcd) {
        page.number = number;
        for (int leg = 1; leg <= 7; ++leg) {
            page.reserves[leg] =
                ReserveText(m.ReserveMode, LegReserves(m, leg, masks[leg], kKeepFoundRule), AbcdViewerText());
            page.ranks[leg] = c >= 1 && c <= kMaxAbcdCoupon ? RankLettersText(m.AbcdCouponTable.at(leg, c)) : QString();
        }
    } else if (rowsAgree) {
        page.number = number;
        for (int leg = 1; leg <= 7; ++leg)
            page.reserves[leg] =
                ReserveText(m.ReserveMode, LegReserves(m, leg, masks[leg], kCompleteRule), CouponViewerText());
    }
    if (!rowsAgree && reportMismatch) m.dialogs().error(kRowsMismatch);
    return rowsAgree;
}

std::optional<int> SpinTarget(int position, int count, int step, bool up) {
    if (step == 1) {
        if (up) return position < count ? std::optional(position + 1) : std::nullopt;
        return position > 1 ? std::optional(position - 1) : std::nullopt;
    }
    // Longer steps clamp to the ends of the list: from 95 of 100, a step of 10 up gives 100; from
    // 5, a step of 10 down gives 1.
    return up ? std::min(position + step, count) : std::max(position - step, 1);
}

// Ten rows fit on a page: with 25 rows the maximum of 16 shows rows 16 to 25.
int SingleRowScrollMaximum(int rowCount) { return rowCount <= 10 ? 1 : rowCount - 9; }

int SingleRowPageStep(int rowCount) {
    struct Step {
        int from, step;
    };
    static constexpr Step kSteps[] = {{50000, 1000}, {20000, 400}, {10000, 200}, {5000, 100}, {1000, 50}, {30, 10}};
    // Thresholds are tried from the largest down and the first one reached wins: 12000 rows step
    // by 200, 30 rows by 10, 29 rows by 1.
    for (const Step& s : kSteps)
        if (rowCount >= s.from) return s.step;
    return 1;
}

QString SingleRowStartText(const Model& m, int row, int leg) {
    if (row < 1 || row > ListCount(m, Store::SingleRows)) return QStringLiteral("0");
    return QString::number(m.RowTable.at(leg, row));
}

QString SingleRowReserveText(const Model& m, int row, int leg) {
    if (row < 1 || row > ListCount(m, Store::SingleRows)) return QStringLiteral("0");
    const uint16_t mask = CouponMasks(m, Store::SingleRows, row)[leg];
    return ReserveText(m.ReserveMode, LegReserves(m, leg, mask, kCompleteRule), SingleRowViewerText());
}

std::array<std::array<int, 16>, 8> SingleRowShares(const Model& m) {
    std::array<std::array<int, 16>, 8> shares{};
    const int rows = ListCount(m, Store::SingleRows);
    if (rows == 0) return shares;
    for (int leg = 1; leg <= 7; ++leg) {
        std::array<int64_t, 16> counts{};
        const int32_t* column = m.RowTable.column(leg);
        for (int r = 1; r <= rows; ++r) {
            const int h = column[r];
            // Start numbers outside 1..15 are not counted.
            if (h >= 1 && h <= 15) ++counts[h];
        }
        // Counts are 64-bit, so the multiplication by 100 runs in 64 bits. 1 of 8 rows is 12.5,
        // which rounds to 12, and 3 of 8 is 37.5, which rounds to 38.
        for (int h = 1; h <= 15; ++h) shares[leg][h] = static_cast<int>(rounding::divHalfEven(counts[h] * 100, rows));
    }
    return shares;
}

}  // namespace viewers
