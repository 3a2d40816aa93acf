#pragma once
// The operator's priority order of replacement horses per leg, as the user
// copies it into the grading window's boxes, left to right.

class Model;

// One click on the box of leg 1..7, position 1..15: the box takes the next
// start number that no box to its left shows (boxes 1..9 wrap to the lowest,
// boxes 10..15 pass through 0), and the later box that showed that number
// receives the number given up. Anything else changes nothing.
void StepPriorityBox(Model& m, int leg, int position);
