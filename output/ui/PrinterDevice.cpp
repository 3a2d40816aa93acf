#include "output/ui/PrinterDevice.h"

#include "model/Model.h"
#include "model/UserFiles.h"

#include <QFileInfo>
#include <QPrinter>

QPagedPaintDevice* ReadyPrinter(QPrinter& p, QPageLayout::Orientation orientation, Model& m, bool* askedForFile) {
    p.setPageOrientation(orientation);
    if (p.outputFormat() == QPrinter::PdfFormat && p.outputFileName().isEmpty()) {
        FileDialogRequest r;
        r.title = QStringLiteral("Spara som pdf-fil");
        r.filter = QStringLiteral("PDF-fil (*.pdf)");
        r.defaultSuffix = QStringLiteral("pdf");
        QString path = m.dialogs().saveFileName(r);
        if (path.isEmpty()) return nullptr;
        path = userfiles::withExtension(path, QStringLiteral(".pdf"));
        const QFileInfo info(path);
        if (info.exists() &&
            !m.dialogs().question(QStringLiteral("Ska filen ") + info.fileName() + QStringLiteral(" skrivas över?")))
            return nullptr;
        p.setOutputFileName(path);
        if (askedForFile) *askedForFile = true;
    }
    return &p;
}
