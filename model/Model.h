#pragma once
// The process-wide data model: every table, counter, flag and text that more
// than one window uses. Plain data with the program's own names; the routines
// that change it live beside their subsystem and call notify() so that the
// windows repaint from it. One instance is owned by the application and handed
// to every window; tests make their own.

#include <QObject>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "model/AbcdTables.h"
#include "model/ChartDisplay.h"
#include "model/GradingResult.h"
#include "model/StartNumberConditionView.h"

#include "model/OwnText.h"
#include "model/SystemPrintSettings.h"
#include "model/PaperCouponSettings.h"
#include "model/SystemRoutines.h"
#include "model/UserDialogs.h"
#include "model/PayoutChanceState.h"
#include "model/ShownSystem.h"

// Per-leg rank marks, 5 x 16 bytes: [0][h] rank 0..4 of start number h,
// [g][h] 1 when h has rank g, [g][0] number of start numbers with rank g.
struct LegRankBlock {
    uint8_t b[5][16];
};
static_assert(sizeof(LegRankBlock) == 80);

// A table of 8 x 1,000,001 32-bit integers, one column after the other:
// column 0 flags a live entry, columns 1..7 hold the per-leg values.
class RowColumns {
public:
    static constexpr int kRows = 1000000;
    RowColumns();
    int32_t& at(int column, int row) { return data_[static_cast<size_t>(column) * (kRows + 1) + row]; }
    int32_t at(int column, int row) const { return data_[static_cast<size_t>(column) * (kRows + 1) + row]; }
    int32_t* column(int c) { return data_.get() + static_cast<size_t>(c) * (kRows + 1); }
    const int32_t* column(int c) const { return data_.get() + static_cast<size_t>(c) * (kRows + 1); }
    void clear();

private:
    struct FreeDeleter { void operator()(int32_t* p) const; };
    std::unique_ptr<int32_t[], FreeDeleter> data_;
};

template <typename T> using PerHorse = std::array<std::array<T, 16>, 8>;  // [leg 1..7][start number 1..15]
template <typename T, size_t N> using Arr = std::array<T, N>;

// Texts of labels that the logic writes and several windows show. The windows
// copy them into their controls when the model says they changed.
struct MainDisplay {
    QString LabelKup, LabelRadantal, LRaderoreduc, Prisrader;
    QString Maxrader = "0", Lantalraderutan = "0", Antalkusar = "0";  // main and start-list window alike
    QString Labelantalvlk = QStringLiteral("Villkor, 0 st");
    QString Lsnvlk, Lvchvlk;
    QString NejPanel = "0 Nej";
    bool LabelVersionskollVisible = false;
    bool busy = false;  // "Beräknar" / "VÄNTA!" shown during a long run
    QString mainCaption;  // the main window's caption after an import; empty: its own caption
    bool LabelResVisible = false, ResFVisible = false;  // reserve-mode letter / "?" beside the reserve button
    QString LabelRes = QStringLiteral("-");             // the reserve-mode letter "-", "V", "F" or "L"
};

// What the smart-reduction, payout-estimate and chart windows show of a build.
struct ResultDisplay {
    QString Label21 = "   ";                 // coupon summary of the smart-reduction window
    QString LRader = QStringLiteral("0");    // its "Klara rader:"
    PerHorse<QString> multiShareLabels{};    // o11..o715 of the smart-reduction window
    PerHorse<QString> singleShareLabels{};   // r11..r715 of the smart-reduction window
    Arr<int, 16> payoutBarWidths{};          // systemstapel1..15
    ResultStamp payoutEstimateStamp;         // the system on show and public shares the bars above were computed from
    Arr<QString, 16> LSP{}, Lrader{};        // payout-estimate labels 1..15
    PerHorse<QString> chartPercentLabels{};  // lp11..lp715 of the chart window
    QString chartLabel1 = QStringLiteral("Bana"), chartLabel2 = QStringLiteral("Hämtad");  // the chart window's game heading (Label1, Label2)
    bool chartLabel3Visible = false;         // and its note, shown once a start list is in
};

class Model : public QObject {
    Q_OBJECT
public:
    // What changed, so that each window repaints only what it shows.
    enum Change : unsigned {
        Ranks = 1u << 0,          // HorseRanks and the counts derived from them
        WinnerCounts = 1u << 1,   // allowed and locked winner counts
        AbcdList = 1u << 2,       // class list texts, exclusions
        AbcdConditions = 1u << 3,
        Results = 1u << 4,        // built system, main result labels, shares
        StartList = 1u << 5,
        Conditions = 1u << 6,     // start-number, other, point and group conditions
        Settings = 1u << 7,
        Grading = 1u << 8,
        Charts = 1u << 9,
        Busy = 1u << 10,          // busy signs and running count of a long run: sent at once, even inside a Batch
        Chance = 1u << 13,        // the win-chance window's inputs and results
        Points = 1u << 14,        // the smart reduction's points per horse and their percents
        All = 0xFFFFFFFFu,
    };

    explicit Model(QObject* parent = nullptr);
    ~Model() override;

    // Repaint requests; inside a Batch they are gathered and sent once at its
    // end. Before they are sent, every result whose inputs changed goes
    // (SystemRoutines::emptyStaleResults), so that no window shows it.
    void notify(unsigned changes);
    class Batch {
    public:
        explicit Batch(Model& m) : m_(m) { ++m_.batchDepth_; }
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
    private:
        Model& m_;
    };

    // Messages, questions and file dialogs go through this one interface.
    UserDialogs& dialogs() const;
    void setDialogs(UserDialogs* d) { dialogs_ = d; }

    // Runs a long build. The main window installs a runner that shows the
    // busy signs and turns a left press into a cancel; without one it just runs.
    std::function<void(const std::function<void()>&)> busyRunner;
    void runBusy(const std::function<void()>& work) { busyRunner ? busyRunner(work) : work(); }

    // The whole-system routines the subsystems call (model/SystemRoutines.h).
    SystemRoutines systemRoutines = SystemRoutines::installed();

    // ---- Rank marks and the last click
    Arr<LegRankBlock, 8> HorseRanks{};
    int32_t RankClickCode = 0;
    int32_t WinnerCountClick = 0;
    int32_t AbcdConditionClick = 0;
    int32_t AbcListClickCol = 0, AbcListClickRow = 0;

    // ---- ABCD combinations, classes, selectors and conditions
    AbcdCombinationTable Combinations;
    AbcdCouponTableT AbcdCouponTable;
    Arr<int32_t, 16385> CombinationRows{};
    Arr<QString, 121> AbcdClassLabels{};
    Arr<uint8_t, 121> AbcdClassExcluded{};
    uint8_t ExcludedClassCount = 0;
    Arr<uint8_t, 121> AbcListRowClass{};
    Arr<int32_t, 121> AbcdClassRows{};
    Arr<int32_t, 121> AbcdClassRemainingRows{};
    Arr<QString, 121> AbcdClassRemainingTexts{};
    Arr<int32_t, 121> AbcdClassConditionedRows{};
    Arr<Arr<uint8_t, 5>, 8> AllowedWinnerCounts{};  // [k 0..7][rank 1..4]
    Arr<Arr<uint8_t, 5>, 8> LockedWinnerCounts{};
    Arr<Arr<Arr<uint8_t, 101>, 5>, 8> AbcdConditionLetters{};  // [leg 0..7][letter 0..4][condition 0..100]
    Arr<Arr<uint8_t, 101>, 8> AbcdConditionForbiddenCounts{};   // [k][condition]
    Arr<Arr<uint8_t, 101>, 8> AbcdConditionLockedCounts{};
    uint8_t AbcdConditionsInUse = 0;
    // Cells of the main window's ABCD list: [row 0..120][column 0..2]
    Arr<Arr<QString, 3>, 121> AbcListCells{};

    // ---- Counts and state flags
    int32_t FullSystemRows = 0;
    int32_t RemainingRows = 0;
    int32_t ConditionedRowCount = 0;
    int32_t CouponListCount = 0;
    int32_t TargetRowCount = 0;
    uint8_t PlainCountUsed = 1;
    uint8_t StoreRowsOnCount = 0;
    uint8_t KeepMultiCouponResults = 0;
    uint8_t KeepLoadedCouponSelection = 0;
    uint8_t SystemFileLevel = 20;

    // ---- The system on show, as one value. Only PutSystemOnShow and
    // SystemGoes (model/SystemOnShow.h) write it, but for the marks a save
    // sets on it (SystemSaved, RoundSaved); SystemGeneration counts the rows
    // or coupons that go on show or go (not a new price, not a going of
    // none), so that a result computed from one system's rows is known not to
    // belong to the next.
    ShownSystem shown;
    uint64_t SystemGeneration = 0;

    // ---- Rows, coupons and per-horse shares
    // RowTable holds either the single rows 1..RowCount (smart reduction, a
    // loaded file) or, after a conditional build, the engine's coupons as horse
    // masks. Readers of single rows go through singleRowCount(), which is 0
    // while masks are held, so a mask is never read as a start number.
    enum class RowTableContent : uint8_t { SingleRows, CouponMasks };
    RowTableContent RowTableHolds = RowTableContent::SingleRows;
    int32_t singleRowCount() const { return singleRowCount(shown); }
    // The same for a system about to be put on show, whose rows stand in RowTable.
    int32_t singleRowCount(const ShownSystem& s) const {
        return RowTableHolds == RowTableContent::SingleRows ? s.RowCount : 0;
    }
    RowColumns RowTable;
    RowColumns CouponTable;
    Arr<int32_t, 5501> CouponList{};
    Arr<uint8_t, 5501> CouponIncluded{};
    Arr<int32_t, 5501> AbcdCouponRows{};
    std::unique_ptr<Arr<int32_t, 100001>> MergedCouponList;
    std::unique_ptr<Arr<int32_t, 100001>> MergedCouponRows;
    int32_t ShownCouponNumber = 0;
    int32_t CouponListPos = 0;
    PerHorse<int32_t> SystemRowsPerHorse{}, SystemRowsPerHorseCopy{};
    PerHorse<uint8_t> SingleRowPoints{};
    PerHorse<uint8_t> SingleRowPointPercent{};
    Arr<int32_t, 8> SingleRowLegValues{};

    // ---- Smart reduction
    uint32_t RandomSeed = 0;           // state of the smart reduction's random generator; seeded from the clock at start
    bool SeedWithGradingCode = false;  // the seed window's "Med rättningskod" is chosen (else "Normal")
    int32_t ConstructionCancelRequested = 0;  // "Avbryt" was clicked during a construction
    uint8_t ConstructionRunning = 0;          // a construction is drawing rows
    // The single rows "Utöka till" extends: those of the last single rows on
    // show (drawn or loaded), sorted, each packed leg 1 in the highest of
    // seven nibbles (model/PackedRow.h). They outlive a going of their system
    // for a change of marks or conditions; where they go for good, one
    // routine says (LetHeldSingleRowsGo).
    std::vector<uint32_t> HeldSingleRows;

    // ---- Reduction conditions: start-number conditions
    Arr<Arr<Arr<uint8_t, 101>, 16>, 8> StartNumberConditionMarks{};  // [leg 0..7][start number 0..15][condition 0..100]
    Arr<Arr<uint8_t, 101>, 8> StartNumberConditionForbiddenCounts{};  // [k][condition]
    Arr<Arr<uint8_t, 101>, 8> StartNumberConditionLockedCounts{};
    Arr<uint8_t, 101> StartNumberConditionDefined{};
    Arr<uint8_t, 101> StartNumberConditionActive{};
    int32_t DefinedStartNumberConditionCount = 0, ActiveStartNumberConditionCount = 0;
    Arr<QString, 101> StartNumberConditionComment{};
    uint8_t StartNumberConditionClipFilled = 0;
    QString StartNumberConditionClipComment;
    Arr<uint8_t, 8> StartNumberConditionClipForbiddenCounts{};  // [k]
    Arr<uint8_t, 8> StartNumberConditionClipLockedCounts{};     // [k]
    Arr<Arr<uint8_t, 16>, 8> StartNumberConditionClipMarks{};   // [leg][start number]
    int32_t StartNumberCellClickCode = 0;  // 1000 x panel + 100 x leg + start number
    int32_t DriverTableRow = 0;
    uint8_t GroupWindowOpen = 0;
    StartNumberConditionView startNumberView;  // what the two condition windows show

    // ---- Point conditions
    Arr<PerHorse<uint8_t>, 101> PointConditionPoints{};  // [condition][leg][start number]
    Arr<int32_t, 101> PointSumMax{}, PointSumMin{};
    Arr<int32_t, 101> PointSumMode{}, PointProductMode{};
    Arr<int32_t, 101> PointSumActive{}, PointProductActive{};
    Arr<int32_t, 101> PointConditionActive{};
    Arr<int32_t, 101> PointProductMaxMantissa{}, PointProductMaxZeros{};
    Arr<int32_t, 101> PointProductMinMantissa{}, PointProductMinZeros{};
    Arr<double, 101> PointProductMin{}, PointProductMax{};
    uint8_t CurrentPointCondition = 1;
    uint8_t ActivePointConditionCount = 0;
    Arr<QString, 101> PointConditionComment{};
    PerHorse<uint8_t> PointConditionClipPoints{};
    uint8_t PointConditionClipFilled = 0;
    QString PointConditionClipComment;
    int32_t PointConditionClipSumMax = 0, PointConditionClipSumMin = 0;
    double PointConditionClipProductMax = 0.0, PointConditionClipProductMin = 0.0;
    uint8_t PointConditionClipSumActive = 0, PointConditionClipProductActive = 0;
    uint8_t PointConditionClipSumMode = 0, PointConditionClipProductMode = 0;
    int32_t PointConditionClipProductMaxMantissa = 0, PointConditionClipProductMaxZeros = 0;
    int32_t PointConditionClipProductMinMantissa = 0, PointConditionClipProductMinZeros = 0;
    uint8_t PointConditionLoading = 0;  // 1 while the point window loads condition c into its controls
    PerHorse<int32_t> PointConditionUndoPoints{};  // the points before the last "100"
    QString PointConditionUndoComment;
    uint8_t PointConditionUndoCondition = 0;  // the condition "Ångra" restores; 0 when "Ångra" is off

    // ---- Other conditions
    Arr<Arr<uint8_t, 8>, 16> NumberOccurrenceForbidden{};  // [start number 1..15][k 0..7]
    Arr<Arr<uint8_t, 21>, 16> NumberGroupMember{};         // [start number][group 1..20]
    Arr<uint8_t, 21> NumberGroupMaxLegs{}, NumberGroupMinLegs{};
    Arr<uint8_t, 21> NumberGroupRequire{}, NumberGroupRemove{};
    uint8_t ActiveNumberGroupCount = 0;
    Arr<int32_t, 8> RepeatCountBans{};
    Arr<int32_t, 8> OddCountBans{};
    Arr<int32_t, 4> PairConditions{};
    uint8_t SystemClearedByConditionEdit = 0;  // shared invalidate-once guard of the other and point windows

    // ---- Group conditions over the start-number conditions
    using GroupBounds = ::GroupBounds;
    // The bounds in force, and the bounds the edits of "Gruppvillkor" show:
    // the same but where a bound is typed and not yet left, which stays the
    // bettor's until he leaves the edit or a press that builds from the
    // bounds takes it (TakeTypedGroupBounds). The win chance reads the
    // bounds shown without taking them.
    Arr<GroupBounds, 4> GroupConditionBounds{};
    struct TypedGroupBounds {
        std::optional<uint8_t> low, high;  // what a text typed stands for; none: the edit shows the bound in force
        bool operator==(const TypedGroupBounds&) const = default;
    };
    Arr<TypedGroupBounds, 4> GroupBoundsTyped{};
    GroupBounds groupBoundsShown(int g) const {
        return {GroupBoundsTyped[g].low.value_or(GroupConditionBounds[g].low),
                GroupBoundsTyped[g].high.value_or(GroupConditionBounds[g].high)};
    }
    Arr<uint8_t, 4> GroupConditionActive{};                 // the "aktiv" boxes CBA1..CBA3
    Arr<Arr<uint8_t, 101>, 4> GroupConditionMember{};       // [group 1..3][start-number condition 1..100]

    // ---- Payout interval
    int32_t PayoutLowerLimit = 0;
    int32_t PayoutUpperLimit = 100000000;

    // ---- The main window's four condition switches
    bool VlkstartnrJA = false, VlkvinstchJA = false, Vlkovrigt = false, CBUtdelning = false;

    // ---- Start list
    PerHorse<QString> HorseNames{}, DriverNames{}, OddsTexts{}, TrendTexts{}, PublicShareTexts{};
    Arr<Arr<QString, 11>, 8> LegInfoTexts{};  // [leg][slot 1..10]
    PerHorse<int32_t> OddsValues{}, PublicSharePercent{}, ScratchedHorses{}, HorsePresent{}, HorsePoints{}, SpareHorseValues{};
    PerHorse<int32_t> DisplayOrder{};  // [leg][row 0..15]; row 0 is scratch
    PerHorse<int32_t> OwnOrder{};
    PerHorse<QString> StartListWindowOdds{};
    QString TrackName, FetchedAtText, GameDateText, GameCode;
    uint8_t StartListLoaded = 0, StartListsAvailable = 0, PublicSharesComplete = 0, PointsPresent = 0;
    uint8_t OwnOrderPresent = 0, OwnOrderMode = 0, StartListImported = 0, NoStartListInFile = 0;
    Arr<uint8_t, 8> LegWindowOpen{};
    // Whether the start-list window's "Poäng" box can be ticked. It follows
    // PointsPresent (SetPointsPresent) except at start-up, where the box is
    // enabled before any points are held.
    uint8_t PointsBoxEnabled = 1;
    uint8_t StartListOddsMode = 1;
    QString Lordning = QStringLiteral("streck");  // order word of the start-list window: "streck", "nr", "poäng", "egen"
    // Drag state of the start-list window (horse codes are leg x 100 + start number)
    int32_t DragSourceCode = 0, DragSourceLeg = 0, DragFromRankBox = 0, DropTargetCode = 0;
    uint8_t DropBefore = 0;

    // ---- Reserves and results
    uint8_t ReserveMode = 1;
    PerHorse<uint8_t> ReserveOrder{}, ReserveLabelSlots{}, ReserveLabelHorses{};
    Arr<Arr<uint8_t, 3>, 8> FixedReserves{};  // [leg][1..2]
    Arr<uint8_t, 8> ReserveRegroupPending{};
    uint8_t ReserveLayoutLoaded = 0;
    PerHorse<uint8_t> ReserveFallbackOrder{};
    Arr<uint8_t, 8> CorrectRow{};
    PerHorse<uint8_t> GradingScratched{};
    Arr<int32_t, 9> PayoutPerRow{};  // [5..7]
    Arr<int64_t, 9> WinningsPerLevel{};  // [5..7]; a payout times a tally passes 32 bits
    Arr<int32_t, 8> SavedCorrectRow{};
    Arr<int32_t, 8> SavedPayouts{};  // [5..7]
    Arr<uint8_t, 8> ChanceCorrectRow{};
    int32_t SuppressSavedRowPrefill = 0;  // the saved result is already on the grading window
    Arr<uint8_t, 8> LegHorseCount{0, 15, 15, 15, 15, 15, 15, 15};  // highest number a priority box steps to
    GradingResult grading;
    GradingDisplay gradingDisplay;
    QString ResultFilePath;  // the result file dialog's last path

    // ---- Money
    // The stake and the fees are the system on show's (shown); the fee a
    // printout last used:
    int32_t CouponFeeInUse = 0;

    // ---- Texts and settings
    QString GameType;
    QString SystemName, SystemDate;
    QString DataFolder;
    QString VersionText = "version 20.2";
    int32_t VersionCheckCount = 0;
    uint8_t ShowGuideAtStart = 1;
    int32_t GradingCode = 765;
    QString TrackCode, VeikkausRaceDate;
    uint8_t PaperCouponSpareSetting = 1;
    QString SaveDialogRankFileName, OpenDialogRankFileName;  // the system file dialogs start from these
    QString SaveDialogFilFileName;  // the export save dialog starts at the file last written there

    // ---- Chart settings
    QString PublicShareSeriesColour = "blue", MultiCouponSeriesColour = "red", ReducedSeriesColour = "lime";
    uint8_t ShowPublicShareSeries = 1, ShowMultiCouponSeries = 0, ShowReducedSeries = 0;
    Arr<Arr<int32_t, 16>, 3> ChartRowTops{};  // [block 1..2][start number 1..15]
    int32_t ChartSeriesCount = 0;
    ChartDisplay chart;  // what the chart, its colour window and the share grid show

    // ---- Printing
    uint8_t SystemPrintPortrait = 1, CouponPrintPortrait = 1, GradingPrintPortrait = 1;
    SystemPrintSettings systemPrint;  // the system printout window's choices and print font
    PaperCouponSettings paperCoupon;  // the paper-coupon window's choices and fonts
    OwnText ownText;                  // the own text for printouts

    // ---- Window settings
    int32_t StartListWindowLeftOffset = 100, StartListWindowTopOffset = 100;
    uint32_t PointConditionFormColor = 0, OtherConditionFormColor = 0, StartNumberConditionFormColor = 0;

    // ---- State of controls that other subsystems read and write
    bool StartListGuideBoxTicked = false;  // "Visa rutan vid start" (CBStartruta) of the start-list window
    bool PointsBoxTicked = false;          // "Poäng" (CBPoeng) of the start-list window; a load may untick it

    // ---- Texts the logic writes for the windows
    MainDisplay display;
    ResultDisplay results;
    PublicPayoutDisplay publicPayout;
    ChanceWindowState chance;

signals:
    void changed(unsigned changes);
    // The row count the win-chance window shows in its row-count edit: sent
    // after every smart construction with the number of rows it reached.
    void chanceRowCountSet(int rows);

private:
    // The changes that emptying stale results adds to those about to be sent.
    unsigned emptyStaleResults(unsigned changes);

    int batchDepth_ = 0;
    unsigned pending_ = 0;
    bool checkingStamps_ = false;
    UserDialogs* dialogs_ = nullptr;
};
