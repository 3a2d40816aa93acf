/*
 * Tests the coupon-contents functions on hand-built Model states. It covers a leg's reserve pair
 * under the keep-found, complete and file rules, and the reserve text each reader formats from
 * that pair. It also covers the replacement candidates, the horse masks read from each coupon
 * store with their row products, and the store LiveStore picks. Each test sets only the Model
 * fields the function reads and checks the results case by case. Horse h is bit h-1 of a mask, so
 * 0x7FFF holds horses 1 to 15.
 */
#include "model/Model.h"
#include "output/CouponContents.h"

#include "RankMarks.h"
#include "HorseMasks.h"

#include <gtest/gtest.h>

#include <initializer_list>

using namespace coupons;

namespace {

// Slot s holds horse s for slots 1 to 15; slot 0 stays 0, since the orders are read from index 1.
std::array<uint8_t, 16> identityOrder() {
    std::array<uint8_t, 16> o{};
    for (int s = 1; s <= 15; ++s) o[s] = static_cast<uint8_t>(s);
    return o;
}

// Slot s holds 16 - s: slot 14 holds 2 and slot 15 holds 1.
std::array<uint8_t, 16> reversedOrder() {
    std::array<uint8_t, 16> o{};
    for (int s = 1; s <= 15; ++s) o[s] = static_cast<uint8_t>(16 - s);
    return o;
}

// All fifteen horses but h: for h = 9 the bit 1 << 8 is cleared from 0x7FFF, giving 0x7EFF.
uint16_t allBut(int h) { return static_cast<uint16_t>(0x7FFF & ~(1u << (h - 1))); }

}  // namespace

// Every rule of a leg's reserves with its variants: the pair that each rule
// gives and the texts of the three viewers. The single-row text is checked
// where the coupon could be a single row (one horse in the leg).
TEST(CouponContents, ReservesOfALegByModeAndVariant) {
    const auto id = identityOrder();
    const auto rev = reversedOrder();
    // One leg's inputs with the pair expected under each rule; the loop formats the ABCD text from
    // the keep-found pair and the coupon and single-row texts from the complete pair.
    struct Case {
        const char* what;
        int mode;
        std::array<uint8_t, 16> order;
        // Entries 1 and 2 are the leg's two fixed reserves; entry 0 is 0 in every case.
        std::array<uint8_t, 3> fixed;
        uint16_t coupon;
        ReservePair keepFound, complete, file;
        const char *abcdText, *couponText, *singleText;  // nullptr: not a single row
    };
    // Mode V takes the first two slots whose horses are off the coupon: identity order with horses
    // 1 and 3 taken gives 2 and 4. Short of two free horses, keep-found leaves zeros while
    // complete and file fill from the end of the order, so fifteen horses in reversed order give 2
    // and 1. In the identity case, mode L takes the slots after the highest slot a coupon horse
    // holds, 7 giving 8 and 9. Mode F returns the fixed pair even with a reserve on the coupon;
    // only the file rule moves a lone second reserve first.
    const Case cases[] = {
        {"- gives none", 1, id, {0, 1, 2}, maskOf({4}), {0, 0}, {0, 0}, {0, 0}, "", "", "0"},
        {"unknown mode gives none", 7, id, {0, 1, 2}, maskOf({4}), {0, 0}, {0, 0}, {0, 0}, "", "", "0"},
        {"V: the two lowest free with the default order", 2, id, {0, 1, 2}, maskOf({1, 3}), {2, 4}, {2, 4}, {2, 4},
         "2,  4", "2, 4", nullptr},
        {"V: single row skips only its horse", 2, rev, {0, 1, 2}, maskOf({15}), {14, 13}, {14, 13}, {14, 13},
         "14,  13", "14, 13", "14,13"},
        {"V with 14 horses: one free", 2, id, {0, 1, 2}, allBut(9), {9, 0}, {9, 15}, {9, 15}, "9", "9, 15", nullptr},
        {"V with 14 horses, the free one in slot 15", 2, id, {0, 1, 2}, allBut(15), {15, 0}, {15, 15}, {15, 15}, "15",
         "15, 15", nullptr},
        {"V with 15 horses: none free", 2, rev, {0, 1, 2}, 0x7FFF, {0, 0}, {2, 1}, {2, 1}, "", "2, 1", nullptr},
        {"L: benchmark in slot 14", 4, rev, {0, 1, 2}, maskOf({2, 5}), {1, 2}, {1, 2}, {1, 2}, "1, 2", "1, 2", nullptr},
        {"L: single row in slot 14", 4, rev, {0, 1, 2}, maskOf({2}), {1, 2}, {1, 2}, {1, 2}, "1, 2", "1, 2", "1,2"},
        {"L: benchmark in slot 15", 4, rev, {0, 1, 2}, maskOf({1, 9}), {2, 1}, {2, 1}, {2, 1}, "2, 1", "2, 1", nullptr},
        {"L: highest slot decides, not the lowest", 4, id, {0, 1, 2}, maskOf({3, 7}), {8, 9}, {8, 9}, {8, 9}, "8, 9",
         "8, 9", nullptr},
        {"L: no horse gives slots 1 and 2", 4, rev, {0, 1, 2}, 0, {15, 14}, {15, 14}, {15, 14}, "15, 14", "15, 14",
         nullptr},
        {"F (0, 0)", 3, id, {0, 0, 0}, maskOf({4}), {0, 0}, {0, 0}, {0, 0}, "0, 0", "0, 0", "0"},
        {"F (0, 6)", 3, id, {0, 0, 6}, maskOf({4}), {0, 6}, {0, 6}, {6, 0}, "0, 6", "0, 6", "6"},
        {"F (7, 0)", 3, id, {0, 7, 0}, maskOf({4}), {7, 0}, {7, 0}, {7, 0}, "7, 0", "7, 0", "7"},
        {"F: a fixed reserve on the coupon stays", 3, id, {0, 4, 4}, maskOf({4}), {4, 4}, {4, 4}, {4, 4}, "4, 4",
         "4, 4", "4,4"},
    };
    // The texts differ in format only: the ABCD viewer puts two blanks after the comma in mode V,
    // and the single-row viewer writes no blanks and shows an F pair without its zero, (0, 6) as 6
    // and (0, 0) as 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ReservePair keep = LegReserves(c.mode, c.order, c.fixed, c.coupon, kKeepFoundRule);
        EXPECT_EQ(keep, c.keepFound);
        EXPECT_EQ(LegReserves(c.mode, c.order, c.fixed, c.coupon, kCompleteRule), c.complete);
        EXPECT_EQ(LegReserves(c.mode, c.order, c.fixed, c.coupon, kFileRule), c.file);
        EXPECT_EQ(ReserveText(c.mode, keep, AbcdViewerText()), QString::fromUtf8(c.abcdText));
        EXPECT_EQ(ReserveText(c.mode, c.complete, CouponViewerText()), QString::fromUtf8(c.couponText));
        if (c.singleText) EXPECT_EQ(ReserveText(c.mode, c.complete, SingleRowViewerText()), QString::fromUtf8(c.singleText));
    }
}

TEST(CouponContents, ReserveTextsOfOtherReaders) {
    // The printout: "F" and "V" with one blank, zeros shown in "F"; the file's
    // pair count after a lone second fixed reserve moved up.
    const ReserveTextFormat print{QString(), QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(", "),
                                  FixedZeroText::Shown};
    // The print format shows an F pair in full, zeros included, and a V pair whose second place is
    // 0 as its first horse alone; mode 1 prints nothing.
    EXPECT_EQ(ReserveText(3, {0, 6}, print), "0 6");
    EXPECT_EQ(ReserveText(2, {9, 0}, print), "9");
    EXPECT_EQ(ReserveText(4, {8, 9}, print), "8, 9");
    EXPECT_EQ(ReserveText(1, {0, 0}, print), "");
    // The Omitted format drops F zeros: (0, 0) gives an empty text and (0, 6) gives 6.
    const ReserveTextFormat omitted{QString(), QStringLiteral(","), QStringLiteral(","), QStringLiteral(","),
                                    FixedZeroText::Omitted};
    EXPECT_EQ(ReserveText(3, {0, 0}, omitted), "");
    EXPECT_EQ(ReserveText(3, {0, 6}, omitted), "6");
    // The file rule with fixed reserves 0 and 5 on an empty coupon moves 5 to the first place, so
    // count() sees one reserve.
    const ReservePair moved = LegReserves(3, identityOrder(), {0, 0, 5}, 0, kFileRule);
    EXPECT_EQ(moved, (ReservePair{5, 0}));
    EXPECT_EQ(moved.count(), 1);
}

// The candidates start with the leg's reserve pair and go on with as many entries of the leg's
// priority order as the last argument says: 8 gives 2 + 8 = 10 numbers, 15 gives 17.
TEST(CouponContents, ReplacementCandidatesAreTheReservesThenThePriorityOrder) {
    Model m;
    m.ReserveMode = 2;
    for (int p = 1; p <= 15; ++p) m.ReserveFallbackOrder[3][p] = static_cast<uint8_t>(16 - p);
    const auto ten = ReplacementCandidates(m, 3, maskOf({1}), kCompleteRule, 8);
    EXPECT_EQ(ten, (std::vector<int>{2, 3, 15, 14, 13, 12, 11, 10, 9, 8}));
    EXPECT_EQ(ReplacementCandidates(m, 3, maskOf({1}), kCompleteRule, 15).size(), 17u);
    m.ReserveMode = 1;  // no reserves: the priority order still follows
    EXPECT_EQ(ReplacementCandidates(m, 3, 0, kCompleteRule, 2), (std::vector<int>{0, 0, 15, 14}));
}

TEST(CouponContents, HorsesOfALetterSetCodeComeInStartNumberOrder) {
    Model m;
    setHorseRank(m, 2, 3, 1);
    setHorseRank(m, 2, 7, 1);
    setHorseRank(m, 2, 1, 2);
    setHorseRank(m, 2, 9, 3);
    // The cases give what each code picks on this leg: 1 the rank 1 horses, 2 rank 2, 3 rank 3, 5
    // ranks 1 and 2, 15 every rank. The horses come in start-number order whatever order the ranks
    // were set in; 4 finds no horse here, and 0 and 16 pick none.
    struct Case {
        int code;
        std::vector<int> horses;
    } cases[] = {{5, {1, 3, 7}}, {1, {3, 7}}, {2, {1}}, {3, {9}}, {4, {}}, {15, {1, 3, 7, 9}}, {0, {}}, {16, {}}};
    for (const Case& c : cases) EXPECT_EQ(Horses(AbcdCodeMask(m, 2, c.code)), c.horses) << c.code;

    // A built system with one list entry naming coupon 1; horse 5 takes rank 1 in every leg and
    // coupon 1 uses code 1 everywhere.
    m.shown.CouponSystemBuilt = 1;
    m.CouponListCount = 1;
    m.CouponList[1] = 1;
    for (int leg = 1; leg <= 7; ++leg) {
        setHorseRank(m, leg, 5, 1);
        m.AbcdCouponTable.at(leg, 1) = 1;
    }
    // Code 5 in leg 2 adds the rank 2 horse 1 to the rank 1 horses 3, 5 and 7.
    m.AbcdCouponTable.at(2, 1) = 5;
    const LegMasks masks = CouponMasks(m, Store::Abcd, 1);
    EXPECT_EQ(HorsesText(masks[2], QStringLiteral(" "), QString()), " 1 3 5 7");
    EXPECT_EQ(HorsesText(masks[2], QString(), QStringLiteral(", ")), "1, 3, 5, 7");
    // CouponRows multiplies the legs' horse counts, 4 x 1 x ... x 1 = 4, so a leg with no horse
    // makes the product 0.
    EXPECT_EQ(CouponRows(masks), 4);
    m.AbcdCouponTable.at(6, 1) = 0;  // a leg without horses
    EXPECT_EQ(CouponRows(CouponMasks(m, Store::Abcd, 1)), 0);
}

TEST(CouponContents, MaskStoresAndSingleRowsAreNeverReadAsEachOther) {
    Model m;
    m.shown.CouponSystemBuilt = 1;
    m.CouponListCount = 1;
    m.CouponList[1] = 1;
    m.PlainCountUsed = 0;
    for (int leg = 1; leg <= 7; ++leg) m.RowTable.at(leg, 1) = maskOf({2, 15}) | 0x10000;  // high bits ignored
    m.shown.RowCount = 1;

    // The table holds single rows: 0x...4002 is no start number and no mask.
    EXPECT_EQ(ListCount(m, Store::Conditioned), 0);
    EXPECT_EQ(CouponMasks(m, Store::Conditioned, 1)[1], 0);
    EXPECT_EQ(CouponMasks(m, Store::SingleRows, 1)[1], 0);  // out of 1..15: no horse

    // Marking the table as coupon masks makes the conditioned store list the coupon and read its
    // mask, while the single-row store then lists and reads nothing.
    m.RowTableHolds = Model::RowTableContent::CouponMasks;
    EXPECT_EQ(ListCount(m, Store::Conditioned), 1);
    EXPECT_EQ(CouponMasks(m, Store::Conditioned, 1)[4], maskOf({2, 15}));
    EXPECT_EQ(ListCount(m, Store::SingleRows), 0);
    EXPECT_EQ(CouponMasks(m, Store::SingleRows, 1)[4], 0);

    m.RowTableHolds = Model::RowTableContent::SingleRows;
    // As single rows each cell is a start number, so leg 6 of row 1 gives the mask of horse 6 and
    // the whole row counts as one row.
    for (int leg = 1; leg <= 7; ++leg) m.RowTable.at(leg, 1) = leg;
    EXPECT_EQ(CouponMasks(m, Store::SingleRows, 1)[6], maskOf({6}));
    EXPECT_EQ(CouponMasks(m, Store::SingleRows, 2)[6], 0);  // past the last row
    EXPECT_EQ(CouponRows(CouponMasks(m, Store::SingleRows, 1)), 1);
    EXPECT_EQ(StoredRows(m, Store::SingleRows, 1), 1);

    // A merged coupon: list entry 1 names coupon 1 with 4 stored rows, and its leg 3 mask in
    // CouponTable holds four horses.
    m.shown.MergedCouponCount = 1;
    (*m.MergedCouponList)[1] = 1;
    (*m.MergedCouponRows)[1] = 4;
    m.CouponTable.at(3, 1) = maskOf({1, 2, 3, 4});
    EXPECT_EQ(HorseCount(CouponMasks(m, Store::Merged, 1)[3]), 4);
    EXPECT_EQ(StoredRows(m, Store::Merged, 1), 4);
    EXPECT_EQ(CouponMasks(m, Store::Merged, 0)[3], 0);
    EXPECT_EQ(CouponMasks(m, Store::Merged, RowColumns::kRows + 1)[3], 0);
}

TEST(CouponContents, LiveStoreByReader) {
    // With no merged coupons every choice agrees: single rows when present, else the ABCD store
    // when PlainCountUsed is set, else the conditioned store. With merged coupons the default
    // picks Merged, NeverMerged passes over them, and CouponSystemFirst prefers the ABCD store
    // when PlainCountUsed is set.
    struct Case {
        int merged;
        uint8_t singles, plain;
        Store mergedFirst, couponSystemFirst, neverMerged;
    } cases[] = {
        {0, 0, 1, Store::Abcd, Store::Abcd, Store::Abcd},
        {0, 0, 0, Store::Conditioned, Store::Conditioned, Store::Conditioned},
        {0, 1, 1, Store::SingleRows, Store::SingleRows, Store::SingleRows},
        {3, 1, 0, Store::Merged, Store::Merged, Store::SingleRows},
        {3, 0, 1, Store::Merged, Store::Abcd, Store::Abcd},  // coupons merged by the paper-coupon filler
    };
    for (const Case& c : cases) {
        Model m;
        m.shown.MergedCouponCount = c.merged;
        m.shown.SingleRowsPresent = c.singles;
        m.PlainCountUsed = c.plain;
        EXPECT_EQ(LiveStore(m), c.mergedFirst) << c.merged << c.singles << c.plain;
        EXPECT_EQ(LiveStore(m, StoreChoice::CouponSystemFirst), c.couponSystemFirst) << c.merged << c.singles << c.plain;
        EXPECT_EQ(LiveStore(m, StoreChoice::NeverMerged), c.neverMerged) << c.merged << c.singles << c.plain;
    }
}

TEST(CouponContents, ListsGiveNoCouponOutsideTheirRange) {
    Model m;
    // Two listed coupons, 7 and 4, which are read only once the system is marked built.
    m.CouponListCount = 2;
    m.CouponList[1] = 7;
    m.CouponList[2] = 4;
    EXPECT_EQ(CouponAt(m, Store::Abcd, 1), 0);  // a cleared system lists nothing
    m.shown.CouponSystemBuilt = 1;
    EXPECT_EQ(CouponAt(m, Store::Abcd, 1), 7);
    EXPECT_EQ(CouponAt(m, Store::Abcd, 2), 4);
    EXPECT_EQ(CouponAt(m, Store::Abcd, 3), 0);
    EXPECT_EQ(CouponAt(m, Store::Abcd, 0), 0);
    m.CouponListCount = 9000;  // over the list's capacity
    // A count above the list's capacity is capped at its 5500 places.
    EXPECT_EQ(ListCount(m, Store::Abcd), 5500);
    m.shown.MergedCouponCount = 2;
    (*m.MergedCouponList)[2] = 1;
    EXPECT_EQ(CouponAt(m, Store::Merged, 2), 1);
    m.shown.RowCount = 3;
    EXPECT_EQ(CouponAt(m, Store::SingleRows, 3), 3);
}
