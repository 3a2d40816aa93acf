#pragma once
class Model;

// Discards the built system after any change that makes it stale.
void ClearComputedSystem(Model& m);
