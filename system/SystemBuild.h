#pragma once
// The main window's build, save and load commands.
#include <QString>

#include "model/SystemRoutines.h"  // kMsgMarkEveryLeg

class Model;

// Chooses the builder by the four condition switches and shows the row count,
// the price and the system's shares (share grid, chart, smart-reduction
// window), whichever button asked for the build. A build that stores no
// system shows the rows stored, none, at their price.
void BuildSystem(Model& m);

// Asks before discarding single rows; returns false when the user says No.
bool ConfirmAndBuildSystem(Model& m);

// "Flerkupongsystem".
void BuildMultiCouponSystemCommand(Model& m);

// "Smart reducering": returns true when the smart-reduction window is to open.
bool PrepareSmartReduction(Model& m);

// "Spara system".
void SaveSystemCommand(Model& m);

// "Hämta system", first step: offers to save a system that is not saved (a
// bound of "Gruppvillkor" typed stays typed; a load then drops it).
// False when the user chose to save and the save was cancelled or failed:
// the load then does not go on, so the unsaved system is not lost. Otherwise
// the load (LoadSystemFile) follows, under the hourglass.
bool OfferToSaveBeforeLoad(Model& m);
