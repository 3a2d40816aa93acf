// The grading is one result with one stamp: it stands while everything it
// read holds what it read (the system on show, the winners, the scratched
// horses, the payouts and, where a scratched horse was replaced, the reserve
// settings and the priority order), and goes at once when one of them
// changes. Everything drawn from it goes with it: the counts, winnings and
// coupon list of "Rätta", "Nästa avd", "Textfil" and "Skriv". Each road runs
// through the real windows with "Rätta" and "Nästa avd" left open.

#include "grading/Grading.h"
#include "model/Model.h"
#include "model/SystemOnShow.h"
#include "shell/ui/MainWindow.h"

#include "MainWindowTest.h"
#include "Printers.h"
#include "SystemScenarios.h"
#include "TestEnv.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <ostream>
#include <string>

using Kind = RecordingDialogs::Kind;

namespace {

struct GradingWindows;

struct Road {
    const char* name;
    // Before the system is built: nothing, or a road's own start.
    std::function<void(GradingWindows&)> before;
    // No. 2 of leg 1, on coupons, marked scratched before the grading: it is
    // replaced, so the grading reads the reserves and the priority order.
    bool scratch;
    const char* mode;  // the reserve mode's radio button, chosen before the grading
    std::function<void(GradingWindows&)> road;
    bool kept;
};

struct GradingWindows : MainWindowTest<> {
    // For the roads, which are written outside the fixture.
    using MainWindowTest::activate;
    using MainWindowTest::chance;
    using MainWindowTest::click;
    using MainWindowTest::clickMain;
    using MainWindowTest::dialogs;
    using MainWindowTest::emptyNextLeg;
    using MainWindowTest::find;
    using MainWindowTest::grading;
    using MainWindowTest::m;
    using MainWindowTest::main;
    using MainWindowTest::nextLeg;
    using MainWindowTest::typeThenLeave;

    ToolWindow* reserves = nullptr;
    QTemporaryDir dir;

    GradingWindows() {
        reserves = window("Reservernytt");
        // Two or three ranked horses a leg: "AAB", "AB", "ABC", "A.B", "AB", "AC", "AAD".
        scenario::rankSmallField(m);
    }
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    void clickGrading(const QString& name) { click<QPushButton>(grading, name); }
    // A cell of "Rätta": "rr" winners, "st" scratched, "Turo" the priority order.
    void pressCell(const char* grid, int leg, int h) {
        const QString name = QString::fromLatin1(grid) == QStringLiteral("Turo")
                                 ? QStringLiteral("Turo%1%2").arg(leg).arg(h)
                                 : QString::fromLatin1(grid) + QStringLiteral("%1%2").arg(leg).arg(h, 2, 10, QLatin1Char('0'));
        QTest::mouseClick(find<QLabel>(grading, name), Qt::LeftButton);
    }
    // "Flerkupongsystem".
    void build() {
        dialogs.answers = {true};
        clickMain("Berekna");
        ASSERT_EQ(m.shown.CouponSystemBuilt, 1);
    }
    // The day's page copied and read in with "Läs in startlistor".
    void paste(const char* page) {
        QGuiApplication::clipboard()->setText(startListFixture(QString::fromLatin1(page)));
        click<QPushButton>(windows->get(QStringLiteral("Data")), QStringLiteral("Button6"));
        ASSERT_EQ(m.StartListImported, 1);
    }
    // "Reserver" opened from the main window; closed with "Tillbaka".
    void openReserves() {
        clickMain("Button13");
        ASSERT_TRUE(reserves->isVisible());
    }
    void closeReserves() {
        click<QPushButton>(reserves, QStringLiteral("Button5"));
        ASSERT_FALSE(reserves->isVisible());
    }
    void chooseMode(const char* radio) {
        openReserves();
        click<QRadioButton>(reserves, QString::fromLatin1(radio));
        closeReserves();
    }
    // In "Reserver", under "Vald ordning": the label of no. 3 of `leg`, in
    // slot 3, pulled 70 pixels right, into slot 6.
    void moveThirdHorse(int leg) {
        openReserves();
        QLabel* third = nullptr;
        for (int j = 1; j <= 15; ++j)
            if (QLabel* l = find<QLabel>(reserves, QStringLiteral("R%1%2").arg(leg).arg(j)); l->text() == QStringLiteral("3"))
                third = l;
        ASSERT_NE(third, nullptr);
        const QPoint start(8, 8), origin = third->pos();
        QTest::mousePress(third, Qt::LeftButton, {}, start);
        for (int step = 1; step <= 10; ++step) QTest::mouseMove(third, start + QPoint(7 * step, 0) - (third->pos() - origin));
        QTest::mouseRelease(third, Qt::LeftButton, {}, start + QPoint(70, 0) - (third->pos() - origin));
        closeReserves();
        ASSERT_EQ(m.ReserveOrder[leg][6], 3);
    }
    // Start number 1 won legs 1..legs, no leg after them has a winner.
    void setWinners(int legs) {
        for (int leg = 1; leg <= 7; ++leg) {
            const int wanted = leg <= legs ? 1 : 0;
            if (m.CorrectRow[leg] != wanted) pressCell("rr", leg, wanted != 0 ? wanted : m.CorrectRow[leg]);
        }
    }
    // "Rätta" on the main window, the winners of legs 1..3, a horse
    // scratched when asked, the payouts, "Rätta"; then "Nästa avd".
    void gradeAndOpenNextLeg(bool scratch) {
        clickMain("Button5");
        ASSERT_TRUE(grading->isVisible());
        activate(grading);
        setWinners(3);
        if (scratch) pressCell("st", 1, 2);
        typeThenEnter(find<QLineEdit>(grading, QStringLiteral("Utd6Edit")), QStringLiteral("250"));
        typeThenEnter(find<QLineEdit>(grading, QStringLiteral("Utd5Edit")), QStringLiteral("20"));
        clickGrading(QStringLiteral("Button1"));  // "Rätta"
        ASSERT_TRUE(find<QPushButton>(grading, QStringLiteral("Knappnesta"))->isEnabled());
        clickGrading(QStringLiteral("Knappnesta"));
        ASSERT_TRUE(nesta->isVisible());
        activate(main);
    }
    // Every text of "Rätta" that a grading writes, where it is not empty.
    QStringList gradingOnShow() const {
        QStringList shown;
        auto add = [&](const QString& name) {
            const QString t = find<QLabel>(grading, name)->text();
            if (!t.isEmpty()) shown << name + QLatin1Char('=') + t;
        };
        for (int k = 7; k >= 0; --k) add(QStringLiteral("N%1rett").arg(k));
        for (int k = 7; k >= 5; --k) add(QStringLiteral("Vinst%1Edit").arg(k));
        add(QStringLiteral("VinstSummaEdit"));
        if (find<QLabel>(grading, QStringLiteral("Visaantal"))->isVisible()) add(QStringLiteral("Visaantal"));
        if (find<QLabel>(grading, QStringLiteral("Reservin"))->isVisible()) shown << QStringLiteral("Reservin");
        if (find<QPushButton>(grading, QStringLiteral("Knappnesta"))->isEnabled()) shown << QStringLiteral("Knappnesta");
        const auto* list = find<QTableWidget>(grading, QStringLiteral("Rettlista"));
        for (int r = 1; r < list->rowCount(); ++r)
            for (int col = 0; col < 4; ++col)
                if (const QTableWidgetItem* item = list->item(r, col); item && !item->text().isEmpty())
                    shown << QStringLiteral("Rettlista[%1,%2]=").arg(r).arg(col) + item->text();
        return shown;
    }
};

struct GradingFollows : GradingWindows, testing::WithParamInterface<Road> {};

void PrintTo(const Road& road, std::ostream* os) { *os << road.name; }

const Road kRoads[] = {
    // The grading's own inputs, on its own window.
    {"a winner cell clicked in \"Rätta\"", {}, false, "ResI", [](GradingWindows& t) { t.pressCell("rr", 4, 1); }, false},
    {"a scratched cell clicked", {}, false, "ResI", [](GradingWindows& t) { t.pressCell("st", 5, 3); }, false},
    {"a priority box clicked, a scratched horse replaced", {}, true, "ResI",
     [](GradingWindows& t) { t.pressCell("Turo", 1, 1); }, false},
    {"a priority box clicked, no horse scratched", {}, false, "ResI",
     [](GradingWindows& t) { t.pressCell("Turo", 1, 1); }, true},
    // Only the legs where a scratched horse was met, every position for coupons.
    {"a priority box of another leg clicked, a scratched horse replaced", {}, true, "ResI",
     [](GradingWindows& t) { t.pressCell("Turo", 2, 1); }, true},
    {"a priority box past position 8 clicked, a scratched horse on a coupon replaced", {}, true, "ResI",
     [](GradingWindows& t) { t.pressCell("Turo", 1, 9); }, false},
    {"a payout typed in \"Rätta\" and not left", {}, false, "ResI",
     [](GradingWindows& t) {
         QLineEdit* e = t.find<QLineEdit>(t.grading, QStringLiteral("Utd6Edit"));
         e->setFocus();
         QTest::keyClick(e, Qt::Key_Backspace);
     },
     false},
    {"another payout typed in \"Chans\" and left", {}, false, "ResI",
     [](GradingWindows& t) {
         t.clickMain("Button27");
         t.typeThenLeave(t.find<QLineEdit>(t.chance, QStringLiteral("Utd6Edit")), QStringLiteral("300"));
     },
     false},
    {"the same payout typed in \"Chans\" and left", {}, false, "ResI",
     [](GradingWindows& t) {
         t.clickMain("Button27");
         t.typeThenLeave(t.find<QLineEdit>(t.chance, QStringLiteral("Utd6Edit")), QStringLiteral("250"));
     },
     true},
    // The reserve settings, on the modal "Reserver" with "Rätta" open behind it.
    {"\"Vald ordning\" chosen in \"Reserver\", a scratched horse replaced", {}, true, "ResI",
     [](GradingWindows& t) {
         t.openReserves();
         t.click<QRadioButton>(t.reserves, QStringLiteral("ResV"));
         // At once, with "Reserver" still open.
         EXPECT_TRUE(t.gradingOnShow().isEmpty());
         EXPECT_EQ(t.nextLeg(), GradingWindows::emptyNextLeg());
         t.closeReserves();
     },
     false},
    {"\"Vald ordning\" chosen in \"Reserver\", no horse scratched", {}, false, "ResI",
     [](GradingWindows& t) { t.chooseMode("ResV"); }, true},
    {"\"Reserver\" opened and closed, no reserves", {}, true, "ResI",
     [](GradingWindows& t) {
         t.openReserves();
         t.closeReserves();
     },
     true},
    {"a horse of leg 1 moved in \"Vald ordning\"", {}, true, "ResV", [](GradingWindows& t) { t.moveThirdHorse(1); },
     false},
    {"a horse of another leg moved in \"Vald ordning\"", {}, true, "ResV", [](GradingWindows& t) { t.moveThirdHorse(2); },
     true},
    {"a fixed reserve of leg 1 changed under \"Fasta reserver\"", {}, true, "ResF",
     [](GradingWindows& t) {
         t.openReserves();
         t.find<QSpinBox>(t.reserves, QStringLiteral("FR11"))->stepBy(4);
         t.closeReserves();
     },
     false},
    {"a fixed reserve of another leg changed under \"Fasta reserver\"", {}, true, "ResF",
     [](GradingWindows& t) {
         t.openReserves();
         const int before = t.m.FixedReserves[2][1];
         t.find<QSpinBox>(t.reserves, QStringLiteral("FR21"))->stepBy(4);
         t.closeReserves();
         ASSERT_NE(t.m.FixedReserves[2][1], before);
     },
     true},
    // The system on show.
    {"\"Flerkupongsystem\"", {}, false, "ResI", [](GradingWindows& t) { t.build(); }, false},
    {"a rank given on the main window", {}, false, "ResI",
     [](GradingWindows& t) { QTest::mousePress(t.find<QLabel>(t.main, QStringLiteral("R1201")), Qt::LeftButton); }, false},
    {"\"Spara system\"", {}, false, "ResI",
     [](GradingWindows& t) {
         t.dialogs.files.push_back(t.path("system.V75"));
         t.clickMain("Button9");
         EXPECT_EQ(t.m.shown.SystemSaved, 1);
     },
     true},
    {"\"Spara omgången\"", {}, true, "ResI",
     [](GradingWindows& t) {
         t.dialogs.files.push_back(t.path("omgang.V75"));
         t.clickGrading(QStringLiteral("Button9"));
         EXPECT_EQ(t.m.shown.RoundSaved, 1);
     },
     true},
    {"the same page pasted again", [](GradingWindows& t) { t.paste("chrome_popular.txt"); }, false, "ResI",
     [](GradingWindows& t) { t.paste("chrome_popular.txt"); }, true},
    // Activations.
    {"another window activated", {}, false, "ResI",
     [](GradingWindows& t) {
         t.chance->show();
         GradingWindows::activate(t.chance);
         GradingWindows::activate(t.main);
     },
     true},
    {"\"Rätta\" activated", {}, false, "ResI", [](GradingWindows& t) { GradingWindows::activate(t.grading); }, false},
    {"\"Rätta\" on the main window", {}, false, "ResI", [](GradingWindows& t) { t.clickMain("Button5"); }, false},
};

}  // namespace

TEST_P(GradingFollows, AndEverythingDrawnFromItWithIt) {
    const Road& road = GetParam();
    ASSERT_TRUE(dir.isValid());
    if (road.before) road.before(*this);
    chooseMode(road.mode);
    build();
    gradeAndOpenNextLeg(road.scratch);
    const QStringList graded = gradingOnShow();
    const QStringList figures = nextLeg();
    ASSERT_TRUE(graded.contains(QStringLiteral("Knappnesta")));
    ASSERT_EQ(graded.contains(QStringLiteral("Reservin")), road.scratch);
    ASSERT_EQ(figures[0], QStringLiteral("Antal rader med %1 rätt efter 4 avd.").arg(m.grading.BestCorrectCount + 1));

    dialogs.clear();
    road.road(*this);
    ASSERT_TRUE(grading->isVisible());
    ASSERT_TRUE(nesta->isVisible());
    EXPECT_EQ(grading::GradingDone(m), road.kept);
    EXPECT_EQ(gradingOnShow(), road.kept ? graded : QStringList());
    EXPECT_EQ(nextLeg(), road.kept ? figures : emptyNextLeg());

    // "Textfil" and "Skriv" write and print only a grading on show.
    dialogs.clear();
    const QString file = path("resultat.txt");
    dialogs.files.push_back(file);
    clickGrading(QStringLiteral("Button7"));  // "Textfil"
    clickGrading(QStringLiteral("Button3"));  // "Skriv", its print dialog cancelled
    EXPECT_EQ(QFile::exists(file), road.kept);
    const QStringList refused{"Rätta innan resultatet kan sparas.", "Rätta innan resultatet kan skrivas ut."};
    EXPECT_EQ(dialogs.texts(Kind::Notice), road.kept ? QStringList() : refused);
}

INSTANTIATE_TEST_SUITE_P(Roads, GradingFollows, testing::ValuesIn(kRoads), [](const auto& info) {
    std::string name;
    for (const char* c = info.param.name; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return std::to_string(info.index) + "_" + name;
});

namespace {
using NextLegFigures = GradingWindows;
}  // namespace

// "Nästa avd" left open shows figures only beside a grading on show, counted
// from the inputs in force: never the new winners with the best count of a
// grading that went, nor the next leg of an older grading.
TEST_F(NextLegFigures, StandOnlyBesideAGradingOnShow) {
    chooseMode("ResI");
    build();
    gradeAndOpenNextLeg(false);
    const QStringList afterThree = nextLeg();
    ASSERT_NE(afterThree[1], QString());  // no. 1 is ranked in leg 4

    // The winner of leg 4 given: the grading went, and with it the figures.
    pressCell("rr", 4, 1);
    EXPECT_EQ(nextLeg(), emptyNextLeg());
    // "Rätta" again: the figures of the new grading, as an opening shows them.
    clickGrading(QStringLiteral("Button1"));
    const QStringList afterFour = nextLeg();
    EXPECT_EQ(afterFour[0], QStringLiteral("Antal rader med %1 rätt efter 5 avd.").arg(m.grading.BestCorrectCount + 1));
    nesta->hide();
    clickGrading(QStringLiteral("Knappnesta"));
    EXPECT_EQ(nextLeg(), afterFour);

    // A gap in the winners (leg 6 given, leg 5 not): "Rätta" leaves no next
    // leg, so no figures, and "Nästa avd" stays disabled.
    pressCell("rr", 6, 1);
    clickGrading(QStringLiteral("Button1"));
    EXPECT_TRUE(grading::GradingDone(m));
    EXPECT_FALSE(find<QPushButton>(grading, QStringLiteral("Knappnesta"))->isEnabled());
    EXPECT_EQ(nextLeg(), emptyNextLeg());
    activate(nesta);
    EXPECT_EQ(nextLeg(), emptyNextLeg());

    // The system goes (a rank taken); legs 1..3 graded again with no system
    // on show: every ranked horse of leg 4 (no. 1 A, no. 3 B) shows 0, the
    // others nothing.
    activate(main);
    QTest::mousePress(find<QLabel>(main, QStringLiteral("R1201")), Qt::LeftButton);
    ASSERT_EQ(m.shown.CouponSystemBuilt, 0);
    setWinners(3);
    clickGrading(QStringLiteral("Button1"));
    ASSERT_TRUE(find<QPushButton>(grading, QStringLiteral("Knappnesta"))->isEnabled());
    QStringList none = emptyNextLeg();
    none[0] = QStringLiteral("Antal rader med 1 rätt efter 4 avd.");
    none[1] = none[3] = QStringLiteral("0");
    EXPECT_EQ(nextLeg(), none);

    // A grading of no rows read no ranks: a rank given keeps it, and the 0s
    // follow the horses ranked (no. 2 now a C in leg 4).
    QTest::mousePress(find<QLabel>(main, QStringLiteral("R4302")), Qt::LeftButton);
    ASSERT_EQ(m.HorseRanks[4].b[0][2], 3);
    EXPECT_TRUE(grading::GradingDone(m));
    none[2] = QStringLiteral("0");
    EXPECT_EQ(nextLeg(), none);
}

// With no system on show, "Nästa avd" shows 0 under every ranked horse of
// the next leg at each activation, whatever grading went before, and keeps
// them, on the horses ranked, until a system comes on show.
TEST_F(NextLegFigures, ShowZerosAtEachActivationWithNoSystemOnShow) {
    chooseMode("ResI");
    build();
    gradeAndOpenNextLeg(false);
    const QStringList figures = nextLeg();
    ASSERT_NE(figures[1], QStringLiteral("0"));  // rows hold no. 1 of leg 4

    // The system goes (a rank taken), and the grading and its figures with it.
    QTest::mousePress(find<QLabel>(main, QStringLiteral("R1201")), Qt::LeftButton);
    ASSERT_FALSE(SystemOnShow(m));
    EXPECT_EQ(nextLeg(), emptyNextLeg());

    // Activated (from "Rätta", as the main window's activation is shared by
    // the window): no system has no rows through any horse of leg 4 (no. 1
    // A, no. 3 B), under the heading of the last grading.
    activate(grading);
    activate(nesta);
    QStringList none = emptyNextLeg();
    none[0] = figures[0];
    none[1] = none[3] = QStringLiteral("0");
    EXPECT_EQ(nextLeg(), none);
    // A winner given changes none of that; a horse ranked in leg 4 gets its 0.
    activate(main);
    pressCell("rr", 5, 1);
    EXPECT_EQ(nextLeg(), none);
    QTest::mousePress(find<QLabel>(main, QStringLiteral("R4302")), Qt::LeftButton);
    none[2] = QStringLiteral("0");
    EXPECT_EQ(nextLeg(), none);

    // A system on show, not graded: nothing, activated or not.
    build();
    EXPECT_EQ(nextLeg(), emptyNextLeg());
    activate(grading);
    activate(nesta);
    EXPECT_EQ(nextLeg(), emptyNextLeg());
}
