/*
 * Turns the model's live coupon list into the operator's file-betting XML. CheckAtgFileRequest
 * vets the request. BuildAtgFile sets the shared game date and calls BuildAtgLines, which writes
 * each coupon's leg marks and reserves and takes a CRC-16 of the encoded bytes. SaveAtgFile asks
 * for a name, puts that CRC in it and writes the XML and, if asked, its companion. WriteAtgFile
 * runs these in that order, so a refused request builds nothing and leaves the model's date alone.
 */
#include "output/AtgFile.h"

#include "model/Model.h"
#include "model/SettingsFiles.h"
#include "model/Stake.h"
#include "model/SystemOnShow.h"
#include "model/TextFile.h"
#include "model/UserDialogs.h"
#include "model/UserFiles.h"

#include <QRegularExpression>

#include <algorithm>

namespace atgfile {

namespace {

using coupons::Store;

const QString kXsiNamespace = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");

const std::array<uint16_t, 256>& crcTable() {
    // Built once, on the first call, as a static local. Entry i is byte i put through eight
    // reflected shift steps with 0xA001, so Crc16Arc handles a whole byte per lookup.
    static const std::array<uint16_t, 256> table = [] {
        std::array<uint16_t, 256> t{};
        for (int i = 0; i < 256; ++i) {
            uint16_t c = static_cast<uint16_t>(i);
            for (int bit = 0; bit < 8; ++bit) c = (c & 1) ? static_cast<uint16_t>((c >> 1) ^ 0xA001) : static_cast<uint16_t>(c >> 1);
            t[i] = c;
        }
        return t;
    }();
    return table;
}

QString quoted(const QString& name, const QString& value) {
    return name + QStringLiteral("=\"") + value + QLatin1Char('"');
}

QString marksText(uint16_t mask) {
    // One character per horse 1 to 15, with bit h-1 of the mask giving horse h: mask 0b101 gives
    // "101000000000000". Bits above the fifteenth are ignored.
    QString s(15, QLatin1Char('0'));
    for (int h = 1; h <= 15; ++h)
        if (mask & (1u << (h - 1))) s[h - 1] = QLatin1Char('1');
    return s;
}

QString legLine(int leg, uint16_t mask, const coupons::ReservePair& r) {
    // A reserve of 0 means none, and its attribute is left out; otherwise the attributes follow in
    // the order legno, marks, r1, r2.
    QString line = QStringLiteral("<leg ") + quoted(QStringLiteral("legno"), QString::number(leg)) + QLatin1Char(' ') +
                   quoted(QStringLiteral("marks"), marksText(mask)) + QLatin1Char(' ');
    if (r.first != 0) line += QStringLiteral(" ") + quoted(QStringLiteral("r1"), QString::number(r.first));
    if (r.second != 0) line += QStringLiteral(" ") + quoted(QStringLiteral("r2"), QString::number(r.second));
    return line + QStringLiteral("/>");
}

}  // namespace

bool AllowedMultiplier(int multiplier) {
    return std::find(kMultipliers.begin(), kMultipliers.end(), multiplier) != kMultipliers.end();
}

const std::array<Track, 36>& TrackTable() {
    static const std::array<Track, 36> table = {{
        {"Arvika", "36"},     {"Hoting", "37"},     {"Tingsryd", "46"},   {"Romme", "23"},
        {"Jägersro", "07"},   {"Umåker", "27"},     {"Axevalla", "08"},   {"Karlshamn", "44"},
        {"Vaggeryd", "43"},   {"Bergsåker", "09"},  {"Kalmar", "19"},     {"Visby", "28"},
        {"Boden", "11"},      {"Lindesberg", "21"}, {"Åby", "06"},        {"Bollnäs", "12"},
        {"Lycksele", "38"},   {"Åmål", "29"},       {"Dannero", "13"},    {"Mantorp", "22"},
        {"Årjäng", "31"},     {"Eskilstuna", "14"}, {"Oviken", "39"},     {"Örebro", "32"},
        {"Färjestad", "15"},  {"Rättvik", "24"},    {"Östersund", "33"},  {"Gävle", "16"},
        {"Solvalla", "05"},   {"Bjerke", "78"},     {"Hagmyren", "17"},   {"Skellefteå", "25"},
        {"Jarlsberg", "82"},  {"Halmstad", "18"},   {"Solänget", "26"},   {"Charlottenlund", "55"},
    }};
    return table;
}

std::optional<QString> TrackCodeForName(const QString& name) {
    // Linear scan with an exact comparison, so a name typed in another case or without its accents
    // is not found, and the first entry wins if two match.
    for (const Track& t : TrackTable())
        if (name == QString::fromUtf8(t.name)) return QString::fromLatin1(t.code);
    return std::nullopt;
}

std::optional<QString> TrackNameForCode(const QString& code) {
    for (const Track& t : TrackTable())
        if (code == QLatin1String(t.code)) return QString::fromUtf8(t.name);
    return std::nullopt;
}

bool ValidDate(const QString& text) {
    static const QRegularExpression form(QStringLiteral("^[0-9]{4}-[0-9]{2}-[0-9]{2}$"));
    // The pattern pins the exact shape, ASCII digits and dashes with nothing around them. QDate
    // then rejects days that do not exist, such as month 13 or the 31st of a 30-day month.
    return form.match(text).hasMatch() && QDate::fromString(text, QStringLiteral("yyyy-MM-dd")).isValid();
}

bool ValidTrackCode(const QString& text) {
    // Only ASCII digits pass. A code of any other length fails on its size before any index is
    // read.
    return text.size() == 2 && text[0] >= QLatin1Char('0') && text[0] <= QLatin1Char('9') &&
           text[1] >= QLatin1Char('0') && text[1] <= QLatin1Char('9');
}

// dayOfWeek runs from 1 (Monday) to 7 (Sunday), so a Sunday adds (7-7)%7 = 0 days and a Wednesday
// adds (7-3)%7 = 4.
QDate ProposedGameDate(const QDate& today) { return today.addDays((7 - today.dayOfWeek()) % 7); }

QString DateText(const QDate& date) { return date.toString(QStringLiteral("yyyy-MM-dd")); }

uint16_t Crc16Arc(const QByteArray& bytes, uint16_t crc) {
    const auto& table = crcTable();
    // The low byte of crc XOR the input byte picks the table entry, and the rest of crc shifts
    // right by 8. Passing an earlier result as crc continues a checksum over more bytes.
    for (const char ch : bytes) crc = static_cast<uint16_t>((crc >> 8) ^ table[(crc ^ static_cast<uint8_t>(ch)) & 0xFF]);
    return crc;
}

// Zero-padded to four digits and then upper-cased: 0xa3 gives "00A3".
QString CrcText(uint16_t crc) { return QStringLiteral("%1").arg(crc, 4, 16, QLatin1Char('0')).toUpper(); }

AtgCoupon DecodeAtgCoupon(const Model& m, int k) {
    const Store store = coupons::LiveStore(m, coupons::StoreChoice::CouponSystemFirst);
    // Positions in a coupon system's list are turned into coupon numbers through CouponAt; any
    // other store uses k itself as the number.
    const int number = (store == Store::Abcd || store == Store::Conditioned) ? coupons::CouponAt(m, store, k) : k;
    AtgCoupon c;
    c.marks = coupons::CouponMasks(m, store, number);
    // Each leg's reserves come from that leg's own marks under the file rule; index 0 of both
    // arrays stays unused.
    for (int leg = 1; leg <= 7; ++leg) c.reserves[leg] = coupons::LegReserves(m, leg, c.marks[leg], coupons::kFileRule);
    return c;
}

int AtgCouponCount(const Model& m) {
    return coupons::ListCount(m, coupons::LiveStore(m, coupons::StoreChoice::CouponSystemFirst));
}

std::optional<int64_t> AtgFilePrice(const Model& m, int multiplier) {
    // The division by 100 comes before the multiplier, so a remainder of the rows' total is
    // dropped once rather than multiplied.
    if (!SystemOnShow(m)) return std::nullopt;
    // The file bets its coupons in the RA75 pool, whatever the game on show.
    return RowsOnShow(m) * kRA75RowPriceOre / 100 * multiplier;
}

QString PriceLabelText(const std::optional<int64_t>& price) {
    if (!price) return QStringLiteral("Pris");
    return QStringLiteral("Pris, alla kup. ") + QString::number(*price) + QStringLiteral(" kr");
}


QString EffectiveTrackCode(const Model& m) { return TrackCodeForName(m.TrackName).value_or(m.TrackCode); }

bool CheckAtgFileRequest(Model& m, const AtgFileRequest& r) {
    // Every failing check of the three has its say, in this order.
    bool ok = true;
    // The order of the range matters only when the request names one; with allCoupons, first and
    // last are ignored.
    if (!r.allCoupons && r.last < r.first) {
        m.dialogs().notice(kMsgRangeOrder);
        ok = false;
    }
    // Tests the typed code, while the later check tests the effective code, which the table may
    // supply from the track name.
    if (m.TrackCode.isEmpty()) {
        m.dialogs().notice(kMsgNoTrackCode);
        ok = false;
    }
    if (AtgCouponCount(m) == 0) {
        m.dialogs().notice(kMsgNoSystem);
        ok = false;
    }
    // Up to three notices may have been shown by now; from here on, the checks stop at the first
    // failure.
    if (!ok) return false;
    // What the operator's parser would refuse, or what would break the XML.
    if (!ValidDate(r.date)) {
        m.dialogs().notice(kMsgBadDate);
        return false;
    }
    if (!ValidTrackCode(EffectiveTrackCode(m))) {
        m.dialogs().notice(kMsgBadTrackCode);
        return false;
    }
    if (!AllowedMultiplier(r.multiplier)) {
        m.dialogs().notice(kMsgBadMultiplier);
        return false;
    }
    return true;
}

AtgFileContent BuildAtgLines(const Model& m, int first, int last, const QString& date, const QString& trackCode,
                             int multiplier, const QString& schemaAddress) {
    AtgFileContent c;
    QStringList& lines = c.lines;
    lines << QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")
          << QStringLiteral("<issuer ") + quoted(QStringLiteral("xmlns:xsi"), kXsiNamespace) + QLatin1Char(' ')
          << quoted(QStringLiteral("xsi:noNamespaceSchemaLocation"), schemaAddress) + QLatin1Char(' ')
          << QStringLiteral("company=\"Quorel\" version=\"20.2\" product=\"Quorel for RA75\" ")
          << QStringLiteral("schemaversion=\"ATG File Betting XSD ver 1.8\">")
          << QStringLiteral("<betcoupons>");
    // Bounds outside the list are clamped; when `to` ends below `from`, the loop never runs and
    // the file holds only the envelope.
    const int from = std::max(first, 1);
    const int to = std::min(last, AtgCouponCount(m));
    const QString tail = QLatin1Char(' ') + quoted(QStringLiteral("date"), date) + QLatin1Char(' ') +
                         quoted(QStringLiteral("trackcode"), trackCode) + QStringLiteral("  ") +
                         quoted(QStringLiteral("betmultiplier"), QString::number(multiplier)) + QLatin1Char('>');
    // Nine lines per coupon (opening tag, seven legs, closing tag), plus the two lines that close
    // the file.
    if (to >= from) lines.reserve(lines.size() + 9LL * (to - from + 1) + 2);
    for (int k = from; k <= to; ++k) {
        // couponid counts the coupons written from 1, not their positions: first=3, last=5 writes
        // coupons 3, 4 and 5 with ids 1, 2 and 3.
        ++c.couponCount;
        lines << QStringLiteral("<ra75Coupon ") + quoted(QStringLiteral("couponid"), QString::number(c.couponCount)) + tail;
        const AtgCoupon coupon = DecodeAtgCoupon(m, k);
        for (int leg = 1; leg <= 7; ++leg) lines << legLine(leg, coupon.marks[leg], coupon.reserves[leg]);
        lines << QStringLiteral("</ra75Coupon>");
    }
    lines << QStringLiteral("</betcoupons>") << QStringLiteral("</issuer>");
    // The checksum of the bytes as they stand on disk; every character is
    // ASCII, so these are the low eight bits of each character and CR LF.
    c.crc = Crc16Arc(textfile::encode(lines));
    return c;
}

AtgFileContent BuildAtgFile(Model& m, const AtgFileRequest& r) {
    // The date is stored and StartList is notified before building, so the model keeps the date
    // even if the save is then cancelled.
    m.GameDateText = r.date;
    m.notify(Model::StartList);
    const int first = r.allCoupons ? 1 : r.first;
    const int last = r.allCoupons ? AtgCouponCount(m) : r.last;
    return BuildAtgLines(m, first, last, r.date, EffectiveTrackCode(m), r.multiplier, settings::schemaAddress(m));
}

QString XmlFileName(const QString& chosen, uint16_t crc) {
    // withExtension followed by chopped(4) strips whatever extension the chosen name had:
    // "spel.txt" becomes "spel", and with crc 0x00A3 the result is "spel-00A3.xml".
    const QString base = userfiles::withExtension(chosen, QStringLiteral(".xml")).chopped(4);
    return base + QLatin1Char('-') + CrcText(crc) + QStringLiteral(".xml");
}

QString CompanionFileName(const QString& chosen) {
    // Same base as the XML name but with no CRC, so every file saved under one chosen name gets
    // the same companion name.
    return userfiles::withExtension(chosen, QStringLiteral(".xml")).chopped(4) + kCompanionSuffix;
}

QStringList CompanionLines(const AtgFileContent& c) {
    QStringList lines{QString::number(c.couponCount)};
    // Skips the XML declaration and the four lines of the opening issuer tag, so the companion
    // starts at the betcoupons tag.
    lines << c.lines.mid(5);
    return lines;
}

std::optional<QString> SaveAtgFile(Model& m, const AtgFileContent& c, bool phoneFile) {
    const QString chosen = m.dialogs().saveFileName({QStringLiteral("Spara ATG-fil"), QStringLiteral("ATG-fil (*.xml)"),
                                                     QStringLiteral("xml"), QString(), m.SaveDialogFilFileName});
    if (chosen.isEmpty()) return std::nullopt;
    const QString xml = XmlFileName(chosen, c.crc);
    // The bytes written are encoded just as they were for the CRC in BuildAtgLines, so the
    // checksum in the name is that of the file on disk.
    if (!userfiles::writeBytesAskingOverwrite(m, xml, textfile::encode(c.lines))) return std::nullopt;
    m.SaveDialogFilFileName = xml;
    // The companion gets no overwrite question, and a failure to write it only shows the rights
    // notice; the XML path is still returned.
    if (phoneFile && !textfile::write(CompanionFileName(chosen), CompanionLines(c)))
        m.dialogs().notice(userfiles::kMsgAdminRights);
    return xml;
}

std::optional<QString> WriteAtgFile(Model& m, const AtgFileRequest& r) {
    if (!CheckAtgFileRequest(m, r)) return std::nullopt;
    return SaveAtgFile(m, BuildAtgFile(m, r), r.phoneFile);
}

}  // namespace atgfile
