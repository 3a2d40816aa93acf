/*
 * Covers the points file, which holds one point condition as text lines. The tests check how
 * product bounds are written, the forced .str extension, the line layout, loading and saving
 * through RecordingDialogs, the refusal of bad files, and round trips. A file has 114 lines: 105
 * point values for 7 legs of 15 horses, then sum max, sum min, product max and product min, four
 * 0/1 flags, and the comment. Loading writes into CurrentPointCondition only.
 */
#include "conditions/OtherConditions.h"
#include "conditions/PointsFile.h"
#include "model/Model.h"
#include "model/TextFile.h"
#include "RecordingDialogs.h"
#include "TestEnv.h"

#include <QFile>
#include <QTemporaryDir>

#include <cmath>

#include <gtest/gtest.h>

namespace {

// Each test gets its own temporary folder. load and save queue the path that the file dialog would
// return before calling, and copyFixture copies a stored file into the folder so that tests write
// only there.
struct FileFixture : ::testing::Test {
    Model m;
    RecordingDialogs d;
    QTemporaryDir dir;
    void SetUp() override { m.setDialogs(&d); }
    QString path(const QString& name) const { return dir.path() + "/" + name; }
    QString copyFixture(const QString& name) {
        const QString p = path(name);
        writeBytes(p, readBytes(fixturePath("conditions/" + name)));
        return p;
    }
    bool load(const QString& p) {
        d.files.push_back(p);
        return LoadPointsFile(m);
    }
    void save(const QString& p) {
        d.files.push_back(p);
        SavePointsFile(m);
    }
};

}  // namespace

// Bounds of up to 15 digits are written as plain integers, and larger ones as a mantissa and a
// power of ten with the given separator. 99999e12 has 17 digits and becomes 9,9999E16, while
// 999999999999999 stays plain.
TEST(PointsFileFormat, ProductBoundsInTheGeneralFormat) {
    const struct {
        double v;
        QChar sep;
        const char* text;
    } cases[] = {
        {1.0e14, ',', "100000000000000"}, {0.0, ',', "0"},        {99999e12, ',', "9,9999E16"},
        {99999e12, '.', "9.9999E16"},     {1.0e15, ',', "1E15"},  {5000.0, '.', "5000"},
        {25e6, ',', "25000000"},          {-9999e12, ',', "-9,999E15"}, {999999999999999.0, '.', "999999999999999"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatProductBound(c.v, c.sep), QString::fromLatin1(c.text)) << c.text;
}

// The last suffix of the file name is swapped for .str, or .str is added when there is none. A dot
// in a folder name is not a suffix, and p.q.txt keeps p.q.
TEST(PointsFileFormat, ExtensionIsForced) {
    EXPECT_EQ(PointsFilePath("/a/punkter.txt"), "/a/punkter.str");
    EXPECT_EQ(PointsFilePath("/a/punkter"), "/a/punkter.str");
    EXPECT_EQ(PointsFilePath("/a/punkter.str"), "/a/punkter.str");
    EXPECT_EQ(PointsFilePath("/a.b/punkter"), "/a.b/punkter.str");
    EXPECT_EQ(PointsFilePath("C:\\x.y\\p.q.txt"), "C:\\x.y\\p.q.str");
}

TEST(PointsFileFormat, FreshConditionLines) {
    Model m;
    const QStringList lines = PointsFileLines(m, 1, ',');
    // The 105 point lines plus nine more for bounds, flags and comment.
    ASSERT_EQ(lines.size(), 114);
    for (int i = 0; i < 105; ++i) EXPECT_EQ(lines[i], "0");
    EXPECT_EQ(lines.mid(105), (QStringList{"700", "0", "100000000000000", "0", "0", "0", "1", "1", ""}));
}

// After the load, saving under a .txt name writes the .str file, which must match the stored file
// byte for byte, including the comment's non-ASCII letters.
TEST_F(FileFixture, HandWrittenFileReadAndWrittenBackByteForByte) {
    m.CurrentPointCondition = 9;
    m.PointConditionPoints[5][1][1] = 77;
    ASSERT_TRUE(load(copyFixture("handwritten.str")));
    const auto& p = m.PointConditionPoints[9];
    EXPECT_EQ(p[1][1], 40);
    EXPECT_EQ(p[1][2], 35);
    EXPECT_EQ(p[1][3], 25);
    EXPECT_EQ(p[2][7], 100);
    EXPECT_EQ(p[3][15], 1);
    EXPECT_EQ(p[7][15], 88);
    EXPECT_EQ(m.PointSumMax[9], 650);
    EXPECT_EQ(m.PointSumMin[9], 120);
    EXPECT_EQ(m.PointProductMax[9], 25e6);
    EXPECT_EQ(m.PointProductMin[9], 5000.0);
    EXPECT_EQ(m.PointProductMaxMantissa[9], 25);
    EXPECT_EQ(m.PointProductMaxZeros[9], 6);
    // 5000 fits the zeros already chosen (none), which stay.
    EXPECT_EQ(m.PointProductMinMantissa[9], 5000);
    EXPECT_EQ(m.PointProductMinZeros[9], 0);
    EXPECT_EQ(m.PointSumActive[9], 1);
    EXPECT_EQ(m.PointProductActive[9], 0);
    EXPECT_EQ(m.PointSumMode[9], 1);
    EXPECT_EQ(m.PointProductMode[9], 0);
    EXPECT_EQ(m.PointConditionComment[9], QString::fromUtf8("Favoriter på Solvalla – åäö"));
    EXPECT_EQ(m.ActivePointConditionCount, 1);
    EXPECT_EQ(m.PointConditionPoints[5][1][1], 77);  // another condition is not touched

    save(path("tillbaka.txt"));
    EXPECT_EQ(readBytes(path("tillbaka.str")), readBytes(fixturePath("conditions/handwritten.str")));
}

// Mantissa and zeros are derived on load: 99999e12 gives 99999 and 12 zeros, and 7e9 gives 7 and
// 9. The count is 2 because slots 5 and 8 now both carry active tests.
TEST_F(FileFixture, RoundTripKeepsTheCondition) {
    m.CurrentPointCondition = 5;
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h) m.PointConditionPoints[5][leg][h] = static_cast<uint8_t>((leg * 17 + h * 5) % 101);
    m.PointSumMax[5] = 612, m.PointSumMin[5] = 13;
    m.PointProductMax[5] = 99999e12, m.PointProductMin[5] = 7e9;
    m.PointSumActive[5] = 1, m.PointProductActive[5] = 1, m.PointSumMode[5] = 0, m.PointProductMode[5] = 1;
    m.PointConditionComment[5] = "Rätt & fel";
    const auto points = m.PointConditionPoints[5];
    save(path("runt"));
    EXPECT_EQ(d.texts(RecordingDialogs::Kind::Question).size(), 0);

    m.CurrentPointCondition = 8;
    ASSERT_TRUE(load(path("runt.str")));
    EXPECT_EQ(m.PointConditionPoints[8], points);
    EXPECT_EQ(m.PointSumMax[8], 612);
    EXPECT_EQ(m.PointSumMin[8], 13);
    EXPECT_EQ(m.PointProductMax[8], 99999e12);
    EXPECT_EQ(m.PointProductMin[8], 7e9);
    EXPECT_EQ(m.PointProductMaxMantissa[8], 99999);
    EXPECT_EQ(m.PointProductMaxZeros[8], 12);
    EXPECT_EQ(m.PointProductMinMantissa[8], 7);
    EXPECT_EQ(m.PointProductMinZeros[8], 9);
    EXPECT_EQ(m.PointSumMode[8], 0);
    EXPECT_EQ(m.PointConditionComment[8], "Rätt & fel");
    EXPECT_EQ(m.ActivePointConditionCount, 2);

    // Saving again over the same name asks with the bare file name; No keeps the file.
    const QByteArray old = readBytes(path("runt.str"));
    m.PointSumMax[8] = 1;
    save(path("runt.str"));
    // No answer is queued, so the overwrite question counts as No.
    EXPECT_EQ(d.texts(RecordingDialogs::Kind::Question), QStringList{"Ska filen runt.str skrivas över?"});
    EXPECT_EQ(readBytes(path("runt.str")), old);
}

// A file with comma decimals and one with point decimals give the same bound, points and zeros.
TEST_F(FileFixture, CommaAndPointFilesLoadAlike) {
    ASSERT_TRUE(load(copyFixture("comma.str")));
    const double commaMax = m.PointProductMax[1];
    EXPECT_EQ(commaMax, 99999e12);
    EXPECT_EQ(m.PointProductMaxMantissa[1], 99999);
    m.CurrentPointCondition = 2;
    ASSERT_TRUE(load(copyFixture("point.str")));
    EXPECT_EQ(m.PointProductMax[2], commaMax);
    EXPECT_EQ(m.PointConditionPoints[1], m.PointConditionPoints[2]);
    EXPECT_EQ(m.PointProductMaxZeros[2], 12);
}

// Each case rewrites one 1-based line of the good file, so the list index is c.line - 1. Every
// refusal must give exactly one information text and leave the points, sum bound, flags and built
// system as they were.
TEST_F(FileFixture, RefusedFilesChangeNothing) {
    m.PointConditionPoints[1][1][1] = 3;
    m.display.LabelRadantal = "300";  // a built system
    const QByteArray good = readBytes(fixturePath("conditions/handwritten.str"));
    QStringList lines = textfile::decode(good);
    const struct {
        const char* name;
        int line;  // 1-based line to replace, 0 = use the missing-114 fixture
        const char* text;
    } cases[] = {
        {"missing114", 0, ""}, {"point101", 3, "101"}, {"negative", 4, "-1"},
        {"flag2", 110, "2"},   {"sum800", 106, "800"}, {"bound", 108, "x"},
        // Product bounds the point window cannot set, which the writer would
        // save as something else or as a text the reader refuses.
        {"largest double", 108, "1,7976931348623157e308"}, {"sixteen digits", 109, "3333333333333333"},
        {"six-digit mantissa", 108, "123456"},              {"mantissa past 99999", 108, "1E17"},
        {"fraction", 109, "0,5"},                           {"mantissa below -9999", 109, "-10001"},
        {"far past the window", 108, "1E20"},     {"infinity", 108, "inf"},
    };
    for (const auto& c : cases) {
        QString p;
        if (c.line == 0) {
            p = copyFixture("missing114.str");
        } else {
            QStringList bad = lines;
            bad[c.line - 1] = c.text;
            p = path(QString::fromLatin1(c.name) + ".str");
            writeBytes(p, textfile::encode(bad));
        }
        d.clear();
        EXPECT_FALSE(load(p)) << c.name;
        const QStringList info = d.texts(RecordingDialogs::Kind::Information);
        ASSERT_EQ(info.size(), 1) << c.name;
        EXPECT_TRUE(info[0].startsWith("Strecken kunde inte läsas in.")) << c.name;
        EXPECT_EQ(m.PointConditionPoints[1][1][1], 3) << c.name;
        EXPECT_EQ(m.PointSumMax[1], 700) << c.name;
        EXPECT_EQ(m.PointSumActive[1], 0) << c.name;
        EXPECT_TRUE(BuiltSystemPresent(m)) << c.name;
    }
}

// The missing-file message names the path with .str forced. A save into a folder that does not
// exist gives a notice, and a save with no queued path shows no notice.
TEST_F(FileFixture, MissingFileAndFailedWriteAreReported) {
    EXPECT_FALSE(load(path("x.txt")));
    EXPECT_EQ(d.texts(RecordingDialogs::Kind::Information), QStringList{"Filen " + path("x.str") + " finns ej."});
    save(path("saknas/mapp/y"));
    EXPECT_EQ(d.texts(RecordingDialogs::Kind::Notice), QStringList{"Ställ in admin.rättigheter först."});
    d.clear();
    SavePointsFile(m);  // cancelled
    EXPECT_TRUE(d.texts(RecordingDialogs::Kind::Notice).isEmpty());
}

// Every bound the point window can set (mantissa -9999..99999 times 10 to the
// power 0, 3, 6, 9 or 12) is read, written back unchanged and read again.
TEST_F(FileFixture, SettableProductBoundsRoundTrip) {
    // Mantissa i is paired with 9-i and zeros k with 4-k, so every file holds a different upper
    // and lower bound. With 10 mantissas, 5 zero counts and 2 separators, that makes 100 files,
    // numbered through n.
    const int mantissas[] = {-9999, -1, 0, 1, 7, 25, 100, 1000, 12345, 99999};
    const int zeros[] = {0, 3, 6, 9, 12};
    const QByteArray base = readBytes(fixturePath("conditions/handwritten.str"));
    int n = 0;
    for (int i = 0; i < 10; ++i)
        for (int k = 0; k < 5; ++k)
            for (QChar sep : {QLatin1Char(','), QLatin1Char('.')}) {
                const double upper = mantissas[i] * std::pow(10.0, zeros[k]);
                const double lower = mantissas[9 - i] * std::pow(10.0, zeros[4 - k]);
                QStringList lines = textfile::decode(base);
                // Indexes 107 and 108 hold product max and product min.
                lines[107] = FormatProductBound(upper, sep);
                lines[108] = FormatProductBound(lower, sep);
                const QString p = path(QStringLiteral("b%1.str").arg(n++));
                writeBytes(p, textfile::encode(lines));
                SCOPED_TRACE(lines[107].toStdString() + " / " + lines[108].toStdString());
                ASSERT_TRUE(load(p)) << d.allTexts().join(" | ").toStdString();
                EXPECT_EQ(m.PointProductMax[1], upper);
                EXPECT_EQ(m.PointProductMin[1], lower);
                // The mantissa and zeros a build derives give the same bounds.
                EXPECT_EQ(m.PointProductMaxMantissa[1] * std::pow(10.0, m.PointProductMaxZeros[1]), upper);
                EXPECT_EQ(m.PointProductMinMantissa[1] * std::pow(10.0, m.PointProductMinZeros[1]), lower);
                // Written back in the same separator, the file is the same bytes.
                EXPECT_EQ(textfile::encode(PointsFileLines(m, 1, sep)), textfile::encode(lines));
            }
}
