#pragma once
// The routines that act on the whole system (discarding it, building it) live
// in system/, above the subsystems. The few that a subsystem must call reach
// it through these hooks, which every model holds, so that every include runs
// downward. InstallSystemRoutines (system/SystemRoutines.h) sets the hooks that
// each model made afterwards starts with: the program calls it once at
// start-up, before it makes its model, and every test program in its main.

#include "model/ResultStamps.h"

#include <QString>

#include <functional>

class Model;

struct SystemRoutines {
    std::function<void(Model&)> clearComputedSystem;    // ClearComputedSystem (model/ClearComputedSystem.h)
    std::function<bool(Model&)> confirmAndBuildSystem;  // ConfirmAndBuildSystem (system/SystemBuild.h)
    std::function<bool(Model&)> saveRoundWithSystem;    // "Spara omgången" (systemfile/SystemFile.h)
    // Draws every text of the system on show from it and empties what was
    // computed from another system; PutSystemOnShow and SystemGoes end with it.
    std::function<void(Model&)> showSystemOnShow;
    // Empties every result one of whose inputs no longer holds what it read
    // (model/ResultStamps.h); true when one went. The model calls it before
    // it sends a change.
    std::function<bool(Model&, StaleCheck)> emptyStaleResults;

    // What a model starts with.
    static SystemRoutines& installed();
};

// The notice of a build asked for before every leg has a marked horse.
inline const QString kMsgMarkEveryLeg = QStringLiteral("Markera först minst en häst i varje avdelning.");
