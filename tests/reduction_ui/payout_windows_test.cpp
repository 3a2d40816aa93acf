// "Beräknad utdelning" after a build, its help window, and the payout limits
// window "Utdelningsintervall", driven through their controls.

#include "model/ClearComputedSystem.h"
#include "model/Model.h"
#include "ranking/RankRecount.h"
#include "system/SystemBuild.h"
#include "shell/ui/MainWindow.h"

#include "MainWindowTest.h"
#include "Printers.h"
#include "RankMarks.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

struct PayoutWindows : MainWindowTest<> {
    ToolWindow* limits = nullptr;

    PayoutWindows() {
        limits = window("Infoutd");
    }
    // Horses 1 (A, 40 %) and 2 (B, 5 %) in every leg, horse 3 unranked with 55 %.
    void markAndShare() {
        for (int leg = 1; leg <= 7; ++leg) {
            setHorseRank(m, leg, 1, 1);
            setHorseRank(m, leg, 2, 2);
            m.PublicSharePercent[leg][1] = 40;
            m.PublicSharePercent[leg][2] = 5;
            m.PublicSharePercent[leg][3] = 55;
        }
        RecountRankState(m);
    }
    QString text(ToolWindow* w, const QString& name) const { return find<QLabel>(w, name)->text(); }
    // The line before the count column "Antal": the one-pixel line of the
    // table next to the right frame line.
    int countColumnLine() const {
        std::vector<int> lines;
        for (QFrame* f : estimate->client()->findChildren<QFrame*>())
            if (f->width() == 1 && f->height() > 100) lines.push_back(f->x());
        std::sort(lines.begin(), lines.end());
        return lines.size() >= 2 ? lines[lines.size() - 2] : 0;
    }
    // The shown texts of the estimate's table row r (1..15), each laid out
    // at the row's top.
    QList<QLabel*> rowLabels(int r) const {
        QList<QLabel*> labels;
        for (QLabel* l : estimate->client()->findChildren<QLabel*>())
            if (l->isVisible() && !l->text().isEmpty() && l->y() == 108 + 19 * (r - 1)) labels << l;
        return labels;
    }
};

}  // namespace

TEST_F(PayoutWindows, AfterABuildTheSystemBarsShowTheRowsPerInterval) {
    m.GameType = QStringLiteral("v75");
    markAndShare();
    BuildMultiCouponSystemCommand(m);
    ASSERT_EQ(m.shown.SystemRowCount, 128);

    clickMain("Button15");  // "Se utdelningsfördelning"
    ASSERT_TRUE(estimate->isVisible());
    EXPECT_EQ(text(estimate, QStringLiteral("LU12")), QStringLiteral("1 000"));
    EXPECT_EQ(text(estimate, QStringLiteral("LU151")), QStringLiteral("1 800 000"));
    click<QPushButton>(estimate, QStringLiteral("Button1"));

    // 40^a x 5^(7-a): a = 0..2 in row 15, 3 in row 12, 4 in row 8, 5 in row 4, 6..7 in row 1.
    const struct {
        int row;
        const char* count;
        const char* percent;
        int width;
    } expected[] = {{15, "29", "23 %", 46}, {12, "35", "27 %", 54}, {8, "35", "27 %", 54}, {4, "21", "16 %", 32},
                    {1, "8", "6 %", 12},    {7, "0", "0 %", 0}};
    for (const auto& e : expected) {
        EXPECT_EQ(text(estimate, QStringLiteral("Lrader%1").arg(e.row)), QString::fromLatin1(e.count)) << e.row;
        QLabel* percent = find<QLabel>(estimate, QStringLiteral("LSP%1").arg(e.row));
        EXPECT_EQ(percent->text(), QString::fromUtf8(e.percent)) << e.row;
        EXPECT_EQ(percent->x(), 325 + e.width + 3) << e.row;
        QFrame* bar = find<QFrame>(estimate, QStringLiteral("systemstapel%1").arg(e.row));
        EXPECT_EQ(bar->width(), e.width) << e.row;
        EXPECT_EQ(bar->isVisible(), e.width > 0) << e.row;
    }
    // The public side: every row has its percent, the bars as wide as twice it.
    int total = 0;
    for (int r = 1; r <= 15; ++r) {
        const QString p = text(estimate, QStringLiteral("LFP%1").arg(r));
        ASSERT_TRUE(p.endsWith(QStringLiteral(" %"))) << r;
        const int percent = p.chopped(2).toInt();
        EXPECT_EQ(find<QFrame>(estimate, QStringLiteral("folkestapel%1").arg(r))->width(), 2 * percent);
        total += percent;
    }
    EXPECT_NEAR(total, 100, 7);
    EXPECT_TRUE(dialogs.log.empty());

    // A change that discards the system empties the system side only.
    const QString publicRow1 = text(estimate, QStringLiteral("LFP1"));
    ClearComputedSystem(m);
    EXPECT_EQ(text(estimate, QStringLiteral("Lrader15")), QString());
    EXPECT_EQ(text(estimate, QStringLiteral("LSP15")), QString());
    EXPECT_EQ(find<QFrame>(estimate, QStringLiteral("systemstapel15"))->width(), 0);
    EXPECT_EQ(text(estimate, QStringLiteral("LFP1")), publicRow1);
}

// Every horse of every leg at 100 %: the public's row 1 reads 17085937500 %,
// its bar fills its room up to the count column's line and the label moves
// over the bar's end, left of the system's percent. The system's 128 rows all
// lie in row 1.
TEST_F(PayoutWindows, AnAllHundredFieldKeepsBarsAndLabelsBeforeTheCountColumn) {
    m.GameType = QStringLiteral("v75");
    markAndShare();
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h) m.PublicSharePercent[leg][h] = 100;
    BuildMultiCouponSystemCommand(m);
    ASSERT_EQ(m.shown.SystemRowCount, 128);
    clickMain("Button15");
    ASSERT_TRUE(estimate->isVisible());
    click<QPushButton>(estimate, QStringLiteral("Button1"));

    const int countLine = countColumnLine();
    ASSERT_EQ(countLine, 556);
    QFrame* bar = find<QFrame>(estimate, QStringLiteral("folkestapel1"));
    QLabel* percent = find<QLabel>(estimate, QStringLiteral("LFP1"));
    QLabel* systemPercent = find<QLabel>(estimate, QStringLiteral("LSP1"));
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->x(), 180);
    EXPECT_EQ(bar->x() + bar->width(), countLine);
    EXPECT_EQ(percent->text(), QStringLiteral("17085937500 %"));
    EXPECT_GT(percent->x(), bar->x());
    EXPECT_LT(percent->geometry().right(), systemPercent->x());
    EXPECT_EQ(percent->width(), percent->sizeHint().width());  // the whole text shows
    for (int r = 2; r <= 15; ++r) {
        EXPECT_EQ(text(estimate, QStringLiteral("LFP%1").arg(r)), QStringLiteral("0 %")) << r;
        EXPECT_FALSE(find<QFrame>(estimate, QStringLiteral("folkestapel%1").arg(r))->isVisible()) << r;
    }

    QFrame* system = find<QFrame>(estimate, QStringLiteral("systemstapel1"));
    EXPECT_EQ(system->width(), 200);
    EXPECT_EQ(systemPercent->text(), QStringLiteral("100 %"));
    EXPECT_LT(systemPercent->geometry().right(), countLine);
    EXPECT_EQ(text(estimate, QStringLiteral("Lrader1")), QStringLiteral("128"));
    EXPECT_TRUE(dialogs.log.empty());
}

// Row by row, no two texts of the estimate's table overlap and no bar or
// percent crosses into the count column, whatever the public's percents: an
// overfull field puts a huge public bar and the system's rows in one row.
TEST_F(PayoutWindows, NoTwoLabelsOfARowOverlap) {
    const struct {
        const char* name;
        std::vector<int> shares;  // of horses 1.. in every leg
        int fullRow;  // the row of the overfull public bar
    } fields[] = {{"all at 100 %", std::vector<int>(15, 100), 1},
                  {"15 at 10 %", std::vector<int>(15, 10), 14},
                  {"normal", {40, 5, 55}, 0}};
    m.GameType = QStringLiteral("v75");
    markAndShare();
    clickMain("Button15");
    ASSERT_TRUE(estimate->isVisible());
    const int countLine = countColumnLine();
    for (const auto& f : fields) {
        for (int leg = 1; leg <= 7; ++leg)
            for (int h = 1; h <= 15; ++h)
                m.PublicSharePercent[leg][h] = h <= static_cast<int>(f.shares.size()) ? f.shares[h - 1] : 0;
        BuildMultiCouponSystemCommand(m);
        ASSERT_EQ(m.shown.SystemRowCount, 128) << f.name;
        click<QPushButton>(estimate, QStringLiteral("Button1"));
        if (f.fullRow > 0) {
            QFrame* bar = find<QFrame>(estimate, QStringLiteral("folkestapel%1").arg(f.fullRow));
            EXPECT_EQ(bar->geometry().right(), countLine - 1) << f.name;
            EXPECT_FALSE(text(estimate, QStringLiteral("LSP%1").arg(f.fullRow)).isEmpty()) << f.name;
        }
        for (int r = 1; r <= 15; ++r) {
            const QList<QLabel*> labels = rowLabels(r);
            ASSERT_GE(labels.size(), 5) << f.name << " row " << r;  // interval, percents and count
            for (qsizetype i = 0; i < labels.size(); ++i) {
                const QLabel* a = labels[i];
                EXPECT_GE(a->width(), a->sizeHint().width()) << f.name << " row " << r << ": " << a->objectName().toStdString();
                for (qsizetype j = i + 1; j < labels.size(); ++j)
                    EXPECT_FALSE(a->geometry().intersects(labels[j]->geometry()))
                        << f.name << " row " << r << ": '" << a->text().toStdString() << "' and '"
                        << labels[j]->text().toStdString() << "'";
            }
            for (const char* family : {"LFP", "LSP"}) {
                const QLabel* percent = find<QLabel>(estimate, QStringLiteral("%1%2").arg(QLatin1String(family)).arg(r));
                EXPECT_LT(percent->geometry().right(), countLine) << f.name << " " << family << r;
            }
            for (const char* family : {"folkestapel", "systemstapel"})
                EXPECT_LT(find<QFrame>(estimate, QStringLiteral("%1%2").arg(QLatin1String(family)).arg(r))->geometry().right(),
                          countLine)
                    << f.name << " " << family << r;
        }
    }
    EXPECT_TRUE(dialogs.log.empty());
}

namespace {

// The estimate's system side beside the coupon system of markAndShare or
// single rows drawn over it by "Smart reducering".
struct SystemBarsTest : PayoutWindows {
    ToolWindow* smart = nullptr;
    QTemporaryDir dir;

    SystemBarsTest() {
        smart = windows->get(QStringLiteral("ReduceraF"));
        m.GameType = QStringLiteral("v75");
        markAndShare();
        for (int leg = 1; leg <= 7; ++leg) m.SingleRowPoints[leg][1] = m.SingleRowPoints[leg][2] = 10;
    }
    // "Flerkupongsystem" ("Ja" to replacing single rows).
    void couponSystem() {
        dialogs.answers = {true};
        clickMain("Berekna");
        dialogs.answers.clear();
        ASSERT_EQ(text(main, QStringLiteral("LabelRadantal")), QStringLiteral("128 rader"));
    }
    // "Smart reducering" ("Ja" to replacing coupons not saved), the mode,
    // the row count typed and left, "Konstruera system".
    void smartRun(const char* mode, int rows) {
        dialogs.answers = {true};
        clickMain("Bereknaerader");
        dialogs.answers.clear();
        ASSERT_TRUE(smart->isVisible());
        click<QRadioButton>(smart, QString::fromLatin1(mode));
        typeThenLeave(find<QLineEdit>(smart, QStringLiteral("Editradantal")), QString::number(rows));
        click<QPushButton>(smart, QStringLiteral("Konstrueraknapp"));
        smart->hide();
    }
    void smartRows() {
        smartRun("RBNyttNy", 8);
        ASSERT_EQ(text(main, QStringLiteral("LabelRadantal")), QStringLiteral("8 rader"));
    }
    // "Se utdelningsfördelning" and "Beräkna".
    void estimateSystem() {
        clickMain("Button15");
        ASSERT_TRUE(estimate->isVisible());
        click<QPushButton>(estimate, QStringLiteral("Button1"));
    }
    // What the system side shows: percents, counts and bar widths of rows 1..15.
    QStringList systemSide() const {
        QStringList side;
        for (int r = 1; r <= 15; ++r)
            side << text(estimate, QStringLiteral("LSP%1").arg(r)) << text(estimate, QStringLiteral("Lrader%1").arg(r))
                 << QString::number(find<QFrame>(estimate, QStringLiteral("systemstapel%1").arg(r))->width());
        return side;
    }
    static QStringList emptySide() {
        QStringList side;
        for (int r = 1; r <= 15; ++r) side << QString() << QString() << QStringLiteral("0");
        return side;
    }
};

}  // namespace

// The system bars computed for one system stand beside that system only: they
// go when another system comes or the system goes, and stay while it stays,
// also through a save, a "Nej" and a construction refused.
TEST_F(SystemBarsTest, TheSystemBarsStayOnlyBesideTheSystemTheyWereComputedFor) {
    ASSERT_TRUE(dir.isValid());
    const QString other = dir.filePath(QStringLiteral("annat"));
    smartRun("RBNyttNy", 20);
    dialogs.files.push_back(other);
    clickMain("Button9");  // "Spara system"
    ASSERT_EQ(m.shown.SystemSaved, 1);

    const struct {
        const char* name;
        bool singleRows;  // the system the bars are computed for; else the coupon system
        std::function<void()> road;
        bool kept;
    } roads[] = {
        {"a rank given on the main window", false, [&] {
             QTest::mousePress(find<QLabel>(main, QStringLiteral("R1301")), Qt::LeftButton);
             EXPECT_TRUE(text(main, QStringLiteral("LabelRadantal")).isEmpty());
         }, false},
        {"\"Hämta system\" of another file", false, [&] {
             dialogs.files.push_back(other + QStringLiteral(".V75"));
             clickMain("Button8");
             EXPECT_EQ(text(main, QStringLiteral("LabelRadantal")), QStringLiteral("20 rader"));
         }, false},
        {"single rows drawn in place of the coupons", false, [&] { smartRows(); }, false},
        {"new single rows drawn in place of the rows", true, [&] { smartRun("RBNyttNy", 9); }, false},
        {"\"Flerkupongsystem\", \"Ja\" to replacing the single rows", true, [&] {
             dialogs.answers = {true};
             clickMain("Berekna");
             EXPECT_EQ(m.shown.CouponSystemBuilt, 1);
         }, false},
        {"\"Spara system\"", false, [&] {
             dialogs.files.push_back(dir.filePath(QStringLiteral("samma")));
             clickMain("Button9");
         }, true},
        {"\"Nej\" to replacing the single rows", true, [&] {
             dialogs.answers = {false};
             clickMain("Berekna");
             EXPECT_EQ(m.shown.SingleRowsPresent, 1);
         }, true},
        {"\"Utöka till\" fewer rows than held, refused", true, [&] {
             smartRun("RadioButton2", 4);
             EXPECT_EQ(dialogs.texts(RecordingDialogs::Kind::Notice), QStringList{"8 rader kan inte utökas till 4."});
         }, true},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.name);
        if (road.singleRows) smartRows();
        else couponSystem();
        estimateSystem();
        const QStringList before = systemSide();
        ASSERT_NE(before, emptySide());
        dialogs.clear();
        road.road();
        EXPECT_EQ(systemSide(), road.kept ? before : emptySide());
    }
}

TEST_F(PayoutWindows, RA75LabelsAndTheHelpWindow) {
    markAndShare();
    m.GameType = QStringLiteral("ra75");
    clickMain("Button15");
    EXPECT_EQ(text(estimate, QStringLiteral("LU12")), QStringLiteral("2 000"));
    EXPECT_EQ(text(estimate, QStringLiteral("LU22")), QStringLiteral("3 600"));
    EXPECT_EQ(text(estimate, QStringLiteral("LU151")), QStringLiteral("3 600 000"));
    EXPECT_EQ(text(estimate, QStringLiteral("LU131")), QStringLiteral("1 140 000"));

    QLabel* more = find<QLabel>(estimate, QStringLiteral("Label22"));
    ASSERT_EQ(more->text(), QStringLiteral("Läs mer"));
    QTest::mouseClick(more, Qt::LeftButton);
    ToolWindow* help = windows->get(QStringLiteral("InfoIntervall"));
    ASSERT_TRUE(help->isVisible());
    EXPECT_EQ(help->windowTitle(), QStringLiteral("Om utdelningsintervall"));
    const QString memo = find<QPlainTextEdit>(help, QStringLiteral("Memo1"))->toPlainText();
    EXPECT_TRUE(memo.endsWith(QStringLiteral("att radpriset är 50 öre samt att sjuornas andel är 40 % av vinstpotten.")));
    click<QPushButton>(help, QStringLiteral("Button1"));
    EXPECT_FALSE(help->isVisible());
}

TEST_F(PayoutWindows, TheLimitEditsStoreEveryChange) {
    markAndShare();
    clickMain("Button29");  // "Utdelning"
    ASSERT_TRUE(limits->isVisible());
    EXPECT_TRUE(m.CBUtdelning);
    QLineEdit* lower = find<QLineEdit>(limits, QStringLiteral("Edit1"));
    QLineEdit* upper = find<QLineEdit>(limits, QStringLiteral("Edit2"));
    EXPECT_EQ(lower->text(), QStringLiteral("0"));
    EXPECT_EQ(upper->text(), QStringLiteral("100000000"));

    auto builtThen = [&](const std::function<void()>& change) {
        m.shown.CouponSystemBuilt = 1;
        change();
        return m.shown.CouponSystemBuilt == 0;
    };
    lower->setFocus();
    lower->selectAll();
    EXPECT_TRUE(builtThen([&] { QTest::keyClicks(lower, QStringLiteral("007")); }));
    EXPECT_EQ(lower->text(), QStringLiteral("7"));
    EXPECT_EQ(m.PayoutLowerLimit, 7);

    EXPECT_TRUE(builtThen([&] { lower->clear(); }));
    EXPECT_EQ(lower->text(), QStringLiteral("7"));

    EXPECT_TRUE(builtThen([&] { lower->setText(QStringLiteral("-2500")); }));  // pasted
    EXPECT_EQ(lower->text(), QStringLiteral("0"));
    EXPECT_EQ(m.PayoutLowerLimit, 0);

    EXPECT_TRUE(builtThen([&] { upper->setText(QStringLiteral("123456789")); }));
    EXPECT_EQ(upper->text(), QStringLiteral("100000000"));
    EXPECT_EQ(m.PayoutUpperLimit, 100000000);
    upper->setText(QStringLiteral("5000000"));
    EXPECT_EQ(m.PayoutUpperLimit, 5000000);

    click<QPushButton>(limits, QStringLiteral("Button1"));  // "Tillbaka"
    EXPECT_FALSE(limits->isVisible());
}

TEST_F(PayoutWindows, FixedBordersAtTheDesignedSizes) {
    const std::pair<const char*, QSize> designed[] = {
        {"Utdelningen", {645, 427}}, {"InfoIntervall", {500, 309}}, {"Infoutd", {371, 211}}, {"Chans", {734, 346}}};
    for (const auto& [name, size] : designed) {
        ToolWindow* w = windows->get(QString::fromLatin1(name));
        ASSERT_NE(w, nullptr) << name;
        EXPECT_TRUE(w->fixedBorder()) << name;
        EXPECT_EQ(w->client()->size(), size) << name;
    }
    EXPECT_EQ(windows->get(QStringLiteral("Infoutd"))->windowTitle(), QStringLiteral("Utdelningsintervall"));
    EXPECT_EQ(estimate->windowTitle(), QStringLiteral("Beräknad utdelning"));
}
