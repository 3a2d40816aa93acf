// A bound typed in "Gruppvillkor" and not left costs only what read it:
// "Beräkna" of "Chans" computes with it and takes nothing, a refused smart
// construction takes nothing, and a bound put in force (the edit left, the
// window closed) takes away only a system that read its group. "Spara
// system" writes, and the printout prints, a bound typed where taking it
// would cost no system. Single rows drawn stay held when their system goes,
// and "Utöka till" extends them, until a road lets them go for good.

#include "model/Model.h"
#include "output/PrintCanvas.h"
#include "output/SystemPrint.h"
#include "shell/ui/MainWindow.h"
#include "systemfile/SystemFileFormat.h"

#include "MainWindowTest.h"
#include "TestEnv.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPdfWriter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

using Kind = RecordingDialogs::Kind;

namespace {

using Row = std::array<int, 8>;  // the start number of legs 1..7

struct BoundRoads : MainWindowTest<> {
    // For the roads of the tables below.
    using WindowTest::click;
    using WindowTest::find;
    using WindowTest::typeThenLeave;
    using MainWindowTest::main;
    using MainWindowTest::smart;
    using MainWindowTest::clickMain;
    using ModelTest::m;
    using ModelTest::dialogs;

    ToolWindow* startNumbers = window("Radvillkor");
    ToolWindow* group = window("Gruppvillkor");
    QTemporaryDir dir;

    BoundRoads() {
        EXPECT_TRUE(dir.isValid());
        main->show();
    }

    QString rowsLabel() const { return mainText("LabelRadantal"); }
    void pressRankA(int leg, int h) {
        QTest::mousePress(find<QLabel>(main, QStringLiteral("R%1%2%3").arg(leg).arg(1).arg(h, 2, 10, QLatin1Char('0'))),
                          Qt::LeftButton);
    }
    // Start numbers 1..3 of every leg ranked A; the start-number switch
    // ticked by "Startnr, kusk"; group 1 on, without members (every row
    // fulfils none of them, which bounds 0 and 100 let through).
    void prepare() {
        for (int leg = 1; leg <= 7; ++leg)
            for (int h = 1; h <= 3; ++h) pressRankA(leg, h);
        clickMain("Button16");  // "Startnr, kusk"
        ASSERT_TRUE(m.VlkstartnrJA);
        click<QPushButton>(startNumbers, QStringLiteral("Button10"));  // "Gruppvillkor"
        ASSERT_TRUE(group->isVisible());
        QTest::mouseClick(find<QCheckBox>(group, QStringLiteral("CBA1")), Qt::LeftButton);
        // The smart-reduction window stands open: its presses need no "Smart reducering".
        clickMain("Bereknaerader");
        ASSERT_TRUE(smart->isVisible());
        click<QPushButton>(smart, QStringLiteral("Button6"));  // "Neutral"
    }
    // Start-number condition 1 marks no. 1 of leg 1, no count forbidden yet:
    // it removes no row, and the printout lists the groups beside it.
    void activateConditionOne() {
        QTest::mousePress(find<QLabel>(startNumbers, QStringLiteral("v1a11")), Qt::LeftButton);
        ASSERT_EQ(m.ActiveStartNumberConditionCount, 1);
    }
    // The check box `name` of window `w` clicked into the state asked for.
    void tick(const ToolWindow* w, const char* name, bool ticked) {
        auto* box = find<QCheckBox>(w, QString::fromLatin1(name));
        if (box->isChecked() != ticked) QTest::mouseClick(box, Qt::LeftButton);
        ASSERT_EQ(box->isChecked(), ticked);
    }
    // The selector of seven A winners on the main window: every row here
    // has seven, so forbidden it lets no row through.
    void toggleSevenAWinners() { QTest::mousePress(find<QLabel>(main, QStringLiteral("Avin7")), Qt::LeftButton); }
    // A construction that no row can pass, stopped with "Avbryt": seven A
    // winners forbidden (which lets the system on show go) and "Vinnare"
    // ticked. It stays forbidden; "Vinnare" unticked lets rows pass again
    // without a going.
    enum Mode { Nytt, Utoka };
    void constructStopped(Mode mode, int rows) {
        if (m.AllowedWinnerCounts[7][1] == 1) toggleSevenAWinners();
        ASSERT_EQ(m.AllowedWinnerCounts[7][1], 0);
        tick(smart, "CBVinnare", true);
        QTimer::singleShot(60, smart, [this] { click<QPushButton>(smart, QStringLiteral("KnAvbryt")); });
        construct(mode, rows);
    }
    QLineEdit* bound(int g, char side) const {
        return find<QLineEdit>(group, QStringLiteral("E%1%2").arg(g).arg(QLatin1Char(side)));
    }
    // Typed key by key over the whole text, and not left.
    static void typeInto(QLineEdit* e, const QString& typed) {
        e->selectAll();
        QTest::keyClicks(e, typed);
    }
    // Left for the next control of its window, as a Tab does.
    static void leave(QLineEdit* e) {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(e, &out);
    }
    void construct(Mode mode, int rows) {
        click<QRadioButton>(smart, mode == Nytt ? QStringLiteral("RBNyttNy") : QStringLiteral("RadioButton2"));
        typeThenLeave(find<QLineEdit>(smart, QStringLiteral("Editradantal")), QString::number(rows));
        click<QPushButton>(smart, QStringLiteral("Konstrueraknapp"));
    }
    // The single rows on show, read from the row table.
    std::vector<Row> rowsOnShow() const {
        std::vector<Row> rows;
        if (m.shown.SingleRowsPresent != 1) return rows;
        for (int r = 1; r <= m.singleRowCount(); ++r) {
            Row row{};
            for (int leg = 1; leg <= 7; ++leg) row[leg] = m.RowTable.at(leg, r);
            rows.push_back(row);
        }
        std::sort(rows.begin(), rows.end());
        return rows;
    }
    // "Chans" computed with its start-number box and group 1's box as given.
    void computeChance(bool startNumberBox, bool groupOne) {
        MainWindowTest::computeChance([&] {
            tick(chance, "CBStartnr", startNumberBox);
            tick(chance, "cba1", groupOne);
        });
        EXPECT_FALSE(find<QLabel>(chance, QStringLiteral("Lch5"))->text().isEmpty());
    }
    // The line "Krav: ..." that the system printout prints under
    // "Gruppvillkor g"; none where it prints no such group.
    std::optional<QString> printedRequirement(int g) {
        QPdfWriter device(dir.filePath(QStringLiteral("layout.pdf")));
        device.setResolution(300);
        systemprint::RecordingTarget target(device);
        EXPECT_EQ(systemprint::PrintSystem(m, target), systemprint::Outcome::Printed);
        if (target.copies.empty()) return std::nullopt;
        const auto& texts = target.copies.front()->texts;
        const QString title = QStringLiteral("Gruppvillkor %1").arg(g);
        auto t = std::find_if(texts.begin(), texts.end(), [&](const auto& x) { return x.text == title; });
        t = std::find_if(t, texts.end(), [](const auto& x) { return x.text.startsWith(QLatin1String("Krav: ")); });
        if (t == texts.end()) return std::nullopt;
        return t->text;
    }
    // "Spara system"; the bounds of group g in the file written. Where the
    // printout prints the group (here without members), it prints the same.
    std::pair<int, int> savedBounds(int g) {
        const QString path = dir.filePath(QStringLiteral("grupp"));
        QFile::remove(path + QStringLiteral(".V75"));
        dialogs.files.push_back(path);
        clickMain("Button9");
        QFile file(path + QStringLiteral(".V75"));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        const std::optional<SystemFileData> d = systemfile::ParseSystemFile(file.readAll());
        EXPECT_TRUE(d.has_value());
        if (!d) return {-1, -1};
        EXPECT_EQ(d->groupBoundTexts[2 * g - 1], QString::number(d->groupBounds[2 * g - 1]));
        EXPECT_EQ(d->groupBoundTexts[2 * g], QString::number(d->groupBounds[2 * g]));
        if (const std::optional<QString> printed = printedRequirement(g))
            EXPECT_EQ(*printed, QStringLiteral("Krav: %1-0 av 0").arg(d->groupBounds[2 * g - 1]));
        return {d->groupBounds[2 * g - 1], d->groupBounds[2 * g]};
    }
};

// What is on show before a road.
enum class Shown {
    Coupons,                       // a coupon system of the engine, which read group 1
    SmartRows,                     // four rows drawn under "Startnummer", which read group 1
    SmartRowsWithoutStartNumbers,  // four rows drawn with "Startnummer" unticked: they read no bound
    PlainCoupons,                  // "Flerkupongsystem" with no condition switch: it reads no bound
    EngineWithoutStartNumbers,     // the engine's coupons under "Övrigt" alone: they read no bound
    CountOfNone                    // the engine's count of no row ("0 rader"), which read group 1 (low bound 1)
};
const std::vector<Shown> kReadingNoGroup = {Shown::SmartRowsWithoutStartNumbers, Shown::PlainCoupons,
                                            Shown::EngineWithoutStartNumbers};

struct Road {
    const char* name;
    std::function<void(BoundRoads&)> act;  // with "5" typed in E1H or E2H (or E1L) before it, not left
    int typedGroup;                        // the group whose bound was typed
    bool kept;                             // the system on show stays
    int inForce;                           // the typed bound's value in force afterwards
    QStringList notices;
    std::vector<Shown> on = {Shown::Coupons, Shown::SmartRows};
    char side = 'H';                       // the high bound typed, or 'L' the low
};

struct TypedBoundRoads : BoundRoads, ::testing::WithParamInterface<Shown> {
    void build(Shown shown) {
        const bool engine = shown != Shown::SmartRows && shown != Shown::SmartRowsWithoutStartNumbers;
        if (engine) {
            tick(main, "VlkstartnrJA", shown == Shown::Coupons || shown == Shown::CountOfNone);
            tick(main, "Vlkovrigt", shown == Shown::EngineWithoutStartNumbers);
            if (shown == Shown::CountOfNone) typeThenLeave(bound(1, 'L'), QStringLiteral("1"));
            clickMain("Berekna");  // "Flerkupongsystem"
            ASSERT_EQ(m.shown.CouponSystemBuilt, shown == Shown::CountOfNone ? 0 : 1);
            ASSERT_EQ(m.PlainCountUsed, shown == Shown::PlainCoupons ? 1 : 0);
            if (shown == Shown::CountOfNone) ASSERT_EQ(rowsLabel(), QStringLiteral("0 rader"));
            return;
        }
        tick(smart, "CBStartnr", shown == Shown::SmartRows);
        construct(Nytt, 4);
        ASSERT_EQ(rowsLabel(), QStringLiteral("4 rader"));
    }
    int boundInForce(int g, char side) const {
        return side == 'H' ? m.GroupConditionBounds[g].high : m.GroupConditionBounds[g].low;
    }
};

const Road kRoads[] = {
    {"\"Beräkna\" of \"Chans\" with \"Startnummer\" unticked",
     [](BoundRoads& t) { t.computeChance(false, false); }, 1, true, 100, {}},
    {"\"Beräkna\" of \"Chans\" testing the group typed",
     [](BoundRoads& t) { t.computeChance(true, true); }, 1, true, 100, {}},
    {"\"Konstruera system\" refused with \"Radantal?\"",
     [](BoundRoads& t) { t.construct(BoundRoads::Nytt, 0); }, 1, true, 100, {QStringLiteral("Radantal?")}},
    {"\"Utöka till\" 3 over the four rows held",
     [](BoundRoads& t) { t.construct(BoundRoads::Utoka, 3); }, 1, true, 100,
     {QStringLiteral("4 rader kan inte utökas till 3.")}, {Shown::SmartRows}},
    {"\"Konstruera system\" refused for a leg of no points",
     [](BoundRoads& t) {
         for (int h = 1; h <= 3; ++h)
             BoundRoads::typeThenLeave(t.find<QLineEdit>(t.smart, QStringLiteral("p1%1").arg(h)), QStringLiteral("0"));
         t.construct(BoundRoads::Nytt, 4);
         t.click<QPushButton>(t.smart, QStringLiteral("Button6"));  // "Neutral": the points back
     },
     1, true, 100, {QStringLiteral("Det är bara nollprocentare i avd. 1. Ändra!")}},
    {"\"Gruppvillkor\" closed, a bound of a group switched off typed",
     [](BoundRoads& t) { t.group->close(); }, 2, true, 5, {}},
    {"\"Gruppvillkor\" closed, a bound of the group read typed",
     [](BoundRoads& t) { t.group->close(); }, 1, false, 5, {}},
    {"\"Gruppvillkor\" closed, a bound typed beside a system that read no group",
     [](BoundRoads& t) { t.group->close(); }, 1, true, 5, {}, kReadingNoGroup},
    {"the edit of a bound of a group switched off left",
     [](BoundRoads& t) { BoundRoads::leave(t.bound(2, 'H')); }, 2, true, 5, {}},
    {"the edit of a bound of the group read left",
     [](BoundRoads& t) { BoundRoads::leave(t.bound(1, 'H')); }, 1, false, 5, {}},
    {"the edit of a bound of a group switched on left beside a system that read no group",
     [](BoundRoads& t) { BoundRoads::leave(t.bound(1, 'H')); }, 1, true, 5, {}, kReadingNoGroup},
    {"\"Spara system\", a bound of the group read typed: the bound built with is saved",
     [](BoundRoads& t) { EXPECT_EQ(t.savedBounds(1), std::pair(0, 100)); }, 1, true, 100, {}},
    {"\"Spara system\", a bound of a group switched off typed: it is saved as typed, not put in force",
     [](BoundRoads& t) { EXPECT_EQ(t.savedBounds(2), std::pair(0, 5)); }, 2, true, 100, {}},
    {"\"Spara system\" and the printout, a low bound of the group read typed: the bound built with",
     [](BoundRoads& t) {
         EXPECT_EQ(t.savedBounds(1), std::pair(0, 100));
         EXPECT_EQ(t.printedRequirement(1), QStringLiteral("Krav: 0-0 av 0"));
     },
     1, true, 0, {}, {Shown::Coupons, Shown::SmartRows}, 'L'},
    {"\"Spara system\" and the printout, a low bound typed beside a system that read no group: as typed",
     [](BoundRoads& t) {
         EXPECT_EQ(t.savedBounds(1), std::pair(5, 100));
         EXPECT_EQ(t.printedRequirement(1), QStringLiteral("Krav: 5-0 av 0"));
     },
     1, true, 0, {}, {Shown::SmartRowsWithoutStartNumbers, Shown::EngineWithoutStartNumbers}, 'L'},
    {"\"Spara system\" and the printout beside a count of none that read the group: the low bound as typed",
     [](BoundRoads& t) {
         EXPECT_EQ(t.savedBounds(1), std::pair(5, 100));
         EXPECT_EQ(t.printedRequirement(1), QStringLiteral("Krav: 5-0 av 0"));
     },
     1, true, 1, {}, {Shown::CountOfNone}, 'L'},
    {"\"Gruppvillkor\" closed, a bound of the group a count of none read typed: the count goes",
     [](BoundRoads& t) { t.group->close(); }, 1, false, 5, {}, {Shown::CountOfNone}, 'L'},
};

TEST_P(TypedBoundRoads, ABoundTypedCostsOnlyWhatReadIt) {
    const Shown shown = GetParam();
    prepare();
    activateConditionOne();
    for (const Road& road : kRoads) {
        if (std::find(road.on.begin(), road.on.end(), shown) == road.on.end()) continue;
        SCOPED_TRACE(road.name);
        // Every road from the same start: bounds 0 and 100, the window open, a system built.
        if (!group->isVisible()) click<QPushButton>(startNumbers, QStringLiteral("Button10"));
        ASSERT_TRUE(group->isVisible());
        for (int g = 1; g <= 2; ++g) {
            typeThenLeave(bound(g, 'L'), QStringLiteral("0"));
            typeThenLeave(bound(g, 'H'), QStringLiteral("100"));
            ASSERT_EQ(m.GroupConditionBounds[g], (GroupBounds{0, 100}));
        }
        build(shown);
        const QString rows = rowsLabel();
        const std::vector<Row> before = rowsOnShow();
        dialogs.clear();
        const int inForceBefore = boundInForce(road.typedGroup, road.side);
        typeInto(bound(road.typedGroup, road.side), QStringLiteral("5"));
        ASSERT_EQ(boundInForce(road.typedGroup, road.side), inForceBefore) << "typing puts nothing in force";
        road.act(*this);
        EXPECT_EQ(dialogs.texts(Kind::Notice), road.notices);
        EXPECT_EQ(dialogs.texts(Kind::Question), QStringList{});
        EXPECT_EQ(rowsLabel(), road.kept ? rows : QString());
        EXPECT_EQ(rowsOnShow(), road.kept ? before : std::vector<Row>{});
        EXPECT_EQ(boundInForce(road.typedGroup, road.side), road.inForce);
        if (group->isVisible() && road.inForce == inForceBefore)
            EXPECT_EQ(bound(road.typedGroup, road.side)->text(), QStringLiteral("5")) << "the text typed stays";
    }
}

INSTANTIATE_TEST_SUITE_P(Shown, TypedBoundRoads,
                         ::testing::Values(Shown::Coupons, Shown::SmartRows, Shown::SmartRowsWithoutStartNumbers,
                                           Shown::PlainCoupons, Shown::EngineWithoutStartNumbers, Shown::CountOfNone),
                         [](const ::testing::TestParamInfo<Shown>& info) {
                             switch (info.param) {
                             case Shown::Coupons: return std::string("Coupons");
                             case Shown::SmartRows: return std::string("SmartRows");
                             case Shown::SmartRowsWithoutStartNumbers: return std::string("SmartRowsWithoutStartNumbers");
                             case Shown::PlainCoupons: return std::string("PlainCoupons");
                             case Shown::EngineWithoutStartNumbers: return std::string("EngineWithoutStartNumbers");
                             case Shown::CountOfNone: return std::string("CountOfNone");
                             }
                             return std::string();
                         });

// With no system on show, "Spara system" writes the bound typed: taking it
// would cost nothing. Nothing is put in force, and the text stays typed.
TEST_F(BoundRoads, SavingWithNoSystemWritesTheBoundTyped) {
    prepare();
    ASSERT_TRUE(rowsLabel().isEmpty());
    typeInto(bound(1, 'L'), QStringLiteral("35"));
    EXPECT_EQ(savedBounds(1), std::pair(35, 100));
    EXPECT_EQ(m.GroupConditionBounds[1].low, 0);
    EXPECT_EQ(bound(1, 'L')->text(), QStringLiteral("35"));
    EXPECT_TRUE(dialogs.texts(Kind::Notice).isEmpty());
}

// Five rows drawn stay held when their system goes for a change of marks or
// conditions: "Utöka till" 8 keeps all five and draws three more under the
// conditions in force.
struct Going {
    const char* name;
    std::function<void(BoundRoads&)> act;
};

struct HeldRows : BoundRoads, ::testing::WithParamInterface<Going> {};

TEST_P(HeldRows, UtokaTillKeepsTheFiveRowsHeldAfterTheirSystemWent) {
    prepare();
    activateConditionOne();
    tick(smart, "CBStartnr", true);
    construct(Nytt, 5);
    ASSERT_EQ(rowsLabel(), QStringLiteral("5 rader"));
    const std::vector<Row> five = rowsOnShow();
    ASSERT_EQ(five.size(), 5u);

    GetParam().act(*this);
    ASSERT_TRUE(rowsLabel().isEmpty()) << "the system went";
    EXPECT_EQ(m.shown.SingleRowsPresent, 0);

    dialogs.clear();
    construct(Utoka, 8);
    EXPECT_TRUE(dialogs.texts(Kind::Notice).isEmpty());
    EXPECT_EQ(rowsLabel(), QStringLiteral("8 rader"));
    const std::vector<Row> eight = rowsOnShow();
    ASSERT_EQ(eight.size(), 8u);
    EXPECT_TRUE(std::includes(eight.begin(), eight.end(), five.begin(), five.end()));
}

const Going kGoings[] = {
    {"RankClick", [](BoundRoads& t) { t.pressRankA(1, 4); }},
    {"ConditionCount", [](BoundRoads& t) { t.click(t.startNumbers, QStringLiteral("v11")); }},
    {"BoundLeftChanged", [](BoundRoads& t) {
         if (!t.group->isVisible()) t.click<QPushButton>(t.startNumbers, QStringLiteral("Button10"));
         BoundRoads::typeThenLeave(t.bound(1, 'H'), QStringLiteral("50"));
     }},
    {"Switch", [](BoundRoads& t) { QTest::mouseClick(t.find<QCheckBox>(t.main, QStringLiteral("Vlkovrigt")), Qt::LeftButton); }},
};

// "Utöka till" stopped before any new row, after the system went: the five
// rows held come on show again as the system.
TEST_P(HeldRows, UtokaTillStoppedBeforeANewRowPutsTheFiveBackOnShow) {
    prepare();
    activateConditionOne();
    tick(smart, "CBStartnr", true);
    construct(Nytt, 5);
    const std::vector<Row> five = rowsOnShow();
    ASSERT_EQ(five.size(), 5u);

    GetParam().act(*this);
    ASSERT_TRUE(rowsLabel().isEmpty()) << "the system went";
    constructStopped(Utoka, 8);
    EXPECT_EQ(rowsLabel(), QStringLiteral("5 rader"));
    EXPECT_EQ(rowsOnShow(), five);
}

INSTANTIATE_TEST_SUITE_P(EveryGoing, HeldRows, ::testing::ValuesIn(kGoings),
                         [](const ::testing::TestParamInfo<Going>& info) { return std::string(info.param.name); });

// The rows held go for good, so that "Utöka till" 4 draws four new rows,
// when the bettor agrees to delete them ("Ja" to "Enkelraderna raderas"),
// whether the build then puts a coupon system on show or finds no row; when
// a file without single rows is loaded; with "0"; and with "Nytt" that drew
// none.
struct LetGo {
    const char* name;
    std::function<void(BoundRoads&)> before;  // before the five rows are drawn
    std::function<void(BoundRoads&)> act;     // with the five rows on show
};

struct HeldRowsLetGo : BoundRoads, ::testing::WithParamInterface<LetGo> {};

void agreeToDeleteByFlerkupongsystem(BoundRoads& t) {
    t.dialogs.answers = {true};
    t.clickMain("Berekna");  // "Flerkupongsystem"
    ASSERT_EQ(t.dialogs.texts(Kind::Question), QStringList{QStringLiteral("Enkelraderna raderas. Är det OK?    ")});
}

const LetGo kLetGos[] = {
    {"AgreedDeletionThenCoupons", [](BoundRoads&) {},
     [](BoundRoads& t) {
         agreeToDeleteByFlerkupongsystem(t);
         ASSERT_EQ(t.m.shown.CouponSystemBuilt, 1);
     }},
    {"AgreedDeletionThenNoRowPasses",
     [](BoundRoads& t) {
         // Condition 1 on start number 1 of leg 1 with both its counts red:
         // the engine passes no row. The rows are drawn without it.
         t.activateConditionOne();
         t.click(t.startNumbers, QStringLiteral("v10"));
         t.click(t.startNumbers, QStringLiteral("v11"));
     },
     [](BoundRoads& t) {
         agreeToDeleteByFlerkupongsystem(t);
         ASSERT_EQ(t.m.shown.CouponSystemBuilt, 0);
     }},
    {"LoadOfAFileWithoutRows",
     [](BoundRoads& t) {
         // Saved while nothing is on show: the file holds no system.
         t.dialogs.files.push_back(t.dir.filePath(QStringLiteral("tom")));
         t.clickMain("Button9");  // "Spara system"
     },
     [](BoundRoads& t) {
         t.dialogs.answers = {false};  // "Ska systemet sparas innan nytt system hämtas in?"
         t.dialogs.files.push_back(t.dir.filePath(QStringLiteral("tom.V75")));
         t.clickMain("Button8");  // "Hämta system"
         ASSERT_EQ(t.dialogs.texts(Kind::Question),
                   QStringList{QStringLiteral("Ska systemet sparas innan nytt system hämtas in?")});
         t.click<QPushButton>(t.smart, QStringLiteral("Button6"));  // "Neutral": the file kept no points
     }},
    {"Zero", [](BoundRoads&) {},
     [](BoundRoads& t) {
         t.dialogs.answers = {true};  // "Ska vi ta bort alla markeringar i ranken?"
         t.clickMain("Button10");     // "0"
         ASSERT_EQ(t.m.FullSystemRows, 0);
         for (int leg = 1; leg <= 7; ++leg)
             for (int h = 1; h <= 3; ++h) t.pressRankA(leg, h);
         t.click<QPushButton>(t.smart, QStringLiteral("Button6"));  // "Neutral"
     }},
    {"NyttThatDrewNone", [](BoundRoads&) {},
     [](BoundRoads& t) {
         t.constructStopped(BoundRoads::Nytt, 4);
         ASSERT_EQ(t.rowsLabel(), QStringLiteral("0 rader"));
         t.tick(t.smart, "CBVinnare", false);
     }},
};

TEST_P(HeldRowsLetGo, UtokaTillStartsFromNone) {
    prepare();
    GetParam().before(*this);
    tick(smart, "CBStartnr", false);
    construct(Nytt, 5);
    ASSERT_EQ(rowsLabel(), QStringLiteral("5 rader"));
    dialogs.clear();
    GetParam().act(*this);
    ASSERT_EQ(m.shown.SingleRowsPresent, 0);

    dialogs.clear();
    tick(smart, "CBStartnr", false);  // an activation of the window ticks it as the main window's switch
    construct(Utoka, 4);
    EXPECT_EQ(dialogs.texts(Kind::Notice), QStringList{});
    EXPECT_EQ(rowsLabel(), QStringLiteral("4 rader"));
    EXPECT_EQ(rowsOnShow().size(), 4u);
}

INSTANTIATE_TEST_SUITE_P(EveryRoad, HeldRowsLetGo, ::testing::ValuesIn(kLetGos),
                         [](const ::testing::TestParamInfo<LetGo>& info) { return std::string(info.param.name); });

}  // namespace
