// A build that stores no system still shows what its road writes on the
// main window: the rows stored ("0 rader"), "0 kup." where the builder
// writes it, and the price of no rows. The rows before reduction
// ("LRaderoreduc") belong to the system on show: they come, stay and go with
// it, and the file keeps them.

#include "model/Model.h"
#include "shell/ui/MainWindow.h"

#include "TestEnv.h"
#include "WindowTest.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using Kind = RecordingDialogs::Kind;

namespace {

struct NothingStoredRoads : WindowTest<> {
    using WindowTest::dialogs;
    using WindowTest::find;

    MainWindow* main = nullptr;
    ToolWindow* smart = nullptr;
    ToolWindow* startNumbers = nullptr;
    ToolWindow* others = nullptr;
    QTemporaryDir dir;

    NothingStoredRoads() {
        createWindows();
        main = windows->as<MainWindow>("D75a");
        smart = windows->get(QStringLiteral("ReduceraF"));
        startNumbers = windows->get(QStringLiteral("Radvillkor"));
        others = windows->get(QStringLiteral("Ovrigavillkor"));
        EXPECT_TRUE(dir.isValid());
    }

    QString mainText(const char* label) const { return main->label(QString::fromLatin1(label))->text(); }
    // "LabelRadantal", "LabelKup", "Prisrader", "LRaderoreduc".
    QStringList mainTexts() const {
        return {mainText("LabelRadantal"), mainText("LabelKup"), mainText("Prisrader"), mainText("LRaderoreduc")};
    }
    void mainClick(const char* button) { click<QPushButton>(main, QString::fromLatin1(button)); }
    void mainBox(const char* name) { QTest::mouseClick(find<QCheckBox>(main, QString::fromLatin1(name)), Qt::LeftButton); }
    // Start numbers 1..n of every leg ranked A on the main window's grid.
    void rankA(int n) {
        for (int leg = 1; leg <= 7; ++leg)
            for (int h = 1; h <= n; ++h)
                QTest::mousePress(find<QLabel>(main, QStringLiteral("R%1%2%3").arg(leg).arg(1).arg(h, 2, 10, QLatin1Char('0'))),
                                  Qt::LeftButton);
    }
    void startNumberClick(const char* name) { click(startNumbers, QString::fromLatin1(name)); }
    void otherClick(const QString& name) { click(others, name); }

    // "Par, triss . . ." with every number of odd start numbers banned: no
    // row passes.
    void noRowPasses() {
        mainClick("Button17");  // which ticks its switch
        for (int k = 0; k <= 7; ++k) otherClick(QStringLiteral("LU%1").arg(k));
    }
    // Start number 1 in leg 1 required by start-number condition 1, and no
    // start number twice in a row: 5040 rows in 2520 coupons.
    void rowsThatAllDiffer() {
        mainClick("Button16");  // "Startnr, kusk", which ticks its switch
        QTest::mousePress(find<QLabel>(startNumbers, QStringLiteral("v1a11")), Qt::LeftButton);
        startNumberClick("v10");
        mainClick("Button17");  // "Par, triss . . .", which ticks its switch
        for (int k = 2; k <= 7; ++k) otherClick(QStringLiteral("LL%1").arg(k));
    }

    // ---- The smart-reduction window
    void openSmart() {
        mainClick("Bereknaerader");  // "Smart reducering"
        ASSERT_TRUE(smart->isVisible());
    }
    void smartPress(const char* button) { click<QPushButton>(smart, QString::fromLatin1(button)); }
    // "Nytt", the count in "Antal rader:", then "Konstruera system".
    void constructNew(int rows) {
        click<QRadioButton>(smart, QStringLiteral("RBNyttNy"));
        typeThenLeave(find<QLineEdit>(smart, QStringLiteral("Editradantal")), QString::number(rows));
        smartPress("Konstrueraknapp");
    }

    // ---- Files
    QString save(const QString& name) {
        const QString path = dir.filePath(name);
        dialogs.files.push_back(path);
        mainClick("Button9");  // "Spara system"
        return path + QStringLiteral(".V75");
    }
    void load(const QString& file) {
        dialogs.files.push_back(file);
        mainClick("Button8");  // "Hämta system"
    }
    static QStringList fileLines(const QString& file) { return QString::fromLatin1(readBytes(file)).split(QStringLiteral("\r\n")); }
    // The first line in which two files differ, with its number; empty when
    // they are the same byte for byte.
    static QString firstDifference(const QString& a, const QString& b) {
        if (readBytes(a) == readBytes(b)) return {};
        const QStringList x = fileLines(a), y = fileLines(b);
        for (qsizetype i = 0; i < std::max(x.size(), y.size()); ++i)
            if (x.value(i) != y.value(i)) return QStringLiteral("line %1: %2 / %3").arg(i + 1).arg(x.value(i), y.value(i));
        return QStringLiteral("the same lines, other bytes");
    }
    // Line `n` (from 1) of a file.
    static QString fileLine(const QString& file, int n) {
        return QString::fromLatin1(readBytes(file)).split(QStringLiteral("\r\n")).value(n - 1);
    }
};

// ---------------------------------------------------------------------------
// Every build that ends with no system stored, after a system was on show.

struct NothingStoredRoad {
    const char* id;
    const char* game;
    int ranked;                                // start numbers 1..ranked of every leg ranked A
    void (*conditions)(NothingStoredRoads&);  // before the first build
    void (*emptied)(NothingStoredRoads&);     // what leaves no row to store
    void (*build)(NothingStoredRoads&);
    QString error;      // the build's own message, if any
    QStringList shown;  // "LabelRadantal", "LabelKup", "Prisrader", "LRaderoreduc"
};

void PrintTo(const NothingStoredRoad& r, std::ostream* os) { *os << r.id; }

struct ABuildThatStoresNothing : NothingStoredRoads, ::testing::WithParamInterface<NothingStoredRoad> {};

void noConditions(NothingStoredRoads&) {}
void rowsThatAllDiffer(NothingStoredRoads& t) { t.rowsThatAllDiffer(); }
void startNumberOneRequired(NothingStoredRoads& t) {
    t.mainClick("Button16");  // "Startnr, kusk", which ticks its switch
    QTest::mousePress(t.find<QLabel>(t.startNumbers, QStringLiteral("v1a11")), Qt::LeftButton);
    t.startNumberClick("v10");
}

void nejPaAlla(NothingStoredRoads& t) {
    t.dialogs.answers = {true};
    t.mainClick("Allanej");  // "Nej på alla", "Ja"
}
void everyRowFailsAnOtherCondition(NothingStoredRoads& t) { t.noRowPasses(); }
// Condition 1 emptied by its "Radera": start number 1 in leg 1 no longer
// required.
void conditionOneErased(NothingStoredRoads& t) { t.startNumberClick("Button8"); }

void flerkupongsystem(NothingStoredRoads& t) { t.mainClick("Berekna"); }
void otherWindowsCount(NothingStoredRoads& t) { t.otherClick(QStringLiteral("Button3")); }      // "Beräkna radantal"
void startNumberWindowsCount(NothingStoredRoads& t) { t.startNumberClick("Button3"); }          // "Beräkna radantal"

const QString kOverRows = QStringLiteral("Över 1 000 000 rader.  AVBRYT!");
const QString kOverCoupons = QStringLiteral("Över 5 500 kuponger.  AVBRYT!");

const NothingStoredRoad kRoads[] = {
    // No combination left: the multi-coupon builder writes "0 kup.".
    {"NejPaAlla_V75", "v75", 3, noConditions, nejPaAlla, flerkupongsystem, {}, {"0 rader", "0 kup.", "0,00 kr", ""}},
    {"NejPaAlla_RA75", "ra75", 3, noConditions, nejPaAlla, flerkupongsystem, {}, {"0 rader", "0 kup.", "0 kr", ""}},
    // No row passes the conditions: the engine counted none.
    {"NoRow_Flerkupongsystem_V75", "v75", 3, noConditions, everyRowFailsAnOtherCondition, flerkupongsystem, {},
     {"0 rader", "", "0,00 kr", "0"}},
    {"NoRow_BeraknaRadantal_RA75", "ra75", 3, noConditions, everyRowFailsAnOtherCondition, otherWindowsCount, {},
     {"0 rader", "", "0 kr", "0"}},
    // A limit stops the build: it shows the rows stored and their price,
    // whichever button started it; the rows counted stay as those before
    // reduction.
    {"OverCoupons_Flerkupongsystem_RA75", "ra75", 8, rowsThatAllDiffer, conditionOneErased, flerkupongsystem, kOverCoupons,
     {"0 rader", "", "0 kr", "40320"}},
    {"OverRows_Flerkupongsystem_V75", "v75", 8, startNumberOneRequired, conditionOneErased, flerkupongsystem, kOverRows,
     {"0 rader", "", "0,00 kr", "2097152"}},
    {"OverCoupons_BeraknaRadantal_V75", "v75", 8, rowsThatAllDiffer, conditionOneErased, startNumberWindowsCount,
     kOverCoupons, {"0 rader", "", "0,00 kr", "40320"}},
};

TEST_P(ABuildThatStoresNothing, ShowsTheRowsStoredAndWhatItsRoadWrites) {
    const NothingStoredRoad& road = GetParam();
    m.GameType = QString::fromLatin1(road.game);
    rankA(road.ranked);
    road.conditions(*this);
    mainClick("Berekna");  // a system on show first
    ASSERT_TRUE(mainText("LabelKup").endsWith(QLatin1String(" kup."))) << mainText("LabelKup").toStdString();
    ASSERT_NE(mainText("LabelKup"), QStringLiteral("0 kup."));

    road.emptied(*this);
    for (int twice = 1; twice <= 2; ++twice) {
        SCOPED_TRACE(twice);
        dialogs.clear();
        road.build(*this);
        EXPECT_EQ(dialogs.texts(Kind::Error), road.error.isEmpty() ? QStringList{} : QStringList{road.error});
        EXPECT_EQ(mainTexts(), road.shown);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryRoad, ABuildThatStoresNothing, ::testing::ValuesIn(kRoads),
                         [](const ::testing::TestParamInfo<NothingStoredRoad>& info) { return std::string(info.param.id); });

// ---------------------------------------------------------------------------
// "Nytt" that draws no row before "Avbryt" shows its none, beside the rows
// the coupon system had before it was reduced.

TEST_F(NothingStoredRoads, NyttThatDrawsNoRowShowsNoneBesideTheRowsBeforeReduction) {
    rankA(3);
    noRowPasses();
    mainBox("Vlkovrigt");  // the switch off: the coupon system has every row
    mainClick("Berekna");
    ASSERT_EQ(mainTexts(), (QStringList{"2187 rader", "1 kup.", "2187 kr", "2187"}));

    dialogs.answers = {true};  // "Kupongerna raderas"
    openSmart();
    EXPECT_EQ(mainTexts(), (QStringList{"", "", "", "2187"}));
    auto* ovrigt = find<QCheckBox>(smart, QStringLiteral("CBovrigt"));
    if (!ovrigt->isChecked()) QTest::mouseClick(ovrigt, Qt::LeftButton);  // no drawn row passes
    smartPress("Button6");  // equal points
    QTimer::singleShot(60, smart, [this] { smartPress("KnAvbryt"); });
    constructNew(4);
    EXPECT_EQ(mainTexts(), (QStringList{"0 rader", "0 kup.", "", "2187"}));
    EXPECT_EQ(find<QLabel>(smart, QStringLiteral("LRader"))->text(), QStringLiteral("0"));
}

// ---------------------------------------------------------------------------
// The rows before reduction stand beside the system they belong to: the
// coupon system, the single rows drawn from it, its file; they go with it.

TEST_F(NothingStoredRoads, TheRowsBeforeReductionComeAndGoWithTheSystem) {
    // A start list, so that the file keeps the coupon system's shares beside the rows.
    QGuiApplication::clipboard()->setText(startListFixture(QStringLiteral("chrome_popular.txt")));
    click<QPushButton>(windows->get(QStringLiteral("Data")), QStringLiteral("Button6"));  // "Läs in startlistor"
    ASSERT_EQ(m.StartListImported, 1);
    dialogs.clear();
    rankA(3);
    mainClick("Berekna");
    ASSERT_EQ(mainText("LRaderoreduc"), QStringLiteral("2187"));

    dialogs.answers = {true};  // "Kupongerna raderas"
    openSmart();
    smartPress("Button6");  // equal points
    constructNew(21);
    ASSERT_EQ(mainText("LabelRadantal"), QStringLiteral("21 rader"));
    EXPECT_EQ(mainText("LRaderoreduc"), QStringLiteral("2187"));

    // The file keeps them (block 4, after 5 lines of header and 315 of
    // shares), and a load shows them and saves the same file.
    const QString first = save(QStringLiteral("forsta"));
    EXPECT_EQ(fileLine(first, 321), QStringLiteral("2187"));
    QTest::mousePress(find<QLabel>(main, QStringLiteral("R1101")), Qt::LeftButton);  // a rank taken: the rows go
    EXPECT_EQ(mainTexts(), (QStringList{"", "", "", ""}));
    load(first);
    EXPECT_EQ(mainText("LabelRadantal"), QStringLiteral("21 rader"));
    EXPECT_EQ(mainText("LRaderoreduc"), QStringLiteral("2187"));
    const QString second = save(QStringLiteral("andra"));
    EXPECT_EQ(firstDifference(first, second), QString());
}

}  // namespace
