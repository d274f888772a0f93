#pragma once

#include <atomic>
#include <cstdint>

#include "sysutils/apr_cond.h"
#include "sysutils/apr_thread.h"
#include "sysutils/critical_section.h"

namespace SysUtils {

// A thread that takes one command at a time and answers it. Its owner stops it with
// SendCommand(kStopCommand) and then Join.
class AprThreadWorker : private AprThread {
 public:
  static constexpr std::uint32_t kStopCommand = 0;

  AprThreadWorker() : AprThread(kNoOption, kNoOption) {}
  ~AprThreadWorker() override;

  // False when the thread already runs or cannot be created.
  bool Start();
  using AprThread::IsRunning;
  using AprThread::Join;

  // Blocks until the body answers. False when it does not run, or ends without answering.
  // `reply` may be null. Not for the worker's own thread.
  bool SendCommand(std::uint32_t code, std::uint32_t* reply = nullptr);
  // The two halves of SendCommand, without its lock.
  void PostCommand(std::uint32_t code);
  std::uint32_t WaitReply();

  // The body's side: it takes a command by polling or waiting, and answers it exactly once.
  bool PollCommand(std::uint32_t* code);
  std::uint32_t WaitCommand();
  void Reply(std::uint32_t code);

 protected:
  void ThreadMain() override;
  virtual void Run() = 0;

 private:
  void CloseRun();

  CriticalSection m_commandLock;  // Held by a sender from its post to its answer.
  std::uint64_t m_runCount = 0;   // Guarded by m_commandLock.

  // The number of the run that takes commands, or 0. It tells a sender that had to queue for the
  // lock whether the run that it meant is still there.
  std::atomic<std::uint64_t> m_openRun = 0;

  AprCond m_requestEvent{false};
  std::atomic<std::uint32_t> m_requestCode = 0;
  AprCond m_replyEvent{false};  // Also signalled when the run ends.
  std::atomic<std::uint32_t> m_replyCode = 0;
  std::atomic<bool> m_answered = false;
};

}  // namespace SysUtils
