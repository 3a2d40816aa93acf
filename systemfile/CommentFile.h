#pragma once
// The comment window's files: the comment itself (".kom", the text exactly
// as typed, no line break after its last line) and its font ("inst.kmo" in
// the data folder, six lines).

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

class Model;

namespace comment {

inline const QString kFontFile = QStringLiteral("inst.kmo");
inline const QString kExtension = QStringLiteral(".kom");

// The comment's encoding: Windows-1252 unless it was read from a file that
// began with a UTF-8 or UTF-16 byte-order mark, which later saves keep.
enum class Encoding { Cp1252, Utf8, Utf16LE, Utf16BE };

struct Font {
    QString family = QStringLiteral("Arial");
    int pointSize = 8;
    bool bold = false, italic = false, underline = false, strikeOut = false;
    bool operator==(const Font&) const = default;
};

// The font file's six lines.
QStringList FontLines(const Font& f);
// Reads the six lines into `f` in their order: name, size (an integer within
// 1..200), then the four styles (set only by their exact positive word).
// A fault (too few lines, a size that is no such integer) leaves the size at
// 10 and what was read before it; false then.
bool ReadFontLines(const QStringList& lines, Font& f);

// The comment as bytes: the lines joined by CR LF, none after the last, in
// the encoding and with its mark.
QByteArray Encode(const QString& text, Encoding e);
// A file's bytes as text with '\n' between the lines (CR LF, LF or CR in the
// file), and the encoding its mark names.
struct Decoded {
    QString text;
    Encoding encoding = Encoding::Cp1252;
};
Decoded Decode(const QByteArray& bytes);

// "Spara": asks for a ".kom" name (with the overwrite question), writes the
// comment and then the font file. False when nothing was written; a failed
// write says "Ställ in admin.rättigheter först.".
bool SaveComment(Model& m, const QString& text, Encoding e, const Font& font);

// "Hämta": the font file when it exists (into `font`; *fontRead says whether
// it was there), then a ".kom" file; the comment read, or nullopt when the
// dialog was cancelled, the file is missing ("Filen ... finns ej.") or could
// not be read.
std::optional<Decoded> FetchComment(Model& m, Font& font, bool* fontRead = nullptr);

}  // namespace comment
