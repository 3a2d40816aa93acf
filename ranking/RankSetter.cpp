#include "ranking/RankSetter.h"

#include "model/Model.h"

void SetRankLeg(Model& m, int leg) {
    (void)leg;
    m.notify(Model::Ranks);
}
