#include "model/TextFile.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace textfile {

QString fromCp1252(const QByteArray& bytes) {
    QStringDecoder decoder("windows-1252");
    return decoder.decode(bytes);
}

QByteArray toCp1252(const QString& text, bool* lossy) {
    QStringEncoder encoder("windows-1252");
    QByteArray out = encoder.encode(text);
    if (!encoder.hasError()) {
        if (lossy) *lossy = false;
        return out;
    }
    // Encode character by character so that only the foreign ones become '?'.
    out.clear();
    for (qsizetype i = 0; i < text.size(); ++i) {
        qsizetype len = (text[i].isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
        QStringEncoder one("windows-1252");
        QByteArray b = one.encode(QStringView(text).mid(i, len));
        out += one.hasError() ? QByteArray("?") : b;
        i += len - 1;
    }
    if (lossy) *lossy = true;
    return out;
}

QByteArray encode(const QStringList& lines, bool* lossy) {
    QByteArray out;
    bool anyLoss = false;
    for (const QString& line : lines) {
        bool l = false;
        out += toCp1252(line, &l);
        out += "\r\n";
        anyLoss = anyLoss || l;
    }
    if (lossy) *lossy = anyLoss;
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

std::optional<QStringList> read(const QString& path, QString* error) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error) *error = f.errorString();
        return std::nullopt;
    }
    return decode(f.readAll());
}

bool write(const QString& path, const QStringList& lines, QString* error) {
    return writeBytes(path, encode(lines), error);
}

bool writeBytes(const QString& path, const QByteArray& bytes, QString* error) {
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) {
        if (error) *error = f.errorString();
        return false;
    }
    if (f.write(bytes) != bytes.size() || !f.commit()) {
        if (error) *error = f.errorString();
        return false;
    }
    return true;
}

std::optional<int> toInt(const QString& line) {
    bool ok = false;
    const int v = line.trimmed().toInt(&ok, 10);
    if (!ok) return std::nullopt;
    return v;
}

}  // namespace textfile
