// The program's one current printer and the printouts on it: every
// "Skrivare" sets the printer; each printout without a print dialog of its
// own asks for its PDF file and replaces an earlier one only when the user
// agrees; what one printout chose does not carry over to the next; a page
// turned in a print dialog is the page printed; a printer that cannot start
// is reported and another can be chosen, and a PDF file that cannot be
// written whole is reported and leaves the earlier file as it was.

#include "grading/Ledger.h"
#include "grading/ui/LedgerWindow.h"
#include "model/Model.h"
#include "model/PagedPrint.h"
#include "shell/HelpTexts.h"
#include "startlist/PastedPageImport.h"
#include "widgets/CurrentPrinter.h"

#include "ChildProcess.h"
#include "Printers.h"
#include "TestEnv.h"
#include "WindowTest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <vector>

namespace {

using Kind = RecordingDialogs::Kind;

const QString kAskFile = QStringLiteral("Spara som pdf-fil");

// A printout without a print dialog of its own: the window and its button.
struct Printout {
    const char* window;
    const char* button;
};

// Every one of them; the start list's "Skriv ut" only while no printer is
// installed (with one it shows the print dialog every time).
std::vector<Printout> printouts() {
    std::vector<Printout> out = {
        {"Skriva", "Button2"},       // the system printout
        {"Retta2", "Button3"},       // the result
        {"Ekonomi", "Button4"},      // the ledger
        {"Information", "Button2"},  // "Komma igång"
        {"Fyllikup", "Button4"},     // the paper coupons' test coupon
    };
    if (QPrinterInfo::availablePrinterNames().isEmpty()) out.push_back({"Data", "Button13"});
    return out;
}

bool havePoppler() {
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty();
}

// Whether the first page of a PDF file is wider than high.
bool landscape(const QString& pdf) {
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral("^([0-9.]+) x ([0-9.]+) pts")).match(pdfInfo(pdf, QStringLiteral("Page size")));
    return size.hasMatch() && size.captured(1).toDouble() > size.captured(2).toDouble();
}

// The words of a PDF file that stand, wholly or in part, beyond their page.
QStringList wordsOffThePage(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression page(QStringLiteral("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\""));
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([-0-9.]+)\" yMin=\"([-0-9.]+)\" xMax=\"([-0-9.]+)\" yMax=\"([-0-9.]+)\">([^<]*)</word>"));
    QStringList off;
    double width = 0, height = 0;
    qsizetype at = 0;
    while (true) {
        const QRegularExpressionMatch nextPage = page.match(html, at);
        const QRegularExpressionMatch nextWord = word.match(html, at);
        if (!nextWord.hasMatch()) break;
        if (nextPage.hasMatch() && nextPage.capturedStart() < nextWord.capturedStart()) {
            width = nextPage.captured(1).toDouble();
            height = nextPage.captured(2).toDouble();
            at = nextPage.capturedEnd();
            continue;
        }
        if (nextWord.captured(1).toDouble() < 0 || nextWord.captured(2).toDouble() < 0 ||
            nextWord.captured(3).toDouble() > width || nextWord.captured(4).toDouble() > height)
            off << nextWord.captured(5);
        at = nextWord.capturedEnd();
    }
    return off;
}

struct CurrentPrinterTest : WindowTest<> {
    CurrentPrinterTest() {
        createWindows();
        ledger::Cells cells;
        cells[2][1] = QStringLiteral("7/3");
        cells[2][2] = QStringLiteral("100");
        windows->as<LedgerWindow>(QStringLiteral("Ekonomi"))->setCells(cells);
        EXPECT_TRUE(ImportPastedGamePage(m, startListFixture(QStringLiteral("chrome_popular.txt"))));
        dialogs.clear();
    }
    void press(const char* window, const char* button) {
        click<QPushButton>(windows->get(QString::fromLatin1(window)), QString::fromLatin1(button));
    }
    // The printout's button pressed, its window opened first when it is not shown.
    void print(const Printout& p) {
        if (!windows->get(QString::fromLatin1(p.window))->isVisible()) windows->open(QString::fromLatin1(p.window));
        m.GradingDone = 1;  // the result prints only a grading
        press(p.window, p.button);
    }
    // The print dialog answered with the PDF printer writing `path`, the page
    // turned to `orientation` when given; the printers it was shown on are kept.
    void answerWithPdf(const QString& path, std::optional<QPageLayout::Orientation> orientation = {}) {
        printer().printDialog = [this, path, orientation](QPrinter& p, QWidget*) {
            shownOn.push_back(&p);
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(path);
            if (orientation) p.setPageOrientation(*orientation);
            return true;
        };
    }
    QString file(const QString& name) const { return data.base() + QLatin1Char('/') + name; }
    QString file(const char* window, const char* suffix) const {
        return file(QString::fromLatin1(window) + QString::fromLatin1(suffix));
    }

    std::vector<QPrinter*> shownOn;
};

const QStringList kLedgerPage = {QStringLiteral("Datum Insats Vinst Saldo Anteckningar"), QStringLiteral("7/3 100")};

TEST_F(CurrentPrinterTest, EverySkrivareSetsThePrinterTheLedgerPrintsOn) {
    if (!havePoppler()) GTEST_SKIP() << "no pdftotext";
    const struct {
        const char* window;
        const char* skrivare;
    } setups[] = {{"Retta2", "Button5"}, {"Skriva", "Button3"}, {"Fyllikup", "Button1"}};
    for (const auto& s : setups) {
        SCOPED_TRACE(s.window);
        shownOn.clear();
        dialogs.clear();
        const QString pdf = file(s.window, ".pdf");
        answerWithPdf(pdf);
        windows->open(QString::fromLatin1(s.window));
        press(s.window, s.skrivare);
        windows->get(QString::fromLatin1(s.window))->close();
        ASSERT_EQ(shownOn.size(), 1u);
        EXPECT_EQ(shownOn[0], &printer().printer());

        // The ledger prints without a dialog, asking for its file with the
        // one named there proposed.
        printTo(pdf);
        windows->open(QStringLiteral("Ekonomi"));
        press("Ekonomi", "Button4");
        EXPECT_EQ(shownOn.size(), 1u);
        EXPECT_EQ(dialogs.allTexts(), QStringList{kAskFile});
        EXPECT_EQ(dialogs.fileRequests.back().fileName, pdf);
        EXPECT_EQ(pdfLines(pdf), kLedgerPage);
    }
    EXPECT_EQ(printDialogs, 0);
}

TEST_F(CurrentPrinterTest, WithoutAPrinterAPrintoutOpensThePrintDialogFirst) {
    if (!havePoppler()) GTEST_SKIP() << "no pdftotext";
    const QString helpLine = helptexts::text(QStringLiteral("Information")).section(QLatin1Char('\n'), 0, 0).simplified();
    const struct {
        Printout printout;
        QString firstLine;
    } cases[] = {{{"Ekonomi", "Button4"}, kLedgerPage[0]}, {{"Information", "Button2"}, helpLine}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.printout.window);
        printer().printer().setOutputFileName(QString());  // none chosen
        cancelPrintDialogs();
        printDialogs = 0;
        shownOn.clear();
        // "Avbryt" in the dialog: nothing printed, nothing said.
        print(c.printout);
        EXPECT_EQ(printDialogs, 1);
        EXPECT_TRUE(dialogs.log.empty());

        // The file named in the dialog takes the printout; the next one asks
        // for its own, and the printer chosen stays.
        const QString first = file(c.printout.window, "-1.pdf"), second = file(c.printout.window, "-2.pdf");
        answerWithPdf(first);
        print(c.printout);
        EXPECT_TRUE(dialogs.log.empty());
        printTo(second);
        print(c.printout);
        EXPECT_EQ(shownOn.size(), 1u);
        EXPECT_EQ(dialogs.allTexts(), QStringList{kAskFile});
        for (const QString& pdf : {first, second}) EXPECT_EQ(pdfLines(pdf).value(0), c.firstLine) << pdf.toStdString();
        dialogs.clear();
    }
}

// Two printouts in a row into the PDF printer: the second proposes the
// first one's file, and that file keeps its bytes unless the user agrees to
// replace it. "Avbryt" in the file dialog prints nothing and says nothing.
TEST_F(CurrentPrinterTest, APrintoutReplacesAnEarlierPdfOnlyWhenTheUserAgrees) {
    if (!havePoppler()) GTEST_SKIP() << "no pdftotext";
    choosePdfPrinter();
    for (const Printout& p : printouts()) {
        SCOPED_TRACE(p.window);
        // The earlier file: the ledger's, or "Komma igång"'s before the ledger.
        const Printout earlier = QLatin1String(p.window) == QLatin1String("Ekonomi") ? Printout{"Information", "Button2"}
                                                                                     : Printout{"Ekonomi", "Button4"};
        const QString pdf = file(p.window, "-delad.pdf");
        printTo(pdf);
        print(earlier);
        const QByteArray before = readBytes(pdf);
        const QStringList linesBefore = pdfLines(pdf);
        ASSERT_TRUE(before.startsWith("%PDF-"));

        dialogs.clear();
        printTo(pdf);  // and "Nej" to replacing it
        print(p);
        EXPECT_EQ(dialogs.fileRequests.back().fileName, pdf);
        EXPECT_EQ(dialogs.allTexts(),
                  (QStringList{kAskFile, QStringLiteral("Ska filen %1 skrivas över?").arg(QFileInfo(pdf).fileName())}));
        EXPECT_EQ(readBytes(pdf), before);

        dialogs.clear();
        print(p);  // "Avbryt" in the file dialog
        EXPECT_EQ(dialogs.allTexts(), QStringList{kAskFile});
        EXPECT_EQ(readBytes(pdf), before);

        // "Ja": the printout takes the file, named without ".pdf" in the dialog.
        printTo(pdf.chopped(4));
        dialogs.answers.push_back(true);
        print(p);
        EXPECT_TRUE(readBytes(pdf).startsWith("%PDF-"));
        EXPECT_NE(pdfLines(pdf), linesBefore);
        EXPECT_FALSE(QFile::exists(pdf.chopped(4)));
    }
    EXPECT_EQ(printDialogs, 0);
}

// Three copies and a title chosen in the print dialog of one printout; the
// next printout prints one copy under its own name.
TEST_F(CurrentPrinterTest, WhatOnePrintoutChoseDoesNotCarryOverToTheNext) {
    if (!havePoppler()) GTEST_SKIP() << "no pdfinfo";
    const QString coupons = file("kuponger.pdf"), ledgerFile = file("bok.pdf");
    printer().printDialog = [&](QPrinter& p, QWidget*) {
        p.setOutputFileName(coupons);
        p.setCopyCount(3);
        p.setPrintRange(QPrinter::PageRange);
        p.setFromTo(2, 2);
        return true;
    };
    print({"Fyllikup", "Button4"});  // no printer yet: the dialog opens
    EXPECT_EQ(pdfInfo(coupons, QStringLiteral("Title")), QStringLiteral("Testkupong"));

    printTo(ledgerFile);
    print({"Ekonomi", "Button4"});
    const QPrinter& p = printer().printer();
    EXPECT_EQ(p.copyCount(), 1);
    EXPECT_EQ(p.printRange(), QPrinter::AllPages);
    EXPECT_EQ(p.fromPage(), 0);
    const QString ledgerTitle = windows->get(QStringLiteral("Ekonomi"))->windowTitle();
    EXPECT_EQ(p.docName(), ledgerTitle);
    EXPECT_EQ(pdfInfo(ledgerFile, QStringLiteral("Title")), ledgerTitle);
    EXPECT_EQ(pdfLines(ledgerFile), kLedgerPage);
}

// The print dialog that opens in the middle of a printout turns the page:
// the printout is laid out and painted on that page, and the window keeps it
// for the next printout, as "Skrivare" does.
TEST_F(CurrentPrinterTest, APageTurnedInThePrintDialogIsThePagePrinted) {
    if (!havePoppler()) GTEST_SKIP() << "no pdfinfo";
    const struct {
        Printout printout;
        uint8_t Model::*portrait;
    } cases[] = {
        {{"Skriva", "Button2"}, &Model::SystemPrintPortrait},
        {{"Retta2", "Button3"}, &Model::GradingPrintPortrait},
        {{"Fyllikup", "Button4"}, &Model::CouponPrintPortrait},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.printout.window);
        m.*c.portrait = 1;
        printer().printer().setOutputFileName(QString());  // none chosen
        const QString turned = file(c.printout.window, "-liggande.pdf"), next = file(c.printout.window, "-nasta.pdf");
        answerWithPdf(turned, QPageLayout::Landscape);
        print(c.printout);
        EXPECT_TRUE(landscape(turned));
        EXPECT_EQ(wordsOffThePage(turned), QStringList());
        EXPECT_FALSE(pdfLines(turned).isEmpty());

        // The next printout, without a dialog, prints on the same page.
        printTo(next);
        print(c.printout);
        EXPECT_TRUE(landscape(next));
        EXPECT_EQ(pdfLines(next), pdfLines(turned));
        windows->get(QString::fromLatin1(c.printout.window))->close();
        EXPECT_EQ(m.*c.portrait, 0);
    }
}

// The PDF file's folder is gone: each printout says it could not start and
// offers the print dialog once; "Avbryt" there ends it without a further
// word, another file chosen there takes the printout, and a second failure
// is said once more without another dialog.
TEST_F(CurrentPrinterTest, APrinterThatCannotStartIsSaidAndAnotherCanBeChosen) {
    const QString gone = file("borta/utskrift.pdf");
    for (const Printout& p : printouts()) {
        SCOPED_TRACE(p.window);
        choosePdfPrinter(gone);
        cancelPrintDialogs();
        printDialogs = 0;
        dialogs.clear();
        printTo(gone);
        print(p);
        EXPECT_EQ(dialogs.allTexts(), (QStringList{kAskFile, pagedprint::kMsgPrintNotStarted}));
        EXPECT_EQ(printDialogs, 1);

        shownOn.clear();
        dialogs.clear();
        answerWithPdf(file("borta/annan.pdf"));
        printTo(gone);
        print(p);
        EXPECT_EQ(dialogs.allTexts(),
                  (QStringList{kAskFile, pagedprint::kMsgPrintNotStarted, pagedprint::kMsgPrintNotStarted}));
        EXPECT_EQ(shownOn.size(), 1u);

        shownOn.clear();
        dialogs.clear();
        const QString chosen = file(p.window, "-vald.pdf");
        answerWithPdf(chosen);
        printTo(gone);
        print(p);
        EXPECT_EQ(dialogs.allTexts(), (QStringList{kAskFile, pagedprint::kMsgPrintNotStarted}));
        EXPECT_EQ(shownOn.size(), 1u);
        EXPECT_TRUE(readBytes(chosen).startsWith("%PDF-"));
        EXPECT_FALSE(QFileInfo::exists(file("borta")));
    }
}

// A disk that takes no more bytes (a file-size limit in a child process):
// each printout says that it could not be written and leaves the earlier
// file byte for byte, with nothing beside it.
TEST_F(CurrentPrinterTest, APdfThatCannotBeWrittenWholeLeavesTheEarlierFile) {
    const QString folder = file("ut/");
    const QString pdf = folder + QStringLiteral("utskrift.pdf");
    choosePdfPrinter(pdf);
    for (const Printout& p : printouts()) {
        SCOPED_TRACE(p.window);
        writeBytes(pdf, QByteArrayLiteral("%PDF-1.4 tidigare utskrift\n"));
        const auto before = folderBytes(folder);
        const std::string how = runInChild([&] {
            if (!limitFileSize(2)) return 9;
            dialogs.clear();
            printTo(pdf);
            dialogs.answers.push_back(true);
            print(p);
            const QStringList said = {kAskFile, QStringLiteral("Ska filen utskrift.pdf skrivas över?"),
                                      pagedprint::kMsgPrintNotWritten};
            return dialogs.allTexts() == said ? 0 : 2;
        }, 60);
        EXPECT_EQ(how, "exit 0") << "exit 2: not said as it should be";
        EXPECT_EQ(folderBytes(folder), before);
    }
}

TEST_F(CurrentPrinterTest, EachPrintoutWindowTurnsThePrinterWhenShown) {
    const struct {
        const char* window;
        uint8_t Model::*portrait;
    } windowsWithOrientation[] = {
        {"Retta2", &Model::GradingPrintPortrait},
        {"Skriva", &Model::SystemPrintPortrait},
        {"Fyllikup", &Model::CouponPrintPortrait},
    };
    for (const auto& w : windowsWithOrientation)
        for (const auto& [portrait, orientation] : {std::pair<uint8_t, QPageLayout::Orientation>{0, QPageLayout::Landscape},
                                                   std::pair<uint8_t, QPageLayout::Orientation>{1, QPageLayout::Portrait}}) {
            SCOPED_TRACE(std::string(w.window) + " " + std::to_string(portrait));
            m.*w.portrait = portrait;
            windows->open(QString::fromLatin1(w.window));
            EXPECT_EQ(printer().printer().pageLayout().orientation(), orientation);
            windows->get(QString::fromLatin1(w.window))->close();
        }
}

}  // namespace
