// Every fuzz target's seeds (the test fixtures named in fuzz/targets.txt and
// fuzz/seeds/<target>/) and every input a fuzz run once found
// (fuzz/regressions/<target>/) go through the target's entry function, as
// the fuzzer runs it. An input that breaks a reader's promise aborts this
// program, so a crash once found stays fixed.

#include "fuzz/FuzzTargets.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <gtest/gtest.h>

#include <map>

namespace {

const QString kRoot = QStringLiteral(QUOREL_SOURCE_DIR);

// fuzz/targets.txt: target name -> its fixture globs.
std::map<QString, QStringList> manifest(QStringList* order = nullptr) {
    std::map<QString, QStringList> out;
    QFile f(kRoot + QStringLiteral("/fuzz/targets.txt"));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return out;
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const QString name = words.takeFirst();
        if (order) *order << name;
        out[name] = words;
    }
    return out;
}

// The files a glob names; the pattern may only be in the last part.
QStringList filesOf(const QString& glob) {
    const QFileInfo info(kRoot + QLatin1Char('/') + glob);
    QStringList files;
    for (const QFileInfo& f : QDir(info.path()).entryInfoList({info.fileName()}, QDir::Files, QDir::Name))
        files << f.filePath();
    return files;
}

QStringList inputsOf(const QString& target) {
    QStringList files;
    const std::map<QString, QStringList> all = manifest();
    if (const auto it = all.find(target); it != all.end())
        for (const QString& glob : it->second) files << filesOf(glob);
    files << filesOf(QStringLiteral("fuzz/seeds/%1/*").arg(target));
    files << filesOf(QStringLiteral("fuzz/regressions/%1/*").arg(target));
    return files;
}

}  // namespace

TEST(FuzzReplay, EveryTargetIsListedOnceInTheManifest) {
    QStringList listed;
    manifest(&listed);
    QStringList built;
    for (const fuzz::Target& t : fuzz::targets()) built << QString::fromLatin1(t.name);
    EXPECT_EQ(listed, built);
}

class Replay : public testing::TestWithParam<const char*> {};

TEST_P(Replay, SeedsAndFoundCrashesPass) {
    const fuzz::Entry entry = fuzz::entryNamed(GetParam());
    ASSERT_NE(entry, nullptr);
    const QStringList files = inputsOf(QString::fromLatin1(GetParam()));
    ASSERT_FALSE(files.isEmpty()) << "no seeds for " << GetParam();
    for (const QString& path : files) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
        const QByteArray bytes = f.readAll();
        EXPECT_EQ(entry(reinterpret_cast<const uint8_t*>(bytes.constData()), static_cast<size_t>(bytes.size())), 0)
            << path.toStdString();
    }
    // The empty input, which every fuzz run tries first.
    EXPECT_EQ(entry(reinterpret_cast<const uint8_t*>(""), 0), 0);
}

INSTANTIATE_TEST_SUITE_P(Targets, Replay, testing::ValuesIn([] {
                             std::vector<const char*> names;
                             for (const fuzz::Target& t : fuzz::targets()) names.push_back(t.name);
                             return names;
                         }()),
                         [](const testing::TestParamInfo<const char*>& i) { return std::string(i.param); });
