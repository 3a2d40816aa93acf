#pragma once
// Hands the models the routines of this folder that the subsystems below call
// through their hooks (model/SystemRoutines.h): every model made afterwards
// starts with them. The program calls it once at start-up, before it makes its
// model; every test program calls it in its main.

#include "model/ResultStamps.h"

class Model;

void InstallSystemRoutines();

namespace wholesystem {
// The body of ClearComputedSystem; everyone else calls it as
// ClearComputedSystem(m) through model/ClearComputedSystem.h.
void ClearComputedSystem(Model& m);
// Draws the texts of the system on show from it and empties the results of
// another system: the end of PutSystemOnShow and SystemGoes.
void ShowSystemOnShow(Model& m);
// The one place that decides what is stale: empties every result (the
// grading, the win chance, both sides of the payout estimate) one of whose
// inputs no longer holds what its stamp read; true when one went. The model
// runs it before it announces any change; another system on show runs it for
// the system, leaving a bound edit of "Gruppvillkor" for the bounds.
bool EmptyStaleResults(Model& m, StaleCheck check);
}  // namespace wholesystem
