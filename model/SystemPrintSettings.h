#pragma once
// The choices of the system printout window that the printout reads: which
// sections, which coupons or rows, margins, line spacing, copies, the fee and
// the print font. The grading printout starts from the same print font.

#include <QFont>
#include <QString>

#include <array>

struct SystemPrintSettings {
    // The ten section boxes, in the order of the window.
    enum Section {
        Ranking,         // "Ranking"
        Winners,         // "Vinnare"
        AbcdConditions,  // "Villkor på ABCD"
        StartNumbers,    // "Startnr, kusk"
        Points,          // "Poängvillkor"
        Other,           // "Par, triss ..."
        Chances,         // "Rader med ABCD-komb."
        Shares,          // "Procenten, enkelrader"
        CouponsAndRows,  // "Kuponger, rader"
        OwnText,         // "Egen text"
        SectionCount
    };
    enum class Spacing { ExtraLarge, Large, Normal, Small };

    static QFont defaultFont() {
        QFont f(QStringLiteral("MS Sans Serif"));
        f.setPointSize(8);
        return f;
    }

    std::array<bool, SectionCount> sections{true, true, true, true, true, true, true, true, true, true};
    bool chosenRange = false;  // "Fr o m kupnr" / "Fr o m radnr" instead of the whole range
    int from = 1, to = 1;      // first and last coupon or row of a chosen range
    int topMm = 0, bottomMm = 0, leftMm = 0, rightMm = 0;
    Spacing spacing = Spacing::Normal;
    int copies = 1;
    bool v75Fee = false;  // the fee at V75 prices ("V75") rather than RA75 ("RA75")
    QFont font = defaultFont();
};
