/*
 * Grades the system on show against the entered winners (CorrectRow) and the scratched marks, and
 * fills the grading window's texts. GradeSystem picks the live store. Coupons go leg by leg
 * through GradeCouponLeg, and CorrectCounts multiplies its mark counts into rows per number of
 * correct legs. Single rows are compared one by one, with scratched horses swapped through
 * SingleRowReplacement. The result is stamped with the inputs it read, and ShowWinningRows lists
 * rows only while GradingDone finds that stamp still holds. Click, toggle and restore handlers
 * change the inputs and notify the model, and ClearGradingDisplay empties the window and its
 * stamp.
 */
#include "grading/Grading.h"

#include "model/AmountText.h"
#include "model/Model.h"
#include "model/Payouts.h"
#include "model/ResultStamps.h"
#include "model/UserFiles.h"
#include "output/CouponContents.h"
#include "reduction/WinChance.h"

#include <algorithm>

namespace grading {

namespace {

// Start numbers outside 1..15, including 0 for an empty cell, are never scratched, so callers need
// not range-check first.
bool scratched(const Model& m, int leg, int h) { return h >= 1 && h <= 15 && m.GradingScratched[leg][h] == 1; }
// Bit h-1 holds start number h: for mask 0b101, horses 1 and 3 are on.
bool onMask(uint16_t mask, int h) { return h >= 1 && h <= 15 && (mask & (1u << (h - 1))) != 0; }

QString padLeft(const QString& text, int blanks) { return QString(blanks, QLatin1Char(' ')) + text; }

// Blanks before a number of the winning-coupon grid by its size.
int blanksBy(int64_t v, int below10, int below100, int below1000, int more) {
    if (v < 10) return below10;
    if (v < 100) return below100;
    if (v < 1000) return below1000;
    return more;
}

}  // namespace

// Returns, per start number, how many of the coupon's rows in this leg go through it. A marked
// horse counts once. When any marked horse is scratched, each scratched one, in start-number
// order, hands its rows to the next usable candidate, which gains one count, while choices stays
// the number of marked horses. Example: marks 3 and 5 with 5 scratched and candidates 3, 7: 3 is
// kept as the first candidate although marked, so marks[3] becomes 2.
LegOutcome GradeCouponLeg(const Model& m, int leg, uint16_t mask, int fallbackCount) {
    LegOutcome out;
    for (int h = 1; h <= 15; ++h)
        if (onMask(mask, h)) {
            out.marks[h] = 1;
            ++out.choices;
        }
    bool any = false;
    for (int h = 1; h <= 15; ++h) any = any || (out.marks[h] == 1 && scratched(m, leg, h));
    if (!any) return out;
    out.replaced = true;
    std::vector<int> c = coupons::ReplacementCandidates(m, leg, mask, coupons::kCompleteRule, fallbackCount);
    for (size_t i = 0; i < c.size(); ++i) {
        const int k = c[i];
        // Out-of-range or scratched candidates are dropped at any position, but a horse already on
        // the mask is dropped only from the third position on. Zeroed entries are skipped by the
        // loop below.
        if (k < 1 || k > 15 || scratched(m, leg, k) || (i >= 2 && onMask(mask, k))) c[i] = 0;
    }
    for (int h = 1; h <= 15; ++h) {
        if (!onMask(mask, h) || !scratched(m, leg, h)) continue;
        // A used candidate is zeroed so that it serves at most one scratched horse; when none is
        // left, no mark is added for that horse.
        for (int& k : c)
            if (k != 0) {
                ++out.marks[k];
                k = 0;
                break;
            }
    }
    return out;
}

// Multiplies, leg by leg, the polynomials losers + winners·z, so coefficient k is the number of
// rows with exactly k correct legs. Example: one winning and two losing choices in each of the 7
// legs give 1 seven, 14 sixes (7·2) and 84 fives (21·4). Index 0 of both inputs is unused.
std::array<int64_t, 8> CorrectCounts(const std::array<int, 8>& winners, const std::array<int, 8>& losers) {
    std::array<int64_t, 8> poly{};
    poly[0] = 1;
    for (int leg = 1; leg <= 7; ++leg) {
        std::array<int64_t, 8> next{};
        // After leg L only degrees 0..L can be nonzero, so stopping at k = 6 drops nothing.
        for (int k = 0; k < 7; ++k) {
            next[k] += poly[k] * losers[leg];
            next[k + 1] += poly[k] * winners[leg];
        }
        poly = next;
    }
    return poly;
}

// Gives the first in-range, unscratched candidate for a single row's horse h, or 0 when there is
// none.
int SingleRowReplacement(const Model& m, int leg, int h, int fallbackCount) {
    const uint16_t mask = (h >= 1 && h <= 15) ? static_cast<uint16_t>(1u << (h - 1)) : 0;
    for (int k : coupons::ReplacementCandidates(m, leg, mask, coupons::kCompleteRule, fallbackCount))
        if (k >= 1 && k <= 15 && !scratched(m, leg, k)) return k;
    return 0;
}

void PayoutTextChanged(Model& m) { ClearGradingDisplay(m); }

// Resets the stamp along with every text, returns the winning-row list to position 1 and disables
// the next-leg button.
void ClearGradingDisplay(Model& m) {
    m.grading.stamp = {};
    GradingDisplay& d = m.gradingDisplay;
    for (int k = 5; k <= 7; ++k) d.Vinst[k].clear();
    d.VinstSumma.clear();
    d.ReservinVisible = false;
    d.VisaantalVisible = false;
    for (QString& t : d.Nrett) t.clear();
    for (auto& line : d.Vinster)
        for (QString& t : line) t.clear();
    d.ScrollPos = 1;
    for (auto& row : d.Rettlista)
        for (QString& t : row) t.clear();
    d.KnappnestaEnabled = false;
    m.notify(Model::Grading);
}

void PrepareGradingDisplay(Model& m) {
    GradingDisplay& d = m.gradingDisplay;
    d.RettlistaRows = 6;
    d.Rettlista.clear();
    for (int k = 5; k <= 7; ++k) d.Nrett[k].clear();
    m.notify(Model::Grading);
}

void ClickCorrectRowCell(Model& m, int leg, int n) {
    if (leg < 1 || leg > 7 || n < 1 || n > 15) return;
    Model::Batch batch(m);
    // Clicking the cell of the current winner clears the leg's winner, and any other cell sets it.
    m.CorrectRow[leg] = m.CorrectRow[leg] == n ? 0 : static_cast<uint8_t>(n);
    // The win-chance window's correct row follows the leg, its grid cell
    // included (figures computed with another correct row go by their stamp).
    if (const int old = m.ChanceCorrectRow[leg]; old != 0) {
        // The old cell is repainted with 0 before the new one gets its rank from HorseRanks b[0].
        PaintCorrectRowGrid(m, leg, old, 0);
        m.ChanceCorrectRow[leg] = 0;
    }
    if (const int w = m.CorrectRow[leg]; w != 0) {
        m.ChanceCorrectRow[leg] = static_cast<uint8_t>(w);
        PaintCorrectRowGrid(m, leg, w, m.HorseRanks[leg].b[0][w]);
    }
    m.notify(Model::Grading | Model::Chance);
}

void ToggleScratchedMark(Model& m, int leg, int n) {
    if (leg < 1 || leg > 7 || n < 1 || n > 15) return;
    // Any value other than 1 becomes 1, so after a toggle the mark holds only 0 or 1.
    m.GradingScratched[leg][n] = m.GradingScratched[leg][n] == 1 ? 0 : 1;
    m.notify(Model::Grading);
}

QString LeavePayoutEdit(Model& m, int level, const QString& text) {
    // Only payout levels 5, 6 and 7 exist; any other level changes nothing and returns an empty
    // text. The returned text is the field as LeavePayoutField left it.
    if (level < 5 || level > 7) return {};
    LeavePayoutField(m, level, text);
    return m.gradingDisplay.Utd[level];
}

void RestoreSavedResult(Model& m) {
    Model::Batch batch(m);
    for (int leg = 1; leg <= 7; ++leg) {
        const int32_t saved = m.SavedCorrectRow[leg];
        // A winner read from a file indexes the cells only when it is a start number.
        m.CorrectRow[leg] = saved >= 1 && saved <= 15 ? static_cast<uint8_t>(saved) : 0;
    }
    for (int k = 5; k <= 7; ++k) SetPayout(m, k, m.SavedPayouts[k]);
    m.SuppressSavedRowPrefill = 1;
    m.notify(Model::Grading);
}

bool GradingDone(const Model& m) { return ResultOnShowHolds(m, m.grading.stamp); }

void ShowWinningRows(Model& m, int scrollPos) {
    GradingDisplay& d = m.gradingDisplay;
    for (auto& line : d.Vinster)
        for (QString& t : line) t.clear();
    // Positions below 1 are raised to 1, and the position is kept both in the result and in the
    // display.
    const int p = std::max(1, scrollPos);
    m.grading.WinningRowsScrollPos = p;
    d.ScrollPos = p;
    // The levels of a grading of another system would stand beside rows
    // they were never counted for.
    if (!GradingDone(m)) {
        m.notify(Model::Grading);
        return;
    }
    const auto& counts = m.grading.RowCorrectCount;
    // The counts come from the last grading, which may cover fewer rows than the system now holds,
    // and the smaller bound keeps the index in range.
    const int rows = std::min<int>(m.singleRowCount(), static_cast<int>(counts.size()) - 1);
    int i = 0;
    for (int r = 1; r <= rows; ++r) {
        const int c = counts[r];
        if (c < 5) continue;
        ++i;
        if (i < p) continue;
        auto& line = d.Vinster[i - p + 1];
        // The indent sets the level's column: 7 at the left, 6 two blanks in, 5 five blanks in.
        line[0] = c == 7 ? QStringLiteral("7") : c == 6 ? QStringLiteral("  6") : QStringLiteral("     5");
        line[1] = QString::number(r);
        QStringList horses;
        for (int leg = 1; leg <= 7; ++leg) {
            const int h = m.RowTable.at(leg, r);
            // A scratched horse shows as the replacement the grading counted, or as 0 if none was
            // found.
            horses << QString::number(scratched(m, leg, h) ? SingleRowReplacement(m, leg, h, kSingleRowFallbackPositions) : h);
        }
        line[2] = horses.join(QLatin1Char(','));
        if (i == p + 3) break;
    }
    m.notify(Model::Grading);
}

void GradeSystem(Model& m) {
    GradingResult& g = m.grading;
    GradingDisplay& d = m.gradingDisplay;
    g.CorrectTally.fill(0);
    const coupons::Store store = coupons::LiveStore(m, coupons::StoreChoice::MergedFirst);
    g.gradedCoupons = store != coupons::Store::SingleRows;
    // Bit L: a scratched horse was met in leg L.
    uint8_t replacedLegs = 0;
    int couponsGraded = 0;

    if (g.gradedCoupons) {
        // The merged store is graded by its own numbering, the others through their list.
        const int count = coupons::ListCount(m, store);
        couponsGraded = count;
        // Indexed from 1 like the coupon list, so entry 0 stays empty.
        g.CouponResults.assign(static_cast<size_t>(count) + 1, CouponResult{});
        for (int j = 1; j <= count; ++j) {
            const int number = store == coupons::Store::Merged ? j : coupons::CouponAt(m, store, j);
            const coupons::LegMasks masks = coupons::CouponMasks(m, store, number);
            std::array<int, 8> w{}, x{};
            for (int leg = 1; leg <= 7; ++leg) {
                const LegOutcome o = GradeCouponLeg(m, leg, masks[leg]);
                if (o.replaced) replacedLegs |= static_cast<uint8_t>(1u << leg);
                const int winner = m.CorrectRow[leg];
                // w is the number of this leg's rows through the winner and x the rest; with no
                // winner set, every row loses the leg.
                w[leg] = winner >= 1 && winner <= 15 ? o.marks[winner] : 0;
                x[leg] = o.choices - w[leg];
            }
            const std::array<int64_t, 8> counts = CorrectCounts(w, x);
            // CorrectTally sums rows over all coupons, not coupons.
            for (int k = 0; k <= 7; ++k) g.CorrectTally[k] += counts[k];
            CouponResult& r = g.CouponResults[j];
            r.fives = static_cast<int32_t>(counts[5]);
            r.sixes = static_cast<int32_t>(counts[6]);
            r.sevens = static_cast<int32_t>(counts[7]);
            r.winning = (counts[5] > 0 || counts[6] > 0 || counts[7] > 0) ? 1 : 0;
        }
    } else {
        const int rows = m.singleRowCount();
        g.RowCorrectCount.assign(static_cast<size_t>(rows) + 1, 0);
        for (int r = 1; r <= rows; ++r) {
            int correct = 0;
            for (int leg = 1; leg <= 7; ++leg) {
                int h = m.RowTable.at(leg, r);
                if (scratched(m, leg, h)) {
                    replacedLegs |= static_cast<uint8_t>(1u << leg);
                    h = SingleRowReplacement(m, leg, h, kSingleRowFallbackPositions);
                }
                // A winner of 0 never matches because h must be a start number, and a scratched
                // horse without a replacement (0) misses too.
                if (h >= 1 && h <= 15 && h == m.CorrectRow[leg]) ++correct;
            }
            g.RowCorrectCount[r] = static_cast<uint8_t>(correct);
            ++g.CorrectTally[correct];
        }
    }
    if (replacedLegs != 0) d.ReservinVisible = true;

    for (int k = 5; k <= 7; ++k) d.Nrett[k] = QString::number(g.CorrectTally[k]) + QStringLiteral(" st");
    for (int k = 0; k <= 4; ++k) d.Nrett[k] = QString::number(g.CorrectTally[k]);
    // What was read: the reserves and the priority order only of the legs
    // where a scratched horse was met (a coupon tries every position of the
    // order, a single row positions 1..8), the ranks only through ABCD
    // coupons graded.
    g.stamp = StampOf(m, {ResultInput::SystemOnShow, ResultInput::Winners, ResultInput::Scratched, ResultInput::Payouts});
    // The positions that matter are 15 for coupons and kSingleRowFallbackPositions for single
    // rows, and only for the legs in replacedLegs.
    if (replacedLegs != 0) {
        g.stamp.reserveScope = {replacedLegs, g.gradedCoupons ? 15 : kSingleRowFallbackPositions};
        AddToStamp(g.stamp, m, ResultInput::Reserves);
        AddToStamp(g.stamp, m, ResultInput::PriorityOrder);
    }
    if (store == coupons::Store::Abcd && couponsGraded > 0) AddToStamp(g.stamp, m, ResultInput::Ranks);

    int64_t sum = 0;
    for (int k = 5; k <= 7; ++k) {
        m.WinningsPerLevel[k] = static_cast<int64_t>(m.PayoutPerRow[k]) * g.CorrectTally[k];
        sum += m.WinningsPerLevel[k];
        d.Vinst[k] = RightAlign8(m.WinningsPerLevel[k]);
    }
    d.VinstSumma = RightAlign8(sum);

    if (g.gradedCoupons) {
        d.Rettlista.clear();
        g.WinningCouponCount = 0;
        for (size_t j = 1; j < g.CouponResults.size(); ++j) {
            const CouponResult& r = g.CouponResults[j];
            if (r.winning != 1) continue;
            ++g.WinningCouponCount;
            // Padding lines up the columns: coupon 7 gets 6 blanks, coupon 42 gets 5 and coupon
            // 123 gets 3.
            d.Rettlista.push_back({padLeft(QString::number(j), blanksBy(static_cast<int64_t>(j), 6, 5, 3, 2)),
                                   padLeft(QString::number(r.sevens), 3),
                                   padLeft(QString::number(r.sixes), blanksBy(r.sixes, 5, 3, 1, 0)),
                                   padLeft(QString::number(r.fives), blanksBy(r.fives, 6, 4, 2, 0))});
        }
        d.RettlistaRows = g.WinningCouponCount + 1;
        if (g.WinningCouponCount > 0) {
            d.Visaantal = g.WinningCouponCount == 1 ? QStringLiteral("1 kupong")
                                                    : QString::number(g.WinningCouponCount) + QStringLiteral(" kuponger");
            d.VisaantalVisible = true;
        }
    } else {
        const int64_t winning = g.CorrectTally[7] + g.CorrectTally[6] + g.CorrectTally[5];
        g.WinningRowCount = static_cast<int32_t>(winning);
        d.Visaantal = winning == 0   ? QStringLiteral("Ingen vinstrad")
                      : winning == 1 ? QStringLiteral("1 vinstrad")
                                     : QString::number(winning) + QStringLiteral(" vinstrader");
        d.VisaantalVisible = true;
        // At least 3, so the scroll range never drops below three positions.
        d.ScrollMax = g.WinningRowCount >= 4 ? g.WinningRowCount : 3;
        // Runs after the stamp is set, because ShowWinningRows lists nothing unless GradingDone
        // holds for that stamp.
        ShowWinningRows(m, 1);
    }

    // The next-leg analysis needs the winners of exactly legs 1..k-1, k <= 7.
    int k = 1;
    while (k <= 7 && m.CorrectRow[k] != 0) ++k;
    bool later = false;
    for (int leg = k + 1; leg <= 7; ++leg) later = later || m.CorrectRow[leg] != 0;
    // Without one, no next leg is left from an older grading to count.
    g.NextLeg = 0;
    g.BestCorrectCount = 0;
    if (k <= 7 && !later) {
        g.NextLeg = static_cast<uint8_t>(k);
        d.KnappnestaEnabled = true;
        // Takes the highest level from 6 down that any row reached. Level 7 is not looked at, and
        // 0 remains when no row has a correct leg.
        for (int c = 6; c >= 1; --c)
            if (g.CorrectTally[c] > 0) {
                g.BestCorrectCount = static_cast<uint8_t>(c);
                break;
            }
    }
    m.notify(Model::Grading);
}

}  // namespace grading
