/*
 * Edits the 100 start-number conditions, shown two at a time: panel 1 holds condition p and panel
 * 2 holds condition p + 1, where p is the window's position clamped to 1..99. A condition is a set
 * of marked start numbers per leg plus, for each count k from 0 to 7, a forbidden flag and a
 * locked flag. settleCondition derives the locks and the defined flag from the marks. Clicks on
 * cells, count boxes, active boxes and the driver table change the model and repaint
 * startNumberView. They call ClearComputedSystem when the rows a condition lets through may have
 * changed.
 */
#include "conditions/StartNumberConditions.h"

#include "conditions/GroupConditions.h"
#include "model/ClearComputedSystem.h"
#include "model/Colours.h"
#include "model/Model.h"
#include "model/UserDialogs.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

using colours::clBlack;
using colours::clLime;
using colours::clRed;
using colours::clWhite;

// Clamped so that p + 1, the condition of panel 2, never exceeds 100.
int position(const Model& m) { return std::clamp(m.startNumberView.position, 1, 99); }
int conditionOfPanel(const Model& m, int panel) { return position(m) + (panel == 2 ? 1 : 0); }
// Rank 0 means the horse is unranked; clicks on such cells are ignored.
int rankOf(const Model& m, int leg, int h) { return m.HorseRanks[leg].b[0][h]; }

// Number of legs in which condition c marks some start number.
int markedLegs(const Model& m, int c) {
    // A leg counts once however many start numbers are marked in it, hence the break.
    int legs = 0;
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h)
            if (m.StartNumberConditionMarks[leg][h][c] == 1) {
                ++legs;
                break;
            }
    return legs;
}

void writeHeading(Model& m) {
    m.startNumberView.Vlkrubrik =
        QStringLiteral("Villkor på startnr, ") + QString::number(m.DefinedStartNumberConditionCount) + QStringLiteral(" st");
}

// Sets the defined flag and the locks of condition c from its marks; true when
// the defined flag changed.
bool settleCondition(Model& m, int c) {
    const int r = markedLegs(m, c);
    const uint8_t defined = r > 0 ? 1 : 0;
    const bool changed = m.StartNumberConditionDefined[c] != defined;
    m.StartNumberConditionDefined[c] = defined;
    // Counts above the number of marked legs cannot occur, so they are locked. With marks in 3
    // legs, k = 4..7 are locked and 0..3 stay open; with no marks, every count is locked.
    for (int k = 0; k <= 7; ++k) m.StartNumberConditionLockedCounts[k][c] = (k > r || r == 0) ? 1 : 0;
    return changed;
}

// The defined count always follows the flags, whatever a file set it to.
bool recountDefined(Model& m) {
    int n = 0;
    for (int c = 1; c <= 100; ++c)
        if (m.StartNumberConditionDefined[c] == 1) ++n;
    const bool changed = n != m.DefinedStartNumberConditionCount;
    m.DefinedStartNumberConditionCount = n;
    return changed;
}

void paintCounts(Model& m, int panel) {
    const int c = conditionOfPanel(m, panel);
    auto& v = m.startNumberView;
    for (int k = 0; k <= 7; ++k) {
        const bool open = m.StartNumberConditionLockedCounts[k][c] == 0;
        v.countEnabled[panel][k] = open;
        // Locked counts are white and cannot be pressed. Open counts are red when forbidden and
        // lime otherwise, and PressConditionCount later reads this colour.
        v.countColour[panel][k] = !open ? clWhite : (m.StartNumberConditionForbiddenCounts[k][c] != 0 ? clRed : clLime);
    }
}

void updatePanelCounts(Model& m, int panel) {
    const int c = conditionOfPanel(m, panel);
    const bool flagChanged = settleCondition(m, c);
    // The heading is rewritten only when the defined count or this condition's flag moved.
    if (recountDefined(m) || flagChanged) writeHeading(m);
    paintCounts(m, panel);
    m.notify(Model::Conditions);
}

void setEdits(Model& m, const QString& one, const QString& two) {
    auto& v = m.startNumberView;
    v.editText[1] = one;
    v.editText[2] = two;
    ++v.editSerial;
}

// The aktiv boxes show the active flags of the pair on show. Showing a flag
// changes nothing: only the bettor's click on a box sets one.
void showActiveBoxes(Model& m) {
    auto& v = m.startNumberView;
    const int p = position(m);
    for (int panel = 1; panel <= 2; ++panel) v.aktivTicked[panel] = m.StartNumberConditionActive[p + panel - 1] != 0;
    m.notify(Model::Conditions);
}

// A change that marks a start number of the panel's condition makes the
// condition active and ticks its box.
void makePanelActive(Model& m, int panel) {
    m.startNumberView.aktivTicked[panel] = true;
    m.StartNumberConditionActive[conditionOfPanel(m, panel)] = 1;
    // Recounting also refreshes the active labels and, while it is open, the group window.
    CountActiveStartNumberConditions(m);
}

// What of condition c decides which rows it lets through: its marks and the
// flags of its counts. The comment and the active flag are not part of it.
struct ConditionRows {
    std::array<std::array<uint8_t, 16>, 8> marks{};
    std::array<uint8_t, 8> forbidden{};
    std::array<uint8_t, 8> locked{};
    bool operator==(const ConditionRows&) const = default;
};

ConditionRows conditionRows(const Model& m, int c) {
    ConditionRows r;
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h) r.marks[leg][h] = m.StartNumberConditionMarks[leg][h][c];
    for (int k = 0; k <= 7; ++k) {
        r.forbidden[k] = m.StartNumberConditionForbiddenCounts[k][c];
        r.locked[k] = m.StartNumberConditionLockedCounts[k][c];
    }
    return r;
}

bool decodeCell(int code, int panel, int& leg, int& h) {
    // Thousands give the panel, hundreds the leg and the rest the start number, so 2315 is leg 3,
    // horse 15 of panel 2. In-range codes such as 1316 or 1400 still fail the final check.
    if (code < 1000 * panel + 101 || code > 1000 * panel + 715) return false;
    const int c = code - 1000 * panel;
    leg = c / 100;
    h = c % 100;
    return leg >= 1 && leg <= 7 && h >= 1 && h <= 15;
}

void togglePanel(Model& m, int panel) {
    int leg = 0, h = 0;
    if (!decodeCell(m.StartNumberCellClickCode, panel, leg, h)) return;
    const int c = conditionOfPanel(m, panel);
    uint8_t& mark = m.StartNumberConditionMarks[leg][h][c];
    // The mark flips between 0 and 1; a marked cell takes its rank's colour and an unmarked one
    // turns white.
    mark = mark == 1 ? 0 : 1;
    m.startNumberView.cellColour[panel][leg][h] = mark == 1 ? colours::rankColour(rankOf(m, leg, h)) : clWhite;
    m.notify(Model::Conditions);
}

}  // namespace

void CountActiveStartNumberConditions(Model& m) {
    int n = 0;
    for (int c = 1; c <= 100; ++c)
        if (m.StartNumberConditionActive[c] == 1) ++n;
    m.ActiveStartNumberConditionCount = n;
    m.startNumberView.Laktiva = QStringLiteral("aktiva: ") + QString::number(n) + QStringLiteral(" st");
    m.display.Lsnvlk = QString::number(n);
    // The group window's boxes depend on this count, so they are refreshed only while that window
    // is open.
    if (m.GroupWindowOpen == 1) RefreshGroupConditionBoxes(m);
    m.notify(Model::Conditions | Model::Results);
}

void UpdateConditionPanel1Counts(Model& m) { updatePanelCounts(m, 1); }
void UpdateConditionPanel2Counts(Model& m) { updatePanelCounts(m, 2); }

void RefreshStartNumberConditions(Model& m) {
    auto& v = m.startNumberView;
    Model::Batch batch(m);

    CountActiveStartNumberConditions(m);
    // A refresh drops any copied condition, so a paste does nothing until the next copy.
    m.StartNumberConditionClipFilled = 0;

    // Marks on horses that are now unranked are erased in every condition before the conditions
    // are settled from their marks.
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h)
            if (rankOf(m, leg, h) == 0) m.StartNumberConditionMarks[leg][h].fill(0);

    // Every condition's defined flag and locks are rebuilt from its marks, and the defined count
    // from the flags.
    for (int c = 1; c <= 100; ++c) settleCondition(m, c);
    recountDefined(m);
    writeHeading(m);
    m.display.Lsnvlk = QString::number(m.ActiveStartNumberConditionCount);

    const int p = position(m);
    setEdits(m, m.StartNumberConditionComment[p], m.StartNumberConditionComment[p + 1]);
    showActiveBoxes(m);

    for (int panel = 1; panel <= 2; ++panel) {
        const int c = p + panel - 1;
        for (int leg = 1; leg <= 7; ++leg)
            for (int h = 1; h <= 15; ++h) {
                const int rank = rankOf(m, leg, h);
                // An unranked start number is written white on white, so it does not show.
                v.cellFontColour[panel][leg][h] = rank == 0 ? clWhite : clBlack;
                v.cellColour[panel][leg][h] =
                    (rank != 0 && m.StartNumberConditionMarks[leg][h][c] == 1) ? colours::rankColour(rank) : clWhite;
            }
    }
    // These settle the two shown conditions again and paint their count boxes.
    UpdateConditionPanel1Counts(m);
    UpdateConditionPanel2Counts(m);
    m.notify(Model::Conditions | Model::Results);
}

void ToggleStartNumberPanel1(Model& m) { togglePanel(m, 1); }
void ToggleStartNumberPanel2(Model& m) { togglePanel(m, 2); }

void ToggleDriverHorses(Model& m) {
    const auto& grid = m.startNumberView.driverGrid;
    const int r = m.DriverTableRow;
    if (r < 1 || r >= static_cast<int>(grid.size())) return;
    const std::array<QString, 8> row = grid[static_cast<size_t>(r)];  // the grid may not change meanwhile, but be safe
    for (int leg = 1; leg <= 7; ++leg) {
        if (row[leg].isEmpty()) continue;
        bool ok = false;
        const int h = row[leg].toInt(&ok);
        if (!ok || h < 1 || h > 15 || rankOf(m, leg, h) == 0) continue;
        // Each leg in which the chosen driver has a ranked horse is handled as a click on that
        // cell of panel 1. The condition is made active and the mark toggled, so a horse that is
        // already marked becomes unmarked.
        m.StartNumberCellClickCode = 1000 + 100 * leg + h;
        makePanelActive(m, 1);
        ToggleStartNumberPanel1(m);
        UpdateConditionPanel1Counts(m);
        // The system is discarded once for each leg handled.
        ClearComputedSystem(m);
    }
}

void FillDriverTable(Model& m) {
    struct Row {
        QString name;
        std::array<QString, 8> legs;
    };
    std::vector<Row> work;
    // At most 7 x 15 driver entries.
    work.reserve(105);
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h) {
            const QString& driver = m.DriverNames[leg][h];
            if (driver.isEmpty()) continue;
            Row row;
            row.name = driver;
            row.legs[leg] = QString::number(h);
            work.push_back(row);
        }
    const int n = static_cast<int>(work.size());
    // This label counts the driver entries before duplicates are merged.
    m.startNumberView.Label23 = QString::number(n);

    // One row per driver; of two start numbers of one leg the later one stays.
    for (int i = 0; i < n; ++i) {
        if (work[i].name.isEmpty()) continue;
        for (int j = i + 1; j < n; ++j) {
            if (work[j].name != work[i].name) continue;
            for (int leg = 1; leg <= 7; ++leg)
                if (!work[j].legs[leg].isEmpty()) work[i].legs[leg] = work[j].legs[leg];
            // Example: a driver with horse 4 in leg 2 and horse 9 in leg 5 ends as one row with
            // "4" under leg 2 and "9" under leg 5. The later row is emptied and dropped below.
            work[j].name.clear();
        }
    }
    std::vector<Row> drivers;
    for (Row& row : work)
        if (!row.name.isEmpty()) drivers.push_back(std::move(row));
    // By UTF-16 code units: upper case before lower case, Ä Å Ö after the rest.
    std::stable_sort(drivers.begin(), drivers.end(), [](const Row& a, const Row& b) {
        return QString::compare(a.name, b.name, Qt::CaseSensitive) < 0;
    });

    auto& grid = m.startNumberView.driverGrid;
    // Row 0 is the heading, so driver rows start at 1, the lowest row ToggleDriverHorses accepts.
    grid.assign(1, {QStringLiteral("Kusk"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                    QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7")});
    for (const Row& row : drivers) {
        std::array<QString, 8> cells = row.legs;
        cells[0] = row.name;
        grid.push_back(cells);
    }

    if (drivers.empty()) {
        m.startNumberView.Label21 = QStringLiteral("Exempel:");
    } else {
        const Row& first = drivers.front();
        // The example uses the highest leg the first driver drives in. Every driver has at least
        // one leg, so the loop stops at leg 1 only when that leg is filled.
        int k = 7;
        while (k > 1 && first.legs[k].isEmpty()) --k;
        m.startNumberView.Label21 = QStringLiteral("Exempel: ") + first.name + QStringLiteral(" kör nr ") + first.legs[k] +
                                    QStringLiteral(" i avd ") + QString::number(k);
    }
    m.notify(Model::Conditions);
}

void PaintRowConditionPair(Model& m) {
    auto& v = m.startNumberView;
    const int p = position(m);
    v.Vnr1 = QString::number(p);
    v.Vnr2 = QString::number(p + 1);
    setEdits(m, m.StartNumberConditionComment[p], m.StartNumberConditionComment[p + 1]);
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h)
            for (int panel = 1; panel <= 2; ++panel) {
                const int c = p + panel - 1;
                if (m.StartNumberConditionMarks[leg][h][c] != 1) v.cellColour[panel][leg][h] = clWhite;
                else if (const int rank = rankOf(m, leg, h); rank != 0) v.cellColour[panel][leg][h] = colours::rankColour(rank);
            }
    m.notify(Model::Conditions);
}

void StartNumberWindowActivated(Model& m) {
    // The driver table is rebuilt only after a start list has been imported.
    if (m.StartListImported == 1) FillDriverTable(m);
    RefreshStartNumberConditions(m);
}

void ScrollStartNumberConditions(Model& m, int p) {
    p = std::clamp(p, 1, 99);
    // Nothing is repainted when the position does not change.
    if (p == m.startNumberView.position) return;
    Model::Batch batch(m);
    m.startNumberView.position = p;
    PaintRowConditionPair(m);
    UpdateConditionPanel1Counts(m);
    UpdateConditionPanel2Counts(m);
    showActiveBoxes(m);
}

void PressStartNumberCell(Model& m, int code) {
    m.StartNumberCellClickCode = code;
    // Panel 2 codes lose a further 1000, so 2315 gives 315: leg 3, horse 15. Clicks outside the
    // grid or on unranked horses are ignored, though the code is still stored.
    int c = code - 1000;
    if (c > 1000) c -= 1000;
    const int leg = c / 100, h = c % 100;
    if (leg < 1 || leg > 7 || h < 1 || h > 15 || rankOf(m, leg, h) == 0) return;
    const int panel = code < 2000 ? 1 : 2;
    Model::Batch batch(m);
    // The panel is made active before the toggle, so even a click that removes a mark ticks its
    // box.
    makePanelActive(m, panel);
    if (panel == 1) {
        ToggleStartNumberPanel1(m);
        UpdateConditionPanel1Counts(m);
    } else {
        ToggleStartNumberPanel2(m);
        UpdateConditionPanel2Counts(m);
    }
    ClearComputedSystem(m);
}

void PressConditionCount(Model& m, int panel, int k) {
    if (panel < 1 || panel > 2 || k < 0 || k > 7) return;
    auto& v = m.startNumberView;
    if (!v.countEnabled[panel][k]) return;
    const int c = conditionOfPanel(m, panel);
    Model::Batch batch(m);
    // The press follows the colour on show: lime becomes red and forbids count k, and any other
    // colour returns to lime and allows it.
    if (v.countColour[panel][k] == clLime) {
        v.countColour[panel][k] = clRed;
        m.StartNumberConditionForbiddenCounts[k][c] = 1;
    } else {
        v.countColour[panel][k] = clLime;
        m.StartNumberConditionForbiddenCounts[k][c] = 0;
    }
    m.notify(Model::Conditions);
    ClearComputedSystem(m);
}

void SetConditionActiveBox(Model& m, int panel, bool ticked) {
    if (panel < 1 || panel > 2) return;
    auto& v = m.startNumberView;
    // A box already in the requested state changes nothing and keeps the computed system.
    if (v.aktivTicked[panel] == ticked) return;
    Model::Batch batch(m);
    v.aktivTicked[panel] = ticked;
    m.StartNumberConditionActive[conditionOfPanel(m, panel)] = ticked ? 1 : 0;
    CountActiveStartNumberConditions(m);
    ClearComputedSystem(m);
}

void EditConditionComment(Model& m, int panel, const QString& text) {
    if (panel < 1 || panel > 2) return;
    m.startNumberView.editText[panel] = text;
    // The comment is not part of ConditionRows, so editing it keeps the computed system.
    m.StartNumberConditionComment[conditionOfPanel(m, panel)] = StoredConditionComment(text);
    m.notify(Model::Conditions);
}

void DeleteStartNumberCondition(Model& m, int panel) {
    if (panel < 1 || panel > 2) return;
    const int c = conditionOfPanel(m, panel);
    Model::Batch batch(m);
    // The locks are zeroed here and then rebuilt by the counts update, which locks every count of
    // the condition now that it has no marks.
    for (int k = 0; k <= 7; ++k) {
        m.StartNumberConditionForbiddenCounts[k][c] = 0;
        m.StartNumberConditionLockedCounts[k][c] = 0;
    }
    for (int leg = 0; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h) m.StartNumberConditionMarks[leg][h][c] = 0;
    m.StartNumberConditionComment[c].clear();
    m.startNumberView.editText[panel].clear();
    ++m.startNumberView.editSerial;
    PaintRowConditionPair(m);
    if (panel == 1) UpdateConditionPanel1Counts(m);
    else UpdateConditionPanel2Counts(m);
    ClearComputedSystem(m);
}

void CopyStartNumberCondition(Model& m, int panel) {
    if (panel < 1 || panel > 2) return;
    const int c = conditionOfPanel(m, panel);
    for (int k = 0; k <= 7; ++k) {
        m.StartNumberConditionClipForbiddenCounts[k] = m.StartNumberConditionForbiddenCounts[k][c];
        m.StartNumberConditionClipLockedCounts[k] = m.StartNumberConditionLockedCounts[k][c];
    }
    for (int leg = 0; leg <= 7; ++leg)
        for (int h = 0; h <= 15; ++h) m.StartNumberConditionClipMarks[leg][h] = m.StartNumberConditionMarks[leg][h][c];
    // Copying changes no condition, so nothing is discarded.
    m.StartNumberConditionClipFilled = 1;
    // The comment is taken from the panel's edit text rather than from the stored comment.
    m.StartNumberConditionClipComment = m.startNumberView.editText[panel];
}

void PasteStartNumberCondition(Model& m, int panel) {
    if (panel < 1 || panel > 2 || m.StartNumberConditionClipFilled != 1) return;
    const int c = conditionOfPanel(m, panel);
    Model::Batch batch(m);
    // The rows before the paste are kept to compare with the rows after it.
    const ConditionRows before = conditionRows(m, c);
    for (int k = 0; k <= 7; ++k) {
        m.StartNumberConditionForbiddenCounts[k][c] = m.StartNumberConditionClipForbiddenCounts[k];
        m.StartNumberConditionLockedCounts[k][c] = m.StartNumberConditionClipLockedCounts[k];
    }
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h) m.StartNumberConditionMarks[leg][h][c] = m.StartNumberConditionClipMarks[leg][h];
    m.StartNumberConditionComment[c] = StoredConditionComment(m.StartNumberConditionClipComment);
    PaintRowConditionPair(m);
    if (panel == 1) UpdateConditionPanel1Counts(m);
    else UpdateConditionPanel2Counts(m);
    // A paste that leaves the condition's rows as they were (the same
    // condition, or only another comment) keeps the system on show.
    if (conditionRows(m, c) == before) return;
    ClearComputedSystem(m);
    // The discard empties the copy buffer, as every discard does; the paste
    // itself does not end the copy, which can still go into other conditions.
    m.StartNumberConditionClipFilled = 1;
}

void ClearAllStartNumberConditions(Model& m) {
    // Nothing is touched when the user answers No.
    if (!m.dialogs().question(QStringLiteral("Ska vi ta bort alla villkor?"))) return;
    Model::Batch batch(m);
    ClearComputedSystem(m);
    m.DefinedStartNumberConditionCount = 0;
    for (int c = 1; c <= 100; ++c) {
        m.StartNumberConditionComment[c].clear();
        m.StartNumberConditionDefined[c] = 0;
    }
    setEdits(m, QString(), QString());
    writeHeading(m);
    // Shows the active count, which this clear leaves as it is.
    m.display.Lsnvlk = QString::number(m.ActiveStartNumberConditionCount);
    for (auto& leg : m.StartNumberConditionMarks)
        for (auto& h : leg) h.fill(0);
    for (auto& k : m.StartNumberConditionForbiddenCounts) k.fill(0);
    auto& v = m.startNumberView;
    for (int panel = 1; panel <= 2; ++panel) {
        for (auto& leg : v.cellColour[panel]) leg.fill(clWhite);
        v.countColour[panel].fill(clWhite);
    }
    m.notify(Model::Conditions | Model::Results);
}

// The row is stored for ToggleDriverHorses, which ignores the heading row 0 and rows past the end
// of the grid.
void PressDriverTable(Model& m, int row) {
    m.DriverTableRow = row;
    Model::Batch batch(m);
    ToggleDriverHorses(m);
}
