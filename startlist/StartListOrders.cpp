/*
 * Computes DisplayOrder for each ordering the start-list window offers and keeps Lordning naming
 * the current one. The share and points orders sort each leg by a key per start number through
 * SortLegDescending. Number order is the identity, and own order copies OwnOrder leg by leg. The
 * click handlers clear OwnOrderMode first. Each handler that changes DisplayOrder ends with
 * notify(StartList); LayOutOwnOrder and StartListFormCreate leave that to their caller.
 */
#include "startlist/StartListOrders.h"

#include "model/Model.h"

#include <utility>

namespace startlist {

LegOrder SortLegDescending(const LegKeys& key) {
    LegOrder order{};
    LegKeys k = key;
    for (int p = 1; p <= 15; ++p) order[p] = p;
    // Example with key 5 for horse 1, key 9 for horses 2 and 3, and 0 for the rest: i=1 swaps 1
    // and 2, giving 2,1,3; i=2 swaps 1 and 3, giving 2,3,1. The zeros stay in rows 4..15 in number
    // order.
    for (int i = 1; i <= 14; ++i)
        for (int j = i + 1; j <= 15; ++j)
            if (k[i] < k[j]) {
                std::swap(k[i], k[j]);
                std::swap(order[i], order[j]);
            }
    return order;
}

bool IsLegPermutation(const int32_t* row16) {
    bool seen[16] = {};
    for (int p = 1; p <= 15; ++p) {
        const int32_t h = row16[p];
        // An entry outside 1..15 or a second occurrence rejects the row; slot 0 is not looked at.
        if (h < 1 || h > 15 || seen[h]) return false;
        seen[h] = true;
    }
    return true;
}

}  // namespace startlist

namespace {

void sortAllLegsBy(Model& m, const PerHorse<int32_t>& keys) {
    for (int leg = 1; leg <= 7; ++leg) {
        startlist::LegKeys k{};
        for (int h = 1; h <= 15; ++h) k[h] = keys[leg][h];
        const startlist::LegOrder order = startlist::SortLegDescending(k);
        for (int p = 1; p <= 15; ++p) m.DisplayOrder[leg][p] = order[p];
    }
}

}  // namespace

void SortStartListByShare(Model& m) {
    m.Lordning = QStringLiteral("streck");
    sortAllLegsBy(m, m.PublicSharePercent);
    m.notify(Model::StartList);
}

void StartListOrderByShareClick(Model& m) {
    m.OwnOrderMode = 0;
    SortStartListByShare(m);
}

void StartListOrderByNumberClick(Model& m) {
    m.OwnOrderMode = 0;
    m.Lordning = QStringLiteral("nr");
    for (int leg = 1; leg <= 7; ++leg)
        for (int p = 1; p <= 15; ++p) m.DisplayOrder[leg][p] = p;
    m.notify(Model::StartList);
}

void StartListOrderByPointsClick(Model& m) {
    m.OwnOrderMode = 0;
    // Own-order mode is cleared even when the order is refused for lack of points.
    if (m.PointsPresent == 0) {
        m.dialogs().notice(QStringLiteral("Det finns inga poäng. Hämta dem först."));
        return;
    }
    m.Lordning = QStringLiteral("poäng");
    sortAllLegsBy(m, m.HorsePoints);
    m.notify(Model::StartList);
}

void LayOutOwnOrder(Model& m) {
    // A leg of OwnOrder that is no permutation (possible after a system load
    // that set only the flag) is left as shown, so the display stays sound.
    for (int leg = 1; leg <= 7; ++leg) {
        if (!startlist::IsLegPermutation(m.OwnOrder[leg].data())) continue;
        for (int p = 1; p <= 15; ++p) m.DisplayOrder[leg][p] = m.OwnOrder[leg][p];
    }
}

void StartListOwnOrderClick(Model& m) {
    m.Lordning = QStringLiteral("egen");
    m.OwnOrderMode = 1;
    // Without a stored own order the display keeps its current order, while Lordning already says
    // "egen".
    if (m.OwnOrderPresent == 1) LayOutOwnOrder(m);
    m.notify(Model::StartList);
}

void StartListFormCreate(Model& m) {
    for (int leg = 1; leg <= 7; ++leg)
        for (int p = 0; p <= 15; ++p) m.DisplayOrder[leg][p] = p;
}
