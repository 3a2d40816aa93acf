#pragma once
// The program's printer as the device of a printout, shared by the printout
// of the system and that of the grading result: the printer dialog, and the
// file name asked for when the printer writes a PDF file that has none.

#include <QPageLayout>

class Model;
class QPagedPaintDevice;
class QPrinter;
class QWidget;

namespace printerdevice {

// The printer dialog over `parent`, the printer turned to `orientation`
// first; on OK `orientation` becomes the one the user chose. False when
// cancelled.
bool ShowPrinterDialog(QPrinter& printer, QWidget* parent, QPageLayout::Orientation& orientation);

// The printer turned to `orientation`, to print on. When it writes a PDF file
// that has no name yet, the name is asked for (".pdf" forced, an existing
// file replaced only after the question) and `askedForFile` set, so that the
// caller forgets the name after the printout. Null when the user cancels.
QPagedPaintDevice* PrinterForPrintout(Model& m, QPrinter& printer, QPageLayout::Orientation orientation,
                                      bool& askedForFile);

}  // namespace printerdevice
