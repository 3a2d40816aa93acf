#pragma once
// The font sizes a settings file may give, in whole points. A size far
// beyond what a font dialog offers would take the printouts' page geometry
// past the range of its pixel numbers; such a file counts as damaged.

namespace fontsize {

constexpr int kMinPoints = 1;
constexpr int kMaxPoints = 200;

constexpr bool Valid(int points) { return points >= kMinPoints && points <= kMaxPoints; }

}  // namespace fontsize
