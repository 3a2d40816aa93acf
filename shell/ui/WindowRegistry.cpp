/*
 * Fills the map of window factories that WindowSet::createAll reads, binding each class name of
 * the window table to a constructor. createAll runs this function once per process, before it
 * creates the first window. A table entry whose name is not registered here, such as TATG, becomes
 * a plain ToolWindow with its caption. Each factory is given the table's WindowSpec, so one class
 * can serve several names and tell its windows apart by spec.
 */
#include "shell/ui/HelpWindows.h"
#include "charts/ui/ChartColourWindow.h"
#include "charts/ui/ChartWindow.h"
#include "charts/ui/ShareGridWindow.h"
#include "output/ui/OwnTextWindow.h"
#include "output/ui/PrintWindow.h"
#include "conditions/ui/GroupConditionsWindow.h"
#include "conditions/ui/StartNumberConditionWindow.h"
#include "conditions/ui/OtherConditionsWindow.h"
#include "conditions/ui/PointConditionsWindow.h"
#include "output/ui/AtgFileWindow.h"
#include "output/ui/CouponFillWindow.h"
#include "output/ui/CouponViewers.h"
#include "output/ui/SingleRowViewer.h"
#include "output/ui/TextReportWindow.h"
#include "output/ui/VeikkausFileWindow.h"
#include "output/ui/GroupGameWindow.h"
#include "grading/ui/GradingWindow.h"
#include "grading/ui/LedgerWindow.h"
#include "grading/ui/NextLegWindow.h"
#include "grading/ui/ReserveOrderWindow.h"
#include "reduction/ui/PayoutLimitsWindow.h"
#include "reduction/ui/PayoutWindow.h"
#include "reduction/ui/WinChanceWindow.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/WindowSet.h"
#include "startlist/ui/GuideWindow.h"
#include "startlist/ui/LegWindows.h"
#include "startlist/ui/StartListWindow.h"
#include "reduction/ui/SmartExtraWindows.h"
#include "reduction/ui/SmartReductionWindow.h"
#include "systemfile/ui/CommentWindow.h"

// Every window class that has a window of its own, one line each.
void registerWindowClasses() {
    // The key must match the className of a table entry exactly: the lookup is by that string, and
    // a misspelt key silently leaves the window a plain ToolWindow. A name registered twice keeps
    // only the later factory, since map assignment replaces it.
    registerWindowClass<MainWindow>("TV75x");
    registerWindowClass<OtherConditionsWindow>("Tovrigavillkor");
    registerWindowClass<PointConditionsWindow>("TChansvillkor");
    registerWindowClass<StartListWindow>("TData");
    registerWindowClass<GuideWindow>("TATGBrowser");
    // The seven per-leg start-list windows share a class; each instance learns its leg only from
    // the spec it is built with.
    for (const char* c : {"TStartlista1ny", "TStartlista2ny", "TStartlista3ny", "TStartlista4ny", "TStartlista5ny",
                          "TStartlista6ny", "TStartlista7ny"})
        registerWindowClass<LegStartListWindow>(c);
    for (const char* c : {"TF11", "TF22", "TF33", "TF44", "TF55", "TF66", "TF77"}) registerWindowClass<LegPopupWindow>(c);
    for (const char* c : {"TA1", "TA2", "TA3", "TA4", "TA5", "TA6", "TA7"}) registerWindowClass<ReductionLegListWindow>(c);
    registerWindowClass<StartNumberConditionWindow>("TRadvillkor");
    registerWindowClass<GroupConditionsWindow>("TGruppvillkor");
    registerWindowClass<CommentWindow>("TKommentar");
    // Thirteen help names share HelpWindow, each with its own object name and caption from the
    // table.
    for (const char* help : {"TInfoR", "TInfodiv", "TInfoABCD", "TInfografik", "TInfoChans", "TRettningsinfo",
                             "TReservinfo", "TtxtInfo", "TInfoOmHemtning", "TInfostartnr", "TInfoUtoka", "TReducinfo",
                             "TInfoutdelning"})
        registerWindowClass<HelpWindow>(help);
    registerWindowClass<InformationWindow>("TInformation");
    registerWindowClass<ListOffsetsWindow>("TInfolistlege");
    registerWindowClass<AboutWindow>("TAboutC");
    registerWindowClass<MarkingHelpWindow>("TMarkeraflerah");
    registerWindowClass<ShareGridWindow>("TProcent");
    registerWindowClass<ChartWindow>("TGrafik");
    registerWindowClass<ChartColourWindow>("TEndraferger");
    registerWindowClass<PrintWindow>("TSkriva");
    registerWindowClass<OwnTextWindow>("TEgentext");
    registerWindowClass<SmartReductionWindow>("TReduceraF");
    registerWindowClass<SeedWindow>("TSlump");
    // The same class under two names yields two separate windows, one per table entry.
    registerWindowClass<SmartHelpWindow>("TInforeducering");
    registerWindowClass<SmartHelpWindow>("TInfoVchans");
    // The three coupon viewers are distinct classes, although two of the table captions read
    // alike.
    registerWindowClass<AbcdCouponViewerWindow>("TKuponger");
    registerWindowClass<ConditionedCouponViewerWindow>("TKupongerE");
    registerWindowClass<MergedCouponViewerWindow>("TKupongerkomp");
    registerWindowClass<SingleRowViewerWindow>("TSeenkelrader");
    registerWindowClass<TextReportWindow>("TTextfilny");
    registerWindowClass<AtgFileWindow>("TATGFilformny");
    registerWindowClass<CouponFillWindow>("TFyllikup");
    registerWindowClass<GradingWindow>("TRetta2");
    registerWindowClass<PayoutWindow>("TUtdelningen");
    registerWindowClass<IntervalInfoWindow>("TInfoIntervall");
    registerWindowClass<PayoutLimitsWindow>("TInfoutd");
    registerWindowClass<WinChanceWindow>("TChans");
    registerWindowClass<ReserveOrderWindow>("TReservernytt");
    registerWindowClass<NextLegWindow>("TNesta");
    registerWindowClass<LedgerWindow>("TEkonomi");
    registerWindowClass<VeikkausFileWindow>("TVeikkausfilform");
    // The table's last entry; registration order does not matter, only the table fixes the order
    // of creation.
    registerWindowClass<GroupGameWindow>("TPorukkapeli");
}
