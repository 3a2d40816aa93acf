#include "reduction/PayoutEstimate.h"

#include "model/AbcdTables.h"
#include "model/BarWidth.h"
#include "model/Model.h"
#include "model/Rounding.h"
#include "model/StartListChecks.h"
#include "reduction/BusyPoll.h"
#include "reduction/PayoutLimits.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace payout {

namespace {

// The lowest key of interval rows 1..14; row 15 holds the keys 0..72.
constexpr int64_t kLowestKey[15] = {0, 130001, 72001, 40626, 22808, 13001, 7201, 4063,
                                    2282, 1301, 721, 407, 229, 131, 73};

// Interval bounds in kronor, between rows r and r + 1.
const char* const kBoundsV75[15] = {nullptr,   "1 000",   "1 800",   "3 200",   "5 700",
                                    "10 000",  "18 000",  "32 000",  "57 000",  "100 000",
                                    "180 000", "320 000", "570 000", "1 000 000", "1 800 000"};
const char* const kBoundsRA75[15] = {nullptr,   "2 000",   "3 600",   "6 400",     "11 400",
                                     "20 000",  "36 000",  "64 000",  "114 000",   "200 000",
                                     "360 000", "640 000", "1 140 000", "2 000 000", "3 600 000"};

constexpr int64_t kTableLimit = int64_t{1} << 53;

// Smallest t in [lo, hi] whose interval row is at most `row`; hi + 1 when none.
int64_t firstAtMost(int row, int64_t lo, int64_t hi) {
    int64_t a = lo, b = hi + 1;
    while (a < b) {
        const int64_t mid = a + (b - a) / 2;
        if (IntervalOf(mid) <= row) b = mid;
        else a = mid + 1;
    }
    return a;
}

// Public shares as whole percents; anything else is kept within them.
int shareOf(const Model& m, int leg, int h) { return std::clamp(m.PublicSharePercent[leg][h], 0, 100); }

std::array<std::array<int, 16>, 8> shareTable(const Model& m) {
    std::array<std::array<int, 16>, 8> s{};
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h) s[leg][h] = shareOf(m, leg, h);
    return s;
}

// Polls the busy run on time; `every` steps between looks at the clock.
class WalkPoll {
public:
    explicit WalkPoll(unsigned every) : mask_(every - 1) {}
    bool cancelled() {
        if ((ticks_++ & mask_) != 0 || !clock_.due()) return false;
        return PollBusyRun();
    }

private:
    PollClock clock_;
    unsigned ticks_ = 0;
    unsigned mask_;
};

// The products of the shares of every combination of the horses of legs
// first..last, ascending, without those of 0; `zeros` counts those.
std::vector<int64_t> legProducts(const std::array<uint32_t, 8>& horses, const std::array<std::array<int, 16>, 8>& shares,
                                 int first, int last, int64_t& zeros) {
    std::vector<int64_t> products{1};
    for (int leg = first; leg <= last; ++leg) {
        std::vector<int64_t> next;
        next.reserve(products.size() * static_cast<size_t>(std::popcount(horses[leg])));
        for (int64_t p : products)
            for (uint32_t m = horses[leg]; m != 0; m &= m - 1) next.push_back(p * shares[leg][std::countr_zero(m)]);
        products.swap(next);
    }
    const auto nonZero = std::partition(products.begin(), products.end(), [](int64_t p) { return p != 0; });
    zeros = products.end() - nonZero;
    products.erase(nonZero, products.end());
    std::sort(products.begin(), products.end());
    return products;
}

// The combinations of one entry per leg of legs first..last of the public
// walk: each product t of their values once, ascending, with the sum of the
// weights of the combinations that give it.
void publicHalf(const std::array<PublicLeg, 8>& legs, int first, int last, std::vector<int64_t>& t,
                std::vector<uint64_t>& weight) {
    std::vector<std::pair<int64_t, uint64_t>> products{{1, 1}};
    for (int leg = first; leg <= last; ++leg) {
        const PublicLeg& l = legs[leg];
        std::vector<std::pair<int64_t, uint64_t>> next;
        next.reserve(products.size() * l.value.size());
        for (const auto& [pt, pw] : products)
            for (size_t i = 0; i < l.value.size(); ++i)
                next.emplace_back(pt * l.value[i], pw * static_cast<uint64_t>(l.weight[i]));
        products.swap(next);
    }
    std::sort(products.begin(), products.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    t.clear();
    weight.clear();
    for (const auto& [pt, pw] : products) {
        if (!t.empty() && t.back() == pt) {
            weight.back() += pw;
        } else {
            t.push_back(pt);
            weight.push_back(pw);
        }
    }
}

// Meets the two halves of a walk: a and b hold the products t of the two
// halves' combinations, ascending and none 0, so a row's t is a[i] x b[j].
// The key never falls as t rises, so rows 1..r hold exactly the t from
// lower(r) up, and for each a[i] the b[j] in those rows form a tail of b that
// grows as a[i] grows. Returns, per row, the sum over its pairs of massA(i) x
// the mass of b[j], where tailB(j) is the mass of b[j..] (tailB(0) all of b).
template <class Sum, class MassA, class TailB>
std::array<Sum, 16> meetHalves(const std::vector<int64_t>& a, MassA massA, const std::vector<int64_t>& b,
                               TailB tailB) {
    const IntervalTable& table = Intervals();
    // atLeast[r]: the pairs in rows 1..r.
    std::array<Sum, 16> atLeast{};
    for (int r = 1; r <= 14; ++r) {
        const int64_t bound = table.lower(r);
        size_t j = b.size();
        Sum sum = 0;
        for (size_t i = 0; i < a.size(); ++i) {
            while (j > 0 && a[i] * b[j - 1] >= bound) --j;
            sum += static_cast<Sum>(massA(i)) * tailB(j);
        }
        atLeast[r] = sum;
    }
    Sum all = 0;
    for (size_t i = 0; i < a.size(); ++i) all += static_cast<Sum>(massA(i)) * tailB(0);
    std::array<Sum, 16> row{};
    row[1] = atLeast[1];
    for (int r = 2; r <= 14; ++r) row[r] = atLeast[r] - atLeast[r - 1];
    row[15] = all - atLeast[14];
    return row;
}

}  // namespace

int64_t KeyOf(int64_t t) { return rounding::halfEven(static_cast<double>(t) * 1e-5); }

int IntervalOfKey(int64_t key) {
    for (int r = 1; r <= 14; ++r)
        if (key >= kLowestKey[r]) return r;
    return 15;
}

int IntervalOf(int64_t t) { return t <= 0 ? 0 : IntervalOfKey(KeyOf(t)); }

IntervalTable::IntervalTable() {
    for (int r = 1; r <= 14; ++r) lower_[r] = firstAtMost(r, 1, kTableLimit - 1);
    lower_[0] = std::numeric_limits<int64_t>::max();
    lower_[15] = 1;
    // Bucket (e, q) spans [2^e (4 + q) / 4, 2^e (5 + q) / 4): at most 1.25 to
    // 1, narrower than the 1.8 between bounds, so at most one bound lies inside.
    for (int e = 0; e < 53; ++e)
        for (int q = 0; q < 4; ++q) {
            Bucket& b = buckets_[e * 4 + q];
            b = {std::numeric_limits<double>::infinity(), 15, 15};
            const int64_t lo = e >= 2 ? int64_t{4 + q} << (e - 2) : ((int64_t{4 + q} << e) + 3) / 4;
            const int64_t hi = (e >= 2 ? int64_t{5 + q} << (e - 2) : ((int64_t{5 + q} << e) + 3) / 4) - 1;
            if (lo > hi) continue;  // no whole number in the bucket
            b.below = static_cast<uint8_t>(IntervalOf(lo));
            b.above = static_cast<uint8_t>(IntervalOf(hi));
            if (b.below != b.above) b.threshold = static_cast<double>(firstAtMost(b.above, lo, hi));
        }
}

const IntervalTable& Intervals() {
    static const IntervalTable table;
    return table;
}

std::optional<IntervalLabels> IntervalLabelsFor(const QString& gameType) {
    const char* const* bounds = nullptr;
    if (gameType == QLatin1String("v75") || gameType.isEmpty()) bounds = kBoundsV75;
    else if (gameType == QLatin1String("ra75")) bounds = kBoundsRA75;
    else return std::nullopt;
    IntervalLabels labels;
    for (int r = 1; r <= 14; ++r) {
        labels.upper[r] = QString::fromLatin1(bounds[r]);
        labels.lower[r + 1] = QString::fromLatin1(bounds[r]);
    }
    return labels;
}

std::array<PublicLeg, 8> PublicLegs(const Model& m) {
    std::array<PublicLeg, 8> legs;
    for (int leg = 1; leg <= 7; ++leg) {
        PublicLeg& l = legs[leg];
        int pooled = 0;
        for (int h = 1; h <= 15; ++h) {
            const int s = shareOf(m, leg, h);
            if (s > 1) {
                l.value.push_back(s);
                l.weight.push_back(1);
                l.aboveOnePercent = true;
            } else if (s == 1) {
                ++pooled;
            }
        }
        if (pooled > 0) {
            l.value.push_back(1);
            l.weight.push_back(pooled);
        }
    }
    return legs;
}

PublicSums WalkPublicPayout(const std::array<PublicLeg, 8>& legs) {
    PublicSums out;
    // A leg without a horse above 1 % gives every combination t = 0.
    for (int leg = 1; leg <= 7; ++leg)
        if (!legs[leg].aboveOnePercent) return out;
    // Legs 1..4 meet legs 5..7; every value is at least 1, so no t is 0. The
    // products are whole numbers of at most 100^7 < 2^53, held exactly in
    // the double of the key, so comparing t with the table's lowest t of each
    // row gives the key's interval.
    std::vector<int64_t> a, b;
    std::vector<uint64_t> weightA, weightB;
    publicHalf(legs, 1, 4, a, weightA);
    publicHalf(legs, 5, 7, b, weightB);
    // t x W of a pair is (a x its weight) x (b x its weight).
    std::vector<uint64_t> tailB(b.size() + 1, 0);
    for (size_t j = b.size(); j-- > 0;) tailB[j] = tailB[j + 1] + static_cast<uint64_t>(b[j]) * weightB[j];
    out.sum = meetHalves<unsigned __int128>(
        a, [&](size_t i) { return static_cast<uint64_t>(a[i]) * weightA[i]; }, b, [&](size_t j) { return tailB[j]; });
    return out;
}

int64_t PublicPercent(unsigned __int128 sum) {
    // 100 x sum x 1e-14 = sum / 1e12.
    return static_cast<int64_t>(rounding::divHalfEvenWide(sum, 1000000000000ULL));
}

SystemCounts CountSingleRows(const Model& m) {
    SystemCounts out;
    const auto shares = shareTable(m);
    const IntervalTable& table = Intervals();
    const int n = std::clamp(m.singleRowCount(), 0, RowColumns::kRows);
    WalkPoll poll(4096);
    for (int row = 1; row <= n; ++row) {
        if (poll.cancelled()) {
            out.cancelled = true;
            return out;
        }
        int64_t t = 1;
        for (int leg = 1; leg <= 7; ++leg) {
            const int32_t h = m.RowTable.at(leg, row);
            t *= h >= 1 && h <= 15 ? shares[leg][h] : 0;
        }
        ++out.count[table.of(t)];
        ++out.rows;
    }
    return out;
}

void CountCouponRows(const std::array<uint32_t, 8>& horses, const std::array<std::array<int, 16>, 8>& shares,
                     SystemCounts& into) {
    int64_t zerosA = 0, zerosB = 0;
    const std::vector<int64_t> a = legProducts(horses, shares, 1, 4, zerosA);
    const std::vector<int64_t> b = legProducts(horses, shares, 5, 7, zerosB);
    const int64_t nA = static_cast<int64_t>(a.size()), nB = static_cast<int64_t>(b.size());
    const int64_t rows = (nA + zerosA) * (nB + zerosB);
    into.rows += rows;
    into.count[0] += rows - nA * nB;
    const std::array<int64_t, 16> count =
        meetHalves<int64_t>(a, [](size_t) { return 1; }, b, [nB](size_t j) { return nB - static_cast<int64_t>(j); });
    for (int r = 1; r <= 15; ++r) into.count[r] += count[r];
}

SystemCounts CountCouponRows(const Model& m) {
    SystemCounts out;
    if (m.shown.AbcdCouponCount <= 0) return out;
    const auto shares = shareTable(m);
    WalkPoll poll(1);
    std::array<uint32_t, 8> horses{};
    if (m.PlainCountUsed == 1) {
        // Letter-set codes: the horses whose rank belongs to the coupon's set.
        const int n = std::min(m.shown.AbcdCouponCount, AbcdPlanes::kCombinations);
        for (int c = 1; c <= n; ++c) {
            if (poll.cancelled()) {
                out.cancelled = true;
                return out;
            }
            for (int leg = 1; leg <= 7; ++leg) {
                const int code = m.AbcdCouponTable.at(leg, c);
                const int letters = code >= 1 && code <= 15 ? abcd::codeToMask(code) : 0;
                horses[leg] = 0;
                for (int h = 1; h <= 15; ++h) {
                    const int rank = m.HorseRanks[leg].b[0][h];
                    if (rank >= 1 && rank <= 4 && (letters & (1 << (rank - 1)))) horses[leg] |= 1u << h;
                }
            }
            CountCouponRows(horses, shares, out);
        }
    } else if (m.RowTableHolds == Model::RowTableContent::CouponMasks) {
        // The conditional engine's coupons: bit h - 1 for start number h.
        const int n = std::min(m.shown.AbcdCouponCount, RowColumns::kRows);
        for (int c = 1; c <= n; ++c) {
            if (poll.cancelled()) {
                out.cancelled = true;
                return out;
            }
            for (int leg = 1; leg <= 7; ++leg)
                horses[leg] = (static_cast<uint32_t>(m.RowTable.at(leg, c)) & 0x7FFFu) << 1;
            CountCouponRows(horses, shares, out);
        }
    }
    return out;
}

bool MayOpenPayoutEstimate(Model& m) {
    if (RecomputePublicSharesComplete(m)) return true;
    m.dialogs().notice(QStringLiteral("Streckfördelningen saknas. Hämta in startlistorna."));
    return false;
}

void ComputePayoutEstimate(Model& m) {
    const bool publicSide = m.PublicSharesComplete == 1;
    std::array<PublicLeg, 8> legs;
    if (publicSide) {
        legs = PublicLegs(m);
        for (int leg = 1; leg <= 7; ++leg)
            if (!legs[leg].aboveOnePercent) m.dialogs().notice(QStringLiteral("Fel. Avbryt!"));
    }

    PublicSums pub;
    SystemCounts singles, coupons;
    bool cancelled = false;
    m.runBusy([&] {
        if (publicSide) {
            pub = WalkPublicPayout(legs);
        }
        singles = CountSingleRows(m);
        if ((cancelled = singles.cancelled)) return;
        coupons = CountCouponRows(m);
        cancelled = coupons.cancelled;
    });
    if (cancelled) return;

    Model::Batch batch(m);
    if (publicSide) m.publicPayout.stamp = StampOf(m, {ResultInput::PublicShares});
    if (publicSide)
        for (int r = 1; r <= 15; ++r) {
            const int64_t percent = PublicPercent(pub.sum[r]);
            m.publicPayout.barWidths[r] = BarWidth(2 * percent, kPublicBarRoom);
            m.publicPayout.LFP[r] = QString::number(percent) + QStringLiteral(" %");
        }
    // The coupon system, when one is built, is shown over the single rows.
    for (const SystemCounts* side : {&singles, &coupons}) {
        if (side->rows <= 0) continue;
        for (int r = 1; r <= 15; ++r) {
            const int64_t percent = rounding::divHalfEven(side->count[r] * 100, side->rows);
            m.results.payoutBarWidths[r] = BarWidth(2 * percent, kSystemBarRoom);
            m.results.LSP[r] = QString::number(percent) + QStringLiteral(" %");
            m.results.Lrader[r] = QString::number(side->count[r]);
        }
    }
    m.results.payoutEstimateStamp = StampOf(m, {ResultInput::SystemOnShow, ResultInput::PublicShares});
    m.notify(Model::Results);
}

}  // namespace payout
