#pragma once
class Model;

// Saves the whole system through the save dialog.
void SaveSystemFile(Model& m);
// Loads a whole system through the open dialog.
void LoadSystemFile(Model& m);
