/*
 * Tests the writer of betting-coupon XML files: the checksum and track-code helpers, the date
 * rules, the line builder, and the full write path with its dialogs. A fixture model with two
 * coupons and per-leg reserve settings is written in each reserve mode. Each result is compared
 * byte for byte with a stored golden file whose name carries the CRC-16 of its bytes.
 * checkStructure is a streaming XML check that mirrors the schema's rules, and it runs over both
 * golden and freshly built files. The AtgFileTest fixture points the model at a temporary data
 * folder and queues chosen file names in the recording dialogs, so WriteAtgFile sees a save dialog
 * answered with that path.
 */
#include "model/Model.h"
#include "model/SettingsFiles.h"
#include "model/TextFile.h"
#include "output/AtgFile.h"

#include "ModelTest.h"
#include "Printers.h"
#include "RankMarks.h"
#include "TestEnv.h"
#include "HorseMasks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <initializer_list>

using namespace atgfile;
using Kind = RecordingDialogs::Kind;

namespace {

// The fixture system: two coupons of the conditioned store, listed coupon 2
// first; leg 3 has the reversed own order (slot 14 holds 2, slot 15 holds 1)
// and each leg its own fixed reserves, among them (0, 5) and (0, 0).
void buildFixture(Model& m) {
    // Entries of the row table are per-leg horse masks here, and all, with its fifteen low bits
    // set, marks every horse.
    m.RowTableHolds = Model::RowTableContent::CouponMasks;
    m.PlainCountUsed = 0;
    m.shown.CouponSystemBuilt = 1;
    m.CouponListCount = 2;
    // The list gives the output order: list position 1 is coupon 2 and position 2 is coupon 1.
    m.CouponList[1] = 2;
    m.CouponList[2] = 1;
    const int32_t all = 0x7FFF;
    const int32_t coupon1[8] = {0, maskOf({1, 2}), maskOf({4}), all, maskOf({15}), all & ~maskOf({15}), maskOf({7, 9}), maskOf({3})};
    const int32_t coupon2[8] = {0, maskOf({3}), maskOf({1, 2, 3}), maskOf({5}), maskOf({1}), maskOf({2}), maskOf({14}), maskOf({15})};
    for (int leg = 1; leg <= 7; ++leg) {
        m.RowTable.at(leg, 1) = coupon1[leg];
        m.RowTable.at(leg, 2) = coupon2[leg];
        for (int s = 1; s <= 15; ++s) m.ReserveOrder[leg][s] = static_cast<uint8_t>(leg == 3 ? 16 - s : s);
    }
    const uint8_t fixed[8][2] = {{0, 0}, {3, 7}, {0, 5}, {0, 0}, {5, 0}, {1, 2}, {9, 9}, {0, 0}};
    for (int leg = 1; leg <= 7; ++leg) {
        m.FixedReserves[leg][1] = fixed[leg][0];
        m.FixedReserves[leg][2] = fixed[leg][1];
    }
    m.shown.SystemRowCount = 15 * 14 * 2 * 3 + 3;
    m.TrackName = QStringLiteral("Solvalla");
    m.TrackCode = QStringLiteral("05");
}

AtgFileRequest fixtureRequest() {
    AtgFileRequest r;
    r.date = QStringLiteral("2026-12-20");
    r.multiplier = 2;
    return r;
}

QByteArray fixture(const char* name) { return readBytes(fixturePath(QStringLiteral("output/") + QLatin1String(name))); }

// What the operator's schema asks of a file, as far as this program writes
// it: the issuer with its schema location, one betcoupons element, coupons
// numbered 1, 2, 3 with a real date, a two-digit track code and an allowed
// multiplier, each with seven legs in order whose marks are fifteen 0/1
// characters and whose reserves lie in 1..15. Returns the number of coupons,
// or -1 with the reason in *why.
int checkStructure(const QByteArray& bytes, QString* why) {
    QXmlStreamReader xml(bytes);
    // fail records the reason with the current line number and returns -1, so every refusal is a
    // single return fail(...).
    auto fail = [&](const QString& reason) {
        *why = reason + QStringLiteral(" (line %1)").arg(xml.lineNumber());
        return -1;
    };
    // depth counts open elements: 1 is the root, 2 is betcoupons, 3 is a coupon and 4 is a leg;
    // anything deeper is refused.
    int coupons = 0, legs = 0, depth = 0;
    bool sawIssuer = false, sawCoupons = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement()) {
            // The leg count is checked when a coupon closes, so a coupon with fewer or more than
            // seven legs is refused.
            if (xml.name() == QLatin1String("ra75Coupon") && legs != 7) return fail(QStringLiteral("a coupon without seven legs"));
            --depth;
            continue;
        }
        if (!xml.isStartElement()) continue;
        ++depth;
        const QXmlStreamAttributes a = xml.attributes();
        const auto name = xml.name();
        if (depth == 1) {
            if (name != QLatin1String("issuer")) return fail(QStringLiteral("root is not issuer"));
            if (a.value(QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"), QStringLiteral("noNamespaceSchemaLocation"))
                    .isEmpty())
                return fail(QStringLiteral("no schema location"));
            for (const char* attr : {"company", "version", "product", "schemaversion"})
                if (!a.hasAttribute(QLatin1String(attr))) return fail(QStringLiteral("issuer lacks ") + QLatin1String(attr));
            sawIssuer = true;
        } else if (depth == 2) {
            if (name != QLatin1String("betcoupons") || sawCoupons) return fail(QStringLiteral("expected one betcoupons"));
            sawCoupons = true;
        } else if (depth == 3) {
            if (name != QLatin1String("ra75Coupon")) return fail(QStringLiteral("expected ra75Coupon"));
            ++coupons;
            legs = 0;
            // Exactly four attributes are allowed, and the four read below must be among them, so
            // no extra attribute can slip through.
            if (a.size() != 4) return fail(QStringLiteral("a coupon has other attributes"));
            // couponid must equal the running count, so ids start at 1 and never skip or repeat
            // across the file.
            if (a.value(QStringLiteral("couponid")) != QString::number(coupons)) return fail(QStringLiteral("couponid out of sequence"));
            if (!ValidDate(a.value(QStringLiteral("date")).toString())) return fail(QStringLiteral("bad date"));
            if (!ValidTrackCode(a.value(QStringLiteral("trackcode")).toString())) return fail(QStringLiteral("bad trackcode"));
            if (!AllowedMultiplier(a.value(QStringLiteral("betmultiplier")).toInt())) return fail(QStringLiteral("bad multiplier"));
        } else if (depth == 4) {
            if (name != QLatin1String("leg")) return fail(QStringLiteral("expected leg"));
            ++legs;
            if (a.value(QStringLiteral("legno")) != QString::number(legs)) return fail(QStringLiteral("legs out of order"));
            const QString marks = a.value(QStringLiteral("marks")).toString();
            // Marks must be fifteen characters, each 0 or 1, with at least one 1, so a leg with no
            // horse is refused.
            if (marks.size() != 15 || marks.count(QLatin1Char('0')) + marks.count(QLatin1Char('1')) != 15 ||
                !marks.contains(QLatin1Char('1')))
                return fail(QStringLiteral("bad marks"));
            // Beyond legno and marks only r1 and r2 may appear, each an integer in 1..15; both are
            // optional.
            for (const QXmlStreamAttribute& attr : a) {
                const QString n = attr.name().toString();
                if (n == QLatin1String("legno") || n == QLatin1String("marks")) continue;
                if (n != QLatin1String("r1") && n != QLatin1String("r2")) return fail(QStringLiteral("unknown leg attribute"));
                bool ok = false;
                const int h = attr.value().toInt(&ok);
                if (!ok || h < 1 || h > 15) return fail(QStringLiteral("reserve out of 1..15"));
            }
        } else {
            return fail(QStringLiteral("nesting too deep"));
        }
    }
    // An XML syntax error ends the loop with hasError set, so it is reported after the loop rather
    // than inside it.
    if (xml.hasError()) return fail(QStringLiteral("not well-formed: ") + xml.errorString());
    if (!sawIssuer || !sawCoupons) return fail(QStringLiteral("issuer or betcoupons missing"));
    // An empty betcoupons yields 0, which a caller can tell apart from the -1 of a refusal.
    return coupons;
}

struct AtgFileTest : ModelTest<> {
    AtgFileTest() {
        // The data folder is set and created before the fixture is built, so settings read from
        // it, such as the schema address, come from the temporary folder.
        m.DataFolder = data.folder();
        QDir().mkpath(data.folder());
        buildFixture(m);
    }
    QString out(const QString& name) const { return dir.path() + QLatin1Char('/') + name; }
    // Writes the file under the chosen name; the XML path, or empty.
    QString write(const AtgFileRequest& r, const QString& chosen) {
        // Queuing the path makes the next save dialog return it; with nothing queued the dialog
        // counts as cancelled.
        dialogs.files.push_back(out(chosen));
        return WriteAtgFile(m, r).value_or(QString());
    }

    ScopedDataFolder data;
    QTemporaryDir dir;
};

}  // namespace

TEST(AtgChecksum, IsCrc16Arc) {
    EXPECT_EQ(Crc16Arc(QByteArray("123456789")), 0xBB3D);
    EXPECT_EQ(Crc16Arc(QByteArray()), 0x0000);
    // Running on from a part gives the same as the whole.
    EXPECT_EQ(Crc16Arc(QByteArray("6789"), Crc16Arc(QByteArray("12345"))), 0xBB3D);
    EXPECT_EQ(CrcText(0xBB3D), "BB3D");
    // CrcText pads to four upper-case hex digits, as 0x00A1 shows.
    EXPECT_EQ(CrcText(0x00A1), "00A1");
}

TEST(AtgTracks, TableServesBothDirections) {
    QSet<QString> names, codes;
    for (const Track& t : TrackTable()) {
        const QString name = QString::fromUtf8(t.name), code = QString::fromLatin1(t.code);
        names.insert(name);
        codes.insert(code);
        EXPECT_TRUE(ValidTrackCode(code)) << t.name;
        EXPECT_EQ(TrackCodeForName(name), code);
        EXPECT_EQ(TrackNameForCode(code), name);
    }
    // Both sets reach 36, so no name and no code appears twice in the table.
    EXPECT_EQ(names.size(), 36);
    EXPECT_EQ(codes.size(), 36);
    EXPECT_EQ(TrackCodeForName(QStringLiteral("Jägersro")), QStringLiteral("07"));
    EXPECT_EQ(TrackCodeForName(QStringLiteral("Åby")), QStringLiteral("06"));
    EXPECT_EQ(TrackCodeForName(QStringLiteral("solvalla")), std::nullopt);  // case counts
    EXPECT_EQ(TrackCodeForName(QStringLiteral("Jagersro")), std::nullopt);  // accents count
    EXPECT_EQ(TrackNameForCode(QStringLiteral("99")), std::nullopt);
}

TEST(AtgDates, NextSundayAndRealDates) {
    // A date that is already a Sunday is kept; any other day moves forward to the next Sunday,
    // across a year end if needed.
    EXPECT_EQ(ProposedGameDate(QDate(2026, 12, 20)), QDate(2026, 12, 20));  // Sunday
    EXPECT_EQ(ProposedGameDate(QDate(2026, 12, 19)), QDate(2026, 12, 20));  // Saturday
    EXPECT_EQ(ProposedGameDate(QDate(2026, 12, 14)), QDate(2026, 12, 20));  // Monday
    EXPECT_EQ(ProposedGameDate(QDate(2026, 12, 28)), QDate(2027, 1, 3));    // over the new year
    EXPECT_EQ(DateText(QDate(2027, 1, 3)), "2027-01-03");
    for (const char* good : {"2026-12-20", "2028-02-29"}) EXPECT_TRUE(ValidDate(QString::fromLatin1(good))) << good;
    // ValidDate wants four, two and two ASCII digits that form a real calendar day. Unpadded
    // parts, 30 February, 29 February of a non-leap year, trailing characters, a quote and
    // full-width digits are all refused.
    for (const char* bad : {"", "2026-2-3", "2026-02-30", "2027-02-29", "20261220", "2026-12-20 ", "2026-12-20\"", "26-12-20",
                            "２０２６-12-20"})
        EXPECT_FALSE(ValidDate(QString::fromUtf8(bad))) << bad;
    // A track code must be exactly two ASCII digits: one or three digits, letters and a trailing
    // quote are refused.
    for (const char* bad : {"", "5", "123", "a5", "0x", "5\""}) EXPECT_FALSE(ValidTrackCode(QString::fromLatin1(bad))) << bad;
}

// The fixture system in each reserve mode gives its hand-written file byte for
// byte, named with the CRC-16 of its bytes; the companion file follows it.
TEST_F(AtgFileTest, GoldenFilesInEveryReserveMode) {
    const struct {
        int mode;
        const char* fixture;
        const char* crc;
    } cases[] = {
        {1, "atg_mode_none.xml", "F4CE"},
        {2, "atg_mode_V.xml", "1014"},
        {3, "atg_mode_F.xml", "7FB9"},
        {4, "atg_mode_L.xml", "4046"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixture);
        m.ReserveMode = static_cast<uint8_t>(c.mode);
        AtgFileRequest r = fixtureRequest();
        // phoneFile asks for the companion file next to the XML file.
        r.phoneFile = true;
        const QString sub = QString::number(c.mode);
        // Each mode writes into its own subdirectory, so the file count below sees only that
        // mode's files.
        QDir(dir.path()).mkdir(sub);
        const QString path = write(r, sub + QStringLiteral("/lördag.xml"));
        // The chosen name loses its .xml and gains -CRC.xml; in mode 2, for example, lördag.xml
        // becomes lördag-1014.xml.
        const QString expected = out(sub + QStringLiteral("/lördag-") + QLatin1String(c.crc) + QStringLiteral(".xml"));
        EXPECT_EQ(path, expected);
        const QByteArray golden = fixture(c.fixture);
        EXPECT_EQ(readBytes(expected), golden);
        EXPECT_EQ(CrcText(Crc16Arc(golden)), QLatin1String(c.crc));
        // The companion: the coupon count, then the file from "<betcoupons>".
        qsizetype from = 0;
        // Each pass moves past one CRLF, so after five passes from points at the start of the
        // sixth line, where <betcoupons> begins.
        for (int i = 0; i < 5; ++i) from = golden.indexOf("\r\n", from) + 2;
        EXPECT_EQ(readBytes(out(sub + QStringLiteral("/lördag-Andr.Q75"))), QByteArray("2\r\n") + golden.mid(from));
        // Exactly two files exist: the XML file and the companion.
        EXPECT_EQ(QDir(out(sub)).entryList(QDir::Files).size(), 2);
    }
    EXPECT_TRUE(dialogs.texts(Kind::Notice).isEmpty());
    // The last write, mode 4, is remembered as the save dialog's file name, and the request date
    // is stored as the game date.
    EXPECT_EQ(m.SaveDialogFilFileName, out(QStringLiteral("4/lördag-4046.xml")));
    EXPECT_EQ(m.GameDateText, "2026-12-20");
}

TEST(AtgGolden, FixturesAreWellFormedAndFollowTheSchema) {
    for (const char* f : {"atg_mode_none.xml", "atg_mode_V.xml", "atg_mode_F.xml", "atg_mode_L.xml"}) {
        QString why;
        EXPECT_EQ(checkStructure(fixture(f), &why), 2) << f << ": " << why.toStdString();
    }
    // The check itself refuses what the schema would.
    QByteArray bad = fixture("atg_mode_V.xml");
    QString why;
    // Each edit breaks one rule: a reserve of 16, fourteen marks, a multiplier of 3, and a
    // mismatched end tag that makes the document not well-formed.
    EXPECT_EQ(checkStructure(QByteArray(bad).replace("r1=\"15\"", "r1=\"16\""), &why), -1);
    EXPECT_EQ(checkStructure(QByteArray(bad).replace("marks=\"001000000000000\"", "marks=\"00100000000000\""), &why), -1);
    EXPECT_EQ(checkStructure(QByteArray(bad).replace("betmultiplier=\"2\"", "betmultiplier=\"3\""), &why), -1);
    EXPECT_EQ(checkStructure(QByteArray(bad).replace("</issuer>", "</issue>"), &why), -1);
}

// A larger written file of every store, in every mode, still meets the schema.
TEST_F(AtgFileTest, WrittenFilesOfEveryStoreFollowTheSchema) {
    // An ABCD store of 40 coupons over ranked horses.
    Model abcd;
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 12; ++h) setHorseRank(abcd, leg, h, (h - 1) % 4 + 1);
    abcd.PlainCountUsed = 1;
    abcd.shown.CouponSystemBuilt = 1;
    abcd.CouponListCount = 40;
    for (int c = 1; c <= 40; ++c) {
        // The list runs backwards, with coupon 40 first.
        abcd.CouponList[c] = 41 - c;
        // (c + leg) % 15 + 1 keeps each entry in 1..15; coupon 14 in leg 1, for example, gets 1.
        for (int leg = 1; leg <= 7; ++leg) abcd.AbcdCouponTable.at(leg, c) = static_cast<uint8_t>((c + leg) % 15 + 1);
    }
    for (int leg = 1; leg <= 7; ++leg)
        for (int s = 1; s <= 15; ++s) abcd.ReserveOrder[leg][s] = static_cast<uint8_t>(s);
    for (int mode = 1; mode <= 4; ++mode) {
        abcd.ReserveMode = static_cast<uint8_t>(mode);
        // BuildAtgLines takes the range, date, track code, multiplier and schema address directly,
        // so it skips the request checks and the dialogs.
        const AtgFileContent c = BuildAtgLines(abcd, 1, 40, QStringLiteral("2026-12-20"), QStringLiteral("05"), 100,
                                               QStringLiteral("https://example.org/s.xsd"));
        QString why;
        EXPECT_EQ(checkStructure(textfile::encode(c.lines), &why), 40) << "mode " << mode << ": " << why.toStdString();
        EXPECT_EQ(c.couponCount, 40);
    }
}

TEST_F(AtgFileTest, OneCouponRangeIsCouponOne) {
    AtgFileRequest r = fixtureRequest();
    r.allCoupons = false;
    r.first = r.last = 2;
    const AtgFileContent c = BuildAtgFile(m, r);
    ASSERT_EQ(c.couponCount, 1);
    // Six header lines, nine lines for the one coupon (its opening tag, seven legs and its closing
    // tag) and two closing lines give 17.
    EXPECT_EQ(c.lines.size(), 6 + 9 + 2);
    // The file numbers its coupons from 1, as checkStructure also demands; the double space before
    // betmultiplier is part of the expected text.
    EXPECT_EQ(c.lines[6], "<ra75Coupon couponid=\"1\" date=\"2026-12-20\" trackcode=\"05\"  betmultiplier=\"2\">");
    // lines[6] opens the coupon, so lines[9] is its third leg.
    EXPECT_EQ(c.lines[9], "<leg legno=\"3\" marks=\"111111111111111\" />");  // list position 2 is coupon 1
    EXPECT_EQ(c.lines.last(), "</issuer>");
}

TEST_F(AtgFileTest, AnEmptyRangeHasNoCoupons) {
    const AtgFileContent c = BuildAtgLines(m, 2, 1, QStringLiteral("2026-12-20"), QStringLiteral("05"), 1, settings::kDefaultSchemaAddress);
    EXPECT_EQ(c.couponCount, 0);
    // With an empty range only the six header lines and the two closing lines remain.
    EXPECT_EQ(c.lines.size(), 8);
    QString why;
    EXPECT_EQ(checkStructure(textfile::encode(c.lines), &why), 0) << why.toStdString();
}

TEST_F(AtgFileTest, ReservesOfTheFileRule) {
    // A leg with all fifteen horses in mode "V": slots 14 and 15 of its order.
    m.ReserveMode = 2;
    AtgCoupon c = DecodeAtgCoupon(m, 2);
    // List position 2 is coupon 1, whose leg 3 has all fifteen horses.
    EXPECT_EQ(c.marks[3], 0x7FFF);
    // Leg 3's order is reversed, so slots 14 and 15 hold horses 2 and 1, which gives the pair (2,
    // 1).
    EXPECT_EQ(c.reserves[3], (coupons::ReservePair{2, 1}));
    // Mode "F": (0, 5) gives only a first reserve 5; (0, 0) none.
    m.ReserveMode = 3;
    c = DecodeAtgCoupon(m, 2);
    EXPECT_EQ(c.reserves[2], (coupons::ReservePair{5, 0}));
    EXPECT_EQ(c.reserves[3], (coupons::ReservePair{0, 0}));
    // Mode "-": none anywhere.
    m.ReserveMode = 1;
    const AtgFileContent file = BuildAtgFile(m, fixtureRequest());
    // Every line is scanned, headers included, for an r1 or r2 attribute.
    for (const QString& line : file.lines) EXPECT_FALSE(line.contains(QStringLiteral(" r1=")) || line.contains(QStringLiteral(" r2="))) << line.toStdString();
}

// Single rows: the merged coupons taken at their position (not through the
// merged list), else the rows; the shared coupon-list count stays.
TEST_F(AtgFileTest, SingleRowSystemsKeepTheSharedCouponCount) {
    Model s;
    s.shown.SingleRowsPresent = 1;
    s.shown.RowCount = 3;
    for (int r = 1; r <= 3; ++r)
        for (int leg = 1; leg <= 7; ++leg) s.RowTable.at(leg, r) = r + leg;
    s.CouponListCount = 17;  // of an earlier coupon system
    // The coupon count comes from the three rows, not from the stale CouponListCount of 17.
    EXPECT_EQ(AtgCouponCount(s), 3);
    AtgFileContent c = BuildAtgLines(s, 1, 3, QStringLiteral("2026-12-20"), QStringLiteral("05"), 1, settings::kDefaultSchemaAddress);
    EXPECT_EQ(c.couponCount, 3);
    // Index 6 + 9 * 2 + 1 = 25 is the first leg of the third coupon: row 3 holds 3 + 1 = 4 in leg
    // 1, so the fourth mark is set.
    EXPECT_EQ(c.lines[6 + 9 * 2 + 1], "<leg legno=\"1\" marks=\"000100000000000\" />");  // row 3 holds 4 in leg 1

    s.shown.MergedCouponCount = 2;
    (*s.MergedCouponList)[1] = 2;
    (*s.MergedCouponList)[2] = 1;
    for (int leg = 1; leg <= 7; ++leg) {
        s.CouponTable.at(leg, 1) = maskOf({1, 2});
        s.CouponTable.at(leg, 2) = maskOf({9});
    }
    // Once merged coupons exist they take over: two coupons, read from CouponTable.
    EXPECT_EQ(AtgCouponCount(s), 2);
    c = BuildAtgLines(s, 1, 2, QStringLiteral("2026-12-20"), QStringLiteral("05"), 1, settings::kDefaultSchemaAddress);
    EXPECT_EQ(c.couponCount, 2);
    // lines[7] is the first leg of the first coupon in the file. It shows the {1, 2} of column 1,
    // so position 1 is read directly even though the merged list names coupon 2 first.
    EXPECT_EQ(c.lines[7], "<leg legno=\"1\" marks=\"110000000000000\" />");
    EXPECT_EQ(s.CouponListCount, 17);
}

TEST_F(AtgFileTest, ChecksRefuseBeforeAnythingIsWritten) {
    const struct {
        const char* what;
        bool all;
        int first, last;
        const char* date;
        const char* typedCode;
        const char* trackName;
        bool system;
        QStringList notices;
    } cases[] = {
        {"range backwards", false, 5, 3, "2026-12-20", "05", "Solvalla", true, {kMsgRangeOrder}},
        {"no code", true, 1, 1, "2026-12-20", "", "", true, {kMsgNoTrackCode}},
        {"no system", true, 1, 1, "2026-12-20", "05", "Solvalla", false, {kMsgNoSystem}},
        {"no code, no system", true, 1, 1, "2026-12-20", "", "", false, {kMsgNoTrackCode, kMsgNoSystem}},
        {"not a day", true, 1, 1, "2026-02-30", "05", "Solvalla", true, {kMsgBadDate}},
        {"a quote in the date", true, 1, 1, "2026-12-20\" x=\"", "05", "Solvalla", true, {kMsgBadDate}},
        {"three digits typed", true, 1, 1, "2026-12-20", "123", "Okänd bana", true, {kMsgBadTrackCode}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs.clear();
        // The fixture and the dialogs are reset for each case, so a notice or change from one case
        // cannot leak into the next.
        buildFixture(m);
        if (!c.system) m.shown.CouponSystemBuilt = 0;
        m.TrackCode = QString::fromUtf8(c.typedCode);
        m.TrackName = QString::fromUtf8(c.trackName);
        // GameDateText is set beforehand so the check below shows that a refused write leaves it
        // unchanged.
        m.GameDateText = QStringLiteral("förut");
        AtgFileRequest r = fixtureRequest();
        r.allCoupons = c.all;
        r.first = c.first;
        r.last = c.last;
        r.date = QString::fromUtf8(c.date);
        // A file is queued, but the expectations below show the save dialog is never opened,
        // because the checks run first.
        dialogs.files.push_back(out(QStringLiteral("x.xml")));
        EXPECT_EQ(WriteAtgFile(m, r), std::nullopt);
        // Every failed check adds its own notice in order. The case with neither code nor system
        // shows the track-code notice first, then the system notice.
        EXPECT_EQ(dialogs.texts(Kind::Notice), c.notices);
        EXPECT_TRUE(dialogs.texts(Kind::Save).isEmpty());
        EXPECT_EQ(m.GameDateText, "förut");
        dialogs.files.clear();
    }
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

// A known track name wins over a typed code that is not in the table.
TEST_F(AtgFileTest, KnownTrackNameWinsOverTypedCode) {
    m.TrackName = QStringLiteral("Jägersro");
    m.TrackCode = QStringLiteral("99");
    // Jägersro is in the table, so its code 07 replaces the typed 99.
    EXPECT_EQ(EffectiveTrackCode(m), "07");
    EXPECT_TRUE(BuildAtgFile(m, fixtureRequest()).lines[6].contains(QStringLiteral("trackcode=\"07\"")));
    m.TrackName = QStringLiteral("Vincennes");
    // A name not in the table falls back to the typed code.
    EXPECT_EQ(EffectiveTrackCode(m), "99");
}

TEST_F(AtgFileTest, NamesFollowTheChosenNameWithoutItsExtension) {
    const QString crc = CrcText(BuildAtgFile(m, fixtureRequest()).crc);
    for (const char* chosen : {"lördag", "lördag.txt", "lördag.xml"}) {
        SCOPED_TRACE(chosen);
        // Any extension on the chosen name, or none, gives the same base: lördag, lördag.txt and
        // lördag.xml all become lördag-1014.xml and lördag-Andr.Q75.
        EXPECT_EQ(XmlFileName(out(QString::fromUtf8(chosen)), 0x1014), out(QStringLiteral("lördag-1014.xml")));
        EXPECT_EQ(CompanionFileName(out(QString::fromUtf8(chosen))), out(QStringLiteral("lördag-Andr.Q75")));
    }
    // Only the last component's extension counts, so the dot in the directory a.b is kept.
    EXPECT_EQ(XmlFileName(QStringLiteral("/a.b/c"), 0x00A1), "/a.b/c-00A1.xml");
    // Without the phone-app box no companion file.
    const QString path = write(fixtureRequest(), QStringLiteral("söndag"));
    EXPECT_EQ(path, out(QStringLiteral("söndag-") + crc + QStringLiteral(".xml")));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QFileInfo(path).fileName()});
}

TEST_F(AtgFileTest, SameCouponsSameNameAndTheOverwriteQuestion) {
    const QString first = write(fixtureRequest(), QStringLiteral("v.xml"));
    ASSERT_FALSE(first.isEmpty());
    const QByteArray bytes = readBytes(first);
    // No: nothing is written, not even the companion file.
    AtgFileRequest r = fixtureRequest();
    r.phoneFile = true;
    // The file at that name gets other bytes, so a later rewrite is visible.
    writeBytes(first, "old");
    // The same coupons give the same CRC and so the same name, which triggers the overwrite
    // question; with no answer queued it is answered no.
    EXPECT_EQ(write(r, QStringLiteral("v.xml")), QString());
    EXPECT_EQ(dialogs.texts(Kind::Question), QStringList{QStringLiteral("Ska filen ") + QFileInfo(first).fileName() + QStringLiteral(" skrivas över?")});
    EXPECT_EQ(readBytes(first), "old");
    EXPECT_FALSE(QFile::exists(out(QStringLiteral("v-Andr.Q75"))));
    // Yes: rewritten, the same name.
    dialogs.answers.push_back(true);
    EXPECT_EQ(write(r, QStringLiteral("v.xml")), first);
    EXPECT_EQ(readBytes(first), bytes);
    EXPECT_TRUE(QFile::exists(out(QStringLiteral("v-Andr.Q75"))));
    // One mark changed: another checksum, another name.
    m.RowTable.at(7, 1) = maskOf({4});
    const QString changed = write(fixtureRequest(), QStringLiteral("v.xml"));
    EXPECT_NE(changed, first);
    EXPECT_TRUE(changed.startsWith(out(QStringLiteral("v-"))));
}

TEST_F(AtgFileTest, CancelWritesNothing) {
    EXPECT_EQ(WriteAtgFile(m, fixtureRequest()), std::nullopt);  // no file queued: the dialog is cancelled
    // The save dialog was still opened once; the cancellation is what stops the write.
    EXPECT_EQ(dialogs.texts(Kind::Save).size(), 1);
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(m.SaveDialogFilFileName.isEmpty());
}

TEST_F(AtgFileTest, AFailedWriteIsReportedAndLeavesNoFile) {
    // The subdirectory saknas does not exist, so the write fails.
    EXPECT_EQ(write(fixtureRequest(), QStringLiteral("saknas/x.xml")), QString());
    EXPECT_EQ(dialogs.texts(Kind::Notice), QStringList{QStringLiteral("Ställ in admin.rättigheter först.")});
    // Nothing at all remains, neither a partial file nor a created directory.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    EXPECT_TRUE(m.SaveDialogFilFileName.isEmpty());
}

TEST_F(AtgFileTest, TheSaveDialogStartsAtTheLastFile) {
    const QString first = write(fixtureRequest(), QStringLiteral("a.xml"));
    write(fixtureRequest(), QStringLiteral("b.xml"));
    ASSERT_EQ(dialogs.fileRequests.size(), 2u);
    EXPECT_EQ(dialogs.fileRequests[0].filter, "ATG-fil (*.xml)");
    // The second save dialog starts at the full path of the first written file.
    EXPECT_EQ(dialogs.fileRequests[1].fileName, first);
}

TEST_F(AtgFileTest, SchemaAddressIsASettingWithOneDefault) {
    const struct {
        const char* line;
        const char* used;
    } cases[] = {
        {"https://filebet.example.org/schemas/atg_filebetting.xsd", "https://filebet.example.org/schemas/atg_filebetting.xsd"},
        {"http://intern.example/s.xsd", "http://intern.example/s.xsd"},
        {"https://x.example/a\"b.xsd", nullptr},
        {"https://x.example/a&b.xsd", nullptr},
        {"https://x.example/ä.xsd", nullptr},
        {"file:///etc/passwd", nullptr},
        {"", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // The setting file holds one line, which is rewritten for each case.
        writeBytes(data.file(settings::kSchemaAddress), textfile::encode({QString::fromUtf8(c.line)}));
        // A null expectation means the line is refused and the default is used: a quote, an
        // ampersand, a non-ASCII letter, a file URL or an empty line.
        const QString used = c.used ? QString::fromUtf8(c.used) : settings::kDefaultSchemaAddress;
        EXPECT_EQ(settings::schemaAddress(m), used);
        // lines[2] of every file carries the schema location attribute.
        EXPECT_EQ(BuildAtgFile(m, fixtureRequest()).lines[2],
                  QStringLiteral("xsi:noNamespaceSchemaLocation=\"") + used + QStringLiteral("\" "));
    }
    // With no setting file at all the default is used.
    QFile::remove(data.file(settings::kSchemaAddress));
    EXPECT_EQ(settings::schemaAddress(m), settings::kDefaultSchemaAddress);
}

TEST_F(AtgFileTest, PriceIsRowsTimesMultiplierIn64Bits) {
    m.shown.SystemRowCount = 486;
    EXPECT_EQ(AtgFilePrice(m, 10), 4860);
    EXPECT_EQ(PriceLabelText(AtgFilePrice(m, 10)), "Pris, alla kup. 4860 kr");
    // The file's coupons are RA75 coupons: a krona a row under a V75 game too.
    m.GameType = QStringLiteral("v75");
    EXPECT_EQ(AtgFilePrice(m, 1), 486);
    m.shown.SystemRowCount = 170859375;  // 15^7
    // 15^7 rows at multiplier 100 come to 17085937500, beyond the 32-bit range, so the product
    // must be taken in 64 bits.
    EXPECT_EQ(AtgFilePrice(m, 100), int64_t{17085937500});
    m.shown.CouponSystemBuilt = 0;
    // Without a built coupon system there is no price, and the label shows only its heading.
    EXPECT_EQ(AtgFilePrice(m, 10), std::nullopt);
    EXPECT_EQ(PriceLabelText(std::nullopt), "Pris");
    m.shown.SingleRowsPresent = 1;
    m.RowTableHolds = Model::RowTableContent::SingleRows;
    m.shown.RowCount = 7;
    // Single rows are priced from RowCount: 7 rows at multiplier 5 give 35.
    EXPECT_EQ(AtgFilePrice(m, 5), 35);
}
