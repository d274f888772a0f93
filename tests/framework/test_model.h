#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "framework/metadata_model.h"
#include "framework/properties/check_box.h"
#include "framework/properties/choice_properties.h"
#include "framework/properties/server_properties.h"

using u8 = std::uint8_t;
using u32 = std::uint32_t;
using u64 = std::uint64_t;

// A model with a property of every kind, hooks that a test can replace and a clock that it sets.
struct TestModel : CMetadataModelBase1 {
  static constexpr std::uint64_t kId = 0xAB;

  TestModel() : CMetadataModelBase1([this] { return now.load(); }) {
    m_modelId = kId;
    m_modelInfo = {"ID_TEST", "1.0", "", "", "", "", "", "", "seven"};
    m_modelNumber = 16;
    m_rootChannelTypes = {"cam", "door"};
    m_channelTypes = {{"cam", "Camera", "A camera", 64, 1, {"zone"}},
                      {"door", "Door", "A door", 2, 0, {}},
                      {"cam", "Twin", "", 1, 0, {"a", "b", "c", "d"}}};
    m_channelTypeExtras = {{"cam", 1, 2, {{3, 4, "a1", "a2"}}, {}},
                           {"door", 0, 0, {}, {{"b1", "b2", "b3", 5}}}};
    m_eventCodes = {{"ID_TEST", {3600, 3601}}};
    m_connectionKind = std::string(300, 'k');
    m_modelText = "one";
    m_modelText2 = "two";

    Add<CPropertyCheckBox>(m_modelProperties, "check").SetValue(7);
    Add<CPropServerHost>(m_modelProperties, "line").SetText("some host");
    Add<CPropTextEdit>(m_modelProperties, "text").SetText(std::string(300, 't'));
    Add<CPropertyComboBox>(m_modelProperties, "combo").SetItems({{"a", "A"}, {"b", "B"}});
    Add<CPropertyRadio>(m_modelProperties, "radio");
    Add<CPropertySlider>(m_modelProperties, "slider").SetValue(50);
    Add<CPropServerPort>(m_modelProperties, "port").SetValue(443);
    Add<CPropertyCheckBox>(m_channelProperties["door"], "locked");
    Add<CPropertyLineEdit>(m_channelProperties["cam"], "source").SetText("Source1");
    Add<CPropertyComboBox>(m_channelProperties["cam"], "mode").SetItems({{"all", ""}, {"few", ""}});
  }
  ~TestModel() override {
    Uninitialize();
    hook("destroyed");
  }

  template <class Property>
  static Property& Add(PropertySet& set, const std::string& name) {
    auto& property = *set.emplace_back(std::make_unique<Property>());
    property.SetName(name);
    property.SetLabel(name + " label");
    return static_cast<Property&>(property);
  }

  bool InitModelInfo() override { return hook("InitModelInfo"); }
  bool InitModelNumber() override { return hook("InitModelNumber"); }
  bool InitRootChannelTypes() override { return hook("InitRootChannelTypes"); }
  bool InitChannelTypes() override { return hook("InitChannelTypes"); }
  bool InitProperties() override { return hook("InitProperties"); }
  bool InitConnectionKind() override { return hook("InitConnectionKind"); }
  bool OnInitialize() override { return hook("OnInitialize"); }
  bool OnUninitialize() override { return hook("OnUninitialize"); }
  bool OnConnect() override { return hook("OnConnect"); }
  bool OnDisconnect() override { return hook("OnDisconnect"); }
  bool InitChannelTypeExtras() override { return hook("InitChannelTypeExtras"); }
  bool InitEventCodes() override { return hook("InitEventCodes"); }
  void OnMetadataText(const char* text, std::uint32_t length) override { hook({text, length}); }
  void SetAutoReconnect(bool arm) override {
    CMetadataModelBase1::SetAutoReconnect(arm);
    if (arm) afterArming();
  }

  using CMetadataModelBase1::GetDataCallback;
  using CMetadataModelBase1::m_channelTypeExtras;
  using CMetadataModelBase1::SendCommand;

  std::function<bool(const std::string& name)> hook = [](const std::string&) { return true; };
  std::function<void()> afterArming = [] {};
  std::atomic<std::uint64_t> now = 1000;
};

// A list of words that several threads add to.
class Journal {
 public:
  bool Add(const std::string& word) {
    const std::lock_guard lock(m_mutex);
    m_words += m_words.empty() ? word : ' ' + word;
    return true;
  }
  // The words so far, which are then forgotten.
  std::string Take() {
    const std::lock_guard lock(m_mutex);
    return std::exchange(m_words, {});
  }
  // Records the model's hooks and events.
  void Follow(TestModel& model) {
    model.hook = [this](const std::string& name) { return Add(name); };
    model.SetEventCallback(
        [](u64, u32 code, void* self) { static_cast<Journal*>(self)->Add(std::to_string(code)); },
        this);
  }

 private:
  std::mutex m_mutex;
  std::string m_words;
};
