#pragma once
// The program's one current printer. Every "Skrivare" dialog sets it: which
// printer, PDF or not, and the paper. Every printout runs as a PrintJob on it,
// which starts from that choice with one copy, all pages, its own name and
// its own orientation (the printer's first one when it has none), so that
// nothing one printout chose carries over to the next. The window set owns
// it and every window reaches it through its context.

#include "widgets/BusyCursor.h"
#include "widgets/InputSwallower.h"

#include <QBuffer>
#include <QPageLayout>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QPagedPaintDevice;
class QPdfWriter;
class QPrintDialog;
class QPrinter;
class QWidget;
class UserDialogs;

class CurrentPrinter {
public:
    CurrentPrinter();
    ~CurrentPrinter();
    CurrentPrinter(const CurrentPrinter&) = delete;
    CurrentPrinter& operator=(const CurrentPrinter&) = delete;

    // The printer, made when first needed: the system's default printer, or
    // the PDF printer when none is installed. Its file name means nothing
    // outside a dialog: a PDF printout asks for its file itself.
    QPrinter& printer();

    // Runs a print dialog made on the printer; false when cancelled. The
    // program shows it; tests answer it themselves. The dialog offers no
    // page range, since no printout prints a part of its pages.
    std::function<bool(QPrintDialog&)> printDialog;

    // "Skrivare": the print dialog, the printer turned to `orientation`
    // first; on OK `orientation` becomes the one the user chose. It chooses
    // the printer only and asks about no file: with the PDF printer chosen,
    // each printout asks for its own.
    bool setUp(QWidget* parent, QPageLayout::Orientation& orientation);

    // What a printout asks of it (see PrintJob).
    //
    // One copy of every page, turned to `orientation` (the printer's first
    // one when none): what a print dialog set for one printout is not kept
    // for the next. The only place the printer is turned.
    void startFresh(std::optional<QPageLayout::Orientation> orientation);
    // A printout's print dialog: it offers the PDF file proposed, and on OK
    // `file` is the PDF file named there (empty on a printer), which is then
    // proposed to the next printout. With no file proposed yet it shows and
    // names none: the printout asks for it.
    bool printoutDialog(QWidget* parent, QString& file);
    // A printer is there: one installed, or the PDF printer chosen in a dialog.
    bool usable();
    // The PDF file proposed to the next printout: the last one printed to.
    const QString& proposedPdf() const { return proposedPdf_; }
    void proposePdf(const QString& path) { proposedPdf_ = path; }

private:
    // The print dialog. A printout's dialog (`file` given) offers the PDF
    // file proposed and names one; "Skrivare" (`file` null), and a
    // printout's dialog with no file proposed yet, offer none.
    bool showDialog(QWidget* parent, QString* file);

    std::unique_ptr<QPrinter> printer_;
    QPageLayout::Orientation firstOrientation_ = QPageLayout::Portrait;
    bool pdfChosen_ = false;
    QString proposedPdf_;  // the PDF file proposed to the next printout
};

struct PrintJobRequest {
    QString name;  // the job's name, and a PDF file's title
    // The window's orientation: the printer is turned to it at the start,
    // and a print dialog shown during the printout writes the user's choice
    // back. Null for a printout without one of its own, which prints as the
    // printer first stood.
    QPageLayout::Orientation* orientation = nullptr;
    // The print dialog opens at the start of every printout.
    bool ownDialog = false;
};

// One printout on the current printer. Made once per printout; its one
// device lays out the printout and takes every copy, and finish() ends it.
//
// When the printout first asks for the device the job starts: the printer
// starts fresh, a print dialog opens when the printout has one of its own or
// no printer is there, and a PDF printer asks for the file ("Spara som
// pdf-fil", the last one proposed, ".pdf" added unless the name ends in it,
// an existing file replaced only after the question) unless a dialog of this
// printout named it, which it does only once a file was proposed. A printer that cannot start (a folder gone or
// read-only, a printer removed) is reported and the print dialog opens once
// to choose another. From then until finish() the hourglass shows. A PDF
// printout is painted in memory and written beside its file by finish(),
// taking the file's place only when it is whole.
//
// From its making until finish() the job swallows the user's input to every
// window but its own boxes and dialogs, and finish() takes what was given
// meanwhile: a "Skriv" clicked again while a printout runs does not print it
// twice, nor does a window closed meanwhile start a printout after it.
class PrintJob {
public:
    PrintJob(CurrentPrinter& current, UserDialogs& dialogs, QWidget* parent, PrintJobRequest request);
    // Writes nothing: a printout that did not finish leaves no file.
    ~PrintJob();
    PrintJob(const PrintJob&) = delete;
    PrintJob& operator=(const PrintJob&) = delete;

    // The device to lay out and paint every copy on, the same one until
    // finish(); null when nothing is to be printed (cancelled, or could not
    // start and said so) and once finished.
    QPagedPaintDevice* device();
    // The copies a printout of `wanted` copies makes: a PDF file holds one.
    int copies(int wanted) const;
    // Ends the printout once every painter on the device has ended: a PDF
    // file that was painted takes its place, or the failure to write it is
    // said after the hourglass has gone.
    void finish();

private:
    enum class State { New, Started, Stopped };
    bool start();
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
    std::optional<BusyCursor> busy_;
    std::optional<InputSwallower> swallower_;
};
