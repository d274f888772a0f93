#pragma once

#include <cstdint>

#include "sysutils/apr_pool.h"

struct apr_thread_cond_t;
struct apr_thread_mutex_t;

namespace SysUtils {

// An event. A signal is remembered until a wait takes it or, with manual reset, until Reset.
class AprCond : public AprObject {
 public:
  explicit AprCond(bool manualReset);

  // Wakes at most one waiter.
  void Signal();
  void Reset();
  // Always answers true.
  bool Wait();
  // False on time-out; 0 polls.
  bool TimedWait(std::uint64_t milliseconds);

 private:
  // Both live in the object's pool and go with it.
  apr_thread_mutex_t* m_mutex = nullptr;
  apr_thread_cond_t* m_condition = nullptr;

  bool m_signalled = false;  // Guarded by m_mutex.
  const bool m_manualReset;
};

}  // namespace SysUtils
