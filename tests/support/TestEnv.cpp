/*
 * Helpers for tests that touch files. ScopedDataFolder points LOCALAPPDATA at its own folder for
 * as long as it lives. Bytes are read and written, fixtures are found under QUOREL_FIXTURES, and
 * PDFs are read through the pdfinfo and pdftotext tools.
 */
#include "TestEnv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

// Recording whether the variable was set separates "unset" from "set to empty", so the destructor
// can restore the exact earlier state.
ScopedDataFolder::ScopedDataFolder() : hadPrevious_(qEnvironmentVariableIsSet("LOCALAPPDATA")) {
    previous_ = qgetenv("LOCALAPPDATA");
    qputenv("LOCALAPPDATA", dir_.path().toLocal8Bit());
}

ScopedDataFolder::~ScopedDataFolder() {
    if (hadPrevious_) qputenv("LOCALAPPDATA", previous_);
    else qunsetenv("LOCALAPPDATA");
}

QByteArray readBytes(const QString& path) {
    QFile f(path);
    // A file that cannot be opened reads as an empty array, the same as an empty file.
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    // Parent folders are made first; a failed open writes nothing and reports nothing.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) f.write(bytes);
}

QString fixturePath(const QString& name) { return QStringLiteral(QUOREL_FIXTURES "/") + name; }

QString startListFixture(const QString& file) { return QString::fromUtf8(readBytes(fixturePath(QStringLiteral("startlist/") + file))); }

QString pdfInfo(const QString& pdf, const QString& field) {
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdf});
    // The wait lasts up to 30 s. If the tool is missing or fails, the output is empty and the
    // result is empty too.
    p.waitForFinished(30000);
    const QString prefix = field + QLatin1Char(':');
    for (const QString& l : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (l.startsWith(prefix)) return l.mid(prefix.size()).simplified();
    return {};
}

QStringList pdfLines(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    QStringList lines;
    for (const QString& l : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (!l.trimmed().isEmpty()) lines << l.simplified();
    return lines;
}
