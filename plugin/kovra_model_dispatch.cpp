// From an alarm text to the messages that the host's channels receive.
#include "plugin/alarm_text.h"
#include "plugin/kovra_model.h"

void CMetadataModelKovra::OnMetadataText(const char* text, std::uint32_t /*length*/) {
  const char kind = text[0];
  if (kind == '\0') return;
  const std::string body = text + 1;
  std::string cameraId;
  if (!ExtractField(body, kCameraIdLabel, &cameraId)) return;
  const std::vector<std::uint64_t> targets = FindTargets(cameraId, kind);
  if (targets.empty()) return;

  std::string message = "<TRANSACTION_START>\r\n" + body;
  if (std::string name; ExtractField(body, kSubjectNameLabel, &name)) {
    if (m_blackList.contains(name)) message += "InBlacklist=Yes\r\n";
    if (m_whiteList.contains(name)) message += "InWhitelist=Yes\r\n";
  }
  message += "<TRANSACTION_END>\r\n";

  for (const std::uint64_t channelId : targets) {
    // A callback must not throw. Should one, and we can catch it, that costs neither the other
    // channels their alarm nor this one a second delivery.
    SysUtils::Contain("the data callback", [&] {
      const auto [callback, context] = GetDataCallback();
      if (callback && context)
        callback(m_modelId, channelId, message.c_str(), message.size(), context);
    });
  }
}

std::vector<std::uint64_t> CMetadataModelKovra::FindTargets(std::string_view cameraId, char kind) {
  SysUtils::ScopedLock lock(&m_modelLock);
  std::vector<std::uint64_t> targets;
  for (const CMetadataChannel& channel : m_channels) {
    if (Wants(channel, cameraId, kind)) targets.push_back(channel.GetId());
  }
  return targets;
}

bool CMetadataModelKovra::Wants(const CMetadataChannel& channel, std::string_view cameraId,
                                char kind) {
  std::uint8_t enabled = 0;
  channel.GetEnabled(&enabled);
  std::string_view camera;
  bool passes = false;
  for (const auto& [key, value] : channel.Attributes()) {
    if (key == kCameraKey) camera = value;
    if (key != kFilterKey) continue;
    if (value == kFilterAll) passes = true;
    if (value == kFilterIdentifications) passes = kind == kIdentification;
    if (value == kFilterDetections) passes = kind == kDetection;
  }
  return enabled && passes && camera == cameraId;
}

bool CMetadataModelKovra::ExtractField(const std::string& text, const std::string& label,
                                       std::string* value) {
  // Elsewhere in a line the label is part of a value, which the server could choose at will.
  std::size_t at = text.find(label);
  while (at != std::string::npos && at > 0 && text[at - 1] != '\n') at = text.find(label, at + 1);
  if (at == std::string::npos) return false;
  at += label.size();
  *value = text.substr(at, text.find("\r\n", at) - at);
  return true;
}
