#include "systemfile/SystemFile.h"

#include "model/Model.h"

void SaveSystemFile(Model&) {}
void LoadSystemFile(Model&) {}
