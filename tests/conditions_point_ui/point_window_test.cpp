/*
 * Tests a PointConditionsWindow opened on its own through the ConditionWindowTest fixture, acting
 * on its named widgets as a user would by typing into spin boxes, clicking buttons and moving the
 * scroll bar. Each test then checks both what the widgets show and what the Model's
 * point-condition tables hold, indexed as condition, leg and start number. Changes made outside
 * the window, such as ranks or whole tables, reach it only through m.notify. fakeBuild and the
 * clears counter check when an edit throws away a built system. dialogs queues answers and file
 * names, and records the notices and questions shown.
 */
#include "conditions/ui/PointConditionsWindow.h"
#include "conditions/OtherConditions.h"
#include "model/Colours.h"
#include "model/Model.h"
#include "ConditionWindowTest.h"
#include "RankMarks.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Spec handed to openAlone in SetUp; the window opens modeless.
const WindowSpec kSpec{"TChansvillkor", "Chansvillkor", "Poängvillkor", Opening::Modeless};

// Each test gets a fresh window showing condition 1, because the scroll bar starts there.
struct PointWindow : ConditionWindowTest<PointConditionsWindow> {
    void SetUp() override {
        // Fixes the form colour before opening, so colour checks can compare against
        // colours::fromBgr of a known value.
        m.PointConditionFormColor = colours::DefaultPointConditionFormColor;
        openAlone(kSpec);
    }
    QString text(const QString& name) const { return get<QLabel>(name)->text(); }
    // The object name is "vch" followed by the leg and then the start number, so leg 2, start
    // number 13 gives "vch213"; legs are single digits, so the names never clash.
    QSpinBox* cell(int leg, int h) const { return get<QSpinBox>(QStringLiteral("vch%1%2").arg(leg).arg(h)); }
    // Types a value into a spin edit as the user would.
    void type(QAbstractSpinBox* box, const QString& value) {
        // Focus and selectAll come first so the typed keys replace the whole value instead of
        // being appended to it.
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, value);
    }
    // The Base palette role is the cell's background, which is where rank colours are painted.
    QColor cellColour(int leg, int h) const { return cell(leg, h)->palette().color(QPalette::Base); }
    // The scroll bar value is the condition number shown, so setting it loads that condition.
    void scrollTo(int c) { get<QScrollBar>("ScrollBar1")->setValue(c); }
    void rank(int leg, int h, int r) {
        // Writing the rank alone changes nothing on screen; the Ranks notification is what makes
        // the window repaint its cells.
        setHorseRank(m, leg, h, r);
        m.notify(Model::Ranks);
    }
    QStringList sums() const {
        QStringList s;
        // Collects the leg sum labels LabelS1 to LabelS7 in leg order.
        for (int leg = 1; leg <= 7; ++leg) s << text(QStringLiteral("LabelS%1").arg(leg));
        return s;
    }
};

}  // namespace

// A fresh window shows condition 1's stored defaults and no active conditions.
TEST_F(PointWindow, ShowsConditionOneFromTheTableAtCreation) {
    EXPECT_EQ(text("LVnr"), "Villkor nr 1");
    EXPECT_EQ(text("Laktiva"), "aktiva: 0 st");
    EXPECT_EQ(sums(), QStringList(7, "0"));
    EXPECT_EQ(get<QLineEdit>("Editmax")->text(), "100");
    EXPECT_EQ(get<QLineEdit>("Editmin")->text(), "1");
    EXPECT_TRUE(get<QRadioButton>("Hnollor12")->isChecked());
    EXPECT_TRUE(get<QRadioButton>("Lnollor0")->isChecked());
    EXPECT_EQ(get<QSpinBox>("SEMax")->value(), 700);
    EXPECT_FALSE(get<QPushButton>("KnappAngra")->isEnabled());
    EXPECT_EQ(m.SystemClearedByConditionEdit, 0);  // loading invalidates nothing
}

// Only the first edit after a build clears the system; a later edit clears again only after
// another build. Button10 toggles PointSumMode[1] between 0 and 1, and the mode decides which of
// SummastatusT and SummastatusK is visible.
TEST_F(PointWindow, TwoEditsClearOnceAndAnEditAfterABuildClearsAgain) {
    fakeBuild();
    type(cell(2, 3), "7");
    EXPECT_EQ(m.PointConditionPoints[1][2][3], 7);
    EXPECT_EQ(clears, 1);
    type(cell(2, 4), "9");
    EXPECT_EQ(clears, 1);
    fakeBuild();
    click("Button10");  // "Växla" of the sum test
    EXPECT_EQ(clears, 2);
    EXPECT_EQ(m.PointSumMode[1], 0);
    EXPECT_TRUE(get<QLabel>("SummastatusK")->isHidden());
    EXPECT_FALSE(get<QLabel>("SummastatusT")->isHidden());
    click("Button10");
    EXPECT_EQ(m.PointSumMode[1], 1);
    EXPECT_FALSE(get<QLabel>("SummastatusK")->isHidden());
}

// Scrolling only reads condition 5's stored values into the widgets: nothing is cleared, recounted
// or written back.
TEST_F(PointWindow, ScrollingLoadsTheConditionAndChangesNothing) {
    m.PointConditionPoints[5][3][2] = 42;
    m.PointSumMax[5] = 350;
    m.PointProductMaxMantissa[5] = 25;
    m.PointProductMaxZeros[5] = 6;
    m.PointConditionComment[5] = "fem";
    m.PointProductActive[5] = 1;
    fakeBuild();
    scrollTo(5);
    EXPECT_EQ(text("LVnr"), "Villkor nr 5");
    EXPECT_EQ(cell(3, 2)->value(), 42);
    EXPECT_EQ(get<QSpinBox>("SEMax")->value(), 350);
    EXPECT_EQ(get<QLineEdit>("Editmax")->text(), "25");
    EXPECT_TRUE(get<QRadioButton>("Hnollor6")->isChecked());
    EXPECT_TRUE(get<QCheckBox>("CBProduktaktiv")->isChecked());
    EXPECT_EQ(get<QLineEdit>("Edit1")->text(), "fem");
    EXPECT_EQ(text("LabelS3"), "42");
    EXPECT_EQ(clears, 0);
    EXPECT_EQ(m.PointProductActive[5], 1);
    EXPECT_EQ(m.ActivePointConditionCount, 0);  // a load recounts nothing
    EXPECT_EQ(m.PointProductMaxZeros[5], 6);
}

// A typed value above 700 leaves both the model and the box at 700, while 450 is stored as typed.
// The mantissa edit shows the stored value again when it is emptied.
TEST_F(PointWindow, SumBoundAboveSevenHundredAndMantissaText) {
    type(get<QSpinBox>("SEMax"), "800");
    EXPECT_EQ(m.PointSumMax[1], 700);
    EXPECT_EQ(get<QSpinBox>("SEMax")->value(), 700);
    type(get<QSpinBox>("SEMax"), "450");
    EXPECT_EQ(m.PointSumMax[1], 450);

    QLineEdit* editMax = get<QLineEdit>("Editmax");
    editMax->selectAll();
    QTest::keyClick(editMax, Qt::Key_Backspace);
    EXPECT_EQ(editMax->text(), "100");  // emptied: the stored mantissa comes back
    editMax->selectAll();
    QTest::keyClicks(editMax, "25");
    EXPECT_EQ(m.PointProductMaxMantissa[1], 25);
    // Each Hnollor radio button stores its own number of zeros.
    click("Hnollor6");
    EXPECT_EQ(m.PointProductMaxZeros[1], 6);
}

// Cell colours depend on rank and value. A ranked cell at 0 is white, a value of 3 turns it yellow
// and 60 turns it silver, while an unranked cell keeps the form colour whatever it holds.
TEST_F(PointWindow, CellColoursFollowRanksAndEditsLeaveTheLegSum) {
    rank(2, 5, 2);  // B
    rank(2, 6, 4);  // D
    EXPECT_EQ(cellColour(2, 5), QColor(Qt::white));
    EXPECT_EQ(cellColour(2, 7), colours::fromBgr(m.PointConditionFormColor));
    type(cell(2, 5), "3");
    EXPECT_EQ(cellColour(2, 5), colours::fromBgr(colours::clYellow));
    type(cell(2, 6), "60");
    EXPECT_EQ(cellColour(2, 6), colours::fromBgr(colours::clSilver));
    type(cell(2, 7), "7");  // unranked: window colour
    EXPECT_EQ(cellColour(2, 7), colours::fromBgr(m.PointConditionFormColor));
    EXPECT_EQ(text("LabelS2"), "0");  // the leg sum is not recomputed by a cell edit
    // The highest and lowest labels follow the typed cells (60 and 3) even though the leg sum
    // label stays unchanged.
    EXPECT_EQ(text("Hogstaverde"), "60");
    EXPECT_EQ(text("Legstaverde"), "3");
    EXPECT_FALSE(get<QLabel>("L1")->isHidden());
    EXPECT_EQ(text("L1"), "2");
    EXPECT_TRUE(get<QLabel>("L2")->isHidden());
    EXPECT_TRUE(get<QLabel>("L1p")->isHidden());

    // Typed above 100: stored and shown as 100; emptied: 0, and white again.
    type(cell(2, 5), "150");
    EXPECT_EQ(m.PointConditionPoints[1][2][5], 100);
    EXPECT_EQ(cell(2, 5)->value(), 100);
    cell(2, 5)->selectAll();
    QTest::keyClick(cell(2, 5), Qt::Key_Backspace);
    EXPECT_EQ(m.PointConditionPoints[1][2][5], 0);
    EXPECT_EQ(cellColour(2, 5), QColor(Qt::white));

    // A rank taken away repaints the cell at once.
    rank(2, 5, 0);
    EXPECT_EQ(cellColour(2, 5), colours::fromBgr(m.PointConditionFormColor));
}

// Button8 copies condition 3 and Button9 pastes it into condition 7. The paste carries cells, sum
// bounds, mantissa, zeros, active flags, product state and comment.
TEST_F(PointWindow, CopyThreePasteIntoSeven) {
    scrollTo(3);
    type(cell(1, 1), "30");
    type(get<QSpinBox>("SEMin"), "120");
    get<QLineEdit>("Editmax")->selectAll();
    QTest::keyClicks(get<QLineEdit>("Editmax"), "5");
    click("Hnollor9");
    click("CBSummaaktiv");
    click("Button11");  // product "Ta bort"
    get<QLineEdit>("Edit1")->setText("tre");
    click("Button8");

    scrollTo(7);
    EXPECT_EQ(cell(1, 1)->value(), 0);
    click("Button9");
    EXPECT_EQ(cell(1, 1)->value(), 30);
    EXPECT_EQ(get<QSpinBox>("SEMin")->value(), 120);
    EXPECT_EQ(get<QLineEdit>("Editmax")->text(), "5");
    EXPECT_TRUE(get<QRadioButton>("Hnollor9")->isChecked());
    EXPECT_TRUE(get<QCheckBox>("CBSummaaktiv")->isChecked());
    EXPECT_FALSE(get<QLabel>("ProduktstatusT")->isHidden());
    EXPECT_EQ(get<QLineEdit>("Edit1")->text(), "tre");
    EXPECT_EQ(m.PointProductMaxMantissa[7], 5);
    EXPECT_EQ(m.PointProductMaxZeros[7], 9);
    // The count is 2 after the paste, and display.Lvchvlk mirrors it as text.
    EXPECT_EQ(text("Laktiva"), "aktiva: 2 st");
    EXPECT_EQ(m.display.Lvchvlk, "2");
    // The source condition keeps its values after the paste.
    EXPECT_EQ(m.PointConditionPoints[3][1][1], 30);
}

// Button1 clears only the condition on show: its active flag, cells and comment go, but the
// mantissa text "77" stays.
TEST_F(PointWindow, RaderaAndClearAll) {
    scrollTo(4);
    click("CBSummaaktiv");
    type(cell(5, 5), "8");
    get<QLineEdit>("Edit1")->setText("fyra");
    get<QLineEdit>("Editmax")->setText("77");
    EXPECT_EQ(text("Laktiva"), "aktiva: 1 st");
    click("Button1");
    EXPECT_EQ(text("Laktiva"), "aktiva: 0 st");
    EXPECT_FALSE(get<QCheckBox>("CBSummaaktiv")->isChecked());
    EXPECT_EQ(cell(5, 5)->value(), 0);
    EXPECT_TRUE(get<QLineEdit>("Edit1")->text().isEmpty());
    EXPECT_EQ(get<QLineEdit>("Editmax")->text(), "77");

    click("CBProduktaktiv");
    // With no answer queued, the question counts as No, so nothing is cleared.
    click("Nollaradvlk");  // No
    EXPECT_EQ(m.PointProductActive[4], 1);
    dialogs.answers.push_back(true);
    click("Nollaradvlk");
    EXPECT_EQ(dialogs.texts(RecordingDialogs::Kind::Question).last(), "Ska vi ta bort alla villkor på chans/poäng?");
    EXPECT_FALSE(get<QCheckBox>("CBProduktaktiv")->isChecked());
    EXPECT_EQ(text("Laktiva"), "aktiva: 0 st");
    EXPECT_EQ(m.display.Lvchvlk, "0");
    // Clearing all conditions keeps the window on condition 4.
    EXPECT_EQ(text("LVnr"), "Villkor nr 4");
}

// Button13 fills cells from the public shares and refuses with a notice until PublicSharesComplete
// is set. Button18 fills each cell with its start number, so every leg sums to 1+2+…+15 = 120.
TEST_F(PointWindow, FillFromSharesStartNumbersAndScaleWithUndo) {
    click("Button13");
    EXPECT_EQ(dialogs.texts(RecordingDialogs::Kind::Notice), QStringList{"Läs först in strecken till programmet."});
    EXPECT_EQ(sums(), QStringList(7, "0"));

    m.PublicSharesComplete = 1;
    m.PublicSharePercent[1][1] = 40, m.PublicSharePercent[1][2] = 35, m.PublicSharePercent[1][3] = 25;
    click("Button13");
    EXPECT_EQ(cell(1, 1)->value(), 40);
    EXPECT_EQ(cell(1, 2)->value(), 35);
    EXPECT_EQ(cell(1, 3)->value(), 25);
    EXPECT_EQ(text("LabelS1"), "100");
    EXPECT_EQ(get<QLineEdit>("Edit1")->text(), "V75 - Procent");

    click("Button18");
    EXPECT_EQ(sums(), QStringList(7, "120"));
    EXPECT_EQ(get<QLineEdit>("Edit1")->text(), "Startnummer");
    EXPECT_EQ(cell(7, 15)->value(), 15);

    // Leg 1: ranked 10, 10, 20 and an unranked 50.
    for (int h = 1; h <= 15; ++h) type(cell(1, h), "0");
    type(cell(1, 1), "10"), type(cell(1, 2), "10"), type(cell(1, 3), "20"), type(cell(1, 4), "50");
    rank(1, 1, 1), rank(1, 2, 2), rank(1, 3, 3);
    // Leg 2: three ranked horses of equal points.
    rank(2, 1, 1), rank(2, 2, 1), rank(2, 3, 1);
    type(cell(2, 1), "7"), type(cell(2, 2), "7"), type(cell(2, 3), "7");
    get<QLineEdit>("Edit1")->setText("mitt");
    // KnappS100 scales ranked horses to sum 100. In leg 1 the ranked cells 10, 10 and 20 (total
    // 40) become 25, 25 and 50, and the unranked 50 becomes 0. In leg 2, 7, 7 and 7 become 33
    // each, so the sum is 99 after truncation.
    click("KnappS100");
    EXPECT_EQ(cell(1, 1)->value(), 25);
    EXPECT_EQ(cell(1, 2)->value(), 25);
    EXPECT_EQ(cell(1, 3)->value(), 50);
    EXPECT_EQ(cell(1, 4)->value(), 0);
    EXPECT_EQ(cell(2, 1)->value(), 33);
    EXPECT_EQ(text("LabelS2"), "99");
    EXPECT_EQ(text("LabelS3"), "0");  // no ranked horse: nothing to scale
    EXPECT_EQ(get<QLineEdit>("Edit1")->text(), "Summa 100");
    EXPECT_TRUE(get<QPushButton>("KnappAngra")->isEnabled());

    // Undo restores the values and the comment from before the scaling, giving leg 1 the sum
    // 10+10+20+50 = 90. It then disables itself.
    click("KnappAngra");
    EXPECT_EQ(cell(1, 1)->value(), 10);
    EXPECT_EQ(cell(1, 3)->value(), 20);
    EXPECT_EQ(cell(1, 4)->value(), 50);
    EXPECT_EQ(text("LabelS1"), "90");
    EXPECT_EQ(get<QLineEdit>("Edit1")->text(), "mitt");
    EXPECT_FALSE(get<QPushButton>("KnappAngra")->isEnabled());

    // Moving to another condition also disables undo.
    click("KnappS100");
    scrollTo(2);
    EXPECT_FALSE(get<QPushButton>("KnappAngra")->isEnabled());
}

// Button14 gives the horse at display position p the value p, so horse 5, listed first, gets 1,
// and horse 3 gets 2. Horses with HorsePresent 0, such as 13 to 15, get 0.
TEST_F(PointWindow, RankFillFromTheStartListOrder) {
    for (int leg = 1; leg <= 7; ++leg)
        for (int p = 1; p <= 15; ++p) {
            m.DisplayOrder[leg][p] = p;
            m.HorsePresent[leg][p] = p <= 12 ? 1 : 0;
        }
    m.DisplayOrder[1][1] = 5, m.DisplayOrder[1][2] = 3, m.DisplayOrder[1][3] = 1;
    m.DisplayOrder[1][4] = 2, m.DisplayOrder[1][5] = 4;
    click("Button14");
    EXPECT_EQ(cell(1, 5)->value(), 1);
    EXPECT_EQ(cell(1, 3)->value(), 2);
    EXPECT_EQ(cell(1, 1)->value(), 3);
    EXPECT_EQ(cell(1, 13)->value(), 0);
    EXPECT_EQ(get<QLineEdit>("Edit1")->text(), "Rank");
}

// Button6 saves to the chosen file and Button7 reads it back into condition 1, after the window
// has moved to condition 9 and a build has been faked.
TEST_F(PointWindow, PointsFileSavedAndReadThroughTheButtons) {
    QTemporaryDir dir;
    type(cell(4, 4), "44");
    click("CBSummaaktiv");
    get<QLineEdit>("Edit1")->setText("spara");
    dialogs.files.push_back(dir.path() + "/villkor.txt");
    click("Button6");

    scrollTo(9);
    fakeBuild();
    dialogs.files.push_back(dir.path() + "/villkor");
    click("Button7");
    EXPECT_EQ(cell(4, 4)->value(), 44);
    EXPECT_TRUE(get<QCheckBox>("CBSummaaktiv")->isChecked());
    EXPECT_EQ(get<QLineEdit>("Edit1")->text(), "spara");
    EXPECT_EQ(text("LabelS4"), "44");
    EXPECT_EQ(text("Laktiva"), "aktiva: 2 st");
    // Reading the file throws away the faked build, so the row count label is emptied.
    EXPECT_TRUE(m.display.LabelRadantal.isEmpty());
    // The second dialog proposes the file used last.
    EXPECT_EQ(dialogs.fileRequests.back().fileName, dir.path() + "/villkor.str");
    EXPECT_EQ(dialogs.fileRequests.back().filter, "Streck/chans/poäng (*.str)");
}

// Button3 refuses with a notice while no horse is marked in some leg. Button16 changes the colour
// only when the chooser returns one, and the new colour is applied to the cells and Panel1 at
// once.
TEST_F(PointWindow, CountButtonAndColours) {
    click("Button3");
    EXPECT_EQ(dialogs.texts(RecordingDialogs::Kind::Notice), QStringList{"Markera först minst en häst i varje avdelning."});
    conditionColourChooser() = [](QWidget*, const QColor&) -> std::optional<QColor> { return std::nullopt; };
    click("Button16");
    EXPECT_EQ(m.PointConditionFormColor, colours::DefaultPointConditionFormColor);
    conditionColourChooser() = [](QWidget*, const QColor&) -> std::optional<QColor> { return QColor(10, 20, 30); };
    click("Button16");
    EXPECT_EQ(cellColour(1, 1), QColor(10, 20, 30));
    EXPECT_EQ(get("Panel1")->palette().color(QPalette::Window), QColor(10, 20, 30));
    // Button4 stores the fixed BGR value 11184640, which the cells and Panel2 show through
    // fromBgr.
    click("Button4");
    EXPECT_EQ(m.PointConditionFormColor, 11184640u);
    EXPECT_EQ(cellColour(1, 1), colours::fromBgr(11184640));
    EXPECT_EQ(get("Panel2")->palette().color(QPalette::Window), colours::fromBgr(11184640));
}

// A system loaded elsewhere rewrites the tables and says so: the window shows
// the new condition at once, invalidating nothing.
TEST_F(PointWindow, ChangesMadeElsewhereAreShown) {
    // After a Conditions notification, the window jumps to CurrentPointCondition and shows its
    // tables and count as they now stand, clearing nothing.
    scrollTo(3);
    m.CurrentPointCondition = 1;
    m.PointConditionPoints[1][6][2] = 9;
    m.PointSumActive[1] = 1;
    m.ActivePointConditionCount = 1;
    m.PointProductMaxZeros[1] = 5;  // no choice of the window: no radio button stands for it
    m.notify(Model::Conditions);
    EXPECT_EQ(text("LVnr"), "Villkor nr 1");
    EXPECT_EQ(get<QScrollBar>("ScrollBar1")->value(), 1);
    EXPECT_EQ(cell(6, 2)->value(), 9);
    EXPECT_EQ(text("LabelS6"), "9");
    EXPECT_TRUE(get<QCheckBox>("CBSummaaktiv")->isChecked());
    EXPECT_EQ(text("Laktiva"), "aktiva: 1 st");
    EXPECT_EQ(m.SystemClearedByConditionEdit, 0);

    // Typing in the comment is not disturbed by the odd number of zeros.
    QLineEdit* comment = get<QLineEdit>("Edit1");
    // Typing into the middle of the comment checks that each keystroke is stored without the
    // window reloading the text and moving the cursor.
    comment->setFocus();
    QTest::keyClicks(comment, "abc");
    comment->setCursorPosition(1);
    QTest::keyClicks(comment, "X");
    EXPECT_EQ(comment->text(), "aXbc");
    EXPECT_EQ(m.PointConditionComment[1], "aXbc");
}
