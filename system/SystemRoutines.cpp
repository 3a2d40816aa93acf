#include "system/SystemRoutines.h"

#include "model/SystemRoutines.h"
#include "system/SystemBuild.h"

void InstallSystemRoutines() {
    SystemRoutines& r = SystemRoutines::installed();
    r.clearComputedSystem = wholesystem::ClearComputedSystem;
    r.confirmAndBuildSystem = ConfirmAndBuildSystem;
}
