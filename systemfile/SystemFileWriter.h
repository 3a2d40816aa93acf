#pragma once
// The writer's side of the system file: what it takes from the model.

#include "systemfile/SystemFileData.h"

#include <QByteArray>

class Model;

namespace systemfile {

// The two values the writer sets in the model before it writes: no stored
// coupon count without a built system, and the game date and game code in
// their slots of the leg texts when a start list is held.
void PrepareModelForSave(Model& m);

// Everything the file holds, from the model as it stands.
SystemFileData CaptureSystemFile(const Model& m);

// PrepareModelForSave, CaptureSystemFile and the file's bytes.
QByteArray WriteSystemFile(Model& m);

}  // namespace systemfile
