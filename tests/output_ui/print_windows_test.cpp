// The print window "Skriva ut systemet på papper" and the own-text window
// "Egen text", created as at start-up and driven through their controls.

#include "model/Rounding.h"
#include "model/TextFile.h"
#include "output/OwnTextFiles.h"
#include "output/PrintSettingsFile.h"
#include "output/SystemPrint.h"
#include "output/ui/OwnTextWindow.h"
#include "output/ui/PrintWindow.h"
#include "ranking/RankRecount.h"
#include "shell/ui/MainWindow.h"

#include "PrintFixture.h"
#include "RankMarks.h"
#include "WindowTest.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTextCursor>
#include <QToolButton>

#include <functional>

using Kind = RecordingDialogs::Kind;
using S = SystemPrintSettings;

struct PrintWindowTest : WindowTest<> {
    PrintWindow* w = nullptr;
    OwnTextWindow* own = nullptr;
    PdfCopies pdf;
    int setups = 0;

    void create() {
        createWindows();
        w = windows->as<PrintWindow>(QStringLiteral("Skriva"));
        own = windows->as<OwnTextWindow>(QStringLiteral("Egentext"));
        ASSERT_TRUE(w && own);
        // Printouts go to the PDF printer, A4 at 300 dpi, into the files of
        // `pdf`; its dialog ("Skrivare") turns the page.
        choosePdfPrinter();
        QPrinter& p = printer().printer();
        p.setPageSize(pdf.pageSize);
        p.setPageMargins(QMarginsF(0, 0, 0, 0));
        p.setResolution(300);
        printer().printDialog = [this](QPrintDialog& d) {
            QPrinter& p = *d.printer();
            ++setups;
            p.setPageOrientation(QPageLayout::Landscape);
            return true;
        };
    }
    // The window shown on the 48 rows of a multi-coupon system, 2 x 2 x 3 x 2 x 2.
    void openWithFortyEightRows() {
        InitAbcdList(m);
        markRanks(m, {"", "AA", "--A-B", "---A", "-A----A-B", "A", "-----A-B", "----A-----B"});
        m.GameType = QStringLiteral("ra75");
        ASSERT_TRUE(ConfirmAndBuildSystem(m));
        windows->open(QStringLiteral("Skriva"));
    }
    template <typename T = QWidget> T* in(const char* name) { return find<T>(w, QString::fromLatin1(name)); }
    template <typename T = QWidget> T* ownIn(const char* name) { return find<T>(own, QString::fromLatin1(name)); }
    void press(const char* name) { click<QAbstractButton>(w, QString::fromLatin1(name)); }
    void pressOwn(const char* name) { click<QAbstractButton>(own, QString::fromLatin1(name)); }
    QString label(const char* name) { return in<QLabel>(name)->text(); }
};

TEST_F(PrintWindowTest, WithoutASettingsFileEverySectionIsOnTheMarginsZeroAndTheSpacingNormal) {
    create();
    const char* boxes[] = {"Kollarank", "Kollavinnare", "Kollavillkor", "Kollastartnr", "Kollapoeng",
                           "Kollaovrigt", "Kollachanser", "Kollaprocenten", "Kollaavskrifter", "Kollatext"};
    const char* captions[] = {"Ranking", "Vinnare", "Villkor på ABCD", "Startnr, kusk", "Poängvillkor",
                              "Par, triss ...", "Rader med ABCD-komb.", "Procenten, enkelrader", "Kuponger, rader", "Egen text"};
    for (int i = 0; i < 10; ++i) {
        auto* box = in<QCheckBox>(boxes[i]);
        ASSERT_TRUE(box);
        EXPECT_TRUE(box->isChecked()) << boxes[i];
        EXPECT_EQ(box->text(), QString::fromUtf8(captions[i]));
    }
    for (const char* margin : {"tmarginal", "bmarginal", "vmarginal", "hmarginal"}) EXPECT_EQ(in<QSpinBox>(margin)->value(), 0);
    EXPECT_TRUE(in<QRadioButton>("normalavstand")->isChecked());
    EXPECT_EQ(in<QSpinBox>("NKopiorEdit")->value(), 1);
    const char* buttons[][2] = {{"Button2", "Skriv"}, {"Button1", "Teckensnitt"}, {"Button3", "Skrivare"},
                                {"Button5", "Lägg till egen text"}, {"SparaKnapp", "Spara inställningarna"}, {"Button4", "Tillbaka"}};
    for (const auto& b : buttons) EXPECT_EQ(in<QPushButton>(b[0])->text(), QString::fromUtf8(b[1]));
}

TEST_F(PrintWindowTest, TheSettingsFileIsReadAtCreationAndSavedFromTheControls) {
    writeBytes(data.file(printsettings::kFile), readBytes(fixturePath(QStringLiteral("output/ninst.pap"))));
    create();
    EXPECT_FALSE(in<QCheckBox>("Kollarank")->isChecked());
    EXPECT_FALSE(in<QCheckBox>("Kollatext")->isChecked());
    EXPECT_TRUE(in<QCheckBox>("Kollavinnare")->isChecked());
    EXPECT_EQ(in<QSpinBox>("vmarginal")->value(), 25);
    EXPECT_TRUE(in<QRadioButton>("litetavstand")->isChecked());
    EXPECT_EQ(m.systemPrint.font.family(), QStringLiteral("Arial"));

    windows->open(QStringLiteral("Skriva"));
    in<QCheckBox>("Kollarank")->click();
    in<QSpinBox>("tmarginal")->setValue(12);
    in<QRadioButton>("stortavstand")->click();
    dialogs.fonts.push_back(printFont(11));
    press("Button1");
    press("Button3");  // the set-up dialog turns the page
    EXPECT_EQ(setups, 1);
    press("SparaKnapp");
    EXPECT_TRUE(dialogs.log.size() == 1 && dialogs.log[0].kind == Kind::Font);
    EXPECT_EQ(textfile::read(data.file(printsettings::kFile)).value(),
              (QStringList{"Rank", "ejChanser", "Vinnare", "Villkor", "Avskrifter", "ejEgenText", "12", "20", "25", "10", "stort",
                           "DejaVu Sans", "11", "Landscape", "ejFet", "ejKursiv", "ejUnderstruken", "ejGenomstruken"}));
}

TEST_F(PrintWindowTest, AFailedSaveIsReported) {
    create();
    m.DataFolder = data.base() + QStringLiteral("/finns/inte/");
    press("SparaKnapp");
    EXPECT_EQ(dialogs.texts(Kind::Notice), QStringList{QStringLiteral("Ställ in admin.rättigheter först.")});
}

TEST_F(PrintWindowTest, TheRangeIsSetUpWhenTheWindowIsShown) {
    create();
    m.shown.CouponSystemBuilt = 1;
    m.CouponListCount = 49;
    windows->open(QStringLiteral("Skriva"));
    EXPECT_EQ(label("LabelNKup"), QStringLiteral("Totalt 49 kup."));
    EXPECT_EQ(in<QRadioButton>("KnappValdaKup")->text(), QStringLiteral("Fr o m kupnr"));
    EXPECT_EQ(in<QRadioButton>("KnappAllaKup")->text(), QStringLiteral("Alla kup."));
    EXPECT_EQ(in<QSpinBox>("TomkupEdit")->value(), 49);
    in<QSpinBox>("FromkupEdit")->setValue(5);
    in<QSpinBox>("TomkupEdit")->setValue(7);
    // Becoming active again (after its own dialogs or the own-text window) keeps the range.
    press("Button5");
    EXPECT_TRUE(own->isVisible());
    pressOwn("Tillbaka");
    w->formActivate();
    EXPECT_EQ(in<QSpinBox>("FromkupEdit")->value(), 5);
    EXPECT_EQ(m.systemPrint.to, 7);
    w->close();

    m.CouponListCount = 60;  // a bigger system built meanwhile
    windows->open(QStringLiteral("Skriva"));
    EXPECT_EQ(label("LabelNKup"), QStringLiteral("Totalt 60 kup."));
    EXPECT_EQ(in<QSpinBox>("FromkupEdit")->value(), 1);
    EXPECT_EQ(in<QSpinBox>("TomkupEdit")->maximum(), 60);
    EXPECT_EQ(in<QSpinBox>("TomkupEdit")->value(), 60);
    w->close();

    m.shown.MergedCouponCount = 12;  // merged coupons count instead
    windows->open(QStringLiteral("Skriva"));
    EXPECT_EQ(label("LabelNKup"), QStringLiteral("Totalt 12 kup."));
    EXPECT_EQ(in<QSpinBox>("TomkupEdit")->value(), 12);
    w->close();

    m.shown.MergedCouponCount = 0;
    m.shown.CouponSystemBuilt = 0;
    m.shown.SingleRowsPresent = 1;
    m.shown.RowCount = 25;
    windows->open(QStringLiteral("Skriva"));
    EXPECT_EQ(label("LabelNKup"), QStringLiteral("Totalt 25 rader"));
    EXPECT_EQ(in<QRadioButton>("KnappValdaKup")->text(), QStringLiteral("Fr o m radnr"));
    EXPECT_EQ(in<QRadioButton>("KnappAllaKup")->text(), QStringLiteral("Alla rader"));
}

TEST_F(PrintWindowTest, TheFeeFollowsTheGame) {
    create();
    m.shown.CouponFeesRA75 = 7;
    m.shown.CouponFeesV75 = 4;
    m.GameType = QStringLiteral("ra75");
    windows->open(QStringLiteral("Skriva"));
    EXPECT_EQ(label("LabelAvgift"), QStringLiteral("7 kr"));
    EXPECT_FALSE(m.systemPrint.v75Fee);
    w->close();
    m.GameType = QStringLiteral("v75");
    windows->open(QStringLiteral("Skriva"));
    EXPECT_EQ(label("LabelAvgift"), QStringLiteral("4 kr"));
    EXPECT_TRUE(m.systemPrint.v75Fee);
}

TEST_F(PrintWindowTest, TheOrientationIsKeptBetweenOpenings) {
    create();
    windows->open(QStringLiteral("Skriva"));
    EXPECT_EQ(w->orientation(), QPageLayout::Portrait);
    press("Button3");
    EXPECT_EQ(w->orientation(), QPageLayout::Landscape);
    press("Button4");  // "Tillbaka"
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(m.SystemPrintPortrait, 0);
    windows->open(QStringLiteral("Skriva"));
    EXPECT_EQ(w->orientation(), QPageLayout::Landscape);
}

TEST_F(PrintWindowTest, SkrivPrintsOneCopyIntoAPdfAndAReversedRangeIsRefused) {
    create();
    openWithFortyEightRows();
    in<QSpinBox>("NKopiorEdit")->setValue(2);
    printTo(pdf.path(0));
    press("Button2");
    EXPECT_EQ(dialogs.allTexts(), QStringList{QStringLiteral("Spara som pdf-fil")});
    // A PDF file holds one copy; a printer prints each copy as a job of its own.
    EXPECT_EQ(pdf.pages(0).join(QString()).count(QStringLiteral("Storlek: 48 rader, 1 kuponger.")), 1);

    // No copies: nothing printed and nothing asked, not even for the file.
    for (int copies : {0, -1}) {
        in<QSpinBox>("NKopiorEdit")->setValue(copies);
        dialogs.clear();
        dialogs.files.clear();
        printTo(pdf.path(1));
        press("Button2");
        EXPECT_TRUE(dialogs.log.empty()) << copies;
        EXPECT_FALSE(QFile::exists(pdf.path(1))) << copies;
    }

    in<QRadioButton>("KnappValdaKup")->click();
    m.CouponListCount = 9;  // room for a range that runs backwards
    in<QSpinBox>("FromkupEdit")->setMaximum(9);
    in<QSpinBox>("FromkupEdit")->setValue(3);
    in<QSpinBox>("TomkupEdit")->setValue(1);
    in<QSpinBox>("NKopiorEdit")->setValue(1);
    press("Button2");
    EXPECT_EQ(dialogs.texts(Kind::Notice), QStringList{QStringLiteral("Kupongnumren är fel. Ändra!")});
}

// What the user clicks or types while a printout runs is over with it: a
// second "Skriv" neither prints again nor asks for another file, and
// "Tillbaka" does not close the window after the printout. Input reaches the
// window again once the printout is over.
TEST_F(PrintWindowTest, ClicksAndKeysGivenWhileAPrintoutRunsDoNotActAfterIt) {
    create();
    openWithFortyEightRows();
    auto* skriv = in<QPushButton>("Button2");
    auto* tillbaka = in<QPushButton>("Button4");
    // While the file is asked for, the job has begun: "Skriv" clicked again,
    // then "Tillbaka" and "Skriv", then a space on "Skriv".
    dialogs.whileFileDialogOpen = [&] {
        postClick(skriv);
        postClick(tillbaka);
        postClick(skriv);
        postKey(skriv, Qt::Key_Space, QStringLiteral(" "));
    };
    printTo(pdf.path(0));
    press("Button2");
    dialogs.whileFileDialogOpen = nullptr;
    QApplication::processEvents();  // anything left over would act now
    EXPECT_EQ(dialogs.allTexts(), QStringList{QStringLiteral("Spara som pdf-fil")});
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(pdf.pages(0).join(QString()).count(QStringLiteral("Storlek: 48 rader, 1 kuponger.")), 1);

    postClick(tillbaka);
    QApplication::processEvents();
    EXPECT_FALSE(w->isVisible());
}

// The coupon fee belongs to the system on show: once a change discards a
// system, "Papper PDF" shows and prints no fee of it, and the single rows of a
// smart reduction or of a loaded file show and print the fee of the coupons
// they were packed into, priced as the game's coupons.
TEST_F(PrintWindowTest, TheCouponFeeIsThatOfTheSystemOnShow) {
    create();
    auto* main = windows->as<MainWindow>(QStringLiteral("D75a"));
    ToolWindow* smart = windows->get(QStringLiteral("ReduceraF"));
    ASSERT_TRUE(main && smart);
    auto clickMain = [main](const char* name) { click<QPushButton>(main, QString::fromLatin1(name)); };
    auto clickSmart = [smart](const char* name) { click<QPushButton>(smart, QString::fromLatin1(name)); };
    auto typeAndLeave = [smart](const QString& edit, const QString& typed) {
        auto* e = find<QLineEdit>(smart, edit);
        e->selectAll();
        e->del();
        QTest::keyClicks(e, typed);
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(e, &out);
    };
    // Horses 1, 2 and 3 of every leg ranked A, B and C.
    auto rankField = [&] {
        for (int leg = 1; leg <= 7; ++leg)
            for (int h = 1; h <= 15; ++h) setHorseRank(m, leg, h, h <= 3 ? h : 0);
        RecountRankState(m);
    };
    // Horses 1 and 2 of every leg drawn alike and horse 3 never: the 128
    // rows are all rows of the two and pack into one coupon of 128 rows, a
    // V75 stake of 64 kr (fee 4 kr) and an RA75 stake of 128 kr (fee 5 kr).
    auto smartReduction = [&] {
        dialogs.answers = {true};  // "Kupongerna raderas. Är det OK?    "
        clickMain("Bereknaerader");  // "Smart reducering"
        ASSERT_TRUE(smart->isVisible());
        clickSmart("Button6");  // "Neutral"
        for (int leg = 1; leg <= 7; ++leg) typeAndLeave(QStringLiteral("p%1%2").arg(leg).arg(3), QStringLiteral("0"));
        typeAndLeave(QStringLiteral("Editradantal"), QStringLiteral("128"));
        clickSmart("Konstrueraknapp");
        ASSERT_EQ(m.shown.RowCount, 128);
        ASSERT_EQ(m.shown.MergedCouponCount, 1);
        smart->hide();
    };
    const QString file = pdf.dir.filePath(QStringLiteral("enkelrader"));
    const struct {
        const char* name;
        std::function<void()> change;  // what follows the multi-coupon system
        int stakeV75, feeV75, stakeRA75, feeRA75;  // of the system then on show
    } cases[] = {
        {"a rank changed", [&] { markRanks(m, {"", "", "", "", "", "", "", "---D"}); }, 0, 0, 0, 0},
        {"the smart reduction started", [&] {
             dialogs.answers = {true};
             clickMain("Bereknaerader");
         }, 0, 0, 0, 0},
        {"a smart reduction built", smartReduction, 64, 4, 128, 5},
        {"a file of single rows loaded", [&] {
             smartReduction();
             dialogs.files = {file + m.GameType};
             clickMain("Button9");  // "Spara system"
             dialogs.answers = {true};  // "Enkelraderna raderas. Är det OK?    "
             clickMain("Berekna");  // a multi-coupon system in its place
             ASSERT_EQ(m.shown.CouponSystemBuilt, 1);
             dialogs.files = {file + m.GameType + QStringLiteral(".V75")};
             clickMain("Button8");  // "Hämta system", the multi-coupon system not saved
             ASSERT_EQ(m.shown.SingleRowsPresent, 1);
             ASSERT_EQ(m.shown.MergedCouponCount, 1);
         }, 64, 4, 128, 5},
    };
    InitAbcdList(m);
    int copy = 0;
    for (const char* game : {"v75", "ra75"}) {
        m.GameType = QString::fromLatin1(game);
        const bool v75 = m.GameType == QLatin1String("v75");
        for (const auto& c : cases) {
            const std::string name = std::string(game) + ", " + c.name;
            rankField();
            dialogs.answers = {true};  // "Enkelraderna raderas. Är det OK?    " after single rows
            clickMain("Berekna");  // "Flerkupongsystem"
            ASSERT_EQ(m.shown.CouponSystemBuilt, 1) << name;
            const int multiFee = v75 ? m.shown.CouponFeesV75 : m.shown.CouponFeesRA75;
            ASSERT_GT(multiFee, 0) << name;
            clickMain("Button3");  // "Papper PDF"
            ASSERT_TRUE(w->isVisible()) << name;
            EXPECT_EQ(label("LabelAvgift"), QStringLiteral("%1 kr").arg(multiFee)) << name;
            press("Button4");  // "Tillbaka"

            c.change();
            ASSERT_EQ(m.shown.CouponSystemBuilt, 0) << name;
            const int fee = v75 ? c.feeV75 : c.feeRA75;
            const int stake = v75 ? c.stakeV75 : c.stakeRA75;
            clickMain("Button3");
            ASSERT_TRUE(w->isVisible()) << name;
            EXPECT_EQ(label("LabelAvgift"), QStringLiteral("%1 kr").arg(fee)) << name;
            printTo(pdf.path(copy));
            press("Button2");  // "Skriv"
            EXPECT_TRUE(pdf.pages(copy).join(QString()).contains(
                QStringLiteral("Insats: %1 kr + kup.avg. %2 kr = %3 kr").arg(stake).arg(fee).arg(stake + fee)))
                << name;
            ++copy;
            press("Button4");
        }
    }
    EXPECT_EQ(dialogs.texts(Kind::Notice), QStringList());
}

TEST_F(PrintWindowTest, OwnTextWindowStartsWithItsPlaceholderInACentredMemo) {
    create();
    windows->open(QStringLiteral("Egentext"));
    QPlainTextEdit* memo = own->memo();
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("Plats för egen text."));
    EXPECT_EQ(memo->width(), 285);
    EXPECT_EQ(memo->x(), static_cast<int>(rounding::halfEven((own->client()->width() - 285) / 2.0)));
    const char* buttons[][2] = {{"Tecken", "Ändra teckensnitt"}, {"Kopiera", "Kopiera"}, {"Klistra", "Klistra in från \"clipboard\""},
                                {"Button1", "Klistra in kommentarer"}, {"Radera", "Radera allt"}, {"Lesain", "Läs in"},
                                {"Spara", "Spara"}, {"Tillbaka", "Tillbaka"}};
    for (const auto& b : buttons) EXPECT_EQ(ownIn<QPushButton>(b[0])->text(), QString::fromUtf8(b[1]));
    EXPECT_EQ(ownIn<QLabel>("Label1")->text(), QStringLiteral("Spaltbredd"));
}

TEST_F(PrintWindowTest, ColumnWidthStepsKeepTheMemoCentredWithinItsLimits) {
    create();
    windows->open(QStringLiteral("Egentext"));
    QPlainTextEdit* memo = own->memo();
    const int centre = memo->geometry().center().x();
    pressOwn("SpinButton1Down");
    EXPECT_EQ(memo->width(), 279);
    EXPECT_EQ(m.ownText.memoWidth, 279);
    EXPECT_EQ(memo->geometry().center().x(), centre);
    // At 151 one step narrows to 145; at 150 nothing happens.
    memo->setGeometry(memo->x(), memo->y(), 151, memo->height());
    pressOwn("SpinButton1Down");
    EXPECT_EQ(memo->width(), 145);
    memo->setGeometry(memo->x(), memo->y(), 150, memo->height());
    pressOwn("SpinButton1Down");
    EXPECT_EQ(memo->width(), 150);
    // Widening stops 50 pixels short of the window's width.
    for (int i = 0; i < 100; ++i) pressOwn("SpinButton1Up");
    EXPECT_GE(memo->width(), own->client()->width() - 50);
    EXPECT_LT(memo->width(), own->client()->width() - 50 + 6);
}

TEST_F(PrintWindowTest, CommentsCopyPasteAndClear) {
    create();
    windows->open(QStringLiteral("Egentext"));
    m.StartNumberConditionComment[3] = QStringLiteral("Favoriter");
    m.StartNumberConditionComment[12] = QStringLiteral("Skrällar");
    pressOwn("Button1");
    EXPECT_EQ(m.ownText.text, QStringLiteral("Plats för egen text.Villkor på startnr.  3:Favoriter   12:Skrällar   "));
    own->memo()->selectAll();
    pressOwn("Kopiera");
    EXPECT_EQ(QApplication::clipboard()->text(), m.ownText.text);
    pressOwn("Radera");
    EXPECT_EQ(m.ownText.text, QString());
    QApplication::clipboard()->setText(QStringLiteral("Från urklipp"));
    pressOwn("Klistra");
    EXPECT_EQ(m.ownText.text, QStringLiteral("Från urklipp"));
}

TEST_F(PrintWindowTest, SavedTextAndFontReadBackThroughTheButtons) {
    create();
    windows->open(QStringLiteral("Egentext"));
    own->memo()->setPlainText(QStringLiteral("Första raden\nAndra raden"));
    dialogs.fonts.push_back(printFont(12));
    pressOwn("Tecken");
    pressOwn("SpinButton1Up");
    pressOwn("Spara");
    EXPECT_TRUE(dialogs.texts(Kind::Notice).isEmpty());
    EXPECT_EQ(readBytes(data.file(owntext::kTextFile)), QByteArray("F\xF6rsta raden\r\nAndra raden"));
    EXPECT_EQ(textfile::read(data.file(owntext::kSettingsFile))->last(), QStringLiteral("291"));

    pressOwn("Radera");
    dialogs.fonts.push_back(printFont(8));
    pressOwn("Tecken");
    pressOwn("Lesain");
    EXPECT_EQ(own->memo()->toPlainText(), QStringLiteral("Första raden\nAndra raden"));
    EXPECT_EQ(own->memo()->font().pointSize(), 12);
    EXPECT_EQ(own->memo()->width(), 291);

    // Without the settings file "Läs in" leaves the text as it is.
    QFile::remove(data.file(owntext::kSettingsFile));
    own->memo()->setPlainText(QStringLiteral("Kvar"));
    pressOwn("Lesain");
    EXPECT_EQ(own->memo()->toPlainText(), QStringLiteral("Kvar"));

    m.DataFolder = data.base() + QStringLiteral("/finns/inte/");
    pressOwn("Spara");
    EXPECT_EQ(dialogs.texts(Kind::Notice), QStringList{QStringLiteral("Ställ in admin.rättigheter först.")});
}

TEST_F(PrintWindowTest, ThePrintoutBreaksTheOwnTextWhereTheMemoDoes) {
    create();
    windows->open(QStringLiteral("Egentext"));
    const QString text = QStringLiteral(
        "Den här texten är lång nog att brytas på många rader i rutan, och ett mycket_långt_ord_utan_mellanslag_som_måste_delas "
        "får sin egen rad.\n\nEn rad efter en tom rad.");
    own->memo()->setPlainText(text);
    for (int steps : {0, 5, 10}) {
        for (int i = 0; i < steps; ++i) pressOwn("SpinButton1Down");
        QApplication::processEvents();
        const QStringList shown = own->shownLines();
        EXPECT_GT(shown.size(), 4);
        EXPECT_EQ(owntext::DisplayedLines(m.ownText), shown) << m.ownText.memoWidth;
    }

    // The printout takes those lines as they are.
    pressOwn("Tillbaka");
    m.systemPrint.sections.fill(false);
    m.systemPrint.sections[S::OwnText] = true;
    windows->open(QStringLiteral("Skriva"));
    const QStringList shown = own->shownLines();
    printTo(pdf.path(0));
    press("Button2");
    const QString printed = pdf.pages().join(QString());
    for (const QString& line : shown)
        if (!line.trimmed().isEmpty()) EXPECT_TRUE(printed.contains(line.trimmed())) << line.toStdString() << printed.toStdString();
}
