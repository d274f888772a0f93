#pragma once

#include <atomic>
#include <cstdint>

#include "sysutils/apr_pool.h"
#include "sysutils/critical_section.h"

struct apr_thread_t;

namespace SysUtils {

// Owns one joinable thread with a 2 MiB stack, which can be started and joined again and again.
class AprThread : public AprObject {
 public:
  // The value of both creation options, which select nothing.
  static constexpr std::uint32_t kNoOption = 0xFFFFFFFF;

  AprThread(std::uint32_t /*option1*/, std::uint32_t /*option2*/) {}
  // Joins, so the owner stops the body first.
  ~AprThread() override;

  // False when the thread already runs or cannot be created.
  bool Create(std::uint32_t option1, std::uint32_t option2);
  // Waits for the thread to end; true also when there is none.
  bool Join();

  bool IsRunning() const { return m_running; }
  bool IsFinished() const { return m_finished; }

 protected:
  // The body. An exception that leaves it is reported and counts as its return.
  virtual void ThreadMain() = 0;

 private:
  static void* ThreadEntry(apr_thread_t* thread, void* object);

  CriticalSection m_lock;
  apr_thread_t* m_thread = nullptr;  // Guarded by m_lock, like the pool that holds it.

  std::atomic<bool> m_running = false;
  std::atomic<bool> m_finished = false;
};

}  // namespace SysUtils
