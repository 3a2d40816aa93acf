#include "startlist/PastedPageImport.h"

#include "charts/ChartForm.h"
#include "model/SystemOnShow.h"
#include "startlist/StartListOrders.h"

namespace startlist {

namespace {

constexpr int kMaxHorses = 15;

// Lines of the page; any line at or past the end reads as an empty text.
class Lines {
public:
    explicit Lines(const QString& text) : lines_(PageLines(text)), n_(static_cast<int>(lines_.size())) {}
    int count() const { return n_; }
    const QString& operator[](int i) const { return i >= 0 && i < n_ ? lines_[i] : empty_; }

private:
    QStringList lines_;
    int n_;
    QString empty_;
};

// Advances r one line at a time (at least one) until pred holds or r reaches
// `end`; every search of the page is bounded so that it never runs past the text.
template <typename Pred> int advanceUntil(const Lines& lines, int r, int end, Pred pred) {
    do {
        ++r;
    } while (r < end && !pred(lines[r]));
    return r;
}

QString countText(int n) {
    return n == 1 ? QStringLiteral(" (gäller 1 häst)") : QStringLiteral(" (gäller %1 hästar)").arg(n);
}

struct Reader {
    const Lines& lines;
    PageParseResult& res;

    void share(int leg, int h, const QString& s) {
        ParsedStartList& o = res.list;
        QString text;
        int32_t percent = 0;
        bool decimals = false;
        if (ShareFromText(s, &text, &percent, &decimals)) {
            o.PublicShareTexts[leg][h] = text;
            o.PublicSharePercent[leg][h] = percent;
        } else if (decimals) {
            ++res.badDecimalShares;  // share stays empty and 0
        } else {
            ++res.badPlainShares;
            o.PublicShareTexts[leg][h] = s;  // shown as read, percent 0
        }
    }

    void odds(int leg, int h, const QString& t) {
        res.list.OddsTexts[leg][h] = t;
        res.list.OddsValues[leg][h] = OddsValueFromText(t);
    }

    static bool hasPercent(const QString& l) { return l.contains(QLatin1Char('%')); }

    void chrome() {
        const int n = lines.count();
        ParsedStartList& o = res.list;
        int r = 1;
        for (int leg = 1; leg <= 7; ++leg) {
            const QString heading = QStringLiteral("Avdelning %1,").arg(leg);
            r = advanceUntil(lines, r, n, [&](const QString& l) { return l == heading; });
            if (r >= n) return;  // the page breaks off before this leg
            const QString next = QStringLiteral("Avdelning %1").arg(leg + 1);
            int e = r + 1;
            while (e < n && lines[e] != next) ++e;
            const int end = e - 2;
            o.TrackName = lines[r + 2];
            o.LegHeaders[leg] = lines[r + 10] + QStringLiteral("  ") + lines[r + 14].left(4);
            o.legsRead = leg;
            r += 14;
            int h = 0;
            while (r < end && h < kMaxHorses) {
                ++h;
                r = advanceUntil(lines, r, end, hasPercent);
                if (r >= end) break;
                const bool detailed = lines[r - 1].contains(QLatin1Char(')'));
                o.HorseNames[leg][h] = QString::number(h) + QLatin1Char(' ') + lines[detailed ? r - 4 : r - 3];
                o.HorsePresent[leg][h] = 1;
                o.DriverNames[leg][h] = lines[r - 1];
                share(leg, h, lines[r]);
                if (lines[r + 1] == QLatin1String("EJ")) {
                    o.ScratchedHorses[leg][h] = 1;
                    o.TrendTexts[leg][h].clear();
                } else {
                    o.TrendTexts[leg][h] = lines[r + 1];
                }
                odds(leg, h, lines[r + 2]);
                if (o.ScratchedHorses[leg][h] == 1) o.OddsTexts[leg][h] = QStringLiteral("EJ");
                if (detailed) r = advanceUntil(lines, r, end, hasPercent) + 1;
            }
        }
    }

    void firefox() {
        const int n = lines.count();
        ParsedStartList& o = res.list;
        int r = 1;
        for (int leg = 1; leg <= 7; ++leg) {
            const QString heading = QStringLiteral("Avdelning %1").arg(leg);
            r = advanceUntil(lines, r, n, [&](const QString& l) { return l == heading; });
            if (r >= n) return;
            const QString next = QStringLiteral("delning %1").arg(leg + 1);
            int e = r + 1;
            while (e < n && !lines[e].contains(next)) ++e;
            const int end = e - 2;
            o.TrackName = lines[r + 3];
            o.LegHeaders[leg] = lines[r + 11] + QStringLiteral("  ") + lines[r + 15].left(4);
            o.legsRead = leg;
            r += 15;
            int h = 0;
            while (r < end && h < kMaxHorses) {
                ++h;
                r = advanceUntil(lines, r, end, hasPercent);
                if (r >= end) break;
                // A page that ends before this horse's odds line keeps only the whole horses above.
                if (r + 4 >= n) break;
                o.HorseNames[leg][h] = QString::number(h) + QLatin1Char(' ') + lines[r - 3];
                o.HorsePresent[leg][h] = 1;
                o.DriverNames[leg][h] = lines[r - 2];
                share(leg, h, lines[r]);
                o.TrendTexts[leg][h] = lines[r + 2];
                if (lines[r + 3] == QLatin1String("EJ")) o.ScratchedHorses[leg][h] = 1;
                if (lines[r + 2].isEmpty()) {
                    o.ScratchedHorses[leg][h] = 1;
                    o.TrendTexts[leg][h] = lines[r + 3];
                }
                odds(leg, h, lines[r + 4]);
                if (lines[r - 2].contains(QLatin1Char('('))) r = advanceUntil(lines, r, end, hasPercent) + 1;
            }
        }
    }
};

}  // namespace

bool ParsedStartList::allLegsRead() const {
    if (legsRead < 7) return false;
    for (int leg = 1; leg <= 7; ++leg)
        if (HorsePresent[leg][1] != 1) return false;
    return true;
}

QStringList PageLines(const QString& text) {
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = t.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

bool ParseDecimal(QStringView s, int32_t* out) {
    if (s.isEmpty()) return false;
    int i = 0;
    bool negative = false;
    if (s[0] == QLatin1Char('-') || s[0] == QLatin1Char('+')) {
        negative = s[0] == QLatin1Char('-');
        i = 1;
    }
    if (i >= s.size()) return false;
    int64_t v = 0;
    for (; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
        v = v * 10 + (c.unicode() - '0');
        if (v > 2147483648LL) return false;
    }
    if (negative) v = -v;
    if (v > INT32_MAX || v < INT32_MIN) return false;
    *out = static_cast<int32_t>(v);
    return true;
}

bool ShareFromText(const QString& s, QString* text, int32_t* percent, bool* hadDecimals) {
    *hadDecimals = s.contains(QLatin1Char(','));
    // A share is a whole percent 0..100: a minus sign, or a value past 100 once
    // rounded, makes it as bad as a share that is no number.
    const bool negative = s.startsWith(QLatin1Char('-'));
    if (*hadDecimals) {
        // "12,50%": whole percent before the comma, two decimals, the sign last.
        const qsizetype len = s.size();
        const QStringView whole = len >= 4 ? QStringView(s).left(len - 4) : QStringView();
        const QStringView dec = QStringView(s).mid(std::max<qsizetype>(0, len - 3), std::min<qsizetype>(2, std::max<qsizetype>(0, len - 1)));
        int32_t w = 0, d = 0;
        if (!ParseDecimal(whole, &w) || !ParseDecimal(dec, &d)) return false;
        const int64_t rounded = int64_t{w} + (d > 49 ? 1 : 0);
        if (negative || rounded < 0 || rounded > 100) return false;
        *percent = static_cast<int32_t>(rounded);
        *text = QString::number(rounded) + QLatin1Char('%');
        return true;
    }
    *text = s;
    int32_t p = 0;
    if (!ParseDecimal(QStringView(s).chopped(s.isEmpty() ? 0 : 1), &p)) return false;
    if (negative || p < 0 || p > 100) return false;
    *percent = p;
    return true;
}

int32_t OddsValueFromText(const QString& t) {
    QString digits = t;
    if (digits.size() >= 3) digits.remove(digits.size() - 3, 1);
    int32_t v = 0;
    return ParseDecimal(digits, &v) ? v : 99999;
}

PageParseResult ParsePastedGamePage(const QString& text) {
    PageParseResult res;
    const Lines lines(text);
    const int n = lines.count();

    // Page check; line 0 is never examined.
    int r = 1;
    while (r < n && lines[r] != QStringLiteral("Välj dag, bana och spel")) ++r;
    if (r < n) {
        ++r;
        while (r < n && !lines[r].startsWith(QLatin1String("Grand Slam 75, Bana"))) ++r;
    }
    if (r >= n) {
        res.messages << kMsgSeHurGorMan;
        return res;
    }
    const int gameLine = r;
    int s = gameLine + 1;
    while (s < n && lines[s] != QLatin1String("Avdelning 2")) ++s;
    if (s >= n) {
        res.messages << kMsgAllaAvd;
        return res;
    }
    res.layout = lines[gameLine + 1].size() < 3 ? PageLayout::Firefox : PageLayout::Chrome;
    if (n < 1000) {
        res.messages << kMsgEnkelLista;
        return res;
    }
    res.messages << kMsgNummerordning;

    Reader reader{lines, res};
    if (res.layout == PageLayout::Firefox) {
        if (n < 1200) res.messages << kMsgEnkelLista;
        reader.firefox();
    } else {
        reader.chrome();
    }
    // A copy cut short (a leg never found, or a leg without a horse) is no
    // start list: taking it would leave legs without horses and shares.
    if (!res.list.allLegsRead()) {
        res.messages << kMsgAllaAvd;
        return res;
    }
    // One message per kind of bad share, naming how many horses it concerned.
    if (res.badDecimalShares > 0) res.messages << kMsgDecimaler + countText(res.badDecimalShares);
    if (res.badPlainShares > 0) res.messages << kMsgProcent + countText(res.badPlainShares);
    res.ok = true;
    return res;
}

}  // namespace startlist

void CommitImportedStartList(Model& m, const startlist::ParsedStartList& p) {
    Model::Batch batch(m);
    m.GameCode = QStringLiteral("RA75");
    m.GameType = QStringLiteral("ra75");
    // A system built under another game keeps its rows at this game's price.
    RepriceSystemOnShow(m);
    // Every horse of the previous game goes: a start number the page no longer
    // lists keeps no name, driver or trend that a window could show or save.
    m.HorseNames = p.HorseNames;
    m.DriverNames = p.DriverNames;
    m.TrendTexts = p.TrendTexts;
    m.OddsTexts = p.OddsTexts;
    m.StartListWindowOdds = p.OddsTexts;  // the per-leg windows show the odds of the start list in use
    m.PublicShareTexts = p.PublicShareTexts;
    m.OddsValues = p.OddsValues;
    m.PublicSharePercent = p.PublicSharePercent;
    m.ScratchedHorses = p.ScratchedHorses;
    m.HorsePresent = p.HorsePresent;
    for (int leg = 1; leg <= 7; ++leg) m.LegInfoTexts[leg][1] = p.LegHeaders[leg];
    m.PublicSharesComplete = 1;
    m.StartListLoaded = 1;
    m.StartListImported = 1;
    m.StartListsAvailable = 1;
    m.TrackName = p.TrackName;
    m.OwnOrderMode = 0;
    SortStartListByShare(m);
    RefreshChartForm(m);
    m.notify(Model::StartList | Model::Charts | Model::Settings);
}

bool ImportPastedGamePage(Model& m, const QString& pastedText) {
    const startlist::PageParseResult res = startlist::ParsePastedGamePage(pastedText);
    for (const QString& msg : res.messages) m.dialogs().notice(msg);
    if (!res.ok) return false;
    Model::Batch batch(m);
    CommitImportedStartList(m, res.list);
    // The main window's caption and the chart window's heading name the game.
    m.display.mainCaption = MainCaptionAfterImport(m);
    m.results.chartLabel1 = m.GameCode + QLatin1Char(' ') + m.TrackName;
    m.results.chartLabel2 = m.GameDateText;
    m.results.chartLabel3Visible = true;
    m.notify(Model::StartList | Model::Charts);
    return true;
}

QString MainCaptionAfterImport(const Model& m) {
    const QString ten(10, QLatin1Char(' '));
    return QStringLiteral("Quorel för V75 ") + m.VersionText + ten + m.GameCode + QLatin1Char(' ') + m.TrackName +
           QLatin1Char(' ') + m.GameDateText + ten + startlist::kProgramWebAddress;
}

QString StartListCaptionAfterImport(const Model& m) {
    return QStringLiteral("Startlistor, streck och odds för ") + m.GameCode + QLatin1Char(' ') + m.TrackName +
           QLatin1Char(' ') + m.GameDateText;
}
