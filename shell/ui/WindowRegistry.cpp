#include "conditions/ui/GroupConditionsWindow.h"
#include "conditions/ui/StartNumberConditionWindow.h"
#include "conditions/ui/OtherConditionsWindow.h"
#include "conditions/ui/PointConditionsWindow.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/WindowSet.h"
#include "startlist/ui/StartListWindow.h"
#include "startlist/ui/GuideWindow.h"

// Every window class that has a window of its own, one line each.
void registerWindowClasses() {
    registerWindowClass<MainWindow>("TV75x");
    registerWindowClass<OtherConditionsWindow>("Tovrigavillkor");
    registerWindowClass<PointConditionsWindow>("TChansvillkor");
    registerWindowClass<StartNumberConditionWindow>("TRadvillkor");
    registerWindowClass<GroupConditionsWindow>("TGruppvillkor");
    registerWindowClass<StartListWindow>("TData");
    registerWindowClass<GuideWindow>("TATGBrowser");
}
