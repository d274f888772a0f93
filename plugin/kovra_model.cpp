#include "plugin/kovra_model.h"

#include <algorithm>
#include <memory>
#include <span>

#include "framework/host_fields.h"
#include "framework/properties/choice_properties.h"
#include "framework/properties/server_properties.h"
#include "plugin/list_file.h"

namespace {

constexpr char kName[] = "Kovra";
constexpr char kModelType[] = "ID_KOVRA";
constexpr char kChannelType[] = "ID_KOVRA_CH";

constexpr char kAddressKey[] = "ModelKovraServerIP";
constexpr char kPortKey[] = "ModelKovraServerPort";
constexpr char kBlackListKey[] = "ModelKovraBlacklist";
constexpr char kWhiteListKey[] = "ModelKovraWhitelist";

constexpr double kPollIntervalMs = 500.0;

template <class Property>
Property& Add(CMetadataModelBase1::PropertySet& set, const char* key, const char* label) {
  CMetadataProperty& property = *set.emplace_back(std::make_unique<Property>());
  property.SetName(key);
  property.SetLabel(label);
  return static_cast<Property&>(property);
}

template <class LineEdit = CPropertyLineEdit>
void AddLineEdit(CMetadataModelBase1::PropertySet& set, const char* key, const char* label,
                 std::uint32_t maxLength, const char* text) {
  auto& edit = Add<LineEdit>(set, key, label);
  edit.SetEditOption(0);
  edit.SetMaxLength(maxLength);
  edit.SetDigitsOnly(0);
  edit.SetText(text);
}

}  // namespace

CMetadataModelKovra::CMetadataModelKovra() {
  InitModelInfo();
  InitModelNumber();
  InitRootChannelTypes();
  InitChannelTypes();
  InitChannelTypeExtras();
  InitEventCodes();
  InitProperties();
  InitConnectionKind();
}

CMetadataModelKovra::~CMetadataModelKovra() { CMetadataModelBase1::Uninitialize(); }

bool CMetadataModelKovra::InitModelInfo() {
  ModelInfo& info = m_modelInfo;
  FillText(info.typeId, kModelType);
  FillText(info.version, KOVRA_VERSION);
  const std::span<char> texts[] = {info.text1, info.text2, info.text3, info.text4,
                                   info.text5, info.text6, info.text7};
  for (const std::span<char> text : texts) FillText(text, kName);
  return true;
}

bool CMetadataModelKovra::InitModelNumber() {
  m_modelNumber = 16;
  return true;
}

bool CMetadataModelKovra::InitRootChannelTypes() {
  m_rootChannelTypes.emplace_back(kChannelType);
  return true;
}

bool CMetadataModelKovra::InitChannelTypes() {
  m_channelTypes.push_back({kChannelType, kName, kName, /*maxCount=*/64, /*number2=*/1, {}});
  return true;
}

bool CMetadataModelKovra::InitChannelTypeExtras() {
  m_channelTypeExtras.push_back({kChannelType, /*value1=*/0, /*value2=*/10, {}, {}});
  return true;
}

bool CMetadataModelKovra::InitEventCodes() {
  m_eventCodes.push_back({kModelType, {EVENT_CONNECTION_LOST, EVENT_CONNECTION_RESTORE}});
  m_eventCodes.push_back({kChannelType, {3902, 3903}});  // Declared, but never sent.
  return true;
}

bool CMetadataModelKovra::InitProperties() {
  AddLineEdit<CPropServerHost>(m_modelProperties, kAddressKey, "Server IP", 64, kLoopbackAddress);
  auto& port = Add<CPropServerPort>(m_modelProperties, kPortKey, "Server HTTP Port");
  port.SetMin(1024);
  port.SetMax(65535);
  port.SetStep(1);
  port.SetValue(8000);
  AddLineEdit(m_modelProperties, kBlackListKey, "Blacklist File", 255, "blacklist.txt");
  AddLineEdit(m_modelProperties, kWhiteListKey, "Whitelist File", 255, "whitelist.txt");

  PropertySet& channel = m_channelProperties[kChannelType];
  AddLineEdit(channel, kCameraKey, "Channel ID", 255, "Source1");
  auto& filter = Add<CPropertyComboBox>(channel, kFilterKey, "Filter");
  filter.SetItems({{kFilterAll, "All"},
                   {kFilterIdentifications, "Identification Only"},
                   {kFilterDetections, "Detention Only"}});
  filter.SetSelected(kFilterAll);
  return true;
}

bool CMetadataModelKovra::InitConnectionKind() {
  m_connectionKind = "QV-CONNECTION";
  return true;
}

bool CMetadataModelKovra::OnConnect() {
  {
    SysUtils::ScopedLock lock(&m_modelLock);
    if (!LoadSettings()) return false;
  }
  return m_receiver.Start(m_serverAddress, m_serverPort, kPollIntervalMs);
}

bool CMetadataModelKovra::OnDisconnect() { return m_receiver.Stop(); }

bool CMetadataModelKovra::LoadSettings() {
  for (const auto& property : m_modelProperties) {
    const std::string key = property->GetName();
    if (key == kAddressKey) {
      const auto* address = dynamic_cast<const CPropServerHost*>(property.get());
      if (!address) return false;
      m_serverAddress = address->GetText();
    } else if (key == kPortKey) {
      const auto* port = dynamic_cast<const CPropServerPort*>(property.get());
      if (!port) return false;
      m_serverPort = static_cast<std::uint16_t>(port->GetValue());
    } else if (key == kBlackListKey || key == kWhiteListKey) {
      const auto* fileName = dynamic_cast<const CPropertyLineEdit*>(property.get());
      if (!fileName) return false;
      const std::vector<std::string> names = SplitLines(ReadListFile(fileName->GetText()), "\n");
      auto& list = key == kBlackListKey ? m_blackList : m_whiteList;
      list = std::unordered_set<std::string>(names.begin(), names.end(), names.size());
    }
  }
  return true;
}

std::vector<std::string> CMetadataModelKovra::SplitLines(const std::string& text,
                                                         const std::string& separator) {
  std::vector<std::string> pieces;
  for (std::size_t begin = 0; begin < text.size();) {
    const std::size_t found = separator.empty() ? std::string::npos : text.find(separator, begin);
    const std::size_t end = std::min(found, text.size());
    if (end > begin) pieces.push_back(text.substr(begin, end - begin));
    begin = end + separator.size();
  }
  return pieces;
}
