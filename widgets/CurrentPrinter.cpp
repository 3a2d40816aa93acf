#include "widgets/CurrentPrinter.h"

#include <QPrintDialog>
#include <QPrinter>

CurrentPrinter::CurrentPrinter() {
    printDialog = [](QPrinter& p, QWidget* parent) {
        QPrintDialog dialog(&p, parent);
        return dialog.exec() == QDialog::Accepted;
    };
}

CurrentPrinter::~CurrentPrinter() = default;

QPrinter& CurrentPrinter::printer() {
    if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

bool CurrentPrinter::showDialog(QWidget* parent) { return printDialog && printDialog(printer(), parent); }

bool CurrentPrinter::setUp(QWidget* parent, QPageLayout::Orientation& orientation) {
    printer().setPageOrientation(orientation);
    if (!showDialog(parent)) return false;
    orientation = printer().pageLayout().orientation();
    return true;
}

void CurrentPrinter::setOrientation(QPageLayout::Orientation orientation) { printer().setPageOrientation(orientation); }

bool CurrentPrinter::usable() {
    const QPrinter& p = printer();
    // A PDF printer without a file is what the toolkit makes when no printer
    // is installed; one chosen in the dialog has its file.
    if (p.outputFormat() == QPrinter::PdfFormat) return !p.outputFileName().isEmpty();
    return p.isValid() && !p.printerName().isEmpty();
}

QPagedPaintDevice* CurrentPrinter::forPrintout(QWidget* parent, std::optional<QPageLayout::Orientation> orientation) {
    if (orientation) printer().setPageOrientation(*orientation);
    if (!usable() && !showDialog(parent)) return nullptr;
    return &printer();
}
