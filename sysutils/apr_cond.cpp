#include "sysutils/apr_cond.h"

#include <apr_thread_cond.h>
#include <apr_thread_mutex.h>

#include <new>

namespace SysUtils {

AprCond::AprCond(bool manualReset) : m_manualReset(manualReset) {
  apr_pool_t* pool = GetPool().GetHandle();
  if (apr_thread_mutex_create(&m_mutex, APR_THREAD_MUTEX_UNNESTED, pool) != APR_SUCCESS ||
      apr_thread_cond_create(&m_condition, pool) != APR_SUCCESS) {
    throw std::bad_alloc();
  }
}

void AprCond::Signal() {
  apr_thread_mutex_lock(m_mutex);
  m_signalled = true;
  apr_thread_cond_signal(m_condition);
  apr_thread_mutex_unlock(m_mutex);
}

void AprCond::Reset() {
  apr_thread_mutex_lock(m_mutex);
  m_signalled = false;
  apr_thread_mutex_unlock(m_mutex);
}

bool AprCond::Wait() {
  apr_thread_mutex_lock(m_mutex);
  while (!m_signalled) apr_thread_cond_wait(m_condition, m_mutex);
  if (!m_manualReset) m_signalled = false;
  apr_thread_mutex_unlock(m_mutex);
  return true;
}

bool AprCond::TimedWait(std::uint64_t milliseconds) {
  const auto microseconds = static_cast<apr_interval_time_t>(milliseconds * 1000);
  bool timedOut = false;
  apr_thread_mutex_lock(m_mutex);
  while (!m_signalled && !timedOut) {
    timedOut = apr_thread_cond_timedwait(m_condition, m_mutex, microseconds) == APR_TIMEUP;
  }
  // A signal that coincides with the time-out is left for the next wait.
  if (!m_manualReset && !timedOut) m_signalled = false;
  apr_thread_mutex_unlock(m_mutex);
  return !timedOut;
}

}  // namespace SysUtils
