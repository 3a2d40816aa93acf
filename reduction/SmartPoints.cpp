/*
 * Fills the points grid SingleRowPoints (legs 1..7, start numbers 1..15) from several sources,
 * reads and writes the numbers typed into its cells and into the row-count edit, and scales the
 * points to whole percents. Each filler overwrites the whole grid, holds every value within 0..100
 * and then sends one Points notice. NormalizeSingleRowPoints turns the grid into
 * SingleRowPointPercent, counting only horses whose rank entry b[0][h] is nonzero. The row-count
 * functions keep TargetRowCount and the text of its edit in step.
 */
#include "reduction/SmartPoints.h"

#include "model/Model.h"
#include "model/Rounding.h"

#include <algorithm>
#include <array>
#include <limits>

QString PlainNumberText(int value) { return QString::number(value); }

QString PaddedNumberText(int value) {
    const QString t = QString::number(value);
    // Example: 7 becomes "   7" and 45 becomes " 45"; three or more characters, such as "100" or
    // "-50", come back unchanged.
    if (t.size() == 1) return QStringLiteral("   ") + t;
    if (t.size() == 2) return QStringLiteral(" ") + t;
    return t;
}

std::optional<int> ReadWholeNumber(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && text[i] == QLatin1Char(' ')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    // Empty text, blanks only, or a bare sign give nothing.
    if (i == text.size()) return std::nullopt;
    int64_t value = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9') return std::nullopt;
        value = value * 10 + (c - u'0');
        // The bound is checked after each digit, so a long string of digits cannot overflow the
        // 64-bit value. The bound is 2^31 so that "-2147483648" still reads.
        if (value > static_cast<int64_t>(std::numeric_limits<int32_t>::max()) + 1) return std::nullopt;
    }
    if (negative) value = -value;
    // A positive 2147483648 passes the loop but is refused here.
    if (value > std::numeric_limits<int32_t>::max()) return std::nullopt;
    return static_cast<int>(value);
}

QString StorePointsCell(Model& m, int code, const QString& text) {
    const int leg = code / 100;
    const int h = code % 100;
    // Example: code 315 is leg 3, horse 15. Code 316 gives horse 16, so the text comes back
    // unchanged and no notice is sent.
    if (leg < 1 || leg > 7 || h < 1 || h > 15) return text;
    uint8_t& stored = m.SingleRowPoints[leg][h];
    const std::optional<int> v = ReadWholeNumber(text);
    // Unreadable text or a number outside 0..100 keeps the old value. The notice and the padded
    // text still follow, so the cell goes back to the stored value.
    if (v && *v >= 0 && *v <= 100) stored = static_cast<uint8_t>(*v);
    m.notify(Model::Points);
    return PaddedNumberText(stored);
}

void PublicSharesIntoPoints(Model& m) {
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h)
            m.SingleRowPoints[leg][h] = static_cast<uint8_t>(std::clamp(m.PublicSharePercent[leg][h], 0, 100));
    m.notify(Model::Points);
}

void MultiCouponSharesIntoPoints(Model& m) {
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h) {
            const std::optional<int> v = ReadWholeNumber(m.results.multiShareLabels[leg][h]);
            // A label that is not a number gives 0 points.
            m.SingleRowPoints[leg][h] = static_cast<uint8_t>(v ? std::clamp(*v, 0, 100) : 0);
        }
    m.notify(Model::Points);
}

void ReducedSharesIntoPoints(Model& m) {
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h) m.SingleRowPoints[leg][h] = std::min<uint8_t>(m.shown.SingleRowSharePercent[leg][h], 100);
    m.notify(Model::Points);
}

void NeutralPoints(Model& m) {
    for (int leg = 1; leg <= 7; ++leg) {
        const auto& b = m.HorseRanks[leg].b;
        // n counts the horses over the four rank classes. Example: n = 3 gives 33, and n = 8 gives
        // 12.5, which rounds to 12. Only horses with a nonzero b[0][h] get v.
        const int n = b[1][0] + b[2][0] + b[3][0] + b[4][0];
        const int v = n > 0 ? static_cast<int>(rounding::divHalfEven(100, n)) : 0;
        for (int h = 1; h <= 15; ++h) m.SingleRowPoints[leg][h] = static_cast<uint8_t>(b[0][h] != 0 ? v : 0);
    }
    m.notify(Model::Points);
}

void PointConditionIntoPoints(Model& m, int condition) {
    // A condition outside 1..100 leaves the grid alone and sends no notice.
    if (condition < 1 || condition > 100) return;
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h) m.SingleRowPoints[leg][h] = m.PointConditionPoints[condition][leg][h];
    m.notify(Model::Points);
}

std::optional<QString> RowCountEdited(Model& m, const QString& text) {
    if (text.isEmpty()) return std::nullopt;
    const std::optional<int> v = ReadWholeNumber(text);
    // Text that is not a number leaves the count as it is and hands its text back for the edit to
    // show.
    if (!v) return RowCountText(m);
    // A minus sign, "-0" included, sets 0 and shows it.
    if (*v < 0 || text.trimmed().startsWith(QLatin1Char('-'))) {
        m.TargetRowCount = 0;
        return RowCountText(m);
    }
    m.TargetRowCount = *v;
    // Nothing returned means the edit keeps what was typed.
    return std::nullopt;
}

bool RowCountKeyRefused(const Model& m, const QString& before, const QString& text) {
    // Refused only when RowCountEdited would just put back the text that was already showing.
    return !text.isEmpty() && !ReadWholeNumber(text) && before == RowCountText(m);
}

bool RowCountNoticeOnLeaving(const Model& m, const QString& text) { return text != RowCountText(m); }

QString RowCountText(const Model& m) { return PlainNumberText(m.TargetRowCount); }

void NormalizeSingleRowPoints(Model& m) {
    // Kept so that a notice goes out only when some percent changed.
    const auto before = m.SingleRowPointPercent;
    for (int leg = 1; leg <= 7; ++leg) {
        const auto& rank = m.HorseRanks[leg].b[0];
        const auto& points = m.SingleRowPoints[leg];
        int64_t sum = 0;
        for (int h = 1; h <= 15; ++h)
            if (rank[h] != 0) sum += points[h];
        std::array<int, 16> percent{};
        int total = 0;
        for (int h = 1; h <= 15; ++h) {
            // Whole numbers give exact halves, which go to the even neighbour.
            if (rank[h] != 0 && points[h] > 0) percent[h] = static_cast<int>(rounding::divHalfEven(100LL * points[h], sum));
            total += percent[h];
        }
        // Example: three ranked horses with 1 point each give 33, 33, 33. The second loop then
        // adds 1 to the lowest, and on a tie to the lowest start number, giving 34, 33, 33.
        if (total != 0 && total != 100) {
            while (total > 100) {
                int pick = 0;
                for (int h = 1; h <= 15; ++h)
                    if (rank[h] != 0 && percent[h] > 1 && (pick == 0 || percent[h] > percent[pick])) pick = h;
                if (pick == 0) break;
                --percent[pick];
                --total;
            }
            while (total < 100) {
                int pick = 0;
                for (int h = 1; h <= 15; ++h)
                    if (rank[h] != 0 && (pick == 0 || percent[h] < percent[pick])) pick = h;
                if (pick == 0) break;
                ++percent[pick];
                ++total;
            }
        }
        for (int h = 1; h <= 15; ++h) m.SingleRowPointPercent[leg][h] = static_cast<uint8_t>(percent[h]);
    }
    // The text report lists them beside the single rows, also when the
    // construction that asked for them draws none.
    if (m.SingleRowPointPercent != before) m.notify(Model::Points);
}
