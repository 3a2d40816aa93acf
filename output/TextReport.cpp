/*
 * Builds the plain-text report of the shown system and moves report files to and from disk. KindOf
 * reads the shown flags to decide whether the system is single rows, coupons or none. The size,
 * range and default helpers all work from that kind. ComposeTextReport appends a header and then,
 * by the options, the description sections and the rows or coupons of a clipped range;
 * BuildTextReport first clears a "DD" date in the model. DecodeReportFile records a leading byte
 * order mark, so that EncodeReportFile can write the lines back in the same encoding. The save and
 * load functions wrap both of these in the file dialogs.
 */
#include "output/TextReport.h"

#include "model/Model.h"
#include "model/TextFile.h"
#include "model/UserDialogs.h"
#include "model/UserFiles.h"
#include "output/CouponContents.h"
#include "ranking/RankRecount.h"

#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>

namespace textreport {

namespace {

using coupons::Store;

QString num(int64_t v) { return QString::number(v); }

// The items in ascending order joined by "-", or "-" when there are none.
QString dashList(const QStringList& items) { return items.isEmpty() ? QStringLiteral("-") : items.join(QLatin1Char('-')); }

// A PlainCountUsed of 1 selects the ABCD coupon store; any other value selects the conditioned
// store, both here and for sizes and ranges.
Store couponStore(const Model& m) { return m.PlainCountUsed == 1 ? Store::Abcd : Store::Conditioned; }

// The title falls back to a fixed name for an empty name or "NN". Coupon systems show system rows
// and coupon count and also a line of selected rows; single rows show only the shown row count.
void header(const Model& m, SystemKind kind, QStringList& out) {
    QString title = (m.SystemName.isEmpty() || m.SystemName == QLatin1String("NN")) ? QStringLiteral("Quorel V75") : m.SystemName;
    // "DD" stands for no date (BuildTextReport empties it in the model).
    if (!m.SystemDate.isEmpty() && m.SystemDate != QLatin1String("DD")) title += QStringLiteral("  ") + m.SystemDate;
    out << title << QString();
    if (kind == SystemKind::Coupons)
        out << QStringLiteral("Storlek: ") + num(m.shown.SystemRowCount) + QStringLiteral(" rader, ") + num(m.CouponListCount) +
                   QStringLiteral(" kuponger.");
    else
        out << QStringLiteral("Storlek: ") + num(m.shown.RowCount) + QStringLiteral(" rader");
    out << QStringLiteral("Inom ramen: ") + num(m.FullSystemRows) + QStringLiteral(" rader.");
    if (kind == SystemKind::Coupons) out << QStringLiteral("Utvalda: ") + num(m.shown.BuiltRowCount) + QStringLiteral(" rader.");
}

void ranking(const Model& m, QStringList& out) {
    // Ranks run from 1 to 4, so entry 0 of kLetters is never printed.
    out << QString() << QString() << QStringLiteral("Ranking");
    static const char* const kLetters[5] = {"", "A", "B", "C", "D"};
    for (int leg = 1; leg <= 7; ++leg) {
        QString line = QStringLiteral("Avd ") + num(leg);
        for (int rank = 1; rank <= 4; ++rank) {
            QStringList members;
            for (int h = 1; h <= 15; ++h)
                if (m.HorseRanks[leg].b[rank][h] == 1) members << num(h);
            line += QStringLiteral("   ") + QLatin1String(kLetters[rank]) + QLatin1Char(':') + dashList(members).left(100);
        }
        out << line;
    }
}

void winnerCounts(const Model& m, QStringList& out) {
    out << QString() << QStringLiteral("Antal A-D vinnare");
    static const char* const kPrefixes[5] = {"", "A: ", "B: ", "C: ", "D: "};
    for (int rank = 1; rank <= 4; ++rank) {
        QStringList counts;
        // A count from 0 to 7 is listed when it is allowed and not locked; for example, counts 1,
        // 2 and 3 allowed with 3 locked give "A: 1-2".
        for (int k = 0; k <= 7; ++k)
            if (m.AllowedWinnerCounts[k][rank] == 1 && m.LockedWinnerCounts[k][rank] == 0) counts << num(k);
        out << QLatin1String(kPrefixes[rank]) + dashList(counts);
    }
}

void abcdConditions(const Model& m, QStringList& out) {
    out << QString() << QString()
        << (m.AbcdConditionsInUse > 0 ? QStringLiteral("Villkor på ABCD, ") + num(m.AbcdConditionsInUse) + QStringLiteral(" st.")
                                      : QStringLiteral("Villkor på ABCD finns ej."));
    int listed = 0;
    // Slots 1 to 100 are scanned, and a slot counts as defined when its [0][0] entry is nonzero.
    // Listed numbers run 1, 2, 3 without gaps even when slots are skipped.
    for (int n = 1; n <= 100; ++n) {
        if (m.AbcdConditionLetters[0][0][n] == 0) continue;
        out << QString() << QStringLiteral("Villkor ") + num(++listed);
        for (int leg = 1; leg <= 7; ++leg) {
            QString letters;
            for (int letter = 1; letter <= 4; ++letter)
                if (m.AbcdConditionLetters[leg][letter][n] == 1) letters += QLatin1Char(static_cast<char>('A' + letter - 1));
            out << QStringLiteral("Avd ") + num(leg) + QStringLiteral(": ") + (letters.isEmpty() ? QStringLiteral("-") : letters);
        }
        QStringList allowed;
        for (int k = 0; k <= 7; ++k)
            if (m.AbcdConditionForbiddenCounts[k][n] == 0 && m.AbcdConditionLockedCounts[k][n] == 0) allowed << num(k);
        out << QStringLiteral("Tillåtna: ") + dashList(allowed);
    }
}

void startNumberConditions(const Model& m, QStringList& out) {
    out << QString() << QString()
        << (m.DefinedStartNumberConditionCount > 0
                ? QStringLiteral("Villkor på startnr, ") + num(m.DefinedStartNumberConditionCount) + QStringLiteral(" st")
                : QStringLiteral("Villkor på startnr finns ej"));
    int listed = 0;
    for (int n = 1; n <= 100; ++n) {
        if (m.StartNumberConditionDefined[n] != 1) continue;
        out << QString()
            << QStringLiteral("Villkor ") + num(++listed) + QStringLiteral(" på startnr.  ") + m.StartNumberConditionComment[n].left(40);
        int legsMarked = 0;
        for (int leg = 1; leg <= 7; ++leg) {
            QString line = QStringLiteral("Avd ") + num(leg) + QLatin1Char(':');
            bool any = false;
            for (int h = 1; h <= 15; ++h)
                if (m.StartNumberConditionMarks[leg][h][n] == 1) {
                    line += QStringLiteral("  ") + num(h);
                    any = true;
                }
            // Only legs with at least one marked horse count toward the allowed counts below.
            if (any) ++legsMarked;
            else line += QStringLiteral("  -");
            out << line;
        }
        QString allowed = QStringLiteral("Tillåtna:");
        // The allowed counts run from 0 to the number of marked legs; for example, marks in three
        // legs offer counts 0 to 3.
        for (int k = 0; k <= legsMarked; ++k)
            if (m.StartNumberConditionForbiddenCounts[k][n] == 0) allowed += QStringLiteral("  ") + num(k);
        out << allowed;
    }
}

// A bound is a mantissa times a power of ten: 12 and 3 print "12*10^3", and 12 and 0 print just
// "12".
QString productBound(int mantissa, int zeros) {
    return num(mantissa) + (zeros > 0 ? QStringLiteral("*10^") + num(zeros) : QString());
}

void pointConditions(const Model& m, QStringList& out) {
    out << QString() << QString()
        << (m.ActivePointConditionCount > 0
                ? QStringLiteral("Villkor på vinstchanser/poäng, ") + num(m.ActivePointConditionCount) + QStringLiteral(" st")
                : QStringLiteral("Villkor på vinstchanser/poäng finns ej"));
    int listed = 0;
    for (int n = 1; n <= 100; ++n) {
        if (m.PointConditionActive[n] != 1) continue;
        out << QString()
            << QStringLiteral("Villkor ") + num(++listed) + QStringLiteral(" på vinstchanser/poäng.  ") + m.PointConditionComment[n];
        for (int leg = 1; leg <= 7; ++leg) {
            QString line = QStringLiteral("Avd ") + num(leg) + QLatin1Char(':');
            bool any = false;
            for (int h = 1; h <= 15; ++h) {
                const int points = m.PointConditionPoints[n][leg][h];
                // Horses whose rank-0 entry is 0, or whose points are zero or less, are skipped.
                if (m.HorseRanks[leg].b[0][h] == 0 || points <= 0) continue;
                line += QStringLiteral("  ") + num(h) + QLatin1Char('-') + num(points) + QStringLiteral(" p");
                any = true;
            }
            if (!any) line += QStringLiteral("  -");
            out << line;
        }
        // A mode of 1 prints an allowed sum and any other mode a forbidden one; the product line
        // below uses the same rule.
        if (m.PointSumActive[n] == 1)
            out << (m.PointSumMode[n] == 1 ? QStringLiteral("Tillåten radsumma: ") : QStringLiteral("Förbjuden radsumma: ")) +
                       num(m.PointSumMin[n]) + QStringLiteral(" - ") + num(m.PointSumMax[n]);
        if (m.PointProductActive[n] == 1)
            out << (m.PointProductMode[n] == 1 ? QStringLiteral("Tillåten radprodukt: ") : QStringLiteral("Förjuden radprodukt: ")) +
                       productBound(m.PointProductMinMantissa[n], m.PointProductMinZeros[n]) + QStringLiteral(" - ") +
                       productBound(m.PointProductMaxMantissa[n], m.PointProductMaxZeros[n]);
    }
}

bool groupHasMember(const Model& m, int g) {
    for (int h = 1; h <= 15; ++h)
        if (m.NumberGroupMember[h][g] == 1) return true;
    return false;
}
// A group counts only when it requires or removes and has at least one member horse.
bool groupActive(const Model& m, int g) {
    return (m.NumberGroupRequire[g] == 1 || m.NumberGroupRemove[g] == 1) && groupHasMember(m, g);
}

void otherConditions(const Model& m, QStringList& out) {
    // A first pass finds which kinds of conditions are set, so the heading can say that none exist
    // and each block prints only when it has content.
    bool occurrence = false, groups = false, repeats = false, odds = false, pairs = false;
    for (int h = 1; h <= 15; ++h)
        for (int k = 0; k <= 7; ++k) occurrence = occurrence || m.NumberOccurrenceForbidden[h][k] == 1;
    for (int g = 1; g <= 20; ++g) groups = groups || groupActive(m, g);
    for (int k = 1; k <= 7; ++k) repeats = repeats || m.RepeatCountBans[k] == 1;
    for (int k = 0; k <= 7; ++k) odds = odds || m.OddCountBans[k] == 1;
    for (int p = 1; p <= 3; ++p) pairs = pairs || m.PairConditions[p] > 0;

    out << QString() << QString()
        << ((occurrence || groups || repeats || odds || pairs) ? QStringLiteral("Övriga villkor på startnr")
                                                               : QStringLiteral("Övriga villkor på startnr finns ej"));
    if (occurrence) {
        out << QStringLiteral("Nr  Förbjudna antal");
        for (int h = 1; h <= 15; ++h) {
            QString line;
            for (int k = 0; k <= 7; ++k)
                if (m.NumberOccurrenceForbidden[h][k] == 1) line += num(k) + QStringLiteral("  ");
            // Numbers below 10 get a leading space so the columns line up; a horse with no
            // forbidden counts gets no line.
            if (!line.isEmpty()) out << (h < 10 ? QStringLiteral(" ") : QString()) + num(h) + QStringLiteral("   ") + line;
        }
    }
    if (groups) {
        // The blank separator appears only when the occurrence table came before.
        if (occurrence) out << QString();
        for (int g = 1; g <= 20; ++g) {
            if (!groupActive(m, g)) continue;
            QString line = QStringLiteral("Nr  ");
            for (int h = 1; h <= 15; ++h)
                if (m.NumberGroupMember[h][g] == 1) line += num(h) + QStringLiteral("  ");
            // When both flags are set, Require decides the wording.
            line += m.NumberGroupRequire[g] == 1 ? QStringLiteral("  Krav ") : QStringLiteral("  Tar bort ");
            out << line + num(m.NumberGroupMinLegs[g]) + QLatin1Char('-') + num(m.NumberGroupMaxLegs[g]);
        }
    }
    if (repeats) {
        QString line = QStringLiteral("Förbjudet antal lika nr:");
        for (int k = 1; k <= 7; ++k)
            if (m.RepeatCountBans[k] == 1) line += QLatin1Char(' ') + num(k);
        out << line;
    }
    if (odds) {
        QString line = QStringLiteral("Förbjudet antal udda nr:");
        for (int k = 0; k <= 7; ++k)
            if (m.OddCountBans[k] == 1) line += QLatin1Char(' ') + num(k);
        out << line;
    }
    // A value of 1 prints the line about keeping rows with exactly p pairs, and 2 the line about
    // removing them; other values print nothing.
    for (int p = 1; p <= 3; ++p) {
        if (m.PairConditions[p] == 1) out << QStringLiteral("Raderna har exakt ") + num(p) + QStringLiteral(" par.");
        else if (m.PairConditions[p] == 2) out << QStringLiteral("Rader med exakt ") + num(p) + QStringLiteral(" par har tagits bort.");
    }
}

void abcdClasses(const Model& m, QStringList& out) {
    out << QString() << QString() << QStringLiteral("Vinstchanser utan ev. tilläggsvillkor och reduc.")
        << QStringLiteral("  A B C D    7 rätt");
    // Classes with no rows left and excluded ones are left out.
    for (int row = 1; row <= 120; ++row) {
        // Column 2 is the text tested for rows left, and column 0 is printed before it.
        const QString& left = m.AbcListCells[row][2];
        if (AbcdClassHasRowsLeft(left)) out << m.AbcListCells[row][0] + QStringLiteral("  ") + left;
    }
}

void singleRowShares(const Model& m, QStringList& out) {
    out << QString();
    for (int leg = 1; leg <= 7; ++leg) {
        QString line = QStringLiteral("Avd ") + num(leg) + QLatin1Char(':');
        // Only horses with a share above zero are listed; a leg with none prints just its label.
        for (int h = 1; h <= 15; ++h)
            if (m.SingleRowPointPercent[leg][h] > 0)
                line += QStringLiteral("  ") + num(h) + QLatin1Char('-') + num(m.SingleRowPointPercent[leg][h]) + QStringLiteral(" %");
        out << line;
    }
}

void singleRows(const Model& m, int first, int last, QStringList& out) {
    out << QString();
    // The range is clipped to 1 through singleRowCount. For example, first 0 and last 500 with 300
    // rows list rows 1 to 300, and a reversed range lists nothing.
    const int to = std::min(last, m.singleRowCount());
    for (int r = std::max(first, 1); r <= to; ++r) {
        QStringList horses;
        for (int leg = 1; leg <= 7; ++leg) horses << num(m.RowTable.at(leg, r));
        out << num(r) + QStringLiteral(". ") + horses.join(QLatin1Char('-'));
    }
}

QString reserveText(const Model& m, Store store, int leg, uint16_t mask) {
    // The ABCD store keeps what the own order leaves free; the conditioned
    // store completes the pair, as their viewers do.
    const coupons::ReserveRule rule = store == Store::Abcd ? coupons::kKeepFoundRule : coupons::kCompleteRule;
    const QString reserves =
        coupons::ReserveText(m.ReserveMode, coupons::LegReserves(m, leg, mask, rule), coupons::CouponViewerText());
    if (reserves.isEmpty()) return QString();
    // The prefix and reserves together are cut to 20 characters.
    return (QStringLiteral("    Res. ") + reserves).left(20);
}

void couponRange(const Model& m, int first, int last, QStringList& out) {
    out << QString();
    const Store store = couponStore(m);
    // The range is clipped to the store's coupon count, as for single rows.
    const int to = std::min(last, coupons::ListCount(m, store));
    for (int k = std::max(first, 1); k <= to; ++k) {
        const coupons::LegMasks masks = coupons::CouponMasks(m, store, coupons::CouponAt(m, store, k));
        out << QString() << QStringLiteral("Kupong ") + num(k);
        QString rows;
        for (int leg = 1; leg <= 7; ++leg) {
            out << QStringLiteral("Avd ") + num(leg) + QStringLiteral(": ") +
                       coupons::HorsesText(masks[leg], QStringLiteral(" "), QString()).left(40) +
                       reserveText(m, store, leg, masks[leg]);
            // The counts build a text such as "2x1x3x1x1x2x1", with no "x" after leg 7.
            rows += num(coupons::HorseCount(masks[leg])) + (leg < 7 ? QStringLiteral("x") : QString());
        }
        const int64_t product = coupons::CouponRows(masks);
        // For the counts above, the product is 12 and the line reads "= 12 rader"; a product of 1
        // or less uses the singular.
        out << rows + QStringLiteral(" = ") + num(product) + (product <= 1 ? QStringLiteral(" rad") : QStringLiteral(" rader"));
    }
}

}  // namespace

SystemKind KindOf(const Model& m) {
    // Single rows come first, so when both flags are 1 the kind is SingleRows.
    if (m.shown.SingleRowsPresent == 1) return SystemKind::SingleRows;
    if (m.shown.CouponSystemBuilt == 1) return SystemKind::Coupons;
    return SystemKind::None;
}

int SystemSize(const Model& m) {
    switch (KindOf(m)) {
    case SystemKind::Coupons: return coupons::ListCount(m, couponStore(m));
    case SystemKind::SingleRows: return m.singleRowCount();
    case SystemKind::None: break;
    }
    return 0;
}

// With no system, the size is 0 and the text reads as coupons.
QString SizeText(const Model& m) {
    return QStringLiteral("(totalt ") + num(SystemSize(m)) +
           (KindOf(m) == SystemKind::SingleRows ? QStringLiteral(" rader)") : QStringLiteral(" kuponger)"));
}

int DefaultLast(const Model& m) {
    // The default last number is the whole size, capped at kMaxRows or kMaxCoupons by kind.
    return std::min(SystemSize(m), KindOf(m) == SystemKind::SingleRows ? kMaxRows : kMaxCoupons);
}

int TakeRangeNumber(const Model& m, const QString& typed, int inForce) {
    bool ok = false;
    const int v = typed.trimmed().toInt(&ok, 10);
    // Anything that is not a whole number from 1 to SystemSize keeps the value in force. For
    // example, " 12 " with 50 coupons gives 12, while "0" or "51" keeps inForce; with no system
    // every entry is rejected.
    if (!ok || v < 1 || v > SystemSize(m)) return inForce;
    return v;
}

QString RangeProblem(const Model& m, int first, int last) {
    // The count is taken in 64 bits so last - first + 1 cannot overflow; a reversed range gives
    // zero or less and raises no problem here.
    const int64_t count = static_cast<int64_t>(last) - first + 1;
    switch (KindOf(m)) {
    case SystemKind::Coupons: return count > kMaxCoupons ? kMsgTooManyCoupons : QString();
    case SystemKind::SingleRows: return count > kMaxRows ? kMsgTooManyRows : QString();
    case SystemKind::None: break;
    }
    return QString();
}

QStringList BuildTextReport(Model& m, const ReportOptions& o) {
    // The date is cleared and Settings notified only when there is a system to report.
    if (KindOf(m) != SystemKind::None && m.SystemDate == QLatin1String("DD")) {
        m.SystemDate.clear();
        m.notify(Model::Settings);
    }
    return ComposeTextReport(m, o);
}

QStringList ComposeTextReport(const Model& m, const ReportOptions& o) {
    QStringList out;
    const SystemKind kind = KindOf(m);
    // With no system the report is empty, without even a header.
    if (kind == SystemKind::None) return out;
    header(m, kind, out);
    if (o.system) {
        ranking(m, out);
        winnerCounts(m, out);
        abcdConditions(m, out);
        startNumberConditions(m, out);
        pointConditions(m, out);
        otherConditions(m, out);
        abcdClasses(m, out);
        if (kind == SystemKind::SingleRows) singleRowShares(m, out);
    }
    if (o.range) {
        if (kind == SystemKind::SingleRows) singleRows(m, o.first, o.last, out);
        else couponRange(m, o.first, o.last, out);
    }
    return out;
}

ResultStamp ReportStamp(const Model& m, const ReportOptions& o) {
    // The stamp always covers the shown system and the header, and the description only when it is
    // printed.
    ResultStamp s = StampOf(m, {ResultInput::SystemOnShow, ResultInput::ReportHeader});
    if (o.system) AddToStamp(s, m, ResultInput::SystemDescription);
    // Reserves count only when coupon lines will print, that is, when the range clipped as in
    // couponRange is not empty.
    if (o.range && KindOf(m) == SystemKind::Coupons &&
        std::max(o.first, 1) <= std::min(o.last, coupons::ListCount(m, couponStore(m))))
        AddToStamp(s, m, ResultInput::Reserves);
    return s;
}

namespace {
// UTF-32 after its mark. Qt's decoder turns a unit beyond the code space into
// halves of surrogate pairs, which no encoder writes back; here such a unit,
// a surrogate and an unfinished last unit each stand as one U+FFFD, as any
// other character that cannot be read.
QString utf32Text(const QByteArray& bytes, bool bigEndian) {
    QString text;
    for (qsizetype i = 0; i < bytes.size(); i += 4) {
        // A tail of one to three bytes adds one replacement character and ends the text.
        if (bytes.size() - i < 4) {
            text += QChar(QChar::ReplacementCharacter);
            break;
        }
        char32_t u = 0;
        for (int k = 0; k < 4; ++k) {
            // Big-endian reads the bytes in order and little-endian from the last back; for
            // example, the bytes 41 00 00 00 read little-endian give U+0041.
            const auto b = static_cast<unsigned char>(bytes[i + (bigEndian ? k : 3 - k)]);
            u = (u << 8) | b;
        }
        const bool valid = u <= 0x10FFFF && !(u >= 0xD800 && u <= 0xDFFF);
        text += valid ? QString::fromUcs4(&u, 1) : QString(QChar(QChar::ReplacementCharacter));
    }
    return text;
}
}  // namespace

ReportFile DecodeReportFile(const QByteArray& bytes) {
    ReportFile f;
    // encodingForData names an encoding from a mark, or guesses one from the bytes.
    f.bomEncoding = QStringConverter::encodingForData(bytes);
    // Without a mark the guess above may still name UTF-8 or UTF-16 from the
    // bytes themselves; only a real mark counts.
    static const QByteArray kMarks[] = {QByteArray("\xEF\xBB\xBF"), QByteArray("\xFF\xFE"), QByteArray("\xFE\xFF")};
    // The guess is kept only when the bytes begin with one of these three sequences.
    const bool marked = std::any_of(std::begin(kMarks), std::end(kMarks), [&](const QByteArray& b) { return bytes.startsWith(b); });
    if (!marked) f.bomEncoding.reset();
    if (f.bomEncoding) {
        const bool utf32 = *f.bomEncoding == QStringConverter::Utf32LE || *f.bomEncoding == QStringConverter::Utf32BE;
        QString text;
        if (utf32) {
            // UTF-32 skips its four mark bytes and is decoded by hand, so a bad unit becomes
            // U+FFFD.
            text = utf32Text(bytes.mid(4), *f.bomEncoding == QStringConverter::Utf32BE);
        } else {
            QStringDecoder decoder(*f.bomEncoding);  // drops the mark
            text = decoder.decode(bytes);
        }
        f.lines = textfile::splitLines(text);
    } else {
        // With no mark, textfile::decode chooses the encoding, and bomEncoding stays empty, so a
        // later save goes through textfile::encode.
        f.lines = textfile::decode(bytes);
    }
    return f;
}

QByteArray EncodeReportFile(const QStringList& lines, const std::optional<QStringConverter::Encoding>& bomEncoding) {
    if (!bomEncoding) return textfile::encode(lines);
    QString text;
    // Every line ends in CRLF, the last one included.
    for (const QString& line : lines) text += line + QStringLiteral("\r\n");
    // The mark as the first character: the encoder's own mark would be left
    // out of a file without text, which then reads back as Windows-1252.
    QStringEncoder encoder(*bomEncoding);
    return encoder.encode(QChar(QChar::ByteOrderMark) + text);
}

// The chosen name gets the ".txt" extension through userfiles::withExtension.
QString ReportFilePath(const QString& chosen) { return userfiles::withExtension(chosen, QStringLiteral(".txt")); }

namespace {
FileDialogRequest dialogRequest(const QString& title, const QString& lastPath) {
    return {title, QStringLiteral("Textfil (*.txt)"), QStringLiteral("txt"), QString(), lastPath};
}
}  // namespace

std::optional<QString> SaveReportFile(Model& m, const QStringList& lines,
                                      const std::optional<QStringConverter::Encoding>& bomEncoding,
                                      const QString& lastPath) {
    const QString chosen = m.dialogs().saveFileName(dialogRequest(QStringLiteral("Spara textfil"), lastPath));
    // An empty name from the dialog counts as cancelled, and nothing is written.
    if (chosen.isEmpty()) return std::nullopt;
    const QString path = ReportFilePath(chosen);
    // The write may ask before overwriting; a refusal or a failed write gives nullopt.
    if (!userfiles::writeBytesAskingOverwrite(m, path, EncodeReportFile(lines, bomEncoding))) return std::nullopt;
    return path;
}

std::optional<ReportFile> LoadReportFile(Model& m, const QString& lastPath, QString* pathOut) {
    const QString chosen = m.dialogs().openFileName(dialogRequest(QStringLiteral("Hämta textfil"), lastPath));
    if (chosen.isEmpty()) return std::nullopt;
    const QString path = ReportFilePath(chosen);
    // A missing file shows a notice and returns nullopt before any read is tried.
    if (!QFileInfo::exists(path)) {
        m.dialogs().information(userfiles::missingFileText(path));
        return std::nullopt;
    }
    const std::optional<QByteArray> bytes = textfile::readBytes(path);
    if (!bytes) {
        m.dialogs().error(QStringLiteral("Filen %1 kunde inte läsas.").arg(path));
        return std::nullopt;
    }
    // The path is passed back only after the bytes were read, and it is the path with the
    // extension added.
    if (pathOut) *pathOut = path;
    return DecodeReportFile(*bytes);
}

}  // namespace textreport
