// The program's one current printer: every "Skrivare" sets it, the printouts
// without a print dialog of their own print on it with its PDF file, and
// without a usable printer they open the print dialog first.

#include "grading/Ledger.h"
#include "grading/ui/LedgerWindow.h"
#include "model/Model.h"
#include "shell/HelpTexts.h"
#include "widgets/CurrentPrinter.h"

#include "WindowTest.h"

#include <QFile>
#include <QPrinter>
#include <QPushButton>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <vector>

namespace {

struct CurrentPrinterTest : WindowTest<> {
    CurrentPrinterTest() {
        createWindows();
        ledger::Cells cells;
        cells[2][1] = QStringLiteral("7/3");
        cells[2][2] = QStringLiteral("100");
        windows->as<LedgerWindow>(QStringLiteral("Ekonomi"))->setCells(cells);
    }
    void press(const char* window, const char* button) {
        click<QPushButton>(windows->get(QString::fromLatin1(window)), QString::fromLatin1(button));
    }
    // The print dialog answered with the PDF printer writing `path`; the
    // printers it was shown on are kept.
    void answerWithPdf(const QString& path) {
        printer().printDialog = [this, path](QPrinter& p, QWidget*) {
            shownOn.push_back(&p);
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(path);
            return true;
        };
    }
    QString file(const QString& name) const { return data.base() + QLatin1Char('/') + name; }

    std::vector<QPrinter*> shownOn;
};

const QStringList kLedgerPage = {QStringLiteral("Datum Insats Vinst Saldo Anteckningar"), QStringLiteral("7/3 100")};

TEST_F(CurrentPrinterTest, EverySkrivareSetsThePrinterTheLedgerPrintsOn) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) GTEST_SKIP() << "no pdftotext";
    const struct {
        const char* window;
        const char* skrivare;
    } setups[] = {{"Retta2", "Button5"}, {"Skriva", "Button3"}, {"Fyllikup", "Button1"}};
    for (const auto& s : setups) {
        SCOPED_TRACE(s.window);
        shownOn.clear();
        const QString pdf = file(QString::fromLatin1(s.window) + QStringLiteral(".pdf"));
        answerWithPdf(pdf);
        windows->open(QString::fromLatin1(s.window));
        press(s.window, s.skrivare);
        windows->get(QString::fromLatin1(s.window))->close();
        ASSERT_EQ(shownOn.size(), 1u);
        EXPECT_EQ(shownOn[0], &printer().printer());

        windows->open(QStringLiteral("Ekonomi"));
        press("Ekonomi", "Button4");
        EXPECT_EQ(shownOn.size(), 1u);  // printed without a dialog
        EXPECT_EQ(pdfLines(pdf), kLedgerPage);
    }
    EXPECT_EQ(printDialogs, 0);
    EXPECT_TRUE(dialogs.log.empty());
}

TEST_F(CurrentPrinterTest, WithoutAPrinterAPrintoutOpensThePrintDialogFirst) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) GTEST_SKIP() << "no pdftotext";
    const QString helpLine = helptexts::text(QStringLiteral("Information")).section(QLatin1Char('\n'), 0, 0).simplified();
    const struct {
        const char* window;
        const char* skriv;
        QString firstLine;
    } printouts[] = {{"Ekonomi", "Button4", kLedgerPage[0]}, {"Information", "Button2", helpLine}};
    for (const auto& p : printouts) {
        SCOPED_TRACE(p.window);
        printer().printer().setOutputFileName(QString());  // none chosen
        cancelPrintDialogs();
        printDialogs = 0;
        shownOn.clear();
        windows->open(QString::fromLatin1(p.window));
        // "Avbryt" in the dialog: nothing printed, nothing said.
        press(p.window, p.skriv);
        EXPECT_EQ(printDialogs, 1);
        const QString pdf = file(QString::fromLatin1(p.window) + QStringLiteral(".pdf"));
        answerWithPdf(pdf);
        for (int printout = 1; printout <= 2; ++printout) {
            QFile::remove(pdf);
            press(p.window, p.skriv);
            EXPECT_EQ(shownOn.size(), 1u) << printout;  // once: the printer chosen stays
            EXPECT_EQ(pdfLines(pdf).value(0), p.firstLine) << printout;
        }
        EXPECT_TRUE(dialogs.log.empty());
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
