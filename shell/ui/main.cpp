#include "model/Model.h"
#include "shell/ui/Application.h"
#include "shell/ui/QtDialogs.h"
#include "shell/ui/WindowSet.h"
#include "system/SystemRoutines.h"

#include <QLibraryInfo>
#include <QTranslator>

int main(int argc, char** argv) {
    InstallSystemRoutines();  // before the model, which starts with them
    Model model;              // before any window: tables and start values
    QuorelApplication app(argc, argv);
    // Qt's own texts (the file and printer dialogs' buttons) in Swedish, when
    // the translations are installed; otherwise they stay in English.
    QTranslator qtTexts;
    if (qtTexts.load(QStringLiteral("qt_sv"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&qtTexts);
    QtDialogs dialogs;
    model.setDialogs(&dialogs);
    app.setModel(&model);

    WindowSet windows(model);
    windows.createAll();
    dialogs.setOwner(windows.mainWindow());
    windows.mainWindow()->show();
    return app.exec();
}
