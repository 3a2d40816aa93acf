// Linked into every benchmark: its models start with the whole-system
// routines, as the program's do.
#include "system/SystemRoutines.h"

namespace {
const bool installed = (InstallSystemRoutines(), true);
}  // namespace
