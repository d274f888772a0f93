// All that the library exports. framework/plugin_model.h says what they do.
#pragma once

#include "framework/plugin_model.h"

extern "C" IPluginModel2* CreatePluginModel();
extern "C" bool ReleasePluginModel(IPluginModel1* model);
