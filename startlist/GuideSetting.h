#pragma once
class Model;

// The start-list window's check box "Visa rutan vid start": every change of
// its state, by the user or the program, writes "Startruta.txt".
void SetStartListGuideBox(Model& m, bool ticked);
