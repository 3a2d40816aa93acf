#pragma once
// Hands the models the routines of this folder that the subsystems below call
// through their hooks (model/SystemRoutines.h): every model made afterwards
// starts with them. The program calls it once at start-up, before it makes its
// model; every test program calls it in its main.

class Model;

void InstallSystemRoutines();

namespace wholesystem {
// The body of ClearComputedSystem; everyone else calls it as
// ClearComputedSystem(m) through model/ClearComputedSystem.h.
void ClearComputedSystem(Model& m);
// Draws the texts of the system on show from it and empties the results of
// another system: the end of PutSystemOnShow and SystemGoes.
void ShowSystemOnShow(Model& m);
}  // namespace wholesystem
