/*
 * Prepares the program's printer: one function shows the print dialog and reports the chosen
 * orientation, and the other readies the printer for a printout, asking for a file name when it
 * writes PDF without one.
 */
#include "output/ui/PrinterDevice.h"

#include "model/Model.h"
#include "model/UserFiles.h"

#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>

namespace printerdevice {

bool ShowPrinterDialog(QPrinter& printer, QWidget* parent, QPageLayout::Orientation& orientation) {
    // The orientation is set first, so the dialog opens showing it.
    printer.setPageOrientation(orientation);
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted) return false;
    // The orientation is copied back only on OK.
    orientation = printer.pageLayout().orientation();
    return true;
}

QPagedPaintDevice* PrinterForPrintout(Model& m, QPrinter& printer, QPageLayout::Orientation orientation,
                                      bool& askedForFile) {
    printer.setPageOrientation(orientation);
    // A real printer or a PDF printer that already has a file name goes straight through.
    if (printer.outputFormat() == QPrinter::PdfFormat && printer.outputFileName().isEmpty()) {
        FileDialogRequest r;
        r.title = QStringLiteral("Spara som pdf-fil");
        r.filter = QStringLiteral("PDF-fil (*.pdf)");
        r.defaultSuffix = QStringLiteral("pdf");
        QString path = m.dialogs().saveFileName(r);
        if (path.isEmpty()) return nullptr;
        path = userfiles::withExtension(path, QStringLiteral(".pdf"));
        const QFileInfo info(path);
        // If the user declines to replace an existing file, the result is null and the printer
        // keeps no name.
        if (info.exists() &&
            !m.dialogs().question(QStringLiteral("Ska filen ") + info.fileName() + QStringLiteral(" skrivas över?")))
            return nullptr;
        printer.setOutputFileName(path);
        // Set only when the name was chosen here.
        askedForFile = true;
    }
    return &printer;
}

}  // namespace printerdevice
