#include "model/Model.h"

#include "model/UserDialogs.h"

#include <chrono>
#include <cstdlib>
#include <new>

RowColumns::RowColumns() {
    // calloc hands out zeroed pages lazily: the 32 MB table costs nothing until used.
    auto* p = static_cast<int32_t*>(std::calloc(static_cast<size_t>(8) * (kRows + 1), sizeof(int32_t)));
    if (!p) throw std::bad_alloc();
    data_.reset(p);
}

void RowColumns::FreeDeleter::operator()(int32_t* p) const { std::free(p); }

void RowColumns::clear() { std::fill_n(data_.get(), static_cast<size_t>(8) * (kRows + 1), 0); }

namespace {
SilentDialogs& silentDialogs() {
    static SilentDialogs d;
    return d;
}
}  // namespace

Model::Model(QObject* parent)
    : QObject(parent),
      MergedCouponList(std::make_unique<Arr<int32_t, 100001>>()),
      MergedCouponRows(std::make_unique<Arr<int32_t, 100001>>()) {
    Combinations.fill();
    // Each run draws other rows unless a seed code is asked for.
    const auto ticks = static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    RandomSeed = static_cast<uint32_t>(ticks ^ (ticks >> 32));

    for (auto& k : AllowedWinnerCounts) k.fill(1);
    for (auto& k : LockedWinnerCounts) k.fill(1);
    for (auto& k : AbcdConditionLockedCounts) k.fill(1);
    for (auto& k : StartNumberConditionLockedCounts) k.fill(1);

    for (int n = 0; n <= 100; ++n) {
        PointSumMax[n] = 700;
        PointSumMin[n] = 0;
        PointSumMode[n] = 1;
        PointProductMode[n] = 1;
        PointProductMaxMantissa[n] = 100;
        PointProductMaxZeros[n] = 12;
        PointProductMinMantissa[n] = 1;
        PointProductMinZeros[n] = 0;
        PointProductMin[n] = 0.0;
        PointProductMax[n] = 1.0e14;
    }
    NumberGroupMaxLegs.fill(7);
    NumberGroupMinLegs.fill(0);

    for (int leg = 1; leg <= 7; ++leg) {
        for (int h = 1; h <= 15; ++h) {
            PublicShareTexts[leg][h] = QStringLiteral("0");
            ReserveOrder[leg][h] = static_cast<uint8_t>(h);
            ReserveLabelSlots[leg][h] = static_cast<uint8_t>(h);
            ReserveLabelHorses[leg][h] = static_cast<uint8_t>(h);
            ReserveFallbackOrder[leg][h] = static_cast<uint8_t>(h);
        }
        FixedReserves[leg][1] = 1;
        FixedReserves[leg][2] = 2;
        ReserveRegroupPending[leg] = 1;
    }
    for (int h = 1; h <= 15; ++h) {
        ChartRowTops[1][h] = 15 * h + 22;
        ChartRowTops[2][h] = 15 * h + 295;
    }
}

Model::~Model() = default;

UserDialogs& Model::dialogs() const { return dialogs_ ? *dialogs_ : silentDialogs(); }

void Model::notify(unsigned changes) {
    if (batchDepth_ > 0) {
        pending_ |= changes & ~Busy;
        // A long run holds the thread inside its batch: its busy signs and
        // running count must show while it lasts.
        if (!(changes & Busy)) return;
        changes = Busy;
    } else {
        changes |= emptyStaleResults(changes);
    }
    emit changed(changes);
}

Model::Batch::~Batch() {
    if (--m_.batchDepth_ == 0 && m_.pending_ != 0) {
        unsigned changes = m_.pending_;
        m_.pending_ = 0;
        changes |= m_.emptyStaleResults(changes);
        emit m_.changed(changes);
    }
}

unsigned Model::emptyStaleResults(unsigned changes) {
    // The busy signs and running count of a long run change no input.
    if ((changes & ~Busy) == 0 || checkingStamps_ || !systemRoutines.emptyStaleResults) return 0;
    // What the emptying announces is gathered and goes with the changes being sent.
    struct Checking {
        Model& m;
        explicit Checking(Model& model) : m(model) {
            m.checkingStamps_ = true;
            ++m.batchDepth_;
        }
        ~Checking() {
            --m.batchDepth_;
            m.checkingStamps_ = false;
        }
    } checking(*this);
    systemRoutines.emptyStaleResults(*this, StaleCheck::AnnouncedChange);
    const unsigned more = pending_;
    pending_ = 0;
    return more;
}
