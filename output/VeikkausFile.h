#pragma once
// The Veikkaus coupon file: one semicolon-separated line per coupon of the
// built system for the Finnish operator's seven-leg pool, then a total line.
// The texts the user types stand in the fields as they are, so each is
// checked first: a ";" or "/" would move every field after it.

#include "output/CouponContents.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>

class Model;

namespace veikkaus {

inline const QString kMsgNoDate = QStringLiteral("V75/RA75 päivämäärä.");
inline const QString kMsgRangeOrder = QStringLiteral("Kirjoita pienemmästä-suurempaan. Muuta.");
inline const QString kMsgBadDate = QStringLiteral("Kirjoita päivämäärä muodossa pv.kk.");
inline const QString kMsgBadField = QStringLiteral("Merkit ; ja / eivät käy ratatunnukseen eikä lähtöön.");
inline const QString kOverwriteQuestion = QStringLiteral("Tallennetaanko %1 tiedoston  päälle?");
inline const QString kPoolName = QStringLiteral("T75");

// ---- Tracks

struct Track {
    const char* button;   // object name of the radio button
    const char* caption;  // UTF-8
    const char* code;     // UTF-8, put into the track code edit
};
const std::array<Track, 26>& TrackTable();

// ---- Coupons

// One coupon as the file writes it: the horses of each leg and the reserve
// count and pair of each leg ([leg 1..7]).
struct VeikkausCoupon {
    coupons::LegMasks selection{};
    std::array<int, 8> reserveCount{};
    std::array<coupons::ReservePair, 8> reserves{};
};

// The coupons the file can hold: the coupon list of a coupon system; with
// single rows the merged coupons when there are any, else the rows.
int VeikkausCouponCount(const Model& m);
// Coupon position i (1-based) of that list; a position outside it gives an
// empty coupon.
VeikkausCoupon DecodeVeikkausCoupon(const Model& m, int i);

// The seven leg texts joined by "/", each followed by its reserves in
// parentheses unless the mode is "-".
QString SelectionText(int reserveMode, const VeikkausCoupon& c);

// ---- Prices

// Cents a row: 10 for "ra75", else 5.
int RatePerRow(const Model& m);
// Euros, ",", cents without a leading zero except "05": 5 -> "0,05",
// 10 -> "0,10", 100 -> "1,0", 150 -> "1,50".
QString PriceText(int64_t cents);
// "Järjestelmän hinta: " and the price of the whole system.
QString SystemPriceText(const Model& m);

// ---- Race day

// The coming Saturday for "v75" (and the empty pool type), the coming Sunday
// for "ra75", today when it is that day; no day for another pool type.
std::optional<QDate> ProposedRaceDay(const QDate& today, const QString& gameType);
// "dd.mm"; "00.00" for no day.
QString RaceDayText(const std::optional<QDate>& day);
// Two digits, ".", two digits, naming a day of a month (29.02 included).
bool ValidRaceDay(const QString& text);

// ---- The file

struct VeikkausRequest {
    bool allCoupons = true;  // else positions first..last
    int first = 1, last = 1;
    QString trackCode;       // EB
    QString raceDate;        // Edit1, dd.mm
    QString firstRace;       // Editforstaavdelning
    bool stakeV75 = true;    // "0,05" in the stake field, else "0,1"
};

// The window's two checks, then the typed fields; the first that fails is
// shown as a notice. True when all pass.
bool CheckVeikkausRequest(Model& m, const VeikkausRequest& r);

// The file's lines: one per coupon position of the range (clamped to the
// file's coupons), ascending, and the total line.
QStringList BuildVeikkausLines(const Model& m, const VeikkausRequest& r);

// Asks for the file name and writes the lines (after the overwrite question).
// The path written, or nothing when the user cancelled, said No or the write
// failed (reported; no half-written file is left).
std::optional<QString> SaveVeikkausFile(Model& m, const QStringList& lines);

// The request's lines; the race date becomes the shared game date.
QStringList BuildVeikkausFile(Model& m, const VeikkausRequest& r);

// Checks, builds and saves.
std::optional<QString> WriteVeikkausCouponFile(Model& m, const VeikkausRequest& r);

}  // namespace veikkaus
