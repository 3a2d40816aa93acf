#pragma once
// Helpers shared by the tests: a private data folder per test and fixtures.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// Points "LOCALAPPDATA" at a fresh temporary folder for the test's lifetime.
class ScopedDataFolder {
public:
    ScopedDataFolder();
    ~ScopedDataFolder();
    QString base() const { return dir_.path(); }
    // The program's data folder below it ("Quorel/RA75/").
    QString folder() const { return dir_.path() + QStringLiteral("/Quorel/RA75/"); }
    QString file(const QString& name) const { return folder() + name; }

private:
    QTemporaryDir dir_;
    QByteArray previous_;
    bool hadPrevious_;
};

QByteArray readBytes(const QString& path);
void writeBytes(const QString& path, const QByteArray& bytes);
// A file under tests/fixtures.
QString fixturePath(const QString& name);
// The text of a file under tests/fixtures/startlist: saved game pages as the
// clipboard holds them after a copy, and their expected tables (all UTF-8).
QString startListFixture(const QString& file);
// The non-empty lines of a PDF file's text as pdftotext lays it out, each
// with its blanks collapsed; empty when pdftotext is missing.
QStringList pdfLines(const QString& pdf);
// A field of pdfinfo's report on a PDF file ("Title", "Pages", "Page size"),
// its blanks collapsed; empty when pdfinfo is missing or the field is not there.
QString pdfInfo(const QString& pdf, const QString& field);
