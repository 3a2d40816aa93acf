#include "model/Stake.h"

#include "model/Model.h"

void SetStakeOfRows(Model& m, int64_t rows) {
    if (m.GameType == QLatin1String("v75") || m.GameType.isEmpty()) {
        m.StakeKronor = static_cast<int32_t>(rows / 2);
        m.StakeHalfKrona = static_cast<int32_t>(rows % 2);
    } else if (m.GameType == QLatin1String("ra75")) {
        m.StakeKronor = static_cast<int32_t>(rows);
    }
}
