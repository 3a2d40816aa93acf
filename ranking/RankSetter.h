#pragma once
class Model;

// The rank setter of a leg (1..7): reads RankClickCode (rank x 100 + start
// number) and toggles that rank on the horse: an unranked horse or one with
// another rank gets it, a horse that holds it loses it. Flags the leg for the
// reserve window, then recounts the rank state and the ranked horses. A code
// with a rank outside 1..4 or a start number outside 1..15 is ignored.
void SetRankLeg(Model& m, int leg);

// Writes the number of ranked horses into the Antalkusar labels.
void CountRankedHorses(Model& m);
