#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/name_value_pair.h"

// A node of the channel tree. It holds its children by value, so a copy is a deep one.
class CMetadataChannel {
 public:
  CMetadataChannel() = default;
  CMetadataChannel(const CMetadataChannel&) = default;
  CMetadataChannel(CMetadataChannel&&) = default;
  CMetadataChannel& operator=(const CMetadataChannel&) = default;
  CMetadataChannel& operator=(CMetadataChannel&&) = default;
  virtual ~CMetadataChannel() = default;

  virtual bool GetAttributes(std::vector<NameValuePair>& attributes) const {
    attributes = m_attributes;
    return true;
  }
  virtual bool SetAttributes(const std::vector<NameValuePair>& attributes) {
    m_attributes = attributes;
    return true;
  }
  // The attributes without a copy, for as long as the model's lock is held.
  const std::vector<NameValuePair>& Attributes() const { return m_attributes; }

  std::uint64_t GetId() const { return m_id; }
  bool SetId(std::uint64_t id) {
    m_id = id;
    return true;
  }

  bool GetEnabled(std::uint8_t* enabled) const {
    if (enabled) *enabled = m_enabled;
    return enabled != nullptr;
  }
  bool SetEnabled(std::uint8_t enabled) {
    m_enabled = enabled;
    return true;
  }

  std::string GetName() const { return m_name; }
  // Refuses an empty name.
  bool SetName(const std::string& name) {
    if (!name.empty()) m_name = name;
    return !name.empty();
  }

  std::vector<CMetadataChannel>& GetChildren() { return m_children; }

 private:
  std::uint64_t m_id = UINT64_MAX;
  std::uint8_t m_enabled = 1;
  std::string m_name;
  std::vector<NameValuePair> m_attributes;
  std::vector<CMetadataChannel> m_children;
};
