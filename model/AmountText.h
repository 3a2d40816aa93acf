#pragma once
// Amounts in kronor as the fixed-pitch fields show them: the payouts per row
// and the winnings of the grading, in both the grading window and the
// win-chance window.

#include <QString>

#include <cstdint>

// `value` right-aligned to 8 characters: one blank for each of the limits
// 10,000,000, 1,000,000, ..., 10 it is below (100,000,000 shows its nine digits).
QString RightAlign8(int64_t value);
