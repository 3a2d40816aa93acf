// A bound typed in "Gruppvillkor" and not left costs only what read it:
// "Beräkna" of "Chans" computes with it and takes nothing, a refused smart
// construction takes nothing, and a bound put in force (the edit left, the
// window closed) takes away only a system that read its group. "Spara
// system" writes a bound typed where taking it would cost no system. Single
// rows drawn stay held when their system goes, and "Utöka till" extends them.

#include "model/Model.h"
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
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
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
    void smartBox(const char* name, bool ticked) {
        auto* box = find<QCheckBox>(smart, QString::fromLatin1(name));
        if (box->isChecked() != ticked) QTest::mouseClick(box, Qt::LeftButton);
        ASSERT_EQ(box->isChecked(), ticked);
    }
    enum Mode { Nytt, Utoka };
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
            for (const auto& [name, on] : {std::pair{"CBStartnr", startNumberBox}, std::pair{"cba1", groupOne}}) {
                auto* box = find<QCheckBox>(chance, QString::fromLatin1(name));
                if (box->isChecked() != on) QTest::mouseClick(box, Qt::LeftButton);
            }
        });
        EXPECT_FALSE(find<QLabel>(chance, QStringLiteral("Lch5"))->text().isEmpty());
    }
    // "Spara system"; the bounds of group g in the file written.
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
        return {d->groupBounds[2 * g - 1], d->groupBounds[2 * g]};
    }
};

// What is on show before a road.
enum class Shown {
    Coupons,                      // a coupon system of the engine, which read group 1
    SmartRows,                    // four rows drawn under "Startnummer", which read group 1
    SmartRowsWithoutStartNumbers  // four rows drawn with "Startnummer" unticked: they read no bound
};

struct Road {
    const char* name;
    std::function<void(BoundRoads&)> act;  // with "5" typed in E1H or E2H before it, not left
    int typedGroup;                        // the group whose high bound was typed
    bool kept;                             // the system on show stays
    int inForce;                           // the high bound in force of that group afterwards
    QStringList notices;
    std::vector<Shown> on = {Shown::Coupons, Shown::SmartRows};
};

struct TypedBoundRoads : BoundRoads, ::testing::WithParamInterface<Shown> {
    void build(Shown shown) {
        if (shown == Shown::Coupons) {
            clickMain("Berekna");  // "Flerkupongsystem"
            ASSERT_EQ(m.shown.CouponSystemBuilt, 1);
            return;
        }
        smartBox("CBStartnr", shown == Shown::SmartRows);
        construct(Nytt, 4);
        ASSERT_EQ(rowsLabel(), QStringLiteral("4 rader"));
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
    {"\"Gruppvillkor\" closed, a bound of a group switched off typed",
     [](BoundRoads& t) { t.group->close(); }, 2, true, 5, {}},
    {"\"Gruppvillkor\" closed, a bound of the group read typed",
     [](BoundRoads& t) { t.group->close(); }, 1, false, 5, {}},
    {"\"Gruppvillkor\" closed, a bound typed beside rows drawn without start numbers",
     [](BoundRoads& t) { t.group->close(); }, 1, true, 5, {}, {Shown::SmartRowsWithoutStartNumbers}},
    {"the edit of a bound of a group switched off left",
     [](BoundRoads& t) { BoundRoads::leave(t.bound(2, 'H')); }, 2, true, 5, {}},
    {"the edit of a bound of the group read left",
     [](BoundRoads& t) { BoundRoads::leave(t.bound(1, 'H')); }, 1, false, 5, {}},
    {"\"Spara system\", a bound of the group read typed: the bound built with is saved",
     [](BoundRoads& t) { EXPECT_EQ(t.savedBounds(1), std::pair(0, 100)); }, 1, true, 100, {}},
    {"\"Spara system\", a bound of a group switched off typed: it is saved as typed, not put in force",
     [](BoundRoads& t) { EXPECT_EQ(t.savedBounds(2), std::pair(0, 5)); }, 2, true, 100, {}},
};

TEST_P(TypedBoundRoads, ABoundTypedCostsOnlyWhatReadIt) {
    const Shown shown = GetParam();
    prepare();
    for (const Road& road : kRoads) {
        if (std::find(road.on.begin(), road.on.end(), shown) == road.on.end()) continue;
        SCOPED_TRACE(road.name);
        // Every road from the same start: bounds 0 and 100, the window open, a system built.
        if (!group->isVisible()) click<QPushButton>(startNumbers, QStringLiteral("Button10"));
        ASSERT_TRUE(group->isVisible());
        for (int g = 1; g <= 2; ++g) {
            typeThenLeave(bound(g, 'H'), QStringLiteral("100"));
            ASSERT_EQ(m.GroupConditionBounds[g].high, 100);
        }
        build(shown);
        const QString rows = rowsLabel();
        const std::vector<Row> before = rowsOnShow();
        dialogs.clear();
        typeInto(bound(road.typedGroup, 'H'), QStringLiteral("5"));
        ASSERT_EQ(m.GroupConditionBounds[road.typedGroup].high, 100) << "typing puts nothing in force";
        road.act(*this);
        EXPECT_EQ(dialogs.texts(Kind::Notice), road.notices);
        EXPECT_EQ(dialogs.texts(Kind::Question), QStringList{});
        EXPECT_EQ(rowsLabel(), road.kept ? rows : QString());
        EXPECT_EQ(rowsOnShow(), road.kept ? before : std::vector<Row>{});
        EXPECT_EQ(m.GroupConditionBounds[road.typedGroup].high, road.inForce);
        if (group->isVisible() && road.inForce == 100)
            EXPECT_EQ(bound(road.typedGroup, 'H')->text(), QStringLiteral("5")) << "the text typed stays";
    }
}

INSTANTIATE_TEST_SUITE_P(Shown, TypedBoundRoads,
                         ::testing::Values(Shown::Coupons, Shown::SmartRows, Shown::SmartRowsWithoutStartNumbers),
                         [](const ::testing::TestParamInfo<Shown>& info) {
                             switch (info.param) {
                             case Shown::Coupons: return std::string("Coupons");
                             case Shown::SmartRows: return std::string("SmartRows");
                             case Shown::SmartRowsWithoutStartNumbers: return std::string("SmartRowsWithoutStartNumbers");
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
    // Condition 1 on start number 1 of leg 1, no count forbidden yet.
    QTest::mousePress(find<QLabel>(startNumbers, QStringLiteral("v1a11")), Qt::LeftButton);
    smartBox("CBStartnr", true);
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

INSTANTIATE_TEST_SUITE_P(EveryGoing, HeldRows, ::testing::ValuesIn(kGoings),
                         [](const ::testing::TestParamInfo<Going>& info) { return std::string(info.param.name); });

// Rows the bettor agreed to delete ("Ja" to "Enkelraderna raderas") are held
// no more, whether the build then puts a coupon system on show or finds no
// row: "Utöka till" 4 draws four new rows.
TEST_F(BoundRoads, RowsAgreedToBeDeletedAreNotExtended) {
    prepare();
    for (const bool noRowPasses : {false, true}) {
        SCOPED_TRACE(noRowPasses ? "no row passes the build" : "a coupon system built");
        if (noRowPasses) {
            // Condition 1 on start number 1 of leg 1 with both its counts
            // red: the engine passes no row. The rows are drawn without it.
            QTest::mousePress(find<QLabel>(startNumbers, QStringLiteral("v1a11")), Qt::LeftButton);
            click(startNumbers, QStringLiteral("v10"));
            click(startNumbers, QStringLiteral("v11"));
        }
        smartBox("CBStartnr", false);
        construct(Nytt, 5);
        ASSERT_EQ(rowsLabel(), QStringLiteral("5 rader"));
        dialogs.clear();
        dialogs.answers = {true};
        clickMain("Berekna");  // "Flerkupongsystem"
        ASSERT_EQ(dialogs.texts(Kind::Question), QStringList{QStringLiteral("Enkelraderna raderas. Är det OK?    ")});
        ASSERT_EQ(m.shown.CouponSystemBuilt, noRowPasses ? 0 : 1);
        ASSERT_EQ(m.shown.SingleRowsPresent, 0);

        dialogs.clear();
        construct(Utoka, 4);
        EXPECT_TRUE(dialogs.texts(Kind::Notice).isEmpty());
        EXPECT_EQ(rowsLabel(), QStringLiteral("4 rader"));
        EXPECT_EQ(rowsOnShow().size(), 4u);
    }
}

}  // namespace
