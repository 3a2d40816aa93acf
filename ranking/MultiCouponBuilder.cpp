#include "ranking/MultiCouponBuilder.h"

#include "model/CouponFees.h"
#include "model/Model.h"
#include "model/Rounding.h"
#include "model/SystemOnShow.h"

#include <algorithm>
#include <limits>

namespace multicoupon {
namespace {

constexpr int kSlotBits = 15;  // slots 0..16383
constexpr uint64_t kSlotMask = (uint64_t{1} << kSlotBits) - 1;

// The masks of every position but q, four bits each.
uint64_t keyWithout(const Coupon& c, int q) {
    uint64_t key = 0;
    for (int pos = 1; pos <= 7; ++pos)
        if (pos != q) key = (key << 4) | c[pos];
    return key;
}

// One pass along position p (1..7), or along any position when p is 0.
// Coupons that agree at six positions hold disjoint letter sets at the
// seventh, so a coupon meets exactly those later coupons that share its key
// without the differing position. Only the scanning coupon changes during a
// pass; every later coupon still holds its code from the start of the pass,
// so an index built at the start finds each merge partner of the scan.
bool mergePass(std::vector<Coupon>& coupons, std::vector<uint8_t>& alive, int p) {
    const int n = static_cast<int>(coupons.size());
    const int qFirst = p == 0 ? 1 : p, qLast = p == 0 ? 7 : p;
    std::vector<uint64_t> index[8];
    for (int q = qFirst; q <= qLast; ++q) {
        index[q].reserve(n);
        for (int s = 0; s < n; ++s) index[q].push_back((keyWithout(coupons[s], q) << kSlotBits) | static_cast<uint64_t>(s));
        std::sort(index[q].begin(), index[q].end());
    }
    bool merged = false;
    for (int s1 = 0; s1 < n; ++s1) {
        if (!alive[s1]) continue;
        Coupon cur = coupons[s1];
        int cursor = s1 + 1;
        for (;;) {
            int best = std::numeric_limits<int>::max(), bestQ = 0;
            for (int q = qFirst; q <= qLast; ++q) {
                const uint64_t key = keyWithout(cur, q);
                auto it = std::lower_bound(index[q].begin(), index[q].end(), (key << kSlotBits) | static_cast<uint64_t>(cursor));
                for (; it != index[q].end() && (*it >> kSlotBits) == key; ++it) {
                    const int s2 = static_cast<int>(*it & kSlotMask);
                    if (s2 >= best) break;
                    if (alive[s2] && coupons[s2][q] != cur[q]) {
                        best = s2;
                        bestQ = q;
                        break;
                    }
                }
            }
            if (bestQ == 0) break;
            cur[bestQ] = static_cast<uint8_t>(cur[bestQ] | coupons[best][bestQ]);
            alive[best] = 0;
            merged = true;
            cursor = best + 1;
        }
        coupons[s1] = cur;
    }
    return merged;
}

}  // namespace

std::vector<Coupon> mergeCoupons(std::vector<Coupon> coupons, const std::function<void(int)>& passStart) {
    int p = 8;
    for (;;) {
        if (p > 0) --p;
        if (passStart) passStart(static_cast<int>(coupons.size()));
        std::vector<uint8_t> alive(coupons.size(), 1);
        const bool merged = mergePass(coupons, alive, p);
        if (merged) {
            size_t w = 0;
            for (size_t r = 0; r < coupons.size(); ++r)
                if (alive[r]) coupons[w++] = coupons[r];
            coupons.resize(w);
        }
        if (!merged && p == 0) break;
    }
    return coupons;
}

}  // namespace multicoupon

void BuildSystemFromAbcdTable(Model& m) {
    using multicoupon::Coupon;
    Model::Batch batch(m);
    AbcdCombinationTable& t = m.Combinations;

    // 1. Selection.
    uint8_t* pass = t.plane(AbcdCombinationTable::Pass);
    const uint8_t* p9 = t.plane(AbcdCombinationTable::HasRows);
    const uint8_t* p10 = t.plane(AbcdCombinationTable::WinnerCountsOk);
    const uint8_t* p11 = t.plane(AbcdCombinationTable::ClassNotExcluded);
    const uint8_t* p12 = t.plane(AbcdCombinationTable::ConditionsOk);
    for (int i = 1; i <= AbcdPlanes::kCombinations; ++i)
        pass[i] = (p9[i] == 1 && p10[i] == 1 && p11[i] == 1 && p12[i] == 1) ? 1 : 0;

    // 2. Empty coupon table.
    AbcdCouponTableT& ct = m.AbcdCouponTable;
    for (int plane = 0; plane <= 7; ++plane)
        for (int i = 0; i <= AbcdPlanes::kCombinations; ++i) ct.at(plane, i) = 0;

    // 3. Leg order: fewest ranks in use first, ties in leg order.
    int ranksInUse[8] = {};
    for (int leg = 1; leg <= 7; ++leg)
        for (int g = 1; g <= 4; ++g)
            if (m.HorseRanks[leg].b[g][0] > 0) ++ranksInUse[leg];
    int order[8] = {0, 1, 2, 3, 4, 5, 6, 7};
    std::stable_sort(order + 1, order + 8, [&](int a, int b) { return ranksInUse[a] < ranksInUse[b]; });

    // 4. and 5. Gather the selected combinations in leg order, one coupon per
    // copy in ascending key order.
    std::vector<uint8_t> keyUsed(AbcdPlanes::kCombinations + 1, 0);
    int gathered = 0;
    for (int i = 1; i <= AbcdPlanes::kCombinations; ++i) {
        if (pass[i] != 1) continue;
        int key = 0;
        for (int k = 1; k <= 7; ++k) key = key * 4 + (t.at(order[k], i) - 1);
        keyUsed[key + 1] = 1;
        ++gathered;
    }
    std::vector<Coupon> coupons;
    coupons.reserve(gathered);
    for (int key = 1; key <= AbcdPlanes::kCombinations; ++key) {
        if (!keyUsed[key]) continue;
        Coupon c{};
        int rest = key - 1;
        for (int k = 7; k >= 1; --k) {
            c[k] = static_cast<uint8_t>(1u << (rest % 4));
            rest /= 4;
        }
        coupons.push_back(c);
    }

    // 6. Merge passes; the coupon count is shown as it falls.
    coupons = multicoupon::mergeCoupons(std::move(coupons), [&](int count) {
        m.display.LabelKup = QString::number(count) + QStringLiteral(" kup.");
        m.notify(Model::Results);
    });
    const int n = static_cast<int>(coupons.size());
    // What the build puts on show: a coupon system, or the count of a build
    // that made no coupon (0 rows).
    // No group bound takes part without a condition switch: it read none
    // (GroupBoundsOfSystem stays empty).
    ShownSystem s;
    s.AbcdCouponCount = n;

    // 7. Back to leg order.
    for (int c = 1; c <= n; ++c) {
        ct.at(0, c) = 1;
        for (int k = 1; k <= 7; ++k) ct.at(order[k], c) = static_cast<uint8_t>(abcd::maskToCode(coupons[c - 1][k]));
    }

    // 8. Results of a system with coupons.
    if (n > 0) {
        s.StoredCouponCount = n;
        s.SystemRowCount = m.RemainingRows;
        s.BuiltRowCount = m.RemainingRows;
        s.RowsBeforeReduction = QString::number(s.SystemRowCount);
        s.CouponSystemBuilt = 1;
    } else {
        // No coupon: "0 kup." and no rows; the caller prices them.
        s.CountWithoutSystem = CountShown{.rows = 0, .noCoupons = true};
    }

    // 9. Rows per coupon and per horse, from the rank counts alone.
    for (auto& leg : m.SystemRowsPerHorse) leg.fill(0);
    int64_t perHorse[8][16] = {};
    for (int c = 1; c <= n; ++c) {
        int64_t count[8];
        int64_t rows = 1;
        for (int leg = 1; leg <= 7; ++leg) {
            const int mask = abcd::codeToMask(ct.at(leg, c));
            count[leg] = 0;
            for (int g = 1; g <= 4; ++g)
                if (mask & (1 << (g - 1))) count[leg] += m.HorseRanks[leg].b[g][0];
            rows *= count[leg];
        }
        m.AbcdCouponRows[c] = static_cast<int32_t>(rows);
        for (int leg = 1; leg <= 7; ++leg) {
            if (count[leg] == 0) continue;
            const int mask = abcd::codeToMask(ct.at(leg, c));
            for (int h = 1; h <= 15; ++h) {
                const int rank = m.HorseRanks[leg].b[0][h];
                if (rank >= 1 && rank <= 4 && (mask & (1 << (rank - 1)))) perHorse[leg][h] += rows / count[leg];
            }
        }
    }
    for (int c = n + 1; c <= 5500; ++c) m.AbcdCouponRows[c] = 0;
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h) m.SystemRowsPerHorse[leg][h] = static_cast<int32_t>(perHorse[leg][h]);

    // 10. Shares; 100 x rows needs 64 bits for a large system.
    bool allLegs = true;
    for (int leg = 1; leg <= 7 && allLegs; ++leg) {
        int64_t total = 0;
        for (int h = 1; h <= 15; ++h) total += perHorse[leg][h];
        if (total == 0) {
            allLegs = false;
            break;
        }
        for (int h = 1; h <= 15; ++h)
            s.SystemSharePercent[leg][h] = static_cast<int32_t>(rounding::divHalfEven(100 * perHorse[leg][h], total));
    }
    if (allLegs) s.SystemShareValid = 1;

    // 11. Largest coupons first, by the pairwise exchange the coupon file's
    // selection positions rely on.
    for (int i = 1; i < n; ++i) {
        for (int j = i + 1; j <= n; ++j) {
            if (m.AbcdCouponRows[j] > m.AbcdCouponRows[i]) {
                std::swap(m.AbcdCouponRows[i], m.AbcdCouponRows[j]);
                for (int plane = 0; plane <= 7; ++plane) std::swap(ct.at(plane, i), ct.at(plane, j));
            }
        }
    }

    // 12. Coupon selection and list.
    if (m.KeepLoadedCouponSelection != 1)
        for (int c = 1; c <= n; ++c) m.CouponIncluded[c] = 1;
    m.KeepLoadedCouponSelection = 0;
    for (int c = n + 1; c <= 5500; ++c) m.CouponIncluded[c] = 0;
    // Without coupons the list is empty rather than left over from an earlier build.
    m.CouponListCount = n > 0 ? s.StoredCouponCount : 0;
    for (int k = 1; k <= 5500; ++k) m.CouponList[k] = k <= m.CouponListCount ? k : 0;

    // 13. Fees.
    m.CouponFeeInUse = 0;
    for (int c = 1; c <= n; ++c) s.CouponFeesV75 += CouponFeeForStake(V75CouponStake(m.AbcdCouponRows[c]));
    for (int c = 1; c <= n; ++c) s.CouponFeesRA75 += CouponFeeForStake(RA75CouponStake(m.AbcdCouponRows[c]));

    PutSystemOnShow(m, std::move(s));
}
