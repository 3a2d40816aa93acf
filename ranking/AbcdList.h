#pragma once
class Model;

// Writes the header and the 120 class texts of the ABCD list.
void InitAbcdList(Model& m);
