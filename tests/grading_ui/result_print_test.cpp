// The result printout on the system printout's print path: its layout in the
// device's pixels, its text in a PDF file, its refusals, and "Skriv",
// "Skrivare" and "Teckensnitt" of the grading window through their hooks.

#include "grading/Grading.h"
#include "grading/ResultPrint.h"
#include "grading/ui/GradingWindow.h"
#include "model/Model.h"

#include "WindowTest.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QPdfWriter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <cmath>

namespace {

using systemprint::PrintFont;
using systemprint::RecordingCanvas;

QString pdfText(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

bool havePdfToText() { return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(); }

int nearest(double x) { return static_cast<int>(std::nearbyint(x)); }

struct ResultPrintTest : ModelTest<> {
    ScopedDataFolder data;
    QString pdf = data.base() + QStringLiteral("/result.pdf");
    QFont font{QStringLiteral("Arial"), 10};

    // `count` merged coupons of one row each, every one a seven against the
    // winners 1; then coupon 3 is given one six and 14 fives, coupon 12 one
    // seven, two sixes and 14 fives (a text no real coupon reaches: with one
    // seven and two sixes at most one five is left).
    void gradeCoupons(int count) {
        for (int leg = 1; leg <= 7; ++leg) m.CorrectRow[leg] = 1;
        m.shown.MergedCouponCount = count;
        for (int j = 1; j <= count; ++j)
            for (int leg = 1; leg <= 7; ++leg) m.CouponTable.at(leg, j) = 1;
        grading::GradeSystem(m);
        m.grading.CouponResults[3] = {14, 1, 0, 1};
        m.grading.CouponResults[12] = {14, 2, 1, 1};
    }
    // The Part's page measures, worked out here from the device alone.
    struct Page {
        double e;
        int h, top, left, lines;
    };
    Page pageOf(const QPaintDevice& d, const QFont& f) const {
        const double v = double(d.height()) / d.heightMM(), u = double(d.width()) / d.widthMM();
        Page p;
        p.e = f.pointSizeF() * v / 2.54;
        p.h = nearest(p.e + p.e / 6);
        p.top = nearest(20 * v);
        p.left = nearest(20 * u);
        p.lines = nearest(double(d.height() - 2 * p.top) / p.h);
        return p;
    }
    std::vector<RecordingCanvas::Text> record(QPaintDevice& device) {
        systemprint::RecordingTarget target(device);
        EXPECT_TRUE(grading::PrintResult(m, target, font));
        EXPECT_EQ(target.copies.size(), 1u);
        return target.copies.empty() ? std::vector<RecordingCanvas::Text>{} : target.copies[0]->texts;
    }
    static const RecordingCanvas::Text* findText(const std::vector<RecordingCanvas::Text>& texts, const QString& start) {
        for (const auto& t : texts)
            if (t.text.startsWith(start)) return &t;
        return nullptr;
    }
};

TEST_F(ResultPrintTest, CouponPrintoutInPdf) {
    if (!havePdfToText()) GTEST_SKIP() << "no pdftotext";
    m.SystemName = QStringLiteral("Fredag");
    gradeCoupons(120);
    {
        QPdfWriter writer(pdf);
        writer.setResolution(300);
        systemprint::DeviceTarget target([&writer] { return &writer; });
        ASSERT_TRUE(grading::PrintResult(m, target, font));
    }
    // The text as the PDF reader lays it out; runs of blanks depend on the font,
    // so they are compared as one (the result file keeps them exactly).
    const QString raw = pdfText(pdf);
    const QString text = raw.simplified();
    EXPECT_TRUE(text.contains(QStringLiteral("Fredag"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Storlek: 0 rader, 0 kuponger.")));
    EXPECT_TRUE(text.contains(QStringLiteral("Rätt rad: 1, 1, 1, 1, 1, 1, 1")));
    EXPECT_TRUE(text.contains(QStringLiteral("Kup 3: 1 sexa + 14 femmor"))) << raw.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Kup 12: 1 sjua + 2 sexor + 14 femmor")));
    EXPECT_TRUE(text.contains(QStringLiteral("Vinst: ? kr")));
    // 120 winning coupons run onto a third page.
    EXPECT_TRUE(text.contains(QStringLiteral("Kup 120: 1 sjua")));
    EXPECT_EQ(raw.count(QLatin1Char('\f')), 3);
}

TEST_F(ResultPrintTest, CouponLayoutInTheDevicesPixels) {
    m.SystemName = QStringLiteral("Fredag");
    m.SystemDate = QStringLiteral("DD");
    // The payouts are graded with: a payout changed after the grading takes it away.
    m.PayoutPerRow[7] = 12345;
    m.PayoutPerRow[5] = 7;
    gradeCoupons(120);
    m.gradingDisplay.VinstSumma = QStringLiteral("   99999");
    QPdfWriter writer(pdf);
    writer.setResolution(300);
    const auto texts = record(writer);
    const Page p = pageOf(writer, font);

    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts[0].text, "Fredag");
    EXPECT_EQ(texts[0].font, PrintFont::Title);
    EXPECT_EQ(texts[0].x, p.left);
    EXPECT_EQ(texts[0].y, p.top);
    EXPECT_EQ(m.SystemDate, "");
    const auto* size = findText(texts, "Storlek: ");
    ASSERT_NE(size, nullptr);
    EXPECT_EQ(size->y, nearest(p.top + 1.5 * p.h));
    const auto* row = findText(texts, "Rätt rad: ");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->y, nearest(p.top + 2.5 * p.h));
    EXPECT_EQ(row->font, PrintFont::Normal);

    // The tallies end at one column and the payouts at another.
    QFontMetrics fm(font, &writer);
    const int x0 = p.left + fm.horizontalAdvance("Re");
    std::vector<double> tallyEnds, payoutEnds;
    for (int k = 7; k >= 5; --k) {
        const double y = nearest(p.top + (3.7 + 7 - k) * p.h);
        const auto* label = findText(texts, QStringLiteral("%1 rätt:  ").arg(k));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->x, x0);
        EXPECT_EQ(label->y, y);
        const QString tally = QString::number(m.grading.CorrectTally[k]);
        const auto* t = findText(texts, tally + " st  á");
        ASSERT_NE(t, nullptr) << k;
        tallyEnds.push_back(t->x + fm.horizontalAdvance(tally));
        const QString payout = QString::number(m.PayoutPerRow[k]);
        const auto* pay = findText(texts, payout + " kr");
        ASSERT_NE(pay, nullptr) << k;
        EXPECT_EQ(pay->y, y);
        payoutEnds.push_back(pay->x + fm.horizontalAdvance(payout));
    }
    EXPECT_EQ(tallyEnds, std::vector<double>(3, tallyEnds[0]));
    EXPECT_EQ(payoutEnds, std::vector<double>(3, payoutEnds[0]));
    const auto* sum = findText(texts, "Vinst: ");
    ASSERT_NE(sum, nullptr);
    EXPECT_EQ(sum->text, "Vinst:    99999 kr.");
    EXPECT_EQ(sum->y, nearest(p.top + 7.0 * p.h));

    // The coupons: lines 8.. of the first page, then 1.. of the next ones.
    std::vector<const RecordingCanvas::Text*> coupons;
    for (const auto& t : texts)
        if (t.text.startsWith("Kup ")) coupons.push_back(&t);
    ASSERT_EQ(coupons.size(), 120u);
    EXPECT_EQ(coupons[0]->text, "Kup 1:   1 sjua");
    EXPECT_EQ(coupons[11]->text, "Kup 12:  1 sjua + 2 sexor + 14 femmor");
    const int first = p.lines - 7;
    for (int i = 0; i < 120; ++i) {
        const int page = i < first ? 0 : 1 + (i - first) / p.lines;
        const int line = i < first ? 8 + i : 1 + (i - first) % p.lines;
        ASSERT_EQ(coupons[i]->page, page) << i;
        ASSERT_EQ(coupons[i]->y, nearest(p.top + (line + 0.3) * p.h)) << i;
        ASSERT_EQ(coupons[i]->x, p.left);
    }
}

TEST_F(ResultPrintTest, RowsAndNoWin) {
    m.shown.SingleRowsPresent = 1;
    m.RowTableHolds = Model::RowTableContent::SingleRows;
    m.shown.RowCount = 12;
    for (int r = 1; r <= 12; ++r)
        for (int leg = 1; leg <= 7; ++leg) m.RowTable.at(leg, r) = 2;
    for (int leg = 1; leg <= 7; ++leg) {
        m.RowTable.at(leg, 5) = 1;
        m.RowTable.at(leg, 12) = leg <= 5 ? 1 : 2;
        m.CorrectRow[leg] = 1;
    }
    grading::GradeSystem(m);
    QPdfWriter writer(pdf);
    const Page p = pageOf(writer, font);
    auto texts = record(writer);
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[texts.size() - 2].text, "Rad 5: 7 rätt");
    EXPECT_EQ(texts[texts.size() - 2].y, p.top + 8 * p.h);
    EXPECT_EQ(texts.back().text, "Rad 12:      5 rätt");
    EXPECT_EQ(texts.back().y, p.top + 9 * p.h);
    EXPECT_NE(findText(texts, "Vinst:  ? kr"), nullptr);

    for (int leg = 1; leg <= 7; ++leg) m.CorrectRow[leg] = 3;
    grading::GradeSystem(m);
    texts = record(writer);
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[3].text, "Ingen vinst.");
    EXPECT_EQ(texts[3].y, nearest(p.top + 3.7 * p.h));
}

TEST_F(ResultPrintTest, RefusesWithoutGradingOrRoom) {
    QPdfWriter writer(pdf);
    systemprint::RecordingTarget target(writer);
    EXPECT_FALSE(grading::PrintResult(m, target, font));
    gradeCoupons(12);
    EXPECT_FALSE(grading::PrintResult(m, target, QFont(QStringLiteral("Arial"), 90)));
    // A font too small for a pixel of line height: no division by zero.
    QFont tiny(QStringLiteral("Arial"));
    tiny.setPointSizeF(0.01);
    EXPECT_FALSE(grading::PrintResult(m, target, tiny));
    EXPECT_TRUE(target.copies.empty());
    EXPECT_EQ(dialogs.allTexts(), (QStringList{"Rätta innan resultatet kan skrivas ut.",
                                               "För liten skrivyta. Välj mindre tecken.",
                                               "För liten skrivyta. Välj mindre tecken."}));
}

// ---- The window's print buttons

struct GradingPrintButtons : WindowTest<> {
    GradingPrintButtons() {
        createWindows();
        w = windows->as<GradingWindow>("Retta2");
        for (int leg = 1; leg <= 7; ++leg) m.RowTable.at(leg, 1) = 1;
        m.shown.RowCount = 1;
        m.shown.SingleRowsPresent = 1;
        m.RowTableHolds = Model::RowTableContent::SingleRows;
        m.SystemName = QStringLiteral("Lördag");
        // Printouts go to the PDF printer; its dialog ("Skrivare") turns the page.
        choosePdfPrinter();
        printer().printDialog = [this](QPrintDialog& d) {
            QPrinter& p = *d.printer();
            ++setups;
            p.setPageOrientation(answer);
            return true;
        };
    }
    void open() { click<QPushButton>(windows->mainWindow(), QStringLiteral("Button5")); }
    void press(const char* name) { click<QPushButton>(w, QString::fromLatin1(name)); }

    GradingWindow* w = nullptr;
    QString pdf = data.base() + QStringLiteral("/window.pdf");
    int setups = 0;
    QPageLayout::Orientation answer = QPageLayout::Landscape;
};

TEST_F(GradingPrintButtons, SkrivPrintsTheShownGradingOnly) {
    open();
    printTo(pdf);
    press("Button3");
    EXPECT_EQ(dialogs.allTexts(), QStringList{"Rätta innan resultatet kan skrivas ut."});  // no file asked for
    for (int leg = 1; leg <= 7; ++leg)
        QTest::mouseClick(find(w, QStringLiteral("rr%1%2").arg(leg).arg(1, 2, 10, QLatin1Char('0'))), Qt::LeftButton);
    press("Button1");
    press("Button3");
    ASSERT_TRUE(QFileInfo::exists(pdf));
    if (!havePdfToText()) return;
    const QString text = pdfText(pdf).simplified();
    EXPECT_TRUE(text.contains(QStringLiteral("Lördag Storlek: 1 rader Rätt rad: 1, 1, 1, 1, 1, 1, 1"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Rad 1: 7 rätt")));
}

TEST_F(GradingPrintButtons, SkrivareTurnsThePageAndTeckensnittSetsTheFont) {
    open();
    EXPECT_EQ(w->orientation(), QPageLayout::Portrait);
    press("Button5");
    EXPECT_EQ(setups, 1);
    EXPECT_EQ(w->orientation(), QPageLayout::Landscape);
    // Closing keeps the orientation for the next showing.
    press("Button2");
    EXPECT_EQ(m.GradingPrintPortrait, 0);
    m.GradingPrintPortrait = 1;
    open();
    EXPECT_EQ(w->orientation(), QPageLayout::Portrait);

    // The font dialog's font, kept until the next activation brings back the
    // system printout's font.
    QFont chosen(QStringLiteral("Courier New"), 14);
    dialogs.fonts.push_back(chosen);
    press("Button4");
    EXPECT_EQ(w->printFont(), chosen);
    w->hide();
    open();
    EXPECT_EQ(w->printFont(), m.systemPrint.font);
}

}  // namespace
