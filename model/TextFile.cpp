#include "model/TextFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#include <algorithm>
#include <chrono>
#include <cstring>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QDateTime>
#endif

namespace textfile {

QString fromCp1252(const QByteArray& bytes) {
    QStringDecoder decoder("windows-1252");
    return decoder.decode(bytes);
}

namespace {

// The code page as one table, built once from the platform's decoder so that
// encoding is the exact inverse of decoding: bytes 0x80..0x9F stand for the
// characters listed here, every other byte for the character of its own number.
class Cp1252Encoder {
public:
    Cp1252Encoder() {
        QByteArray block;
        for (int b = 0x80; b < 0xA0; ++b) block.append(static_cast<char>(b));
        const QString chars = fromCp1252(block);
        Q_ASSERT(chars.size() == 32);
        for (int i = 0; i < 32 && i < chars.size(); ++i) high_[i] = chars[i].unicode();
    }

    // Appends the text's bytes; a character outside the code page (a
    // surrogate pair counts as one) becomes '?' and sets *lossy.
    void append(QByteArray& out, QStringView text, bool* lossy) const {
        const qsizetype n = text.size();
        for (qsizetype i = 0; i < n; ++i) {
            const char16_t u = text[i].unicode();
            if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
                out.append(static_cast<char>(u));
                continue;
            }
            const int b = highByte(u);
            if (b >= 0) {
                out.append(static_cast<char>(b));
                continue;
            }
            if (QChar::isHighSurrogate(u) && i + 1 < n && text[i + 1].isLowSurrogate()) ++i;
            out.append('?');
            *lossy = true;
        }
    }

private:
    int highByte(char16_t u) const {
        for (int i = 0; i < 32; ++i)
            if (high_[i] == u) return 0x80 + i;
        return -1;
    }
    char16_t high_[32] = {};
};

const Cp1252Encoder& encoder() {
    static const Cp1252Encoder e;
    return e;
}

}  // namespace

QByteArray toCp1252(const QString& text, bool* lossy) {
    QByteArray out;
    out.reserve(text.size());
    bool l = false;
    encoder().append(out, text, &l);
    if (lossy) *lossy = l;
    return out;
}

QByteArray encode(const QStringList& lines, bool* lossy) {
    qsizetype size = 0;
    for (const QString& line : lines) size += line.size() + 2;
    QByteArray out;
    out.reserve(size);
    const Cp1252Encoder& e = encoder();
    bool l = false;
    for (const QString& line : lines) {
        e.append(out, line, &l);
        out.append("\r\n", 2);
    }
    if (lossy) *lossy = l;
    return out;
}

QStringList decode(const QByteArray& bytes) { return splitLines(fromCp1252(bytes)); }

QStringList splitLines(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype nl = text.indexOf(QLatin1Char('\n'), start);
        if (nl < 0) {
            lines << text.mid(start);
            break;
        }
        qsizetype end = nl;
        if (end > start && text[end - 1] == QLatin1Char('\r')) --end;
        lines << text.mid(start, end - start);
        start = nl + 1;
    }
    return lines;
}

namespace {

const QString kNotRegular = QStringLiteral("ingen vanlig fil");

QString tooLarge(qint64 bound) { return QStringLiteral("filen är större än %1 byte").arg(bound); }

// Opens a regular file for reading. On Unix the file is opened without
// waiting and asked again through its handle, so that a pipe put in its place
// after the first look cannot block the open.
bool openRegular(QFile& f, const QString& path, QString* error) {
    auto fail = [error](const QString& why) {
        if (error) *error = why;
        return false;
    };
    const QFileInfo info(path);
    if (!info.exists()) return fail(QStringLiteral("filen finns ej"));
    if (!info.isFile()) return fail(kNotRegular);
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return fail(QString::fromLocal8Bit(std::strerror(errno)));
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return fail(kNotRegular);
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return fail(f.errorString());
    }
    return true;
#else
    if (!f.open(QIODevice::ReadOnly)) return fail(f.errorString());
    return true;
#endif
}

}  // namespace

namespace {

const QString kChanged = QStringLiteral("filen ändrades medan den lästes");
const QString kNoStamp = QStringLiteral("filens uppgifter kunde inte läsas");

// A file changed this recently may be in the middle of a rewrite that its
// stamp does not show yet.
constexpr qint64 kRecentNs = 2'000'000'000;

std::function<void(const QString&)>& betweenReads() {
    static std::function<void(const QString&)> hook;
    return hook;
}

std::function<std::optional<Stamp>(const std::optional<Stamp>&)>& stampHook() {
    static std::function<std::optional<Stamp>(const std::optional<Stamp>&)> hook;
    return hook;
}

std::optional<Stamp> hooked(const std::optional<Stamp>& found) { return stampHook() ? stampHook()(found) : found; }

// An in-place rewrite changes the size or the times, a file put in the
// path's place the inode. The change time is kept besides the modification
// time, since tools that copy a file's times (cp -p, rsync -t) set the
// modification time back to what it was.
#ifdef Q_OS_UNIX
Stamp stampOf(const struct stat& st) {
    return {st.st_size, qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec,
            qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec, quint64(st.st_ino), quint64(st.st_dev)};
}
#endif

// The file the path names now; nullopt when there is none.
std::optional<Stamp> stampOfPath(const QString& path) {
#ifdef Q_OS_UNIX
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return hooked(std::nullopt);
    return hooked(stampOf(st));
#else
    const QFileInfo info(path);
    if (!info.exists()) return hooked(std::nullopt);
    return hooked(Stamp{info.size(), info.lastModified().toMSecsSinceEpoch() * 1000000,
                        info.metadataChangeTime().toMSecsSinceEpoch() * 1000000});
#endif
}

// The open file, whatever the path names meanwhile.
std::optional<Stamp> stampOfOpen(const QFile& f) {
#ifdef Q_OS_UNIX
    struct stat st;
    if (::fstat(f.handle(), &st) != 0) return hooked(std::nullopt);
    return hooked(stampOf(st));
#else
    return stampOfPath(f.fileName());
#endif
}

bool changedRecently(const Stamp& s) {
    const qint64 now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
    return s.changed > now - kRecentNs;
}

enum class Outcome { Read, Changed, Failed };

// One reading of the file; Changed when its stamp moved between the open
// and the end, so that the bytes could be a mix of two contents. *recent
// tells whether a Read file changed so lately that its stamp may not show it.
Outcome readOnce(const QString& path, qint64 bound, QByteArray& bytes, bool* recent, QString* error) {
    auto fail = [error](const QString& why) {
        if (error) *error = why;
        return Outcome::Failed;
    };
    QFile f(path);
    if (!openRegular(f, path, error)) return Outcome::Failed;
    const std::optional<Stamp> before = stampOfOpen(f);
    if (!before) return fail(kNoStamp);
    const qint64 size = f.size();
    if (size > bound) return fail(tooLarge(bound));
    // Read in pieces up to one byte past the bound, whatever size() said: the
    // file may grow while it is read.
    bytes.clear();
    bytes.reserve(static_cast<qsizetype>(size) + 1);
    char piece[64 * 1024];
    for (;;) {
        const qint64 want = std::min<qint64>(sizeof piece, bound + 1 - bytes.size());
        const qint64 got = f.read(piece, want);
        if (got < 0) return fail(f.errorString());
        if (got == 0) break;
        bytes.append(piece, static_cast<qsizetype>(got));
        if (bytes.size() > bound) return fail(tooLarge(bound));
        if (betweenReads()) betweenReads()(path);
    }
    const std::optional<Stamp> after = stampOfOpen(f);
    if (!after) return fail(kNoStamp);
    if (*after != *before || after->size != bytes.size()) return Outcome::Changed;
    // A file renamed into the path's place meanwhile is the newer content.
    // A path that names nothing now keeps what was read: that was whole.
    const std::optional<Stamp> now = stampOfPath(path);
    if (now && (now->inode != before->inode || now->device != before->device)) return Outcome::Changed;
    *recent = changedRecently(*after);
    return Outcome::Read;
}

}  // namespace

std::optional<QByteArray> readBytes(const QString& path, qint64 bound, QString* error) {
    // The last reading whose stamp held, of a file changed so lately that it
    // is taken only when the next reading gives the same bytes.
    std::optional<QByteArray> unconfirmed;
    // A stamp that moved, or two readings that differ, is one change; the
    // file is read on after the first and refused at the second.
    int changes = 0;
    while (changes < 2) {
        QByteArray bytes;
        bool recent = false;
        switch (readOnce(path, bound, bytes, &recent, error)) {
        case Outcome::Failed: return std::nullopt;
        case Outcome::Changed:
            unconfirmed.reset();
            ++changes;
            break;
        case Outcome::Read:
            if (unconfirmed ? *unconfirmed == bytes : !recent) return bytes;
            if (unconfirmed) ++changes;
            unconfirmed = std::move(bytes);
            break;
        }
    }
    if (error) *error = kChanged;
    return std::nullopt;
}

void setBetweenReadsHook(std::function<void(const QString& path)> hook) { betweenReads() = std::move(hook); }

void setStampHook(std::function<std::optional<Stamp>(const std::optional<Stamp>& found)> hook) {
    stampHook() = std::move(hook);
}

std::optional<QStringList> read(const QString& path, QString* error, qint64 bound) {
    const std::optional<QByteArray> bytes = readBytes(path, bound, error);
    if (!bytes) return std::nullopt;
    return decode(*bytes);
}

bool writeBytes(const QString& path, const QByteArray& bytes, QString* error) {
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) {
        if (error) *error = f.errorString();
        return false;
    }
    // commit() does not tell whether the last flush of its write buffer
    // failed (a full disk): flush and sync here, where a failure is seen, and
    // cancel so that the temporary is removed and the old file stays.
    bool written = f.write(bytes) == bytes.size() && f.flush();
    QString failure = f.errorString();
#ifdef Q_OS_UNIX
    if (written && ::fsync(f.handle()) != 0 && errno != EINVAL && errno != ENOTSUP) {
        written = false;
        failure = QString::fromLocal8Bit(std::strerror(errno));
    }
#endif
    if (!written) {
        if (error) *error = failure;
        f.cancelWriting();
        f.commit();  // removes the temporary
        return false;
    }
    if (!f.commit()) {
        if (error) *error = f.errorString();
        return false;
    }
    return true;
}

bool write(const QString& path, const QStringList& lines, QString* error) { return writeBytes(path, encode(lines), error); }

bool writeText(const QString& path, const QString& text, QString* error) {
    QString crlf = text;
    crlf.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    crlf.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return writeBytes(path, toCp1252(crlf), error);
}

std::optional<int> toInt(const QString& line) {
    bool ok = false;
    const int v = line.trimmed().toInt(&ok, 10);
    if (!ok) return std::nullopt;
    return v;
}

}  // namespace textfile
