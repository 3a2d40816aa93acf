#pragma once
// The operator's file-betting file: the coupons of the built system as XML
// lines, named with a CRC-16 of those lines, and its shorter companion file
// for the phone app. The operator's parser takes the file exactly as it is,
// so every value that reaches an attribute is checked before anything is
// written.

#include "output/CouponContents.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>

class Model;

namespace atgfile {

inline const QString kMsgRangeOrder = QStringLiteral("Skriva från - till? Ändra!");
inline const QString kMsgNoTrackCode = QStringLiteral("Bankod saknas.");
inline const QString kMsgNoSystem = QStringLiteral("Inget system.");
inline const QString kMsgBadDate = QStringLiteral("Datumet ska skrivas åååå-mm-dd och vara en riktig dag. Ändra!");
inline const QString kMsgBadTrackCode = QStringLiteral("Bankoden ska vara två siffror. Ändra!");
inline const QString kMsgBadMultiplier = QStringLiteral("Antal system per kupong ska vara 1, 2, 5, 10, 20, 50 eller 100.");
inline const QString kCompanionSuffix = QStringLiteral("-Andr.Q75");

// The bet multipliers the operator accepts, in the window's order.
inline constexpr std::array<int, 7> kMultipliers = {1, 2, 5, 10, 20, 50, 100};
bool AllowedMultiplier(int multiplier);

// ---- Track codes

struct Track {
    const char* name;  // UTF-8, matched exactly, case and accents included
    const char* code;
};
const std::array<Track, 36>& TrackTable();
std::optional<QString> TrackCodeForName(const QString& name);
std::optional<QString> TrackNameForCode(const QString& code);

// ---- Checks of the values that stand in attributes

// A real day written yyyy-mm-dd.
bool ValidDate(const QString& text);
// Two digits.
bool ValidTrackCode(const QString& text);

// The day the window proposes: today when it is a Sunday, else the next Sunday.
QDate ProposedGameDate(const QDate& today);
QString DateText(const QDate& date);

// ---- Checksum

// CRC-16/ARC: polynomial 0x8005 reflected (0xA001), initial 0, no final
// inversion; "123456789" gives 0xBB3D.
uint16_t Crc16Arc(const QByteArray& bytes, uint16_t crc = 0);
// Four upper-case hexadecimal digits.
QString CrcText(uint16_t crc);

// ---- Coupons

// The marks and reserves of one coupon of the file.
struct AtgCoupon {
    coupons::LegMasks marks{};
    std::array<coupons::ReservePair, 8> reserves{};  // [leg 1..7]
};
// Coupon k of the file: position k of the coupon list of a coupon system
// (merged coupons are not used for one); for single rows, merged coupon k of
// CouponTable taken directly at position k when there are merged coupons,
// else row k.
AtgCoupon DecodeAtgCoupon(const Model& m, int k);

// The coupons a file can hold: the coupon list of a coupon system; for single
// rows the merged coupons when there are any, else the rows. Counted here and
// never written back to the shared CouponListCount.
int AtgCouponCount(const Model& m);

// The price of the file's bet: the rows on show at the RA75 row price times
// the multiplier; nothing without a system.
std::optional<int64_t> AtgFilePrice(const Model& m, int multiplier);
// The window's "Pris" label.
QString PriceLabelText(const std::optional<int64_t>& price);

// ---- The file

struct AtgFileRequest {
    bool allCoupons = true;  // else first..last
    int first = 1, last = 1;
    QString date;            // yyyy-mm-dd
    int multiplier = 1;
    bool phoneFile = false;  // also write the companion file
};

// The window's three checks and then the values that reach attributes; the
// first that fails is shown as a notice. True when all pass.
bool CheckAtgFileRequest(Model& m, const AtgFileRequest& r);

// The code written into the file: the table's code when the track name is in
// the table, whatever was typed, else the typed code.
QString EffectiveTrackCode(const Model& m);

struct AtgFileContent {
    QStringList lines;
    int couponCount = 0;
    uint16_t crc = 0;
};
// The XML lines of coupons first..last (clamped to the file's coupons) with
// the given values, as the file holds them.
AtgFileContent BuildAtgLines(const Model& m, int first, int last, const QString& date, const QString& trackCode,
                             int multiplier, const QString& schemaAddress);
// The request's lines; the date becomes the shared game date.
AtgFileContent BuildAtgFile(Model& m, const AtgFileRequest& r);

// The two names from the path chosen in the save dialog.
QString XmlFileName(const QString& chosen, uint16_t crc);
QString CompanionFileName(const QString& chosen);
// The companion file: the number of coupons, then the XML lines from
// "<betcoupons>" on.
QStringList CompanionLines(const AtgFileContent& c);

// Asks for the file name and writes the file (after the overwrite question)
// and, when asked, the companion file. The full path of the XML file written,
// or nothing when the user cancelled, said No or the write failed (a failed
// write is reported and leaves no half-written file).
std::optional<QString> SaveAtgFile(Model& m, const AtgFileContent& c, bool phoneFile);

// Checks, builds and saves.
std::optional<QString> WriteAtgFile(Model& m, const AtgFileRequest& r);

}  // namespace atgfile
