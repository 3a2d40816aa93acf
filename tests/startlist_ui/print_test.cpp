// The start-list printout, rendered to PDF through the window's real button.

#include "model/Model.h"
#include "startlist/PastedPageImport.h"
#include "startlist/StartListPrint.h"
#include "startlist/ui/StartListWindow.h"

#include "TestEnv.h"
#include "WindowTest.h"

#include <QFile>
#include <QPdfWriter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using Kind = RecordingDialogs::Kind;

namespace {
QFont fontOf(int points) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSize(points);
    return f;
}
}  // namespace

// "Skriv ut" on the PDF printer with an A4 page at 300 dpi; `pdf` is a
// device of the same page to lay the list out on.
struct PrintTest : WindowTest<> {
    StartListWindow* w = nullptr;
    QTemporaryDir dir;
    std::unique_ptr<QPdfWriter> pdf;

    PrintTest() {
        createWindows();
        w = windows->as<StartListWindow>("Data");
        pdf = std::make_unique<QPdfWriter>(dir.path() + QStringLiteral("/layout.pdf"));
        pdf->setPageSize(QPageSize(QPageSize::A4));
        pdf->setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf->setResolution(300);
        choosePdfPrinter();
        QPrinter& p = printer().printer();
        p.setPageSize(QPageSize(QPageSize::A4));
        p.setPageMargins(QMarginsF(0, 0, 0, 0));
        p.setResolution(300);
    }
    QString pdfPath() const { return dir.path() + QStringLiteral("/lista.pdf"); }
    void click(const char* name) { WindowTest::click<QAbstractButton>(w, QString::fromLatin1(name)); }
    // "Skriv ut" into `file` in the test's folder.
    void printInto(const QString& file) {
        printTo(dir.path() + QLatin1Char('/') + file);
        click("Button13");
    }
    void chooseFont(int points) {
        dialogs.fonts.push_back(fontOf(points));
        click("Button14");
    }
    QStringList pdfPages() {
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdfPath(), QStringLiteral("-")});
        if (!p.waitForFinished(30000)) return {};
        QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'));
        if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
        return pages;
    }
};

TEST_F(PrintTest, NothingToPrintWithoutAStartList) {
    printInto(QStringLiteral("lista.pdf"));
    EXPECT_EQ(dialogs.allTexts(), QStringList{startlist::kMsgNothingToPrint});  // no file asked for
    EXPECT_FALSE(QFile::exists(pdfPath()));
}

TEST_F(PrintTest, EveryLegWholeOnOnePageWithStruckOutScratchedHorses) {
    ASSERT_TRUE(ImportPastedGamePage(m, startListFixture("chrome_popular.txt")));
    dialogs.clear();
    chooseFont(16);  // large enough that the seven legs need several pages
    EXPECT_EQ(w->printFont().pointSize(), 16);
    click("Button14");  // cancelled: the font stays
    EXPECT_EQ(w->printFont().pointSize(), 16);
    dialogs.clear();
    printInto(QStringLiteral("lista.pdf"));
    EXPECT_EQ(dialogs.allTexts(), QStringList{QStringLiteral("Spara som pdf-fil")});

    const startlist::PrintLayout layout = startlist::LayOutStartListPrint(m, *pdf, fontOf(16), {false, true, true});
    ASSERT_GE(layout.linesPerPage, 25);
    ASSERT_GT(layout.pages, 1);
    // Each leg: its heading and all its horses on one page.
    std::map<QString, int> pageOfText;
    for (const auto& it : layout.items) pageOfText[it.text] = it.page;
    for (int leg = 1; leg <= 7; ++leg) {
        const int page = pageOfText.at(m.LegInfoTexts[leg][1].left(10));
        for (int h = 1; h <= 15; ++h) {
            if (m.HorsePresent[leg][h] != 1) continue;
            bool found = false;
            for (const auto& it : layout.items)
                if (it.text == m.HorseNames[leg][h] && it.page == page) found = true;
            EXPECT_TRUE(found) << leg << "/" << h;
        }
    }
    // The scratched horse 5 of leg 1: its whole line struck out (number, name, share, odds value); others not.
    const int page1 = pageOfText.at(m.LegInfoTexts[1][1].left(10));
    double y5 = -1;
    for (const auto& it : layout.items)
        if (it.text == m.HorseNames[1][5]) y5 = it.y;
    ASSERT_GE(y5, 0);
    QStringList struck;
    for (const auto& it : layout.items) {
        if (it.page == page1 && it.y == y5) {
            EXPECT_TRUE(it.strikeOut) << it.text.toStdString();
            struck << it.text;
        }
        if (it.text == m.HorseNames[1][1]) EXPECT_FALSE(it.strikeOut);
    }
    EXPECT_EQ(struck, (QStringList{QStringLiteral("5"), m.HorseNames[1][5], QString::number(m.PublicSharePercent[1][5]) + QStringLiteral(" %"),
                                   QString::number(m.OddsValues[1][5])}));

    // The PDF's own text: every page starts with the title, each leg heading on exactly one page,
    // the rows in share order with the share in " %" form.
    const QStringList pages = pdfPages();
    ASSERT_EQ(pages.size(), layout.pages);
    for (const QString& page : pages) EXPECT_TRUE(page.trimmed().startsWith(QStringLiteral("Eskilstuna")));
    for (int leg = 1; leg <= 7; ++leg) {
        int count = 0;
        for (const QString& page : pages) count += page.count(QStringLiteral("Lopp %1 Bro").arg(leg + 3));
        EXPECT_EQ(count, 1) << leg;
    }
    const QString first = pages.first();
    EXPECT_TRUE(first.contains(QStringLiteral("Streck")));
    EXPECT_TRUE(first.contains(QStringLiteral("Odds")));
    EXPECT_FALSE(first.contains(QStringLiteral("Poäng")));
    EXPECT_TRUE(first.contains(QStringLiteral("13 %")));
    EXPECT_LT(first.indexOf(QStringLiteral("1 Dansa Flyt")), first.indexOf(QStringLiteral("2 Vind Stjärna")));
}

TEST_F(PrintTest, HeaderBoldForItsFirstTenCharactersOnly) {
    ASSERT_TRUE(ImportPastedGamePage(m, startListFixture("firefox.txt")));
    m.LegInfoTexts[2][1] = QStringLiteral("Tio tecken");  // exactly ten
    const startlist::PrintLayout layout = startlist::LayOutStartListPrint(m, *pdf, fontOf(8), {true, true, true});
    QStringList bold, rest;
    for (const auto& it : layout.items) {
        if (it.bold) bold << it.text;
        if (it.text == QStringLiteral("verdivisionen  1640")) rest << it.text;
    }
    EXPECT_EQ(bold.size(), 7);
    EXPECT_TRUE(bold.contains(QStringLiteral("Tio tecken")));
    EXPECT_TRUE(bold.contains(QStringLiteral("Lopp 4 Sil")));
    EXPECT_EQ(rest.size(), 5);  // legs 1 and 3..6 in normal type (leg 7 is "Lopp 10 Si" + "lverdivisionen  1640")
}

TEST_F(PrintTest, TooLargeAFontStartsNoPrintJob) {
    ASSERT_TRUE(ImportPastedGamePage(m, startListFixture("chrome_popular.txt")));
    dialogs.clear();
    chooseFont(40);
    printInto(QStringLiteral("lista.pdf"));
    EXPECT_EQ(dialogs.texts(Kind::Notice), QStringList{startlist::kMsgDoesNotFit});
    EXPECT_FALSE(QFile::exists(pdfPath()));
}

// With no printer installed "Skriv ut" prints where the current printer
// does: with none chosen the print dialog opens first, where "Avbryt" prints
// nothing and says nothing; the PDF printer chosen there, the printout asks
// for its file. A later printout asks for its own file, proposing that one,
// and replaces it only when the user agrees.
struct PrintWithoutPrinter : WindowTest<> {};

TEST_F(PrintWithoutPrinter, SkrivUtAsksForEachPdfFileOnceThePrinterIsChosen) {
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) GTEST_SKIP() << "a printer is installed here";
    createWindows();
    auto* w = windows->as<StartListWindow>("Data");
    ASSERT_TRUE(ImportPastedGamePage(m, startListFixture("chrome_popular.txt")));
    dialogs.clear();
    auto skrivUt = [&] { WindowTest::click<QAbstractButton>(w, QStringLiteral("Button13")); };
    skrivUt();
    EXPECT_EQ(printDialogs, 1);
    EXPECT_TRUE(dialogs.log.empty());

    QTemporaryDir dir;
    const QString pdf = dir.path() + QStringLiteral("/lista.pdf");
    int chosen = 0;
    printer().printDialog = [&](QPrintDialog& d) {
        d.printer()->setOutputFormat(QPrinter::PdfFormat);
        ++chosen;
        return true;
    };
    printTo(pdf);
    skrivUt();
    const QByteArray first = readBytes(pdf);
    EXPECT_TRUE(first.startsWith("%PDF-"));
    EXPECT_EQ(dialogs.allTexts(), QStringList{QStringLiteral("Spara som pdf-fil")});

    dialogs.fonts.push_back(fontOf(12));
    WindowTest::click<QAbstractButton>(w, QStringLiteral("Button14"));
    dialogs.clear();
    printTo(pdf);  // and "Nej" to replacing it
    skrivUt();
    EXPECT_EQ(dialogs.allTexts(), (QStringList{QStringLiteral("Spara som pdf-fil"), QStringLiteral("Ska filen lista.pdf skrivas över?")}));
    EXPECT_EQ(dialogs.fileRequests.back().fileName, pdf);
    EXPECT_EQ(readBytes(pdf), first);

    printTo(pdf);
    dialogs.answers.push_back(true);
    skrivUt();
    const QByteArray second = readBytes(pdf);
    EXPECT_TRUE(second.startsWith("%PDF-"));
    EXPECT_NE(second, first);
    EXPECT_EQ(chosen, 1);
}
