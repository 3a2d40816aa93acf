#pragma once
// "ninstV75.kup" in the data folder: the calibration and choices of the
// paper-coupon window, twenty lines. The name is found whatever the case of
// its letters.

#include <QString>
#include <QStringList>

class Model;

namespace papercoupons {

inline const QString kSettingsFile = QStringLiteral("ninstV75.kup");

// The file's twenty lines from the model's paper-coupon settings, the spare
// value and the printer's orientation.
QStringList SettingsLines(const Model& m, bool landscape);

// Takes the lines, in order, into the paper-coupon settings, the spare value
// and the coupon orientation; numbers are brought within their controls'
// ranges. A missing line, one that is no number where a number belongs, or a
// font size outside 1..200 points ends the reading: what was taken stays, the two margins go back to 100 and
// the coupon font's size to 10. True when all twenty lines were taken.
bool ApplySettingsLines(const QStringList& lines, Model& m);

// The settings file in the folder: the one whose name matches whatever the
// case (the exact name first), else the name as the program writes it.
QString SettingsPath(const QString& folder);

// Reads the file when there is one; false when there is none, it cannot be
// read, or the reading stopped early.
bool ReadSettings(Model& m);
// Replaces the file; false when it could not be written.
bool WriteSettings(const Model& m, bool landscape);

}  // namespace papercoupons
