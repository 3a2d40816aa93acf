/*
 * Turns presses and drops on the start-list panels into model changes. A press stores the drag's
 * source as a code of leg times 100 plus start number, and the drop stores its target the same
 * way, then picks the action by DragFromRankBox. Rank drags give a rank to a block of screen rows
 * across legs through SetRankLeg, while panel drags reorder one leg's DisplayOrder and copy the
 * result into OwnOrder. The press must come before the drop, since the drop reads only what the
 * press left in the model.
 */
#include "startlist/StartListDragDrop.h"

#include "model/Model.h"
#include "ranking/RankSetter.h"

#include <algorithm>

namespace {

// Row 1..15 of start number h in the leg's display order; 0 when absent.
int rowOf(const Model& m, int leg, int h) {
    // Searches rows, not start numbers, so the result depends on the leg's current display order.
    for (int p = 1; p <= 15; ++p)
        if (m.DisplayOrder[leg][p] == h) return p;
    return 0;
}

bool validCode(int code) { return code / 100 >= 1 && code / 100 <= 7 && code % 100 >= 1 && code % 100 <= 15; }

}  // namespace

void PressRankBox(Model& m, int leg, int rank, int h) {
    m.DragSourceCode = 100 * leg + h;
    m.DragSourceLeg = leg;
    m.DragFromRankBox = 1;
    m.RankClickCode = 100 * rank + h;
    SetRankLeg(m, leg);
}

void PressHorsePanel(Model& m, int leg, int h) {
    // DragSourceLeg is left as it was; MoveHorseInOwnOrder takes the leg from DragSourceCode
    // instead.
    m.DragSourceCode = 100 * leg + h;
    m.DragFromRankBox = 0;
}

void DropOnHorse(Model& m, int targetCode, bool before) {
    m.DropBefore = before ? 1 : 0;
    m.DropTargetCode = targetCode;
    if (m.DragFromRankBox == 0) MoveHorseInOwnOrder(m);
    else MarkRankRectangle(m);
}

void MarkRankRectangle(Model& m) {
    if (!validCode(m.DragSourceCode) || !validCode(m.DropTargetCode)) return;
    const int S = m.DragSourceLeg;
    const int s = m.DragSourceCode - 100 * S;
    const int T = m.DropTargetCode / 100;
    const int t = m.DropTargetCode - 100 * T;
    if (S < 1 || S > 7 || s < 1 || s > 15) return;
    const int ps = rowOf(m, S, s), pt = rowOf(m, T, t);
    if (ps == 0 || pt == 0) return;
    const int g = m.RankClickCode / 100;

    // One repaint for the whole rectangle; each setter call still recounts.
    Model::Batch batch(m);
    m.RankClickCode = 100 * g + s;  // undo the press's toggle of the source horse
    SetRankLeg(m, S);
    // The rectangle is in screen rows. Source leg 2 row 3 to target leg 4 row 1 covers legs 2..4
    // and rows 1..3, which is nine SetRankLeg calls, each on the start number shown in that cell.
    const int r1 = std::min(ps, pt), r2 = std::max(ps, pt);
    const int l1 = std::min(S, T), l2 = std::max(S, T);
    for (int l = l1; l <= l2; ++l)
        for (int p = r1; p <= r2; ++p) {
            m.RankClickCode = 100 * g + m.DisplayOrder[l][p];
            SetRankLeg(m, l);
        }
}

void MoveHorseInOwnOrder(Model& m) {
    if (m.OwnOrderMode == 0) {
        m.dialogs().notice(QStringLiteral("Klicka först på Egen ordning."));
        return;
    }
    if (!validCode(m.DragSourceCode) || m.DropTargetCode % 100 < 1 || m.DropTargetCode % 100 > 15) return;
    const int L = m.DragSourceCode / 100;
    const int s = m.DragSourceCode % 100;
    const int t = m.DropTargetCode % 100;
    auto& D = m.DisplayOrder[L];
    // The target's leg is not used: t is looked up in the source leg L, so the move is relative to
    // the row of that start number in L.
    const int S = rowOf(m, L, s), T = rowOf(m, L, t);
    if (S == 0 || T == 0) return;  // no such start number in the leg: nothing to move
    if (T < S) {
        // D[0] holds the moved horse while the rows between shift by one. Example, a before-drop
        // with S=5 and T=2: rows 4, 3 and 2 move down to 5, 4 and 3, and the saved horse lands in
        // row 2.
        D[0] = D[S];
        if (m.DropBefore) {
            for (int k = S; k >= T + 1; --k) D[k] = D[k - 1];
            D[T] = D[0];
        } else {
            for (int k = S; k >= T + 2; --k) D[k] = D[k - 1];
            D[T + 1] = D[0];
        }
    } else if (S < T) {
        D[0] = D[S];
        if (m.DropBefore) {
            for (int k = S; k <= T - 2; ++k) D[k] = D[k + 1];
            D[T - 1] = D[0];
        } else {
            for (int k = S; k <= T - 1; ++k) D[k] = D[k + 1];
            D[T] = D[0];
        }
    }
    // Copies every leg, so OwnOrder mirrors the whole display, slot 0 included, which now holds
    // the moved horse.
    m.OwnOrder = m.DisplayOrder;
    m.OwnOrderPresent = 1;
    m.notify(Model::StartList);
}
