// The paste import: fixtures of whole pages in each layout and view, the page
// checks, the share and odds rules, bounded reading and the commit.

#include "startlist/PastedPageImport.h"
#include "startlist/StartListOrders.h"

#include "Printers.h"
#include "ModelTest.h"
#include "RecordingDialogs.h"
#include "TestEnv.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace startlist;

namespace {

struct ExpectedHorse {
    QString name, driver, shareText, trend, oddsText;
    int percent = 0, oddsValue = 0, scratched = 0;
};
struct Expected {
    std::map<std::pair<int, int>, ExpectedHorse> horses;
    std::map<int, QString> headers;
    QString track;
};

Expected readExpected(const QString& fixture) {
    Expected e;
    QString name = fixture;
    name.replace(QStringLiteral(".txt"), QStringLiteral(".expected.tsv"));
    for (const QString& line : PageLines(startListFixture(name))) {
        const QStringList c = line.split(QLatin1Char('\t'));
        if (c[0] == QLatin1String("H")) e.headers[c[1].toInt()] = c[2];
        else if (c[0] == QLatin1String("T")) e.track = c[1];
        else
            e.horses[{c[0].toInt(), c[1].toInt()}] = {c[2], c[3], c[4], c[6], c[7], c[5].toInt(), c[8].toInt(), c[9].toInt()};
    }
    return e;
}

void expectTables(const ParsedStartList& p, const Expected& e) {
    for (int leg = 1; leg <= 7; ++leg) {
        EXPECT_EQ(p.LegHeaders[leg], e.headers.at(leg)) << leg;
        for (int h = 1; h <= 15; ++h) {
            SCOPED_TRACE(testing::Message() << "leg " << leg << " horse " << h);
            const auto it = e.horses.find({leg, h});
            if (it == e.horses.end()) {
                EXPECT_EQ(p.HorsePresent[leg][h], 0);
                EXPECT_TRUE(p.HorseNames[leg][h].isEmpty());
                EXPECT_TRUE(p.PublicShareTexts[leg][h].isEmpty());
                EXPECT_EQ(p.PublicSharePercent[leg][h], 0);
                EXPECT_EQ(p.OddsValues[leg][h], 0);
                continue;
            }
            const ExpectedHorse& x = it->second;
            EXPECT_EQ(p.HorsePresent[leg][h], 1);
            EXPECT_EQ(p.HorseNames[leg][h], x.name);
            EXPECT_EQ(p.DriverNames[leg][h], x.driver);
            EXPECT_EQ(p.PublicShareTexts[leg][h], x.shareText);
            EXPECT_EQ(p.PublicSharePercent[leg][h], x.percent);
            EXPECT_EQ(p.TrendTexts[leg][h], x.trend);
            EXPECT_EQ(p.OddsTexts[leg][h], x.oddsText);
            EXPECT_EQ(p.OddsValues[leg][h], x.oddsValue);
            EXPECT_EQ(p.ScratchedHorses[leg][h], x.scratched);
        }
    }
    EXPECT_EQ(p.TrackName, e.track);
}

QString joinLines(const QStringList& l) { return l.join(QLatin1Char('\n')) + QLatin1Char('\n'); }

}  // namespace

struct FixtureCase {
    const char* file;
    PageLayout layout;
};

class PageFixture : public testing::TestWithParam<FixtureCase> {};

TEST_P(PageFixture, ParsesToTheExpectedTables) {
    const QString file = QString::fromLatin1(GetParam().file);
    const PageParseResult r = ParsePastedGamePage(startListFixture(file));
    ASSERT_TRUE(r.ok) << r.messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(r.layout, GetParam().layout);
    EXPECT_EQ(r.messages, QStringList{kMsgNummerordning});
    EXPECT_EQ(r.list.legsRead, 7);
    expectTables(r.list, readExpected(file));
}

TEST_P(PageFixture, CrLfAndLfGiveTheSameStartList) {
    const QString text = startListFixture(QString::fromLatin1(GetParam().file));
    QString crlf = text;
    crlf.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    const PageParseResult a = ParsePastedGamePage(text), b = ParsePastedGamePage(crlf);
    ASSERT_TRUE(b.ok);
    EXPECT_EQ(a.list.HorseNames, b.list.HorseNames);
    EXPECT_EQ(a.list.OddsTexts, b.list.OddsTexts);
}

INSTANTIATE_TEST_SUITE_P(Layouts, PageFixture,
                         testing::Values(FixtureCase{"chrome_popular.txt", PageLayout::Chrome},
                                         FixtureCase{"chrome_detailed.txt", PageLayout::Chrome},
                                         FixtureCase{"firefox.txt", PageLayout::Firefox}));

// ---- Page checks: what the text must hold before anything is read.

namespace {
// A page head in either layout, padded with furniture to n lines.
QString pageOfLines(int n, bool firefox, bool withHeadLine = true, bool withGameLine = true, bool withLeg2 = true) {
    QStringList l{QStringLiteral("ATG")};
    if (withHeadLine) l << QStringLiteral("Välj dag, bana och spel");
    if (withGameLine) l << QStringLiteral("Grand Slam 75, Bana 3") << (firefox ? QString() : QStringLiteral("Omsättning"));
    if (withLeg2) l << QStringLiteral("Avdelning 2");
    while (l.size() < n) l << QStringLiteral("Sidfot");
    return joinLines(l);
}
}  // namespace

TEST(PageChecks, TableOfFailuresAndMessages) {
    struct Case {
        const char* what;
        QString text;
        bool ok;
        QStringList messages;
    };
    const Case cases[] = {
        {"empty clipboard", QString(), false, {kMsgSeHurGorMan}},
        {"line 0 is never examined",
         joinLines({QStringLiteral("Välj dag, bana och spel"), QStringLiteral("Grand Slam 75, Bana 1"), QStringLiteral("x"),
                    QStringLiteral("Avdelning 2")}) + pageOfLines(1100, false, false, false, false),
         false, {kMsgSeHurGorMan}},
        {"no game line", pageOfLines(1100, false, true, false), false, {kMsgSeHurGorMan}},
        {"game line above the head line",
         joinLines({QStringLiteral("x"), QStringLiteral("Grand Slam 75, Bana 1")}) + pageOfLines(1100, false, true, false),
         false, {kMsgSeHurGorMan}},
        {"only one leg shown", pageOfLines(1100, false, true, true, false), false, {kMsgAllaAvd}},
        {"999 lines, Chrome", pageOfLines(999, false), false, {kMsgEnkelLista}},
        {"999 lines, Firefox", pageOfLines(999, true), false, {kMsgEnkelLista}},
        // Past the line count the legs are read; these pages hold none, so they end
        // with the message for a page without all seven legs.
        {"1000 lines, Chrome", pageOfLines(1000, false), false, {kMsgNummerordning, kMsgAllaAvd}},
        {"1000 lines, Firefox", pageOfLines(1000, true), false, {kMsgNummerordning, kMsgEnkelLista, kMsgAllaAvd}},
        {"1199 lines, Firefox", pageOfLines(1199, true), false, {kMsgNummerordning, kMsgEnkelLista, kMsgAllaAvd}},
        {"1200 lines, Firefox", pageOfLines(1200, true), false, {kMsgNummerordning, kMsgAllaAvd}},
        // Only the empty text after the final line break is no line; an empty line before it counts.
        {"999 lines, no final break", pageOfLines(999, false).chopped(1), false, {kMsgEnkelLista}},
        {"999 lines and an empty one", pageOfLines(999, false) + QLatin1Char('\n'), false, {kMsgNummerordning, kMsgAllaAvd}},
    };
    for (const Case& c : cases) {
        const PageParseResult r = ParsePastedGamePage(c.text);
        EXPECT_EQ(r.ok, c.ok) << c.what;
        EXPECT_EQ(r.messages, c.messages) << c.what;
    }
}

TEST(ShareRule, Table) {
    struct Case {
        const char* in;
        bool ok;
        const char* text;
        int percent;
    };
    const Case cases[] = {
        {"12,50%", true, "13%", 13}, {"12,49%", true, "12%", 12}, {"0,50%", true, "1%", 1},   {"0,49%", true, "0%", 0},
        {"7%", true, "7%", 7},       {"100%", true, "100%", 100}, {"12,5%", false, "", 0},    {"x,50%", false, "", 0},
        {"ab%", false, "ab%", 0},    {"%", false, "%", 0},        {"12 %", false, "12 %", 0},
        // A share is a whole percent 0..100 once rounded; anything else is a bad share.
        {"99,50%", true, "100%", 100}, {"100,49%", true, "100%", 100}, {"0%", true, "0%", 0},
        {"100,50%", false, "", 0},     {"101%", false, "", 0},         {"2147483647,50%", false, "", 0},
        {"2147483647,49%", false, "", 0}, {"2147483648,00%", false, "", 0}, {"99999999999999999999%", false, "", 0},
        {"2147483647%", false, "", 0}, {"-5%", false, "", 0},          {"-0,50%", false, "", 0},
        {"-2147483648,99%", false, "", 0}, {"-1,00%", false, "", 0},
    };
    for (const Case& c : cases) {
        QString text;
        int32_t percent = 0;
        bool decimals = false;
        const bool ok = ShareFromText(QString::fromUtf8(c.in), &text, &percent, &decimals);
        EXPECT_EQ(ok, c.ok) << c.in;
        if (ok) {
            EXPECT_EQ(text, QString::fromUtf8(c.text)) << c.in;
            EXPECT_EQ(percent, c.percent) << c.in;
        }
    }
}

TEST(OddsRule, Table) {
    const std::pair<const char*, int> cases[] = {
        {"12,34", 1234}, {"105,00", 10500}, {"5,60", 560}, {"EJ", 99999}, {"", 99999}, {"4,5", 99999}, {"1,0x", 99999}, {"7", 7},
    };
    for (const auto& [in, v] : cases) EXPECT_EQ(OddsValueFromText(QString::fromLatin1(in)), v) << in;
}

// ---- Reading that must stay inside the text and the tables.

namespace {
QStringList fixtureLines(const char* file) { return PageLines(startListFixture(QString::fromLatin1(file))); }
int indexOf(const QStringList& l, const QString& s) { return static_cast<int>(l.indexOf(s)); }
}  // namespace

TEST(BoundedReading, PageBreakingOffMidLegKeepsCompleteHorses) {
    for (const char* file : {"chrome_popular.txt", "chrome_detailed.txt", "firefox.txt"}) {
        QStringList l = fixtureLines(file);
        const Expected e = readExpected(QString::fromLatin1(file));
        // Cut leg 3 right after the share line of its fourth horse, and pad so the page is long enough.
        const int leg3 = indexOf(l, QString::fromLatin1(QByteArray(file).startsWith("firefox") ? "Avdelning 3" : "Avdelning 3,"));
        int shares = 0, cut = leg3 + 16;
        for (; cut < l.size(); ++cut)
            if (l[cut].contains(QLatin1Char('%')) && !l[cut].startsWith(QLatin1String("Vinst")) && ++shares == 4) break;
        l = l.mid(0, cut + 1);
        QStringList padded;
        for (int i = 0; i < 1300 - l.size(); ++i) padded << QStringLiteral("Reklam");
        // The padding goes above the page so that the cut stays the last line.
        padded.prepend(QStringLiteral("ATG"));
        const PageParseResult r = ParsePastedGamePage(joinLines(padded + l.mid(1)));
        EXPECT_FALSE(r.ok) << file;
        EXPECT_EQ(r.messages.last(), kMsgAllaAvd) << file;
        EXPECT_EQ(r.list.legsRead, 3) << file;
        for (int h = 1; h <= 15; ++h) EXPECT_EQ(r.list.HorsePresent[4][h], 0);
        // Leg 3's first three horses are whole; the fourth is read as far as the page goes.
        for (int h = 1; h <= 3; ++h) EXPECT_EQ(r.list.HorseNames[3][h], e.horses.at({3, h}).name) << file;
        EXPECT_EQ(r.list.HorsePresent[3][5], 0) << file;
        EXPECT_EQ(r.list.TrackName, QStringLiteral("Jägersro")) << file;
    }
}

// A page that ends inside a horse's block (its odds line missing) does not
// store that horse with made-up odds: only whole horses are kept.
TEST(BoundedReading, HorseCutBeforeItsOddsLineIsNotKept) {
    struct Case {
        const char* file;
        const char* heading;
        int linesAfterShare;  // the share line and this many more stay; the odds line would be the next
    };
    for (const Case& c : {Case{"firefox.txt", "Avdelning 3", 3}, Case{"chrome_popular.txt", "Avdelning 3,", 1}}) {
        QStringList l = fixtureLines(c.file);
        const Expected e = readExpected(QString::fromLatin1(c.file));
        const int leg3 = indexOf(l, QString::fromLatin1(c.heading));
        int shares = 0, share = leg3 + 16;
        for (; share < l.size(); ++share)
            if (l[share].contains(QLatin1Char('%')) && !l[share].startsWith(QLatin1String("Vinst")) && ++shares == 4) break;
        l = l.mid(0, share + 1 + c.linesAfterShare);
        QStringList padded{QStringLiteral("ATG")};
        while (padded.size() + l.size() - 1 < 1300) padded << QStringLiteral("Reklam");
        const PageParseResult r = ParsePastedGamePage(joinLines(padded + l.mid(1)));
        EXPECT_FALSE(r.ok) << c.file;  // the page is cut in leg 3: read, but not taken
        for (int h = 1; h <= 3; ++h) {
            EXPECT_EQ(r.list.HorsePresent[3][h], 1) << c.file << h;
            EXPECT_EQ(r.list.OddsValues[3][h], e.horses.at({3, h}).oddsValue) << c.file << h;
        }
        EXPECT_EQ(r.list.HorsePresent[3][4], 0) << c.file;
        EXPECT_TRUE(r.list.HorseNames[3][4].isEmpty()) << c.file;
        EXPECT_EQ(r.list.OddsValues[3][4], 0) << c.file;
    }
}

// A copy cut short before every leg was read is no start list: it ends with
// the message for a page without all seven legs and is not taken.
TEST(CutPages, PageWithoutAllSevenLegsIsRefused) {
    struct Case {
        const char* what;
        const char* file;
        const char* heading;  // the page is cut at this line ...
        int keep;             // ... keeping this many lines of it and below
    };
    const Case cases[] = {
        {"leg 7 never found, Chrome", "chrome_popular.txt", "Avdelning 7", 0},
        {"leg 7 never found, Firefox", "firefox.txt", "Avdelning 7", 0},
        {"leg 7 heading without horses, Chrome", "chrome_detailed.txt", "Avdelning 7,", 15},
        {"leg 7 heading without horses, Firefox", "firefox.txt", "Avdelning 7", 16},
    };
    for (const Case& c : cases) {
        QStringList l = fixtureLines(c.file);
        l = l.mid(0, indexOf(l, QString::fromLatin1(c.heading)) + c.keep);
        // Furniture above the page keeps it past the line count of the simple list.
        QStringList padded{QStringLiteral("ATG")};
        while (padded.size() + l.size() - 1 < 1300) padded << QStringLiteral("Reklam");
        const PageParseResult r = ParsePastedGamePage(joinLines(padded + l.mid(1)));
        EXPECT_FALSE(r.ok) << c.what;
        EXPECT_EQ(r.messages.last(), kMsgAllaAvd) << c.what;
        EXPECT_EQ(r.list.HorsePresent[6][1], 1) << c.what;  // leg 6 was whole
    }
    // The hand-made copy that stops after leg 5.
    const PageParseResult r = ParsePastedGamePage(startListFixture(QStringLiteral("chrome_cut.txt")));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.messages, (QStringList{kMsgNummerordning, kMsgAllaAvd}));
    EXPECT_EQ(r.list.legsRead, 5);
}

// Shares past 100 or below 0 are bad shares; the page is read all the same and
// no leg's shares can add up past what fifteen horses of 100 give.
TEST(BoundedReading, SharesOutsideZeroToHundredAreBadShares) {
    QStringList l = fixtureLines("chrome_popular.txt");
    const int leg1 = indexOf(l, QStringLiteral("Avdelning 1,"));
    const QStringList bad{QStringLiteral("2147483647,50%"), QStringLiteral("99999999999,00%"), QStringLiteral("-3,00%"),
                          QStringLiteral("2147483647%"), QStringLiteral("-7%")};
    int replaced = 0;
    for (int i = leg1 + 15; i < l.size() && replaced < bad.size(); ++i)
        if (l[i].endsWith(QLatin1Char('%'))) l[i] = bad[replaced++];
    ASSERT_EQ(replaced, bad.size());
    const PageParseResult r = ParsePastedGamePage(joinLines(l));
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.messages, (QStringList{kMsgNummerordning, kMsgDecimaler + QStringLiteral(" (gäller 3 hästar)"),
                                       kMsgProcent + QStringLiteral(" (gäller 2 hästar)")}));
    for (int h = 1; h <= 5; ++h) {
        EXPECT_EQ(r.list.PublicSharePercent[1][h], 0) << h;
        EXPECT_EQ(r.list.HorsePresent[1][h], 1) << h;
    }
    EXPECT_TRUE(r.list.PublicShareTexts[1][1].isEmpty());
    EXPECT_EQ(r.list.PublicShareTexts[1][4], QStringLiteral("2147483647%"));  // shown as read, counted 0
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h) {
            EXPECT_GE(r.list.PublicSharePercent[leg][h], 0);
            EXPECT_LE(r.list.PublicSharePercent[leg][h], 100);
        }
}

TEST(BoundedReading, NoLegStoresMoreThanFifteenHorses) {
    QStringList l = fixtureLines("chrome_popular.txt");
    // Leg 2 already lists 15 horses; two more blocks before its closing lines.
    const int next = indexOf(l, QStringLiteral("Avdelning 3"));
    const QStringList extra{QStringLiteral("16"), QStringLiteral("Extra Häst"), QStringLiteral("6 år"), QStringLiteral("Kusk"),
                            QStringLiteral("5%"), QStringLiteral("+0,10"), QStringLiteral("3,00"), QStringLiteral("Visa mer")};
    for (int i = 0; i < 2; ++i)
        for (int k = extra.size() - 1; k >= 0; --k) l.insert(next - 2, extra[k]);
    const PageParseResult r = ParsePastedGamePage(joinLines(l));
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.list.HorsePresent[2][15], 1);
    EXPECT_FALSE(r.list.HorseNames[2][15].contains(QStringLiteral("Extra")));
    // Leg 3 is read as usual after the overfull leg.
    expectTables(ParsePastedGamePage(startListFixture(QStringLiteral("chrome_popular.txt"))).list, readExpected(QStringLiteral("chrome_popular.txt")));
    EXPECT_EQ(r.list.HorseNames[3], ParsePastedGamePage(startListFixture(QStringLiteral("chrome_popular.txt"))).list.HorseNames[3]);
}

TEST(BoundedReading, BadSharesGiveOneMessagePerKind) {
    QStringList l = fixtureLines("chrome_popular.txt");
    int changed = 0;
    for (QString& line : l)
        if (line.endsWith(QLatin1Char('%')) && line.contains(QLatin1Char(',')) && changed < 3 && line != QLatin1String("RA75%")) {
            line = QStringLiteral("1,2%");  // one decimal: no number by the rule
            ++changed;
        }
    const int leg5 = indexOf(l, QStringLiteral("Avdelning 5,"));
    for (int i = leg5 + 15; i < l.size(); ++i)
        if (l[i].contains(QLatin1Char('%'))) {
            l[i] = QStringLiteral("x%");
            break;
        }
    const PageParseResult r = ParsePastedGamePage(joinLines(l));
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.messages, (QStringList{kMsgNummerordning, kMsgDecimaler + QStringLiteral(" (gäller 3 hästar)"),
                                       kMsgProcent + QStringLiteral(" (gäller 1 häst)")}));
    EXPECT_EQ(r.list.PublicShareTexts[1][1], QString());
    EXPECT_EQ(r.list.PublicSharePercent[1][1], 0);
    EXPECT_EQ(r.list.PublicShareTexts[5][1], QStringLiteral("x%"));
    EXPECT_EQ(r.list.HorsePresent[1][1], 1);
}

// ---- Commit to the model.

class ImportCommit : public ModelTest<> {
protected:
    void SetUp() override {
        StartListFormCreate(m);
    }
};

TEST_F(ImportCommit, FailedPageChangesNothing) {
    ASSERT_TRUE(ImportPastedGamePage(m, startListFixture(QStringLiteral("chrome_popular.txt"))));
    m.GameCode = QStringLiteral("V75");
    const auto shares = m.PublicShareTexts;
    const auto odds = m.OddsValues;
    const auto order = m.DisplayOrder;
    dialogs.clear();
    EXPECT_FALSE(ImportPastedGamePage(m, QStringLiteral("Hej\nhopp\n")));
    EXPECT_EQ(dialogs.texts(RecordingDialogs::Kind::Notice), QStringList{kMsgSeHurGorMan});
    EXPECT_EQ(m.PublicShareTexts, shares);
    EXPECT_EQ(m.OddsValues, odds);
    EXPECT_EQ(m.DisplayOrder, order);
    EXPECT_EQ(m.GameCode, QStringLiteral("V75"));
    EXPECT_EQ(m.PublicSharesComplete, 1);
    EXPECT_EQ(m.StartListsAvailable, 1);
}

TEST_F(ImportCommit, CutPageChangesNothing) {
    // Into a fresh program: no start list appears, no flag is set.
    EXPECT_FALSE(ImportPastedGamePage(m, startListFixture(QStringLiteral("chrome_cut.txt"))));
    EXPECT_EQ(dialogs.texts(RecordingDialogs::Kind::Notice), (QStringList{kMsgNummerordning, kMsgAllaAvd}));
    EXPECT_EQ(m.PublicSharesComplete, 0);
    EXPECT_EQ(m.StartListLoaded, 0);
    EXPECT_EQ(m.StartListsAvailable, 0);
    EXPECT_EQ(m.HorsePresent[1][1], 0);
    EXPECT_TRUE(m.HorseNames[1][1].isEmpty());

    // Over a start list in use: it stays as it was.
    ASSERT_TRUE(ImportPastedGamePage(m, startListFixture(QStringLiteral("firefox.txt"))));
    m.GameCode = QStringLiteral("V75");
    m.GameType = QStringLiteral("v75");
    m.OwnOrderMode = 1;
    const auto names = m.HorseNames;
    const auto shares = m.PublicSharePercent;
    const auto present = m.HorsePresent;
    const auto headers = m.LegInfoTexts;
    const auto order = m.DisplayOrder;
    const QString track = m.TrackName;
    dialogs.clear();
    EXPECT_FALSE(ImportPastedGamePage(m, startListFixture(QStringLiteral("chrome_cut.txt"))));
    EXPECT_EQ(dialogs.texts(RecordingDialogs::Kind::Notice).last(), kMsgAllaAvd);
    EXPECT_EQ(m.HorseNames, names);
    EXPECT_EQ(m.PublicSharePercent, shares);
    EXPECT_EQ(m.HorsePresent, present);
    EXPECT_EQ(m.LegInfoTexts, headers);
    EXPECT_EQ(m.DisplayOrder, order);
    EXPECT_EQ(m.TrackName, track);
    EXPECT_EQ(m.GameCode, QStringLiteral("V75"));
    EXPECT_EQ(m.GameType, QStringLiteral("v75"));
    EXPECT_EQ(m.OwnOrderMode, 1);
    EXPECT_EQ(m.PublicSharesComplete, 1);
}

TEST_F(ImportCommit, CompletedImportSetsFlagsAndOrdersByShare) {
    m.OwnOrderMode = 1;
    m.GameDateText = QStringLiteral("2026-12-19");
    m.FetchedAtText = QStringLiteral("kl 12");
    m.HorsePoints[1][1] = 55;
    ASSERT_TRUE(ImportPastedGamePage(m, startListFixture(QStringLiteral("chrome_popular.txt"))));
    EXPECT_EQ(dialogs.texts(RecordingDialogs::Kind::Notice), QStringList{kMsgNummerordning});
    EXPECT_EQ(m.GameCode, QStringLiteral("RA75"));
    EXPECT_EQ(m.GameType, QStringLiteral("ra75"));
    EXPECT_EQ(m.OwnOrderMode, 0);
    EXPECT_EQ(m.StartListLoaded, 1);
    EXPECT_EQ(m.StartListImported, 1);
    EXPECT_EQ(m.PublicSharesComplete, 1);
    EXPECT_EQ(m.StartListsAvailable, 1);
    EXPECT_EQ(m.TrackName, QStringLiteral("Eskilstuna"));
    EXPECT_EQ(m.GameDateText, QStringLiteral("2026-12-19"));
    EXPECT_EQ(m.FetchedAtText, QStringLiteral("kl 12"));
    EXPECT_EQ(m.HorsePoints[1][1], 55);
    EXPECT_EQ(m.Lordning, QStringLiteral("streck"));
    for (int leg = 1; leg <= 7; ++leg)
        for (int p = 1; p < 15; ++p)
            EXPECT_GE(m.PublicSharePercent[leg][m.DisplayOrder[leg][p]], m.PublicSharePercent[leg][m.DisplayOrder[leg][p + 1]]);
    // Leg 2 opens with three shares of 33: the exchange sort's own tie order.
    EXPECT_EQ(m.PublicSharePercent[2][1], 33);
    EXPECT_EQ(StartListCaptionAfterImport(m), QStringLiteral("Startlistor, streck och odds för RA75 Eskilstuna 2026-12-19"));
    EXPECT_EQ(MainCaptionAfterImport(m), QStringLiteral("Quorel för V75 version 20.2          RA75 Eskilstuna 2026-12-19          www.quorel.se"));
    // The main window's caption and the chart window's heading come from the model.
    EXPECT_EQ(m.display.mainCaption, MainCaptionAfterImport(m));
    EXPECT_EQ(m.results.chartLabel1, QStringLiteral("RA75 Eskilstuna"));
    EXPECT_EQ(m.results.chartLabel2, QStringLiteral("2026-12-19"));
    EXPECT_TRUE(m.results.chartLabel3Visible);
}

TEST_F(ImportCommit, SmallerSecondImportClearsDroppedStartNumbers) {
    ASSERT_TRUE(ImportPastedGamePage(m, startListFixture(QStringLiteral("chrome_popular.txt"))));
    ASSERT_EQ(m.HorsePresent[2][15], 1);
    ASSERT_FALSE(m.HorseNames[2][15].isEmpty());
    // The Firefox page has the same leg sizes; drop leg 2's last horse from it.
    QStringList l = fixtureLines("firefox.txt");
    const int next = indexOf(l, QStringLiteral("Avdelning 3"));
    int last = next;
    while (!l[last].startsWith(QLatin1String("15"))) --last;
    l.erase(l.begin() + last, l.begin() + next - 2);
    ASSERT_TRUE(ImportPastedGamePage(m, joinLines(l)));
    EXPECT_EQ(m.HorsePresent[2][15], 0);
    EXPECT_TRUE(m.HorseNames[2][15].isEmpty());
    EXPECT_TRUE(m.DriverNames[2][15].isEmpty());
    EXPECT_TRUE(m.TrendTexts[2][15].isEmpty());
    EXPECT_TRUE(m.PublicShareTexts[2][15].isEmpty());
    EXPECT_EQ(m.OddsValues[2][15], 0);
    EXPECT_EQ(m.HorsePresent[2][14], 1);
}
