#include "shell/ui/MainWindow.h"
#include "shell/ui/WindowSet.h"

// Every window class that has a window of its own, one line each.
void registerWindowClasses() {
    registerWindowClass<MainWindow>("TV75x");
}
