#include "ranking/AbcdList.h"

#include "model/Model.h"

void InitAbcdList(Model& m) { m.notify(Model::AbcdList); }
