#pragma once
// The program's text files: Windows-1252, CR LF after every line, no BOM,
// read whole and written whole.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace textfile {

// Encodes lines as the file's bytes. A character outside the code page is
// written as '?' and reported through *lossy.
QByteArray encode(const QStringList& lines, bool* lossy = nullptr);
// Decodes a file's bytes into lines. CR LF ends a line; a bare LF is accepted
// too. A last line without an ending still counts.
QStringList decode(const QByteArray& bytes);

// Splits decoded text into lines as decode() does.
QStringList splitLines(const QString& text);

QString fromCp1252(const QByteArray& bytes);
QByteArray toCp1252(const QString& text, bool* lossy = nullptr);

// The most a text file of the program is read to, far above anything it
// writes: a device or a runaway file would otherwise be read until memory ran
// out.
inline constexpr qint64 kReadBound = 4 * 1024 * 1024;

// Reads a whole file's bytes, the one way every reader of the program reads.
// Nothing but a regular file (after following links) is opened: a pipe would
// wait for a writer for ever and a device has no end. A file of more than
// `bound` bytes is refused, also when it grows while it is read. A file that
// another program changes while it is read (cut and written again in place)
// could give the start of the old content and the rest of the new: it is
// read once more, and refused when it changed again. A file changed within
// the last two seconds (or stamped in the future) is read twice and taken
// only when both readings agree, since a file system's clock may be too
// coarse for its stamp to show a rewrite. nullopt on any failure (*error
// says why).
std::optional<QByteArray> readBytes(const QString& path, qint64 bound = kReadBound, QString* error = nullptr);
// Tests only: called with the path after every piece readBytes() has read
// and before the next, so that a test can change the file in between. An
// empty function (the default) calls nothing.
void setBetweenReadsHook(std::function<void(const QString& path)> hook);

// What tells one content of a file from another without reading it. Times
// are nanoseconds since the epoch.
struct Stamp {
    qint64 size = 0;
    qint64 modified = 0;
    qint64 changed = 0;
    quint64 inode = 0;
    quint64 device = 0;
    bool operator==(const Stamp&) const = default;
};
// Tests only: stands in for every stamp readBytes() takes, of the open file
// and of what the path names, given the one found (nullopt when none could
// be taken), so that a test can age a file or keep its stamp still while it
// rewrites it. An empty function (the default) keeps the stamps found.
void setStampHook(std::function<std::optional<Stamp>(const std::optional<Stamp>& found)> hook);
// Reads a whole text file through readBytes() and decodes it.
std::optional<QStringList> read(const QString& path, QString* error = nullptr, qint64 bound = kReadBound);
// Writes a whole file through a temporary so that a failed write never leaves
// a half-written file: true only once every byte is on the disk and the
// temporary has taken the file's place. On failure the old file is as it was,
// no temporary is left, and *error says why.
bool write(const QString& path, const QStringList& lines, QString* error = nullptr);
// The same for bytes already encoded.
bool writeBytes(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// Writes a text whose lines are separated by CR LF, with no line ending after
// the last one (a memo's text as it stands), through a temporary like write().
bool writeText(const QString& path, const QString& text, QString* error = nullptr);

// Parses a whole line as a decimal integer (blanks around it allowed).
std::optional<int> toInt(const QString& line);

}  // namespace textfile
