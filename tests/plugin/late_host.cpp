// A part of a host that is itself a library, and keeps a model in a static object. The tests read
// what it prints.
#include <cstdio>

#include "examples/shared_library.h"
#include "framework/plugin_model.h"

namespace {

struct Keeper {
  ~Keeper() {
    if (!model) return;
    model->Disconnect(true);
    std::printf("uninitialized %d\n", model->Uninitialize());
    std::printf("released %d\n", release(model));
    std::printf("created %d\n", release(create()));
    std::fflush(stdout);
  }
  const SharedLibrary* library = nullptr;
  CreatePluginModelFunction create = nullptr;
  ReleasePluginModelFunction release = nullptr;
  IPluginModel2* model = nullptr;
} keeper;

}  // namespace

// With no export marked, MinGW exports every function; on Linux the attribute does.
extern "C" __attribute__((visibility("default"))) bool StartModel(bool stopInTime) {
  keeper.library = new SharedLibrary(KOVRA_LIBRARY);
  keeper.create = keeper.library->Get<CreatePluginModelFunction>("CreatePluginModel");
  keeper.release = keeper.library->Get<ReleasePluginModelFunction>("ReleasePluginModel");
  keeper.model = keeper.create();
  return keeper.model->Initialize() && (!stopInTime || keeper.model->Uninitialize());
}
