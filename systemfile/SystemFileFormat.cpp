/*
 * Turns a SystemFileData into the line text of a system file and reads such text back into one.
 * EncodeSystemFile writes twenty-five numbered blocks through LineWriter, one value to a CR LF
 * line; parseBlocks reads the same blocks in the same order through LineReader, checking each
 * number against its range and throwing a Fault at the first line that does not fit.
 * ParseSystemFile catches that Fault, reports it as "line N: what" and returns nothing, so a
 * caller gets either a fully read record or none. The two sides have to change together: a line
 * added, dropped or moved on one side shifts every later line on the other.
 */
#include "systemfile/SystemFileFormat.h"

#include "model/TextFile.h"

#include <charconv>
#include <cstring>
#include <string_view>

namespace systemfile {

namespace {

// Ceiling for the row counts of blocks 5 and 8: fifteen horses in each of seven legs, all
// combined.
constexpr int32_t kMaxSystemRows = 170859375;  // 15^7
constexpr int32_t kMaxPayout = 100000000;
// Range of a value that may be any 32-bit number; num() reads into int64 first, so text beyond
// these bounds is still refused rather than wrapped.
constexpr int32_t kInt32Min = INT32_MIN, kInt32Max = INT32_MAX;

// ---------------------------------------------------------------- writing

class LineWriter {
public:
    // The size is only a reservation; EncodeSystemFile adds 28 bytes per single row, since each
    // start number 1..15 takes at most two digits plus CR LF.
    explicit LineWriter(qsizetype reserve) { out_.reserve(reserve); }

    void num(int64_t v) {
        // Twenty-four bytes hold any int64 (nineteen digits and a sign), so to_chars cannot run
        // out of room here.
        char buf[24];
        const auto r = std::to_chars(buf, buf + sizeof buf, v);
        out_.append(buf, r.ptr - buf);
        out_.append("\r\n", 2);
    }
    void word(const char* w) {
        out_.append(w);
        out_.append("\r\n", 2);
    }
    void text(const QString& t) {
        // ASCII without CR or LF is copied byte for byte as Latin-1; any other text loses its CR
        // and LF, since a line break would split the value over two lines and shift every later
        // line for the reader, and goes out in CP1252.
        bool plain = true;
        for (const QChar c : t)
            if (c.unicode() >= 0x80 || c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
                plain = false;
                break;
            }
        if (plain) {
            out_.append(t.toLatin1());
        } else {
            QString clean = t;
            clean.remove(QLatin1Char('\r'));
            clean.remove(QLatin1Char('\n'));
            out_.append(textfile::toCp1252(clean));
        }
        out_.append("\r\n", 2);
    }
    // A text, or `empty` in its place when the text is empty.
    void textOr(const QString& t, const char* empty) {
        // The line breaks go before the emptiness test, so a text of only CR LF also writes the
        // placeholder. The reader clears a line equal to the placeholder, so a name that is itself
        // "NN" comes back empty.
        QString clean = t;
        clean.remove(QLatin1Char('\r'));
        clean.remove(QLatin1Char('\n'));
        if (clean.isEmpty()) word(empty);
        else text(clean);
    }
    // Moves the buffer out; the writer is empty afterwards.
    QByteArray take() { return std::move(out_); }

private:
    QByteArray out_;
};

}  // namespace

// The number of lines depends on the data: blocks 10, 14, 16, 17, 21, 22 and 23 grow or vanish
// with their flags and counts, and parseBlocks makes the same choices from the lines already read.
QByteArray EncodeSystemFile(const SystemFileData& d) {
    // Without single rows the count is zero and block 23 is not written at all.
    const int32_t rows = d.singleRows ? d.rowCount() : 0;
    LineWriter w(200000 + static_cast<qsizetype>(rows) * 7 * 4);

    // 1 Header
    w.word(d.singleRows ? "V75 v11 mr" : "V75 v11 ur");
    w.num(d.mergedCouponCount);
    w.num(d.reserved3);
    w.num(d.reserved4);
    w.text(d.gameDate);

    // 2 Public shares, 3 system shares
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h) {
            w.num(d.publicSharePercent[leg][h]);
            w.text(d.publicShareTexts[leg][h]);
        }
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h) w.num(d.systemSharePercent[leg][h]);

    // 4 Payout interval
    w.text(d.rowsBeforeReduction);
    w.num(d.payoutLower);
    w.num(d.payoutUpper);
    w.word(d.payoutActive ? "Aktiv" : "Ej aktiv");

    // 5 System summary
    w.textOr(d.name, "NN");
    w.textOr(d.date, "DD");
    w.word(d.couponSystemBuilt ? "Systemfinns" : "Systemfinnsej");
    w.num(d.plainCountUsed);
    // Without a built coupon system the count written is 0, so block 10 writes no flags and the
    // reader allocates only the unused index 0.
    const int32_t coupons = d.couponSystemBuilt ? d.storedCouponCount : 0;
    w.num(coupons);
    w.num(d.fullSystemRows);
    w.num(d.systemRowCount);
    w.num(d.remainingRows);
    w.num(d.conditionedRowCount);
    w.num(d.couponListCount);
    w.num(d.excludedClassCount);

    // 6 Rank marks, 7 winner counts
    for (int leg = 1; leg <= 7; ++leg)
        for (int p = 0; p <= 4; ++p)
            for (int e = 0; e <= 15; ++e) w.num(d.horseRanks[leg].b[p][e]);
    for (int k = 0; k <= 7; ++k)
        for (int g = 1; g <= 4; ++g) {
            w.num(d.allowedWinnerCounts[k][g]);
            w.num(d.lockedWinnerCounts[k][g]);
        }

    // 8 ABCD classes, 9 ABCD list, 10 coupon flags
    for (int c = 1; c <= 120; ++c) w.num(d.classExcluded[c]);
    for (int c = 1; c <= 120; ++c) w.num(d.classConditionedRows[c]);
    for (int c = 1; c <= 120; ++c) w.num(d.classRows[c]);
    for (int c = 1; c <= 120; ++c) w.num(d.classRemainingRows[c]);
    for (int r = 1; r <= 120; ++r) w.num(d.listRowClass[r]);
    w.num(d.listRows);
    // listRows -1 writes no cells; 0 writes the heading row only, three lines.
    for (int r = 0; r <= d.listRows && r <= kMaxListRows; ++r)
        for (int col = 0; col <= 2; ++col) w.text(d.listCells[r][col]);
    // Flags missing from a short vector are written as 0, so the line count still matches the
    // count written above.
    for (int c = 1; c <= coupons; ++c) w.num(c < static_cast<int>(d.couponIncluded.size()) ? d.couponIncluded[c] : 0);

    // 11 ABCD condition letters, 12 ABCD condition counts
    for (int leg = 0; leg <= 7; ++leg)
        for (int x = 0; x <= 4; ++x)
            for (int c = 0; c <= 100; ++c) w.num(d.abcdLetters[leg][x][c]);
    for (int k = 0; k <= 7; ++k)
        for (int c = 0; c <= 100; ++c) {
            w.num(d.abcdForbidden[k][c]);
            // Condition 0's locked entry is always written as 0; the reader accepts any byte there
            // and drops it.
            w.num(c == 0 ? 0 : d.abcdLocked[k][c]);
        }

    // 13 Reserves
    w.num(d.reserveMode);
    // Only the value 1 gives "Ja"; any other value is written as "Nej".
    for (int leg = 1; leg <= 7; ++leg) w.word(d.reserveRegroupPending[leg] == 1 ? "Ja" : "Nej");
    for (int leg = 1; leg <= 7; ++leg) {
        for (int j = 1; j <= 15; ++j) {
            w.num(d.reserveLabelSlots[leg][j]);
            w.num(d.reserveLabelHorses[leg][j]);
            w.num(d.reserveOrder[leg][j]);
        }
        w.num(d.fixedReserves[leg][1]);
        w.num(d.fixedReserves[leg][2]);
    }

    // 14 Result labels
    if (d.couponSystemBuilt) {
        w.text(d.priceText);
        w.text(d.couponText);
        w.text(d.rowText);
    }

    // 15 Condition switches
    w.word(d.startNumberSwitch ? "JA" : "NEJ");
    w.word(d.pointSwitch ? "JA" : "NEJ");
    w.word(d.otherSwitch ? "JA" : "NEJ");

    // 16 Start-number conditions: the count always matches the flags.
    int defined = 0;
    for (int c = 1; c <= 100; ++c) defined += d.startNumberDefined[c] == 1 ? 1 : 0;
    w.num(defined);
    // With no defined condition the hundred flag lines and every condition's lines are skipped;
    // each defined one takes 8 + 8 + 128 = 144 lines.
    if (defined > 0) {
        for (int c = 1; c <= 100; ++c) w.num(d.startNumberDefined[c] == 1 ? 1 : 0);
        for (int c = 1; c <= 100; ++c) {
            if (d.startNumberDefined[c] != 1) continue;
            for (int k = 0; k <= 7; ++k) w.num(d.startNumberForbidden[k][c]);
            for (int k = 0; k <= 7; ++k) w.num(d.startNumberLocked[k][c]);
            // Entries with leg 0 or horse 0 are written as 0 whatever the table holds.
            for (int leg = 0; leg <= 7; ++leg)
                for (int h = 0; h <= 15; ++h) w.num(leg == 0 || h == 0 ? 0 : d.startNumberMarks[leg][h][c]);
        }
    }

    // 17 Point conditions
    w.num(d.activePointConditionCount);
    for (int c = 1; c <= 100; ++c) w.num(d.pointActive[c]);
    for (int c = 1; c <= 100; ++c) w.num(d.pointContent[c] == 1 ? 1 : 0);
    // A condition with content adds its max, its min and 7 × 15 = 105 point lines; one without
    // adds nothing.
    for (int c = 1; c <= 100; ++c) {
        if (d.pointContent[c] != 1) continue;
        w.num(d.pointSumMax[c]);
        w.num(d.pointSumMin[c]);
        for (int leg = 1; leg <= 7; ++leg)
            for (int h = 1; h <= 15; ++h) w.num(d.points[c][leg][h]);
    }

    // 18 Other conditions
    for (int n = 1; n <= 15; ++n)
        for (int k = 0; k <= 7; ++k) w.num(d.numberOccurrenceForbidden[n][k]);
    for (int n = 1; n <= 15; ++n)
        for (int g = 1; g <= 20; ++g) w.num(d.numberGroupMember[n][g]);
    for (int g = 1; g <= 20; ++g) {
        w.num(d.numberGroupMaxLegs[g]);
        w.num(d.numberGroupMinLegs[g]);
        w.num(d.numberGroupRequire[g]);
        w.num(d.numberGroupRemove[g]);
    }
    w.num(d.activeNumberGroupCount);

    // 19 Condition settings
    for (int c = 1; c <= 100; ++c) {
        w.num(d.pointSumActive[c]);
        w.num(d.pointProductActive[c]);
        w.num(d.pointSumMode[c]);
        w.num(d.pointProductMode[c]);
        w.num(d.productMinMantissa[c]);
        w.num(d.productMaxMantissa[c]);
        w.num(d.productMinZeros[c]);
        w.num(d.productMaxZeros[c]);
        w.num(d.startNumberActive[c]);
    }

    // 20 Repeat, odd and pair bans
    for (int k = 1; k <= 7; ++k) w.num(d.repeatCountBans[k]);
    for (int k = 0; k <= 7; ++k) w.num(d.oddCountBans[k]);
    for (int i = 1; i <= 3; ++i) w.num(d.pairConditions[i]);

    // 21 Saved result
    w.word(d.roundSaved ? "Sparaomg" : "EjSparaomg");
    w.word(d.startListFollows ? "Sparaomgdata" : "EjSparaomgdata");
    if (d.roundSaved) {
        for (int leg = 1; leg <= 7; ++leg) w.num(d.correctRow[leg]);
        for (int k = 5; k <= 7; ++k) w.num(d.payouts[k]);
    }

    // 22 Start list
    if (d.startListFollows) {
        w.word(d.pointsPresent ? "Poengfinns" : "PoengfinnsEj");
        if (d.pointsPresent)
            for (int leg = 1; leg <= 7; ++leg)
                for (int h = 1; h <= 15; ++h) w.num(d.horsePoints[leg][h]);
        w.text(d.trackName);
        w.text(d.fetchedAt);
        for (int leg = 1; leg <= 7; ++leg)
            for (int h = 1; h <= 15; ++h) w.text(d.horseNames[leg][h]);
        for (int leg = 1; leg <= 7; ++leg)
            for (int s = 1; s <= 5; ++s) w.text(d.legInfo[leg][s]);
        for (int leg = 1; leg <= 7; ++leg)
            for (int h = 1; h <= 15; ++h) {
                w.text(d.oddsTexts[leg][h]);
                w.text(d.listShareTexts[leg][h]);
                w.num(d.spareValues[leg][h]);
                w.num(d.oddsValues[leg][h]);
                w.num(d.listSharePercent[leg][h]);
                w.num(d.present[leg][h]);
                w.num(d.scratched[leg][h]);
            }
        // Driver names are always written, matching the "v11" header; the reader skips them only
        // for a level-9 file.
        for (int leg = 1; leg <= 7; ++leg)
            for (int h = 1; h <= 15; ++h) w.text(d.driverNames[leg][h]);
        for (int leg = 1; leg <= 7; ++leg)
            for (int p = 1; p <= 15; ++p) w.num(d.displayOrder[leg][p]);
    }

    // 23 Single rows
    if (d.singleRows) {
        w.num(d.gradingCode);
        for (int leg = 1; leg <= 7; ++leg)
            for (int h = 1; h <= 15; ++h) {
                w.num(d.singleRowPoints[leg][h]);
                w.num(d.singleRowPointPercent[leg][h]);
            }
        for (int leg = 1; leg <= 7; ++leg) w.num(d.singleRowLegValues[leg]);
        // The row count, then seven start numbers a row, leg 1 first: rows[i] is leg i % 7 + 1 of
        // row i / 7 + 1.
        w.num(rows);
        for (size_t i = 0; i < static_cast<size_t>(rows) * 7; ++i) w.num(d.rows[i]);
    }

    // 24 Group conditions
    for (int c = 1; c <= 100; ++c)
        for (int g = 1; g <= 3; ++g) {
            // E.g. group 2, condition 37 gives "a237" when checked and "b237" when not.
            const QString token = QStringLiteral("%1%2%3").arg(d.groupChecked[g][c] == 1 ? QLatin1Char('a') : QLatin1Char('b')).arg(g).arg(c);
            w.text(token);
        }
    for (int i = 1; i <= 6; ++i) w.num(d.groupBounds[i]);
    for (int g = 1; g <= 3; ++g) {
        w.text(d.groupBoundTexts[2 * g - 1]);
        w.text(d.groupBoundTexts[2 * g]);
        // One line per group, "1 aktiv" or "1 ej aktiv".
        w.text(QStringLiteral("%1 %2").arg(g).arg(d.groupActive[g] == 1 ? QStringLiteral("aktiv") : QStringLiteral("ej aktiv")));
    }

    // 25 Comments
    for (int c = 1; c <= 100; ++c) {
        w.textOr(d.startNumberComments[c], "0");
        w.textOr(d.pointComments[c], "0");
    }
    return w.take();
}

// ---------------------------------------------------------------- reading

namespace {

// The line is 1-based: the line that failed, or the line after the last when the file ended.
struct Fault {
    int line;
    QString what;
};

// Holds raw pointers into the bytes it was given, so those bytes must outlive it; line_ counts the
// lines already taken.
class LineReader {
public:
    explicit LineReader(const QByteArray& bytes) : p_(bytes.constData()), end_(bytes.constData() + bytes.size()) {}

    bool atEnd() const { return p_ >= end_; }
    int lineNumber() const { return line_; }
    // Whether all that is left is empty lines, each ended by its LF: what a
    // text editor adds when the file is looked at and saved again.
    bool onlyEmptyLinesLeft() const {
        // E.g. "\r\n\n" passes; a lone CR, or any other byte, fails.
        for (const char* c = p_; c < end_; ++c) {
            if (*c == '\n') continue;
            if (*c != '\r' || c + 1 == end_ || c[1] != '\n') return false;
        }
        return true;
    }

    // The next line's bytes without its CR LF; a fault when the file ended.
    std::string_view raw() {
        // The fault names the line that was wanted but is missing.
        if (atEnd()) throw Fault{line_ + 1, QStringLiteral("the file ends early")};
        ++line_;
        // A last line without LF runs to the end of the bytes.
        const char* nl = static_cast<const char*>(std::memchr(p_, '\n', static_cast<size_t>(end_ - p_)));
        const char* stop = nl ? nl : end_;
        std::string_view s(p_, static_cast<size_t>(stop - p_));
        // Only one CR is dropped, so lines ended by LF alone are read as well.
        if (!s.empty() && s.back() == '\r') s.remove_suffix(1);
        p_ = nl ? nl + 1 : end_;
        return s;
    }

    QString text() { return decode(raw()); }

    // A line with no byte above 0x7F is decoded as Latin-1, which for such bytes gives the same
    // characters; one high byte sends the whole line through CP1252.
    static QString decode(std::string_view s) {
        for (const char c : s)
            if (static_cast<unsigned char>(c) >= 0x80) return textfile::fromCp1252(QByteArray(s.data(), static_cast<qsizetype>(s.size())));
        return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
    }

    // A whole line that is a decimal integer within lo..hi.
    int32_t num(int64_t lo, int64_t hi) {
        const std::string_view s = raw();
        const char* b = s.data();
        const char* e = b + s.size();
        // No sign but '-', no blanks, no leading '+': only what the writer writes.
        int64_t v = 0;
        // An empty line and a lone "-" count as not a number; from_chars itself refuses '+',
        // blanks and int64 overflow, and the ptr test refuses trailing text such as "12a".
        const auto r = s.empty() || (s[0] == '-' && s.size() == 1) ? std::from_chars_result{b, std::errc::invalid_argument}
                                                                      : std::from_chars(b, e, v);
        if (r.ec != std::errc() || r.ptr != e) throw Fault{line_, QStringLiteral("not a number: \"%1\"").arg(decode(s))};
        // The range is checked on the int64 before narrowing, so "4294967296" fails instead of
        // wrapping.
        if (v < lo || v > hi) throw Fault{line_, QStringLiteral("%1 is outside %2..%3").arg(v).arg(lo).arg(hi)};
        return static_cast<int32_t>(v);
    }
    uint8_t byte(int hi) { return static_cast<uint8_t>(num(0, hi)); }
    bool flag() { return num(0, 1) == 1; }
    // A fixed word: the line equal to `yes`, any other text counting as the other word.
    bool word(const char* yes) { return raw() == std::string_view(yes); }

private:
    const char* p_;
    const char* end_;
    int line_ = 0;
};

// Fills d in place; after a Fault, d is half filled, and ParseSystemFile throws it away.
void parseBlocks(LineReader& in, SystemFileData& d) {
    // 1 Header
    const auto first = ParseFirstLine(in.text());
    // ParseFirstLine looks only at the first ten characters.
    if (!first) throw Fault{1, QStringLiteral("not a system file")};
    d.level = first->level;
    d.singleRows = first->singleRows;
    d.mergedCouponCount = in.num(0, kMaxSingleRows);
    d.reserved3 = in.num(kInt32Min, kInt32Max);
    d.reserved4 = in.num(kInt32Min, kInt32Max);
    // Free texts of the header and summary are cut to 200 characters.
    d.gameDate = in.text().left(200);

    // 2 Public shares, 3 system shares
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h) {
            d.publicSharePercent[leg][h] = in.num(0, 100);
            d.publicShareTexts[leg][h] = in.text();
        }
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h) d.systemSharePercent[leg][h] = in.num(0, 100);

    // 4 Payout interval
    d.rowsBeforeReduction = in.text().left(200);
    d.payoutLower = in.num(0, kMaxPayout);
    d.payoutUpper = in.num(0, kMaxPayout);
    d.payoutActive = in.word("Aktiv");

    // 5 System summary
    d.name = in.text().left(200);
    if (d.name == QLatin1String("NN")) d.name.clear();
    d.date = in.text().left(200);
    if (d.date == QLatin1String("DD")) d.date.clear();
    d.couponSystemBuilt = in.word("Systemfinns");
    d.plainCountUsed = in.byte(1);
    d.storedCouponCount = in.num(0, kMaxCoupons);
    d.fullSystemRows = in.num(0, kMaxSystemRows);
    d.systemRowCount = in.num(0, kMaxSystemRows);
    d.remainingRows = in.num(0, kMaxSystemRows);
    d.conditionedRowCount = in.num(0, kMaxSystemRows);
    d.couponListCount = in.num(0, kMaxSingleRows);
    d.excludedClassCount = in.byte(120);

    // 6 Rank marks: the ranks are the data; flags and counts must be well formed.
    for (int leg = 1; leg <= 7; ++leg)
        for (int p = 0; p <= 4; ++p)
            for (int e = 0; e <= 15; ++e) {
                // Rank row (p 0): the cell at e 0 may hold any byte, ranks are 0..4. Member rows
                // (p 1..4): counts at e 0 are at most 15, flags 0 or 1. ApplySystemFile rebuilds
                // the flags and counts from the ranks.
                const int hi = p == 0 ? (e == 0 ? 255 : 4) : (e == 0 ? 15 : 1);
                d.horseRanks[leg].b[p][e] = in.byte(hi);
            }

    // 7 Winner counts
    for (int k = 0; k <= 7; ++k)
        for (int g = 1; g <= 4; ++g) {
            d.allowedWinnerCounts[k][g] = in.byte(1);
            d.lockedWinnerCounts[k][g] = in.byte(1);
        }

    // 8 ABCD classes
    for (int c = 1; c <= 120; ++c) d.classExcluded[c] = in.byte(1);
    for (int c = 1; c <= 120; ++c) d.classConditionedRows[c] = in.num(0, kMaxSystemRows);
    for (int c = 1; c <= 120; ++c) d.classRows[c] = in.num(0, kMaxSystemRows);
    for (int c = 1; c <= 120; ++c) d.classRemainingRows[c] = in.num(0, kMaxSystemRows);
    for (int r = 1; r <= 120; ++r) d.listRowClass[r] = in.byte(120);

    // 9 ABCD list: rows 0..n, n = -1 when not even the heading was written.
    d.listRows = in.num(-1, kMaxListRows);
    for (int r = 0; r <= d.listRows; ++r)
        for (int col = 0; col <= 2; ++col) d.listCells[r][col] = in.text();

    // 10 Coupon flags
    d.couponIncluded.assign(static_cast<size_t>(d.storedCouponCount) + 1, 0);
    for (int c = 1; c <= d.storedCouponCount; ++c) d.couponIncluded[c] = in.byte(1);

    // 11 ABCD condition letters; entries that name no leg, letter or condition carry nothing.
    for (int leg = 0; leg <= 7; ++leg)
        for (int x = 0; x <= 4; ++x)
            for (int c = 0; c <= 100; ++c) {
                // [0][0][c] holds a count of legs up to 7; the other entries naming leg, letter or
                // condition 0 are read as any byte and dropped.
                if (leg == 0 && x == 0 && c >= 1) d.abcdLetters[0][0][c] = in.byte(7);
                else if (leg >= 1 && x >= 1 && c >= 1) d.abcdLetters[leg][x][c] = in.byte(1);
                else in.byte(255);
            }

    // 12 ABCD condition counts
    for (int k = 0; k <= 7; ++k)
        for (int c = 0; c <= 100; ++c) {
            const uint8_t forbidden = in.byte(1);
            if (c >= 1) d.abcdForbidden[k][c] = forbidden;
            // Condition 0's locked entry is checked only to be a byte and then dropped.
            const uint8_t locked = in.byte(c == 0 ? 255 : 1);
            if (c >= 1) d.abcdLocked[k][c] = locked;
        }

    // 13 Reserves: one byte each; the reserve settings' own check judges them.
    d.reserveMode = in.byte(255);
    for (int leg = 1; leg <= 7; ++leg) d.reserveRegroupPending[leg] = in.word("Ja") ? 1 : 0;
    for (int leg = 1; leg <= 7; ++leg) {
        for (int j = 1; j <= 15; ++j) {
            d.reserveLabelSlots[leg][j] = in.byte(255);
            d.reserveLabelHorses[leg][j] = in.byte(255);
            d.reserveOrder[leg][j] = in.byte(255);
        }
        d.fixedReserves[leg][1] = in.byte(255);
        d.fixedReserves[leg][2] = in.byte(255);
    }

    // 14 Result labels
    if (d.couponSystemBuilt) {
        d.priceText = in.text();
        d.couponText = in.text();
        d.rowText = in.text();
    }

    // 15 Condition switches
    d.startNumberSwitch = in.word("JA");
    d.pointSwitch = in.word("JA");
    d.otherSwitch = in.word("JA");

    // 16 Start-number conditions
    const int defined = in.num(0, 100);
    if (defined > 0) {
        for (int c = 1; c <= 100; ++c) d.startNumberDefined[c] = in.byte(1);
        for (int c = 1; c <= 100; ++c) {
            if (d.startNumberDefined[c] != 1) continue;
            for (int k = 0; k <= 7; ++k) d.startNumberForbidden[k][c] = in.byte(1);
            for (int k = 0; k <= 7; ++k) d.startNumberLocked[k][c] = in.byte(1);
            for (int leg = 0; leg <= 7; ++leg)
                for (int h = 0; h <= 15; ++h) {
                    if (leg == 0 || h == 0) in.byte(255);
                    else d.startNumberMarks[leg][h][c] = in.byte(1);
                }
        }
    }

    // 17 Point conditions
    d.activePointConditionCount = in.byte(100);
    for (int c = 1; c <= 100; ++c) d.pointActive[c] = in.num(0, 1);
    for (int c = 1; c <= 100; ++c) d.pointContent[c] = in.byte(1);
    for (int c = 1; c <= 100; ++c) {
        // Set before the content test, so a condition without content ends with max 700 and min 0.
        d.pointSumMax[c] = 700;
        d.pointSumMin[c] = 0;
        if (d.pointContent[c] != 1) continue;
        d.pointSumMax[c] = in.num(0, 700);
        d.pointSumMin[c] = in.num(0, 700);
        for (int leg = 1; leg <= 7; ++leg)
            for (int h = 1; h <= 15; ++h) d.points[c][leg][h] = in.byte(100);
    }

    // 18 Other conditions
    for (int n = 1; n <= 15; ++n)
        for (int k = 0; k <= 7; ++k) d.numberOccurrenceForbidden[n][k] = in.byte(1);
    for (int n = 1; n <= 15; ++n)
        for (int g = 1; g <= 20; ++g) d.numberGroupMember[n][g] = in.byte(1);
    for (int g = 1; g <= 20; ++g) {
        d.numberGroupMaxLegs[g] = in.byte(7);
        d.numberGroupMinLegs[g] = in.byte(15);
        d.numberGroupRequire[g] = in.byte(1);
        // Taken before the remove flag is read, so the fault names that flag's line.
        const int line = in.lineNumber() + 1;
        d.numberGroupRemove[g] = in.byte(1);
        if (d.numberGroupRequire[g] == 1 && d.numberGroupRemove[g] == 1)
            throw Fault{line, QStringLiteral("number group %1 both required and removed").arg(g)};
    }
    d.activeNumberGroupCount = in.byte(20);

    // 19 Condition settings
    for (int c = 1; c <= 100; ++c) {
        d.pointSumActive[c] = in.num(0, 1);
        d.pointProductActive[c] = in.num(0, 1);
        d.pointSumMode[c] = in.num(0, 1);
        d.pointProductMode[c] = in.num(0, 1);
        d.productMinMantissa[c] = in.num(kInt32Min, kInt32Max);
        d.productMaxMantissa[c] = in.num(kInt32Min, kInt32Max);
        // Only 0, 3, 6, 9 or 12 pass; e.g. 4 is in range but fails here.
        for (int32_t* zeros : {&d.productMinZeros[c], &d.productMaxZeros[c]}) {
            *zeros = in.num(0, 12);
            if (*zeros % 3 != 0) throw Fault{in.lineNumber(), QStringLiteral("%1 zeros").arg(*zeros)};
        }
        d.startNumberActive[c] = in.byte(1);
    }

    // 20 Repeat, odd and pair bans
    for (int k = 1; k <= 7; ++k) d.repeatCountBans[k] = in.num(0, 1);
    for (int k = 0; k <= 7; ++k) d.oddCountBans[k] = in.num(0, 1);
    for (int i = 1; i <= 3; ++i) d.pairConditions[i] = in.num(0, 2);

    // 21 Saved result
    d.roundSaved = !in.word("EjSparaomg");
    d.startListFollows = !in.word("EjSparaomgdata");
    if (d.roundSaved) {
        for (int leg = 1; leg <= 7; ++leg) d.correctRow[leg] = in.num(0, 15);
        for (int k = 5; k <= 7; ++k) d.payouts[k] = in.num(0, kMaxPayout);
    }

    // 22 Start list
    if (d.startListFollows) {
        // Unlike other words, this one must be one of the two, since a wrong word means the
        // announced start list is missing.
        const QString points = in.text();
        if (points != QLatin1String("Poengfinns") && points != QLatin1String("PoengfinnsEj"))
            throw Fault{in.lineNumber(), QStringLiteral("no start list where one was announced")};
        d.pointsPresent = points == QLatin1String("Poengfinns");
        if (d.pointsPresent)
            for (int leg = 1; leg <= 7; ++leg)
                for (int h = 1; h <= 15; ++h) d.horsePoints[leg][h] = in.num(kInt32Min, kInt32Max);
        d.trackName = in.text();
        d.fetchedAt = in.text();
        for (int leg = 1; leg <= 7; ++leg)
            for (int h = 1; h <= 15; ++h) d.horseNames[leg][h] = in.text();
        for (int leg = 1; leg <= 7; ++leg)
            for (int s = 1; s <= 5; ++s) d.legInfo[leg][s] = in.text();
        for (int leg = 1; leg <= 7; ++leg)
            for (int h = 1; h <= 15; ++h) {
                d.oddsTexts[leg][h] = in.text();
                d.listShareTexts[leg][h] = in.text();
                d.spareValues[leg][h] = in.num(kInt32Min, kInt32Max);
                d.oddsValues[leg][h] = in.num(kInt32Min, kInt32Max);
                d.listSharePercent[leg][h] = in.num(0, 100);
                d.present[leg][h] = in.num(0, 1);
                d.scratched[leg][h] = in.num(0, 1);
            }
        // A level-9 file has no driver-name lines, 105 fewer than level 11.
        if (d.level >= 11)
            for (int leg = 1; leg <= 7; ++leg)
                for (int h = 1; h <= 15; ++h) d.driverNames[leg][h] = in.text();
        for (int leg = 1; leg <= 7; ++leg)
            for (int p = 1; p <= 15; ++p) d.displayOrder[leg][p] = in.num(kInt32Min, kInt32Max);
    }

    // 23 Single rows
    if (d.singleRows) {
        d.gradingCode = in.num(kInt32Min, kInt32Max);
        for (int leg = 1; leg <= 7; ++leg)
            for (int h = 1; h <= 15; ++h) {
                d.singleRowPoints[leg][h] = in.byte(100);
                d.singleRowPointPercent[leg][h] = in.byte(100);
            }
        for (int leg = 1; leg <= 7; ++leg) d.singleRowLegValues[leg] = in.num(kInt32Min, kInt32Max);
        const int32_t r = in.num(0, kMaxSingleRows);
        // The count is bounded by kMaxSingleRows before the resize; every start number must then
        // be 1..15.
        d.rows.resize(static_cast<size_t>(r) * 7);
        for (uint8_t& h : d.rows) h = static_cast<uint8_t>(in.num(1, 15));
    }

    // 24 Group conditions
    for (int c = 1; c <= 100; ++c)
        for (int g = 1; g <= 3; ++g) {
            // Compared with "a" + group digit + condition, built by to_chars; a condition up to
            // 100 ends at index 5 of want. A "b" token, or any other text, reads as unchecked
            // without a fault.
            const std::string_view token = in.raw();
            char want[8];
            const auto r = std::to_chars(want + 2, want + sizeof want, c);
            want[0] = 'a';
            want[1] = static_cast<char>('0' + g);
            d.groupChecked[g][c] = token == std::string_view(want, static_cast<size_t>(r.ptr - want)) ? 1 : 0;
        }
    for (int i = 1; i <= 6; ++i) d.groupBounds[i] = in.byte(100);
    for (int g = 1; g <= 3; ++g) {
        for (int side = 0; side < 2; ++side) {
            // The edits hold numbers only: a text that is none is a fault.
            const QString t = in.text();
            bool ok = false;
            const int v = t.toInt(&ok, 10);
            // toInt alone would accept blanks around the digits; the trimmed test refuses e.g. "
            // 5", and an empty line fails toInt.
            if (!ok || v < 0 || v > 100 || t.trimmed() != t)
                throw Fault{in.lineNumber(), QStringLiteral("group bound \"%1\"").arg(t)};
            d.groupBoundTexts[2 * g - 1 + side] = t;
        }
        // E.g. group 1 is active only on the exact line "1 aktiv".
        d.groupActive[g] = in.word(QStringLiteral("%1 aktiv").arg(g).toLatin1().constData()) ? 1 : 0;
    }

    // 25 Comments: a file that ends anywhere in this block has none at all.
    Arr<QString, 101> startNumberComments{}, pointComments{};
    for (int c = 1; c <= 100; ++c) {
        for (Arr<QString, 101>* comments : {&startNumberComments, &pointComments}) {
            // Returning here leaves both comment tables of d at their empty defaults, even for
            // comments already read.
            if (in.atEnd()) return;
            // Comments are cut to 40 characters, and "0" stands for an empty one.
            QString t = in.text().left(40);
            if (t == QLatin1String("0")) t.clear();
            (*comments)[c] = t;
        }
    }
    d.startNumberComments = startNumberComments;
    d.pointComments = pointComments;
}

}  // namespace

// Ten characters hold a whole v11 header, so a v11 line may carry more text after it; the v9
// headers are nine long, so their line must be exactly that text.
std::optional<FirstLine> ParseFirstLine(const QString& line) {
    const QString head = line.left(10);
    if (head == QLatin1String("V75 v11 mr")) return FirstLine{11, true};
    if (head == QLatin1String("V75 v11 ur")) return FirstLine{11, false};
    if (head == QLatin1String("V75 v9 mr")) return FirstLine{9, true};
    if (head == QLatin1String("V75 v9 ur")) return FirstLine{9, false};
    return std::nullopt;
}

std::optional<SystemFileData> ParseSystemFile(const QByteArray& bytes, QString* why) {
    SystemFileData d;
    LineReader in(bytes);
    try {
        parseBlocks(in, d);
        // Empty lines at the end pass; any other text after block 25 is refused.
        if (!in.onlyEmptyLinesLeft()) throw Fault{in.lineNumber() + 1, QStringLiteral("text after the last block")};
    } catch (const Fault& f) {
        // why may be null, and the reason is then dropped.
        if (why) *why = QStringLiteral("line %1: %2").arg(f.line).arg(f.what);
        return std::nullopt;
    }
    return d;
}

}  // namespace systemfile
