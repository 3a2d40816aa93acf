#include "model/Model.h"
#include "shell/ui/Application.h"
#include "shell/ui/QtDialogs.h"
#include "shell/ui/WindowSet.h"
#include "system/SystemRoutines.h"

int main(int argc, char** argv) {
    InstallSystemRoutines();  // before the model, which starts with them
    Model model;              // before any window: tables and start values
    QuorelApplication app(argc, argv);
    installSwedishToolkitTexts(app);
    QtDialogs dialogs;
    model.setDialogs(&dialogs);
    app.setModel(&model);

    WindowSet windows(model);
    windows.createAll();
    dialogs.setOwner(windows.mainWindow());
    windows.mainWindow()->show();
    return app.exec();
}
