#pragma once
class Model;

// Discards the built system after any change that makes it stale. The body
// lives in system/ClearComputedSystem.cpp and is reached through the model's
// hook (model/SystemRoutines.h).
void ClearComputedSystem(Model& m);
