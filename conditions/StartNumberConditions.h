#pragma once
class Model;

// Re-checks the start-number conditions against the rank marks and recounts
// the defined and active conditions.
void RefreshStartNumberConditions(Model& m);
