#pragma once
// The program's printer as the device of a print job: set to the window's
// orientation and, when it prints to a PDF file without a name, given one
// the user chooses (with the overwrite question).

#include <QPageLayout>

class Model;
class QPagedPaintDevice;
class QPrinter;

// Null when the user cancels the file choice; *askedForFile is set when a
// file name was asked for, so the caller can forget it after the job.
QPagedPaintDevice* ReadyPrinter(QPrinter& printer, QPageLayout::Orientation orientation, Model& m, bool* askedForFile);
