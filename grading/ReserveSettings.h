#pragma once
// The reserve settings held in the model: keeping them sound.
class Model;

// Brings reserve settings that came from outside (a system file) into a form
// every reader can use: a mode outside 1..4 becomes "-" (1); a leg whose label
// slots or label start numbers are not each a permutation of 1..15 gets both
// back to 1..15 and is regrouped at the reserve window's next activation; an
// own order that is no permutation goes back to 1..15; a fixed reserve above
// 15 becomes 0 (none).
void ValidateReserveSettings(Model& m);
