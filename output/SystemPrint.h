#pragma once
// The printout of the whole built system ("Skriv" of the print window): the
// title and header lines, then the sections the print window's boxes choose,
// in a fixed order, laid out in the printer's pixels from the print font, the
// margins and the line spacing. Every copy is a print job of its own.

#include "output/PrintCanvas.h"

#include <QString>

class Model;

namespace systemprint {

inline const QString kMsgBadRange = QStringLiteral("Kupongnumren är fel. Ändra!");
inline const QString kMsgTooSmall = QStringLiteral("För liten skrivyta. Ändra tecken/marg./pappersstorl");
inline const QString kMsgPaperTooNarrow = QStringLiteral("För liten pappersbredd. Avbryter.");

enum class Outcome {
    Printed,      // every copy printed (a copy may have ended early, see DrawCopy)
    BadRange,     // the chosen range runs backwards
    TooSmall,     // the page cannot hold the ranking template or 18 lines
    NoCopies,     // zero or fewer copies asked for
    NotStarted,   // the printer refused a job
};

// The checks, the geometry and every copy, with the program's messages. The
// range and the copies are checked before the target's device is asked for,
// so that a printout refused by them starts no print job.
// Reads the print settings (m.systemPrint) and the own text (m.ownText);
// writes CouponFeeInUse and clears a SystemDate of "DD".
Outcome PrintSystem(Model& m, PrintTarget& target);

// How one copy ended.
struct CopyResult {
    bool complete = true;  // false: the ranking ran out of lines and the copy ended there
    int pages = 1;
};

// Draws one copy (steps from the fee on) with a geometry and fonts already made.
CopyResult DrawCopy(Model& m, const PrintGeometry& g, PrintFonts& fonts, PrintCanvas& canvas);

// The title of the printout: the system's name, or the program's name for the game.
QString PrintTitle(const Model& m);

}  // namespace systemprint
