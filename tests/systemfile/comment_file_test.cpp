// The comment file's bytes: a file that begins with a byte-order mark reads
// as its text and saves back byte for byte, a mark repeated inside the text
// included.

#include "systemfile/CommentFile.h"

#include <gtest/gtest.h>

namespace {

struct MarkedCase {
    const char* name;
    QByteArray bytes;
    comment::Encoding encoding;
    QString text;
};

TEST(CommentFile, AMarkedFileReadsAndSavesBackByteForByte) {
    const QString zwnbsp(QChar(0xFEFF));
    const MarkedCase cases[] = {
        {"utf-8", QByteArray("\xEF\xBB\xBF") + QStringLiteral("ł\r\nå").toUtf8(), comment::Encoding::Utf8,
         QStringLiteral("ł\nå")},
        {"utf-8, mark twice", QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF" "a"), comment::Encoding::Utf8, zwnbsp + QLatin1Char('a')},
        {"utf-16le, mark twice", QByteArray("\xFF\xFE\xFF\xFE" "a\0\r\0\n\0b\0", 12), comment::Encoding::Utf16LE,
         zwnbsp + QStringLiteral("a\nb")},
        {"utf-16be, mark twice", QByteArray("\xFE\xFF\xFE\xFF\0a", 6), comment::Encoding::Utf16BE, zwnbsp + QLatin1Char('a')},
    };
    for (const MarkedCase& c : cases) {
        const comment::Decoded d = comment::Decode(c.bytes);
        EXPECT_EQ(d.encoding, c.encoding) << c.name;
        EXPECT_EQ(d.text, c.text) << c.name;
        EXPECT_EQ(comment::Encode(d.text, d.encoding), c.bytes) << c.name;
    }
}

}  // namespace
