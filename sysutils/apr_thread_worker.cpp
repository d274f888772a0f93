#include "sysutils/apr_thread_worker.h"

#include "sysutils/contain.h"

namespace SysUtils {

// The body uses the events, so it must end before they do.
AprThreadWorker::~AprThreadWorker() { Join(); }

bool AprThreadWorker::Start() {
  if (IsRunning()) return false;  // Without queuing behind a sender.
  ScopedLock lock(&m_commandLock);
  if (IsRunning()) return false;

  m_requestEvent.Reset();
  m_replyEvent.Reset();
  m_openRun = ++m_runCount;
  if (Create(kNoOption, kNoOption)) return true;
  CloseRun();
  return false;
}

bool AprThreadWorker::SendCommand(std::uint32_t code, std::uint32_t* reply) {
  const std::uint64_t run = m_openRun;
  if (run == 0) return false;

  ScopedLock lock(&m_commandLock);
  // In this order: a run that is still open after the reset has yet to give its closing signal.
  m_replyEvent.Reset();
  if (m_openRun != run) return false;

  m_answered = false;
  PostCommand(code);
  const std::uint32_t answer = WaitReply();
  if (!m_answered) return false;
  if (reply) *reply = answer;
  return true;
}

void AprThreadWorker::PostCommand(std::uint32_t code) {
  m_requestCode = code;
  m_requestEvent.Signal();
}

std::uint32_t AprThreadWorker::WaitReply() {
  m_replyEvent.Wait();
  return m_replyCode;
}

bool AprThreadWorker::PollCommand(std::uint32_t* code) {
  if (!code || !m_requestEvent.TimedWait(0)) return false;
  *code = m_requestCode;
  return true;
}

std::uint32_t AprThreadWorker::WaitCommand() {
  m_requestEvent.Wait();
  return m_requestCode;
}

void AprThreadWorker::Reply(std::uint32_t code) {
  m_replyCode = code;
  m_answered = true;
  m_replyEvent.Signal();
}

void AprThreadWorker::ThreadMain() {
  Contain("a worker's body", [this] { Run(); });
  CloseRun();
}

void AprThreadWorker::CloseRun() {
  m_openRun = 0;
  m_replyEvent.Signal();
}

}  // namespace SysUtils
