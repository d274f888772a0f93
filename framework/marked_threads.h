#pragma once

#include <utility>

#include "sysutils/critical_section.h"

// The threads that are inside certain scopes. Any number may be, and each may nest its scopes.
// Nothing here allocates: the marks themselves are the list.
class MarkedThreads {
 public:
  // Marks the calling thread for its own lifetime.
  class Mark {
   public:
    explicit Mark(MarkedThreads& threads) : m_threads(threads) {
      SysUtils::ScopedLock lock(&m_threads.m_lock);
      m_next = std::exchange(m_threads.m_first, this);
    }
    ~Mark() {
      SysUtils::ScopedLock lock(&m_threads.m_lock);
      Mark** link = &m_threads.m_first;
      while (*link != this) link = &(*link)->m_next;
      *link = m_next;
    }
    Mark(const Mark&) = delete;
    Mark& operator=(const Mark&) = delete;

   private:
    friend MarkedThreads;
    MarkedThreads& m_threads;
    const DWORD m_thread = GetCurrentThreadId();
    Mark* m_next;
  };

  bool ContainsCaller() {
    SysUtils::ScopedLock lock(&m_lock);
    const Mark* mark = m_first;
    while (mark && mark->m_thread != GetCurrentThreadId()) mark = mark->m_next;
    return mark != nullptr;
  }

 private:
  SysUtils::CriticalSection m_lock;  // Guards the list.
  Mark* m_first = nullptr;
};
