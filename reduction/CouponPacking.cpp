/*
 * Packs single rows into coupons of horse masks, one bit per leg for each row.
 * MergeSingleRowCoupons joins coupons that differ in one leg, leg 7 first and leg 1 last.
 * PackRowsIntoCoupons then orders the coupons by ExchangeSortOrder and writes their masks, row
 * counts and fees to the model.
 */
#include "reduction/CouponPacking.h"

#include "model/CouponFees.h"
#include "model/Stake.h"
#include "model/Model.h"

#include <bit>

namespace {

// Mixes high bits into low ones, since the caller keeps only the low bits of the result as a slot
// index.
uint64_t mix(uint64_t x) {
    x ^= x >> 31;
    x *= 0x9E3779B97F4A7C15ull;
    x ^= x >> 29;
    return x;
}

// The six other columns, 16 bits each.
struct OtherColumns {
    uint64_t a = 0, b = 0;
    bool operator==(const OtherColumns&) const = default;
};

// Packs the six columns other than `column` into two words so that one == compares all six; for
// column 3, columns 1, 2, 4 and 5 fill a, and 6 and 7 fill b.
OtherColumns otherColumns(const CouponMasks& c, int column) {
    OtherColumns k;
    int slot = 0;
    for (int q = 1; q <= 7; ++q) {
        if (q == column) continue;
        if (slot < 4) k.a |= static_cast<uint64_t>(c[q]) << (16 * slot);
        else k.b |= static_cast<uint64_t>(c[q]) << (16 * (slot - 4));
        ++slot;
    }
    return k;
}

void squeeze(std::vector<CouponMasks>& coupons, const std::vector<uint8_t>& dropped) {
    size_t out = 0;
    for (size_t i = 0; i < coupons.size(); ++i)
        if (!dropped[i]) coupons[out++] = coupons[i];
    coupons.resize(out);
}

// Finds the first position at or after `from` whose value exceeds `v`.
class MaxTree {
public:
    // Pads to a power of two, so five values give eight leaves; the padding leaves hold INT64_MIN
    // and never exceed any v.
    explicit MaxTree(const std::vector<int64_t>& values) {
        size_ = 1;
        while (size_ < values.size()) size_ <<= 1;
        tree_.assign(2 * size_, INT64_MIN);
        for (size_t i = 0; i < values.size(); ++i) tree_[size_ + i] = values[i];
        for (size_t i = size_ - 1; i >= 1; --i) tree_[i] = std::max(tree_[2 * i], tree_[2 * i + 1]);
    }
    void set(size_t i, int64_t v) {
        i += size_;
        tree_[i] = v;
        for (i >>= 1; i >= 1; i >>= 1) tree_[i] = std::max(tree_[2 * i], tree_[2 * i + 1]);
    }
    // -1 when none.
    int64_t firstAbove(size_t from, int64_t v) const { return find(1, 0, size_, from, v); }

private:
    int64_t find(size_t node, size_t lo, size_t hi, size_t from, int64_t v) const {
        // A subtree lying wholly before `from`, or holding nothing above v, is skipped; the left
        // half is searched first, so the lowest matching position wins.
        if (hi <= from || tree_[node] <= v) return -1;
        if (hi - lo == 1) return static_cast<int64_t>(lo);
        const size_t mid = (lo + hi) / 2;
        const int64_t left = find(2 * node, lo, mid, from, v);
        return left >= 0 ? left : find(2 * node + 1, mid, hi, from, v);
    }
    size_t size_ = 1;
    std::vector<int64_t> tree_;
};

}  // namespace

// The product of the legs' horse counts: masks of 2, 1, 1, 3, 1, 1, 1 horses give 6 rows, and any
// empty leg gives 0.
int64_t CouponRowCount(const CouponMasks& masks) {
    int64_t rows = 1;
    for (int q = 1; q <= 7; ++q) rows *= std::popcount(static_cast<unsigned>(masks[q]));
    return rows;
}

void MergeCouponsAlong(std::vector<CouponMasks>& coupons, int column) {
    const size_t n = coupons.size();
    if (n < 2) return;
    // The table is a power of two, at least 16 and at least twice n, so a free slot always exists
    // and probing ends; n = 10 gives 32.
    size_t cap = 16;
    while (cap < 2 * n) cap <<= 1;
    std::vector<uint32_t> slot(cap, UINT32_MAX);
    std::vector<uint8_t> dropped(n, 0);
    bool any = false;
    // Each coupon either takes a free slot as keeper or is absorbed by the earlier keeper with
    // equal other columns, which ORs in its mask for `column`.
    for (size_t i = 0; i < n; ++i) {
        const OtherColumns key = otherColumns(coupons[i], column);
        size_t s = mix(key.a ^ mix(key.b)) & (cap - 1);
        for (;;) {
            if (slot[s] == UINT32_MAX) {
                slot[s] = static_cast<uint32_t>(i);
                break;
            }
            CouponMasks& keeper = coupons[slot[s]];
            // Absorbing changes only the keeper's `column`, which the key leaves out, so later
            // equal coupons still find the keeper in this slot.
            if (otherColumns(keeper, column) == key) {
                keeper[column] = static_cast<uint16_t>(keeper[column] | coupons[i][column]);
                dropped[i] = 1;
                any = true;
                break;
            }
            s = (s + 1) & (cap - 1);
        }
    }
    if (any) squeeze(coupons, dropped);
}

// Gives row indices in descending order, leaving equal values where an exchange sort would leave
// them; rows {2, 5, 3} give the order {1, 2, 0}.
std::vector<int> ExchangeSortOrder(const std::vector<int64_t>& rows) {
    const size_t n = rows.size();
    std::vector<int> order(n);
    for (size_t i = 0; i < n; ++i) order[i] = static_cast<int>(i);
    if (n < 2) return order;
    // Step i carries the running value at i along the chain of later entries
    // that each exceed it: each such entry takes the value before it.
    std::vector<int64_t> value = rows;
    MaxTree tree(value);
    for (size_t i = 0; i + 1 < n; ++i) {
        size_t at = i;
        for (;;) {
            const int64_t j = tree.firstAbove(at + 1, value[i]);
            if (j < 0) break;
            std::swap(value[i], value[static_cast<size_t>(j)]);
            std::swap(order[i], order[static_cast<size_t>(j)]);
            // Only position j is updated in the tree: value[i] changed too, but every later search
            // starts past i.
            tree.set(static_cast<size_t>(j), value[static_cast<size_t>(j)]);
            at = static_cast<size_t>(j);
        }
    }
    return order;
}

void MergeSingleRowCoupons(std::vector<CouponMasks>& coupons) {
    const size_t n = coupons.size();
    if (n < 2) return;
    // Leg 7 in runs of neighbours equal in legs 1..6.
    {
        // Only neighbours merge here: a run starts at `first`, and each following coupon equal to
        // it in legs 1..6 is folded into it.
        std::vector<uint8_t> dropped(n, 0);
        bool any = false;
        size_t first = 0;
        for (size_t i = 1; i < coupons.size(); ++i) {
            bool same = true;
            for (int leg = 1; leg <= 6 && same; ++leg) same = coupons[i][leg] == coupons[first][leg];
            if (same) {
                coupons[first][7] = static_cast<uint16_t>(coupons[first][7] | coupons[i][7]);
                dropped[i] = 1;
                any = true;
            } else {
                first = i;
            }
        }
        if (any) squeeze(coupons, dropped);
    }
    // Leg 6 within runs of neighbours equal in legs 1..5: the first
    // coupon with a given leg-7 mask absorbs the later ones of the run.
    {
        std::vector<uint8_t> dropped(coupons.size(), 0);
        // Keepers are looked up by the full 16-bit leg-7 mask; `used` lists the entries set during
        // a run, so only those are reset afterwards.
        std::vector<int32_t> keeperOf(1u << 16, -1);
        std::vector<uint16_t> used;
        bool any = false;
        size_t start = 0;
        while (start < coupons.size()) {
            size_t end = start + 1;
            auto sameRun = [&](size_t i) {
                for (int leg = 1; leg <= 5; ++leg)
                    if (coupons[i][leg] != coupons[start][leg]) return false;
                return true;
            };
            while (end < coupons.size() && sameRun(end)) ++end;
            for (size_t i = start; i < end; ++i) {
                int32_t& keeper = keeperOf[coupons[i][7]];
                if (keeper < 0) {
                    keeper = static_cast<int32_t>(i);
                    used.push_back(coupons[i][7]);
                } else {
                    coupons[keeper][6] = static_cast<uint16_t>(coupons[keeper][6] | coupons[i][6]);
                    dropped[i] = 1;
                    any = true;
                }
            }
            for (uint16_t mask : used) keeperOf[mask] = -1;
            used.clear();
            start = end;
        }
        if (any) squeeze(coupons, dropped);
    }
    // Legs 5 down to 1 merge through the hash lookup, which finds equal coupons anywhere in the
    // list.
    for (int leg = 5; leg >= 1; --leg) MergeCouponsAlong(coupons, leg);
}

void PackRowsIntoCoupons(Model& m, ShownSystem& s) {
    // Only single rows are packed: while RowTable holds the engine's coupon
    // masks there are none.
    const int n = std::clamp(m.singleRowCount(s), 0, RowColumns::kRows);
    std::vector<CouponMasks> coupons(n);
    for (int r = 0; r < n; ++r)
        for (int leg = 1; leg <= 7; ++leg) {
            const int h = m.RowTable.at(leg, r + 1);
            // A start number outside 1..15 leaves an empty mask, which makes that coupon's row
            // count 0; bit h - 1 stands for start number h.
            coupons[r][leg] = h >= 1 && h <= 15 ? static_cast<uint16_t>(1u << (h - 1)) : 0;
        }

    MergeSingleRowCoupons(coupons);

    const int merged = static_cast<int>(coupons.size());
    s.MergedCouponCount = merged;
    s.PackedCouponFeesV75 = 0;
    s.PackedCouponFeesRA75 = 0;
    if (merged == 0) return;
    std::vector<int64_t> rows(merged);
    for (int c = 0; c < merged; ++c) rows[c] = CouponRowCount(coupons[c]);
    const std::vector<int> order = ExchangeSortOrder(rows);
    // The row and list tables are indexed from 1, so size - 1 is the last index; coupons beyond it
    // still go into CouponTable and the fees.
    const int tableSize = static_cast<int>(m.MergedCouponRows->size()) - 1;
    int64_t feesV75 = 0, feesRA75 = 0;
    for (int i = 0; i < merged; ++i) {
        const int c = order[i];
        m.CouponTable.at(0, i + 1) = 1;
        for (int leg = 1; leg <= 7; ++leg) m.CouponTable.at(leg, i + 1) = coupons[c][leg];
        if (i + 1 <= tableSize) {
            (*m.MergedCouponRows)[i + 1] = static_cast<int32_t>(rows[c]);
            (*m.MergedCouponList)[i + 1] = i + 1;
        }
        feesV75 += CouponFeeForStake(V75CouponStake(rows[c]));
        feesRA75 += CouponFeeForStake(RA75CouponStake(rows[c]));
    }
    // Only up to ten list entries after the last coupon are cleared, and never past the table.
    for (int i = merged + 1; i <= merged + 10 && i <= tableSize; ++i) (*m.MergedCouponList)[i] = 0;
    m.CouponFeeInUse = static_cast<int32_t>(feesV75);
    s.PackedCouponFeesV75 = static_cast<int32_t>(feesV75);
    s.PackedCouponFeesRA75 = static_cast<int32_t>(feesRA75);
}
