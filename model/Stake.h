#pragma once
// The stake of a system of `rows` rows: 0.50 kronor a row for V75 (and an
// unknown game), 1 krona for RA75. Any other game type leaves the stake alone.

#include <cstdint>

class Model;

void SetStakeOfRows(Model& m, int64_t rows);
