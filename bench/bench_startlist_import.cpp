// Parsing one pasted game page, from its text to the start list.

#include "startlist/PastedPageImport.h"

#include <QFile>
#include <QFileInfo>
#include <benchmark/benchmark.h>

namespace {
QString page(const char* name) {
    // The fixtures of the tests, found beside this source file.
    QFile f(QFileInfo(QString::fromUtf8(__FILE__)).absolutePath() + QStringLiteral("/../tests/fixtures/startlist/") +
            QString::fromLatin1(name));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

void parse(benchmark::State& state, const char* file) {
    const QString text = page(file);
    if (text.isEmpty()) {
        state.SkipWithError("fixture missing");
        return;
    }
    for (auto _ : state) {
        startlist::PageParseResult r = startlist::ParsePastedGamePage(text);
        benchmark::DoNotOptimize(r);
    }
}
}  // namespace

BENCHMARK_CAPTURE(parse, chrome_popular, "chrome_popular.txt")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(parse, chrome_detailed, "chrome_detailed.txt")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(parse, firefox, "firefox.txt")->Unit(benchmark::kMicrosecond);
