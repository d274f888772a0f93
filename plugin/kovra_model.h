#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "framework/metadata_model.h"
#include "plugin/receiver.h"

// The model that brings a face-recognition server's alarms to the host's channels.
class CMetadataModelKovra : public CMetadataModelBase1 {
 public:
  CMetadataModelKovra();
  ~CMetadataModelKovra() override;

  // In kovra_model.cpp: identity, properties and the connection.
  bool InitModelInfo() final;
  bool InitModelNumber() final;
  bool InitRootChannelTypes() final;
  bool InitChannelTypes() final;
  bool InitChannelTypeExtras() final;
  bool InitEventCodes() final;
  bool InitProperties() final;
  bool InitConnectionKind() final;
  bool OnInitialize() override { return true; }
  bool OnUninitialize() override { return true; }
  bool OnConnect() override;
  bool OnDisconnect() override;

  // Takes the server's address and port from the properties, and reads both lists anew. False when
  // a property is of the wrong class. The caller holds m_modelLock, and the receiver is stopped.
  bool LoadSettings();
  // The pieces between the separators, less the empty ones.
  static std::vector<std::string> SplitLines(const std::string& text, const std::string& separator);

  // In kovra_model_dispatch.cpp. Hands an alarm text to every channel that wants it. It throws only
  // before the first delivery, so the receiver may then try the alarm again.
  void OnMetadataText(const char* text, std::uint32_t length) override;
  // The rest of the first line that starts with the label.
  static bool ExtractField(const std::string& text, const std::string& label, std::string* value);

 private:
  static constexpr char kCameraKey[] = "ModelKovraChannelName";
  static constexpr char kFilterKey[] = "ModelKovraFilterMode";
  static constexpr char kFilterAll[] = "KovraFilterModeAll";
  static constexpr char kFilterIdentifications[] = "KovraFilterModeIdentificationOnly";
  static constexpr char kFilterDetections[] = "KovraFilterModeDetentionOnly";

  static bool Wants(const CMetadataChannel& channel, std::string_view cameraId, char kind);
  std::vector<std::uint64_t> FindTargets(std::string_view cameraId, char kind);

  // Written by LoadSettings, and so only while the receiver, which reads the lists, is stopped.
  std::string m_serverAddress = kLoopbackAddress;
  std::uint16_t m_serverPort = 0;
  std::unordered_set<std::string> m_blackList;
  std::unordered_set<std::string> m_whiteList;

  CKovraReceiver m_receiver{this};  // Last, so that it stops before what it uses is destroyed.
};
