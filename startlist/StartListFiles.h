#pragma once
// The start-list window's files: the own order (".odg"), the points of a
// points file (".str", lines 1..105 only), the spreadsheet export (".csv"),
// and the offsets of the per-leg windows ("lsh.txt", read only).

#include "model/UserFiles.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>

class Model;

namespace startlist {

using userfiles::withExtension;

// The 105 lines of an own-order file from DisplayOrder, leg by leg.
QStringList OwnOrderLines(const Model& m);
// The order in the lines of an own-order file, [leg][row]; nullopt unless the
// first 105 lines are integers and every leg is a permutation of 1..15.
std::optional<std::array<std::array<int32_t, 16>, 8>> ParseOwnOrder(const QStringList& lines);

// Points of lines 1..105 of a points file, [leg][start number]; nullopt when a
// line is missing or no integer (*badLine says which, 1-based).
std::optional<std::array<std::array<int32_t, 16>, 8>> ParsePointsLines(const QStringList& lines, int* badLine = nullptr);

// The lines of the CSV export (quotes inside a cell are doubled).
QStringList StartListCsvLines(const Model& m);

using userfiles::kMsgAdminRights;
inline const QString kMsgLoadStartListFirst = QStringLiteral("Läs in startlistan först!");

}  // namespace startlist

// "Spara" under "Rank": the own order to a file chosen by the user.
void SaveOwnOrderFile(Model& m);
// "Hämta" under "Rank": an own order from a file; true when one was taken.
// `rememberedPath` is the dialog's file name, kept for the next time.
bool LoadOwnOrderFile(Model& m, QString* rememberedPath = nullptr);

// Whether the horses' points are held: the "Poäng" box is enabled exactly
// then, and a box that goes disabled is unticked with it.
void SetPointsPresent(Model& m, bool present);

enum class PointsReadResult { Cancelled, Missing, Bad, Read };
// "Hämta" beside "Poäng": the points of a points file into HorsePoints, all or
// nothing; only a whole read marks the points present.
PointsReadResult ReadPointsFile(Model& m, QString* rememberedPath = nullptr);

// "csv": the start list as a spreadsheet file.
void ExportStartListCsv(Model& m);

// "lsh.txt" at start-up: the two offsets of the per-leg windows.
void ReadStartListWindowOffsets(Model& m);
