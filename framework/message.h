// The requests that the model's worker serves.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "sysutils/apr_cond.h"

class CMetadataMessage {
 public:
  enum Type : std::uint32_t { kCompleted = 0, kConnect = 1, kDisconnect = 2 };

  CMetadataMessage() = default;
  CMetadataMessage(const CMetadataMessage&) = default;
  CMetadataMessage& operator=(const CMetadataMessage&) = default;
  virtual ~CMetadataMessage() = default;

  // The event belongs to the requester that waits on it; null when nobody waits.
  void Set(std::uint32_t type, std::uint64_t param, SysUtils::AprCond* event) {
    m_type = type;
    m_param = param;
    m_event = event;
  }
  std::uint32_t GetType() const { return m_type; }
  std::uint64_t GetParam() const { return m_param; }

  // Wakes the requester.
  void Complete() {
    m_type = kCompleted;
    if (SysUtils::AprCond* event = std::exchange(m_event, nullptr)) event->Signal();
  }

 private:
  std::uint32_t m_type = kCompleted;
  std::uint64_t m_param = 0;
  SysUtils::AprCond* m_event = nullptr;
};

// The oldest request is at the front.
class CMetadataMessageQueue : public std::vector<CMetadataMessage> {
 public:
  virtual ~CMetadataMessageQueue() = default;

  void Push(std::uint32_t type, std::uint64_t param, SysUtils::AprCond* event) {
    emplace_back().Set(type, param, event);
  }
  std::uint32_t GetCount() const { return size(); }
};
