#pragma once
#include <functional>

class Model;

// Called with the number of accepted rows so far; returns true to cancel.
using BuildProgress = std::function<bool(int acceptedRows)>;

// Builds the system from the rows of the marked horses that pass every
// enabled condition.
void BuildSystemWithRowConditions(Model& m, const BuildProgress& progress = {});
