#pragma once
// The reserve settings of the model (mode, own order, fixed reserves, the
// operator's priority order and the reserve-order window's label layout) are
// plain data; these are the few rules that belong to the data itself.

#include <QString>

class Model;

// Mode 1..4 as its letter: "-", "V", "F" or "L"; the empty text for any
// other value.
QString ReserveModeLetter(int mode);

// Brings reserve settings that came from a file within the ranges every
// reader relies on: the mode to 1..4 and each fixed reserve to 0..15; per leg,
// an own order or a label table (slots or start numbers) that is not a
// permutation of 1..15 is reset to 1..15 and the leg marked for regrouping,
// so the reserve-order window sorts it by rank at its next showing.
void ValidateReserveSettings(Model& m);
