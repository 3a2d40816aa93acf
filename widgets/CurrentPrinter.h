#pragma once
// The program's one current printer. Every "Skrivare" dialog sets it, and
// every printout goes to it with the PDF file name chosen there; a printout
// with a print dialog of its own starts that dialog from it. The window set
// owns it and every window reaches it through its context.

#include <QPageLayout>

#include <functional>
#include <memory>
#include <optional>

class QPagedPaintDevice;
class QPrinter;
class QWidget;

class CurrentPrinter {
public:
    CurrentPrinter();
    ~CurrentPrinter();

    // The printer, made when first needed: the system's default printer, or
    // a PDF printer without a file when none is installed.
    QPrinter& printer();

    // The print dialog on the printer over `parent`; false when cancelled.
    // The program shows the toolkit's dialog; tests answer it themselves.
    std::function<bool(QPrinter&, QWidget* parent)> printDialog;
    // That dialog on the printer, for a printout that shows it every time.
    bool showDialog(QWidget* parent);

    // "Skrivare": the print dialog, the printer turned to `orientation`
    // first; on OK `orientation` becomes the one the user chose.
    bool setUp(QWidget* parent, QPageLayout::Orientation& orientation);

    // Turns the printer, as a window does when it becomes active.
    void setOrientation(QPageLayout::Orientation orientation);

    // The printer to print a printout on that shows no print dialog, turned
    // to `orientation` when given. When no usable printer is there (none
    // installed and none chosen) the print dialog opens first, so that one
    // can be chosen; null, without a word, when the user cancels it.
    QPagedPaintDevice* forPrintout(QWidget* parent, std::optional<QPageLayout::Orientation> orientation = {});

private:
    bool usable();

    std::unique_ptr<QPrinter> printer_;
};
