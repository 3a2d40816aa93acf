#include "reduction/RowWalk.h"

#include "model/Model.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

// The 32-byte vectors below never cross a call that is not inlined, so the
// warning about their calling convention without AVX does not apply.
#pragma GCC diagnostic ignored "-Wpsabi"

namespace {

typedef uint8_t V16 __attribute__((vector_size(16)));
typedef int32_t V4 __attribute__((vector_size(16)));
// Lane h: the set of position-7 horses still passing after position-6 horse h.
typedef uint16_t Sets __attribute__((vector_size(32)));

constexpr int kMaxConditions = 112;  // 100 start-number conditions, padded to whole vectors
constexpr uint32_t kAllHorses = 0xFFFEu;  // bits 1..15
constexpr int64_t kBig = int64_t{1} << 62;

// The vector of 16 lanes written one by one: written into an array and read
// as a whole once, rather than stored lane by lane into a vector read whole
// again (which the processor cannot forward).
inline Sets setsOf(const uint16_t (&lanes)[16]) {
    Sets v;
    __builtin_memcpy(&v, lanes, sizeof v);
    return v;
}

inline bool anyLane(const Sets& m) {
    uint64_t w[4];
    __builtin_memcpy(w, &m, sizeof w);
    return (w[0] | w[1] | w[2] | w[3]) != 0;
}

// Lane h: bit h.
constexpr Sets kLaneBits = {0, 1u << 1, 1u << 2, 1u << 3, 1u << 4, 1u << 5, 1u << 6, 1u << 7,
                            1u << 8, 1u << 9, 1u << 10, 1u << 11, 1u << 12, 1u << 13, 1u << 14, 1u << 15};

inline Sets splat(uint32_t x) { return Sets{} + static_cast<uint16_t>(x); }

// Lanes of the start numbers in a set of them.
inline Sets lanesOf(uint32_t set) { return reinterpret_cast<Sets>((splat(set) & kLaneBits) != 0); }

// Per prefix count 0..5 of a test on positions 1..5: lane h = the position-7
// horses passing after position-6 horse h (count + 1 where h counts, else the
// count itself).
typedef std::array<Sets, 6> SetsByCount;
template <typename Passing, typename Counts>
SetsByCount setsByCount(uint32_t horses6, Passing passing, Counts counts) {
    SetsByCount sets{};
    for (int k = 0; k <= 5; ++k)
        for (int h = 1; h <= 15; ++h)
            if (horses6 & (1u << h)) sets[k][h] = passing(counts(h) ? k + 1 : k);
    return sets;
}

// Bit i set for every lane i that holds 0xFF.
inline uint32_t laneMask(V16 v) {
#ifdef __SSE2__
    return static_cast<uint32_t>(_mm_movemask_epi8(reinterpret_cast<__m128i>(v)));
#else
    uint32_t m = 0;
    for (int i = 0; i < 16; ++i)
        if (v[i]) m |= 1u << i;
    return m;
#endif
}

// Bit i set for every lane i with a <= b, unsigned.
inline uint32_t atMost(V16 a, V16 b) {
#ifdef __SSE2__
    const __m128i x = reinterpret_cast<__m128i>(a);
    return static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_min_epu8(x, reinterpret_cast<__m128i>(b)), x)));
#else
    return laneMask(a <= b);
#endif
}

// Bit i set for every lane i of v within lo..hi.
inline uint32_t within(const Sets& v, uint16_t lo, uint16_t hi) {
#ifdef __SSE2__
    __m128i half[2];
    __builtin_memcpy(half, &v, sizeof half);
    const __m128i l = _mm_set1_epi16(static_cast<short>(lo)), u = _mm_set1_epi16(static_cast<short>(hi)), zero = _mm_setzero_si128();
    const __m128i a = _mm_cmpeq_epi16(_mm_or_si128(_mm_subs_epu16(l, half[0]), _mm_subs_epu16(half[0], u)), zero);
    const __m128i b = _mm_cmpeq_epi16(_mm_or_si128(_mm_subs_epu16(l, half[1]), _mm_subs_epu16(half[1], u)), zero);
    return static_cast<uint32_t>(_mm_movemask_epi8(_mm_packs_epi16(a, b)));
#else
    uint32_t m = 0;
    for (int i = 0; i < 16; ++i)
        if (lo <= v[i] && v[i] <= hi) m |= 1u << i;
    return m;
#endif
}

int64_t floorDiv(int64_t a, int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
int64_t ceilDiv(int64_t a, int64_t b) { return -floorDiv(-a, b); }

// Integer bounds equal to the double ones for whole numbers: x >= d <=> x >= ceil(d).
int64_t ceilBound(double d) {
    if (!(d > -static_cast<double>(kBig))) return -kBig;
    if (d >= static_cast<double>(kBig)) return kBig;
    return static_cast<int64_t>(std::ceil(d));
}
int64_t floorBound(double d) {
    if (!(d > -static_cast<double>(kBig))) return -kBig;
    if (d >= static_cast<double>(kBig)) return kBig;
    return static_cast<int64_t>(std::floor(d));
}

// The factors of the ranked position-6 horses: the least and the greatest
// that are not 0, the lanes of those that are, and per horse the products
// with the position-7 factors (lane h7).
struct PositionFactors {
    int64_t min = 1, max = 1;
    Sets zeroLanes{};
    bool zeros = false;
    std::array<Sets, 16> products{};

    PositionFactors() = default;
    PositionFactors(const std::array<int32_t, 16>& factor, uint32_t horses, const std::array<int, 16>& last) {
        min = 256;
        max = 0;
        for (int h = 1; h <= 15; ++h) {
            if (!(horses & (1u << h))) continue;
            for (int q = 1; q <= 15; ++q) products[h][q] = static_cast<uint16_t>(factor[h] * last[q]);
            if (factor[h] == 0) {
                zeroLanes[h] = 0xFFFF;
                zeros = true;
                continue;
            }
            min = std::min<int64_t>(min, factor[h]);
            max = std::max<int64_t>(max, factor[h]);
        }
        if (max == 0) min = max = 1;
    }
};

// A test of lo <= P x q <= hi, with P the running product of positions 1..6
// and q the factor of the position-7 horse (1..255).
struct IntervalTest {
    int64_t lo = -kBig, hi = kBig;
    bool keepInside = true;
    int64_t qmin = 1, qmax = 1;  // over the horses whose factor is not 0
    uint32_t zeroHorses = 0, otherHorses = 0;
    bool zeroInside = false;     // a product of 0 lies inside
    std::array<uint16_t, 258> atLeast{};  // [t]: horses whose factor is >= t

    void setFactors(const std::array<int, 16>& factor, uint32_t horses) {
        qmin = 256;
        qmax = 0;
        zeroHorses = otherHorses = 0;
        for (int h = 1; h <= 15; ++h)
            if (horses & (1u << h)) {
                if (factor[h] == 0) {
                    zeroHorses |= 1u << h;
                    continue;
                }
                otherHorses |= 1u << h;
                qmin = std::min<int64_t>(qmin, factor[h]);
                qmax = std::max<int64_t>(qmax, factor[h]);
            }
        if (qmax == 0) qmin = qmax = 1;
        zeroInside = lo <= 0 && 0 <= hi;
        for (int t = 0; t <= 257; ++t) {
            uint16_t m = 0;
            for (int h = 1; h <= 15; ++h)
                if ((horses & (1u << h)) && factor[h] >= t) m |= static_cast<uint16_t>(1u << h);
            atLeast[t] = m;
        }
    }

    // The horses of a factor 0 give a product of 0 whatever the prefix, so
    // they are decided once; the others mostly all lie inside or all outside,
    // which two multiplications tell without dividing.
    uint32_t inside(int64_t p) const {
        const uint32_t zero = zeroInside ? zeroHorses : 0u;
        if (p == 0) return zeroInside ? atLeast[0] : 0u;
        if (p * qmin >= lo && p * qmax <= hi) return zero | otherHorses;
        if (p * qmin > hi || p * qmax < lo) return zero;
        const int64_t tLo = std::clamp<int64_t>(ceilDiv(lo, p), 0, 256);
        const int64_t tHi = std::clamp<int64_t>(floorDiv(hi, p), -1, 255);
        return atLeast[tLo] & ~static_cast<uint32_t>(atLeast[tHi + 1]);
    }
    uint32_t pass(int64_t p) const { return keepInside ? inside(p) : ~inside(p); }

    // Lane h &= the horses passing after P = p5 x (position-6 factor of h),
    // for the ranked position-6 horses (the others' lanes are 0 already).
    // Mostly every factor's product lies on the same side, which the least
    // and the greatest factor tell at once; else lo <= p5 x u <= hi bounds the
    // product u of the last two factors, which all lanes compare at once.
    void narrow(int64_t p5, const PositionFactors& f, Sets& m) const {
        const int64_t low = p5 * f.min, high = p5 * f.max;
        if (p5 == 0 || (low * qmin >= lo && high * qmax <= hi) || low * qmin > hi || high * qmax < lo) {
            const uint16_t all = static_cast<uint16_t>(pass(low));
            if (f.zeros)
                m &= (f.zeroLanes & static_cast<uint16_t>(pass(0))) | (~f.zeroLanes & all);
            else if (all != 0xFFFF)
                m &= all;
            return;
        }
        const int64_t uLo = std::max<int64_t>(ceilDiv(lo, p5), 0), uHi = std::min<int64_t>(floorDiv(hi, p5), 0xFFFF);
        if (uLo > uHi) {
            if (keepInside) m = Sets{};
            return;
        }
        const uint32_t flip = keepInside ? 0u : 0xFFFFu;
        alignas(32) uint16_t lanes[16];
        lanes[0] = 0;
        for (int h = 1; h <= 15; ++h)
            lanes[h] = static_cast<uint16_t>(within(f.products[h], static_cast<uint16_t>(uLo), static_cast<uint16_t>(uHi)) ^ flip);
        m &= setsOf(lanes);
    }
};

// Weight of a start number's count in the key of a prefix's repeat pattern:
// the key counts the numbers chosen 2, 3, 4, 5 and 6 times in base 4.
constexpr int kRepeatWeight[8] = {0, 0, 1, 4, 16, 64, 256, 0};

struct State {
    alignas(16) uint8_t hits[kMaxConditions];
    V16 groupCount[3];  // per ticked group: lane h = its conditions fulfilled with h last
    alignas(16) int32_t sums[104];  // whole vectors of four
    int64_t products[101];
    int64_t shareProduct;
    uint8_t groupLegs[21];
    uint8_t occ[16];
    uint16_t occMask[8];  // [count]: start numbers chosen that many times
    uint16_t bad0, bad1, bad2;  // numbers banned at their count, at their count + 1, + 2
    int repeatKey;
    int odd;
    uint32_t letters;  // letters of positions 1..p, base 4
    uint32_t code;
};

}  // namespace

struct RowWalker::Tables {
    std::array<int, 8> legOrder{};
    std::array<std::array<uint8_t, 16>, 8> horses{};  // [position][i]: ranked start numbers, ascending
    std::array<int, 8> horseCount{};
    std::array<std::array<uint8_t, 16>, 8> rank{};     // [position][start number]
    std::array<std::vector<uint8_t>, 8> alive;         // [p][letters of positions 1..p]: a walked combination begins so
    std::vector<uint16_t> lastCandidates;               // [letters of positions 1..6]: position-7 horses
    // [letters of positions 1..5]: lane h = the position-7 horses after
    // position-6 horse h, and their numbers.
    std::vector<Sets> sixCandidates;
    std::vector<std::array<uint8_t, 16>> sixCounts;

    // Positions 6 and 7 are tested together, for each prefix of five
    // positions at once: lane h of a Sets is position-6 horse h.
    std::vector<std::array<int32_t, 16>> sumDelta6;  // [condition][h]: 0 for the horses not ranked
    std::vector<SetsByCount> standaloneSets;  // [standalone condition][prefix hits]
    std::array<uint16_t, kMaxConditions> marks6{};  // [condition]: ranked position-6 horses it marks
    // firstChange of the conditions in a group that mark a ranked position-6
    // horse, 255 for the others: only those can move a group's count there.
    alignas(16) uint8_t firstChange6[kMaxConditions];
    std::vector<PositionFactors> productFactors6;
    PositionFactors shareFactors6;
    std::vector<SetsByCount> numberGroupSets;  // [number group][prefix legs]
    SetsByCount oddSets{};                     // [prefix odd legs]
    uint32_t ranked6 = 0;

    // Start-number and group conditions.
    bool startNumbers = false;
    int conditionCount = 0;
    // [position 1..5][h][condition]: 1 where it marks h. The walk steps
    // through positions 1..5 only; position 6's marks are in marks6.
    alignas(16) uint8_t hitDelta[6][16][kMaxConditions]{};
    std::vector<int> standalone;
    std::vector<std::array<uint16_t, 8>> standaloneMask;  // [condition][prefix hits]
    struct Group {
        std::vector<int> members;
        V16 low{}, width{};  // a count passes when count - low <= width
        bool none = false;   // a high bound below the low one: no row passes
    };
    std::vector<Group> groups;
    // Per condition: the groups it belongs to (bit g), and the least prefix
    // hit count from which one more hit can change whether the row fulfils
    // it (255: never, or in no group). A step changes a group's count only
    // through the conditions it marks that are that far: mostly none.
    alignas(16) uint8_t firstChange[kMaxConditions];
    std::array<uint8_t, kMaxConditions> groupsOf{};
    // Kept up step by step only when the groups are large: a few members
    // are summed at the last position for less.
    bool groupCountsKept = false;
    std::vector<std::array<V16, 8>> fulfilled;  // [condition][prefix hits]: lane h = 1 when the row fulfils it

    // Point conditions.
    bool points = false;
    // The points and factors of positions 1..5, laid out [position][h][condition]
    // so that a step reads its conditions' values side by side; the sums'
    // conditions padded to whole vectors of four.
    std::vector<int32_t> sumStep;
    std::vector<int64_t> productStep;
    std::vector<std::vector<uint16_t>> sumMask;  // [condition][prefix sum]
    std::vector<IntervalTest> productTest;

    // Payout interval.
    bool payout = false;
    std::array<std::array<int32_t, 16>, 8> shareFactor{};
    IntervalTest payoutTest;

    // Other conditions.
    bool other = false;
    std::vector<std::array<std::array<uint8_t, 16>, 6>> groupDelta;  // number groups: [group][position 1..5][h]
    std::vector<std::array<uint16_t, 8>> groupMask;                  // [group][prefix legs]
    std::array<std::array<uint8_t, 8>, 16> occurrenceForbidden{};
    bool occurrenceTest = false;
    bool repeatTest = false;
    std::array<uint8_t, 512> repeatOk{};  // [key]: bit o set when a horse chosen o times in the prefix passes
    bool oddTest = false;
    std::array<uint16_t, 8> oddPass{};    // [prefix odd legs]

    // The parts of a walk: the start numbers of positions 1..partDepth of
    // every prefix that begins a walked combination, in walk order.
    int partDepth = 0;
    std::vector<std::array<uint8_t, 6>> parts;

    State root() const;
    // The state of position p's start number h after the prefix in s.
    inline void step(int p, const State& s, int h, uint32_t letters, State& c) const;
    bool descend(int p, const State& s, AcceptedRowSink& sink, uint64_t& candidates) const;
    void lastTwoPositions(const State& s, Sets& m) const;
    bool lastTwo(const State& s, AcceptedRowSink& sink, uint64_t& candidates) const;
    void collectParts(int p, int depth, std::array<uint8_t, 6>& path, uint32_t letters, size_t limit);
};

std::array<int, 8> LegOrderByRankedHorses(const std::array<LegRankBlock, 8>& ranks) {
    std::array<int, 8> ranked{};
    for (int leg = 1; leg <= 7; ++leg)
        for (int g = 1; g <= 4; ++g) ranked[leg] += ranks[leg].b[g][0];
    std::array<int, 8> order{};
    std::array<bool, 8> picked{};
    for (int p = 1; p <= 7; ++p) {
        int best = 0;
        for (int leg = 1; leg <= 7; ++leg)
            if (!picked[leg] && (best == 0 || ranked[leg] < ranked[best])) best = leg;
        picked[best] = true;
        order[p] = best;
    }
    return order;
}

uint32_t RowCodeOf(const Row& row, const std::array<int, 8>& legOrder) {
    uint32_t code = 0;
    for (int p = 1; p <= 7; ++p) code = code * 16 + row[legOrder[p]];
    return code;
}

Row RowOfCode(uint32_t code, const std::array<int, 8>& legOrder) {
    Row row{};
    for (int p = 7; p >= 1; --p) {
        row[legOrder[p]] = static_cast<uint8_t>(code & 15u);
        code >>= 4;
    }
    return row;
}

RowWalker::RowWalker(const RowConditionSet& set, const std::array<LegRankBlock, 8>& ranks,
                     const AbcdCombinationTable& combinations, const std::array<int, 8>& legOrder,
                     const uint8_t* passing)
    : t_(std::make_unique<Tables>()) {
    Tables& t = *t_;
    __builtin_memset(t.firstChange, 255, sizeof t.firstChange);
    __builtin_memset(t.firstChange6, 255, sizeof t.firstChange6);
    t.legOrder = legOrder;
    std::array<uint32_t, 8> rankedMask{};
    std::array<std::array<uint32_t, 5>, 8> letterMask{};
    for (int p = 1; p <= 7; ++p) {
        const int leg = legOrder[p];
        for (int h = 1; h <= 15; ++h) {
            const int r = ranks[leg].b[0][h];
            t.rank[p][h] = static_cast<uint8_t>(r);
            if (r >= 1 && r <= 4) {
                t.horses[p][t.horseCount[p]++] = static_cast<uint8_t>(h);
                rankedMask[p] |= 1u << h;
                letterMask[p][r] |= 1u << h;
            }
        }
    }

    // Which letter prefixes in leg order begin a walked combination.
    for (int p = 0; p <= 7; ++p) t.alive[p].assign(size_t{1} << (2 * p), 0);
    for (int c = 1; c <= AbcdPlanes::kCombinations; ++c) {
        if ((passing ? passing[c] : combinations.at(AbcdCombinationTable::Pass, c)) == 0) continue;
        uint32_t index = 0;
        bool valid = true;
        for (int p = 1; p <= 7; ++p) {
            const int letter = combinations.at(legOrder[p], c);
            valid = valid && letter >= 1 && letter <= 4;
            index = index * 4 + static_cast<uint32_t>(letter - 1);
        }
        if (!valid) continue;
        for (int p = 0; p <= 7; ++p) t.alive[p][index >> (2 * (7 - p))] = 1;
    }
    t.lastCandidates.assign(size_t{1} << 12, 0);
    for (uint32_t i = 0; i < (1u << 12); ++i)
        for (int l = 1; l <= 4; ++l)
            if (t.alive[7][i * 4 + static_cast<uint32_t>(l - 1)])
                t.lastCandidates[i] = static_cast<uint16_t>(t.lastCandidates[i] | letterMask[7][l]);
    t.sixCandidates.assign(size_t{1} << 10, Sets{});
    t.sixCounts.assign(size_t{1} << 10, {});
    for (uint32_t i = 0; i < (1u << 10); ++i)
        for (int h = 1; h <= 15; ++h)
            if (t.rank[6][h] >= 1 && t.rank[6][h] <= 4) {
                const uint16_t set = t.lastCandidates[i * 4 + (t.rank[6][h] - 1u)];
                t.sixCandidates[i][h] = set;
                t.sixCounts[i][h] = static_cast<uint8_t>(std::popcount(set));
            }
    const uint32_t ranked6 = rankedMask[6];
    t.ranked6 = ranked6;

    const uint32_t last = rankedMask[7];

    // Start-number and group conditions.
    t.startNumbers = set.startNumbers && !set.startNumberConditions.empty();
    if (t.startNumbers) {
        t.conditionCount = static_cast<int>(set.startNumberConditions.size());
        t.fulfilled.resize(t.conditionCount);
        for (int i = 0; i < t.conditionCount; ++i) {
            const auto& c = set.startNumberConditions[i];
            for (int p = 1; p <= 5; ++p)
                for (int h = 1; h <= 15; ++h) t.hitDelta[p][h][i] = c.marks[legOrder[p]][h] ? 1 : 0;
            std::array<uint16_t, 8> mask{};
            for (int s = 0; s <= 6; ++s) {
                V16 lanes{};
                for (int h = 1; h <= 15; ++h) {
                    const int k = s + (c.marks[legOrder[7]][h] ? 1 : 0);
                    if (!c.forbidden[k]) {
                        mask[s] = static_cast<uint16_t>(mask[s] | (1u << h));
                        lanes[h] = 1;
                    }
                }
                t.fulfilled[i][s] = lanes;
            }
            for (int h = 1; h <= 15; ++h)
                if ((ranked6 & (1u << h)) && c.marks[legOrder[6]][h]) t.marks6[i] = static_cast<uint16_t>(t.marks6[i] | (1u << h));
            if (c.standalone) {
                t.standalone.push_back(i);
                t.standaloneMask.push_back(mask);
                t.standaloneSets.push_back(setsByCount(ranked6, [&](int k) { return mask[k]; }, [&](int h) { return c.marks[legOrder[6]][h] != 0; }));
            }
        }
    }
    if (set.startNumbers && set.anyGroupActive) {
        t.startNumbers = true;
        for (int g = 1; g <= 3; ++g) {
            if (!set.groupActive[g]) continue;
            Tables::Group group;
            for (int i = 0; i < static_cast<int>(set.startNumberConditions.size()); ++i)
                if (set.startNumberConditions[i].picked[g]) group.members.push_back(i);
            // Counts run to 100, so lanes compare as plain bytes; bounds above 255 cannot occur.
            const int low = std::clamp(set.groupLow[g], 0, 255), high = std::clamp(set.groupHigh[g], 0, 255);
            group.none = high < low;
            for (int h = 0; h < 16; ++h) {
                group.low[h] = static_cast<uint8_t>(low);
                group.width[h] = static_cast<uint8_t>(group.none ? 0 : high - low);
            }
            t.groups.push_back(group);
        }
        size_t members = 0;
        for (size_t g = 0; g < t.groups.size(); ++g) members += t.groups[g].members.size();
        t.groupCountsKept = members >= 24;
        for (size_t g = 0; g < t.groups.size(); ++g)
            for (int c : t.groups[g].members) t.groupsOf[c] = static_cast<uint8_t>(t.groupsOf[c] | (1u << g));
        for (int c = 0; c < t.conditionCount; ++c) {
            if (t.groupsOf[c] == 0) continue;
            for (int hits = 5; hits >= 0; --hits) {
                const V16 change = t.fulfilled[c][hits + 1] != t.fulfilled[c][hits];
                if (laneMask(change) != 0) t.firstChange[c] = static_cast<uint8_t>(hits);
            }
            if (t.marks6[c] != 0) t.firstChange6[c] = t.firstChange[c];
        }
    }

    // Point conditions.
    t.points = set.points && (!set.sumConditions.empty() || !set.productConditions.empty());
    if (t.points) {
        std::vector<std::array<std::array<int32_t, 16>, 8>> sumDelta, productFactor;  // [condition][position][h]
        for (const auto& c : set.sumConditions) {
            if (c.mode != 0 && c.mode != 1) continue;
            std::array<std::array<int32_t, 16>, 8> delta{};
            int maxPrefix = 0;
            for (int p = 1; p <= 6; ++p) {
                int best = 0;
                for (int h = 1; h <= 15; ++h) {
                    delta[p][h] = c.points[legOrder[p]][h];
                    if ((rankedMask[p] & (1u << h)) && delta[p][h] > best) best = delta[p][h];
                }
                maxPrefix += best;
            }
            std::vector<uint16_t> mask(static_cast<size_t>(maxPrefix) + 1);
            for (int s = 0; s <= maxPrefix; ++s)
                for (int h = 1; h <= 15; ++h) {
                    const int sum = s + c.points[legOrder[7]][h];
                    const bool inside = c.min <= sum && sum <= c.max;
                    if (inside == (c.mode == 1)) mask[s] = static_cast<uint16_t>(mask[s] | (1u << h));
                }
            sumDelta.push_back(delta);
            std::array<int32_t, 16> delta6{};
            for (int h = 1; h <= 15; ++h)
                if (rankedMask[6] & (1u << h)) delta6[h] = delta[6][h];
            t.sumDelta6.push_back(delta6);
            t.sumMask.push_back(std::move(mask));
        }
        for (const auto& c : set.productConditions) {
            if (c.mode != 0 && c.mode != 1) continue;
            std::array<std::array<int32_t, 16>, 8> factor{};
            for (int p = 1; p <= 6; ++p)
                for (int h = 1; h <= 15; ++h) factor[p][h] = c.points[legOrder[p]][h];
            IntervalTest test;
            test.lo = ceilBound(c.min);
            test.hi = floorBound(c.max);
            test.keepInside = c.mode == 1;
            std::array<int, 16> q{};
            for (int h = 1; h <= 15; ++h) q[h] = c.points[legOrder[7]][h];
            test.setFactors(q, last);
            productFactor.push_back(factor);
            t.productTest.push_back(test);
            t.productFactors6.emplace_back(factor[6], ranked6, q);
        }
        const size_t sums = (sumDelta.size() + 3) / 4 * 4, products = productFactor.size();
        t.sumStep.assign(6 * 16 * sums, 0);
        t.productStep.assign(6 * 16 * products, 1);
        for (int p = 1; p <= 5; ++p)
            for (int h = 1; h <= 15; ++h) {
                for (size_t k = 0; k < sumDelta.size(); ++k) t.sumStep[(p * 16 + h) * sums + k] = sumDelta[k][p][h];
                for (size_t k = 0; k < products; ++k) t.productStep[(p * 16 + h) * products + k] = productFactor[k][p][h];
            }
    }

    // Payout interval.
    t.payout = set.lowerOn || set.upperOn;
    if (t.payout) {
        for (int p = 1; p <= 6; ++p)
            for (int h = 1; h <= 15; ++h) t.shareFactor[p][h] = std::max(1, set.share[legOrder[p]][h]);
        std::array<int, 16> q{};
        for (int h = 1; h <= 15; ++h) q[h] = std::max(1, set.share[legOrder[7]][h]);
        t.payoutTest.lo = set.upperOn ? ceilBound(set.thresholdUp) : -kBig;
        t.payoutTest.hi = set.lowerOn ? floorBound(set.thresholdLow) : kBig;
        t.payoutTest.keepInside = true;
        t.payoutTest.setFactors(q, last);
        t.shareFactors6 = PositionFactors(t.shareFactor[6], ranked6, q);
    }

    // Other conditions.
    t.other = set.other;
    if (t.other) {
        for (const auto& g : set.numberGroups) {
            std::array<std::array<uint8_t, 16>, 6> delta{};
            for (int p = 1; p <= 5; ++p)
                for (int h = 1; h <= 15; ++h) delta[p][h] = g.member[h] ? 1 : 0;
            std::array<uint16_t, 8> mask{};
            for (int z = 0; z <= 6; ++z)
                for (int h = 1; h <= 15; ++h) {
                    const int legs = z + (g.member[h] ? 1 : 0);
                    const bool inside = g.low <= legs && legs <= g.high;
                    const bool rejects = (inside && g.remove) || (!inside && g.require);
                    if (!rejects) mask[z] = static_cast<uint16_t>(mask[z] | (1u << h));
                }
            t.groupDelta.push_back(delta);
            t.groupMask.push_back(mask);
            t.numberGroupSets.push_back(setsByCount(ranked6, [&](int z) { return mask[z]; }, [&](int h) { return g.member[h]; }));
        }
        t.occurrenceForbidden = set.occurrenceForbidden;
        for (int n = 1; n <= 15; ++n)
            for (int k = 0; k <= 7; ++k) t.occurrenceTest = t.occurrenceTest || set.occurrenceForbidden[n][k];

        for (int k = 1; k <= 7; ++k) t.repeatTest = t.repeatTest || set.repeatBans[k];
        t.repeatTest = t.repeatTest || set.anyPairMode;
        if (t.repeatTest) {
            for (int key = 0; key < 512; ++key) {
                std::array<int, 9> cnt{};
                cnt[2] = key & 3;
                cnt[3] = (key >> 2) & 3;
                cnt[4] = (key >> 4) & 3;
                cnt[5] = (key >> 6) & 3;
                cnt[6] = (key >> 8) & 1;
                const int used = 2 * cnt[2] + 3 * cnt[3] + 4 * cnt[4] + 5 * cnt[5] + 6 * cnt[6];
                if (used > 6) continue;
                cnt[1] = 6 - used;
                cnt[0] = 15 - cnt[1] - cnt[2] - cnt[3] - cnt[4] - cnt[5] - cnt[6];
                if (cnt[0] < 0) continue;
                uint8_t ok = 0;
                for (int o = 0; o <= 6; ++o) {
                    std::array<int, 9> full = cnt;
                    --full[o];
                    ++full[o + 1];
                    bool rejects = false;
                    for (int k = 7; k >= 2; --k) rejects = rejects || (set.repeatBans[k] && full[k] > 0);
                    int repeated = 0;
                    for (int k = 2; k <= 7; ++k) repeated += full[k];
                    rejects = rejects || (set.repeatBans[1] && repeated == 0);
                    if (set.anyPairMode)
                        for (int k = 1; k <= 3; ++k) {
                            rejects = rejects || (set.pairModes[k] == 1 && repeated < k);
                            rejects = rejects || (set.pairModes[k] == 2 && repeated >= k);
                        }
                    if (!rejects) ok = static_cast<uint8_t>(ok | (1u << o));
                }
                t.repeatOk[key] = ok;
            }
        }
        for (int k = 0; k <= 7; ++k) t.oddTest = t.oddTest || set.oddBans[k];
        if (t.oddTest) {
            constexpr uint16_t odd = 0xAAAA, even = 0x5554;  // bits 1,3,..,15 and 2,4,..,14
            for (int u = 0; u <= 6; ++u)
                t.oddPass[u] = static_cast<uint16_t>((set.oddBans[u] ? 0 : even) | (set.oddBans[u + 1] ? 0 : odd));
            t.oddSets = setsByCount(ranked6, [&](int u) { return t.oddPass[u]; }, [](int h) { return (h & 1) != 0; });
        }
    }

    // Parts: the prefixes of the shallowest depth (at most five positions)
    // that gives enough of them to keep every worker busy to the end.
    constexpr size_t kEnoughParts = 128;
    for (int depth = 1; depth <= 5; ++depth) {
        t.parts.clear();
        t.partDepth = depth;
        std::array<uint8_t, 6> path{};
        t.collectParts(1, depth, path, 0, depth == 5 ? SIZE_MAX : kEnoughParts);
        if (t.parts.size() >= kEnoughParts) {
            if (t.parts.size() > kEnoughParts) {
                t.parts.clear();
                t.collectParts(1, depth, path, 0, SIZE_MAX);
            }
            break;
        }
    }
}

RowWalker::~RowWalker() = default;

// Narrows lane h of m, for every position-6 horse h after the prefix of five
// positions in s, to the position-7 horses whose rows pass every test: the
// tests of the last position, with the running totals moved on by h.
void RowWalker::Tables::lastTwoPositions(const State& s, Sets& m) const {
    if (startNumbers) {
        for (size_t i = 0; i < standalone.size(); ++i) m &= standaloneSets[i][s.hits[standalone[i]]];
        if (!groups.empty() && anyLane(m)) {
            // Each group's count (less its low bound) starts at the prefix's
            // for every position-6 horse; only the conditions due to change it
            // add to the lanes of the horses they mark.
            V16 counts[3][16];
            for (size_t g = 0; g < groups.size(); ++g) {
                if (groups[g].none) {
                    m = Sets{};
                    return;
                }
                V16 base{};
                if (groupCountsKept)
                    base = s.groupCount[g];
                else
                    for (int c : groups[g].members) base += fulfilled[c][s.hits[c]];
                base -= groups[g].low;
                for (int h = 0; h < 16; ++h) counts[g][h] = base;
            }
            for (int v = 0; v < (conditionCount + 15) / 16; ++v) {
                V16 a, first;
                __builtin_memcpy(&a, s.hits + 16 * v, 16);
                __builtin_memcpy(&first, firstChange6 + 16 * v, 16);
                for (uint32_t due = laneMask(a >= first); due != 0; due &= due - 1) {
                    const int k = 16 * v + std::countr_zero(due);
                    const V16 delta = fulfilled[k][s.hits[k] + 1] - fulfilled[k][s.hits[k]];
                    if (laneMask(delta != V16{}) == 0) continue;
                    for (uint32_t gs = groupsOf[k]; gs != 0; gs &= gs - 1) {
                        V16* to = counts[std::countr_zero(gs)];
                        for (uint32_t hs = marks6[k]; hs != 0; hs &= hs - 1) to[std::countr_zero(hs)] += delta;
                    }
                }
            }
            // Counts below the low bound wrap to above any width.
            alignas(32) uint16_t passing[16];
            for (int h = 0; h < 16; ++h) passing[h] = 0xFFFF;
            for (size_t g = 0; g < groups.size(); ++g) {
                const V16 width = groups[g].width;
                for (int h = 0; h < 16; ++h) passing[h] = static_cast<uint16_t>(passing[h] & atMost(counts[g][h], width));
            }
            m &= setsOf(passing);
        }
        if (!anyLane(m)) return;
    }
    if (points) {
        if (!sumMask.empty()) {
            alignas(32) uint16_t lanes[16];
            for (int h = 0; h < 16; ++h) lanes[h] = 0xFFFF;
            for (size_t k = 0; k < sumMask.size(); ++k) {
                const uint16_t* mask = sumMask[k].data() + s.sums[k];
                const std::array<int32_t, 16>& delta = sumDelta6[k];
                for (int h = 1; h <= 15; ++h) lanes[h] &= mask[delta[h]];
            }
            m &= setsOf(lanes);
        }
        for (size_t k = 0; k < productTest.size() && anyLane(m); ++k)
            productTest[k].narrow(s.products[k], productFactors6[k], m);
        if (!anyLane(m)) return;
    }
    if (payout) {
        payoutTest.narrow(s.shareProduct, shareFactors6, m);
        if (!anyLane(m)) return;
    }
    if (other) {
        for (size_t k = 0; k < groupMask.size(); ++k) m &= numberGroupSets[k][s.groupLegs[k]];
        if (occurrenceTest) {
            // Horse h moves one count on: its bans at count and count + 1
            // become those at count + 1 and count + 2.
            const Sets b0 = (splat(s.bad0) & ~kLaneBits) | (splat(s.bad1) & kLaneBits);
            const Sets b1 = (splat(s.bad1) & ~kLaneBits) | (splat(s.bad2) & kLaneBits);
            const Sets none = reinterpret_cast<Sets>(b0 == 0), single = reinterpret_cast<Sets>((b0 & (b0 - 1)) == 0);
            m &= ~b1 & (none | (single & b0));
        }
        if (repeatTest) {
            // Horse h moves from o to o + 1 choices; the passing horses of
            // every other count depend on o alone.
            for (int o = 0; o <= 5; ++o) {
                if (!(s.occMask[o] & ranked6)) continue;
                const uint8_t ok = repeatOk[s.repeatKey + kRepeatWeight[o + 1] - kRepeatWeight[o]];
                uint32_t passing = 0;
                for (int q = 0; q <= 6; ++q)
                    if (ok & (1u << q)) passing |= s.occMask[q];
                const Sets moved = (splat(passing) & ~kLaneBits) | ((ok >> (o + 1)) & 1u ? kLaneBits : Sets{});
                m &= moved | ~lanesOf(s.occMask[o]);
            }
        }
        if (oddTest) m &= oddSets[s.odd];
    }
}

bool RowWalker::Tables::lastTwo(const State& s, AcceptedRowSink& sink, uint64_t& candidates) const {
    Sets m = sixCandidates[s.letters];
    if (anyLane(m)) lastTwoPositions(s, m);
    const std::array<uint8_t, 16>& counts = sixCounts[s.letters];
    for (int i = 0; i < horseCount[6]; ++i) {
        const int h = horses[6][i];
        if (counts[h] == 0) continue;
        candidates += counts[h];
        if (m[h] != 0 && !sink.accept(s.code * 16 + static_cast<uint32_t>(h), m[h])) return false;
    }
    return true;
}

inline __attribute__((always_inline)) void RowWalker::Tables::step(int p, const State& s, int h, uint32_t letters, State& c) const {
    c.letters = letters;
    c.code = s.code * 16 + static_cast<uint32_t>(h);
    if (startNumbers) {
        const int vectors = (conditionCount + 15) / 16;
        if (!groupCountsKept) {
            for (int v = 0; v < vectors; ++v) {
                V16 a, d;
                __builtin_memcpy(&a, s.hits + 16 * v, 16);
                __builtin_memcpy(&d, hitDelta[p][h] + 16 * v, 16);
                a += d;
                __builtin_memcpy(c.hits + 16 * v, &a, 16);
            }
        } else {
            for (size_t g = 0; g < groups.size(); ++g) c.groupCount[g] = s.groupCount[g];
            for (int v = 0; v < vectors; ++v) {
                V16 a, d, first;
                __builtin_memcpy(&a, s.hits + 16 * v, 16);
                __builtin_memcpy(&d, hitDelta[p][h] + 16 * v, 16);
                __builtin_memcpy(&first, firstChange + 16 * v, 16);
                // Counts wrap as bytes on the way but end within 0..100.
                for (uint32_t due = laneMask((a >= first) & (d != 0)); due != 0; due &= due - 1) {
                    const int k = 16 * v + std::countr_zero(due);
                    const V16 delta = fulfilled[k][a[k - 16 * v] + 1] - fulfilled[k][a[k - 16 * v]];
                    for (uint32_t gs = groupsOf[k]; gs != 0; gs &= gs - 1) c.groupCount[std::countr_zero(gs)] += delta;
                }
                a += d;
                __builtin_memcpy(c.hits + 16 * v, &a, 16);
            }
        }
    }
    if (points) {
        const size_t sums = (sumMask.size() + 3) / 4 * 4, products = productTest.size();
        const int32_t* ds = sumStep.data() + (p * 16 + h) * sums;
        const int64_t* fs = productStep.data() + (p * 16 + h) * products;
        for (size_t k = 0; k < sums; k += 4) {
            V4 a, d;
            __builtin_memcpy(&a, s.sums + k, 16);
            __builtin_memcpy(&d, ds + k, 16);
            a += d;
            __builtin_memcpy(c.sums + k, &a, 16);
        }
        for (size_t k = 0; k < products; ++k) c.products[k] = s.products[k] * fs[k];
    }
    if (payout) c.shareProduct = s.shareProduct * shareFactor[p][h];
    if (other) {
        for (size_t k = 0; k < groupDelta.size(); ++k)
            c.groupLegs[k] = static_cast<uint8_t>(s.groupLegs[k] + groupDelta[k][p][h]);
        __builtin_memcpy(c.occ, s.occ, sizeof c.occ);
        __builtin_memcpy(c.occMask, s.occMask, sizeof c.occMask);
        const int o = s.occ[h];
        const uint16_t bit = static_cast<uint16_t>(1u << h);
        c.occ[h] = static_cast<uint8_t>(o + 1);
        c.occMask[o] = static_cast<uint16_t>(c.occMask[o] & ~bit);
        c.occMask[o + 1] = static_cast<uint16_t>(c.occMask[o + 1] | bit);
        c.bad0 = static_cast<uint16_t>((s.bad0 & ~bit) | (occurrenceForbidden[h][o + 1] ? bit : 0));
        c.bad1 = static_cast<uint16_t>((s.bad1 & ~bit) | (occurrenceForbidden[h][o + 2] ? bit : 0));
        c.bad2 = static_cast<uint16_t>((s.bad2 & ~bit) | (o + 3 <= 7 && occurrenceForbidden[h][o + 3] ? bit : 0));
        c.repeatKey = s.repeatKey + kRepeatWeight[o + 1] - kRepeatWeight[o];
        c.odd = s.odd + (h & 1);
    }
}

bool RowWalker::Tables::descend(int p, const State& s, AcceptedRowSink& sink, uint64_t& candidates) const {
    if (p == 6) return sink.keepWalking() && lastTwo(s, sink, candidates);
    State c;
    const std::vector<uint8_t>& aliveHere = alive[p];
    for (int i = 0; i < horseCount[p]; ++i) {
        const int h = horses[p][i];
        const uint32_t letters = s.letters * 4 + (rank[p][h] - 1u);
        if (!aliveHere[letters]) continue;
        step(p, s, h, letters, c);
        if (!descend(p + 1, c, sink, candidates)) return false;
    }
    return true;
}

void RowWalker::Tables::collectParts(int p, int depth, std::array<uint8_t, 6>& path, uint32_t letters, size_t limit) {
    if (p > depth) {
        parts.push_back(path);
        return;
    }
    for (int i = 0; i < horseCount[p] && parts.size() <= limit; ++i) {
        const int h = horses[p][i];
        const uint32_t next = letters * 4 + (rank[p][h] - 1u);
        if (!alive[p][next]) continue;
        path[p - 1] = static_cast<uint8_t>(h);
        collectParts(p + 1, depth, path, next, limit);
    }
}

State RowWalker::Tables::root() const {
    State s;
    __builtin_memset(&s, 0, sizeof s);
    s.shareProduct = 1;
    for (auto& p : s.products) p = 1;
    s.occMask[0] = static_cast<uint16_t>(kAllHorses);
    for (size_t g = 0; g < groups.size() && groupCountsKept; ++g)
        for (int c : groups[g].members) s.groupCount[g] += fulfilled[c][0];
    for (int n = 1; n <= 15; ++n) {
        if (occurrenceForbidden[n][0]) s.bad0 = static_cast<uint16_t>(s.bad0 | (1u << n));
        if (occurrenceForbidden[n][1]) s.bad1 = static_cast<uint16_t>(s.bad1 | (1u << n));
        if (occurrenceForbidden[n][2]) s.bad2 = static_cast<uint16_t>(s.bad2 | (1u << n));
    }
    return s;
}

bool RowWalker::walk(AcceptedRowSink& sink) {
    uint64_t candidates = 0;
    const bool completed = t_->descend(1, t_->root(), sink, candidates);
    candidates_ = candidates;
    return completed;
}

size_t RowWalker::partCount() const { return t_->parts.size(); }

bool RowWalker::walkPart(size_t i, AcceptedRowSink& sink, uint64_t& candidates) const {
    const Tables& t = *t_;
    State s = t.root(), c;
    for (int p = 1; p <= t.partDepth; ++p) {
        const int h = t.parts[i][p - 1];
        t.step(p, s, h, s.letters * 4 + (t.rank[p][h] - 1u), c);
        s = c;
    }
    return t.descend(t.partDepth + 1, s, sink, candidates);
}
