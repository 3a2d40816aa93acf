#pragma once
// The program's one current printer. Every "Skrivare" dialog sets it: which
// printer, PDF or not, and the paper. Every printout runs as a PrintJob on it,
// which starts from that choice with one copy, all pages and its own name, so
// that nothing one printout chose carries over to the next. The window set
// owns it and every window reaches it through its context.

#include <QBuffer>
#include <QPageLayout>
#include <QString>

#include <functional>
#include <memory>

class QPagedPaintDevice;
class QPdfWriter;
class QPrinter;
class QWidget;
class UserDialogs;

class CurrentPrinter {
public:
    CurrentPrinter();
    ~CurrentPrinter();

    // The printer, made when first needed: the system's default printer, or
    // a PDF printer without a file when none is installed. For a PDF printer
    // its file name is only the one proposed to the next printout.
    QPrinter& printer();

    // The print dialog on the printer over `parent`; false when cancelled.
    // The program shows the toolkit's dialog; tests answer it themselves.
    std::function<bool(QPrinter&, QWidget* parent)> printDialog;

    // "Skrivare": the print dialog, the printer turned to `orientation`
    // first; on OK `orientation` becomes the one the user chose.
    bool setUp(QWidget* parent, QPageLayout::Orientation& orientation);

    // Turns the printer, as a window does when it becomes active.
    void setOrientation(QPageLayout::Orientation orientation);

private:
    friend class PrintJob;
    // One copy of every page: what a print dialog set for one printout is
    // not kept for the next.
    void startFresh();
    bool showDialog(QWidget* parent);
    // A printer is there: one installed, or the PDF printer chosen in a
    // dialog (which gives it a file name).
    bool usable();

    std::unique_ptr<QPrinter> printer_;
};

struct PrintJobRequest {
    QString name;  // the job's name, and a PDF file's title
    // The window's orientation: the printer is turned to it at the start,
    // and a print dialog shown during the printout writes the user's choice
    // back. Null for a printout that keeps the printer as it is turned.
    QPageLayout::Orientation* orientation = nullptr;
    // The print dialog opens at the start of every printout.
    bool ownDialog = false;
};

// One printout on the current printer. Made once per printout; its device
// lays out the printout and takes every copy.
//
// When the printout first asks for the device the job starts: the printer
// is turned to the window's orientation, a print dialog opens when the
// printout has one of its own or no printer is there, and a PDF printer asks
// for the file ("Spara som pdf-fil", the last one proposed, ".pdf" forced,
// an existing file replaced only after the question) unless a dialog of this
// printout named it. A printer that cannot start (a folder gone or
// read-only, a printer removed) is reported and the print dialog opens once
// to choose another. A PDF printout is painted in memory and written beside
// its file when the job ends, taking the file's place only when it is whole.
class PrintJob {
public:
    PrintJob(CurrentPrinter& current, UserDialogs& dialogs, QWidget* parent, PrintJobRequest request);
    ~PrintJob();
    PrintJob(const PrintJob&) = delete;
    PrintJob& operator=(const PrintJob&) = delete;

    // The device to lay out and paint every copy on; null when nothing is
    // to be printed (cancelled, or could not start and said so).
    QPagedPaintDevice* device();
    // The copies a printout of `wanted` copies makes: a PDF file holds one.
    int copies(int wanted) const;

private:
    enum class State { New, Started, Stopped };
    bool start();
    // Ends the printout as the job goes, after every painter on the device
    // has ended: a PDF file that was painted takes its place, or the failure
    // to write it is said.
    void finish();
    bool dialog();
    QString askPdfFile();
    bool canStart() const;

    CurrentPrinter& current_;
    UserDialogs& dialogs_;
    QWidget* parent_;
    PrintJobRequest request_;
    State state_ = State::New;
    QString pdfPath_;  // the PDF file, empty on a printer
    QBuffer pdfBytes_;
    std::unique_ptr<QPdfWriter> pdf_;
};
