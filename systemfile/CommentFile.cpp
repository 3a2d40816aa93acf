/*
 * Reads and writes the comment window's two files: the comment text in one of four encodings, and
 * the six-line font file in the data folder. A save writes the comment first, then the font; a
 * fetch reads the font first, then asks for the comment. Encode writes CR LF for each '\n', and
 * Decode turns CR LF or a lone CR back into '\n'.
 */
#include "systemfile/CommentFile.h"

#include "model/Model.h"
#include "model/TextFile.h"
#include "model/UserDialogs.h"
#include "model/UserFiles.h"

#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>

namespace comment {

namespace {

const QString kFilter = QStringLiteral("Kommentar (*.kom)");

// The path depends on DataFolder alone, so every comment shares one font file.
QString fontPath(const Model& m) { return m.DataFolder + kFontFile; }

}  // namespace

QStringList FontLines(const Font& f) {
    return {f.family,
            QString::number(f.pointSize),
            f.bold ? QStringLiteral("Fet") : QStringLiteral("ejFet"),
            f.italic ? QStringLiteral("Kursiv") : QStringLiteral("ejKursiv"),
            f.underline ? QStringLiteral("Understruken") : QStringLiteral("ejUnderstruken"),
            f.strikeOut ? QStringLiteral("Genomstruken") : QStringLiteral("ejGenomstruken")};
}

bool ReadFontLines(const QStringList& lines, Font& f) {
    // Every failure sets the size to 10 and returns false, even after a valid size was already
    // read.
    auto fail = [&f] {
        f.pointSize = 10;
        return false;
    };
    if (lines.isEmpty()) return fail();
    f.family = lines[0];
    if (lines.size() < 2) return fail();
    bool ok = false;
    const int size = lines[1].toInt(&ok, 10);
    // For example, "12" gives 12, while "0", "201" or "12pt" fail.
    if (!ok || size < 1 || size > 200) return fail();
    f.pointSize = size;
    // The styles are cleared before they are read, so a file that stops early leaves them off
    // rather than keeping the earlier values.
    f.bold = f.italic = f.underline = f.strikeOut = false;
    if (lines.size() < 3) return fail();
    f.bold = lines[2] == QLatin1String("Fet");
    if (lines.size() < 4) return fail();
    f.italic = lines[3] == QLatin1String("Kursiv");
    if (lines.size() < 5) return fail();
    f.underline = lines[4] == QLatin1String("Understruken");
    if (lines.size() < 6) return fail();
    f.strikeOut = lines[5] == QLatin1String("Genomstruken");
    return true;
}

QByteArray Encode(const QString& text, Encoding e) {
    QString crlf = text;
    // Each '\n' becomes CR LF; text with no final '\n' gets no trailing break.
    crlf.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    switch (e) {
    // The UTF-8 mark is prepended by hand, while the UTF-16 encoders write theirs through the
    // WriteBom flag.
    case Encoding::Utf8: return QByteArray("\xEF\xBB\xBF") + crlf.toUtf8();
    case Encoding::Utf16LE: {
        QStringEncoder enc(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
        return enc.encode(crlf);
    }
    case Encoding::Utf16BE: {
        QStringEncoder enc(QStringEncoder::Utf16BE, QStringEncoder::Flag::WriteBom);
        return enc.encode(crlf);
    }
    case Encoding::Cp1252: break;
    }
    return textfile::toCp1252(crlf);
}

Decoded Decode(const QByteArray& bytes) {
    Decoded d;
    QString text;
    // The decoders drop the mark themselves, and only the first one: a second
    // mark is a character of the text, which a save writes back.
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        d.encoding = Encoding::Utf8;
        QStringDecoder dec(QStringDecoder::Utf8);
        text = dec.decode(bytes);
    } else if (bytes.startsWith("\xFF\xFE")) {
        d.encoding = Encoding::Utf16LE;
        QStringDecoder dec(QStringDecoder::Utf16LE);
        text = dec.decode(bytes);
    } else if (bytes.startsWith("\xFE\xFF")) {
        d.encoding = Encoding::Utf16BE;
        QStringDecoder dec(QStringDecoder::Utf16BE);
        text = dec.decode(bytes);
    } else {
        // Without a mark, the bytes are taken as Windows-1252 and the encoding stays at its
        // default.
        text = textfile::fromCp1252(bytes);
    }
    // CR LF is replaced before a lone CR, so a CR LF pair becomes one '\n', not two.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    d.text = text;
    return d;
}

bool SaveComment(Model& m, const QString& text, Encoding e, const Font& font) {
    const QString chosen = m.dialogs().saveFileName({QStringLiteral("Spara kommentar"), kFilter, QString(), QString(), QString()});
    if (chosen.isEmpty()) return false;
    // The comment first (asking before an existing file is replaced), then its font.
    if (!userfiles::writeBytesAskingOverwrite(m, userfiles::withExtension(chosen, kExtension), Encode(text, e))) return false;
    // When the font write fails, the comment is already written, yet false is returned after the
    // admin-rights notice.
    if (!textfile::write(fontPath(m), FontLines(font))) {
        m.dialogs().notice(userfiles::kMsgAdminRights);
        return false;
    }
    return true;
}

std::optional<Decoded> FetchComment(Model& m, Font& font, bool* fontRead) {
    const bool hasFont = QFileInfo::exists(fontPath(m));
    if (fontRead) *fontRead = hasFont;
    if (hasFont) {
        const std::optional<QStringList> lines = textfile::read(fontPath(m));
        // A font file that cannot be read is parsed as no lines. That keeps the family and sets
        // the size to 10.
        ReadFontLines(lines ? *lines : QStringList(), font);
    }
    const QString chosen = m.dialogs().openFileName({QStringLiteral("Hämta kommentar"), kFilter, QString(), QString(), QString()});
    // The font is read before the dialog, so a cancel still leaves the file's font in font.
    if (chosen.isEmpty()) return std::nullopt;
    const QString path = userfiles::withExtension(chosen, kExtension);
    if (!QFileInfo::exists(path)) {
        m.dialogs().information(userfiles::missingFileText(path));
        return std::nullopt;
    }
    const std::optional<QByteArray> bytes = textfile::readBytes(path);
    if (!bytes) return std::nullopt;  // silent, as every other read failure
    return Decode(*bytes);
}

}  // namespace comment
