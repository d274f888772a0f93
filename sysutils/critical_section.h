#pragma once

#include "sysutils/platform/platform.h"

namespace SysUtils {

// A recursive lock: its owner may enter it again, and leaves it once for each entry.
class CriticalSection {
 public:
  CriticalSection() { InitializeCriticalSection(&m_section); }
  ~CriticalSection() { DeleteCriticalSection(&m_section); }
  CriticalSection(const CriticalSection&) = delete;
  CriticalSection& operator=(const CriticalSection&) = delete;

  void Lock() { EnterCriticalSection(&m_section); }
  bool TryLock() { return TryEnterCriticalSection(&m_section) != 0; }
  void Unlock() { LeaveCriticalSection(&m_section); }

 private:
  CRITICAL_SECTION m_section;
};

// Holds a section for its own lifetime. With a null section it does nothing.
class ScopedLock {
 public:
  explicit ScopedLock(CriticalSection* section) : m_section(section) {
    if (m_section) m_section->Lock();
  }
  ~ScopedLock() {
    if (m_section) m_section->Unlock();
  }
  ScopedLock(const ScopedLock&) = delete;
  ScopedLock& operator=(const ScopedLock&) = delete;

  // Enters once more; the caller leaves that entry with the section's own Unlock.
  bool TryLock() { return m_section && m_section->TryLock(); }

 private:
  CriticalSection* m_section;
};

}  // namespace SysUtils
