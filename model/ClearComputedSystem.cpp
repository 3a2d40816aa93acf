/*
 * Forwards the clear to the hook installed in the model and throws logic_error when none is
 * installed.
 */
#include "model/ClearComputedSystem.h"

#include "model/Model.h"

#include <stdexcept>

// One instance for the whole program, built on the first call.
SystemRoutines& SystemRoutines::installed() {
    static SystemRoutines routines;
    return routines;
}

void ClearComputedSystem(Model& m) {
    if (!m.systemRoutines.clearComputedSystem)
        throw std::logic_error("ClearComputedSystem: no whole-system routines installed (InstallSystemRoutines)");
    m.systemRoutines.clearComputedSystem(m);
}
