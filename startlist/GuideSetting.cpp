#include "startlist/GuideSetting.h"

#include "model/Model.h"
#include "model/SettingsFiles.h"

void SetStartListGuideBox(Model& m, bool ticked) {
    if (m.StartListGuideBoxTicked == ticked) return;  // a box fires only on a change of state
    m.StartListGuideBoxTicked = ticked;
    m.ShowGuideAtStart = ticked ? 1 : 0;
    QString error;
    if (!settings::writeStartruta(m, ticked, &error)) m.dialogs().error(error);
    m.notify(Model::Settings);
}
