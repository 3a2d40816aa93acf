/*
 * Manages the list of 120 ABCD classes, whose four letter counts sum to 7, and their "Nej"
 * exclusions. Excluding a class zeroes its combinations in the ClassNotExcluded plane and
 * subtracts their rows from RemainingRows. Including it sets them back, adds the rows and writes
 * the class's remaining share into the list cell. ClearAbcdExclusions resets the whole plane and
 * calls RecountRankState instead of adjusting RemainingRows itself.
 */
#include "ranking/AbcdList.h"

#include "model/AbcdTables.h"
#include "model/ClearComputedSystem.h"
#include "model/Model.h"
#include "model/Rounding.h"
#include "ranking/RankRecount.h"

namespace {

void showNejCount(Model& m) { m.display.NejPanel = QString::number(m.ExcludedClassCount) + QStringLiteral(" Nej"); }

void showRemaining(Model& m) { m.display.Lantalraderutan = QString::number(m.RemainingRows); }

// Sets plane 11 of the class's combinations and returns the rows of those that
// pass the other three filters.
int64_t setClassPlane(Model& m, int k, uint8_t value) {
    AbcdCombinationTable& t = m.Combinations;
    const uint8_t* cls = t.plane(AbcdCombinationTable::Class);
    uint8_t* p11 = t.plane(AbcdCombinationTable::ClassNotExcluded);
    const uint8_t* has = t.plane(AbcdCombinationTable::HasRows);
    const uint8_t* p10 = t.plane(AbcdCombinationTable::WinnerCountsOk);
    const uint8_t* p12 = t.plane(AbcdCombinationTable::ConditionsOk);
    int64_t sum = 0;
    // The sum ignores p11 itself, so the same total serves both subtracting on exclusion and
    // adding back on inclusion.
    for (int i = 1; i <= AbcdPlanes::kCombinations; ++i) {
        if (cls[i] != k) continue;
        p11[i] = value;
        if (has[i] == 1 && p10[i] == 1 && p12[i] == 1) sum += m.CombinationRows[i];
    }
    return sum;
}

// Neither the Nej panel nor the remaining-rows label is updated here; the callers do that.
void exclude(Model& m, int k, int row) {
    m.AbcdClassExcluded[k] = 1;
    ++m.ExcludedClassCount;
    const int64_t s = setClassPlane(m, k, 0);
    m.RemainingRows = static_cast<int32_t>(m.RemainingRows - s);
    m.AbcListCells[row][2] = QStringLiteral("  Nej ");
}

}  // namespace

void InitAbcdList(Model& m) {
    m.AbcListCells[0][0] = QStringLiteral("A  B  C  D");
    m.AbcListCells[0][1] = QStringLiteral("  Rader");
    m.AbcListCells[0][2] = QStringLiteral("Kvar");
    for (int c = 1; c <= 120; ++c) m.AbcdClassRemainingTexts[c] = QStringLiteral("100 %");
    int k = 0;
    // a runs down from 7, and d takes what is left, giving all 120 splits of 7 into four counts: k
    // 1 is 7,0,0,0, k 2 is 6,1,0,0, k 3 is 6,0,1,0.
    for (int a = 7; a >= 0; --a)
        for (int b = 7 - a; b >= 0; --b)
            for (int c = 7 - a - b; c >= 0; --c) {
                const int d = 7 - a - b - c;
                m.AbcdClassLabels[++k] = abcd::classText(a, b, c, d);
            }
    m.notify(Model::AbcdList);
}

void ToggleAbcdListRow(Model& m) {
    const int col = m.AbcListClickCol, row = m.AbcListClickRow;
    // Row 0 is the header: no class belongs to it.
    if (col < 0 || col > 2 || row < 1 || row > 120) return;
    // An empty cell is a list row that shows no class.
    if (m.AbcListCells[row][col].isEmpty()) return;

    Model::Batch batch(m);
    // The computed system is cleared before the class check, so a row with an out-of-range class
    // still clears it.
    ClearComputedSystem(m);
    const int k = m.AbcListRowClass[row];
    if (k < 1 || k > 120) return;

    const QString& label = m.AbcdClassLabels[k];
    int digits = 0;
    // The label is expected to carry digits at 0, 3, 6 and 9 that sum to 7; a missing position
    // adds -100, so the sum cannot be 7. After the notice the toggle still goes on.
    for (int pos : {0, 3, 6, 9}) digits += pos < label.size() ? label.at(pos).digitValue() : -100;
    if (digits != 7) m.dialogs().notice(QStringLiteral("Något är fel. Avsluta!"));

    if (m.AbcdClassExcluded[k] == 1) {
        m.AbcdClassExcluded[k] = 0;
        if (m.ExcludedClassCount > 0) --m.ExcludedClassCount;
        showNejCount(m);
        const int64_t s = setClassPlane(m, k, 1);
        m.AbcdClassRemainingRows[k] = static_cast<int32_t>(s);
        const int64_t total = m.AbcdClassRows[k];
        // Half-even rounding, e.g. s 1 of total 8 gives 12.5 and then 12. The padding lines up
        // one- and two-digit shares with "100 %".
        const int p = total > 0 ? static_cast<int>(rounding::divHalfEven(s * 100, total)) : 0;
        QString text;
        if (p == 100) text = QStringLiteral("100 %");
        else if (p >= 10) text = QStringLiteral(" %1 %").arg(p);
        else text = QStringLiteral("   %1 %").arg(p);
        m.AbcListCells[row][2] = text;
        m.RemainingRows = static_cast<int32_t>(m.RemainingRows + s);
    } else {
        exclude(m, k, row);
        showNejCount(m);
    }
    showRemaining(m);
    m.notify(Model::AbcdList | Model::Ranks);
}

void ExcludeAllAbcdRows(Model& m) {
    Model::Batch batch(m);
    ClearComputedSystem(m);
    for (int row = 1; row <= 120; ++row) {
        // Rows with an empty first cell hold no class.
        if (m.AbcListCells[row][0].isEmpty()) continue;
        const int k = m.AbcListRowClass[row];
        // Classes already excluded are skipped, so ExcludedClassCount and RemainingRows are not
        // reduced twice.
        if (k < 1 || k > 120 || m.AbcdClassExcluded[k] == 1) continue;
        exclude(m, k, row);
    }
    showRemaining(m);
    showNejCount(m);
    m.notify(Model::AbcdList | Model::Ranks);
}

void ClearAbcdExclusions(Model& m) {
    Model::Batch batch(m);
    for (int k = 1; k <= 120; ++k) m.AbcdClassExcluded[k] = 0;
    uint8_t* p11 = m.Combinations.plane(AbcdCombinationTable::ClassNotExcluded);
    for (int i = 1; i <= AbcdPlanes::kCombinations; ++i) p11[i] = 1;
    RecountRankState(m);
    m.ExcludedClassCount = 0;
    showNejCount(m);
    ClearComputedSystem(m);
    m.notify(Model::AbcdList);
}

void ConfirmExcludeAllAbcdRows(Model& m) {
    if (m.dialogs().question(QStringLiteral("Ska vi sätta \"Nej\" på allt i listan?"))) ExcludeAllAbcdRows(m);
}

void ConfirmClearAbcdExclusions(Model& m) {
    if (m.dialogs().question(QStringLiteral("Ska vi ta bort alla \"Nej\" i listan?"))) ClearAbcdExclusions(m);
}
