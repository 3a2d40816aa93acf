// The system printout drawn to PDF and read back: the header, the sections in
// their order, the checks before printing, and edge cases of each section.

#include "PrintFixture.h"

#include "RecordingDialogs.h"
#include "RankMarks.h"

#include <QImage>
#include <QRegularExpression>

#include <cmath>

#include <set>

using Kind = RecordingDialogs::Kind;
using S = SystemPrintSettings;
using systemprint::Outcome;
using Text = systemprint::RecordingCanvas::Text;

namespace {
// The PDF text with runs of blanks made one, so that table cells read as words.
QString squeezed(const QString& t) {
    // Copies the text and folds each run of spaces and tabs into one space, leaving newlines alone
    // so tests can still match whole lines, e.g. "Avd 1   100\n" becomes "Avd 1 100\n".
    QString s = t;
    s.replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" "));
    return s;
}
// Clears every section flag and then sets only the listed ones. An empty list turns all sections
// off, yet the header with its size and stake lines still prints, as SingleRowsSizeLine relies on.
void onlySections(Model& m, std::initializer_list<S::Section> on) {
    m.systemPrint.sections.fill(false);
    for (S::Section s : on) m.systemPrint.sections[s] = true;
}
}  // namespace

// buildFortyEight gives one coupon of 48 rows, so the size, stake and within-range lines all carry
// 48.
TEST_F(PrintFixture, HeaderRankingWinnersAndAbcdConditionsOfABuiltSystem) {
    buildFortyEight();
    // Squeezed so that table cells padded with blanks compare as single-spaced words.
    const QString text = squeezed(printedText());
    EXPECT_TRUE(text.startsWith(QStringLiteral("Lördag Solvalla 2024-05-11\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Storlek: 48 rader, 1 kuponger.")));
    // The stake of 48 kr plus the coupon fee of 2 kr gives the 50 kr total.
    EXPECT_TRUE(text.contains(QStringLiteral("Insats: 48 kr + kup.avg. 2 kr = 50 kr")));
    EXPECT_TRUE(text.contains(QStringLiteral("Inom ramen: 48 rader.")));
    // Printing sets CouponFeeInUse. With v75Fee left false it takes CouponFeesRA75;
    // HalfKronaAfterTheStakeAndTheTotalAtV75Prices shows the other choice.
    EXPECT_EQ(m.CouponFeeInUse, m.shown.CouponFeesRA75);
    EXPECT_TRUE(text.contains(QStringLiteral("Ranking Vinnare Villkor på ABCD")));
    EXPECT_TRUE(text.contains(QStringLiteral("Finns ej")));
    EXPECT_TRUE(text.contains(QStringLiteral("Avd 7")));
    // A plain multi-coupon system prints none of the row-condition sections.
    EXPECT_FALSE(text.contains(QStringLiteral("Villkor på startnr")));
    EXPECT_FALSE(text.contains(QStringLiteral("chansvärdering")));
    EXPECT_FALSE(text.contains(QStringLiteral("Övriga villkor")));
    EXPECT_TRUE(text.contains(QStringLiteral("Vinstchanser utan övriga villkor och utan reducering")));
    EXPECT_TRUE(text.contains(QStringLiteral("Plats för egen text.")));
    // A print that succeeds raises no dialog of any kind.
    EXPECT_TRUE(dialogs.log.empty());

    // Each leg's ranked start numbers on its row, under their letters.
    const auto c = record();
    // Collects the texts on the label's baseline that lie right of the label and left of the
    // "Vinnare" header, which are the leg's four A–D ranking cells. A missing label returns an
    // empty list, so the comparison fails instead of crashing.
    auto onRowOf = [&](const QString& label) {
        QStringList out;
        const Text* l = first(*c, label);
        if (!l) return out;
        for (const Text& t : c->texts)
            if (t.y == l->y && t.x > l->x && t.x < first(*c, QStringLiteral("Vinnare"))->x) out << t.text;
        return out;
    };
    // Leg 1 has " 1 2" under A and nothing under B, C or D; empty cells are still drawn as empty
    // texts, which is why each row yields four entries.
    EXPECT_EQ(onRowOf(QStringLiteral(" Avd 1")), (QStringList{" 1 2", "", "", ""}));
    EXPECT_EQ(onRowOf(QStringLiteral(" Avd 4")), (QStringList{" 2 7", " 9", "", ""}));
    EXPECT_EQ(onRowOf(QStringLiteral(" Avd 7")), (QStringList{" 5", " 11", "", ""}));
}

TEST_F(PrintFixture, TitleFromTheNameOrTheGame) {
    struct Case {
        const char *name, *date, *game;
        bool v75Fee;
        const char* title;
    };
    // Each case is name, date, game, v75Fee, expected title. The cases show that a real name is
    // used as it stands, and that an empty name or "NN" falls back to a game title. A set game
    // type decides that title even against v75Fee, and only an empty game lets v75Fee choose. A
    // real date follows after two blanks, but "DD" is never added.
    const Case cases[] = {
        {"Min lördag", "", "ra75", false, "Min lördag"},
        {"", "", "ra75", true, "Quorel för RA75"},
        {"NN", "", "v75", false, "Quorel för V75"},
        {"", "", "", true, "Quorel för V75"},
        {"", "", "", false, "Quorel för RA75"},
        {"NN", "2024-06-01", "ra75", false, "Quorel för RA75  2024-06-01"},
        {"System", "DD", "ra75", false, "System"},
    };
    // All four inputs are written on each pass, so no case inherits fields from the one before it;
    // the streamed title names the failing case.
    for (const Case& c : cases) {
        m.SystemName = QString::fromUtf8(c.name);
        m.SystemDate = QString::fromUtf8(c.date);
        m.GameType = QString::fromUtf8(c.game);
        m.systemPrint.v75Fee = c.v75Fee;
        EXPECT_EQ(systemprint::PrintTitle(m), QString::fromUtf8(c.title)) << c.title;
    }
}

// Printing has a side effect on the model: a date of "DD" is reset to an empty string.
TEST_F(PrintFixture, ADateOfDdIsClearedByPrintingAndNeverPrinted) {
    m.SystemName = QStringLiteral("System");
    m.SystemDate = QStringLiteral("DD");
    const QString text = printedText();
    EXPECT_EQ(m.SystemDate, QString());
    EXPECT_FALSE(text.contains(QStringLiteral("DD")));
    // No coupon system and no single rows: no size line.
    EXPECT_FALSE(text.contains(QStringLiteral("Storlek")));
    // On an empty model the stake line still prints, with every amount at zero.
    EXPECT_TRUE(text.contains(QStringLiteral("Insats: 0 kr + kup.avg. 0 kr = 0 kr")));
}

// 24 kr and a half krona print as 24,50 with a decimal comma; adding the fee of 3 gives 27,50.
TEST_F(PrintFixture, HalfKronaAfterTheStakeAndTheTotalAtV75Prices) {
    buildFortyEight();
    m.shown.StakeKronor = 24;
    m.shown.StakeHalfKrona = 1;
    m.shown.CouponFeesV75 = 3;
    m.systemPrint.v75Fee = true;
    const QString text = printedText();
    EXPECT_TRUE(text.contains(QStringLiteral("Insats: 24,50 kr + kup.avg. 3 kr = 27,50 kr")));
    // With v75Fee set, the fee in use is taken from CouponFeesV75.
    EXPECT_EQ(m.CouponFeeInUse, 3);
}

// Single rows print the size line with the row count only, without the coupon part.
TEST_F(PrintFixture, SingleRowsSizeLine) {
    m.shown.SingleRowsPresent = 1;
    m.shown.RowCount = 3;
    onlySections(m, {});
    EXPECT_TRUE(printedText().contains(QStringLiteral("Storlek: 3 rader\n")));
}

TEST_F(PrintFixture, ChecksBeforePrinting) {
    buildFortyEight();
    // A range that runs backwards.
    m.systemPrint.chosenRange = true;
    m.systemPrint.from = 5;
    m.systemPrint.to = 3;
    // From 5 to 3 runs backwards, so printing stops with BadRange and exactly one Notice carrying
    // kMsgBadRange.
    EXPECT_EQ(print(), Outcome::BadRange);
    EXPECT_EQ(dialogs.texts(Kind::Notice), QStringList{systemprint::kMsgBadRange});
    // The same range is no fault when the coupons are not printed.
    m.systemPrint.sections[S::CouponsAndRows] = false;
    // Cleared so the log holds only what this print raises.
    dialogs.clear();
    EXPECT_EQ(print(), Outcome::Printed);
    EXPECT_TRUE(dialogs.log.empty());

    // No copies: nothing printed, nothing said, and the device is never
    // asked for, so that no print job starts (no dialog, no file question),
    // even where the page would be too small.
    m.systemPrint.font = printFont(40);
    // Zero and negative counts both mean no copies.
    for (int copies : {0, -1}) {
        m.systemPrint.copies = copies;
        // A fresh target per pass; its writers list stays empty only if no device was ever
        // requested.
        PdfCopies none;
        EXPECT_EQ(systemprint::PrintSystem(m, none), Outcome::NoCopies) << copies;
        EXPECT_TRUE(dialogs.log.empty()) << copies;
        EXPECT_TRUE(none.writers.empty()) << copies;
    }

    // A font so large that the ranking template is wider than the page.
    m.systemPrint.copies = 1;
    EXPECT_EQ(print(), Outcome::TooSmall);
    EXPECT_EQ(dialogs.texts(Kind::Information), QStringList{systemprint::kMsgTooSmall});
}

TEST_F(PrintFixture, EighteenLinesToAPageAreEnoughAndSeventeenAreNot) {
    onlySections(m, {});
    // An image 2000 pixels wide and 100 pixels to the millimetre, tall enough for 17 or 18 lines.
    for (int lines : {17, 18}) {
        // Built to the page size derived below so that the geometry yields exactly 17 or 18 lines.
        QImage page(2000, 100, QImage::Format_RGB32);
        page.setDotsPerMeterX(100000);
        page.setDotsPerMeterY(100000);
        const double lineHeight = 10 * 100 / 2.54;  // 10 points at 100 pixels a millimetre
        // Each line step is a line height plus a sixth of it, about 393.7 + 65.6 = 459.3 pixels.
        const double step = lineHeight + lineHeight / 6;
        // The height is that many steps plus half a step of slack, e.g. 17 lines give about 7808 +
        // 230 = 8038 pixels. The wide image keeps width from being the limit.
        page = QImage(2000 * 10, static_cast<int>(step * lines + step / 2), QImage::Format_RGB32);
        page.setDotsPerMeterX(100000);
        page.setDotsPerMeterY(100000);
        const systemprint::PrintGeometry g = systemprint::ComputePrintGeometry(pagedprint::scaleOf(page), m.systemPrint);
        // Guards the premise: if the geometry did not produce the intended count, the outcome
        // check below would mean nothing.
        ASSERT_EQ(g.LinesPerPage, lines);
        systemprint::RecordingTarget target(page);
        dialogs.clear();
        // The threshold: 18 lines print one copy, while 17 give TooSmall and start no copy at all.
        EXPECT_EQ(systemprint::PrintSystem(m, target), lines == 18 ? Outcome::Printed : Outcome::TooSmall);
        EXPECT_EQ(target.copies.size(), lines == 18 ? 1u : 0u);
    }
}

TEST_F(PrintFixture, EveryCopyIsAJobOfItsOwn) {
    buildFortyEight();
    m.systemPrint.copies = 3;
    ASSERT_EQ(print(), Outcome::Printed);
    // Three copies mean three separate writers, each holding a complete one-page printout.
    ASSERT_EQ(pdf.writers.size(), 3u);
    for (int copy = 0; copy < 3; ++copy) {
        const QStringList pages = pdf.pages(copy);
        ASSERT_EQ(pages.size(), 1) << copy;
        EXPECT_TRUE(pages[0].contains(QStringLiteral("Storlek: 48 rader, 1 kuponger."))) << copy;
    }
}

TEST_F(PrintFixture, AJobThatCannotStartIsReported) {
    buildFortyEight();
    // A PDF writer into a folder that does not exist cannot begin.
    auto writer = std::make_unique<QPdfWriter>(QStringLiteral("/finns/inte/mappen/system.pdf"));
    // The target gets the device through a callback, so the device is asked for only when a job is
    // about to start.
    systemprint::DeviceTarget target([&] { return writer.get(); });
    EXPECT_EQ(systemprint::PrintSystem(m, target), Outcome::NotStarted);
    // The failure is reported through the shared pagedprint message, not a systemprint one.
    EXPECT_EQ(dialogs.texts(Kind::Notice), QStringList{pagedprint::kMsgPrintNotStarted});
}

TEST_F(PrintFixture, ASizeLineWiderThanThePaperEndsTheCopyWithANotice) {
    buildFortyEight();
    // With no right margin an A4 width of 210 mm leaves 120 mm.
    m.systemPrint.leftMm = 90;  // the ranking template still fits in the 120 mm between the margins
    const QString text = printedText();
    EXPECT_TRUE(text.contains(QStringLiteral("Storlek: 48 rader, 1 kuponger.")));
    // The narrow-paper notice is drawn into the page itself, and the copy ends there, so no later
    // section appears.
    EXPECT_TRUE(text.contains(systemprint::kMsgPaperTooNarrow));
    EXPECT_FALSE(text.contains(QStringLiteral("Ranking")));
    EXPECT_FALSE(text.contains(QStringLiteral("Plats för egen text.")));
}

TEST_F(PrintFixture, RankingOfALegWithoutRanksAndAColumnEmptyEverywhere) {
    // Entries are indexed by leg, and each letter marks one horse's rank, e.g. "AB" puts horse 1
    // under A and horse 2 under B.
    markRanks(m, {"", "AB", "A", "", "A", "A", "A", "A"});  // leg 3 has no ranked horse, no leg has C or D
    onlySections(m, {S::Ranking});
    const auto c = record();
    const Text* avd3 = first(*c, QStringLiteral(" Avd 3"));
    ASSERT_NE(avd3, nullptr);
    int onRow = 0;
    for (const Text& t : c->texts)
        if (t.y == avd3->y) ++onRow;
    EXPECT_EQ(onRow, 5);  // the label and four empty cells
    // Columns C and D stay as wide as " A": the header letters stand apart.
    const Text* C = first(*c, QStringLiteral("C"));
    const Text* D = first(*c, QStringLiteral("D"));
    ASSERT_TRUE(C && D);
    // The header letters C and D keep distinct x positions even though both columns are empty on
    // every leg.
    EXPECT_GT(D->x - C->x, 0);
}

namespace {
// Twelve A horses in leg 1 (and in `wrappedLegs` more legs), wide B, C and D
// columns, and margins that make a quarter of the ranking's width hold
// " 1 2 3 4 5 6 7" but not the next number: the A column wraps after 7.
void twelveAHorses(Model& m, int wrappedLegs) {
    // Index 0 is unused, so entries 1 to 7 are legs 1 to 7, as in markRanks elsewhere.
    std::array<const char*, 8> legs = {"", "AAAAAAAAAAAA", "BBBBBBB", "CCCCCCC", "---------DDDD", "A", "A", "A"};
    // Overwrites legs from leg 7 downward, so wrappedLegs = 2 gives legs 6 and 7 twelve A horses
    // as well.
    for (int i = 0; i < wrappedLegs; ++i) legs[7 - i] = "AAAAAAAAAAAA";
    markRanks(m, legs);
    // A device used only for font metrics and page size; it is given the A4 size, zero margins and
    // 300 dpi for the measurements.
    QPdfWriter device(QStringLiteral("/dev/null"));
    device.setPageSize(QPageSize(QPageSize::A4));
    device.setPageMargins(QMarginsF(0, 0, 0, 0));
    device.setResolution(300);
    const QFontMetrics fm(m.systemPrint.font, &device);
    // Text up to " 15" minus half a "7" is enough for " 1 2 3 4 5 6 7" with its padding but short
    // of room for " 8".
    const int quarter = fm.horizontalAdvance(" 1 2 3 4 5 6 7  15") - fm.horizontalAdvance("7") / 2;
    // Four ranking columns plus the leg label's width make up the width the margins must leave.
    const int usable = 4 * quarter + fm.horizontalAdvance("   Avd 5:    ");
    const double pxPerMm = double(device.width()) / device.widthMM();
    // The remaining width is split evenly and converted from pixels to millimetres. Truncation to
    // whole millimetres can only make the margins smaller, not the usable width.
    m.systemPrint.leftMm = m.systemPrint.rightMm = static_cast<int>((device.width() - usable) / 2 / pxPerMm);
}
}  // namespace

TEST_F(PrintFixture, TwelveAHorsesWrapOnANarrowPage) {
    twelveAHorses(m, 0);
    onlySections(m, {S::Ranking});
    const auto c = record();
    const Text* avd1 = first(*c, QStringLiteral(" Avd 1"));
    const Text* avd2 = first(*c, QStringLiteral(" Avd 2"));
    const Text* avd3 = first(*c, QStringLiteral(" Avd 3"));
    ASSERT_TRUE(avd1 && avd2 && avd3);
    // Each line of a wrapped cell is drawn as one text, so both lines can be found by their exact
    // strings.
    const Text* firstLine = first(*c, QStringLiteral(" 1 2 3 4 5 6 7"));
    const Text* secondLine = first(*c, QStringLiteral(" 8 9 10 11 12"));
    ASSERT_TRUE(firstLine && secondLine);
    EXPECT_EQ(firstLine->y, avd1->y);
    EXPECT_GT(secondLine->y, avd1->y);
    EXPECT_LT(secondLine->y, avd2->y);
    // The continuation starts at the same x as the first line, under the A column.
    EXPECT_EQ(secondLine->x, firstLine->x);
    // The leg takes two rows.
    EXPECT_EQ(avd2->y - avd1->y, 2 * (avd3->y - avd2->y));
    // Wrapping fits the cell, so the "För lite plats" marker text is not drawn.
    EXPECT_FALSE(first(*c, QStringLiteral("För lite plats")));
}

TEST_F(PrintFixture, RankingThatRunsOutOfLinesEndsTheCopyWithTheInformation) {
    // Fifteen A horses in each of legs 1 to 7 make every leg wrap to two rows.
    markRanks(m, {"", "AAAAAAAAAAAAAAA", "AAAAAAAAAAAAAAA", "AAAAAAAAAAAAAAA", "AAAAAAAAAAAAAAA", "AAAAAAAAAAAAAAA", "AAAAAAAAAAAAAAA", "AAAAAAAAAAAAAAA"});
    m.systemPrint.font = printFont(12);
    m.systemPrint.leftMm = 50;
    m.systemPrint.rightMm = 50;
    m.systemPrint.spacing = S::Spacing::ExtraLarge;
    m.systemPrint.topMm = 100;
    m.systemPrint.bottomMm = 20;
    m.systemPrint.copies = 2;
    // Measured on the fixture's own device so the bounds below hold for the print that follows.
    const systemprint::PrintGeometry g =
        systemprint::ComputePrintGeometry(pagedprint::scaleOf(*pdf.device(0)), m.systemPrint);
    // At least 18 lines so printing is allowed at all, but fewer than a header's 9 lines plus 14
    // rows for seven two-row legs.
    ASSERT_GE(g.LinesPerPage, 18);
    ASSERT_LT(g.LinesPerPage, 9 + 14);  // seven legs on two rows each do not fit
    // The run still counts as Printed, but each of the two copies raises its own Information
    // notice.
    EXPECT_EQ(print(), Outcome::Printed);
    EXPECT_EQ(dialogs.texts(Kind::Information), QStringList(2, systemprint::kMsgTooSmall));
    // The first copy holds the ranking title but neither the winners header nor leg 7, so it ended
    // inside the ranking.
    const QString text = pdf.pages(0).join(QString());
    EXPECT_TRUE(text.contains(QStringLiteral("Ranking")));
    EXPECT_FALSE(text.contains(QStringLiteral("Vinnare")));
    EXPECT_FALSE(text.contains(QStringLiteral("Avd 7")));
    // The second copy starts again from the top instead of continuing where the first stopped.
    EXPECT_TRUE(pdf.pages(1).join(QString()).contains(QStringLiteral("Ranking")));
}

TEST_F(PrintFixture, WinnersBesideALongerRankingKeepTheRankingsBottom) {
    // Fifteen A horses in every leg: on a page just narrow enough each leg
    // takes two rows, and the wrapped columns leave room for the winners beside.
    markRanks(m, {"", "AAAAAAAAAAAAAAA", "AAAAAAAAAAAAAAA", "AAAAAAAAAAAAAAA", "AAAAAAAAAAAAAAA", "AAAAAAAAAAAAAAA",
                  "AAAAAAAAAAAAAAA", "AAAAAAAAAAAAAAA"});
    onlySections(m, {S::Ranking, S::Winners, S::Chances});
    bool found = false;
    // Margins are widened a millimetre at a time until the wanted layout appears; the loop stops
    // at the first that gives it.
    for (int mm = 0; mm <= 60 && !found; ++mm) {
        m.systemPrint.leftMm = m.systemPrint.rightMm = mm;
        const auto c = record();
        const Text* ranking = first(*c, QStringLiteral("Ranking"));
        const Text* winners = first(*c, QStringLiteral("Vinnare"));
        const Text* chances = first(*c, QStringLiteral("Vinstchanser utan övriga villkor och utan reducering"));
        // Skips margins where a section is missing or the winners do not sit level with the
        // ranking title.
        if (!ranking || !winners || !chances || winners->y != ranking->y) continue;
        // Also requires exactly seven texts with the "För lite plats" marker before the margin is
        // accepted.
        if (find(*c, QStringLiteral("För lite plats")).size() != 7) continue;
        found = true;
        double lowestRanking = 0, lowestWinners = 0;
        // Texts above the chances title are split by x: left of the winners header belongs to the
        // ranking, the rest to the winners.
        for (const Text& t : c->texts) {
            if (t.y >= chances->y) continue;
            if (t.x < winners->x) lowestRanking = std::max(lowestRanking, t.y);
            else lowestWinners = std::max(lowestWinners, t.y);
        }
        ASSERT_GT(lowestRanking, lowestWinners) << mm;
        // The next band starts one line below the ranking, not below the shorter winners table.
        EXPECT_GT(chances->y, lowestRanking);
        // The gap is bounded by three times the step between two legs, which here is two rows
        // each.
        EXPECT_LT(chances->y - lowestRanking, 3 * (first(*c, QStringLiteral(" Avd 2"))->y - first(*c, QStringLiteral(" Avd 1"))->y));
    }
    // Fails if no margin from 0 to 60 mm produced the layout.
    EXPECT_TRUE(found);
}

TEST_F(PrintFixture, AbcdConditionBlocksStartAFreshBandWhenNotAllFitBesideButAllFitOnABand) {
    buildFortyEight();
    onlySections(m, {S::Ranking, S::Winners, S::AbcdConditions});
    // How many blocks fit beside the winners and on a whole band, from the same measures.
    const auto probe = record();
    // The "Finns ej" text marks where the ABCD section starts beside the winners.
    const Text* finns = first(*probe, QStringLiteral("Finns ej"));
    ASSERT_TRUE(finns);
    const int left = finns->x;
    QPagedPaintDevice& device = *pdf.device(0);
    const QFontMetrics fm(m.systemPrint.font, &device);
    // Blocks are sized by the widest of the four letters.
    const int cw = std::max({fm.horizontalAdvance("A"), fm.horizontalAdvance("B"), fm.horizontalAdvance("C"), fm.horizontalAdvance("D")});
    // A block is five columns, each two blanks plus one letter.
    const int block = 5 * (fm.horizontalAdvance("  ") + cw);
    // Blocks start after a blank and the widest leg label, measured from the section's left edge.
    const int H0 = left + fm.horizontalAdvance(" ") + fm.horizontalAdvance(" Avd 5  ");
    // Integer division gives whole blocks: qR from H0 to the page's right edge, qF across the full
    // page width.
    const int qR = (device.width() - H0) / block;
    const int qF = device.width() / block;
    // The test means something only if qR + 1 blocks overflow the space beside the winners yet
    // still fit on a full band.
    ASSERT_LT(qR + 1, qF);
    // Condition n uses letter cells [0][0] and [1][1]. Slots above count are cleared in [0][0] so
    // earlier calls leave no extra conditions.
    auto useConditions = [&](int count) {
        for (int n = 1; n <= 100; ++n) m.AbcdConditionLetters[0][0][n] = n <= count ? 1 : 0;
        for (int n = 1; n <= count; ++n) m.AbcdConditionLetters[1][1][n] = 1;
        m.AbcdConditionsInUse = static_cast<uint8_t>(count);
    };
    // Exactly as many blocks as fit beside: the header stays at the section's left, and the last
    // block's number is drawn.
    useConditions(qR);
    {
        const auto c = record();
        const Text* t = first(*c, QStringLiteral("Villkor på ABCD, %1 st").arg(qR));
        ASSERT_TRUE(t);
        EXPECT_EQ(t->x, left);  // beside the winners
        EXPECT_TRUE(first(*c, QString::number(qR)));
    }
    // One block more: the whole group moves to a fresh band at the left margin under the ranking
    // rather than splitting.
    useConditions(qR + 1);
    {
        const auto c = record();
        const Text* t = first(*c, QStringLiteral("Villkor på ABCD, %1 st").arg(qR + 1));
        const Text* ranking = first(*c, QStringLiteral("Ranking"));
        ASSERT_TRUE(t && ranking);
        EXPECT_EQ(t->x, ranking->x);  // at the left margin
        EXPECT_GT(t->y, ranking->y);  // below
        // One band: the leg labels stand once.
        EXPECT_EQ(find(*c, QStringLiteral("Avd 1")).size(), 1u);
    }
}

namespace {
// Marks condition n active and defined and sets its horse marks. For every k from 0 to 7 it sets
// the locked-count cell to 1 where k exceeds the number of distinct legs, and to 0 otherwise. For
// example {{1,1},{1,2},{2,3}} spans legs 1 and 2, so k = 3 to 7 become 1.
void startNumberCondition(Model& m, int n, std::initializer_list<std::pair<int, int>> legHorse, std::initializer_list<int> forbidden) {
    m.StartNumberConditionActive[n] = 1;
    m.StartNumberConditionDefined[n] = 1;
    std::set<int> legs;
    for (auto [leg, h] : legHorse) {
        m.StartNumberConditionMarks[leg][h][n] = 1;
        legs.insert(leg);
    }
    for (int k = 0; k <= 7; ++k) m.StartNumberConditionLockedCounts[k][n] = k <= static_cast<int>(legs.size()) ? 0 : 1;
    for (int k : forbidden) m.StartNumberConditionForbiddenCounts[k][n] = 1;
    m.ActiveStartNumberConditionCount = 0;
    // The active count is recomputed over all 100 slots, so repeated calls stay consistent.
    for (int c = 1; c <= 100; ++c) m.ActiveStartNumberConditionCount += m.StartNumberConditionActive[c];
}
}  // namespace

TEST_F(PrintFixture, StartNumberConditionsShareABandAndGroupsPrintTheirPicks) {
    buildFortyEight();
    // With PlainCountUsed at zero the condition sections print, unlike the plain system of the
    // first test.
    m.PlainCountUsed = 0;
    onlySections(m, {S::StartNumbers});
    startNumberCondition(m, 4, {{1, 1}, {1, 2}, {2, 3}}, {0});
    startNumberCondition(m, 9, {{3, 4}}, {});
    startNumberCondition(m, 17, {{7, 11}, {6, 8}}, {2});
    m.GroupConditionActive[1] = 1;
    // Bounds 2 to 5 over three members print as "2-3 av 3": the upper bound is capped at the
    // member count.
    m.GroupConditionBounds[1] = {2, 5};
    for (int n : {4, 9, 17}) m.GroupConditionMember[1][n] = 1;
    m.GroupConditionActive[2] = 1;  // no picks
    m.GroupConditionMember[3][4] = 1;  // not active: not printed
    const auto c = record();
    EXPECT_TRUE(first(*c, QStringLiteral("Villkor på startnr, 3 st aktiva")));
    ASSERT_EQ(find(*c, QStringLiteral(" Avd 1")).size(), 1u);  // one band, labels only at its left
    const Text* n4 = first(*c, QStringLiteral("4"));
    const Text* n9 = first(*c, QStringLiteral("9"));
    const Text* n17 = first(*c, QStringLiteral("17"));
    ASSERT_TRUE(n4 && n9 && n17);
    // Conditions share one band, left to right by number, with their tops level.
    EXPECT_EQ(n4->y, n17->y);
    EXPECT_LT(n4->x, n9->x);
    EXPECT_LT(n9->x, n17->x);
    // A leg's marked horses are drawn as one padded text, here horses 1 and 2 of leg 1.
    EXPECT_TRUE(first(*c, QStringLiteral(" 1  2  ")));
    EXPECT_TRUE(first(*c, QStringLiteral(" 11  ")));

    const QString text = squeezed(printedText());
    EXPECT_TRUE(text.contains(QStringLiteral("Gruppvillkor 1\nStartnrvillkor: 4, 9, 17\nKrav: 2-3 av 3\n"))) << text.toStdString();
    // An empty pick list may leave one blank after the colon, and squeezing keeps one, so both
    // forms are accepted.
    EXPECT_TRUE(text.contains(QStringLiteral("Gruppvillkor 2\nStartnrvillkor: \nKrav: 0-0 av 0\n")) ||
                text.contains(QStringLiteral("Gruppvillkor 2\nStartnrvillkor:\nKrav: 0-0 av 0\n")));
    EXPECT_FALSE(text.contains(QStringLiteral("Gruppvillkor 3")));
}

TEST_F(PrintFixture, OneActiveStartNumberConditionAndNone) {
    buildFortyEight();
    m.PlainCountUsed = 0;
    onlySections(m, {S::StartNumbers});
    // With no active condition the section prints only the "finns ej" line.
    EXPECT_TRUE(first(*record(), QStringLiteral("Villkor på startnr finns ej")));
    // Group 1 is activated first, so the group line is printed for the single condition.
    m.GroupConditionActive[1] = 1;
    startNumberCondition(m, 1, {{1, 1}}, {});
    const auto c = record();
    // A count of one uses the singular "aktiv".
    EXPECT_TRUE(first(*c, QStringLiteral("Villkor på startnr, 1 st aktiv")));
    EXPECT_TRUE(first(*c, QStringLiteral("Gruppvillkor 1")));
}

TEST_F(PrintFixture, PointConditionsAreNumberedInPrintOrder) {
    buildFortyEight();
    m.PlainCountUsed = 0;
    onlySections(m, {S::Points});
    EXPECT_TRUE(first(*record(), QStringLiteral("Inget villkor på chansvärdering/poäng är aktivt")));
    // Conditions 4 and 9 print as numbers 1 and 2, numbered by print order and not by slot.
    m.PointConditionActive[4] = 1;
    m.PointSumActive[4] = 1;
    m.PointSumMin[4] = 100;
    m.PointSumMax[4] = 350;
    m.PointConditionComment[4] = QStringLiteral("Favoriter");
    m.PointConditionPoints[4][1][1] = 60;
    m.PointConditionPoints[4][1][3] = 40;  // horse 3 of leg 1 is not ranked: not printed
    m.PointConditionActive[9] = 1;
    m.PointProductActive[9] = 1;
    m.PointProductMode[9] = 0;
    m.PointProductMinMantissa[9] = 5;
    m.PointProductMinZeros[9] = 0;
    m.PointProductMaxMantissa[9] = 2;
    m.PointProductMaxZeros[9] = 6;
    // The active count is set by hand to match the two slots.
    m.ActivePointConditionCount = 2;
    const auto c = record();
    EXPECT_TRUE(first(*c, QStringLiteral("Villkor på chansvärdering/poäng, 2 st aktiva")));
    EXPECT_TRUE(first(*c, QStringLiteral("Villkor nr 1.   Radsumma: 100-350   . Favoriter")));
    // Mode 0 prints with "ej". The minimum 5 with no zeros prints as 5, and mantissa 2 with 6
    // zeros prints as 2*10^6.
    EXPECT_TRUE(first(*c, QStringLiteral("Villkor nr 2.   Radprodukt: ej 5 - 2*10^6. ")));
    EXPECT_TRUE(first(*c, QStringLiteral("60")));
    EXPECT_FALSE(first(*c, QStringLiteral("40")));
}

TEST_F(PrintFixture, OtherConditions) {
    buildFortyEight();
    m.PlainCountUsed = 0;
    onlySections(m, {S::Other});
    EXPECT_TRUE(first(*record(), QStringLiteral("Övriga villkor på startnr, 0 st")));
    // Number 7 forbids counts 0 and 3, printed on its row as " 0 3"; number 12 forbids count 1.
    m.NumberOccurrenceForbidden[7][0] = 1;
    m.NumberOccurrenceForbidden[7][3] = 1;
    m.NumberOccurrenceForbidden[12][1] = 1;
    // Group 2 holds numbers 1 to 3 and requires 2 to 4 legs; group 3 holds 5 and 6 and removes 0
    // to 1.
    m.NumberGroupMember[1][2] = m.NumberGroupMember[2][2] = m.NumberGroupMember[3][2] = 1;
    m.NumberGroupRequire[2] = 1;
    m.NumberGroupMinLegs[2] = 2;
    m.NumberGroupMaxLegs[2] = 4;
    m.NumberGroupMember[5][3] = m.NumberGroupMember[6][3] = 1;
    m.NumberGroupRemove[3] = 1;
    m.NumberGroupMaxLegs[3] = 1;
    m.NumberGroupMember[9][4] = 1;  // members but no mode: not printed
    m.ActiveNumberGroupCount = 2;
    // Bans on repeat and odd counts list their indices. Pair entry 1 with value 1 keeps exactly
    // one pair, and entry 3 with value 2 removes rows with three pairs.
    m.RepeatCountBans[2] = m.RepeatCountBans[5] = 1;
    m.OddCountBans[0] = m.OddCountBans[7] = 1;
    m.PairConditions[1] = 1;
    m.PairConditions[3] = 2;
    const QString text = squeezed(printedText());
    EXPECT_TRUE(text.contains(QStringLiteral(
        "Övriga villkor på startnr\nNr Förbjudna antal\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("\nNr\n1 2 3 Krav 2-4\n5 6 Ta bort 0-1\n"
        "Förbjudet antal lika nr: 2 5\nFörbjudet antal udda nr: 0 7\nRaderna har exakt 1 par.\n"
        "Rader med exakt 3 par har tagits bort.\n")))
        << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("\n9 ")));
    const auto c = record();
    const Text* seven = first(*c, QStringLiteral(" 7"));
    const Text* counts = first(*c, QStringLiteral(" 0 3"));
    const Text* twelve = first(*c, QStringLiteral("12"));
    ASSERT_TRUE(seven && counts && twelve);
    // Forbidden counts stand on their number's row to its right, and later numbers go below in the
    // same column.
    EXPECT_EQ(seven->y, counts->y);
    EXPECT_EQ(seven->x, twelve->x);
    EXPECT_GT(counts->x, seven->x);
    EXPECT_LT(seven->y, twelve->y);
}

namespace {
void classes(Model& m, std::initializer_list<std::pair<const char*, const char*>> rows) {
    // Every row is cleared first; then rows from 1 get the class text in column 0 and its share in
    // column 2.
    for (auto& row : m.AbcListCells) row = {};
    int r = 1;
    for (auto [cls, share] : rows) {
        m.AbcListCells[r][0] = QString::fromUtf8(cls);
        m.AbcListCells[r][2] = QString::fromUtf8(share);
        ++r;
    }
}
}  // namespace

TEST_F(PrintFixture, WinChancesSkipZeroAndExcludedClassesAndFillColumnsOfFiveRows) {
    onlySections(m, {S::Chances});
    classes(m, {{"7  0  0  0", "100 %"}, {"6  1  0  0", "  0 %"}, {"5  2  0  0", "  Nej "}, {"4  3  0  0", "  5 %"},
                {"3  4  0  0", " 50 %"}, {"2  5  0  0", " 12 %"}, {"1  6  0  0", "  1 %"}, {"0  7  0  0", " 99 %"}});
    const auto c = record();
    // Columns hold at most five classes, so six need a second column with its own header.
    EXPECT_EQ(find(*c, QStringLiteral("7 rätt")).size(), 2u);  // six classes: a column of five and one of one
    EXPECT_TRUE(first(*c, QStringLiteral("  5 %")));
    EXPECT_FALSE(first(*c, QStringLiteral("  0 %")));
    EXPECT_FALSE(first(*c, QStringLiteral("  Nej ")));
    const auto headers = find(*c, QStringLiteral("7 rätt"));
    const Text* last = first(*c, QStringLiteral(" 99 %"));
    ASSERT_TRUE(last);
    EXPECT_GT(last->x, headers[0]->x);  // the sixth class opens the second column

    // Three classes fit in one column.
    classes(m, {{"7  0  0  0", "100 %"}, {"6  1  0  0", " 20 %"}, {"5  2  0  0", " 30 %"}});
    const auto three = record();
    EXPECT_EQ(find(*three, QStringLiteral("7 rätt")).size(), 1u);
    // Three rows framed: rules along the header row and the frame's bottom three rows below.
    const Text* p30 = first(*three, QStringLiteral(" 30 %"));
    const Text* p100 = first(*three, QStringLiteral("100 %"));
    ASSERT_TRUE(p30 && p100);
    EXPECT_GT(p30->y, p100->y);

    // A class taken back into the list writes a share below 10 with a fourth
    // place ("   7 %"): it prints in the recount's form, and at 0 % not at all.
    classes(m, {{"7  0  0  0", "   0 %"}, {"6  1  0  0", "   7 %"}});
    const auto takenBack = record();
    EXPECT_EQ(find(*takenBack, QStringLiteral("7 rätt")).size(), 1u);
    // The taken-back share "   7 %" prints in the three-character form "  7 %".
    EXPECT_TRUE(first(*takenBack, QStringLiteral("  7 %")));
    EXPECT_FALSE(first(*takenBack, QStringLiteral("  0 %")));
    EXPECT_FALSE(first(*takenBack, QStringLiteral("   0 ")));

    // With no classes the section prints its title alone.
    classes(m, {});
    const auto none = record();
    EXPECT_TRUE(first(*none, QStringLiteral("Vinstchanser utan övriga villkor och utan reducering")));
    EXPECT_FALSE(first(*none, QStringLiteral("7 rätt")));
}

TEST_F(PrintFixture, WinChancesLongerThanAPageContinueUnderTheirOwnTitle) {
    onlySections(m, {S::Chances});
    m.systemPrint.font = printFont(12);
    // A 150 mm top margin at 12 pt leaves too few lines on a page for 120 classes.
    m.systemPrint.topMm = 150;
    for (int r = 1; r <= 120; ++r) {
        m.AbcListCells[r][0] = QStringLiteral("1  2  3  1");
        // Width 3 makes every share distinct, from "  1 %" to "120 %", so the set below counts
        // distinct printed classes.
        m.AbcListCells[r][2] = QStringLiteral("%1 %").arg(r, 3);
    }
    const auto c = record();
    EXPECT_GT(c->pages(), 1);
    // Texts exactly equal to "Vinstchanser" number one per page after the first.
    EXPECT_EQ(find(*c, QStringLiteral("Vinstchanser")).size(), static_cast<size_t>(c->pages() - 1));
    std::set<QString> printed;
    for (const Text& t : c->texts)
        if (t.text.endsWith(QLatin1String(" %"))) printed.insert(t.text);
    EXPECT_EQ(printed.size(), 120u);
    // Nothing is drawn below the A4 height of 297 mm at 300 pixels to the inch, about 3508 pixels.
    for (const Text& t : c->texts) EXPECT_LT(t.y, 297 * 300 / 25.4);
}

TEST_F(PrintFixture, ShareDistributionLeavesZeroEmpty) {
    m.shown.SingleRowsPresent = 1;
    onlySections(m, {S::Shares});
    m.shown.SingleRowSharePercent[1][1] = 100;
    // Leg 2 gets 7 % on horse 15, the last of the 15 columns.
    m.shown.SingleRowSharePercent[2][15] = 7;
    const QString text = squeezed(printedText());
    EXPECT_TRUE(text.contains(QStringLiteral("Systemets streckfördelning [%]")));
    EXPECT_TRUE(text.contains(QStringLiteral("1 2 3 4 5 6 7 8 9 10 11 12 13 14 15")));
    EXPECT_TRUE(text.contains(QStringLiteral("Avd 1 100\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("Avd 2 7\n")));
    // Leg 3 has no shares, so its row holds only its label.
    EXPECT_TRUE(text.contains(QStringLiteral("Avd 3\n")));
}

namespace {
void singleRows(Model& m, int count) {
    m.shown.SingleRowsPresent = 1;
    m.RowTableHolds = Model::RowTableContent::SingleRows;
    m.shown.RowCount = count;
    // Row r in leg l gets (r + l) % 15 + 1, e.g. row 1 gives 3 to 9 and row 10 gives
    // 12,13,14,15,1,2,3.
    for (int r = 1; r <= count; ++r)
        for (int leg = 1; leg <= 7; ++leg) m.RowTable.at(leg, r) = (r + leg) % 15 + 1;
}
}  // namespace

TEST_F(PrintFixture, SingleRowsFillLinesInOrderAndARangeKeepsItsNumbers) {
    singleRows(m, 25);
    onlySections(m, {S::CouponsAndRows});
    const auto c = record();
    std::vector<const Text*> numbers;
    for (const Text& t : c->texts)
        if (t.font == systemprint::PrintFont::Bold && t.text.endsWith(QLatin1Char('.'))) numbers.push_back(&t);
    ASSERT_EQ(numbers.size(), 25u);
    std::set<double> lineYs, columnXs;
    for (const Text* t : numbers) lineYs.insert(t->y);
    // Rows per line are counted from the line holding the first row.
    const size_t perLine = std::count_if(numbers.begin(), numbers.end(), [&](const Text* t) { return t->y == numbers[0]->y; });
    // The line count is 25 divided by rows per line, rounded up.
    EXPECT_EQ(lineYs.size(), (25 + perLine - 1) / perLine);
    for (size_t i = 0; i < 25; ++i) {
        EXPECT_EQ(numbers[i]->text, QStringLiteral("%1.").arg(i + 1));
        // Within a line, each row lies right of the one before it.
        if (i % perLine != 0) EXPECT_GT(numbers[i]->x, numbers[i - 1]->x);
    }
    EXPECT_TRUE(first(*c, QStringLiteral(" 3,4,5,6,7,8,9")));  // row 1

    // A range from 10 to 12 prints only those rows, keeping their own numbers instead of
    // renumbering from 1.
    m.systemPrint.chosenRange = true;
    m.systemPrint.from = 10;
    m.systemPrint.to = 12;
    const QString text = squeezed(printedText());
    EXPECT_TRUE(text.contains(QStringLiteral("Enkelrader")));
    EXPECT_TRUE(text.contains(QStringLiteral("10. 12,13,14,15,1,2,3")));
    EXPECT_TRUE(text.contains(QStringLiteral("12.")));
    EXPECT_FALSE(text.contains(QStringLiteral("13.")));
    EXPECT_FALSE(text.contains(QStringLiteral(" 9.")));
}

TEST_F(PrintFixture, OwnTextLongerThanTheRoomLeftStartsOnANewPage) {
    buildFortyEight();
    QStringList lines;
    for (int i = 1; i <= 20; ++i) lines << QStringLiteral("Rad %1 av den egna texten").arg(i);
    m.ownText.text = lines.join(QLatin1Char('\n'));
    m.ownText.font = printFont(12);
    // memoChrome and memoWidth are set explicitly so the own text is laid out from known values.
    m.ownText.memoChrome = 0;
    m.ownText.memoWidth = 2000;
    const QString one = printedText();
    EXPECT_TRUE(one.contains(QStringLiteral("Rad 20 av den egna texten")));
    // A top margin that leaves too little room below the other sections.
    m.systemPrint.topMm = 150;
    PdfCopies second;
    ASSERT_EQ(systemprint::PrintSystem(m, second), Outcome::Printed);
    const QStringList pages = second.pages();
    // The own text moves whole to a second page instead of being split across the page break.
    ASSERT_EQ(pages.size(), 2);
    EXPECT_FALSE(pages[0].contains(QStringLiteral("Rad 1 av")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Rad 1 av")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Rad 20 av")));
}

TEST_F(PrintFixture, EverySectionEndsWithExtremeFontsMarginsAndEmptyRanges) {
    buildFortyEight();
    // One condition spanning all seven legs, then all 15 horses of leg 1 marked.
    m.PlainCountUsed = 0;  // the condition sections print too
    startNumberCondition(m, 1, {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}}, {});
    for (int h = 1; h <= 15; ++h) m.StartNumberConditionMarks[1][h][1] = 1;
    m.PointConditionActive[1] = 1;
    m.PointSumActive[1] = 1;
    m.ActivePointConditionCount = 1;
    m.NumberOccurrenceForbidden[3][2] = 1;
    // Thirty ABCD conditions crowd the bands.
    for (int n = 1; n <= 30; ++n) {
        m.AbcdConditionLetters[0][0][n] = 1;
        m.AbcdConditionLetters[1][1][n] = 1;
    }
    m.AbcdConditionsInUse = 30;
    m.ownText.text = QStringLiteral("En rad\nTvå rader");
    struct Case {
        const char* what;
        int points, left, right, top, bottom;
        S::Spacing spacing;
        int ownPoints;
        bool chosenEmpty;
        Outcome outcome;
    };
    // Each case is a name, main font size in points, left, right, top and bottom margins in mm,
    // spacing, own-text font size, whether the range is chosen, and the expected outcome. Left and
    // right margins of 150 mm each exceed the A4 width.
    const Case cases[] = {
        {"tiny font", 1, 0, 0, 0, 0, S::Spacing::Small, 1, false, Outcome::Printed},
        {"huge own text", 10, 0, 0, 0, 0, S::Spacing::Normal, 900, false, Outcome::Printed},
        {"narrow page", 10, 25, 25, 0, 0, S::Spacing::Normal, 10, false, Outcome::Printed},
        {"short page", 8, 0, 0, 120, 100, S::Spacing::Small, 10, false, Outcome::Printed},
        {"huge font", 60, 0, 0, 0, 0, S::Spacing::Normal, 10, false, Outcome::TooSmall},
        {"margins past the page", 10, 150, 150, 0, 0, S::Spacing::Normal, 10, false, Outcome::TooSmall},
        {"empty range", 10, 0, 0, 0, 0, S::Spacing::ExtraLarge, 10, true, Outcome::Printed},
    };
    for (const Case& c : cases) {
        m.systemPrint.font = printFont(c.points);
        m.systemPrint.leftMm = c.left;
        m.systemPrint.rightMm = c.right;
        m.systemPrint.topMm = c.top;
        m.systemPrint.bottomMm = c.bottom;
        m.systemPrint.spacing = c.spacing;
        m.ownText.font = printFont(c.ownPoints);
        m.systemPrint.chosenRange = c.chosenEmpty;
        // Set on every pass, but used only in the last case, where from = to = 9 matches no row.
        m.systemPrint.from = m.systemPrint.to = 9;  // past the one coupon
        PdfCopies out;
        // Each case must return its outcome; reaching the end of the loop also shows no case
        // hangs.
        EXPECT_EQ(systemprint::PrintSystem(m, out), c.outcome) << c.what;
    }
}

TEST_F(PrintFixture, AbcdConditionBlocksStayWithinTheRightMargin) {
    // Each band ends where the next block's outline, leg labels included,
    // would pass the margin: 8 conditions at 12 pt on A4 once ran 20 pixels
    // past the paper's edge. At 25 mm and 14 pt not one block fits beside
    // the winners while the blocks fill whole bands.
    buildFortyEight();
    onlySections(m, {S::Ranking, S::Winners, S::AbcdConditions});
    QPagedPaintDevice& device = *pdf.device(0);
    for (int marginMm : {0, 15, 25}) {
        m.systemPrint.leftMm = m.systemPrint.rightMm = marginMm;
        const systemprint::PrintGeometry g = systemprint::ComputePrintGeometry(pagedprint::scaleOf(device), m.systemPrint);
        // Rounded page width minus the right margin is the rightmost pixel a line may reach.
        const double pageRight = std::round(g.PageWidthPx) - g.RightPx;
        for (int points : {8, 10, 12, 14}) {
            m.systemPrint.font = printFont(points);
            for (int count = 1; count <= 8; ++count) {
                SCOPED_TRACE(testing::Message() << marginMm << " mm, " << points << " pt, " << count << " conditions");
                for (int n = 1; n <= 100; ++n) m.AbcdConditionLetters[0][0][n] = 0;
                for (int i = 0; i < count; ++i) {
                    // Condition numbers 3, 7, 11 and so on are spread out, so the last block's
                    // number is unique.
                    const int n = 3 + 4 * i;
                    m.AbcdConditionLetters[0][0][n] = 1;
                    m.AbcdConditionLetters[1][1][n] = 1;
                }
                m.AbcdConditionsInUse = static_cast<uint8_t>(count);
                const auto c = record();
                ASSERT_TRUE(first(*c, QStringLiteral("Villkor på ABCD, %1 st").arg(count)));
                // Every block drawn: its number over its count column.
                EXPECT_TRUE(first(*c, QString::number(3 + 4 * (count - 1))));
                // leftmost starts at pageRight so the first line drawn lowers it.
                double rightmost = 0, leftmost = pageRight;
                for (const auto& l : c->lines) {
                    rightmost = std::max({rightmost, l.x1, l.x2});
                    leftmost = std::min({leftmost, l.x1, l.x2});
                }
                // Every ruled line lies within the left and right margins.
                EXPECT_LE(rightmost, pageRight);
                EXPECT_GE(leftmost, g.LeftPx);
            }
        }
    }
}
