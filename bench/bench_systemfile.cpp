// Saving and loading a single-row system file of 99,999 and of 1,000,000 rows:
// the whole command without its dialogs (file written, file read, checked,
// applied, recounted and the rows packed into coupons again).

#include "model/Model.h"
#include "model/SystemOnShow.h"
#include "model/UserDialogs.h"
#include "reduction/CouponPacking.h"
#include "systemfile/SystemFile.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <random>

namespace {

// Answers every file dialog with one path and every question with Yes.
class FixedPath : public SilentDialogs {
public:
    explicit FixedPath(QString path) : path_(std::move(path)) {}
    bool question(const QString&) override { return true; }
    QString openFileName(const FileDialogRequest&) override { return path_; }
    QString saveFileName(const FileDialogRequest&) override { return path_; }

private:
    QString path_;
};

// Random single rows over a field of three ranked horses a leg, packed.
void fill(Model& m, int rows, bool packed) {
    std::mt19937 rng(5);
    std::uniform_int_distribution<int> horse(1, 15);
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 3; ++h) {
            auto& b = m.HorseRanks[leg].b;
            b[0][h] = static_cast<uint8_t>(h);
            b[h][h] = 1;
            b[h][0] = 1;
        }
    for (int r = 1; r <= rows; ++r) {
        m.RowTable.at(0, r) = 1;
        for (int leg = 1; leg <= 7; ++leg) m.RowTable.at(leg, r) = horse(rng);
    }
    m.RowTableHolds = Model::RowTableContent::SingleRows;
    ShownSystem s;
    s.RowCount = rows;
    s.SingleRowsPresent = 1;
    if (packed) PackRowsIntoCoupons(m, s);
    PutSystemOnShow(m, std::move(s));
}

void save(benchmark::State& state) {
    QTemporaryDir dir;
    FixedPath dialogs(dir.filePath(QStringLiteral("rows.V75")));
    Model m;
    m.setDialogs(&dialogs);
    fill(m, static_cast<int>(state.range(0)), state.range(1) != 0);
    for (auto _ : state) benchmark::DoNotOptimize(SaveSystemFile(m));
}

void load(benchmark::State& state) {
    QTemporaryDir dir;
    FixedPath dialogs(dir.filePath(QStringLiteral("rows.V75")));
    Model m;
    m.setDialogs(&dialogs);
    fill(m, static_cast<int>(state.range(0)), state.range(1) != 0);
    SaveSystemFile(m);
    for (auto _ : state) benchmark::DoNotOptimize(LoadSystemFile(m));
    if (m.singleRowCount() != state.range(0)) state.SkipWithError("the rows did not load");
}

}  // namespace

// Second argument: 1 when the rows were packed into coupons (the load packs them again).
BENCHMARK(save)->Args({99999, 1})->Args({1000000, 1})->Unit(benchmark::kMillisecond);
BENCHMARK(load)->Args({99999, 1})->Args({1000000, 1})->Args({99999, 0})->Args({1000000, 0})->Unit(benchmark::kMillisecond);
