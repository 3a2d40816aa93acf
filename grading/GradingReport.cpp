// The texts of the result printout and the result file, and "Textfil".
#include "grading/Grading.h"

#include "model/Model.h"
#include "model/UserFiles.h"

namespace grading {

// Builds the title from the system name, or from a fixed title when the name is empty or "NN", and
// then the date after two blanks; it takes Model& because a "DD" date is cleared in the model as a
// side effect.
QString ResultTitle(Model& m) {
    // "DD" stands for an empty date and is cleared in the model itself.
    if (m.SystemDate == QStringLiteral("DD")) m.SystemDate.clear();
    QString title = (m.SystemName.isEmpty() || m.SystemName == QStringLiteral("NN")) ? QStringLiteral("Quorel V75")
                                                                                      : m.SystemName;
    if (!m.SystemDate.isEmpty()) title += QStringLiteral("  ") + m.SystemDate;
    return title;
}

QString ResultSizeText(const Model& m) {
    // With single rows present (flag 1) only the row count is given; otherwise the system's row
    // count and the number of coupons in the coupon list.
    if (m.shown.SingleRowsPresent == 1) return QStringLiteral("Storlek: %1 rader").arg(m.shown.RowCount);
    return QStringLiteral("Storlek: %1 rader, %2 kuponger.").arg(m.shown.SystemRowCount).arg(m.CouponListCount);
}

QString CorrectRowText(const Model& m) {
    QStringList legs;
    for (int leg = 1; leg <= 7; ++leg) legs << QString::number(m.CorrectRow[leg]);
    return QStringLiteral("Rätt rad: ") + legs.join(QStringLiteral(", "));
}

// Payouts count as given when any of levels 7, 6 and 5 is nonzero; with all three zero the file
// shows the winnings as "?".
bool PayoutsGiven(const Model& m) { return m.PayoutPerRow[7] != 0 || m.PayoutPerRow[6] != 0 || m.PayoutPerRow[5] != 0; }

QString CouponParts(const CouponResult& r) {
    QStringList parts;
    // A fixed reserve that won beside the winner gives a coupon two sevens.
    if (r.sevens == 1) parts << QStringLiteral("1 sjua");
    else if (r.sevens > 1) parts << QString::number(r.sevens) + QStringLiteral(" sjuor");
    // Each level uses its singular form for 1 and its plural for more, and a count of 0 adds
    // nothing, so a coupon with no winning rows yields an empty string.
    if (r.sixes == 1) parts << QStringLiteral("1 sexa");
    else if (r.sixes > 1) parts << QString::number(r.sixes) + QStringLiteral(" sexor");
    if (r.fives == 1) parts << QStringLiteral("1 femma");
    else if (r.fives > 1) parts << QString::number(r.fives) + QStringLiteral(" femmor");
    return parts.join(QStringLiteral(" + "));
}

QString RowLevelText(int correct) {
    if (correct == 7) return QStringLiteral("7 rätt");
    // The leading blanks indent lower levels under "7 rätt"; any value other than 7 or 6 gets the
    // 5 text.
    if (correct == 6) return QStringLiteral("  6 rätt");
    return QStringLiteral("     5 rätt");
}

QStringList ResultFileLines(Model& m) {
    // The stamp is checked first, so a grading whose inputs have since changed never reaches the
    // file.
    if (!GradingDone(m)) return {};
    const GradingResult& g = m.grading;
    const bool payouts = PayoutsGiven(m);
    // Header block: title, size and correct row, each followed by a blank line.
    QStringList lines{ResultTitle(m), QString(), ResultSizeText(m), QString(), CorrectRowText(m), QString()};
    for (int k = 7; k >= 5; --k) {
        QString line = QStringLiteral("   %1 rätt: %2").arg(k).arg(g.CorrectTally[k]);
        line += payouts ? QStringLiteral(" st  á %1 kr").arg(m.PayoutPerRow[k]) : QStringLiteral(" st");
        lines << line;
    }
    lines << QString();
    // The winnings are the text already formatted for the window, not recomputed here.
    lines << (payouts ? QStringLiteral("   Vinst: ") + m.gradingDisplay.VinstSumma + QStringLiteral(" kr.")
                      : QStringLiteral("   Vinst:  ? kr"));
    lines << QString();
    if (g.gradedCoupons) {
        // Index 0 is skipped because coupons are numbered from 1; numbers below 10 get an extra
        // blank so the parts line up, e.g. "Kup 7:   " against "Kup 12:  ".
        for (size_t j = 1; j < g.CouponResults.size(); ++j)
            if (g.CouponResults[j].winning == 1)
                lines << QStringLiteral("Kup %1:  ").arg(j) + (j < 10 ? QStringLiteral(" ") : QString()) +
                             CouponParts(g.CouponResults[j]);
    } else {
        // Row numbers are padded to three digits: row 7 gets two extra blanks, row 42 one, row 120
        // none.
        for (size_t r = 1; r < g.RowCorrectCount.size(); ++r)
            if (g.RowCorrectCount[r] >= 5)
                lines << QStringLiteral("Rad %1:").arg(r) + (r < 100 ? QStringLiteral(" ") : QString()) +
                             (r < 10 ? QStringLiteral(" ") : QString()) + RowLevelText(g.RowCorrectCount[r]);
    }
    return lines;
}

void SaveResultFile(Model& m) {
    if (!GradingDone(m)) {
        m.dialogs().notice(QStringLiteral("Rätta innan resultatet kan sparas."));
        return;
    }
    QString path = m.dialogs().saveFileName({QString(), QStringLiteral("Resultatfil (*.txt)"), QStringLiteral("txt"),
                                             QString(), m.ResultFilePath});
    if (path.isEmpty()) return;
    // The chosen path is cut to 200 characters before ".txt" is forced onto it.
    path = userfiles::withExtension(path.left(200), QStringLiteral(".txt"));
    // The dialog keeps the path, also when overwriting is declined.
    m.ResultFilePath = path;
    userfiles::writeAskingOverwrite(m, path, ResultFileLines(m));
}

}  // namespace grading
