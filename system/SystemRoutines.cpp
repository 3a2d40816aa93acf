/*
 * Fills the installed SystemRoutines hooks with this folder's routines, so the model's subsystems
 * reach them through the hooks without including this folder.
 */
#include "system/SystemRoutines.h"

#include "model/SystemRoutines.h"
#include "system/SystemBuild.h"
#include "systemfile/SystemFile.h"

void InstallSystemRoutines() {
    SystemRoutines& r = SystemRoutines::installed();
    r.clearComputedSystem = wholesystem::ClearComputedSystem;
    r.confirmAndBuildSystem = ConfirmAndBuildSystem;
    r.saveRoundWithSystem = SaveRoundWithSystem;
    r.showSystemOnShow = wholesystem::ShowSystemOnShow;
    r.emptyStaleResults = wholesystem::EmptyStaleResults;
}
