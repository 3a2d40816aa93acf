#pragma once
// The reader's side of the system file: a checked file's values into the model.

#include "systemfile/SystemFileData.h"

class Model;

namespace systemfile {

// Empties the system (ResetSystemBeforeLoad) and writes every value of the
// file into the table it belongs to, running the handlers that setting the
// switches, group boxes and bound edits would run. Values that follow from
// others (rank flags and counts, legs of the ABCD conditions, active counts)
// are taken from the loaded tables, not from the file's own copies.
// RestoreAfterLoad completes the load, the saved result included.
void ApplySystemFile(Model& m, const SystemFileData& d);

}  // namespace systemfile
