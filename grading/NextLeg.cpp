#include "grading/NextLeg.h"

#include "grading/Grading.h"
#include "model/Model.h"
#include "output/CouponContents.h"

namespace grading {

namespace {

// The analysis tries positions 1..8 of the priority order after the reserves.
constexpr int kFallbackPositions = 8;

bool ranked(const Model& m, int leg, int h) {
    const int r = m.HorseRanks[leg].b[0][h];
    return r >= 1 && r <= 4;
}

// Rows of one coupon with exactly `j` correct legs if `h` wins the next leg:
// the other legs' rows by their correct count (`others`) times the next
// leg's choices that end on h (correct) or elsewhere (wrong).
int64_t rowsWith(const std::array<int64_t, 8>& others, int j, int64_t hits, int64_t misses) {
    int64_t rows = 0;
    if (j >= 1 && j <= 7) rows += others[j - 1] * hits;
    if (j >= 0 && j <= 7) rows += others[j] * misses;
    return rows;
}

}  // namespace

QString NextLegHeading(const Model& m) {
    return QStringLiteral("Antal rader med ") + QString::number(m.grading.BestCorrectCount + 1) +
           QStringLiteral(" rätt efter ") + QString::number(m.grading.NextLeg) + QStringLiteral(" avd.");
}

std::array<int64_t, 16> CountNextLegRows(const Model& m) {
    std::array<int64_t, 16> counts;
    counts.fill(-1);
    const int next = m.grading.NextLeg;
    if (next < 1 || next > 7) return counts;
    const int wanted = m.grading.BestCorrectCount + 1;
    for (int h = 1; h <= 15; ++h)
        if (ranked(m, next, h)) counts[h] = 0;

    // The winner of each leg as far as it is known: legs after the next one
    // have none yet, and a leg without a winner is wrong for every row.
    std::array<int, 8> winner{};
    for (int leg = 1; leg < next; ++leg) {
        const int w = m.CorrectRow[leg];
        winner[leg] = w >= 1 && w <= 15 ? w : 0;
    }

    const coupons::Store store = coupons::LiveStore(m, coupons::StoreChoice::NeverMerged);
    if (store == coupons::Store::SingleRows) {
        // The horse each start number of a leg is counted as: itself, or for a
        // scratched horse the first usable candidate (0 when there is none).
        std::array<std::array<int, 16>, 8> as{};
        for (int leg = 1; leg <= 7; ++leg)
            for (int x = 1; x <= 15; ++x)
                as[leg][x] = m.GradingScratched[leg][x] == 1 ? SingleRowReplacement(m, leg, x, kFallbackPositions) : x;
        // [correct legs other than the next one][horse the next leg is counted as]
        std::array<std::array<int64_t, 16>, 8> rows{};
        const int n = coupons::ListCount(m, store);
        for (int r = 1; r <= n; ++r) {
            int correct = 0, inNext = 0;
            for (int leg = 1; leg <= 7; ++leg) {
                const int x = m.RowTable.at(leg, r);
                const int counted = x >= 1 && x <= 15 ? as[leg][x] : 0;
                if (leg == next) inNext = counted;
                else if (counted != 0 && counted == winner[leg]) ++correct;
            }
            ++rows[correct][inNext];
        }
        for (int h = 1; h <= 15; ++h) {
            if (counts[h] < 0) continue;
            int64_t total = 0;
            for (int x = 0; x <= 15; ++x) {
                if (x == h) {
                    if (wanted >= 1) total += rows[wanted - 1][x];
                } else if (wanted <= 7) {
                    total += rows[wanted][x];
                }
            }
            counts[h] = total;
        }
        return counts;
    }

    const int n = coupons::ListCount(m, store);
    for (int i = 1; i <= n; ++i) {
        const coupons::LegMasks masks = coupons::CouponMasks(m, store, coupons::CouponAt(m, store, i));
        std::array<int, 8> hits{}, misses{};
        LegOutcome nextLeg;
        for (int leg = 1; leg <= 7; ++leg) {
            const LegOutcome o = GradeCouponLeg(m, leg, masks[leg], kFallbackPositions);
            if (leg == next) {
                nextLeg = o;
                continue;  // counted as a leg without rows until h is chosen below
            }
            hits[leg] = winner[leg] != 0 ? o.marks[winner[leg]] : 0;
            misses[leg] = o.choices - hits[leg];
        }
        // The next leg as one sure row, so the product counts the other six legs.
        hits[next] = 0;
        misses[next] = 1;
        const std::array<int64_t, 8> others = CorrectCounts(hits, misses);
        for (int h = 1; h <= 15; ++h) {
            if (counts[h] < 0) continue;
            const int64_t on = nextLeg.marks[h];
            counts[h] += rowsWith(others, wanted, on, nextLeg.choices - on);
        }
    }
    return counts;
}

}  // namespace grading
