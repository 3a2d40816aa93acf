/*
 * Pads an amount with leading blanks to eight characters; for example, 5 gets seven blanks.
 */
#include "model/AmountText.h"

QString RightAlign8(int64_t value) {
    int blanks = 0;
    for (int64_t limit : {10000000LL, 1000000LL, 100000LL, 10000LL, 1000LL, 100LL, 10LL})
        if (value < limit) ++blanks;
    return QString(blanks, QLatin1Char(' ')) + QString::number(value);
}
