// The coupon viewers and the text report, left open beside the main window,
// follow the system on show at once, with no click on them: another system
// puts a viewer on its first coupon, on the page of no coupons, or on a line
// pointing to "Se kup." when another viewer shows it, and empties the report;
// the same system with other reserves or another name is drawn again. The
// text report also puts its prompt back at each activation.

#include "model/Model.h"
#include "model/SystemOnShow.h"
#include "output/ui/CouponViewers.h"
#include "output/ui/TextReportWindow.h"
#include "shell/ui/MainWindow.h"

#include "MainWindowTest.h"
#include "Printers.h"
#include "SystemScenarios.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>
#include <string>

using Kind = RecordingDialogs::Kind;

namespace {

const QString kPrompt = QStringLiteral("Klicka på knappen \"Visa\".");

struct OpenWindowsFollow : MainWindowTest<> {
    TextReportWindow* report = nullptr;

    OpenWindowsFollow() {
        report = windows->as<TextReportWindow>(QStringLiteral("Textfilny"));
        scenario::rankSmallFieldDrawnAlike(m);
    }

    // Seven A winners forbidden, so that "Flerkupongsystem" makes several coupons.
    void forbidSevenAWinners() { QTest::mousePress(find<QWidget>(main, QStringLiteral("Avin7")), Qt::LeftButton); }
    // "Flerkupongsystem", "Ja" to replacing single rows when it asks.
    void buildCoupons() {
        dialogs.answers = {true};
        clickMain("Berekna");
        ASSERT_EQ(m.shown.CouponSystemBuilt, 1);
    }
    // "Reserver", a mode, "Tillbaka".
    void chooseReserves(const char* mode) {
        clickMain("Button13");
        ToolWindow* reserves = window("Reservernytt");
        ASSERT_TRUE(reserves->isVisible());
        click<QRadioButton>(reserves, QString::fromLatin1(mode));
        click<QPushButton>(reserves, QStringLiteral("Button5"));
    }

    // Every text of a viewer's coupon page.
    QStringList page(const char* viewer) const {
        QStringList texts{find<QLabel>(window(viewer), QStringLiteral("Kupongnummer"))->text(),
                          find<QLabel>(window(viewer), QStringLiteral("antalraderikup"))->text()};
        for (int leg = 1; leg <= 7; ++leg) {
            texts << find<QLabel>(window(viewer), QStringLiteral("Startnr%1").arg(leg))->text()
                  << find<QLabel>(window(viewer), QStringLiteral("Reservnr%1").arg(leg))->text();
            if (QLabel* ranks = window(viewer)->client()->findChild<QLabel*>(QStringLiteral("ABC%1").arg(leg)))
                texts << ranks->text();
        }
        return texts;
    }
    // The page "Se kup." opens the viewer with, the viewer's position then at 1.
    QStringList pageOfSeeCoupons(const char* viewer) {
        clickMain("Button4");
        EXPECT_TRUE(window(viewer)->isVisible());
        return page(viewer);
    }
    void spinUp(const char* viewer) {
        QTest::mouseClick(dynamic_cast<CouponViewerWindow*>(window(viewer))->spinArrow(1, true), Qt::LeftButton);
    }
    // The page of no coupons; `ranks` for the ABCD viewer's rank column.
    static QStringList noCoupons(bool ranks = false) {
        QStringList texts{QString(), QString()};
        for (int leg = 1; leg <= 7; ++leg) {
            texts << (leg == 2 ? QStringLiteral("Det finns inga kuponger att visa.")
                               : leg == 3 ? QStringLiteral("Systemet är inte konstruerat.") : QString())
                  << QString();
            if (ranks) texts << QString();
        }
        return texts;
    }

    // The page of a viewer whose store does not hold the system on show.
    static QStringList otherStore(bool ranks = false) {
        QStringList texts = noCoupons(ranks);
        const int perLeg = ranks ? 3 : 2;
        texts[2 + perLeg] = QStringLiteral("Klicka på knappen \"Se kup.\".");
        texts[2 + 2 * perLeg] = QString();
        return texts;
    }

    QString memo() const { return report->memo()->toPlainText(); }
    QString reportEdit(const char* name) const { return find<QLineEdit>(report, QString::fromLatin1(name))->text(); }
    void reportPress(const char* name) { click<QPushButton>(report, QString::fromLatin1(name)); }
};

}  // namespace

// "Se kuponger" open on the fourth packed coupon of 137 smart rows; the roads
// below follow each other, the viewer left open throughout.
TEST_F(OpenWindowsFollow, TheMergedViewerFollowsTheSystemOnShow) {
    constructSmartRows(137);
    const int first = m.shown.MergedCouponCount;
    ASSERT_GE(first, 4);
    pageOfSeeCoupons("Kupongerkomp");
    for (int i = 0; i < 3; ++i) spinUp("Kupongerkomp");
    ASSERT_EQ(page("Kupongerkomp")[0], QStringLiteral("Kupong 4 av %1").arg(first));
    activate(main);

    // Other smart rows: the viewer shows their first coupon, as "Se kup." does.
    constructSmartRows(40);
    const int second = m.shown.MergedCouponCount;
    ASSERT_NE(second, first);
    const QStringList followed = page("Kupongerkomp");
    EXPECT_EQ(followed[0], QStringLiteral("Kupong 1 av %1").arg(second));
    EXPECT_EQ(followed, pageOfSeeCoupons("Kupongerkomp"));
    spinUp("Kupongerkomp");
    const QStringList second2 = page("Kupongerkomp");
    EXPECT_EQ(second2[0], QStringLiteral("Kupong 2 av %1").arg(second));

    // Other reserves of the same system: the same coupon, its reserves redrawn.
    activate(main);
    chooseReserves("ResV");
    const QStringList reserved = page("Kupongerkomp");
    EXPECT_EQ(reserved[0], second2[0]);
    EXPECT_NE(reserved, second2);
    spinUp("Kupongerkomp");
    QTest::mouseClick(dynamic_cast<CouponViewerWindow*>(window("Kupongerkomp"))->spinArrow(1, false), Qt::LeftButton);
    EXPECT_EQ(page("Kupongerkomp"), reserved);

    // A coupon system in the ABCD store: the merged viewer has nothing of it
    // but a line that points to "Se kup.", and its spin buttons move nothing
    // the other viewer shows.
    activate(main);
    buildCoupons();
    EXPECT_EQ(page("Kupongerkomp"), otherStore());
    const int position = m.CouponListPos;
    spinUp("Kupongerkomp");
    QTest::mouseClick(dynamic_cast<CouponViewerWindow*>(window("Kupongerkomp"))->spinArrow(2, true), Qt::LeftButton);
    EXPECT_EQ(page("Kupongerkomp"), otherStore());
    EXPECT_EQ(m.CouponListPos, position);
    EXPECT_TRUE(dialogs.texts(Kind::Error).isEmpty());
}

// "Se kupongerna" of the ABCD store open beside the main window.
TEST_F(OpenWindowsFollow, TheCouponViewerFollowsTheSystemOnShow) {
    forbidSevenAWinners();
    buildCoupons();
    const int coupons = m.CouponListCount;
    ASSERT_GE(coupons, 2);
    pageOfSeeCoupons("Kuponger");
    spinUp("Kuponger");
    const QStringList second = page("Kuponger");
    ASSERT_EQ(second[0], QStringLiteral("Kupong 2 av %1").arg(coupons));

    // Other reserves: the same coupon with its new reserves, as paging to it shows them.
    activate(main);
    chooseReserves("ResV");
    const QStringList reserved = page("Kuponger");
    EXPECT_EQ(reserved[0], second[0]);
    EXPECT_NE(reserved, second);
    QTest::mouseClick(dynamic_cast<CouponViewerWindow*>(window("Kuponger"))->spinArrow(1, false), Qt::LeftButton);
    spinUp("Kuponger");
    EXPECT_EQ(page("Kuponger"), reserved);

    // The system built again is another system: its first coupon.
    activate(main);
    buildCoupons();
    const QStringList rebuilt = page("Kuponger");
    EXPECT_EQ(rebuilt[0], QStringLiteral("Kupong 1 av %1").arg(coupons));
    EXPECT_EQ(rebuilt, pageOfSeeCoupons("Kuponger"));

    // A rank given discards the system: the page of no coupons at once.
    activate(main);
    QTest::mousePress(find<QLabel>(main, QStringLiteral("R1204")), Qt::LeftButton);
    ASSERT_TRUE(mainText("LabelRadantal").isEmpty());
    EXPECT_EQ(page("Kuponger"), noCoupons(true));
    EXPECT_TRUE(dialogs.texts(Kind::Error).isEmpty());
}

// "Se kupongerna" of the ABCD store left open beside a system held elsewhere
// shows none of that system's coupons, only a line that points to "Se kup.",
// which shows it; with no system on show it writes the two lines of no
// coupons.
TEST_F(OpenWindowsFollow, AViewerOfAnotherStorePointsToSeeCoupons) {
    forbidSevenAWinners();
    buildCoupons();
    pageOfSeeCoupons("Kuponger");
    activate(main);
    const struct {
        const char* name;
        std::function<void()> road;
        QStringList page;
    } roads[] = {
        {"smart rows", [&] {
             dialogs.answers = {true};  // "Kupongerna raderas. Är det OK?    "
             constructSmartRows(40);
         }, otherStore(true)},
        {"a system of the conditional engine", [&] {
             click<QCheckBox>(main, QStringLiteral("VlkstartnrJA"));
             buildCoupons();
             ASSERT_EQ(m.PlainCountUsed, 0);
         }, otherStore(true)},
        {"that system discarded", [&] {
             click<QCheckBox>(main, QStringLiteral("VlkstartnrJA"));
             ASSERT_FALSE(SystemOnShow(m));
         }, noCoupons(true)},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.name);
        road.road();
        ASSERT_TRUE(window("Kuponger")->isVisible());
        EXPECT_EQ(page("Kuponger"), road.page);
        activate(main);
    }
    // A multi-coupon system again: its first coupon, as "Se kup." shows it.
    buildCoupons();
    const QStringList followed = page("Kuponger");
    EXPECT_EQ(followed[0], QStringLiteral("Kupong 1 av %1").arg(m.CouponListCount));
    EXPECT_EQ(followed, pageOfSeeCoupons("Kuponger"));
    EXPECT_TRUE(dialogs.texts(Kind::Error).isEmpty());
}

// "Textrutan" open with a report of coupons 1..2 and their reserves.
TEST_F(OpenWindowsFollow, TheTextReportGoesWithWhatItWasComposedFrom) {
    forbidSevenAWinners();
    buildCoupons();
    ASSERT_GE(m.CouponListCount, 2);
    clickMain("Button11");  // "Text"
    ASSERT_TRUE(report->isVisible());
    ASSERT_EQ(memo(), kPrompt);
    auto compose = [&] {
        activate(report);
        find<QLineEdit>(report, QStringLiteral("EditKnr2"))->selectAll();
        QTest::keyClicks(find<QLineEdit>(report, QStringLiteral("EditKnr2")), QStringLiteral("2"));
        reportPress("Button1");  // "Visa"
        EXPECT_TRUE(memo().contains(QStringLiteral("Kupong 2"))) << memo().toStdString();
        activate(main);
    };

    // A notice of a change that leaves everything the report reads keeps it.
    compose();
    const QString composed = memo();
    m.notify(Model::Results | Model::Grading | Model::Settings);
    EXPECT_EQ(memo(), composed);

    // "Vald ordning" writes other reserves into the coupons' lines.
    chooseReserves("ResV");
    EXPECT_EQ(memo(), kPrompt);
    EXPECT_EQ(reportEdit("EditKnr2"), QStringLiteral("2"));  // the range stays with the system

    // With no coupons in the report, "Inga reserver" changes nothing of it.
    activate(report);
    find<QCheckBox>(report, QStringLiteral("CBkuponger"))->setChecked(false);
    reportPress("Button1");
    const QString withoutCoupons = memo();
    activate(main);
    chooseReserves("ResI");
    EXPECT_EQ(memo(), withoutCoupons);

    // A name typed on the main window goes into the title.
    find<QLineEdit>(main, QStringLiteral("Namn"))->setFocus();
    QTest::keyClicks(find<QLineEdit>(main, QStringLiteral("Namn")), QStringLiteral("Omgang"));
    EXPECT_EQ(memo(), kPrompt);

    // Another system: the prompt and the range of the new system at once.
    find<QCheckBox>(report, QStringLiteral("CBkuponger"))->setChecked(true);
    compose();
    buildCoupons();
    EXPECT_EQ(memo(), kPrompt);
    EXPECT_EQ(reportEdit("EditKnr"), QStringLiteral("1"));
    EXPECT_EQ(reportEdit("EditKnr2"), QString::number(std::min(m.CouponListCount, 100)));

    // No system: its line.
    compose();
    QTest::mousePress(find<QLabel>(main, QStringLiteral("R1201")), Qt::LeftButton);
    ASSERT_TRUE(mainText("LabelRadantal").isEmpty());
    EXPECT_EQ(memo(), QStringLiteral("Det finns inget system."));
    EXPECT_EQ(reportEdit("EditKnr2"), QStringLiteral("0"));
}

// Each activation empties the memo and puts the prompt back; coming back from
// a dialog of the window's own is no activation.
TEST_F(OpenWindowsFollow, TheTextReportEmptiesAtEachActivationButNotBehindItsDialogs) {
    buildCoupons();
    clickMain("Button11");
    ASSERT_TRUE(report->isVisible());
    activate(report);
    reportPress("Button1");
    report->memo()->appendPlainText(QStringLiteral("Min egen rad"));
    const QString edited = memo();

    // A modal dialog over the window, as the font, file and message dialogs
    // are, played as a window manager gives the activation.
    QDialog dialog(report);
    QTimer::singleShot(0, &dialog, [&] {
        activate(&dialog);
        dialog.accept();
    });
    dialog.exec();
    activate(report);
    EXPECT_EQ(memo(), edited);

    // Another window of the program, then back.
    activate(main);
    activate(report);
    EXPECT_EQ(memo(), kPrompt);
}

// A report composed by "Visa" goes at once when something it read changes,
// and only then: its title always, the description of the system when
// "System" is ticked, the reserves when coupons are listed.
TEST_F(OpenWindowsFollow, TheTextReportGoesWithExactlyWhatItRead) {
    // Start-number condition 1 marks no. 1 in leg 1, so the description
    // lists it with its comment.
    clickMain("Button16");  // "Startnr, kusk"
    ToolWindow* conditions = window("Radvillkor");
    ASSERT_TRUE(conditions->isVisible());
    QTest::mousePress(find<QLabel>(conditions, QStringLiteral("v1a11")), Qt::LeftButton);
    ASSERT_EQ(m.StartNumberConditionDefined[1], 1);
    // Number group 1 holds no. 1 and is required, so the description lists
    // it; group 2 has no member; group 3 holds no. 2 in no mode, so the
    // description leaves it out.
    clickMain("Button17");  // "Par, triss . . ."
    ToolWindow* other = window("Ovrigavillkor");
    ASSERT_TRUE(other->isVisible());
    QTest::mouseClick(find<QLabel>(other, QStringLiteral("ovrvlk11")), Qt::LeftButton);
    click<QCheckBox>(other, QStringLiteral("ovrk1"));
    ASSERT_EQ(m.NumberGroupMember[1][1], 1);
    ASSERT_EQ(m.NumberGroupRequire[1], 1);
    QTest::mouseClick(find<QLabel>(other, QStringLiteral("ovrvlk23")), Qt::LeftButton);
    ASSERT_EQ(m.NumberGroupMember[2][3], 1);
    ASSERT_EQ(m.NumberGroupRequire[3] + m.NumberGroupRemove[3], 0);
    forbidSevenAWinners();
    buildCoupons();
    clickMain("Button11");  // "Text"
    ASSERT_TRUE(report->isVisible());

    const struct {
        const char* name;
        std::function<void()> road;
        bool goesAlways, goesWithDescription, goesWithCoupons;
    } roads[] = {
        {"a notice of a change of nothing it read", [&] { m.notify(Model::Results | Model::Conditions | Model::Settings); },
         false, false, false},
        {"a letter typed to the name", [&] {
             find<QLineEdit>(main, QStringLiteral("Namn"))->setFocus();
             QTest::keyClicks(find<QLineEdit>(main, QStringLiteral("Namn")), QStringLiteral("x"));
         }, true, false, false},
        {"a letter typed to the date", [&] {
             find<QLineEdit>(main, QStringLiteral("Datum"))->setFocus();
             QTest::keyClicks(find<QLineEdit>(main, QStringLiteral("Datum")), QStringLiteral("1"));
         }, true, false, false},
        {"a letter typed to the listed condition's comment", [&] {
             find<QLineEdit>(conditions, QStringLiteral("Edit1"))->setFocus();
             QTest::keyClicks(find<QLineEdit>(conditions, QStringLiteral("Edit1")), QStringLiteral("x"));
         }, false, true, false},
        {"the least legs of the listed number group", [&] { find<QSpinBox>(other, QStringLiteral("ovrl1"))->stepBy(1); },
         false, true, false},
        {"\"Krav\" clicked for a number group with no member", [&] {
             const uint8_t before = m.NumberGroupRequire[2];
             click<QCheckBox>(other, QStringLiteral("ovrk2"));
             ASSERT_NE(m.NumberGroupRequire[2], before);
         }, false, false, false},
        {"the least legs of a number group with no member", [&] { find<QSpinBox>(other, QStringLiteral("ovrl2"))->stepBy(1); },
         false, false, false},
        {"the least legs of a number group with a member and no mode",
         [&] { find<QSpinBox>(other, QStringLiteral("ovrl3"))->stepBy(1); }, false, false, false},
        {"other reserves", [&] { chooseReserves(m.ReserveMode == 2 ? "ResI" : "ResV"); }, false, false, true},
    };
    const struct {
        bool description, coupons;
    } options[] = {{true, true}, {true, false}, {false, true}, {false, false}};
    for (const auto& o : options) {
        for (const auto& road : roads) {
            SCOPED_TRACE(std::string(road.name) + (o.description ? ", System" : "") + (o.coupons ? ", Kuponger" : ""));
            activate(report);
            find<QCheckBox>(report, QStringLiteral("CBSystem"))->setChecked(o.description);
            find<QCheckBox>(report, QStringLiteral("CBkuponger"))->setChecked(o.coupons);
            reportPress("Button1");  // "Visa"
            const QString composed = memo();
            ASSERT_EQ(composed.contains(QStringLiteral("Villkor 1 på startnr.")), o.description);
            ASSERT_EQ(composed.contains(QStringLiteral("Kupong 1")), o.coupons);
            activate(main);
            ASSERT_TRUE(SystemOnShow(m));
            road.road();
            ASSERT_TRUE(SystemOnShow(m));
            const bool goes =
                road.goesAlways || (o.description && road.goesWithDescription) || (o.coupons && road.goesWithCoupons);
            EXPECT_EQ(memo(), goes ? kPrompt : composed);
        }
    }
}
