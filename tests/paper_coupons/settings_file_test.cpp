// "ninstV75.kup": twenty lines of the paper-coupon window's settings, read
// whatever the case of the file's name, with the fallbacks of a short or bad
// file.

#include "model/TextFile.h"
#include "output/PaperCouponSettingsFile.h"

#include "ModelTest.h"
#include "Printers.h"
#include "TestEnv.h"

#include <QDir>
#include <QFile>

using S = PaperCouponSettings;

namespace {

// Each test gets its own data folder. It is created up front and set as DataFolder, so
// ReadSettings and WriteSettings use it.
struct SettingsFileTest : ModelTest<> {
    ScopedDataFolder data;
    SettingsFileTest() {
        QDir().mkpath(data.folder());
        m.DataFolder = data.folder();
    }
    QByteArray fixture() { return readBytes(fixturePath(QStringLiteral("paper_coupons/ninstV75.kup"))); }
    static QStringList lines(const QByteArray& bytes) { return textfile::decode(bytes); }
};

// What the hand-written fixture holds.
void expectFixtureSettings(const Model& m) {
    // Both fonts are expected to carry the same family, size and style from the fixture's font
    // lines.
    const S& s = m.paperCoupon;
    EXPECT_EQ(s.topMargin, 120);
    EXPECT_EQ(s.leftMargin, 95);
    EXPECT_EQ(s.height, 600);
    EXPECT_EQ(s.width, 1650);
    EXPECT_EQ(s.thickness, -3);
    EXPECT_EQ(s.strokeLength, 55);
    EXPECT_FALSE(s.fillStake);
    EXPECT_EQ(s.layout, S::Layout::OldLong);
    for (const QFont& f : {s.font, s.printerFont}) {
        EXPECT_EQ(f.family(), QStringLiteral("Courier New"));
        EXPECT_EQ(f.pointSize(), 12);
        EXPECT_TRUE(f.bold());
        EXPECT_FALSE(f.italic());
        EXPECT_TRUE(f.underline());
        EXPECT_FALSE(f.strikeOut());
    }
    // The orientation line in the fixture reads back as 0 here.
    EXPECT_EQ(m.CouponPrintPortrait, 0);
    EXPECT_EQ(m.PaperCouponSpareSetting, 7);
    EXPECT_EQ(s.shiftX, -12);
    EXPECT_EQ(s.shiftY, 25);
    EXPECT_EQ(s.rotation, -5);
    EXPECT_TRUE(s.numbered);
}

}  // namespace

// The file is removed first, so the bytes compared afterwards come only from WriteSettings. The
// second argument is derived from the orientation just read. A fresh model then reads the written
// file and must see the same values.
TEST_F(SettingsFileTest, AHandWrittenFileIsReadAndWrittenBackByteForByte) {
    writeBytes(data.file(papercoupons::kSettingsFile), fixture());
    ASSERT_TRUE(papercoupons::ReadSettings(m));
    expectFixtureSettings(m);

    ASSERT_TRUE(QFile::remove(data.file(papercoupons::kSettingsFile)));
    ASSERT_TRUE(papercoupons::WriteSettings(m, m.CouponPrintPortrait == 0));
    EXPECT_EQ(readBytes(data.file(papercoupons::kSettingsFile)), fixture());

    Model fresh;
    fresh.DataFolder = m.DataFolder;
    ASSERT_TRUE(papercoupons::ReadSettings(fresh));
    expectFixtureSettings(fresh);
}

// With untouched settings the file holds twenty CRLF-ended lines, starting with margins of 100, a
// height of 620 and a width of 1600.
TEST_F(SettingsFileTest, TheDefaultsAreWrittenAsTwentyLinesWithCrLf) {
    ASSERT_TRUE(papercoupons::WriteSettings(m, false));
    const QByteArray expected = "100\r\n100\r\n620\r\n1600\r\n10\r\n40\r\nja\r\nny\r\nArial\r\n10\r\nPortrait\r\n"
                                "ejFet\r\nejKursiv\r\nejUnderstruken\r\nejGenomstruken\r\n1\r\n0\r\n0\r\n0\r\nNej\r\n";
    EXPECT_EQ(readBytes(data.file(papercoupons::kSettingsFile)), expected);
}

// SettingsPath must return the existing file under its own casing. Writing then replaces that
// file, and no file with the kSettingsFile casing appears.
TEST_F(SettingsFileTest, TheNameIsFoundWhateverTheCaseAndWrittenBackUnderIt) {
    const QString odd = data.file(QStringLiteral("NINSTv75.KUP"));
    writeBytes(odd, fixture());
    EXPECT_EQ(papercoupons::SettingsPath(m.DataFolder), odd);
    ASSERT_TRUE(papercoupons::ReadSettings(m));
    expectFixtureSettings(m);
    m.paperCoupon.topMargin = 333;
    ASSERT_TRUE(papercoupons::WriteSettings(m, true));
    EXPECT_TRUE(lines(readBytes(odd)).startsWith(QStringLiteral("333")));
    EXPECT_FALSE(QFile::exists(data.file(papercoupons::kSettingsFile)));
}

// With no file, ReadSettings reports false and every field keeps its default value.
TEST_F(SettingsFileTest, WithoutAFileTheDefaultsStay) {
    EXPECT_FALSE(papercoupons::ReadSettings(m));
    const S defaults;
    EXPECT_EQ(m.paperCoupon.topMargin, defaults.topMargin);
    EXPECT_EQ(m.paperCoupon.width, 1600);
    EXPECT_EQ(m.paperCoupon.layout, S::Layout::New);
    EXPECT_TRUE(m.paperCoupon.fillStake);
}

// The six lines present are read, yet both margins fall back to 100 and the font size to 10, even
// though 13 was set beforehand. The fields past the end keep their defaults.
TEST_F(SettingsFileTest, AShortFileKeepsItsValuesButTheMarginsAndTheFontSizeFallBack) {
    m.paperCoupon.font.setPointSize(13);
    writeBytes(data.file(papercoupons::kSettingsFile), "150\r\n160\r\n640\r\n1550\r\n4\r\n30\r\n");
    EXPECT_FALSE(papercoupons::ReadSettings(m));
    const S& s = m.paperCoupon;
    EXPECT_EQ(s.topMargin, 100);
    EXPECT_EQ(s.leftMargin, 100);
    EXPECT_EQ(s.height, 640);
    EXPECT_EQ(s.width, 1550);
    EXPECT_EQ(s.thickness, 4);
    EXPECT_EQ(s.strokeLength, 30);
    EXPECT_EQ(s.font.pointSize(), 10);
    EXPECT_TRUE(s.fillStake);
    EXPECT_EQ(s.layout, S::Layout::New);
}

TEST_F(SettingsFileTest, AFontSizeBeyond200PointsStopsTheReading) {
    // Both 201 and a value near the int maximum are refused. Each refused read leaves the font
    // size at 10, the printer font at its default and the top margin at 100.
    for (const char* size : {"201", "2000000000"}) {
        Model fresh;
        QStringList l = lines(fixture());
        l[9] = QString::fromLatin1(size);  // line 10, the font size
        EXPECT_FALSE(papercoupons::ApplySettingsLines(l, fresh)) << size;
        EXPECT_EQ(fresh.paperCoupon.font.pointSize(), 10) << size;
        EXPECT_EQ(fresh.paperCoupon.printerFont.pointSize(), S{}.printerFont.pointSize()) << size;
        EXPECT_EQ(fresh.paperCoupon.topMargin, 100) << size;
    }
}

// Lines before the bad one stay applied: width 1650, printer font size 12 and spare setting 7. The
// margins and font size still fall back. shiftX and the numbering line after the stop are not
// read.
TEST_F(SettingsFileTest, ABadNumberStopsTheReadingWhereItStands) {
    QStringList l = lines(fixture());
    l[16] = QStringLiteral("mitten");  // line 17, the sideways shift
    papercoupons::ApplySettingsLines(l, m);
    const S& s = m.paperCoupon;
    EXPECT_EQ(s.topMargin, 100);
    EXPECT_EQ(s.leftMargin, 100);
    EXPECT_EQ(s.width, 1650);
    EXPECT_EQ(s.printerFont.pointSize(), 12);
    EXPECT_EQ(s.font.pointSize(), 10);
    EXPECT_EQ(m.PaperCouponSpareSetting, 7);
    EXPECT_EQ(s.shiftX, 0);
    EXPECT_FALSE(s.numbered);
}

// Each case changes one line of the fixture and applies it to a fresh model, so each expected
// value comes from that line alone. For example, a height of 100 is raised to 560 and a left
// margin of -4 to 0.
TEST_F(SettingsFileTest, NumbersAreBroughtWithinTheirControlsRanges) {
    QStringList l = lines(fixture());
    const struct {
        int line;
        const char* value;
        int S::*field;
        int expected;
    } cases[] = {
        {1, "5000", &S::topMargin, 2000}, {2, "-4", &S::leftMargin, 0}, {3, "100", &S::height, 560},
        {4, "2000", &S::width, 1700},     {5, "-99", &S::thickness, -20}, {6, "1", &S::strokeLength, 5},
        {17, "80", &S::shiftX, 50},       {18, "-80", &S::shiftY, -50}, {19, "21", &S::rotation, 20},
    };
    for (const auto& c : cases) {
        QStringList changed = l;
        changed[c.line - 1] = QString::fromLatin1(c.value);
        Model fresh;
        EXPECT_TRUE(papercoupons::ApplySettingsLines(changed, fresh)) << c.line;
        EXPECT_EQ(fresh.paperCoupon.*c.field, c.expected) << "line " << c.line;
    }
    l[15] = QStringLiteral("300");
    ASSERT_TRUE(papercoupons::ApplySettingsLines(l, m));
    EXPECT_EQ(m.PaperCouponSpareSetting, 255);
}

// Matching is case-sensitive. "ny", "ja" and "nej" pick New, OldLong and OldShort, and "Ny" is not
// a layout. Only "ja" fills the stake, only "Portrait" sets portrait, and only "Ja" turns
// numbering on.
TEST_F(SettingsFileTest, TokensAreComparedExactly) {
    const struct {
        const char* layout;
        S::Layout expected;
        const char* stake;
        bool fill;
        const char* orientation;
        int portrait;
        const char* numbering;
        bool numbered;
    } cases[] = {
        {"ny", S::Layout::New, "ja", true, "Portrait", 1, "Ja", true},
        {"ja", S::Layout::OldLong, "Ja", false, "portrait", 0, "ja", false},
        {"nej", S::Layout::OldShort, "nej", false, "Landscape", 0, "Nej", false},
        {"Ny", S::Layout::OldShort, "", false, "", 0, "", false},  // an unknown layout keeps the selection
    };
    QStringList l = lines(fixture());
    m.paperCoupon.layout = S::Layout::OldShort;
    for (const auto& c : cases) {
        l[6] = QString::fromLatin1(c.stake);
        l[7] = QString::fromLatin1(c.layout);
        l[10] = QString::fromLatin1(c.orientation);
        l[19] = QString::fromLatin1(c.numbering);
        // Cases that expect OldShort set it first. The unknown "Ny" therefore passes only if
        // reading leaves the current layout as it is.
        if (c.expected == S::Layout::OldShort) m.paperCoupon.layout = S::Layout::OldShort;
        ASSERT_TRUE(papercoupons::ApplySettingsLines(l, m)) << c.layout;
        EXPECT_EQ(m.paperCoupon.layout, c.expected) << c.layout;
        EXPECT_EQ(m.paperCoupon.fillStake, c.fill) << c.stake;
        EXPECT_EQ(m.CouponPrintPortrait, c.portrait) << c.orientation;
        EXPECT_EQ(m.paperCoupon.numbered, c.numbered) << c.numbering;
    }
}

// Italic set beforehand must be gone, so each read starts from a plain font. Lower-case
// "understruken" leaves underline off, while "Genomstruken" turns strike-out on.
TEST_F(SettingsFileTest, TheStyleLinesStartFromAPlainFont) {
    m.paperCoupon.printerFont.setItalic(true);
    m.paperCoupon.font.setItalic(true);
    QStringList l = lines(fixture());
    l[11] = QStringLiteral("ejFet");
    l[12] = QStringLiteral("ejKursiv");
    l[13] = QStringLiteral("understruken");
    l[14] = QStringLiteral("Genomstruken");
    ASSERT_TRUE(papercoupons::ApplySettingsLines(l, m));
    for (const QFont& f : {m.paperCoupon.font, m.paperCoupon.printerFont}) {
        EXPECT_FALSE(f.bold());
        EXPECT_FALSE(f.italic());
        EXPECT_FALSE(f.underline());
        EXPECT_TRUE(f.strikeOut());
    }
}
