#pragma once
// The payouts per row for 7, 6 and 5 correct (PayoutPerRow): one table that
// the grading window and the win-chance window both edit and both show.
// Every payout written goes through SetPayout, which puts it into both
// windows' texts at once, so a field left unchanged in either window writes
// back the payout that is graded, computed with and saved.

#include <QString>

#include <cstdint>

class Model;

// `value` right-aligned to 8 characters: one blank for each of the limits
// 10,000,000, 1,000,000, ..., 10 it is below (100,000,000 shows its nine digits).
QString RightAlign8(int64_t value);

// Writes the payout for `correct` 5..7 and both windows' texts of it. The
// grading window's field reacts to every change of its text as to typing:
// the winnings on show and the win-chance results were computed with the old
// payout and go.
void SetPayout(Model& m, int correct, int32_t kronor);
