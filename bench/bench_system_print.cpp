// The system printout of a big system rendered to a PDF file: 5500 coupons of
// the conditioned store, and 99,999 single rows.

#include "model/Model.h"
#include "output/SystemPrint.h"

#include <QGuiApplication>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <random>

namespace {

// Every leg's fifteen horses get rank (h - 1) % 4 + 1, so ranks 1, 2 and 3 hold four horses each
// (rank 1 holds 1, 5, 9 and 13) and rank 4 holds three (4, 8 and 12). b[0][h] keeps the rank,
// b[rank][h] flags the horse, and b[rank][0] counts the horses of each rank.
void rankEveryHorse(Model& m) {
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h) {
            const int rank = (h - 1) % 4 + 1;
            m.HorseRanks[leg].b[0][h] = static_cast<uint8_t>(rank);
            m.HorseRanks[leg].b[rank][h] = 1;
            ++m.HorseRanks[leg].b[rank][0];
        }
}

// 5500 coupons of random horse masks, as the conditional build leaves them.
void couponSystem(Model& m) {
    rankEveryHorse(m);
    // A fixed seed makes every run build the same coupons.
    std::mt19937 rng(765);
    m.PlainCountUsed = 0;
    m.shown.CouponSystemBuilt = 1;
    m.RowTableHolds = Model::RowTableContent::CouponMasks;
    m.CouponListCount = 5500;
    int64_t rows = 0;
    for (int c = 1; c <= 5500; ++c) {
        int64_t product = 1;
        for (int leg = 1; leg <= 7; ++leg) {
            // rng() % 0x7FFF lies in 0..0x7FFE, so the mask lies in 1..0x7FFF: it is never zero,
            // every leg keeps at least one horse, and the coupon's product is at least 1.
            const int mask = static_cast<int>(rng() % 0x7FFF) + 1;
            m.RowTable.at(leg, c) = mask;
            // A coupon's row count is the product of its legs' horse counts. For example, masks
            // with 3, 2, 1, 1, 1, 1 and 1 bits give 6 rows.
            product *= __builtin_popcount(mask);
        }
        m.RowTable.at(0, c) = 1;
        m.AbcdCouponRows[c] = static_cast<int32_t>(std::min<int64_t>(product, INT32_MAX));
        m.CouponList[c] = c;
        m.CouponIncluded[c] = 1;
        // The total is summed in 64 bits because 5500 products can pass INT32_MAX. It is clamped
        // only where it is stored.
        rows += product;
    }
    m.shown.SystemRowCount = static_cast<int32_t>(std::min<int64_t>(rows, INT32_MAX));
    m.ReserveMode = 2;  // own order: every leg gets its reserves
}

void singleRows(Model& m) {
    rankEveryHorse(m);
    m.shown.SingleRowsPresent = 1;
    m.RowTableHolds = Model::RowTableContent::SingleRows;
    m.shown.RowCount = 99999;
    std::mt19937 rng(765);
    for (int r = 1; r <= 99999; ++r)
        for (int leg = 1; leg <= 7; ++leg) m.RowTable.at(leg, r) = static_cast<int32_t>(rng() % 15) + 1;
}

// The model is filled once. Each iteration then writes a fresh A4, 300 dpi PDF over the same file
// in the temporary directory, which is removed when the benchmark ends.
void printToPdf(benchmark::State& state, void (*setUp)(Model&)) {
    Model m;
    setUp(m);
    m.systemPrint.font = QFont(QStringLiteral("DejaVu Sans"), 8);
    QTemporaryDir dir;
    for (auto _ : state) {
        QPdfWriter pdf(dir.filePath(QStringLiteral("system.pdf")));
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setResolution(300);
        systemprint::DeviceTarget target([&pdf] { return &pdf; });
        // The benchmark is reported as failed when the printout does not come back as Printed.
        if (systemprint::PrintSystem(m, target) != systemprint::Outcome::Printed) state.SkipWithError("not printed");
    }
}

}  // namespace

// Each case runs exactly three iterations.
BENCHMARK_CAPTURE(printToPdf, coupons_5500, couponSystem)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(printToPdf, single_rows_99999, singleRows)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    // The variable is set before the QGuiApplication exists, so that the fonts and the PDF writer
    // work without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
