#include "ranking/RankSetter.h"

#include "model/Model.h"
#include "ranking/RankRecount.h"

void SetRankLeg(Model& m, int leg) {
    if (leg < 1 || leg > 7) return;
    const int code = m.RankClickCode;
    const int g = code / 100;
    const int h = code - 100 * g;
    // Only the windows' own cells produce codes; anything else must never
    // reach the table as an index.
    if (g < 1 || g > 4 || h < 1 || h > 15) return;

    Model::Batch batch(m);
    m.ReserveRegroupPending[leg] = 1;

    auto& b = m.HorseRanks[leg].b;
    int a = b[0][h];
    if (a > 4) a = 0;  // a damaged rank byte counts as no rank

    if (a == g) {  // removal
        b[0][h] = 0;
        b[a][h] = 0;
        --b[a][0];
    } else {
        b[0][h] = static_cast<uint8_t>(g);
        b[g][h] = 1;
        ++b[g][0];
        if (a != 0) {  // move
            b[a][h] = 0;
            --b[a][0];
        }
    }
    m.notify(Model::Ranks);

    RecountRankState(m);
    CountRankedHorses(m);
}

void CountRankedHorses(Model& m) {
    int total = 0;
    for (int leg = 1; leg <= 7; ++leg)
        for (int g = 1; g <= 4; ++g) total += m.HorseRanks[leg].b[g][0];
    m.display.Antalkusar = QString::number(total);
    m.notify(Model::Ranks);
}
