// "Fylla i V75 kuponger", created as at start-up and driven through its
// controls: the settings and their file, the range, printing on the PDF
// printer, the font and the printer, and the merging panel.

#include "model/TextFile.h"
#include "output/PaperCouponSettingsFile.h"
#include "output/SystemPrint.h"
#include "output/ui/CouponFillWindow.h"

#include "PaperCouponFixture.h"
#include "Printers.h"
#include "SystemScenarios.h"
#include "WindowTest.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>

using Kind = RecordingDialogs::Kind;
using S = PaperCouponSettings;

namespace {

// The masks give horses 1 and 2 in leg 1, horse 6 in leg 2, horse 1 in legs 3..6 and horses 3, 4
// and 5 in leg 7, so 2 × 3 = 6 rows.
const LegHorses kCoupon = {0, horseMask({1, 2}), horseMask({6}), 1, 1, 1, 1, horseMask({3, 4, 5})};

}  // namespace

struct CouponFillWindowTest : WindowTest<> {
    CouponFillWindow* w = nullptr;
    QTemporaryDir pdfDir;

    // Printouts go to the PDF printer, A4 at 300 dpi; "Skrivare" turns the page.
    void create() {
        // The windows are built as at start-up and this one is looked up by its object name. The
        // fixture then selects the PDF printer with A4, no margins and 300 dpi. The dialog hook
        // accepts after switching to landscape, so pressing the printer button turns the page
        // without a real dialog.
        createWindows();
        w = windows->as<CouponFillWindow>(QStringLiteral("Fyllikup"));
        ASSERT_TRUE(w);
        choosePdfPrinter();
        QPrinter& p = printer().printer();
        p.setPageSize(QPageSize(QPageSize::A4));
        p.setPageMargins(QMarginsF(0, 0, 0, 0));
        p.setResolution(300);
        printer().printDialog = [](QPrintDialog& d) {
            QPrinter& p = *d.printer();
            p.setPageOrientation(QPageLayout::Landscape);
            return true;
        };
    }
    QString pdfPath(const QString& name) const { return pdfDir.path() + QLatin1Char('/') + name; }
    // Looks a child of the window up by object name. in<T> returns it as T, and press clicks it as
    // a button.
    template <typename T = QWidget> T* in(const char* name) { return find<T>(w, QString::fromLatin1(name)); }
    void press(const char* name) { click<QAbstractButton>(w, QString::fromLatin1(name)); }
    QSpinBox* spin(const char* name) { return in<QSpinBox>(name); }
};

// The hidden radio buttons and the stake box are checked for hidden state, and the two radio
// buttons also for disabled state. The default values and ranges of every spin box are compared
// one by one.
TEST_F(CouponFillWindowTest, TheControlsAndTheirDefaults) {
    create();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Fylla i V75 kuponger"));
    EXPECT_EQ(w->client()->size(), QSize(570, 434));
    const struct {
        const char* name;
        int value, low, high;
    } spins[] = {
        {"vmarginalK", 100, 0, 2000},  {"tmarginalK", 100, 0, 2000}, {"skrivbrK", 1600, 1500, 1700},
        {"skrivhojdK", 620, 560, 680}, {"JusterpS", 0, -50, 50},     {"JusterpH", 0, -50, 50},
        {"VridN", 0, -20, 20},         {"strecktjocklekK", 10, -20, 20}, {"StrecklengdK", 40, 5, 99},
    };
    for (const auto& s : spins) {
        QSpinBox* b = spin(s.name);
        ASSERT_TRUE(b);
        EXPECT_EQ(b->value(), s.value) << s.name;
        EXPECT_EQ(b->minimum(), s.low) << s.name;
        EXPECT_EQ(b->maximum(), s.high) << s.name;
    }
    const char* buttons[][2] = {{"Button4", "Skriv ut en testkupong"}, {"Knappskriv", "Skriv"}, {"Button2", "Tillbaka"},
                                {"Button1", "Skrivare"}, {"Button3", "Teckensnitt"}, {"Knappspara", "Spara inställn."}};
    for (const auto& b : buttons) EXPECT_EQ(in<QPushButton>(b[0])->text(), QString::fromUtf8(b[1]));
    QStringList groupTitles;
    for (const QGroupBox* g : w->client()->findChildren<QGroupBox*>()) groupTitles << g->title();
    for (const char* t : {" Marginaler [ 0,1 mm] ", " Skrivyta [ 0,1 mm] ", " Strecken [ 0,1 mm] ", " Kupong "})
        EXPECT_TRUE(groupTitles.contains(QString::fromUtf8(t))) << t;
    EXPECT_EQ(in<QCheckBox>("Numrerakupong")->text(), QStringLiteral("Numrera kup."));
    EXPECT_FALSE(in<QCheckBox>("Numrerakupong")->isChecked());
    EXPECT_TRUE(in<QRadioButton>("Nykupong")->isChecked());
    for (const char* hidden : {"Kupongmedreserv", "Kupongutanreserv"}) {
        EXPECT_FALSE(in<QRadioButton>(hidden)->isChecked());
        EXPECT_FALSE(in<QRadioButton>(hidden)->isEnabled());
        EXPECT_TRUE(in<QRadioButton>(hidden)->isHidden());
    }
    EXPECT_TRUE(in<QCheckBox>("Fyllaiinsatsen")->isChecked());
    EXPECT_TRUE(in<QCheckBox>("Fyllaiinsatsen")->isHidden());
    // The merging panel lies right of the window's edge.
    EXPECT_GE(in<QWidget>("Panel1")->x(), 569);
}

TEST_F(CouponFillWindowTest, EveryShowingOffersTheWholeRangeOfTheCurrentSystem) {
    create();
    conditionedStore(m, std::vector<LegHorses>(234, kCoupon));
    // Each opening takes the range from the current store. The "to" spin box's maximum follows the
    // coupon count.
    w->open();
    EXPECT_EQ(in<QGroupBox>("GroupBox1")->title(), QStringLiteral(" 234 kuponger "));
    EXPECT_EQ(spin("Skrivfromkup")->value(), 1);
    EXPECT_EQ(spin("Skrivtomkup")->value(), 234);
    EXPECT_EQ(spin("Skrivtomkup")->maximum(), 234);
    // Changing the spin box writes straight through to paperCoupon.from.
    spin("Skrivfromkup")->setValue(7);
    EXPECT_EQ(m.paperCoupon.from, 7);
    press("Button2");
    EXPECT_FALSE(w->isVisible());
    conditionedStore(m, std::vector<LegHorses>(300, kCoupon));
    // After reopening with 300 coupons, the earlier "from" of 7 is back to 1 and "to" is 300.
    w->open();
    EXPECT_EQ(in<QGroupBox>("GroupBox1")->title(), QStringLiteral(" 300 kuponger "));
    EXPECT_EQ(spin("Skrivfromkup")->value(), 1);
    EXPECT_EQ(spin("Skrivtomkup")->value(), 300);
    EXPECT_EQ(m.paperCoupon.to, 300);
}

TEST_F(CouponFillWindowTest, TheSettingsFileIsReadAtCreationAndSavedFromTheControls) {
    QDir().mkpath(data.folder());
    QStringList lines = textfile::decode(readBytes(fixturePath(QStringLiteral("paper_coupons/ninstV75.kup"))));
    // A width of 2000 in the file shows as 1700 in its spin box, and the save writes 1700 back.
    lines[3] = QStringLiteral("2000");
    // The mixed-case file name must still be found at creation and written back under the same
    // name.
    writeBytes(data.file(QStringLiteral("ninstv75.KUP")), textfile::encode(lines));
    create();
    EXPECT_EQ(spin("skrivbrK")->value(), 1700);
    EXPECT_EQ(spin("vmarginalK")->value(), 95);
    EXPECT_EQ(spin("JusterpS")->value(), -12);
    EXPECT_TRUE(in<QRadioButton>("Kupongmedreserv")->isChecked());
    EXPECT_FALSE(in<QRadioButton>("Nykupong")->isChecked());
    EXPECT_FALSE(in<QCheckBox>("Fyllaiinsatsen")->isChecked());
    EXPECT_TRUE(in<QCheckBox>("Numrerakupong")->isChecked());
    conditionedStore(m, {kCoupon});
    w->open();
    // The orientation line in the file gives landscape once the window opens.
    EXPECT_EQ(w->orientation(), QPageLayout::Landscape);

    spin("tmarginalK")->setValue(130);
    spin("VridN")->setValue(-4);
    in<QCheckBox>("Numrerakupong")->click();
    press("Knappspara");
    // The saved bytes must equal the fixture's lines with only these four lines changed, so every
    // other setting survives the round trip through the controls.
    lines[0] = QStringLiteral("130");
    lines[3] = QStringLiteral("1700");
    lines[18] = QStringLiteral("-4");
    lines[19] = QStringLiteral("Nej");
    EXPECT_EQ(readBytes(data.file(QStringLiteral("ninstv75.KUP"))), textfile::encode(lines));
    EXPECT_TRUE(dialogs.log.empty());
}

TEST_F(CouponFillWindowTest, AFailedSaveSaysSoAndKeepsTheSettings) {
    create();
    writeBytes(data.file(QStringLiteral("fil")), "x");
    // The data folder lies below a plain file, so the settings file cannot be written there.
    m.DataFolder = data.file(QStringLiteral("fil/"));
    spin("skrivhojdK")->setValue(600);
    press("Knappspara");
    EXPECT_EQ(dialogs.texts(Kind::Notice), QStringList{QStringLiteral("Ställ in admin.rättigheter först.")});
    // After the failed save, a notice is shown and the control keeps 600.
    EXPECT_EQ(spin("skrivhojdK")->value(), 600);
}

TEST_F(CouponFillWindowTest, SkrivPrintsThePagesOfTheRangeAsOneJobTitledByTheSystem) {
    create();
    conditionedStore(m, {kCoupon, kCoupon, kCoupon, kCoupon});
    m.SystemName = QStringLiteral("Lördag Solvalla");
    w->open();
    spin("Skrivfromkup")->setValue(2);
    // The PDF output goes to this file. Coupons 2..4 of four are expected as 3 pages in one
    // document titled with the system name.
    printTo(pdfPath(QStringLiteral("kuponger.pdf")));
    press("Knappskriv");
    EXPECT_EQ(pdfInfo(pdfPath(QStringLiteral("kuponger.pdf")), QStringLiteral("Title")), QStringLiteral("Lördag Solvalla"));
    EXPECT_EQ(pdfInfo(pdfPath(QStringLiteral("kuponger.pdf")), QStringLiteral("Pages")), QStringLiteral("3"));

    spin("Skrivfromkup")->setValue(4);
    spin("Skrivtomkup")->setValue(3);
    dialogs.clear();
    press("Knappskriv");
    // An empty range stops the print before any output file is asked for, so the one notice is the
    // only dialog text.
    EXPECT_EQ(dialogs.allTexts(), QStringList{QStringLiteral("     Kupongnumren??     ")});  // no file asked for

    printTo(pdfPath(QStringLiteral("test.pdf")));
    // The test coupon is a one-page document titled "Testkupong", whatever the range holds.
    press("Button4");
    EXPECT_EQ(pdfInfo(pdfPath(QStringLiteral("test.pdf")), QStringLiteral("Title")), QStringLiteral("Testkupong"));
    EXPECT_EQ(pdfInfo(pdfPath(QStringLiteral("test.pdf")), QStringLiteral("Pages")), QStringLiteral("1"));
}

TEST_F(CouponFillWindowTest, TheFontDialogGivesThePrintFontAndThePrinterKeepsItsOrientation) {
    create();
    conditionedStore(m, {kCoupon});
    w->open();
    QFont chosen(QStringLiteral("DejaVu Serif"));
    chosen.setPointSize(12);
    chosen.setItalic(true);
    // Each queued font answers one dialog. A press with nothing queued counts as cancelled and
    // leaves both fonts unchanged.
    dialogs.fonts.push_back(chosen);
    press("Button3");
    EXPECT_EQ(m.paperCoupon.font, chosen);
    EXPECT_EQ(m.paperCoupon.printerFont, chosen);
    press("Button3");  // cancelled
    EXPECT_EQ(m.paperCoupon.font, chosen);
    EXPECT_EQ(dialogs.texts(Kind::Font).size(), 2);
    QFont large = chosen;
    large.setPointSize(20);
    dialogs.fonts.push_back(large);
    press("Button3");
    // A chosen size of 20 points is expected to land as 14.
    EXPECT_EQ(m.paperCoupon.font.pointSize(), 14);
    // Choosing the 12-point font again makes the saved size line read 12.
    dialogs.fonts.push_back(chosen);
    press("Button3");

    press("Button1");
    EXPECT_EQ(w->orientation(), QPageLayout::Landscape);
    // The saved file is expected to hold the dialog's family, size and italic token, and landscape
    // from the printer dialog.
    press("Knappspara");
    const QStringList lines = textfile::decode(readBytes(data.file(papercoupons::kSettingsFile)));
    ASSERT_EQ(lines.size(), 20);
    EXPECT_EQ(lines[8], QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(lines[9], QStringLiteral("12"));
    EXPECT_EQ(lines[10], QStringLiteral("Landscape"));
    EXPECT_EQ(lines[12], QStringLiteral("Kursiv"));
    press("Button2");
    // Closing the window leaves CouponPrintPortrait at 0, and the next opening is still landscape.
    EXPECT_EQ(m.CouponPrintPortrait, 0);
    w->open();
    EXPECT_EQ(w->orientation(), QPageLayout::Landscape);
}

TEST_F(CouponFillWindowTest, TheMergingPanelPacksSingleRowsAndStepsThroughThem) {
    create();
    m.RowTableHolds = Model::RowTableContent::SingleRows;
    m.shown.SingleRowsPresent = 1;
    const int rows[][8] = {{0, 1, 1, 1, 1, 1, 1, 1}, {0, 1, 1, 1, 1, 1, 1, 2}, {0, 2, 3, 1, 1, 1, 1, 1}};
    m.shown.RowCount = 3;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c <= 7; ++c) m.RowTable.at(c, r + 1) = c == 0 ? 1 : rows[r][c];
    press("Button5");
    EXPECT_EQ(m.shown.MergedCouponCount, 2);
    EXPECT_EQ(in<QLabel>("Label30")->text(), QStringLiteral("1"));
    EXPECT_EQ(in<QLabel>("Label32")->text(), QStringLiteral("1"));
    EXPECT_EQ(in<QLabel>("Lavd7")->text(), QStringLiteral("1 2 "));
    EXPECT_EQ(in<QLabel>("Lavd1")->text(), QStringLiteral("1 "));
    // The step buttons stay within 1..2: +1 on the last coupon, -100 and +100 all stop at the
    // ends, as in the Step cases.
    press("Button11");  // +1
    EXPECT_EQ(in<QLabel>("Lavd2")->text(), QStringLiteral("3 "));
    press("Button11");  // on the last coupon: nothing
    EXPECT_EQ(w->shownCoupon(), 2);
    press("Button17");  // -100
    EXPECT_EQ(w->shownCoupon(), 1);
    EXPECT_EQ(in<QLabel>("Lavd7")->text(), QStringLiteral("1 2 "));
    press("Button16");  // +100
    EXPECT_EQ(w->shownCoupon(), 2);
}

TEST_F(CouponFillWindowTest, TheMergingPanelLeavesASystemThatReplacedTheSingleRowsAlone) {
    create();
    // Four rows of the smart reduction, then "Flerkupongsystem": the rows
    // go with their system, though they stand in the row table still.
    ASSERT_TRUE(scenario::fourSmartRows(m));
    // This queued answer accepts the confirmation, and clicking the main window's button then
    // replaces the single rows with a coupon system.
    dialogs.answers.push_back(true);  // "Enkelraderna raderas. Är det OK?"
    click<QPushButton>(windows->mainWindow(), QStringLiteral("Berekna"));
    ASSERT_EQ(m.shown.CouponSystemBuilt, 1);
    ASSERT_EQ(m.shown.SingleRowsPresent, 0);
    ASSERT_EQ(m.singleRowCount(), 0);
    // The count of single rows is 0, yet column 2 still holds a row. Pressing the merge button
    // must not treat it as a single row.
    ASSERT_EQ(m.RowTable.at(0, 2), 1);

    // The store and the printout as the coupons and every section read them.
    auto state = [this] {
        // Gathers both counts, coupon table entries 0..8, the merged list and row numbers 1..8,
        // and four label texts into one string. Any change the merge makes to them shows as a
        // difference.
        QStringList s{QString::number(m.shown.MergedCouponCount), QString::number(m.CouponListCount)};
        for (int i = 0; i <= 8; ++i)
            for (int col = 0; col <= 7; ++col) s << QString::number(m.CouponTable.at(col, i));
        for (int i = 1; i <= 8; ++i) s << QString::number((*m.MergedCouponList)[i]) << QString::number((*m.MergedCouponRows)[i]);
        for (const char* label : {"Label30", "Label32", "Lavd1", "Lavd7"}) s << in<QLabel>(label)->text();
        return s.join(QLatin1Char(' ')).toStdString();
    };
    // Prints the system onto an A4 PDF writer at 300 dpi through a recording target. Each recorded
    // text is listed with its page and position, so a changed layout shows up as a changed string.
    auto printout = [this] {
        QPdfWriter device(pdfDir.path() + QStringLiteral("/layout.pdf"));
        device.setPageSize(QPageSize(QPageSize::A4));
        device.setResolution(300);
        systemprint::RecordingTarget target(device);
        EXPECT_EQ(systemprint::PrintSystem(m, target), systemprint::Outcome::Printed);
        QStringList texts;
        for (const auto& copy : target.copies)
            for (const auto& t : copy->texts) texts << QStringLiteral("%1 %2 %3 %4").arg(t.page).arg(t.x).arg(t.y).arg(t.text);
        return texts.join(QLatin1Char('\n')).toStdString();
    };
    const std::string stateBefore = state();
    const std::string printedBefore = printout();
    ASSERT_NE(printedBefore.find("Kupong 1"), std::string::npos);

    w->open();
    // The merge is pressed with the coupon system in place. Both the state and the printout must
    // match their earlier values exactly.
    press("Button5");
    EXPECT_EQ(state(), stateBefore);
    EXPECT_EQ(printout(), printedBefore);
}
