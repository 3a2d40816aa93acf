/*
 * Runs any bytes through the checking reader, and an accepted system must encode, read back and
 * encode again to the same bytes, or the process aborts. Accepted systems with few enough full
 * rows are then applied to one long-lived model and restored, the way a user's load runs.
 */
#include "systemfile/SystemFileFuzz.h"

#include "model/Model.h"
#include "systemfile/SystemFileApply.h"
#include "systemfile/SystemFileFormat.h"
#include "systemfile/SystemFileRestore.h"

#include <cstdlib>

int FuzzSystemFileReader(const uint8_t* data, size_t size) {
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<SystemFileData> d = systemfile::ParseSystemFile(bytes);
    if (!d) return 0;
    const QByteArray written = systemfile::EncodeSystemFile(*d);
    const std::optional<SystemFileData> again = systemfile::ParseSystemFile(written);
    // The second encoding is compared with the first encoding, not with the input, because
    // accepted input may still differ from what the writer produces.
    if (!again || systemfile::EncodeSystemFile(*again) != written) std::abort();

    // Loading: only systems whose rebuild stays small, so each input runs fast.
    int64_t rows = 1;
    // The full row count is the product over legs 1 to 7 of the horses with a nonzero mark in
    // b[0]. For example, three marked horses in every leg give 3^7 = 2187 rows and are loaded,
    // while five in every leg give 78125 rows and are skipped.
    for (int leg = 1; leg <= 7; ++leg) {
        int ranked = 0;
        for (int h = 1; h <= 15; ++h) ranked += d->horseRanks[leg].b[0][h] != 0;
        rows *= ranked;
    }
    if (rows > 20000) return 0;
    // The model is created once and never deleted, so each input is loaded on top of the state
    // left by the inputs before it.
    static Model* model = new Model;
    Model::Batch batch(*model);
    systemfile::ApplySystemFile(*model, *d);
    systemfile::RestoreAfterLoad(*model, *d);
    return 0;
}
