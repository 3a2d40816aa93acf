#pragma once
class Model;

// The rank setter of a leg (1..7): reads RankClickCode (rank x 100 + start
// number) and toggles that rank on the horse, then recounts the rank state.
void SetRankLeg(Model& m, int leg);
