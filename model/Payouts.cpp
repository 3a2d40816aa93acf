#include "model/Payouts.h"

#include "model/Model.h"
#include "model/ResultLabels.h"

QString RightAlign8(int64_t value) {
    int blanks = 0;
    for (int64_t limit : {10000000LL, 1000000LL, 100000LL, 10000LL, 1000LL, 100LL, 10LL})
        if (value < limit) ++blanks;
    return QString(blanks, QLatin1Char(' ')) + QString::number(value);
}

void SetPayout(Model& m, int correct, int32_t kronor) {
    if (correct < 5 || correct > 7) return;
    Model::Batch batch(m);
    m.PayoutPerRow[correct] = kronor;
    const QString text = RightAlign8(kronor);
    if (m.gradingDisplay.Utd[correct] != text) {
        ClearWinDisplay(m);
        ClearChanceResults(m);
    }
    m.gradingDisplay.Utd[correct] = text;
    m.chance.UtdEdit[correct] = text;
    m.notify(Model::Grading | Model::Chance);
}
