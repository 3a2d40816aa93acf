#include "conditions/StartNumberConditions.h"

#include "model/Model.h"

void RefreshStartNumberConditions(Model& m) {
    m.notify(Model::Conditions);
}
