#pragma once
// What a load does around the values it reads: empties the system first,
// recounts what the file does not hold, rebuilds the system with the builder
// that built it and repaints every window.

#include "systemfile/SystemFileData.h"

class Model;

namespace systemfile {

// Empties what the file restores: payout interval, rank marks, winner counts,
// ABCD conditions and class exclusions, and the built system.
void ResetSystemBeforeLoad(Model& m);

// The combination table's filter planes and the counts that follow from the
// loaded tables: rows per combination and class, winner counts, exclusions,
// ABCD conditions, the full system's rows and the rows left.
void RecountCombinationRows(Model& m);
void ApplyLoadedWinnerCounts(Model& m);
void ApplyLoadedClassExclusions(Model& m);
void ApplyLoadedAbcdConditions(Model& m);

// The reserve-mode letter and the reserve window's next layout.
void ShowLoadedReserves(Model& m);

// After ApplySystemFile: the recounts, the checks of the stored totals, the
// coupon list, the rebuild with the same builder (keeping the coupon
// selection), the saved result once the rows are back, the repack of single
// rows when the file says so, and the closing refresh of every window.
void RestoreAfterLoad(Model& m, const SystemFileData& d);

}  // namespace systemfile
