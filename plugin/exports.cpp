#include "plugin/exports.h"

#include "plugin/kovra_model.h"
#include "sysutils/contain.h"

#ifdef _WIN32
#define KOVRA_EXPORT __declspec(dllexport)
#else
#define KOVRA_EXPORT __attribute__((visibility("default")))
#endif

KOVRA_EXPORT IPluginModel2* CreatePluginModel() {
  return SysUtils::Contain("CreatePluginModel", [] { return new CMetadataModelKovra; });
}

KOVRA_EXPORT bool ReleasePluginModel(IPluginModel1* model) {
  return model && model->Destroy(IPluginModel1::kFreeMemory);
}
