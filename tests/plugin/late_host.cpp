// A part of a host that is itself a library, and keeps a running model in a static object.
#include "examples/shared_library.h"
#include "framework/plugin_model.h"

namespace {

struct Keeper {
  ~Keeper() {
    if (!model) return;
    model->Disconnect(true);
    model->Uninitialize();
    release(model);
  }
  const SharedLibrary* library = nullptr;
  ReleasePluginModelFunction release = nullptr;
  IPluginModel2* model = nullptr;
} keeper;

}  // namespace

// With no export marked, MinGW exports every function; on Linux the attribute does.
extern "C" __attribute__((visibility("default"))) bool StartModel() {
  keeper.library = new SharedLibrary(KOVRA_LIBRARY);
  keeper.release = keeper.library->Get<ReleasePluginModelFunction>("ReleasePluginModel");
  keeper.model = keeper.library->Get<CreatePluginModelFunction>("CreatePluginModel")();
  return keeper.model->Initialize();
}
