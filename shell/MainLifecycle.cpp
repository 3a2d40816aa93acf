#include "shell/MainLifecycle.h"

#include "model/Colours.h"
#include "model/Model.h"
#include "model/SystemOnShow.h"
#include "model/TextFile.h"
#include "model/UserDialogs.h"
#include "ranking/AbcdList.h"
#include "model/DataFolder.h"
#include "model/SettingsFiles.h"
#include "startlist/GuideSetting.h"
#include "systemfile/SystemFile.h"

#include <QDir>
#include <QFileInfo>

void MainFormCreate(Model& m) {
    m.GameType = QStringLiteral("ra75");
    InitAbcdList(m);
    // The window colours have their defaults even when creation stops early
    // (a folder that cannot be made): black windows would help no one.
    m.PointConditionFormColor = colours::DefaultPointConditionFormColor;
    m.OtherConditionFormColor = colours::DefaultOtherConditionFormColor;
    m.StartNumberConditionFormColor = colours::DefaultStartNumberConditionFormColor;

    m.DataFolder = datafolder::resolve();
    const QString guidePath = datafolder::file(m.DataFolder, settings::kStartruta);
    QString error;
    if (!QDir().mkpath(m.DataFolder)) {
        m.dialogs().error(QStringLiteral("Kan inte skapa mappen %1.").arg(QDir::toNativeSeparators(m.DataFolder)));
        return;
    }
    if (QFileInfo::exists(guidePath)) {
        const auto lines = textfile::read(guidePath, &error);
        const auto show = lines ? settings::showGuideFromLines(*lines) : std::nullopt;
        if (!lines)
            m.dialogs().error(settings::unreadable(settings::kStartruta, error));
        else if (!show)
            m.dialogs().error(QStringLiteral("%1: rad 1 saknas.").arg(settings::kStartruta));
        else
            m.ShowGuideAtStart = *show;
    } else {
        m.ShowGuideAtStart = 1;
        if (!settings::writeStartruta(m, true, &error)) {
            m.dialogs().error(error);
            return;
        }
    }

    if (QFileInfo::exists(datafolder::file(m.DataFolder, settings::kFerginst))) {
        const QString problem = settings::readFerginst(m);
        if (!problem.isEmpty()) m.dialogs().error(problem);
    } else {
        settings::readFerginst(m);  // gives the defaults
    }
    // The chart's settings, so that the end of the run writes back what was read.
    settings::readGrafinst(m);
    m.notify(Model::Settings);
}

bool MainFormCloseQuery(Model& m) {
    // A bound of "Gruppvillkor" being typed stays in its edit, untaken: the
    // question offers the system on show as it stands.
    if (SystemOnShow(m) && m.shown.SystemSaved == 0) {
        if (m.dialogs().question(QStringLiteral("Ska systemet sparas innan programmet stängs?"))) {
            SaveSystemFile(m);
            return false;
        }
    }
    return m.dialogs().question(QStringLiteral("Ska programmet stängas?"));
}

void MainFormClose(Model& m) {
    settings::writeGrafinst(m);
    settings::writeFerginst(m);
    SetStartListGuideBox(m, false);
}
