#include "widgets/CurrentPrinter.h"

#include "model/PagedPrint.h"
#include "model/TextFile.h"
#include "model/UserDialogs.h"
#include "model/UserFiles.h"

#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>

#include <algorithm>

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

void CurrentPrinter::startFresh() {
    QPrinter& p = printer();
    p.setCopyCount(1);
    p.setPrintRange(QPrinter::AllPages);
    p.setFromTo(0, 0);
}

bool CurrentPrinter::setUp(QWidget* parent, QPageLayout::Orientation& orientation) {
    startFresh();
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

PrintJob::PrintJob(CurrentPrinter& current, UserDialogs& dialogs, QWidget* parent, PrintJobRequest request)
    : current_(current), dialogs_(dialogs), parent_(parent), request_(std::move(request)) {}

PrintJob::~PrintJob() { finish(); }

QPagedPaintDevice* PrintJob::device() {
    if (state_ == State::New) state_ = start() ? State::Started : State::Stopped;
    if (state_ != State::Started) return nullptr;
    if (pdf_) return pdf_.get();
    return &current_.printer();
}

int PrintJob::copies(int wanted) const { return pdf_ ? std::min(wanted, 1) : wanted; }

bool PrintJob::start() {
    QPrinter& p = current_.printer();
    current_.startFresh();
    p.setDocName(request_.name);
    if (request_.orientation) p.setPageOrientation(*request_.orientation);
    // A dialog of this printout shows the PDF file and asks before replacing it.
    bool named = false;
    if (request_.ownDialog || !current_.usable()) {
        if (!dialog()) return false;
        named = true;
    }
    for (bool retried = false;; retried = true) {
        pdfPath_.clear();
        if (p.outputFormat() == QPrinter::PdfFormat) {
            pdfPath_ = named ? p.outputFileName() : askPdfFile();
            if (pdfPath_.isEmpty() && !named) return false;
        }
        if (canStart()) break;
        dialogs_.notice(pagedprint::kMsgPrintNotStarted);
        if (retried || !dialog()) return false;
        named = true;
    }
    if (!pdfPath_.isEmpty()) {
        pdfBytes_.setData(QByteArray());
        pdfBytes_.open(QIODevice::WriteOnly);
        pdf_ = std::make_unique<QPdfWriter>(&pdfBytes_);
        pdf_->setPageLayout(p.pageLayout());
        pdf_->setResolution(p.resolution());
        pdf_->setTitle(request_.name);
        pdf_->setCreator(p.creator());
    }
    return true;
}

bool PrintJob::dialog() {
    if (!current_.showDialog(parent_)) return false;
    if (request_.orientation) *request_.orientation = current_.printer().pageLayout().orientation();
    return true;
}

QString PrintJob::askPdfFile() {
    QPrinter& p = current_.printer();
    const QString chosen = dialogs_.saveFileName({QStringLiteral("Spara som pdf-fil"), QStringLiteral("PDF-fil (*.pdf)"),
                                                  QStringLiteral("pdf"), QString(), p.outputFileName()});
    if (chosen.isEmpty()) return {};
    const QString path = userfiles::withExtension(chosen, QStringLiteral(".pdf"));
    if (!userfiles::mayReplace(dialogs_, path)) return {};
    p.setOutputFileName(path);  // proposed to the next printout
    return path;
}

bool PrintJob::canStart() const {
    if (current_.printer().outputFormat() == QPrinter::PdfFormat) {
        // The file is written only at the end; whether its folder takes a
        // file is seen now, before anything is painted. The trial file goes
        // with `trial`.
        QSaveFile trial(pdfPath_);
        return !pdfPath_.isEmpty() && trial.open(QIODevice::WriteOnly);
    }
    const QPrinter& p = current_.printer();
    return p.isValid() && !QPrinterInfo::printerInfo(p.printerName()).isNull();
}

void PrintJob::finish() {
    if (state_ != State::Started || !pdf_) return;
    pdf_.reset();
    pdfBytes_.close();
    // Nothing painted (the printout refused before it began): no file.
    if (pdfBytes_.data().isEmpty()) return;
    if (!textfile::writeBytes(pdfPath_, pdfBytes_.data())) dialogs_.notice(pagedprint::kMsgPrintNotWritten);
}
