#include "widgets/CurrentPrinter.h"

#include "model/PagedPrint.h"
#include "model/TextFile.h"
#include "model/UserDialogs.h"
#include "model/UserFiles.h"

#include <QLineEdit>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>
#include <QTemporaryDir>

#include <algorithm>
#include <utility>

namespace {

// The toolkit's print dialog as every printout and "Skrivare" show it.
class PrintDialog : public QPrintDialog {
public:
    // `file` goes into the dialog's file field; `showsFile` false hides that field.
    PrintDialog(QPrinter& printer, QWidget* parent, const QString& file, bool showsFile)
        : QPrintDialog(&printer, parent), showsFile_(showsFile) {
        setOption(QAbstractPrintDialog::PrintPageRange, false);
        if (!file.isEmpty())
            if (auto* field = findChild<QLineEdit*>(QStringLiteral("filename"))) field->setText(file);
    }

    void setVisible(bool visible) override {
        // The dialog sets up its controls as it is shown.
        QPrintDialog::setVisible(visible);
        if (!visible) return;
        // With CUPS it offers a page range (and odd or even pages) even with
        // the option off, for the print server to apply: nothing applies it
        // to a PDF file, and on a printer it would stay for later printouts.
        hideChild("gbPrintRange");
        if (!showsFile_)
            for (const char* name : {"lOutput", "filename", "fileBrowser"}) hideChild(name);
    }

private:
    void hideChild(const char* name) {
        if (auto* w = findChild<QWidget*>(QLatin1String(name))) w->hide();
    }

    bool showsFile_;
};

}  // namespace

CurrentPrinter::CurrentPrinter() {
    printDialog = [](QPrintDialog& dialog) {
        const ArrowWhileAsking arrow;
        return dialog.exec() == QDialog::Accepted;
    };
}

CurrentPrinter::~CurrentPrinter() = default;

QPrinter& CurrentPrinter::printer() {
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        firstOrientation_ = printer_->pageLayout().orientation();
    }
    return *printer_;
}

bool CurrentPrinter::showDialog(QWidget* parent, QString* file) {
    QPrinter& p = printer();
    // A printout's dialog offers the PDF file proposed. With none proposed
    // yet (the run's first PDF printout) the toolkit would offer a file of
    // its own in the home folder and write it without asking: the dialog
    // then shows no file, as "Skrivare" does, and the printout asks for it.
    const bool showsFile = file && !proposedPdf_.isEmpty();
    // With the PDF printer chosen the toolkit's dialog checks the name in its
    // file field, hidden or not, and asks before replacing a file there. A
    // name in a new, empty folder names nothing to ask about; the dialog
    // creates and removes it there.
    std::optional<QTemporaryDir> nowhere;
    if (!showsFile) nowhere.emplace();
    const QString offered = showsFile ? proposedPdf_ : nowhere->filePath(QStringLiteral("utskrift"));
    PrintDialog dialog(p, parent, offered, showsFile);
    if (!printDialog || !printDialog(dialog)) return false;
    pdfChosen_ = p.outputFormat() == QPrinter::PdfFormat;
    const QString named = pdfChosen_ && showsFile ? p.outputFileName() : QString();
    if (!p.outputFileName().isEmpty()) {
        // Outside a dialog the printer names no file: the next dialog then
        // offers the file proposed, or the toolkit's own name for the job.
        // An empty name turns the printer to an installed one; the PDF
        // printer chosen stays.
        p.setOutputFileName(QString());
        if (pdfChosen_) p.setOutputFormat(QPrinter::PdfFormat);
    }
    if (file) *file = named;
    return true;
}

void CurrentPrinter::startFresh(std::optional<QPageLayout::Orientation> orientation) {
    QPrinter& p = printer();
    p.setCopyCount(1);
    p.setPrintRange(QPrinter::AllPages);
    p.setFromTo(0, 0);
    p.setPageOrientation(orientation.value_or(firstOrientation_));
}

bool CurrentPrinter::setUp(QWidget* parent, QPageLayout::Orientation& orientation) {
    startFresh(orientation);
    if (!showDialog(parent, nullptr)) return false;
    orientation = printer().pageLayout().orientation();
    return true;
}

bool CurrentPrinter::printoutDialog(QWidget* parent, QString& file) {
    if (!showDialog(parent, &file)) return false;
    if (!file.isEmpty()) proposedPdf_ = file;
    return true;
}

bool CurrentPrinter::usable() {
    const QPrinter& p = printer();
    // The toolkit makes a PDF printer when no printer is installed; it is
    // there only once chosen in a dialog.
    if (p.outputFormat() == QPrinter::PdfFormat) return pdfChosen_;
    return p.isValid() && !p.printerName().isEmpty();
}

PrintJob::PrintJob(CurrentPrinter& current, UserDialogs& dialogs, QWidget* parent, PrintJobRequest request)
    : current_(current), dialogs_(dialogs), parent_(parent), request_(std::move(request)) {
    swallower_.emplace();
}

PrintJob::~PrintJob() = default;

QPagedPaintDevice* PrintJob::device() {
    if (state_ == State::New) {
        state_ = start() ? State::Started : State::Stopped;
        // Painting a large printout takes a while; nothing is asked from
        // here on but what the printout itself says.
        if (state_ == State::Started) busy_.emplace();
    }
    if (state_ != State::Started) return nullptr;
    if (pdf_) return pdf_.get();
    return &current_.printer();
}

int PrintJob::copies(int wanted) const { return pdf_ ? std::min(wanted, 1) : wanted; }

bool PrintJob::start() {
    QPrinter& p = current_.printer();
    current_.startFresh(request_.orientation ? std::optional(*request_.orientation) : std::nullopt);
    p.setDocName(request_.name);
    // A dialog of this printout offers the PDF file and asks before replacing it.
    bool named = false;
    if (request_.ownDialog || !current_.usable()) {
        if (!dialog()) return false;
        named = true;
    }
    for (bool retried = false;; retried = true) {
        if (p.outputFormat() != QPrinter::PdfFormat) {
            pdfPath_.clear();
        } else if (!named || pdfPath_.isEmpty()) {
            pdfPath_ = askPdfFile();
            if (pdfPath_.isEmpty()) return false;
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
    if (!current_.printoutDialog(parent_, pdfPath_)) return false;
    if (request_.orientation) *request_.orientation = current_.printer().pageLayout().orientation();
    return true;
}

QString PrintJob::askPdfFile() {
    const QString chosen = dialogs_.saveFileName({QStringLiteral("Spara som pdf-fil"), QStringLiteral("PDF-fil (*.pdf)"),
                                                  QStringLiteral("pdf"), QString(), current_.proposedPdf()});
    if (chosen.isEmpty()) return {};
    const QString path = userfiles::endingIn(chosen, QStringLiteral(".pdf"));
    if (!userfiles::mayReplace(dialogs_, path)) return {};
    current_.proposePdf(path);  // proposed to the next printout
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
    const bool started = std::exchange(state_, State::Stopped) == State::Started;
    bool written = true;
    if (started && pdf_) {
        pdf_.reset();
        pdfBytes_.close();
        // Nothing painted (the printout refused before it began): no file.
        if (!pdfBytes_.data().isEmpty()) written = textfile::writeBytes(pdfPath_, pdfBytes_.data());
    }
    busy_.reset();
    if (!written) dialogs_.notice(pagedprint::kMsgPrintNotWritten);
    swallower_.reset();
}
