// The stake of one bet read wherever it shows, through the real windows: the
// main window's price, the print window's coupon fee and the stake line of
// the printout, along the roads that change the rows or the game under them
// (a smart reduction after an odd V75 system, the day's page pasted under a
// built system, "Utöka till"). Each is the rows on show at the game's row price.

#include "model/CouponFees.h"
#include "model/Model.h"
#include "output/ui/PrintWindow.h"
#include "ranking/RankRecount.h"
#include "shell/ui/MainWindow.h"

#include "PrintFixture.h"
#include "RankMarks.h"
#include "WindowTest.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

#include <string>
#include <vector>

namespace {

enum class Step {
    Multi,      // "Flerkupongsystem": 3 horses a leg, 2187 rows
    Smart301,   // "Smart reducering", "Nytt", 301 rows
    Smart300,   // "Nytt", 300 rows
    Extend400,  // "Utöka till" 400 rows
    Paste,      // the day's page pasted: the game becomes RA75
};

struct Expect {
    Step step;
    const char* game;   // the game after the step
    const char* price;  // the main window's price label
    int stakeOre;       // the printed stake
};

struct Road {
    const char* name;
    const char* game;  // the game the road starts in
    std::vector<Expect> steps;
};

void PrintTo(const Road& r, std::ostream* os) { *os << r.name; }

class StakeRoads : public WindowTest<>, public ::testing::WithParamInterface<Road> {
protected:
    MainWindow* main = nullptr;
    ToolWindow* smart = nullptr;
    PrintWindow* print = nullptr;
    PdfCopies pdf;
    int copy = 0;

    StakeRoads() {
        createWindows();
        main = windows->as<MainWindow>(QStringLiteral("D75a"));
        smart = windows->get(QStringLiteral("ReduceraF"));
        print = windows->as<PrintWindow>(QStringLiteral("Skriva"));
        choosePdfPrinter();
        QPrinter& p = printer().printer();
        p.setPageSize(pdf.pageSize);
        p.setPageMargins(QMarginsF(0, 0, 0, 0));
        p.setResolution(300);
        // Horses 1, 2 and 3 of every leg ranked A, B and C: 2187 rows.
        for (int leg = 1; leg <= 7; ++leg)
            for (int h = 1; h <= 3; ++h) setHorseRank(m, leg, h, h);
        RecountRankState(m);
    }

    void clickMain(const char* name) { click<QPushButton>(main, QString::fromLatin1(name)); }
    void clickSmart(const char* name) { click<QAbstractButton>(smart, QString::fromLatin1(name)); }
    QString mainText(const char* name) { return find<QLabel>(main, QString::fromLatin1(name))->text(); }
    void typeInSmart(const char* edit, const QString& typed) {
        auto* e = find<QLineEdit>(smart, QString::fromLatin1(edit));
        e->selectAll();
        e->del();
        QTest::keyClicks(e, typed);
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(e, &out);
    }

    void smartReduction(int rows, bool extend) {
        dialogs.answers = {true};  // "Kupongerna raderas. Är det OK?    ", when asked
        clickMain("Bereknaerader");
        ASSERT_TRUE(smart->isVisible());
        clickSmart("Button6");  // "Neutral"
        clickSmart(extend ? "RadioButton2" : "RBNyttNy");
        typeInSmart("Editradantal", QString::number(rows));
        clickSmart("Konstrueraknapp");
        ASSERT_EQ(m.shown.RowCount, rows);
        ASSERT_EQ(m.shown.SingleRowsPresent, 1);
        smart->hide();
    }

    void run(Step step) {
        switch (step) {
        case Step::Multi:
            dialogs.answers = {true};  // "Enkelraderna raderas. Är det OK?    ", when asked
            clickMain("Berekna");
            ASSERT_EQ(m.shown.CouponSystemBuilt, 1);
            ASSERT_EQ(m.shown.SystemRowCount, 2187);
            break;
        case Step::Smart301: smartReduction(301, false); break;
        case Step::Smart300: smartReduction(300, false); break;
        case Step::Extend400: smartReduction(400, true); break;
        case Step::Paste: {
            QGuiApplication::clipboard()->setText(startListFixture(QStringLiteral("chrome_popular.txt")));
            click<QPushButton>(windows->get(QStringLiteral("Data")), QStringLiteral("Button6"));  // "Läs in startlistor"
            ASSERT_EQ(m.StartListImported, 1);
            break;
        }
        }
        dialogs.clear();
    }

    // The printout's stake line, "Skriv" on the print window that "Papper
    // PDF" opens, and the fee the window shows.
    QString printedStakeLine(QString& fee) {
        clickMain("Button3");  // "Papper PDF"
        EXPECT_TRUE(print->isVisible());
        fee = find<QLabel>(print, QStringLiteral("LabelAvgift"))->text();
        printTo(pdf.path(copy));
        click<QPushButton>(print, QStringLiteral("Button2"));  // "Skriv"
        const QString text = pdf.pages(copy++).join(QString());
        click<QPushButton>(print, QStringLiteral("Button4"));  // "Tillbaka"
        const QRegularExpressionMatch line = QRegularExpression(QStringLiteral("Insats: [^\\n]*")).match(text);
        return line.hasMatch() ? line.captured(0).simplified() : QString();
    }
};

// Öre as the printout writes them: whole kronor, ",50" for a half krona.
QString kronorText(int ore) { return QString::number(ore / 100) + (ore % 100 != 0 ? QStringLiteral(",50") : QString()); }

}  // namespace

TEST_P(StakeRoads, TheStakeIsTheRowsOnShowAtTheGamesRowPrice) {
    const Road& road = GetParam();
    m.GameType = QString::fromLatin1(road.game);
    for (const Expect& e : road.steps) {
        run(e.step);
        SCOPED_TRACE(std::string(road.name) + ", after step " + std::to_string(static_cast<int>(e.step)));
        ASSERT_EQ(m.GameType, QString::fromLatin1(e.game));
        EXPECT_EQ(mainText("Prisrader"), QString::fromLatin1(e.price));

        // The fee of the coupons on show, priced as the game's coupons, and
        // the stake beside it.
        const bool v75 = m.GameType == QLatin1String("v75");
        const int fee = SystemCouponFee(m, v75);
        ASSERT_GT(fee, 0);
        QString feeShown;
        const QString line = printedStakeLine(feeShown);
        EXPECT_EQ(feeShown, QStringLiteral("%1 kr").arg(fee));
        EXPECT_EQ(line, QStringLiteral("Insats: %1 kr + kup.avg. %2 kr = %3 kr")
                            .arg(kronorText(e.stakeOre))
                            .arg(fee)
                            .arg(kronorText(e.stakeOre + 100 * fee)));

        // The smart-reduction window's average a coupon, at the same row price.
        if (m.shown.SingleRowsPresent == 1) {
            const int perCoupon = m.shown.RowCount * (v75 ? 50 : 100) / m.shown.MergedCouponCount;
            EXPECT_TRUE(find<QLabel>(smart, QStringLiteral("Label21"))
                            ->text()
                            .endsWith(QStringLiteral("Medelvärde %1,%2 kr / kupong")
                                          .arg(perCoupon / 100)
                                          .arg(perCoupon % 100, 2, 10, QLatin1Char('0'))));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Roads, StakeRoads,
    ::testing::Values(
        Road{"smart after an odd V75 system, the page pasted, Utoka till",
             "v75",
             {{Step::Smart301, "v75", "150,50 kr", 15050},
              {Step::Paste, "ra75", "301", 30100},
              {Step::Smart300, "ra75", "300", 30000},
              {Step::Extend400, "ra75", "400", 40000}}},
        Road{"the same road in RA75",
             "ra75",
             {{Step::Smart301, "ra75", "301", 30100},
              {Step::Paste, "ra75", "301", 30100},
              {Step::Smart300, "ra75", "300", 30000},
              {Step::Extend400, "ra75", "400", 40000}}},
        Road{"the page pasted under a built V75 system",
             "v75",
             {{Step::Multi, "v75", "1093,50 kr", 109350},
              {Step::Paste, "ra75", "2187 kr", 218700},
              {Step::Smart301, "ra75", "301", 30100},
              {Step::Multi, "ra75", "2187 kr", 218700}}},
        Road{"V75 throughout",
             "v75",
             {{Step::Smart301, "v75", "150,50 kr", 15050},
              {Step::Extend400, "v75", "200 kr", 20000},
              {Step::Multi, "v75", "1093,50 kr", 109350},
              {Step::Smart300, "v75", "150 kr", 15000}}}),
    [](const ::testing::TestParamInfo<Road>& info) { return "Road" + std::to_string(info.index); });

// The files priced under a pasted page: the file-betting window prices its
// RA75 coupons at a krona a row and leaves the main window's stake alone, and
// the Finnish file prices the same rows at its RA75 rate.
TEST_F(StakeRoads, TheFilesPriceTheSameRowsAfterAPaste) {
    m.GameType = QStringLiteral("v75");
    run(Step::Multi);
    run(Step::Paste);
    ASSERT_EQ(mainText("Prisrader"), QStringLiteral("2187 kr"));

    clickMain("LATGfil");  // "ATG-fil"
    ToolWindow* atg = windows->get(QStringLiteral("ATGFilformny"));
    ASSERT_TRUE(atg->isVisible());
    EXPECT_EQ(find<QLabel>(atg, QStringLiteral("Pris"))->text(), QStringLiteral("Pris, alla kup. 2187 kr"));
    click<QRadioButton>(atg, QStringLiteral("RBMulti10"));
    EXPECT_EQ(find<QLabel>(atg, QStringLiteral("Pris"))->text(), QStringLiteral("Pris, alla kup. 21870 kr"));
    EXPECT_EQ(mainText("Prisrader"), QStringLiteral("2187 kr"));
    EXPECT_EQ(m.shown.StakeKronor, 2187);
    atg->close();

    clickMain("Button20");  // "V-fil"
    ToolWindow* veikkaus = windows->get(QStringLiteral("Veikkausfilform"));
    ASSERT_TRUE(veikkaus->isVisible());
    EXPECT_EQ(find<QLabel>(veikkaus, QStringLiteral("LHinta"))->text(), QStringLiteral("Järjestelmän hinta: 218,70"));
}
