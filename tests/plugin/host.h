#pragma once

#include <filesystem>
#include <fstream>
#include <mutex>
#include <random>
#include <string>
#include <vector>

#include "examples/shared_library.h"
#include "framework/host_fields.h"
#include "framework/plugin_model.h"

// One model, driven as a host does and only through the host's interface.
class Host {
 public:
  static constexpr std::uint64_t kModelId = 100;

  explicit Host(IPluginModel2* created) : model(*created) {
    model.SetModelId(kModelId);
    model.SetDataCallback(OnData, this);
    model.SetEventCallback(OnEvent, this);
  }
  explicit Host(const SharedLibrary& library)
      : Host(library.Get<CreatePluginModelFunction>("CreatePluginModel")()) {
    m_release = library.Get<ReleasePluginModelFunction>("ReleasePluginModel");
  }
  ~Host() {
    if (m_release) m_release(&model);
  }

  bool Set(const std::string& key, const std::string& value) {
    NameValueInfo record;
    FillNameValue(record, {key, value});
    return model.SetModelPropertyValues(&record, 1);
  }
  bool AddChannel(std::uint64_t id, const std::string& camera = "Source1",
                  const std::string& filter = "All") {
    NameValueInfo records[2];
    FillNameValue(records[0], {"ModelKovraChannelName", camera});
    FillNameValue(records[1], {"ModelKovraFilterMode", "KovraFilterMode" + filter});
    return model.AddChannel(kModelId, id, "ID_KOVRA_CH") &&
           model.SetChannelAttributes(id, records, 2);
  }
  bool Connect(int port) {
    return Set("ModelKovraServerPort", std::to_string(port)) && model.Initialize() &&
           model.Connect(true);
  }

  // What has arrived: messages as "<channel>:<text>", events as their codes.
  std::vector<std::string> Messages() const { return Copy(m_messages); }
  std::vector<std::string> Events() const { return Copy(m_events); }

  // The messages as "<channel>:<alarm id>", with blanks between them.
  std::string Deliveries() const {
    std::string all;
    for (const std::string& message : Messages()) {
      const int id = std::stoi(message.substr(message.find('=') + 1));
      all.append(all.empty() ? "" : " ").append(message, 0, message.find(':') + 1);
      all += std::to_string(id);
    }
    return all;
  }

  IPluginModel2& model;

 private:
  static void OnData(std::uint64_t modelId, std::uint64_t channelId, const char* text,
                     std::uint32_t length, void* context) {
    auto& self = *static_cast<Host*>(context);
    const std::lock_guard lock(self.m_mutex);
    const bool sound = modelId == kModelId && text[length] == '\0';
    self.m_messages.push_back(std::to_string(sound ? channelId : 0) + ':' +
                              std::string(text, length));
  }
  static void OnEvent(std::uint64_t modelId, std::uint32_t code, void* context) {
    auto& self = *static_cast<Host*>(context);
    const std::lock_guard lock(self.m_mutex);
    self.m_events.push_back(std::to_string(modelId == kModelId ? code : 0));
  }
  std::vector<std::string> Copy(const std::vector<std::string>& list) const {
    const std::lock_guard lock(m_mutex);
    return list;
  }

  ReleasePluginModelFunction m_release = nullptr;
  mutable std::mutex m_mutex;
  std::vector<std::string> m_messages;
  std::vector<std::string> m_events;
};

// A working directory of its own, with the plug-in's folder in it, for the length of a scope.
class ListFolder {
 public:
  ListFolder() {
    std::filesystem::create_directories(m_root / kFolder / "sub");
    std::filesystem::current_path(m_root);
  }
  ~ListFolder() {
    std::error_code ignored;
    std::filesystem::current_path(m_before, ignored);
    std::filesystem::remove_all(m_root, ignored);
  }

  static void Write(const std::string& name, const std::string& bytes) {
    std::ofstream(kFolder + name, std::ios::binary) << bytes;
  }

 private:
  static constexpr char kFolder[] = "PluginPack/MetadataModelKovra/";
  const std::filesystem::path m_before = std::filesystem::current_path();
  const std::filesystem::path m_root =
      std::filesystem::temp_directory_path() / ("kovra" + std::to_string(std::random_device()()));
};
