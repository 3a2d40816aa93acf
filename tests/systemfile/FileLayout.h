#pragma once
// Where each block of a system file starts, from the counts the file itself
// gives (the block table of the format), and helpers to edit a file's lines.

#include "systemfile/SystemFileData.h"

#include <QByteArray>
#include <QList>

#include <array>

namespace layout {

// starts[k] is the 0-based line where block k (1..25) begins; starts[26] is
// the number of lines of the whole file.
inline std::array<int, 27> blockStarts(const SystemFileData& d) {
    int defined = 0, content = 0;
    for (int c = 1; c <= 100; ++c) {
        defined += d.startNumberDefined[c] == 1;
        content += d.pointContent[c] == 1;
    }
    const int lengths[26] = {0,
                             5,
                             210,
                             105,
                             4,
                             11,
                             560,
                             64,
                             600,
                             3 * d.listRows + 4,
                             d.storedCouponCount,
                             4040,
                             1616,
                             337,
                             d.couponSystemBuilt ? 3 : 0,
                             3,
                             defined > 0 ? 101 + 144 * defined : 1,
                             201 + 107 * content,
                             501,
                             900,
                             18,
                             d.roundSaved ? 12 : 2,
                             d.startListFollows ? (d.pointsPresent ? 1193 : 1088) - (d.level == 9 ? 105 : 0) : 0,
                             d.singleRows ? 219 + 7 * d.rowCount() : 0,
                             315,
                             200};
    std::array<int, 27> starts{};
    for (int k = 1; k <= 25; ++k) starts[k + 1] = starts[k] + lengths[k];
    return starts;
}

// The file's lines without their CR LF, and back.
inline QList<QByteArray> lines(const QByteArray& bytes) {
    QList<QByteArray> out = bytes.split('\n');
    if (!out.isEmpty() && out.last().isEmpty()) out.removeLast();
    for (QByteArray& l : out)
        if (l.endsWith('\r')) l.chop(1);
    return out;
}
inline QByteArray join(const QList<QByteArray>& ls) {
    QByteArray out;
    for (const QByteArray& l : ls) out += l + "\r\n";
    return out;
}

}  // namespace layout
