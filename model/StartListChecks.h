#pragma once
// The checks that the buttons of several windows make on the start list
// before they open something.
class Model;

// The per-leg start-list windows and horse lists: true when a start list with
// names is loaded; otherwise the notice "Det finns inga startlistor i programmet.".
bool MayShowLegWindow(Model& m);

// PublicSharesComplete := every leg's public shares sum above 0; returns it.
bool RecomputePublicSharesComplete(Model& m);
