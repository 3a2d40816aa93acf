#pragma once
// Import of the operator's game page, copied from a web browser as text.
// Parsing is a plain function from the text to a start list; only a page that
// passes every check is committed to the model, so a wrong clipboard never
// wipes the start list in use.

#include "model/Model.h"

#include <QString>
#include <QStringList>

namespace startlist {

// Everything one import reads; texts empty and numbers 0 where nothing was read.
struct ParsedStartList {
    PerHorse<QString> HorseNames{}, DriverNames{}, OddsTexts{}, TrendTexts{}, PublicShareTexts{};
    PerHorse<int32_t> OddsValues{}, PublicSharePercent{}, ScratchedHorses{}, HorsePresent{};
    Arr<QString, 8> LegHeaders{};  // slot 1 of LegInfoTexts per leg
    QString TrackName;             // title of the last leg read
    int legsRead = 0;              // legs whose heading was found (7 on a whole page)
    // Every leg's heading was found and at least one horse read under it.
    bool allLegsRead() const;
};

enum class PageLayout { Chrome, Firefox };

struct PageParseResult {
    bool ok = false;
    QStringList messages;  // notices in the order the user sees them; on failure the last one says why
    PageLayout layout = PageLayout::Chrome;
    ParsedStartList list;
    int badDecimalShares = 0;  // shares with a comma that were no number
    int badPlainShares = 0;    // shares without a comma that were no number
};

// The page's lines as the paste buffer holds them: line 0 first; a last line
// that is empty does not count.
QStringList PageLines(const QString& text);

PageParseResult ParsePastedGamePage(const QString& text);

// Share and odds rules for one line; false when the share is no number or
// lies outside 0..100 percent.
bool ShareFromText(const QString& s, QString* text, int32_t* percent, bool* hadDecimals);
int32_t OddsValueFromText(const QString& t);

// Strict decimal integer (optional sign, digits only), as the page's numbers are read.
bool ParseDecimal(QStringView s, int32_t* out);

inline const QString kMsgSeHurGorMan = QStringLiteral("Se Hur gör man?");
inline const QString kMsgAllaAvd = QStringLiteral("Välj sidan med alla 7 avd.");
inline const QString kMsgEnkelLista = QStringLiteral(
    "Strykningar, Trend och Odds visas inte i Enkel Lista. Byt till Populär eller Detaljerad och starta om programmet.");
inline const QString kMsgNummerordning =
    QStringLiteral("Du har väl hästarna i nummerordning på atg-sidan. Annars får hästarna fel nr.");
inline const QString kMsgDecimaler = QStringLiteral("Något blev fel. Försök med procenten utan decimaler.");
inline const QString kMsgProcent = QStringLiteral("Procenten kan inte visas.");

inline const QString kProgramWebAddress = QStringLiteral("www.quorel.se");

}  // namespace startlist

// Replaces the model's start list by a parsed one and completes the import:
// flags, game code and type, own-order mode off, order by public share.
void CommitImportedStartList(Model& m, const startlist::ParsedStartList& list);

// The whole import of a pasted text: parse, show the messages, and commit
// when the page passed its checks. True when the start list was taken.
bool ImportPastedGamePage(Model& m, const QString& pastedText);

// Captions written by a completed import.
QString MainCaptionAfterImport(const Model& m);
QString StartListCaptionAfterImport(const Model& m);
