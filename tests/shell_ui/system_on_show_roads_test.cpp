// The system on show comes and goes whole, by the roads a bettor takes
// through the windows: single rows that went stay gone, a count button
// stopped by a limit or left with no row shows its count and nothing of the
// system before it, "Nytt" that draws no row leaves no share of the rows it
// emptied, a construction refused by a check leaves the system on show as it
// was, and a load shows the rows it read as done.

#include "charts/ui/ChartCanvas.h"
#include "charts/ui/ChartWindow.h"
#include "charts/ui/ShareGridWindow.h"
#include "model/Model.h"
#include "shell/ui/MainWindow.h"

#include "Printers.h"
#include "TestEnv.h"
#include "WindowTest.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <tuple>
#include <vector>

using Kind = RecordingDialogs::Kind;

namespace {

using Row = std::array<int, 8>;  // the start number of legs 1..7

// What the windows show of the system on show.
struct Displays {
    QStringList main;   // "LabelRadantal", "LabelKup", "Prisrader"
    QStringList smart;  // "Klara rader:", the coupon summary, o11..o715, r11..r715
    QStringList chart;  // the widths of the bars sf11..sf715 and sr11..sr715, the labels lp11..lp715
    QStringList grid;   // the share grid's o11..o715
    bool operator==(const Displays&) const = default;
};

void PrintTo(const Displays& d, std::ostream* os) {
    *os << "main ";
    PrintTo(d.main, os);
    *os << "\nsmart ";
    PrintTo(d.smart, os);
    *os << "\nchart ";
    PrintTo(d.chart, os);
    *os << "\ngrid ";
    PrintTo(d.grid, os);
}

// True when every text reads as a share of 0.
bool noShares(const QStringList& texts) {
    return std::all_of(texts.begin(), texts.end(), [](const QString& t) {
        const QString v = t.trimmed();
        return v.isEmpty() || v == QLatin1String("0");
    });
}

struct SystemOnShowRoads : WindowTest<> {
    // For the roads of the tables below.
    using WindowTest::dialogs;
    using WindowTest::find;
    using WindowTest::windows;

    MainWindow* main = nullptr;
    ToolWindow* smart = nullptr;
    ToolWindow* startNumbers = nullptr;
    ToolWindow* others = nullptr;
    ShareGridWindow* grid = nullptr;
    ChartCanvas* canvas = nullptr;
    QTemporaryDir dir;

    SystemOnShowRoads() {
        createWindows();
        main = windows->as<MainWindow>("D75a");
        smart = windows->get(QStringLiteral("ReduceraF"));
        startNumbers = windows->get(QStringLiteral("Radvillkor"));
        others = windows->get(QStringLiteral("Ovrigavillkor"));
        grid = windows->as<ShareGridWindow>("Procent");
        canvas = windows->as<ChartWindow>("Grafik")->canvas();
        EXPECT_TRUE(dir.isValid());
    }

    // ---- The main window
    QString mainText(const char* label) const { return main->label(QString::fromLatin1(label))->text(); }
    QStringList mainTexts() const { return {mainText("LabelRadantal"), mainText("LabelKup"), mainText("Prisrader")}; }
    void mainClick(const char* button) { click<QPushButton>(main, QString::fromLatin1(button)); }
    void mainBox(const char* name) { QTest::mouseClick(find<QCheckBox>(main, QString::fromLatin1(name)), Qt::LeftButton); }
    // A press on the rank grid's A cell of a start number: ranks it A, or
    // takes the rank from it when it has A.
    void pressRankA(int leg, int h) {
        QTest::mousePress(find<QLabel>(main, QStringLiteral("R%1%2%3").arg(leg).arg(1).arg(h, 2, 10, QLatin1Char('0'))),
                          Qt::LeftButton);
    }
    // Start numbers 1..n of every leg ranked A.
    void rankA(int n) {
        for (int leg = 1; leg <= 7; ++leg)
            for (int h = 1; h <= n; ++h) pressRankA(leg, h);
    }
    // The rows the main window counts as on show ("30 rader"), read from the row table.
    std::vector<Row> rowsOnShow() const {
        std::vector<Row> rows;
        const int n = mainText("LabelRadantal").section(QLatin1Char(' '), 0, 0).toInt();
        for (int r = 1; r <= n; ++r) {
            Row row{};
            for (int leg = 1; leg <= 7; ++leg) row[leg] = m.RowTable.at(leg, r);
            rows.push_back(row);
        }
        std::sort(rows.begin(), rows.end());
        return rows;
    }

    // ---- The smart-reduction window
    void openSmart() {
        mainClick("Bereknaerader");  // "Smart reducering"
        ASSERT_TRUE(smart->isVisible());
    }
    void smartPress(const char* button) { click<QPushButton>(smart, QString::fromLatin1(button)); }
    QString smartText(const char* label) const { return find<QLabel>(smart, QString::fromLatin1(label))->text(); }
    // Types over the emptied edit key by key, then leaves it as a Tab does.
    using WindowTest::typeThenLeave;
    enum Mode { Nytt, Utoka };
    // "Nytt" or "Utöka till", the count in "Antal rader:", then "Konstruera system".
    void construct(Mode mode, int rows) {
        click<QRadioButton>(smart, mode == Nytt ? QStringLiteral("RBNyttNy") : QStringLiteral("RadioButton2"));
        typeThenLeave(find<QLineEdit>(smart, QStringLiteral("Editradantal")), QString::number(rows));
        smartPress("Konstrueraknapp");
    }
    // The same, stopped with "Avbryt" while it draws.
    void constructAndCancel(Mode mode, int rows) {
        QTimer::singleShot(60, smart, [this] { smartPress("KnAvbryt"); });
        construct(mode, rows);
    }
    // Equal points for the ranked horses of every leg.
    void neutral() { smartPress("Button6"); }

    // ---- The condition windows
    void pressStartNumberCell(const QString& cell) { QTest::mousePress(find<QLabel>(startNumbers, cell), Qt::LeftButton); }
    void startNumberClick(const char* name) { click(startNumbers, QString::fromLatin1(name)); }
    void otherClick(const QString& name) { click(others, name); }

    // ---- Files: "Spara system" under a name (the dialog adds ".V75"), and "Hämta system".
    QString save(const QString& name) {
        const QString path = dir.filePath(name);
        dialogs.files.push_back(path);
        mainClick("Button9");
        return path + QStringLiteral(".V75");
    }
    void load(const QString& file) {
        dialogs.files.push_back(file);
        mainClick("Button8");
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

    // ---- What every window shows of the system
    QStringList gridShares() const {
        QStringList texts;
        for (int leg = 1; leg <= 7; ++leg)
            for (int h = 1; h <= 15; ++h) texts << grid->multiShare(leg, h)->text();
        return texts;
    }
    QStringList smartShares(char family) const {
        QStringList texts;
        for (int leg = 1; leg <= 7; ++leg)
            for (int h = 1; h <= 15; ++h) texts << find<QLabel>(smart, QStringLiteral("%1%2%3").arg(QLatin1Char(family)).arg(leg).arg(h))->text();
        return texts;
    }
    QStringList barWidths(const char* series) const {
        QStringList widths;
        for (int leg = 1; leg <= 7; ++leg)
            for (int h = 1; h <= 15; ++h)
                widths << QString::number(canvas->shape(QStringLiteral("%1%2%3").arg(QLatin1String(series)).arg(leg).arg(h))->rect.width());
        return widths;
    }
    Displays displays() const {
        Displays d;
        d.main = mainTexts();
        d.smart << smartText("LRader") << smartText("Label21") << smartShares('o') << smartShares('r');
        d.chart << barWidths("sf") << barWidths("sr");
        for (int leg = 1; leg <= 7; ++leg)
            for (int h = 1; h <= 15; ++h) d.chart << canvas->shape(QStringLiteral("lp%1%2").arg(leg).arg(h))->text;
        d.grid = gridShares();
        return d;
    }
};

// ---------------------------------------------------------------------------
// Single rows drawn stay held when their system goes for a change of marks or
// conditions: "Utöka till" extends them, each new row drawn under the
// conditions in force. Rows the bettor agreed to replace by a coupon system
// are held no more, and "Utöka till" starts from none.

struct GoingRoad {
    const char* id;
    void (*setup)(SystemOnShowRoads&);   // before the rows are drawn
    void (*going)(SystemOnShowRoads&);   // the 21 rows on show go
    bool held;                           // the 21 rows are still held afterwards
    bool (*rowMayStand)(const Row&);     // every new row drawn afterwards passes this
    void (*afterwards)(SystemOnShowRoads&);  // with the 30 rows on show
};

void PrintTo(const GoingRoad& r, std::ostream* os) { *os << r.id; }

template <typename Param> std::string idOf(const ::testing::TestParamInfo<Param>& info) { return info.param.id; }

struct RowsThatWent : SystemOnShowRoads, ::testing::WithParamInterface<GoingRoad> {};

// Start-number condition 1 on start number 1 of every leg, fulfilled by a
// row with at most one of them, is group 1's only member; group 1 is on with
// its bounds 0 and 100, which no row breaks.
void groupOverStartNumberOne(SystemOnShowRoads& t) {
    t.mainClick("Button16");  // "Startnr, kusk", which ticks its switch
    for (int leg = 1; leg <= 7; ++leg) t.pressStartNumberCell(QStringLiteral("v1a%1%2").arg(leg).arg(1));
    for (const char* count : {"v12", "v13", "v14", "v15", "v16", "v17"}) t.startNumberClick(count);
    t.startNumberClick("Button10");  // "Gruppvillkor"
    ToolWindow* group = t.windows->get(QStringLiteral("Gruppvillkor"));
    ASSERT_TRUE(group->isVisible());
    for (const char* box : {"CB11", "CBA1"}) QTest::mouseClick(t.find<QCheckBox>(group, QString::fromLatin1(box)), Qt::LeftButton);
}

QLineEdit* lowBoundOfGroupOne(const SystemOnShowRoads& t) {
    return t.find<QLineEdit>(t.windows->get(QStringLiteral("Gruppvillkor")), QStringLiteral("E1L"));
}

const GoingRoad kGoingRoads[] = {
    // A press on the rank grid takes the rank from leg 1's start number 1.
    {"RankTaken",
     [](SystemOnShowRoads&) {},
     [](SystemOnShowRoads& t) { t.pressRankA(1, 1); },
     true,
     [](const Row& row) { return row[1] != 1; },
     [](SystemOnShowRoads&) {}},
    // Group 1's lower bound changed to 1 and left: most rows break it.
    {"GroupBoundChanged",
     groupOverStartNumberOne,
     [](SystemOnShowRoads& t) { SystemOnShowRoads::typeThenLeave(lowBoundOfGroupOne(t), QStringLiteral("1")); },
     true,
     [](const Row& row) { return std::count(row.begin() + 1, row.end(), 1) <= 1; },
     [](SystemOnShowRoads& t) {
         // Built with the bounds stored: leaving the bound again keeps the rows.
         SystemOnShowRoads::typeThenLeave(lowBoundOfGroupOne(t), QStringLiteral("1"));
         EXPECT_EQ(t.mainText("LabelRadantal"), QStringLiteral("30 rader"));
     }},
    // "Ja" to "Enkelraderna raderas" of "Flerkupongsystem", then "Ja" to
    // "Kupongerna raderas" of "Smart reducering".
    {"ReplacedByCoupons",
     [](SystemOnShowRoads&) {},
     [](SystemOnShowRoads& t) {
         t.dialogs.answers = {true, true};
         t.mainClick("Berekna");  // "Flerkupongsystem"
         EXPECT_EQ(t.mainTexts(), (QStringList{"2187 rader", "1 kup.", "2187 kr"}));
         t.openSmart();
         EXPECT_EQ(t.dialogs.texts(Kind::Question), (QStringList{QStringLiteral("Enkelraderna raderas. Är det OK?    "),
                                                                 QStringLiteral("Kupongerna raderas. Är det OK?    ")}));
     },
     false,
     [](const Row&) { return true; },
     [](SystemOnShowRoads&) {}},
};

TEST_P(RowsThatWent, UtokaTillExtendsTheRowsHeldUnlessAnotherSystemReplacedThem) {
    const GoingRoad& road = GetParam();
    rankA(3);
    road.setup(*this);
    openSmart();
    neutral();
    construct(Nytt, 21);
    ASSERT_EQ(mainText("LabelRadantal"), QStringLiteral("21 rader"));
    const std::vector<Row> gone = rowsOnShow();
    ASSERT_EQ(gone.size(), 21u);

    road.going(*this);
    EXPECT_EQ(mainTexts(), (QStringList{"", "", ""}));
    EXPECT_EQ(smartText("LRader"), QStringLiteral("0"));

    // A refused construction shows nothing of the rows that went.
    dialogs.clear();
    construct(Nytt, 0);
    EXPECT_EQ(dialogs.texts(Kind::Notice), QStringList{QStringLiteral("Radantal?")});
    EXPECT_EQ(mainTexts(), (QStringList{"", "", ""}));
    EXPECT_EQ(smartText("LRader"), QStringLiteral("0"));
    EXPECT_TRUE(smartText("Label21").trimmed().isEmpty()) << smartText("Label21").toStdString();

    // A file with no system: no single rows, no merged coupons.
    const QStringList header = fileLines(save(QStringLiteral("borta"))).mid(0, 2);
    EXPECT_EQ(header, (QStringList{"V75 v11 ur", "0"}));

    // No more rows than are held is refused with their count; with none
    // held, 11 rows are drawn.
    dialogs.clear();
    construct(Utoka, 11);
    std::vector<Row> kept = gone;
    if (road.held) {
        EXPECT_EQ(dialogs.texts(Kind::Notice), QStringList{QStringLiteral("21 rader kan inte utökas till 11.")});
        EXPECT_EQ(mainTexts(), (QStringList{"", "", ""}));
    } else {
        EXPECT_TRUE(dialogs.texts(Kind::Notice).isEmpty()) << dialogs.texts(Kind::Notice).join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(mainText("LabelRadantal"), QStringLiteral("11 rader"));
        kept = rowsOnShow();
    }

    construct(Utoka, 30);
    EXPECT_EQ(mainText("LabelRadantal"), QStringLiteral("30 rader"));
    EXPECT_EQ(smartText("LRader"), QStringLiteral("30"));
    const std::vector<Row> thirty = rowsOnShow();
    ASSERT_EQ(thirty.size(), 30u);
    EXPECT_TRUE(std::includes(thirty.begin(), thirty.end(), kept.begin(), kept.end()));  // extended, kept
    EXPECT_EQ(std::includes(thirty.begin(), thirty.end(), gone.begin(), gone.end()), road.held);
    for (const Row& row : thirty) {
        if (std::binary_search(kept.begin(), kept.end(), row)) continue;
        std::string text;
        for (int leg = 1; leg <= 7; ++leg) text += std::to_string(row[leg]) + ' ';
        EXPECT_TRUE(road.rowMayStand(row)) << text;
    }
    road.afterwards(*this);
}

INSTANTIATE_TEST_SUITE_P(EveryGoing, RowsThatWent, ::testing::ValuesIn(kGoingRoads), idOf<GoingRoad>);

// ---------------------------------------------------------------------------
// A count button stopped by a limit stores no system: the main window shows
// the rows stored, none, at their price, and nothing of the system on show
// before it, nor do
// the share grid and the chart show that system's shares, even where a
// condition switch kept them.

// How condition 1 (start number 1 in leg 1) stops counting.
enum class Emptied {
    Radera,     // "Radera" of panel 1
    KlistraIn,  // "Kopiera" of the empty condition 2, "Klistra in" in panel 1
    Switch,     // the start-number switch off, that of "Par, triss . . ." on: the shares stay
};

struct LimitRoad {
    const char* id;
    bool allNumbersDiffer;  // "Par, triss . . .": no start number twice in a row
    Emptied emptied;
    QStringList built;  // the system on show before
    QString error;
};

void PrintTo(const LimitRoad& r, std::ostream* os) { *os << r.id; }

struct ACountStoppedByALimit : SystemOnShowRoads, ::testing::WithParamInterface<LimitRoad> {};

TEST_P(ACountStoppedByALimit, ShowsNoRowStoredAndNothingOfTheSystemBefore) {
    const LimitRoad& road = GetParam();
    rankA(8);
    mainClick("Button16");  // "Startnr, kusk", which ticks its switch
    pressStartNumberCell(QStringLiteral("v1a11"));
    startNumberClick("v10");  // no row without start number 1 in leg 1
    if (road.allNumbersDiffer) {
        mainClick("Button17");  // "Par, triss . . .", which ticks its switch
        for (int k = 2; k <= 7; ++k) otherClick(QStringLiteral("LL%1").arg(k));
    }
    mainClick("Berekna");  // "Flerkupongsystem"
    ASSERT_EQ(mainTexts(), road.built);
    const QStringList builtShares = gridShares();
    ASSERT_FALSE(noShares(builtShares));

    switch (road.emptied) {
    case Emptied::Radera: startNumberClick("Button8"); break;
    case Emptied::KlistraIn:
        startNumberClick("Button6");
        startNumberClick("Button5");
        break;
    case Emptied::Switch:
        mainBox("VlkstartnrJA");
        if (!road.allNumbersDiffer) mainBox("Vlkovrigt");
        EXPECT_EQ(gridShares(), builtShares);
        break;
    }
    EXPECT_EQ(mainTexts(), (QStringList{"", "", ""}));  // the system went with the conditions it was built with
    dialogs.clear();
    startNumberClick("Button3");  // "Beräkna radantal"
    EXPECT_EQ(dialogs.texts(Kind::Error), QStringList{road.error});
    EXPECT_EQ(mainTexts(), (QStringList{"0 rader", "", "0 kr"}));
    EXPECT_TRUE(noShares(gridShares())) << gridShares().join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(noShares(barWidths("sf")));

    // The count read no bound of group 1, which is switched off: one
    // changed and left costs nothing.
    startNumberClick("Button10");  // "Gruppvillkor"
    typeThenLeave(find<QLineEdit>(windows->get(QStringLiteral("Gruppvillkor")), QStringLiteral("E1L")), QStringLiteral("1"));
    EXPECT_EQ(mainTexts(), (QStringList{"0 rader", "", "0 kr"}));
}

const QString kOverRows = QStringLiteral("Över 1 000 000 rader.  AVBRYT!");
const QString kOverCoupons = QStringLiteral("Över 5 500 kuponger.  AVBRYT!");
const QStringList kOneCoupon{"262144 rader", "1 kup.", "262144 kr"};
const QStringList kAllDiffer{"5040 rader", "2520 kup.", "5040 kr"};

INSTANTIATE_TEST_SUITE_P(
    EveryLimit, ACountStoppedByALimit,
    ::testing::Values(LimitRoad{"Rows_Radera", false, Emptied::Radera, kOneCoupon, kOverRows},
                      LimitRoad{"Rows_KlistraIn", false, Emptied::KlistraIn, kOneCoupon, kOverRows},
                      LimitRoad{"Rows_Switch", false, Emptied::Switch, kOneCoupon, kOverRows},
                      LimitRoad{"Coupons_Radera", true, Emptied::Radera, kAllDiffer, kOverCoupons},
                      LimitRoad{"Coupons_KlistraIn", true, Emptied::KlistraIn, kAllDiffer, kOverCoupons},
                      LimitRoad{"Coupons_Switch", true, Emptied::Switch, kAllDiffer, kOverCoupons}),
    idOf<LimitRoad>);

// ---------------------------------------------------------------------------
// A count button that ends in "0 rader" shows no shares: the multi-coupon
// shares a condition switch kept beside no system belong to no count.

TEST_F(SystemOnShowRoads, ACountOfNoRowShowsWhatFlerkupongsystemShowsForTheSameConditions) {
    rankA(3);
    mainClick("Button17");  // "Par, triss . . .", which ticks its switch
    for (int k = 0; k <= 7; ++k) otherClick(QStringLiteral("LU%1").arg(k));  // every number of odd start numbers banned
    mainBox("Vlkovrigt");
    mainClick("Berekna");  // "Flerkupongsystem", with no switch on
    ASSERT_EQ(mainTexts(), (QStringList{"2187 rader", "1 kup.", "2187 kr"}));
    ASSERT_EQ(gridShares().mid(0, 4), (QStringList{"33", "33", "33", "0"}));

    mainBox("Vlkovrigt");
    EXPECT_EQ(gridShares().mid(0, 4), (QStringList{"33", "33", "33", "0"}));  // kept for comparison
    EXPECT_EQ(mainTexts(), (QStringList{"", "", ""}));

    otherClick(QStringLiteral("Button3"));  // "Beräkna radantal"
    EXPECT_EQ(mainTexts(), (QStringList{"0 rader", "", "0 kr"}));
    const Displays counted = displays();
    EXPECT_TRUE(noShares(counted.grid));
    EXPECT_TRUE(noShares(barWidths("sf")));
    EXPECT_TRUE(noShares(smartShares('o')));

    mainClick("Berekna");
    EXPECT_EQ(displays(), counted);
    EXPECT_TRUE(dialogs.log.empty());
}

// ---------------------------------------------------------------------------
// "Nytt" that draws no row before "Avbryt" empties the rows on show, and
// every window lets their shares go with them.

TEST_F(SystemOnShowRoads, NyttThatDrawsNoRowLeavesNoShareOfTheRowsItEmptied) {
    rankA(3);
    mainClick("Button17");  // "Par, triss . . .", which ticks its switch
    for (int k = 0; k <= 7; ++k) otherClick(QStringLiteral("LU%1").arg(k));  // no row passes
    openSmart();
    auto* ovrigt = find<QCheckBox>(smart, QStringLiteral("CBovrigt"));
    ASSERT_TRUE(ovrigt->isChecked());
    QTest::mouseClick(ovrigt, Qt::LeftButton);  // rows drawn free of it
    neutral();
    construct(Nytt, 4);
    ASSERT_EQ(mainText("LabelRadantal"), QStringLiteral("4 rader"));
    load(save(QStringLiteral("fyra")));
    ASSERT_EQ(mainText("LabelRadantal"), QStringLiteral("4 rader"));
    ASSERT_FALSE(noShares(smartShares('r')));
    ASSERT_FALSE(noShares(barWidths("sr")));

    openSmart();
    if (!ovrigt->isChecked()) QTest::mouseClick(ovrigt, Qt::LeftButton);
    dialogs.clear();
    constructAndCancel(Nytt, 4);
    EXPECT_TRUE(dialogs.log.empty());
    const Displays emptied = displays();
    EXPECT_EQ(emptied.main, (QStringList{"0 rader", "0 kup.", ""}));
    EXPECT_EQ(smartText("LRader"), QStringLiteral("0"));
    EXPECT_TRUE(smartText("Label21").trimmed().isEmpty()) << smartText("Label21").toStdString();
    EXPECT_TRUE(noShares(smartShares('r')));
    EXPECT_TRUE(noShares(barWidths("sr")));
    EXPECT_TRUE(noShares(emptied.grid));

    // What is saved is what was on show: no system, and no share of the
    // rows that went. A file of no system shows none.
    load(save(QStringLiteral("tom")));
    Displays loaded = displays();
    EXPECT_EQ(loaded.main, (QStringList{"", "", ""}));
    loaded.main = emptied.main;
    EXPECT_EQ(loaded, emptied);
}

// ---------------------------------------------------------------------------
// A construction refused by a check leaves the system on show whole: its
// texts on the main window and in the file.

struct SystemKind {
    const char* id;
    void (*build)(SystemOnShowRoads&);  // with the smart-reduction window open
};

struct Refusal {
    const char* id;
    void (*construct)(SystemOnShowRoads&);
    const char* notice;
};

void PrintTo(const SystemKind& k, std::ostream* os) { *os << k.id; }
void PrintTo(const Refusal& r, std::ostream* os) { *os << r.id; }

struct ARefusedConstruction : SystemOnShowRoads, ::testing::WithParamInterface<std::tuple<SystemKind, Refusal>> {};

const SystemKind kSystemKinds[] = {
    {"Conditioned",
     [](SystemOnShowRoads& t) {
         t.mainClick("Button17");                    // "Par, triss . . ."
         t.otherClick(QStringLiteral("LU7"));        // no row of seven odd start numbers
         t.mainClick("Berekna");                     // "Flerkupongsystem"
     }},
    {"OverSingleRowsAgreedToGo",
     [](SystemOnShowRoads& t) {
         t.neutral();
         t.construct(SystemOnShowRoads::Nytt, 4);
         ASSERT_EQ(t.mainText("LabelRadantal"), QStringLiteral("4 rader"));
         t.dialogs.answers = {true};
         t.mainClick("Berekna");  // "Flerkupongsystem"
         ASSERT_EQ(t.dialogs.texts(Kind::Question), QStringList{QStringLiteral("Enkelraderna raderas. Är det OK?    ")});
     }},
};

const Refusal kRefusals[] = {
    {"NyttOfNoRow",
     [](SystemOnShowRoads& t) {
         t.neutral();
         t.construct(SystemOnShowRoads::Nytt, 0);
     },
     "Radantal?"},
    {"UtokaTillNoRow",
     [](SystemOnShowRoads& t) {
         t.neutral();
         t.construct(SystemOnShowRoads::Utoka, 0);
     },
     "0 rader kan inte utökas till 0."},
    {"ALegOfNoPoints",
     [](SystemOnShowRoads& t) {
         t.neutral();
         for (int h = 1; h <= 3; ++h)
             SystemOnShowRoads::typeThenLeave(t.find<QLineEdit>(t.smart, QStringLiteral("p3%1").arg(h)), QStringLiteral("0"));
         t.construct(SystemOnShowRoads::Nytt, 5);
     },
     "Det är bara nollprocentare i avd. 3. Ändra!"},
};

TEST_P(ARefusedConstruction, LeavesTheSystemOnShowAndItsFileAsTheyWere) {
    const auto& [kind, refusal] = GetParam();
    rankA(3);
    openSmart();
    kind.build(*this);
    const QStringList built = mainTexts();
    ASSERT_TRUE(built[0].endsWith(QLatin1String(" rader"))) << built[0].toStdString();
    ASSERT_TRUE(built[1].endsWith(QLatin1String(" kup."))) << built[1].toStdString();
    ASSERT_NE(built[0], QStringLiteral("4 rader"));

    dialogs.clear();
    refusal.construct(*this);
    EXPECT_EQ(dialogs.texts(Kind::Notice), QStringList{QString::fromUtf8(refusal.notice)});
    EXPECT_EQ(mainTexts(), built);

    // The file holds the texts on show (price, coupons, rows), and a load
    // gives back a system that saves the same.
    const QString first = save(QStringLiteral("forsta"));
    const QString labels = built[2] + QStringLiteral("\r\n") + built[1] + QStringLiteral("\r\n") + built[0] + QStringLiteral("\r\n");
    EXPECT_TRUE(QString::fromLatin1(readBytes(first)).contains(labels));
    load(first);
    EXPECT_EQ(mainTexts(), built);
    const QString second = save(QStringLiteral("andra"));
    EXPECT_EQ(firstDifference(first, second), QString());
}

std::string refusalCaseName(const ::testing::TestParamInfo<std::tuple<SystemKind, Refusal>>& info) {
    return std::string(std::get<0>(info.param).id) + "_" + std::get<1>(info.param).id;
}

INSTANTIATE_TEST_SUITE_P(EverySystemAndCheck, ARefusedConstruction,
                         ::testing::Combine(::testing::ValuesIn(kSystemKinds), ::testing::ValuesIn(kRefusals)),
                         refusalCaseName);

// ---------------------------------------------------------------------------
// A load of single rows shows them as the rows done.

TEST_F(SystemOnShowRoads, ALoadOfSingleRowsShowsThemAsTheRowsDone) {
    rankA(3);
    openSmart();
    neutral();
    construct(Nytt, 137);
    ASSERT_EQ(smartText("LRader"), QStringLiteral("137"));
    const QString file = save(QStringLiteral("rader137"));
    construct(Nytt, 50);
    ASSERT_EQ(smartText("LRader"), QStringLiteral("50"));

    load(file);
    EXPECT_EQ(mainText("LabelRadantal"), QStringLiteral("137 rader"));
    EXPECT_EQ(smartText("LRader"), QStringLiteral("137"));
    const QString coupons = mainText("LabelKup").section(QLatin1Char(' '), 0, 0);
    EXPECT_TRUE(smartText("Label21").startsWith(coupons + QStringLiteral(" kuponger, 137 rader.  Medelvärde ")))
        << smartText("Label21").toStdString();
}

}  // namespace
