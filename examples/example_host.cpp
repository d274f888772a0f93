// A small host: loads the library, adds three channels of one camera, and prints what arrives.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "examples/shared_library.h"
#include "framework/plugin_model.h"

namespace {

constexpr std::uint64_t kModelId = 100;
constexpr const char* kFilters[] = {"KovraFilterModeAll", "KovraFilterModeIdentificationOnly",
                                    "KovraFilterModeDetentionOnly"};

void OnData(std::uint64_t, std::uint64_t channelId, const char* text, std::uint32_t length, void*) {
  std::string lines(text, length);
  std::erase(lines, '\r');
  std::printf("\nChannel %d (%s):\n%s", static_cast<int>(channelId), kFilters[channelId - 1],
              lines.c_str());
  std::fflush(stdout);
}

void OnEvent(std::uint64_t, std::uint32_t code, void*) {
  std::printf("\nEvent %u: %s\n", code,
              code == EVENT_CONNECTION_RESTORE ? "connected" : "disconnected");
  std::fflush(stdout);
}

NameValueInfo Setting(const char* name, const char* value) {
  NameValueInfo setting{};
  std::snprintf(setting.name, sizeof setting.name, "%s", name);
  std::snprintf(setting.value, sizeof setting.value, "%s", value);
  return setting;
}

bool Configure(IPluginModel2& model, const char* address, const char* port, const char* camera) {
  model.SetModelId(kModelId);
  model.SetEventCallback(OnEvent, nullptr);
  model.SetDataCallback(OnData, &model);  // Without a context, alarms are dropped.

  std::uint64_t channelId = 0;
  for (const char* filter : kFilters) {
    const NameValueInfo attributes[] = {Setting("ModelKovraChannelName", camera),
                                        Setting("ModelKovraFilterMode", filter)};
    if (!model.AddChannel(kModelId, ++channelId, "ID_KOVRA_CH") ||
        !model.SetChannelAttributes(channelId, attributes, 2)) {
      return false;
    }
  }
  const NameValueInfo server[] = {Setting("ModelKovraServerIP", address),
                                  Setting("ModelKovraServerPort", port)};
  return model.SetModelPropertyValues(server, 2);
}

}  // namespace

int main(int argc, char** argv) try {
  if (argc < 4) throw std::runtime_error("usage: LIBRARY ADDRESS PORT [SECONDS [CAMERA]]");
  const std::chrono::seconds duration(argc > 4 ? std::atoi(argv[4]) : 60);

  const SharedLibrary library(argv[1]);
  IPluginModel2* model = library.Get<CreatePluginModelFunction>("CreatePluginModel")();
  if (!model) throw std::runtime_error("out of memory");

  const bool connected = Configure(*model, argv[2], argv[3], argc > 5 ? argv[5] : "Source1") &&
                         model->Initialize() && model->Connect(true);
  if (connected) std::this_thread::sleep_for(duration);
  model->Uninitialize();
  library.Get<ReleasePluginModelFunction>("ReleasePluginModel")(model);
  if (!connected) throw std::runtime_error("the settings were refused; ports start at 1024");
} catch (const std::exception& error) {
  std::fprintf(stderr, "example_host: %s\n", error.what());
  return 1;
}
