// The start-list window driven through its real controls: the paste import,
// the column switches, the orders, the rank boxes and their rectangle marking.

#include "model/Colours.h"
#include "model/Model.h"
#include "startlist/PastedPageImport.h"
#include "startlist/ui/RankBox.h"
#include "startlist/ui/StartListWindow.h"

#include "RankMarks.h"
#include "TestEnv.h"
#include "WindowTest.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using Kind = RecordingDialogs::Kind;

// Every window is created up front; w is the start-list window registered as "Data".
struct DataWindowTest : WindowTest<> {
    StartListWindow* w = nullptr;

    DataWindowTest() {
        createWindows();
        w = windows->as<StartListWindow>("Data");
    }
    using WindowTest::find;
    // A find declared here would hide the base class's two-argument find; the using declaration
    // keeps both, and this one searches inside w only.
    template <typename T = QWidget> T* find(const QString& name) const { return find<T>(w, name); }
    QLabel* label(const QString& name) const { return find<QLabel>(name); }
    // Label names join kind, leg and start number with no separator: text("H", 1, 5) reads label
    // "H15", leg 1, horse 5.
    QString text(const char* kind, int leg, int h) const { return label(QString::fromLatin1(kind) + QString::number(leg) + QString::number(h))->text(); }
    // Panel names are joined the same way, e.g. "Panel35" for leg 3, horse 5.
    QFrame* panel(int leg, int h) const { return find<QFrame>(QStringLiteral("Panel%1%2").arg(leg).arg(h)); }
    void click(const char* name) { WindowTest::click<QAbstractButton>(w, QString::fromLatin1(name)); }
    // The import reads the clipboard, so the fixture text is placed there before Button6 is
    // clicked.
    void paste(const char* file) {
        QGuiApplication::clipboard()->setText(startListFixture(file));
        click("Button6");
    }
    // Start numbers of leg L from the top of the window down, shown panels only.
    std::vector<int> shownFromTop(int leg) const {
        // Pairs sort by y first, then by start number, so the result is the row order from the
        // top.
        std::vector<std::pair<int, int>> byTop;
        for (int h = 1; h <= 15; ++h)
            if (!panel(leg, h)->isHidden()) byTop.push_back({panel(leg, h)->y(), h});
        std::sort(byTop.begin(), byTop.end());
        std::vector<int> out;
        for (auto [y, h] : byTop) out.push_back(h);
        return out;
    }
    // The Window role of the palette, the colour these tests treat as a widget's background.
    QColor background(QWidget* x) const { return x->palette().color(QPalette::Window); }
};

TEST_F(DataWindowTest, PasteImportShowsEveryLegInShareOrderWithCaptions) {
    w->open();
    // Set before the paste; both window titles checked below end with it.
    m.GameDateText = QStringLiteral("lördag 19 december");
    paste("chrome_popular.txt");
    // A successful import still ends with the kMsgNummerordning notice, and with nothing else.
    EXPECT_EQ(dialogs.texts(Kind::Notice), QStringList{startlist::kMsgNummerordning});
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Startlistor, streck och odds för RA75 Eskilstuna lördag 19 december"));
    EXPECT_EQ(windows->mainWindow()->windowTitle(),
              QStringLiteral("Quorel för V75 version 20.2          RA75 Eskilstuna lördag 19 december          www.quorel.se"));
    EXPECT_EQ(label(QStringLiteral("Lordning"))->text(), QStringLiteral("streck"));
    EXPECT_EQ(label(QStringLiteral("LProp1"))->text(), QStringLiteral("Lopp 4 Bronsdivisionen  2140"));

    // Leg 3 has nine horses: nine panels, in falling share from the top, rows touching from y = 26.
    const std::vector<int> leg3 = shownFromTop(3);
    ASSERT_EQ(leg3.size(), 9u);
    for (size_t i = 0; i < leg3.size(); ++i) {
        // Row p stands at y = 29 * p - 3 (26, 55, 84, ...); chopped(1) strips the "%" so the
        // shares compare as numbers.
        EXPECT_EQ(panel(3, leg3[i])->y(), 29 * static_cast<int>(i + 1) - 3);
        if (i > 0) EXPECT_GE(text("P", 3, leg3[i - 1]).chopped(1).toInt(), text("P", 3, leg3[i]).chopped(1).toInt());
    }
    // Leg 1: the rounded shares and the texts of horse 1 and of the scratched horse 5.
    EXPECT_EQ(text("P", 1, 1), QStringLiteral("13%"));
    EXPECT_EQ(text("P", 1, 2), QStringLiteral("12%"));
    // Name and driver labels show the model texts as they are; the horse name begins with its
    // start number.
    EXPECT_EQ(text("H", 1, 1), m.HorseNames[1][1]);
    EXPECT_TRUE(text("H", 1, 1).startsWith(QStringLiteral("1 ")));
    EXPECT_EQ(text("K", 1, 1), m.DriverNames[1][1]);
    EXPECT_EQ(text("O", 1, 5), QStringLiteral("EJ"));
    // H15 is leg 1, horse 5, the scratched one: struck out and red; H11, horse 1, runs and is not
    // struck out.
    EXPECT_TRUE(label(QStringLiteral("H15"))->font().strikeOut());
    EXPECT_EQ(label(QStringLiteral("H15"))->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_FALSE(label(QStringLiteral("H11"))->font().strikeOut());
    // The seven legs together.
    const int sizes[] = {0, 12, 15, 9, 14, 12, 11, 15};
    // sizes[0] is unused so the array is indexed by leg.
    for (int leg = 1; leg <= 7; ++leg) EXPECT_EQ(shownFromTop(leg).size(), static_cast<size_t>(sizes[leg])) << leg;
}

TEST_F(DataWindowTest, FailedPasteShowsTheMessageAndKeepsTheWindow) {
    w->open();
    paste("chrome_detailed.txt");
    // The first, good paste gives texts to compare; the unrelated paste below must leave them as
    // they were.
    const QString before = text("H", 2, 3);
    dialogs.clear();
    QGuiApplication::clipboard()->setText(QStringLiteral("Något helt annat"));
    click("Button6");
    EXPECT_EQ(dialogs.texts(Kind::Notice), QStringList{startlist::kMsgSeHurGorMan});
    EXPECT_EQ(text("H", 2, 3), before);
    // The pasted text stays in MemoAvd even when the import fails.
    EXPECT_EQ(find<QPlainTextEdit>(QStringLiteral("MemoAvd"))->toPlainText(), QStringLiteral("Något helt annat"));
}

TEST_F(DataWindowTest, PanelsShowPresentOrRankedHorsesOnly) {
    // No start list at all; only leg 2, horse 7 carries a rank.
    setHorseRank(m, 2, 7, 3);
    m.notify(Model::Ranks);
    w->open();
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h) EXPECT_EQ(panel(leg, h)->isHidden(), !(leg == 2 && h == 7)) << leg << "/" << h;
    // The empty horse shows share "0", no name, and its leg caption is empty.
    EXPECT_EQ(text("P", 2, 7), QStringLiteral("0"));
    EXPECT_EQ(text("H", 2, 7), QString());
    EXPECT_EQ(label(QStringLiteral("LProp2"))->text(), QString());
}

TEST_F(DataWindowTest, ScratchStyleFollowsTheNewStartListAndBoldStays) {
    w->open();
    paste("chrome_popular.txt");
    // Rank box names are R, leg, column and a two-digit start number: R1105 is leg 1, column 1,
    // horse 5, and a left click there stores 1.
    QTest::mouseClick(find<RankBox>(QStringLiteral("R1105")), Qt::LeftButton);  // rank A on the scratched horse 5
    ASSERT_EQ(m.HorseRanks[1].b[0][5], 1);
    EXPECT_TRUE(label(QStringLiteral("H15"))->font().bold());
    EXPECT_TRUE(label(QStringLiteral("H15"))->font().strikeOut());
    // A new start list in which the horse runs.
    paste("chrome_detailed.txt");
    // After the second paste the scratch flag is cleared by hand and the refresh called directly;
    // the rank from before still holds, so the name stays bold.
    m.ScratchedHorses[1][5] = 0;
    w->RefreshStartListForm();
    EXPECT_FALSE(label(QStringLiteral("H15"))->font().strikeOut());
    EXPECT_EQ(label(QStringLiteral("H15"))->palette().color(QPalette::WindowText), QColor(Qt::black));
    EXPECT_TRUE(label(QStringLiteral("H15"))->font().bold());
}

TEST_F(DataWindowTest, ColumnSwitches) {
    w->open();
    paste("firefox.txt");
    // Kusk: names 65 wide with drivers, 105 without.
    EXPECT_EQ(label(QStringLiteral("H34"))->width(), 65);
    // CBKusk hides the driver column and widens the name label from 65 to 105; a second click
    // restores both.
    click("CBKusk");
    EXPECT_EQ(label(QStringLiteral("H34"))->width(), 105);
    EXPECT_TRUE(label(QStringLiteral("K34"))->isHidden());
    click("CBKusk");
    EXPECT_EQ(label(QStringLiteral("H34"))->width(), 65);
    EXPECT_FALSE(label(QStringLiteral("K34"))->isHidden());
    // Poäng before any points: "99" everywhere.
    EXPECT_TRUE(label(QStringLiteral("Po34"))->isHidden());
    // Points labels are hidden until CBPoeng is ticked, and show "99" while no points are loaded.
    click("CBPoeng");
    EXPECT_FALSE(label(QStringLiteral("Po34"))->isHidden());
    EXPECT_EQ(text("Po", 7, 15), QStringLiteral("99"));
    // Streck hides and shows every share label.
    click("CBStreck");
    // Share labels hide and show with CBStreck.
    EXPECT_TRUE(label(QStringLiteral("P715"))->isHidden());
    click("CBStreck");
    EXPECT_FALSE(label(QStringLiteral("P715"))->isHidden());
}

TEST_F(DataWindowTest, OddsTrendToggleAndItsQuirks) {
    w->open();
    paste("chrome_popular.txt");
    auto* cb = find<QCheckBox>(QStringLiteral("CBOdds"));
    // Button7 switches between odds and trend and renames the checkbox: "Odds/Trend" first, then
    // "Trend", then "Odds".
    EXPECT_EQ(cb->text(), QStringLiteral("Odds/Trend"));
    click("Button7");
    EXPECT_EQ(cb->text(), QStringLiteral("Trend"));
    EXPECT_EQ(text("O", 1, 1), m.TrendTexts[1][1]);
    // A refresh writes the odds while the caption still says "Trend".
    click("CBKusk");
    // A refresh, here from CBKusk, writes the odds texts back while the caption stays "Trend"; the
    // next Button7 then moves the caption to "Odds" and keeps the odds.
    EXPECT_EQ(text("O", 1, 1), m.OddsTexts[1][1]);
    EXPECT_EQ(cb->text(), QStringLiteral("Trend"));
    click("Button7");
    EXPECT_EQ(cb->text(), QStringLiteral("Odds"));
    EXPECT_EQ(text("O", 1, 1), m.OddsTexts[1][1]);
    // Hidden odds labels still get their texts.
    click("CBOdds");
    // With CBOdds unticked the odds labels are hidden, yet Button7 still writes the trend texts
    // into them.
    click("Button7");
    EXPECT_TRUE(label(QStringLiteral("O11"))->isHidden());
    EXPECT_EQ(text("O", 1, 1), m.TrendTexts[1][1]);
    click("CBOdds");
    EXPECT_FALSE(label(QStringLiteral("O11"))->isHidden());
}

TEST_F(DataWindowTest, OrderButtonsMovePanelsAndNameTheOrder) {
    w->open();
    paste("chrome_popular.txt");
    // Button3 is start-number order: leg 2's panel for horse h stands at 29 * h - 3.
    click("Button3");
    EXPECT_EQ(label(QStringLiteral("Lordning"))->text(), QStringLiteral("nr"));
    for (int h = 1; h <= 15; ++h) EXPECT_EQ(panel(2, h)->y(), 29 * h - 3);
    // Button11 without points is refused with the notice, and the order keeps its name.
    click("Button11");
    EXPECT_EQ(dialogs.texts(Kind::Notice).last(), QStringLiteral("Det finns inga poäng. Hämta dem först."));
    EXPECT_EQ(label(QStringLiteral("Lordning"))->text(), QStringLiteral("nr"));
    click("Button2");
    EXPECT_EQ(label(QStringLiteral("Lordning"))->text(), QStringLiteral("streck"));
    // Button2 is share order: the panel of the horse in row p stands at row p's height.
    for (int p = 1; p <= 15; ++p) EXPECT_EQ(panel(4, m.DisplayOrder[4][p])->y(), 29 * p - 3);
    EXPECT_TRUE(find<QPushButton>(QStringLiteral("Button5"))->isHidden());
}

TEST_F(DataWindowTest, RankBoxClicksPaintTheHorse) {
    w->open();
    paste("chrome_popular.txt");
    // Leg 3, column 2, horse 1.
    auto* shown = find<RankBox>(QStringLiteral("R3201"));
    QTest::mouseClick(shown, Qt::RightButton);  // every button presses
    // Column 2 stores rank 2; the box and the whole panel turn yellow, while the driver label
    // keeps the unranked colour.
    EXPECT_EQ(m.HorseRanks[3].b[0][1], 2);
    EXPECT_EQ(shown->fill(), colours::fromBgr(colours::clYellow));
    EXPECT_EQ(background(panel(3, 1)), colours::fromBgr(colours::clYellow));
    EXPECT_EQ(background(label(QStringLiteral("K31"))), colours::fromBgr(colours::StartListUnranked));
    EXPECT_TRUE(label(QStringLiteral("H31"))->font().bold());
    // The Antalkusar label mirrors the model's display text.
    EXPECT_EQ(label(QStringLiteral("Antalkusar"))->text(), m.display.Antalkusar);
    // A second click in the same column clears the rank back to 0: white box, plain name, unranked
    // panel.
    QTest::mouseClick(shown, Qt::LeftButton);
    EXPECT_EQ(m.HorseRanks[3].b[0][1], 0);
    EXPECT_EQ(shown->fill(), QColor(Qt::white));
    EXPECT_FALSE(label(QStringLiteral("H31"))->font().bold());
    EXPECT_EQ(background(panel(3, 1)), colours::fromBgr(colours::StartListUnranked));
}

TEST_F(DataWindowTest, RanksPaintedFromTheModel) {
    w->open();
    // Written into the model directly; the Ranks notification does the repaint.
    m.HorseRanks[6].b[0][4] = 4;
    m.notify(Model::Ranks);
    // Rank 4 fills column 4 silver and leaves column 1 white; the share label takes the colour
    // too.
    EXPECT_EQ(find<RankBox>(QStringLiteral("R6404"))->fill(), colours::fromBgr(colours::clSilver));
    EXPECT_EQ(find<RankBox>(QStringLiteral("R6104"))->fill(), QColor(Qt::white));
    EXPECT_EQ(background(label(QStringLiteral("P64"))), colours::fromBgr(colours::clSilver));
    // A rank byte above 4 (a damaged file): bold name and four white boxes; the colours stay.
    m.HorseRanks[6].b[0][4] = 7;
    m.notify(Model::Ranks);
    // c * 100 + 4 padded to three digits gives 104, 204, 304, 404, so the names run R6104 to
    // R6404.
    for (int c = 1; c <= 4; ++c) EXPECT_EQ(find<RankBox>(QStringLiteral("R6%1").arg(c * 100 + 4, 3, 10, QLatin1Char('0')))->fill(), QColor(Qt::white)) << c;
    EXPECT_TRUE(label(QStringLiteral("H64"))->font().bold());
    EXPECT_EQ(background(panel(6, 4)), colours::fromBgr(colours::clSilver));
    EXPECT_EQ(background(label(QStringLiteral("Po64"))), colours::fromBgr(colours::clSilver));
    // Back at 0 the name is plain and the panel takes the unranked colour again.
    m.HorseRanks[6].b[0][4] = 0;
    m.notify(Model::Ranks);
    EXPECT_FALSE(label(QStringLiteral("H64"))->font().bold());
    EXPECT_EQ(background(panel(6, 4)), colours::fromBgr(colours::StartListUnranked));
    m.display.Maxrader = QStringLiteral("1234");
    m.display.Lantalraderutan = QStringLiteral("99");
    // The Maxrader and Lantalraderutan labels copy the display texts on a Ranks notification.
    m.notify(Model::Ranks);
    EXPECT_EQ(label(QStringLiteral("Maxrader"))->text(), QStringLiteral("1234"));
    EXPECT_EQ(label(QStringLiteral("Lantalraderutan"))->text(), QStringLiteral("99"));
}

TEST_F(DataWindowTest, RankDragMarksTheRectangleOnScreen) {
    w->open();
    paste("chrome_popular.txt");
    // The horses in row 3 of leg 2 and row 6 of leg 4, whichever start numbers share order put
    // there.
    const int src = m.DisplayOrder[2][3], dst = m.DisplayOrder[4][6];
    RankBox* box = find<RankBox>(QStringLiteral("R22%1").arg(src, 2, 10, QLatin1Char('0')));
    QLabel* target = label(QStringLiteral("P4%1").arg(dst));
    // QTest sends the release to the box, so the target's centre is mapped from global into the
    // box's coordinates.
    const QPoint release = box->mapFromGlobal(target->mapToGlobal(target->rect().center()));
    QTest::mousePress(box, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(box, Qt::LeftButton, {}, release);
    int ranked = 0;
    for (int leg = 1; leg <= 7; ++leg)
        for (int row = 1; row <= 15; ++row) {
            // The rectangle spans legs 2..4 and rows 3..6: 3 legs times 4 rows gives 12 horses,
            // each with the column-2 rank; every other horse keeps 0.
            const bool inside = leg >= 2 && leg <= 4 && row >= 3 && row <= 6;
            EXPECT_EQ(m.HorseRanks[leg].b[0][m.DisplayOrder[leg][row]], inside ? 2 : 0) << leg << "/" << row;
            ranked += inside;
        }
    EXPECT_EQ(ranked, 12);
    // The box at the far corner of the rectangle is painted too.
    EXPECT_EQ(find<RankBox>(QStringLiteral("R42%1").arg(dst, 2, 10, QLatin1Char('0')))->fill(), colours::fromBgr(colours::clYellow));

    // Released on the foot of the window: only the press's toggle remains.
    RankBox* other = find<RankBox>(QStringLiteral("R7101"));
    // Shape3 is the window's foot; a release there marks no rectangle.
    QWidget* foot = find<QWidget>(QStringLiteral("Shape3"));
    QTest::mousePress(other, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(other, Qt::LeftButton, {}, other->mapFromGlobal(foot->mapToGlobal(QPoint(300, 60))));
    // The press alone toggled leg 7, horse 1 to rank 1 in column 1; b[1][0] then reads 1 as well.
    EXPECT_EQ(m.HorseRanks[7].b[0][1], 1);
    EXPECT_EQ(m.HorseRanks[7].b[1][0], 1);
}

TEST_F(DataWindowTest, MoveDropWhileOwnOrderIsOffShowsTheNotice) {
    w->open();
    paste("chrome_popular.txt");
    dialogs.clear();
    const auto before = m.DisplayOrder;
    // Press on the name label of row 5 and release on row 1's: a move, not a rank drag.
    QLabel* src = label(QStringLiteral("H2%1").arg(m.DisplayOrder[2][5]));
    QLabel* dst = label(QStringLiteral("H2%1").arg(m.DisplayOrder[2][1]));
    QTest::mousePress(src, Qt::LeftButton, {}, QPoint(3, 3));
    QTest::mouseRelease(src, Qt::LeftButton, {}, src->mapFromGlobal(dst->mapToGlobal(QPoint(3, 3))));
    // Own-order mode is off after the paste, so the move is refused with the notice and the order
    // is untouched.
    EXPECT_EQ(dialogs.texts(Kind::Notice), QStringList{QStringLiteral("Klicka först på Egen ordning.")});
    EXPECT_EQ(m.DisplayOrder, before);
}

TEST_F(DataWindowTest, MoveDropOnABarePanelByItsXPosition) {
    w->open();
    paste("chrome_popular.txt");
    click("Button3");  // start-number order
    // Own-order mode is switched on in the model, without its button.
    m.OwnOrderMode = 1;
    // Drag 14 and then 15 onto horse 2's bare panel surface at x = 14 (before) and x = 15 (after).
    for (auto [s, x, expected] : {std::tuple{14, 14, std::vector<int>{1, 14, 2, 3}}, std::tuple{15, 15, std::vector<int>{1, 14, 2, 15}}}) {
        QLabel* src = label(QStringLiteral("O2%1").arg(s));
        QFrame* dst = panel(2, 2);
        const QPoint g = dst->mapToGlobal(QPoint(x, 27));  // below the labels: bare panel
        // Ensures the point hits the panel itself and not one of its labels.
        ASSERT_EQ(w->client()->childAt(w->client()->mapFromGlobal(g)), dst);
        QTest::mousePress(src, Qt::LeftButton, {}, QPoint(3, 3));
        QTest::mouseRelease(src, Qt::LeftButton, {}, src->mapFromGlobal(g));
        // x = 14 puts 14 before horse 2 (1, 14, 2, 3); x = 15 puts 15 after it (1, 14, 2, 15).
        EXPECT_EQ(std::vector<int>(m.DisplayOrder[2].begin() + 1, m.DisplayOrder[2].begin() + 5), expected);
        // After every move each panel stands at its new row's height.
        for (int p = 1; p <= 15; ++p) EXPECT_EQ(panel(2, m.DisplayOrder[2][p])->y(), 29 * p - 3);
    }
}

TEST_F(DataWindowTest, GuideBoxWritesItsFileAndHelpButtonsOpenTheirWindows) {
    // The main window is moved first so the centring is checked away from the origin.
    windows->mainWindow()->move(300, 200);
    w->open();
    // Opening centres the window on the main window, within 2 pixels.
    EXPECT_LE((w->geometry().center() - windows->mainWindow()->geometry().center()).manhattanLength(), 2);
    click("CBStartruta");
    // Each click on CBStartruta rewrites Startruta.txt with one CRLF-ended line.
    EXPECT_EQ(readBytes(data.file(QStringLiteral("Startruta.txt"))), QByteArray("Visa ruta.\r\n"));
    click("CBStartruta");
    EXPECT_EQ(readBytes(data.file(QStringLiteral("Startruta.txt"))), QByteArray("Visa ej ruta.\r\n"));
    click("Button8");
    EXPECT_TRUE(windows->get(QStringLiteral("ATGBrowser"))->isVisible());
    auto* memo = windows->get(QStringLiteral("ATGBrowser"))->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    ASSERT_NE(memo, nullptr);
    EXPECT_TRUE(memo->toPlainText().startsWith(QStringLiteral("Inläsning av startlistor")));
    // The help text has 26 lines.
    EXPECT_EQ(memo->toPlainText().split(QLatin1Char('\n')).size(), 26);
    click("Button20");
    EXPECT_TRUE(windows->get(QStringLiteral("Markeraflerah"))->isVisible());
    // Button1 closes the window.
    click("Button1");
    EXPECT_FALSE(w->isVisible());
}

TEST_F(DataWindowTest, PointsAndOwnOrderFilesThroughTheButtons) {
    w->open();
    paste("chrome_popular.txt");
    // Cancelled: "Gruppmarkering" goes, nothing else changes.
    click("Button12");
    // No file queued, so the file dialog is cancelled: Button20 goes, the points stay absent and
    // the labels keep "99".
    EXPECT_TRUE(find<QPushButton>(QStringLiteral("Button20"))->isHidden());
    EXPECT_EQ(m.PointsPresent, 0);
    EXPECT_EQ(text("Po", 1, 1), QStringLiteral("99"));

    dialogs.files.push_back(fixturePath(QStringLiteral("startlist/points.str")));
    // The queued file is loaded; leg 7, horse 15 shows (70 + 45) % 101 = 115 % 101 = 14.
    click("Button12");
    EXPECT_EQ(m.PointsPresent, 1);
    EXPECT_EQ(text("Po", 1, 1), QString::number(13));
    EXPECT_EQ(text("Po", 7, 15), QString::number((70 + 45) % 101));
    // With points present, Button11 orders by points.
    click("Button11");
    EXPECT_EQ(label(QStringLiteral("Lordning"))->text(), QStringLiteral("poäng"));
    for (int p = 1; p <= 15; ++p) EXPECT_EQ(panel(5, m.DisplayOrder[5][p])->y(), 29 * p - 3);

    // An own order from its file: the panels stand in the loaded order.
    dialogs.clear();
    dialogs.files.push_back(fixturePath(QStringLiteral("startlist/order.odg")));
    // HemtaKnapp loads the own order: the notice appears, yet the order is named "egen" and shown,
    // leg 1 horse 15 in row 1 at y = 26 and leg 7 horse 1 in row 8 at 29 * 8 - 3 = 229.
    click("HemtaKnapp");
    EXPECT_EQ(dialogs.texts(Kind::Notice), QStringList{QStringLiteral("Klicka först på Egen ordning.")});
    EXPECT_EQ(label(QStringLiteral("Lordning"))->text(), QStringLiteral("egen"));
    EXPECT_EQ(panel(1, 15)->y(), 26);
    EXPECT_EQ(panel(7, 1)->y(), 29 * 8 - 3);
}

// The same gesture as the platform delivers it: press and release reach the
// window, which routes them to the pressed box and keeps it as the grabber.
TEST_F(DataWindowTest, RankDragThroughTheWindowSystem) {
    w->open();
    paste("chrome_popular.txt");
    ASSERT_NE(w->windowHandle(), nullptr);
    // From leg 1 row 1 to leg 2 row 2: a 2 by 2 rectangle in column 3.
    const int src = m.DisplayOrder[1][1], dst = m.DisplayOrder[2][2];
    RankBox* box = find<RankBox>(QStringLiteral("R13%1").arg(src, 2, 10, QLatin1Char('0')));
    QLabel* target = label(QStringLiteral("H2%1").arg(dst));
    // Events sent to the window handle use window coordinates, hence mapTo(w, ...).
    const QPoint from = box->mapTo(w, QPoint(5, 5));
    const QPoint to = target->mapTo(w, QPoint(10, 5));
    QTest::mousePress(w->windowHandle(), Qt::LeftButton, {}, from);
    // Two moves, to the midpoint and then to the target, before the release.
    QTest::mouseMove(w->windowHandle(), (from + to) / 2);
    QTest::mouseMove(w->windowHandle(), to);
    QTest::mouseRelease(w->windowHandle(), Qt::LeftButton, {}, to);
    for (int leg = 1; leg <= 2; ++leg)
        for (int row = 1; row <= 2; ++row) EXPECT_EQ(m.HorseRanks[leg].b[0][m.DisplayOrder[leg][row]], 3) << leg << "/" << row;
    EXPECT_EQ(m.HorseRanks[1].b[3][0] + m.HorseRanks[2].b[3][0], 4);
    // The drag's override cursor is gone after the release.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// A release over another window that covers the start-list window (here the
// leg pop-up of leg 1, which stands over legs 2 and 3) is outside the window:
// only the press's toggle remains.
TEST_F(DataWindowTest, RankDragReleasedOverAPopupIsNoDrop) {
    w->open();
    paste("chrome_popular.txt");
    // Opens leg 1's pop-up, F11.
    click("Kavd1");
    ToolWindow* popup = windows->get(QStringLiteral("F11"));
    ASSERT_TRUE(popup->isVisible());
    const int src = m.DisplayOrder[1][1], dst = m.DisplayOrder[2][3];
    RankBox* box = find<RankBox>(QStringLiteral("R11%1").arg(src, 2, 10, QLatin1Char('0')));
    QLabel* target = label(QStringLiteral("P2%1").arg(dst));
    const QPoint g = target->mapToGlobal(target->rect().center());
    // Guards that the release point really lies inside the pop-up's frame.
    ASSERT_TRUE(popup->frameGeometry().contains(g));
    QTest::mousePress(box, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(box, Qt::LeftButton, {}, box->mapFromGlobal(g));
    // The press toggled the source to rank 1; no other horse in the would-be rectangle is ranked.
    EXPECT_EQ(m.HorseRanks[1].b[0][src], 1);
    for (int leg = 1; leg <= 2; ++leg)
        for (int row = 1; row <= 3; ++row)
            if (leg != 1 || row != 1) EXPECT_EQ(m.HorseRanks[leg].b[0][m.DisplayOrder[leg][row]], 0) << leg << "/" << row;
}
