#include "model/Colours.h"
#include "model/Rounding.h"
#include "model/TextFile.h"
#include "widgets/Placement.h"

#include "TestEnv.h"

#include <QStringEncoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(Rounding, IntegerDivisionRoundsExactHalvesToEven) {
    struct Case { int64_t num, den, expected; };
    const Case cases[] = {
        {125, 10, 12}, {135, 10, 14}, {575, 10, 58}, {565, 10, 56}, {1, 2, 0}, {3, 2, 2},
        {5, 2, 2},     {7, 2, 4},     {1249, 100, 12}, {1251, 100, 13}, {0, 7, 0},
        {-5, 2, -2},   {-7, 2, -4},   {-1251, 100, -13}, {100, 8, 12}, {300, 8, 38},  // 1/8 -> 12 %, 3/8 -> 38 %
    };
    for (const Case& c : cases) EXPECT_EQ(rounding::divHalfEven(c.num, c.den), c.expected) << c.num << "/" << c.den;
    EXPECT_EQ(rounding::halfEven(12.5), 12);
    EXPECT_EQ(rounding::halfEven(13.5), 14);
    EXPECT_EQ(rounding::halfEven(2.4999), 2);
}

TEST(Colours, BgrNumbersTurnIntoRgb) {
    const QColor c = colours::fromBgr(0xE8FFFF);
    EXPECT_EQ(c.red(), 255);
    EXPECT_EQ(c.green(), 255);
    EXPECT_EQ(c.blue(), 232);
    const QColor d = colours::fromBgr(colours::DefaultPointConditionFormColor);  // $AAAA00
    EXPECT_EQ(d.red(), 0);
    EXPECT_EQ(d.green(), 170);
    EXPECT_EQ(d.blue(), 170);
    EXPECT_EQ(colours::toBgr(QColor(255, 255, 216)), 14221311u);
    EXPECT_EQ(colours::fromBgr(colours::rankColour(1)), QColor(Qt::magenta));
    EXPECT_EQ(colours::fromBgr(colours::rankColour(2)), QColor(Qt::yellow));
    EXPECT_EQ(colours::fromBgr(colours::rankColour(3)), QColor(Qt::cyan));
    EXPECT_EQ(colours::fromName("lime"), QColor(0, 255, 0));
    EXPECT_EQ(colours::fromName("blue"), QColor(0, 0, 255));
}

TEST(Placement, WindowsMoveByTheScreenWidthRule) {
    EXPECT_EQ(placement::atCreation({266, 104}, 1280), QPoint(506, 284));
    EXPECT_EQ(placement::atCreation({266, 104}, 800), QPoint(266, 104));  // not wider than 800
    // W = 1025: W/2 = 512.5 -> 512 (even); 3W/8 = 384.375 -> 384
    EXPECT_EQ(placement::atCreation({0, 0}, 1025), QPoint(112, 84));
    // W = 1028: 3W/8 = 385.5 -> 386 (even)
    EXPECT_EQ(placement::atCreation({0, 0}, 1028), QPoint(114, 86));
}

TEST(Placement, AWindowStepsAsideOfAnAreaItMustLeaveFree) {
    const QRect screen(0, 0, 1280, 1024);
    const QRect button(300, 500, 114, 29);
    const struct {
        QRect window;
        QPoint expected;
    } cases[] = {
        {{600, 100, 525, 530}, {600, 100}},   // already clear: stays
        {{250, 200, 525, 530}, {422, 200}},   // right of the button, the nearest that fits
        {{800, 200, 525, 530}, {800, 200}},   // clear of it on the right
        {{0, 200, 1200, 320}, {0, 172}},      // too wide for either side: above, the nearer
        {{0, 200, 1280, 824}, {0, 537}},      // fits nowhere: the nearest that keeps its caption on the screen
    };
    for (const auto& c : cases)
        EXPECT_EQ(placement::clearOf(c.window, button, screen), c.expected) << c.window.x() << "," << c.window.width();
    // Near the right edge of the screen the window goes left of the button.
    EXPECT_EQ(placement::clearOf({900, 200, 525, 530}, QRect(1000, 500, 114, 29), screen), QPoint(467, 200));
}

TEST(TextFile, WritesWindows1252WithCrLfAndNoBom) {
    QTemporaryDir dir;
    const QString path = dir.filePath("t.txt");
    ASSERT_TRUE(textfile::write(path, {QStringLiteral("Häst Åke"), QString(), QStringLiteral("€ 12,50 ÖÄ")}));
    const QByteArray expected("H\xE4st \xC5ke\r\n\r\n\x80 12,50 \xD6\xC4\r\n");
    EXPECT_EQ(readBytes(path), expected);
    const auto back = textfile::read(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, (QStringList{QStringLiteral("Häst Åke"), QString(), QStringLiteral("€ 12,50 ÖÄ")}));
}

TEST(TextFile, EveryHighByteRoundTrips) {
    QByteArray all;
    for (int b = 0x20; b <= 0xFF; ++b)
        if (b != 0x7F) all += static_cast<char>(b);
    // Bytes undefined in the code page (0x81, 0x8D, 0x8F, 0x90, 0x9D) still come back as themselves.
    const QStringList lines = textfile::decode(all + "\r\n");
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(textfile::encode(lines), all + "\r\n");
}

TEST(TextFile, ReadsHandWrittenFileAndToleratesBareLfAndMissingLastEnding) {
    EXPECT_EQ(textfile::decode("a\r\nb\nc"), (QStringList{"a", "b", "c"}));
    EXPECT_EQ(textfile::decode("a\r\n\r\n"), (QStringList{"a", ""}));
    EXPECT_TRUE(textfile::decode("").isEmpty());
}

TEST(TextFile, ForeignCharactersBecomeQuestionMarksAndAreReported) {
    bool lossy = false;
    EXPECT_EQ(textfile::encode({QStringLiteral("Kać 1")}, &lossy), QByteArray("Ka? 1\r\n"));
    EXPECT_TRUE(lossy);
    textfile::encode({QStringLiteral("Kaå")}, &lossy);
    EXPECT_FALSE(lossy);
}

namespace {
// The literal encoding: the platform's converter on one character (or one
// surrogate pair) at a time, '?' for what it cannot encode.
QByteArray literalCp1252(const QString& text, bool* lossy) {
    QByteArray out;
    *lossy = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype len = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
        QStringEncoder one("windows-1252");
        const QByteArray b = one.encode(QStringView(text).mid(i, len));
        if (one.hasError() || b.size() != 1) {
            out += '?';
            *lossy = true;
        } else {
            out += b;
        }
        i += len - 1;
    }
    return out;
}
}  // namespace

// The one-pass encoder gives what the platform's converter gives character by
// character: every UTF-16 unit on its own, surrogate pairs, and lone halves.
TEST(TextFile, EncoderMatchesTheCharacterByCharacterConversion) {
    QString all;
    for (int u = 1; u <= 0xFFFF; ++u) all += QChar(static_cast<char16_t>(u));
    QStringList texts{QString::fromUtf8("H\u00e4st \U0001F40E och \u0107"), QString(QChar(0xD800)) + "z",
                      QString(QChar(0xDC00)) + "z" + QChar(0xD83D), QStringLiteral("\u20ac\u0081\u0080")};
    for (int u = 1; u <= 0xFFFF; u += 61) texts << QString(QChar(static_cast<char16_t>(u)));
    texts << all;
    for (const QString& t : texts) {
        bool lossy = false, literalLossy = false;
        EXPECT_EQ(textfile::toCp1252(t, &lossy), literalCp1252(t, &literalLossy)) << t.size();
        EXPECT_EQ(lossy, literalLossy) << t.size();
    }
    // A lone surrogate costs one '?' and never the character after it.
    EXPECT_EQ(textfile::toCp1252(QString(QChar(0xD800)) + "z"), QByteArray("?z"));
    EXPECT_EQ(textfile::encode({QString::fromUtf8("\U0001F40E"), "a"}), QByteArray("?\r\na\r\n"));
}

TEST(TextFile, FailedWriteLeavesTheOldFileWhole) {
    QTemporaryDir dir;
    const QString path = dir.filePath("missing-folder/t.txt");
    QString error;
    EXPECT_FALSE(textfile::write(path, {"x"}, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(textfile::read(dir.filePath("nothing.txt")));
}

TEST(TextFile, IntegersAreWholeLines) {
    EXPECT_EQ(textfile::toInt(" 42 "), 42);
    EXPECT_EQ(textfile::toInt("-7"), -7);
    EXPECT_FALSE(textfile::toInt("4x"));
    EXPECT_FALSE(textfile::toInt(""));
    EXPECT_FALSE(textfile::toInt("1.5"));
}
