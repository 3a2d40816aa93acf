#pragma once
// The own text for printouts: its lines as the memo shows them, the comments
// of the conditions to append to it, and its two files in the data folder,
// "inst1.mmo" (font and memo width, seven lines) and "inst2.mmo" (the text
// itself, lines separated by CR LF and no line end after the last).

#include <QString>
#include <QStringList>

class Model;
struct OwnText;

namespace owntext {

inline const QString kSettingsFile = QStringLiteral("inst1.mmo");
inline const QString kTextFile = QStringLiteral("inst2.mmo");

// The text broken into lines where the memo breaks them: each paragraph
// wrapped at the memo's line width in the text's font, at word boundaries or,
// for a word longer than the line, anywhere. An empty text has no lines.
QStringList DisplayedLines(const OwnText& t);

// The comments of the start-number and the point conditions, each list under
// its heading, ready to append to the text.
QString ConditionComments(const Model& m);

// The seven lines of "inst1.mmo".
QStringList SettingsLines(const OwnText& t);

// Writes both files; the text file only when the settings file was written.
// False when either could not be written.
bool Save(const OwnText& t, const QString& folder);

enum class ReadResult {
    NoFile,   // no "inst1.mmo": nothing changed
    Read,     // font, width and text taken
    Damaged,  // a line missing or not a number, a font size outside 1..200
              // points, or no text file: what was read before that is kept,
              // and the font size is 10 points
};
// Reads both files into `t`. The text is replaced only by a text file that
// was read, so a damaged pair never loses the text in hand.
ReadResult Read(OwnText& t, const QString& folder);

}  // namespace owntext
