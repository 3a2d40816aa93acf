/*
 * Derives row counts from the rank marks and the ABCD filters. RecountRankState runs after a rank
 * change: it re-allows count 0 for letters no horse holds, then sets the full rows and the
 * winner-count locks. It then calls RecountAbcdCombinations, which multiplies out each
 * combination's rows and class totals and calls RecountRemainingRows. That last step subtracts the
 * rows that fail planes 10..12 and rewrites the list, and the winner-count functions rerun only
 * that step.
 */
#include "ranking/RankRecount.h"

#include "model/ClearComputedSystem.h"
#include "model/Model.h"
#include "model/Rounding.h"

namespace {

int rankCount(const Model& m, int leg, int g) { return m.HorseRanks[leg].b[g][0]; }

// Classes without rows get no list row, so list row r holds the r-th class that has rows. For
// example, if only classes 2 and 5 have rows they fill rows 1 and 2, and rows 3..120 are blanked.
void refreshList(Model& m, const int64_t removed[121], bool classTexts) {
    int r = 1;
    for (int c = 1; c <= 120; ++c) {
        const int64_t total = m.AbcdClassRows[c];
        m.AbcdClassRemainingRows[c] = static_cast<int32_t>(total - removed[c]);
        if (total <= 0) continue;
        // Without classTexts, column 0 and AbcListRowClass keep what the last call with them
        // wrote, which still lines up only while the class totals are unchanged.
        if (classTexts) {
            m.AbcListRowClass[r] = static_cast<uint8_t>(c);
            m.AbcListCells[r][0] = m.AbcdClassLabels[c];
        }
        // The share left is rounded half to even: 40 rows with 10 removed gives 3000 / 40 = 75.
        const int p = static_cast<int>(rounding::divHalfEven((total - removed[c]) * 100, total));
        m.AbcdClassRemainingTexts[c] = AbcdShareText(p);
        m.AbcListCells[r][1] = QStringLiteral("%1").arg(total, 8);
        m.AbcListCells[r][2] = m.AbcdClassExcluded[c] == 1 ? QStringLiteral("  Nej ") : m.AbcdClassRemainingTexts[c];
        ++r;
    }
    for (; r <= 120; ++r)
        for (auto& cell : m.AbcListCells[r]) cell.clear();
}

}  // namespace

QString AbcdShareText(int p) { return QStringLiteral("%1 %").arg(p, 3); }

bool AbcdClassHasRowsLeft(const QString& cell) {
    return !cell.isEmpty() && cell != QLatin1String("  Nej ") && QString(cell).remove(QLatin1Char(' ')) != QLatin1String("0%");
}

void RecountRemainingRows(Model& m, bool classTexts) {
    const AbcdCombinationTable& t = m.Combinations;
    const uint8_t* has = t.plane(AbcdCombinationTable::HasRows);
    const uint8_t* p10 = t.plane(AbcdCombinationTable::WinnerCountsOk);
    const uint8_t* p11 = t.plane(AbcdCombinationTable::ClassNotExcluded);
    const uint8_t* p12 = t.plane(AbcdCombinationTable::ConditionsOk);
    const uint8_t* cls = t.plane(AbcdCombinationTable::Class);
    int64_t removed[121] = {};
    int64_t all = 0;
    for (int i = 1; i <= AbcdPlanes::kCombinations; ++i) {
        if (has[i] == 1 && (p10[i] == 0 || p11[i] == 0 || p12[i] == 0)) {
            removed[cls[i]] += m.CombinationRows[i];
            all += m.CombinationRows[i];
        }
    }
    m.RemainingRows = static_cast<int32_t>(m.FullSystemRows - all);
    m.display.Lantalraderutan = QString::number(m.RemainingRows);
    refreshList(m, removed, classTexts);
    m.notify(Model::AbcdList | Model::Ranks);
}

void RecountAbcdCombinations(Model& m) {
    AbcdCombinationTable& t = m.Combinations;
    int counts[8][5] = {};
    for (int leg = 1; leg <= 7; ++leg)
        for (int g = 1; g <= 4; ++g) counts[leg][g] = rankCount(m, leg, g);
    uint8_t* has = t.plane(AbcdCombinationTable::HasRows);
    const uint8_t* cls = t.plane(AbcdCombinationTable::Class);
    const uint8_t* letters[8] = {nullptr};
    for (int leg = 1; leg <= 7; ++leg) letters[leg] = t.plane(leg);
    int64_t rows[121] = {};
    for (int i = 1; i <= AbcdPlanes::kCombinations; ++i) {
        int64_t r = 1;
        // The combination's letter at each leg picks that leg's rank count, and the product stops
        // at the first zero. For example, counts 2, 1, 3, 1, 1, 2, 1 give 12 rows.
        for (int leg = 1; leg <= 7 && r != 0; ++leg) r *= counts[leg][letters[leg][i]];
        m.CombinationRows[i] = static_cast<int32_t>(r);
        has[i] = r > 0 ? 1 : 0;
        rows[cls[i]] += r;
    }
    for (int c = 1; c <= 120; ++c) m.AbcdClassRows[c] = static_cast<int32_t>(rows[c]);
    RecountRemainingRows(m, true);
}

void ApplyWinnerCountFilter(Model& m) {
    ClearComputedSystem(m);
    AbcdCombinationTable& t = m.Combinations;
    uint8_t* p10 = t.plane(AbcdCombinationTable::WinnerCountsOk);
    for (int i = 1; i <= AbcdPlanes::kCombinations; ++i) {
        int n[5] = {0, 0, 0, 0, 0};
        // Tallies how many of the seven legs carry each letter. For example, A, A, B, A, C, D, A
        // gives 4 A and one each of B, C and D, and the combination passes only if each tally is
        // allowed for its letter.
        for (int leg = 1; leg <= 7; ++leg) ++n[t.at(leg, i)];
        const auto& a = m.AllowedWinnerCounts;
        p10[i] = (a[n[1]][1] && a[n[2]][2] && a[n[3]][3] && a[n[4]][4]) ? 1 : 0;
    }
    RecountRemainingRows(m, false);
}

void ToggleWinnerCount(Model& m, int rank, int k) {
    // A rank outside 1..4 changes nothing. A k outside 0..7 or a locked count still notifies and
    // refilters, just without the flip.
    if (rank < 1 || rank > 4) return;
    Model::Batch batch(m);
    if (k >= 0 && k <= 7 && m.LockedWinnerCounts[k][rank] == 0) {
        uint8_t& allowed = m.AllowedWinnerCounts[k][rank];
        allowed = allowed == 0 ? 1 : 0;
    }
    m.notify(Model::WinnerCounts);
    ApplyWinnerCountFilter(m);
}

void RecountRankState(Model& m) {
    Model::Batch batch(m);

    // A letter that no horse holds gets its count 0 allowed again. The count is
    // passed explicitly, not through the last clicked selector.
    for (int g = 1; g <= 4; ++g) {
        int sum = 0;
        for (int leg = 1; leg <= 7; ++leg) sum += rankCount(m, leg, g);
        // Every combination with rows holds such a letter in no leg, so with count 0 disallowed,
        // plane 10 would reject all of them.
        if (sum == 0 && m.AllowedWinnerCounts[0][g] == 0) {
            m.WinnerCountClick = 0;
            ToggleWinnerCount(m, g, 0);
        }
    }

    ClearComputedSystem(m);

    // Any leg without a ranked horse makes the full system 0 rows.
    int64_t full = 1;
    for (int leg = 1; leg <= 7; ++leg)
        full *= rankCount(m, leg, 1) + rankCount(m, leg, 2) + rankCount(m, leg, 3) + rankCount(m, leg, 4);
    m.FullSystemRows = static_cast<int32_t>(full);
    m.display.Maxrader = QString::number(m.FullSystemRows);

    if (m.FullSystemRows > 0 && m.ReserveMode == 2) {
        m.display.LabelResVisible = false;
        m.display.ResFVisible = true;
    }

    for (int g = 1; g <= 4; ++g) {
        int used = 0;
        for (int leg = 1; leg <= 7; ++leg)
            if (rankCount(m, leg, g) > 0) ++used;
        for (int k = 0; k <= 7; ++k) {
            // Count k of letter g is locked when g is ranked in fewer than k legs, and every count
            // including 0 is locked when g is ranked nowhere. For example, a letter used in 3 legs
            // locks 4..7.
            const uint8_t lock = (used == 0 || k > used) ? 1 : 0;
            m.LockedWinnerCounts[k][g] = lock;
        }
    }
    m.notify(Model::WinnerCounts | Model::Ranks);

    // Comes after FullSystemRows is set, since the remaining rows are computed from it.
    RecountAbcdCombinations(m);
    // The point-condition window repaints its cells and leg bounds on this notice.
    m.notify(Model::Conditions);
}
