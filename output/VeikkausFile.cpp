/*
 * Writes the Veikkaus coupon file from the system on show. DecodeVeikkausCoupon turns a list
 * position into leg masks and reserves, SelectionText and PriceText turn those into fields, and
 * BuildVeikkausLines joins them into one line per coupon plus a total line.
 * WriteVeikkausCouponFile is the entry point. It runs CheckVeikkausRequest first, then
 * BuildVeikkausFile, which copies the race date into the model, and only then SaveVeikkausFile,
 * which asks for a name and writes. The race-day and price helpers also serve the window outside
 * this path.
 */
#include "output/VeikkausFile.h"

#include "model/Model.h"
#include "model/SystemOnShow.h"
#include "model/UserDialogs.h"
#include "model/UserFiles.h"

#include <QRegularExpression>

#include <algorithm>

namespace veikkaus {

namespace {

using coupons::Store;

// Every count and decode goes through this one store choice, so the count, the range clamp and the
// decoded coupons all refer to the same list.
Store fileStore(const Model& m) { return coupons::LiveStore(m, coupons::StoreChoice::CouponSystemFirst); }

// The file separates its fields with ";" and the legs of a selection with "/", so a typed field
// holding either character would shift everything after it.
bool cleanField(const QString& text) {
    return !text.contains(QLatin1Char(';')) && !text.contains(QLatin1Char('/'));
}

}  // namespace

// The table is built once on first call and then shared. Its caption and code texts are UTF-8 and
// are left for the caller to convert.
const std::array<Track, 26>& TrackTable() {
    static const std::array<Track, 26> table = {{
        {"cbaby", "Åby", "Å"},
        {"cbarjang", "Årjäng", "ÅR"},
        {"cbaxevalla", "Axevalla", "AX"},
        {"cbbergsaker", "Bergsåker", "B"},
        {"cbbjerke", "Bjerke", "BJ"},
        {"cbboden", "Boden", "BO"},
        {"cbbollnas", "Bollnäs", "BS"},
        {"cbcharlottenlund", "Charlottenlund", "CH"},
        {"cbdannero", "Dannero", "D"},
        {"cbeskilstuna", "Eskilstuna", "E"},
        {"cbfarjestad", "Färjestad", "F"},
        {"cbgavle", "Gävle", "G"},
        {"cbhagmyren", "Hagmyren", "H"},
        {"cbhalmstad", "Halmstad", "HD"},
        {"cbjagersro", "Jägersro", "J"},
        {"cbjarlsberg", "Jarlsberg", "JA"},
        {"cbkalmar", "Kalmar", "KR"},
        {"cbklosterskogen", "Klosterskogen", "KS"},
        {"cbmantorp", "Mantorp", "MP"},
        {"cborebro", "Örebro", "Ö"},
        {"cbostersund", "Östersund", "ÖS"},
        {"cbrattvik", "Rättvik", "RÄ"},
        {"cbromme", "Romme", "RO"},
        {"cbsolvalla", "Solvalla", "S"},
        {"cbumea", "Umeå", "U"},
        {"cbvermo", "Vermo", "VE"},
    }};
    return table;
}

int VeikkausCouponCount(const Model& m) { return coupons::ListCount(m, fileStore(m)); }

VeikkausCoupon DecodeVeikkausCoupon(const Model& m, int i) {
    VeikkausCoupon c;
    const Store store = fileStore(m);
    // Merged coupons and single rows are taken at the position itself; the
    // coupon system through its list. Either way only within the list.
    if (i < 1 || i > coupons::ListCount(m, store)) return c;
    // For the ABCD and conditioned stores a position is mapped through the coupon list to a coupon
    // number. Other stores are read at the position itself.
    const int number = (store == Store::Abcd || store == Store::Conditioned) ? coupons::CouponAt(m, store, i) : i;
    c.selection = coupons::CouponMasks(m, store, number);
    for (int leg = 1; leg <= 7; ++leg) {
        c.reserves[leg] = coupons::LegReserves(m, leg, c.selection[leg], coupons::kFileRule);
        // Reserve modes 2 and 4 count two reserves and mode 3 counts the pair as found; any other
        // mode counts none. SelectionText only looks at whether some count is above zero.
        switch (m.ReserveMode) {
        case 2:
        case 4: c.reserveCount[leg] = 2; break;
        case 3: c.reserveCount[leg] = c.reserves[leg].count(); break;
        default: c.reserveCount[leg] = 0; break;
        }
    }
    return c;
}

QString SelectionText(int reserveMode, const VeikkausCoupon& c) {
    // Index 0 is skipped because legs run from 1 to 7. One leg with reserves makes every leg write
    // its pair, so all legs keep the same form; with none anywhere, each leg gets "()" in every
    // mode except 1.
    const bool anyReserve = std::any_of(c.reserveCount.begin() + 1, c.reserveCount.end(), [](int n) { return n > 0; });
    QStringList legs;
    for (int leg = 1; leg <= 7; ++leg) {
        QString text = coupons::HorsesText(c.selection[leg], QString(), QStringLiteral(","));
        if (reserveMode != 1) {
            const QString reserves = anyReserve ? QString::number(c.reserves[leg].first) + QLatin1Char(',') +
                                                      QString::number(c.reserves[leg].second)
                                                : QString();
            text += QLatin1Char('(') + reserves + QLatin1Char(')');
        }
        legs << text;
    }
    return legs.join(QLatin1Char('/'));
}

int RatePerRow(const Model& m) { return m.GameType == QLatin1String("ra75") ? 10 : 5; }

QString PriceText(int64_t cents) {
    // Integer division splits off the euros: 150 cents gives 1 and 50, written "1,50". 5 gives
    // "0,05", the only cents value padded to two digits, while 100 gives "1,0".
    const int64_t euros = cents / 100;
    const int64_t rest = cents - 100 * euros;
    return QString::number(euros) + QLatin1Char(',') + (rest == 5 ? QStringLiteral("05") : QString::number(rest));
}

QString SystemPriceText(const Model& m) {
    // The rows the stake is of; no system costs nothing (not the price of one row).
    return QStringLiteral("Järjestelmän hinta: ") + PriceText(std::max<int64_t>(RowsOnShow(m), 0) * RatePerRow(m));
}

std::optional<QDate> ProposedRaceDay(const QDate& today, const QString& gameType) {
    // Qt numbers the days Monday 1 to Sunday 7; the modulo and shift make Sunday 1 and Saturday 7.
    // On a Wednesday (Qt 3, here 4), "v75" adds 3 days to reach Saturday, and a Saturday adds 0.
    const int weekday = today.dayOfWeek() % 7 + 1;  // Sunday 1 .. Saturday 7
    if (gameType.isEmpty() || gameType == QLatin1String("v75")) return today.addDays(7 - weekday);
    // A Sunday is the day itself; any other day adds 8 minus its number, so a Monday (2) adds 6.
    if (gameType == QLatin1String("ra75")) return weekday == 1 ? today : today.addDays(8 - weekday);
    return std::nullopt;
}

QString RaceDayText(const std::optional<QDate>& day) {
    if (!day) return QStringLiteral("00.00");
    return day->toString(QStringLiteral("dd.MM"));
}

bool ValidRaceDay(const QString& text) {
    static const QRegularExpression form(QStringLiteral("^([0-9]{2})\\.([0-9]{2})$"));
    // The day is the first group and the month the second. "31.04" matches the form, but
    // QDate(2000, 4, 31) is invalid, so it is refused.
    const QRegularExpressionMatch match = form.match(text);
    // A leap year, so that 29.02 counts as a day.
    return match.hasMatch() && QDate(2000, match.captured(2).toInt(), match.captured(1).toInt()).isValid();
}

bool CheckVeikkausRequest(Model& m, const VeikkausRequest& r) {
    // The checks run in this order and stop at the first failure, so only one notice appears. The
    // range order is checked only when a range was chosen.
    if (r.raceDate.isEmpty()) {
        m.dialogs().notice(kMsgNoDate);
        return false;
    }
    if (!r.allCoupons && r.last < r.first) {
        m.dialogs().notice(kMsgRangeOrder);
        return false;
    }
    if (!ValidRaceDay(r.raceDate)) {
        m.dialogs().notice(kMsgBadDate);
        return false;
    }
    if (!cleanField(r.trackCode) || !cleanField(r.firstRace)) {
        m.dialogs().notice(kMsgBadField);
        return false;
    }
    return true;
}

QStringList BuildVeikkausLines(const Model& m, const VeikkausRequest& r) {
    const int count = VeikkausCouponCount(m);
    // The range is clamped to 1..count. A range wholly past the list (first 8, last 9 with 5
    // coupons) gives no coupon lines, and the total line then reads 0 coupons and "0,0".
    const int from = r.allCoupons ? 1 : std::max(r.first, 1);
    const int to = r.allCoupons ? count : std::min(r.last, count);
    const int rate = RatePerRow(m);
    // Each line holds track code, date, first race, pool name, selection, stake and price,
    // separated by ";". Only the selection and the price change from coupon to coupon.
    const QString head = r.trackCode + QLatin1Char(';') + r.raceDate + QLatin1Char(';') + r.firstRace + QLatin1Char(';') +
                         kPoolName + QLatin1Char(';');
    const QString stake = QLatin1Char(';') + (r.stakeV75 ? QStringLiteral("0,05") : QStringLiteral("0,1")) + QLatin1Char(';');
    QStringList lines;
    int64_t totalRows = 0;
    int written = 0;
    if (to >= from) lines.reserve(to - from + 2);
    for (int i = from; i <= to; ++i) {
        const VeikkausCoupon c = DecodeVeikkausCoupon(m, i);
        // A coupon of 12 rows at 5 cents a row is priced "0,60". The rows are also summed in 64
        // bits for the total line.
        const int64_t rows = coupons::CouponRows(c.selection);
        lines << head + SelectionText(m.ReserveMode, c) + stake + PriceText(rows * rate);
        totalRows += rows;
        ++written;
    }
    // The total counts the lines written, not the system's coupons.
    lines << QStringLiteral("Yht;") + QString::number(written) + QLatin1Char(';') + PriceText(totalRows * rate);
    return lines;
}

std::optional<QString> SaveVeikkausFile(Model& m, const QStringList& lines) {
    const QString chosen = m.dialogs().saveFileName({QStringLiteral("Tallena Totoline tiedosto"),
                                                     QStringLiteral("Fintoto (*.txt)"), QStringLiteral("txt"),
                                                     QString(), QString()});
    // An empty name from the dialog means the user cancelled.
    if (chosen.isEmpty()) return std::nullopt;
    const QString path = userfiles::withExtension(chosen, QStringLiteral(".txt"));
    if (!userfiles::writeAskingOverwrite(m, path, lines, {kOverwriteQuestion})) return std::nullopt;
    // The path is remembered for the next dialog only after a successful write.
    m.SaveDialogFilFileName = path;
    return path;
}

QStringList BuildVeikkausFile(Model& m, const VeikkausRequest& r) {
    // The race date is stored every time. The shared game date and its StartList notice change
    // only when the date differs, so an unchanged date notifies nothing.
    m.VeikkausRaceDate = r.raceDate;
    if (m.GameDateText != r.raceDate) {
        m.GameDateText = r.raceDate;
        m.notify(Model::StartList);
    }
    return BuildVeikkausLines(m, r);
}

std::optional<QString> WriteVeikkausCouponFile(Model& m, const VeikkausRequest& r) {
    // Checking must come before building, because building already writes the date into the model.
    if (!CheckVeikkausRequest(m, r)) return std::nullopt;
    return SaveVeikkausFile(m, BuildVeikkausFile(m, r));
}

}  // namespace veikkaus
