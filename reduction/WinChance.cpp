#include "reduction/WinChance.h"

#include "model/AbcdTables.h"
#include "model/Model.h"
#include "model/Payouts.h"
#include "model/Stake.h"
#include "reduction/BusyPoll.h"
#include "reduction/RowWalk.h"
#include "reduction/WalkWorkers.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <vector>

namespace {

bool& switchRef(ChanceWindowState& c, ChanceSwitch s) {
    switch (s) {
    case ChanceSwitch::Vinnare: return c.CBVinnare;
    case ChanceSwitch::Villkor: return c.CBVillkor;
    case ChanceSwitch::Abcd: return c.CBABCD;
    case ChanceSwitch::Startnr: return c.CBStartnr;
    case ChanceSwitch::Chans: return c.CBChans;
    case ChanceSwitch::Utdelning: return c.CBUtdelning;
    case ChanceSwitch::Ovrigt: return c.CBOvrigt;
    case ChanceSwitch::Group1: return c.cba[1];
    case ChanceSwitch::Group2: return c.cba[2];
    case ChanceSwitch::Group3: break;
    }
    return c.cba[3];
}

// A double taken to the nearest whole number (halves to even) in plain digits;
// the values reach past 32 bits and 1/E past 64.
QString wholeText(double v) { return QString::number(std::nearbyint(v) + 0.0, 'f', 0); }

// The accepted rows of one prefix of legs 1..6: its weight, the legs in which
// it equals the correct row, and leg 7's start numbers.
struct PrefixRows {
    double w6;
    uint16_t horses;
    uint8_t same;
};

// Collects one part's accepted rows on a worker. The weight of legs 1..6 is
// multiplied left to right as the whole row's is; every partial product of
// whole points up to 100 is exact.
class PartSink : public AcceptedRowSink {
public:
    PartSink(const double (&points)[8][16], const std::array<uint8_t, 8>& correct, const std::atomic<bool>& stop,
             std::vector<PrefixRows>& out)
        : points_(points), correct_(correct), stop_(stop), out_(out) {}

    bool accept(uint32_t prefix, uint32_t horses) override {
        double w6 = 1.0;
        int same = 0;
        for (int leg = 1; leg <= 6; ++leg) {
            const unsigned h = (prefix >> (4 * (6 - leg))) & 15u;
            w6 *= points_[leg][h];
            same += h == correct_[leg] ? 1 : 0;
        }
        out_.push_back(PrefixRows{w6, static_cast<uint16_t>(horses), static_cast<uint8_t>(same)});
        return true;
    }
    bool keepWalking() override { return !stop_.load(std::memory_order_relaxed); }

private:
    const double (&points_)[8][16];
    const std::array<uint8_t, 8>& correct_;
    const std::atomic<bool>& stop_;
    std::vector<PrefixRows>& out_;
};

// Sums the weights of the parts' rows on the calling thread, in walk order:
// the additions, and so the last bits of the sums, are those of one walk
// from start to end.
class WalkOrderSums {
public:
    WalkOrderSums(const double* last, uint8_t correct7) : last_(last), correct7_(correct7) {}

    void add(const std::vector<PrefixRows>& rows) {
        for (const PrefixRows& r : rows) {
            if (r.same < 4) {
                for (uint32_t m = r.horses; m != 0; m &= m - 1) {
                    sums.S += r.w6 * last_[std::countr_zero(m)];
                    ++sums.accepted;
                }
                continue;
            }
            for (uint32_t m = r.horses; m != 0; m &= m - 1) {
                const int h = std::countr_zero(m);
                ++sums.accepted;
                const double w = r.w6 * last_[h];
                sums.S += w;
                const int j = r.same + (h == correct7_ ? 1 : 0);
                if (j == 5) sums.P += w;
                else if (j == 6) sums.Q += w;
                else if (j == 7) sums.R = w;
            }
        }
    }

    ChanceSums sums;

private:
    const double* last_;
    uint8_t correct7_;
};

}  // namespace

void PaintCorrectRowGrid(Model& m, int leg, int h, int colour) {
    if (leg < 1 || leg > 7 || h < 1 || h > 15) return;
    uint8_t& cell = m.chance.grid[leg][h];
    cell = cell != 0 ? 0 : static_cast<uint8_t>(1 + std::clamp(colour, 0, 4));
    m.notify(Model::Chance);
}

void ToggleChanceWinner(Model& m, int leg, int h) {
    if (leg < 1 || leg > 7 || h < 1 || h > 15) return;
    Model::Batch batch(m);
    uint8_t& winner = m.ChanceCorrectRow[leg];
    const int rank = m.HorseRanks[leg].b[0][h];
    if (winner == 0) {
        PaintCorrectRowGrid(m, leg, h, rank);
        winner = static_cast<uint8_t>(h);
    } else if (winner == h) {
        PaintCorrectRowGrid(m, leg, h, 0);
        winner = 0;
    } else {
        const int old = winner;
        winner = static_cast<uint8_t>(h);
        PaintCorrectRowGrid(m, leg, h, rank);
        PaintCorrectRowGrid(m, leg, old, 0);
    }
}

bool ChanceSwitchState(const Model& m, ChanceSwitch s) {
    return switchRef(const_cast<ChanceWindowState&>(m.chance), s);
}

void SetChanceSwitch(Model& m, ChanceSwitch s, bool on) {
    bool& state = switchRef(m.chance, s);
    if (state == on) return;  // a box reacts only to a change of state
    state = on;
    m.notify(Model::Chance);
}

void ChanceWindowShown(Model& m) {
    Model::Batch batch(m);
    SetChanceSwitch(m, ChanceSwitch::Startnr, m.VlkstartnrJA);
    SetChanceSwitch(m, ChanceSwitch::Chans, m.VlkvinstchJA);
    SetChanceSwitch(m, ChanceSwitch::Utdelning, m.CBUtdelning);
    SetChanceSwitch(m, ChanceSwitch::Ovrigt, m.Vlkovrigt);
    SetChanceSwitch(m, ChanceSwitch::Group1, m.GroupConditionActive[1] != 0);
    SetChanceSwitch(m, ChanceSwitch::Group2, m.GroupConditionActive[2] != 0);
    SetChanceSwitch(m, ChanceSwitch::Group3, m.GroupConditionActive[3] != 0);
}

void ChancePayoutEditLeft(Model& m, int correct, const QString& text) {
    if (correct < 5 || correct > 7) return;
    LeavePayoutField(m, correct, text);
}

void ChanceRowCountEditLeft(Model& m, const QString& text) {
    Model::Batch batch(m);
    bool ok = false;
    const int value = text.toInt(&ok);
    if (ok && value >= 1 && value <= 1000000) m.chance.ChanceSystemRowCount = value;
    m.chance.EditNRader = QString::number(m.chance.ChanceSystemRowCount);
    m.notify(Model::Chance);
}

void SetChanceRowCountText(Model& m, const QString& text) {
    m.chance.EditNRader = text;
    m.notify(Model::Chance);
}

ChanceSums WalkWinChance(const Model& m, const DrawnRowConditionSet& set, const std::array<uint8_t, 8>& correctRow,
                         const std::function<void(int32_t)>& progress) {
    // The letter tests depend only on a row's letter combination: they pick
    // the combinations to walk, the engine's walk applies the rest. In leg
    // order 1..7 it visits the rows in the odometer's order.
    std::vector<uint8_t> passing(AbcdPlanes::kCombinations + 1, 0);
    for (int c = 1; c <= AbcdPlanes::kCombinations; ++c) {
        std::array<int, 8> letters{};
        bool rows = true;
        for (int leg = 1; leg <= 7; ++leg) {
            letters[leg] = m.Combinations.at(leg, c);
            rows = rows && letters[leg] >= 1 && letters[leg] <= 4 && m.HorseRanks[leg].b[letters[leg]][0] > 0;
        }
        passing[c] = rows && DrawnRowLetterTests(set, letters) ? 1 : 0;
    }
    const std::array<int, 8> order = {0, 1, 2, 3, 4, 5, 6, 7};
    const RowWalker walker(EngineFormOfDrawnRows(set), m.HorseRanks, m.Combinations, order, passing.data());

    // The workers test the rows of their parts, from copies of their own;
    // the sums are taken here.
    const std::array<uint8_t, 8> correct = correctRow;
    double points[8][16] = {};
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h) points[leg][h] = m.SingleRowPoints[leg][h];
    WalkOrderSums total(points[7], correct[7]);
    std::vector<std::vector<PrefixRows>> parts(walker.partCount());
    std::atomic<bool> stop{false};
    PollClock clock;
    int32_t shown = 0;
    auto look = [&] {
        if (!clock.due()) return false;
        const int32_t reached = total.sums.accepted - total.sums.accepted % 20000;
        if (progress && reached != shown) {
            shown = reached;
            progress(reached);
        }
        return PollBusyRun();
    };
    PartRun run;
    run.parts = parts.size();
    // The sums in walk order are one long chain of additions on this thread:
    // it keeps a core of its own.
    run.workers = std::max(1, WalkWorkerCount() - 1);
    run.window = 8 * static_cast<size_t>(run.workers);
    BufferPool<PrefixRows> buffers;
    run.run = [&](size_t i) {
        parts[i] = buffers.get();
        parts[i].reserve(size_t{1} << 16);
        PartSink sink(points, correct, stop, parts[i]);
        uint64_t candidates = 0;
        walker.walkPart(i, sink, candidates);
    };
    run.take = [&](size_t i) {
        total.add(parts[i]);
        buffers.put(parts[i]);
        return look();
    };
    run.idle = look;
    // The user is heard before the first row, too.
    total.sums.cancelled = look() || !RunPartsInOrder(run, stop);
    return total.sums;
}

QString ChanceText(double expected) {
    if (expected > 0 && expected < 1) {
        const double inverse = 1.0 / expected;
        if (std::nearbyint(inverse) == 1.0) return QStringLiteral("1");
        return QStringLiteral("1 chans på ") + wholeText(inverse);
    }
    return wholeText(expected);
}

void ComputeWinChance(Model& m) {
    ChanceWindowState& cw = m.chance;
    auto end = [&m] {
        m.chance.KnAvbrytVisible = false;
        m.notify(Model::Chance);
    };

    for (int leg = 1; leg <= 7; ++leg)
        if (m.ChanceCorrectRow[leg] == 0) {
            m.dialogs().notice(QStringLiteral("Raden är inte komplett."));
            return end();
        }
    for (int leg = 1; leg <= 7; ++leg) {
        bool any = false;
        for (int h = 1; h <= 15; ++h) any = any || m.SingleRowPoints[leg][h] != 0;
        if (!any) {
            m.dialogs().notice(QStringLiteral("Det finns bara 0-poängare i någon avd."));
            return end();
        }
    }

    DrawnRowSwitches sw;
    sw.winnerCounts = cw.CBVinnare;
    sw.abcdClasses = cw.CBABCD;
    sw.abcdConditions = cw.CBVillkor;
    sw.startNumbers = cw.CBStartnr;
    for (int g = 1; g <= 3; ++g) sw.groupTicked[g] = cw.cba[g];
    // "Beräkna" only reads: it computes with the bounds the edits show,
    // typed or not, and puts none in force.
    sw.boundsShown = true;
    sw.points = cw.CBChans;
    sw.other = cw.CBOvrigt;
    if (m.PublicSharesComplete != 1 && cw.CBUtdelning) {
        m.dialogs().notice(QStringLiteral("Utdelningen kan inte beräknas då streckfördelningen saknas."));
        cw.CBUtdelning = false;
        m.notify(Model::Chance);
    }
    sw.payout = m.PublicSharesComplete == 1 && m.CBUtdelning && cw.CBUtdelning;

    // Checked before the busy state is set, so that its message needs no run.
    for (int leg = 1; leg <= 7; ++leg) {
        int ranked = 0;
        for (int g = 1; g <= 4; ++g) ranked += m.HorseRanks[leg].b[g][0];
        if (ranked == 0) {
            m.dialogs().notice(QStringLiteral("Ange hela raden."));
            return end();
        }
    }

    cw.KnAvbrytVisible = true;
    m.notify(Model::Chance);
    const DrawnRowConditionSet set = PrepareDrawnRowConditions(m, sw);
    // What the figures will have read: not the system on show, whose rows
    // the walk does not look at.
    ResultStamp stamp = StampOf(m, {ResultInput::MarksAndConditions, ResultInput::Points, ResultInput::ChanceFields,
                                    ResultInput::RowPrice});
    if (sw.startNumbers && (sw.groupTicked[1] || sw.groupTicked[2] || sw.groupTicked[3]))
        AddToStamp(stamp, m, ResultInput::GroupBounds);
    const std::array<uint8_t, 8> correct = m.ChanceCorrectRow;
    ChanceSums sums;
    m.runBusy([&] {
        sums = WalkWinChance(m, set, correct, [&m](int32_t accepted) {
            m.chance.Label9 = QString::number(accepted);
            m.notify(Model::Chance);
        });
    });

    Model::Batch batch(m);
    cw.KnAvbrytVisible = false;
    cw.Label9 = QString::number(sums.accepted);
    m.notify(Model::Chance);
    if (sums.cancelled) {
        m.dialogs().notice(QStringLiteral("Beräkningen avbruten."));
        return;
    }

    bool ok = false;
    const int n = cw.EditNRader.toInt(&ok);
    if (ok) cw.ChanceSystemRowCount = n;
    const double N = cw.ChanceSystemRowCount;
    // With no weight at all every quotient is shown as 0.
    const double S = sums.S;
    auto over = [S](double x) { return S == 0 ? 0.0 : x / S; };
    const double v7 = over(m.PayoutPerRow[7] * 100.0 * sums.R);
    const double v6 = over(m.PayoutPerRow[6] * 100.0 * sums.Q);
    const double v5 = over(m.PayoutPerRow[5] * 100.0 * sums.P);
    const double total = v7 + v6 + v5;
    cw.Lverde[7] = wholeText(v7);
    cw.Lverde[6] = wholeText(v6);
    cw.Lverde[5] = wholeText(v5);
    cw.Lsumverde = wholeText(total);
    // The value of a row over the stake of a row at the game's row price.
    const int rowPrice = RowPriceOre(m.GameType).value_or(kV75RowPriceOre);
    cw.Lprocentavinsats = QLatin1Char(' ') + wholeText(total * (100.0 / rowPrice)) + QStringLiteral(" % ");
    cw.Lch[7] = ChanceText(over(N * sums.R));
    cw.Lch[6] = ChanceText(over(N * sums.Q));
    cw.Lch[5] = ChanceText(over(N * sums.P));
    cw.stamp = stamp;
    m.notify(Model::Chance);
}
