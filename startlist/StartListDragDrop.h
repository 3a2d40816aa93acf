#pragma once
// Presses, drags and drops on the horse panels of the start-list window: rank
// boxes toggle a rank and may span a rectangle of horses; panels and labels
// move a horse in the own order.

class Model;

// Press on rank box `rank` (1..4 = A..D) of start number h in leg L: toggles
// the rank at once and remembers the horse as the source of a rank drag.
void PressRankBox(Model& m, int leg, int rank, int h);
// Press on a horse panel or one of its labels: the source of a move drag.
void PressHorsePanel(Model& m, int leg, int h);
// A drag ended on a control of horse `targetCode` (leg x 100 + start number);
// `before` is the drop target's before/after rule.
void DropOnHorse(Model& m, int targetCode, bool before);

// Gives every horse in the screen rectangle between the drag's source and
// target the rank of the pressed box (one toggle each).
void MarkRankRectangle(Model& m);
// Moves the dragged horse directly before or after the target in its leg.
void MoveHorseInOwnOrder(Model& m);
