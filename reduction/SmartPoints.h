#pragma once
// The smart reduction's points: the per-horse weights 0..100 that the user
// sets in the smart-reduction window, their number forms, the fillers of the
// points grid, the row-count edit, and the scaling to whole-percent chances
// that a construction draws from.

#include <QString>

#include <optional>

class Model;

// Plain form: the decimal digits ("0", "7", "100"). Padded form: one digit
// gets three blanks in front, two digits one blank ("   7", " 45", "100").
QString PlainNumberText(int value);
QString PaddedNumberText(int value);

// A whole decimal number: any leading blanks, an optional sign, digits and
// nothing after them, within 32 bits; nothing for any other text.
std::optional<int> ReadWholeNumber(const QString& text);

// A points cell left with `text`: code is leg x 100 + start number. Stores
// the number when it is 0..100, else keeps the stored one; returns the
// cell's new text (the value in padded form).
QString StorePointsCell(Model& m, int code, const QString& text);

// The fillers of the points grid. Each writes SingleRowPoints only; the
// window shows the values in the form its button gives.
void PublicSharesIntoPoints(Model& m);       // "Överför till poäng" under "RA75-Procent"
void MultiCouponSharesIntoPoints(Model& m);  // ... under "Flerkupongsystem [%]": what the o labels show
void ReducedSharesIntoPoints(Model& m);      // ... under "Reducerat system [%]"
void NeutralPoints(Model& m);                // "Neutral"
void PointConditionIntoPoints(Model& m, int condition);  // "Läs in"

// The row-count edit "Antal rader:", the whole of its rule. On every change:
// sets TargetRowCount and returns the text the edit must show instead, if
// any, so that it never shows a number other than the count a construction
// will use: a text that is no number gives the count back, a negative one
// ("-0" too) the 0 it sets; the edit shows it selected, so that the next digit replaces it
// instead of being glued on. An empty text keeps the count while a new one is
// typed. A key or paste that would only give back the count the edit showed
// (`before`) is refused instead, so that the cursor and the selection stay
// where the user had them. On leaving: true when the notice "Radantal?" is
// due; the edit then shows RowCountText.
std::optional<QString> RowCountEdited(Model& m, const QString& text);
bool RowCountKeyRefused(const Model& m, const QString& before, const QString& text);
bool RowCountNoticeOnLeaving(const Model& m, const QString& text);
// The count in force in its plain form.
QString RowCountText(const Model& m);
inline const QString kMsgRowCount = QStringLiteral("Radantal?");

// Scales each leg's points of the ranked horses to whole percents that sum
// to exactly 100 (or are all 0), into SingleRowPointPercent.
void NormalizeSingleRowPoints(Model& m);
