#include "reduction/ConditionalBuilder.h"

#include "model/Model.h"

void BuildSystemWithRowConditions(Model& m, const BuildProgress&) { m.notify(Model::Results); }
