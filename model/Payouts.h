#pragma once
// The payouts per row for 7, 6 and 5 correct (PayoutPerRow): one table that
// the grading window and the win-chance window both edit and both show.
// Both windows read a typed payout by the one rule of ReadPayout, and every
// payout written goes through SetPayout, which puts it into both windows'
// texts at once, so a field left unchanged in either window writes back the
// payout that is graded, computed with and saved.

#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

class Model;

// The highest payout per row a field takes.
inline constexpr int32_t kMaxPayout = 100000000;

// A typed payout: a whole number in 0..kMaxPayout, written in digits with
// blanks allowed before them and nothing else (no sign, no blank after it);
// nothing for any other text.
std::optional<int32_t> ReadPayout(QStringView text);

// Writes the payout for `correct` 5..7 and both windows' texts of it. A
// grading and win-chance figures computed with another payout go by their
// stamps.
void SetPayout(Model& m, int correct, int32_t kronor);

// A payout field of either window left with `text`: the payout it reads as,
// or else the previous one, written by SetPayout (so the field shows it again).
void LeavePayoutField(Model& m, int correct, const QString& text);
