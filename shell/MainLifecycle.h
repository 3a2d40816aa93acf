#pragma once
// The main window's life cycle: creation, the close question and closing.
class Model;

// Game type, ABCD list, data folder, "Startruta.txt", "ferginst.txt" and the
// chart settings "grafinstV75.frg". A "Startruta.txt" or "ferginst.txt" that
// cannot be read is reported with the reader's reason, a damaged one with its
// own text; what it could not supply keeps its default and the rest still
// runs. Invalid chart settings give their defaults silently.
void MainFormCreate(Model& m);

// Whether the main window may close: asks to save an unsaved system (Yes
// saves and keeps the program open), then whether to close.
bool MainFormCloseQuery(Model& m);

// Writes the chart settings and window colours, and unticks the start-list
// guide box (which then writes "Startruta.txt").
void MainFormClose(Model& m);
