// The program's one current printer and the printouts on it: every
// "Skrivare" sets the printer and asks about no file; no print dialog offers
// a page range; each printout without a print dialog of its own asks for its
// PDF file and replaces an earlier one only when the user agrees; what one
// printout chose does not carry over to the next, its orientation included;
// a page turned in a print dialog is the page printed; a printer that cannot
// start is reported and another can be chosen; a PDF file that cannot be
// written whole is reported and leaves the earlier file as it was; the
// hourglass shows while a printout runs and never while it asks; and the
// toolkit warns of no font size while the program's fonts are in use.

#include "grading/Ledger.h"
#include "grading/ui/LedgerWindow.h"
#include "grading/Grading.h"
#include "model/Model.h"
#include "model/PagedPrint.h"
#include "output/SystemPrint.h"
#include "shell/HelpTexts.h"
#include "shell/ui/QtDialogs.h"
#include "startlist/PastedPageImport.h"
#include "widgets/BusyCursor.h"
#include "widgets/CurrentPrinter.h"

#include "ChildProcess.h"
#include "Printers.h"
#include "TestEnv.h"
#include "WindowTest.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTimer>
#include <gtest/gtest.h>

#include <deque>
#include <functional>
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

// Acts on every modal window that opens while the object lives, inside the
// modal loop that window runs, so that no test waits on it.
class OnEveryModal {
public:
    explicit OnEveryModal(std::function<void(QWidget*)> act) {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [act = std::move(act)] {
            if (QWidget* modal = QApplication::activeModalWidget()) act(modal);
        });
        timer_.start();
    }

private:
    QTimer timer_;
};

// The toolkit's own print dialog, run without a modal loop: shown, its
// options opened as a user looking for a page range would, and then accepted
// with "Skriv ut" or cancelled. Every box it puts up on the way is kept and
// answered "Nej".
struct RealPrintDialog {
    bool accept = true;
    QStringList boxes;      // the texts of the boxes it asked
    int spinBoxes = 0;      // the number fields it offers
    bool showsFile = false;  // it shows a file name
    int shown = 0;

    bool operator()(QPrintDialog& d) {
        ++shown;
        d.show();
        auto* buttons = d.findChild<QDialogButtonBox*>();
        if (!buttons) {
            ADD_FAILURE() << "no buttons on the print dialog";
            return false;
        }
        for (QAbstractButton* b : buttons->buttons())
            if (buttons->buttonRole(b) == QDialogButtonBox::ResetRole) b->click();  // "Alternativ >>"
        spinBoxes = 0;
        for (const QSpinBox* box : d.findChildren<QSpinBox*>()) spinBoxes += box->isVisibleTo(&d);
        showsFile = false;
        for (const QLineEdit* field : d.findChildren<QLineEdit*>())
            showsFile |= field->isVisibleTo(&d) && field->text().contains(QLatin1Char('/'));
        if (!accept) {
            d.reject();
            return false;
        }
        const OnEveryModal answer([this](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                boxes << box->text();
                box->reject();
            }
        });
        buttons->button(QDialogButtonBox::Ok)->click();
        if (d.isVisible()) d.reject();  // a box kept it open
        return d.result() == QDialog::Accepted;
    }
};

// The model asks through `instead` while the object lives.
class AskedThrough {
public:
    AskedThrough(Model& m, UserDialogs& instead) : m_(m), before_(m.dialogs()) { m.setDialogs(&instead); }
    ~AskedThrough() { m_.setDialogs(&before_); }
    AskedThrough(const AskedThrough&) = delete;
    AskedThrough& operator=(const AskedThrough&) = delete;

private:
    Model& m_;
    UserDialogs& before_;
};

QFont fontTooLargeForAPage() {
    QFont huge(QStringLiteral("DejaVu Sans"));
    huge.setPointSize(200);
    return huge;
}

// Every message of the toolkit about a font, kept while the object lives.
class FontWarnings {
public:
    FontWarnings() { previous_ = qInstallMessageHandler(keep); }
    ~FontWarnings() {
        qInstallMessageHandler(previous_);
        said_.clear();
    }
    QStringList said() const { return said_; }

private:
    static void keep(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (text.startsWith(QLatin1String("QFont"))) said_ << text;
        else if (previous_) previous_(type, context, text);
    }
    static inline QtMessageHandler previous_ = nullptr;
    static inline QStringList said_;
};

struct CurrentPrinterTest : WindowTest<> {
    CurrentPrinterTest() { start(); }
    // The windows created, a ledger line typed and a start list read in.
    void start() {
        createWindows();
        ledger::Cells cells;
        cells[2][1] = QStringLiteral("7/3");
        cells[2][2] = QStringLiteral("100");
        windows->as<LedgerWindow>(QStringLiteral("Ekonomi"))->setCells(cells);
        EXPECT_TRUE(ImportPastedGamePage(m, startListFixture(QStringLiteral("chrome_popular.txt"))));
        dialogs.clear();
    }
    // The program started afresh on the same data folder: new windows, and
    // with them a current printer with none chosen yet.
    void restart() {
        windows.reset();
        start();
    }
    void press(const char* window, const char* button) {
        click<QPushButton>(windows->get(QString::fromLatin1(window)), QString::fromLatin1(button));
    }
    // The printout's window opened when it is not shown, and taken up (shown,
    // painted and active) before the user reaches its buttons.
    void show(const Printout& p) {
        if (windows->get(QString::fromLatin1(p.window))->isVisible()) return;
        windows->open(QString::fromLatin1(p.window));
        QApplication::processEvents();
    }
    // The printout's button pressed, its window opened first when it is not shown.
    void print(const Printout& p) {
        show(p);
        grading::GradeSystem(m);  // the result prints only a grading
        press(p.window, p.button);
    }
    // The print dialog answered with the PDF printer, writing `path` when one
    // is given, the page turned to `orientation` when given; the printers it
    // was shown on are kept.
    void answerWithPdf(const QString& path, std::optional<QPageLayout::Orientation> orientation = {}) {
        printer().printDialog = [this, path, orientation](QPrintDialog& d) {
            QPrinter& p = *d.printer();
            shownOn.push_back(&p);
            p.setOutputFormat(QPrinter::PdfFormat);
            if (!path.isEmpty()) p.setOutputFileName(path);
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

// The three windows with a "Skrivare" of their own.
const struct Skrivare {
    const char* window;
    const char* button;
} kSkrivare[] = {{"Retta2", "Button5"}, {"Skriva", "Button3"}, {"Fyllikup", "Button1"}};

TEST_F(CurrentPrinterTest, EverySkrivareSetsThePrinterTheLedgerPrintsOn) {
    if (!havePoppler()) GTEST_SKIP() << "no pdftotext";
    for (const Skrivare& s : kSkrivare) {
        SCOPED_TRACE(s.window);
        restart();
        shownOn.clear();
        dialogs.clear();
        answerWithPdf(QString());
        windows->open(QString::fromLatin1(s.window));
        press(s.window, s.button);
        windows->get(QString::fromLatin1(s.window))->close();
        ASSERT_EQ(shownOn.size(), 1u);
        EXPECT_EQ(shownOn[0], &printer().printer());

        // The ledger prints without a dialog, asking for its file.
        const QString pdf = file(s.window, ".pdf");
        printTo(pdf);
        windows->open(QStringLiteral("Ekonomi"));
        press("Ekonomi", "Button4");
        EXPECT_EQ(shownOn.size(), 1u);
        EXPECT_EQ(dialogs.allTexts(), QStringList{kAskFile});
        EXPECT_EQ(pdfLines(pdf), kLedgerPage);
    }
    EXPECT_EQ(printDialogs, 0);
}

// "Skrivare" chooses the printer only: after a PDF printout the toolkit's own
// dialog, accepted on the PDF printer, asks nothing about a file and shows
// none, and the next printout asks for its file, proposing the last one.
TEST_F(CurrentPrinterTest, SkrivareAfterAPdfPrintoutAsksAboutNoFile) {
    for (const Skrivare& s : kSkrivare) {
        SCOPED_TRACE(s.window);
        restart();
        choosePdfPrinter();
        const QString pdf = file(s.window, "-forra.pdf");
        printTo(pdf);
        print({"Ekonomi", "Button4"});
        ASSERT_TRUE(QFileInfo::exists(pdf));

        RealPrintDialog real;
        printer().printDialog = std::ref(real);
        windows->open(QString::fromLatin1(s.window));
        dialogs.clear();
        press(s.window, s.button);
        windows->get(QString::fromLatin1(s.window))->close();
        EXPECT_EQ(real.shown, 1);
        EXPECT_EQ(real.boxes, QStringList());
        EXPECT_FALSE(real.showsFile);
        EXPECT_TRUE(dialogs.log.empty());
        EXPECT_EQ(printer().printer().outputFormat(), QPrinter::PdfFormat);

        // The next printout asks for its file, with the last one proposed.
        dialogs.clear();
        print({"Ekonomi", "Button4"});  // and "Avbryt" in the file dialog
        EXPECT_EQ(real.shown, 1);
        EXPECT_EQ(dialogs.allTexts(), QStringList{kAskFile});
        EXPECT_EQ(dialogs.fileRequests.back().fileName, pdf);
    }
}

// No print dialog offers a page range, since no printout prints a part of
// its pages: neither "Skrivare" nor the dialog a printout opens when no
// printer is chosen or (the start list's, with a printer installed) of its own.
TEST_F(CurrentPrinterTest, NoPrintDialogOffersAPageRange) {
    RealPrintDialog real;
    real.accept = false;
    auto offersOnlyTheCopies = [&](const char* what) {
        EXPECT_EQ(real.shown, 1) << what;
        EXPECT_EQ(real.spinBoxes, 1) << what << ": number fields beside the copies";
    };
    for (const Skrivare& s : kSkrivare) {
        real.shown = 0;
        printer().printDialog = std::ref(real);
        windows->open(QString::fromLatin1(s.window));
        press(s.window, s.button);
        windows->get(QString::fromLatin1(s.window))->close();
        offersOnlyTheCopies(s.window);
    }
    std::vector<Printout> all = printouts();
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) all.push_back({"Data", "Button13"});
    for (const Printout& p : all) {
        restart();
        real.shown = 0;
        printer().printDialog = std::ref(real);
        print(p);
        offersOnlyTheCopies(p.window);
    }
    EXPECT_TRUE(dialogs.log.empty());
}

// A name typed without ".pdf" gets it, and only then: the dots of a dated
// name stay.
TEST_F(CurrentPrinterTest, APdfNameGetsPdfAddedUnlessItEndsInIt) {
    if (!havePoppler()) GTEST_SKIP() << "no pdftotext";
    choosePdfPrinter();
    const struct {
        const char* typed;
        const char* written;
    } names[] = {
        {"bok", "bok.pdf"},
        {"V75 2026.12.20", "V75 2026.12.20.pdf"},
        {"V75 2026.12.21.pdf", "V75 2026.12.21.pdf"},
        {"Bok.PDF", "Bok.PDF"},
    };
    for (const auto& n : names) {
        SCOPED_TRACE(n.typed);
        dialogs.clear();
        printTo(file(QString::fromUtf8(n.typed)));
        print({"Ekonomi", "Button4"});
        EXPECT_EQ(dialogs.allTexts(), QStringList{kAskFile});
        EXPECT_EQ(pdfLines(file(QString::fromUtf8(n.written))), kLedgerPage);
    }
    EXPECT_FALSE(QFileInfo::exists(file(QStringLiteral("V75 2026.12.pdf"))));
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
        restart();
        printDialogs = 0;
        shownOn.clear();
        // "Avbryt" in the dialog: nothing printed, nothing said.
        print(c.printout);
        EXPECT_EQ(printDialogs, 1);
        EXPECT_TRUE(dialogs.log.empty());

        // The dialog names no file before one was proposed: the printout asks
        // for it (a name typed into the dialog's hidden field is not taken);
        // the next one asks for its own, and the printer chosen stays.
        const QString first = file(c.printout.window, "-1.pdf"), second = file(c.printout.window, "-2.pdf");
        answerWithPdf(file(c.printout.window, "-dold.pdf"));
        printTo(first);
        print(c.printout);
        EXPECT_EQ(dialogs.allTexts(), QStringList{kAskFile});
        EXPECT_FALSE(QFileInfo::exists(file(c.printout.window, "-dold.pdf")));
        dialogs.clear();
        printTo(second);
        print(c.printout);
        EXPECT_EQ(shownOn.size(), 1u);
        EXPECT_EQ(dialogs.allTexts(), QStringList{kAskFile});
        for (const QString& pdf : {first, second}) EXPECT_EQ(pdfLines(pdf).value(0), c.firstLine) << pdf.toStdString();
        dialogs.clear();
    }
}

// The run's first printout with no printer chosen: its print dialog, on the
// PDF printer, shows no file of the toolkit's own and writes none; the
// printout asks for its file and replaces an existing one only when the user
// agrees. The next run's first printout asks the same.
TEST_F(CurrentPrinterTest, TheFirstPdfPrintoutOfARunAsksForItsFile) {
    const QString pdf = file(QStringLiteral("forsta.pdf"));
    const QString replace = QStringLiteral("Ska filen forsta.pdf skrivas över?");
    const struct {
        const char* name;
        bool there;
        std::deque<bool> answers;  // to replacing it
        bool written;
    } cases[] = {
        {"no file there", false, {}, true},
        {"a file there, replaced", true, {true}, true},
        {"a file there, \"Nej\" to replacing it", true, {false}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(pdf);
        if (c.there) writeBytes(pdf, "gammal");
        restart();
        RealPrintDialog real;
        printer().printDialog = std::ref(real);
        printTo(pdf);
        dialogs.answers = c.answers;
        print({"Ekonomi", "Button4"});
        EXPECT_EQ(real.shown, 1);
        EXPECT_FALSE(real.showsFile);
        EXPECT_EQ(real.boxes, QStringList());
        EXPECT_EQ(dialogs.allTexts(), c.there ? (QStringList{kAskFile, replace}) : QStringList{kAskFile});
        EXPECT_EQ(readBytes(pdf).startsWith("%PDF-"), c.written);
        if (!c.written) EXPECT_EQ(readBytes(pdf), QByteArray("gammal"));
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
    printer().printDialog = [&](QPrintDialog& d) {
        QPrinter& p = *d.printer();
        p.setCopyCount(3);
        p.setPrintRange(QPrinter::PageRange);
        p.setFromTo(2, 2);
        return true;
    };
    printTo(coupons);
    print({"Fyllikup", "Button4"});  // no printer yet: the dialog opens, then the file is asked for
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
        restart();
        m.*c.portrait = 1;
        const QString turned = file(c.printout.window, "-liggande.pdf"), next = file(c.printout.window, "-nasta.pdf");
        answerWithPdf(QString(), QPageLayout::Landscape);
        printTo(turned);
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
        choosePdfPrinter();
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
    choosePdfPrinter();
    for (const Printout& p : printouts()) {
        SCOPED_TRACE(p.window);
        writeBytes(pdf, QByteArrayLiteral("%PDF-1.4 tidigare utskrift\n"));
        const auto before = folderBytes(folder);
        const std::string how = runInChild([&] {
            if (!limitFileSize(2)) return 9;
            // Painting may wait on the toolkit's threads, which a child
            // process does not have: nothing is repainted there.
            for (ToolWindow* t : windows->inOrder()) t->setUpdatesEnabled(false);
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

// A window with an orientation of its own prints, and opens "Skrivare",
// turned as it keeps it; a printout without one prints upright, as after a
// fresh start, whatever was printed before it.
TEST_F(CurrentPrinterTest, EachPrintoutPrintsInItsOwnOrientationOrUpright) {
    if (!havePoppler()) GTEST_SKIP() << "no pdfinfo";
    const struct {
        Printout printout;
        const char* skrivare;
        uint8_t Model::*portrait;
    } windowsWithOrientation[] = {
        {{"Retta2", "Button3"}, "Button5", &Model::GradingPrintPortrait},
        {{"Skriva", "Button2"}, "Button3", &Model::SystemPrintPortrait},
        {{"Fyllikup", "Button4"}, "Button1", &Model::CouponPrintPortrait},
    };
    const Printout upright[] = {{"Information", "Button2"}, {"Ekonomi", "Button4"}};
    choosePdfPrinter();
    for (const auto& w : windowsWithOrientation)
        for (const uint8_t portrait : {0, 1}) {
            const QString what = QString::fromLatin1(w.printout.window) + QString::number(portrait);
            SCOPED_TRACE(what.toStdString());
            m.*w.portrait = portrait;
            const QString window = QString::fromLatin1(w.printout.window);
            windows->open(window);
            std::optional<QPageLayout::Orientation> shownTurned;
            printer().printDialog = [&](QPrintDialog& d) {
                shownTurned = d.printer()->pageLayout().orientation();
                return false;
            };
            press(w.printout.window, w.skrivare);
            EXPECT_EQ(shownTurned, portrait ? QPageLayout::Portrait : QPageLayout::Landscape);
            const QString pdf = file(what + QStringLiteral(".pdf"));
            printTo(pdf);
            print(w.printout);
            EXPECT_EQ(landscape(pdf), portrait == 0);
            windows->get(window)->close();
            for (const Printout& u : upright) {
                const QString next = file(what + QString::fromLatin1(u.window) + QStringLiteral(".pdf"));
                printTo(next);
                print(u);
                EXPECT_FALSE(landscape(next)) << u.window;
                EXPECT_FALSE(pdfLines(next).isEmpty()) << u.window;
            }
        }
}

// The hourglass shows from the moment a printout has its printer and file
// until it has ended, so also while it says that its page is too small, and
// never while it asks for the file; afterwards the cursor is the user's own.
TEST_F(CurrentPrinterTest, APrintoutShowsTheHourglassOnlyWhileItRuns) {
    struct HourglassAtEachWord : RecordingDialogs {
        std::vector<bool> busy;  // one for each entry of the log
        void note() {
            const QCursor* c = QApplication::overrideCursor();
            busy.push_back(c && c->shape() == Qt::WaitCursor);
        }
        void information(const QString& text) override {
            note();
            RecordingDialogs::information(text);
        }
        void notice(const QString& text) override {
            note();
            RecordingDialogs::notice(text);
        }
        QString saveFileName(const FileDialogRequest& r) override {
            note();
            return RecordingDialogs::saveFileName(r);
        }
    } watched;
    const AskedThrough asked(m, watched);
    choosePdfPrinter();
    const QFont huge = fontTooLargeForAPage();
    m.systemPrint.font = huge;  // the system printout and the result take it
    watched.fonts.push_back(huge);
    windows->open(QStringLiteral("Ekonomi"));
    press("Ekonomi", "Button5");  // "Teckensnitt"
    const struct {
        Printout printout;
        QString said;
    } cases[] = {
        {{"Skriva", "Button2"}, systemprint::kMsgTooSmall},
        {{"Ekonomi", "Button4"}, ledger::kMsgTooNarrow},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.printout.window);
        watched.log.clear();
        watched.busy.clear();
        watched.files.push_back(file(c.printout.window, ".pdf"));
        print(c.printout);
        ASSERT_EQ(watched.allTexts(), (QStringList{kAskFile, c.said}));
        EXPECT_EQ(watched.busy, (std::vector<bool>{false, true}));
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

// No printout leaves what the user gave while it ran to act after it: its
// button clicked again and a space typed on it neither print again nor ask
// anything, and the window stays open.
TEST_F(CurrentPrinterTest, ClicksAndKeysGivenWhileAPrintoutRunsDoNotActAfterIt) {
    choosePdfPrinter();
    for (const Printout& p : printouts()) {
        SCOPED_TRACE(p.window);
        dialogs.clear();
        ToolWindow* window = windows->get(QString::fromLatin1(p.window));
        show(p);
        auto* button = find<QPushButton>(window, QString::fromLatin1(p.button));
        // While the printout asks for its file it has begun.
        dialogs.whileFileDialogOpen = [button] {
            postClick(button);
            postKey(button, Qt::Key_Space, QStringLiteral(" "));
        };
        const QString pdf = file(p.window, "-en.pdf");
        printTo(pdf);
        print(p);
        dialogs.whileFileDialogOpen = nullptr;
        QApplication::processEvents();  // anything left over would act now
        EXPECT_EQ(dialogs.allTexts(), QStringList{kAskFile});
        EXPECT_TRUE(QFileInfo::exists(pdf));
        EXPECT_TRUE(window->isVisible());
    }
    EXPECT_EQ(printDialogs, 0);
}

// A box of the printout itself takes the user's click or key while the
// printout runs: the system printout's "För liten skrivyta" closed with a
// click on OK, and with Escape.
TEST_F(CurrentPrinterTest, APrintoutsOwnBoxTakesAClickAndAKey) {
    struct RealInformation : RecordingDialogs {
        QtDialogs real;
        void information(const QString& text) override {
            RecordingDialogs::information(text);
            real.information(text);
        }
    } boxes;
    const AskedThrough asked(m, boxes);
    choosePdfPrinter();
    m.systemPrint.font = fontTooLargeForAPage();
    const std::function<void(QMessageBox*)> answers[] = {
        [](QMessageBox* box) { QTest::mouseClick(box->buttons().value(0), Qt::LeftButton); },
        [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); },
    };
    for (const auto& answer : answers) {
        boxes.log.clear();
        int shown = 0;
        const OnEveryModal act([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (!box) return;
            // Still open: the answer did not reach it.
            if (++shown > 1) box->close();
            else answer(box);
        });
        boxes.files.push_back(file("stor.pdf"));
        print({"Skriva", "Button2"});
        EXPECT_EQ(boxes.allTexts(), (QStringList{kAskFile, systemprint::kMsgTooSmall}));
        EXPECT_EQ(shown, 1);
    }
}

// A printout's device goes with its job: once the job has ended, the target
// that painted on it has none, and nothing more is painted or asked.
TEST_F(CurrentPrinterTest, APrintoutsDeviceEndsWithItsJob) {
    choosePdfPrinter();
    const QString pdf = file("slut.pdf");
    printTo(pdf);
    PrintJob job(printer(), m.dialogs(), nullptr, {QStringLiteral("Slut")});
    systemprint::DeviceTarget target([&job] { return job.device(); });
    QPaintDevice* device = target.layoutDevice();
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(systemprint::PrintSystem(m, target), systemprint::Outcome::Printed);
    EXPECT_EQ(target.layoutDevice(), device);
    job.finish();
    EXPECT_TRUE(readBytes(pdf).startsWith("%PDF-"));

    EXPECT_EQ(target.layoutDevice(), nullptr);
    EXPECT_EQ(systemprint::PrintSystem(m, target), systemprint::Outcome::NotStarted);
    EXPECT_EQ(dialogs.allTexts(), QStringList{kAskFile});
}

// The real boxes and dialogs show the arrow, also over work under the hourglass.
TEST_F(CurrentPrinterTest, TheUserIsNeverAskedUnderTheHourglass) {
    QtDialogs real;
    const BusyCursor busy;
    const std::function<void()> asks[] = {
        [&] { real.information(QStringLiteral("För liten skrivyta.")); },
        [&] { real.question(QStringLiteral("Ska filen skrivas över?")); },
        [&] { real.saveFileName({QStringLiteral("Spara som pdf-fil"), QStringLiteral("PDF-fil (*.pdf)"), QStringLiteral("pdf"),
                                 data.base(), QString()}); },
        [&] { real.chooseFont(QFont(QStringLiteral("DejaVu Sans"), 8)); },
    };
    for (const auto& ask : asks) {
        std::optional<Qt::CursorShape> shown;
        const OnEveryModal answer([&](QWidget* modal) {
            shown = QApplication::overrideCursor()->shape();
            modal->close();
        });
        ask();
        EXPECT_EQ(shown, Qt::ArrowCursor);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
}

// In the program's own fonts the toolkit warned "QFont::setPointSizeF: Point
// size <= 0 (-0.250000)" at every repaint of the page preview in the print
// dialog's properties. The printouts, the print dialog with its properties
// and the font dialogs run here without a word about a font.
TEST_F(CurrentPrinterTest, TheToolkitWarnsOfNoFontSize) {
    const ProgramFonts fonts;
    const FontWarnings warnings;

    // "Skrivare" with "Egenskaper", whose page preview is painted.
    int previews = 0;
    printer().printDialog = [&](QPrintDialog& d) {
        d.show();
        const OnEveryModal paint([&](QWidget* properties) {
            properties->grab();
            ++previews;
            properties->close();
        });
        if (auto* button = d.findChild<QPushButton*>(QStringLiteral("properties"))) button->click();
        d.grab();
        d.reject();
        return false;
    };
    windows->open(QStringLiteral("Skriva"));
    press("Skriva", "Button3");
    EXPECT_EQ(previews, 1);

    // The system printout turned and in two copies, "Komma igång" and the result.
    choosePdfPrinter();
    m.SystemPrintPortrait = 0;
    windows->get(QStringLiteral("Skriva"))->close();
    windows->open(QStringLiteral("Skriva"));
    find<QSpinBox>(windows->get(QStringLiteral("Skriva")), QStringLiteral("NKopiorEdit"))->setValue(2);
    for (const Printout& p : {Printout{"Skriva", "Button2"}, Printout{"Information", "Button2"}, Printout{"Retta2", "Button3"}}) {
        printTo(file(p.window, ".pdf"));
        print(p);
        EXPECT_TRUE(QFileInfo::exists(file(p.window, ".pdf"))) << p.window;
    }

    // The font dialogs, as "Tecken" and "Teckensnitt" show them.
    QtDialogs real;
    const OnEveryModal paint([](QWidget* dialog) {
        dialog->grab();
        dialog->close();
    });
    for (const QFont& current : {m.systemPrint.font, m.ownText.font, QApplication::font()}) real.chooseFont(current);
    EXPECT_EQ(warnings.said(), QStringList());
}

}  // namespace
