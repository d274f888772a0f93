#include "sysutils/apr_thread.h"

#include <apr_thread_proc.h>

#include <cstdio>

#include "sysutils/contain.h"

namespace SysUtils {

constexpr apr_size_t kStackSize = 2'097'152;

AprThread::~AprThread() { Join(); }

bool AprThread::Create(std::uint32_t /*option1*/, std::uint32_t /*option2*/) {
  ScopedLock lock(&m_lock);
  if (m_running || !Join()) return false;
  m_running = true;
  m_finished = false;

  apr_pool_t* pool = GetPool().GetHandle();
  apr_threadattr_t* attributes = nullptr;
  if (apr_threadattr_create(&attributes, pool) == APR_SUCCESS &&
      apr_threadattr_detach_set(attributes, 0) == APR_SUCCESS &&
      apr_threadattr_stacksize_set(attributes, kStackSize) == APR_SUCCESS &&
      apr_thread_create(&m_thread, attributes, ThreadEntry, this, pool) == APR_SUCCESS) {
    return true;
  }

  std::fprintf(stderr, "Create thread(%p) failed\n", static_cast<void*>(this));
  m_thread = nullptr;  // APR hands out a record even then, and joining that would crash.
  GetPool().Clear();
  m_running = false;
  return false;
}

bool AprThread::Join() {
  ScopedLock lock(&m_lock);
  if (!m_thread) return true;
  apr_status_t exitStatus = APR_SUCCESS;
  if (apr_thread_join(&exitStatus, m_thread) != APR_SUCCESS) return false;
  GetPool().Clear();
  m_thread = nullptr;
  return true;
}

// The exit does not return, so AddressSanitizer's marks around this frame would stay on the stack.
[[gnu::no_sanitize_address]] void* AprThread::ThreadEntry(apr_thread_t* thread, void* object) {
  auto* self = static_cast<AprThread*>(object);
  Contain("a thread's body", [self] { self->ThreadMain(); });
  self->m_finished = true;
  self->m_running = false;
  apr_thread_exit(thread, APR_SUCCESS);
  return nullptr;
}

}  // namespace SysUtils
