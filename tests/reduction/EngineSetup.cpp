/*
 * Builds test states for the reduction engine, plus reference versions of its row enumeration and
 * coupon building. recountPlanes and markLegs set horse ranks and mark which ABCD combinations
 * have rows, with the other check planes passing; randomSetup fills ranks, conditions, payout
 * limits and flags at random, tuning some bounds so a random row meets them exactly.
 * LiteralBuildSystemWithRowConditions enumerates accepted rows combination by combination, packs
 * them with a plain pairwise merge, and writes counts, stakes, shares, the coupon list and fees
 * into the model. BruteForceAcceptedRows lists accepted rows by trying every ranked horse in every
 * leg. Both read the prepared row conditions and planes 9..12 that the setup writes.
 */
#include "EngineSetup.h"

#include "model/ClearComputedSystem.h"
#include "model/CouponFees.h"
#include "model/Rounding.h"

#include <algorithm>

namespace enginetest {

// A combination has rows only when every leg has some horse whose rank is the letter the
// combination gives that leg, read from b[letter][0] > 0. The other three planes are forced to 1,
// so only HasRows can exclude a combination here.
void recountPlanes(Model& m) {
    for (int c = 1; c <= AbcdPlanes::kCombinations; ++c) {
        bool rows = true;
        for (int leg = 1; leg <= 7; ++leg) rows = rows && m.HorseRanks[leg].b[m.Combinations.at(leg, c)][0] > 0;
        m.Combinations.at(AbcdCombinationTable::HasRows, c) = rows ? 1 : 0;
        m.Combinations.at(AbcdCombinationTable::WinnerCountsOk, c) = 1;
        m.Combinations.at(AbcdCombinationTable::ClassNotExcluded, c) = 1;
        m.Combinations.at(AbcdCombinationTable::ConditionsOk, c) = 1;
    }
}

void markLegs(Model& m, const std::array<int, 8>& perLeg, int first) {
    for (int leg = 1; leg <= 7; ++leg)
        for (int i = 0; i < perLeg[leg]; ++i) setHorseRank(m, leg, first + i, 1 + i % 4);
    recountPlanes(m);
}

void randomSetup(Model& m, std::mt19937& rng, int maxPerLeg) {
    auto chance = [&rng](double p) { return std::uniform_real_distribution<double>(0, 1)(rng) < p; };
    auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };

    for (int leg = 1; leg <= 7; ++leg) {
        std::vector<int> numbers(15);
        for (int i = 0; i < 15; ++i) numbers[i] = i + 1;
        std::shuffle(numbers.begin(), numbers.end(), rng);
        // The shuffle gives distinct random start numbers. A count of at least 1 leaves every leg
        // a ranked horse, which randomRow below needs.
        const int count = pick(1, maxPerLeg);
        for (int i = 0; i < count; ++i) setHorseRank(m, leg, numbers[i], pick(1, 4));
    }
    recountPlanes(m);
    // In about 30% of setups, some entries of the three check planes are cleared, so some
    // combinations fail their checks.
    if (chance(0.3))
        for (int plane = AbcdCombinationTable::WinnerCountsOk; plane <= AbcdCombinationTable::ConditionsOk; ++plane)
            for (int c = 1; c <= AbcdPlanes::kCombinations; ++c)
                if (chance(0.15)) m.Combinations.at(plane, c) = 0;

    const char* games[] = {"v75", "ra75", ""};
    m.GameType = QString::fromLatin1(games[pick(0, 2)]);
    m.VlkstartnrJA = chance(0.6);
    m.VlkvinstchJA = chance(0.5);
    m.Vlkovrigt = chance(0.5);
    m.CBUtdelning = chance(0.4);

    // Start-number conditions and groups.
    const int conditions = pick(0, 6);
    // n is drawn from 1..100 and may repeat, in which case a later draw overwrites the same
    // condition.
    for (int i = 0; i < conditions; ++i) {
        const int n = pick(1, 100);
        int legsMarked = 0;
        for (int leg = 1; leg <= 7; ++leg) {
            bool any = false;
            for (int h = 1; h <= 15; ++h) {
                const bool ranked = m.HorseRanks[leg].b[0][h] != 0;
                // Ranked horses are marked 30% of the time and unranked ones 3%, so marks also
                // fall on horses no row uses.
                const bool mark = ranked ? chance(0.3) : chance(0.03);
                m.StartNumberConditionMarks[leg][h][n] = mark ? 1 : 0;
                any = any || mark;
            }
            if (any) ++legsMarked;
        }
        m.StartNumberConditionDefined[n] = legsMarked > 0 ? 1 : 0;
        // Now and then a condition counts as defined with no marks at all.
        if (chance(0.05)) m.StartNumberConditionDefined[n] = 1;
        m.StartNumberConditionActive[n] = chance(0.85) ? 1 : 0;
        for (int k = 0; k <= 7; ++k) {
            m.StartNumberConditionForbiddenCounts[k][n] = chance(0.25) ? 1 : 0;
            // A row can hit at most legsMarked marked legs, so higher counts are locked; with no
            // marked legs every count 0..7 is locked.
            m.StartNumberConditionLockedCounts[k][n] = (k > legsMarked || legsMarked == 0) ? 1 : 0;
        }
        for (int g = 1; g <= 3; ++g) m.GroupConditionMember[g][n] = chance(0.4) ? 1 : 0;
    }
    for (int g = 1; g <= 3; ++g) {
        m.GroupConditionActive[g] = chance(0.3) ? 1 : 0;
        if (chance(0.3)) {
            // Otherwise the upper bound is drawn from low − 1 to 4, so it can fall below the lower
            // one.
            m.GroupConditionBounds[g] = {0, 100};
        } else {
            const int low = pick(0, 2);
            m.GroupConditionBounds[g] = {static_cast<uint8_t>(low), static_cast<uint8_t>(pick(low > 0 ? low - 1 : 0, 4))};
        }
    }

    // Point conditions.
    const int pointConditions = pick(0, 3);
    for (int i = 0; i < pointConditions; ++i) {
        const int c = pick(1, 100);
        const int top = chance(0.5) ? 30 : 100;
        for (int leg = 1; leg <= 7; ++leg)
            for (int h = 1; h <= 15; ++h) m.PointConditionPoints[c][leg][h] = static_cast<uint8_t>(chance(0.2) ? 0 : pick(0, top));
        m.PointSumActive[c] = chance(0.6) ? 1 : 0;
        m.PointProductActive[c] = chance(0.6) ? 1 : 0;
        m.PointConditionActive[c] = (m.PointSumActive[c] || m.PointProductActive[c]) ? 1 : 0;
        const int mid = top * 7 / 2;
        m.PointSumMin[c] = pick(0, mid);
        // The maximum may fall up to 20 below the minimum.
        m.PointSumMax[c] = pick(m.PointSumMin[c] - 20, 700);
        // Mode 2 appears in about 5% of draws.
        m.PointSumMode[c] = chance(0.05) ? 2 : pick(0, 1);
        m.PointProductMode[c] = chance(0.05) ? 2 : pick(0, 1);
        // Minimum zeros come from 0, 3 and 6, maximum zeros from 3..12; 5 and 7 appear only
        // through the 5% branches.
        const int zeros[] = {0, 3, 6, 9, 12};
        m.PointProductMinMantissa[c] = pick(1, 999);
        m.PointProductMinZeros[c] = chance(0.05) ? 5 : zeros[pick(0, 2)];
        m.PointProductMaxMantissa[c] = pick(1, 99999);
        m.PointProductMaxZeros[c] = chance(0.05) ? 7 : zeros[pick(1, 4)];
        m.PointProductMin[c] = pick(0, 1000);
        m.PointProductMax[c] = 1e14;
    }

    // Public shares and payout limits.
    m.PublicSharesComplete = chance(0.8) ? 1 : 0;
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h) m.PublicSharePercent[leg][h] = chance(0.1) ? 0 : pick(1, 60);
    // Edge values: lower limits 0, 1 and 100000000, upper limits 1 and 99999999.
    const int lowers[] = {0, 1, 100, 1000, 5000, 20000, 100000000};
    const int uppers[] = {100000000, 99999999, 1, 3000, 20000, 200000, 5000000};
    m.PayoutLowerLimit = chance(0.5) ? lowers[pick(0, 6)] : pick(0, 50000);
    m.PayoutUpperLimit = chance(0.5) ? uppers[pick(0, 6)] : pick(1000, 100000000);

    // Bounds that some row meets exactly.
    auto randomRow = [&]() {
        // Picks one ranked horse per leg, so the row belongs to some combination.
        Row row{};
        for (int leg = 1; leg <= 7; ++leg) {
            std::vector<int> ranked;
            for (int h = 1; h <= 15; ++h)
                if (m.HorseRanks[leg].b[0][h] != 0) ranked.push_back(h);
            row[leg] = static_cast<uint8_t>(ranked[pick(0, static_cast<int>(ranked.size()) - 1)]);
        }
        return row;
    };
    if (pointConditions > 0 && chance(0.4)) {
        const int c = pick(1, 100);
        for (int leg = 1; leg <= 7; ++leg)
            for (int h = 1; h <= 15; ++h) m.PointConditionPoints[c][leg][h] = static_cast<uint8_t>(pick(0, 5));
        m.PointProductActive[c] = 1;
        m.PointSumActive[c] = chance(0.5) ? 1 : 0;
        m.PointConditionActive[c] = 1;
        // A zero score counts as 1 in the product, while the sum adds raw points.
        auto product = [&](const Row& row) {
            int64_t p = 1;
            for (int leg = 1; leg <= 7; ++leg) p *= std::max(1, static_cast<int>(m.PointConditionPoints[c][leg][row[leg]]));
            return p;
        };
        auto sum = [&](const Row& row) {
            int s = 0;
            for (int leg = 1; leg <= 7; ++leg) s += m.PointConditionPoints[c][leg][row[leg]];
            return s;
        };
        // Bounds taken from two random rows put at least those rows exactly on a bound. Zero zeros
        // keep the mantissa as the full value, so products 12 and 40 give bounds 12 and 40.
        const Row r1 = randomRow(), r2 = randomRow();
        m.PointProductMinMantissa[c] = static_cast<int32_t>(std::min(product(r1), product(r2)));
        m.PointProductMaxMantissa[c] = static_cast<int32_t>(std::max(product(r1), product(r2)));
        m.PointProductMinZeros[c] = 0;
        m.PointProductMaxZeros[c] = 0;
        m.PointProductMode[c] = pick(0, 1);
        m.PointSumMin[c] = std::min(sum(r1), sum(r2));
        m.PointSumMax[c] = std::max(sum(r1), sum(r2));
        m.PointSumMode[c] = pick(0, 1);
    }
    if (chance(0.3)) {
        // Shares from this list keep q a product of 2s and 5s, so 13000000000000 / q is often
        // whole. All shares at 10 give q = 10⁷ and a limit of 1300000.
        const int shares[] = {1, 2, 4, 5, 8, 10, 16, 20, 25, 32, 40, 50};
        for (int leg = 1; leg <= 7; ++leg)
            for (int h = 1; h <= 15; ++h) m.PublicSharePercent[leg][h] = shares[pick(0, 11)];
        m.PublicSharesComplete = 1;
        m.CBUtdelning = chance(0.8);
        for (int limit = 0; limit < 2; ++limit) {
            const Row row = randomRow();
            int64_t q = 1;
            for (int leg = 1; leg <= 7; ++leg) q *= m.PublicSharePercent[leg][row[leg]];
            const int64_t numerator = 13000000000000;
            // Skipped when the payout is not whole or exceeds 99999999, leaving the earlier limit.
            if (numerator % q != 0 || numerator / q > 99999999) continue;
            (limit == 0 ? m.PayoutLowerLimit : m.PayoutUpperLimit) = static_cast<int32_t>(numerator / q);
        }
        // In the other 20%, a lower limit above the upper one is kept.
        if (m.PayoutLowerLimit > m.PayoutUpperLimit && chance(0.8)) std::swap(m.PayoutLowerLimit, m.PayoutUpperLimit);
    }

    // Other conditions.
    for (int n = 1; n <= 15; ++n)
        for (int k = 0; k <= 7; ++k) m.NumberOccurrenceForbidden[n][k] = chance(0.02) ? 1 : 0;
    for (int g = 1; g <= 20; ++g) {
        if (!chance(0.1)) continue;
        for (int n = 1; n <= 15; ++n) m.NumberGroupMember[n][g] = chance(0.3) ? 1 : 0;
        // The minimum sometimes lands at 8..15, beyond the seven legs.
        m.NumberGroupMinLegs[g] = static_cast<uint8_t>(chance(0.05) ? pick(8, 15) : pick(0, 3));
        m.NumberGroupMaxLegs[g] = static_cast<uint8_t>(pick(0, 7));
        const int mode = pick(0, 2);
        // Mode 0 sets neither flag.
        m.NumberGroupRequire[g] = mode == 1;
        m.NumberGroupRemove[g] = mode == 2;
    }
    for (int k = 1; k <= 7; ++k) m.RepeatCountBans[k] = chance(0.12) ? 1 : 0;
    for (int k = 0; k <= 7; ++k) m.OddCountBans[k] = chance(0.1) ? 1 : 0;
    for (int k = 1; k <= 3; ++k) m.PairConditions[k] = chance(0.2) ? pick(1, 2) : 0;

    m.StoreRowsOnCount = 1;
    m.KeepLoadedCouponSelection = chance(0.1) ? 1 : 0;
}

namespace {

struct Table {
    std::vector<std::array<int32_t, 8>> rows;  // [0] live flag, [1..7] masks
};

// True when a and b agree in every position 1..7 except p.
bool equalOutside(const std::array<int32_t, 8>& a, const std::array<int32_t, 8>& b, int p) {
    for (int q = 1; q <= 7; ++q)
        if (q != p && a[q] != b[q]) return false;
    return true;
}

// Keeps live rows in their order and drops the rest.
void squeeze(Table& t) {
    std::vector<std::array<int32_t, 8>> live;
    for (const auto& r : t.rows)
        if (r[0] == 1) live.push_back(r);
    t.rows = live;
}

}  // namespace

namespace {
void literalRun(Model& m, const BuildProgress& progress);
}  // namespace

void LiteralBuildSystemWithRowConditions(Model& m, const BuildProgress& progress) {
    literalRun(m, progress);
    // The loaded selection lives for one run, however it ends.
    m.KeepLoadedCouponSelection = 0;
}

namespace {
void literalRun(Model& m, const BuildProgress& progress) {
    const RowConditionSet set = PrepareRowConditions(m);
    bool cancel = false;

    // Ranked horses per leg, summed over letters 1..4.
    std::array<int, 8> ranked{};
    for (int leg = 1; leg <= 7; ++leg)
        for (int g = 1; g <= 4; ++g) ranked[leg] += m.HorseRanks[leg].b[g][0];
    std::array<int, 8> order{};
    std::array<bool, 8> taken{};
    // Positions list legs with the fewest ranked horses first. Ties go to the lower leg, since
    // only a strictly smaller count replaces best. Counts 3, 1, 1, … put leg 2 at position 1 and
    // leg 3 at position 2.
    for (int p = 1; p <= 7; ++p) {
        int best = -1;
        for (int leg = 1; leg <= 7; ++leg)
            if (!taken[leg] && (best < 0 || ranked[leg] < ranked[best])) best = leg;
        taken[best] = true;
        order[p] = best;
    }

    // Plane 0 is 1 only when planes 9..12 are all 1, the same test BruteForceAcceptedRows applies.
    for (int c = 1; c <= AbcdPlanes::kCombinations; ++c)
        m.Combinations.at(0, c) = (m.Combinations.at(9, c) == 1 && m.Combinations.at(10, c) == 1 &&
                                   m.Combinations.at(11, c) == 1 && m.Combinations.at(12, c) == 1)
                                      ? 1
                                      : 0;

    std::vector<uint32_t> codes;
    int n = 0;
    for (int c = 1; c <= AbcdPlanes::kCombinations && !cancel; ++c) {
        if (m.Combinations.at(0, c) == 0) continue;
        std::array<std::vector<int>, 8> lists;
        // lists[p] holds, in ascending order, the horses of leg order[p] ranked with the letter
        // the combination gives that leg.
        for (int p = 1; p <= 7; ++p)
            for (int h = 1; h <= 15; ++h)
                if (m.HorseRanks[order[p]].b[0][h] == m.Combinations.at(order[p], c)) lists[p].push_back(h);
        std::array<size_t, 8> at{};
        // Odometer: position 7 steps fastest and a wrap carries into the position before it. p
        // reaches 0 only after the last row of the combination.
        for (;;) {
            Row row{};
            for (int p = 1; p <= 7; ++p) row[order[p]] = static_cast<uint8_t>(lists[p][at[p]]);
            if (RowPassesConditions(set, row)) {
                // Progress is asked at 0, 400, 800, … accepted rows, before the row at that count
                // is stored. A true answer cancels the run.
                if (n % 400 == 0) {
                    if (progress && progress(n)) {
                        cancel = true;
                        break;
                    }
                    m.display.LabelRadantal = QString::number(n);
                }
                uint32_t code = 0;
                // One hex digit per position, position 1 most significant: horses 1..7 at
                // positions 1..7 give 0x1234567. Seven digits fit in 28 bits.
                for (int p = 1; p <= 7; ++p) code = code * 16 + row[order[p]];
                ++n;
                codes.push_back(code);
            }
            int p = 7;
            while (p >= 1) {
                if (++at[p] < lists[p].size()) break;
                at[p] = 0;
                --p;
            }
            if (p == 0) break;
        }
    }
    if (cancel) {
        // A cancelled run clears the computed system; the wrapper still resets the loaded
        // selection.
        ClearComputedSystem(m);
        return;
    }

    m.ConditionedRowCount = n;
    m.display.LabelRadantal = QStringLiteral("%1 rader").arg(n);
    m.display.LRaderoreduc = QString::number(n);
    // Without rows there is nothing to store, so storing is switched off.
    if (n == 0) m.StoreRowsOnCount = 0;
    if (m.StoreRowsOnCount == 0) return;
    // A second progress check after counting can still cancel before packing.
    if (progress && progress(n)) {
        ClearComputedSystem(m);
        return;
    }
    // Both branches sort codes ascending. The small loop swaps the minimum of the rest into i when
    // it is smaller, and equal codes cannot be told apart, so the results match.
    if (n <= 2000) {
        for (int i = 0; i + 1 < n; ++i) {
            int smallest = i + 1;
            for (int j = i + 2; j < n; ++j)
                if (codes[j] < codes[smallest]) smallest = j;
            if (codes[smallest] < codes[i]) std::swap(codes[i], codes[smallest]);
        }
    } else {
        std::sort(codes.begin(), codes.end());
    }

    Table t;
    for (uint32_t code : codes) {
        std::array<int32_t, 8> r{};
        r[0] = 1;
        // Position p's digit sits at bits 4 × (7 − p) and becomes mask 1 << (h − 1). For
        // 0x1234567, position 1 yields horse 1, mask 1.
        for (int p = 1; p <= 7; ++p) r[p] = 1 << (((code >> (4 * (7 - p))) & 15u) - 1);
        t.rows.push_back(r);
    }
    // Positions go 7 down to 1, merging any pair anywhere in the table that agrees outside the
    // position. The table is squeezed only when something was dropped.
    if (t.rows.size() >= 3) {
        for (int p = 7; p >= 1; --p) {
            bool dropped = false;
            for (size_t u = 0; u < t.rows.size(); ++u) {
                if (t.rows[u][0] != 1) continue;
                for (size_t v = u + 1; v < t.rows.size(); ++v)
                    if (t.rows[v][0] == 1 && equalOutside(t.rows[u], t.rows[v], p)) {
                        t.rows[u][p] |= t.rows[v][p];
                        t.rows[v][0] = 0;
                        dropped = true;
                    }
            }
            if (dropped) squeeze(t);
        }
    } else if (t.rows.size() == 2) {
        int differ = 0, where = 0;
        for (int p = 1; p <= 7; ++p)
            if (t.rows[0][p] != t.rows[1][p]) {
                ++differ;
                where = p;
            }
        // Two rows merge only when exactly one position differs.
        if (differ == 1) {
            t.rows[0][where] |= t.rows[1][where];
            t.rows.pop_back();
        }
    }
    const int count = static_cast<int>(t.rows.size());
    // Past 5500 coupons, an error is shown, shares are marked invalid and nothing is written.
    if (count > 5500) {
        m.dialogs().error(QStringLiteral("Över 5 500 kuponger.  AVBRYT!"));
        m.shown.SystemShareValid = 0;
        return;
    }
    // Masks move from position order back to leg order through byLeg[order[p]] = r[p].
    for (auto& r : t.rows) {
        std::array<int32_t, 8> byLeg{};
        byLeg[0] = r[0];
        for (int p = 1; p <= 7; ++p) byLeg[order[p]] = r[p];
        r = byLeg;
    }

    m.shown.AbcdCouponCount = count;
    m.shown.StoredCouponCount = count;
    m.display.LabelKup = QStringLiteral("%1 kup.").arg(count);
    m.shown.CouponSystemBuilt = 1;
    m.shown.SystemRowCount = n;
    m.shown.BuiltRowCount = n;
    m.display.LRaderoreduc = QString::number(n);
    m.PlainCountUsed = 0;
    // V75, or no game set, pays half a krona a row: n = 7 gives 3 kronor plus a half, "3,50 kr".
    // RA75 pays a krona a row; any other game type leaves the stake untouched.
    if (m.GameType == "v75" || m.GameType.isEmpty()) {
        m.shown.StakeKronor = n / 2;
        m.shown.StakeHalfKrona = n % 2;
        m.display.Prisrader = QString::number(m.shown.StakeKronor) + (m.shown.StakeHalfKrona == 1 ? ",50 kr" : ",00 kr");
    } else if (m.GameType == "ra75") {
        m.shown.StakeKronor = n;
        m.shown.StakeHalfKrona = 0;
        m.display.Prisrader = QString::number(n) + " kr";
    }
    std::vector<int> rows(count);
    for (auto& leg : m.SystemRowsPerHorse) leg.fill(0);
    for (int i = 0; i < count; ++i) {
        std::array<int, 8> horses{};
        int r = 1;
        // A horse in a leg with k horses lies on r / k of the coupon's rows. A coupon with 2 and 3
        // horses has r = 6, and a horse from the two-horse leg covers 3 of them.
        for (int leg = 1; leg <= 7; ++leg) {
            for (int h = 1; h <= 15; ++h)
                if (t.rows[i][leg] & (1 << (h - 1))) ++horses[leg];
            r *= horses[leg];
        }
        rows[i] = r;
        for (int leg = 1; leg <= 7; ++leg)
            for (int h = 1; h <= 15; ++h)
                if (t.rows[i][leg] & (1 << (h - 1))) m.SystemRowsPerHorse[leg][h] += r / horses[leg];
    }
    m.SystemRowsPerHorseCopy = m.SystemRowsPerHorse;
    for (int leg = 1; leg <= 7; ++leg) {
        int sum = 0;
        // The leg sum equals the rows of all coupons and is positive, since n = 0 returned
        // earlier. Each share is then rounded half to even.
        for (int h = 1; h <= 15; ++h) sum += m.SystemRowsPerHorseCopy[leg][h];
        for (int h = 1; h <= 15; ++h)
            m.shown.SystemSharePercent[leg][h] = static_cast<int32_t>(
                rounding::halfEven(static_cast<double>(m.SystemRowsPerHorseCopy[leg][h]) * 100.0 / sum));
    }
    m.shown.SystemShareValid = 1;
    // Same largest-first exchange sort as the packing test, carrying the coupons with their row
    // counts.
    for (int i = 0; i + 1 < count; ++i)
        for (int j = i + 1; j < count; ++j)
            if (rows[j] > rows[i]) {
                std::swap(rows[i], rows[j]);
                std::swap(t.rows[i], t.rows[j]);
            }
    for (int i = 0; i < count; ++i) {
        // Column 0 carries the live flag into the row table.
        for (int col = 0; col <= 7; ++col) m.RowTable.at(col, i + 1) = t.rows[i][col];
        m.AbcdCouponRows[i + 1] = rows[i];
    }
    // A kept loaded selection leaves the included flags of the first count coupons as they were.
    // Slots beyond count are always cleared.
    if (m.KeepLoadedCouponSelection == 0)
        for (int i = 1; i <= count; ++i) m.CouponIncluded[i] = 1;
    m.KeepLoadedCouponSelection = 0;
    for (int i = count + 1; i <= 5500; ++i) m.CouponIncluded[i] = 0;
    m.CouponListCount = count;
    for (int i = 1; i <= 5500; ++i) m.CouponList[i] = i <= count ? i : 0;
    m.CouponFeeInUse = 0;
    m.shown.CouponFeesV75 = 0;
    m.shown.CouponFeesRA75 = 0;
    // V75 fees use the stake rounded up to whole kronor at half a krona a row; RA75 fees use one
    // krona a row.
    for (int i = 0; i < count; ++i) m.shown.CouponFeesV75 += CouponFeeForStake((rows[i] + 1) / 2);
    for (int i = 0; i < count; ++i) m.shown.CouponFeesRA75 += CouponFeeForStake(rows[i]);
}

}  // namespace

std::vector<Row> BruteForceAcceptedRows(Model& m) {
    const RowConditionSet set = PrepareRowConditions(m);
    std::vector<Row> accepted;
    Row row{};
    std::array<int, 8> letters{};
    // Recurses through legs 1..7, trying ranked horses in ascending number. Accepted rows
    // therefore come in lexicographic order by leg.
    auto visit = [&](auto&& self, int leg) -> void {
        if (leg == 8) {
            int c = 1;
            // Letters form base-4 digits with leg 1 most significant, plus 1. All letters 1 give
            // 1, letter 2 in leg 7 gives 2, and letter 4 in leg 1 gives 1 + 3 × 4⁶ = 12289.
            for (int l = 1; l <= 7; ++l) c += (letters[l] - 1) << (2 * (7 - l));
            const bool pass = m.Combinations.at(9, c) == 1 && m.Combinations.at(10, c) == 1 &&
                              m.Combinations.at(11, c) == 1 && m.Combinations.at(12, c) == 1;
            if (pass && RowPassesConditions(set, row)) accepted.push_back(row);
            return;
        }
        for (int h = 1; h <= 15; ++h) {
            const int r = m.HorseRanks[leg].b[0][h];
            if (r == 0) continue;
            row[leg] = static_cast<uint8_t>(h);
            letters[leg] = r;
            self(self, leg + 1);
        }
    };
    visit(visit, 1);
    return accepted;
}

}  // namespace enginetest
